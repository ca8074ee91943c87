/*
 * Dialog that edits one electrical board of a budget: its products, its circuits and an
 * observation, with cost and sale totals. Quadro is the working copy and the grids are drawn from
 * it, so a grid row is also the index in Quadro.Itens or Quadro.Circuitos. FCarregando separates
 * filling the widgets from user edits, and Alterado makes closing ask about saving. SalvarQuadro
 * collects the header and observation fields into a copy and adopts it once stored. On a locked
 * budget the observation stays editable and has its own save.
 */
#include "budgets/forms/frmAddQuadro.h"

#include "budgets/forms/frmAddQuadroItem.h"
#include "budgets/forms/frmCalculoQDBarramento.h"
#include "budgets/forms/uPainelOrcamento.h"
#include "budgets/forms/uPesquisaProdutos.h"
#include "budgets/uEtiqueta.h"
#include "budgets/uEtiquetasCircuitos.h"
#include "budgets/uOrcamentoItem.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/ImageList.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "registries/uProduto.h"

#include <QActionGroup>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These are column positions in NxGridListagem, so the order must match the list given to
// DefinirColunas in MontarItens. A column inserted in one place alone would shift the values after
// it into the wrong cells.
enum ColunaItem {
    ColID,
    ColItem,
    ColImgRef,
    ColQtde,
    ColSigla,
    ColProduto,
    ColValorUnitario,
    ColValor,
    ColNomeProduto,
    ColArqImg,
    ColQtdeTotal,
    ColAltura,
    ColLargura,
    ColProfundidade,
    ColIDCategoria,
    ColAmperagem,
};

// Same rule for NxGridCircuito. MostrarCircuitos also walks exactly three columns to make cells
// editable, so a fourth would need that loop changed too.
enum ColunaCircuito { ColCircuito, ColDescricaoCircuito, ColFonte };

constexpr int AjudaItens = 155;
constexpr int AjudaCircuitos = 180;
constexpr int AjudaObservacao = 195;
constexpr int FonteMinima = 5;
constexpr int FonteMaxima = 72;
constexpr int FontePadrao = 8;

// Buttons in a dialog are auto-default unless told otherwise, and Enter in a text field would then
// press one of them; switching it off leaves Enter to the fields. A negative icone means no icon.
// The parent owns the button.
QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto, int icone = -1)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    if (icone >= 0)
        b->setIcon(dtmPrincipal().ImgLista16.icon(icone));
    return b;
}

QLabel *Legenda(QWidget *pai, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("color: #404040;"));
    return l;
}

