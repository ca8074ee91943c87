#include "platform/Database.h"
#include "platform/DatabasePages.h"
#include "platform/DatabaseRecovery.h"
#include "tests/support/MainTeste.h"

#include <QRandomGenerator>

namespace {

constexpr qint64 Pagina = 4096;
constexpr int LinhasA = 300;
constexpr int LinhasB = 200;

QString Esquema()
{
    return QStringLiteral("CREATE TABLE a (ID INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT NOT NULL);"
                          "CREATE TABLE b (ID INTEGER PRIMARY KEY, valor REAL, quando TEXT, n INTEGER);");
}

// Two tables of different columns, one row with a value long enough for a chain of overflow
// pages, all in a file of ours.
QString CriarArquivo(const QString &arquivo)
{
    QString erro;
    const QString script = Esquema()
        + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QString::number(LinhasA)
        + QStringLiteral(") INSERT INTO a (nome) SELECT printf('nome %d %0100d', i, i) FROM n;"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QString::number(LinhasB)
        + QStringLiteral(") INSERT INTO b SELECT i, i * 1.25, printf('2026-01-%02d', i % 28 + 1), i FROM n;"
                         "UPDATE a SET nome = printf('%020000d', 7) WHERE ID = 150;");
    if (!Database::createWithScript(arquivo, script, &erro))
        qFatal("%s", qPrintable(erro));
    return arquivo;
}

qint64 Escalar(const QString &arquivo, const QString &sql)
{
    Database db;
    if (!db.open(arquivo))
        return -1;
    Statement st(db, sql);
    return st.next() ? st.value(0).toLongLong() : -1;
}

quint32 Be32(const QByteArray &b, qint64 at)
{
    return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8)
        | quint32(uchar(b[at + 3]));
}

void PorBe32(QByteArray &b, qint64 at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

const RecoveryReport::Table *Tabela(const RecoveryReport &r, const QString &nome)
{
    for (const RecoveryReport::Table &t : r.tables)
        if (t.name == nome)
            return &t;
    return nullptr;
}

} // namespace

class TestDatabasePages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arquivoHostilTerminaSemFalhar_data();
    void arquivoHostilTerminaSemFalhar();
    void esquemaPerdidoLidoPeloDoPrograma();
    void semTabelaNadaSeDescarta();

private:
    // The file with its first page (header and schema) wiped, recovered with the schema given;
    // answers the new file.
    QString SemPrimeiraPagina(const QString &nome, const QString &esquema, RecoveryReport &relatorio)
    {
        const QString arquivo = CriarArquivo(m_dir.filePath(nome + QStringLiteral(".db")));
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadWrite))
            qFatal("%s", qPrintable(f.errorString()));
        f.write(QByteArray(Pagina, '\0'));
        f.close();
        const QString novo = m_dir.filePath(nome + QStringLiteral("-novo.db"));
        QString erro;
        if (!recoverDatabase(arquivo, novo, &erro, &relatorio, {esquema, QStringLiteral("rec")}))
            qFatal("%s", qPrintable(erro));
        return novo;
    }
    QTemporaryDir m_dir;
};

void TestDatabasePages::arquivoHostilTerminaSemFalhar_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("linhasA"); // -1: not known beforehand
    QTest::newRow("árvore que aponta para si mesma") << "cicloArvore" << LinhasA;
    QTest::newRow("cadeia de transbordo em laço") << "cicloTransbordo" << LinhasA - 1;
    QTest::newRow("registro de tamanho absurdo") << "tamanhoAbsurdo" << LinhasA - 1;
    QTest::newRow("ponteiros de registros fora da página") << "ponteirosFora" << -1;
    QTest::newRow("tamanho de página inválido no cabeçalho") << "tamanhoPagina" << LinhasA;
    QTest::newRow("cabeçalho válido, páginas aleatórias") << "aleatorio" << -1;
}

