#include "core/forms/frmHistoricoAtualizacao.h"

#include "core/uAbrirArquivo.h"
#include "core/uArquivoTexto.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"
#include "core/uPosicaoJanela.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

TFormHistoricoAtualizao::TFormHistoricoAtualizao(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormHistoricoAtualizao"));
    setWindowTitle(QStringLiteral("Histórico de Atualizações"));
    setSizeGripEnabled(true);

    HtmlEdNavega = new QTextBrowser(this);
    HtmlEdNavega->setObjectName(QStringLiteral("HtmlEdNavega"));
    // Links only: the page's text is not selected.
    HtmlEdNavega->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    HtmlEdNavega->setOpenLinks(false);
    connect(HtmlEdNavega, &QTextBrowser::anchorClicked, this,
            [](const QUrl &url) { AbridorArquivos().Abrir(url.toString()); });

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setMinimumSize(90, 30);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOK);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->addWidget(HtmlEdNavega, 1);
    lay->addLayout(botoes);

    PadronizarFormulario(this);
    resize(640, 520);
    CentralizarAoMostrar(this);
}

QString TFormHistoricoAtualizao::ArquivoHistoricoLocal()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hist_versao_tavolite.html"));
}

QString TFormHistoricoAtualizao::EnderecoHistoricoServidor()
{
    return EnderecoSiteFabricante() + QStringLiteral("/updates/hist_versao_tavolite.html");
}

void TFormHistoricoAtualizao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormHistoricoAtualizao::FormShow()
{
    if (TipoAtualizacao == atLocal) {
        TArquivoTexto pagina;
        if (!LerArquivoTexto(ArquivoHistoricoLocal(), pagina)) {
            MostrarFalha(QStringLiteral("O histórico de atualizações não foi encontrado em %1.")
                             .arg(ArquivoHistoricoLocal()),
                         UltimaFalha());
            return;
        }
        HtmlEdNavega->setSearchPaths({QCoreApplication::applicationDirPath()});
        HtmlEdNavega->setHtml(pagina.Texto);
        return;
    }
    const QString endereco = EnderecoHistoricoServidor();
    try {
        TKVRestAPI api;
        api.SetHeaderContentType(QStringLiteral("text/html"));
        const TKVRestAPIResponse resposta = api.Get(endereco);
        if (resposta.StatusCode != 200) {
            MostrarFalha(QStringLiteral("Não foi possível carregar o histórico de atualizações do servidor."),
                         QStringLiteral("o servidor respondeu com o código %1").arg(resposta.StatusCode));
            return;
        }
        HtmlEdNavega->setHtml(resposta.DataString);
    } catch (const std::exception &e) {
        MostrarFalha(QStringLiteral("Não foi possível carregar o histórico de atualizações do servidor."),
                     CausaErro(e));
    }
}

void TFormHistoricoAtualizao::MostrarFalha(const QString &texto, const QString &causa)
{
    RegistrarFalha(lcForms(), QStringLiteral("Histórico de atualizações"), causa);
    HtmlEdNavega->setHtml(QStringLiteral("<h3>Histórico de Atualizações</h3><p>%1</p><p style=\"color:#777\">Motivo: %2</p>")
                              .arg(texto.toHtmlEscaped(), causa.toHtmlEscaped()));
}

void TFormHistoricoAtualizao::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
