/*
 * Runs the repair dialog on SQLite files that the tests damage, lock or replace beforehand, and
 * checks what comes back and what the user is told. Damage is done with the program's connection
 * closed; the click on the start button then returns when the repair is over, so the checks can
 * follow directly. After a success the tests look at the message, the safety copy, the reopened
 * database and the count of restarts. After a refusal they compare the file byte for byte with
 * what it was. The scenario made in init() supplies the folder, the fixed clock and the restart
 * counter.
 */
#include "core/forms/frmRepararBD.h"
#include "core/uConexaoBD.h"
#include "core/uReparoBD.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "platform/DatabaseFile.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString Titulo = QStringLiteral("Recuperar Banco de Dados");

// Gives -1 when the query has no row, so a query that found nothing cannot pass for a count of
// zero.
int Contar(const QString &sql)
{
    Statement st(Database::named(QStringLiteral("BD")), sql);
    return st.next() ? st.value(0).toInt() : -1;
}

// Rows in a table of their own, then one of its pages overwritten with the connection closed.
void DanificarBanco(const QString &arquivo)
{
    Database &db = Database::named(QStringLiteral("BD"));
    db.exec(QStringLiteral("CREATE TABLE t_reparo (ID INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)"));
    // With 200 characters to a row a page takes about 19 rows, so 3000 rows fill more than 150
    // leaf pages, enough for the OFFSET 40 below to find one.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO t_reparo (v) SELECT printf('%0200d', i) FROM n"));
    // Picks a leaf in the middle of the table: it holds rows and nothing else, so its loss costs
    // those rows but leaves the way to the other pages intact.
    Statement pg(db, QStringLiteral("SELECT pageno FROM dbstat WHERE name = 't_reparo' AND pagetype = 'leaf' "
                                    "ORDER BY pageno LIMIT 1 OFFSET 40"));
    QVERIFY(pg.next());
    const qint64 pagina = pg.value(0).toLongLong();
    // Ends the read before the connection is closed; a statement still open would hold on to it.
    pg.reset();
    ConexaoBD().DesconectarBD();
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so page 1 starts at offset 0 and page 45 at 44 * 4096 = 180224.
    f.seek((pagina - 1) * 4096);
    // A page of a table or index starts with a type byte of 2, 5, 10 or 13. With 0x5a there,
    // SQLite cannot read the page as either and reports the file as damaged.
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    // The file still opens, because its first page and its schema were not touched.
    QVERIFY(ConexaoBD().ConectarBD());
}

const QString Sucesso = QStringLiteral(
    "O processo da recuperação da base de dados foi concluída com sucesso. O sistema deverá ser reiniciado");
// The number also stands as 2000 in one of the counting queries and as 2.000 in an expected
// message; both have to change with it.
constexpr int Produtos = 2000;
// Must equal the page size of the database. Otherwise the writes would start in the middle of a
// page and hit two of them.
constexpr qint64 Pagina = 4096;

// The products of a damaged file's test: wide rows, so that the table's tree has interior pages
// below its root; every value follows from the key.
void InserirProdutos(Database &db, int de, int ate)
{
    // At some 1200 bytes a row, three fit on a page, so 2000 rows need over 650 leaves. That is
    // more than the roughly 500 child pages a single interior page can point to, which forces a
    // level between root and leaves.
    Statement st(db,
                 QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :de UNION ALL SELECT i + 1 FROM n WHERE i < :ate) "
                                "INSERT INTO tb_Prod_Servico (ID, codigo, nomeItem, nomeItem_NAOACENTO, valor, "
                                "observacao) SELECT i, 'C' || i, 'Produto ' || i, 'Produto ' || i, i / 2.0, "
                                "printf('%01200d', i) FROM n"));
    // Both ends are included: 2001 and 4000 add 2000 rows. The first key is inserted without a
    // test, so de must not be above ate.
    st.bind(QStringLiteral("de"), de).bind(QStringLiteral("ate"), ate).exec();
}

// Like Contar(), but for a connection of the caller's choice and in 64 bits, as it also serves
// page numbers. -1 means no row.
qint64 Escalar(Database &db, const QString &sql)
{
    Statement st(db, sql);
    return st.next() ? st.value(0).toLongLong() : -1;
}

// The connection must be closed first, or SQLite could go on serving the old page from its cache.
// Pages count from 1 here too, so page 1 is the one with the file's header.
void Sobrescrever(const QString &arquivo, qint64 pagina)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek((pagina - 1) * Pagina));
    f.write(QByteArray(Pagina, '\x5a'));
}

} // namespace

