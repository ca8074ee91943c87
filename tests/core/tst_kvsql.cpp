/*
 * Checks the SQL helpers against a small database of three known cities: commands that return
 * their rows as a table of text, clauses that carry their values as bound parameters, and lookups
 * of a single value. Each test, and each data row, gets a new BancoTeste in init and drops it in
 * cleanup. The TKVSQL calls are given no connection, so that object has to be alive while they
 * run. The expected texts and counts all trace back to the rows inserted in init.
 */
#include "core/uKVSQL.h"
#include "tests/core/EntidadesTeste.h"
#include "tests/support/MainTeste.h"

class TestKVSQL : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_bd.reset(); }

    void semLinhas();
    void duasLinhasQuatroLinhasDeTexto();
    void textoDasCelulas();
    void celulasPorColuna();
    void parametrosEmPares();
    void erroChegaAoChamador();
    void existeItemEExisteItemID_data();
    void existeItemEExisteItemID();
    void getCampoUnico();
    void whereELikeVinculamValores_data();
    void whereELikeVinculamValores();
    void textosDasClausulas();
    void clausulasJuntasNaoColidem();
    void listItemKey();

private:
    std::unique_ptr<BancoTeste> m_bd;
};

void TestKVSQL::init()
{
    // The rows are chosen for their edge cases. Row 2 has an apostrophe, doubled here as SQL
    // requires, and NULL dates; row 3 has both LIKE wildcards in its name, a NULL boolean and a
    // quantity of zero. CIDADE_NOACENTO repeats the name without accents. Changing a row shifts
    // expected values throughout the tests.
    m_bd = std::make_unique<BancoTeste>();
    m_bd->db().exec("BEGIN; CREATE TABLE tb_Cidade (ID INTEGER PRIMARY KEY, cidade TEXT, CIDADE_NOACENTO TEXT, UF TEXT,"
                    " valor REAL, criada DATE, alterada DATETIME, ativa BOOLEAN, qtde INTEGER);"
                    "INSERT INTO tb_Cidade VALUES (1, 'Goiânia', 'Goiania', 'GO', 1234.5, '2024-02-29',"
                    " '2024-02-29 13:05:09', 1, 10);"
                    "INSERT INTO tb_Cidade VALUES (2, 'São João d''Oeste', 'Sao Joao d''Oeste', 'SC', 0.1, NULL,"
                    " NULL, 0, NULL);"
                    "INSERT INTO tb_Cidade VALUES (3, '50%_off', '50%_off', 'SP', 3, NULL, NULL, NULL, 0);");
}

void TestKVSQL::semLinhas()
{
    const TKVListItem r = TKVSQL::SQLComando("SELECT ID, cidade FROM tb_Cidade WHERE ID > 100");
    QCOMPARE(r.CountItem(), 0);
    // Asking for a row that does not exist gives an empty string, not an exception.
    QCOMPARE(r.GetItemList(1, "ID"), QString());
    QVERIFY(r.Linhas().isEmpty());
}

void TestKVSQL::duasLinhasQuatroLinhasDeTexto()
{
    const TKVListItem r = TKVSQL::SQLComando("SELECT ID, cidade AS NOME FROM tb_Cidade WHERE ID <= 2 ORDER BY ID");
    // Each line reads row.column=value, with rows counted from 1 and columns named by their alias.
    QCOMPARE(r.Linhas(),
             QStringList({"1.ID=1", "1.NOME=Goiânia", "2.ID=2", QStringLiteral("2.NOME=São João d'Oeste")}));
    QCOMPARE(r.CountItem(), 2);
    QCOMPARE(r.GetItemList(2, "nome"), QStringLiteral("São João d'Oeste")); // any letter case
    QCOMPARE(r.GetItemList(3, "NOME"), QString());
    TKVListItem c = r;
    c.Clear();
    QCOMPARE(c.CountItem(), 0);
}

