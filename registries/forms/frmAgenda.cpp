/*
 * Shows the contacts in a grid, narrowed by a letter tab or by a name search. Both routes end in
 * CarregarAgenda, which stores the result in FContatos and adds one row per contact in the same
 * order; a double click relies on that to find its contact by row number. New contacts go through
 * NovoContato, which reloads the list when something was changed. Reports fetch their own contacts
 * and do not depend on what the grid shows.
 */
#include "registries/forms/frmAgenda.h"

#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/ImageList.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "registries/forms/frmAgendaDetalhe.h"
#include "registries/forms/uParamCadastroPessoa.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column numbers of the grid. The order must match the list given to DefinirColunas in the
// constructor, because cells are written by these numbers: a column added in one place only would
// shift the ones after it.
enum TColunaAgenda {
    ColPessoaID,
    ColImgTipoPessoa,
    ColNomeRazao,
    ColFuncionario,
    ColFabricante,
    ColFornecedor,
    ColCliente,
    ColTipoPessoa,
    ColSexo,
    ColProfissao
};

constexpr int ImgTodos = 15; // ImgLista24: the tab of every name
constexpr int ImgAgenda = 2; // ImgLista64

// Tabs down the left side whose letters stand upright.
class TAbasLaterais : public QTabBar
{
public:
    explicit TAbasLaterais(QWidget *parent)
        : QTabBar(parent)
    {
        // A west shape stacks the tabs vertically. Without scroll buttons every tab has to fit at
        // once, which the small size in tabSizeHint makes possible.
        setShape(QTabBar::RoundedWest);
        setExpanding(false);
        setDrawBase(false);
        setUsesScrollButtons(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        Q_UNUSED(index);
        // One size for every tab, whatever its text: the 27 tabs need 27 * 21 = 567 pixels, within
        // the form's starting height of 720.
        return QSize(34, 21);
    }

    // Replaces the stock painting, which turns the text of west tabs on its side. The style still
    // draws the tab's shape; the icon or the letter is then drawn upright over it.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            // Draws the shape alone; the full tab control would add the rotated label as well.
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            const QRect r = tabRect(i);
            // A tab with an icon shows nothing else, so the text part is skipped.
            if (!opt.icon.isNull()) {
                opt.icon.paint(&p, r.adjusted(4, 2, -4, -2), Qt::AlignCenter);
                continue;
            }
            // Starts from the widget's font for each tab, so the bold of the current one does not
            // carry over to the next.
            QFont fonte = font();
            fonte.setBold(i == currentIndex());
            p.setFont(fonte);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter, tabText(i));
        }
    }
};

// Makes a button that opens a menu when clicked. The button does not take ownership of the menu;
// both menus used here are children of the form.
QPushButton *BotaoMenu(QWidget *pai, const QString &nome, const QString &texto, int imagem24, QMenu *menu)
{
    auto *b = new QPushButton(dtmPrincipal().ImgLista24.icon(imagem24), texto, pai);
    b->setObjectName(nome);
    b->setMinimumSize(130, 32);
    b->setMenu(menu);
    return b;
}

// Adds an entry that the menu owns and gives it an object name; the caller keeps the pointer to
// connect it.
QAction *ItemMenu(QMenu *menu, const QString &nome, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(nome);
    return a;
}

} // namespace

