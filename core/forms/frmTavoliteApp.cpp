/*
 * Runs the main window from start to exit. Showing the window, or calling Iniciar while it is
 * hidden, loads the settings and arms TmrLogin; that timer checks the database structure, then
 * leads to the first-run choice or the login, and AposLogin completes the start. Afterwards the
 * ribbon and the context menu send command names to AcionarComando, which checks each one and
 * opens its form, routine or window. Flags such as FIniciado, FLoginAtivo, FEncerrado and
 * FFinalizado keep the steps from running twice, and closing passes through FormClose and
 * Finalizar.
 */
#include "core/forms/frmTavoliteApp.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmCalculadora.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/forms/uFaixaComandos.h"
#include "core/forms/uImagemPrincipal.h"
#include "core/forms/uPainelStatus.h"
#include "core/forms/uVerificarAtualizacao.h"
#include "core/uAbrirArquivo.h"
#include "core/uAdminMaster.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uReiniciar.h"
#include "core/uRelogio.h"
#include "platform/AfterPaint.h"
#include "platform/Database.h"
#include "platform/DeferredPlugins.h"
#include "platform/PdfExport.h"
#include "platform/VersionInfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Outside any namespace, as the resource system requires.
static void IniciarImagensPrincipal()
{
    Q_INIT_RESOURCE(principal);
}