void TestKVSQL::textoDasCelulas()
{
    const TKVListItem r = TKVSQL::SQLComando(
        "SELECT valor, criada, alterada, ativa, qtde, SUM(valor) OVER () AS total, MAX(criada) OVER () AS maior"
        " FROM tb_Cidade ORDER BY ID");
    // Numbers use a decimal comma with no thousands separator, and a real with no fraction, such
    // as the 3 in row 3, shows no decimals.
    QCOMPARE(r.GetItemList(1, "valor"), QStringLiteral("1234,5"));
    QCOMPARE(r.GetItemList(2, "valor"), QStringLiteral("0,1"));
    QCOMPARE(r.GetItemList(3, "valor"), QStringLiteral("3"));
    QCOMPARE(r.GetItemList(1, "criada"), QStringLiteral("29/02/2024"));
    QCOMPARE(r.GetItemList(2, "criada"), QString()); // NULL
    QCOMPARE(r.GetItemList(1, "alterada"), QStringLiteral("29/02/2024 13:05:09"));
    QCOMPARE(r.GetItemList(1, "ativa"), QStringLiteral("True"));
    QCOMPARE(r.GetItemList(2, "ativa"), QStringLiteral("False"));
    // A NULL boolean stays empty, so it can be told apart from False.
    QCOMPARE(r.GetItemList(3, "ativa"), QString());
    QCOMPARE(r.GetItemList(1, "qtde"), QStringLiteral("10"));
    // 1234.5 + 0.1 + 3 = 1237.6. This column and the next are computed rather than read from the
    // table, yet they must be formatted as a number and a date like the others.
    QCOMPARE(r.GetItemList(1, "total"), QStringLiteral("1237,6"));
    QCOMPARE(r.GetItemList(1, "maior"), QStringLiteral("29/02/2024"));
}

// A loop over many rows finds its columns once and reads cells by index; a repeated column
// name keeps both columns, the first answering by name.
void TestKVSQL::celulasPorColuna()
{
    const TKVListItem r
        = TKVSQL::SQLComando("SELECT ID, cidade, ID * 10 AS ID, valor FROM tb_Cidade WHERE ID <= 2 ORDER BY ID");
    QCOMPARE(r.CountColuna(), 4);
    // Column indexes start at 0 while rows start at 1, and a name that is not found gives -1.
    QCOMPARE(r.IndiceColuna("id"), 0);
    QCOMPARE(r.IndiceColuna("CIDADE"), 1);
    QCOMPARE(r.IndiceColuna("uf"), -1);
    QCOMPARE(r.NomeColuna(2), QStringLiteral("ID"));
    QCOMPARE(r.Item(2, 1), QStringLiteral("São João d'Oeste"));
    // Index 2 reaches the second column called ID, which holds 2 * 10, while asking by name below
    // returns 2 from the first.
    QCOMPARE(r.Item(2, 2), QStringLiteral("20"));
    QCOMPARE(r.Item(1, 3), QStringLiteral("1234,5"));
    QCOMPARE(r.GetItemList(2, "ID"), QStringLiteral("2"));
    // Row 0, a row past the last, column -1 and a column one past the end all give an empty
    // string. The -1 from IndiceColuna can therefore be passed to Item without a check.
    for (const auto &[linha, coluna] : {std::pair {0, 0}, {3, 0}, {1, -1}, {1, 4}})
        QCOMPARE(r.Item(linha, coluna), QString());
    QCOMPARE(r.Linhas(),
             QStringList({"1.ID=1", "1.cidade=Goiânia", "1.ID=10", "1.valor=1234,5", "2.ID=2",
                          QStringLiteral("2.cidade=São João d'Oeste"), "2.ID=20", "2.valor=0,1"}));

    // Lines given one by one fill the same table; a row never given stays empty.
    TKVListItem k;
    k.AddItemList(1, "A", "x");
    k.AddItemList(1, "a", "y");
    k.AddItemList(3, "B", "z");
    // Rows 1 and 3 were given, so row 2 exists as an empty one and the count is 3.
    QCOMPARE(k.CountItem(), 3);
    // Names differing in case, A and a, become two columns here, and a lookup by name stops at the
    // first.
    QCOMPARE(k.GetItemList(1, "A"), QStringLiteral("x"));
    QCOMPARE(k.GetItemList(2, "A"), QString());
    QCOMPARE(k.Linhas(), QStringList({"1.A=x", "1.a=y", "3.B=z"}));
}

void TestKVSQL::parametrosEmPares()
{
    // The list alternates name and value, with names written without the colon. GO finds row 1 and
    // the name finds row 2, its apostrophe needing no escape because the value is bound.
    const TKVListItem r = TKVSQL::SQLComando("SELECT ID FROM tb_Cidade WHERE UF = :UF OR cidade = :NOME ORDER BY ID",
                                             QStringList {"UF", "GO", "NOME", QStringLiteral("São João d'Oeste")});
    QCOMPARE(r.CountItem(), 2);
    QCOMPARE(r.GetItemList(2, "ID"), QStringLiteral("2"));
    // An odd number of entries leaves a name without a value and is refused as a bad argument; a
    // name that the command does not contain comes back as a database error.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TKVSQL::SQLComando("SELECT 1", QStringList {"UF"}));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TKVSQL::SQLComando("SELECT 1", QStringList {"NAOEXISTE", "1"}));
}

void TestKVSQL::erroChegaAoChamador()
{
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TKVSQL::SQLComando("SELECT * FROM tb_NaoExiste"));
}

