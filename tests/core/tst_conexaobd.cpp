/*
 * Covers the connection to the data file: opening and counting stations, the program's own SQL
 * functions, compaction and repair. ConexaoBD() and the database registered as "BD" are two ways
 * to the same connection, so closing it through one shows in the other. The repair tests
 * disconnect before changing bytes on disk, then call RepararBD, which returns success and
 * explains itself in a text, "ok" for a healthy file. A repair must end in a sound file, a refusal
 * in an unchanged one.
 */
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class TestConexaoBD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void conectaComoBDComLimiteDe500();
    void funcoesSQL_data();
    void funcoesSQL();
    void conectarFalhaEmSilencio_data();
    void conectarFalhaEmSilencio();
    void otimizarMantemOsDados();
    void repararArquivoSaudavel();
    void repararArquivoDanificado();
    void repararRecusaSemTocarNoArquivo_data();
    void repararRecusaSemTocarNoArquivo();
    void repararNaoDeixaDiarioDoArquivoAntigo();

private:
    // Gives the first column of the first row, or -1 when the query has no row, so an empty result
    // cannot be taken for a count of 0.
    static int Contar(const QString &sql)
    {
        Statement st(Database::named("BD"), sql);
        return st.next() ? st.value(0).toInt() : -1;
    }
};

void TestConexaoBD::conectaComoBDComLimiteDe500()
{
    PastaTeste pasta;
    QCOMPARE(ConexaoBD().MaxConnections(), 500);
    QVERIFY(Database::find("BD") && Database::find("BD")->isOpen());
    QCOMPARE(Database::find("BD")->path(), pasta.arquivoBanco());
    QCOMPARE(ConexaoBD().QtdeConectados(), 1);
    ConexaoBD().DesconectarBD();
    // Disconnecting closes the database but leaves it registered, so find still returns an object
    // that can be asked.
    QVERIFY(!Database::find("BD")->isOpen());
    QCOMPARE(ConexaoBD().QtdeConectados(), 0);
}

void TestConexaoBD::funcoesSQL_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("esperado");
    QTest::newRow("sem acento") << "SELECT SEMACENTO('Ação São João')" << QVariant("Acao Sao Joao");
    QTest::newRow("sem acento nulo") << "SELECT SEMACENTO(NULL) IS NULL" << QVariant(1);
    // A tie goes to the even digit: 0.125 lies halfway between 0.12 and 0.13 and becomes 0.12,
    // while 0.135 becomes 0.14. Negative values mirror this.
    QTest::newRow("metade para o par abaixo") << "SELECT ARREDONDAR(0.125, 2)" << QVariant(0.12);
    QTest::newRow("metade para o par acima") << "SELECT ARREDONDAR(0.135, 2)" << QVariant(0.14);
    // In binary, 2.675 is stored slightly below its written value, and rounding that would give
    // 2.67. The function rounds the decimal as written, a tie between 2.67 and 2.68, and takes the
    // even 8.
    QTest::newRow("como o decimal se lê") << "SELECT ARREDONDAR(2.675, 2)" << QVariant(2.68);
    QTest::newRow("negativo") << "SELECT ARREDONDAR(-0.125, 2)" << QVariant(-0.12);
    QTest::newRow("arredondar nulo") << "SELECT ARREDONDAR(NULL, 2) IS NULL" << QVariant(1);
    QTest::newRow("agora do relógio") << "SELECT AGORA()" << QVariant("2026-03-14 09:05:00");
    QTest::newRow("hoje do relógio") << "SELECT HOJE()" << QVariant("2026-03-14");
}

void TestConexaoBD::funcoesSQL()
{
    QFETCH(QString, sql);
    QFETCH(QVariant, esperado);
    PastaTeste pasta;
    DefinirAgora(QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
    Statement st(Database::named("BD"), sql);
    QVERIFY(st.next());
    const QVariant v = st.value(0);
    // The clock is released before the comparisons, because a failing QCOMPARE returns from the
    // function at once.
    DefinirAgora(QDateTime());
    // Doubles are compared as numbers, where QCOMPARE tolerates a tiny difference; the other
    // results are compared as text, so the integer 1 matches "1".
    if (esperado.typeId() == QMetaType::Double)
        QCOMPARE(v.toDouble(), esperado.toDouble());
    else
        QCOMPARE(v.toString(), esperado.toString());
}

// A missing file is not created; a foreign or damaged one is refused. Nothing is shown.
void TestConexaoBD::conectarFalhaEmSilencio_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("ausente") << "ausente";
    QTest::newRow("sqlite de outro programa") << "estrangeiro";
    QTest::newRow("não é banco") << "texto";
}

