/*
 * Checks Database, Statement and Transaction against real SQLite files made in a temporary folder:
 * opening and refusing, binding and reading values, nesting and undoing, counting connections, and
 * recovering. The program is also its own helper. main looks at the environment first: with
 * TAVOLITE_ESCREVER it becomes a writer, with TAVOLITE_SEGURAR it just holds a file open, and
 * otherwise it runs the tests, two of which start it again in those roles. The writers answer by
 * exit code, the holder by a line of output.
 */
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QDate>
#include <QProcess>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Run as a child process: writes rows into a shared file, one transaction each.
static int EscreverComoProcessoFilho(const QString &arquivo, const QString &origem, int qtde)
{
    // The exit codes let the parent tell the failures apart: 3 when the file does not open, 4 when
    // a write throws, 0 when all rows are in.
    Database db;
    if (!db.open(arquivo))
        return 3;
    try {
        for (int i = 0; i < qtde; ++i) {
            // A new transaction for each row lets the other process get in between. If exec
            // throws, tx goes out of scope uncommitted and its row is undone.
            Transaction tx(db);
            Statement st(db, QStringLiteral("INSERT INTO t_conc (origem, n) VALUES (:ORIGEM, :N)"));
            st.bind(QStringLiteral("ORIGEM"), origem).bind(QStringLiteral("N"), i).exec();
            tx.commit();
        }
    } catch (const DatabaseError &) {
        return 4;
    }
    return 0;
}

class TestDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    void abreSomenteArquivoExistente();
    void pastaSomenteLeituraRecusada();
    void recusaArquivoEstrangeiroOuDanificado_data();
    void recusaArquivoEstrangeiroOuDanificado();
    void registroPorNome();
    void parametrosNomeadosETipos();
    void celulaComoData_data();
    void celulaComoData();
    void comandoGuardadoComecaSemValores();
    void transacoesAninhadas();
    void falhaNoMeioNaoDeixaNada();
    void funcoesRegistradas();
    void contaProgramasConectados();
    void compactaEReparaArquivo();
    void doisProcessosEscrevemAoMesmoTempo();

private:
    // Runs the check with an ordinary user's rights: the administrator writes even where the
    // permissions say no, so as root it runs in a child process that gave its rights up.
    bool ComoUsuarioComum(const std::function<bool()> &verificacao)
    {
        if (::geteuid() != 0)
            return verificacao();
        // QTemporaryDir makes a folder that only its owner may enter. Others need read and search
        // rights here, or the child would be stopped before it reached the file under test.
        QFile::setPermissions(m_dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                  | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        const pid_t filho = ::fork();
        if (filho == 0) {
            // The group goes first, because after setuid the process may no longer change it; if
            // either call fails the check does not run. _exit skips destructors, so the child does
            // not remove m_dir while the parent still uses it.
            const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && verificacao();
            ::_exit(ok ? 0 : 1);
        }
        int estado = -1;
        ::waitpid(filho, &estado, 0);
        // Only the exit status comes back from the child, whose memory is a copy. A child ended by
        // a signal counts as false too.
        return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }
    QString novoBanco(const QString &nome)
    {
        const QString arq = m_dir.filePath(nome);
        QString erro;
        if (!CriarBancoDados(arq, &erro))
            qFatal("%s", qPrintable(erro));
        return arq;
    }
    QTemporaryDir m_dir;
};

