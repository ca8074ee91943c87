/*
 * Presents a vector of statement rows as a read-only table model. Definir replaces the whole list
 * inside a model reset, after which views pull counts, cells and headers again. Each cell request
 * goes through data(), which picks by role and takes the column's value from Texto. The Coluna
 * enum is the shared key: it indexes the name and title table here and selects the field, the
 * alignment and the visibility of a column.
 */
#include "budgets/finance/forms/uModeloExtrato.h"

#include "core/dtmPrincipal.h"
#include "core/uFuncoes.h"
#include "platform/ImageList.h"

#include <QColor>

namespace {

struct TColunaExtrato
{
    const char *Nome;
    const char *Titulo;
};

// Entries must follow the order of the Coluna enum, since both are indexed by the same number. An
// extra entry would not compile, but a missing one would silently leave null names at the end.
const TColunaExtrato Colunas[TModeloExtrato::QtdeColunas] = {
    {"NxColID", "ID"},
    {"NxColTipo", ""},
    {"NxColDataVencimento", "Dta Venc."},
    {"NxColNomeRazao", " Nome / Razão Social"},
    {"NxColReferente", " Referente"},
    {"NxColValorParc", "Valor "},
    {"NxColSaldo", "Saldo "},
    {"NxColPago", "PG"},
    {"NxColValor", ""},
    {"NxColPagoEm", ""},
    {"NxColTipoConta", ""},
    {"NxColContaID", ""},
    {"NxColParcela", ""},
    {"NxColAtrasado", ""},
    {"NxColDescricao", ""},
    {"NxColRef", ""},
};

} // namespace

void TModeloExtrato::Definir(const QVector<TLinhaExtrato> &Linhas)
{
    // The list may only change between these two calls: the reset tells attached views to drop
    // their indexes and ask for everything again.
    beginResetModel();
    m_linhas = Linhas;
    endResetModel();
}

QColor TModeloExtrato::CorLinha(const TLinhaExtrato &Linha)
{
    if (Linha.Abertura()) {
        if (Linha.Saldo < 0)
            return QColor(255, 128, 128);
        if (Linha.Saldo > 0)
            return QColor(128, 255, 128);
        // An invalid QColor stands for "no background", and data() turns it into an empty
        // QVariant. An opening balance of -50 gives red, 50 gives green and 0 ends here.
        return QColor();
    }
    return Linha.Atrasado ? QColor(255, 166, 166) : QColor();
}

QString TModeloExtrato::NomeColuna(int Coluna)
{
    // Coluna must be from 0 to QtdeColunas - 1, as it is not checked here; headerData tests its
    // section before calling.
    return QString::fromLatin1(Colunas[Coluna].Nome);
}

bool TModeloExtrato::ColunaVisivel(int Coluna, bool MostraSaldo)
{
    switch (Coluna) {
    case NxColTipo:
    case NxColDataVencimento:
    case NxColNomeRazao:
    case NxColReferente:
    case NxColValorParc:
    case NxColPago:
        return true;
    case NxColSaldo:
        return MostraSaldo;
    // A column added to the enum stays hidden until it gets a case above.
    default:
        return false;
    }
}

int TModeloExtrato::rowCount(const QModelIndex &parent) const
{
    // Qt asks for the children of a cell by passing a valid parent; a flat table answers 0.
    return parent.isValid() ? 0 : int(m_linhas.size());
}

int TModeloExtrato::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : QtdeColunas;
}

QVariant TModeloExtrato::Texto(const TLinhaExtrato &l, int coluna) const
{
    switch (coluna) {
    case NxColID:
        return l.ID;
    case NxColDataVencimento:
        return l.TextoVencimento();
    case NxColNomeRazao:
        return l.Pessoa;
    case NxColReferente:
        return l.TextoReferente();
    case NxColValorParc:
        return l.TextoValor();
    case NxColSaldo:
        return FormatarValor(l.Saldo);
    case NxColValor:
        return l.Valor;
    case NxColPagoEm:
        return l.Codigo;
    case NxColContaID:
        return l.ContaID;
    case NxColParcela:
        return l.TextoParcela();
    case NxColAtrasado:
        return l.Atrasado ? 1 : 0;
    case NxColDescricao:
        return l.Descricao;
    case NxColRef:
        return l.Referencia;
    // For the two icon columns the value is an image index, which data() converts into an icon.
    case NxColTipo:
        return l.ImagemTipo();
    case NxColPago:
        return l.ImagemPago();
    default:
        return QVariant();
    }
}

QVariant TModeloExtrato::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_linhas.size())
        return QVariant();
    const TLinhaExtrato &l = m_linhas.at(index.row());
    const int c = index.column();
    const bool icone = c == NxColTipo || c == NxColPago;
    switch (role) {
    case Qt::DisplayRole:
        // Icon columns show no text, or the image number would be drawn beside the picture. The
        // number is still available under EditRole.
        return icone ? QVariant() : Texto(l, c);
    case Qt::EditRole:
        return Texto(l, c);
    case Qt::DecorationRole:
        if (icone) {
            const int img = Texto(l, c).toInt();
            // A negative index means the row has no picture in this column.
            return img < 0 ? QVariant() : QVariant(dtmPrincipal().ImgLista16.icon(img));
        }
        return QVariant();
    case Qt::BackgroundRole: {
        const QColor cor = CorLinha(l);
        return cor.isValid() ? QVariant(cor) : QVariant();
    }
    case Qt::TextAlignmentRole:
        if (c == NxColValorParc || c == NxColSaldo)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (icone)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant TModeloExtrato::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= QtdeColunas)
        return QVariant();
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Colunas[section].Titulo);
    // Under UserRole the header gives the column's internal name instead of its title, so a column
    // with a blank title can still be identified.
    if (role == Qt::UserRole)
        return NomeColuna(section);
    return QVariant();
}