void TestConexaoBD::conectarFalhaEmSilencio()
{
    QFETCH(QString, tipo);
    // With false no database is prepared, so the folder is made here and the connection gets its
    // name and file by hand before it is tried.
    PastaTeste pasta(false);
    QDir().mkpath(ConfigSys().DiretorioBD);
    const QString arq = pasta.arquivoBanco();
    if (tipo != "ausente")
        QVERIFY(EscreverArquivoNaoTavolite(arq, tipo));
    ConexaoBD().Banco = "BD";
    ConexaoBD().ArquivoDados = arq;
    QVERIFY(!ConexaoBD().ConectarBD());
    // The file exists afterwards only if it was put there before, so a failed connection has
    // neither created nor deleted it.
    QCOMPARE(QFile::exists(arq), tipo != "ausente");
    QVERIFY(Respostas().chamadas.isEmpty());
    // Without a usable connection the installed version reads as 0 instead of raising an error.
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), 0);
}

void TestConexaoBD::otimizarMantemOsDados()
{
    PastaTeste pasta;
    Database &db = Database::named("BD");
    db.exec("CREATE TABLE t_otimizar (v TEXT)");
    // 2000 rows of 300 characters add about 600 kB. Deleting all but 10 only marks pages as free
    // inside the file, so the size falls when Otimizar rewrites it.
    db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO t_otimizar SELECT printf('%0300d', i) FROM n");
    db.exec("DELETE FROM t_otimizar WHERE rowid > 10");
    const qint64 antes = QFileInfo(pasta.arquivoBanco()).size();
    ConexaoBD().Otimizar();
    QVERIFY(QFileInfo(pasta.arquivoBanco()).size() < antes);
    QCOMPARE(Contar("SELECT COUNT(*) FROM t_otimizar"), 10);
}

void TestConexaoBD::repararArquivoSaudavel()
{
    PastaTeste pasta;
    QString relatorio;
    QVERIFY(ConexaoBD().RepararBD(&relatorio));
    QCOMPARE(relatorio, QStringLiteral("ok"));
    // The connection is open again, as it was.
    QVERIFY(TConexaoBD::VersaoInstaladaBD() > 0);
}