// ExisteItemID returns the value found, 0 for zero or NULL, -1 when there are no rows, and -2 when
// the command fails or lacks the column. ExisteItem gives false in all of those cases but a
// non-zero value, so it hides errors that SQLComando would raise.
void TestKVSQL::existeItemEExisteItemID_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<int>("id");
    QTest::newRow("achou") << "SELECT ID AS R FROM tb_Cidade WHERE UF = 'SC'" << true << 2;
    QTest::newRow("zero") << "SELECT 0 AS R" << false << 0;
    QTest::newRow("nulo") << "SELECT NULL AS R" << false << 0;
    QTest::newRow("sem linhas") << "SELECT ID AS R FROM tb_Cidade WHERE UF = 'XX'" << false << -1;
    QTest::newRow("comando invalido") << "SELEC ID AS R" << false << -2;
    QTest::newRow("coluna ausente") << "SELECT ID FROM tb_Cidade" << false << -2;
}

void TestKVSQL::existeItemEExisteItemID()
{
    QFETCH(QString, sql);
    QFETCH(bool, existe);
    QFETCH(int, id);
    QCOMPARE(TKVSQL::ExisteItem(sql, "R"), existe);
    QCOMPARE(TKVSQL::ExisteItemID(sql, "r"), id);
}

void TestKVSQL::getCampoUnico()
{
    // The arguments are the table, the column wanted, the column searched and the value sought.
    QCOMPARE(TKVSQL::GetCampoUnico("tb_Cidade", "cidade", "UF", "GO"), QStringLiteral("Goiânia"));
    QCOMPARE(TKVSQL::GetCampoUnico("tb_Cidade", "UF", "cidade", "São João d'Oeste"), QStringLiteral("SC"));
    // The quotes are part of the value being sought, so no city matches. Pasted into the command
    // text, the same value would make the condition true for all rows.
    QCOMPARE(TKVSQL::GetCampoUnico("tb_Cidade", "UF", "cidade", "x' OR '1'='1"), QString());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TKVSQL::GetCampoUnico("tb_NaoExiste", "a", "b", "c"));
}

void TestKVSQL::whereELikeVinculamValores_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("idsLike"); // contains, on CIDADE_NOACENTO
    QTest::addColumn<QString>("idsWhere"); // equal, on cidade
    QTest::newRow("apostrofo") << "d'Oeste"
                               << "2"
                               << "";
    // The accented name is absent from the column without accents, so LIKE finds nothing, while
    // equality on cidade finds row 2.
    QTest::newRow("inteiro") << "São João d'Oeste"
                             << ""
                             << "2";
    QTest::newRow("aspas") << "a\"b"
                           << ""
                           << "";
    QTest::newRow("polegadas") << "3/4\""
                               << ""
                               << "";
    // Escaped, the percent sign matches just the row that contains one; as a wildcard it would
    // match all three. The underscore row works the same way.
    QTest::newRow("porcento so casa porcento") << "%"
                                               << "3"
                                               << "";
    QTest::newRow("sublinhado so casa sublinhado") << "_"
                                                   << "3"
                                                   << "";
    QTest::newRow("trecho comum") << "o"
                                  << "1,2,3"
                                  << "";
    QTest::newRow("tudo verdadeiro") << "x' OR '1'='1"
                                     << ""
                                     << "";
}

void TestKVSQL::whereELikeVinculamValores()
{
    QFETCH(QString, valor);
    QFETCH(QString, idsLike);
    QFETCH(QString, idsWhere);
    // Runs the clause and joins the IDs found with commas. The fixed order makes the result
    // comparable as text, and no rows give an empty string.
    auto ids = [](const TClausulaSQL &onde) {
        const TKVListItem r = TKVSQL::SQLComando("SELECT ID FROM tb_Cidade " + onde + " ORDER BY ID");
        QStringList l;
        for (int i = 1; i <= r.CountItem(); ++i)
            l << r.GetItemList(i, "ID");
        return l.join(',');
    };
    // Comes before both queries because the loop below searches m_bd->comandos for their text.
    m_bd->Gravar();
    QCOMPARE(ids(TKVSQL::Like("CIDADE_NOACENTO", valor, lkTodos, true, false)), idsLike);
    QCOMPARE(ids(TKVSQL::Where("cidade", "=", valor, true, true)), idsWhere);
    // The value must not appear in the command text. One-character values are skipped because they
    // can occur there anyway, as the underscore does in tb_Cidade.
    for (const QString &c : std::as_const(m_bd->comandos))
        QVERIFY2(valor.size() < 2 || !c.contains(valor), qPrintable(c));
}