namespace {

// Set by the constructor and cleared by the destructor, so TavoliteApp() answers null outside the
// window's lifetime and callers must test it.
TTavoliteApp *GInstancia = nullptr;

const QString NomeProduto = QStringLiteral("Tavolite");
constexpr int ContextoManual = 110;
// Compared with the connection's own limit at the start; a different value brings the same warning
// as a wrong structure version.
constexpr int MaxConexoesEsperado = 500;
constexpr int SegundosEntreBackups = 120;
// Icons of ImgLista24 on the status bar.
constexpr int ImgAguardandoLogin = 33;
// These are positions in the list, so a change in its order changes the pictures shown.
constexpr int ImgAdminMaster = 34;
constexpr int ImgFuncionarioHomem = 28;
constexpr int ImgFuncionarioMulher = 29;
constexpr int ImgConectados = 65;

QPixmap ImagemLogoPadrao()
{
    return QPixmap(QStringLiteral(":/principal/IMG_LOGO.png"));
}

QPixmap ImagemRodape()
{
    return QPixmap(QStringLiteral(":/principal/IMG_RODAPE.png"));
}

// The folder, without trailing separator, created under the product's documents folder;
// empty when it could not be made.
QString CriarPastaDocumentos(const QString &nome)
{
    // mkpath also succeeds when the folder already exists, so an earlier folder is taken up again.
    const QString pasta = QDir::cleanPath(DiretorioSistema(dsDocumentos) + nome);
    return QDir().mkpath(pasta) ? pasta : QString();
}

// A running timer is left alone, because QTimer::start would begin its interval anew and put off
// the next tick.
void LigarTimer(QTimer *timer, bool ligado)
{
    if (!ligado)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace

TTavoliteApp *TavoliteApp()
{
    return GInstancia;
}

TTavoliteApp::TTavoliteApp(QWidget *parent)
    : QMainWindow(parent)
{
    // Set before anything is built, so code called during construction can already reach the
    // window. FormCreate must come last: it writes into the ribbon and the status panes that
    // CriarComponentes makes.
    GInstancia = this;
    IniciarImagensPrincipal();
    setObjectName(QStringLiteral("TavoliteApp"));
    UsuarioLogado().Limpar();
    resize(1180, 760);
    CriarComponentes();
    FormCreate();
}

void TTavoliteApp::FormCreate()
{
    setWindowTitle(NomeProduto);
    const QString versao = VersionInfoValue(QStringLiteral("ProductVersion"));
    const QString produto = VersionInfoValue(QStringLiteral("ProductName"));
    // Uses the title set at the top of the method; TFormSobre shows the same title as product
    // name.
    SbNomePrograma->DefinirTexto(windowTitle() + QLatin1Char(' ') + versao);
    dtmPrincipal().FrxExportarPDF.author = produto;
    dtmPrincipal().FrxExportarPDF.subject = produto + QLatin1Char(' ') + versao;
    AdvBarraFerramenta->setCurrentIndex(0);
    // The city lists are read by the forms that show them (GarantirListaCidades), not here.
}

TTavoliteApp::~TTavoliteApp()
{
    // Clears the pointer only if it still means this window, so a window created later stays
    // reachable.
    if (GInstancia == this)
        GInstancia = nullptr;
}

void TTavoliteApp::CriarComponentes()
{
    auto *centro = new QWidget(this);
    auto *lay = new QVBoxLayout(centro);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    AdvBarraFerramenta = new TFaixaComandos(centro);
    connect(AdvBarraFerramenta, &TFaixaComandos::ComandoAcionado, this, &TTavoliteApp::ExecutarComando);
    ImgLogo = new TImagemPrincipal(TImagemPrincipal::Centralizada, centro);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgRodape = new TImagemPrincipal(TImagemPrincipal::Rodape, centro);
    ImgRodape->setObjectName(QStringLiteral("ImgRodape"));
    lay->addWidget(AdvBarraFerramenta);
    lay->addWidget(ImgLogo, 1);
    lay->addWidget(ImgRodape);
    setCentralWidget(centro);

    TmrLogin = new QTimer(this);
    TmrLogin->setObjectName(QStringLiteral("TmrLogin"));
    TmrLogin->setInterval(0); // as soon as the window has shown itself
    TmrLogin->setSingleShot(true);
    connect(TmrLogin, &QTimer::timeout, this, &TTavoliteApp::TmrLoginTimer);
    // Only prepared here. CarregarLoginUsuario starts it after the login if the settings ask for
    // it, and A3Click switches it; it then ticks every 5 seconds.
    TmrUsuarioCon = new QTimer(this);
    TmrUsuarioCon->setObjectName(QStringLiteral("TmrUsuarioCon"));
    TmrUsuarioCon->setInterval(5000);
    connect(TmrUsuarioCon, &QTimer::timeout, this, &TTavoliteApp::TmrUsuarioConTimer);

    // AtualizarComandos goes through both the ribbon and the context menu, so the menu has to
    // exist before it is called.
    CriarBarraStatus();
    CriarMenuTelaInicial();
    AtualizarComandos();
}

void TTavoliteApp::CriarBarraStatus()
{
    QStatusBar *barra = statusBar();
    barra->setObjectName(QStringLiteral("BarraStatus"));
    barra->setSizeGripEnabled(false);
    barra->setStyleSheet(QStringLiteral("QStatusBar { background: #e9eef4; border-top: 1px solid #c5d1df; }"
                                        "QStatusBar::item { border: none; border-left: 1px solid #c5d1df; }"
                                        "QLabel { color: #2b3a4a; }"));
    SbNomePrograma = new TPainelStatus(QStringLiteral("SbNomePrograma"), barra);
    SbUsuario = new TPainelStatus(QStringLiteral("SbUsuario"), barra);
    SbUsuario->DefinirTexto(QStringLiteral("Aguardando Login ..."));
    SbUsuario->DefinirImagem(ImgAguardandoLogin);
    // The user's name takes the room the other panes leave, however long it is.
    SbUsuario->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SbUsuarioConectado = new TPainelStatus(QStringLiteral("SbUsuarioConectado"), barra);
    SbUsuarioConectado->DefinirTexto(QStringLiteral("0"));
    SbUsuarioConectado->DefinirImagem(ImgConectados);
    SbHora = new TPainelStatus(QStringLiteral("SbHora"), barra);
    SbAtualizacao = new TPainelStatus(QStringLiteral("SbAtualizacao"), barra);
    // Stays hidden until MostrarVerificacaoAtualizacao has a text for it.
    SbAtualizacao->hide();
    barra->addWidget(SbNomePrograma, 0);
    barra->addWidget(SbUsuario, 1);
    barra->addPermanentWidget(SbAtualizacao);
    barra->addPermanentWidget(SbUsuarioConectado);
    barra->addPermanentWidget(SbHora);

    TmrHora = new QTimer(this);
    TmrHora->setInterval(1000);
    const auto mostrarHora = [this] { SbHora->DefinirTexto(Agora().time().toString(QStringLiteral("HH:mm:ss"))); };
    connect(TmrHora, &QTimer::timeout, this, mostrarHora);
    // Called once directly, since the first tick comes a second later and the pane would be blank
    // until then.
    mostrarHora();
    TmrHora->start();
}

void TTavoliteApp::CriarMenuTelaInicial()
{
    PMTelaInicial = new QMenu(this);
    PMTelaInicial->setObjectName(QStringLiteral("PMTelaInicial"));
    // Submenus by caption: the first item that names one creates it and later items with the same
    // caption join it. An item without a name becomes a separator, and one with a Botao runs the
    // same command as that ribbon button.
    QHash<QString, QMenu *> submenus;
    for (const TItemMenuPrincipal &item : MenuTelaInicial()) {
        QMenu *destino = PMTelaInicial;
        if (!item.Submenu.isEmpty()) {
            destino = submenus.value(item.Submenu);
            if (!destino) {
                destino = PMTelaInicial->addMenu(item.Submenu);
                submenus.insert(item.Submenu, destino);
            }
        }
        if (item.Nome.isEmpty()) {
            destino->addSeparator();
            continue;
        }
        QAction *acao = destino->addAction(item.Legenda);
        acao->setObjectName(item.Nome);
        if (!item.Botao.isEmpty()) {
            // A copy for the lambda, which outlives the loop and its item.
            const QString botao = item.Botao;
            connect(acao, &QAction::triggered, this, [this, botao] { ExecutarComando(botao); });
        }
    }
    // Found by object name, in submenus too. Both names must stay in MenuTelaInicial(), because
    // the results are used at once.
    A1 = PMTelaInicial->findChild<QAction *>(QStringLiteral("A1"));
    A3 = PMTelaInicial->findChild<QAction *>(QStringLiteral("A3"));
    A3->setCheckable(true);
    connect(A1, &QAction::triggered, this, &TTavoliteApp::A1Click);
    connect(A3, &QAction::triggered, this, &TTavoliteApp::A3Click);
    // Both pictures open the same menu. The signal gives the position inside the picture, while
    // popup expects screen coordinates.
    for (QWidget *w : {static_cast<QWidget *>(ImgLogo), static_cast<QWidget *>(ImgRodape)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &p) { PMTelaInicial->popup(w->mapToGlobal(p)); });
    }
}

QToolButton *TTavoliteApp::Botao(const QString &nome) const
{
    return AdvBarraFerramenta->Botao(nome);
}

// ---- start of work ----------------------------------------------------------------------

void TTavoliteApp::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Iniciar();
}

