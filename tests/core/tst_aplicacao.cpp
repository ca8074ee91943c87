/*
 * Checks what the running application sets up around all forms: the reporting of exceptions that
 * leave an event handler, floating-point division that yields infinity or NaN, Brazilian number
 * format and Portuguese texts in Qt's dialogs. Messages are not read from the screen but from the
 * calls that Respostas() has recorded, so the list is emptied before an error is provoked.
 */
#include "core/uAplicacao.h"
#include "platform/Database.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <QTreeView>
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
    void dialogosDoQtEmPortugues();
};

void TestAplicacao::erroQueEscapaViraMensagem_data()
{
    // tipo picks what is thrown: 0 a DatabaseError, 1 a standard exception, anything else a plain
    // int. The int carries no text of its own, so its message has no second line.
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
    // Thrown from a timer callback, the exception leaves through the event loop as one from a real
    // handler would; thrown directly here it would end in the test function instead.
    QTimer::singleShot(0, qApp, [tipo] {
        if (tipo == 0)
            throw DatabaseError(QStringLiteral("no such table: tb_Nada"));
        if (tipo == 1)
            throw std::out_of_range("Índice fora");
        throw 42;
    });
    // This later timer can fire only if the event loop has survived the exception. It may refer to
    // a local because QTRY_VERIFY keeps the function alive while waiting.
    QTimer::singleShot(10, qApp, [&] { depois = true; });
    QTRY_VERIFY(depois);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.at(0).mensagem, texto);
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
}

void TestAplicacao::divisaoPorZeroNaoInterrompe()
{
    // volatile stops the compiler from working out the divisions in advance, so they really run
    // under the floating-point settings in force.
    volatile double zero = 0.0;
    QVERIFY(std::isinf(1.0 / zero));
    QVERIFY(std::isnan(zero / zero));
}

void TestAplicacao::numerosNoLocaleBrasileiro()
{
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
}

// Qt's own dialogs speak the program's language, the kind of a folder in the file dialog included.
void TestAplicacao::dialogosDoQtEmPortugues()
{
    QVERIFY(CarregarTraducoesQt());
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    QCOMPARE(botoes.button(QDialogButtonBox::Save)->text(), QStringLiteral("Salvar"));

    QTemporaryDir pasta;
    QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("orcamentos")));
    QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), pasta.path());
    // A native dialog has no Qt child widgets, so findChild would not reach the tree view in it.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    auto *arvore = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(arvore);
    auto *modelo = qobject_cast<QFileSystemModel *>(arvore->model());
    QVERIFY(modelo);
    QModelIndex subpasta;
    // QFileSystemModel gathers file details in another thread, so the index and the type are asked
    // for again until they are there.
    QTRY_VERIFY((subpasta = modelo->index(pasta.filePath(QStringLiteral("orcamentos")))).isValid());
    QTRY_COMPARE(modelo->type(subpasta), QStringLiteral("Pasta"));
    QStringList colunas;
    for (int i = 0; i < modelo->columnCount(); ++i)
        colunas << modelo->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(colunas, QStringList({"Nome", "Tamanho", "Tipo", "Data de modificação"}));
    dialogo.grab().save(PastaSaidaTestes() + QStringLiteral("/QFileDialog.png"));
}

TAVOLITE_TEST_MAIN(TestAplicacao)
#include "tst_aplicacao.moc"
