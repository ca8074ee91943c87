/*
 * Turns budget lists into text and back, and checks both directions on good, damaged and extreme
 * input. In the stored form ';' parts the rows and '|' the fields, with a decimal comma in
 * numbers. A row that cannot be read is dropped while its neighbours are kept, and the reader of
 * extra costs reports through a flag whether the whole text was understood. The tests share no
 * state and work in memory on the codec functions.
 */
#include "budgets/uListaCodec.h"
#include "core/uAplicacao.h"
#include "tests/support/MainTeste.h"

#include <cmath>
#include <limits>

// Qt Test pairs a slot with the one of the same name ending in _data, which runs first and
// supplies the rows that QFETCH reads by column name.
class TestOrcamentoCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void custosAdicionais_data();
    void custosAdicionais();
    void separadoresDigitadosSaoRetirados();
    void listasDeTexto();
    void circuitos();
    void numerosPatologicos_data();
    void numerosPatologicos();
    void numerosExtremosVoltamIguais_data();
    void numerosExtremosVoltamIguais();
};

// The columns give the text, the number of rows that survive, the Valor of the last one and
// whether nothing was lost. Damaged rows are put first and a good one with 150 second, so a reader
// that stopped at the first bad row would fail the count.
void TestOrcamentoCodec::custosAdicionais_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<double>("ultimoValor");
    QTest::addColumn<bool>("completa");
    QTest::newRow("vazio") << "" << 0 << 0.0 << true;
    QTest::newRow("uma") << "1|Frete|2|0" << 1 << 0.0 << true;
    QTest::newRow("vírgula decimal") << "1|Frete|2,5|0;2|Seguro|0|150,75" << 2 << 150.75 << true;
    QTest::newRow("campos a menos") << "1|Frete|2;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("campos a mais") << "1|Frete|2|0|x;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("número ilegível") << "1|Frete|dois|0;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("agrupamento recusado") << "1|Frete|0|1.500,00;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("ponto decimal") << "1|Frete|2.5|0;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("número enorme") << "1|Frete|0|1e999;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("não é número") << "1|Frete|0|nan;2|Seguro|0|150" << 1 << 150.0 << false;
    QTest::newRow("infinito") << "1|Frete|inf|0;2|Seguro|0|150" << 1 << 150.0 << false;
    // A closing ';' leaves an empty piece after it, which does not count as a lost row, so the
    // result is still complete.
    QTest::newRow("ponto e vírgula final") << "1|Frete|2|0;" << 1 << 0.0 << true;
    // Nothing here can be read, yet the text is not empty, so the result is an empty list marked
    // incomplete, unlike the empty text in the first row.
    QTest::newRow("só separadores") << ";;|;" << 0 << 0.0 << false;
}

void TestOrcamentoCodec::custosAdicionais()
{
    QFETCH(QString, texto);
    QFETCH(int, linhas);
    QFETCH(double, ultimoValor);
    QFETCH(bool, completa);
    // The flag starts as the opposite of the expected answer, so a call that left it untouched
    // would fail.
    bool lida = !completa;
    const QList<TCustoAdicional> lista = DecodificarCustosAdicionais(texto, &lida);
    QCOMPARE(lista.size(), linhas);
    QCOMPARE(lida, completa); // the caller can tell the user and keep the stored text
    // The guard is needed because last() must not be called on an empty list.
    if (linhas > 0)
        QCOMPARE(lista.last().Valor, ultimoValor);
    // What was read is written back the same way.
    QCOMPARE(DecodificarCustosAdicionais(CodificarCustosAdicionais(lista)), lista);
}

void TestOrcamentoCodec::separadoresDigitadosSaoRetirados()
{
    // A ';' or '|' typed in a description would split the row on reading, so writing takes both
    // out: "Frete; ida|volta" becomes "Frete idavolta".
    const QList<TCustoAdicional> custos {{1, QStringLiteral("Frete; ida|volta"), 2.5, 10.25},
                                         {2, QStringLiteral("Seguro"), 0, 1234.5}};
    const QString texto = CodificarCustosAdicionais(custos);
    QCOMPARE(texto, QStringLiteral("1|Frete idavolta|2,5|10,25;2|Seguro|0|1234,5"));
    const QList<TCustoAdicional> lidos = DecodificarCustosAdicionais(texto);
    QCOMPARE(lidos.size(), 2);
    QCOMPARE(lidos[0].Descricao, QStringLiteral("Frete idavolta"));
    QCOMPARE(lidos[1].Valor, 1234.5);
    QCOMPARE(TListaCodec::Campo("a;b|c"), QStringLiteral("abc"));
}