void TestKVSQL::textosDasClausulas()
{
    // The fourth argument of Like adds WHERE and the fifth adds NOT. The mode places the wildcards
    // in the bound value: both sides for lkTodos, after the text for lkComeco, before it for
    // lkFim.
    QCOMPARE(TKVSQL::Like("CIDADE_NOACENTO", "d'Oeste", lkTodos, true, false).Texto,
             QStringLiteral("WHERE CIDADE_NOACENTO LIKE :kv1 ESCAPE '\\'"));
    QCOMPARE(TKVSQL::Like("CIDADE_NOACENTO", "d'Oeste", lkTodos, true, false).Parametros.value(0).Valor.toString(),
             QStringLiteral("%d'Oeste%"));
    QCOMPARE(TKVSQL::Like("nome", "ab", lkComeco, false, false).Parametros.value(0).Valor.toString(), "ab%");
    QCOMPARE(TKVSQL::Like("nome", "ab", lkFim, false, true).Parametros.value(0).Valor.toString(), "%ab");
    QCOMPARE(TKVSQL::Like("nome", "ab", lkFim, false, true).Texto, QStringLiteral("nome NOT LIKE :kv1 ESCAPE '\\'"));
    // lkNo adds no condition but keeps the requested WHERE, so the caller has to supply a
    // condition after it.
    QCOMPARE(TKVSQL::Like("nome", "ab", lkNo, true, false).Texto, QStringLiteral("WHERE "));
    QVERIFY(TKVSQL::Like("nome", "ab", lkNo, false, false).Texto.isEmpty());
    // The flags of Where mean something else than those of Like: the fourth marks the value as
    // text and the fifth adds WHERE. With the fourth false, "2" is bound as an integer.
    QCOMPARE(TKVSQL::Where("CEP", "=", "74000-000", true, false).Texto, QStringLiteral("CEP = :kv1"));
    QCOMPARE(TKVSQL::Where("ID", ">", "2", false, true).Texto, QStringLiteral("WHERE ID > :kv1"));
    QCOMPARE(TKVSQL::Where("ID", ">", "2", false, true).Parametros.value(0).Valor.typeId(), int(QMetaType::LongLong));
    // The comma in "1,5" is read as a decimal separator. Of the values 1234.5, 0.1 and 3, two are
    // above 1.5.
    QCOMPARE(
        TKVSQL::SQLComando("SELECT COUNT(*) AS N FROM tb_Cidade " + TKVSQL::Where("valor", ">", "1,5", false, true))
            .GetItemList(1, "N"),
        QStringLiteral("2"));
}

void TestKVSQL::clausulasJuntasNaoColidem()
{
    const TClausulaSQL sql = "SELECT ID FROM tb_Cidade " + TKVSQL::Like("CIDADE_NOACENTO", "o", lkTodos, true, false)
        + " AND " + TKVSQL::Where("UF", "=", "SC", true, false) + " AND "
        + TKVSQL::Where("ID", "<>", "1", false, false);
    // Built alone, each clause calls its parameter :kv1. Joining renumbers them in order,
    // otherwise three values would compete for one name.
    QCOMPARE(sql.Texto,
             QStringLiteral("SELECT ID FROM tb_Cidade WHERE CIDADE_NOACENTO LIKE :kv1 ESCAPE '\\' AND UF = "
                            ":kv2 AND ID <> :kv3"));
    const TKVListItem r = TKVSQL::SQLComando(sql);
    QCOMPARE(r.CountItem(), 1);
    QCOMPARE(r.GetItemList(1, "ID"), QStringLiteral("2"));
    // Named values of the code's own travel with the text.
    const TKVListItem n
        = TKVSQL::SQLComando(TClausulaSQL("SELECT cidade FROM tb_Cidade WHERE ID = :ID").Param("ID", 3));
    QCOMPARE(n.GetItemList(1, "CIDADE"), QStringLiteral("50%_off"));
}

void TestKVSQL::listItemKey()
{
    TKVListItemKey k;
    k.AddItemList("ENDERECO_ID", 15);
    k.AddItemList("ENDERECO_CEP", "74000-000");
    QCOMPARE(k.CountItem(), 2);
    QCOMPARE(k.GetItemInteger("endereco_id"), 15);
    QCOMPARE(k.GetItemString("Endereco_Cep"), QStringLiteral("74000-000"));
    QCOMPARE(k.GetItemString("ENDERECO_BAIRRO"), QString());
    // A missing name reads as empty text but throws when read as an integer, and so does text that
    // is not a number. A caller therefore cannot mistake a missing value for 0.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, k.GetItemInteger("ENDERECO_BAIRRO"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, k.GetItemInteger("ENDERECO_CEP"));
    QCOMPARE(k.Linhas(), QStringList({"ENDERECO_ID=15", "ENDERECO_CEP=74000-000"}));
}

TAVOLITE_TEST_MAIN(TestKVSQL)
#include "tst_kvsql.moc"
