/*
 * Edits one payable or receivable, held in FConta with its installments and receipts. The controls
 * write each change into FConta through their signals, and the Mostrar methods go the other way
 * and redraw the controls from it. Code that fills controls holds a TPreenchendoForm, since the
 * grid handlers ignore changes while m_carregando is above zero. The grid buttons first close an
 * open cell editor, then change a list in FConta and redraw, so a row number is also a list
 * position. Saving relies on ValidarCampos, SalvarDados and RegistroGravado, which check, store
 * and show the account again.
 */
#include "budgets/finance/forms/frmCadContasGenerico.h"

#include "budgets/finance/forms/frmParcela.h"
#include "budgets/finance/uParcelamento.h"
#include "budgets/forms/uGradeEditavel.h"
#include "core/dtmPrincipal.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uLimitesNumero.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uOrdemNome.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCadDescricaoConta.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/forms/uEditorMoeda.h"
#include "registries/forms/uParamCadastroPessoa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemEditorFactory>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

// Column positions in the two grids. They must follow the order of the column lists in
// CriarParcelas and CriarComprovantes, because cells are written, read and made editable by these
// numbers.
enum TColunaParcela { ColParcela, ColVencimento, ColValor, ColPagamento };
enum TColunaComprovante { ColImagem, ColNomeArquivo, ColDescricaoDoc, ColArquivoAcesso };

// An editor of the installment grid for one kind of cell value.
class TCriadorEditor : public QItemEditorCreatorBase
{
public:
    // propriedade names the Qt property through which the delegate moves the value between cell
    // and editor, so it must exist on the widget that criar makes.
    TCriadorEditor(std::function<QWidget *(QWidget *)> criar, QByteArray propriedade)
        : m_criar(std::move(criar))
        , m_propriedade(std::move(propriedade))
    {
    }
    QWidget *createWidget(QWidget *parent) const override { return m_criar(parent); }
    QByteArray valuePropertyName() const override { return m_propriedade; }

private:
    std::function<QWidget *(QWidget *)> m_criar;
    QByteArray m_propriedade;
};

// Due dates as dates, values as money (never below zero), payment dates as the text typed.
std::unique_ptr<QItemEditorFactory> EditoresParcela()
{
    // The editor is chosen by the type of the value in the cell, not by its column. A due date
    // stored as text would open the plain line edit. The factory owns the creators registered in
    // it.
    auto f = std::make_unique<QItemEditorFactory>();
    f->registerEditor(QMetaType::QDate, new TCriadorEditor(
                                            [](QWidget *pai) -> QWidget * {
                                                auto *d = new QDateEdit(pai);
                                                d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                                                d->setCalendarPopup(true);
                                                d->setFrame(false);
                                                return d;
                                            },
                                            "date"));
    f->registerEditor(QMetaType::Double, new TCriadorEditor(
                                             [](QWidget *pai) -> QWidget * {
                                                 auto *e = CriarEditorMoeda(pai, QStringLiteral("EdtValorParcela"));
                                                 e->setFrame(false);
                                                 return e;
                                             },
                                             "value"));
    f->registerEditor(QMetaType::QString, new TCriadorEditor(
                                              [](QWidget *pai) -> QWidget * {
                                                  auto *e = new QLineEdit(pai);
                                                  e->setFrame(false);
                                                  // Ten characters are just enough for a date written
                                                  // as dd/MM/yyyy.
                                                  e->setMaxLength(10);
                                                  return e;
                                              },
                                              "text"));
    return f;
}

// Commits the cell being edited, as leaving it would.
void EncerrarEdicao(QTableWidget *grid)
{
    // There is a widget at the current index only while that cell is being edited; otherwise
    // nothing happens. The commit comes before the close, so the typed value reaches the cell, and
    // through itemChanged the account, before the editor goes away.
    if (QWidget *editor = grid->indexWidget(grid->currentIndex())) {
        emit grid->itemDelegate()->commitData(editor);
        emit grid->itemDelegate()->closeEditor(editor);
    }
}

void Avisar(const TAvisoConta &aviso)
{
    TKVMsgBox::Msg(aviso.Titulo, aviso.Texto, msgAtencao);
}

// Warns and returns true when no row is selected, so a caller only has to return.
bool SemSelecao(const QTableWidget *grid)
{
    if (TemSelecao(grid))
        return false;
    TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
    return true;
}

bool ConfirmarExclusao(const QString &registro)
{
    return TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                          QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao, {registro})
        == msgRSim;
}

// An ID of zero or less stands for no choice and clears the combo instead of being looked up.
void SelecionarOuLimpar(QComboBox *combo, int id)
{
    if (id > 0)
        SelecionarID(combo, id);
    else
        LimparSelecao(combo);
}

// A negative ID becomes 0, the value that SelecionarOuLimpar turns back into an empty combo.
int IDOuZero(const QComboBox *combo)
{
    return qMax(0, IDSelecionado(combo));
}

QAction *ItemMenu(QMenu *menu, const char *nome, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

QLabel *Titulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("color: #505050;"));
    return l;
}

} // namespace

