/*
 * Lists records in pages, highest key first, and runs search, new, edit and delete over them.
 * DefinirConsulta and AdicionarTipoBusca supply the query and the search kinds, and must have run
 * before FormShow loads the first page. A load goes through Filtrar, which stores the condition,
 * counts the records and calls CarregarPagina. FLimites remembers the last key of the pages
 * already read, so a neighbouring page starts from a key instead of an offset. The button handlers
 * check the right first, then the selection where one is needed, and reload the list after a
 * change.
 */
#include "core/forms/frmListagemGenerico.h"

#include "core/dtmPrincipal.h"
#include "core/forms/uModeloPaginas.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTextoBusca.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

namespace {

// The values are the positions in the rights table of DireitoListagem (0, 1, 2); change the order
// in both places or in neither.
enum TAcaoListagem { acIncluir, acEditar, acDeletar };

// Stands in SQLScript where CarregarPagina puts the WHERE clause of the moment.
constexpr const char *MarcaComando = "<comando>";
// Alias under which the key is read back, so paging does not depend on what the query's own fields
// are called.
constexpr const char *ColunaChave = "CHAVE_LISTAGEM";

QPushButton *Botao(QWidget *pai, const QString &nome, const QString &texto, int imagem24)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setMinimumSize(96, 32);
    // A negative index gives a button without an icon.
    if (imagem24 >= 0)
        b->setIcon(QIcon(dtmPrincipal().ImgLista24.pixmap(imagem24)));
    return b;
}

} // namespace

TFormListagemGenerico::TFormListagemGenerico(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    GroupBoxBusca = new QGroupBox(QStringLiteral("Busca Rápida"), Conteudo);
    GroupBoxBusca->setObjectName(QStringLiteral("GroupBoxBusca"));
    LblBusca = new QLabel(QStringLiteral("Buscar por:"), GroupBoxBusca);
    LblBusca->setObjectName(QStringLiteral("LblBusca"));
    CombTipoBusca = new QComboBox(GroupBoxBusca);
    CombTipoBusca->setObjectName(QStringLiteral("CombTipoBusca"));
    CombTipoBusca->setMinimumWidth(150);
    DefinirTag(CombTipoBusca, 1); // no search popup on the kinds
    EdtBusca = new QLineEdit(GroupBoxBusca);
    EdtBusca->setObjectName(QStringLiteral("EdtBusca"));
    EdtBusca->setToolTip(QStringLiteral("Digite o que deseja buscar e tecle ENTER"));
    EdtBusca->setPlaceholderText(QStringLiteral("Digite o que deseja buscar e tecle ENTER"));
    EdtBusca->setMaxLength(100);
    DefinirCaixaTexto(EdtBusca, ecUpperCase);
    // Enter in the search edit and in the grid is caught by eventFilter before the control handles
    // it.
    EdtBusca->installEventFilter(this);
    auto *busca = new QHBoxLayout(GroupBoxBusca);
    busca->addWidget(LblBusca);
    busca->addWidget(CombTipoBusca);
    busca->addWidget(EdtBusca, 1);

    NxGridListagem = new QTableWidget(Conteudo);
    NxGridListagem->setObjectName(QStringLiteral("NxGridListagem"));
    NxGridListagem->setAlternatingRowColors(true);
    NxGridListagem->verticalHeader()->setDefaultSectionSize(28);
    NxGridListagem->installEventFilter(this);
    connect(NxGridListagem, &QTableWidget::cellDoubleClicked, this, [this] { BtnEditarClick(); });

    BtnNovo = Botao(Conteudo, QStringLiteral("BtnNovo"), QStringLiteral("Novo"), 0);
    BtnNovo->setToolTip(QStringLiteral("Insere um novo registro"));
    BtnEditar = Botao(Conteudo, QStringLiteral("BtnEditar"), QStringLiteral("Editar"), 2);
    BtnDeletar = Botao(Conteudo, QStringLiteral("BtnDeletar"), QStringLiteral("Deletar"), 1);
    BtnAjuda = new QPushButton(Conteudo);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    BtnAjuda->setToolTip(QStringLiteral("Ajuda"));
    BtnAjuda->setText(QStringLiteral("?"));
    BtnAjuda->setFixedSize(32, 32);
    connect(BtnNovo, &QPushButton::clicked, this, [this] { BtnNovoClick(); });
    connect(BtnEditar, &QPushButton::clicked, this, [this] { BtnEditarClick(); });
    connect(BtnDeletar, &QPushButton::clicked, this, [this] { BtnDeletarClick(); });
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { MostrarAjuda(); });

    LblTotal = new QLabel(Conteudo);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));
    LblTotal->setMinimumWidth(150);
    LblPg = new QLabel(QStringLiteral("Página:"), Conteudo);
    LblPg->setObjectName(QStringLiteral("LblPg"));
    CombPagina = new QComboBox(Conteudo);
    CombPagina->setObjectName(QStringLiteral("CombPagina"));
    CombPagina->setMinimumWidth(70);
    FPaginas = new TModeloPaginas(CombPagina);
    CombPagina->setModel(FPaginas);
    // Sized by a few digits, not by measuring every page number.
    CombPagina->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CombPagina->setMinimumContentsLength(5);
    DefinirTag(CombPagina, 1);
    // activated comes from the user's choice, not from setCurrentIndex, so CarregarPagina can set
    // the combo without calling itself again. Index 0 is page 1.
    connect(CombPagina, &QComboBox::activated, this, [this](int indice) { CarregarPagina(indice + 1); });

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(BtnNovo);
    rodape->addWidget(BtnEditar);
    rodape->addWidget(BtnDeletar);
    rodape->addStretch();
    rodape->addWidget(LblPg);
    rodape->addWidget(CombPagina);
    rodape->addSpacing(16);
    rodape->addWidget(LblTotal);
    rodape->addWidget(BtnAjuda);

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(GroupBoxBusca);
    layout->addWidget(NxGridListagem, 1);
    layout->addLayout(rodape);

    resize(880, 600);
}

