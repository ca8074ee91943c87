// The editor's save road: its checks, the write of the whole budget and the follow-up on approval.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uPainelCabecalhoOrcamento.h"
#include "budgets/forms/uPainelItensOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "registries/uPessoa.h"

namespace {

const QString Titulo = QStringLiteral("Orçamento");

// Returns false after the message, so that a check in BtnSalvarAlteracoesClick can warn and refuse
// in one statement.
bool FaltaDefinir(const QString &oQue)
{
    TPainelOrcamento::FaltaDefinir(oQue);
    return false;
}

// What the user is told before locking the budget; empty when the chosen statuses keep it editable.
QString MotivoBloqueio(int statusID, int statusMontID)
{
    // The ids in the document run one above the st constants, hence the + 1: a constant of 4 would
    // be matched by id 5. The budget's own status is tested first, so a cancelled budget gives
    // that reason whatever its assembly status is.
    if (statusID == stCancelado + 1)
        return QStringLiteral("orçamento cancelado");
    if (statusMontID == stProjetoCancelado + 1)
        return QStringLiteral("projeto cancelado");
    if (statusMontID == stFinalizado + 1)
        return QStringLiteral("projeto finalizado");
    return QString();
}

} // namespace

// Checks the header, confirms a locking status, saves, reports and then offers the receivable. The
// result tells whether the budget was saved; the answer about the receivable does not change it.
bool TFormNovoOrcamento::BtnSalvarAlteracoesClick()
{
    // A reference, not a copy, so the success message shows the number the document holds after
    // the write.
    const TOrcamento &o = FDocumento.Orcamento;
    if (o.ClienteID <= 0)
        return FaltaDefinir(QStringLiteral("um cliente"));
    // A contact of another client (left from the client chosen before) is no contact of this one.
    if (o.ContatoAdicional.isEmpty() || o.ContatoAdicional == QLatin1String("-1")
        || !ContatoDoCliente(o.ClienteID, o.ContatoAdicional))
        return FaltaDefinir(QStringLiteral("o contato do cliente"));
    // The budget's own client may stay when deactivated since; another must be active.
    if (o.ClienteID != FDocumento.Lido.ClienteID && !TPessoa::PessoaAtiva(o.ClienteID))
        return FaltaDefinir(QStringLiteral("um novo cliente, pois este está desativado"));
    if (o.StatusID <= 0)
        return FaltaDefinir(QStringLiteral("o status do orçamento"));

    // Asked before anything is written, so a refusal leaves the stored budget as it was and the
    // changes on screen.
    const QString motivo = MotivoBloqueio(o.StatusID, o.StatusMontID);
    if (!motivo.isEmpty()
        && TKVMsgBox::Msg(Titulo,
                          QStringLiteral("O orcamento foi definido como #1. Isso significa que ele não poderá ser mais "
                                         "editado. Caso deseje editar as informações, deverá criar uma cópia ou "
                                         "revisão. Deseja continuar?"),
                          msgInterrogacao, {motivo})
            != msgRSim)
        return false;

    if (!SalvarOrcamento())
        return false;
    TKVMsgBox::Msg(Titulo, QStringLiteral("O orçamento #1 foi salvo com sucesso."), msgAtencao, {o.OrcamentoN});

    OferecerContaReceber();
    return true;
}

// The receivable is offered once after the save that approved an open budget, to a user who may
// include one.
void TFormNovoOrcamento::OferecerContaReceber()
{
    if (!FReceberPendente)
        return;
    // Cleared before the checks below, so a missing form, a missing permission or a "no" also uses
    // up the offer.
    FReceberPendente = false;
    if (!FormularioRegistrado(QStringLiteral("TFormCadCR")) || !UsuarioLogado().VerificarPermissao(paFinanceiroIncluir))
        return;
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("Como o orçamento foi aprovado, você deseja configurar essas informações no "
                                      "financeiro de contas à receber?"),
                       msgInterrogacao)
        != msgRSim)
        return;
    const TOrcamento &o = FDocumento.Orcamento;
    TParamCadCR conta;
    conta.EdtOrcamento = NumeroOrcamentoExibicao(o.OrcamentoN, o.Revisao);
    conta.CombBeneficiario = o.ClienteID;
    // The value is taken from Lido, whereas number, revision and client come from the working
    // budget.
    conta.EdtNValor = FDocumento.Lido.Valor;
    AbrirFormulario(QStringLiteral("TFormCadCR"), this, conta);
}

// Saves with an empty line operation; only Gravada counts as success, and the other outcomes
// become false.
bool TFormNovoOrcamento::SalvarOrcamento()
{
    return Salvar({}) == TGravacaoLinhas::Gravada;
}

// Writes the document and turns the result into one of three outcomes. The specific refusals are
// tested before the general Gravado test because each has its own message or, for the lines,
// leaves the message to the operation. The form's state changes only past the last test, so a
// failed save keeps FAlterado and the screen as they were.
TGravacaoLinhas TFormNovoOrcamento::Salvar(const TEscritaLinhas &Escrita)
{
    const TResultadoGravacao gravado = GravarDocumento(FDocumento, UsuarioLogado().FuncID, Escrita);
    if (gravado.AlteradoEmOutraEstacao) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("#1 Para não desfazer o que foi feito lá, suas alterações não foram salvas; "
                                      "elas continuam na tela. Feche e abra o orçamento novamente para ver como "
                                      "ele está agora."),
                       msgAtencao, {gravado.Erro});
        return TGravacaoLinhas::Recusada;
    }
    if (gravado.Bloqueado) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("#1 Suas alterações não foram salvas; elas continuam na tela. Feche e abra o "
                                      "orçamento novamente para ver como ele está agora."),
                       msgAtencao, {gravado.Erro});
        return TGravacaoLinhas::Recusada;
    }
    if (gravado.FalhaLinhas)
        return TGravacaoLinhas::FalhaLinhas; // the operation tells its own failure
    if (!gravado.Gravado) {
        MsgFalha(lcBudgets(), Titulo,
                 QStringLiteral("O orçamento #1 não foi salvo; suas alterações continuam na tela."), gravado.Erro,
                 msgErro, {FDocumento.Orcamento.OrcamentoN});
        return TGravacaoLinhas::Recusada;
    }
    // The OR keeps an approval from an earlier save: if one save approves the budget and the next
    // does not, the offer is still due until OferecerContaReceber takes it.
    FReceberPendente = FReceberPendente || gravado.Aprovado;
    FItens->MostrarLinhas(); // numbered as saved
    FCabecalho->MostrarUltimaAtualizacao();
    // The statuses just saved may lock the budget, so the controls are set again from them.
    AtualizarBloqueioStatus();
    RegistroAlterado = true;
    FAlterado = false;
    return TGravacaoLinhas::Gravada;
}
