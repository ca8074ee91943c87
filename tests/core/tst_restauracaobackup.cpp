#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"
#include "core/uRestauracaoBackup.h"
#include "platform/Database.h"
#include "platform/FileSystem.h"
#include "platform/ZipWriter.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <cerrno>

namespace {

QString Dados()
{
    return QDir::cleanPath(ConfigSys().DirDocGeral);
}

QString PDFs()
{
    return QDir::cleanPath(ConfigSys().DiretorioOrcPDF);
}

// A folder's files but the database and what a connection adds beside it; the copies of
// previous data kept inside the data folder (when the groups change places one by one) apart.
QMap<QString, QByteArray> Arvore(const QString &pasta)
{
    auto arvore = LerArvoreTeste(pasta);
    for (auto it = arvore.begin(); it != arvore.end();)
        if (it.key().startsWith(QStringLiteral("bd/"))
            || it.key().startsWith(QStringLiteral("dados_anteriores_tavolite/")))
            it = arvore.erase(it);
        else
            ++it;
    return arvore;
}

QStringList Sobras()
{
    return SobrasRestauracaoTeste(Dados(), PDFs());
}

TRestauracaoBackup Restauracao(const QString &arquivo)
{
    const TInformacoesBackup info = LerInformacoesArquivoBackup(arquivo);
    TRestauracaoBackup r;
    r.Arquivo = arquivo;
    r.DataHorario = info.DataHorario;
    r.PastaDestino = ConfigSys().DirDocGeral;
    r.PastaOrcPDF = info.PastaOrcPDF;
    r.PastaOrcPDFLocal = ConfigSys().DiretorioOrcPDF;
    r.NomeArquivoBD = QString::fromLatin1(NomeArquivoBD);
    r.Momento = Agora();
    return r;
}

// The data and PDFs as backed up, and as changed after the backup.
struct Estados
{
    QString arquivo;
    QMap<QString, QByteArray> restaurados, pdfsRestaurados;
    QMap<QString, QByteArray> anteriores, pdfsAnteriores;
};

// A backup, then changes: a product deleted, a document and a PDF added, a file of the user's
// own beside the groups (it stays in use whatever happens). The connection is closed.
Estados Preparar()
{
    Estados e;
    PreencherPastaDadosTeste();
    e.arquivo = CriarBackupTeste();
    e.restaurados = Arvore(Dados());
    e.pdfsRestaurados = LerArvoreTeste(PDFs());
    Database::named(QStringLiteral("BD")).exec(QStringLiteral("DELETE FROM tb_Prod_Servico"));
    EscreverArquivoTeste(ConfigSys().DiretorioDocDigitalizado + QStringLiteral("novo depois do backup.pdf"), "n");
    QDir().mkpath(PDFs() + QStringLiteral("/2604-1"));
    EscreverArquivoTeste(PDFs() + QStringLiteral("/2604-1/Orçamento 2604-1.pdf"), "%PDF-1.7");
    EscreverArquivoTeste(Dados() + QStringLiteral("/minhas anotações.txt"), "do usuário");
    e.restaurados.insert(QStringLiteral("minhas anotações.txt"), "do usuário");
    ConexaoBD().DesconectarBD();
    e.anteriores = Arvore(Dados());
    e.pdfsAnteriores = LerArvoreTeste(PDFs());
    return e;
}

// The steps of a switch of the data folder and of the PDFs' folder, in order, and which data
// are in use when a run stops right before each.
struct PassoTroca
{
    const char *passo;
    bool restaurado;
};

const PassoTroca PassosAtomicos[] = {
    {"diario:preparando", false},
    {"pasta_trabalho", false},
    {"extrair", false},
    {"conferir", false},
    {"diario:trocando", false},
    {"trocar:orcamento_pdf", false},
    {"troca_atomica", false},
    {"trocado:orcamento_pdf", false},
    {"trocar:dados", false},
    {"trocado:dados", true},
    {"diario:concluindo", true},
    {"extras", true},
    {"anteriores:orcamento_pdf", true},
    {"anteriores:dados", true},
    {"marca:orcamento_pdf", true},
    {"marca:dados", true},
    {"limpar", true},
    {"limite", true},
    {"fim", true},
};

// Where the file system cannot exchange two folders at once: three renames each.
const PassoTroca PassosRenomeando[] = {
    {"trocar:orcamento_pdf", false},  {"afastar:orcamento_pdf", false}, {"colocar:orcamento_pdf", false},
    {"guardar:orcamento_pdf", false}, {"trocar:dados", false},          {"afastar:dados", false},
    {"colocar:dados", false},         {"guardar:dados", true},          {"trocado:dados", true},
    {"anteriores:dados", true},
};

// The folder that holds the data folder cannot be written: the groups change places one by one.
const PassoTroca PassosPorGrupo[] = {
    {"trocar:orcamento_pdf", false},
    {"trocar:doc_comprovante", false},
    {"trocado:doc_projeto", false},
    {"trocado:doc_img_foto", false},
    {"trocar:bd", false},
    {"trocado:bd", true},
    {"anteriores:doc_projeto", true},
    {"marca:bd", true},
    {"fim", true},
};

} // namespace

class TestRestauracaoBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { DefinirAgora(QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56))); }
    void cleanup()
    {
        DefinirFalhaRestauracao({});
        DefinirAgora(QDateTime());
    }

    void interrompidaEmCadaPasso_data();
    void interrompidaEmCadaPasso();
    void falhaEmCadaPassoDesfaz_data();
    void falhaEmCadaPassoDesfaz();
    void discoCheioNomeado();
    void pastaSemGravacaoNadaMuda();
    void copiasAnterioresLimitadas();
    void sobrasDeBackupInterrompidoRemovidas();
    void textosDeErroDoSistema_data();
    void textosDeErroDoSistema();
};

void TestRestauracaoBackup::interrompidaEmCadaPasso_data()
{
    QTest::addColumn<QString>("passo");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<bool>("restaurado");
    for (const PassoTroca &p : PassosAtomicos)
        QTest::addRow("troca de uma vez, %s", p.passo) << QString::fromLatin1(p.passo) << "atomica" << p.restaurado;
    for (const PassoTroca &p : PassosRenomeando)
        QTest::addRow("por renomeações, %s", p.passo) << QString::fromLatin1(p.passo) << "renomeando" << p.restaurado;
    for (const PassoTroca &p : PassosPorGrupo)
        QTest::addRow("por grupo, %s", p.passo) << QString::fromLatin1(p.passo) << "grupos" << p.restaurado;
}

// A restore stopped at any step, as a killed process stops, then the next start: the data in use
// are the previous or the restored ones, never a mix, and nothing of the work is left.
void TestRestauracaoBackup::interrompidaEmCadaPasso()
{
    QFETCH(QString, passo);
    QFETCH(QString, modo);
    QFETCH(bool, restaurado);
    PastaTeste pasta;
    const Estados e = Preparar();
    const QString bd = pasta.arquivoBanco();

    bool parou = false;
    DefinirFalhaRestauracao([&](const QString &p) {
        if (modo == QLatin1String("renomeando") && p == QLatin1String("troca_atomica"))
            return EINVAL;
        if (modo == QLatin1String("grupos") && p == QLatin1String("gravar:pai"))
            return EACCES;
        if (!parou && p == passo) {
            parou = true;
            return PassoInterrompido;
        }
        return 0;
    });
    TRestauracaoBackup r = Restauracao(e.arquivo);
    if (r.Executar())
        QVERIFY(!r.Concluir());
    QVERIFY2(parou, qPrintable(r.Causa));
    QVERIFY(r.Interrompida);

    // The next start.
    DefinirFalhaRestauracao({});
    const TRestauracaoPendente pendente = ResolverRestauracaoPendente();
    QCOMPARE(pendente.Havia, passo != QLatin1String("diario:preparando"));
    QVERIFY2(!pendente.Falhou, qPrintable(pendente.Mensagem));
    QCOMPARE(pendente.Concluida, restaurado);
    if (pendente.Havia)
        QVERIFY2(pendente.Mensagem.contains(restaurado ? QStringLiteral("foi concluída agora")
                                                       : QStringLiteral("foi desfeita")),
                 qPrintable(pendente.Mensagem));

    QCOMPARE(Arvore(Dados()), restaurado ? e.restaurados : e.anteriores);
    QCOMPARE(LerArvoreTeste(PDFs()), restaurado ? e.pdfsRestaurados : e.pdfsAnteriores);
    QCOMPARE(ContarProdutosTeste(bd), restaurado ? 1 : 0);
    QCOMPARE(Sobras(), QStringList());
    if (!restaurado)
        QVERIFY(!QFileInfo::exists(Dados() + QStringLiteral("_dados_anteriores")));
    else if (modo != QLatin1String("grupos"))
        QVERIFY(QFileInfo::exists(Dados()
                                  + QStringLiteral("_dados_anteriores/20261210_180956/doc_digitalizado/"
                                                   "novo depois do backup.pdf")));
    else
        QVERIFY(QFileInfo::exists(Dados()
                                  + QStringLiteral("/dados_anteriores_tavolite/20261210_180956/doc_digitalizado/"
                                                   "novo depois do backup.pdf")));
    // Nothing left to resolve.
    QVERIFY(!ResolverRestauracaoPendente().Havia);
}