// The pages are built from FConfig and FEditoresParcela, so both are set in the initialiser list.
// The user's edits are connected last, when every control exists and has its first value.
TFormCadContasGenerico::TFormCadContasGenerico(const TConfigCadConta &config, QWidget *parent)
    : TFormCadRegistro(parent)
    , FConfig(config)
    , FConta(config.Tipo)
    , FEditoresParcela(EditoresParcela())
{
    setObjectName(config.Nome);
    LblTitulo->setText(config.Titulo);
    LblDescricao->setText(config.Descricao);
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(config.Logo));
    HelpContext = config.AjudaInformacoes;

    const ImageList &l16 = dtmPrincipal().ImgLista16;
    PageControl = Criar<QTabWidget>(Conteudo, "PageControl");
    TabDados = Criar<QWidget>(PageControl, "TabDados");
    PageControlDados = Criar<QTabWidget>(TabDados, "PageControlDados");
    auto *dados = new QVBoxLayout(TabDados);
    dados->setContentsMargins(6, 6, 6, 6);
    dados->addWidget(PageControlDados);
    // The three pages are created without a parent; addTab below hands each one to its tab widget,
    // which then owns it.
    TabSheet1 = CriarInformacoes();
    TabSheet2 = CriarParcelas();
    TabComprovantes = CriarComprovantes();
    PageControlDados->addTab(TabSheet1, l16.icon(l16.indexOf(QStringLiteral("img16_dados"))),
                             QStringLiteral("Informações"));
    PageControlDados->addTab(TabSheet2, l16.icon(l16.indexOf(QStringLiteral("img16_parcela"))),
                             QStringLiteral("Parcelas"));
    PageControl->addTab(TabDados, l16.icon(l16.indexOf(QStringLiteral("img16_info"))), QStringLiteral("Dados"));
    PageControl->addTab(TabComprovantes, l16.icon(l16.indexOf(QStringLiteral("img16_anexos"))),
                        QStringLiteral("Comprovantes"));

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->addWidget(PageControl);

    // Connected only after all the tabs are in: adding the first tab already changes the current
    // page, and AtualizarAjuda reads both tab widgets and their pages.
    connect(PageControl, &QTabWidget::currentChanged, this, &TFormCadContasGenerico::AtualizarAjuda);
    connect(PageControlDados, &QTabWidget::currentChanged, this, &TFormCadContasGenerico::AtualizarAjuda);
    LigarAlteracoes();
    resize(760, 560);
}

TFormCadContasGenerico::~TFormCadContasGenerico() = default;