// A damaged page costs its own rows; the rows before and after it, the other tables, the
// structure version and the counters of the keys come back in a sound file.
void TestConexaoBD::repararArquivoDanificado()
{
    PastaTeste pasta;
    Database &db = Database::named("BD");
    db.exec("CREATE TABLE t_reparo (ID INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)");
    db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO t_reparo (v) SELECT printf('%0200d', i) FROM n");
    db.exec("DELETE FROM t_reparo WHERE ID > 2990"); // the counter stays at 3000
    db.exec("INSERT INTO tb_Prod_Servico (nomeItem, nomeItem_NAOACENTO, tags) VALUES ('Disjuntor', 'Disjuntor', 'DJ')");
    // dbstat lists the pages that each table occupies. The 41st leaf page is well inside the
    // table, which has roughly 20 rows of 200 characters to a page, so good rows remain on both
    // sides of the damage.
    Statement pg(db,
                 "SELECT pageno FROM dbstat WHERE name = 't_reparo' AND pagetype = 'leaf' "
                 "ORDER BY pageno LIMIT 1 OFFSET 40");
    QVERIFY(pg.next());
    const qint64 pagina = pg.value(0).toLongLong();
    // An unfinished statement would keep the database in use, so it is reset before disconnecting.
    pg.reset();
    ConexaoBD().DesconectarBD();
    {
        QFile f(pasta.arquivoBanco());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // SQLite counts pages from 1, so page 50, for example, starts at byte 49 * 4096 = 200704.
        // The test relies on pages of 4096 bytes.
        f.seek((pagina - 1) * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    QVERIFY(ConexaoBD().ConectarBD()); // the damage is not in the way of opening
    QString relatorio;
    QVERIFY(ConexaoBD().RepararBD(&relatorio));
    QVERIFY(relatorio != QLatin1String("ok"));

    QVERIFY(Database::named("BD").isOpen());
    QCOMPARE(Database::named("BD").integrityCheck(), QStringLiteral("ok"));
    const int linhas = Contar("SELECT COUNT(*) FROM t_reparo");
    // 2990 rows were left before the damage and one page holds about 20, so the count has to fall,
    // but by far fewer than 90.
    QVERIFY2(linhas > 2900 && linhas < 2990, qPrintable(QString::number(linhas)));
    QCOMPARE(Contar("SELECT MIN(ID) FROM t_reparo"), 1);
    // The highest ID lies beyond the damaged page, so finding it shows that the copy did not stop
    // at the damage.
    QCOMPARE(Contar("SELECT MAX(ID) FROM t_reparo"), 2990);
    QVERIFY(TConexaoBD::VersaoInstaladaBD() > 0);
    // The product search index is built again from the products, and kept in step after.
    Database::named("BD").exec("INSERT INTO tb_Prod_Servico_Busca (tb_Prod_Servico_Busca) VALUES ('integrity-check')");
    Database::named("BD").exec("INSERT INTO tb_Prod_Servico (nomeItem_NAOACENTO) VALUES ('Outro disjuntor')");
    // "juntor" is only a part of both words, so the index has to match inside words. One hit is
    // the product saved before the damage, the other the one inserted after the repair.
    QCOMPARE(Contar("SELECT COUNT(*) FROM tb_Prod_Servico_Busca WHERE tb_Prod_Servico_Busca MATCH 'juntor'"), 2);
    Database::named("BD").exec("INSERT INTO t_reparo (v) VALUES ('novo')");
    // The counter stood at 3000 although the highest remaining ID is 2990. The next key is
    // therefore 3001, not 2991, and the keys of deleted rows are not given out again.
    QCOMPARE(Contar("SELECT MAX(ID) FROM t_reparo"), 3001);
}

void TestConexaoBD::repararRecusaSemTocarNoArquivo_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("de outro programa") << "estrangeiro"
                                       << "não é um banco de dados do Tavolite";
    QTest::newRow("protegido contra gravação") << "somenteLeitura"
                                               << "protegido contra gravação";
    QTest::newRow("aberto em outra estação") << "outraEstacao"
                                             << "outra(s) estação(ões)";
}

// A file that is not ours, one protected against writing and one another workstation holds are
// refused and stay byte for byte as they were; the connection is as it was.
void TestConexaoBD::repararRecusaSemTocarNoArquivo()
{
    QFETCH(QString, caso);
    QFETCH(QString, motivo);
    PastaTeste pasta;
    QString arquivo = pasta.arquivoBanco();
    Database outra;
    // In this case and the next the connection is closed before the file is chosen or changed; in
    // the last it stays open and outra holds the same file beside it.
    if (caso == QLatin1String("estrangeiro")) {
        ConexaoBD().DesconectarBD();
        arquivo = pasta.caminho() + QStringLiteral("/outro.db");
        QVERIFY(EscreverArquivoNaoTavolite(arquivo, caso));
        ConexaoBD().ArquivoDados = arquivo;
    } else if (caso == QLatin1String("somenteLeitura")) {
        ConexaoBD().DesconectarBD();
        QVERIFY(QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        QVERIFY(outra.open(arquivo));
    }
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    QString relatorio;
    // PodeReparar has to agree with RepararBD, so the refusal is known before a repair is started.
    QVERIFY(!ConexaoBD().PodeReparar());
    QVERIFY(!ConexaoBD().RepararBD(&relatorio));
    QVERIFY2(relatorio.contains(motivo), qPrintable(relatorio));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The rebuilt database is made under the ".reparo" name; a refusal may not leave one behind.
    QVERIFY(!QFile::exists(arquivo + QStringLiteral(".reparo")));
    // Only this case started with the connection open, so only here is it expected to be open at
    // the end.
    if (caso == QLatin1String("outraEstacao"))
        QVERIFY(Database::named("BD").isOpen());
}

// The rebuilt file takes the old one's name in one rename; a journal left beside the old file
// goes before, so it is never played back into the new one.
void TestConexaoBD::repararNaoDeixaDiarioDoArquivoAntigo()
{
    PastaTeste pasta;
    Database &db = Database::named("BD");
    db.exec("CREATE TABLE t_reparo (ID INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)");
    db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO t_reparo (v) SELECT printf('%0200d', i) FROM n");
    // A page inside the table is damaged so that the repair really rebuilds the file and the
    // exchange of old and new takes place.
    Statement pg(db, "SELECT pageno FROM dbstat WHERE name = 't_reparo' AND pagetype = 'leaf' ORDER BY pageno "
                     "LIMIT 1 OFFSET 20");
    QVERIFY(pg.next());
    const qint64 pagina = pg.value(0).toLongLong();
    pg.reset();
    ConexaoBD().DesconectarBD();
    {
        QFile f(pasta.arquivoBanco());
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek((pagina - 1) * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    // The leftover is written while nothing is connected, so no open connection can remove or
    // replace it before the repair.
    QFile wal(pasta.arquivoBanco() + QStringLiteral("-wal"));
    QVERIFY(wal.open(QIODevice::WriteOnly));
    wal.write(QByteArray(4096, '\x11'));
    wal.close();
    QString relatorio;
    // The repair starts from a closed connection here, unlike in the test of the damaged file, so
    // the damaged file is not opened beside the leftover first.
    QVERIFY(ConexaoBD().RepararBD(&relatorio));
    QVERIFY(!QFile::exists(pasta.arquivoBanco() + QStringLiteral("-wal")));
    QVERIFY(!QFile::exists(pasta.arquivoBanco() + QStringLiteral(".reparo")));
    // Opening after the exchange, followed by the integrity check, shows that nothing of the old
    // file's leftovers reached the new one.
    QVERIFY(ConexaoBD().ConectarBD());
    QCOMPARE(Database::named("BD").integrityCheck(), QStringLiteral("ok"));
}

TAVOLITE_TEST_MAIN(TestConexaoBD)
#include "tst_conexaobd.moc"