void TestDatabase::abreSomenteArquivoExistente()
{
    Database db;
    QString erro;
    QVERIFY(!db.open(m_dir.filePath("nao_existe.db"), &erro));
    QVERIFY(!erro.isEmpty());
    // SQLite by default creates a file that is not there, so the refusal must also leave none
    // behind.
    QVERIFY(!QFile::exists(m_dir.filePath("nao_existe.db")));
    QVERIFY(db.open(novoBanco("ok.db"), &erro));
    db.close();

    const QString protegido = novoBanco("protegido.db");
    QVERIFY(QFile::setPermissions(protegido, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(ComoUsuarioComum([&] {
        Database outro;
        QString motivo;
        return !outro.open(protegido, &motivo) && motivo.contains(QStringLiteral("protegido"));
    }));
}

// SQLite writes its journal beside the file: a folder the program cannot write is refused at
// connect, with a message naming it, instead of failing at the first save.
void TestDatabase::pastaSomenteLeituraRecusada()
{
    const QString pasta = m_dir.filePath("somente_leitura");
    QVERIFY(QDir().mkpath(pasta));
    const QString arquivo = pasta + "/bd.db";
    QString erro;
    QVERIFY(CriarBancoDados(arquivo, &erro));
    const auto todos = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner | QFile::WriteGroup
        | QFile::WriteOther;
    const auto entrar = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The file itself may be written by everyone, so a refusal can come only from its folder. The
    // search bits in entrar stay on, or the file could not be reached at all.
    QVERIFY(QFile::setPermissions(arquivo, todos));
    QVERIFY(QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | entrar));
    const bool recusado = ComoUsuarioComum([&] {
        Database db;
        QString motivo;
        return !db.open(arquivo, &motivo)
            && motivo == QStringLiteral("A pasta do banco de dados está protegida contra gravação: ") + pasta;
    });
    // Put back before the check, because a failing QVERIFY leaves the function at once and the
    // folder could then not be emptied by m_dir.
    QFile::setPermissions(pasta, todos | entrar);
    QVERIFY(recusado);
    Database db;
    QVERIFY(db.open(arquivo, &erro)); // the same folder, writable again
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList({"bd.db", "bd.db.conexoes"}));
}

void TestDatabase::recusaArquivoEstrangeiroOuDanificado_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("sqlite de outro programa") << "estrangeiro";
    QTest::newRow("texto qualquer") << "texto";
    QTest::newRow("cabecalho danificado") << "danificado";
    QTest::newRow("arquivo vazio") << "vazio";
}

void TestDatabase::recusaArquivoEstrangeiroOuDanificado()
{
    QFETCH(QString, tipo);
    const QString arq = m_dir.filePath(tipo + ".db");
    QVERIFY(EscreverArquivoNaoTavolite(arq, tipo, tipo == "danificado" ? novoBanco("base.db") : QString()));
    Database db;
    QString erro;
    QVERIFY(!db.open(arq, &erro));
    QVERIFY(!db.isOpen());
    QVERIFY(!erro.isEmpty());
}

void TestDatabase::registroPorNome()
{
    Database db;
    QVERIFY(db.open(novoBanco("reg.db")));
    db.registerAs(QStringLiteral("TESTE_REG"));
    QCOMPARE(Database::find(QStringLiteral("TESTE_REG")), &db);
    QCOMPARE(&Database::named(QStringLiteral("TESTE_REG")), &db);
    // close also takes the name away, so named, which returns a reference and has no way to answer
    // with nothing, throws.
    db.close();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::named(QStringLiteral("TESTE_REG")));
}

void TestDatabase::parametrosNomeadosETipos()
{
    Database db;
    QVERIFY(db.open(novoBanco("tipos.db")));
    db.exec(QStringLiteral("CREATE TABLE t (i INTEGER, d REAL, s TEXT, b BOOLEAN, dt DATE)"));
    Statement ins(db, QStringLiteral("INSERT INTO t VALUES (:I, :D, :S, :B, :DT)"));
    // A parameter is named with or without its colon; a name the SQL does not have throws, as
    // checked after the insert.
    ins.bind(QStringLiteral("I"), 7)
        .bind(QStringLiteral(":D"), 1234.5)
        .bind(QStringLiteral("S"), QStringLiteral("D'Oeste \"3/4\" ção"))
        .bind(QStringLiteral("B"), true)
        .bind(QStringLiteral("DT"), QDate(2026, 7, 1));
    ins.exec();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ins.bind(QStringLiteral("NAO_EXISTE"), 1));

    Statement sel(db, QStringLiteral("SELECT * FROM t WHERE s = :S"));
    sel.bind(QStringLiteral("S"), QStringLiteral("D'Oeste \"3/4\" ção"));
    QVERIFY(sel.next());
    // Columns are found by name whatever the case. The bool comes back as 1 and the QDate as ISO
    // text, since SQLite has no type of its own for either.
    QCOMPARE(sel.value(QStringLiteral("i")).toInt(), 7);
    QCOMPARE(sel.value(QStringLiteral("D")).toDouble(), 1234.5);
    QCOMPARE(sel.value(QStringLiteral("b")).toInt(), 1);
    QCOMPARE(sel.value(QStringLiteral("DT")).toString(), QStringLiteral("2026-07-01"));
    QCOMPARE(sel.columnDeclType(4), QStringLiteral("DATE"));
    QVERIFY(!sel.next());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Statement(db, QStringLiteral("SELECT 1; SELECT 2")));
}