void TestRestauracaoBackup::falhaEmCadaPassoDesfaz_data()
{
    QTest::addColumn<QString>("passo");
    QTest::addColumn<QString>("modo");
    for (const PassoTroca &p : PassosAtomicos)
        if (!p.restaurado && QByteArray(p.passo) != "troca_atomica")
            QTest::addRow("troca de uma vez, %s", p.passo) << QString::fromLatin1(p.passo) << "atomica";
    for (const PassoTroca &p : PassosRenomeando)
        if (!p.restaurado)
            QTest::addRow("por renomeações, %s", p.passo) << QString::fromLatin1(p.passo) << "renomeando";
    for (const PassoTroca &p : PassosPorGrupo)
        if (!p.restaurado)
            QTest::addRow("por grupo, %s", p.passo) << QString::fromLatin1(p.passo) << "grupos";
}

// A step that fails (the system refuses it) undoes the restore at once: the previous data in
// use, the error told, nothing left behind, nothing for the next start.
void TestRestauracaoBackup::falhaEmCadaPassoDesfaz()
{
    QFETCH(QString, passo);
    QFETCH(QString, modo);
    PastaTeste pasta;
    const Estados e = Preparar();
    DefinirFalhaRestauracao([&](const QString &p) {
        if (modo == QLatin1String("renomeando") && p == QLatin1String("troca_atomica"))
            return EINVAL;
        if (modo == QLatin1String("grupos") && p == QLatin1String("gravar:pai"))
            return EACCES;
        return p == passo ? EIO : 0;
    });
    TRestauracaoBackup r = Restauracao(e.arquivo);
    QVERIFY(!r.Executar());
    QVERIFY(!r.Interrompida);
    QVERIFY2(r.Causa.contains(FileSystem::errorText(EIO)), qPrintable(r.Causa));
    QCOMPARE(Arvore(Dados()), e.anteriores);
    QCOMPARE(LerArvoreTeste(PDFs()), e.pdfsAnteriores);
    QCOMPARE(ContarProdutosTeste(pasta.arquivoBanco()), 0);
    QCOMPARE(Sobras(), QStringList());
    QVERIFY(!ResolverRestauracaoPendente().Havia);
}

void TestRestauracaoBackup::discoCheioNomeado()
{
    PastaTeste pasta;
    const Estados e = Preparar();
    DefinirFalhaRestauracao([](const QString &p) { return p == QLatin1String("extrair") ? ENOSPC : 0; });
    TRestauracaoBackup r = Restauracao(e.arquivo);
    QVERIFY(!r.Executar());
    QVERIFY2(r.Causa.contains(QStringLiteral("o disco está cheio")), qPrintable(r.Causa));
    QCOMPARE(Arvore(Dados()), e.anteriores);
    QCOMPARE(Sobras(), QStringList());
}

