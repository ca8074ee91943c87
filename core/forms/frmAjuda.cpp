#include "core/forms/frmAjuda.h"

#include "core/dtmPrincipal.h"
#include "core/uPosicaoJanela.h"
#include "platform/ImageList.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

static const QString PaginaIndice = QStringLiteral("qrc:/ajuda/index.html");

namespace {

// The pages' pictures are as wide as the windows they show; here each is drawn at most as wide
// as the page in the window (scaled smoothly, never enlarged), and drawn again when the window
// is resized.
class TNavegadorAjuda : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int tipo, const QUrl &nome) override
    {
        const QVariant r = QTextBrowser::loadResource(tipo, nome);
        if (tipo != QTextDocument::ImageResource)
            return r;
        QImage figura = r.value<QImage>();
        if (figura.isNull() && r.canConvert<QByteArray>())
            figura.loadFromData(r.toByteArray());
        const int largura = LarguraPagina();
        if (figura.isNull() || figura.width() <= largura)
            return r;
        return figura.scaledToWidth(largura, Qt::SmoothTransformation);
    }

    int LarguraPagina() const
    {
        // Room for the scroll bar a long page will show.
        const int barra = verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
        return qMax(80, viewport()->width() - barra - 2 * int(document()->documentMargin()) - 2);
    }

protected:
    void resizeEvent(QResizeEvent *evento) override
    {
        QTextBrowser::resizeEvent(evento);
        if (evento->size().width() == evento->oldSize().width() || source().isEmpty())
            return;
        // The document keeps the pictures it loaded: only a reload scales them again.
        const int rolagem = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(rolagem);
    }
};

} // namespace

static void CarregarRecursosAjuda()
{
    static const bool carregado = [] {
        Q_INIT_RESOURCE(ajuda);
        return true;
    }();
    Q_UNUSED(carregado);
}

QString PaginaAjuda(int contexto)
{
    CarregarRecursosAjuda();
    if (contexto <= 0)
        return QString();
    const QString arquivo = QStringLiteral(":/ajuda/%1.html").arg(contexto);
    return QFile::exists(arquivo) ? QStringLiteral("qrc") + arquivo : QString();
}

TFormAjuda::TFormAjuda(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    CarregarRecursosAjuda();
    setObjectName(QStringLiteral("FormAjuda"));
    // Shown as "Ajuda — Tavolite", like every other window.
    setWindowTitle(QStringLiteral("Ajuda"));
    setWindowIcon(dtmPrincipal().ImgLista24.icon(62));

    BtnIndice = new QPushButton(dtmPrincipal().ImgLista24.icon(62), QStringLiteral("Índice"), this);
    BtnIndice->setObjectName(QStringLiteral("BtnIndice"));
    BtnVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    BtnVoltar->setObjectName(QStringLiteral("BtnVoltar"));
    BtnVoltar->setEnabled(false);

    BrwAjuda = new TNavegadorAjuda(this);
    BrwAjuda->setObjectName(QStringLiteral("BrwAjuda"));
    BrwAjuda->setOpenExternalLinks(true);
    BrwAjuda->document()->setDefaultStyleSheet(QStringLiteral("body { font-size: 10pt; color: #222; }"
                                                              "h1 { font-size: 15pt; color: #1f3f66; }"
                                                              "h2 { font-size: 11pt; color: #1f3f66; }"
                                                              "td, th { padding: 3px 8px; }"
                                                              "th { background: #e8eef5; text-align: left; }"
                                                              ".nota { color: #555; }"));

    auto *barra = new QHBoxLayout;
    barra->addWidget(BtnIndice);
    barra->addWidget(BtnVoltar);
    barra->addStretch();
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(barra);
    lay->addWidget(BrwAjuda, 1);

    connect(BtnIndice, &QPushButton::clicked, this, [this] { BrwAjuda->setSource(QUrl(PaginaIndice)); });
    connect(BtnVoltar, &QPushButton::clicked, BrwAjuda, &QTextBrowser::backward);
    connect(BrwAjuda, &QTextBrowser::backwardAvailable, BtnVoltar, &QPushButton::setEnabled);
    resize(620, 520);
}

void TFormAjuda::keyPressEvent(QKeyEvent *event)
{
    // Esc closes it, as it closes every other window of the program.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TFormAjuda::AbrirContexto(int contexto)
{
    const QString pagina = PaginaAjuda(contexto);
    BrwAjuda->setSource(QUrl(pagina.isEmpty() ? PaginaIndice : pagina));
    return !pagina.isEmpty();
}

int TFormAjuda::Contexto() const
{
    const QString nome = BrwAjuda->source().fileName();
    bool ok = false;
    const int n = nome.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? n : 0;
}

static QPointer<TFormAjuda> &Janela()
{
    static QPointer<TFormAjuda> janela;
    return janela;
}

TFormAjuda *JanelaAjuda()
{
    return Janela();
}

bool MostrarJanelaAjuda(int contexto)
{
    // A modal form blocks every window but its own: the help window belongs to it while it runs.
    QWidget *modal = QApplication::activeModalWidget();
    if (!Janela()) {
        Janela() = new TFormAjuda(modal);
        Janela()->setAttribute(Qt::WA_DeleteOnClose);
        CentralizarAoMostrar(Janela()); // over the window the user sees, not in a corner
    } else if (Janela()->parentWidget() != modal) {
        Janela()->setParent(modal, Qt::Window);
    }
    const bool achou = Janela()->AbrirContexto(contexto);
    Janela()->show();
    Janela()->raise();
    Janela()->activateWindow();
    return achou;
}