void TestDatabase::celulaComoData_data()
{
    QTest::addColumn<QString>("valor"); // an SQL literal
    QTest::addColumn<QDate>("data");
    QTest::newRow("data") << "'2026-03-02'" << QDate(2026, 3, 2);
    QTest::newRow("com hora") << "'2026-03-02 09:15:00'" << QDate(2026, 3, 2);
    QTest::newRow("bissexto") << "'2028-02-29'" << QDate(2028, 2, 29);
    // From here on each row expects the null QDate: this one has the right form but February has
    // no day 30, and the later ones are malformed, empty or NULL.
    QTest::newRow("dia inexistente") << "'2026-02-30'" << QDate();
    QTest::newRow("sem zeros") << "'2026-3-2'" << QDate();
    QTest::newRow("letras") << "'2026-0a-02'" << QDate();
    QTest::newRow("curta") << "'2026'" << QDate();
    QTest::newRow("vazia") << "''" << QDate();
    QTest::newRow("nula") << "NULL" << QDate();
}

void TestDatabase::celulaComoData()
{
    QFETCH(QString, valor);
    QFETCH(QDate, data);
    Database db;
    QVERIFY(db.open(novoBanco(QStringLiteral("datas%1.db").arg(QTest::currentDataTag()))));
    Statement st(db, QStringLiteral("SELECT ") + valor);
    QVERIFY(st.next());
    QCOMPARE(st.cell(0).toDate(), data);
}

void TestDatabase::comandoGuardadoComecaSemValores()
{
    Database db;
    QVERIFY(db.open(novoBanco("guardado.db")));
    db.exec(QStringLiteral("CREATE TABLE t (a INTEGER, b TEXT)"));
    const QString insercao = QStringLiteral("INSERT INTO t VALUES (:A, :B)");
    {
        Statement st(db, insercao, Statement::Reuse);
        st.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), QStringLiteral("um")).exec();
    }
    {
        // The kept statement still holds "um" from its last use; a fresh one would insert NULL.
        Statement st(db, insercao, Statement::Reuse);
        st.bind(QStringLiteral("A"), 2).exec();
    }
    Statement sel(db, QStringLiteral("SELECT b FROM t WHERE a = 2"));
    QVERIFY(sel.next());
    QVERIFY(sel.isNull(0));

    // Filling the cache past its bound clears it while a kept statement is still in use.
    Statement emUso(db, QStringLiteral("SELECT a FROM t ORDER BY a"), Statement::Reuse);
    QVERIFY(emUso.next());
    // Each turn has different SQL, 450 texts in all, so a count below 400 shows that the cache was
    // emptied on the way. emUso stood on row 1 and must go on to row 2, not fail or start over.
    for (int i = 0; i < 450; ++i) {
        Statement st(db, QStringLiteral("SELECT %1").arg(i), Statement::Reuse);
        QVERIFY(st.next());
    }
    QVERIFY(db.cachedStatementCount() < 400);
    QVERIFY(emUso.next());
    QCOMPARE(emUso.value(0).toInt(), 2);
}