// ---- query and pages ------------------------------------------------------------------

void TFormListagemGenerico::DefinirConsulta(const TConsultaListagem &consulta)
{
    FConsulta = consulta;
    // With Campos "ID, NOME", Chave "ID" and Origem "FROM T" this gives "SELECT ID, NOME, ID AS
    // CHAVE_LISTAGEM FROM T", the marker, then "ORDER BY ID DESC LIMIT" and the page size. Origem
    // brings its own FROM but no WHERE: fixed conditions belong in Filtro. Chave has to be an
    // integer and unique, since pages are cut by comparing it: of two equal keys on either side of
    // a page break, the second would be skipped.
    SQLScript = QStringLiteral("SELECT ") + consulta.Campos + QStringLiteral(", ") + consulta.Chave
        + QStringLiteral(" AS ") + QLatin1String(ColunaChave) + QLatin1Char(' ') + consulta.Origem + QLatin1Char(' ')
        + QLatin1String(MarcaComando) + QStringLiteral(" ORDER BY ") + consulta.Chave + QStringLiteral(" DESC LIMIT ")
        + QString::number(RegistrosPorPagina);
}

void TFormListagemGenerico::AdicionarTipoBusca(const QString &legenda, const TCondicaoBusca &condicao)
{
    // The item data is the condition's index in FTiposBusca, taken before the append: 0 for the
    // first kind.
    CombTipoBusca->addItem(legenda, int(FTiposBusca.size()));
    FTiposBusca << condicao;
}

TFormListagemGenerico::TCondicaoBusca TFormListagemGenerico::BuscaContem(const QString &campo)
{
    // The lambda holds its own copy of campo, so it can be called long after this method has
    // returned.
    return [campo](const QString &valor) { return TKVSQL::Like(campo, valor, lkTodos, false, false); };
}