class TestFrmRepararBD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The fixed time ends up in the name of the safety copy: 8:05:03 on 10 December 2026 gives
        // 20261210_080503, which reparaUmaCopiaDanificada() expects.
        m_cenario = std::make_unique<CenarioBackupTeste>(QDateTime(QDate(2026, 12, 10), QTime(8, 5, 3)));
        // Kept in the connection object that all tests share, so cleanup() has to take it back
        // before the scenario goes.
        ConexaoBD().EsquemaAtual = EsquemaBancoDados;
    }
    void cleanup()
    {
        ConexaoBD().EsquemaAtual = nullptr;
        m_cenario.reset();
    }

    void controlesETextos();
    void nomeDaCopiaDeSeguranca();
    void reparaUmaCopiaDanificada();
    void arquivoDanificadoRecuperaOQueSeLe_data();
    void arquivoDanificadoRecuperaOQueSeLe();
    void arquivoRecusadoFicaIntacto_data();
    void arquivoRecusadoFicaIntacto();
    void outraEstacaoConectadaRecusa();
    void semCopiaDeSegurancaNadaSeRepara();
    void naoFechaDuranteOReparo();
    void ajuda();

private:
    std::unique_ptr<CenarioBackupTeste> m_cenario;
};

// The texts are compared exactly, including the doubled space and the \r\n pairs, so tidying a
// label in the form fails here.
void TestFrmRepararBD::controlesETextos()
{
    TFormRepararBD f;
    f.show();
    QCOMPARE(f.objectName(), QStringLiteral("FormRepararBD"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Reparar BD"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Faz a reparação no banco de dados do sistema"));
    QCOMPARE(f.HelpContext, 238);
    QCOMPARE(f.LblImportante->text(), QStringLiteral("Importante!"));
    QVERIFY(f.LblAviso->text().startsWith(QStringLiteral("Verifique se não há outras conexões de rede ativas.")));
    QVERIFY(f.LblInformacao->text().contains(
        QStringLiteral("Para iniciar o processo, clique no botão \"Iniciar Reparação\". \r\n\r\nEste processo")));
    QVERIFY(f.LblInformacao->text().contains(QStringLiteral("O objetivo é restaurar e otimizar  a base de dados.")));
    QCOMPARE(f.BtnIniciar->text(), QStringLiteral("Iniciar Reparação"));
    QVERIFY(f.LblInfo->text().isEmpty());
    // The mask leaves just the horizontal part, so the vertical alignment of the label may change
    // freely.
    QCOMPARE(f.LblInfo->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QVERIFY(!f.JvWGProgresso->isVisible());
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmRepararBD.png"));
}

// The name is made of a fixed beginning, the date and time with leading zeros, and the extension
// of the database itself. The folder must lie below the test's own home, or the tests would write
// into the real documents of whoever runs them.
void TestFrmRepararBD::nomeDaCopiaDeSeguranca()
{
    QCOMPARE(NomeCopiaSeguranca(QDateTime(QDate(2026, 3, 4), QTime(9, 7, 5)), QStringLiteral("/a/bd_tavolite.ABS")),
             QStringLiteral("backup_vx_reparar_20260304_090705.ABS"));
    QVERIFY(PastaCopiaSeguranca().endsWith(QStringLiteral("/Corvane/Tavolite/backup_tavolite")));
    QVERIFY(PastaCopiaSeguranca().startsWith(m_cenario->pasta.caminho() + QStringLiteral("/home/Documents")));
}

// One leaf page of t_reparo is destroyed. The repair has to save the rest, say that rows were lost
// and keep the damaged file as a copy.
void TestFrmRepararBD::reparaUmaCopiaDanificada()
{
    const QString arquivo = m_cenario->pasta.arquivoBanco();
    DanificarBanco(arquivo);
    // Taken before the repair, as the size that the safety copy has to match.
    const QByteArray danificado = LerArquivoTeste(arquivo);
    TFormRepararBD f;
    f.show();
    f.BtnIniciar->click();
    QVERIFY(f.Reparado);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, Titulo);
    // The rows of the damaged page are lost: a warning, not the success text.
    const QString mensagem = Respostas().chamadas.at(0).mensagem;
    QVERIFY2(!mensagem.contains(QStringLiteral("sucesso")), qPrintable(mensagem));
    QVERIFY2(mensagem.contains(QStringLiteral("t_reparo: ")), qPrintable(mensagem));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
    QCOMPARE(f.LblInfo->text(), QStringLiteral("Processo concluído com perda de registros"));
    QVERIFY(!f.JvWGProgresso->isVisible());
    // The restart is counted by the scenario, not carried out, so the test can go on looking at
    // the repaired file.
    QCOMPARE(m_cenario->reinicios, 1);
    // The safety copy is the damaged file as it was, whole.
    const QString copia = PastaCopiaSeguranca() + QStringLiteral("/backup_vx_reparar_20261210_080503.ABS");
    // Paths are cleaned on both sides, so a doubled or different separator does not count as a
    // difference.
    QCOMPARE(QDir::cleanPath(f.ArquivoCopiaSeguranca), QDir::cleanPath(copia));
    QCOMPARE(LerArquivoTeste(copia).size(), danificado.size());
    // The copy is still recognised as the program's own database although its check fails: the
    // damage went along unrepaired.
    QCOMPARE(DatabaseFile::inspect(copia), DatabaseFile::Kind::Ours);
    QVERIFY(DatabaseFile::check(copia) != QLatin1String("ok"));
    // The repaired file is sound and open again.
    QCOMPARE(Database::named(QStringLiteral("BD")).integrityCheck(), QStringLiteral("ok"));
    const int linhas = Contar(QStringLiteral("SELECT COUNT(*) FROM t_reparo"));
    // One page holds about 19 rows, so losing up to 99 leaves room for the layout while a second
    // lost stretch of pages would show.
    QVERIFY2(linhas > 2900 && linhas < 3000, qPrintable(QString::number(linhas)));
    // The repair builds its result beside the original under this name; a leftover would take as
    // much space as the database.
    QVERIFY(!QFile::exists(arquivo + QStringLiteral(".reparo")));
}

