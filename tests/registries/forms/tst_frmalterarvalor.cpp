/*
 * Checks the dialog that asks for a new price: its texts and number format, which typed entries OK
 * accepts, and that cancelling raises no message. Each test shows its own dialog without running
 * it modally, works its widgets directly and then reads the result and the recorded messages.
 */
#include "registries/forms/frmAlterarValor.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The new-price dialog of the bulk change and of the budget editor.
class TestFrmAlterarValor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row too, so the messages counted in a test are its own.
    void init() { Respostas().Limpar(); }

    void controlesETextos();
    void valorDigitado_data();
    void valorDigitado();
    void cancelarNaoMudaNada();
};

void TestFrmAlterarValor::controlesETextos()
{
    TFormAlterarValor d;
    d.PnProduto->setText(QStringLiteral("ITENS SELECIONADOS"));
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Alterar Valor"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("LblNovoValor"))->text(), QStringLiteral("Novo Valor:"));
    QVERIFY(d.findChild<QLabel *>(QStringLiteral("PnProduto")));
    QCOMPARE(d.EdtNValor->objectName(), QStringLiteral("EdtNValor"));
    QCOMPARE(d.EdtNValor->decimals(), 2);
    QCOMPARE(d.BtnOK->text(), QStringLiteral("OK"));
    QCOMPARE(d.BtnCancelar->text(), QStringLiteral("Cancelar"));
    d.EdtNValor->setValue(1234.5);
    // Point for thousands and comma for decimals, always with two decimals: 1234.5 is shown as
    // 1.234,50.
    QCOMPARE(d.EdtNValor->text(), QStringLiteral("1.234,50"));
    d.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAlterarValor.png"));
}

void TestFrmAlterarValor::valorDigitado_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<double>("valor");
    QTest::newRow("decimais") << "10,50" << true << 10.5;
    QTest::newRow("milhar") << "1.234,56" << true << 1234.56;
    QTest::newRow("zero") << "0" << true << 0.0;
    // Left empty, the dialog used to keep its previous value (or 1,00) for every product chosen.
    QTest::newRow("vazio") << "" << false << 0.0;
    QTest::newRow("brancos") << "   " << false << 0.0;
}

void TestFrmAlterarValor::valorDigitado()
{
    QFETCH(QString, digitado);
    QFETCH(bool, aceito);
    QFETCH(double, valor);
    TFormAlterarValor d;
    // A known value to start from: accepted text has to replace it, and an emptied box must not
    // fall back on it.
    d.EdtNValor->setValue(1);
    d.show();
    // Keys go to the line edit inside the spin box, since setValue() cannot leave the box empty as
    // a user can.
    QLineEdit *edit = d.EdtNValor->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, digitado);
    d.BtnOK->click();
    // QDialog's result stays at Rejected until the dialog is accepted, so a refused OK gives false
    // here.
    QCOMPARE(d.result() == QDialog::Accepted, aceito);
    if (aceito) {
        QCOMPARE(d.NovoValor(), valor);
        QCOMPARE(d.EdtNValor->value(), valor);
        QVERIFY(Respostas().chamadas.isEmpty());
    } else {
        QVERIFY(d.isVisible());
        QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina o novo valor.")});
        QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Informação em branco"));
    }
}

void TestFrmAlterarValor::cancelarNaoMudaNada()
{
    TFormAlterarValor d;
    d.show();
    d.BtnCancelar->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(Respostas().chamadas.isEmpty());
}

TAVOLITE_TEST_MAIN(TestFrmAlterarValor)
#include "tst_frmalterarvalor.moc"
