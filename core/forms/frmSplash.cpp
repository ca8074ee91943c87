#include "core/forms/frmSplash.h"

#include "platform/VersionInfo.h"

#include <QLabel>
#include <QVBoxLayout>

TFormSplash::TFormSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormSplash"));
    setFixedSize(480, 260);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#FormSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #0b3d6e, stop:1 #1d6fb8); }"
                                 "QLabel { color: white; }"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(32, 32, 32, 24);
    auto *titulo = new QLabel(QStringLiteral("Tavolite"), this);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont f = titulo->font();
    f.setPointSize(32);
    f.setBold(true);
    titulo->setFont(f);
    auto *sub = new QLabel(QStringLiteral("Orçamentos de quadros e painéis elétricos"), this);
    sub->setObjectName(QStringLiteral("LblSubtitulo"));
    QFont fs = sub->font();
    fs.setPointSize(12);
    sub->setFont(fs);
    LblVersao = new QLabel(QStringLiteral("Versão %1").arg(VersionInfoValue(QStringLiteral("CodeVersion"))), this);
    LblVersao->setObjectName(QStringLiteral("LblVersao"));
    auto *carregando = new QLabel(QStringLiteral("Carregando..."), this);
    carregando->setObjectName(QStringLiteral("LblCarregando"));
    lay->addWidget(titulo);
    lay->addWidget(sub);
    lay->addStretch();
    lay->addWidget(carregando);
    lay->addWidget(LblVersao);
}
