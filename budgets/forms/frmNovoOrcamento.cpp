#include "budgets/forms/frmNovoOrcamento.h"

#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCadCidade.h"
#include "registries/forms/frmCadEstado.h"
#include "registries/forms/frmCadPais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// A combo with its add (and edit) buttons on one row.
QHBoxLayout *LinhaCombo(QComboBox *combo, QToolButton *b1, QToolButton *b2 = nullptr)
{
    auto *l = new QHBoxLayout;
    l->setSpacing(2);
    l->addWidget(combo, 1);
    l->addWidget(b1);
    if (b2)
        l->addWidget(b2);
    return l;
}

QLabel *Valor(QWidget *pai, const char *nome)
{
    auto *l = Nomeado(new QLabel(pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QWidget *Aba(QTabWidget *pagina, const char *nome, const QString &titulo)
{
    auto *w = Nomeado(new QWidget(pagina), nome);
    pagina->addTab(w, titulo);
    return w;
}

} // namespace

TFormNovoOrcamento::TFormNovoOrcamento(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormNovoOrcamento"));
    LblTitulo->setText(QStringLiteral("Novo Orçamento"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Cria um novo orçamento no sistema"));
    DefinirLogo(12);

    PgOrcamento = Nomeado(new QTabWidget(Conteudo), "PgOrcamento");
    TabInformacao = Aba(PgOrcamento, "TabInformacao", QStringLiteral("Informação"));
    TabItens = Aba(PgOrcamento, "TabItens", QStringLiteral("Itens / Valores"));
    TabListaGeral = Aba(PgOrcamento, "TabListaGeral", QStringLiteral("Lista Geral Itens"));
    TabSheet1 = Aba(PgOrcamento, "TabSheet1", QStringLiteral("Fotos Montagem"));

    MontarCabecalho(TabInformacao);

    MontarItens();
    MontarListaGeral();
    MontarExportacaoCotacao();

    MontarFotos();

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    layout->addWidget(PgOrcamento, 1);
    layout->addWidget(MontarRodape());
    MontarMenus();
    resize(1000, 700);

    connect(PgOrcamento, &QTabWidget::currentChanged, this, &TFormNovoOrcamento::PgOrcamentoChange);
    connect(CombCliente, &QComboBox::activated, this, &TFormNovoOrcamento::CombClienteChange);
    connect(CombContResp, &QComboBox::activated, this, &TFormNovoOrcamento::CombContRespChange);
    connect(CombPais, &QComboBox::activated, this, &TFormNovoOrcamento::CombPaisChange);
    connect(CombEstado, &QComboBox::activated, this, &TFormNovoOrcamento::CombEstadoChange);
    connect(BtnAddCliente, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddClienteClick);
    connect(BtnEditaCliente, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnEditaClienteClick);
    connect(BtnAddVend, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddVendClick);
    connect(BtnAddPais, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddPaisClick);
    connect(BtnAddEstado, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddEstadoClick);
    connect(BtnAddCidade, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddCidadeClick);
    connect(BtnSalvarAlteracoes, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnSalvarAlteracoesClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormNovoOrcamento::MostrarAjuda);
    connect(CombTipoOrcamento, &QComboBox::activated, this, &TFormNovoOrcamento::DefinirTipoOrcamento);
    MontarCondicoesComerciais();
    MontarCustoAdicional();
    MontarComplementoObservacao();
    LigarAlteracoes();
}

TFormNovoOrcamento::~TFormNovoOrcamento() = default;

void TFormNovoOrcamento::MontarCabecalho(QWidget *pai)
{
    auto *grupo = Nomeado(new QGroupBox(pai), "GrpCabecalho");
    LblNOrcamento = Valor(grupo, "LblNOrcamento");
    LblNRevisaoOrc = Valor(grupo, "LblNRevisaoOrc");
    for (QLabel *l : {LblNOrcamento, LblNRevisaoOrc})
        l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1F4E79;"));
    DtOrcamento = Nomeado(new QDateEdit(grupo), "DtOrcamento");
    DtOrcamento->setCalendarPopup(true);
    DtOrcamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    CombStatus = Nomeado(new QComboBox(grupo), "CombStatus");
    CombStatusMont = Nomeado(new QComboBox(grupo), "CombStatusMont");
    // Wide enough for the longest status ("Aguardando Definição").
    for (QComboBox *c : {CombStatus, CombStatusMont}) {
        c->setMinimumWidth(170);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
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

    PgSubInfo = Nomeado(new QTabWidget(pai), "PgSubInfo");
    TabCliente = Aba(PgSubInfo, "TabCliente", QStringLiteral("Cliente"));
    TabProjeto = Aba(PgSubInfo, "TabProjeto", QStringLiteral("Projeto"));
    TabEntregaPag = Aba(PgSubInfo, "TabEntregaPag", QStringLiteral("Condições Comerciais"));
    TabComplAdd = Aba(PgSubInfo, "TabComplAdd", QStringLiteral("Complemento Adicional"));
    TabObservacao = Aba(PgSubInfo, "TabObservacao", QStringLiteral("Observação"));
    (new QVBoxLayout(TabCliente))->addWidget(MontarCliente());
    (new QVBoxLayout(TabProjeto))->addWidget(MontarProjeto());
    (new QVBoxLayout(TabEntregaPag))->addWidget(MontarCondicoes());

    MemoComplemento = Nomeado(new QPlainTextEdit(TabComplAdd), "MemoComplemento");
    (new QVBoxLayout(TabComplAdd))->addWidget(MemoComplemento);
    MemoObservacao = Nomeado(new QPlainTextEdit(TabObservacao), "MemoObservacao");
    ChkIncluirObs
        = Nomeado(new QCheckBox(QStringLiteral("Incluir observação no orçamento"), TabObservacao), "ChkIncluirObs");
    auto *obs = new QVBoxLayout(TabObservacao);
    obs->addWidget(MemoObservacao, 1);
    obs->addWidget(ChkIncluirObs);

    auto *info = new QVBoxLayout(pai);
    info->addWidget(grupo);
    info->addWidget(PgSubInfo, 1);
}

QWidget *TFormNovoOrcamento::MontarCliente()
{
    auto *w = new QWidget(TabCliente);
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
    f->addRow(QString(), LblCPFCNPJ);
    f->addRow(QStringLiteral("Contato Responsável:"), CombContResp);
    auto *l = new QVBoxLayout(w);
    l->addLayout(f);
    l->addWidget(contato);
    l->addStretch();
    return w;
}

QWidget *TFormNovoOrcamento::MontarProjeto()
{
    PgProjeto = Nomeado(new QTabWidget(TabProjeto), "PgProjeto");
    TabInfoProjeto = Aba(PgProjeto, "TabInfoProjeto", QStringLiteral("Informação"));
    TabDesenhoProjeto = Aba(PgProjeto, "TabDesenhoProjeto", QStringLiteral("Desenho"));

    EdtProjeto = Nomeado(new QLineEdit(TabInfoProjeto), "EdtProjeto");
    LimitarTamanho(EdtProjeto, QStringLiteral("tb_Orcamento"), QStringLiteral("projeto"));
    EdtProjetista = Nomeado(new QLineEdit(TabInfoProjeto), "EdtProjetista");
    LimitarTamanho(EdtProjetista, QStringLiteral("tb_Orcamento"), QStringLiteral("projetistaResp"));
    EdtBairro = Nomeado(new QLineEdit(TabInfoProjeto), "EdtBairro");
    LimitarTamanho(EdtBairro, QStringLiteral("tb_Orcamento"), QStringLiteral("projetoBairro"));
    CombPais = Nomeado(new QComboBox(TabInfoProjeto), "CombPais");
    CombEstado = Nomeado(new QComboBox(TabInfoProjeto), "CombEstado");
    CombCidade = Nomeado(new QComboBox(TabInfoProjeto), "CombCidade");
    for (QComboBox *c : {CombPais, CombEstado, CombCidade})
        DefinirOpcaoCombo(c, 0);
    BtnAddPais = BotaoCombo(TabInfoProjeto, QStringLiteral("BtnAddPais"), QStringLiteral("Adicionar País"), 0);
    BtnAddEstado = BotaoCombo(TabInfoProjeto, QStringLiteral("BtnAddEstado"), QStringLiteral("Adicionar Estado"), 0);
    BtnAddCidade = BotaoCombo(TabInfoProjeto, QStringLiteral("BtnAddCidade"), QStringLiteral("Adicionar Cidade"), 0);

    auto *f = new QFormLayout(TabInfoProjeto);
    f->addRow(QStringLiteral("Projeto:"), EdtProjeto);
    f->addRow(QStringLiteral("Projetista:"), EdtProjetista);
    f->addRow(QStringLiteral("País:"), LinhaCombo(CombPais, BtnAddPais));
    f->addRow(QStringLiteral("Estado:"), LinhaCombo(CombEstado, BtnAddEstado));
    f->addRow(QStringLiteral("Cidade:"), LinhaCombo(CombCidade, BtnAddCidade));
    f->addRow(QStringLiteral("Bairro:"), EdtBairro);

    MontarDesenhos();
    return PgProjeto;
}

QWidget *TFormNovoOrcamento::MontarCondicoes()
{
    auto *w = new QWidget(TabEntregaPag);
    CombPrazoEntrega = Nomeado(new QComboBox(w), "CombPrazoEntrega");
    CombCondicoesPagamento = Nomeado(new QComboBox(w), "CombCondicoesPagamento");
    EdtTransporte = Nomeado(new QLineEdit(w), "EdtTransporte");
    LimitarTamanho(EdtTransporte, QStringLiteral("tb_Orcamento"), QStringLiteral("transporte"));
    SpnDiasUteis = Nomeado(new QSpinBox(w), "SpnDiasUteis");
    SpnDiasUteis->setRange(0, 100);
    SpnDiasUteis->setFixedWidth(110);

    auto *f = new QFormLayout(w);
    f->addRow(QStringLiteral("Prazo de Entrega:"), CombPrazoEntrega);
    f->addRow(QStringLiteral("Condições de Pagamento:"), CombCondicoesPagamento);
    f->addRow(QStringLiteral("Transporte:"), EdtTransporte);
    f->addRow(QStringLiteral("Validade (dias úteis):"), SpnDiasUteis);
    return w;
}

QWidget *TFormNovoOrcamento::MontarRodape()
{
    auto *w = Nomeado(new QWidget(Conteudo), "PnlRodape");
    BtnAjuda = Nomeado(new QPushButton(QStringLiteral("Ajuda"), w), "BtnAjuda");
    CombTipoOrcamento = Nomeado(new QComboBox(w), "CombTipoOrcamento");
    CombTipoOrcamento->addItems({QStringLiteral("Via Sistema"), QStringLiteral("Via DOCX (MS Word)")});
    ChkIncluirCarta = Nomeado(new QCheckBox(QStringLiteral("Incluir Carta Apresentação"), w), "ChkIncluirCarta");
    ChkIncluirCapa = Nomeado(new QCheckBox(QStringLiteral("Incluir Capa"), w), "ChkIncluirCapa");
    CombTipoOrcamento->setFixedWidth(170);
    BtnGerarPDF = Nomeado(new QPushButton(w), "BtnGerarPDF");
    BtnGerarPDF->setMinimumWidth(200);
    BtnImpressor = Nomeado(new QPushButton(QStringLiteral("Impressão"), w), "BtnImpressor");
    BtnImpressor->setIcon(dtmPrincipal().ImgLista24.icon(58));
    BtnSalvarAlteracoes = Nomeado(new QPushButton(QStringLiteral("Salvar Alterações"), w), "BtnSalvarAlteracoes");
    BtnSalvarAlteracoes->setIcon(dtmPrincipal().ImgLista24.icon(21));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(BtnAjuda);
    l->addSpacing(12);
    l->addWidget(CombTipoOrcamento);
    l->addWidget(BtnGerarPDF);
    l->addWidget(ChkIncluirCarta);
    l->addWidget(ChkIncluirCapa);
    l->addWidget(BtnImpressor);
    l->addStretch();
    l->addWidget(BtnSalvarAlteracoes);
    return w;
}

// The output items open forms of other units; each stays greyed until its form is registered.
void TFormNovoOrcamento::MontarMenus()
{
    const auto item = [](QMenu *menu, const char *nome, const QString &texto, const QString &formulario) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setEnabled(FormularioRegistrado(formulario));
        return a;
    };
    PMGerarPDF = Nomeado(new QMenu(this), "PMGerarPDF");
    item(PMGerarPDF, "MIp1", QStringLiteral("Pré - Visualizar Orçamento"),
         QStringLiteral("TFormPreVisualizarOrcamento"));
    item(PMGerarPDF, "MIG1", QStringLiteral("Gerar Orçamento Arquivo PDF"), QStringLiteral("TFormGerarPDFOrcamento"));
    item(PMGerarPDF, "O1", QStringLiteral("Opções Template Exportação"), QStringLiteral("TFormOpcoesTemplate"));
    PMDocx = Nomeado(new QMenu(this), "PMDocx");
    item(PMDocx, "G1", QStringLiteral("Gerar Orcamento DOCX (MS Word)"), QStringLiteral("TFormGerarDocx"));
    item(PMDocx, "o2", QStringLiteral("Opções"), QStringLiteral("TFormOpcoesDocx"));
    item(PMDocx, "AbrirTemplatePasta", QStringLiteral("Abrir Pasta Templates"), QStringLiteral("TFormGerarDocx"));
    PMImpressao = Nomeado(new QMenu(this), "PMImpressao");
    item(PMImpressao, "MII5", QStringLiteral("Etiquetas de Circuitos"), QStringLiteral("TFormImpressaoEtiquetas"));
    item(PMImpressao, "MIR2", QStringLiteral("Rótulos de Transportes"),
         QStringLiteral("TFormImpressaoRotuloTransporte"));
    BtnImpressor->setMenu(PMImpressao);
    LigarMenuRelatorio();
}

void TFormNovoOrcamento::DefinirTipoOrcamento(int Indice)
{
    CombTipoOrcamento->setCurrentIndex(Indice);
    const bool sistema = Indice == 0;
    ChkIncluirCarta->setVisible(sistema);
    ChkIncluirCapa->setVisible(sistema);
    BtnGerarPDF->setText(sistema ? QStringLiteral("Gerar Orçamento PDF") : QStringLiteral("Gerar Orçamento DOCX"));
    BtnGerarPDF->setIcon(dtmPrincipal().ImgLista24.icon(sistema ? 56 : 71));
    BtnGerarPDF->setMenu(sistema ? PMGerarPDF : PMDocx);
}

void TFormNovoOrcamento::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    PgOrcamento->setCurrentIndex(0);
    PgSubInfo->setCurrentIndex(0);
    HelpContext = 165;
    AtualizarBotoesCadastro();
}

void TFormNovoOrcamento::AtualizarBotoesCadastro()
{
    BtnAddCliente->setEnabled(FormularioRegistrado(QStringLiteral("TFormCliente")));
    BtnEditaCliente->setEnabled(BtnAddCliente->isEnabled());
    BtnAddVend->setEnabled(FormularioRegistrado(QStringLiteral("TFormFuncionario")));
    BtnAddPais->setEnabled(true);
}

// The place forms, then the combo reloaded with its choice kept.
void TFormNovoOrcamento::BtnAddPaisClick()
{
    const int pais = IDSelecionado(CombPais);
    TFormCadPais form(this);
    ExecutarModal(form);
    CarregarPaises(pais);
}

void TFormNovoOrcamento::BtnAddEstadoClick()
{
    const int estado = IDSelecionado(CombEstado);
    TFormCadEstado form(this);
    form.PaisSelecionadoID = IDSelecionado(CombPais);
    form.PaisSelecionado = CombPais->currentText();
    ExecutarModal(form);
    CarregarEstados(form.PaisSelecionadoID, estado);
}

void TFormNovoOrcamento::BtnAddCidadeClick()
{
    const int cidade = IDSelecionado(CombCidade);
    TFormCadCidade form(this);
    form.EstadoID = IDSelecionado(CombEstado);
    form.EstadoNome = CombEstado->currentText();
    form.PaisNome = CombPais->currentText();
    ExecutarModal(form);
    CarregarCidades(form.EstadoID, cidade);
}

void TFormNovoOrcamento::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    CarregarOrcamento();
    FormatarFonteGrid(NxGridItensOrcamento);
    FormatarFonteGrid(NxGridListaGeral);
    DefinirTipoOrcamento(0);
}

void TFormNovoOrcamento::PgOrcamentoChange(int Indice)
{
    static const int contextos[] = {165, 152, 153, 102};
    if (Indice >= 0 && Indice < 4)
        HelpContext = contextos[Indice];
}

// Change events mark the budget only while the user works in the window, so loading marks nothing.
void TFormNovoOrcamento::MarcarAlterado()
{
    if (isActiveWindow())
        FAlterado = true;
}

// Each header control writes its field of the budget row as soon as it changes; most mark the
// budget too (the client's, the place's and the figures' own handlers do it for theirs).
void TFormNovoOrcamento::LigarAlteracoes()
{
    using Leitor = std::function<void(TOrcamento &)>;
    const auto ligar = [this](QObject *controle, const Leitor &ler, bool marca = true) {
        FLeitores.insert(controle, ler);
        const auto mudou = [this, controle, marca] {
            LerControle(controle);
            if (marca)
                MarcarAlterado();
        };
        if (auto *c = qobject_cast<QComboBox *>(controle))
            connect(c, &QComboBox::currentIndexChanged, this, mudou);
        else if (auto *e = qobject_cast<QLineEdit *>(controle))
            connect(e, &QLineEdit::textChanged, this, mudou);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(controle))
            connect(m, &QPlainTextEdit::textChanged, this, mudou);
        else if (auto *n = qobject_cast<QDoubleSpinBox *>(controle))
            connect(n, &QDoubleSpinBox::valueChanged, this, mudou);
        else if (auto *i = qobject_cast<QSpinBox *>(controle))
            connect(i, &QSpinBox::valueChanged, this, mudou);
        else if (auto *k = qobject_cast<QCheckBox *>(controle))
            connect(k, &QCheckBox::toggled, this, mudou);
        else if (auto *d = qobject_cast<QDateEdit *>(controle))
            connect(d, &QDateEdit::dateChanged, this, mudou);
    };
    const auto id = [](QComboBox *c) { return [c] { return IDSelecionado(c); }; };
    ligar(DtOrcamento, [this](TOrcamento &o) { o.DataOrcamento = DtOrcamento->date(); });
    ligar(CombStatus, [f = id(CombStatus)](TOrcamento &o) { o.StatusID = f(); });
    ligar(CombStatusMont, [f = id(CombStatusMont)](TOrcamento &o) { o.StatusMontID = f(); });
    ligar(CombVendResp, [f = id(CombVendResp)](TOrcamento &o) { o.VendedorRespID = f(); });
    ligar(CombCliente, [f = id(CombCliente)](TOrcamento &o) { o.ClienteID = f(); }, false);
    ligar(CombContResp, [this](TOrcamento &o) { o.ContatoAdicional = ValorSelecionado(CombContResp); });
    ligar(EdtProjeto, [this](TOrcamento &o) { o.Projeto = EdtProjeto->text(); });
    ligar(EdtProjetista, [this](TOrcamento &o) { o.ProjestistaResponsavel = EdtProjetista->text(); });
    ligar(CombPais, [f = id(CombPais)](TOrcamento &o) { o.ProjetoPaisID = f(); }, false);
    ligar(CombEstado, [f = id(CombEstado)](TOrcamento &o) { o.ProjetoEstadoID = f(); }, false);
    ligar(CombCidade, [f = id(CombCidade)](TOrcamento &o) { o.ProjetoCidadeID = f(); });
    ligar(EdtBairro, [this](TOrcamento &o) { o.ProjetoBairro = EdtBairro->text(); });
    ligar(CombPrazoEntrega, [f = id(CombPrazoEntrega)](TOrcamento &o) { o.PrazoEntregaID = f(); });
    ligar(EdtTransporte, [this](TOrcamento &o) { o.Transporte = EdtTransporte->text(); });
    ligar(CombCondicoesPagamento, [f = id(CombCondicoesPagamento)](TOrcamento &o) { o.PagamentoID = f(); });
    ligar(SpnDiasUteis, [this](TOrcamento &o) { o.ValidadeDias = SpnDiasUteis->value(); });
    ligar(MemoComplemento, [this](TOrcamento &o) { o.Complemento = MemoComplemento->toPlainText(); });
    ligar(MemoObservacao, [this](TOrcamento &o) { o.Observacao = MemoObservacao->toPlainText(); });
    ligar(EdtNFatorGeral, [this](TOrcamento &o) { o.FatorGeral = EdtNFatorGeral->value(); });
    ligar(EdtNImposto, [this](TOrcamento &o) { o.Imposto = EdtNImposto->value(); }, false);
    ligar(EdtNDesconto, [this](TOrcamento &o) { o.Desconto = EdtNDesconto->value(); }, false);
    ligar(ChkIncluirObs, [this](TOrcamento &o) { o.IncluirObs = ChkIncluirObs->isChecked(); });
    ligar(ChkIncluirCarta, [this](TOrcamento &o) { o.IncluirCarta = ChkIncluirCarta->isChecked(); });
    ligar(ChkIncluirCapa, [this](TOrcamento &o) { o.IncluirCapa = ChkIncluirCapa->isChecked(); });
}

void TFormNovoOrcamento::LerControle(QObject *Controle)
{
    if (FMostrando)
        return;
    const auto leitor = FLeitores.constFind(Controle);
    if (leitor != FLeitores.constEnd())
        (*leitor)(FDocumento.Orcamento);
}

void TFormNovoOrcamento::CombClienteChange()
{
    CarregarContatosCliente(IDSelecionado(CombCliente));
    LerControle(CombContResp);
    LimparInfoContato();
    if (isActiveWindow()) {
        FAlterado = true;
        LblDescricao->setText(QStringLiteral("Cliente: ") + CombCliente->currentText());
    }
}

void TFormNovoOrcamento::CombContRespChange()
{
    CarregarInfoContato(ValorSelecionado(CombContResp));
    MarcarAlterado();
}

void TFormNovoOrcamento::CombPaisChange()
{
    const int pais = IDSelecionado(CombPais);
    CarregarEstados(pais, -1);
    LerControle(CombEstado);
    // States and cities of country 1 come with the database.
    BtnAddEstado->setEnabled(pais > 1);
    BtnAddCidade->setEnabled(pais > 1);
    if (isActiveWindow()) {
        FAlterado = true;
        CombEstadoChange();
    }
}

void TFormNovoOrcamento::CombEstadoChange()
{
    CarregarCidades(IDSelecionado(CombEstado), -1);
    LerControle(CombCidade);
    MarcarAlterado();
}

// The person and place forms come with the registries; the buttons open them once registered
// (AtualizarBotoesCadastro keeps the others greyed).
void TFormNovoOrcamento::BtnAddClienteClick()
{
    if (!PermissaoConcedida(paClienteIncluir))
        return;
    if (const int id = AbrirCadastroCliente(this, 0)) {
        CarregarClientesOrcamento(CombCliente, false);
        SelecionarID(CombCliente, id);
        LerControle(CombCliente);
        // The new client's own contacts and document, as choosing it in the combo gives.
        CombClienteChange();
        MarcarAlterado();
    }
}

void TFormNovoOrcamento::BtnEditaClienteClick()
{
    if (!PermissaoConcedida(paClienteEditar))
        return;
    const int id = IDSelecionado(CombCliente);
    if (id > 0 && AbrirCadastroCliente(this, id)) {
        const QString contato = ValorSelecionado(CombContResp);
        CarregarClientesOrcamento(CombCliente, false);
        SelecionarID(CombCliente, id);
        // Its contacts may have changed: the chosen one stays chosen while it still exists.
        CarregarContatosCliente(id);
        SelecionarValor(CombContResp, contato);
        LerControle(CombContResp);
        CarregarInfoContato(ValorSelecionado(CombContResp));
    }
}

void TFormNovoOrcamento::BtnAddVendClick()
{
    if (!PermissaoConcedida(paFuncionarioIncluir))
        return;
    if (const int id = AbrirCadastroFuncionario(this))
        CarregarVendedores(id);
}

bool TFormNovoOrcamento::Bloqueado() const
{
    return FDocumento.Bloqueado();
}

void TFormNovoOrcamento::reject()
{
    if (!Bloqueado() && FAlterado) {
        const TCVMsgResult r
            = TKVMsgBox::Msg(QStringLiteral("Orçamento"),
                             QStringLiteral("O orcamento foi alterado. Deseja salvar as alterações?"), msgInterrogacao);
        // A refused or failed save keeps the window and the user's edits.
        if (r == msgRSim && !BtnSalvarAlteracoesClick())
            return;
    }
    TFormDialogoGenericoComum::reject();
}
