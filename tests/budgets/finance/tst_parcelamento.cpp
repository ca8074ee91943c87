/*
 * Checks how a money total is split into installments. ParaCentavos turns a double into whole
 * centavos, DividirCentavos yields one rounded share, and GerarParcelas gives the numbered list of
 * values and due dates. Fixed tables pin down exact results and the inputs that must give an empty
 * list. A last sweep over many totals and counts checks the rules that hold for them all: positive
 * values, equal shares but the last, and an exact sum.
 */
#include "budgets/finance/uParcelamento.h"
#include "tests/support/MainTeste.h"

// The split of a total into installments, in centavos: values, remainders and due dates.
class TestParcelamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest runs a slot ending in _data before its namesake and then repeats the namesake once per
    // row, so the two names must match and the columns must fit the QFETCH names and types.
    void paraCentavos_data();
    void paraCentavos();
    void dividirCentavos_data();
    void dividirCentavos();
    void gerarParcelas_data();
    void gerarParcelas();
    void semParcelas_data();
    void semParcelas();
    void somaSempreIgualAoTotal_data();
    void somaSempreIgualAoTotal();
};

void TestParcelamento::paraCentavos_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<qint64>("centavos");
    // Rows feed the columns in order and by exact type: a bare 15000 is an int and would not fit
    // the qint64 column.
    QTest::newRow("inteiro") << 150.0 << qint64(15000);
    // As a double, 0.1 + 0.2 is 0.30000000000000004; the excess must vanish in the rounding to 30.
    QTest::newRow("ruído binário") << 0.1 + 0.2 << qint64(30);
    // A tie goes to the even centavo: 267,5 to 268 here, 266,5 to 266 in the next row, and -100,5
    // to -100 in the negative one.
    QTest::newRow("meio para o par acima") << 2.675 << qint64(268);
    QTest::newRow("meio para o par abaixo") << 2.665 << qint64(266);
    QTest::newRow("negativo") << -1.005 << qint64(-100);
    QTest::newRow("abaixo do meio centavo") << 100.004 << qint64(10000);
    QTest::newRow("grande") << 1234567.89 << qint64(123456789);
    QTest::newRow("zero") << 0.0 << qint64(0);
}

void TestParcelamento::paraCentavos()
{
    QFETCH(double, valor);
    QFETCH(qint64, centavos);
    QCOMPARE(ParaCentavos(valor), centavos);
    // The way back must not lose a centavo: 268 becomes 2.68, which is not exact in binary, and
    // has to return as 268.
    QCOMPARE(ParaCentavos(DeCentavos(centavos)), centavos);
}

void TestParcelamento::dividirCentavos_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<qint64>("parte");
    QTest::newRow("exata") << qint64(60000) << 4 << qint64(15000);
    QTest::newRow("terço para baixo") << qint64(10000) << 3 << qint64(3333);
    QTest::newRow("terço para cima") << qint64(20000) << 3 << qint64(6667);
    // Ties to even again: 2,5 goes to 2 and 3,5 to 4, while -3,5 goes to -4 and not toward zero.
    QTest::newRow("meio, par abaixo") << qint64(5) << 2 << qint64(2);
    QTest::newRow("meio, par acima") << qint64(7) << 2 << qint64(4);
    QTest::newRow("negativo") << qint64(-7) << 2 << qint64(-4);
}

void TestParcelamento::dividirCentavos()
{
    QFETCH(qint64, total);
    QFETCH(int, qtde);
    QFETCH(qint64, parte);
    QCOMPARE(DividirCentavos(total, qtde), parte);
}

using Vencimentos = QList<QDate>;
using Valores = QList<qint64>;