TClausulaSQL TFormListagemGenerico::CondicaoAtual(const QString &extra, const QVariant &limite) const
{
    // Up to three parts, in order: the fixed filter, the search and the key limit. With all of
    // them the result reads "WHERE filter AND (search) AND key < :LIMITE"; with none it is empty
    // and the query runs without a WHERE.
    QList<TClausulaSQL> partes;
    if (!FConsulta.Filtro.isEmpty())
        partes << TClausulaSQL(FConsulta.Filtro);
    // The parentheses keep an OR inside the search from escaping the filter and the key limit
    // joined to it by AND.
    if (!FCondicao.isEmpty())
        partes << TClausulaSQL(QStringLiteral("(")) + FCondicao + QStringLiteral(")");
    // An invalid limite means no key limit, as for the first page and for counting.
    if (limite.isValid())
        partes << TClausulaSQL(FConsulta.Chave + extra + QStringLiteral(" :LIMITE"))
                      .Param(QStringLiteral("LIMITE"), limite);
    TClausulaSQL onde;
    for (const TClausulaSQL &p : partes)
        onde += (onde.isEmpty() ? TClausulaSQL(QStringLiteral("WHERE ")) : TClausulaSQL(QStringLiteral(" AND "))) + p;
    return onde;
}

QString TFormListagemGenerico::OrigemContagem() const
{
    // OrigemChave serves while there is no search, because a search may name columns that Origem
    // alone brings in. It must yield the same records as Origem and still accept Filtro, or the
    // total and the page starts would not match the rows listed.
    return FCondicao.isEmpty() && !FConsulta.OrigemChave.isEmpty() ? FConsulta.OrigemChave : FConsulta.Origem;
}

void TFormListagemGenerico::Contar()
{
    const TKVListItem r = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT COUNT(*) AS TOTAL ") + OrigemContagem() + QLatin1Char(' '))
        + CondicaoAtual(QString(), QVariant()));
    FTotal = r.GetItemList(1, QStringLiteral("TOTAL")).toInt();
    // The remembered keys belong to the previous condition; kept, they would start pages at the
    // wrong records.
    FLimites.clear();
    AtualizarPaginas();
}

int TFormListagemGenerico::QtdePaginas() const
{
    // An empty list still has page 1, which keeps the bounds in CarregarPagina valid. The :: picks
    // the free function, not this method.
    return qMax(1, ::QtdePaginas(FTotal, RegistrosPorPagina));
}

void TFormListagemGenerico::AtualizarPaginas()
{
    // The combo's signals are held until the method ends, while its model is emptied and refilled;
    // CarregarPagina sets the current page afterwards.
    const QSignalBlocker bloqueio(CombPagina);
    FPaginas->DefinirQtde(0);
    FPaginas->DefinirQtde(QtdePaginas());
}