QWidget *TFormCadContasGenerico::CriarInformacoes()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet1"));

    CombDescricao = Criar<QComboBox>(pagina, "CombDescricao");
    BtnAddDescricao = CriarBotaoAdicionar(pagina, QStringLiteral("BtnAddDescricao"), QStringLiteral("Adicionar Descrição"));
    EdtReferencia = Criar<QLineEdit>(pagina, "EdtReferencia");
    EdtReferencia->setMaxLength(100);
    LblOrcamento = CriarRotulo(QStringLiteral("Orçamento Nº:"), pagina);
    LblOrcamento->setObjectName(QStringLiteral("LblOrcamento"));
    EdtOrcamento = Criar<QLineEdit>(pagina, "EdtOrcamento");
    EdtOrcamento->setMaxLength(50);
    EdtNotaFiscal = Criar<QLineEdit>(pagina, "EdtNotaFiscal");
    EdtNotaFiscal->setMaxLength(50);
    LblBeneficiario = CriarRotulo(FConfig.RotuloPessoa, pagina);
    LblBeneficiario->setObjectName(QStringLiteral("LblBeneficiario"));
    CombBeneficiario = Criar<QComboBox>(pagina, "CombBeneficiario");

    PMCadastro = new QMenu(this);
    PMCadastro->setObjectName(QStringLiteral("PMCadastro"));
    F1 = ItemMenu(PMCadastro, "F1", QStringLiteral("Fabricante"));
    F2 = ItemMenu(PMCadastro, "F2", QStringLiteral("Fornecedor"));
    C1 = ItemMenu(PMCadastro, "C1", QStringLiteral("Cliente"));
    PMCadastro->addSeparator();
    F3 = ItemMenu(PMCadastro, "F3", QStringLiteral("Funcionário"));
    BtnCadastro = BotaoTexto(pagina, "BtnCadastro", QStringLiteral("Cadastrar"), "img24_adicionar", 120);
    BtnCadastro->setMenu(PMCadastro);
    connect(BtnAddDescricao, &QPushButton::clicked, this, &TFormCadContasGenerico::BtnAddDescricaoClick);
    // Each menu item differs only in the role it passes. FormCreate disables those whose form is
    // not registered.
    connect(F1, &QAction::triggered, this, [this] { CadastrarPessoa(caFabricante); });
    connect(F2, &QAction::triggered, this, [this] { CadastrarPessoa(caFornecedor); });
    connect(C1, &QAction::triggered, this, [this] { CadastrarPessoa(caCliente); });
    connect(F3, &QAction::triggered, this, [this] { CadastrarPessoa(caFuncionario); });

    EdtNValor = CriarEditorMoeda(pagina, QStringLiteral("EdtNValor"));
    MemoObs = CriarMemo(pagina, "MemoObs");

    QGridLayout *g = Grade(pagina, 12);
    g->addWidget(CriarRotulo(QStringLiteral("Descrição:"), pagina), 0, 0);
    auto *descricao = new QHBoxLayout;
    descricao->setSpacing(4);
    descricao->addWidget(CombDescricao, 1);
    descricao->addWidget(BtnAddDescricao);
    g->addLayout(descricao, 0, 1, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Referência:"), pagina), 1, 0);
    g->addWidget(EdtReferencia, 1, 1, 1, 3);
    g->addWidget(LblOrcamento, 2, 0);
    // Kept as a member so that a derived form can add to this row, as TFormCadCR does with its
    // budget button.
    LinhaOrcamento = new QHBoxLayout;
    LinhaOrcamento->setSpacing(4);
    LinhaOrcamento->addWidget(EdtOrcamento, 1);
    g->addLayout(LinhaOrcamento, 2, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Nota Fiscal Nº:"), pagina), 2, 2);
    g->addWidget(EdtNotaFiscal, 2, 3);
    g->addWidget(LblBeneficiario, 3, 0);
    auto *pessoa = new QHBoxLayout;
    pessoa->setSpacing(4);
    pessoa->addWidget(CombBeneficiario, 1);
    pessoa->addWidget(BtnCadastro);
    g->addLayout(pessoa, 3, 1, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Valor:"), pagina), 4, 0);
    g->addWidget(EdtNValor, 4, 1, Qt::AlignLeft);
    auto *obs = CriarRotulo(QStringLiteral("Observação:"), pagina);
    obs->setAlignment(Qt::AlignRight | Qt::AlignTop);
    g->addWidget(obs, 5, 0);
    g->addWidget(MemoObs, 5, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // The notes row takes all the spare height, while the rows above keep theirs.
    g->setRowStretch(5, 1);
    return pagina;
}

QWidget *TFormCadContasGenerico::CriarParcelas()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet2"));
    NxGridParcelas = CriarGrid(pagina, "NxGridParcelas",
                               {{QStringLiteral("NxColParcela"), QStringLiteral("Parcela"), tcInteiro, 70},
                                {QStringLiteral("NxColDataVencimento"), QStringLiteral("Data Vencimento"), tcData, 130,
                                 true, nullptr, QStringLiteral("dd/MM/yyyy")},
                                {QStringLiteral("NxColValor"), QStringLiteral("Valor "), tcFloat, 130, true, nullptr,
                                 QStringLiteral(",0.00")},
                                {QStringLiteral("NxColDataPagamento"), QStringLiteral("Data Pagamento"), tcTexto, 0}});
    NxGridParcelas->setAlternatingRowColors(false);
    // The installment number is left out because it is only the position in the list, worked out
    // again at each redraw.
    TornarEditavel(NxGridParcelas, {ColVencimento, ColValor, ColPagamento});
    // The delegate does not take ownership of the factory, so the form keeps it in
    // FEditoresParcela. The cast relies on the grid having a QStyledItemDelegate, which is what
    // Qt's item views use by default.
    static_cast<QStyledItemDelegate *>(NxGridParcelas->itemDelegate())->setItemEditorFactory(FEditoresParcela.get());

    BtnIncluirParc = BotaoTexto(pagina, "BtnIncluirParc", QStringLiteral("Incluir"), "img24_adicionar", 110);
    BtnDeletarParc = BotaoTexto(pagina, "BtnDeletarParc", QStringLiteral("Deletar"), "img24_deletar", 110);

    GpGeradorParc = new QGroupBox(QStringLiteral("Gerador Parcelas"), pagina);
    GpGeradorParc->setObjectName(QStringLiteral("GpGeradorParc"));
    DtInicio = Criar<QDateEdit>(GpGeradorParc, "DtInicio");
    DtInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtInicio->setMinimumDate(DataZero());
    // Qt shows this text in place of the minimum date, so DataZero() looks like an empty field. It
    // has to be a space, since an empty text would turn the feature off. BtnGerarParcelasClick
    // refuses to go on while the date is still blank.
    DtInicio->setSpecialValueText(QStringLiteral(" "));
    DtInicio->setDate(DataZero());
    SpnEdtQtdeParcelas = Criar<QSpinBox>(GpGeradorParc, "SpnEdtQtdeParcelas");
    SpnEdtAdicionaDias = Criar<QSpinBox>(GpGeradorParc, "SpnEdtAdicionaDias");
    for (QSpinBox *s : {SpnEdtQtdeParcelas, SpnEdtAdicionaDias}) {
        DefinirTag(s, 1); // keeps its own range when the form is standardised
        s->setRange(1, 100);
        s->setValue(1);
    }
    BtnGerarParcelas = BotaoTexto(GpGeradorParc, "BtnGerarParcelas", QStringLiteral("Gerar Parcelas"),
                                  "img24_process", 150);
    auto *gerador = new QVBoxLayout(GpGeradorParc);
    gerador->setContentsMargins(10, 8, 10, 10);
    gerador->setSpacing(4);
    gerador->addWidget(Titulo(QStringLiteral("Data Início"), GpGeradorParc));
    gerador->addWidget(DtInicio);
    gerador->addSpacing(4);
    gerador->addWidget(Titulo(QStringLiteral("Qtde Parcelas"), GpGeradorParc));
    gerador->addWidget(SpnEdtQtdeParcelas);
    gerador->addSpacing(4);
    gerador->addWidget(Titulo(QStringLiteral("Adicionar Mês Parcela"), GpGeradorParc));
    gerador->addWidget(SpnEdtAdicionaDias);
    gerador->addSpacing(8);
    gerador->addWidget(BtnGerarParcelas);

    auto *lado = new QVBoxLayout;
    lado->setSpacing(6);
    lado->addWidget(GpGeradorParc);
    lado->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnIncluirParc);
    botoes->addWidget(BtnDeletarParc);
    botoes->addStretch();
    auto *grade = new QVBoxLayout;
    grade->addWidget(NxGridParcelas, 1);
    grade->addLayout(botoes);
    auto *layout = new QHBoxLayout(pagina);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(grade, 1);
    layout->addLayout(lado);

    connect(BtnIncluirParc, &QPushButton::clicked, this, &TFormCadContasGenerico::BtnIncluirParcClick);
    connect(BtnDeletarParc, &QPushButton::clicked, this, &TFormCadContasGenerico::BtnDeletarParcClick);
    connect(BtnGerarParcelas, &QPushButton::clicked, this, &TFormCadContasGenerico::BtnGerarParcelasClick);
    // itemChanged also fires when code writes a cell or changes its colour, so the handler depends
    // on the m_carregando guard to tell those from the user's edits.
    connect(NxGridParcelas, &QTableWidget::itemChanged, this, &TFormCadContasGenerico::ParcelaEditada);
    return pagina;
}

QWidget *TFormCadContasGenerico::CriarComprovantes()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabComprovantes"));
    NxGridDocComprovante
        = CriarGrid(pagina, "NxGridDocComprovante",
                    {{QStringLiteral("NxColImagem"), QString(), tcImagem, 34, true,
                      &dtmPrincipal().ImgListaFormatosArquivos},
                     {QStringLiteral("NxColNomeArquivo"), QStringLiteral(" Arquivo"), tcTexto, 260},
                     {QStringLiteral("NxColDescricaoDoc"), QStringLiteral(" Descrição"), tcTexto, 0},
                     {QStringLiteral("NxColArquivoAcesso"), QString(), tcTexto, 0, false}});
    NxGridDocComprovante->verticalHeader()->setDefaultSectionSize(30);
    // The double click opens the file, so only a click on the selected cell or typing edits.
    TornarEditavel(NxGridDocComprovante, {ColDescricaoDoc}, {}, false);
    BtnAdicionar = BotaoTexto(pagina, "BtnAdicionar", QStringLiteral("Incluir"), "img24_adicionar", 110);
    BtnDeletar = BotaoTexto(pagina, "BtnDeletar", QStringLiteral("Deletar"), "img24_deletar", 110);
    auto *nota = new QLabel(QStringLiteral("Para editar a descrição, clique diretamente sobre a mesma.\n"
                                           "Para abrir o arquivo, dê dois clique."),
                            pagina);
    nota->setObjectName(QStringLiteral("LblNota"));
    nota->setStyleSheet(QStringLiteral("color: #505050;"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnAdicionar);
    botoes->addWidget(BtnDeletar);
    botoes->addSpacing(12);
    botoes->addWidget(nota, 1);
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(NxGridDocComprovante, 1);
    layout->addLayout(botoes);

    connect(BtnAdicionar, &QPushButton::clicked, this, &TFormCadContasGenerico::BtnAdicionarClick);
    connect(BtnDeletar, &QPushButton::clicked, this, &TFormCadContasGenerico::BtnDeletarClick);
    connect(NxGridDocComprovante, &QTableWidget::cellDoubleClicked, this,
            &TFormCadContasGenerico::NxGridDocComprovanteCellDblClick);
    connect(NxGridDocComprovante, &QTableWidget::itemChanged, this, &TFormCadContasGenerico::ComprovanteEditado);
    return pagina;
}

// Every control writes its change into the account at once; only the user's changes make the
// record dirty.
void TFormCadContasGenerico::LigarAlteracoes()
{
    // This also runs when code moves the index, for example while the list is being refilled, and
    // then writes that passing choice into FConta. Methods that reload a combo therefore remember
    // the ID first and select it again afterwards.
    connect(CombDescricao, &QComboBox::currentIndexChanged, this, [this] {
        FConta.DescricaoID = IDOuZero(CombDescricao);
        MarcarAlterado();
    });
    connect(CombBeneficiario, &QComboBox::currentIndexChanged, this, [this] {
        FConta.PessoaID = IDOuZero(CombBeneficiario);
        MarcarAlterado();
    });
    // One helper serves the three text fields; the pointer to member says which field of the
    // account each edit writes to.
    const auto texto = [this](QLineEdit *edit, QString TContaDocumento::*campo) {
        connect(edit, &QLineEdit::textChanged, this, [this, campo](const QString &t) {
            FConta.*campo = t;
            MarcarAlterado();
        });
    };
    texto(EdtReferencia, &TContaDocumento::Referencia);
    texto(EdtOrcamento, &TContaDocumento::OrcamentoNumero);
    texto(EdtNotaFiscal, &TContaDocumento::NotaFiscalNumero);
    connect(EdtNValor, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        FConta.Valor = v;
        MarcarAlterado();
    });
    connect(MemoObs, &QPlainTextEdit::textChanged, this, [this] {
        FConta.Observacao = MemoObs->toPlainText();
        MarcarAlterado();
    });
}