TFormAgenda::TFormAgenda(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormAgenda"));
    LblTitulo->setText(QStringLiteral("Agenda"));
    LblDescricao->setText(QStringLiteral("Lista os contatos de clientes, fornecedores, fabricantes e funcionários"));
    DefinirLogo(ImgAgenda);
    HelpContext = 107;

    auto *lblBusca = new QLabel(QStringLiteral("Buscar contato:"), Conteudo);
    EdtBuscaContato = new QLineEdit(Conteudo);
    EdtBuscaContato->setObjectName(QStringLiteral("EdtBuscaContato"));
    EdtBuscaContato->setToolTip(QStringLiteral("Digite o nome ou razão social e tecle enter"));
    EdtBuscaContato->setPlaceholderText(QStringLiteral("Digite o nome ou razão social e tecle enter"));
    EdtBuscaContato->setMaxLength(100);
    DefinirCaixaTexto(EdtBuscaContato, ecUpperCase);
    // Lets eventFilter see Enter before the box does, so that it starts a search.
    EdtBuscaContato->installEventFilter(this);

    PageAgendaTelefonica = new TAbasLaterais(Conteudo);
    PageAgendaTelefonica->setObjectName(QStringLiteral("PageAgendaTelefonica"));
    // Index 0 must stay the tab of all contacts: the search selects it by number and the tab
    // handler treats it as no letter. The letters follow, from A at 1 to Z at 26.
    PageAgendaTelefonica->addTab(dtmPrincipal().ImgLista24.icon(ImgTodos), QString());
    PageAgendaTelefonica->setTabToolTip(0, QStringLiteral("Todos os contatos"));
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        PageAgendaTelefonica->addTab(QString(QLatin1Char(letra)));

    NxGridGridListagemAgenda = new QTableWidget(Conteudo);
    NxGridGridListagemAgenda->setObjectName(QStringLiteral("NxGridGridListagemAgenda"));
    NxGridGridListagemAgenda->setAlternatingRowColors(true);
    NxGridGridListagemAgenda->verticalHeader()->setDefaultSectionSize(28);
    // Shared by the image columns, whose cells hold an image number from this list.
    const ImageList *img = &dtmPrincipal().ImgLista24;
    DefinirColunas(NxGridGridListagemAgenda,
                   {{QStringLiteral("NxColPessoaID"), QStringLiteral("ID"), tcInteiro, 60, false},
                    {QStringLiteral("NxColImgTipoPessoa"), QString(), tcImagem, 34, true, img},
                    {QStringLiteral("NxColNomeRazao"), QStringLiteral(" Nome / Razão Social"), tcTexto, 0},
                    {QStringLiteral("NxColFuncionario"), QStringLiteral("Funcionário"), tcImagem, 86, true, img},
                    {QStringLiteral("NxColFabricante"), QStringLiteral("Fabricante"), tcImagem, 86, true, img},
                    {QStringLiteral("NxColFornecedor"), QStringLiteral("Fornecedor"), tcImagem, 86, true, img},
                    {QStringLiteral("NxColCliente"), QStringLiteral("Cliente"), tcImagem, 86, true, img},
                    {QStringLiteral("NxColTipoPessoa"), QString(), tcTexto, 0, false},
                    {QStringLiteral("NxColSexo"), QString(), tcTexto, 0, false},
                    {QStringLiteral("NxColProfissao"), QString(), tcTexto, 0, false}});

    LblTotalAgenda = new QLabel(Conteudo);
    LblTotalAgenda->setObjectName(QStringLiteral("LblTotalAgenda"));
    LblTotalAgenda->setMinimumWidth(170);

    PMGerarRelatorio = new QMenu(this);
    PMGerarRelatorio->setObjectName(QStringLiteral("PMGerarRelatorio"));
    C1 = ItemMenu(PMGerarRelatorio, QStringLiteral("C1"), QStringLiteral("Todos"));
    PMGerarRelatorio->addSeparator();
    F1 = ItemMenu(PMGerarRelatorio, QStringLiteral("F1"), QStringLiteral("Funcionário"));
    F2 = ItemMenu(PMGerarRelatorio, QStringLiteral("F2"), QStringLiteral("Fabricante"));
    F3 = ItemMenu(PMGerarRelatorio, QStringLiteral("F3"), QStringLiteral("Fornecedor"));
    C2 = ItemMenu(PMGerarRelatorio, QStringLiteral("C2"), QStringLiteral("Cliente"));
    BtnMaisOpcao = BotaoMenu(Conteudo, QStringLiteral("BtnMaisOpcao"), QStringLiteral("Gerar Relatório"), 58,
                             PMGerarRelatorio);

    PMCadastro = new QMenu(this);
    PMCadastro->setObjectName(QStringLiteral("PMCadastro"));
    MIFuncionario = ItemMenu(PMCadastro, QStringLiteral("MIFuncionario"), QStringLiteral("Funcionário"));
    MIFornecedor = ItemMenu(PMCadastro, QStringLiteral("MIFornecedor"), QStringLiteral("Fornecedor"));
    MIFabricante = ItemMenu(PMCadastro, QStringLiteral("MIFabricante"), QStringLiteral("Fabricante"));
    MICliente = ItemMenu(PMCadastro, QStringLiteral("MICliente"), QStringLiteral("Cliente"));
    BtnNovo = BotaoMenu(Conteudo, QStringLiteral("BtnNovo"), QStringLiteral("Novo"), 0, PMCadastro);

    BtnAjuda = new QPushButton(QStringLiteral("?"), Conteudo);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    BtnAjuda->setToolTip(QStringLiteral("Ajuda"));
    BtnAjuda->setFixedSize(32, 32);

    // Connected after the tabs were added, because adding the first one makes it current and emits
    // currentChanged, which would query the contacts while the form is still being built.
    connect(PageAgendaTelefonica, &QTabBar::currentChanged, this, &TFormAgenda::PageAgendaTelefonicaChange);
    // The signal also carries the column, which is dropped: a double click anywhere in the row
    // opens the contact.
    connect(NxGridGridListagemAgenda, &QTableWidget::cellDoubleClicked, this,
            [this](int linha) { NxGridGridListagemAgendaCellDblClick(linha); });
    connect(C1, &QAction::triggered, this, [this] { ImprimirAgenda(raTodos); });
    connect(F1, &QAction::triggered, this, [this] { ImprimirAgenda(raFuncionario); });
    connect(F2, &QAction::triggered, this, [this] { ImprimirAgenda(raFabricante); });
    connect(F3, &QAction::triggered, this, [this] { ImprimirAgenda(raFornecedor); });
    connect(C2, &QAction::triggered, this, [this] { ImprimirAgenda(raCliente); });
    connect(MIFuncionario, &QAction::triggered, this, [this] { NovoContato(caFuncionario); });
    connect(MIFornecedor, &QAction::triggered, this, [this] { NovoContato(caFornecedor); });
    connect(MIFabricante, &QAction::triggered, this, [this] { NovoContato(caFabricante); });
    connect(MICliente, &QAction::triggered, this, [this] { NovoContato(caCliente); });
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { MostrarAjuda(); });

    auto *busca = new QHBoxLayout;
    busca->addWidget(lblBusca);
    busca->addWidget(EdtBuscaContato, 1);
    auto *lista = new QHBoxLayout;
    lista->setSpacing(0);
    // Aligned to the top so that the tabs keep their own height beside the stretching grid.
    lista->addWidget(PageAgendaTelefonica, 0, Qt::AlignTop);
    lista->addWidget(NxGridGridListagemAgenda, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(BtnNovo);
    rodape->addWidget(BtnMaisOpcao);
    rodape->addStretch();
    rodape->addWidget(LblTotalAgenda);
    rodape->addWidget(BtnAjuda);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addLayout(busca);
    layout->addLayout(lista, 1);
    layout->addLayout(rodape);
    resize(860, 720);
}

