/*
 * Builds every control of the product form and connects its signals; loading, field rules and
 * saving are left to other methods of the class. The constructor makes the outer tabs first,
 * because CriarPaginaInformacoes and CriarPaginaTags use them as parents, and runs LigarEventos
 * last, when the controls it connects exist. From then on a change in an editor marks the record
 * as altered, a button or menu action goes to its handler, and leaving the code or name field, or
 * a key in the tag grid, passes through eventFilter. The helpers at the top keep ranges, widths
 * and alignment equal among controls of one kind.
 */
#include "registries/forms/frmCadProduto.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uFuncoes.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/forms/uEditorMoeda.h"
#include "registries/uProduto.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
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

// Layout of the product form: the constructor is its design.

namespace {

// The combo comes back empty. FormCreate fills the four lists, and that has to happen before
// CarregarProduto selects an ID in them.
QComboBox *CriarCombo(QWidget *pai, const char *nome)
{
    auto *c = Criar<QComboBox>(pai, nome);
    c->setMinimumWidth(260);
    return c;
}

// The caller gives the lower limit because the two users differ: the stock may go down to -99999,
// the warning quantity starts at 0. The spin box clamps what code sets as well as what is typed,
// so setValue(120000) shows 99999.
QDoubleSpinBox *CriarQuantidade(QWidget *pai, const char *nome, double minimo)
{
    auto *s = Criar<QDoubleSpinBox>(pai, nome);
    // The number format comes from LocaleBR() and not from the system, so quantities look alike on
    // every machine.
    s->setLocale(LocaleBR());
    s->setDecimals(2);
    s->setRange(minimo, 99999);
    s->setAlignment(Qt::AlignRight);
    s->setFixedWidth(120);
    return s;
}

// Whole numbers from 0 to 99999, shared by the three sizes in millimetres and the amperage. There
// is no unit in the box itself; the labels carry it.
QSpinBox *CriarMedida(QWidget *pai, const char *nome)
{
    auto *s = Criar<QSpinBox>(pai, nome);
    s->setRange(0, 99999);
    s->setAlignment(Qt::AlignRight);
    s->setFixedWidth(120);
    return s;
}

} // namespace

// No product is read here. FormCreate fills the lists and FormShow loads the record, after the
// opener has set Status and IDProduto, so a form that was only constructed has empty combos and no
// ID.
TFormCadProduto::TFormCadProduto(QWidget *parent)
    : TFormCadRegistro(parent)
{
    setObjectName(QStringLiteral("FormCadProduto"));
    LblTitulo->setText(QStringLiteral("Cadastro de Produto"));
    LblDescricao->setText(QStringLiteral("Cadastra os produtos no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_produto")));
    // The help topic of the first tab. PgCadProdutosChange replaces it when another tab comes to
    // the front.
    HelpContext = 134;

    PgCadProdutos = Criar<QTabWidget>(Conteudo, "PgCadProdutos");
    TabInfo = Criar<QWidget>(PgCadProdutos, "TabInfo");
    TabObs = Criar<QWidget>(PgCadProdutos, "TabObs");
    TabTags = Criar<QWidget>(PgCadProdutos, "TabTags");
    const ImageList &l16 = dtmPrincipal().ImgLista16;
    // Finds an icon by its name in the 16-pixel list. It holds l16 by reference, so it is for use
    // inside this function only.
    const auto icone = [&l16](const char *nome) { return l16.icon(l16.indexOf(QString::fromLatin1(nome))); };
    // The order of these three calls is relied on elsewhere: PgCadProdutosChange picks the help
    // topic by tab index, and FormShow opens index 0. A tab added or moved here needs the same
    // change in that table.
    PgCadProdutos->addTab(TabInfo, icone("img16_info"), QStringLiteral("Informações"));
    PgCadProdutos->addTab(TabObs, icone("img16_obs"), QStringLiteral("Observações"));
    PgCadProdutos->addTab(TabTags, icone("img16_tags"), QStringLiteral("Tags (Palavras Chaves)"));

    MemoObs = CriarMemo(TabObs, "MemoObs");
    auto *obs = new QVBoxLayout(TabObs);
    obs->setContentsMargins(8, 8, 8, 8);
    obs->addWidget(MemoObs);

    CriarPaginaInformacoes();
    CriarPaginaTags();
    Contador = QStringLiteral("tb_Produto"); // products and services share it
    DefinirDireitoIncluir(paProdutoIncluir);
    TipoErroIncluir = msgAtencao;

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->addWidget(PgCadProdutos);
    // Connected after the controls have their starting values, so the setChecked(true) calls in
    // the page builders do not count as edits, and the first addTab does not reach
    // PgCadProdutosChange.
    LigarEventos();
    resize(720, 520);
}