void TFormCadContasGenerico::FormCreate()
{
    TFormCadRegistro::FormCreate();
    FormatarFonteGrid(NxGridParcelas);
    FormatarFonteGrid(NxGridDocComprovante);
    // A role whose form this version lacks is not offered.
    for (const auto &[item, papel] : {std::pair {F1, caFabricante}, std::pair {F2, caFornecedor},
                                      std::pair {C1, caCliente}, std::pair {F3, caFuncionario}})
        item->setEnabled(FormularioRegistrado(FormularioCadastroPapel(papel)));
    // Filling the combo must not count as an edit by the user.
    TPreenchendoForm preenchendo(m_carregando);
    CarregarPessoas();
}

void TFormCadContasGenerico::FormShow()
{
    TPreenchendoForm preenchendo(m_carregando);
    // Remembered before the list is reloaded, because moving the combo's index writes into
    // FConta.DescricaoID.
    const int descricao = FConta.DescricaoID;
    CarregarDescricao();
    SelecionarOuLimpar(CombDescricao, descricao);
    // A new account is not read from the database, so values set beforehand by PreencherNovaConta
    // are kept.
    if (Status != mNovo)
        CarregarDados(IDAtivo);
    MostrarPrimeirasPaginas();
}

void TFormCadContasGenerico::CarregarPessoas()
{
    // A failed query is reported and goes no further, so the form still opens and the rest of it
    // can be used.
    try {
        CarregarComboSQL(CombBeneficiario,
                         TClausulaSQL(QStringLiteral("SELECT ID, nome AS DESCRICAO FROM tb_Pessoa ORDER BY ")
                                      + OrdemNome(QStringLiteral("nome"))));
    } catch (const std::exception &e) {
        MsgFalha(lcFinance(), QStringLiteral("Erro"), QStringLiteral("Não foi possível ler as pessoas cadastradas."),
                 CausaErro(e));
    }
}