// The minimum width is measured on a large amount, so the header line does not shift each time a
// total gains digits.
QLabel *Valor(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(QStringLiteral("0,00"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,00")));
    return l;
}

// True for the area itself and for its descendants in the same window. A null widget or area
// counts as outside, so callers need no check of their own.
bool Dentro(const QWidget *w, const QWidget *area)
{
    return w && area && (w == area || area->isAncestorOf(w));
}

} // namespace

// The three pages and the header are built first and the form-level signals connected last.
// Initial values, such as quantity 1, therefore reach no handler that would use a widget not yet
// created or mark the board as changed.
TFormAddQuadro::TFormAddQuadro(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormAddQuadro"));
    LblTitulo->setText(QStringLiteral("Adicionar quadros ou painéis elétricos"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Adiciona quadros ou painéis elétricos no orçamento do sistema"));
    DefinirLogo(13);
    HelpContext = AjudaItens;

    PgQuadros = new QTabWidget(Conteudo);
    PgQuadros->setObjectName(QStringLiteral("PgQuadros"));
    PgQuadros->addTab(MontarItens(), QStringLiteral("Itens Quadro/Painel"));
    PgQuadros->addTab(MontarCircuitos(), QStringLiteral("Identificação Circuitos"));
    PgQuadros->addTab(MontarObservacao(), QStringLiteral("Observação"));

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->addWidget(MontarCabecalho());
    layout->addWidget(PgQuadros, 1);
    resize(1000, 680);

    connect(PgQuadros, &QTabWidget::currentChanged, this, &TFormAddQuadro::PgQuadrosChange);
    connect(EdtNomeQuadro, &QLineEdit::textChanged, this, [this](const QString &nome) {
        MarcarAlterado();
        setWindowTitle(nome.isEmpty() ? LblTitulo->text() : nome);
    });
    connect(EdtFolhaProjeto, &QLineEdit::textChanged, this, &TFormAddQuadro::MarcarAlterado);
    connect(SpnEdtQtdeItem, &QSpinBox::valueChanged, this, &TFormAddQuadro::SpnEdtQtdeItemChange);
    // The totals are recalculated even while loading, and that writes into Quadro; MostrarQuadro
    // works from a copy for this reason. Just the changed mark is held back by FCarregando.
    connect(EdtNFator, &QDoubleSpinBox::valueChanged, this, [this] {
        CalcularTotaisQuadro();
        MarcarAlterado();
    });
    connect(MemoObservacao, &QPlainTextEdit::textChanged, this, &TFormAddQuadro::MarcarAlterado);
    connect(BtnFullScreen, &QPushButton::clicked, this, [this] { isMaximized() ? showNormal() : showMaximized(); });
}

TFormAddQuadro::~TFormAddQuadro()
{
    // FormCreate put this form on the application as an event filter; it is taken off before the
    // members the filter reads are destroyed.
    qApp->removeEventFilter(this);
}

QWidget *TFormAddQuadro::MontarCabecalho()
{
    auto *painel = new QWidget(Conteudo);
    EdtNomeQuadro = new QLineEdit(painel);
    EdtNomeQuadro->setObjectName(QStringLiteral("EdtNomeQuadro"));
    EdtNomeQuadro->setToolTip(QStringLiteral("NOME DO QUADRO / PAINEL"));
    EdtNomeQuadro->setPlaceholderText(EdtNomeQuadro->toolTip());
    EdtNomeQuadro->setMinimumWidth(260);
    EdtFolhaProjeto = new QLineEdit(painel);
    EdtFolhaProjeto->setObjectName(QStringLiteral("EdtFolhaProjeto"));
    EdtFolhaProjeto->setToolTip(QStringLiteral("FOLHA PROJETO"));
    EdtFolhaProjeto->setPlaceholderText(EdtFolhaProjeto->toolTip());
    SpnEdtQtdeItem = new QSpinBox(painel);
    SpnEdtQtdeItem->setObjectName(QStringLiteral("SpnEdtQtdeItem"));
    SpnEdtQtdeItem->setRange(0, 999); // 0 typed goes back to 1
    DefinirTag(SpnEdtQtdeItem, 1); // keeps its range when the form is standardised
    SpnEdtQtdeItem->setValue(1);
    SpnEdtQtdeItem->setToolTip(QStringLiteral("Qtde"));
    EdtNFator = new QDoubleSpinBox(painel);
    EdtNFator->setObjectName(QStringLiteral("EdtNFator"));
    EdtNFator->setLocale(LocaleBR());
    EdtNFator->setRange(0, 9999);
    EdtNFator->setDecimals(2);
    EdtNFator->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EdtNFator->setFixedWidth(70);
    LblTotalCusto = Valor(painel, "LblTotalCusto");
    LblTotalVenda = Valor(painel, "LblTotalVenda");
    BtnFullScreen = Botao(painel, "BtnFullScreen", QString());
    BtnFullScreen->setToolTip(QStringLiteral("Tela Cheia / Normal"));
    BtnFullScreen->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));

    // Name, the sheet stretched to fill, then the factor and the two totals.
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(3);
    linha->addWidget(EdtNomeQuadro);
    linha->addWidget(EdtFolhaProjeto, 1);
    linha->addSpacing(15);
    linha->addWidget(Legenda(painel, QStringLiteral("Qtde")));
    linha->addWidget(SpnEdtQtdeItem);
    linha->addSpacing(15);
    linha->addWidget(Legenda(painel, QStringLiteral("Fator%")));
    linha->addWidget(EdtNFator);
    linha->addSpacing(15);
    linha->addWidget(Legenda(painel, QStringLiteral("Custo:")));
    linha->addWidget(LblTotalCusto);
    linha->addSpacing(15);
    linha->addWidget(Legenda(painel, QStringLiteral("Total Venda:")));
    linha->addWidget(LblTotalVenda);
    linha->addSpacing(15);
    linha->addWidget(BtnFullScreen);
    return painel;
}

QWidget *TFormAddQuadro::MontarItens()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabItens"));
    Pesquisa = new TPesquisaProdutos(pagina);
    Pesquisa->EsperaNaBusca = true;
    // The lock is evaluated at each search, not here: the budget's status is read from Orcamento
    // when the question is asked, so what it holds during construction does not matter.
    Pesquisa->PodeBuscar = [this] { return !Bloqueado(); };
    PnPaginacao = new QFrame(pagina);
    PnPaginacao->setObjectName(QStringLiteral("PnPaginacao"));
    auto *paginacao = new QHBoxLayout(PnPaginacao);
    paginacao->setContentsMargins(0, 0, 0, 0);
    paginacao->addWidget(Pesquisa->LblPaginacao);
    paginacao->addWidget(Pesquisa->RzSpnPagina);

    BtnCalcularTipos = Botao(pagina, "BtnCalcularTipos", QStringLiteral("Calcular"));
    PMCalcularTipos = new QMenu(BtnCalcularTipos);
    PMCalcularTipos->setObjectName(QStringLiteral("PMCalcularTipos"));
    MIC1 = PMCalcularTipos->addAction(QStringLiteral("Tamanho aproximado do quadro / painel"));
    MIC1->setObjectName(QStringLiteral("MIC1"));
    MIQ1 = PMCalcularTipos->addMenu(QStringLiteral("Calcular barramento principal"));
    MIQ1->setObjectName(QStringLiteral("MIQ1"));
    MIM1 = MIQ1->addAction(QStringLiteral("Modo Bifásico"));
    MIM1->setObjectName(QStringLiteral("MIM1"));
    MIM2 = MIQ1->addAction(QStringLiteral("Modo Trifásico"));
    MIM2->setObjectName(QStringLiteral("MIM2"));
    BtnCalcularTipos->setMenu(PMCalcularTipos);

    auto *busca = new QHBoxLayout;
    busca->addWidget(Pesquisa->EdtBusca, 1);
    busca->addWidget(Pesquisa->RdBusca);
    busca->addWidget(PnPaginacao);
    busca->addWidget(BtnCalcularTipos);

    NxGridListagem = new QTableWidget(pagina);
    NxGridListagem->setObjectName(QStringLiteral("NxGridListagem"));
    DefinirColunas(
        NxGridListagem,
        {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 0, false},
         {QStringLiteral("NxColItem"), QStringLiteral("Item"), tcInteiro, 45},
         {QStringLiteral("NxColImgRef"), QString(), tcImagem, 70, true, &dtmPrincipal().ImgListaProdutos},
         {QStringLiteral("NxColQtde"), QStringLiteral("Qtde"), tcFloat, 70, true, nullptr, QStringLiteral(",0.00")},
         {QStringLiteral("NxColSigla"), QString(), tcTexto, 40},
         {QStringLiteral("NxColProduto"), QStringLiteral(" Produto"), tcTexto, 0},
         {QStringLiteral("NxColValorUnitario"), QStringLiteral("Valor Unitário "), tcFloat, 110, true, nullptr,
          QStringLiteral(",0.00")},
         {QStringLiteral("NxColValor"), QStringLiteral("Valor Total "), tcFloat, 110, true, nullptr,
          QStringLiteral(",0.00")},
         {QStringLiteral("NxColNomeProduto"), QString(), tcTexto, 0, false},
         {QStringLiteral("NxColArqImg"), QString(), tcTexto, 0, false},
         {QStringLiteral("NxColQtdeTotal"), QString(), tcFloat, 0, false},
         {QStringLiteral("NxColAltura"), QString(), tcInteiro, 0, false},
         {QStringLiteral("NxColLargura"), QString(), tcInteiro, 0, false},
         {QStringLiteral("NxColProfundidade"), QString(), tcInteiro, 0, false},
         {QStringLiteral("NxColIDCategoria"), QString(), tcInteiro, 0, false},
         {QStringLiteral("NxColAmperagem"), QString(), tcInteiro, 0, false}});
    NxGridListagem->setWordWrap(true);
    NxGridListagem->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    NxGridListagem->verticalHeader()->setMinimumSectionSize(66);

    BtnCadastrarItem = Botao(pagina, "BtnCadastrarItem", QStringLiteral("Cadastrar Novo Produto"));
    // The product form comes with the product registry; until then there is nothing to open.
    BtnCadastrarItem->setEnabled(FormularioRegistrado(QStringLiteral("TFormCadProduto")));
    BtnEditarItem = Botao(pagina, "BtnEditarItem", QStringLiteral("Editar Item"));
    BtnRemoverItem = Botao(pagina, "BtnRemoverItem", QStringLiteral("Remover Item"));
    BtnSubirItem = Botao(pagina, "BtnSubirItem", QStringLiteral("Subir Item"));
    BtnDescerItem = Botao(pagina, "BtnDescerItem", QStringLiteral("Descer Item"));
    auto *botoes = new QVBoxLayout;
    for (QPushButton *b : {BtnCadastrarItem, BtnEditarItem, BtnRemoverItem, BtnSubirItem, BtnDescerItem})
        botoes->addWidget(b);
    botoes->addStretch();

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(NxGridListagem, 1);
    corpo->addLayout(botoes);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(busca);
    layout->addLayout(corpo, 1);

    // The search results drop down over the list, below the search line.
    PnBusca = new QFrame(pagina);
    PnBusca->setObjectName(QStringLiteral("PnBusca"));
    PnBusca->setFrameShape(QFrame::Box);
    PnBusca->setStyleSheet(QStringLiteral("#PnBusca { border: 1px solid #7aa7d6; background: white; }"));
    auto *painel = new QVBoxLayout(PnBusca);
    painel->setContentsMargins(1, 1, 1, 1);
    painel->addWidget(Pesquisa->Resultado);
    PnBusca->hide();

    // The panel is in no layout, so it is placed by hand at each search: 2 pixels under the search
    // field, as wide as the list and two thirds of its height, with 220 as the minimum. A list 600
    // high gives 400; one 300 high would give 200 and gets 220. Without raise() the list could
    // cover it.
    connect(Pesquisa, &TPesquisaProdutos::Buscou, this, [this] {
        const QRect linhaBusca = Pesquisa->EdtBusca->geometry();
        PnBusca->setGeometry(linhaBusca.left(), linhaBusca.bottom() + 2, NxGridListagem->width(),
                             qMax(220, NxGridListagem->height() * 2 / 3));
        PnBusca->raise();
        PnBusca->show();
    });
    // The old rows go together with the panel, so results of an earlier search are not left behind
    // it.
    connect(Pesquisa, &TPesquisaProdutos::OutraTecla, this, [this] {
        EsconderBusca();
        Pesquisa->NxGridProdutos->setRowCount(0);
    });
    connect(Pesquisa, &TPesquisaProdutos::ProdutoEscolhido, this, &TFormAddQuadro::NxGridProdutosCellDblClick);
    // The double click follows the button's state, which carries the lock set by AplicarBloqueio
    // over to the mouse.
    connect(NxGridListagem, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BtnEditarItem->isEnabled())
            BtnEditarItemClick();
    });
    connect(BtnCadastrarItem, &QPushButton::clicked, this, &TFormAddQuadro::BtnCadastrarItemClick);
    connect(BtnEditarItem, &QPushButton::clicked, this, &TFormAddQuadro::BtnEditarItemClick);
    connect(BtnRemoverItem, &QPushButton::clicked, this, &TFormAddQuadro::BtnRemoverItemClick);
    connect(BtnSubirItem, &QPushButton::clicked, this, &TFormAddQuadro::BtnSubirItemClick);
    connect(BtnDescerItem, &QPushButton::clicked, this, &TFormAddQuadro::BtnDescerItemClick);
    connect(MIC1, &QAction::triggered, this, &TFormAddQuadro::MIC1Click);
    connect(MIM1, &QAction::triggered, this, &TFormAddQuadro::MIM1Click);
    connect(MIM2, &QAction::triggered, this, &TFormAddQuadro::MIM2Click);
    return pagina;
}

