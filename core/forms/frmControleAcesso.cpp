/*
 * Maintains the logins of the system and the rights of each. The tree row chosen at the left
 * drives the rest: TVListaUsuariosChange reads that login from the database and fills the login
 * fields and the rights. Rows carry the login's ID in Qt::UserRole, and 0 on the root stands for
 * no user. Adding, saving and deleting each check the operator's own right first and, once done,
 * rebuild the list and select a row again. Travar keeps check marks set by the code from being
 * handled as the user's edits. The rights rows must exist before the first selection, which marks
 * them.
 */
#include "core/forms/frmControleAcesso.h"

#include "core/dtmPrincipal.h"
#include "core/uAdminMaster.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVListItem.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "core/uOrdemNome.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRecuperarSenha.h"
#include "core/uTamanhoCampos.h"
#include "platform/Database.h"
#include "platform/ImageList.h"
#include "platform/PasswordHash.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString TituloUsuario = QStringLiteral("Usuário Sistema");

// An icon of ImgLista24 by name.
int Img24(const char *nome)
{
    return dtmPrincipal().ImgLista24.indexOf(QString::fromLatin1(nome));
}

// Columns of the rights list. The check box sits in the second one, and the handlers tell a click
// on the caption from a change of the mark by these numbers.
constexpr int ColLegenda = 0;
constexpr int ColMarcada = 1;

QPushButton *Botao(QWidget *pai, const char *nome, int imagem, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    b->setIconSize(QSize(24, 24));
    b->setMinimumHeight(32);
    b->setToolTip(dica);
    // Enter in the login and password edits saves through returnPressed; an auto-default button
    // would be clicked by the same key as well.
    b->setAutoDefault(false);
    return b;
}

// Makes a message panel that stands in for other controls inside a QStackedWidget. The text is
// copied first because replace works in place and the argument is const.
QLabel *Painel(QWidget *pai, const char *nome, const QString &texto)
{
    // The texts keep the system's line breaks; a label wants "\n" alone.
    auto *p = new QLabel(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), pai);
    p->setObjectName(QString::fromLatin1(nome));
    p->setAlignment(Qt::AlignCenter);
    p->setWordWrap(true);
    p->setStyleSheet(QStringLiteral("QLabel { background: #f3f6fa; border: 1px solid #c9d3df; border-radius: 4px; "
                                    "color: #2d4a6b; font-size: 11pt; padding: 8px; }"));
    return p;
}

QLabel *Rotulo(QWidget *pai, const QString &texto, QWidget *campo)
{
    auto *l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

} // namespace

