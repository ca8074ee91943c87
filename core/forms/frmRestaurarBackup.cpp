/*
 * Restores a backup archive into a folder the user chooses and puts the program to work on it. The
 * archive's own information is read first, since it gives the date to confirm and suggests the
 * folder. After the confirmation the connection is closed, TRestauracaoBackup does the file work,
 * and the database is opened again with the new folder saved in the configuration. If that last
 * part fails, the restore is undone; otherwise it is concluded and the program restarts.
 * FArquivoLido ties the information held to the archive it came from.
 */
#include "core/forms/frmRestaurarBackup.h"

#include "core/dtmPrincipal.h"
#include "core/forms/uControlesFormulario.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSystemLog.h"
#include "core/uReiniciar.h"
#include "core/uRelogio.h"
#include "core/uRestauracaoBackup.h"
#include "platform/ImageList.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString Titulo = QStringLiteral("Backup");

// A folder named by an archive made on another system (a Windows path) is no folder here.
QString PastaLocal(const QString &pasta)
{
    // Both tests are needed, since a path with backslashes can be absolute on Windows. "/srv/docs"
    // is kept, while "C:\Docs" and the relative "docs" give an empty text.
    return QDir::isAbsolutePath(pasta) && !pasta.contains(QLatin1Char('\\')) ? pasta : QString();
}

} // namespace