QWidget *TFormAddQuadro::MontarCircuitos()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabCircuito"));
    auto *nota = Legenda(pagina, QStringLiteral("Para editar a descrição, clique diretamente sobre a mesma."));
    NxGridCircuito = new QTableWidget(pagina);
    NxGridCircuito->setObjectName(QStringLiteral("NxGridCircuito"));
    DefinirColunas(NxGridCircuito,
                   {{QStringLiteral("NxColCircuito"), QStringLiteral("Circuito"), tcTexto, 140},
                    {QStringLiteral("NxColDescricaoCircuito"), QStringLiteral(" Descrição"), tcTexto, 0},
                    {QStringLiteral("NxColFonte"), QStringLiteral("Tamanho Fonte"), tcInteiro, 110}});
    // AplicarBloqueio replaces these triggers with none on a locked budget, which is what makes
    // the circuits read-only there.
    NxGridCircuito->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    NxGridCircuito->setSelectionBehavior(QAbstractItemView::SelectItems);
    NxGridCircuito->setSelectionMode(QAbstractItemView::SingleSelection);

    BtnIncluirCircuito = Botao(pagina, "BtnIncluirCircuito", QStringLiteral("Incluir"));
    BtnDeletaCircuito = Botao(pagina, "BtnDeletaCircuito", QStringLiteral("Deletar"));
    BtnAddEtiqueta = Botao(pagina, "BtnAddEtiqueta", QString());
    BtnAddEtiqueta->setToolTip(QStringLiteral("Adicionar Modelo Etiqueta"));
    BtnAddEtiqueta->setText(QStringLiteral("+"));
    // The label-model editor comes with the circuit-label printing.
    BtnAddEtiqueta->setEnabled(FormularioRegistrado(QStringLiteral("TFormEtiqueta")));
    BtnEtiqueta = Botao(pagina, "BtnEtiqueta", QStringLiteral("Pré - Visualizar"));
    PMEtiqueta = new QMenu(BtnEtiqueta);
    PMEtiqueta->setObjectName(QStringLiteral("PMEtiqueta"));
    BtnEtiqueta->setMenu(PMEtiqueta);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnIncluirCircuito);
    botoes->addWidget(BtnDeletaCircuito);
    botoes->addStretch();
    botoes->addWidget(Legenda(pagina, QStringLiteral("Etiquetas:")));
    botoes->addWidget(BtnAddEtiqueta);
    botoes->addWidget(BtnEtiqueta);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(nota);
    layout->addWidget(NxGridCircuito, 1);
    layout->addLayout(botoes);

    connect(BtnIncluirCircuito, &QPushButton::clicked, this, &TFormAddQuadro::BtnIncluirCircuitoClick);
    connect(BtnDeletaCircuito, &QPushButton::clicked, this, &TFormAddQuadro::BtnDeletaCircuitoClick);
    connect(BtnAddEtiqueta, &QPushButton::clicked, this, &TFormAddQuadro::BtnAddEtiquetaClick);
    // Runs for each changed cell, whether by the user or by code. Without the loading check,
    // drawing the circuits would itself count as an edit: it would drop CircuitosGuardados and set
    // Alterado.
    connect(NxGridCircuito, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (FCarregando)
            return;
        Quadro.CircuitosGuardados.clear(); // the user's list replaces the stored one
        // Circuit and description in upper case; the font held between 5 and 72.
        const QSignalBlocker bloqueio(NxGridCircuito);
        if (item->column() == ColFonte) {
            bool ok = false;
            // Text that is not a whole number gives font 8; 3 is raised to 5 and 100 lowered to
            // 72. The corrected value is written back to the cell, and the signal blocker above
            // keeps that from calling this handler again.
            const int fonte = item->data(Qt::DisplayRole).toString().toInt(&ok);
            item->setData(Qt::DisplayRole, ok ? qBound(FonteMinima, fonte, FonteMaxima) : FontePadrao);
        } else {
            const QString texto = item->text();
            if (texto != texto.toUpper())
                item->setText(texto.toUpper());
        }
        // The changed cell into the board's circuit.
        if (item->row() < Quadro.Circuitos.size()) {
            // The row is used directly as the index, so grid and list must stay in the same order.
            // The text is copied after the upper-casing above, so both hold the same value.
            TCircuito &c = Quadro.Circuitos[item->row()];
            if (item->column() == ColCircuito)
                c.Circuito = item->text();
            else if (item->column() == ColDescricaoCircuito)
                c.Descricao = item->text();
            else if (item->column() == ColFonte)
                c.TamanhoFonte = item->data(Qt::DisplayRole).toInt();
        }
        MarcarAlterado();
    });
    return pagina;
}

