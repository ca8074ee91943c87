/*
 * Shows the version history page in a tool window, from a file or from the site according to
 * TipoAtualizacao, which has to be set before the window is shown. showEvent calls FormShow, which
 * gets the text and ends in MostrarPagina or, when that fails, MostrarFalha. Both set FEndereco
 * and the viewer's RecursosLocais before the text goes in: the first is the base for links clicked
 * later, the second decides whether loadResource may read files. Clicked links go to
 * HtmlEdNavegaAnchorClicked, not to the viewer's own navigation.
 */
#include "core/forms/frmHistoricoAtualizacao.h"

#include "core/uAbrirArquivo.h"
#include "core/uArquivoTexto.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"
#include "core/uPosicaoJanela.h"
#include "platform/HtmlBounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Histórico de Atualizações");

// Pictures and style sheets come only from the program's own folder, for the page kept there: a
// page from the site reads nothing of this machine (a path such as /dev/zero never ends).
class TNavegadorHistorico : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    bool RecursosLocais = false;

    QVariant loadResource(int tipo, const QUrl &nome) override
    {
        Q_UNUSED(tipo)
        if (!RecursosLocais || !nome.scheme().isEmpty() || !nome.host().isEmpty())
            return QVariant();
        // cleanPath resolves the dots before the folder test below: with the program in /opt/app,
        // "../x.png" becomes /opt/x.png and is refused. The slash added to the prefix keeps a
        // neighbour such as /opt/app2 from matching.
        const QString pasta = QDir::cleanPath(QCoreApplication::applicationDirPath());
        const QString arquivo = QDir::cleanPath(pasta + QLatin1Char('/') + nome.path());
        // 8 MiB, or 8,388,608 bytes; a file of exactly that size still loads. The size is checked
        // before readAll brings the content into memory.
        constexpr qint64 TamanhoMaximo = 8 * 1024 * 1024;
        const QFileInfo info(arquivo);
        if (!arquivo.startsWith(pasta + QLatin1Char('/')) || !info.isFile() || info.size() > TamanhoMaximo)
            return QVariant();
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QVariant(f.readAll()) : QVariant();
    }
};

} // namespace

TFormHistoricoAtualizao::TFormHistoricoAtualizao(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormHistoricoAtualizao"));
    setWindowTitle(Titulo);
    setSizeGripEnabled(true);

    // The static casts in MostrarPagina and MostrarFalha depend on HtmlEdNavega pointing to this
    // class.
    HtmlEdNavega = new TNavegadorHistorico(this);
    HtmlEdNavega->setObjectName(QStringLiteral("HtmlEdNavega"));
    // Links only: the page's text is not selected.
    HtmlEdNavega->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The viewer emits anchorClicked but does not follow the link itself, so the page stays in
    // place.
    HtmlEdNavega->setOpenLinks(false);
    connect(HtmlEdNavega, &QTextBrowser::anchorClicked, this, &TFormHistoricoAtualizao::HtmlEdNavegaAnchorClicked);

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
    // Spontaneous shows come from the window system, as when a minimized window is restored; the
    // page is not read again for them.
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
        MostrarPagina(pagina.Texto, QUrl::fromLocalFile(ArquivoHistoricoLocal()));
        return;
    }
    const QString endereco = EnderecoHistoricoServidor();
    try {
        TKVRestAPI api;
        api.SetHeaderContentType(QStringLiteral("text/html"));
        const TKVRestAPIResponse resposta = api.Get(endereco);
        // Any answer but 200 counts as a failure, so an error page sent by the server is not shown
        // as the history.
        if (resposta.StatusCode != 200) {
            MostrarFalha(QStringLiteral("Não foi possível carregar o histórico de atualizações do servidor."),
                         QStringLiteral("o servidor respondeu com o código %1").arg(resposta.StatusCode));
            return;
        }
        MostrarPagina(resposta.DataString, QUrl(endereco));
    } catch (const std::exception &e) {
        // Reached by exceptions from the request and from MostrarPagina, which runs inside the
        // same try.
        MostrarFalha(QStringLiteral("Não foi possível carregar o histórico de atualizações do servidor."),
                     CausaErro(e));
    }
}

void TFormHistoricoAtualizao::MostrarPagina(const QString &html, const QUrl &endereco)
{
    FEndereco = endereco;
    static_cast<TNavegadorHistorico *>(HtmlEdNavega)->RecursosLocais = endereco.isLocalFile();
    const HtmlBounds::Result pagina = HtmlBounds().limit(html);
    if (pagina.plainText) {
        qCWarning(lcForms).noquote() << "Histórico de atualizações: página de" << html.size()
                                     << "caracteres mostrada como texto";
        // Set as plain text, so markup in it is neither interpreted nor turned into links.
        HtmlEdNavega->setPlainText(pagina.text);
        return;
    }
    if (pagina.flattenedTables > 0)
        qCWarning(lcForms).noquote() << "Histórico de atualizações:" << pagina.flattenedTables
                                     << "tabelas aninhadas fundo demais mostradas como texto";
    HtmlEdNavega->setHtml(pagina.html);
}

void TFormHistoricoAtualizao::HtmlEdNavegaAnchorClicked(const QUrl &url)
{
    // A mark of the page itself.
    if (url.scheme().isEmpty() && url.host().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        HtmlEdNavega->scrollToAnchor(url.fragment());
        return;
    }
    // A relative link takes the page's folder: "v2.html" in a page under /updates/ becomes
    // /updates/v2.html on the same host. In the local page it becomes a file address and ends in
    // the message below.
    const QUrl alvo = FEndereco.resolved(url);
    const QString esquema = alvo.scheme().toLower();
    if ((esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !alvo.host().isEmpty()) {
        AbridorArquivos().Abrir(alvo.toString(QUrl::FullyEncoded));
        return;
    }
    MsgFalha(Titulo,
             QStringLiteral("Este link não foi aberto: do histórico de atualizações só se abrem endereços da "
                            "internet (http ou https)."),
             QStringLiteral("link para \"%1\"").arg(alvo.toString()), msgAtencao);
}

void TFormHistoricoAtualizao::MostrarFalha(const QString &texto, const QString &causa)
{
    RegistrarFalha(lcForms(), QStringLiteral("Histórico de atualizações"), causa);
    FEndereco = QUrl();
    static_cast<TNavegadorHistorico *>(HtmlEdNavega)->RecursosLocais = false;
    // Both texts are escaped, so an angle bracket in a path or cause shows as a plain character.
    // Passing them in one arg call keeps a "%2" inside the first from being replaced by the
    // second.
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
    // QDialog lets Enter press the default button, here OK.
    QDialog::keyPressEvent(event);
}
