/*
 * Drives the restore form as a user would and checks both what it tells and what it leaves on
 * disk. A typical test gets an archive, fills the two fields through the dialogs or by typing,
 * queues the answer to the question and clicks BtnIniciar. The outcome is then read from the
 * recorded messages, the HTML log, a snapshot of the folder tree and the restart count. Answers
 * have to be queued before the click, because the form asks while the click is still being
 * handled. Refusals are tested as closely as successes: the data, the connection and the settings
 * must come out unchanged.
 */
#include "core/forms/frmRestaurarBackup.h"
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "platform/Database.h"
#include "platform/HtmlPanel.h"
#include "platform/ZipWriter.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The date is the one init gives to the scenario, 10 December 2026 at 18:09:56, in day/month
// order. The comparison covers the whole text, so a change of wording or of the "\r\n" breaks the
// tests that use it.
const QString Pergunta = QStringLiteral("Todos os dados recorrentes serão apagados e restaurados para o dia "
                                        "10/12/2026 18:09:56\r\nTem certeza que deseja restaurar este backup?");

// Gives -1 when the query returns no row, so a failed query cannot be taken for an empty table,
// which gives 0.
int ContarProdutos()
{
    Statement st(Database::named(QStringLiteral("BD")), QStringLiteral("SELECT COUNT(*) FROM tb_Prod_Servico"));
    return st.next() ? st.value(0).toInt() : -1;
}

} // namespace

// Each test builds its own form on the stack, after init has made the scenario, so the form is
// gone before cleanup destroys the scenario.
class TestFrmRestaurarBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so recorded
    // state such as the restart count is not carried over in m_cenario. The fixed time comes back
    // in three forms: 10/12/2026 18:09:56 in the question, 10-12-2026_18-09-56 in the log and
    // 20261210_180956 in the name of the folder of kept files.
    void init() { m_cenario = std::make_unique<CenarioBackupTeste>(QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56))); }
    // Runs even when a check fails and leaves the test function early, so the scenario is released
    // in that case too.
    void cleanup() { m_cenario.reset(); }

    void controlesETextos();
    void escolherArquivoLeDataEPasta();
    void camposEmBranco_data();
    void camposEmBranco();
    void naoNaPerguntaNadaMuda();
    void restauraEmOutraPastaEReinicia();
    void restauraSobreAPastaEmUso();
    void senhaErradaMantemTudo();
    void itemInseguroMantemTudo();
    void outraEstacaoConectadaRecusa();
    void ajuda();

private:
    QString Log(const TFormRestaurarBackup &f) const { return f.HTMLPanelLog->page(); }
    std::unique_ptr<CenarioBackupTeste> m_cenario;
};

void TestFrmRestaurarBackup::controlesETextos()
{
    TFormRestaurarBackup f;
    f.show();
    QCOMPARE(f.objectName(), QStringLiteral("FormRestaurarBackup"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Restaurar Backup"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Restaura um backup previamente realizado"));
    QCOMPARE(f.HelpContext, 205);
    QCOMPARE(f.BtnIniciar->text(), QStringLiteral("Restaurar Backup"));
    QCOMPARE(f.BtnSelBackup->toolTip(), QStringLiteral("Selecionar Diretório"));
    QCOMPARE(f.BtnSelExtrair->toolTip(), QStringLiteral("Selecionar Diretório"));
    QCOMPARE(f.PbRestaurarBackup->objectName(), QStringLiteral("PbRestaurarBackup"));
    QCOMPARE(f.PbRestaurarBackup->maximum(), 100);
    // findChild searches by object name, so this checks the names given to the widgets and not
    // only the members of the form. QVERIFY2 prints the name that was not found.
    for (const char *nome : {"EdtArquivoBackup", "BtnSelBackup", "EdtDirExtrair", "BtnSelExtrair", "BtnIniciar",
                             "PbRestaurarBackup", "HTMLPanelLog", "BtnAjuda"})
        QVERIFY2(f.findChild<QWidget *>(QString::fromLatin1(nome)), nome);
    QStringList rotulos;
    for (QLabel *l : f.findChildren<QLabel *>())
        rotulos << l->text();
    QVERIFY(rotulos.contains(QStringLiteral("Arquivo Backup:")));
    QVERIFY(rotulos.contains(QStringLiteral("Extrair Para:")));
}