void TestOrcamentoCodec::listasDeTexto()
{
    const QList<TTopicoCustom> topicos {{"Garantia", "12 meses"}, {"Frete", "CIF; por conta | do cliente"}};
    // Just the separator goes and the spaces around it stay, which is why two spaces stand before
    // "do cliente".
    QCOMPARE(CodificarTopicos(topicos), QStringLiteral("Garantia|12 meses;Frete|CIF por conta  do cliente"));
    QCOMPARE(DecodificarTopicos(CodificarTopicos(topicos)).size(), 2);
    // The middle row has no '|' and so lacks its second field; two of the three rows come back.
    QCOMPARE(DecodificarTopicos("Garantia|12 meses;malformada;Prazo|30 dias").size(), 2);

    // A photo may have an empty first field: that row must survive the round trip and not be taken
    // for a damaged one.
    const QList<TFotoMontagem> fotos {{"Frente", "Foto_ABC.jpg"}, {"", "Foto_DEF.png"}};
    QCOMPARE(DecodificarFotos(CodificarFotos(fotos)), fotos);
    QVERIFY(DecodificarFotos(QString()).isEmpty());
}

void TestOrcamentoCodec::circuitos()
{
    const QList<TCircuito> c {{"C1", "Iluminação", 8}, {"C2", "Tomadas", 10}};
    QCOMPARE(CodificarCircuitos(c), QStringLiteral("C1|Iluminação|8;C2|Tomadas|10"));
    QCOMPARE(DecodificarCircuitos(CodificarCircuitos(c)), c);
    // The last field of a circuit must be a whole number, so "grande" drops C2 while C1 and C3
    // remain.
    QCOMPARE(DecodificarCircuitos("C1|Iluminação|8;C2|Tomadas|grande;C3|Reserva|9").size(), 2);
}

// Texts that must be refused as numbers: names for non-finite values, exponents beyond the range
// of a double (1,8E+308 is just above the largest, about 1,797E+308), blanks, an exponent without
// digits, hexadecimal, a decimal point and a doubled sign.
void TestOrcamentoCodec::numerosPatologicos_data()
{
    QTest::addColumn<QString>("texto");
    for (const char *t : {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "1e400", "-1e400", "1,8E+308", "", " ", "1e",
                          "0x10", "1.5", "--1"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestOrcamentoCodec::numerosPatologicos()
{
    QFETCH(QString, texto);
    // Seven is a marker: a refused text has to leave the caller's variable as it was.
    double valor = 7;
    QVERIFY(!TListaCodec::LerNumero(texto, valor));
    QCOMPARE(valor, 7.0);
    // Such a row is never taken as a number.
    const QList<TCustoAdicional> lista = DecodificarCustosAdicionais(QStringLiteral("1|Frete|0|") + texto);
    // The loop also passes on an empty list, so dropping the row is as acceptable as reading a
    // finite value from it.
    for (const TCustoAdicional &c : lista)
        QVERIFY(std::isfinite(c.Valor));
}

void TestOrcamentoCodec::numerosExtremosVoltamIguais_data()
{
    QTest::addColumn<double>("valor");
    // Rounded to fifteen digits this value becomes 1,79769313486232E+308, which is above the range
    // of a double and would be refused on reading, so plain rounding is not enough here.
    QTest::newRow("maior") << std::numeric_limits<double>::max();
    QTest::newRow("menor") << -std::numeric_limits<double>::max();
    QTest::newRow("subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("mínimo normal") << std::numeric_limits<double>::min();
    QTest::newRow("9,3e18") << 9.3e18;
    QTest::newRow("um décimo") << 0.1;
    // Negative zero equals zero in a comparison, so this row checks that the value is readable and
    // not that its sign is kept.
    QTest::newRow("zero negativo") << -0.0;
}

void TestOrcamentoCodec::numerosExtremosVoltamIguais()
{
    QFETCH(double, valor);
    double lido = 1;
    QVERIFY2(TListaCodec::LerNumero(TListaCodec::Numero(valor), lido), qPrintable(TListaCodec::Numero(valor)));
    // QCOMPARE allows doubles a small relative difference, so digits lost beyond the fifteenth do
    // not fail the test.
    QCOMPARE(lido, valor);
    // Fifteen digits are kept, as ever: the row comes back whole, its numbers as written.
    const QList<TCustoAdicional> lidos
        = DecodificarCustosAdicionais(CodificarCustosAdicionais({{1, QStringLiteral("Frete"), valor, valor}}));
    QCOMPARE(lidos.size(), 1);
    QCOMPARE(lidos[0].Porcentagem, valor);
    QCOMPARE(lidos[0].Valor, valor);
    // What is no number is written as one that reads.
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity()})
        QVERIFY(TListaCodec::LerNumero(TListaCodec::Numero(v), lido));
}

TAVOLITE_TEST_MAIN(TestOrcamentoCodec)
#include "tst_orcamentocodec.moc"
