/*
 * Builds the budget's header, client and project pages, fills them from the document's budget row
 * and writes each change back to that row. The constructor creates the widgets and then binds
 * them; MostrarControles loads them later. Two chains of combos depend on each other: the client
 * decides the contacts, whose choice decides the contact labels, and the country decides the
 * states, which decide the cities. Selecting by code does not emit the combo's activated signal,
 * so methods that refill a combo call the next steps of the chain themselves, in order from parent
 * to child.
 */
#include "budgets/forms/uPainelCabecalhoOrcamento.h"

#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uDadosOrcamento.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uOrdemNome.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTamanhoCampos.h"
#include "registries/forms/frmCadCidade.h"
#include "registries/forms/frmCadEstado.h"
#include "registries/forms/frmCadPais.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A combo with its add (and edit) buttons on one row.
QHBoxLayout *LinhaCombo(QComboBox *combo, QToolButton *b1, QToolButton *b2 = nullptr)
{
    auto *l = new QHBoxLayout;
    l->setSpacing(2);
    // Only the combo has a stretch, so it takes the spare width and the buttons keep theirs.
    l->addWidget(combo, 1);
    l->addWidget(b1);
    if (b2)
        l->addWidget(b2);
    return l;
}

// Makes a label for a value read from the budget; its text can be selected with the mouse, and so
// copied, though not edited.
QLabel *Valor(QWidget *pai, const char *nome)
{
    auto *l = Nomeado(new QLabel(pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Adds an empty page and returns it, leaving its layout to the caller.
QWidget *Aba(QTabWidget *pagina, const char *nome, const QString &titulo)
{
    auto *w = Nomeado(new QWidget(pagina), nome);
    pagina->addTab(w, titulo);
    return w;
}

void CarregarComboFiltrado(QComboBox *combo, const QString &sql, int filtro, int id)
{
    // The query has to name its parameter :F and return the columns ID and DESCRICAO, as both
    // callers do. A negative id skips the selection and leaves the combo as the load left it; 0 is
    // still passed to SelecionarID.
    CarregarComboSQL(combo, TClausulaSQL(sql).Param(QStringLiteral("F"), filtro));
    if (id >= 0)
        SelecionarID(combo, id);
}

} // namespace

// The Montar methods have to run before LigarControles and AtualizarBotoesCadastro, which use the
// widgets they create. PgProjeto also comes into being in MontarProjeto, so IncluirAbaProjeto
// works only after that.
TPainelCabecalhoOrcamento::TPainelCabecalhoOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabInformacao", parent)
{
    PgSubInfo = Nomeado(new QTabWidget(this), "PgSubInfo");
    QWidget *cliente = Aba(PgSubInfo, "TabCliente", QStringLiteral("Cliente"));
    QWidget *projeto = Aba(PgSubInfo, "TabProjeto", QStringLiteral("Projeto"));
    (new QVBoxLayout(cliente))->addWidget(MontarCliente());
    (new QVBoxLayout(projeto))->addWidget(MontarProjeto());
    auto *info = new QVBoxLayout(this);
    info->addWidget(MontarCabecalho());
    info->addWidget(PgSubInfo, 1);
    LigarControles();
    AtualizarBotoesCadastro();
}

// Creates the controls and places them, without loading anything: the status and seller combos
// stay empty until MostrarControles fills them.
QWidget *TPainelCabecalhoOrcamento::MontarCabecalho()
{
    auto *grupo = Nomeado(new QGroupBox(this), "GrpCabecalho");
    LblNOrcamento = Valor(grupo, "LblNOrcamento");
    LblNRevisaoOrc = Valor(grupo, "LblNRevisaoOrc");
    for (QLabel *l : {LblNOrcamento, LblNRevisaoOrc})
        l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1F4E79;"));
    DtOrcamento = Nomeado(new QDateEdit(grupo), "DtOrcamento");
    DtOrcamento->setCalendarPopup(true);
    DtOrcamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    CombStatus = Nomeado(new QComboBox(grupo), "CombStatus");
    CombStatusMont = Nomeado(new QComboBox(grupo), "CombStatusMont");
    // Wide enough for the longest status ("Aguardando Definição") in bold, whatever the tables hold.
    for (QComboBox *c : {CombStatus, CombStatusMont}) {
        c->setMinimumContentsLength(19);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    CombVendResp = Nomeado(new QComboBox(grupo), "CombVendResp");
    DefinirOpcaoCombo(CombVendResp, 0);
    // Room for a seller's full name.
    CombVendResp->setMinimumContentsLength(30);
    CombVendResp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BtnAddVend = BotaoCombo(grupo, QStringLiteral("BtnAddVend"), QStringLiteral("Adicionar Vendedor"), 0);
    EdtFuncResp = Nomeado(new QLineEdit(grupo), "EdtFuncResp");
    EdtFuncResp->setReadOnly(true);
    LblUltimaAtualizacao = Valor(grupo, "LblUltimaAtualizacao");
    LblUltimaAtualizacao->setStyleSheet(QStringLiteral("color: #606060;"));

    // The grid has ten columns, 0 to 9, with labels in the even ones and values in the odd ones on
    // the first row. The seller spans columns 1 to 3, the creator 5 to 7 and the last update all
    // ten, so a new column means revising these spans and the stretches below.
    auto *g = new QGridLayout(grupo);
    g->setHorizontalSpacing(8);
    g->addWidget(new QLabel(QStringLiteral("Nº Orçamento:"), grupo), 0, 0);
    g->addWidget(LblNOrcamento, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Revisão:"), grupo), 0, 2);
    g->addWidget(LblNRevisaoOrc, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Data:"), grupo), 0, 4);
    g->addWidget(DtOrcamento, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Status:"), grupo), 0, 6);
    g->addWidget(CombStatus, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Status Montagem:"), grupo), 0, 8);
    g->addWidget(CombStatusMont, 0, 9);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:"), grupo), 1, 0);
    g->addLayout(LinhaCombo(CombVendResp, BtnAddVend), 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Criado por:"), grupo), 1, 4);
    g->addWidget(EdtFuncResp, 1, 5, 1, 3);
    g->addWidget(LblUltimaAtualizacao, 2, 0, 1, 10);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(7, 1);
    g->setColumnStretch(9, 1);
    return grupo;
}

// Builds the client page: the client and contact combos, and below them a box of labels that are
// filled only from the chosen contact.
QWidget *TPainelCabecalhoOrcamento::MontarCliente()
{
    auto *w = new QWidget(this);
    CombCliente = Nomeado(new QComboBox(w), "CombCliente");
    DefinirOpcaoCombo(CombCliente, 0);
    BtnEditaCliente = BotaoCombo(w, QStringLiteral("BtnEditaCliente"), QStringLiteral("Editar Cliente"), 2);
    BtnAddCliente = BotaoCombo(w, QStringLiteral("BtnAddCliente"), QStringLiteral("Adicionar Cliente"), 0);
    LblCPFCNPJ = Valor(w, "LblCPFCNPJ");
    CombContResp = Nomeado(new QComboBox(w), "CombContResp");
    DefinirOpcaoCombo(CombContResp, 1);
    LblContEmail = Valor(w, "LblContEmail");
    LblContDD = Valor(w, "LblContDD");
    LblContTelefone = Valor(w, "LblContTelefone");
    LblContTipotelefone = Valor(w, "LblContTipotelefone");
    LblContOperadora = Valor(w, "LblContOperadora");

    auto *contato = Nomeado(new QGroupBox(QStringLiteral("Informações do Contato"), w), "GrpInfoContato");
    auto *fc = new QFormLayout(contato);
    fc->addRow(QStringLiteral("E-mail:"), LblContEmail);
    fc->addRow(QStringLiteral("DD:"), LblContDD);
    fc->addRow(QStringLiteral("Telefone:"), LblContTelefone);
    fc->addRow(QStringLiteral("Tipo Telefone:"), LblContTipotelefone);
    fc->addRow(QStringLiteral("Operadora:"), LblContOperadora);

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Cliente:"), LinhaCombo(CombCliente, BtnEditaCliente, BtnAddCliente));
    // The row has no caption because CarregarContatosCliente puts "CPF: " or "CNPJ: " in the text
    // itself, depending on the client.
    f->addRow(QString(), LblCPFCNPJ);
    f->addRow(QStringLiteral("Contato Responsável:"), CombContResp);
    auto *l = new QVBoxLayout(w);
    l->addLayout(f);
    l->addWidget(contato);
    l->addStretch();
    return w;
}

// Returns the inner tab widget itself, not a page around it, so panels given to IncluirAbaProjeto
// sit beside "Informação".
QWidget *TPainelCabecalhoOrcamento::MontarProjeto()
{
    PgProjeto = Nomeado(new QTabWidget(this), "PgProjeto");
    QWidget *info = Aba(PgProjeto, "TabInfoProjeto", QStringLiteral("Informação"));

    EdtProjeto = Nomeado(new QLineEdit(info), "EdtProjeto");
    LimitarTamanho<TOrcamento>(EdtProjeto, QStringLiteral("projeto"));
    EdtProjetista = Nomeado(new QLineEdit(info), "EdtProjetista");
    LimitarTamanho<TOrcamento>(EdtProjetista, QStringLiteral("projetistaResp"));
    EdtBairro = Nomeado(new QLineEdit(info), "EdtBairro");
    LimitarTamanho<TOrcamento>(EdtBairro, QStringLiteral("projetoBairro"));
    CombPais = Nomeado(new QComboBox(info), "CombPais");
    CombEstado = Nomeado(new QComboBox(info), "CombEstado");
    CombCidade = Nomeado(new QComboBox(info), "CombCidade");
    for (QComboBox *c : {CombPais, CombEstado, CombCidade})
        DefinirOpcaoCombo(c, 0);
    BtnAddPais = BotaoCombo(info, QStringLiteral("BtnAddPais"), QStringLiteral("Adicionar País"), 0);
    BtnAddEstado = BotaoCombo(info, QStringLiteral("BtnAddEstado"), QStringLiteral("Adicionar Estado"), 0);
    BtnAddCidade = BotaoCombo(info, QStringLiteral("BtnAddCidade"), QStringLiteral("Adicionar Cidade"), 0);

    auto *f = new QFormLayout(info);
    f->addRow(QStringLiteral("Projeto:"), EdtProjeto);
    f->addRow(QStringLiteral("Projetista:"), EdtProjetista);
    f->addRow(QStringLiteral("País:"), LinhaCombo(CombPais, BtnAddPais));
    f->addRow(QStringLiteral("Estado:"), LinhaCombo(CombEstado, BtnAddEstado));
    f->addRow(QStringLiteral("Cidade:"), LinhaCombo(CombCidade, BtnAddCidade));
    f->addRow(QStringLiteral("Bairro:"), EdtBairro);
    return PgProjeto;
}

// addTab makes the tab widget the panel's parent, so the panel is destroyed with it. Tabs follow
// "Cliente" and "Projeto" in the order of the calls.
void TPainelCabecalhoOrcamento::IncluirAba(QWidget *Painel, const QString &Titulo)
{
    PgSubInfo->addTab(Painel, Titulo);
}

void TPainelCabecalhoOrcamento::IncluirAbaProjeto(QWidget *Painel, const QString &Titulo)
{
    PgProjeto->addTab(Painel, Titulo);
}

// Each control writes its field of the budget row as soon as it changes; most mark the budget
// too (the client's and the place's own handlers do it for theirs).
void TPainelCabecalhoOrcamento::LigarControles()
{
    // Gives back a function that holds the combo and reads its ID when run, not now. If the user
    // picks the status with ID 3, f() returns 3 at that moment and StatusID becomes 3.
    const auto id = [](QComboBox *c) { return [c] { return IDSelecionado(c); }; };
    Ligar(DtOrcamento, [this](TOrcamento &o) { o.DataOrcamento = DtOrcamento->date(); });
    Ligar(CombStatus, [f = id(CombStatus)](TOrcamento &o) { o.StatusID = f(); });
    Ligar(CombStatusMont, [f = id(CombStatusMont)](TOrcamento &o) { o.StatusMontID = f(); });
    Ligar(CombVendResp, [f = id(CombVendResp)](TOrcamento &o) { o.VendedorRespID = f(); });
    Ligar(
        CombCliente, [f = id(CombCliente)](TOrcamento &o) { o.ClienteID = f(); }, false);
    // The contact is kept as the combo's text value, not as an ID like the other combos, hence
    // ValorSelecionado here and SelecionarValor when loading.
    Ligar(CombContResp, [this](TOrcamento &o) { o.ContatoAdicional = ValorSelecionado(CombContResp); });
    Ligar(EdtProjeto, [this](TOrcamento &o) { o.Projeto = EdtProjeto->text(); });
    Ligar(EdtProjetista, [this](TOrcamento &o) { o.ProjestistaResponsavel = EdtProjetista->text(); });
    Ligar(
        CombPais, [f = id(CombPais)](TOrcamento &o) { o.ProjetoPaisID = f(); }, false);
    Ligar(
        CombEstado, [f = id(CombEstado)](TOrcamento &o) { o.ProjetoEstadoID = f(); }, false);
    Ligar(CombCidade, [f = id(CombCidade)](TOrcamento &o) { o.ProjetoCidadeID = f(); });
    Ligar(EdtBairro, [this](TOrcamento &o) { o.ProjetoBairro = EdtBairro->text(); });

    // The activated signal comes from a choice by the user, not from setting the index in code, so
    // filling the combos does not start these handlers. Qt runs slots of one signal in the order
    // they were connected; keep these after the Ligar calls if a handler is to find the row's
    // field already written.
    connect(CombCliente, &QComboBox::activated, this, &TPainelCabecalhoOrcamento::CombClienteChange);
    connect(CombContResp, &QComboBox::activated, this, &TPainelCabecalhoOrcamento::CombContRespChange);
    connect(CombPais, &QComboBox::activated, this, &TPainelCabecalhoOrcamento::CombPaisChange);
    connect(CombEstado, &QComboBox::activated, this, &TPainelCabecalhoOrcamento::CombEstadoChange);
    connect(BtnAddCliente, &QToolButton::clicked, this, &TPainelCabecalhoOrcamento::BtnAddClienteClick);
    connect(BtnEditaCliente, &QToolButton::clicked, this, &TPainelCabecalhoOrcamento::BtnEditaClienteClick);
    connect(BtnAddVend, &QToolButton::clicked, this, &TPainelCabecalhoOrcamento::BtnAddVendClick);
    connect(BtnAddPais, &QToolButton::clicked, this, &TPainelCabecalhoOrcamento::BtnAddPaisClick);
    connect(BtnAddEstado, &QToolButton::clicked, this, &TPainelCabecalhoOrcamento::BtnAddEstadoClick);
    connect(BtnAddCidade, &QToolButton::clicked, this, &TPainelCabecalhoOrcamento::BtnAddCidadeClick);
}

// The person forms come with the registries; the buttons open them once registered.
void TPainelCabecalhoOrcamento::AtualizarBotoesCadastro()
{
    // The forms are looked up by class name, and the constructor is the only caller, so a form
    // registered after this panel is built does not enable its button.
    BtnAddCliente->setEnabled(FormularioRegistrado(QStringLiteral("TFormCliente")));
    BtnEditaCliente->setEnabled(BtnAddCliente->isEnabled());
    BtnAddVend->setEnabled(FormularioRegistrado(QStringLiteral("TFormFuncionario")));
    // The state and city buttons are missing here because they depend on the chosen country;
    // CombPaisChange sets them.
    BtnAddPais->setEnabled(true);
}

void TPainelCabecalhoOrcamento::AplicarStatus(const TRegrasStatus &Regras)
{
    // Only the two status combos follow the rules in this panel; the other controls are left as
    // they are.
    CombStatus->setEnabled(Regras.CombStatus);
    CombStatusMont->setEnabled(Regras.CombStatusMont);
}

QString TPainelCabecalhoOrcamento::NomeCliente() const
{
    // Follows the combo and not the saved row; with nothing selected it is empty.
    return CombCliente->currentText();
}

void TPainelCabecalhoOrcamento::MostrarControles()
{
    const TOrcamento &o = Doc().Orcamento;
    LblNOrcamento->setText(o.OrcamentoN);
    LblNRevisaoOrc->setText(QString::number(o.Revisao));

    // The order matters: CarregarClientes clears the contact labels, so they are filled after it,
    // and the contact can be selected only once CarregarContatosCliente has filled its combo.
    CarregarClientes();
    CarregarContatosCliente(o.ClienteID);
    CarregarInfoContato(o.ContatoAdicional);
    SelecionarValor(CombContResp, o.ContatoAdicional);

    DtOrcamento->setDate(o.DataOrcamento);
    // QDateEdit ignores an invalid date and keeps the one it had, so an empty date needs this
    // extra step after setDate.
    LimparDataVazia(DtOrcamento);

    EdtFuncResp->setText(NomePessoa(o.FuncionarioRespOrcID));
    MostrarUltimaAtualizacao();

    CarregarTabela(CombStatus, QStringLiteral("tb_Status"), QStringLiteral("descricaoStatus"), o.StatusID);
    CarregarTabela(CombStatusMont, QStringLiteral("tb_Status_Montagem"), QStringLiteral("descricaoStatus"),
                   o.StatusMontID);

    CarregarPaises(o.ProjetoPaisID);
    // Called by hand because selecting the country in code does not trigger it. It sets the two
    // add buttons and loads the states without choosing one, so the loads that ask for the row's
    // state and city have to come after it.
    CombPaisChange();
    // The parent IDs come from the combos, not from the row, so the states and cities listed match
    // the country and state on screen.
    CarregarEstados(IDSelecionado(CombPais), o.ProjetoEstadoID);
    CarregarCidades(IDSelecionado(CombEstado), o.ProjetoCidadeID);
    CarregarVendedores(o.VendedorRespID);

    EdtProjeto->setText(o.Projeto);
    EdtProjetista->setText(o.ProjestistaResponsavel);
    EdtBairro->setText(o.ProjetoBairro);
}

void TPainelCabecalhoOrcamento::MostrarUltimaAtualizacao()
{
    const TOrcamento &o = Doc().Orcamento;
    // Both values go in one arg call, which replaces the markers in a single pass; with two
    // chained calls, a name containing "%2" would be taken for the second marker.
    LblUltimaAtualizacao->setText(QStringLiteral("Última atualização por %1 em %2")
                                      .arg(NomePessoa(o.FuncionarioRespOrcEdicaoID), o.DataHoraAlteracao));
}

// ---- client and contact ----

void TPainelCabecalhoOrcamento::CarregarClientes()
{
    // The labels still describe the contact shown before, so they are emptied until a contact is
    // loaded again.
    LimparInfoContato();
    CarregarClientesOrcamento(CombCliente, false);
    SelecionarID(CombCliente, Doc().Orcamento.ClienteID);
}

void TPainelCabecalhoOrcamento::CarregarContatosCliente(int ClienteID)
{
    // The combo is refilled and the document label cleared before the check, so calling this with
    // no client, an ID of 0 or less, leaves no document of the previous client behind.
    CarregarContatosOrcamento(CombContResp, ClienteID);
    LblCPFCNPJ->clear();
    if (ClienteID <= 0)
        return;
    bool pj = false;
    // The call also reports through pj which kind of document it is: true shows "CNPJ: " before
    // the formatted number, false "CPF: ".
    const QString documento = ObterCPFCNPJ(ClienteID, &pj);
    LblCPFCNPJ->setText((pj ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) + FormatarCPFCNPJ(documento));
}

void TPainelCabecalhoOrcamento::LimparInfoContato()
{
    for (QLabel *l : {LblContEmail, LblContDD, LblContTelefone, LblContTipotelefone, LblContOperadora})
        l->clear();
}

void TPainelCabecalhoOrcamento::CarregarInfoContato(const QString &Valor)
{
    // The parameter Valor hides the helper function of the same name inside this method. All five
    // labels are overwritten, so there is no need to clear them first.
    const TInfoContato c = LerInfoContato(Valor);
    LblContEmail->setText(c.Email);
    LblContDD->setText(c.DD);
    LblContTelefone->setText(c.Telefone);
    LblContTipotelefone->setText(c.TipoTelefone);
    LblContOperadora->setText(c.Operadora);
}

void TPainelCabecalhoOrcamento::CombClienteChange()
{
    // The contacts of the previous client no longer apply. The list is replaced first, then
    // LerControle takes up what the refilled combo holds, since no activated signal announces it,
    // and the old contact's details are removed.
    CarregarContatosCliente(IDSelecionado(CombCliente));
    LerControle(CombContResp);
    LimparInfoContato();
    // Listeners are told only while this panel's window is the active one, so a caller that needs
    // the budget marked in other cases has to do it itself, as BtnAddClienteClick does.
    if (isActiveWindow())
        Q_EMIT ClienteAlterado();
}

void TPainelCabecalhoOrcamento::CombContRespChange()
{
    CarregarInfoContato(ValorSelecionado(CombContResp));
    FJanela.MarcarAlterado();
}

void TPainelCabecalhoOrcamento::BtnAddClienteClick()
{
    if (!PermissaoConcedida(paClienteIncluir))
        return;
    // An ID of 0 asks for a new client. A result of 0 means there is none to choose, and the combo
    // and the budget stay untouched.
    if (const int id = AbrirCadastroCliente(window(), 0)) {
        CarregarClientesOrcamento(CombCliente, false);
        SelecionarID(CombCliente, id);
        // The new client was selected by code, so its ID has to be read from the combo explicitly.
        LerControle(CombCliente);
        // The new client's own contacts and document, as choosing it in the combo gives.
        CombClienteChange();
        FJanela.MarcarAlterado();
    }
}

void TPainelCabecalhoOrcamento::BtnEditaClienteClick()
{
    if (!PermissaoConcedida(paClienteEditar))
        return;
    const int id = IDSelecionado(CombCliente);
    // Without a chosen client the form is not opened at all; a false result from it skips the
    // reload.
    if (id > 0 && AbrirCadastroCliente(window(), id)) {
        // Has to be read before CarregarContatosCliente, which replaces the contents of the
        // contact combo.
        const QString contato = ValorSelecionado(CombContResp);
        CarregarClientesOrcamento(CombCliente, false);
        SelecionarID(CombCliente, id);
        // Its contacts may have changed: the chosen one stays chosen while it still exists.
        CarregarContatosCliente(id);
        SelecionarValor(CombContResp, contato);
        LerControle(CombContResp);
        // Reads the combo again instead of reusing contato, so the labels match what is selected
        // after the reload, even if that contact is gone or its details were edited.
        CarregarInfoContato(ValorSelecionado(CombContResp));
    }
}

void TPainelCabecalhoOrcamento::BtnAddVendClick()
{
    if (!PermissaoConcedida(paFuncionarioIncluir))
        return;
    if (const int id = AbrirCadastroFuncionario(window()))
        CarregarVendedores(id);
}

void TPainelCabecalhoOrcamento::CarregarVendedores(int ID)
{
    // The inner join lists only people with an employee row, but the ID returned is the person's,
    // not the employee's. VendedorRespID therefore holds a person ID, and the ID given here has to
    // be one as well.
    CarregarComboSQL(CombVendResp,
                     TClausulaSQL(QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM tb_Funcionario F "
                                                 "INNER JOIN tb_Pessoa P ON P.ID = F.pessoaID ORDER BY ")
                                  + OrdemNome(QStringLiteral("P.nome"))));
    SelecionarID(CombVendResp, ID);
}

// ---- project place ----

void TPainelCabecalhoOrcamento::CombPaisChange()
{
    const int pais = IDSelecionado(CombPais);
    // States of the former country are no longer valid, so -1 asks for none of them to be
    // selected.
    CarregarEstados(pais, -1);
    LerControle(CombEstado);
    // States and cities of country 1 come with the database.
    BtnAddEstado->setEnabled(pais > 1);
    // Both buttons go by the country: 1 and anything below it turn them off, 2 and above turn them
    // on.
    BtnAddCidade->setEnabled(pais > 1);
    if (isActiveWindow()) {
        FJanela.MarcarAlterado();
        // Has to run after the states are reloaded, because it loads the cities of whichever state
        // the combo now holds. In an inactive window the cities are left for the caller to load.
        CombEstadoChange();
    }
}

void TPainelCabecalhoOrcamento::CombEstadoChange()
{
    // Same pattern as for the country: reload the dependent list with no choice, then take up what
    // the combo holds.
    CarregarCidades(IDSelecionado(CombEstado), -1);
    LerControle(CombCidade);
    FJanela.MarcarAlterado();
}

void TPainelCabecalhoOrcamento::CarregarPaises(int ID)
{
    CarregarComboSelecionar(CombPais, QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), ordDescricaoAsc, ID);
}

void TPainelCabecalhoOrcamento::CarregarEstados(int PaisID, int ID)
{
    CarregarComboFiltrado(CombEstado,
                          QStringLiteral("SELECT ID, nomeEstado AS DESCRICAO FROM tb_Estado WHERE paisID = :F "
                                         "ORDER BY DESCRICAO ASC"),
                          PaisID, ID);
}

void TPainelCabecalhoOrcamento::CarregarCidades(int EstadoID, int ID)
{
    CarregarComboFiltrado(CombCidade,
                          QStringLiteral("SELECT ID, nomeCidade AS DESCRICAO FROM tb_Cidade WHERE estadoID = :F "
                                         "ORDER BY ")
                              + OrdemNome(QStringLiteral("nomeCidade")),
                          EstadoID, ID);
}

// The place forms, then the combo reloaded with its choice kept.
void TPainelCabecalhoOrcamento::BtnAddPaisClick()
{
    // Remembered before the form opens and selected again after the reload. The reload happens
    // however the form was closed, since the result of ExecutarModal is not used.
    const int pais = IDSelecionado(CombPais);
    TFormCadPais form(window());
    ExecutarModal(form);
    CarregarPaises(pais);
}

void TPainelCabecalhoOrcamento::BtnAddEstadoClick()
{
    const int estado = IDSelecionado(CombEstado);
    TFormCadEstado form(window());
    // The form is told the current country before it is shown. Its ID is read back from the form
    // afterwards, so the states reloaded are those of the country the form holds when it closes.
    form.PaisSelecionadoID = IDSelecionado(CombPais);
    form.PaisSelecionado = CombPais->currentText();
    ExecutarModal(form);
    CarregarEstados(form.PaisSelecionadoID, estado);
}

void TPainelCabecalhoOrcamento::BtnAddCidadeClick()
{
    const int cidade = IDSelecionado(CombCidade);
    TFormCadCidade form(window());
    // State and country are passed before the form is shown, and the cities are then reloaded for
    // the form's EstadoID with the earlier city selected again.
    form.EstadoID = IDSelecionado(CombEstado);
    form.EstadoNome = CombEstado->currentText();
    form.PaisNome = CombPais->currentText();
    ExecutarModal(form);
    CarregarCidades(form.EstadoID, cidade);
}
