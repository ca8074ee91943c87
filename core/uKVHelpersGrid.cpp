/*
 * Gives a QTableWidget typed columns and typed cells. DefinirColunas stores each column's name,
 * type, image list and format on its header item; the readers, the writers and the painting
 * delegate look them up there, so the header is the shared state. A row can be built apart from
 * the grid in a TLinhaGrid and then inserted, or its cells can be read and written in place, where
 * row -1 means the selected row. Columns must be defined before rows are built, because a cell's
 * check box depends on its column's type when the cell is made.
 */
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uLinhaGrid.h"
#include "platform/ImageList.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cmath>

namespace {

// What DefinirColunas keeps on each header item.
constexpr int PapelNomeColuna = Qt::UserRole;
constexpr int PapelTipoColuna = Qt::UserRole + 1;
// Holds the address of the ImageList as a quintptr. The header does not own the list, so it must
// still exist whenever an image cell is written.
constexpr int PapelImagensColuna = Qt::UserRole + 2;
constexpr int PapelFormatoColuna = Qt::UserRole + 3;
// The image index of a tcImagem cell.
constexpr int PapelIndiceImagem = Qt::UserRole + 10;

// A column without a header item counts as text.
TTipoColuna TipoColuna(const QTableWidget *grid, int col)
{
    const QTableWidgetItem *h = grid->horizontalHeaderItem(col);
    return h ? TTipoColuna(h->data(PapelTipoColuna).toInt()) : tcTexto;
}

QString FormatoColuna(const QTableWidget *grid, int col)
{
    const QTableWidgetItem *h = grid->horizontalHeaderItem(col);
    return h ? h->data(PapelFormatoColuna).toString() : QString();
}

const ImageList *ImagensColuna(const QTableWidget *grid, int col)
{
    const QTableWidgetItem *h = grid->horizontalHeaderItem(col);
    return h ? reinterpret_cast<const ImageList *>(h->data(PapelImagensColuna).value<quintptr>()) : nullptr;
}

// Stays -1 when nothing is selected, so the result must still pass Existe before it is used.
int Linha(const QTableWidget *grid, int row)
{
    return row == -1 ? LinhaSelecionada(grid) : row;
}

bool Existe(const QTableWidget *grid, int col, int row)
{
    return row >= 0 && row < grid->rowCount() && col >= 0 && col < grid->columnCount();
}

// Answers nullptr both outside the grid and for a cell that was never filled; the readers turn
// either into an empty value, 0 or false.
const QTableWidgetItem *Celula(const QTableWidget *grid, int col, int row)
{
    row = Linha(grid, row);
    return Existe(grid, col, row) ? grid->item(row, col) : nullptr;
}

// Only a boolean column gets a check box. The initial check state matters as much as the flag:
// without one the view draws no box.
QTableWidgetItem *NovaCelula(TTipoColuna tipo)
{
    auto *item = new QTableWidgetItem;
    if (tipo == tcBoolean) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return item;
}

// The cell to write, made when missing; nullptr outside the grid (nothing is written then).
QTableWidgetItem *CelulaEscrita(QTableWidget *grid, int col, int row)
{
    row = Linha(grid, row);
    if (!Existe(grid, col, row))
        return nullptr;
    QTableWidgetItem *item = grid->item(row, col);
    if (!item) {
        item = NovaCelula(TipoColuna(grid, col));
        // From here the grid owns the item.
        grid->setItem(row, col, item);
    }
    return item;
}

// Group separators are dropped before reading: with a dot for groups and a comma for decimals,
// "1.234,50" becomes "1234,50" and reads as 1234.5. Text that is no number gives 0.
double TextoParaNumero(const QString &texto)
{
    QString s = texto.trimmed();
    s.remove(LocaleBR().groupSeparator());
    bool ok = false;
    const double v = LocaleBR().toDouble(s, &ok);
    // "nan" and "inf" read as numbers, but no cell holds one: they count as no number, 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

// A checkable cell answers by its box, another by its display value, where an empty text, "0" and
// "false" count as unmarked. The item must not be null.
bool Marcada(const QTableWidgetItem *item)
{
    if (item->flags() & Qt::ItemIsUserCheckable)
        return item->checkState() == Qt::Checked;
    return item->data(Qt::DisplayRole).toBool();
}

// The text a cell shows (and CelulaTexto answers).
QString TextoDaCelula(const QTableWidget *grid, int col, const QTableWidgetItem *item)
{
    const TTipoColuna tipo = TipoColuna(grid, col);
    if (tipo == tcImagem)
        return item->data(PapelIndiceImagem).toString();
    if (tipo == tcBoolean)
        return Marcada(item) ? QStringLiteral("True") : QStringLiteral("False");
    const QVariant v = item->data(Qt::DisplayRole);
    switch (v.typeId()) {
    case QMetaType::Double:
        // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 shows
        // as three tenths, not as 0.30000000000000004.
        return FormatoColuna(grid, col) == QLatin1String(",0.00") ? FormatarValor(v.toDouble())
                                                                  : LocaleBR().toString(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QString formato = FormatoColuna(grid, col);
        const QDateTime d = v.toDateTime();
        // An empty date shows as a blank cell, whatever the column's format.
        if (DataVazia(d))
            return QString();
        return LocaleBR().toString(d, formato.isEmpty() ? QStringLiteral("dd/MM/yyyy") : formato);
    }
    default:
        return v.toString();
    }
}

// Paints cells with the column's own format (money, dates, images by index).
class TDelegateGrid : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option from the model first; the code after it replaces only text,
    // alignment and picture size, so colours and check state stay as the base set them.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The index has no access to the header's roles here, so the grid is found through
        // parent(), which DefinirColunas sets.
        const auto *grid = qobject_cast<const QTableWidget *>(parent());
        const QTableWidgetItem *item = grid ? grid->item(index.row(), index.column()) : nullptr;
        if (!item)
            return;
        const TTipoColuna tipo = TipoColuna(grid, index.column());
        if (tipo == tcBoolean || tipo == tcImagem) {
            option->text.clear();
            if (tipo == tcImagem) {
                option->displayAlignment = Qt::AlignCenter;
                option->decorationPosition = QStyleOptionViewItem::Top;
                // The picture whole, at the grid's icon size or smaller when the cell is: a
                // picture larger than its row was cut at the row's edges.
                QSize caixa = grid->iconSize();
                if (option->rect.isValid())
                    caixa = caixa.boundedTo(option->rect.size() - QSize(4, 4));
                // Shrinks but never enlarges. With a 32x32 icon size and a wide cell 24 high, the
                // box is 32x20 and a 32x32 picture becomes 20x20; a 16x16 picture in a 32x32 box
                // is scaled up to 32x32, then bounded back to 16x16.
                option->decorationSize
                    = option->decorationSize.scaled(caixa, Qt::KeepAspectRatio).boundedTo(option->decorationSize);
            }
        } else if (option->features & QStyleOptionViewItem::HasDisplay) {
            // A line break in a cell starts a new line, as the item views do with their own text.
            option->text = TextoDaCelula(grid, index.column(), item).replace(u'\n', QChar::LineSeparator);
            // Alignment follows the column's type, not the value, so a text stored in a number
            // column is also set to the right.
            if (tipo == tcInteiro || tipo == tcFloat)
                option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    }
};

// The column decides where the value goes, and the item need not be in the grid yet: TLinhaGrid
// passes loose ones. In the default case the QVariant keeps its own type, which TextoDaCelula and
// the readers later choose by.
void EscreverNaCelula(const QTableWidget *grid, int col, QTableWidgetItem *item, const QVariant &valor)
{
    switch (TipoColuna(grid, col)) {
    case tcBoolean:
        item->setCheckState(valor.toBool() ? Qt::Checked : Qt::Unchecked);
        break;
    case tcImagem: {
        const int indice = valor.toInt();
        item->setData(PapelIndiceImagem, indice);
        const ImageList *imagens = ImagensColuna(grid, col);
        // Without an image list the picture is cleared, but the index stored above can still be
        // read back.
        item->setData(Qt::DecorationRole, imagens ? QVariant(imagens->pixmap(indice)) : QVariant());
        break;
    }
    default:
        item->setData(Qt::DisplayRole, valor);
    }
}

void EscreverValor(QTableWidget *grid, int col, int row, const QVariant &valor)
{
    if (QTableWidgetItem *item = CelulaEscrita(grid, col, row))
        EscreverNaCelula(grid, col, item, valor);
}

// An empty grid gives -1, which Linha takes as the selected row; no row can be selected there, so
// such a write is dropped.
int UltimaLinha(const QTableWidget *grid)
{
    return grid->rowCount() - 1;
}

} // namespace

