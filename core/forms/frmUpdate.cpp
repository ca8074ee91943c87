/*
 * Downloads the update's setup file behind a small modal-style window and reports the outcome
 * through the dialog result. The first show starts the download from a queued call, after the
 * address has been checked; the downloader's signals then move the progress bar and end the
 * dialog. Success closes it with Accepted, while failure and a confirmed cancel close it with
 * Rejected. UrlDownload, Versao and DataVersao must be filled in before the window is shown,
 * because the start reads them.
 */
#include "core/forms/frmUpdate.h"

#include "core/uAtualizacaoSistema.h"
#include "core/uDownloadArquivo.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"
#include "core/uPosicaoJanela.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString Titulo = QStringLiteral("Atualização");
} // namespace

// Without a frame there is no title bar to close or move the window by, so the style sheet draws
// the border and a label carries the heading.
TFormUpdate::TFormUpdate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormUpdate"));
    setWindowTitle(Titulo);
    setStyleSheet(QStringLiteral("#FormUpdate { background: white; border: 1px solid #1f3f66; }"
                                 "#LblTituloUpdate { color: #1f3f66; font-size: 12pt; font-weight: bold; }"
                                 "#LblInfoData { color: #505050; }"));

    auto *titulo = new QLabel(QStringLiteral("Baixando a atualização do Tavolite"), this);
    titulo->setObjectName(QStringLiteral("LblTituloUpdate"));
    LblInfoData = new QLabel(this);
    LblInfoData->setObjectName(QStringLiteral("LblInfoData"));
    LblInfoData->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblInfo = new QLabel(QStringLiteral("Processando ...."), this);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    // The progress line is longer than the window is wide: two lines, nothing cut.
    LblInfo->setWordWrap(true);
    // Reserves the height of two text lines plus 2 pixels: a line spacing of 16 gives 34. The
    // layout then stays still when the text wraps.
    LblInfo->setMinimumHeight(2 * LblInfo->fontMetrics().lineSpacing() + 2);
    LblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PbDownload = new QProgressBar(this);
    PbDownload->setObjectName(QStringLiteral("PbDownload"));
    // The bar counts in thousandths, so it moves in steps of 0.1 %.
    PbDownload->setRange(0, 1000);
    PbDownload->setValue(0);
    PbDownload->setTextVisible(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setMinimumSize(100, 30);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormUpdate::BtnCancelarClick);

    DwDownload = new TDownloadArquivo(this);
    DwDownload->setObjectName(QStringLiteral("DwDownload"));
    DwDownload->SoMesmaOrigem = true;
    connect(DwDownload, &TDownloadArquivo::Progresso, this, &TFormUpdate::DwDownloadDataItemProceed);
    connect(DwDownload, &TDownloadArquivo::Terminado, this, &TFormUpdate::DwDownloadProcessCompleted);

    auto *topo = new QHBoxLayout;
    topo->addWidget(titulo, 1);
    topo->addWidget(LblInfoData);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnCancelar);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 14);
    lay->setSpacing(10);
    lay->addLayout(topo);
    lay->addWidget(LblInfo);
    lay->addWidget(PbDownload);
    lay->addLayout(botoes);

    PadronizarFormulario(this);
    setFixedSize(560, 190);
    CentralizarAoMostrar(this);
}

void TFormUpdate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again; the flag keeps a later one from
    // starting a second download.
    if (!FIniciado) {
        FIniciado = true;
        FormShow();
    }
}

void TFormUpdate::FormShow()
{
    LblInfoData->setText(QStringLiteral("%1 - %2").arg(Versao, DataVersao));
    // Started once the window is up, so that a failure can close it.
    QTimer::singleShot(0, this, [this] {
        // The setup is a program about to be run: only from the maker's own service, encrypted.
        const QUrl url(UrlDownload, QUrl::StrictMode);
        // The parts run from left to right: a malformed address stops at isValid, and only a
        // well-formed one is compared with the service's origin. Any failed part ends the dialog
        // before a request is made.
        if (!url.isValid() || !EnderecoSeguro(url) || !MesmaOrigem(url, QUrl(EnderecoServico()))) {
            FalharDownload(QStringLiteral("o endereço \"%1\" não pertence ao serviço de atualização").arg(UrlDownload));
            return;
        }
        // A false result means the download did not start, so the failure is reported here with
        // the downloader's own cause.
        if (!DwDownload->Iniciar(UrlDownload, ArquivoSetupAtualizacao(),
                                 TLimitesDownload {TamanhoMaximoSetup, TempoMaximoSetupMs}))
            FalharDownload(DwDownload->Falha());
    });
}

void TFormUpdate::DwDownloadDataItemProceed(qint64 recebido, qint64 total)
{
    LblInfo->setText(TextoProgressoDownload(recebido, total, DwDownload->MilissegundosDecorridos()));
    if (total > 0) {
        PbDownload->setRange(0, 1000);
        // Multiplying before dividing keeps the fraction that integer division would drop:
        // 3,000,000 of 12,000,000 bytes gives 250, a quarter of the bar. The product is 64-bit,
        // and qMin holds the value at 1000 if more arrives than was announced.
        PbDownload->setValue(int(qMin<qint64>(1000, recebido * 1000 / total)));
    } else
        PbDownload->setRange(0, 0); // size unknown: a busy bar
}

void TFormUpdate::DwDownloadProcessCompleted(bool ok)
{
    // BtnCancelarClick closes the dialog itself, so a completion signal after a cancel must
    // neither show a failure message nor set a second result.
    if (Cancelado)
        return;
    if (!ok) {
        FalharDownload(DwDownload->Falha());
        return;
    }
    Completado = true;
    // The range is set again because a download of unknown size left it at 0 to 0, where the bar
    // could not show as full.
    PbDownload->setRange(0, 1000);
    PbDownload->setValue(1000);
    done(QDialog::Accepted);
}

// Shared end for a refused address, a failed start and a failed download. It calls done() rather
// than reject(), since the override of reject() does nothing while the downloader is busy.
void TFormUpdate::FalharDownload(const QString &causa)
{
    MsgFalha(lcForms(), Titulo, QStringLiteral("Não foi possível baixar a atualização. Tente novamente!"), causa);
    done(QDialog::Rejected);
}

void TFormUpdate::BtnCancelarClick()
{
    if (TKVMsgBox::Msg(Titulo, QStringLiteral("Deseja cancelar o download de atualização?"), msgInterrogacao)
        != msgRSim)
        return;
    // Set before Cancelar(), so that a Terminado signal sent from within that call already finds
    // the flag and is ignored.
    Cancelado = true;
    DwDownload->Cancelar();
    done(QDialog::Rejected);
}

void TFormUpdate::reject()
{
    // Closing is refused while the download runs; "Cancelar" is the way out.
    if (DwDownload->Ocupado())
        return;
    QDialog::reject();
}

void TFormUpdate::closeEvent(QCloseEvent *event)
{
    // The event has to be ignored explicitly: a close event starts out accepted, and returning
    // without this would let the window close in mid-download.
    if (DwDownload->Ocupado()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFormUpdate::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the help only without modifiers, so Shift+F1 and the like go on to QDialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        ExibirAjuda(HelpContext);
        return;
    }
    // Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key here keeps it from QDialog, which would turn Esc into reject() and
        // close the window once the downloader is idle.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