// Builds the controls and their connections; the rights and the users are loaded later, in
// FormCreate.
TFormControleAcesso::TFormControleAcesso(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormControleAcesso"));
    LblTitulo->setText(QStringLiteral("Controle de Acesso"));
    LblDescricao->setText(QStringLiteral("Controla o nível de acesso dos usuários no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_controle_login")));
    HelpContext = 161;

    // Users, and below them the employees who may get a login.
    TVListaUsuarios = new QTreeWidget(Conteudo);
    TVListaUsuarios->setObjectName(QStringLiteral("TVListaUsuarios"));
    TVListaUsuarios->setHeaderHidden(true);
    TVListaUsuarios->setIconSize(QSize(24, 24));
    TVListaUsuarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVListaUsuarios->setContextMenuPolicy(Qt::CustomContextMenu);
    TVListaUsuarios->setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 2px; }"));
    PMOpcaoExcluir = new QMenu(TVListaUsuarios);
    PMOpcaoExcluir->setObjectName(QStringLiteral("PMOpcaoExcluir"));
    E1 = PMOpcaoExcluir->addAction(dtmPrincipal().ImgLista24.icon(Img24("img24_deletar")), QStringLiteral("Excluir"));
    E1->setObjectName(QStringLiteral("E1"));
    E1->setShortcut(QKeySequence::Delete);
    // The shortcut works while the tree itself has the focus. With a wider context the Delete key
    // could ask to remove the user while someone is editing the login or the password.
    E1->setShortcutContext(Qt::WidgetShortcut);
    // The action belongs to the menu, but a widget shortcut needs it on the widget that has the
    // focus as well; without this line the key would do nothing in the tree.
    TVListaUsuarios->addAction(E1);

    CombListagemFuncionarios = new QComboBox(Conteudo);
    CombListagemFuncionarios->setObjectName(QStringLiteral("CombListagemFuncionarios"));
    CombListagemFuncionarios->setPlaceholderText(QStringLiteral("Selecione um funcionário e clique em +"));
    CombListagemFuncionarios->setMinimumContentsLength(18);
    // The width follows the minimum of 18 characters and not the longest name, so a long name does
    // not widen the left column.
    CombListagemFuncionarios->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BtnAddFuncionario = Botao(Conteudo, "BtnAddFuncionario", Img24("img24_adicionar"), QString(),
                              QStringLiteral("Adicionar Funcionário"));
    BtnAddFuncionario->setFixedWidth(38);

    // The selected user's login fields, covered while no user is selected.
    EdtLogin = new QLineEdit;
    EdtLogin->setObjectName(QStringLiteral("EdtLogin"));
    LimitarTamanho<TLoginAcesso>(EdtLogin, QStringLiteral("usuarioAcesso"));
    DefinirCaixaTexto(EdtLogin, ecUpperCase);
    EdtSenha = new QLineEdit;
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    PrepararEdtSenha(EdtSenha);
    EdtSenha->setPlaceholderText(QStringLiteral("Nova senha (opcional)"));
    EdtSenha->setToolTip(QStringLiteral("Digite uma nova senha para trocar a do usuário; em branco, a senha atual "
                                        "é mantida."));
    BtnSalvar
        = Botao(Conteudo, "BtnSalvar", Img24("img24_salvar"), QStringLiteral("Salvar"), QStringLiteral("Salvar Login"));

    auto *campos = new QWidget;
    auto *gradeCampos = new QGridLayout(campos);
    gradeCampos->setContentsMargins(0, 0, 0, 0);
    gradeCampos->setHorizontalSpacing(8);
    gradeCampos->setVerticalSpacing(2);
    gradeCampos->addWidget(Rotulo(campos, QStringLiteral("Login:"), EdtLogin), 0, 0);
    gradeCampos->addWidget(Rotulo(campos, QStringLiteral("Senha:"), EdtSenha), 0, 1);
    // The edits were created without a parent; adding them to the grid hands them over to campos,
    // which owns them from then on.
    gradeCampos->addWidget(EdtLogin, 1, 0);
    gradeCampos->addWidget(EdtSenha, 1, 1);
    gradeCampos->addWidget(BtnSalvar, 1, 2);
    gradeCampos->setColumnStretch(0, 1);
    gradeCampos->setColumnStretch(1, 1);
    PnSemUsuario = Painel(Conteudo, "PnSemUsuario", QStringLiteral("Selecione um usuário\r\nna lista ao lado"));
    m_login = new QStackedWidget(Conteudo);
    // Must be the first page: TVListaUsuariosChange reaches it as widget(0).
    m_login->addWidget(campos);
    m_login->addWidget(PnSemUsuario);
    // Taken from the fields' own height, so swapping them for the panel does not move the rights
    // list up or down.
    m_login->setFixedHeight(campos->sizeHint().height() + 6);

    // The rights, or the AdminMaster's panel in their place.
    NxInspAcesso = new QTreeWidget;
    NxInspAcesso->setObjectName(QStringLiteral("NxInspAcesso"));
    NxInspAcesso->setColumnCount(2);
    NxInspAcesso->setHeaderLabels({QStringLiteral("Permissão"), QStringLiteral("Liberado")});
    NxInspAcesso->header()->setSectionsMovable(false);
    NxInspAcesso->header()->resizeSection(ColLegenda, 320);
    NxInspAcesso->header()->setStretchLastSection(true);
    // Groups and rights are all top-level rows, so the tree is in effect a flat table and needs
    // neither arrows nor expanding nor indentation.
    NxInspAcesso->setRootIsDecorated(false);
    NxInspAcesso->setItemsExpandable(false);
    NxInspAcesso->setIndentation(0);
    NxInspAcesso->setSelectionMode(QAbstractItemView::NoSelection);
    NxInspAcesso->setFocusPolicy(Qt::StrongFocus);
    NxInspAcesso->setStyleSheet(QStringLiteral(
        "QTreeWidget::item { border-bottom: 1px solid #e3e6ea; border-right: 1px solid #e3e6ea; padding: 2px; }"));
    PnAdmin
        = Painel(Conteudo, "PnAdmin", QStringLiteral("Você é um AdminMaster. \r\nNão tem restrições de permissões"));
    m_direitos = new QStackedWidget(Conteudo);
    // Both pages are switched by pointer in TVListaUsuariosChange, so their order matters just for
    // which one shows at first.
    m_direitos->addWidget(NxInspAcesso);
    m_direitos->addWidget(PnAdmin);

    ChkSelecionarTudo = new QCheckBox(QStringLiteral("Selecionar Tudo"), Conteudo);
    ChkSelecionarTudo->setObjectName(QStringLiteral("ChkSelecionarTudo"));
    BtnAjuda = Botao(Conteudo, "BtnAjuda", Img24("img24_ajuda"), QString(), QStringLiteral("Ajuda"));
    BtnAjuda->setFixedWidth(38);

    auto *esquerda = new QVBoxLayout;
    esquerda->setSpacing(4);
    esquerda->addWidget(new QLabel(QStringLiteral("Usuários:"), Conteudo));
    esquerda->addWidget(TVListaUsuarios, 1);
    esquerda->addSpacing(6);
    esquerda->addWidget(Rotulo(Conteudo, QStringLiteral("Funcionários Ativos:"), CombListagemFuncionarios));
    auto *adicionar = new QHBoxLayout;
    adicionar->setSpacing(6);
    adicionar->addWidget(CombListagemFuncionarios, 1);
    adicionar->addWidget(BtnAddFuncionario);
    esquerda->addLayout(adicionar);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(ChkSelecionarTudo);
    rodape->addStretch();
    rodape->addWidget(BtnAjuda);

    auto *direita = new QVBoxLayout;
    direita->setSpacing(6);
    direita->addWidget(m_login);
    direita->addWidget(new QLabel(QStringLiteral("Permissões:"), Conteudo));
    direita->addWidget(m_direitos, 1);
    direita->addLayout(rodape);

    auto *layout = new QHBoxLayout(Conteudo);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    // The left column gets no stretch; the extra width of the dialog goes to the rights.
    layout->addLayout(esquerda, 0);
    layout->addLayout(direita, 1);
    TVListaUsuarios->setFixedWidth(250);

    // The signal passes the new and the old row, but the handler takes neither and asks the tree
    // for its current row, so SelecionarNo can call it directly too.
    connect(TVListaUsuarios, &QTreeWidget::currentItemChanged, this, &TFormControleAcesso::TVListaUsuariosChange);
    connect(TVListaUsuarios, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // Selects the row under the pointer first, so Excluir acts on the row that was clicked. On
        // empty space the selection stays as it is.
        if (QTreeWidgetItem *no = TVListaUsuarios->itemAt(pos))
            TVListaUsuarios->setCurrentItem(no);
        // A scroll area gives this position relative to its viewport, so it is mapped from there
        // and not from the tree.
        PMOpcaoExcluir->popup(TVListaUsuarios->viewport()->mapToGlobal(pos));
    });
    connect(E1, &QAction::triggered, this, &TFormControleAcesso::E1Click);
    connect(NxInspAcesso, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int coluna) {
        // itemChanged also reports changes to the caption column, which have no effect on rights.
        if (coluna == ColMarcada)
            NxInspAcessoAfterEdit();
    });
    // A click on the caption changes the right as well.
    connect(NxInspAcesso, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem *item, int coluna) {
        // Group rows lack the checkable flag, so a click on them does nothing. Setting the state
        // emits itemChanged, so the change takes the same route as a click on the box.
        if (coluna == ColLegenda && (item->flags() & Qt::ItemIsUserCheckable))
            item->setCheckState(ColMarcada, item->checkState(ColMarcada) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // clicked reports the user's action and not setChecked, so MarcarTodas can update this box
    // without setting off the handler.
    connect(ChkSelecionarTudo, &QCheckBox::clicked, this, &TFormControleAcesso::ChkSelecionarTudoClick);
    connect(BtnAddFuncionario, &QPushButton::clicked, this, &TFormControleAcesso::BtnAddFuncionarioClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFormControleAcesso::BtnSalvarClick);
    connect(EdtLogin, &QLineEdit::returnPressed, this, &TFormControleAcesso::BtnSalvarClick);
    connect(EdtSenha, &QLineEdit::returnPressed, this, &TFormControleAcesso::BtnSalvarClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormControleAcesso::BtnAjudaClick);

    resize(860, 620);
}

void TFormControleAcesso::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    // Comes first because selecting a row marks the rights, which needs their items in place.
    // CarregarUsuarios then creates NodeRaiz with the tree's signals blocked, so the explicit
    // selection after it is what fills the right side.
    CarregarPermissoes();
    CarregarUsuarios();
    SelecionarNo(NodeRaiz);
    TVListaUsuarios->setFocus();
}