void TTavoliteApp::Iniciar()
{
    // Reached from showEvent and possibly earlier by a direct call on the hidden window. The later
    // show then finds the flag set and does not start the work a second time.
    if (FIniciado)
        return;
    FIniciado = true;
    if (!isVisible()) {
        // The first dialog centres on where the window will be, and stays in front of it.
        if (QScreen *tela = screen())
            setGeometry(tela->availableGeometry());
        // Called for its effect: it creates the native window, so a dialog can have this window as
        // owner before it is shown.
        winId();
    }
    FormShow();
}

void TTavoliteApp::MostrarJanela()
{
    if (FEncerrado || isVisible())
        return;
    // Showing the window can bring it in front of a dialog that is already open, which is why the
    // active modal dialog is raised again afterwards.
    show();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void TTavoliteApp::FormShow()
{
    // Armed first: should the settings or the folders fail here, the start of work still runs
    // and ends the run cleanly instead of leaving a window nobody logs into.
    TmrLogin->start();
    if (!FLoginAtivo)
        setWindowState(windowState() | Qt::WindowMaximized);
    // The settings come first: CriarDiretoriosPadrao tests the folders they name.
    ConfigSys().CarregarConfig(true);
    CriarDiretoriosPadrao();
    // The window and its pictures come once the login (or the first-run choice) is on the
    // screen: the user waits for the dialog, not for them.
    AfterPaint::install([](const QWidget &w) { return qobject_cast<const QDialog *>(&w) != nullptr; },
                        [this] { QTimer::singleShot(0, this, &TTavoliteApp::MostrarComFundo); }, this);
    AtualizarComandos();
}

// Can be reached twice: after a dialog has painted, through the hook set in FormShow, and at the
// end of TmrLoginTimer. Both steps check for themselves whether they are still due, so the second
// arrival changes nothing.
void TTavoliteApp::MostrarComFundo()
{
    MostrarJanela();
    CarregarImagensFundo();
}

void TTavoliteApp::CarregarImagensFundo()
{
    if (!FFundoPendente)
        return;
    // Cleared before the work, so a nested call cannot load the pictures again.
    FFundoPendente = false;
    // A background of the user's may be a JPEG: Qt's image plugins are needed from here on.
    resumePluginScan();
    ImgRodape->setPixmap(ImagemRodape());
    CarregarFundo(true);
}

void TTavoliteApp::CriarDiretoriosPadrao()
{
    // Each pair holds a pointer into the settings, so assigning through it changes the setting
    // itself. A folder that exists is kept. If the configured backup folder is empty or gone,
    // "backup_tavolite" under the documents folder replaces it; if that cannot be created, the old
    // value stays. The settings are saved once, and only after a change.
    bool alterou = false;
    for (auto [pasta, nome] : {std::pair {&ConfigSys().DiretorioBackup, QStringLiteral("backup_tavolite")},
                               std::pair {&ConfigSys().DiretorioOrcPDF, QStringLiteral("orcamento_pdf")}}) {
        if (!pasta->isEmpty() && QFileInfo(*pasta).isDir())
            continue;
        const QString nova = CriarPastaDocumentos(nome);
        if (!nova.isEmpty()) {
            *pasta = nova;
            alterou = true;
        }
    }
    if (alterou)
        ConfigSys().SalvarConfig(false);
}

// With recursoSeAusente a missing file is detected first and the program's own picture is used
// directly; without it the file name goes to CarregarArquivo unchecked. Folder and file name are
// joined as they stand, so the folder setting has to end with a separator.
void TTavoliteApp::CarregarFundo(bool recursoSeAusente)
{
    const QString arquivo = ConfigSys().ImgArqBackground.isEmpty()
        ? QString()
        : ConfigSys().DiretorioImgLogotipo + ConfigSys().ImgArqBackground;
    if (!arquivo.isEmpty() && (!recursoSeAusente || QFileInfo::exists(arquivo)) && ImgLogo->CarregarArquivo(arquivo))
        return;
    // A picture that is gone or unreadable leaves the program's own background.
    ImgLogo->setPixmap(ImagemLogoPadrao());
}

void TTavoliteApp::TmrLoginTimer()
{
    TmrLogin->stop();
    // The order matters: the structure is checked before any login, and VerificarPrimeiroAcesso
    // returns only after its dialogs have closed. The last call covers a start in which the
    // dialog's paint has not brought up the window yet.
    try {
        VerificarVersaoEstrutura();
        VerificarPrimeiroAcesso();
        MostrarComFundo();
    } catch (...) {
        // A start that failed before anybody logged in ends the run instead of leaving a
        // window without a user; the error itself is told by the application object.
        FLoginAtivo = true;
        // With a user logged in the window stays open and only the error is passed on. Setting
        // FLoginAtivo beforehand keeps a later ExecutarLogin from opening another login.
        if (UsuarioLogado().ID == 0)
            EncerrarAplicacao();
        throw;
    }
}

void TTavoliteApp::VerificarVersaoEstrutura()
{
    // A missing or non-numeric version value becomes 0. A mismatch only warns; the start goes on
    // after the message.
    const int esperada = VersionInfoValue(QStringLiteral("CodeVersionBD")).toInt();
    if (esperada != TConexaoBD::VersaoInstaladaBD() || ConexaoBD().MaxConnections() != MaxConexoesEsperado)
        TKVMsgBox::Msg(QStringLiteral("Banco de Dados"),
                       QStringLiteral("Foi detectado que a versão de estrutura de banco de dados é incompatível com a "
                                      "versão do sistema.\r\n\r\nPara corrigir esse problema, por favor realize uma "
                                      "atualização do software do Tavolite."),
                       msgAtencao);
}

void TTavoliteApp::VerificarPrimeiroAcesso()
{
    // An existing AdminMaster goes straight to the login. Without one TFormSelecaoInicial opens,
    // and it answers Accepted only after a completed registration, so closing it or choosing
    // another way ends this run.
    if (TAdminMaster::AdminMaster() != 0) {
        ExecutarLogin();
        return;
    }
    const int escolha = AbrirFormulario(QStringLiteral("TFormSelecaoInicial"), this);
    // The end of the run may have been requested while the dialog was open; nothing more may open
    // then.
    if (FEncerrado)
        return;
    // A registration given up half-way may have left a role row: cancelling still ends the run.
    if (escolha != QDialog::Accepted || TAdminMaster::AdminMaster() == 0) {
        EncerrarAplicacao();
        return;
    }
    // The registration normally logs in itself; a choice that only registered still leads here.
    ExecutarLogin();
}

void TTavoliteApp::ExecutarLogin()
{
    if (FLoginAtivo || FEncerrado)
        return;
    // Set before the dialog opens and not reset, so a second call returns at once, both while the
    // login is open and after it has succeeded.
    FLoginAtivo = true;
    if (AbrirFormulario(QStringLiteral("TFormLoginAcesso"), this) != QDialog::Accepted) {
        EncerrarAplicacao();
        return;
    }
    AposLogin();
}

void TTavoliteApp::AposLogin()
{
    // The notification panel and the password change open over the window.
    MostrarJanela();
    // Has to precede the two tests below: it reloads the settings that AtualizarIniciar and
    // NotificarIniciar are read from.
    CarregarLoginUsuario();
    if (ConfigSys().AtualizarIniciar && RotinaRegistrada(QString::fromLatin1(RotinaVerificarAtualizacaoInicio)))
        MostrarVerificacaoAtualizacao(ExecutarRotina(QString::fromLatin1(RotinaVerificarAtualizacaoInicio), this));
    if (ConfigSys().NotificarIniciar && RotinaRegistrada(QString::fromLatin1(RotinaAbrirNotificacao)))
        ExecutarRotina(QString::fromLatin1(RotinaAbrirNotificacao), this);
    // A password somebody else gave was already replaced at the login.
}

void TTavoliteApp::CarregarLoginUsuario()
{
    // Fills the user pane from the person's record. The LEFT JOIN still returns a person without a
    // row in tb_Pessoa_Fisica, whose SEXO is then empty. The AdminMaster picture takes precedence,
    // "M" chooses ImgFuncionarioHomem, and any other value, an empty one included, chooses
    // ImgFuncionarioMulher.
    const int funcID = UsuarioLogado().FuncID;
    const TKVListItem func
        = TKVSQL::SQLComando(TClausulaSQL("SELECT P.nome AS NOME, PF.sexo AS SEXO FROM tb_Pessoa P "
                                          "LEFT JOIN tb_Pessoa_Fisica PF ON PF.pessoaID = P.ID WHERE P.ID = :ID")
                                 .Param(QStringLiteral("ID"), funcID));
    const int admin = TAdminMaster::AdminMaster();
    if (admin == funcID)
        SbUsuario->DefinirImagem(ImgAdminMaster);
    else if (func.GetItemList(1, QStringLiteral("SEXO")) == QLatin1String("M"))
        SbUsuario->DefinirImagem(ImgFuncionarioHomem);
    else
        SbUsuario->DefinirImagem(ImgFuncionarioMulher);
    SbUsuario->DefinirTexto(func.GetItemList(1, QStringLiteral("NOME")));
    AtualizarQtdeConectados();

    // Read again for the user now logged in. The timer and the check mark of A3 take the same
    // setting, so the menu shows what the timer does.
    ConfigSys().CarregarConfig(false);
    LigarTimer(TmrUsuarioCon, ConfigSys().AtualizarQtdeConectadoRede);
    A3->setChecked(ConfigSys().AtualizarQtdeConectadoRede);
    AtualizarComandos();
}

void TTavoliteApp::AtualizarQtdeConectados()
{
    const int qtde = ConexaoBD().QtdeConectados();
    SbUsuarioConectado->DefinirTexto(QString::number(qtde));
    SbUsuarioConectado->setToolTip(QStringLiteral("%1 usuário(s) conectado(s)").arg(qtde));
}

void TTavoliteApp::TmrUsuarioConTimer()
{
    // Backup, restore and repair close the connection for a while.
    if (dtmPrincipal().AbsBaseDados.isOpen())
        AtualizarQtdeConectados();
}

void TTavoliteApp::A3Click()
{
    // A checkable action has already changed its state when triggered arrives, so this is the new
    // choice.
    const bool ligado = A3->isChecked();
    ConfigSys().AtualizarQtdeConectadoRede = ligado;
    ConfigSys().SalvarConfig(false);
    LigarTimer(TmrUsuarioCon, ligado);
}

// Works as a switch: the routine answers 1 while the notification is visible, and then it is
// closed; otherwise it is opened.
void TTavoliteApp::A1Click()
{
    const bool visivel = ExecutarRotina(QString::fromLatin1(RotinaNotificacaoVisivel), this) == 1;
    ExecutarRotina(QString::fromLatin1(visivel ? RotinaFecharNotificacao : RotinaAbrirNotificacao), this);
}

// ---- commands ---------------------------------------------------------------------------

bool TTavoliteApp::ComandoDisponivel(const TComandoPrincipal &c) const
{
    // Forms and routines count as available only while their target is registered.
    // AtualizarComandos uses this answer to grey the buttons and AcionarComando asks it again, so
    // a command reached by another way meets the same test. Handing on the AdminMaster role also
    // needs a logged-in user whose FuncID is the current AdminMaster.
    switch (c.Acao) {
    case TAcaoComando::Formulario:
        if (!FormularioRegistrado(c.Alvo))
            return false;
        // Only the AdminMaster hands the role on.
        if (c.Nome == QLatin1String("AdvBtnTransfAdmin"))
            return FLoginAtivo && UsuarioLogado().ID != 0 && TAdminMaster::AdminMaster() == UsuarioLogado().FuncID;
        return true;
    case TAcaoComando::Rotina:
        return RotinaRegistrada(c.Alvo);
    case TAcaoComando::Janela:
        return true;
    }
    return false;
}

// Runs in three dependent steps: the ribbon buttons first, then the menu entries that copy their
// state, and last the submenus, which depend on their entries.
void TTavoliteApp::AtualizarComandos()
{
    for (const TComandoPrincipal &c : ComandosPrincipal())
        AdvBarraFerramenta->DefinirHabilitado(c.Nome, ComandoDisponivel(c));
    for (QAction *acao : PMTelaInicial->findChildren<QAction *>()) {
        for (const TItemMenuPrincipal &item : MenuTelaInicial())
            if (item.Nome == acao->objectName() && !item.Botao.isEmpty())
                acao->setEnabled(AdvBarraFerramenta->Habilitado(item.Botao));
    }
    A1->setEnabled(RotinaRegistrada(QString::fromLatin1(RotinaAbrirNotificacao)));
    // A submenu whose commands are all unavailable is greyed like them.
    for (QMenu *sub : PMTelaInicial->findChildren<QMenu *>()) {
        // Separators do not count: a submenu with two disabled commands and a separator leaves
        // this false and is greyed, while one enabled command is enough to keep it open.
        bool algum = false;
        for (QAction *acao : sub->actions())
            algum = algum || (!acao->isSeparator() && acao->isEnabled());
        sub->menuAction()->setEnabled(algum);
    }
}

// Answers false even when the user agrees to configure the heading, so the original command does
// not continue and has to be started again. AdvBtnConfig must not itself be marked Cabecalho, or
// its call would come back here with the same question.
bool TTavoliteApp::CabecalhoConfigurado()
{
    if (!ConfigSys().Cabecalho.isEmpty() && !ConfigSys().NomeMontadora.isEmpty())
        return true;
    if (TKVMsgBox::Msg(QStringLiteral("Cabeçalho Geral"),
                       QStringLiteral("Antes de iniciar este processo, é necessário configurar as informações de "
                                      "cabeçalho, em \"Cabeçalho Geral\" no sistema. Deseja configurar agora?"),
                       msgInterrogacao)
        == msgRSim)
        AcionarComando(QStringLiteral("AdvBtnConfig"), pcCabecalho);
    return false;
}

void TTavoliteApp::MostrarVerificacaoAtualizacao(int resultado)
{
    // Results other than refused or failed leave the text empty, which hides the pane again after
    // an earlier problem. For a failure the tooltip gives the detail from UltimaFalha().
    QString texto;
    if (resultado == raRecusada)
        texto = QStringLiteral("Atualizações não verificadas: sem acesso a esta funcionalidade");
    else if (resultado == raFalhou)
        texto = QStringLiteral("Atualizações não verificadas: sem conexão com o servidor");
    SbAtualizacao->DefinirTexto(texto);
    SbAtualizacao->setToolTip(resultado == raFalhou ? UltimaFalha() : texto);
    SbAtualizacao->setVisible(!texto.isEmpty());
}

void TTavoliteApp::ExecutarComando(const QString &nome)
{
    // The page matters only to AdvBtnConfig; other commands ignore it.
    AcionarComando(nome, pcDiretorios);
}

void TTavoliteApp::AcionarComando(const QString &nome, int paginaConfiguracoes)
{
    // The checks go from silent to asking: an unknown or unavailable command does nothing, then
    // the permission is asked if the command needs one, and only then may the missing heading
    // bring up a question.
    const TComandoPrincipal *c = ComandoPrincipal(nome);
    if (!c || !ComandoDisponivel(*c))
        return;
    if (c->ChecaPermissao() && !PermissaoConcedida(TPermissaoAcesso(c->Permissao)))
        return;
    if (c->Cabecalho && !CabecalhoConfigurado())
        return;

    if (c->Acao == TAcaoComando::Janela) {
        ExecutarJanela(*c);
        return;
    }
    if (c->Acao == TAcaoComando::Rotina) {
        // The update check asks its own right and tells its own failures.
        const int resultado = ExecutarRotina(c->Alvo, this);
        if (nome != QLatin1String("AdvBtnAtualizar"))
            return;
        MostrarVerificacaoAtualizacao(resultado);
        // Told only here, where the user asked for the check; the check at the start stays silent
        // when there is nothing new.
        if (resultado == raNadaNovo)
            TKVMsgBox::Msg(QStringLiteral("Atualização"),
                           QStringLiteral("Você já está utilizando a última versão atualizada."), msgAtencao);
        return;
    }

    // Two forms in a row: the wizard leaves the number of the budget it generated in OrcGerado,
    // and the editor opens that budget already marked as changed. Cancelling the wizard opens no
    // editor.
    if (nome == QLatin1String("AdvBtnNovoOrc")) {
        TParamWizardOrc assistente;
        if (AbrirFormulario(c->Alvo, this, assistente) == QDialog::Accepted) {
            TParamNovoOrcamento editor;
            editor.RegistroAlterado = true;
            editor.OrcamentoID = assistente.OrcGerado;
            AbrirFormulario(QStringLiteral("TFormNovoOrcamento"), this, editor);
        }
        return;
    }
    if (nome == QLatin1String("AdvBtnUsuarioTrocar")) {
        if (TLoginAcesso().QtdeRegistros() <= 1) {
            TKVMsgBox::Msg(QStringLiteral("Usuário Sistema"),
                           QStringLiteral("É necessário ter mais de um login de usuário para realizar a troca."),
                           msgAtencao);
            return;
        }
    }

    // Forms that need input get a parameter object of their own type and the others are opened by
    // name alone. The result is kept because the refresh below depends on it.
    int resultado = QDialog::Rejected;
    if (nome == QLatin1String("AdvBtnEmpInfo")) {
        TParamCadEmpresa empresa;
        resultado = AbrirFormulario(c->Alvo, this, empresa);
    } else if (nome == QLatin1String("AdvBtnBackup")) {
        TParamBackup backup;
        backup.BackupAutomatico = 0;
        resultado = AbrirFormulario(c->Alvo, this, backup);
    } else if (nome == QLatin1String("AdvBtnConfig")) {
        TParamConfiguracoes configuracoes;
        configuracoes.Pagina = paginaConfiguracoes;
        resultado = AbrirFormulario(c->Alvo, this, configuracoes);
    } else {
        resultado = AbrirFormulario(c->Alvo, this);
    }

    // Editing employees refreshes the status bar whatever the form answered, while a change of
    // user or of AdminMaster does so only when accepted. Accepted settings may name another
    // background, so that is loaded again.
    if (nome == QLatin1String("AdvBtnCadFuncionario"))
        CarregarLoginUsuario();
    else if (resultado == QDialog::Accepted
             && (nome == QLatin1String("AdvBtnUsuarioTrocar") || nome == QLatin1String("AdvBtnTransfAdmin")))
        CarregarLoginUsuario();
    else if (resultado == QDialog::Accepted && nome == QLatin1String("AdvBtnConfig"))
        CarregarFundo(false);
}

void TTavoliteApp::ExecutarJanela(const TComandoPrincipal &c)
{
    if (c.Nome == QLatin1String("AdvBtnUtilCalculadora")) {
        TFormCalculadora calculadora(this);
        ExecutarModal(calculadora);
    } else if (c.Nome == QLatin1String("AdvBtnSair")) {
        // Goes through closeEvent like any other way of closing, so the user is asked and can
        // still stay.
        close();
    } else if (c.Nome == QLatin1String("AdvBtnAjuda")) {
        ExibirAjuda(ContextoManual);
    } else if (c.Nome == QLatin1String("AdvBtnAjudaPDF")) {
        AbrirManualPDF();
    }
}

void TTavoliteApp::AbrirManualPDF()
{
    // The manual is expected beside the executable. A missing file and a file that no program
    // opens are told apart, since the user has to do something different in each case.
    const QString manual = QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("manual_vx.pdf")));
    const QString titulo = QStringLiteral("Manual PDF");
    if (!QFileInfo::exists(manual)) {
        TKVMsgBox::Msg(titulo, QStringLiteral("O manual em PDF não foi encontrado.\r\n\r\nEle deveria estar em: #1"),
                       msgAtencao, {manual});
        return;
    }
    if (!AbridorArquivos().Abrir(manual))
        TKVMsgBox::Msg(titulo,
                       QStringLiteral("Não foi possível abrir o manual \"#1\". Verifique se há um programa "
                                      "instalado para abrir arquivos PDF."),
                       msgAtencao, {manual});
}