void TFormCadProduto::CriarPaginaInformacoes()
{
    // Left: the picture and its button; right: the ID, active and prices; below, the inner pages.
    ImgProduto = Criar<QLabel>(TabInfo, "ImgProduto");
    // MostrarImagem scales the picture to fit 64 x 64, which leaves 4 pixels on each side for the
    // frame and some air. Change both sizes together.
    ImgProduto->setFixedSize(72, 72);
    ImgProduto->setAlignment(Qt::AlignCenter);
    ImgProduto->setFrameShape(QFrame::StyledPanel);
    // Without this policy the label would not emit customContextMenuRequested, and the right click
    // connected in LigarEventos would open nothing.
    ImgProduto->setContextMenuPolicy(Qt::CustomContextMenu);
    ImgProduto->setToolTip(QStringLiteral("Clique com o botão direito para alterar a imagem"));

    // One menu serves both the right click on the picture and the button below it, so an action
    // added here appears in both places.
    PMOpcaoImg = Criar<QMenu>(this, "PMOpcaoImg");
    MNItemObterImagem = PMOpcaoImg->addAction(QStringLiteral("Obter Imagem Local"));
    MNItemObterImagem->setObjectName(QStringLiteral("MNItemObterImagem"));
    // FormKeyDown also maps F2, F3 and F4 to the same three handlers while the first tab is in
    // front. A different key has to be changed there too.
    MNItemObterImagem->setShortcut(Qt::Key_F2);
    MNItemObterImagemURL = PMOpcaoImg->addAction(QStringLiteral("Obter Imagem URL"));
    MNItemObterImagemURL->setObjectName(QStringLiteral("MNItemObterImagemURL"));
    MNItemObterImagemURL->setShortcut(Qt::Key_F3);
    MNItemObterImagemBiblioteca = PMOpcaoImg->addAction(QStringLiteral("Obter Imagem Biblioteca"));
    MNItemObterImagemBiblioteca->setObjectName(QStringLiteral("MNItemObterImagemBiblioteca"));
    MNItemObterImagemBiblioteca->setShortcut(Qt::Key_F4);
    PMOpcaoImg->addSeparator();
    P1 = PMOpcaoImg->addAction(QStringLiteral("Padrão (default)"));
    P1->setObjectName(QStringLiteral("P1"));
    // Qt may hide shortcuts in context menus, depending on the platform. This keeps the key names
    // visible beside the items.
    for (QAction *a : PMOpcaoImg->actions())
        a->setShortcutVisibleInContextMenu(true);

    BtnVerPerfil = Criar<QToolButton>(TabInfo, "BtnVerPerfil");
    BtnVerPerfil->setText(QStringLiteral("Alterar"));
    BtnVerPerfil->setMenu(PMOpcaoImg);
    // A press opens the menu at once, so the button has no clicked handler of its own.
    BtnVerPerfil->setPopupMode(QToolButton::InstantPopup);
    BtnVerPerfil->setFixedWidth(72);

    auto *lblID = new QLabel(QStringLiteral("ID:"), TabInfo);
    // Blank until FormShow, which writes the ID of the loaded product or, for a new one, the
    // number given by ObterProximoID.
    LblProdutoID = Criar<QLabel>(TabInfo, "LblProdutoID");
    LblProdutoID->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F3F66;"));
    ChkAtivo = Criar<QCheckBox>(TabInfo, "ChkAtivo");
    ChkAtivo->setText(QStringLiteral("Ativo"));
    // A new product starts active; LimparCampos goes back to the same value, so the two defaults
    // must agree.
    ChkAtivo->setChecked(true);
    EdtValor = CriarEditorMoeda(TabInfo, QStringLiteral("EdtValor"));
    EdtPrecoCompra = CriarEditorMoeda(TabInfo, QStringLiteral("EdtPrecoCompra"));

    // Created without a parent. It gets its owner at the end of this method, when addLayout puts
    // it into the layout of TabInfo.
    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    // The picture covers rows 0 to 2, beside the ID and the two prices, which leaves row 3 for its
    // button.
    topo->addWidget(ImgProduto, 0, 0, 3, 1, Qt::AlignTop);
    topo->addWidget(BtnVerPerfil, 3, 0, Qt::AlignTop);
    topo->addWidget(lblID, 0, 1, Qt::AlignRight);
    topo->addWidget(LblProdutoID, 0, 2);
    topo->addWidget(ChkAtivo, 0, 4, Qt::AlignRight);
    topo->addWidget(CriarRotulo(QStringLiteral("Valor:"), TabInfo), 1, 1);
    topo->addWidget(EdtValor, 1, 2);
    topo->addWidget(CriarRotulo(QStringLiteral("Preço Compra:"), TabInfo), 2, 1);
    topo->addWidget(EdtPrecoCompra, 2, 2);
    // Column 3 holds no control and takes the spare width, so the prices stay next to their labels
    // and ChkAtivo, in column 4, is pushed to the right edge.
    topo->setColumnStretch(3, 1);

    // Dados must stay the first inner tab: FormShow selects index 0 and then puts the focus on
    // EdtCodigo, which lives there.
    PgInfo = Criar<QTabWidget>(TabInfo, "PgInfo");
    TabDados = Criar<QWidget>(PgInfo, "TabDados");
    TabEstoque = Criar<QWidget>(PgInfo, "TabEstoque");
    TabInfAdicionais = Criar<QWidget>(PgInfo, "TabInfAdicionais");
    const ImageList &l16 = dtmPrincipal().ImgLista16;
    const auto icone = [&l16](const char *nome) { return l16.icon(l16.indexOf(QString::fromLatin1(nome))); };
    PgInfo->addTab(TabDados, icone("img16_dados"), QStringLiteral("Dados"));
    PgInfo->addTab(TabEstoque, icone("img16_estoque"), QStringLiteral("Estoque"));
    PgInfo->addTab(TabInfAdicionais, icone("img16_medidas"), QStringLiteral("Medidas"));

    // "Dados"
    EdtCodigo = Criar<QLineEdit>(TabDados, "EdtCodigo");
    // The text names a field of TProduto, not the control. For the product name below that field
    // is "nomeItem", although the form reads the name from Descricao.
    LimitarTamanho<TProduto>(EdtCodigo, QStringLiteral("codigo"));
    EdtProduto = Criar<QLineEdit>(TabDados, "EdtProduto");
    LimitarTamanho<TProduto>(EdtProduto, QStringLiteral("nomeItem"));
    CombUnMedida = CriarCombo(TabDados, "CombUnMedida");
    BtnUnMedida
        = CriarBotaoAdicionar(TabDados, QStringLiteral("BtnUnMedida"), QStringLiteral("Adicionar Unidade Medida"));
    CombFabricante = CriarCombo(TabDados, "CombFabricante");
    BtnAddFabricante
        = CriarBotaoAdicionar(TabDados, QStringLiteral("BtnAddFabricante"), QStringLiteral("Adicionar Fabricante"));
    // Manufacturer and supplier have an edit button besides the add button; unit and category can
    // only be added from here.
    BtnEditarFab = BotaoGrid(TabDados, "BtnEditarFab", "img24_editar", QStringLiteral("Editar Fabricante"));
    CombFornecedor = CriarCombo(TabDados, "CombFornecedor");
    BtnAddFornecedor
        = CriarBotaoAdicionar(TabDados, QStringLiteral("BtnAddFornecedor"), QStringLiteral("Adicionar Fornecedor"));
    BtnEditarFornc = BotaoGrid(TabDados, "BtnEditarFornc", "img24_editar", QStringLiteral("Editar Fornecedor"));
    CombCategoria = CriarCombo(TabDados, "CombCategoria");
    BtnAddCategoria
        = CriarBotaoAdicionar(TabDados, QStringLiteral("BtnAddCategoria"), QStringLiteral("Adicionar Categoria"));
    // Makes the edit buttons match the add button, but not smaller than 28 x 26. expandedTo takes
    // the larger value in each direction, so a hint of 24 x 30 gives 28 x 30. BtnAddFabricante
    // must exist by now.
    for (QPushButton *b : {BtnEditarFab, BtnEditarFornc})
        b->setFixedSize(BtnAddFabricante->sizeHint().expandedTo(QSize(28, 26)));
    QGridLayout *dados = Grade(TabDados);
    dados->addWidget(CriarRotulo(QStringLiteral("Código:"), TabDados), 0, 0);
    // Spans columns 1 to 3, so the code and the name run as wide as a combo together with its
    // buttons.
    dados->addWidget(EdtCodigo, 0, 1, 1, 3);
    dados->addWidget(CriarRotulo(QStringLiteral("Produto:"), TabDados), 1, 0);
    dados->addWidget(EdtProduto, 1, 1, 1, 3);
    dados->addWidget(CriarRotulo(QStringLiteral("Unidade Medida:"), TabDados), 2, 0);
    dados->addWidget(CombUnMedida, 2, 1);
    dados->addWidget(BtnUnMedida, 2, 2);
    dados->addWidget(CriarRotulo(QStringLiteral("Fabricante:"), TabDados), 3, 0);
    dados->addWidget(CombFabricante, 3, 1);
    dados->addWidget(BtnAddFabricante, 3, 2);
    dados->addWidget(BtnEditarFab, 3, 3, Qt::AlignLeft);
    dados->addWidget(CriarRotulo(QStringLiteral("Fornecedor:"), TabDados), 4, 0);
    dados->addWidget(CombFornecedor, 4, 1);
    dados->addWidget(BtnAddFornecedor, 4, 2);
    dados->addWidget(BtnEditarFornc, 4, 3, Qt::AlignLeft);
    dados->addWidget(CriarRotulo(QStringLiteral("Categoria:"), TabDados), 5, 0);
    dados->addWidget(CombCategoria, 5, 1);
    dados->addWidget(BtnAddCategoria, 5, 2);
    // The combos take the spare width, and the empty row 6 takes the spare height. Without that
    // row the fields would spread over the whole tab. The other two tabs use the same device.
    dados->setColumnStretch(1, 1);
    dados->setRowStretch(6, 1);

    // "Estoque"
    SpnEdtQtdeEstoque = CriarQuantidade(TabEstoque, "SpnEdtQtdeEstoque", -99999);
    SpnEdtQtdeMinimaAvisar = CriarQuantidade(TabEstoque, "SpnEdtQtdeMinimaAvisar", 0);
    ChkVerificaEstoque = Criar<QCheckBox>(TabEstoque, "ChkVerificaEstoque");
    ChkVerificaEstoque->setText(QStringLiteral("Verificar estoque"));
    QGridLayout *estoque = Grade(TabEstoque);
    estoque->addWidget(CriarRotulo(QStringLiteral("Qtde Estoque:"), TabEstoque), 0, 0);
    estoque->addWidget(SpnEdtQtdeEstoque, 0, 1);
    estoque->addWidget(CriarRotulo(QStringLiteral("Qtde Mínima Avisar:"), TabEstoque), 1, 0);
    estoque->addWidget(SpnEdtQtdeMinimaAvisar, 1, 1);
    estoque->addWidget(ChkVerificaEstoque, 2, 1);
    estoque->setColumnStretch(2, 1);
    estoque->setRowStretch(3, 1);

    // "Medidas"
    SpnEdtMedidaAltura = CriarMedida(TabInfAdicionais, "SpnEdtMedidaAltura");
    SpnEdtMedidaLargura = CriarMedida(TabInfAdicionais, "SpnEdtMedidaLargura");
    SpnEdtMedidaProfundidade = CriarMedida(TabInfAdicionais, "SpnEdtMedidaProfundidade");
    SpnAmperagem = CriarMedida(TabInfAdicionais, "SpnAmperagem");
    ChkUtilizarCalculo = Criar<QCheckBox>(TabInfAdicionais, "ChkUtilizarCalculo");
    ChkUtilizarCalculo->setText(QStringLiteral("Utilizar altura para cálculos de dimensão do quadro/painel"));
    // On by default, as LimparCampos sets it again; a loaded product replaces it with
    // CalcularMedidas.
    ChkUtilizarCalculo->setChecked(true);
    QGridLayout *medidas = Grade(TabInfAdicionais);
    medidas->addWidget(CriarRotulo(QStringLiteral("Altura (mm):"), TabInfAdicionais), 0, 0);
    medidas->addWidget(SpnEdtMedidaAltura, 0, 1);
    medidas->addWidget(CriarRotulo(QStringLiteral("Largura (mm):"), TabInfAdicionais), 1, 0);
    medidas->addWidget(SpnEdtMedidaLargura, 1, 1);
    medidas->addWidget(CriarRotulo(QStringLiteral("Profundidade(mm):"), TabInfAdicionais), 2, 0);
    medidas->addWidget(SpnEdtMedidaProfundidade, 2, 1);
    medidas->addWidget(CriarRotulo(QStringLiteral("Amperagem(A):"), TabInfAdicionais), 0, 2);
    medidas->addWidget(SpnAmperagem, 0, 3);
    medidas->addWidget(ChkUtilizarCalculo, 3, 0, 1, 4);
    medidas->setColumnStretch(4, 1);
    medidas->setRowStretch(4, 1);

    auto *info = new QVBoxLayout(TabInfo);
    info->setContentsMargins(8, 8, 8, 8);
    info->addLayout(topo);
    // The stretch gives the inner tabs all the spare height, while the picture and price area
    // keeps its natural size.
    info->addWidget(PgInfo, 1);
}