// Finds the row by the right's number. Gives null for a number out of range, before the list is
// loaded, and for a right that no group contains, so callers have to check.
QTreeWidgetItem *TFormControleAcesso::ItemPermissao(TPermissaoAcesso permissao) const
{
    const int i = int(permissao);
    return i >= 0 && i < m_itensPermissao.size() ? m_itensPermissao[i] : nullptr;
}

// Looks the row up by login ID, not by person. Null when the login is not listed; SelecionarNo
// turns that into the root.
QTreeWidgetItem *TFormControleAcesso::NoUsuario(int loginID) const
{
    if (!NodeRaiz)
        return nullptr;
    for (int i = 0; i < NodeRaiz->childCount(); ++i)
        if (NodeRaiz->child(i)->data(0, Qt::UserRole).toInt() == loginID)
            return NodeRaiz->child(i);
    return nullptr;
}

// Gives 0 both for no current row and for the root, so callers treat anything not above 0 as no
// user.
int TFormControleAcesso::LoginSelecionado() const
{
    const QTreeWidgetItem *no = TVListaUsuarios->currentItem();
    return no ? no->data(0, Qt::UserRole).toInt() : 0;
}

void TFormControleAcesso::SelecionarNo(QTreeWidgetItem *no)
{
    // A row that could not be found falls back to the root, which shows the panels without a user.
    if (!no)
        no = NodeRaiz;
    if (TVListaUsuarios->currentItem() == no)
        TVListaUsuariosChange(); // shows the row again, as it may have changed
    else
        TVListaUsuarios->setCurrentItem(no);
}