void TestFrmRepararBD::arquivoDanificadoRecuperaOQueSeLe_data()
{
    // Each word selects a branch below. The last one, diario, is handled by the final else, so a
    // new kind of damage needs a branch of its own before it.
    QTest::addColumn<QString>("dano");
    QTest::newRow("raiz da tabela sobrescrita") << "raiz";
    QTest::newRow("página interior sobrescrita") << "interior";
    QTest::newRow("página de registros sobrescrita") << "folha";
    QTest::newRow("primeira página sobrescrita") << "primeira";
    QTest::newRow("arquivo cortado em 60 %") << "cortado";
    QTest::newRow("diário de uma gravação interrompida apagado") << "diario";
}

// A file damaged in one way: every row that can still be read comes back whole, through the
// table's tree or from its pages the tree no longer reaches; the user is told, per table, what is
// in the repaired file and what was lost, and hears "sucesso" only when nothing was.
void TestFrmRepararBD::arquivoDanificadoRecuperaOQueSeLe()
{
    QFETCH(QString, dano);
    const QString arquivo = m_cenario->pasta.arquivoBanco();
    Database &db = Database::named(QStringLiteral("BD"));
    // All page numbers and row counts have to be read while the file is still sound; after the
    // damage dbstat could no longer give them.
    InserirProdutos(db, 1, Produtos);
    const qint64 raiz
        = Escalar(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tb_Prod_Servico'"));
    // The root is an internal page as well and has the path '/', so it is left out here; it has a
    // row of its own.
    const qint64 interior = Escalar(db,
                                    QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'tb_Prod_Servico' AND "
                                                   "pagetype = 'internal' AND path <> '/' ORDER BY pageno LIMIT 1"));
    QVERIFY(interior > 0);
    const qint64 folha = Escalar(db,
                                 QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'tb_Prod_Servico' AND "
                                                "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 300"));
    const qint64 tamanho = QFileInfo(arquivo).size();
    // For a file of 1000 pages the cut falls at 2457600 bytes, and dividing by the page size gives
    // 600: the leaves from page 601 on are the ones lost. A page cut in half counts as lost too.
    const qint64 corte = tamanho * 6 / 10;
    // What each damage costs the products: the rows of the pages it destroys.
    qint64 perdidos = 0;
    // Each cell of a leaf is one row. The other kinds of damage stay at 0: root and interior pages
    // of this table hold only pointers, and the first page holds the schema, so no product is lost
    // with them.
    if (dano == QLatin1String("folha"))
        perdidos = Escalar(db, QStringLiteral("SELECT ncell FROM dbstat WHERE pageno = %1").arg(folha));
    else if (dano == QLatin1String("cortado"))
        perdidos = Escalar(db,
                           QStringLiteral("SELECT TOTAL(ncell) FROM dbstat WHERE name = 'tb_Prod_Servico' AND "
                                          "pagetype = 'leaf' AND pageno > %1")
                               .arg(corte / Pagina));
    QByteArray interrompido;
    if (dano == QLatin1String("diario")) {
        // Another connection writes more products without committing; a tiny cache makes it
        // write pages into the file before its commit. The file as it lies then is what a crash
        // leaves once the journal is gone.
        Database escritor;
        QVERIFY(escritor.open(arquivo));
        // With room for five pages, SQLite has to write changed pages out before the commit; with
        // its usual cache the file might not have changed yet.
        escritor.exec(QStringLiteral("PRAGMA cache_size = 5; BEGIN"));
        InserirProdutos(escritor, Produtos + 1, 2 * Produtos);
        // Must be read before the ROLLBACK, which puts the old pages back into the file.
        interrompido = LerArquivoTeste(arquivo);
        escritor.exec(QStringLiteral("ROLLBACK"));
    }
    ConexaoBD().DesconectarBD();
    if (dano == QLatin1String("raiz")) {
        Sobrescrever(arquivo, raiz);
    } else if (dano == QLatin1String("interior")) {
        Sobrescrever(arquivo, interior);
    } else if (dano == QLatin1String("folha")) {
        Sobrescrever(arquivo, folha);
    } else if (dano == QLatin1String("primeira")) {
        Sobrescrever(arquivo, 1);
    } else if (dano == QLatin1String("cortado")) {
        QVERIFY(QFile::resize(arquivo, corte));
    } else {
        // WriteOnly empties the file first, so nothing of the restored state remains behind the
        // bytes written.
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(interrompido);
        f.close();
        // A journal left beside the file would let SQLite undo the unfinished write on opening,
        // and there would be no damage to repair.
        QFile::remove(arquivo + QStringLiteral("-journal"));
    }
    // Makes sure the file really was damaged, so that a repair with nothing to do cannot pass. The
    // diario case is exempt, as its check is not decided beforehand.
    QVERIFY(dano == QLatin1String("diario") || perdidos > 0 || DatabaseFile::check(arquivo) != QLatin1String("ok"));

    TFormRepararBD f;
    f.show();
    f.BtnIniciar->click();
    QVERIFY(f.Reparado);
    QCOMPARE(m_cenario->reinicios, 1);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, Titulo);
    // The message is a warning in all six cases, even when nothing was lost; only its text tells
    // the two outcomes apart.
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
    const QString mensagem = Respostas().chamadas.at(0).mensagem;

    Database &reparado = Database::named(QStringLiteral("BD"));
    QCOMPARE(reparado.integrityCheck(), QStringLiteral("ok"));
    // Counts all products, while the next check counts just the original keys. The two differ in
    // the diario case, where keys above 2000 may come back.
    const qint64 linhas = Escalar(reparado, QStringLiteral("SELECT COUNT(*) FROM tb_Prod_Servico"));
    QCOMPARE(Escalar(reparado, QStringLiteral("SELECT COUNT(*) FROM tb_Prod_Servico WHERE ID <= 2000")),
             Produtos - perdidos);
    // Without its journal nothing tells the write that never committed apart from the rest: its
    // rows come back too, each whole. Otherwise only the rows that were there.
    if (dano == QLatin1String("diario"))
        QVERIFY(linhas > Produtos);
    else
        QCOMPARE(linhas, Produtos - perdidos);
    // Each row whole.
    QCOMPARE(Escalar(reparado,
                     QStringLiteral("SELECT COUNT(*) FROM tb_Prod_Servico WHERE codigo IS NOT "
                                    "'C' || ID OR nomeItem IS NOT 'Produto ' || ID OR valor IS NOT ID / 2.0 "
                                    "OR observacao IS NOT printf('%01200d', ID)")),
             0);
    // The search index is made again from the rows.
    QCOMPARE(Escalar(reparado,
                     QStringLiteral("SELECT COUNT(*) FROM tb_Prod_Servico_Busca WHERE "
                                    "tb_Prod_Servico_Busca MATCH 'Produto'")),
             linhas);
    // The other tables have to survive as well, and the version of the database must still be
    // readable for the program to start with it.
    QVERIFY(Escalar(reparado, QStringLiteral("SELECT COUNT(*) FROM tb_Cidade")) > 0);
    QVERIFY(TConexaoBD::VersaoInstaladaBD() > 0);
    if (dano == QLatin1String("folha")) {
        // Only the rows of the damaged page: the ones after it are read again at once.
        const QString faltantes = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                                 "i < %1) SELECT %2 FROM n WHERE i NOT IN (SELECT ID FROM "
                                                 "tb_Prod_Servico)")
                                      .arg(Produtos);
        // The span from first to last missing key equals their number only when they lie together:
        // 901 to 903 gives 3 for three lost rows. A row lost elsewhere would widen the span. The
        // first arg() filled %1, so this one fills %2.
        QCOMPARE(Escalar(reparado, faltantes.arg(QStringLiteral("MAX(i) - MIN(i) + 1"))), perdidos);
    }

    if (perdidos == 0) {
        QVERIFY2(mensagem.startsWith(Sucesso), qPrintable(mensagem));
        QVERIFY2(!mensagem.contains(QStringLiteral("perdido(s)")), qPrintable(mensagem));
        // The exact number is checked for these two, where it must be 2.000 again; in the diario
        // case rows of the unfinished write add to it.
        if (dano == QLatin1String("raiz") || dano == QLatin1String("interior"))
            QVERIFY2(mensagem.contains(QStringLiteral("tb_Prod_Servico: 2.000 registro(s) no arquivo reparado, "
                                                      "nenhum perdido")),
                     qPrintable(mensagem));
        QCOMPARE(f.LblInfo->text(), QStringLiteral("Processo concluído com sucesso"));
    } else {
        QVERIFY2(!mensagem.contains(QStringLiteral("sucesso")), qPrintable(mensagem));
        // The message writes numbers the Brazilian way, with a point between thousands, so the
        // expected ones are formatted alike.
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        QVERIFY2(mensagem.contains(QStringLiteral("tb_Prod_Servico: %1 registro(s) no arquivo reparado, %2 perdido(s)")
                                       .arg(br.toString(linhas), br.toString(perdidos))),
                 qPrintable(mensagem));
        QVERIFY2(mensagem.contains(QStringLiteral("Recomenda-se restaurar o último backup")), qPrintable(mensagem));
        // The user must learn where the copy of the damaged file lies, as it is all that remains
        // of the lost rows.
        QVERIFY2(mensagem.contains(f.ArquivoCopiaSeguranca), qPrintable(mensagem));
        QCOMPARE(f.LblInfo->text(), QStringLiteral("Processo concluído com perda de registros"));
    }
}