QWidget *TFormAddQuadro::MontarObservacao()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabObservacao"));
    PnObservacao = new QLabel(
        QStringLiteral("No modo status de orçamento como cancelado ou status de montagem como cancelado ou finalizado, "
                       "somente a observação pode ser sofrer algum tipo de edição"),
        pagina);
    PnObservacao->setObjectName(QStringLiteral("PnObservacao"));
    PnObservacao->setWordWrap(true);
    PnObservacao->setStyleSheet(QStringLiteral("background: #FFF4CC; padding: 6px;"));
    MemoObservacao = new QPlainTextEdit(pagina);
    MemoObservacao->setObjectName(QStringLiteral("MemoObservacao"));
    BtnSalvarObs = Botao(pagina, "BtnSalvarObs", QStringLiteral("Salvar "));
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(BtnSalvarObs);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(PnObservacao);
    layout->addWidget(MemoObservacao, 1);
    layout->addLayout(rodape);
    // Both stay hidden until AplicarBloqueio finds the budget locked; on an open budget the
    // observation is saved with the board.
    PnObservacao->hide();
    BtnSalvarObs->hide();
    connect(BtnSalvarObs, &QPushButton::clicked, this, &TFormAddQuadro::BtnSalvarObsClick);
    return pagina;
}

void TFormAddQuadro::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    AtivadoBusca = true;
    HelpContext = AjudaItens;
    // OK, cancel and help come from the base dialog, so Botao did not treat them. Enter in the
    // search or name field must not save or close the board.
    BtnOK->setAutoDefault(false);
    // The caption switches between "Incluir Quadro" and "Salvar Alterações"; reserving room for
    // the longer one keeps it from being cut when SalvarQuadro changes it.
    BtnOK->setMinimumWidth(BtnOK->fontMetrics().horizontalAdvance(QStringLiteral("Salvar Alterações")) + 48);
    BtnOK->setDefault(false);
    BtnCancelar->setAutoDefault(false);
    BtnAjuda->setAutoDefault(false);
    CarregarModelosEtiqueta();
    // A click goes to the child widget under the mouse, not to the form, so the filter sits on the
    // application to see it wherever it lands.
    qApp->installEventFilter(this);
}

// The opener must have set Status, QDID, OrdemItem and Orcamento by now: the mode decides whether
// a board is loaded, and the lock is judged from Orcamento. The totals are calculated last, which
// also gives a new board its quantity and factor from the header.
void TFormAddQuadro::FormShow()
{
    TFormDialogoGenerico::FormShow();
    if (Status == mEditar)
        CarregarQuadro(QDID);
    BtnOK->setText(Status == mNovo ? QStringLiteral("Incluir Quadro") : QStringLiteral("Salvar Alterações"));
    AplicarBloqueio();
    CalcularTotaisQuadro();
}

// Derived from the two statuses at each call and not stored, so the guards that use it cannot
// disagree with Orcamento.
bool TFormAddQuadro::Bloqueado() const
{
    return OrcamentoBloqueado(Orcamento.StatusOrc, Orcamento.StatusMontagem);
}

// Runs after loading and changes nothing on an open budget. The observation field is in neither
// list of disabled widgets, so it remains editable.
void TFormAddQuadro::AplicarBloqueio()
{
    const bool bloqueado = Bloqueado();
    PnObservacao->setVisible(bloqueado);
    BtnSalvarObs->setVisible(bloqueado);
    if (!bloqueado)
        return;
    // Plain buttons go grey; the two menu buttons stay, and so do help and the observation's save.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (!b->menu())
            b->setEnabled(false);
    // The list type is spelled out because the pointers have different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget *w : std::initializer_list<QWidget *> {SpnEdtQtdeItem, EdtNomeQuadro, EdtFolhaProjeto, EdtNFator,
                                                        Pesquisa->EdtBusca, Pesquisa->RdBusca, Pesquisa->RzSpnPagina})
        w->setEnabled(false);
    NxGridCircuito->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Help and the observation's save are push buttons too, so the loop above disabled them; these
    // two lines must stay after it.
    BtnAjuda->setEnabled(true);
    BtnSalvarObs->setEnabled(true);
}

// Every handler that reports a user's edit ends here, so the loading check is in one place and
// reading a board does not lead to a save question on closing.
void TFormAddQuadro::MarcarAlterado()
{
    if (!FCarregando)
        Alterado = true;
}

void TFormAddQuadro::PgQuadrosChange(int Indice)
{
    // Indexed by tab, so the order must follow the addTab calls in the constructor. The check also
    // covers -1, which the tab widget reports when no page is current.
    static const int contextos[] = {AjudaItens, AjudaCircuitos, AjudaObservacao};
    if (Indice >= 0 && Indice < 3)
        HelpContext = contextos[Indice];
}

// ---- loading and showing ----

void TFormAddQuadro::CarregarQuadro(int ID)
{
    // Read into a local board, so a failed load shows the cause and leaves Quadro as it was.
    TQuadro quadro;
    QString erro;
    if (!quadro.Carregar(ID, erro)) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Não foi possível carregar o quadro/painel."),
                 erro);
        return;
    }
    Quadro = quadro;
    MostrarQuadro();
    // Circuits that did not read back are not shown; the save keeps them as stored until the
    // circuit list is changed here.
    if (!quadro.CircuitosGuardados.isEmpty()) {
        RegistrarFalha(lcBudgets(), QStringLiteral("Carga do quadro/painel %1").arg(ID),
                       QStringLiteral("circuitos ilegíveis: ") + quadro.CircuitosGuardados);
        TKVMsgBox::Msg(QStringLiteral("Orçamento"),
                       QStringLiteral("Parte da lista de circuitos do quadro #1 não pôde ser lida. Os circuitos que "
                                      "não puderam ser lidos não aparecem na tela, mas continuam guardados como "
                                      "estavam; se você alterar a lista, ela será gravada apenas com o que aparece "
                                      "na tela."),
                       msgAtencao, {quadro.Nome});
    }
}

void TFormAddQuadro::MostrarQuadro()
{
    // The widgets' change handlers write back into Quadro: show from a copy.
    const TQuadro q = Quadro;
    // Set before the first widget is touched and cleared after the last: the setters below fire
    // the same signals as typing does.
    FCarregando = true;
    EdtNFator->setValue(q.Fator);
    // A stored quantity of 0 is shown as 1, and the final CalcularTotaisQuadro copies that 1 into
    // Quadro.
    SpnEdtQtdeItem->setValue(qMax(1, q.Qtde));
    EdtNomeQuadro->setText(q.Nome);
    EdtFolhaProjeto->setText(q.Folha);
    MemoObservacao->setPlainText(q.Observacao);
    // Undoes what the handlers wrote meanwhile. Take a board with factor 30 and quantity 3 while
    // the header still shows 1: setting the factor runs CalcularTotaisQuadro, which puts the
    // header's 1 into Quadro.Qtde. The copy still holds 3, so the quantity field gets 3 and this
    // line restores the board before the grids are drawn.
    Quadro = q;
    MostrarCircuitos();
    MostrarItens();
    FCarregando = false;
    setWindowTitle(q.Nome.isEmpty() ? LblTitulo->text() : q.Nome);
    CalcularTotaisQuadro();
}

