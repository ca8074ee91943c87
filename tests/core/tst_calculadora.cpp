/*
 * Feeds keys to the calculator form and reads the text of its display. The table of sums goes
 * through Tecla, the method that takes one key as text, while the last test mixes button clicks
 * and keyboard events to show that they act on the same state. Operations run from left to right
 * without precedence, and the decimal sign is a comma.
 */
#include "core/forms/frmCalculadora.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QLineEdit>
#include <QPushButton>

class TestCalculadora : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contas_data();
    void contas();
    void botoesETeclado();
};

void TestCalculadora::contas_data()
{
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QString>("visor");
    QTest::newRow("soma") << QStringList {"1", "2", "+", "3", "="} << "15";
    QTest::newRow("decimal com vírgula") << QStringList {"2", ",", "5", "*", "4", "="} << "10";
    // Each operator first completes the pending one: 9 - 4 gives 5, then 5 * 3 gives 15. With the
    // usual precedence it would be -3.
    QTest::newRow("operações em sequência") << QStringList {"9", "-", "4", "*", "3", "="} << "15";
    QTest::newRow("divisão") << QStringList {"1", "/", "8", "="} << "0,125";
    QTest::newRow("divisão por zero") << QStringList {"5", "/", "0", "="} << "Não é possível dividir por zero";
    // After a plus, the percentage is taken of the first number: 10% of 200 is 20, so 220. After a
    // multiplication, in the next row, it is just 0.10, so 200 * 0.10 gives 20.
    QTest::newRow("porcentagem somada") << QStringList {"2", "0", "0", "+", "1", "0", "%", "="} << "220";
    QTest::newRow("porcentagem multiplicada") << QStringList {"2", "0", "0", "*", "1", "0", "%", "="} << "20";
    // "<" takes the last digit off 12 and leaves 1; CE drops the 7 but keeps the pending plus, so
    // the result is 1 + 3 = 4.
    QTest::newRow("apagar e limpar entrada") << QStringList {"1", "2", "<", "+", "7", "CE", "3", "="} << "4";
    // C drops the pending operation too: the result is 2, where 8 + 2 would give 10.
    QTest::newRow("limpar") << QStringList {"8", "+", "C", "2", "="} << "2";
    QTest::newRow("vírgula só uma vez") << QStringList {"1", ",", ",", "5"} << "1,5";
    QTest::newRow("vírgula primeiro") << QStringList {",", "3", "3", "3", "3"} << "0,3333";
    // The endless fraction stops after fifteen digits, which also makes it a long text for the
    // width check.
    QTest::newRow("dízima") << QStringList {"1", "/", "3", "="} << "0,333333333333333";
    QTest::newRow("número longo") << QStringList {"1", "2", "3", "4", "5", "6", "7", "8",
                                                  "9", "*", "1", "0", "0", "0", "="}
                                  << "123456789000";
}

void TestCalculadora::contas()
{
    QFETCH(QStringList, teclas);
    QFETCH(QString, visor);
    TFormCalculadora calc;
    // The form is shown first so that its layout is done before the width of the display is
    // measured.
    calc.show();
    for (const QString &t : teclas)
        calc.Tecla(t);
    QCOMPARE(calc.EdtVisor->text(), visor);
    // The whole text shows, its first character included.
    QVERIFY2(calc.EdtVisor->fontMetrics().horizontalAdvance(visor) <= calc.LarguraUtilVisor(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(calc.EdtVisor->fontMetrics().horizontalAdvance(visor))
                            .arg(calc.LarguraUtilVisor())));
    // The pictures are chosen by the name of the data row, so a row renamed in contas_data also
    // needs its name changed here.
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("divisão por zero"))
        QVERIFY(calc.grab().save(PastaSaidaTestes() + QStringLiteral("/calculadora_divisao_zero.png")));
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("dízima"))
        QVERIFY(calc.grab().save(PastaSaidaTestes() + QStringLiteral("/calculadora_dizima.png")));
}

void TestCalculadora::botoesETeclado()
{
    TFormCalculadora calc;
    QCOMPARE(calc.windowTitle(), QStringLiteral("Calculadora"));
    calc.show();
    calc.findChild<QPushButton *>(QStringLiteral("Btn7"))->click();
    calc.findChild<QPushButton *>(QStringLiteral("BtnMultiplicar"))->click();
    QTest::keyClicks(&calc, QStringLiteral("6"));
    // Return acts as "=": the clicked 7 and multiplication combine with the typed 6 into 42, and
    // the form must still be open afterwards.
    QTest::keyClick(&calc, Qt::Key_Return);
    QCOMPARE(calc.EdtVisor->text(), QStringLiteral("42"));
    QVERIFY(calc.isVisible());
    QVERIFY(calc.grab().save(PastaSaidaTestes() + QStringLiteral("/calculadora.png")));
}

TAVOLITE_TEST_MAIN(TestCalculadora)
#include "tst_calculadora.moc"