// Neither the data folder nor the folder that holds it can be written: told, nothing touched.
void TestRestauracaoBackup::pastaSemGravacaoNadaMuda()
{
    PastaTeste pasta;
    const Estados e = Preparar();
    const QDir pai = QFileInfo(Dados()).dir();
    const QStringList antes = pai.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    DefinirFalhaRestauracao([](const QString &p) { return p.startsWith(QLatin1String("gravar:")) ? EACCES : 0; });
    TRestauracaoBackup r = Restauracao(e.arquivo);
    QVERIFY(!r.Executar());
    QVERIFY2(r.Causa.startsWith(QStringLiteral("não é possível gravar na pasta \"%1\"").arg(Dados())),
             qPrintable(r.Causa));
    QVERIFY(r.Causa.contains(QStringLiteral("nada foi restaurado")));
    QCOMPARE(Arvore(Dados()), e.anteriores);
    QCOMPARE(pai.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
    QVERIFY(!QFile::exists(ArquivoDiarioRestauracao()));
}

// Each restore keeps the data it replaced beside the data folder; the last three stay.
void TestRestauracaoBackup::copiasAnterioresLimitadas()
{
    PastaTeste pasta;
    const Estados e = Preparar();
    QStringList guardadas;
    for (int i = 0; i < 5; ++i) {
        TRestauracaoBackup r = Restauracao(e.arquivo);
        r.Momento = QDateTime(QDate(2026, 12, 11 + i), QTime(9, 0));
        QVERIFY2(r.Executar(), qPrintable(r.Causa));
        QVERIFY2(r.Concluir(), qPrintable(r.Causa));
        QCOMPARE(r.PastasAnteriores.size(), 2);
        guardadas << r.PastasAnteriores.at(1);
    }
    QCOMPARE(guardadas.first(), Dados() + QStringLiteral("_dados_anteriores/20261211_090000"));
    QCOMPARE(QDir(Dados() + QStringLiteral("_dados_anteriores")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"20261213_090000", "20261214_090000", "20261215_090000"}));
    QCOMPARE(QDir(PDFs() + QStringLiteral("_dados_anteriores")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
    // The first copy holds the data as they were before the first restore.
    QCOMPARE(Arvore(Dados()), e.restaurados);
    QCOMPARE(Sobras(), QStringList());
}

// A backup killed before it ended left its temporary archive (and libzip's own), and the copy
// of the database: the next run removes them, but never what a running backup is writing.
void TestRestauracaoBackup::sobrasDeBackupInterrompidoRemovidas()
{
    PastaTeste pasta;
    const QString backup = ConfigSys().DiretorioBackup;
    const QString temp = DiretorioSistema(dsTemp);
    QDir().mkpath(backup);
    QDir().mkpath(temp + QStringLiteral("backup_bd_Ab12Cd"));
    EscreverArquivoTeste(temp + QStringLiteral("backup_bd_Ab12Cd/bd_tavolite.ABS"), "copia");
    for (const char *nome : {"09-12-2026_10-00-00.bkvx.parcial", "09-12-2026_10-00-00.bkvx.parcial.Xy12Zw",
                             "08-12-2026_10-00-00.bkvx.parcial.Qq34Rr", "em andamento.bkvx.parcial.Pp56Oo",
                             "07-12-2026_10-00-00.bkvx", "anotação.parcial"})
        EscreverArquivoTeste(backup + QString::fromUtf8(nome), "x");
    FileSystem::FileLock emAndamento;
    QVERIFY(emAndamento.tryLock(backup + QStringLiteral("em andamento.bkvx.parcial.trava")));

    // The next backup, which succeeds.
    const QString arquivo = CriarBackupTeste();
    QVERIFY(!arquivo.isEmpty());
    QStringList restantes = QDir(backup).entryList(QDir::Files | QDir::Hidden);
    restantes.sort();
    QCOMPARE(restantes,
             QStringList({"07-12-2026_10-00-00.bkvx", QFileInfo(arquivo).fileName(), "anotação.parcial",
                          "em andamento.bkvx.parcial.Pp56Oo", "em andamento.bkvx.parcial.trava"}));
    QVERIFY(!QFileInfo::exists(temp + QStringLiteral("backup_bd_Ab12Cd")));
    QCOMPARE(QDir(temp).entryList({QStringLiteral("backup_bd_*")}, QDir::Dirs), QStringList());

    // Once that backup has ended, the start of the program removes its leftovers too.
    emAndamento.unlock();
    QCOMPARE(RemoverSobrasBackup(backup, temp),
             QStringList({backup + QStringLiteral("em andamento.bkvx.parcial.Pp56Oo")}));
    QVERIFY(!QFileInfo::exists(backup + QStringLiteral("em andamento.bkvx.parcial.trava")));
}

void TestRestauracaoBackup::textosDeErroDoSistema_data()
{
    QTest::addColumn<int>("erro");
    QTest::addColumn<QString>("texto");
    QTest::newRow("disco cheio") << ENOSPC << "o disco está cheio (não há espaço livre)";
    QTest::newRow("cota") << EDQUOT << "a cota de disco do usuário se esgotou (não há espaço livre)";
    QTest::newRow("permissão") << EACCES << "sem permissão de gravação";
    QTest::newRow("somente leitura") << EROFS << "o disco está protegido contra gravação";
}

void TestRestauracaoBackup::textosDeErroDoSistema()
{
    QFETCH(int, erro);
    QFETCH(QString, texto);
    QCOMPARE(FileSystem::errorText(erro), texto);
}

TAVOLITE_TEST_MAIN(TestRestauracaoBackup)
#include "tst_restauracaobackup.moc"
