// Loading the budget into the editor's controls.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/uDadosOrcamento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "registries/uPessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// Fills a combo from a query whose :F placeholder is bound to filtro, then selects id. A negative
// id means no selection is asked for, so the combo stays as the fill left it; 0 is still passed on
// to SelecionarID.
void CarregarComboFiltrado(QComboBox *combo, const QString &sql, int filtro, int id)
{
    CarregarComboSQL(combo, TClausulaSQL(sql).Param(QStringLiteral("F"), filtro));
    if (id >= 0)
        SelecionarID(combo, id);
}

// Fills a combo from a whole lookup table, with coluna as the text shown and the rows in ID order,
// not alphabetical. As in CarregarComboFiltrado, a negative id skips the selection.
void CarregarTabela(QComboBox *combo, const QString &tabela, const QString &coluna, int id)
{
    CarregarCombo(combo, tabela, coluna, ordID);
    if (id >= 0)
        SelecionarID(combo, id);
}

} // namespace

void TFormNovoOrcamento::CarregarOrcamento()
{
    // The document has to be read first: MostrarDocumento and AvisarListasIlegiveis take no
    // arguments and work from what this call leaves in FDocumento.
    if (!FDocumento.Carregar(OrcamentoID))
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("O orçamento não foi carregado."),
                 FDocumento.Erro());
    MostrarDocumento();
    AvisarListasIlegiveis();
}

// Copies the document into the controls in dependency order, then reads the controls back into the
// document, and only then shows the lines, applies the status lock and clears the dirty flag. A
// new control has to be filled before FMostrando goes down, or the read-back will take its old
// content.
void TFormNovoOrcamento::MostrarDocumento()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // Stays raised while the controls are filled, which marks their change signals as coming from
    // the load and not from the user. It is lowered before the read-back loop below.
    FMostrando = true;
    const TOrcamento &o = FDocumento.Orcamento;

    LblNOrcamento->setText(o.OrcamentoN);
    LblNRevisaoOrc->setText(QString::number(o.Revisao));
    LblTitulo->setText(QStringLiteral("Orçamento ") + NumeroOrcamentoExibicao(o.OrcamentoN, o.Revisao));
    setWindowTitle(LblTitulo->text());

    // CarregarClientes also blanks the contact labels, so it has to run before CarregarInfoContato
    // fills them. Likewise CarregarContatosCliente must fill CombContResp before SelecionarValor
    // can find the contact in it, which it does by the stored text and not by an ID.
    CarregarClientes();
    CarregarContatosCliente(o.ClienteID);
    CarregarInfoContato(o.ContatoAdicional);
    SelecionarValor(CombContResp, o.ContatoAdicional);

    DtOrcamento->setDate(o.DataOrcamento);
    LimparDataVazia(DtOrcamento);

    EdtFuncResp->setText(NomePessoa(o.FuncionarioRespOrcID));
    LblUltimaAtualizacao->setText(QStringLiteral("Última atualização por %1 em %2")
                                      .arg(NomePessoa(o.FuncionarioRespOrcEdicaoID), o.DataHoraAlteracao));

    CarregarStatus(o.StatusID);
    CarregarStatusMontagem(o.StatusMontID);

    CarregarPaises(o.ProjetoPaisID);
    // The handler is called directly, and the state and city fills come after it so that the
    // budget's own state and city are the last selection made.
    CombPaisChange();
    // The filter is the country selected in the combo, not the stored ProjetoPaisID, so the state
    // list matches the country on screen. The city list depends on the selected state in the same
    // way, which fixes the order country, state, city.
    CarregarEstados(IDSelecionado(CombPais), o.ProjetoEstadoID);
    CarregarCidades(IDSelecionado(CombEstado), o.ProjetoCidadeID);

    CarregarVendedores(o.VendedorRespID);
    CarregarPrazosEntrega(o.PrazoEntregaID);
    CarregarCondicoesPagamento(o.PagamentoID);

    EdtProjeto->setText(o.Projeto);
    EdtProjetista->setText(o.ProjestistaResponsavel);
    EdtBairro->setText(o.ProjetoBairro);
    EdtTransporte->setText(o.Transporte);
    SpnDiasUteis->setValue(o.ValidadeDias);
    MemoComplemento->setPlainText(o.Complemento);
    MemoObservacao->setPlainText(o.Observacao);
    EdtNImposto->setValue(o.Imposto);
    EdtNDesconto->setValue(o.Desconto);
    EdtNFatorGeral->setValue(o.FatorGeral);
    ChkIncluirObs->setChecked(o.IncluirObs);
    ChkIncluirCarta->setChecked(o.IncluirCarta);
    ChkIncluirCapa->setChecked(o.IncluirCapa);

    MostrarDesenhos();
    MostrarTopicos();
    MostrarFotos();
    FMostrando = false;
    // The row takes what the controls can hold (a key they do not offer reads as none), as the
    // save has always written it.
    for (auto it = FLeitores.constBegin(); it != FLeitores.constEnd(); ++it)
        LerControle(it.key());
    MostrarLinhas();

    // The lock follows the budget's statuses, so it is worked out after both status combos are
    // filled and read back.
    AtualizarBloqueioStatus();
    // Cleared after all the fills and the read-back, so that nothing set on the way leaves a
    // budget that was just opened marked as edited.
    FAlterado = false;
    espera.Close();
}