void TFormCadProduto::CriarPaginaTags()
{
    // The column order must match TColunaTag in frmCadProdutoRegras.cpp: the number is column 0
    // and the tag column 1.
    NxGridTags = CriarGrid(TabTags, "NxGridTags",
                           {{QStringLiteral("NxColItem"), QStringLiteral("Item"), tcInteiro, 60},
                            {QStringLiteral("NxColTags"), QStringLiteral(" Tags"), tcTexto, 0}});
    // Typing on a tag cell starts the edit at once. Insert and Delete do not get that far, because
    // eventFilter takes them first.
    NxGridTags->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    // The filter sees Insert and Delete before the table does. While a cell is being edited its
    // editor has the focus, so Delete removes characters there and not the row.
    NxGridTags->installEventFilter(this);
    auto *ajuda = new QLabel(TabTags);
    ajuda->setObjectName(QStringLiteral("LblAjudaTags"));
    ajuda->setWordWrap(true);
    // The label shows rich text, so the angle brackets around the key names have to be escaped or
    // they would be read as tags.
    ajuda->setText(QStringLiteral("<b>Acões Teclado:</b><br>tecla &lt;INSERT&gt; = Inserir tags<br>"
                                  "tecla &lt;DELETE&gt; = Deletar tags<br><br>"
                                  "As tags complementam a busca de produtos: um produto é encontrado também por "
                                  "qualquer uma das suas palavras chaves. Os acentos são removidos automaticamente."));
    ajuda->setFixedWidth(210);
    ajuda->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *h = new QHBoxLayout(TabTags);
    h->setContentsMargins(8, 8, 8, 8);
    h->addWidget(NxGridTags, 1);
    h->addWidget(ajuda);
}