void TFormControleAcesso::AdicionarNoRaiz()
{
    NodeRaiz = new QTreeWidgetItem(TVListaUsuarios, {QStringLiteral("Controle de Usuários")});
    NodeRaiz->setIcon(0, dtmPrincipal().ImgLista24.icon(Img24("img24_acesso")));
    // The value 0 marks the row as no login.
    NodeRaiz->setData(0, Qt::UserRole, 0);
}

void TFormControleAcesso::AdicionarNoUsuario(const QString &texto, int imagem, int loginID)
{
    // Points to the row added last, and not to a list of them.
    NodeUsuarios = new QTreeWidgetItem(NodeRaiz, {texto});
    NodeUsuarios->setIcon(0, dtmPrincipal().ImgLista24.icon(imagem));
    NodeUsuarios->setData(0, Qt::UserRole, loginID);
}

void TFormControleAcesso::ExpandirRaiz()
{
    NodeRaiz->setExpanded(true);
}

void TFormControleAcesso::CarregarUsuarios()
{
    // Logins of inactive persons are left out: they no longer get in. A login whose employee
    // lacks the natural-person row still shows.
    const TKVListItem usuarios = TKVSQL::SQLComando(
        QStringLiteral(
            "SELECT LA.ID, P.nome AS USUARIO, P.ID AS ID_PESSOA, LA.usuarioAcesso AS LOGIN, "
            "LA.permissoesAcesso AS PERMISSAO_ACESSO, PF.sexo AS SEXO FROM tb_LoginAcesso LA "
            "INNER JOIN tb_Pessoa P ON P.ID = LA.funcionarioID LEFT JOIN tb_Pessoa_Fisica PF ON PF.pessoaID = "
            "LA.funcionarioID WHERE P.ativo = 1 ORDER BY ")
        + OrdemNome(QStringLiteral("P.nome")) + QStringLiteral(", LA.ID ASC"));
    // Read once before the loop and compared with the person's ID, which differs from the login's
    // ID stored in the row.
    const int admin = TAdminMaster::AdminMaster();
    {
        // Clearing and refilling would otherwise run TVListaUsuariosChange on a half-built list.
        // The display on the right is therefore not refreshed here; the callers select a row
        // afterwards.
        const QSignalBlocker bloqueio(TVListaUsuarios);
        TVListaUsuarios->clear();
        // clear has deleted the rows, so the old pointer must go. NodeRaiz gets its new row in the
        // next call, which has to come before users are added under it.
        NodeUsuarios = nullptr;
        AdicionarNoRaiz();
        // The result list counts from 1, so the last row is CountItem itself.
        for (int i = 1; i <= usuarios.CountItem(); ++i) {
            const int pessoa = usuarios.GetItemList(i, QStringLiteral("ID_PESSOA")).toInt();
            // The AdminMaster's icon comes before the one chosen by sex. Anything other than "M",
            // including an employee without the natural-person row, gets func_mulher.
            const int imagem = pessoa == admin                                          ? Img24("img24_admin_master")
                : usuarios.GetItemList(i, QStringLiteral("SEXO")) == QLatin1String("M") ? Img24("func_homem")
                                                                                        : Img24("func_mulher");
            // The login in parentheses tells apart users whose shown names are equal.
            AdicionarNoUsuario(PrimeiroNome(usuarios.GetItemList(i, QStringLiteral("USUARIO"))) + QStringLiteral(" (")
                                   + usuarios.GetItemList(i, QStringLiteral("LOGIN")) + QLatin1Char(')'),
                               imagem, usuarios.GetItemList(i, QStringLiteral("ID")).toInt());
        }
        ExpandirRaiz();
    }

    // NOT EXISTS: a login row without an employee must not empty the list, as NOT IN would.
    CarregarComboSQL(CombListagemFuncionarios,
                     QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM tb_Funcionario FUNC INNER JOIN tb_Pessoa P "
                                    "ON P.ID = FUNC.pessoaID WHERE NOT EXISTS (SELECT 1 FROM tb_LoginAcesso LA WHERE "
                                    "LA.funcionarioID = P.ID) AND P.ativo = 1 ORDER BY ")
                         + OrdemNome(QStringLiteral("P.nome")));
    // With nobody left to receive a login, both the list and the add button are disabled.
    const bool temItens = CombListagemFuncionarios->count() > 0;
    CombListagemFuncionarios->setEnabled(temItens);
    BtnAddFuncionario->setEnabled(temItens);
}