// Redraws the whole list from Quadro.Itens. The selection is restored by row number, not by
// product, so after a move the caller must select the item's new row itself, and after a removal
// the next item takes the selection.
void TFormAddQuadro::MostrarItens()
{
    const int selecionada = LinhaSelecionada(NxGridListagem);
    // Painting is held back while rows are removed and added, so the list does not flicker; it
    // must be switched on again before returning.
    NxGridListagem->setUpdatesEnabled(false);
    NxGridListagem->setRowCount(0);
    for (int i = 0; i < Quadro.Itens.size(); ++i) {
        AdicionarLinha(NxGridListagem);
        AtualizarLinhaItem(i);
    }
    NxGridListagem->setUpdatesEnabled(true);
    if (selecionada >= 0 && selecionada < NxGridListagem->rowCount())
        NxGridListagem->selectRow(selecionada);
}

// Writes one item over its grid row. The item and the row must both exist already, and the shown
// number is the position plus 1. The line total and total quantity also depend on the board's
// quantity, read from the header, so a change there means updating all rows.
void TFormAddQuadro::AtualizarLinhaItem(int Linha)
{
    const TItemQuadro &i = Quadro.Itens.at(Linha);
    const int qtde = SpnEdtQtdeItem->value();
    DefinirCelulaInteiro(NxGridListagem, ColID, i.ProdutoID, Linha);
    DefinirCelulaInteiro(NxGridListagem, ColItem, Linha + 1, Linha);
    DefinirCelulaInteiro(NxGridListagem, ColImgRef, IndiceImagem(i.Img), Linha);
    DefinirCelulaFloat(NxGridListagem, ColQtde, i.Qtde, Linha);
    DefinirCelulaTexto(NxGridListagem, ColSigla, i.Sigla, Linha);
    DefinirCelulaTexto(NxGridListagem, ColProduto, i.Texto, Linha);
    DefinirCelulaFloat(NxGridListagem, ColValorUnitario, i.Preco, Linha);
    DefinirCelulaFloat(NxGridListagem, ColValor, ValorTotalItem(i.Qtde, qtde, i.Preco), Linha);
    DefinirCelulaTexto(NxGridListagem, ColNomeProduto, i.Nome, Linha);
    DefinirCelulaTexto(NxGridListagem, ColArqImg, i.Img, Linha);
    DefinirCelulaFloat(NxGridListagem, ColQtdeTotal, QtdeTotalItem(i.Qtde, qtde), Linha);
    DefinirCelulaInteiro(NxGridListagem, ColAltura, i.Altura, Linha);
    DefinirCelulaInteiro(NxGridListagem, ColLargura, i.Largura, Linha);
    DefinirCelulaInteiro(NxGridListagem, ColProfundidade, i.Profundidade, Linha);
    DefinirCelulaInteiro(NxGridListagem, ColIDCategoria, i.CategoriaID, Linha);
    DefinirCelulaInteiro(NxGridListagem, ColAmperagem, i.Amperagem, Linha);
}

// Gives the picture's position in the image list shared by the application, adding it on first use
// under its name. An empty name, a missing file and a file that cannot be decoded all give index
// 0. Failures are not remembered, so such a file is tried again at the next draw.
int TFormAddQuadro::IndiceImagem(const QString &Img)
{
    if (Img.isEmpty())
        return 0;
    ImageList &lista = dtmPrincipal().ImgListaProdutos;
    // One decoded copy per picture, however many boards show it.
    const int existente = lista.indexOf(Img);
    if (existente >= 0)
        return existente;
    const QString arquivo = DiretorioSistema(dsImgProdutos) + Img + QStringLiteral(".png");
    if (!QFileInfo::exists(arquivo))
        return 0;
    const QPixmap imagem(arquivo);
    return imagem.isNull() ? 0 : lista.add(Img, imagem);
}

// Brings quantity and factor from the header into Quadro before asking it for the totals, because
// Totais() works on the board and not on the widgets. It must run after each change to items,
// quantity or factor; SalvarQuadro also calls it so that the saved copy has the current values.
void TFormAddQuadro::CalcularTotaisQuadro()
{
    Quadro.Qtde = SpnEdtQtdeItem->value();
    Quadro.Fator = EdtNFator->value();
    const TTotaisQuadro t = Quadro.Totais();
    Custo = t.Custo;
    Venda = t.Venda;
    DefinirValorLabel(LblTotalCusto, Custo);
    DefinirValorLabel(LblTotalVenda, Venda);
}

void TFormAddQuadro::SpnEdtQtdeItemChange(int Valor)
{
    // Setting 1 fires this handler again with the valid value, and that inner call updates rows,
    // totals and the changed mark. The outer call must return here, or the board would briefly
    // take quantity 0.
    if (Valor < 1) {
        SpnEdtQtdeItem->setValue(1);
        return;
    }
    Quadro.Qtde = Valor;
    // Each row's total includes the board quantity, so all rows are rewritten, not just the header
    // totals.
    for (int i = 0; i < Quadro.Itens.size(); ++i)
        AtualizarLinhaItem(i);
    CalcularTotaisQuadro();
    MarcarAlterado();
}

// ---- the product search ----

void TFormAddQuadro::BuscarProdutos(bool Espera)
{
    Pesquisa->BuscarProdutos(Espera);
}

void TFormAddQuadro::CarregarNPaginas(int Qtde)
{
    Pesquisa->CarregarNPaginas(Qtde);
}

void TFormAddQuadro::EsconderBusca()
{
    PnBusca->hide();
}

// Takes the product chosen in the search results to the list, offering quantity 1. The search
// field is cleared even if the user cancels the quantity or the product is already listed, because
// AdicionarProdutoLista does not report its outcome.
void TFormAddQuadro::NxGridProdutosCellDblClick()
{
    TInfoProduto info;
    if (!Pesquisa->ProdutoSelecionado(info))
        return;
    AdicionarProdutoLista(info, 1);
    Pesquisa->EdtBusca->clear();
    AtivadoBusca = true;
}

// Sees the events of the whole application, so the cheap tests come first and nothing more happens
// unless the results are showing. AtivadoBusca switches it off while the product form is open.
bool TFormAddQuadro::eventFilter(QObject *objeto, QEvent *evento)
{
    // A click released anywhere but on the search hides its results.
    if (evento->type() == QEvent::MouseButtonRelease && AtivadoBusca && PnBusca && PnBusca->isVisible()
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        // Events also reach objects that are not widgets; the cast gives null for those and they
        // are ignored. Clicks in other windows, such as a dialog or an open menu, do not count as
        // clicks outside the search.
        const auto *w = qobject_cast<const QWidget *>(objeto);
        if (w && w->window() == this && !Dentro(w, PnBusca) && !Dentro(w, Pesquisa->EdtBusca)
            && !Dentro(w, PnPaginacao))
            EsconderBusca();
    }
    // The click is not consumed here, so one that hides the results still presses the button or
    // selects the row under it.
    return TFormDialogoGenerico::eventFilter(objeto, evento);
}