// ---- keys and shutdown ------------------------------------------------------------------

void TTavoliteApp::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyDown(event))
        QMainWindow::keyPressEvent(event);
}

bool TTavoliteApp::FormKeyDown(QKeyEvent *event)
{
    // Combinations with Shift, Ctrl or Alt are left to QMainWindow; only the bare keys act here.
    if (event->modifiers() != Qt::NoModifier)
        return false;
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event->key() == Qt::Key_F1) {
        ExibirAjuda(HelpContext);
        return true;
    }
    return false;
}

bool TTavoliteApp::PerguntarSaida()
{
    // The backup question waits for the backup form; without it only the exit question is asked.
    if (FormularioRegistrado(QStringLiteral("TFormBackup")) && ConfigSys().PerguntarBackup
        && UsuarioLogado().VerificarPermissao(paSistemaBackup)) {
        // Seconds since the last backup. After 90 the question is skipped, at exactly 120 it still
        // is, and from 121 on it is asked. An invalid date makes secsTo answer 0, which also leads
        // to the question.
        const qint64 segundos = UsuarioLogado().LerUltimoBK().secsTo(Agora());
        // A clock set back counts as "no recent backup".
        if ((segundos <= 0 || segundos > SegundosEntreBackups)
            && TKVMsgBox::Msg(QStringLiteral("Backup"), QStringLiteral("Deseja realizar um backup agora?"),
                              msgInterrogacao)
                == msgRSim) {
            // BackupAutomatico is 1 here and 0 when the command is chosen by hand. The form's
            // result is not used: the exit question follows in either case.
            TParamBackup backup;
            backup.BackupAutomatico = 1;
            AbrirFormulario(QStringLiteral("TFormBackup"), this, backup);
        }
    }
    return TKVMsgBox::Msg(QStringLiteral("Sair Sistema"), QStringLiteral("Tem certeza que deseja sair do sistema?"),
                          msgInterrogacao)
        == msgRSim;
}

