/*
 * Runs the repair of the database file from a window with a status line and a waiting bar. The
 * click handler closes the connection, hands RepararBanco to a background thread, reconnects and
 * only then reports. The job checks that the file may be repaired, makes the safety copy, repairs
 * and logs, stopping at the first step that fails. Results come back through Figuras,
 * ArquivoCopiaSeguranca and the cause text, which the window reads once the job has ended.
 */
#include "core/forms/frmRepararBD.h"

#include "core/dtmPrincipal.h"
#include "core/forms/uControlesFormulario.h"
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uReiniciar.h"
#include "core/uRelogio.h"
#include "core/uReparoBD.h"
#include "core/uTarefaSegundoPlano.h"
#include "platform/ImageList.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Titulo = QStringLiteral("Recuperar Banco de Dados");
} // namespace

// Builds the whole window in code. The image list of dtmPrincipal is read here, so that module
// must exist before the form is created.
TFormRepararBD::TFormRepararBD(QWidget *parent)
    : TFormBaseTarefa(parent)
{
    setObjectName(QStringLiteral("FormRepararBD"));
    LblTitulo->setText(QStringLiteral("Reparar BD"));
    LblDescricao->setText(QStringLiteral("Faz a reparação no banco de dados do sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("im64_reparar")));
    HelpContext = 238;

    LblImportante = Criar<QLabel>(Conteudo, "LblImportante");
    LblImportante->setText(QStringLiteral("Importante!"));
    LblImportante->setStyleSheet(QStringLiteral("color: #990000; font-weight: bold;"));
    LblAviso = Criar<QLabel>(Conteudo, "LblAviso");
    LblAviso->setText(QStringLiteral(
        "Verifique se não há outras conexões de rede ativas. Se houver, encerre o sistema nas máquinas locais para "
        "efetuar a desconexão. Não interrompa este procedimento, pois isso pode ocasionar a perda de dados "
        "permanente."));
    LblAviso->setWordWrap(true);
    LblAviso->setStyleSheet(QStringLiteral("color: #990000;"));
    LblInformacao = Criar<QLabel>(Conteudo, "LblInformacao");
    LblInformacao->setText(QStringLiteral(
        "A reparação do banco de dados é recomendada em casos de perda de dados ou instabilidade, bem como em "
        "situações de lentidão excessiva no sistema. \r\n\r\nO objetivo é restaurar e otimizar  a base de dados. "
        "\r\n\r\nAntes de iniciar este processo, uma cópia de segurança do seu banco de dados será criada como "
        "medida de precaução. \r\n\r\nPara iniciar o processo, clique no botão \"Iniciar Reparação\". \r\n\r\nEste "
        "processo pode demorar entre 2 a 10 minutos. Durante este processo, não faça conexão com a base de dados "
        "ativa."));
    LblInformacao->setWordWrap(true);
    LblInformacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblInfo = Criar<QLabel>(Conteudo, "LblInfo");
    LblInfo->setAlignment(Qt::AlignCenter);
    JvWGProgresso = Criar<QProgressBar>(Conteudo, "JvWGProgresso");
    JvWGProgresso->setRange(0, 0); // no end known: a moving bar
    JvWGProgresso->setTextVisible(false);
    JvWGProgresso->setFixedHeight(14);
    // Shown only while a repair runs; BtnIniciarClick hides it again on success and on failure.
    JvWGProgresso->hide();
    BtnIniciar = BotaoTexto(Conteudo, "BtnIniciar", QStringLiteral("Iniciar Reparação"), "img24_process", 160);
    BtnAjuda = BotaoTexto(Conteudo, "BtnAjuda", QStringLiteral("Ajuda"), "img24_ajuda", 100);

    // Made without a parent: the addLayout call further down hands it to the window's main layout,
    // which then owns it.
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnAjuda);
    botoes->addStretch(1);
    botoes->addWidget(BtnIniciar);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(LblImportante);
    layout->addWidget(LblAviso);
    layout->addSpacing(6);
    layout->addWidget(LblInformacao);
    // The stretch takes the spare height, which keeps the status line, the bar and the buttons at
    // the bottom.
    layout->addStretch(1);
    layout->addWidget(LblInfo);
    layout->addWidget(JvWGProgresso);
    layout->addLayout(botoes);

    connect(BtnIniciar, &QPushButton::clicked, this, &TFormRepararBD::BtnIniciarClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormRepararBD::BtnAjudaClick);
    resize(560, 500);
}

void TFormRepararBD::BtnIniciarClick()
{
    // The running check comes first, so a second click during a repair does not even ask about
    // connections. With other users connected the handler ends before any state has changed.
    if (Executando()
        || !ConexoesLivres(Titulo,
                           QStringLiteral("Não é possível reparar o banco de dados, pois no momento existem #1 "
                                          "usuário(s) conectado(s) na rede. \r\nPara prosseguir com a "
                                          "reparação, desconecte o(s) usuário(s) ativo(s).")))
        return;
    DefinirExecutando(true);
    Reparado = false;
    // Cleared with Reparado, so the figures of an earlier run cannot mix with those of this one.
    Figuras = RecoveryReport();
    BtnIniciar->setEnabled(false);
    LblInfo->setText(QStringLiteral("Reparando banco de dados ... Aguarde, isto pode demorar"));
    JvWGProgresso->show();

    // The connection is closed and opened again here, so the main window's timers never meet
    // it half-way; the file work runs on the background thread.
    ConexaoBD().DesconectarBD();
    QString causa;
    bool ok = false;
    // The lambda writes to locals by reference and the result is read right after it, so this call
    // must not return before the job has ended.
    ExecutarEmSegundoPlano([&] { ok = RepararBanco(&causa); });
    // Reconnects after success and failure alike, before any message is shown.
    ConexaoBD().ConectarBD();
    DefinirExecutando(false);

    JvWGProgresso->hide();
    if (ok) {
        // True even when rows were lost: the file was repaired, and complete() only picks between
        // the two closing texts.
        Reparado = true;
        LblInfo->setText(Figuras.complete() ? QStringLiteral("Processo concluído com sucesso")
                                            : QStringLiteral("Processo concluído com perda de registros"));
        // The path shown belongs to this run, because RepararBanco answers true only after a new
        // copy was made.
        TKVMsgBox::Msg(Titulo, MensagemReparo(Figuras, ArquivoCopiaSeguranca), msgAtencao);
        ReiniciarSistema();
        return;
    }
    // Only a failure gives the button back for another try; after a success the program restarts.
    BtnIniciar->setEnabled(true);
    LblInfo->clear();
    MsgFalha(Titulo,
             QStringLiteral("Ocorreum um processo na reparação do banco de dados. Certifique que não exista conexões "
                            "ativas no momento"),
             causa);
}

// Runs off the window's thread, so it must not touch widgets and passes everything back through
// members and causa, which must not be null. The order matters: the copy has to exist before
// RepararBD changes the file.
bool TFormRepararBD::RepararBanco(QString *causa)
{
    TConexaoBD &conexao = ConexaoBD();
    const QString arquivo = conexao.ArquivoDados;
    // A file that may not be repaired is left as it was: no copy, no change.
    if (!conexao.PodeReparar(causa))
        return false;
    if (!CriarCopiaSeguranca(arquivo, causa))
        return false;
    QString relatorio;
    // One text serves two ends: on failure it is the cause shown to the user, on success it is the
    // report whose first line goes to the log.
    if (!conexao.RepararBD(&relatorio, &Figuras)) {
        *causa = relatorio;
        return false;
    }
    // section keeps what stands before the first line break, so "A\nB" gives "A". Passing both
    // values in one arg call fills them together, so a "%1" inside the path is not taken for a
    // placeholder.
    const QString texto = QStringLiteral("Banco de dados reparado (%1); cópia de segurança em %2")
                              .arg(relatorio.section(QLatin1Char('\n'), 0, 0), ArquivoCopiaSeguranca);
    // The Windows line ends become plain ones for the log: "a\r\nb" is written as "a\nb".
    const QString tabelas = FigurasReparo(Figuras, true).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A repair without loss is logged as information, with the tables added only when there are
    // some; lost rows raise the entry to a warning.
    if (Figuras.complete())
        qCInfo(lcCore).noquote() << texto + (tabelas.isEmpty() ? QString() : QStringLiteral("\n") + tabelas);
    else
        qCWarning(lcCore).noquote() << texto + QStringLiteral("; registros perdidos:\n") + tabelas;
    return true;
}

bool TFormRepararBD::CriarCopiaSeguranca(const QString &arquivoBD, QString *causa)
{
    const QString pasta = PastaCopiaSeguranca();
    // mkpath also answers true when the folder is already there, so only a real failure stops the
    // repair.
    if (!QDir().mkpath(pasta)) {
        *causa = QStringLiteral("Não foi possível criar a pasta da cópia de segurança: %1").arg(pasta);
        return false;
    }
    const QString nome = NomeCopiaSeguranca(Agora(), arquivoBD);
    if (!CopiarArquivoReparo(arquivoBD, pasta, nome, causa))
        return false;
    // Stored only once the copy is done, so a failed attempt never puts its own path here.
    ArquivoCopiaSeguranca = QDir(pasta).filePath(nome);
    return true;
}
