#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QTimer;
class QToolButton;
class TFaixaComandos;
class TImagemPrincipal;
class TPainelStatus;
struct TComandoPrincipal;

// The main window: the frame of all work in one run. It checks the database's structure,
// registers the AdminMaster or logs a user in, offers the commands behind the rights, counts
// the connected workstations and ends the run in order (backup question, exit question).
class TTavoliteApp : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(int HelpContext MEMBER HelpContext)
public:
    explicit TTavoliteApp(QWidget *parent = nullptr);
    ~TTavoliteApp() override;

    TFaixaComandos *AdvBarraFerramenta = nullptr;
    TImagemPrincipal *ImgLogo = nullptr;
    TImagemPrincipal *ImgRodape = nullptr;
    TPainelStatus *SbNomePrograma = nullptr;
    TPainelStatus *SbHora = nullptr;
    TPainelStatus *SbUsuario = nullptr;
    TPainelStatus *SbUsuarioConectado = nullptr;
    // Why the updates were not checked at login (hidden when they were).
    TPainelStatus *SbAtualizacao = nullptr;
    QTimer *TmrLogin = nullptr;
    QTimer *TmrUsuarioCon = nullptr;
    QTimer *TmrHora = nullptr;
    QMenu *PMTelaInicial = nullptr;
    QAction *A1 = nullptr;
    QAction *A3 = nullptr;
    int HelpContext = 157;

    // The login sequence already ran in this process.
    bool LoginAtivo() const { return FLoginAtivo; }
    // The run was ended (login cancelled, no AdminMaster ...): the window is going away.
    bool Encerrado() const { return FEncerrado; }
    // The button of a command, by its name.
    QToolButton *Botao(const QString &nome) const;
    // Starts the run's work (the window's FormShow) with the window still hidden: the login
    // sequence comes up first, and the window shows once its first dialog has been painted or
    // the sequence is over. Showing the window starts it as well.
    void Iniciar();

public Q_SLOTS:
    // The login sequence; runs once per process. The first-run choice calls it as well.
    void ExecutarLogin();
    // Status bar and user-dependent state after a login, a user switch or a transfer.
    void CarregarLoginUsuario();
    // Runs a toolbar command by its button's name, with all its checks.
    void ExecutarComando(const QString &nome);
    // Switches the live count of connected workstations.
    void A3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormClose(QCloseEvent *event);
    // Esc closes the window, F1 shows its help; true when the key was one of them.
    bool FormKeyDown(QKeyEvent *event);
    void CriarComponentes();
    void CriarBarraStatus();
    void CriarMenuTelaInicial();
    void FormShow();
    void TmrLoginTimer();
    void TmrUsuarioConTimer();
    void VerificarVersaoEstrutura();
    void VerificarPrimeiroAcesso();
    void AposLogin();
    void CriarDiretoriosPadrao();
    void CarregarFundo(bool recursoSeAusente);
    // The background and the footer, once: after the first dialog has been painted, or when the
    // login sequence ends without one being painted.
    void CarregarImagensFundo();
    // Shows the window behind the dialog in front, unless the run was ended.
    void MostrarJanela();
    void MostrarComFundo();
    void AtualizarQtdeConectados();
    void AtualizarComandos();
    bool ComandoDisponivel(const TComandoPrincipal &c) const;
    bool CabecalhoConfigurado();
    // ExecutarComando, the settings opening on that page (TPaginaConfiguracoes).
    void AcionarComando(const QString &nome, int paginaConfiguracoes);
    // The status bar's line about the update check that just ran (its TResultadoAtualizacao).
    void MostrarVerificacaoAtualizacao(int resultado);
    void A1Click();
    void ExecutarJanela(const TComandoPrincipal &c);
    // Opens manual_vx.pdf beside the program; says so when it is missing or cannot be opened.
    void AbrirManualPDF();
    bool PerguntarSaida();
    void Finalizar();
    // Ends the run without the closing questions.
    void EncerrarAplicacao();

    bool FLoginAtivo = false;
    bool FEncerrado = false;
    bool FFinalizado = false;
    bool FIniciado = false;
    bool FFundoPendente = true;
};

// The one main window of the process; nullptr while there is none.
TTavoliteApp *TavoliteApp();
