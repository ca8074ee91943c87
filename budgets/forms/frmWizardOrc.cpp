/*
 * Collects a client and a contact, then creates the budget row from them. The client combo drives
 * the contact combo: whenever the client is chosen or its record is saved, the contacts are loaded
 * again for it. BtnAvancarClick checks both choices, obtains a number, saves the row and publishes
 * its ID in OrcGerado before closing. A missing choice or a failure shows a message and leaves the
 * wizard open.
 */
#include "budgets/forms/frmWizardOrc.h"

#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uNumeroOrcamento.h"
#include "budgets/uOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormWizardOrc::TFormWizardOrc(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormWizardOrc"));
    LblTitulo->setText(QStringLiteral("Novo Orçamento"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Configuração inicial para criar um novo orçamento no sistema."));
    DefinirLogo(13);
    HelpContext = 193;

    CombCliente = new QComboBox(Conteudo);
    CombCliente->setObjectName(QStringLiteral("CombCliente"));
    DefinirOpcaoCombo(CombCliente, 0);
    BtnEditaCliente = BotaoCombo(Conteudo, QStringLiteral("BtnEditaCliente"), QStringLiteral("Editar Cliente"), 2);
    BtnAddCliente = BotaoCombo(Conteudo, QStringLiteral("BtnAddCliente"), QStringLiteral("Adicionar Cliente"), 0);
    // The client form comes with the person registries; until it exists there is nothing to open.
    BtnAddCliente->setEnabled(FormularioRegistrado(QStringLiteral("TFormCliente")));
    // Both buttons open the same client form, so one check decides for the two of them.
    BtnEditaCliente->setEnabled(BtnAddCliente->isEnabled());
    CombContResp = new QComboBox(Conteudo);
    CombContResp->setObjectName(QStringLiteral("CombContResp"));
    DefinirOpcaoCombo(CombContResp, 1);

    LblInfoInicial = new QLabel(Conteudo);
    LblInfoInicial->setObjectName(QStringLiteral("LblInfoInicial"));
    LblInfoInicial->setWordWrap(true);
    LblInfoInicial->setStyleSheet(QStringLiteral("color: #505050;"));
    LblInfoInicial->setText(
        QStringLiteral("Se o cliente for pessoa jurídica (PJ), o contato responsável deve estar cadastrado na aba "
                       "\"Contato Empresa\" do cadastro do cliente, em \"Contatos Adicionais\"."));

    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(4);
    grade->addWidget(new QLabel(QStringLiteral("Cliente:"), Conteudo), 0, 0, 1, 3);
    grade->addWidget(CombCliente, 1, 0);
    grade->addWidget(BtnEditaCliente, 1, 1);
    grade->addWidget(BtnAddCliente, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Contato Responsável:"), Conteudo), 2, 0, 1, 3);
    grade->addWidget(CombContResp, 3, 0);
    // Row 2 holds the contact caption; the extra height sets it apart from the client row above.
    grade->setRowMinimumHeight(2, 26);
    grade->setColumnStretch(0, 1);

    BtnAjuda = new QPushButton(QStringLiteral("Ajuda"), Conteudo);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    BtnAvancar = new QPushButton(QStringLiteral("Avançar"), Conteudo);
    BtnAvancar->setObjectName(QStringLiteral("BtnAvancar"));
    BtnAvancar->setIcon(dtmPrincipal().ImgLista24.icon(44));
    BtnAvancar->setDefault(true);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(BtnAjuda);
    rodape->addStretch();
    rodape->addWidget(BtnAvancar);

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(grade);
    layout->addWidget(LblInfoInicial);
    layout->addStretch();
    layout->addLayout(rodape);
    resize(480, 330);

    // activated is sent for a choice made by the user, not for a selection made in code. Code that
    // selects a client therefore has to call CarregarContatos itself, as the add and edit handlers
    // do.
    connect(CombCliente, &QComboBox::activated, this, &TFormWizardOrc::CombClienteChange);
    connect(BtnAddCliente, &QToolButton::clicked, this, &TFormWizardOrc::BtnAddClienteClick);
    connect(BtnEditaCliente, &QToolButton::clicked, this, &TFormWizardOrc::BtnEditaClienteClick);
    connect(BtnAvancar, &QPushButton::clicked, this, &TFormWizardOrc::BtnAvancarClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormWizardOrc::MostrarAjuda);
}

void TFormWizardOrc::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    CarregarClientes();
}

void TFormWizardOrc::CarregarClientes()
{
    // Only active persons are offered here, so a client that was deactivated through the edit
    // button is left out of the list on the reload.
    CarregarClientesOrcamento(CombCliente, true);
}

void TFormWizardOrc::CarregarContatos()
{
    // With no client selected, an ID of zero or less just empties the contact combo.
    CarregarContatosOrcamento(CombContResp, IDSelecionado(CombCliente));
}

void TFormWizardOrc::CombClienteChange()
{
    CarregarContatos();
}

void TFormWizardOrc::BtnAddClienteClick()
{
    if (!PermissaoConcedida(paClienteIncluir))
        return;
    // A nonzero ID means that something was saved. The order matters: the new client enters the
    // combo with the reload, can be selected only then, and its contacts depend on that selection.
    if (const int id = AbrirCadastroCliente(this, 0)) {
        CarregarClientes();
        SelecionarID(CombCliente, id);
        CarregarContatos();
    }
}

void TFormWizardOrc::BtnEditaClienteClick()
{
    if (!PermissaoConcedida(paClienteEditar))
        return;
    if (IDSelecionado(CombCliente) <= 0) {
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("um cliente para editar")});
        return;
    }
    // The ID is kept in a local because reloading the combo rebuilds its entries, after which the
    // client has to be selected again.
    const int id = IDSelecionado(CombCliente);
    if (AbrirCadastroCliente(this, id)) {
        CarregarClientes();
        SelecionarID(CombCliente, id);
        // Loaded again although the client is the same, since the edit may have changed its name
        // or its contacts. This also drops the contact chosen before, so it has to be picked
        // again.
        CarregarContatos();
    }
}