// A list whose stored text does not read back whole is told at once: its rows that could not be
// read are not shown, and the save keeps the text as stored until the list is changed here.
void TFormNovoOrcamento::AvisarListasIlegiveis()
{
    const QStringList listas = FDocumento.ListasIlegiveis();
    if (listas.isEmpty())
        return;
    const QString texto = QStringLiteral(
        "Parte das listas a seguir não pôde ser lida: #1. As linhas que não puderam ser lidas não aparecem na tela, "
        "mas continuam guardadas como estavam; se você alterar uma dessas listas, ela será gravada apenas com o que "
        "aparece na tela.");
    // The log entry carries the budget number and the list names, so the case can be traced after
    // the user has closed the message box.
    RegistrarFalha(lcBudgets(), QStringLiteral("Carga do orçamento %1").arg(FDocumento.Orcamento.OrcamentoN),
                   QStringLiteral("listas ilegíveis: ") + listas.join(QStringLiteral(", ")));
    // The joined list names take the place of #1 in the text.
    TKVMsgBox::Msg(QStringLiteral("Orçamento"), texto, msgAtencao, {listas.join(QStringLiteral("; "))});
}

void TFormNovoOrcamento::CarregarClientes()
{
    // The labels describe the contact of the earlier client, so they are blanked before the client
    // list is filled again. The client selected comes from FDocumento, which must already be
    // loaded.
    LimparInfoContato();
    CarregarClientesOrcamento(CombCliente, false);
    SelecionarID(CombCliente, FDocumento.Orcamento.ClienteID);
}

void TFormNovoOrcamento::CarregarContatosCliente(int ClienteID)
{
    CarregarContatosOrcamento(CombContResp, ClienteID);
    // Cleared before the early return, so a budget without a client does not keep the number of
    // the client shown before.
    LblCPFCNPJ->clear();
    if (ClienteID <= 0)
        return;
    bool pj = false;
    // The call sets pj, which picks the CNPJ or CPF prefix below. It stays a statement of its own
    // because, inside the concatenation, pj could be read before it was set.
    const QString documento = ObterCPFCNPJ(ClienteID, &pj);
    LblCPFCNPJ->setText((pj ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) + FormatarCPFCNPJ(documento));
}

void TFormNovoOrcamento::LimparInfoContato()
{
    for (QLabel *l : {LblContEmail, LblContDD, LblContTelefone, LblContTipotelefone, LblContOperadora})
        l->clear();
}

void TFormNovoOrcamento::CarregarInfoContato(const QString &Valor)
{
    // One stored text holds the whole contact and is split here into its parts. Each of the five
    // labels is written, so a part that is empty also clears its label. LimparInfoContato has to
    // cover the same labels.
    const TInfoContato c = LerInfoContato(Valor);
    LblContEmail->setText(c.Email);
    LblContDD->setText(c.DD);
    LblContTelefone->setText(c.Telefone);
    LblContTipotelefone->setText(c.TipoTelefone);
    LblContOperadora->setText(c.Operadora);
}

void TFormNovoOrcamento::CarregarPaises(int ID)
{
    CarregarComboSelecionar(CombPais, QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), ordDescricaoAsc, ID);
}

void TFormNovoOrcamento::CarregarEstados(int PaisID, int ID)
{
    CarregarComboFiltrado(CombEstado,
                          QStringLiteral("SELECT ID, nomeEstado AS DESCRICAO FROM tb_Estado WHERE paisID = :F "
                                         "ORDER BY DESCRICAO ASC"),
                          PaisID, ID);
}

void TFormNovoOrcamento::CarregarCidades(int EstadoID, int ID)
{
    CarregarComboFiltrado(CombCidade,
                          QStringLiteral("SELECT ID, nomeCidade AS DESCRICAO FROM tb_Cidade WHERE estadoID = :F "
                                         "ORDER BY DESCRICAO ASC"),
                          EstadoID, ID);
}

void TFormNovoOrcamento::CarregarVendedores(int ID)
{
    // The combo's key is the ID of tb_Pessoa, not of tb_Funcionario, so VendedorRespID is matched
    // against person IDs. The inner join leaves out employees without a person row.
    CarregarComboSQL(CombVendResp,
                     TClausulaSQL(QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM tb_Funcionario F "
                                                 "INNER JOIN tb_Pessoa P ON P.ID = F.pessoaID "
                                                 "ORDER BY DESCRICAO ASC")));
    SelecionarID(CombVendResp, ID);
}

void TFormNovoOrcamento::CarregarStatus(int ID)
{
    CarregarTabela(CombStatus, QStringLiteral("tb_Status"), QStringLiteral("descricaoStatus"), ID);
}

void TFormNovoOrcamento::CarregarStatusMontagem(int ID)
{
    CarregarTabela(CombStatusMont, QStringLiteral("tb_Status_Montagem"), QStringLiteral("descricaoStatus"), ID);
}

void TFormNovoOrcamento::CarregarPrazosEntrega(int ID)
{
    // The delivery terms come from tb_ValidadeDias, although the budget's validity in days is a
    // separate number kept in SpnDiasUteis.
    CarregarTabela(CombPrazoEntrega, QStringLiteral("tb_ValidadeDias"), QStringLiteral("descricaoValidade"), ID);
}

void TFormNovoOrcamento::CarregarCondicoesPagamento(int ID)
{
    CarregarTabela(CombCondicoesPagamento, QStringLiteral("tb_Condicao_Pagamento"),
                   QStringLiteral("descricaoPagamento"), ID);
}