// ---- the product list ----

int TFormAddQuadro::InformarQtdeItem(const TInfoProduto &Info, double QtdePadrao, double &Qtde)
{
    TFormAddQuadroItem form(this);
    form.DefinirImagem(Info.Img);
    form.EdtQtde->setValue(QtdePadrao);
    form.PnProduto->setText(Info.Sigla + QLatin1Char(' ') + Info.Nome);
    form.PnValor->setText(FormatarValor(Info.Valor));
    // Qtde is written when the dialog is accepted and is otherwise untouched, so callers must test
    // the result before using it. Adding and editing an item share this step.
    const int resultado = ExecutarModal(form);
    if (resultado == QDialog::Accepted)
        Qtde = form.EdtQtde->value();
    return resultado;
}

// Single way into the list for a product, from the search or from a calculation's suggestion, so
// both get the same checks and the same quantity question. QtdePadrao is just the value first
// shown to the user.
void TFormAddQuadro::AdicionarProdutoLista(const TInfoProduto &Info, double QtdePadrao)
{
    EsconderBusca();
    // Needed although the search is disabled on a locked budget: the calculation menu stays
    // enabled there, and its suggestion arrives here as well.
    if (Bloqueado())
        return;
    // A product appears at most once in a board. Choosing it again adds nothing and selects the
    // existing row, where its quantity can be edited.
    const int existente = Quadro.IndiceProduto(Info.ProdutoID);
    if (existente >= 0) {
        TKVMsgBox::Msg(QStringLiteral("Produto"), QStringLiteral("O item #1 já existe."), msgAtencao,
                       {Quadro.Itens.at(existente).Nome});
        NxGridListagem->selectRow(existente);
        NxGridListagem->setFocus();
        return;
    }
    double qtde = 0;
    if (InformarQtdeItem(Info, QtdePadrao, qtde) != QDialog::Accepted)
        return;
    // Measures and amperage are not copied from the search result; ProdutosCalculo reads them from
    // the product registry when a calculation needs them.
    TItemQuadro item;
    item.ProdutoID = Info.ProdutoID;
    item.Qtde = qtde;
    item.Sigla = Info.Sigla;
    item.Texto = Info.Descricao;
    item.Preco = Info.Valor;
    item.Nome = Info.Nome;
    item.Img = Info.Img;
    item.CategoriaID = Info.CategoriaID;
    Quadro.Itens.append(item);
    // The item is already in Quadro.Itens at this point and the row comes second, since
    // AtualizarLinhaItem needs both.
    AdicionarLinha(NxGridListagem);
    AtualizarLinhaItem(int(Quadro.Itens.size()) - 1);
    CalcularTotaisQuadro();
    MarcarAlterado();
    NxGridListagem->setFocus();
    NxGridListagem->selectRow(NxGridListagem->rowCount() - 1);
}

void TFormAddQuadro::BtnEditarItemClick()
{
    const int linha = LinhaSelecionada(NxGridListagem);
    if (linha < 0) {
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Defina um registro."), msgAtencao);
        return;
    }
    // A reference into Quadro.Itens, used again after the dialog closes, so nothing may add,
    // remove or reorder items in between. The quantity is changed on accept alone; cancelling
    // leaves the item as it was.
    TItemQuadro &item = Quadro.Itens[linha];
    TInfoProduto info;
    info.Sigla = item.Sigla;
    info.Nome = item.Nome;
    info.Img = item.Img;
    info.Valor = item.Preco;
    double qtde = 0;
    if (InformarQtdeItem(info, item.Qtde, qtde) != QDialog::Accepted)
        return;
    item.Qtde = qtde;
    AtualizarLinhaItem(linha);
    CalcularTotaisQuadro();
    MarcarAlterado();
}

void TFormAddQuadro::BtnRemoverItemClick()
{
    const int linha = LinhaSelecionada(NxGridListagem);
    if (linha < 0) {
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Defina um registro."), msgAtencao);
        return;
    }
    // Any answer other than yes keeps the item, including closing the message without choosing.
    if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                       QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                       {Quadro.Itens.at(linha).Nome})
        != msgRSim)
        return;
    Quadro.Itens.removeAt(linha);
    // The whole list is redrawn because the positions after the removed item change: taking out
    // item 2 of 4 turns 3 and 4 into 2 and 3.
    MostrarItens();
    CalcularTotaisQuadro();
    MarcarAlterado();
}

void TFormAddQuadro::BtnSubirItemClick()
{
    const int linha = LinhaSelecionada(NxGridListagem);
    // Covers both no selection (-1) and the first row, which has nothing above it to swap with.
    if (linha <= 0)
        return;
    Quadro.Itens.swapItemsAt(linha, linha - 1);
    MostrarItens();
    // MostrarItens has just restored the old row number, where the neighbour now is. Selecting the
    // new row keeps the selection on the moved item, so repeated clicks carry it further up.
    NxGridListagem->selectRow(linha - 1);
    NxGridListagem->setFocus();
    MarcarAlterado();
}

void TFormAddQuadro::BtnDescerItemClick()
{
    const int linha = LinhaSelecionada(NxGridListagem);
    // The last row has nothing below it. With 3 items the size minus 1 is 2, so row 2 stops here
    // and row 1 may still move.
    if (linha < 0 || linha >= Quadro.Itens.size() - 1)
        return;
    Quadro.Itens.swapItemsAt(linha, linha + 1);
    MostrarItens();
    NxGridListagem->selectRow(linha + 1);
    NxGridListagem->setFocus();
    MarcarAlterado();
}

void TFormAddQuadro::BtnCadastrarItemClick()
{
    if (!PermissaoConcedida(paProdutoIncluir))
        return;
    // Clicks made while the product form is open must not hide the search results. The flag is set
    // again after the catch, so a form that fails to open does not leave the filter switched off.
    AtivadoBusca = false;
    try {
        AbrirFormulario(QStringLiteral("TFormCadProduto"), this);
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), QStringLiteral("Produto"),
                 QStringLiteral("Não foi possível abrir o cadastro de produto."), CausaErro(e));
    }
    AtivadoBusca = true;
}

// ---- circuits ----

void TFormAddQuadro::CarregarCircuitos(const QString &Texto)
{
    // Replaces the circuits with those decoded from the text and redraws them, without marking the
    // board as changed. SerializarCircuitos goes the other way.
    Quadro.Circuitos = DecodificarCircuitos(Texto);
    MostrarCircuitos();
}

