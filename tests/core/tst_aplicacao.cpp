#include "core/uAplicacao.h"
#include "platform/Database.h"
#include "tests/support/MainTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QTimer>
#include <cmath>

// An error that escapes an event handler reaches the user through one message box and the
// program goes on.
class TestAplicacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void erroQueEscapaViraMensagem_data();
    void erroQueEscapaViraMensagem();
    void divisaoPorZeroNaoInterrompe();
    void numerosNoLocaleBrasileiro();
};

void TestAplicacao::erroQueEscapaViraMensagem_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("erro do banco") << 0 << "Ocorreu um erro inesperado:\nno such table: tb_Nada";
    QTest::newRow("exceção comum") << 1 << "Ocorreu um erro inesperado:\nÍndice fora";
    QTest::newRow("qualquer coisa") << 2 << "Ocorreu um erro inesperado.";
}

void TestAplicacao::erroQueEscapaViraMensagem()
{
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    Respostas().Limpar();
    bool depois = false;
    QTimer::singleShot(0, qApp, [tipo] {
        if (tipo == 0)
            throw DatabaseError(QStringLiteral("no such table: tb_Nada"));
        if (tipo == 1)
            throw std::out_of_range("Índice fora");
        throw 42;
    });
    QTimer::singleShot(10, qApp, [&] { depois = true; });
    QTRY_VERIFY(depois);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.at(0).mensagem, texto);
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
}

void TestAplicacao::divisaoPorZeroNaoInterrompe()
{
    volatile double zero = 0.0;
    QVERIFY(std::isinf(1.0 / zero));
    QVERIFY(std::isnan(zero / zero));
}

void TestAplicacao::numerosNoLocaleBrasileiro()
{
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
}

TAVOLITE_TEST_MAIN(TestAplicacao)
#include "tst_aplicacao.moc"
