// The editor's save road: its checks, the write of the whole budget and the follow-up on approval.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "registries/uPessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

bool FaltaDefinir(const QString &oQue)
{
    TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {oQue});
    return false;
}

// What the user is told before locking the budget; empty when the chosen statuses keep it editable.
QString MotivoBloqueio(int statusID, int statusMontID)
{
    if (statusID == stCancelado + 1)
        return QStringLiteral("orçamento cancelado");
    if (statusMontID == stProjetoCancelado + 1)
        return QStringLiteral("projeto cancelado");
    if (statusMontID == stFinalizado + 1)
        return QStringLiteral("projeto finalizado");
    return QString();
}

} // namespace

bool TFormNovoOrcamento::BtnSalvarAlteracoesClick()
{
    const int clienteID = IDSelecionado(CombCliente);
    if (clienteID <= 0)
        return FaltaDefinir(QStringLiteral("um cliente"));
    // A contact of another client (left from the client chosen before) is no contact of this one.
    if (!ContatoEscolhido(CombContResp) || !ContatoDoCliente(clienteID, ValorSelecionado(CombContResp)))
        return FaltaDefinir(QStringLiteral("o contato do cliente"));
    if (clienteID != ClientePrincipal && !TPessoa::PessoaAtiva(clienteID))
        return FaltaDefinir(QStringLiteral("um novo cliente, pois este está desativado"));
    if (IDSelecionado(CombStatus) <= 0)
        return FaltaDefinir(QStringLiteral("o status do orçamento"));

    const QString motivo = MotivoBloqueio(IDSelecionado(CombStatus), IDSelecionado(CombStatusMont));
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
    TKVMsgBox::Msg(Titulo, QStringLiteral("O orçamento #1 foi salvo com sucesso."), msgAtencao,
                   {OrcamentoGeral.OrcamentoN});

    // The receivable is offered once, when this save approved an open budget.
    if (FAprovouAoSalvar && FormularioRegistrado(QStringLiteral("TFormCadCR"))
        && TKVMsgBox::Msg(Titulo,
                          QStringLiteral("Como o orçamento foi aprovado, você deseja configurar essas informações no "
                                         "financeiro de contas à receber?"),
                          msgInterrogacao)
            == msgRSim) {
        TParamCadCR conta;
        conta.EdtOrcamento = NumeroOrcamentoExibicao(OrcamentoGeral.OrcamentoN, OrcamentoGeral.Revisao);
        conta.CombBeneficiario = OrcamentoGeral.ClienteID;
        conta.EdtNValor = OrcamentoGeral.Valor;
        AbrirFormulario(QStringLiteral("TFormCadCR"), this, conta);
    }
    return true;
}

bool TFormNovoOrcamento::SalvarOrcamento()
{
    TOrcamento &o = OrcamentoGeral;
    // The line operations save too: a blank choice keeps the stored status.
    o.StatusID = StatusIDGravar(IDSelecionado(CombStatus), o.StatusID);
    o.VendedorRespID = IDSelecionado(CombVendResp);
    o.FuncionarioRespOrcEdicaoID = UsuarioLogado().FuncID;
    o.DataOrcamento = DtOrcamento->date();
    o.DataHoraAlteracao = TextoDataHoraAlteracao(Agora());
    o.ClienteID = IDSelecionado(CombCliente);
    o.ContatoAdicional = ValorSelecionado(CombContResp);
    o.Projeto = EdtProjeto->text();
    o.ProjestistaResponsavel = EdtProjetista->text();
    o.ProjetoPaisID = IDSelecionado(CombPais);
    o.ProjetoEstadoID = IDSelecionado(CombEstado);
    o.ProjetoCidadeID = IDSelecionado(CombCidade);
    o.ProjetoBairro = EdtBairro->text();
    o.StatusMontID = IDSelecionado(CombStatusMont);
    o.PrazoEntregaID = IDSelecionado(CombPrazoEntrega);
    o.Transporte = EdtTransporte->text();
    o.PagamentoID = IDSelecionado(CombCondicoesPagamento);
    o.ValidadeDias = SpnDiasUteis->value();
    o.Complemento = MemoComplemento->toPlainText();
    o.Observacao = MemoObservacao->toPlainText();
    o.FatorGeral = EdtNFatorGeral->value();
    o.Imposto = EdtNImposto->value();
    o.Desconto = EdtNDesconto->value();
    FDocumento.Orcamento.Desconto = o.Desconto;
    FDocumento.Orcamento.Imposto = o.Imposto;
    o.Valor = FDocumento.Totais().ValorTotalVenda;
    o.CustoAdicional = SerializarCustoAdicional();
    o.TopicoCustom = SerializarTopicos();
    o.ImgFotos = SerializarFotos();
    o.IncluirObs = ChkIncluirObs->isChecked();
    o.IncluirCarta = ChkIncluirCarta->isChecked();
    o.IncluirCapa = ChkIncluirCapa->isChecked();
    o.ID = OrcamentoID;

    TGravacaoOrcamento gravacao;
    gravacao.Desenhos = DesenhosGrid();
    gravacao.OrdemLinhas.reserve(NxGridItensOrcamento->rowCount());
    for (int r = 0; r < NxGridItensOrcamento->rowCount(); ++r)
        gravacao.OrdemLinhas << CelulaInteiro(NxGridItensOrcamento, 0, r);
    // Whether this save approves (and takes stock) is decided from the stored row, not from what
    // the window shows: another station may have saved the budget since.
    gravacao.Lido = FLido;

    FAprovouAoSalvar = false;
    const TResultadoGravacao gravado = GravarOrcamento(o, gravacao);
    if (gravado.AlteradoEmOutraEstacao) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("#1 Para não desfazer o que foi feito lá, suas alterações não foram salvas; "
                                      "elas continuam na tela. Feche e abra o orçamento novamente para ver como "
                                      "ele está agora."),
                       msgAtencao, {gravado.Erro});
        return false;
    }
    if (!gravado.Gravado) {
        MsgFalha(lcBudgets(), Titulo,
                 QStringLiteral("O orçamento #1 não foi salvo; suas alterações continuam na tela."), gravado.Erro,
                 msgErro, {o.OrcamentoN});
        return false;
    }
    FLido = gravado.Atual;
    FAprovouAoSalvar = gravado.Aprovado;
    for (int r = 0; r < NxGridItensOrcamento->rowCount(); ++r)
        DefinirCelulaInteiro(NxGridItensOrcamento, 1, r + 1, r);
    StatusOrc = StatusOrcamentoDe(o.StatusID);
    StatusMontagem = TStatusMontagem(o.StatusMontID - 1);
    AtualizarBloqueioStatus();
    RegistroAlterado = true;
    FAlterado = false;
    return true;
}