void TFormAddQuadro::MostrarCircuitos()
{
    // The earlier value is put back at the end instead of plain false: MostrarQuadro calls this
    // with the flag already set, and clearing it here would end its loading state too early.
    const bool carregando = FCarregando;
    FCarregando = true;
    NxGridCircuito->setRowCount(0);
    for (const TCircuito &c : std::as_const(Quadro.Circuitos)) {
        const int linha = AdicionarLinha(NxGridCircuito);
        DefinirCelulaTexto(NxGridCircuito, ColCircuito, c.Circuito, linha);
        DefinirCelulaTexto(NxGridCircuito, ColDescricaoCircuito, c.Descricao, linha);
        DefinirCelulaInteiro(NxGridCircuito, ColFonte, c.TamanhoFonte, linha);
    }
    // Changing a cell's flags also fires itemChanged, so this loop must finish before the loading
    // flag is restored. The cells it touches were all filled above.
    for (int r = 0; r < NxGridCircuito->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            NxGridCircuito->item(r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    FCarregando = carregando;
}

QString TFormAddQuadro::SerializarCircuitos() const
{
    return CodificarCircuitos(Quadro.Circuitos);
}

void TFormAddQuadro::BtnIncluirCircuitoClick()
{
    // Adding a circuit is a change to the list, so the unread stored text is given up here. It has
    // to be done by hand, as does the changed mark, because MostrarCircuitos silences the grid's
    // change handler.
    Quadro.CircuitosGuardados.clear();
    Quadro.Circuitos.append(TCircuito {QStringLiteral("CIRCUITO"), QStringLiteral("INSIRA A DESCRIÇÃO"), FontePadrao});
    MostrarCircuitos();
    NxGridCircuito->setCurrentCell(NxGridCircuito->rowCount() - 1, ColDescricaoCircuito);
    MarcarAlterado();
}

void TFormAddQuadro::BtnDeletaCircuitoClick()
{
    const int linha = NxGridCircuito->currentRow();
    // The table can keep a current row with nothing selected, so the selection is tested as well;
    // otherwise a circuit the user does not see marked could be offered for deletion.
    if (linha < 0 || NxGridCircuito->selectedItems().isEmpty()) {
        TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
        return;
    }
    if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                       QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                       {Quadro.Circuitos.value(linha).Descricao})
        != msgRSim)
        return;
    // The list and the grid lose the same row, which keeps their indexes equal. Removing a row
    // does not fire itemChanged, so the stored text and the changed mark are handled explicitly
    // below.
    if (linha < Quadro.Circuitos.size())
        Quadro.Circuitos.removeAt(linha);
    NxGridCircuito->removeRow(linha);
    Quadro.CircuitosGuardados.clear();
    MarcarAlterado();
}

// ---- label models and preview ----

void TFormAddQuadro::CarregarModelosEtiqueta()
{
    PMEtiqueta->clear();
    TKVListItem modelos;
    try {
        // A failure is logged without a message and leaves the menu empty, so the board can still
        // be edited when the label models cannot be read.
        modelos = TKVSQL::SQLComando(TEtiqueta::SQLModelos());
    } catch (const std::exception &e) {
        RegistrarFalha(lcBudgets(), QStringLiteral("Modelos de etiqueta"), CausaErro(e));
    }
    auto *grupo = new QActionGroup(PMEtiqueta);
    // This list counts from 1, not 0. Each action carries its model's ID as tag, which
    // VisualizarEtiquetasCircuitos reads back to load the model, and the group lets one model at a
    // time be checked.
    for (int i = 1; i <= modelos.CountItem(); ++i) {
        QAction *item = PMEtiqueta->addAction(modelos.GetItemList(i, QStringLiteral("DESCRICAO")));
        item->setCheckable(true);
        item->setActionGroup(grupo);
        DefinirTag(item, modelos.GetItemList(i, QStringLiteral("ID")).toInt());
        connect(item, &QAction::triggered, this, [this, item] { VisualizarEtiquetasCircuitos(item); });
    }
}

// The labels of the circuits as edited, built as the circuit-label window builds them.
void TFormAddQuadro::VisualizarEtiquetasCircuitos(QAction *Item)
{
    Item->setChecked(true);
    TEtiqueta modelo;
    try {
        modelo.ObterDados(LerTag(Item));
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Não foi possível ler o modelo de etiqueta."),
                 CausaErro(e));
        return;
    }
    // Without a valid model record there is nothing to print from, so it ends without a message.
    if (modelo.ID <= 0)
        return;
    // Uses the name in the field and the circuits in memory, so the preview shows edits that are
    // not saved yet. It opens only if the report could be prepared.
    if (PrepararRelatorioEtiquetas(RegistrosEtiquetasQuadro(EdtNomeQuadro->text(), Quadro.Circuitos, false), modelo))
        dtmPrincipal().FrxGeral.showPreview(this);
}

void TFormAddQuadro::BtnAddEtiquetaClick()
{
    try {
        // The menu is rebuilt when the model form was accepted; a cancelled one leaves it as it
        // is.
        if (AbrirFormulario(QStringLiteral("TFormEtiqueta"), this) == QDialog::Accepted)
            CarregarModelosEtiqueta();
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"),
                 QStringLiteral("Não foi possível abrir o modelo de etiqueta."), CausaErro(e));
    }
}

// ---- saving ----

void TFormAddQuadro::BtnOKClick()
{
    // A board needs at least one item and a name. The checks run in that order and stop at the
    // first that fails, before anything is written.
    if (Quadro.Itens.isEmpty()) {
        MsgInformacaoEmBranco(QStringLiteral("pelo menos um item para este quadro/paeinel"));
        return;
    }
    if (EditVazio(EdtNomeQuadro)) {
        MsgInformacaoEmBranco(QStringLiteral("o nome do quadro/painel"));
        return;
    }
    const TGravacaoLinhas r = SalvarQuadro();
    // Just a failure while writing the board's own lines is reported here, with the cause that
    // Gravar left in FErro. Other results that are not Gravada return with no message from this
    // method.
    if (r == TGravacaoLinhas::FalhaLinhas)
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"),
                 QStringLiteral("Ocorreu um erro ao salvar o quadro/painel #1."), FErro, msgErro,
                 {EdtNomeQuadro->text()});
    if (r != TGravacaoLinhas::Gravada)
        return; // the board stays as edited
    TKVMsgBox::Msg(
        QStringLiteral("Orçamento"),
        QStringLiteral("O item #1 foi salvo com sucesso. Todas as informações do orçamento já foram salvas."),
        msgInformacao, {EdtNomeQuadro->text()});
    accept();
}