void TFormControleAcesso::CarregarPermissoes()
{
    // Giving each row its first check state emits itemChanged, which would run the dependency
    // marking while most rows do not exist yet.
    const QSignalBlocker bloqueio(NxInspAcesso);
    NxInspAcesso->clear();
    // One slot for each right, indexed by its number and null until its row is made. The numbers
    // must stay below QtdePermissoesAcesso, because the assignment in the loop does not check the
    // index.
    m_itensPermissao = QVector<QTreeWidgetItem *>(QtdePermissoesAcesso, nullptr);
    QFont negrito = NxInspAcesso->font();
    negrito.setBold(true);
    for (const TGrupoPermissao &grupo : GruposPermissao()) {
        auto *linhaGrupo = new QTreeWidgetItem(NxInspAcesso, {grupo.Nome});
        // Enabled but not checkable, which is how a click tells a heading from a right.
        linhaGrupo->setFlags(Qt::ItemIsEnabled);
        linhaGrupo->setFont(ColLegenda, negrito);
        linhaGrupo->setBackground(ColLegenda, QColor(0xE9, 0xEE, 0xF4));
        linhaGrupo->setFirstColumnSpanned(true);
        for (TPermissaoAcesso p : grupo.Permissoes) {
            // The spaces set the right in below its heading, as the tree's own indentation is 0.
            auto *item = new QTreeWidgetItem(NxInspAcesso, {QStringLiteral("    ") + LegendaPermissao(p)});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setData(ColLegenda, Qt::UserRole, int(p)); // the right's "tag"
            // The flag alone draws no check box; the box appears once a state has been set.
            item->setCheckState(ColMarcada, Qt::Unchecked);
            m_itensPermissao[int(p)] = item;
        }
    }
}