void DefinirColunas(QTableWidget *grid, const QList<TColunaGrid> &colunas)
{
    grid->setColumnCount(int(colunas.size()));
    for (int c = 0; c < colunas.size(); ++c) {
        const TColunaGrid &col = colunas.at(c);
        auto *h = new QTableWidgetItem(col.Titulo);
        h->setData(PapelNomeColuna, col.Nome);
        h->setData(PapelTipoColuna, int(col.Tipo));
        h->setData(PapelImagensColuna, QVariant::fromValue(reinterpret_cast<quintptr>(col.Imagens)));
        h->setData(PapelFormatoColuna, col.Formato);
        h->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setHorizontalHeaderItem(c, h);
        // A positive width is a starting width the user may drag; zero or less makes the column
        // share the space left over.
        if (col.Largura > 0) {
            grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Interactive);
            grid->setColumnWidth(c, col.Largura);
        } else {
            grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
        }
        grid->setColumnHidden(c, !col.Visivel);
        // The icon size belongs to the whole grid, so with several image columns the last one that
        // has a list sets it.
        if (col.Tipo == tcImagem && col.Imagens)
            grid->setIconSize(QSize(col.Imagens->size(), col.Imagens->size()));
    }
    // The grid must be the parent: the delegate reads the columns through it, and setItemDelegate
    // does not take ownership.
    grid->setItemDelegate(new TDelegateGrid(grid));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stops text editors from opening; a check box can still be clicked.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->setWordWrap(false);
}