void TFormCadContasGenerico::CarregarDescricao()
{
    try {
        // The list depends on the account type: payables offer descriptions of tipo D and
        // receivables those of tipo C.
        CarregarComboSQL(CombDescricao,
                         TClausulaSQL(QStringLiteral("SELECT ID, tituloDescricao AS DESCRICAO FROM tb_Descricao_Contas "
                                                     "WHERE tipo = :TIPO"))
                             .Param(QStringLiteral("TIPO"),
                                    FConfig.Tipo == cPagar ? QStringLiteral("D") : QStringLiteral("C")));
    } catch (const std::exception &e) {
        MsgFalha(lcFinance(), QStringLiteral("Erro"), QStringLiteral("Não foi possível ler as descrições das contas."),
                 CausaErro(e));
    }
}

void TFormCadContasGenerico::CarregarDados(int ID)
{
    // Read into a local account first, so FConta is replaced in one step, either by the full
    // record or by the empty one made below.
    TContaDocumento conta(FConfig.Tipo);
    if (!conta.Carregar(ID)) {
        MsgFalha(lcFinance(), QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao carregar o registro."),
                 conta.Erro());
        // A save then updates this key and fails, rather than making a second account.
        conta = TContaDocumento(FConfig.Tipo);
        conta.ID = ID;
    }
    FConta = conta;
    MostrarConta();
    // Read after MostrarConta has set the combo. ValidarCampos later passes this person to
    // ValidarConta beside the edited account, so it must stay as loaded while the user changes the
    // combo.
    BeneficiarioID = IDSelecionado(CombBeneficiario);
}

// Starts an account from values known elsewhere, such as an order number, its client and its
// value. The signal handlers still copy them into FConta, but under the guard they do not count as
// the user's changes.
void TFormCadContasGenerico::PreencherNovaConta(const QString &orcamento, int pessoaID, double valor)
{
    Preparar();
    TPreenchendoForm preenchendo(m_carregando);
    EdtOrcamento->setText(orcamento);
    SelecionarOuLimpar(CombBeneficiario, pessoaID);
    EdtNValor->setValue(valor);
}

// ---- showing the account ----

void TFormCadContasGenerico::MostrarConta()
{
    TPreenchendoForm preenchendo(m_carregando);
    const TContaDocumento conta = FConta; // the controls write back as they are set
    SelecionarOuLimpar(CombDescricao, conta.DescricaoID);
    SelecionarOuLimpar(CombBeneficiario, conta.PessoaID);
    EdtReferencia->setText(conta.Referencia);
    EdtOrcamento->setText(conta.OrcamentoNumero);
    EdtNotaFiscal->setText(conta.NotaFiscalNumero);
    EdtNValor->setValue(conta.Valor);
    MemoObs->setPlainText(conta.Observacao);
    // Puts back the account exactly as it was. While the controls were being set, their handlers
    // may have changed it, for instance to a zero ID when a stored description is no longer in the
    // list.
    FConta = conta;
    MostrarParcelas();
    MostrarComprovantes();
}