void TFormAgenda::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    FormatarFonteGrid(NxGridGridListagemAgenda);
}

// Loads the whole list when the form is shown, not when it is created, and puts the cursor in the
// search box ready for typing.
void TFormAgenda::FormShow()
{
    EdtBuscaContato->setFocus();
    CarregarAgenda();
}

// Catches both Enter keys, main and keypad, in the search box. Every other event goes on to the
// base class, which may have filters of its own.
bool TFormAgenda::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EdtBuscaContato && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EdtBuscaContatoKeyPress();
            // Stops the key here, so it does not also press a default button of the dialog.
            return true; // swallowed
        }
    }
    return TFormDialogoGenericoComum::eventFilter(objeto, evento);
}

// Searches by name over all contacts, so the tab goes back to index 0 first.
void TFormAgenda::EdtBuscaContatoKeyPress()
{
    {
        // Without the block, leaving a letter tab would run PageAgendaTelefonicaChange, which
        // clears the box: the text would be gone before the search reads it. The block ends with
        // the braces, before the list is loaded.
        const QSignalBlocker bloqueio(PageAgendaTelefonica);
        PageAgendaTelefonica->setCurrentIndex(0);
    }
    CarregarAgenda(FiltroAgendaNome(EdtBuscaContato->text()));
}