void TestFrmRestaurarBackup::escolherArquivoLeDataEPasta()
{
    const QString arquivo = CriarBackupTeste();
    TFormRestaurarBackup f;
    f.show();
    // The recorded calls pile up within the test: this answer serves call 0, of type "abrir", and
    // the folder chosen further down is call 1, of type "pasta".
    DialogosTeste().Responder(arquivo);
    f.BtnSelBackup->click();
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    QCOMPARE(DialogosTeste().chamadas.at(0).tipo, QStringLiteral("abrir"));
    QCOMPARE(DialogosTeste().chamadas.at(0).filtro, QStringLiteral("Arquivo Backup (*.bkvx)|*.bkvx"));
    QCOMPARE(DialogosTeste().chamadas.at(0).inicial, ConfigSys().DiretorioBackup);
    QCOMPARE(f.EdtArquivoBackup->text(), arquivo);
    QCOMPARE(f.DataHorario, QStringLiteral("10/12/2026 18:09:56"));
    // Both sides go through cleanPath, so a trailing or doubled slash does not count as a
    // difference.
    QCOMPARE(QDir::cleanPath(f.EdtDirExtrair->text()), QDir::cleanPath(ConfigSys().DirDocGeral));
    QCOMPARE(QDir::cleanPath(f.PastaOrcPDF), QDir::cleanPath(ConfigSys().DiretorioOrcPDF));

    const QString outra = m_cenario->pasta.caminho() + QStringLiteral("/outra");
    DialogosTeste().Responder(outra);
    f.BtnSelExtrair->click();
    QCOMPARE(DialogosTeste().chamadas.at(1).tipo, QStringLiteral("pasta"));
    QCOMPARE(f.EdtDirExtrair->text(), outra);
    // An archive that cannot be read is told, and gives no folder.
    DialogosTeste().Responder(m_cenario->pasta.arquivoBanco());
    // The file offered here is the database itself, which is no backup archive.
    f.BtnSelBackup->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
    // The field held the folder "outra" until this click, so an empty text proves that the failed
    // reading cleared it and did not just leave it alone.
    QVERIFY(f.EdtDirExtrair->text().isEmpty());
}

// One row for each way of being refused. A relative folder such as "doc_geral" gets the same
// message as an empty one, so only an absolute path gets past this check.
void TestFrmRestaurarBackup::camposEmBranco_data()
{
    QTest::addColumn<bool>("arquivo");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("campo");
    QTest::newRow("arquivo") << false << "/tmp/x" << "o arquivo de backup";
    QTest::newRow("pasta") << true << "" << "a pasta no qual será descompactado o arquivo";
    QTest::newRow("pasta relativa") << true << "doc_geral" << "a pasta no qual será descompactado o arquivo";
}

void TestFrmRestaurarBackup::camposEmBranco()
{
    QFETCH(bool, arquivo);
    QFETCH(QString, pasta);
    QFETCH(QString, campo);
    TFormRestaurarBackup f;
    f.show();
    // The test does not create this archive. The folder rows still expect the blank field message
    // alone, so the folder is checked before an unreadable archive would be reported.
    if (arquivo)
        f.EdtArquivoBackup->setText(QStringLiteral("/tmp/qualquer.bkvx"));
    f.EdtDirExtrair->setText(pasta);
    f.BtnIniciar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Informação em branco"));
    QCOMPARE(Respostas().chamadas.at(0).mensagem, QStringLiteral("Por favor, defina ") + campo + QLatin1Char('.'));
    // The log must not mention the disconnection: the fields are checked before the database is
    // touched.
    QVERIFY(Log(f).isEmpty() || !Log(f).contains(QStringLiteral("Desconectando")));
}

void TestFrmRestaurarBackup::naoNaPerguntaNadaMuda()
{
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    // Taken after the archive is made, so that whatever making it writes is not mistaken for a
    // change caused by the form.
    const auto antes = LerArvoreTeste(ConfigSys().DirDocGeral);
    TFormRestaurarBackup f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnSelBackup->click();
    Respostas().Responder(msgRNao);
    f.BtnIniciar->click();
    QCOMPARE(Respostas().Textos(), QStringList {Pergunta});
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Backup"));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgInterrogacao);
    QCOMPARE(LerArvoreTeste(ConfigSys().DirDocGeral), antes);
    // Refusing the question must leave the program usable, with its connection open and no restart
    // asked.
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
    QCOMPARE(m_cenario->reinicios, 0);
}