// Must run once only. These connections are not unique, so a second call would make one click open
// its dialog twice.
void TFormCadProduto::LigarEventos()
{
    connect(BtnUnMedida, &QPushButton::clicked, this, &TFormCadProduto::BtnUnMedidaClick);
    connect(BtnAddCategoria, &QPushButton::clicked, this, &TFormCadProduto::BtnAddCategoriaClick);
    connect(BtnAddFabricante, &QPushButton::clicked, this, &TFormCadProduto::BtnAddFabricanteClick);
    connect(BtnAddFornecedor, &QPushButton::clicked, this, &TFormCadProduto::BtnAddFornecedorClick);
    connect(BtnEditarFab, &QPushButton::clicked, this, &TFormCadProduto::BtnEditarFabClick);
    connect(BtnEditarFornc, &QPushButton::clicked, this, &TFormCadProduto::BtnEditarForncClick);
    connect(MNItemObterImagem, &QAction::triggered, this, &TFormCadProduto::MNItemObterImagemClick);
    connect(MNItemObterImagemURL, &QAction::triggered, this, &TFormCadProduto::MNItemObterImagemURLClick);
    connect(MNItemObterImagemBiblioteca, &QAction::triggered, this, &TFormCadProduto::MNItemObterImagemBibliotecaClick);
    connect(P1, &QAction::triggered, this, &TFormCadProduto::P1Click);
    // The signal gives a point relative to the label, while popup expects screen coordinates,
    // hence the mapping.
    connect(ImgProduto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PMOpcaoImg->popup(ImgProduto->mapToGlobal(p)); });
    connect(PgCadProdutos, &QTabWidget::currentChanged, this, &TFormCadProduto::PgCadProdutosChange);

    // Every editor marks the record as changed; the name also retitles the window.
    for (QLineEdit *e : {EdtCodigo, EdtProduto})
        connect(e, &QLineEdit::textChanged, this, [this] {
            // textChanged fires for setText as well as for typing, so the title also follows a
            // product that is loaded or cleared.
            MarcarAlterado();
            AtualizarTitulo(EdtProduto->text());
        });
    // The signals in these loops fire for values set by code too. Code that fills the controls
    // therefore holds a TPreenchendoForm while it does so.
    for (QCheckBox *c : {ChkAtivo, ChkUtilizarCalculo, ChkVerificaEstoque})
        LigarAlteracao(c, &QCheckBox::toggled);
    for (QDoubleSpinBox *s : {EdtValor, EdtPrecoCompra, SpnEdtQtdeEstoque, SpnEdtQtdeMinimaAvisar})
        LigarAlteracao(s, &QDoubleSpinBox::valueChanged);
    for (QSpinBox *s : {SpnEdtMedidaAltura, SpnEdtMedidaLargura, SpnEdtMedidaProfundidade, SpnAmperagem})
        LigarAlteracao(s, &QSpinBox::valueChanged);
    // Refilling a list also moves its current index, so the reloads behind the add buttons need
    // that same guard.
    for (QComboBox *c : {CombUnMedida, CombFabricante, CombFornecedor, CombCategoria})
        LigarAlteracao(c, &QComboBox::currentIndexChanged);
    LigarAlteracao(MemoObs, &QPlainTextEdit::textChanged);
    // itemChanged comes for any cell, the row numbers included. Code that adds, removes or numbers
    // rows blocks the grid's signals first, or it would land here.
    connect(NxGridTags, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Tags are kept in upper case, as typed.
        const QString maiusculo = item->text().toUpper();
        // setText raises itemChanged again, and this test ends the recursion: "cabo" becomes
        // "CABO", the nested call finds nothing to change, and both calls mark the record.
        if (item->text() != maiusculo)
            item->setText(maiusculo);
        MarcarAlterado();
    });
    // Leaving either field is noticed through the FocusOut event in eventFilter, which runs
    // EdtCodigoExit or EdtProdutoExit.
    EdtCodigo->installEventFilter(this);
    EdtProduto->installEventFilter(this);
}