void TTavoliteApp::closeEvent(QCloseEvent *event)
{
    FormClose(event);
}

void TTavoliteApp::FormClose(QCloseEvent *event)
{
    // An end already decided by the program asks nothing. Otherwise a refusal ignores the event
    // and everything keeps running.
    if (!FFinalizado && !FEncerrado && !PerguntarSaida()) {
        event->ignore();
        return;
    }
    // Has to be read before Finalizar, which sets FFinalizado. Read afterwards it would always be
    // true, and EncerrarSistema would not be called from here.
    const bool jaEncerrando = FFinalizado || FEncerrado;
    Finalizar();
    event->accept();
    // The run ends with the main window, also while a help window or another window is still up.
    if (!jaEncerrando)
        EncerrarSistema();
}

void TTavoliteApp::Finalizar()
{
    if (FFinalizado)
        return;
    // Set first, so a second close finds the work done. The timers stop before the connection is
    // closed, so no tick asks a closed database for the number of users.
    FFinalizado = true;
    TmrLogin->stop();
    TmrUsuarioCon->stop();
    TmrHora->stop();
    ConexaoBD().DesconectarBD();
    LiberarListaCidades();
    UsuarioLogado().Limpar();
}

// Ends the run without questions. The flag must be set before close(), because FormClose reads it
// to skip PerguntarSaida and to leave the call of EncerrarSistema to this method.
void TTavoliteApp::EncerrarAplicacao()
{
    FEncerrado = true;
    close();
    // Also when another window of the program is still up.
    EncerrarSistema();
}