void TFormCadContasGenerico::MostrarParcelas()
{
    // Without the guard, each cell written below would come back through ParcelaEditada as an
    // edit, from a row that is only half filled.
    TPreenchendoForm preenchendo(m_carregando);
    // Painting is held back until all the rows are in, so a long list is drawn once.
    NxGridParcelas->setUpdatesEnabled(false);
    NxGridParcelas->setRowCount(0);
    for (int i = 0; i < FConta.Parcelas.size(); ++i) {
        const TLinhaParcela &p = FConta.Parcelas.at(i);
        const int linha = AdicionarLinha(NxGridParcelas);
        DefinirCelulaInteiro(NxGridParcelas, ColParcela, i + 1, linha);
        // Stored as a date rather than as text, so that the delegate opens the calendar editor and
        // ParcelaEditada can read it back with toDate().
        NxGridParcelas->item(linha, ColVencimento)->setData(Qt::DisplayRole, p.DataVencimento);
        DefinirCelulaFloat(NxGridParcelas, ColValor, p.Valor, linha);
        DefinirCelulaTexto(NxGridParcelas, ColPagamento, p.DataPagamento, linha);
        ColorirParcela(linha);
    }
    NxGridParcelas->setUpdatesEnabled(true);
}

// Paid in bold green; open and due before today in bold red (one due today is not late yet).
void TFormCadContasGenerico::ColorirParcela(int linha)
{
    // Changing a cell's colour or font fires itemChanged too. Without the guard, ParcelaEditada
    // would call this method again for each change and never finish.
    TPreenchendoForm preenchendo(m_carregando);
    const TLinhaParcela &p = FConta.Parcelas.at(linha);
    QColor cor = Qt::black;
    bool negrito = false;
    // Any text that is not blank counts as paid, whether or not it is a date. This test comes
    // first, so an installment paid after its due date is green and not red.
    if (!p.DataPagamento.trimmed().isEmpty()) {
        cor = QColor(0, 128, 0);
        negrito = true;
    } else if (Hoje() > p.DataVencimento) {
        cor = Qt::red;
        negrito = true;
    }
    QFont fonte = NxGridParcelas->font();
    fonte.setBold(negrito);
    for (int c = 0; c < NxGridParcelas->columnCount(); ++c)
        if (QTableWidgetItem *item = NxGridParcelas->item(linha, c)) {
            item->setForeground(cor);
            item->setFont(fonte);
        }
}

void TFormCadContasGenerico::MostrarComprovantes()
{
    TPreenchendoForm preenchendo(m_carregando);
    NxGridDocComprovante->setRowCount(0);
    for (const TDocComprovante &c : FConta.Comprovantes) {
        const QString arquivo = c.CaminhoArquivo();
        // The disk is checked at each redraw: a receipt whose file is gone keeps its row but gets
        // icon 0.
        const bool existe = !arquivo.isEmpty() && QFileInfo(arquivo).isFile();
        AdicionarLinha(NxGridDocComprovante);
        DefinirUltimaCelulaInteiro(NxGridDocComprovante, ColImagem, existe ? IndiceIconeArquivo(c.NomeOrigem) : 0);
        DefinirUltimaCelulaTexto(NxGridDocComprovante, ColNomeArquivo, c.NomeOrigem);
        DefinirUltimaCelulaTexto(NxGridDocComprovante, ColDescricaoDoc, c.DescricaoDocumento);
        DefinirUltimaCelulaTexto(NxGridDocComprovante, ColArquivoAcesso, c.NomeAcesso);
    }
}

void TFormCadContasGenerico::ParcelaEditada(QTableWidgetItem *item)
{
    // The row is used as an index into the list, so a row that has no installment behind it is
    // ignored.
    if (m_carregando > 0 || item->row() >= FConta.Parcelas.size())
        return;
    TLinhaParcela &p = FConta.Parcelas[item->row()];
    switch (item->column()) {
    case ColVencimento:
        p.DataVencimento = item->data(Qt::DisplayRole).toDate();
        break;
    case ColValor:
        p.Valor = item->data(Qt::DisplayRole).toDouble();
        break;
    case ColPagamento:
        p.DataPagamento = item->text().trimmed();
        break;
    default:
        // A change in the number column is not data, so it leaves the account as it is and the
        // form unaltered.
        return;
    }
    // A new due date or payment text can move the row between open, late and paid, so its colours
    // are worked out again.
    ColorirParcela(item->row());
    MarcarAlterado();
}

void TFormCadContasGenerico::ComprovanteEditado(QTableWidgetItem *item)
{
    if (m_carregando > 0 || item->column() != ColDescricaoDoc || item->row() >= FConta.Comprovantes.size())
        return;
    FConta.Comprovantes[item->row()].DescricaoDocumento = item->text();
    MarcarAlterado();
}

void TFormCadContasGenerico::AtualizarAjuda()
{
    // The outer tab is tested first because the inner one keeps its current page while hidden:
    // with Parcelas chosen inside and the receipts in front, the receipts help must win.
    if (PageControl->currentWidget() == TabComprovantes)
        HelpContext = FConfig.AjudaComprovantes;
    else if (PageControlDados->currentWidget() == TabSheet2)
        HelpContext = FConfig.AjudaParcelas;
    else
        HelpContext = FConfig.AjudaInformacoes;
}

void TFormCadContasGenerico::MostrarPrimeirasPaginas()
{
    PageControl->setCurrentWidget(TabDados);
    PageControlDados->setCurrentWidget(TabSheet1);
    // Called directly because Qt sends no currentChanged when the page asked for is already the
    // current one.
    AtualizarAjuda();
}

// Both grids are closed because a redraw removes all the rows, and a value still in an editor
// would be lost with them. The methods that change the lists call this before anything else.
void TFormCadContasGenerico::EncerrarEdicoes()
{
    EncerrarEdicao(NxGridParcelas);
    EncerrarEdicao(NxGridDocComprovante);
}

