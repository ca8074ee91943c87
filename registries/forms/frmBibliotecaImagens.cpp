/*
 * Builds a grid of thumbnail buttons from a list of "file¦name" entries and hands back the file of
 * the one clicked. FormCreate loads the list unfiltered, and Enter in the search editor throws the
 * scroll area away and builds a new one from the filtered list. Each button carries only its
 * index, so ListaImagens must stay exactly as it was when the buttons on screen were made. A click
 * turns that index back into an entry, stores the file in ArqSelecionado and accepts the dialog.
 */
#include "registries/forms/frmBibliotecaImagens.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uLoading.h"
#include "platform/ImageList.h"
#include "registries/uImagemProduto.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int MargemEsquerda = 45;
constexpr int MargemTopo = 15;
constexpr int Espaco = 5;
const QChar Separador(0x00A6); // "¦"

} // namespace

TFormBiblioteca::TFormBiblioteca(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormBiblioteca"));
    LblTitulo->setText(QStringLiteral("Biblioteca de Imagens"));
    LblDescricao->setText(QStringLiteral(
        "Mostra as imagens salvas na sua bilbioteca de imagens. Selecione a imagem, clicando sobre ela"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_produto")));
    HelpContext = 197;

    EdtBusca = new QLineEdit(Conteudo);
    EdtBusca->setObjectName(QStringLiteral("EdtBusca"));
    EdtBusca->setToolTip(QStringLiteral("Digite o que deseja buscar"));
    EdtBusca->setPlaceholderText(QStringLiteral("Digite o que deseja buscar"));
    DefinirCaixaTexto(EdtBusca, ecUpperCase);
    EdtBusca->installEventFilter(this);
    LblTotal = new QLabel(Conteudo);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));
    BtnAjuda = new QPushButton(QStringLiteral("?"), Conteudo);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    BtnAjuda->setToolTip(QStringLiteral("Ajuda"));
    BtnAjuda->setFixedSize(32, 32);
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { MostrarAjuda(); });

    auto *busca = new QHBoxLayout;
    busca->addWidget(EdtBusca, 1);
    busca->addWidget(LblTotal);
    busca->addWidget(BtnAjuda);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addLayout(busca);
    CriarAreaMiniaturas();
    // With 80 pixel thumbnails this gives 45 * 2 + 7 * (80 + 5) + 30 = 715 pixels, enough for a
    // full row and the scroll bar beside it.
    resize(MargemEsquerda * 2 + MiniaturasPorLinha * (ThumbW + Espaco) + 30, 560);
}

void TFormBiblioteca::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    MontarMiniaturas(MiniaturasPorLinha, QString());
}

// Needs the QVBoxLayout of Conteudo to exist already, so the constructor calls it after building
// the layout. A deleted area leaves the layout by itself, which lets the search append its
// replacement in the same last place.
void TFormBiblioteca::CriarAreaMiniaturas()
{
    ScrBoxThumbView = new QScrollArea(Conteudo);
    ScrBoxThumbView->setObjectName(QStringLiteral("ScrBoxThumbView"));
    ScrBoxThumbView->setWidgetResizable(false);
    ScrBoxThumbView->setStyleSheet(QStringLiteral("QScrollArea { background: #E6E6E6; }"));
    ScrBoxThumbView->viewport()->setStyleSheet(QStringLiteral("background: #E6E6E6;"));
    static_cast<QVBoxLayout *>(Conteudo->layout())->addWidget(ScrBoxThumbView, 1);
}

void TFormBiblioteca::BuscarImagens(const QString &filtro)
{
    ListaImagens = ListarImagensBiblioteca(filtro);
}