void TFormListagemGenerico::CarregarPagina(int pagina)
{
    pagina = qBound(1, pagina, QtdePaginas());
    QVariant limite; // last key of the page before
    if (pagina > 1) {
        // Page 3 needs the last key of page 2, at index 1, so the list must hold at least 2
        // entries. The entry can still be invalid when that page was jumped over.
        if (FLimites.size() >= pagina - 1 && FLimites.at(pagina - 2).isValid()) {
            limite = FLimites.at(pagina - 2);
        } else {
            // A page jumped to: its start is found on the key alone, then read by key.
            TClausulaSQL sql
                = TClausulaSQL(QStringLiteral("SELECT ") + FConsulta.Chave + QStringLiteral(" AS ")
                               + QLatin1String(ColunaChave) + QLatin1Char(' ') + OrigemContagem() + QLatin1Char(' '))
                + CondicaoAtual(QString(), QVariant())
                + TClausulaSQL(QStringLiteral(" ORDER BY ") + FConsulta.Chave
                               + QStringLiteral(" DESC LIMIT 1 OFFSET :SALTO"))
                      .Param(QStringLiteral("SALTO"), (pagina - 1) * RegistrosPorPagina - 1);
            // SALTO lands on the last record of the page before: for page 3 with, say, 50 records
            // a page it is 2 * 50 - 1 = 99, so 99 rows are skipped and the 100th gives the key.
            const TKVListItem r = TKVSQL::SQLComando(sql);
            limite = r.GetItemList(1, QLatin1String(ColunaChave)).toLongLong();
        }
    }
    const qsizetype marca = SQLScript.indexOf(QLatin1String(MarcaComando));
    // The condition replaces the marker between the two halves of the script. The order is
    // descending, so the following page is made of keys below the limit.
    const TClausulaSQL sql = TClausulaSQL(SQLScript.left(marca)) + CondicaoAtual(QStringLiteral(" <"), limite)
        + SQLScript.mid(marca + qsizetype(qstrlen(MarcaComando)));
    Itens = TKVSQL::SQLComando(sql);

    // Repainting is off while the rows are replaced, so the grid is not drawn half filled.
    NxGridListagem->setUpdatesEnabled(false);
    NxGridListagem->clearSelection();
    NxGridListagem->setRowCount(0);
    // Items are numbered from 1, grid rows from 0. The grid has just been emptied, and adding the
    // row is left to PreencherLinha.
    for (int i = 1; i <= Itens.CountItem(); ++i)
        PreencherLinha(i);
    // Needs the filled cells: it reads the active column and colours existing items.
    MarcarInativos();
    NxGridListagem->setUpdatesEnabled(true);

    // Jumping from page 1 to page 5 grows the list to 5 and leaves the entries of pages 2 to 4
    // invalid; CarregarPagina looks up their starts by offset when needed.
    if (FLimites.size() < pagina)
        FLimites.resize(pagina);
    // An empty page has no last key, so nothing is stored for it.
    if (Itens.CountItem() > 0)
        FLimites[pagina - 1] = Itens.GetItemList(Itens.CountItem(), QLatin1String(ColunaChave)).toLongLong();
    PaginaAtual = pagina;
    const QSignalBlocker bloqueio(CombPagina);
    CombPagina->setCurrentIndex(pagina - 1);
    // The total is that of the whole condition, not of the rows on this page.
    TotalItens(FTotal);
}

void TFormListagemGenerico::Filtrar(const TClausulaSQL &condicao)
{
    // The order matters: the count uses the condition just stored, and the page number is bounded
    // by that count.
    FCondicao = condicao;
    ModoBusca = !condicao.isEmpty();
    Contar();
    CarregarPagina(1);
}

void TFormListagemGenerico::CarregarRegistros()
{
    // An empty condition also drops a search in force, so reloading after a change returns to page
    // 1 of the full list.
    Filtrar(TClausulaSQL());
}

void TFormListagemGenerico::Buscar()
{
    const QString texto = TextoBusca(EdtBusca->text()).trimmed();
    DefinirFonteGrid();
    if (texto.isEmpty() || FTiposBusca.isEmpty()) {
        CarregarRegistros();
        return;
    }
    // With no kind selected currentIndex is -1; the first one is used then.
    const int tipo = qMax(0, CombTipoBusca->currentIndex());
    Filtrar(FTiposBusca.at(CombTipoBusca->itemData(tipo).toInt())(RemoverAcentos(texto.toUpper())));
}

// ---- grid ------------------------------------------------------------------------------

void TFormListagemGenerico::TotalItens(int N)
{
    // -1 asks for the number of rows in the grid in place of a total handed in.
    if (N == -1)
        N = NxGridListagem->rowCount();
    if (N == 0)
        LblTotal->setText(QStringLiteral("Total: Nenhum registro"));
    else if (N == 1)
        LblTotal->setText(QStringLiteral("Total: 1 registro"));
    else
        LblTotal->setText(QStringLiteral("Total: %1 registros").arg(N));
}