void TestDatabase::transacoesAninhadas()
{
    Database db;
    QVERIFY(db.open(novoBanco("tx.db")));
    db.exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    {
        Transaction externa(db);
        db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        {
            Transaction interna(db);
            QCOMPARE(db.transactionDepth(), 2);
            db.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        } // rolled back alone
        {
            Transaction interna(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES (3)"));
            // Committing the inner one keeps 3 only as part of externa; the row is permanent once
            // externa commits. The uncommitted 2 is gone, which leaves 1,3.
            interna.commit();
        }
        externa.commit();
    }
    QCOMPARE(db.transactionDepth(), 0);
    Statement st(db, QStringLiteral("SELECT group_concat(v) FROM t"));
    QVERIFY(st.next());
    QCOMPARE(st.value(0).toString(), QStringLiteral("1,3"));
}

void TestDatabase::falhaNoMeioNaoDeixaNada()
{
    Database db;
    QVERIFY(db.open(novoBanco("falha.db")));
    db.exec(QStringLiteral("CREATE TABLE t (v INTEGER NOT NULL)"));
    try {
        Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        // NOT NULL makes this throw. tx is destroyed while the exception leaves the block, so the
        // first row is already undone when the handler is reached and the count is 0, not 1.
        db.exec(QStringLiteral("INSERT INTO t VALUES (NULL)"));
        tx.commit();
        QFAIL("a restrição deveria falhar");
    } catch (const DatabaseError &) {
    }
    Statement st(db, QStringLiteral("SELECT COUNT(*) FROM t"));
    QVERIFY(st.next());
    QCOMPARE(st.value(0).toInt(), 0);
}

void TestDatabase::funcoesRegistradas()
{
    Database db;
    QVERIFY(db.open(novoBanco("fn.db")));
    db.registerFunction(QStringLiteral("DOBRO"), 1,
                        [](const QVariantList &a) { return QVariant(a.at(0).toInt() * 2); });
    Statement st(db, QStringLiteral("SELECT DOBRO(21)"));
    QVERIFY(st.next());
    QCOMPARE(st.value(0).toInt(), 42);
}

void TestDatabase::contaProgramasConectados()
{
    const QString arq = novoBanco("conectados.db");
    Database a;
    QCOMPARE(a.connectedCount(), 0);
    QVERIFY(a.open(arq));
    QCOMPARE(a.connectedCount(), 1);
    // Another program holds the file too; when it ends (even killed) the count drops.
    QProcess outro;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVOLITE_SEGURAR", arq);
    outro.setProcessEnvironment(env);
    outro.start(QCoreApplication::applicationFilePath(), {});
    // The child prints its line after its open succeeded; without this wait the count could be
    // taken before it was connected.
    QVERIFY(outro.waitForReadyRead(10000));
    QCOMPARE(a.connectedCount(), 2);
    {
        // At the limit a further connection is refused.
        Database cheio;
        // The limit is set on this object, before open. Two are connected already, so cheio is
        // refused, while mais, which does not set it, gets in. The count of 3 shows that the
        // refused attempt was not counted.
        cheio.setMaxConnections(2);
        QString erro;
        QVERIFY(!cheio.open(arq, &erro));
        QVERIFY(erro.contains(QStringLiteral("limite")));
        // Under it, it counts; closing it leaves the others counted.
        Database mais;
        QVERIFY(mais.open(arq));
        QCOMPARE(a.connectedCount(), 3);
    }
    QCOMPARE(a.connectedCount(), 2);
    // kill gives the child no chance to clean up, so the count cannot rely on a program signing
    // off. Waiting makes sure it has ended before the count is read.
    outro.kill();
    outro.waitForFinished();
    QCOMPARE(a.connectedCount(), 1);
}

void TestDatabase::compactaEReparaArquivo()
{
    const QString arq = novoBanco("reparo.db");
    {
        Database db;
        QVERIFY(db.open(arq));
        db.exec(QStringLiteral("CREATE TABLE t (v TEXT); CREATE INDEX ix_t ON t(v)"));
        // A full-text index of t kept by a trigger: its own tables are made again, not copied.
        db.exec(QStringLiteral("CREATE VIRTUAL TABLE t_busca USING fts5 (v, content = 't', tokenize = 'trigram');"
                               " CREATE TRIGGER tr_t AFTER INSERT ON t"
                               " BEGIN INSERT INTO t_busca (rowid, v) VALUES (new.rowid, new.v); END"));
        db.exec(QStringLiteral("INSERT INTO t VALUES ('a'), ('b'), ('ç'), ('disjuntor')"));
        db.vacuum();
        QCOMPARE(db.integrityCheck(), QStringLiteral("ok"));
    }
    const QString novo = m_dir.filePath("recuperado.db");
    QVERIFY(Database::recoverInto(arq, novo));
    Database rec;
    QVERIFY(rec.open(novo));
    Statement st(rec, QStringLiteral("SELECT group_concat(v) FROM t"));
    QVERIFY(st.next());
    QCOMPARE(st.value(0).toString(), QStringLiteral("a,b,ç,disjuntor"));
    // A command to FTS5 rather than a row: it fails if the index is inconsistent, and exec then
    // throws.
    rec.exec(QStringLiteral("INSERT INTO t_busca (t_busca) VALUES ('integrity-check')"));
    // Reaches the index only through tr_t, so the count of 2 below needs both the rebuilt index
    // and a recovered trigger. The trigram tokenizer finds junt inside disjuntor.
    rec.exec(QStringLiteral("INSERT INTO t VALUES ('outro disjuntor')"));
    Statement busca(rec, QStringLiteral("SELECT COUNT(*) FROM t_busca WHERE t_busca MATCH 'junt'"));
    QVERIFY(busca.next());
    QCOMPARE(busca.value(0).toInt(), 2);
    Statement ver(rec, QStringLiteral("SELECT VersionID FROM tb_BDVersion"));
    QVERIFY(ver.next());
}

void TestDatabase::doisProcessosEscrevemAoMesmoTempo()
{
    const QString arq = novoBanco("concorrente.db");
    {
        Database db;
        QVERIFY(db.open(arq));
        db.exec(QStringLiteral("CREATE TABLE t_conc (id INTEGER PRIMARY KEY, origem TEXT, n INTEGER)"));
    }
    const int qtde = 200;
    QList<QProcess *> filhos;
    // Both children are started before either is waited for, so that their writes can overlap. The
    // table was made and its connection closed earlier.
    for (const char *origem : {"A", "B"}) {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVOLITE_ESCREVER", arq);
        env.insert("TAVOLITE_ORIGEM", origem);
        env.insert("TAVOLITE_QTDE", QString::number(qtde));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
        filhos << p;
    }
    for (QProcess *p : filhos) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    Database db;
    QVERIFY(db.open(arq));
    // COUNT(*) would show a lost or doubled row, and COUNT(DISTINCT n) that each n from 0 to 199
    // is there. The order by origem matches the loop over A and B.
    Statement st(
        db, QStringLiteral("SELECT origem, COUNT(*), COUNT(DISTINCT n) FROM t_conc GROUP BY origem ORDER BY origem"));
    for (const char *origem : {"A", "B"}) {
        QVERIFY(st.next());
        QCOMPARE(st.value(0).toString(), QString::fromLatin1(origem));
        QCOMPARE(st.value(1).toInt(), qtde);
        QCOMPARE(st.value(2).toInt(), qtde);
    }
}

int main(int argc, char *argv[])
{
    // Comes before the tests: a child that ran them would start further children.
    if (qEnvironmentVariableIsSet("TAVOLITE_ESCREVER")) {
        QCoreApplication app(argc, argv);
        return EscreverComoProcessoFilho(qEnvironmentVariable("TAVOLITE_ESCREVER"),
                                         qEnvironmentVariable("TAVOLITE_ORIGEM"),
                                         qEnvironmentVariableIntValue("TAVOLITE_QTDE"));
    }
    if (qEnvironmentVariableIsSet("TAVOLITE_SEGURAR")) {
        QCoreApplication app(argc, argv);
        Database db;
        if (!db.open(qEnvironmentVariable("TAVOLITE_SEGURAR")))
            return 3;
        std::printf("aberto\n");
        // Output to a pipe is buffered, so without the flush the parent would wait in vain. The
        // sleep bounds how long the child lives if it is not killed.
        std::fflush(stdout);
        QThread::sleep(60);
        return 0;
    }
    return ExecutarTestes(argc, argv, [](int argc_, char *argv_[]) {
        TestDatabase tc;
        return QTest::qExec(&tc, argc_, argv_);
    });
}
#include "tst_database.moc"