// Damage a hostile file could carry: every read stays inside the file and ends; what can be read
// is recovered and what cannot is counted.
void TestDatabasePages::arquivoHostilTerminaSemFalhar()
{
    QFETCH(QString, caso);
    QFETCH(int, linhasA);
    const QString arquivo = m_dir.filePath(caso + QStringLiteral(".db"));
    CriarArquivo(arquivo);
    const qint64 raiz = Escalar(arquivo, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'a'"));
    const qint64 transbordo = Escalar(
        arquivo, QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'a' AND pagetype = 'overflow' ORDER BY path"));
    const qint64 folha = Escalar(arquivo,
                                 QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'a' AND "
                                                "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 3"));
    QVERIFY2(raiz > 0 && transbordo > 0 && folha > 0,
             qPrintable(QStringLiteral("%1 %2 %3").arg(raiz).arg(transbordo).arg(folha)));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    const qint64 r = (raiz - 1) * Pagina;
    QCOMPARE(int(uchar(bytes[r])), 5); // the root is an interior page
    if (caso == QLatin1String("cicloArvore")) {
        PorBe32(bytes, r + 8, quint32(raiz));
    } else if (caso == QLatin1String("cicloTransbordo")) {
        // The second page of the chain leads back to the first.
        const quint32 segunda = Be32(bytes, (transbordo - 1) * Pagina);
        QVERIFY(segunda > 0);
        PorBe32(bytes, (qint64(segunda) - 1) * Pagina, quint32(transbordo));
    } else if (caso == QLatin1String("tamanhoAbsurdo")) {
        const qint64 p = (folha - 1) * Pagina;
        const int celula = (uchar(bytes[p + 8]) << 8) | uchar(bytes[p + 9]);
        bytes.replace(p + celula, 9, QByteArray(9, '\xff'));
    } else if (caso == QLatin1String("ponteirosFora")) {
        const qint64 p = (folha - 1) * Pagina;
        const int celulas = (uchar(bytes[p + 3]) << 8) | uchar(bytes[p + 4]);
        bytes.replace(p + 8, 2 * celulas, QByteArray(2 * celulas, '\xff'));
    } else if (caso == QLatin1String("tamanhoPagina")) {
        bytes[16] = 0x03;
        bytes[17] = 0x00;
    } else {
        QRandomGenerator gerador(47);
        for (qint64 i = Pagina; i < bytes.size(); ++i)
            bytes[i] = char(gerador.bounded(256));
    }
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    const QString novo = m_dir.filePath(caso + QStringLiteral("-novo.db"));
    RecoveryReport relatorio;
    QString erro;
    const bool ok = recoverDatabase(arquivo, novo, &erro, &relatorio, {Esquema(), QStringLiteral("rec")});
    if (caso == QLatin1String("aleatorio")) {
        // Nothing of the tables is left to read; whatever came back is in a sound file.
        if (ok)
            QCOMPARE(Escalar(novo,
                             QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE "
                                            "integrity_check <> 'ok'")),
                     0);
        return;
    }
    QVERIFY2(ok, qPrintable(erro));
    const qint64 lidas = Escalar(novo, QStringLiteral("SELECT COUNT(*) FROM a"));
    const RecoveryReport::Table *a = Tabela(relatorio, QStringLiteral("a"));
    QVERIFY(a);
    QCOMPARE(a->rows, lidas);
    if (linhasA >= 0)
        QCOMPARE(lidas, qint64(linhasA));
    // Every row missing from a is counted as lost, the counter of its keys being known.
    QCOMPARE(a->rows + a->lost, qint64(LinhasA));
    QCOMPARE(relatorio.complete(), lidas == LinhasA);
    QCOMPARE(Escalar(novo,
                     QStringLiteral("SELECT COUNT(*) FROM a WHERE ID <> 150 AND nome IS NOT printf('nome %d "
                                    "%0100d', ID, ID)")),
             0);
    QCOMPARE(Escalar(novo, QStringLiteral("SELECT COUNT(*) FROM b")), qint64(LinhasB));
    QCOMPARE(Escalar(novo, QStringLiteral("SELECT COUNT(*) FROM b WHERE valor IS NOT ID * 1.25 OR n IS NOT ID")), 0);
}

// With the first page lost and the whole schema on it, the tables are read by the schema the
// program makes: each row in its table by its columns; the counter of the keys, found in its own
// page, bounds what may be lost where the table's tree is gone.
void TestDatabasePages::esquemaPerdidoLidoPeloDoPrograma()
{
    RecoveryReport relatorio;
    const QString novo = SemPrimeiraPagina(QStringLiteral("esquema"), Esquema(), relatorio);
    QVERIFY(relatorio.schemaDamaged);
    QCOMPARE(Escalar(novo, QStringLiteral("SELECT COUNT(*) FROM a")), qint64(LinhasA));
    QCOMPARE(Escalar(novo, QStringLiteral("SELECT COUNT(*) FROM b")), qint64(LinhasB));
    QCOMPARE(Escalar(novo, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'a'")), qint64(LinhasA));
    QCOMPARE(relatorio.unassigned, 0);
    const RecoveryReport::Table *a = Tabela(relatorio, QStringLiteral("a"));
    const RecoveryReport::Table *b = Tabela(relatorio, QStringLiteral("b"));
    QVERIFY(a && b);
    QCOMPARE(a->rows, qint64(LinhasA));
    QCOMPARE(a->fromScan, qint64(LinhasA));
    QCOMPARE(a->lost, 0);
    QVERIFY(!a->lostUnknown);
    // b keeps no counter: rows above its last one may have been lost without trace.
    QCOMPARE(b->rows, qint64(LinhasB));
    QVERIFY(b->lostUnknown);
    QVERIFY(!relatorio.complete());
}

// Without any schema to read them by, the rows are kept in a table of their own, each with its
// page, key and values as SQL literals.
void TestDatabasePages::semTabelaNadaSeDescarta()
{
    RecoveryReport relatorio;
    const QString novo = SemPrimeiraPagina(QStringLiteral("sem"), QString(), relatorio);
    QVERIFY(!relatorio.complete());
    QCOMPARE(relatorio.unassignedTable, QStringLiteral("rec"));
    // Both tables' rows and the counter's.
    QCOMPARE(relatorio.unassigned, qint64(LinhasA + LinhasB + 1));
    QCOMPARE(Escalar(novo, QStringLiteral("SELECT COUNT(*) FROM rec")), relatorio.unassigned);
    QCOMPARE(Escalar(novo,
                     QStringLiteral("SELECT COUNT(*) FROM rec WHERE chave = 3 AND colunas = 4 AND valores = "
                                    "'NULL, 3.75, ''2026-01-04'', 3'")),
             1);
}

TAVOLITE_TEST_MAIN(TestDatabasePages)
#include "tst_databasepages.moc"