void TFormListagemGenerico::MarcarInativos()
{
    // A list without this column marks nothing.
    const int coluna = ColunaPorNome(NxGridListagem, QStringLiteral("NxColAtivo"));
    if (coluna < 0)
        return;
    QFont negrito = NxGridListagem->font();
    negrito.setBold(true);
    for (int row = 0; row < NxGridListagem->rowCount(); ++row) {
        // The cell must read exactly "0"; an empty cell does not count as inactive.
        if (CelulaTexto(NxGridListagem, coluna, row) != QLatin1String("0"))
            continue;
        for (int col = 0; col < NxGridListagem->columnCount(); ++col)
            if (QTableWidgetItem *item = NxGridListagem->item(row, col)) {
                item->setForeground(QColor(Qt::red));
                item->setFont(negrito);
            }
    }
}

bool TFormListagemGenerico::ValidarGrid()
{
    if (TemSelecao(NxGridListagem))
        return true;
    TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
    return false;
}

void TFormListagemGenerico::DefinirFonteGrid()
{
    FormatarFonteGrid(NxGridListagem);
}

void TFormListagemGenerico::SelecionarID(int id)
{
    NxGridListagem->clearSelection();
    // The ID is looked for in column 0, the same column the edit and delete handlers read it from.
    // The loaded page alone is searched, so a record on another page leaves nothing selected.
    const int row = LocalizarLinhaInteiro(NxGridListagem, 0, id);
    if (row < 0)
        return;
    NxGridListagem->selectRow(row);
    NxGridListagem->scrollToItem(NxGridListagem->item(row, 0));
    NxGridListagem->setFocus();
}

// ---- rights ----------------------------------------------------------------------------

std::optional<TPermissaoAcesso> TFormListagemGenerico::DireitoListagem(const QString &nomeFormulario, int acao)
{
    using Direitos = std::array<int, 3>; // Novo, Editar, Deletar; -1: always refused
    // Keys are form object names in lower case, matched after toLower. A new list form needs a row
    // here, or Permissao refuses its three actions. In the budget row the -1 refuses deletion
    // whatever rights the user has.
    static const QHash<QString, Direitos> tabela {
        {QStringLiteral("formlistagemclientes"), {paClienteIncluir, paClienteEditar, paClienteDeletar}},
        {QStringLiteral("formlistagemfabricantes"), {paFabricanteIncluir, paFabricanteEditar, paFabricanteDeletar}},
        {QStringLiteral("formlistagemfornecedores"), {paFornecedorIncluir, paFornecedorEditar, paFornecedorDeletar}},
        {QStringLiteral("formlistagemfuncionario"), {paFuncionarioIncluir, paFuncionarioEditar, paFuncionarioDeletar}},
        {QStringLiteral("formlistagemprodutos"), {paProdutoIncluir, paProdutoEditar, paProdutoDeletar}},
        {QStringLiteral("formlistagemservicos"), {paServicoIncluir, paServicoEditar, paServicoDeletar}},
        {QStringLiteral("formlistagemcp"), {paFinanceiroIncluir, paFinanceiroEditar, paFinanceiroDeletar}},
        {QStringLiteral("formlistagemcr"), {paFinanceiroIncluir, paFinanceiroEditar, paFinanceiroDeletar}},
        {QStringLiteral("formlistagemorcamento"), {paOrcamentoIncluir, paOrcamentoEditar, -1}},
    };
    const auto it = tabela.constFind(nomeFormulario.toLower());
    if (it == tabela.constEnd() || acao < 0 || acao > 2 || it->at(acao) < 0)
        return std::nullopt;
    return TPermissaoAcesso(it->at(acao));
}

bool TFormListagemGenerico::Permissao(int acao)
{
    // The lookup goes by objectName, so the form must carry its name from the table before a
    // button is used.
    const std::optional<TPermissaoAcesso> direito = DireitoListagem(objectName(), acao);
    if (!direito) {
        MsgSemPermissao();
        return false;
    }
    return PermissaoConcedida(*direito);
}

bool TFormListagemGenerico::PermissaoIncluir()
{
    return Permissao(acIncluir);
}