// The temporary row creates a cell of the right kind for each column, so boxes show at once.
// Answers the index of the new row.
int AdicionarLinha(QTableWidget *grid)
{
    return TLinhaGrid(grid).Inserir();
}

// The cells stay outside the grid until Inserir, so filling them raises no change signals there.
// Their number and kinds are fixed by the columns found now.
TLinhaGrid::TLinhaGrid(QTableWidget *grid)
    : m_grid(grid)
{
    m_celulas.reserve(grid->columnCount());
    for (int c = 0; c < grid->columnCount(); ++c)
        m_celulas << NovaCelula(TipoColuna(grid, c));
}

// Deletes only cells that were never inserted, since Inserir empties the list.
TLinhaGrid::~TLinhaGrid()
{
    qDeleteAll(m_celulas);
}

QTableWidgetItem *TLinhaGrid::Celula(int col)
{
    return m_celulas.value(col, nullptr);
}

// A column outside the row is ignored, and so is any write after Inserir, when no cells are left
// here.
void TLinhaGrid::Escrever(int col, const QVariant &valor)
{
    if (QTableWidgetItem *item = Celula(col))
        EscreverNaCelula(m_grid, col, item, valor);
}

// In columns that are neither boolean nor image, the cell keeps the argument's type: text here,
// int and double in the next two methods.
void TLinhaGrid::Texto(int col, const QString &valor)
{
    Escrever(col, valor);
}

void TLinhaGrid::Inteiro(int col, int valor)
{
    Escrever(col, valor);
}

void TLinhaGrid::Float(int col, double valor)
{
    Escrever(col, valor);
}

int TLinhaGrid::Inserir()
{
    const int row = m_grid->rowCount();
    // The row must exist before setItem can place cells in it.
    m_grid->insertRow(row);
    for (int c = 0; c < m_celulas.size(); ++c)
        m_grid->setItem(row, c, m_celulas.at(c));
    // The grid owns the cells now; keeping the pointers would make the destructor delete them a
    // second time.
    m_celulas.clear();
    return row;
}

int LinhaSelecionada(const QTableWidget *grid)
{
    const QItemSelectionModel *sel = grid->selectionModel();
    if (!sel || !sel->hasSelection())
        return -1;
    // The current cell can be one that is not selected, so it counts only when it is; otherwise
    // the first selected cell gives the row.
    const QModelIndex atual = sel->currentIndex();
    if (atual.isValid() && sel->isSelected(atual))
        return atual.row();
    return sel->selectedIndexes().constFirst().row();
}

// Compares the column's Nome, not its visible title, and case matters. The first match wins; -1
// when there is none.
int ColunaPorNome(const QTableWidget *grid, const QString &nome)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *h = grid->horizontalHeaderItem(c);
        if (h && h->data(PapelNomeColuna).toString() == nome)
            return c;
    }
    return -1;
}