void TFormControleAcesso::TVListaUsuariosChange()
{
    const int id = LoginSelecionado();
    TLoginAcesso login;
    if (id > 0) {
        // Read from the database at each selection, so changes made elsewhere show up when the row
        // is chosen again.
        login.ObterDados(id);
        EdtLogin->setText(login.Usuario);
        // The password is never shown: typing one here replaces it.
        EdtSenha->clear();
    }
    const bool semUsuario = id <= 0;
    // The fields are covered when no user is selected, so whatever they held before does not need
    // clearing.
    m_login->setCurrentWidget(semUsuario ? static_cast<QWidget *>(PnSemUsuario) : m_login->widget(0));
    // Also runs without a user, with the rights of the new login object, so the marks of the user
    // shown before do not remain. For the AdminMaster the marks are set behind the panel, and
    // saving leaves them aside.
    ExibirPermissao(login.Permissao);
    const bool admin = !semUsuario && login.FuncID == TAdminMaster::AdminMaster();
    // The cast is needed: a label and a tree are unrelated pointer types, and the conditional
    // operator wants a common one.
    m_direitos->setCurrentWidget(admin ? static_cast<QWidget *>(PnAdmin) : NxInspAcesso);
    NxInspAcesso->setEnabled(!admin && !semUsuario);
    ChkSelecionarTudo->setVisible(!semUsuario && !admin);
}

// Turns the stored rights string into marks on the list; PermissaoSelecionada goes the other way.
void TFormControleAcesso::ExibirPermissao(const QString &permissao)
{
    MarcarTodas(LerPermissao(permissao));
}

QVector<bool> TFormControleAcesso::PermissoesMarcadas() const
{
    // Indexed by the right's number. A right without a row on the list reads as not granted.
    TAcesso acesso(QtdePermissoesAcesso, false);
    for (int i = 0; i < QtdePermissoesAcesso; ++i)
        acesso[i] = PermissaoMarcada(TPermissaoAcesso(i));
    return acesso;
}

// Sets the whole list in one go and then the Selecionar Tudo box, which ends up ticked only when
// no right is missing.
void TFormControleAcesso::MarcarTodas(const QVector<bool> &acesso)
{
    // The former value is restored at the end and not simply set to false, so a caller that had
    // already locked stays locked. Without the lock each mark set below would run
    // NxInspAcessoAfterEdit, and with it this method again, on a half-marked list.
    const bool travado = Travar;
    Travar = true;
    bool todas = true;
    for (int i = 0; i < QtdePermissoesAcesso; ++i) {
        // A vector shorter than the list counts as not granted for the rest: with 3 entries, the
        // rights from number 3 on are cleared.
        const bool marcada = i < acesso.size() && acesso[i];
        MarcarPermissao(TPermissaoAcesso(i), marcada);
        todas = todas && marcada;
    }
    // "Selecionar Tudo" shows whether everything is granted; setting it runs nothing.
    ChkSelecionarTudo->setChecked(todas);
    Travar = travado;
}

bool TFormControleAcesso::PermissaoMarcada(TPermissaoAcesso permissao) const
{
    const QTreeWidgetItem *item = ItemPermissao(permissao);
    return item && item->checkState(ColMarcada) == Qt::Checked;
}

void TFormControleAcesso::MarcarPermissao(TPermissaoAcesso permissao, bool marcada)
{
    if (QTreeWidgetItem *item = ItemPermissao(permissao))
        item->setCheckState(ColMarcada, marcada ? Qt::Checked : Qt::Unchecked);
}

QString TFormControleAcesso::PermissaoSelecionada() const
{
    return TLoginAcesso::GerarPermissao(PermissoesMarcadas());
}

void TFormControleAcesso::NxInspAcessoAfterEdit()
{
    // The change came from MarcarTodas and not from the user.
    if (Travar)
        return;
    // Reads the whole list, lets MarcarDependencias complete it and marks the result back, so
    // whatever a click brings along shows at once. The lock inside MarcarTodas keeps this from
    // calling itself again.
    MarcarTodas(MarcarDependencias(PermissoesMarcadas()));
}

void TFormControleAcesso::ChkSelecionarTudoClick()
{
    Travar = true;
    // The box already has its new state when clicked arrives, and the vector is filled with that
    // value before MarcarTodas touches the box: ticked grants everything, cleared takes everything
    // away.
    MarcarTodas(TAcesso(QtdePermissoesAcesso, ChkSelecionarTudo->isChecked()));
    Travar = false;
}