void TestFrmRepararBD::arquivoRecusadoFicaIntacto_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("outro programa") << "estrangeiro";
    QTest::newRow("protegido contra gravação") << "somenteLeitura";
}

// A file of another program and a write-protected one must both be turned down before anything is
// written: same bytes, no safety copy, no restart.
void TestFrmRepararBD::arquivoRecusadoFicaIntacto()
{
    QFETCH(QString, caso);
    QString arquivo = m_cenario->pasta.arquivoBanco();
    ConexaoBD().DesconectarBD();
    if (caso == QLatin1String("estrangeiro")) {
        arquivo = m_cenario->pasta.caminho() + QStringLiteral("/outro.db");
        QVERIFY(EscreverArquivoNaoTavolite(arquivo, caso));
        // The dialog works on the file named here, so pointing it elsewhere is enough to offer it
        // the foreign one.
        ConexaoBD().ArquivoDados = arquivo;
    } else {
        QVERIFY(QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    const QByteArray antes = LerArquivoTeste(arquivo);
    TFormRepararBD f;
    f.show();
    f.BtnIniciar->click();
    // Given back before the checks, because a failed one leaves the function at once and the file
    // should be removable by then.
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!f.Reparado);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, Titulo);
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
    QVERIFY(Respostas().chamadas.at(0).mensagem.startsWith(
        QStringLiteral("Ocorreum um processo na reparação do banco de dados. Certifique que não exista conexões "
                       "ativas no momento")));
    QVERIFY(Respostas().chamadas.at(0).mensagem.contains(QStringLiteral("não foi alterado")));
    QCOMPARE(LerArquivoTeste(arquivo), antes);
    // Two outcomes are right: the folder was never made, or it was made and holds no file.
    QVERIFY(!QFileInfo::exists(PastaCopiaSeguranca())
            || QDir(PastaCopiaSeguranca()).entryList(QDir::Files).isEmpty());
    QCOMPARE(m_cenario->reinicios, 0);
    // The button is free again, so the user can remove the cause and start once more.
    QVERIFY(f.BtnIniciar->isEnabled());
    QVERIFY(f.LblInfo->text().isEmpty());
}

