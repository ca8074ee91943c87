/*
 * Edits delivery deadlines as a pair of day count and description. The constructor adds a spin box
 * to the auxiliary form's own text field, CarregarRegistros fills the grid, and Edicao copies a
 * grid row back into both editors. ValidacaoCampos checks the pair and PreencherEntidade moves it
 * into the entity.
 */
#include "registries/forms/frmCadPrazoEntrega.h"

#include "core/uKVSQL.h"
#include "core/uTamanhoCampos.h"
#include "registries/uValidadeDias.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

constexpr int ImgPrazoEntrega = 16;
// The box starts, and restarts after Cancelado, at a value that ValidacaoCampos refuses, so an
// untouched count cannot be saved.
constexpr int DiasInicial = 1;

} // namespace

TFormCadPrazoEntrega::TFormCadPrazoEntrega(QWidget *parent)
    : TFormCadAuxiliar(parent)
{
    setObjectName(QStringLiteral("FormCadPrazoEntrega"));
    LblTitulo->setText(QStringLiteral("Cadastro de Prazo Entrega"));
    LblDescricao->setText(QStringLiteral("Cadastra o prazo de entrega no sistema"));
    HelpContext = 133;
    DefinirImagemTabela(ImgPrazoEntrega);

    LblQtdeDias = new QLabel(QStringLiteral("Qtde Dias"), Conteudo);
    LblQtdeDias->setObjectName(QStringLiteral("LblQtdeDias"));
    EdtNumQtdeDias = new QDoubleSpinBox(Conteudo);
    EdtNumQtdeDias->setObjectName(QStringLiteral("EdtNumQtdeDias"));
    EdtNumQtdeDias->setDecimals(0);
    EdtNumQtdeDias->setRange(1, 3600); // four characters at most
    EdtNumQtdeDias->setGroupSeparatorShown(true);
    EdtNumQtdeDias->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EdtNumQtdeDias->setAlignment(Qt::AlignRight);
    EdtNumQtdeDias->setValue(DiasInicial);
    EdtNumQtdeDias->setFixedWidth(80);
    AdicionarEditor(LblQtdeDias, EdtNumQtdeDias);
    LigarEnter(EdtNumQtdeDias);
    setTabOrder(EdtNumQtdeDias, EdtNomeItem);

    LblItem->setText(QStringLiteral("Descrição Prazo Entrega"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite prazo de entrega"));
    LimitarTamanho<TValidadeDias>(EdtNomeItem, QStringLiteral("descricaoValidade"));
    // The days take the grid's main column, read back as ColNomeItem, and the description is the
    // extra column, which must stay at ColDescricao.
    DefinirColunasGrid(QStringLiteral(" Qtde Dias"), 90,
                       {{QStringLiteral("NxColDescricao"), QStringLiteral(" Descrição Prazo"), tcTexto, 0}});
}

std::unique_ptr<TKVORM> TFormCadPrazoEntrega::NovaEntidade() const
{
    return std::make_unique<TValidadeDias>();
}

void TFormCadPrazoEntrega::PreencherEntidade(TKVORM &entidade) const
{
    // The cast is unchecked and relies on the entity being the TValidadeDias that NovaEntidade
    // creates.
    auto &prazo = static_cast<TValidadeDias &>(entidade);
    // The box has no decimals, so the conversion to int drops nothing.
    prazo.QtdeDias = int(EdtNumQtdeDias->value());
    prazo.Descricao = EdtNomeItem->text();
}

QWidget *TFormCadPrazoEntrega::FocoAposEdicao() const
{
    return EdtNumQtdeDias;
}

void TFormCadPrazoEntrega::CarregarRegistros()
{
    // Rows are appended below, so without this a reload would show each deadline twice.
    NxGridItem->setRowCount(0);
    const TKVListItem linhas
        = TKVSQL::SQLComando(QStringLiteral("SELECT * FROM tb_ValidadeDias ORDER BY qtdeDias ASC"));
    // The list counts from 1, hence the <= in the condition.
    for (int i = 1; i <= linhas.CountItem(); ++i) {
        AdicionarRegistro(linhas.GetItemList(i, QStringLiteral("ID")).toInt(), ImgPrazoEntrega,
                          linhas.GetItemList(i, QStringLiteral("qtdeDias")));
        // Writes to the last row, so it must directly follow the AdicionarRegistro that created
        // it.
        DefinirUltimaCelulaTexto(NxGridItem, ColDescricao, linhas.GetItemList(i, QStringLiteral("descricaoValidade")));
    }
}

bool TFormCadPrazoEntrega::ValidacaoCampos()
{
    // The box itself allows 1, but here 1 is refused and 2 is the first count accepted.
    if (EdtNumQtdeDias->value() <= 1) {
        MsgEmBranco(QStringLiteral("Informe uma quantidade de dias maior que 1."));
        return false;
    }
    if (EditVazio(EdtNomeItem)) {
        MsgDigiteItem(QStringLiteral("prazo de entrega"));
        return false;
    }
    // Only the same days with the same description count as a duplicate; 30 days may appear twice
    // under different descriptions.
    if (ExisteRegistro(QStringLiteral("tb_ValidadeDias"),
                       {{QStringLiteral("qtdeDias"), int(EdtNumQtdeDias->value())},
                        {QStringLiteral("descricaoValidade"), EdtNomeItem->text()}})) {
        MsgRegistroExistente();
        return false;
    }
    return true;
}

void TFormCadPrazoEntrega::Edicao()
{
    EdtNumQtdeDias->setValue(CelulaInteiro(NxGridItem, ColNomeItem, -1));
    EdtNomeItem->setText(CelulaTexto(NxGridItem, ColDescricao, -1));
    EdtNumQtdeDias->setFocus();
}

void TFormCadPrazoEntrega::Cancelado()
{
    EdtNomeItem->clear();
    EdtNumQtdeDias->setValue(DiasInicial);
    EdtNumQtdeDias->setFocus();
}

QString TFormCadPrazoEntrega::TextoItemDeletar() const
{
    // The main column holds just a number of days, so the description names the item instead.
    return CelulaTexto(NxGridItem, ColDescricao, -1);
}