// ---- installments ----

void TFormCadContasGenerico::BtnGerarParcelasClick()
{
    EncerrarEdicoes();
    if (!FConta.Parcelas.isEmpty()
        && TKVMsgBox::Msg(QStringLiteral("Gerar Parcelas"),
                          QStringLiteral("Já existem parcelas geradas. Se continuar, as existentes serão apagadas. "
                                         "Deseja continuar?"),
                          msgInterrogacao)
            != msgRSim)
        return;
    if (DataVazia(DtInicio->date()))
        return MsgInformacaoEmBranco(QStringLiteral("a data de ínicio"));
    const int qtde = SpnEdtQtdeParcelas->value();
    const auto avisar
        = [](const QString &motivo) { TKVMsgBox::Msg(QStringLiteral("Gerar Parcelas"), motivo, msgAtencao); };
    // Only an account without a value asks for one, as the value of a single installment. Three
    // installments of 150.00 are multiplied in whole cents, 15000 * 3 = 45000, and give the
    // account 450.00 with no fraction error.
    if (ParaCentavos(FConta.Valor) == 0) {
        TFormParcela parcela(this);
        parcela.HelpContext = FConfig.AjudaParcelas;
        if (ExecutarModal(parcela) == QDialog::Accepted) {
            const TCentavos total = ParaCentavos(parcela.EdtValorParcela->value()) * qtde;
            // The editor would show its own maximum in place of a total it cannot hold.
            if (DeCentavos(total) > ValorMaximoMoeda)
                return avisar(QStringLiteral("%1 parcelas de R$ %2 somam R$ %3, mais que o valor máximo de uma conta, "
                                             "R$ %4. Nenhuma parcela foi gerada.")
                                  .arg(qtde)
                                  .arg(FormatarValor(parcela.EdtValorParcela->value()),
                                       FormatarValor(DeCentavos(total)), FormatarValor(ValorMaximoMoeda)));
            // Setting the editor is what carries the total into FConta.Valor, through its
            // valueChanged handler, so it has to happen before GerarParcelas works on FConta.
            EdtNValor->setValue(DeCentavos(total));
        }
    }
    // Nothing is generated from a value of zero or less: the grid is left empty.
    const QString motivo = FConta.GerarParcelas(qtde, SpnEdtAdicionaDias->value(), DtInicio->date());
    // The grid is redrawn whether or not anything was generated, so it always matches the list. An
    // empty reason means success; otherwise the user is told after the redraw.
    MostrarParcelas();
    MarcarAlterado();
    if (!motivo.isEmpty())
        avisar(motivo + QStringLiteral(" Nenhuma parcela foi gerada."));
}

void TFormCadContasGenerico::BtnIncluirParcClick()
{
    EncerrarEdicoes();
    // A new installment starts due today, with no value and unpaid. It goes at the end of the
    // list, which is why the last row is selected below.
    FConta.Parcelas.append({Hoje(), 0, QString()});
    MostrarParcelas();
    NxGridParcelas->setFocus();
    NxGridParcelas->selectRow(NxGridParcelas->rowCount() - 1);
    MarcarAlterado();
}

void TFormCadContasGenerico::BtnDeletarParcClick()
{
    EncerrarEdicoes();
    if (SemSelecao(NxGridParcelas))
        return;
    // Rows count from zero, while the user sees numbers from one, hence the + 1 in the question.
    const int linha = LinhaSelecionada(NxGridParcelas);
    if (!ConfirmarExclusao(QStringLiteral("da parcela ") + QString::number(linha + 1)))
        return;
    FConta.Parcelas.removeAt(linha); // the rest are numbered again by position
    MostrarParcelas();
    MarcarAlterado();
}

// ---- receipts ----

void TFormCadContasGenerico::BtnAdicionarClick()
{
    EncerrarEdicoes();
    QString arquivo;
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Arquivo"), TFormCadGenPessoa::FiltroDocumentos(),
                                 arquivo))
        return;
    TDocComprovante comprovante;
    // The receipt joins the list only after Copiar succeeds. On a failure the list stays as it
    // was, and the cause comes from UltimaFalha().
    if (!TDocComprovante::Copiar(arquivo, comprovante)) {
        MsgFalha(lcFinance(), QStringLiteral("Documentos Digitalizados"),
                 QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo."), UltimaFalha());
        return;
    }
    FConta.Comprovantes.append(comprovante);
    MostrarComprovantes();
    // An added receipt is a change: closing asks before it is lost.
    MarcarAlterado();
}

void TFormCadContasGenerico::BtnDeletarClick()
{
    EncerrarEdicoes();
    if (SemSelecao(NxGridDocComprovante))
        return;
    const int linha = LinhaSelecionada(NxGridDocComprovante);
    if (!ConfirmarExclusao(FConta.Comprovantes.at(linha).NomeOrigem))
        return;
    // The stored file stays in the receipts folder.
    FConta.Comprovantes.removeAt(linha);
    MostrarComprovantes();
    MarcarAlterado();
}