// From another installation's archive into the folder typed: it becomes the data folder and the
// program restarts; the folder in use is left as it was.
void TestFrmRestaurarBackup::restauraEmOutraPastaEReinicia()
{
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    // Kept now because a successful restore points ConfigSys().DirDocGeral at the new folder; read
    // afterwards, it would no longer name the old one.
    const QString anterior = ConfigSys().DirDocGeral;
    const auto antes = LerArvoreTeste(anterior);
    // The test does not create this path, nor its parent, so the restore has to make both. The
    // space and the accents in the name are exercised as well.
    const QString destino = m_cenario->pasta.caminho() + QStringLiteral("/nova instalação/doc_geral");
    TFormRestaurarBackup f;
    f.show();
    f.EdtArquivoBackup->setText(arquivo); // typed: read when the restore starts
    f.EdtDirExtrair->setText(destino);
    Respostas().Responder(msgRSim);
    f.BtnIniciar->click();
    // The PDFs' folder of this installation was replaced too: the message says where its
    // previous files were kept.
    const QString pdfsAnteriores
        = QDir::cleanPath(ConfigSys().DiretorioOrcPDF) + QStringLiteral("_dados_anteriores/20261210_180956");
    // The whole list is compared, which fixes the order too: question, success, restart notice. An
    // extra message would also fail here.
    QCOMPARE(Respostas().Textos(),
             QStringList({Pergunta,
                          QStringLiteral("O processo de restauração do backup ocorreu com sucesso.\r\n\r\nOs dados "
                                         "anteriores foram guardados em: %1 (são mantidas as 3 últimas cópias).")
                              .arg(pdfsAnteriores),
                          QStringLiteral("O software precisa ser reiniciado, para que as alterações tenham efeito.")}));
    // The earlier PDF has to be in the folder named by the message, under its own subfolder, so
    // the text shown and the files on disk agree.
    QVERIFY(QFileInfo::exists(pdfsAnteriores + QStringLiteral("/2603-1/Orçamento 2603-1.pdf")));
    QCOMPARE(Respostas().chamadas.at(2).titulo, QStringLiteral("Sistema"));
    QVERIFY(f.Restaurado);
    QCOMPARE(m_cenario->reinicios, 1);
    QVERIFY(QFileInfo::exists(destino + QStringLiteral("/bd/bd_tavolite.ABS")));
    QVERIFY(QFileInfo::exists(destino + QStringLiteral("/doc_digitalizado/Certidão de São João.pdf")));
    QVERIFY(QFileInfo::exists(destino + QStringLiteral("/doc_img_foto/Foto_1.jpg")));
    // Only the presence of the folders is required, so an empty one passes.
    for (const char *pasta : {"doc_comprovante", "doc_digitalizado", "doc_img_produto", "doc_projeto", "logotipoimg"})
        QVERIFY(QFileInfo(destino + QLatin1Char('/') + QLatin1String(pasta)).isDir());
    QCOMPARE(LerArvoreTeste(anterior), antes);
    const QString log = Log(f);
    // The log is an HTML page, so each expected line is escaped the same way before the search.
    // The search does not check the order of the lines.
    for (const char *linha : {"Desconectando do banco de dados", "Iniciando restauração do backup de 10-12-2026_18-09-56.bkvx",
                              "Extraindo o arquivo bd/bd_tavolite.ABS", "Extraindo o arquivo doc_img_foto/Foto_1.jpg",
                              "Conectando banco de dados", "Conectando com sucesso ... OK"})
        QVERIFY2(log.contains(QString::fromUtf8(linha).toHtmlEscaped()), linha);
    // The settings name the new folder.
    TConfigSys lida;
    // A new settings object loads what was stored, so the check does not rest on the values
    // ConfigSys() holds in memory.
    lida.CarregarConfig(false);
    QCOMPARE(QDir::cleanPath(lida.DirDocGeral), QDir::cleanPath(destino));
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmRestaurarBackup.png"));
}

void TestFrmRestaurarBackup::restauraSobreAPastaEmUso()
{
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    // Emptied after the archive was made: the database in use now has 0 products, so the 1 counted
    // at the end can come only from the restored copy.
    Database::named(QStringLiteral("BD")).exec(QStringLiteral("DELETE FROM tb_Prod_Servico"));
    TFormRestaurarBackup f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnSelBackup->click();
    Respostas().Responder(msgRSim);
    f.BtnIniciar->click();
    QVERIFY(f.Restaurado);
    QCOMPARE(m_cenario->reinicios, 1);
    // Connected to the restored database.
    QCOMPARE(ContarProdutos(), 1);
    // Restoring over the folder in use replaces its data, so the log must say where the previous
    // data were kept.
    QVERIFY(Log(f).contains(QStringLiteral("Dados anteriores guardados em: ")));
}

