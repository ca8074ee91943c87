/*
 * Runs the external DOCX generator as a child process and shows its progress in a log. The first
 * show checks the generator and the template, then starts the process; its output goes through
 * LerSaida, which cuts it into lines, and ProcessarLinha, which logs them and notes the success
 * marker. ConversaoTerminada closes the run once, judges the result and offers to open the
 * document. ArquivoJSON, ArquivoTemplate and ArquivoDOCX must be set before showing, and the JSON
 * file is deleted when the run ends or the checks fail.
 */
#include "budgets/forms/frmConversao.h"

#include "budgets/forms/uAcoesDocx.h"
#include "budgets/uConfigJSON.h"
#include "budgets/uTemplatesDocx.h"
#include "core/dtmPrincipal.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSystemLog.h"
#include "core/uLog.h"
#include "platform/HtmlPanel.h"
#include "platform/ImageList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString Titulo = QStringLiteral("Template DOCX");
} // namespace

TFormConversao::TFormConversao(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , Gerador(CaminhoGerador())
{
    setObjectName(QStringLiteral("FormConversao"));
    setWindowTitle(QStringLiteral("Conversão DOCX"));
    setStyleSheet(QStringLiteral("#FormConversao { background: white; border: 1px solid #1F3A5F; }"));

    auto *faixa = new QWidget(this);
    faixa->setStyleSheet(QStringLiteral("background: #1F3A5F;"));
    auto *figura = new QLabel(faixa);
    figura->setObjectName(QStringLiteral("ImgConversao"));
    figura->setPixmap(
        dtmPrincipal().ImgLista64.pixmap(13).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    LblTitulo = new QLabel(QStringLiteral("Conversão DOCX"), faixa);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblTitulo->setStyleSheet(QStringLiteral("color: white; font-size: 15pt; font-weight: bold;"));
    auto *topo = new QHBoxLayout(faixa);
    topo->setContentsMargins(14, 10, 14, 10);
    topo->addWidget(figura);
    topo->addWidget(LblTitulo, 1);

    HTMLPanelLog = new HtmlPanel(this);
    HTMLPanelLog->setObjectName(QStringLiteral("HTMLPanelLog"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // Both buttons start disabled: Cancelar works only while the generator runs, Fechar only after
    // the end or after the time limit.
    BtnCancelar->setEnabled(false);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setEnabled(false);
    BtnFechar->setMinimumWidth(110);
    BtnCancelar->setMinimumWidth(110);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(BtnCancelar);
    rodape->addWidget(BtnFechar);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 10);
    l->addWidget(faixa);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 8, 12, 0);
    corpo->addWidget(HTMLPanelLog, 1);
    corpo->addLayout(rodape);
    l->addLayout(corpo, 1);

    m_tempo = new QTimer(this);
    m_tempo->setSingleShot(true);
    // The time limit does not stop the generator. It logs the delay and enables Fechar, so the
    // user may go on waiting or leave, and a late finish still counts.
    connect(m_tempo, &QTimer::timeout, this, [this] {
        if (m_log && !m_terminou)
            m_log->AddSubJob(QStringLiteral("O gerador não respondeu no tempo esperado"), mError, stFailed);
        BtnFechar->setEnabled(true);
    });
    connect(BtnFechar, &QPushButton::clicked, this, [this] {
        // Fechar can be enabled by the time limit with the generator still running, so that run is
        // stopped before the window closes.
        if (!m_terminou)
            Cancelar();
        accept();
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    resize(560, 400);
}

TFormConversao::~TFormConversao()
{
    if (m_processo && m_processo->state() != QProcess::NotRunning) {
        // Disconnected before the kill, because waitForFinished would otherwise deliver the
        // finished signal and run ConversaoTerminada on a form being destroyed. The wait lasts 3
        // seconds at most.
        m_processo->disconnect(this);
        m_processo->kill();
        m_processo->waitForFinished(3000);
    }
    delete m_log;
}

QString TFormConversao::CaminhoGerador()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tavolite-gerardocx");
}

QString TFormConversao::MontarLinhaComando() const
{
    // FormShow uses this text for the log only. The run itself passes the arguments as a list, so
    // a path with spaces needs no quotes there.
    return QStringLiteral("%1 \"%2\" \"%3\"").arg(Gerador, ArquivoJSON, QLatin1String(TokenGeradorDocx));
}

void TFormConversao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A second show must not create another log and start the generator again.
    if (m_mostrado)
        return;
    m_mostrado = true;
    // After the window is on screen, so the checks show as they happen.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

// Runs both checks before giving up, so the log shows a missing generator and a missing template
// together. Only when both pass is the process created.
void TFormConversao::FormShow()
{
    m_sucesso = false;
    m_log = new TSytemLog(HTMLPanelLog);
    m_log->ScrollAutomatic = true;
    m_log->StartJob();
    m_log->Job(QStringLiteral("Verificando Pendências"));
    m_log->AddSubJob(QStringLiteral("Verificando Gerador DOCX"), mWarning, stProcess);
    // False for a missing file as well as for one without permission to run.
    const bool gerador = QFileInfo(Gerador).isExecutable();
    if (gerador)
        m_log->AddSubJob(QStringLiteral("Gerador DOCX OK"), mSuccess, stChecked);
    else
        m_log->AddSubJob(QStringLiteral("Gerador DOCX Inexistente: ") + QDir::toNativeSeparators(Gerador), mError,
                         stFailed);
    m_log->AddSubJob(QStringLiteral("Verificando Template DOCX"), mWarning, stProcess);
    const bool modelo = QFileInfo(ArquivoTemplate).isFile();
    if (modelo)
        m_log->AddSubJob(QStringLiteral("Template OK"), mSuccess, stChecked);
    else
        m_log->AddSubJob(QStringLiteral("Template Inexistente"), mError, stFailed);
    m_log->EndJob();
    if (!gerador || !modelo) {
        // No process will end this run, so what ConversaoTerminada does is done here: the run is
        // marked as over, the JSON file removed and Fechar enabled.
        m_terminou = true;
        QFile::remove(ArquivoJSON);
        BtnFechar->setEnabled(true);
        return;
    }

    m_log->StartJob();
    m_log->Job(QStringLiteral("Iniciando Conversão DOCX"));
    m_processo = new QProcess(this);
    // Error output joins the standard output, so it reaches the log through LerSaida too.
    m_processo->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_processo, &QProcess::readyReadStandardOutput, this, [this] { LerSaida(false); });
    connect(m_processo, &QProcess::finished, this, [this] { ConversaoTerminada(); });
    connect(m_processo, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erro) {
        // A process that never started sends no finished signal, so the end is called from here.
        // Other errors, such as a crash, are followed by finished and need nothing more.
        if (erro != QProcess::FailedToStart)
            return;
        m_log->AddSubJob(QStringLiteral("Não foi possível iniciar o gerador: ") + m_processo->errorString(), mError,
                         stFailed);
        ConversaoTerminada();
    });
    // The button and the timer are set before start(): a failed start may be reported from inside
    // that call, and ConversaoTerminada must find them on to turn them off.
    BtnCancelar->setEnabled(true);
    m_tempo->start(TempoLimiteMs);
    qCInfo(lcBudgets) << "gerador DOCX:" << MontarLinhaComando();
    m_processo->start(Gerador, {ArquivoJSON, QLatin1String(TokenGeradorDocx)});
}

// Output arrives in pieces that may end in mid-line, so the unfinished part waits in m_resto. From
// "ab", a line break and "cd", it processes "ab" and keeps "cd" for the next read. Cutting the
// bytes before decoding keeps accented characters whole, as a line break byte never falls inside a
// UTF-8 character.
void TFormConversao::LerSaida(bool Final)
{
    m_resto += m_processo->readAllStandardOutput();
    qsizetype fim;
    while ((fim = m_resto.indexOf('\n')) >= 0) {
        ProcessarLinha(QString::fromUtf8(m_resto.left(fim)));
        m_resto.remove(0, fim + 1);
    }
    // The last line of the run counts even without its line break.
    if (Final && !m_resto.trimmed().isEmpty())
        ProcessarLinha(QString::fromUtf8(m_resto));
    if (Final)
        m_resto.clear();
}

void TFormConversao::ProcessarLinha(const QString &Linha)
{
    // One line of output can yield several entries, logged in their order.
    for (const TLinhaGerador &e : ClassificarLinhaGerador(Linha)) {
        switch (e.Tipo) {
        case TLinhaGerador::Passo:
            m_log->AddSubJob(e.Texto, mWarning, stProcess);
            break;
        case TLinhaGerador::Concluido:
            m_log->AddSubJob(e.Texto, mSuccess, stChecked);
            break;
        case TLinhaGerador::Falha:
            m_log->AddSubJob(e.Texto, mError, stFailed);
            qCWarning(lcBudgets) << "gerador DOCX:" << e.Texto;
            break;
        case TLinhaGerador::Sucesso:
            m_log->AddSubJob(e.Texto, mSuccess, stChecked);
            // Only a claim by the generator so far; ConversaoTerminada still checks the exit and
            // the file.
            m_sucesso = true;
            break;
        }
    }
}

// Does nothing before the process exists or after the run ended. It only kills the process: the
// finished signal then leads to ConversaoTerminada, which closes the log and removes the JSON
// file.
void TFormConversao::Cancelar()
{
    if (!m_processo || m_terminou)
        return;
    m_log->AddSubJob(QStringLiteral("Conversão cancelada pelo usuário"), mError, stFailed);
    m_sucesso = false;
    m_processo->kill();
}

void TFormConversao::ConversaoTerminada()
{
    // Both the error and the finished signal lead here, and only the first call may close the log
    // and ask the question.
    if (m_terminou)
        return;
    m_terminou = true;
    // The success marker may be in the last output, so the rest is read before m_sucesso is
    // judged.
    LerSaida(true);
    m_tempo->stop();
    BtnCancelar->setEnabled(false);
    BtnFechar->setEnabled(true);
    // Success is the marker, a clean exit and the document on disk, all three.
    const bool limpo = m_processo->exitStatus() == QProcess::NormalExit && m_processo->exitCode() == 0
        && m_processo->error() != QProcess::FailedToStart;
    const bool existe = QFileInfo(ArquivoDOCX).isFile();
    // Only a claimed success needs this check. With the marker seen, exit code 1 and the document
    // present, the log says the generator ended with an error; without the document it says the
    // file was not created, whatever the exit code.
    if (m_sucesso && (!limpo || !existe)) {
        m_log->AddSubJob(existe ? QStringLiteral("O gerador terminou com erro")
                                : QStringLiteral("O arquivo DOCX não foi criado"),
                         mError, stFailed);
        m_sucesso = false;
    }
    m_log->EndJob();
    // Removed after success and failure alike, since the generator no longer needs it.
    QFile::remove(ArquivoJSON);
    if (!m_sucesso)
        return;
    if (TKVMsgBox::Msg(Titulo, QStringLiteral("O arquivo DOCX foi gerado com sucesso. Deseja abrir este arquivo?"),
                       msgInterrogacao)
        == msgRSim)
        AbrirArquivoDocx(ArquivoDOCX);
}

// Esc and the window's close request arrive here and are ignored while Fechar is disabled, so the
// window stays during the run. Once it is enabled they act as a click on it, which also cancels a
// generator still running and ends the form with accept().
void TFormConversao::reject()
{
    if (BtnFechar->isEnabled())
        BtnFechar->click();
}