void TFormAgenda::PageAgendaTelefonicaChange(int indice)
{
    // The list now shows the tab, not the search: the box would say otherwise.
    EdtBuscaContato->clear();
    // Index 3 passes "C"; index 0 passes an empty string, since that tab has no letter.
    CarregarAgenda(FiltroAgendaLetra(indice > 0 ? PageAgendaTelefonica->tabText(indice) : QString()));
}

// The one place that fills the grid. It replaces FContatos and all rows together, so the row
// numbers and the list indexes stay in step.
void TFormAgenda::CarregarAgenda(const TClausulaSQL &filtro)
{
    {
        // The inner braces end the wait window's life before the grid is filled.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        FContatos = ListarAgenda(filtro);
        espera.Close();
    }
    QTableWidget *g = NxGridGridListagemAgenda;
    // Holds back repainting while the rows are rebuilt, so the grid does not flicker or redraw for
    // each row; it has to be turned on again below.
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    for (const TContatoAgenda &c : FContatos) {
        // Must come first in the loop: the calls after it take no row number and write to the last
        // row.
        AdicionarLinha(g);
        DefinirUltimaCelulaInteiro(g, ColPessoaID, c.ID);
        DefinirUltimaCelulaInteiro(g, ColImgTipoPessoa, ImagemContatoAgenda(c));
        DefinirUltimaCelulaTexto(g, ColNomeRazao, c.Nome);
        // The four role columns share one image; -1 stands where the contact does not have that
        // role. A client who is also a supplier gets the image in both columns.
        DefinirUltimaCelulaInteiro(g, ColFuncionario, c.Funcionario ? ImgAgendaPapel : -1);
        DefinirUltimaCelulaInteiro(g, ColFabricante, c.Fabricante ? ImgAgendaPapel : -1);
        DefinirUltimaCelulaInteiro(g, ColFornecedor, c.Fornecedor ? ImgAgendaPapel : -1);
        DefinirUltimaCelulaInteiro(g, ColCliente, c.Cliente ? ImgAgendaPapel : -1);
        DefinirUltimaCelulaTexto(g, ColTipoPessoa, c.Tipo);
        DefinirUltimaCelulaTexto(g, ColSexo, c.Sexo);
        DefinirUltimaCelulaTexto(g, ColProfissao, c.Profissao);
    }
    g->setUpdatesEnabled(true);
    // Counts the rows just added, so the total follows the current filter.
    LblTotalAgenda->setText(TextoTotalAgenda(g->rowCount()));
}

// Opens the detail of the contact in that row, provided the user holds the permission for it.
void TFormAgenda::NxGridGridListagemAgendaCellDblClick(int linha)
{
    // Also covers an empty list, where no row number is valid.
    if (linha < 0 || linha >= FContatos.size())
        return;
    if (!PermissaoConcedida(paAgendaVisualizarDetalheBasico))
        return;
    const TContatoAgenda &c = FContatos.at(linha);
    // All the values have to be set before ExecutarModal, which runs the dialog; the object lives
    // on the stack and goes away when the method returns.
    TFormAgendaDetalhe detalhe(this);
    detalhe.PessoaID = c.ID;
    detalhe.Profissao = c.Profissao;
    // The detail's menu shows just the roles this contact has.
    detalhe.MIFuncionario->setVisible(c.Funcionario);
    detalhe.MIFabricante->setVisible(c.Fabricante);
    detalhe.MIFornecedor->setVisible(c.Fornecedor);
    detalhe.MICliente->setVisible(c.Cliente);
    detalhe.TipoPessoaImg = ImagemRecursoAgenda(c);
    ExecutarModal(detalhe);
}