// The row breaks come from i % porLinha, so porLinha must be above zero. With 7 per row, entry 9
// lands in the second row, third column: x = 45 + 2 * 85 = 215, y = 15 + 85 = 100.
void TFormBiblioteca::MontarMiniaturas(int porLinha, const QString &filtro)
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    BuscarImagens(filtro);
    LblTotal->setText(QStringLiteral("Total de Imagens: %1").arg(ListaImagens.size()));
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("PnMiniaturas"));
    // Must come before the loop, because CriarMiniatura takes its parent from
    // ScrBoxThumbView->widget().
    ScrBoxThumbView->setWidget(area);
    int x = MargemEsquerda;
    int y = MargemTopo;
    for (int i = 0; i < ListaImagens.size(); ++i) {
        if (i > 0 && i % porLinha == 0) {
            x = MargemEsquerda;
            y += ThumbH + Espaco;
        }
        CriarMiniatura(i, x, y);
        x += ThumbW + Espaco;
    }
    // The bottom spacer closes the area below the last row.
    const int altura = ListaImagens.isEmpty() ? MargemTopo : y + ThumbH + MargemTopo;
    // The scroll area does not resize its widget, so the size is set here. Ten pictures make two
    // rows: y ends at 100 and the height is 100 + 80 + 15 = 195.
    area->resize(MargemEsquerda + porLinha * (ThumbW + Espaco), altura);
    espera.Close();
}

void TFormBiblioteca::CriarMiniatura(int indice, int x, int y)
{
    const QString entrada = ListaImagens.at(indice);
    // Without a separator the result is -1: left(-1) and mid(0) then both give the whole entry,
    // which serves as file and as tooltip.
    const qsizetype corte = entrada.indexOf(Separador);
    const QString arquivo = entrada.left(corte);
    const QString nome = entrada.mid(corte + 1);
    auto *b = new QToolButton(ScrBoxThumbView->widget());
    b->setObjectName(QStringLiteral("Miniatura%1").arg(indice));
    b->setGeometry(x, y, ThumbW, ThumbH);
    // A file that cannot be loaded gives a null pixmap: the button has no picture but still
    // answers clicks.
    b->setIcon(QIcon(QPixmap(arquivo)));
    b->setIconSize(QSize(64, 64));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    DefinirTag(b, indice);
    if (!nome.isEmpty())
        b->setToolTip(nome);
    connect(b, &QToolButton::clicked, this, [this, b] { SelecionarImagem(LerTag(b)); });
}

// Finds the button by the object name CriarMiniatura gave it; null when no thumbnail has that
// index.
QToolButton *TFormBiblioteca::Miniatura(int indice) const
{
    return ScrBoxThumbView->findChild<QToolButton *>(QStringLiteral("Miniatura%1").arg(indice));
}

void TFormBiblioteca::SelecionarImagem(int indice)
{
    if (indice < 0 || indice >= ListaImagens.size())
        return;
    // Stored before accept(), so that the choice is there when the opener gets control back.
    ArqSelecionado = ListaImagens.at(indice).section(Separador, 0, 0);
    accept();
}

// ScrBoxThumbView dangles between the delete and CriarAreaMiniaturas, so nothing that uses it may
// come between them. The editor that sent the key lies outside the deleted area.
void TFormBiblioteca::EdtBuscaKeyPress()
{
    // A new area for the new thumbnails: the old ones go with the old area.
    delete ScrBoxThumbView;
    CriarAreaMiniaturas();
    MontarMiniaturas(MiniaturasPorLinha, EdtBusca->text());
}

bool TFormBiblioteca::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == EdtBusca && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EdtBuscaKeyPress();
            // Swallows the key, otherwise Enter would go on to the dialog and could press its
            // default button.
            return true;
        }
    }
    return TFormDialogoGenericoComum::eventFilter(obj, event);
}

void TFormBiblioteca::wheelEvent(QWheelEvent *event)
{
    // The wheel anywhere on the dialog scrolls the thumbnails by one step.
    QScrollBar *barra = ScrBoxThumbView->verticalScrollBar();
    // One event moves one step, however large its delta is.
    const int passo = barra->singleStep();
    if (event->angleDelta().y() < 0)
        barra->setValue(qMin(barra->value() + passo, qMax(0, barra->maximum() - passo)));
    else
        barra->setValue(qMax(0, barra->value() - passo));
    event->accept();
}