bool TFormListagemGenerico::PermissaoEditar()
{
    return Permissao(acEditar);
}

bool TFormListagemGenerico::PermissaoDeletar()
{
    return Permissao(acDeletar);
}

// ---- handlers --------------------------------------------------------------------------

void TFormListagemGenerico::FormCreate()
{
    // The base goes first, as it asks of its subclasses.
    TFormDialogoGenericoComum::FormCreate();
    // The list may be resized: the grid takes the room.
    setMinimumSize(720, 480);
}

void TFormListagemGenerico::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    // Runs on each show: the list is read afresh without a search, and the search kind returns to
    // the first.
    DefinirFonteGrid();
    CarregarRegistros();
    CombTipoBusca->setCurrentIndex(0);
}

void TFormListagemGenerico::BtnNovoClick()
{
    if (!BtnNovo->isEnabled() || !PermissaoIncluir())
        return;
    // Cleared before the editor opens, so a true value afterwards comes from this edit; without
    // one the list is not read again.
    InfoAlterado = false;
    NovoRegistro();
    DefinirFonteGrid();
    if (InfoAlterado)
        CarregarRegistros();
}

void TFormListagemGenerico::BtnEditarClick()
{
    // Double-click and Enter reach here too: a greyed Editar stays unavailable.
    if (!BtnEditar->isEnabled() || !PermissaoEditar())
        return;
    if (!ValidarGrid())
        return;
    // Kept before the editor opens, because the reload empties the grid and SelecionarID needs the
    // ID to find the row again.
    IDAtivo = CelulaInteiro(NxGridListagem, 0, -1);
    InfoAlterado = false;
    EditarRegistro();
    if (!InfoAlterado)
        return;
    DefinirFonteGrid();
    CarregarRegistros();
    SelecionarID(IDAtivo);
}

void TFormListagemGenerico::BtnDeletarClick()
{
    DeletarSelecionado();
}

void TFormListagemGenerico::DeletarSelecionado()
{
    if (!PermissaoDeletar())
        return;
    if (!ValidarGrid())
        return;
    IDAtivo = CelulaInteiro(NxGridListagem, 0, -1);
    // Cleared so that a cause left by an earlier failure is not taken for one of this check.
    CausaFalha.clear();
    // True covers two cases, told apart by CausaFalha: filled, the check itself failed; empty, the
    // record has links. An override must therefore return true on failure too, or the deletion
    // would go ahead unchecked.
    if (VerificarRelacionamento()) {
        if (!CausaFalha.isEmpty()) {
            MsgFalha(QStringLiteral("Erro"), QStringLiteral("Não foi possível verificar os vínculos do registro."),
                     CausaFalha);
            return;
        }
        TKVMsgBox::Msg(QStringLiteral("Registrado vinculado"),
                       QStringLiteral("Desculpe, o registro não pode ser deletado, pois possui vínculos a outros "
                                      "registros do sistema."),
                       msgAtencao);
        return;
    }
    DefinirFonteGrid();
    if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                       QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                       {CelulaTexto(NxGridListagem, 0, -1)})
        != msgRSim)
        return;
    // Cleared again, so the cause shown below can only be the deletion's own.
    CausaFalha.clear();
    if (!DeletarRegistro()) {
        MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao deletar o registro."), CausaFalha);
        return;
    }
    // Reloaded before the message, so the list behind it no longer shows the deleted record.
    CarregarRegistros();
    TKVMsgBox::Msg(QStringLiteral("Deletar registro"), QStringLiteral("O registro foi deletado com sucesso."),
                   msgAtencao);
}

bool TFormListagemGenerico::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && objeto == EdtBusca) {
            Buscar();
            // True ends the event here: the key reaches neither the edit nor the dialog's own key
            // handling.
            return true;
        }
        if (enter && objeto == NxGridListagem) {
            BtnEditarClick();
            return true;
        }
    }
    return TFormDialogoGenericoComum::eventFilter(objeto, evento);
}