// Picks the permission and the form for the role, opens the form and reloads the list if a record
// was changed.
void TFormAgenda::NovoContato(TTipoCad tipo)
{
    // The value for clients, which caCliente and caEmpresa keep by falling to the plain break
    // below.
    TPermissaoAcesso direito = paClienteIncluir;
    switch (tipo) {
    case caFornecedor:
        direito = paFornecedorIncluir;
        break;
    case caFuncionario:
        direito = paFuncionarioIncluir;
        break;
    case caFabricante:
        direito = paFabricanteIncluir;
        break;
    // Listed by name instead of using a default label, so a compiler can warn when a new TTipoCad
    // value is not handled.
    case caCliente:
    case caEmpresa:
        break;
    }
    const QString formulario = FormularioCadastroPapel(tipo);
    // The form name is tested first, so a role without a form ends here before any permission is
    // asked.
    if (formulario.isEmpty() || !PermissaoConcedida(direito))
        return;
    TParamCadastroPessoa param;
    param.Status = 0;
    AbrirFormulario(formulario, this, param);
    // The form reports back through param, which is why it is a local that outlives the call; with
    // no change the query is spared.
    if (param.RegistroAlterado)
        CarregarAgenda();
}

// Prepares the report of one role, or of everyone, and shows its preview. The steps depend on each
// other: dataset, template, variables, prepare, preview.
void TFormAgenda::ImprimirAgenda(TRelatorioAgenda tipo)
{
    TdtmPrincipal &dtm = dtmPrincipal();
    const QVector<TContatoAgenda> contatos = ContatosRelatorioAgenda(tipo);
    // Checked before the wait window opens, so the message does not have to compete with it.
    if (contatos.isEmpty()) {
        TKVMsgBox::Msg(QStringLiteral("Relatório"), QStringLiteral("Não há dados para emissão de relatório."),
                       msgAtencao);
        return;
    }
    TLoading espera;
    espera.Show(QStringLiteral("Gerando Relatório ..."), QStringLiteral("Aguarde o processamento"));
    // Fills the shared dataset with the contacts and their phones; this has to be done before
    // prepare() builds the pages.
    PreencherDatasetAgenda(dtm.VTAgenda, contatos, TelefonesAgenda(), tipo);
    const TConfigSys &config = ConfigSys();
    // Decides both the template and whether IMG_LOGO is set, so the two always agree.
    const bool comLogo = !config.ImgLogo.isEmpty();
    // On failure the wait window is left to its destructor.
    if (!dtm.CarregarTemplate(QDir(config.DiretorioTemplate).filePath(TemplateAgenda(comLogo))))
        return;
    Report &relatorio = dtm.FrxGeral;
    // Folder and file name are joined with no separator between them, so DiretorioImgLogotipo has
    // to end with one.
    if (comLogo)
        relatorio.setVariable(QStringLiteral("IMG_LOGO"),
                              CitarTextoLinhaUnica(config.DiretorioImgLogotipo + config.ImgLogo));
    relatorio.setVariable(QStringLiteral("NOME_MONTADORA"), CitarTextoLinhaUnica(config.NomeMontadora));
    relatorio.setVariable(QStringLiteral("INFO_MONTADORA"), CitarTextoLinhaUnica(config.Cabecalho));
    relatorio.setVariable(QStringLiteral("IMG_LEFT"), config.LogoEsquerda);
    // The result is kept so that the wait window can be closed first, whether or not prepare()
    // succeeded; the preview then opens without it in front.
    const bool pronto = relatorio.prepare();
    espera.Close();
    if (pronto)
        relatorio.showPreview(this);
}