bool TemSelecao(const QTableWidget *grid)
{
    return LinhaSelecionada(grid) >= 0;
}

// Compares the text as shown, skips hidden rows and makes the match the current cell. Without a
// match the current cell stays where it was.
bool LocalizarTexto(QTableWidget *grid, int col, const QString &texto)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->isRowHidden(r) || CelulaTexto(grid, col, r) != texto)
            continue;
        grid->setCurrentCell(r, col);
        grid->scrollToItem(grid->item(r, col));
        return true;
    }
    return false;
}

// Unlike LocalizarTexto, this also looks at hidden rows and leaves selection and scrolling alone.
int LocalizarLinhaTexto(const QTableWidget *grid, int col, const QString &texto)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (CelulaTexto(grid, col, r) == texto)
            return r;
    return -1;
}

// Cells are read by CelulaInteiro, so one that was never filled reads as 0 and matches when valor
// is 0.
int LocalizarLinhaInteiro(const QTableWidget *grid, int col, int valor)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (CelulaInteiro(grid, col, r) == valor)
            return r;
    return -1;
}

namespace {

// Exchanges the items themselves, so colours, check states and pictures move with the text. With
// row 2 of 5 selected and passo 1, rows 2 and 3 swap, row 3 is selected and row 4 is scrolled into
// view, so the next neighbour can be seen.
void MoverLinha(QTableWidget *grid, int passo)
{
    const int origem = LinhaSelecionada(grid);
    const int destino = origem + passo;
    // No selection needs its own test: -1 plus a step of 1 would give row 0, a valid target.
    if (origem < 0 || destino < 0 || destino >= grid->rowCount())
        return;
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Both items are taken out before either is put back, because setItem deletes the item it
        // replaces.
        QTableWidgetItem *a = grid->takeItem(origem, c);
        QTableWidgetItem *b = grid->takeItem(destino, c);
        grid->setItem(origem, c, b);
        grid->setItem(destino, c, a);
    }
    grid->selectRow(destino);
    const int vizinha = destino + passo;
    if (vizinha >= 0 && vizinha < grid->rowCount())
        grid->scrollTo(grid->model()->index(vizinha, 0));
}

} // namespace

void MoverLinhaAbaixo(QTableWidget *grid)
{
    MoverLinha(grid, 1);
}

void MoverLinhaAcima(QTableWidget *grid)
{
    MoverLinha(grid, -1);
}

// Hidden rows are marked too.
void MarcarColuna(QTableWidget *grid, int col, bool marcado)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        DefinirCelulaBoolean(grid, col, marcado, r);
}

// The flag lives in the grid's tag. The cell writers here do not touch it, so the caller sets and
// clears it.
void DefinirGridAlterado(QTableWidget *grid, bool alterado)
{
    DefinirTag(grid, alterado ? 1 : 0);
}

bool GridAlterado(const QTableWidget *grid)
{
    return LerTag(grid) != 0;
}

// Adds hidden rows too; a cell without a readable number adds 0.
double SomarColuna(const QTableWidget *grid, int col)
{
    double soma = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        soma += CelulaFloat(grid, col, r);
    return soma;
}

int QtdeMarcados(const QTableWidget *grid, int col)
{
    int n = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        n += CelulaBoolean(grid, col, r) ? 1 : 0;
    return n;
}

void NumerarLinhas(QTableWidget *grid, int col)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        DefinirCelulaInteiro(grid, col, r + 1, r);
}

// Writes the row number in the column's own kind of value: row 0 gets the text "1", the double 1
// or the integer 1. NumerarLinhas passes an integer whatever the type.
void RenumerarColuna(QTableWidget *grid, int col)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        switch (TipoColuna(grid, col)) {
        case tcTexto:
            EscreverValor(grid, col, r, QString::number(r + 1));
            break;
        case tcFloat:
            EscreverValor(grid, col, r, double(r + 1));
            break;
        default:
            EscreverValor(grid, col, r, r + 1);
        }
    }
}

// Missing cells are created first, as a background needs an item to hold it.
void ColorirLinha(QTableWidget *grid, int row, const QColor &cor)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem *item = CelulaEscrita(grid, c, row))
            item->setBackground(cor);
}