void TestFrmRepararBD::outraEstacaoConectadaRecusa()
{
    const QByteArray antes = LerArquivoTeste(m_cenario->pasta.arquivoBanco());
    // A second connection in the same process plays the other station. The message has to count 1,
    // so the program's own connection is not included.
    Database outra;
    QVERIFY(outra.open(m_cenario->pasta.arquivoBanco()));
    TFormRepararBD f;
    f.show();
    f.BtnIniciar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, Titulo);
    QCOMPARE(Respostas().chamadas.at(0).mensagem,
             QStringLiteral("Não é possível reparar o banco de dados, pois no momento existem 1 usuário(s) "
                            "conectado(s) na rede. \r\nPara prosseguir com a reparação, desconecte o(s) usuário(s) "
                            "ativo(s)."));
    // After the refusal the program must be able to go on working with its database.
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
    // Both connections are closed before the file is compared, so nothing can still be pending in
    // either.
    outra.close();
    ConexaoBD().DesconectarBD();
    QCOMPARE(LerArquivoTeste(m_cenario->pasta.arquivoBanco()), antes);
    QCOMPARE(m_cenario->reinicios, 0);
}

// The safety folder cannot be made (a file has its name): nothing is repaired.
void TestFrmRepararBD::semCopiaDeSegurancaNadaSeRepara()
{
    const QString arquivo = m_cenario->pasta.arquivoBanco();
    DanificarBanco(arquivo);
    // Creates the parent folders only; the last part of the path has to stay free for the file
    // made next.
    QDir().mkpath(QFileInfo(PastaCopiaSeguranca()).path());
    // Opening for writing creates an empty file, and the temporary object closes it at the end of
    // the line. A folder of that name can then no longer be made.
    QFile(PastaCopiaSeguranca()).open(QIODevice::WriteOnly);
    // Closed so that the bytes are read at rest, then opened again, as the dialog starts from a
    // connected program.
    ConexaoBD().DesconectarBD();
    const QByteArray antes = LerArquivoTeste(arquivo);
    QVERIFY(ConexaoBD().ConectarBD());
    TFormRepararBD f;
    f.show();
    f.BtnIniciar->click();
    QVERIFY(!f.Reparado);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
    QVERIFY(Respostas().chamadas.at(0).mensagem.contains(QStringLiteral("cópia de segurança")));
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
    ConexaoBD().DesconectarBD();
    QCOMPARE(LerArquivoTeste(arquivo), antes);
    QCOMPARE(m_cenario->reinicios, 0);
}