void TFormControleAcesso::BtnAddFuncionarioClick()
{
    if (!PermissaoConcedida(paControlePermissaoIncluir))
        return;
    // A negative ID means that nothing is selected in the list.
    const int pessoa = IDSelecionado(CombListagemFuncionarios);
    if (pessoa < 0) {
        TKVMsgBox::Msg(TituloUsuario, QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("um funcionário na lista")});
        CombListagemFuncionarios->setFocus();
        return;
    }
    const QString nome = TextoSelecionado(CombListagemFuncionarios);

    TLoginAcesso login;
    // The login points to the person; its own ID exists only after it has been saved.
    login.FuncID = pessoa;
    // No password of its own yet: a one-time password, shown here once, lets the employee in to
    // choose one.
    const QString senhaProvisoria = GerarSenhaTemporaria();
    // Only the phone book: the rest is granted by whoever creates the login.
    TAcesso acesso(QtdePermissoesAcesso, false);
    acesso[paAgendaAcesso] = true;
    login.Permissao = TLoginAcesso::GerarPermissao(acesso);
    // Both live outside the try block, so the message below covers a refused save as well as an
    // exception.
    bool salvo = false;
    QString causa;
    try {
        // Choosing the name, inserting the login and storing its password share one transaction,
        // so a failed password step does not leave behind a login that nobody can use.
        Transaction transacao(Database::named(QStringLiteral("BD")));
        // The callback reports whether a proposed name is already in use, and it asks from within
        // the same transaction.
        login.Usuario
            = TLoginAcesso::GerarNomeLogin(nome, pessoa, [](const QString &n) { return TLoginAcesso::ExisteLogin(n); });
        salvo = login.Salvar(false);
        causa = login.UltimoErro();
        if (salvo) {
            // Needs the ID that the save has just given to the login. The database receives the
            // hash; the plain password remains in this method for the message at the end.
            salvo = GravarSenhaProvisoria(login.ID, PasswordHash::hash(senhaProvisoria), QDateTime());
            // Replaces the cause of the first step, so a failure is reported with the cause of the
            // step that failed.
            causa = UltimaFalha();
        }
        if (salvo)
            transacao.commit();
    } catch (const std::exception &e) {
        // Reset because the exception may come from the commit, when salvo is already true.
        salvo = false;
        causa = CausaErro(e);
    }
    if (!salvo) {
        MsgFalha(TituloUsuario, QStringLiteral("Ocorreu um erro ao inserir o usuário #1."), causa, msgErro, {nome});
        return;
    }

    TKVMsgBox::Msg(TituloUsuario,
                   QStringLiteral("O(A) usuário(a) #1 foi inserida com sucesso.\r\nO login padrão é #2 com a senha "
                                  "#3.\r\nCaso deseje modificar, selecione o usuário na lista e faça suas alterações."),
                   msgAtencao, {nome, login.Usuario, senhaProvisoria});
    // The employee now has a login, so the reload moves the name from the combo box to the tree.
    CarregarUsuarios();
    TVListaUsuarios->setFocus();
    SelecionarNo(NodeRaiz);
}

// Common start of saving and deleting: checks the operator's right, then that a user is selected,
// and reads the login. A result of true does not promise that the row still exists; BtnSalvarClick
// looks at the ID for that.
bool TFormControleAcesso::LerLoginSelecionado(TPermissaoAcesso direito, TLoginAcesso &login)
{
    if (!PermissaoConcedida(direito))
        return false;
    const int id = LoginSelecionado();
    if (id <= 0) {
        TKVMsgBox::Msg(TituloUsuario, QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("um usuário")});
        return false;
    }
    login.ObterDados(id);
    return true;
}

