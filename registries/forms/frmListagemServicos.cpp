/*
 * Fills the generic listing form with the rows of tb_Prod_Servico whose tipoItem is 'S'. The
 * constructor sets the columns, the query and the search; PreencherLinha then turns one item of
 * the result into one grid row. New and edit both go through AbrirCadastro, which runs the record
 * form modally. IDAtivo is the shared state: editing sets it from the grid, and the relationship
 * check and the delete read it.
 */
#include "registries/forms/frmListagemServicos.h"

#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCadServico.h"
#include "registries/uServico.h"

#include <QLabel>
#include <QTableWidget>

namespace {

// Column positions in the grid: the order must stay that of the DefinirColunas list in the
// constructor, or values land under the wrong heading.
enum TColunaServico { ColID, ColImg, ColDescricao, ColValor, ColAtivo };

constexpr int ImagemServico = 31; // of ImgLista24

} // namespace

TFormListagemServicos::TFormListagemServicos(QWidget *parent)
    : TFormListagemGenerico(parent)
{
    setObjectName(QStringLiteral("FormListagemServicos"));
    LblTitulo->setText(QStringLiteral("Listagem de Serviços"));
    LblDescricao->setText(QStringLiteral("Lista os serviços cadastrados no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_servico")));
    HelpContext = 190;

    DefinirColunas(NxGridListagem,
                   {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 70},
                    {QStringLiteral("NxColImg"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColDescricao"), QStringLiteral(" Descrição"), tcTexto, 0},
                    {QStringLiteral("NxColValor"), QStringLiteral("Valor  "), tcFloat, 110, true, nullptr,
                     QStringLiteral(",0.00")},
                    {QStringLiteral("NxColAtivo"), QString(), tcTexto, 0, false}});
    // The aliases are the names PreencherLinha asks for, so an alias renamed here must be renamed
    // there too.
    DefinirConsulta({QStringLiteral("ID, codigo AS CODIGO, nomeItem AS DESCRICAO, ativo AS ATIVO, valor AS VALOR"),
                     QStringLiteral("FROM tb_Prod_Servico"), QStringLiteral("ID"), QString(),
                     QStringLiteral("tipoItem = 'S'")});
    AdicionarTipoBusca(QStringLiteral("Descrição"), BuscaContem(QStringLiteral("nomeItem_NAOACENTO")));
}

void TFormListagemServicos::PreencherLinha(int i)
{
    // The row has to be added first, because each call below writes to the last row of the grid.
    AdicionarLinha(NxGridListagem);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColID, Itens.GetItemList(i, QStringLiteral("ID")).toInt());
    DefinirUltimaCelulaInteiro(NxGridListagem, ColImg, ImagemServico);
    DefinirUltimaCelulaTexto(NxGridListagem, ColDescricao, Itens.GetItemList(i, QStringLiteral("DESCRICAO")));
    DefinirUltimaCelulaFloat(NxGridListagem, ColValor, TextoParaValor(Itens.GetItemList(i, QStringLiteral("VALOR"))));
    DefinirUltimaCelulaTexto(NxGridListagem, ColAtivo, Itens.GetItemList(i, QStringLiteral("ATIVO")));
}

void TFormListagemServicos::AbrirCadastro(int status, int id)
{
    TFormCadServico form(this);
    form.Status = TCVModoSalvar(status);
    form.IDServico = id;
    ExecutarModal(form);
    // Overwritten after each dialog, so closing the form without a save also resets an earlier
    // true.
    InfoAlterado = form.RegistroAlterado;
}

void TFormListagemServicos::NovoRegistro()
{
    AbrirCadastro(mNovo, 0);
}

void TFormListagemServicos::EditarRegistro()
{
    IDAtivo = CelulaInteiro(NxGridListagem, ColID, -1);
    AbrirCadastro(mEditar, IDAtivo);
}

bool TFormListagemServicos::VerificarRelacionamento()
{
    return TServico().ExisteRelacionamentos(IDAtivo);
}

bool TFormListagemServicos::DeletarRegistro()
{
    TServico s;
    // The id is all that is set before Deletar; the record is not loaded first.
    s.ID = IDAtivo;
    return s.Deletar();
}
