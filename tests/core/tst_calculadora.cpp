#include "core/forms/frmCalculadora.h"
#include "tests/support/TesteApoio.h"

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
    QTest::newRow("operações em sequência") << QStringList {"9", "-", "4", "*", "3", "="} << "15";
    QTest::newRow("divisão") << QStringList {"1", "/", "8", "="} << "0,125";
    QTest::newRow("divisão por zero") << QStringList {"5", "/", "0", "="} << "Não é possível dividir por zero";
    QTest::newRow("porcentagem somada") << QStringList {"2", "0", "0", "+", "1", "0", "%", "="} << "220";
    QTest::newRow("porcentagem multiplicada") << QStringList {"2", "0", "0", "*", "1", "0", "%", "="} << "20";
    QTest::newRow("apagar e limpar entrada") << QStringList {"1", "2", "<", "+", "7", "CE", "3", "="} << "4";
    QTest::newRow("limpar") << QStringList {"8", "+", "C", "2", "="} << "2";
    QTest::newRow("vírgula só uma vez") << QStringList {"1", ",", ",", "5"} << "1,5";
}

void TestCalculadora::contas()
{
    QFETCH(QStringList, teclas);
    QFETCH(QString, visor);
    TFormCalculadora calc;
    for (const QString &t : teclas)
        calc.Tecla(t);
    QCOMPARE(calc.EdtVisor->text(), visor);
}

void TestCalculadora::botoesETeclado()
{
    TFormCalculadora calc;
    QCOMPARE(calc.windowTitle(), QStringLiteral("Calculadora"));
    calc.show();
    calc.findChild<QPushButton *>(QStringLiteral("Btn7"))->click();
    calc.findChild<QPushButton *>(QStringLiteral("BtnMultiplicar"))->click();
    QTest::keyClicks(&calc, QStringLiteral("6"));
    QTest::keyClick(&calc, Qt::Key_Return);
    QCOMPARE(calc.EdtVisor->text(), QStringLiteral("42"));
    QVERIFY(calc.isVisible());
    QVERIFY(calc.grab().save(PastaSaidaTestes() + QStringLiteral("/calculadora.png")));
}

TAVOLITE_TEST_MAIN(TestCalculadora)
#include "tst_calculadora.moc"
