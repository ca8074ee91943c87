/*
 * Runs a table form whose rows hold a single text, leaving the table itself to the derived class.
 * Rows come from ConsultaRegistros into the grid, and the editor's text goes into the entity by
 * property name.
 */
#include "registries/forms/frmCadTextoSimples.h"

#include "core/uFuncoesRTTI.h"
#include "core/uKVORM.h"
#include "core/uKVSQL.h"
#include "core/uTamanhoCampos.h"

#include <QLineEdit>
#include <QTableWidget>

TFormCadTextoSimples::TFormCadTextoSimples(QWidget *parent)
    : TFormCadAuxiliar(parent)
{
}

void TFormCadTextoSimples::FormCreate()
{
    TFormCadAuxiliar::FormCreate();
    // Cannot be done in the constructor: ColunaTexto and the NovaEntidade override belong to the
    // derived form, which is not built yet at that point.
    LimitarTamanho(EdtNomeItem, NovaEntidade()->Entidade(), ColunaTexto);
}

void TFormCadTextoSimples::PreencherEntidade(TKVORM &entidade) const
{
    AtribuirTexto(entidade, PropriedadeTexto, EdtNomeItem->text());
}

void TFormCadTextoSimples::CarregarRegistros()
{
    NxGridItem->setRowCount(0);
    const TKVListItem linhas = TKVSQL::SQLComando(ConsultaRegistros());
    // List items are counted from 1, so the last index is CountItem() itself.
    for (int i = 1; i <= linhas.CountItem(); ++i)
        AdicionarRegistro(linhas.GetItemList(i, QStringLiteral("ID")).toInt(), Imagem,
                          linhas.GetItemList(i, ColunaTexto), linhas.GetItemList(i, QStringLiteral("tipoSistema")));
}

bool TFormCadTextoSimples::ValidacaoCampos()
{
    if (EditVazio(EdtNomeItem)) {
        MsgDigiteItem(NomeItem);
        return false;
    }
    // Compares with the rows in the grid, not with the database.
    if (TextoExisteNaGrade(ColNomeItem, EdtNomeItem->text())) {
        MsgRegistroExistente();
        return false;
    }
    return true;
}

void TFormCadTextoSimples::Edicao()
{
    EdtNomeItem->setText(CelulaTexto(NxGridItem, ColNomeItem, -1));
    EdtNomeItem->setFocus();
}

void TFormCadTextoSimples::Cancelado()
{
    EdtNomeItem->clear();
}
