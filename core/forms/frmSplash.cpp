/*
 * Builds the fixed-size splash window with product name, subtitle, loading text and version. The
 * constructor only lays out the labels; the name and the version stay empty until showEvent fills
 * them in.
 */
#include "core/forms/frmSplash.h"

#include "platform/VersionInfo.h"

#include <QLabel>
#include <QVBoxLayout>

TFormSplash::TFormSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormSplash"));
    setFixedSize(480, 260);
    setAutoFillBackground(true);
    // The background rule is tied to the object name set above, so renaming the object loses it.
    // The QLabel rule turns the text of all four labels white.
    setStyleSheet(QStringLiteral("#FormSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #0b3d6e, stop:1 #1d6fb8); }"
                                 "QLabel { color: white; }"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(32, 32, 32, 24);
    LblNomeSoftware = new QLabel(this);
    LblNomeSoftware->setObjectName(QStringLiteral("LblNomeSoftware"));
    QFont f = LblNomeSoftware->font();
    f.setPointSize(32);
    f.setBold(true);
    LblNomeSoftware->setFont(f);
    auto *sub = new QLabel(QStringLiteral("Orçamentos de quadros e painéis elétricos"), this);
    sub->setObjectName(QStringLiteral("LblSubtitulo"));
    QFont fs = sub->font();
    fs.setPointSize(12);
    sub->setFont(fs);
    LblVersion = new QLabel(this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    auto *carregando = new QLabel(QStringLiteral("Carregando..."), this);
    carregando->setObjectName(QStringLiteral("LblCarregando"));
    lay->addWidget(LblNomeSoftware);
    lay->addWidget(sub);
    // The stretch pushes the loading text and the version to the bottom edge.
    lay->addStretch();
    lay->addWidget(carregando);
    lay->addWidget(LblVersion);
}

void TFormSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set at each show, so the version information is not read by merely constructing the window.
    LblVersion->setText(VersionInfoValue(QStringLiteral("ProductVersion")));
    LblNomeSoftware->setText(QStringLiteral("Tavolite"));
}