void TFormControleAcesso::BtnSalvarClick()
{
    TLoginAcesso login;
    if (!LerLoginSelecionado(paControlePermissaoEditar, login))
        return;
    if (login.ID <= 0) {
        // Deleted from another workstation meanwhile: nothing left to update.
        MsgFalha(TituloUsuario, QStringLiteral("Ocorreu um erro na alteração do usuário."),
                 QStringLiteral("o login não existe mais."));
        CarregarUsuarios();
        SelecionarNo(NodeRaiz);
        return;
    }
    const int admin = TAdminMaster::AdminMaster();
    // The AdminMaster's login may be changed by the AdminMaster alone, even if the operator holds
    // the right to edit.
    if (UsuarioLogado().FuncID != admin && login.FuncID == admin) {
        MsgSemPermissao();
        return;
    }
    // Trimmed for the test, so a name made of spaces counts as blank.
    if (EdtLogin->text().trimmed().isEmpty()) {
        MsgInformacaoEmBranco(QStringLiteral("o login"));
        EdtLogin->setFocus();
        return;
    }

    // The row as read, so that the employee and, with no new password typed, the stored
    // password hash stay as they are.
    login.Usuario = TLoginAcesso::NomeLoginArmazenado(EdtLogin->text());
    // Tested without trimming: spaces typed here do count as a new password.
    if (!EdtSenha->text().isEmpty())
        login.DefinirSenha(EdtSenha->text());
    // The AdminMaster's rights are not on screen: its stored string stays.
    if (login.FuncID != admin)
        login.Permissao = PermissaoSelecionada();

    bool salvo = false;
    QString causa;
    try {
        // Passing the login's own ID leaves that row out of the search, so saving without changing
        // the name is not taken for a duplicate.
        if (TLoginAcesso::ExisteLogin(login.Usuario, login.ID)) {
            TKVMsgBox::Msg(TituloUsuario, QStringLiteral("Já existe um usuário com esse login."), msgAtencao);
            EdtLogin->setFocus();
            return;
        }
        // One statement: a failure leaves the stored name, password and rights whole.
        salvo = login.Atualizar(false);
        causa = login.UltimoErro();
    } catch (const std::exception &e) {
        // salvo is still false here, because the exception kept the assignment from happening.
        causa = CausaErro(e);
    }
    if (!salvo) {
        MsgFalha(TituloUsuario, QStringLiteral("Ocorreu um erro na alteração do usuário."), causa);
        return;
    }

    // The logged user's own name and password follow at once (the change-password dialog
    // compares with them); its rights change at the next login, as for everybody.
    if (login.ID == UsuarioLogado().ID) {
        UsuarioLogado().Usuario = login.Usuario;
        UsuarioLogado().Senha = login.Senha;
    }
    TKVMsgBox::Msg(TituloUsuario, QStringLiteral("As alterações do usuário forem feitas com sucesso."), msgInformacao);
    CarregarUsuarios();
    TVListaUsuarios->setFocus();
    // The reload has replaced the tree's rows, so the user's row is searched for again by ID.
    // Selecting it reads the saved data back and empties the password field.
    SelecionarNo(NoUsuario(login.ID));
}

// Runs from the menu and from the Delete key in the tree. Both refusals come before the question,
// so the user is not asked to confirm something that would then be denied.
void TFormControleAcesso::E1Click()
{
    TLoginAcesso login;
    if (!LerLoginSelecionado(paControlePermissaoDeletar, login))
        return;
    // Compares logins, while the next test compares persons, as the AdminMaster is known by the
    // employee's ID.
    if (login.ID == UsuarioLogado().ID) {
        TKVMsgBox::Msg(TituloUsuario, QStringLiteral("Você não pode deletar você mesmo, pois está logado."),
                       msgAtencao);
        return;
    }
    // Unlike saving, this has no exception for the AdminMaster as operator.
    if (login.FuncID == TAdminMaster::AdminMaster()) {
        TKVMsgBox::Msg(
            TituloUsuario,
            QStringLiteral("O AdminMaster não pode ser deletado. Ele é padrão no contexto universal do sistema."),
            msgAtencao);
        return;
    }
    if (TKVMsgBox::Msg(TituloUsuario,
                       QStringLiteral("Deseja deletar o usuário #1 na sua lista de logins?. O mesmo irá perder "
                                      "acesso ao sistema."),
                       msgInterrogacao, {TVListaUsuarios->currentItem()->text(0)})
        != msgRSim)
        return;
    // Reached only after an explicit yes; closing the question in another way leaves the login
    // alone.
    if (!login.Deletar()) {
        MsgFalha(TituloUsuario, QStringLiteral("Ocorreu um erro ao deletar o usuário."), login.UltimoErro());
        return;
    }
    // An active employee whose login is gone meets the combo box's condition again, so the reload
    // offers the name there for a new login.
    CarregarUsuarios();
    SelecionarNo(NodeRaiz);
    TKVMsgBox::Msg(TituloUsuario, QStringLiteral("O usuário foi deletado na lista de login."), msgInformacao);
}

void TFormControleAcesso::BtnAjudaClick()
{
    MostrarAjuda();
}