TFormRestaurarBackup::TFormRestaurarBackup(QWidget *parent)
    : TFormBaseBackup(parent, "PbRestaurarBackup", QStringLiteral("Restaurar Backup"))
{
    setObjectName(QStringLiteral("FormRestaurarBackup"));
    LblTitulo->setText(QStringLiteral("Restaurar Backup"));
    LblDescricao->setText(QStringLiteral("Restaura um backup previamente realizado"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_restore")));
    HelpContext = 205;
    // The same widget as the base's bar under a second name, not another bar.
    PbRestaurarBackup = Barra;

    EdtArquivoBackup = Criar<QLineEdit>(Conteudo, "EdtArquivoBackup");
    DefinirTag(EdtArquivoBackup, -1); // a path keeps its letter case
    BtnSelBackup = BotaoGrid(Conteudo, "BtnSelBackup", "img24_importar", QStringLiteral("Selecionar Diretório"));
    EdtDirExtrair = Criar<QLineEdit>(Conteudo, "EdtDirExtrair");
    DefinirTag(EdtDirExtrair, -1);
    BtnSelExtrair = BotaoGrid(Conteudo, "BtnSelExtrair", "img24_importar", QStringLiteral("Selecionar Diretório"));

    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Arquivo Backup:"), Conteudo), 0, 0);
    grade->addWidget(EdtArquivoBackup, 0, 1);
    grade->addWidget(BtnSelBackup, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Extrair Para:"), Conteudo), 1, 0);
    grade->addWidget(EdtDirExtrair, 1, 1);
    grade->addWidget(BtnSelExtrair, 1, 2);
    grade->setColumnStretch(1, 1);
    LayoutCampos->addLayout(grade);

    connect(BtnSelBackup, &QPushButton::clicked, this, &TFormRestaurarBackup::BtnSelBackupClick);
    connect(BtnSelExtrair, &QPushButton::clicked, this, &TFormRestaurarBackup::BtnSelExtrairClick);
    connect(BtnIniciar, &QPushButton::clicked, this, &TFormRestaurarBackup::BtnIniciarClick);
}

void TFormRestaurarBackup::BtnSelBackupClick()
{
    // Goes in as the folder where the dialog starts and comes back as the file chosen. A cancelled
    // dialog leaves both fields as they were.
    QString arquivo = ConfigSys().DiretorioBackup;
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Arquivo Backup"),
                                 QStringLiteral("Arquivo Backup (*.bkvx)|*.bkvx"), arquivo)
        || arquivo.isEmpty())
        return;
    EdtArquivoBackup->setText(arquivo);
    // The file field must be filled first, because LerInformacoesBackup takes the path from it. An
    // unreadable archive, or a folder that is not local, leaves this field empty.
    EdtDirExtrair->setText(LerInformacoesBackup());
}

void TFormRestaurarBackup::BtnSelExtrairClick()
{
    // The choice arrives in a separate text, so cancelling keeps the folder already typed.
    QString pasta;
    if (Dialogos().SelecionarPasta(this, QStringLiteral("Selecionar Diretório"), EdtDirExtrair->text(), pasta))
        EdtDirExtrair->setText(pasta);
}

// Reads the archive named in the field, keeps its date and PDF folder in members and returns the
// data folder it suggests. An empty result can mean a failed read or a folder that is not local;
// FArquivoLido tells them apart.
QString TFormRestaurarBackup::LerInformacoesBackup()
{
    const QString arquivo = EdtArquivoBackup->text().trimmed();
    // Cleared before reading, so after a failure nothing of an earlier archive remains to be
    // confirmed or restored.
    DataHorario.clear();
    PastaOrcPDF.clear();
    FArquivoLido.clear();
    const TInformacoesBackup info = LerInformacoesArquivoBackup(arquivo);
    if (!info.Lido) {
        MsgFalha(Titulo, QStringLiteral("Não foi possível ler o arquivo de backup \"#1\"."), info.Causa, msgErro,
                 {arquivo});
        return QString();
    }
    FArquivoLido = arquivo;
    DataHorario = info.DataHorario;
    PastaOrcPDF = PastaLocal(info.PastaOrcPDF);
    return PastaLocal(info.DirDocGeral);
}

// Checks the input, asks for confirmation, then runs the restore through to its conclusion or its
// undoing. Until the user answers yes, the connection stays open and no data are replaced.
void TFormRestaurarBackup::BtnIniciarClick()
{
    if (Executando() || !ConexoesLivres())
        return;
    const QString arquivo = EdtArquivoBackup->text().trimmed();
    const QString destino = EdtDirExtrair->text().trimmed();
    if (arquivo.isEmpty()) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("o arquivo de backup")});
        return;
    }
    // A relative folder is refused along with an empty one, as its place would depend on the
    // directory the program runs in.
    if (destino.isEmpty() || !QDir::isAbsolutePath(destino)) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("a pasta no qual será descompactado o arquivo")});
        return;
    }
    // A path typed by hand was not read yet.
    if (arquivo != FArquivoLido) {
        // The suggested folder is ignored here, so the destination the user typed stands. If the
        // names still differ afterwards, the read failed and the user has already been told.
        LerInformacoesBackup();
        if (arquivo != FArquivoLido)
            return;
    }
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("Todos os dados recorrentes serão apagados e restaurados para o dia "
                                      "#1\r\nTem certeza que deseja restaurar este backup?"),
                       msgInterrogacao, {DataHorario})
        != msgRSim)
        return;

    Restaurado = false;
    CriarLog();
    Iniciando();
    LogProgresso->StartJob();
    LogProgresso->Job(QStringLiteral("Desconectando do banco de dados"));
    // The database must be closed before the job replaces its file.
    ConexaoBD().DesconectarBD();
    LogProgresso->AddSubJob(QStringLiteral("Iniciando restauração do backup de ") + QFileInfo(arquivo).fileName(),
                            mWarning, stProcess);
    LogProgresso->EndJob();
    LogProgresso->StartJob();

    TRestauracaoBackup restauracao;
    restauracao.Arquivo = arquivo;
    restauracao.DataHorario = DataHorario;
    restauracao.PastaDestino = destino;
    restauracao.PastaOrcPDF = PastaOrcPDF;
    restauracao.PastaOrcPDFLocal = ConfigSys().DiretorioOrcPDF;
    restauracao.NomeArquivoBD = QString::fromLatin1(NomeArquivoBD);
    restauracao.Momento = Agora();
    // Written by the job and read right after ExecutarArquivo, which therefore must not return
    // before the job ends.
    bool ok = false;
    ExecutarArquivo([&](const TEventosArquivo &eventos) {
        restauracao.Eventos = eventos;
        ok = restauracao.Executar();
    });
    // Counts the failed stages, while ok tells whether the restored data are in place. A good
    // restore followed by a failed reconnection gives ok true and erros 1, the case that has to be
    // undone.
    int erros = ok ? 0 : 1;
    if (!ok) // the job has logged it
        TKVMsgBox::Msg(Titulo, QStringLiteral("Ocorreu um seguinte erro no processo de restauração: #1."), msgErro,
                       {restauracao.Causa});
    LogProgresso->EndJob();

    LogProgresso->StartJob();
    LogProgresso->Job(QStringLiteral("Conectando banco de dados"));
    ConfigSys().CarregarConfig(false);
    // Taken after the configuration is reloaded and before the new folder is set, so a failed save
    // can put the value back in memory.
    const QString anterior = ConfigSys().DirDocGeral;
    // Tried after a failed restore too, so the program is not left without its database.
    bool reconectado = ReconectarBD();
    if (!reconectado)
        ++erros;
    // The new data folder is named before the restore is concluded: a run cut off in between is
    // concluded at the next start, on the folder named.
    if (ok && reconectado) {
        // cleanPath drops doubled and trailing slashes, so "/srv/dados//" becomes "/srv/dados"
        // before ComSeparador is applied.
        ConfigSys().DirDocGeral = ComSeparador(QDir::cleanPath(destino));
        if (!ConfigSys().SalvarConfig(false)) {
            ConfigSys().DirDocGeral = anterior;
            ++erros;
        }
    }
    if (ok && erros > 0) {
        // The restored database would not open, or its folder could not be named: the previous
        // data go back in place.
        ConexaoBD().DesconectarBD();
        // Runs with the connection closed again, since the files are about to be exchanged. The
        // reconnection below follows whether or not this worked.
        if (restauracao.Desfazer())
            LogProgresso->AddSubJob(QStringLiteral("Os dados anteriores foram mantidos"), mWarning, stChecked);
        else
            MsgFalha(Titulo, QStringLiteral("Não foi possível devolver os dados anteriores ao lugar."),
                     restauracao.Causa);
        ReconectarBD();
        // Keeps Concluir from running on a restore that was given up; erros stays above zero, so
        // the success messages are skipped too.
        ok = false;
    }
    // Reached with ok true only when the database opened and its folder was saved. A failure here
    // is logged but not counted, so the restore still ends as a success.
    if (ok && !restauracao.Concluir())
        // The restored data are in use; what was left aside is finished at the next start.
        LogProgresso->AddSubJob(QStringLiteral("Limpeza incompleta: ") + restauracao.Causa, mWarning, stFailed);
    for (const QString &pasta : std::as_const(restauracao.PastasAnteriores))
        LogProgresso->AddSubJob(QStringLiteral("Dados anteriores guardados em: ") + pasta, mWarning, stChecked);
    LogProgresso->EndJob();
    // Comes before the early return, so the window leaves its running state after a failure as
    // well.
    Terminado();
    if (erros > 0)
        return;

    // Only a run with no counted error gets this far. Two kept folders are joined as "/a; /b" in
    // the text.
    QString sucesso = QStringLiteral("O processo de restauração do backup ocorreu com sucesso.");
    if (!restauracao.PastasAnteriores.isEmpty())
        sucesso += QStringLiteral("\r\n\r\nOs dados anteriores foram guardados em: %1 (são mantidas as %2 últimas "
                                  "cópias).")
                       .arg(restauracao.PastasAnteriores.join(QStringLiteral("; ")))
                       .arg(TRestauracaoBackup::CopiasMantidas);
    TKVMsgBox::Msg(Titulo, sucesso, msgAtencao);
    Restaurado = true;
    TKVMsgBox::Msg(QStringLiteral("Sistema"),
                   QStringLiteral("O software precisa ser reiniciado, para que as alterações tenham efeito."),
                   msgAtencao);
    ReiniciarSistema();
}

// Skips a name equal to the last one, so repeated notices for one file give a single line: a, a, b
// logs two entries, but a, b, a logs three.
void TFormRestaurarBackup::ZpFgZipExtractFile(const QString &nome)
{
    if (nome != UltimoArquivo)
        LogProgresso->AddSubJob(QStringLiteral("Extraindo o arquivo ") + nome, mSuccess, stChecked);
    UltimoArquivo = nome;
}

void TFormRestaurarBackup::ZpFgZipProcessFileFailure(const QString &nome)
{
    LogProgresso->AddSubJob(QStringLiteral("O processo falhou com o arquivo ") + nome, mWarning, stFailed);
    // Remembered here too, so an extraction notice that follows for the same file is not logged as
    // a success.
    UltimoArquivo = nome;
}