void TestParcelamento::gerarParcelas_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<int>("passo");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<Vencimentos>("vencimentos");
    QTest::addColumn<Valores>("valores");

    // Each date is counted from the one before, not from the start: 31/01 is cut to 28/02, and
    // from there one month gives 28/03, not 31/03. The values are 3333 twice and 10000 - 6666 =
    // 3334 for the last.
    QTest::newRow("fim de janeiro, ano comum")
        << qint64(10000) << 3 << 1 << QDate(2025, 1, 31)
        << Vencimentos {QDate(2025, 1, 31), QDate(2025, 2, 28), QDate(2025, 3, 28)} << Valores {3333, 3333, 3334};
    QTest::newRow("fim de janeiro, ano bissexto")
        << qint64(10000) << 3 << 1 << QDate(2024, 1, 31)
        << Vencimentos {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 29)} << Valores {3333, 3333, 3334};
    // Shares rounded up leave the last one short: 20000 - 2 x 6667 = 6666.
    QTest::newRow("a última menor") << qint64(20000) << 3 << 1 << QDate(2026, 5, 10)
                                    << Vencimentos {QDate(2026, 5, 10), QDate(2026, 6, 10), QDate(2026, 7, 10)}
                                    << Valores {6667, 6667, 6666};
    QTest::newRow("exata") << qint64(60000) << 4 << 1 << QDate(2026, 1, 15)
                           << Vencimentos {QDate(2026, 1, 15), QDate(2026, 2, 15), QDate(2026, 3, 15),
                                           QDate(2026, 4, 15)}
                           << Valores {15000, 15000, 15000, 15000};
    QTest::newRow("virada de ano") << qint64(30000) << 3 << 1 << QDate(2025, 12, 15)
                                   << Vencimentos {QDate(2025, 12, 15), QDate(2026, 1, 15), QDate(2026, 2, 15)}
                                   << Valores {10000, 10000, 10000};
    QTest::newRow("a cada dois meses") << qint64(9000) << 3 << 2 << QDate(2023, 11, 30)
                                       << Vencimentos {QDate(2023, 11, 30), QDate(2024, 1, 30), QDate(2024, 3, 30)}
                                       << Valores {3000, 3000, 3000};
    // The day only shrinks along the way: 31 becomes 29 in February 2024, stays 29 in August, and
    // becomes 28 in February 2025.
    QTest::newRow("29 de fevereiro de semestre em semestre")
        << qint64(400) << 4 << 6 << QDate(2023, 8, 31)
        << Vencimentos {QDate(2023, 8, 31), QDate(2024, 2, 29), QDate(2024, 8, 29), QDate(2025, 2, 28)}
        << Valores {100, 100, 100, 100};
    QTest::newRow("início em 29 de fevereiro")
        << qint64(300) << 3 << 12 << QDate(2024, 2, 29)
        << Vencimentos {QDate(2024, 2, 29), QDate(2025, 2, 28), QDate(2026, 2, 28)} << Valores {100, 100, 100};
    QTest::newRow("uma só") << qint64(12345) << 1 << 1 << QDate(2026, 3, 14) << Vencimentos {QDate(2026, 3, 14)}
                            << Valores {12345};
    QTest::newRow("meio centavo vai ao par") << qint64(5) << 2 << 1 << QDate(2026, 3, 1)
                                             << Vencimentos {QDate(2026, 3, 1), QDate(2026, 4, 1)} << Valores {2, 3};
    // 1,5 centavo rounds to 2, and nine of 2 would leave the last at -3: the split goes down.
    QTest::newRow("resto que ficaria negativo")
        << qint64(15) << 10 << 1 << QDate(2026, 1, 1)
        << Vencimentos {QDate(2026, 1, 1), QDate(2026, 2, 1), QDate(2026, 3, 1), QDate(2026, 4, 1), QDate(2026, 5, 1),
                        QDate(2026, 6, 1), QDate(2026, 7, 1), QDate(2026, 8, 1), QDate(2026, 9, 1), QDate(2026, 10, 1)}
        << Valores {1, 1, 1, 1, 1, 1, 1, 1, 1, 6};
    // The smallest total that three installments accept, one centavo each; semParcelas has the
    // other side of the limit, 3 over 4.
    QTest::newRow("um centavo por parcela")
        << qint64(3) << 3 << 1 << QDate(2026, 1, 31)
        << Vencimentos {QDate(2026, 1, 31), QDate(2026, 2, 28), QDate(2026, 3, 28)} << Valores {1, 1, 1};
}

void TestParcelamento::gerarParcelas()
{
    QFETCH(qint64, total);
    QFETCH(int, qtde);
    QFETCH(int, passo);
    QFETCH(QDate, inicio);
    QFETCH(Vencimentos, vencimentos);
    QFETCH(Valores, valores);
    const QVector<TParcelaGerada> parcelas = GerarParcelas(total, qtde, passo, inicio);
    // Sizes first: QCOMPARE leaves the test when they differ, so the loop never indexes past the
    // expected lists.
    QCOMPARE(parcelas.size(), vencimentos.size());
    for (int i = 0; i < parcelas.size(); ++i) {
        QCOMPARE(parcelas[i].Parcela, i + 1);
        QCOMPARE(parcelas[i].DataVencimento, vencimentos[i]);
        QCOMPARE(parcelas[i].Valor, valores[i]);
    }
}

void TestParcelamento::semParcelas_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<QDate>("inicio");
    QTest::newRow("total zero") << qint64(0) << 3 << QDate(2026, 1, 1);
    QTest::newRow("total negativo") << qint64(-10000) << 3 << QDate(2026, 1, 1);
    QTest::newRow("nenhuma parcela") << qint64(10000) << 0 << QDate(2026, 1, 1);
    QTest::newRow("menos de um centavo por parcela") << qint64(3) << 4 << QDate(2026, 1, 1);
    QTest::newRow("sem data de início") << qint64(10000) << 3 << QDate();
}

void TestParcelamento::semParcelas()
{
    QFETCH(qint64, total);
    QFETCH(int, qtde);
    QFETCH(QDate, inicio);
    QVERIFY(GerarParcelas(total, qtde, 1, inicio).isEmpty());
}

void TestParcelamento::somaSempreIgualAoTotal_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("qtde");
    // The filter keeps only totals with a centavo for each installment: 1 runs just with 1, 99
    // skips 100, and the other three take all five counts, 20 rows in all.
    for (const qint64 total : {qint64(1), qint64(99), qint64(10001), qint64(123456789), qint64(100000001)})
        for (const int qtde : {1, 7, 12, 60, 100})
            if (total >= qtde)
                QTest::addRow("%lld em %d", total, qtde) << total << qtde;
}

void TestParcelamento::somaSempreIgualAoTotal()
{
    QFETCH(qint64, total);
    QFETCH(int, qtde);
    const QVector<TParcelaGerada> parcelas = GerarParcelas(total, qtde, 1, QDate(2026, 1, 31));
    QCOMPARE(parcelas.size(), qtde);
    qint64 soma = 0;
    for (int i = 0; i < parcelas.size(); ++i) {
        // The tight row is 99 in 60: 1,65 rounds to 2, but 59 x 2 = 118 exceeds 99, so the share
        // must be 1 and the last 40.
        QVERIFY(parcelas[i].Valor > 0);
        if (i + 1 < parcelas.size()) // only the last takes the remainder
            QCOMPARE(parcelas[i].Valor, parcelas.first().Valor);
        soma += parcelas[i].Valor;
    }
    QCOMPARE(soma, total);
}

// The .moc included below holds the meta-object code of the Q_OBJECT class, needed here because
// the class is declared in a .cpp and not in a header.
TAVOLITE_TEST_MAIN(TestParcelamento)
#include "tst_parcelamento.moc"
