/*
 * Builds the body shared by the archive windows and carries the events of the background job back
 * to the window. A run needs CriarLog before ReconectarBD, which writes to LogProgresso, and goes
 * between Iniciando, which locks the window, and Terminado, which releases it. ExecutarArquivo
 * wraps log lines, file names, percentages and failures in callbacks that are replayed on the
 * window's thread, where the log, the bar and the subclass hooks are used.
 */
#include "core/forms/frmBaseBackup.h"

#include "core/forms/uControlesFormulario.h"
#include "core/uConexaoBD.h"
#include "core/uKVSystemLog.h"
#include "core/uTarefaSegundoPlano.h"
#include "platform/HtmlPanel.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFormBaseBackup::TFormBaseBackup(QWidget *parent, const char *nomeBarra, const QString &textoIniciar)
    : TFormBaseTarefa(parent)
{
    BtnIniciar = BotaoTexto(Conteudo, "BtnIniciar", textoIniciar, "img24_process", 150);
    Barra = Criar<QProgressBar>(Conteudo, nomeBarra);
    Barra->setRange(0, 100);
    Barra->setValue(0);
    HTMLPanelLog = Criar<HtmlPanel>(Conteudo, "HTMLPanelLog");
    HTMLPanelLog->setMinimumHeight(260);
    BtnAjuda = BotaoTexto(Conteudo, "BtnAjuda", QStringLiteral("Ajuda"), "img24_ajuda", 100);

    LayoutCampos = new QVBoxLayout;
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(Barra, 1);
    acoes->addWidget(BtnIniciar);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(BtnAjuda);
    rodape->addStretch(1);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(LayoutCampos);
    layout->addLayout(acoes);
    layout->addWidget(HTMLPanelLog, 1);
    layout->addLayout(rodape);

    connect(BtnAjuda, &QPushButton::clicked, this, &TFormBaseBackup::BtnAjudaClick);
    resize(720, 560);
}

TFormBaseBackup::~TFormBaseBackup() = default;

bool TFormBaseBackup::ConexoesLivres()
{
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    return ::ConexoesLivres(QStringLiteral("Backup"), QString::fromUtf8(TextoConexoesBackup));
}

void TFormBaseBackup::CriarLog()
{
    LogProgresso = std::make_unique<TSytemLog>(HTMLPanelLog);
    LogProgresso->ScrollAutomatic = true;
    // A new log has named no file yet, so the name left by an earlier run must not carry over.
    UltimoArquivo.clear();
}

void TFormBaseBackup::Iniciando()
{
    // From here until Terminado, reject and the close event are refused.
    DefinirExecutando(true);
    BtnIniciar->setEnabled(false);
    Barra->setValue(0);
}

void TFormBaseBackup::Terminado()
{
    BtnIniciar->setEnabled(true);
    Barra->setValue(0);
    DefinirExecutando(false);
}

void TFormBaseBackup::ZpFgZipOverallProgress(int percentual)
{
    // QProgressBar ignores a value outside its range, so 103 is brought down to 100 instead of
    // leaving the bar where it was.
    Barra->setValue(qBound(0, percentual, 100));
}

void TFormBaseBackup::ExecutarArquivo(const std::function<void(const TEventosArquivo &)> &trabalho)
{
    // Each event is handed to the window's thread; the job never touches a widget.
    QPointer<TFormBaseBackup> janela(this);
    TEventosArquivo eventos;
    eventos.SubLinha = [janela](const QString &texto, TMsgType tipo, TMsgStatus status) {
        // The pointer is tested again when the call is delivered, because the window may be gone
        // by then.
        NaThreadPrincipal(janela, [janela, texto, tipo, status] {
            if (janela && janela->LogProgresso)
                janela->LogProgresso->AddSubJob(texto, tipo, status);
        });
    };
    eventos.Arquivo = [janela](const QString &nome) {
        NaThreadPrincipal(janela, [janela, nome] {
            if (janela)
                janela->ArquivoProcessado(nome);
        });
    };
    eventos.Progresso = [janela](int percentual) {
        NaThreadPrincipal(janela, [janela, percentual] {
            if (janela)
                janela->ZpFgZipOverallProgress(percentual);
        });
    };
    eventos.Falha = [janela](const QString &nome) {
        NaThreadPrincipal(janela, [janela, nome] {
            if (janela)
                janela->FalhaArquivo(nome);
        });
    };
    // Both objects are captured by reference, so they must outlive the job: this call has to last
    // until the job ends.
    ExecutarEmSegundoPlano([&trabalho, &eventos] { trabalho(eventos); });
}

bool TFormBaseBackup::ReconectarBD()
{
    const bool ok = ConexaoBD().ConectarBD();
    if (ok)
        LogProgresso->AddSubJob(QStringLiteral("Conectando com sucesso ... OK"), mSuccess, stChecked);
    else
        LogProgresso->AddSubJob(QStringLiteral("Erro na conexão"), mError, stFailed);
    return ok;
}