TGravacaoLinhas TFormAddQuadro::SalvarQuadro()
{
    // Refreshes quantity, factor and totals in Quadro first, because the copy below is what gets
    // written.
    CalcularTotaisQuadro();
    TQuadro quadro = Quadro;
    // ID 0 stands for a board not stored yet, and QDID replaces it in edit mode. After a
    // successful write the copy's ID is taken as the board's.
    quadro.ID = Status == mEditar ? QDID : 0;
    quadro.OrcamentoID = Orcamento.OrcamentoID;
    quadro.OrdemItem = OrdemItem;
    quadro.Nome = EdtNomeQuadro->text();
    quadro.Folha = EdtFolhaProjeto->text();
    quadro.Observacao = MemoObservacao->toPlainText();
    // A failed or refused save leaves the board as it was: still new when it was new.
    const TGravacaoLinhas r
        = GravarLinhasDialogo(Gravador, Orcamento.OrcamentoID, [&] { return quadro.Gravar(FErro); });
    if (r != TGravacaoLinhas::Gravada)
        return r;
    // Reached after a successful save alone. The new ID and edit mode make the next save update
    // this board instead of adding another, and clearing Alterado lets the window close without a
    // question.
    Quadro = quadro;
    QDID = quadro.ID;
    Status = mEditar;
    BtnOK->setText(QStringLiteral("Salvar Alterações"));
    Alterado = false;
    RegistroAlterado = true;
    return TGravacaoLinhas::Gravada;
}

void TFormAddQuadro::BtnSalvarObsClick()
{
    // Writes the observation of the board QDID directly, without Gravador or the other fields,
    // since OK is disabled on a locked budget. Alterado stays set, but reject does not ask on a
    // locked budget.
    if (TOrcamentoItem::SalvarObservacao(QDID, MemoObservacao->toPlainText()))
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("As observações foram salvas com sucesso."),
                       msgAtencao);
    else
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Ocorreu um erro ao salvar as observações."),
                 UltimaFalha());
}

void TFormAddQuadro::FormKeyDown(QKeyEvent *event)
{
    // The first Esc closes the results and is consumed; without that it would go on to the base
    // dialog. With the results hidden, Esc gets its usual handling there.
    if (event->key() == Qt::Key_Escape && PnBusca->isVisible()) {
        EsconderBusca();
        event->accept();
        return;
    }
    TFormDialogoGenerico::FormKeyDown(event);
}

// Asks about unsaved changes before the dialog closes as cancelled. A locked budget is never asked
// about, since its board cannot be saved from here. Any answer other than yes discards the changes
// and closes.
void TFormAddQuadro::reject()
{
    if (!Bloqueado() && Alterado) {
        if (TKVMsgBox::Msg(
                QStringLiteral("Orçamento"),
                QStringLiteral("As informações do quadro/painel foram alteradas. Deseja salvar essas alterações?"),
                msgInterrogacao)
            == msgRSim) {
            // Saved, the window closes with OK; not saved, it stays open with its data.
            BtnOKClick();
            return;
        }
    }
    TFormDialogoGenerico::reject();
}

// ---- calculations ----

QVector<TProdutoCalculo> TFormAddQuadro::ProdutosCalculo() const
{
    QVector<TProdutoCalculo> produtos;
    produtos.reserve(Quadro.Itens.size());
    for (const TItemQuadro &i : Quadro.Itens) {
        // Each product is loaded from the registry again, one read per item, so the calculation
        // uses its current category, measures and amperage; only the quantity comes from the list.
        // A database error leaves as an exception: LerProdutosCalculo catches it, while
        // ExisteQuadro and ExisteBarramento let it reach their caller.
        TProduto p;
        p.ObterDados(i.ProdutoID);
        produtos.append(
            TProdutoCalculo {p.CategoriaID, p.Amperagem, p.CalcularMedidas, p.TamanhoAltura, p.TamanhoLargura, i.Qtde});
    }
    return produtos;
}

// Turns a failed read into a message and false, so the menu handlers can simply stop. Produtos is
// assigned only when all products were read, so it never holds a partial list.
bool TFormAddQuadro::LerProdutosCalculo(QVector<TProdutoCalculo> &Produtos) const
{
    try {
        Produtos = ProdutosCalculo();
        return true;
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Não foi possível ler os produtos da lista."),
                 CausaErro(e));
        return false;
    }
}

bool TFormAddQuadro::ExisteQuadro() const
{
    return ExisteCategoria(ProdutosCalculo(), CategoriaQuadro);
}

bool TFormAddQuadro::ExisteBarramento() const
{
    return ExisteCategoria(ProdutosCalculo(), CategoriaBarramento);
}

void TFormAddQuadro::AbrirCalculo(const QString &Titulo, const QString &Resultado, const TSugestaoProdutos &Sugestao,
                                  double QtdePadrao)
{
    // Shows the result text and lets the user pick from the suggested products. The choice goes
    // through AdicionarProdutoLista, so a product already listed is refused and the quantity can
    // still be corrected.
    TFormCalculoQDBarramento form(this);
    form.setWindowTitle(Titulo);
    form.LblResultado->setText(Resultado);
    form.BuscaSQL = Sugestao;
    TInfoProduto info;
    if (ExecutarModal(form) == QDialog::Accepted && form.ProdutoSelecionado(info))
        AdicionarProdutoLista(info, QtdePadrao);
}

void TFormAddQuadro::MIC1Click()
{
    QVector<TProdutoCalculo> produtos;
    if (!LerProdutosCalculo(produtos))
        return;
    // The size is worked out from the other products in order to choose an enclosure, so a list
    // that already has one stops here.
    if (ExisteCategoria(produtos, CategoriaQuadro)) {
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Já existe um quadro/painel nesta lista."),
                       msgAtencao);
        return;
    }
    const TResultadoTamanho r = CalcularTamanhoQuadro(produtos);
    AbrirCalculo(QStringLiteral("Cálculo Tamanho Quadro / Painel"), r.Texto, r.Sugestao, 1);
}

void TFormAddQuadro::MIM1Click()
{
    CalcularBarramento(mbBifasico);
}

void TFormAddQuadro::MIM2Click()
{
    CalcularBarramento(mbTrifasico);
}

// Accepts a list that has an enclosure but no busbar yet. A list of breakers alone stops at the
// second check; with an enclosure added it goes through, and once the suggested busbar is in the
// list, the first check stops a second run.
void TFormAddQuadro::CalcularBarramento(int Modo)
{
    QVector<TProdutoCalculo> produtos;
    if (!LerProdutosCalculo(produtos))
        return;
    if (ExisteCategoria(produtos, CategoriaBarramento)) {
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Já existe barramento de cobre nesta lista."),
                       msgAtencao);
        return;
    }
    if (!ExisteCategoria(produtos, CategoriaQuadro)) {
        TKVMsgBox::Msg(
            QStringLiteral("Orçamento"),
            QStringLiteral("Para calcular o barramento principal, é necessário a seleção de um quadro/painel."),
            msgAtencao);
        return;
    }
    // Modo arrives as a plain int and is cast without a range check, so callers must pass a
    // TModoBarramento value, as MIM1Click and MIM2Click do. The calculated metres become the
    // quantity offered for the chosen busbar.
    const TResultadoBarramento r = CalcularBarramentoPrincipal(produtos, TModoBarramento(Modo));
    AbrirCalculo(QStringLiteral("Cálculo Tamanho Barramento Principal"), r.Texto, r.Sugestao, r.Metros);
}