// The repair lets events through to keep the window alive, so the user can try to close it
// halfway. All such tries must be ignored until it has ended.
void TestFrmRepararBD::naoFechaDuranteOReparo()
{
    TFormRepararBD f;
    f.show();
    bool tentou = false;
    // A timer of zero fires as soon as events are handled, which first happens inside the click
    // below, so the lambda runs in the middle of the repair.
    QTimer::singleShot(0, &f, [&] {
        tentou = true;
        QVERIFY(f.Executando());
        QVERIFY(!f.BtnIniciar->isEnabled());
        QVERIFY(f.JvWGProgresso->isVisible());
        QCOMPARE(f.LblInfo->text(), QStringLiteral("Reparando banco de dados ... Aguarde, isto pode demorar"));
        // Three ways out: the dialog's own rejection, the window's close, and Escape.
        f.reject();
        f.close();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
    });
    f.BtnIniciar->click();
    // Without this the test would pass even if the repair handled no events and the checks above
    // never ran.
    QVERIFY(tentou);
    QVERIFY(f.Reparado);
}

void TestFrmRepararBD::ajuda()
{
    // Requests for help are recorded from here until PararAjudas(), so none opens for real. The
    // topic is the form's HelpContext, 238, as in controlesETextos().
    GravarAjudas();
    TFormRepararBD f;
    f.show();
    f.BtnAjuda->click();
    QCOMPARE(AjudasPedidas(), QList<int>({238}));
    PararAjudas();
}

// As the class is defined in this .cpp, its moc code has to be included after it for the slots to
// be found.
TAVOLITE_TEST_MAIN(TestFrmRepararBD)
#include "tst_frmrepararbd.moc"
