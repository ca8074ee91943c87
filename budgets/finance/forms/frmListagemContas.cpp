/*
 * Runs a list of accounts of one kind, fixed at construction by FTipo. The constructor defines the
 * grid's columns and the query, and PreencherLinha turns one item of the result into a grid row.
 * Creating and editing both pass through AbrirCadastro, which opens the subclass's record form.
 * Deleting works on IDAtivo, which must already name the account.
 */
#include "budgets/finance/forms/frmListagemContas.h"

#include "budgets/finance/forms/frmCadContasGenerico.h"
#include "budgets/finance/uContaDocumento.h"
#include "budgets/finance/uListagemContas.h"
#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "platform/ImageList.h"

#include <QTableWidget>

namespace {

// These positions follow the column list given to DefinirColunas in the constructor; change both
// together, or values land under the wrong heading.
enum TColunaConta { ColID, ColDescricao, ColPessoa, ColValor, ColStatus, ColAtivo };

// The pictures of the 24-pixel list behind the row's situation.
int ImagemSituacao(TIconeSituacaoConta icone)
{
    switch (icone) {
    case icContaPaga:
        return dtmPrincipal().ImgLista24.indexOf(QStringLiteral("img24_ballverde"));
    case icContaAtrasada:
        return dtmPrincipal().ImgLista24.indexOf(QStringLiteral("img24_ballvermelho"));
    case icSemSituacao:
        break;
    }
    // No picture: -1 is not a valid position in the image list.
    return -1;
}

} // namespace

TFormListagemContas::TFormListagemContas(TContaTipo tipo, const QString &rotuloPessoa, const QString &colunaPessoa,
                                         QWidget *parent)
    : TFormListagemGenerico(parent)
    , FTipo(tipo)
{
    HelpContext = 149;
    DefinirColunas(NxGridListagem,
                   {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 70},
                    {QStringLiteral("NxColDescricao"), QStringLiteral(" Descrição"), tcTexto, 0},
                    {colunaPessoa, QLatin1Char(' ') + rotuloPessoa, tcTexto, 0},
                    {QStringLiteral("NxColValor"), QStringLiteral("Valor "), tcFloat, 120, true, nullptr,
                     QStringLiteral(",0.00")},
                    {QStringLiteral("NxColStatus"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColAtivo"), QString(), tcTexto, 0, false}});
    const TConsultaContas consulta = ConsultaContas(tipo);
    DefinirConsulta({consulta.Campos, consulta.Origem, consulta.Chave, QString(), QString()});
    AdicionarTipoBusca(rotuloPessoa, [](const QString &valor) { return BuscaPessoaContas(valor); });
}

void TFormListagemContas::PreencherLinha(int i)
{
    const TLinhaListagemConta l = LinhaListagemConta(FTipo, Itens, i);
    // The row has to be added first, because the calls below write into the last row of the grid.
    AdicionarLinha(NxGridListagem);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColID, l.ID);
    DefinirUltimaCelulaTexto(NxGridListagem, ColDescricao, l.Descricao);
    DefinirUltimaCelulaTexto(NxGridListagem, ColPessoa, l.Pessoa);
    DefinirUltimaCelulaFloat(NxGridListagem, ColValor, l.Valor);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColStatus, ImagemSituacao(l.Icone));
}

void TFormListagemContas::AbrirCadastro(TCVModoSalvar status, int id)
{
    // Status and IDAtivo are set before the form runs, so it knows what to load. RegistroAlterado
    // is read while the form still exists; the pointer frees it on return.
    std::unique_ptr<TFormCadContasGenerico> form = CriarCadastro();
    form->Status = status;
    form->IDAtivo = id;
    ExecutarModal(*form);
    InfoAlterado = form->RegistroAlterado;
}

void TFormListagemContas::NovoRegistro()
{
    AbrirCadastro(mNovo, 0);
}

void TFormListagemContas::EditarRegistro()
{
    IDAtivo = CelulaInteiro(NxGridListagem, ColID, -1);
    AbrirCadastro(mEditar, IDAtivo);
}

bool TFormListagemContas::VerificarRelacionamento()
{
    return false; // nothing refers to an account
}

bool TFormListagemContas::DeletarRegistro()
{
    // Installments, receipt rows and the account go together; the receipt files stay.
    return TContaDocumento::Excluir(FTipo, IDAtivo, &CausaFalha);
}