void TestFrmRestaurarBackup::senhaErradaMantemTudo()
{
    PreencherPastaDadosTeste();
    ZipWriter w;
    // Apart from the password the archive is made to look ordinary: it has the date in its comment
    // and a database under the expected name. The refusal can then be put down to the password.
    w.setPassword("NaoEhASenhaCerta");
    QVERIFY(w.open(m_cenario->pasta.caminho() + QStringLiteral("/alheio.bkvx")));
    QVERIFY(w.setComment("10/12/2026 18:09:56"));
    QVERIFY(w.addFile(QStringLiteral("bd/bd_tavolite.ABS"), m_cenario->pasta.arquivoBanco()));
    QVERIFY(w.commit());
    const auto antes = LerArvoreTeste(ConfigSys().DirDocGeral);
    const QString anterior = ConfigSys().DirDocGeral;
    TFormRestaurarBackup f;
    f.show();
    f.EdtArquivoBackup->setText(w.path());
    // Filled by hand so that the blank field check cannot be what stops the restore.
    f.EdtDirExtrair->setText(ConfigSys().DirDocGeral);
    f.BtnIniciar->click();
    // Not even the question: the archive could not be read.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
    // The message has to name the password, so that the user can tell this case from a damaged
    // file.
    QVERIFY(Respostas().chamadas.at(0).mensagem.contains(QStringLiteral("senha")));
    QCOMPARE(LerArvoreTeste(ConfigSys().DirDocGeral), antes);
    QCOMPARE(ConfigSys().DirDocGeral, anterior);
    QCOMPARE(m_cenario->reinicios, 0);
    QVERIFY(!f.Restaurado);
}

// Refused after the question: the error is told, the data in use stay as they were, the
// connection is back and there is no restart.
void TestFrmRestaurarBackup::itemInseguroMantemTudo()
{
    PreencherPastaDadosTeste();
    const QString arquivo = ArquivoBackupComItemTeste(m_cenario->pasta.caminho() + QStringLiteral("/malicioso.bkvx"),
                                                      "../../fora.txt", false);
    QVERIFY(!arquivo.isEmpty());
    // The connection is closed for this snapshot and again for the one it is compared with, so
    // both see the database files in the same state.
    ConexaoBD().DesconectarBD();
    const auto antes = LerArvoreTeste(m_cenario->pasta.caminho() + QStringLiteral("/data"));
    QVERIFY(ConexaoBD().ConectarBD());
    TFormRestaurarBackup f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnSelBackup->click();
    // An archive without "config.ini" names no folder.
    QVERIFY(f.EdtDirExtrair->text().isEmpty());
    f.EdtDirExtrair->setText(ConfigSys().DirDocGeral);
    // Accepting the question takes the form into the restore itself, so the two messages expected
    // are the question and then the error.
    Respostas().Responder(msgRSim);
    f.BtnIniciar->click();
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(1).tipo, msgErro);
    QVERIFY(Respostas().chamadas.at(1).mensagem.startsWith(
        QStringLiteral("Ocorreu um seguinte erro no processo de restauração: ")));
    // Must be checked before the next line, which closes the connection on purpose for the second
    // snapshot.
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
    ConexaoBD().DesconectarBD();
    // The comparison covers the whole "data" folder and not just DirDocGeral, because
    // "../../fora.txt" climbs two levels and would land outside the folder being restored.
    QCOMPARE(LerArvoreTeste(m_cenario->pasta.caminho() + QStringLiteral("/data")), antes);
    QVERIFY(!QFileInfo::exists(m_cenario->pasta.caminho() + QStringLiteral("/data/Corvane/fora.txt")));
    QCOMPARE(m_cenario->reinicios, 0);
    QVERIFY(!f.Restaurado);
    // The button is back in use after the error, so the user can try again without reopening the
    // form.
    QVERIFY(f.BtnIniciar->isEnabled());
}

void TestFrmRestaurarBackup::outraEstacaoConectadaRecusa()
{
    const QString arquivo = CriarBackupTeste();
    // A second connection to the same database file plays the other station. It stays open until
    // the end of the test, and the message counts it as 1 user.
    Database outra;
    QVERIFY(outra.open(m_cenario->pasta.arquivoBanco()));
    TFormRestaurarBackup f;
    f.show();
    f.EdtArquivoBackup->setText(arquivo);
    f.EdtDirExtrair->setText(ConfigSys().DirDocGeral);
    f.BtnIniciar->click();
    // A single message means the refusal comes before the question, so no answer is queued.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY(Respostas().chamadas.at(0).mensagem.startsWith(
        QStringLiteral("Não é possível realizar o backup, pois no momento existem 1 usuário(s)")));
    QCOMPARE(m_cenario->reinicios, 0);
}

void TestFrmRestaurarBackup::ajuda()
{
    // Recording has to be on before the click. The number expected is the HelpContext of the form,
    // 205.
    GravarAjudas();
    TFormRestaurarBackup f;
    f.show();
    f.BtnAjuda->click();
    QCOMPARE(AjudasPedidas(), QList<int>({205}));
    PararAjudas();
}

// The .moc file is included below because the class with Q_OBJECT is declared in a .cpp file, and
// its generated code needs to see that declaration.
TAVOLITE_TEST_MAIN(TestFrmRestaurarBackup)
#include "tst_frmrestaurarbackup.moc"