void TFormCadContasGenerico::NxGridDocComprovanteCellDblClick()
{
    const int linha = LinhaSelecionada(NxGridDocComprovante);
    // Covers a double click with no selected row, which gives a negative number, as well as a row
    // past the end of the list.
    if (linha < 0 || linha >= FConta.Comprovantes.size())
        return;
    const TDocComprovante &c = FConta.Comprovantes.at(linha);
    // A stored name that would leave the receipts folder gives no path at all.
    const QString arquivo = c.CaminhoArquivo();
    // The file may have been moved or deleted since the grid was drawn, so it is checked again
    // just before opening; otherwise the message below names it.
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) {
        AbrirArquivo(arquivo);
        return;
    }
    TKVMsgBox::Msg(QStringLiteral("Arquivo não existe"),
                   QStringLiteral("O arquivo \"#1\" não existe mais no diretório das imagens digitalizadas. Verifique "
                                  "se o diretório do caminho não foi modificado."),
                   msgAtencao, {c.NomeOrigem});
}

// ---- descriptions and persons ----

void TFormCadContasGenerico::BtnAddDescricaoClick()
{
    // The list is read again however the dialog was closed, since descriptions may have changed in
    // it. The earlier choice is then put back under the guard, so a visit to that form alone does
    // not mark the account as changed.
    const int lembrada = IDSelecionado(CombDescricao);
    TFormCadDescricaoConta form(this);
    ExecutarModal(form);
    TPreenchendoForm preenchendo(m_carregando);
    CarregarDescricao();
    SelecionarOuLimpar(CombDescricao, lembrada);
}

void TFormCadContasGenerico::CadastrarPessoa(TTipoCad papel)
{
    // Each role has its own right to include records. caCliente and caEmpresa keep this first
    // value, and naming them in the switch lets the compiler point out a role added later without
    // a case.
    TPermissaoAcesso direito = paClienteIncluir;
    switch (papel) {
    case caFabricante:
        direito = paFabricanteIncluir;
        break;
    case caFornecedor:
        direito = paFornecedorIncluir;
        break;
    case caFuncionario:
        direito = paFuncionarioIncluir;
        break;
    case caCliente:
    case caEmpresa:
        break;
    }
    const QString formulario = FormularioCadastroPapel(papel);
    // Nothing opens unless the form is registered and the user holds the right for that role.
    if (!FormularioRegistrado(formulario) || !PermissaoConcedida(direito))
        return;
    const int lembrada = IDSelecionado(CombBeneficiario);
    TParamCadastroPessoa p;
    p.Status = mNovo;
    // p carries data both ways: the status goes in, and RegistroAlterado and IDPessoa are read
    // from it afterwards. With no record changed, the combo is left alone.
    AbrirFormulario(formulario, this, p);
    if (!p.RegistroAlterado)
        return;
    {
        // The guard covers only the reload and ends with this block, so the selection that follows
        // is treated as a real change.
        TPreenchendoForm preenchendo(m_carregando);
        CarregarPessoas();
    }
    // The person just registered is the one the user wanted here.
    SelecionarOuLimpar(CombBeneficiario, p.IDPessoa > 0 ? p.IDPessoa : lembrada);
    MarcarAlterado();
}

// ---- saving ----

bool TFormCadContasGenerico::ValidarCampos()
{
    // The installments are checked first and the account as a whole only if they raise nothing, so
    // the user sees one warning at a time. A warning stops the save; the value adjustment further
    // down only informs and lets it go on.
    TAvisoConta aviso = LerParcelas(FConta);
    if (aviso.Vazio())
        aviso = ValidarConta(FConta, BeneficiarioID);
    if (!aviso.Vazio()) {
        Avisar(aviso);
        return false;
    }
    if (AjustarValorAsParcelas(FConta)) {
        Avisar(AvisoValorAlterado());
        // FConta already has the adjusted value, so the editor is only catching up and must not
        // mark a change of its own.
        TPreenchendoForm preenchendo(m_carregando);
        EdtNValor->setValue(FConta.Valor);
    }
    return true;
}

bool TFormCadContasGenerico::SalvarDados()
{
    // The account keeps what was stored (its new key, values at the cent) only once the whole
    // save committed: a failure leaves it, and the form, with every edit.
    const TContaDocumento antes = FConta;
    // The lambda does the storing and hands the account's key back through id. Returning false
    // makes the whole save fail.
    const bool gravou = GravarRegistro([this](int &id) {
        if (!FConta.Salvar())
            return false;
        id = FConta.ID;
        return true;
    });
    // Without this, a new account could keep a key that was never committed, and the next attempt
    // would try to update a record that does not exist.
    if (!gravou)
        FConta = antes;
    return gravou;
}

void TFormCadContasGenerico::RegistroGravado(int id, bool novo)
{
    Q_UNUSED(novo);
    // From here on the form stands for the stored record, so a new account that was just saved is
    // treated as an existing one.
    IDAtivo = id;
    MostrarConta(); // what was stored, at the cent
    // The stored person becomes the one the next validation compares with.
    BeneficiarioID = IDSelecionado(CombBeneficiario);
}

// Goes back to a blank new account of the same type. The start date returns to blank, while the
// number of installments and the month step keep their last values.
void TFormCadContasGenerico::LimparCampos()
{
    TPreenchendoForm preenchendo(m_carregando);
    FConta = TContaDocumento(FConfig.Tipo);
    MostrarConta();
    DtInicio->setDate(DataZero());
    Status = mNovo;
    Alterado = false;
    // No person has been stored yet for the new account.
    BeneficiarioID = -1;
    MostrarPrimeirasPaginas();
    CombDescricao->setFocus();
}
