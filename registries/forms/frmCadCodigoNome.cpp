/*
 * Runs a registry whose rows are a code and a name, using the table, column and property names
 * that the derived form sets in its constructor. CarregarRegistros rebuilds the grid from
 * ConsultaRegistros, Edicao copies the current row back into the two editors, and ValidacaoCampos
 * and PreencherEntidade read those editors. The names must be in place before FormCreate, which
 * looks up the column sizes with them.
 */
#include "registries/forms/frmCadCodigoNome.h"

#include "core/uFuncoesRTTI.h"
#include "core/uKVORM.h"
#include "core/uKVSQL.h"
#include "core/uTamanhoCampos.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

TFormCadCodigoNome::TFormCadCodigoNome(QWidget *parent)
    : TFormCadAuxiliar(parent)
{
    LblCodigo = new QLabel(Conteudo);
    EdtCodigo = new QLineEdit(Conteudo);
    EdtCodigo->setFixedWidth(90);
    DefinirCaixaTexto(EdtCodigo, ecUpperCase);
    AdicionarEditor(LblCodigo, EdtCodigo);
    LigarEnter(EdtCodigo);
    // The base made EdtNomeItem first, so without this Tab would go from the name to the code.
    setTabOrder(EdtCodigo, EdtNomeItem);
}

void TFormCadCodigoNome::DefinirColunasCodigoNome(const QString &nomeColunaNome, const QString &tituloCodigo,
                                                  const QString &tituloNome)
{
    DefinirColunasGrid(tituloCodigo, 100, {{nomeColunaNome, tituloNome, tcTexto, 0}});
}

void TFormCadCodigoNome::FormCreate()
{
    TFormCadAuxiliar::FormCreate();
    // The entity serves only to reach its column definitions. NovaEntidade is virtual, so this
    // can't move to the constructor, where the derived override isn't reachable yet.
    const std::unique_ptr<TKVORM> entidade = NovaEntidade();
    LimitarTamanho(EdtCodigo, entidade->Entidade(), ColunaCodigo);
    LimitarTamanho(EdtNomeItem, entidade->Entidade(), ColunaNome);
}

void TFormCadCodigoNome::PreencherEntidade(TKVORM &entidade) const
{
    AtribuirTexto(entidade, PropriedadeCodigo, EdtCodigo->text());
    AtribuirTexto(entidade, PropriedadeNome, EdtNomeItem->text());
}

QWidget *TFormCadCodigoNome::FocoAposEdicao() const
{
    return EdtCodigo;
}

void TFormCadCodigoNome::CarregarRegistros()
{
    NxGridItem->setRowCount(0);
    const TKVListItem linhas = TKVSQL::SQLComando(ConsultaRegistros());
    // List rows count from 1, so the last one is CountItem() itself.
    for (int i = 1; i <= linhas.CountItem(); ++i) {
        AdicionarRegistro(linhas.GetItemList(i, QStringLiteral("ID")).toInt(), Imagem,
                          linhas.GetItemList(i, ColunaCodigo), linhas.GetItemList(i, QStringLiteral("tipoSistema")));
        DefinirUltimaCelulaTexto(NxGridItem, ColNome, linhas.GetItemList(i, ColunaNome));
    }
}

bool TFormCadCodigoNome::ValidacaoCampos()
{
    if (EditVazio(EdtCodigo)) {
        MsgEmBranco(MsgCodigoVazio);
        return false;
    }
    if (EditVazio(EdtNomeItem)) {
        MsgDigiteItem(NomeItem);
        return false;
    }
    if (ExisteRegistro(Tabela, {{ColunaCodigo, EdtCodigo->text()}, {ColunaNome, EdtNomeItem->text()}})) {
        MsgRegistroExistente();
        return false;
    }
    return true;
}

void TFormCadCodigoNome::Edicao()
{
    EdtNomeItem->setText(CelulaTexto(NxGridItem, ColNome, -1));
    // The base's main column holds the code here: for a row "SP", "São Paulo", ColNomeItem gives
    // "SP" and ColNome gives "São Paulo".
    EdtCodigo->setText(CelulaTexto(NxGridItem, ColNomeItem, -1));
    EdtCodigo->setFocus();
}

void TFormCadCodigoNome::Cancelado()
{
    EdtCodigo->clear();
    EdtNomeItem->clear();
}

QString TFormCadCodigoNome::TextoItemDeletar() const
{
    return CelulaTexto(NxGridItem, ColNome, -1);
}