// A missing cell gives empty text even in a boolean column, where an unmarked one gives "False".
QString CelulaTexto(const QTableWidget *grid, int col, int row)
{
    const QTableWidgetItem *item = Celula(grid, col, row);
    return item ? TextoDaCelula(grid, col, item) : QString();
}

int CelulaInteiro(const QTableWidget *grid, int col, int row)
{
    const QTableWidgetItem *item = Celula(grid, col, row);
    if (!item)
        return 0;
    switch (TipoColuna(grid, col)) {
    case tcImagem:
        return item->data(PapelIndiceImagem).toInt();
    case tcBoolean:
        return Marcada(item) ? 1 : 0;
    default:
        break;
    }
    const QVariant v = item->data(Qt::DisplayRole);
    // The conversion cuts the decimals off: a text read as 12.9 gives 12.
    if (v.typeId() == QMetaType::QString)
        return int(TextoParaNumero(v.toString()));
    return v.toInt();
}

double CelulaFloat(const QTableWidget *grid, int col, int row)
{
    const QTableWidgetItem *item = Celula(grid, col, row);
    if (!item)
        return 0;
    const QVariant v = item->data(Qt::DisplayRole);
    if (v.typeId() == QMetaType::QString)
        return TextoParaNumero(v.toString());
    const double d = v.toDouble();
    // A non-finite value counts as 0, so one such cell cannot spoil the total in SomarColuna.
    return std::isfinite(d) ? d : 0.0;
}

QDateTime CelulaData(const QTableWidget *grid, int col, int row)
{
    const QTableWidgetItem *item = Celula(grid, col, row);
    if (!item)
        return {};
    const QVariant v = item->data(Qt::DisplayRole);
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        QDateTime d = LocaleBR().toDateTime(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // A text without a time fails the first pattern and is read as a date at midnight. If that
        // fails too, the result is an invalid QDateTime.
        if (!d.isValid())
            d = QDateTime(LocaleBR().toDate(t, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        return d;
    }
    return v.toDateTime();
}

bool CelulaBoolean(const QTableWidget *grid, int col, int row)
{
    const QTableWidgetItem *item = Celula(grid, col, row);
    return item && Marcada(item);
}

// An unknown column name and an empty cell give the same empty text.
QString CelulaTextoPorNome(const QTableWidget *grid, const QString &nomeColuna, int row)
{
    const int col = ColunaPorNome(grid, nomeColuna);
    return col < 0 ? QString() : CelulaTexto(grid, col, row);
}

void DefinirCelulaTexto(QTableWidget *grid, int col, const QString &valor, int row)
{
    EscreverValor(grid, col, row, valor);
}

void DefinirCelulaInteiro(QTableWidget *grid, int col, int valor, int row)
{
    EscreverValor(grid, col, row, valor);
}

void DefinirCelulaFloat(QTableWidget *grid, int col, double valor, int row)
{
    EscreverValor(grid, col, row, valor);
}

void DefinirCelulaBoolean(QTableWidget *grid, int col, bool valor, int row)
{
    QTableWidgetItem *item = CelulaEscrita(grid, col, row);
    if (!item)
        return;
    // Works in a column of any type, not through EscreverNaCelula. The flag is needed because
    // Marcada looks at the check state only on checkable cells.
    if (!(item->flags() & Qt::ItemIsUserCheckable))
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(valor ? Qt::Checked : Qt::Unchecked);
}

// This and the next four write to the last row, normally the one just added; on an empty grid they
// do nothing.
void DefinirUltimaCelulaTexto(QTableWidget *grid, int col, const QString &valor)
{
    DefinirCelulaTexto(grid, col, valor, UltimaLinha(grid));
}

void DefinirUltimaCelulaInteiro(QTableWidget *grid, int col, int valor)
{
    DefinirCelulaInteiro(grid, col, valor, UltimaLinha(grid));
}

void DefinirUltimaCelulaFloat(QTableWidget *grid, int col, double valor)
{
    DefinirCelulaFloat(grid, col, valor, UltimaLinha(grid));
}

void DefinirUltimaCelulaData(QTableWidget *grid, int col, const QDateTime &valor)
{
    // Stored as a QDateTime, so the column's format is applied only when the cell is shown.
    EscreverValor(grid, col, UltimaLinha(grid), valor);
}

void DefinirUltimaCelulaBoolean(QTableWidget *grid, int col, bool valor)
{
    DefinirCelulaBoolean(grid, col, valor, UltimaLinha(grid));
}