void TFormWizardOrc::BtnAvancarClick()
{
    const int clienteID = IDSelecionado(CombCliente);
    if (clienteID <= 0) {
        MsgInformacaoEmBranco(QStringLiteral("um cliente"));
        return;
    }
    // The blank entry offered for individuals has the value "-1" and is refused here just like no
    // selection.
    if (!ContatoEscolhido(CombContResp)) {
        MsgInformacaoEmBranco(QStringLiteral("contato responsável. Se o cliente for PJ, adicione o contato em "
                                             "Contato Empresa no item Contatos Adicionais"));
        return;
    }

    TOrcamento orc;
    QString causa;
    // The two steps report failure differently: the numbering throws, while Salvar returns false
    // and keeps its reason in UltimoErro. Both reasons end up in causa, so a single message below
    // serves them, and an empty causa means that the work may go on.
    try {
        orc.OrcamentoN = GerarNumeroOrcamento();
    } catch (const std::exception &e) {
        causa = CausaErro(e);
    }
    if (causa.isEmpty()) {
        // The clock is read once, so that the change stamp and the budget date cannot fall on
        // different days when midnight passes between two readings.
        const QDateTime agora = Agora();
        orc.Revisao = 0;
        orc.ClienteID = clienteID;
        orc.ContatoAdicional = ValorSelecionado(CombContResp);
        orc.FuncionarioRespOrcID = UsuarioLogado().FuncID;
        orc.DataHoraAlteracao = TextoDataHoraAlteracao(agora);
        // Creating the budget is also its first edit, so the logged-in user is recorded in both
        // roles.
        orc.FuncionarioRespOrcEdicaoID = UsuarioLogado().FuncID;
        orc.DataOrcamento = agora.date();
        orc.StatusID = 1;
        orc.ProjetoPaisID = 1;
        if (!orc.Salvar(false))
            causa = orc.UltimoErro();
    }
    if (!causa.isEmpty()) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Ocorreu um erro ao criar o orçamento."),
                 causa);
        // Leaves the wizard open with both choices in place, so "Avançar" can be pressed again.
        return;
    }
    // Set before accept(), so the opener finds the ID once the dialog has ended with OK; on the
    // failure paths it is not touched.
    OrcGerado = orc.ID;
    accept();
    // accept() does not leave this method: the message comes after the dialog was told to close,
    // and the local orc still supplies the number.
    TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("O orçamento #1 foi criado com sucesso!"), msgAtencao,
                   {orc.OrcamentoN});
}
