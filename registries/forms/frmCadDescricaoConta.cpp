/*
 * Keeps the descriptions used to classify accounts, each with a type that the user picks as a
 * caption and the table stores as the letter "C" or "D". Loading writes both the caption and the
 * letter into the grid; Edicao reads the letter back to choose the combo entry, and TipoEscolhido
 * turns the entry into a letter again for the duplicate check and the entity. The order of the
 * combo's items ties these steps together.
 */
#include "registries/forms/frmCadDescricaoConta.h"

#include "core/uKVSQL.h"
#include "core/uTamanhoCampos.h"
#include "registries/uContaDescricao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Pictures of ImgLista24.
constexpr int ImgCredito = 9;
constexpr int ImgDebito = 10;

} // namespace

TFormCadDescricaoConta::TFormCadDescricaoConta(QWidget *parent)
    : TFormCadAuxiliar(parent)
{
    setObjectName(QStringLiteral("FormCadDescricaoConta"));
    LblTitulo->setText(QStringLiteral("Cadastro de Descrição Contas"));
    LblDescricao->setText(QStringLiteral("Cadastra a descrição de contas à pagar (débito) e a receber (crédito)"));
    HelpContext = 124;
    DefinirImagemTabela(ImgCredito);

    LblTipo = new QLabel(QStringLiteral("Tipo"), Conteudo);
    LblTipo->setObjectName(QStringLiteral("LblTipo"));
    CombTipo = new QComboBox(Conteudo);
    CombTipo->setObjectName(QStringLiteral("CombTipo"));
    // The positions matter: TipoEscolhido and Edicao take index 0 as credit and index 1 as debit,
    // so a reordering here would swap the stored letters.
    CombTipo->addItems({QStringLiteral("CRÉDITO"), QStringLiteral("DÉBITO")});
    // No type is preselected; ValidacaoCampos refuses to go on while the index is -1.
    CombTipo->setCurrentIndex(-1);
    CombTipo->setFixedWidth(110);
    DefinirTag(CombTipo, 1); // fixed items: no search popup
    AdicionarEditor(LblTipo, CombTipo);
    setTabOrder(CombTipo, EdtNomeItem);

    LblItem->setText(QStringLiteral("Descrição"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite descricao"));
    LimitarTamanho<TContaDescricao>(EdtNomeItem, QStringLiteral("tituloDescricao"));
    DefinirColunasGrid(QStringLiteral(" Descrição"), 0,
                       {{QStringLiteral("NxColTipo"), QStringLiteral(" Tipo"), tcTexto, 100},
                        {QStringLiteral("NxColTipoLetra"), QString(), tcTexto, 30, false}});
}

std::unique_ptr<TKVORM> TFormCadDescricaoConta::NovaEntidade() const
{
    return std::make_unique<TContaDescricao>();
}

QString TFormCadDescricaoConta::TipoEscolhido() const
{
    // Everything but index 0 gives "D", even -1 for no choice, so the result counts only after
    // ValidacaoCampos has ruled out -1.
    return CombTipo->currentIndex() == 0 ? QStringLiteral("C") : QStringLiteral("D");
}

void TFormCadDescricaoConta::PreencherEntidade(TKVORM &entidade) const
{
    // The cast holds because NovaEntidade of this form makes a TContaDescricao.
    auto &conta = static_cast<TContaDescricao &>(entidade);
    conta.Descricao = EdtNomeItem->text();
    conta.Tipo = TipoEscolhido();
}

void TFormCadDescricaoConta::CarregarRegistros()
{
    NxGridItem->setRowCount(0);
    const TKVListItem linhas
        = TKVSQL::SQLComando(QStringLiteral("SELECT * FROM tb_Descricao_Contas ORDER BY tituloDescricao ASC"));
    for (int i = 1; i <= linhas.CountItem(); ++i) {
        const QString tipo = linhas.GetItemList(i, QStringLiteral("tipo"));
        // Any letter other than "C" gets the debit picture and caption, while ColTipo keeps the
        // letter as it was read.
        const bool credito = tipo == QLatin1String("C");
        AdicionarRegistro(linhas.GetItemList(i, QStringLiteral("ID")).toInt(), credito ? ImgCredito : ImgDebito,
                          linhas.GetItemList(i, QStringLiteral("tituloDescricao")));
        // Both calls write into the last row, so they must follow the AdicionarRegistro that
        // appends it.
        DefinirUltimaCelulaTexto(NxGridItem, ColTipoTexto,
                                 credito ? QStringLiteral("CRÉDITO") : QStringLiteral("DÉBITO"));
        DefinirUltimaCelulaTexto(NxGridItem, ColTipo, tipo);
    }
}

bool TFormCadDescricaoConta::ValidacaoCampos()
{
    if (CombTipo->currentIndex() < 0) {
        MsgEmBranco(QStringLiteral("Defina o tipo de conta."));
        return false;
    }
    if (EditVazio(EdtNomeItem)) {
        MsgDigiteItem(QStringLiteral("descricao da conta"));
        return false;
    }
    // The row being edited is no duplicate of itself.
    TClausulaSQL sql(QStringLiteral("SELECT COUNT(*) AS ITEM FROM tb_Descricao_Contas WHERE tipo = :TIPO AND "
                                    "tituloDescricao = :TITULO AND ID <> :ID"));
    // The type is part of the key: "ALUGUEL" as credit doesn't block "ALUGUEL" as debit, but a
    // second "ALUGUEL" as debit is refused.
    sql.Param(QStringLiteral("TIPO"), TipoEscolhido())
        .Param(QStringLiteral("TITULO"), EdtNomeItem->text())
        .Param(QStringLiteral("ID"), IDExcluidoDuplicidade());
    if (TKVSQL::ExisteItem(sql, QStringLiteral("ITEM"))) {
        MsgRegistroExistente();
        return false;
    }
    return true;
}

void TFormCadDescricaoConta::Edicao()
{
    CombTipo->setCurrentIndex(CelulaTexto(NxGridItem, ColTipo, -1) == QLatin1String("C") ? 0 : 1);
    EdtNomeItem->setText(CelulaTexto(NxGridItem, ColNomeItem, -1));
    CombTipo->setFocus();
}

void TFormCadDescricaoConta::Cancelado()
{
    EdtNomeItem->clear();
    CombTipo->setCurrentIndex(-1);
}
