/*
 * Checks the format of a log line, the rotation into a limited set of files and the refusal when
 * the folder cannot be created. LogTeste keeps the handler in place for one scope, during which
 * warnings go to the file as well as to QtTest. The current path is static state of MessageLog, so
 * it has to be empty again once a test ends.
 */
#include "platform/MessageLog.h"
#include "tests/support/LogTeste.h"
#include "tests/support/MainTeste.h"

#include <QDir>
#include <QTemporaryDir>

class TestMessageLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linhaComHoraNivelECategoria_data();
    void linhaComHoraNivelECategoria();
    void arquivosGiramComTamanhoLimitado();
    void pastaQueNaoPodeSerCriadaFalha();
};

void TestMessageLog::linhaComHoraNivelECategoria_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("nivel");
    QTest::newRow("aviso") << int(QtWarningMsg) << "W";
    QTest::newRow("critico") << int(QtCriticalMsg) << "C";
    QTest::newRow("info") << int(QtInfoMsg) << "I";
}

void TestMessageLog::linhaComHoraNivelECategoria()
{
    QFETCH(int, tipo);
    QFETCH(QString, nivel);
    const QString linha = MessageLog::formatLine(QtMsgType(tipo), "tavolite.core", QStringLiteral("a\nb"));
    // The line break in "a\nb" must turn into " | ", which keeps each message on one line of the
    // file. The anchors at both ends rule out extra text.
    const QRegularExpression re(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} %1 "
                                               "tavolite\\.core: a \\| b$")
                                    .arg(nivel));
    QVERIFY2(re.match(linha).hasMatch(), qPrintable(linha));
}

// Every message lands in the file and still reaches the handler before it (QtTest's here);
// the files are bounded: the current one and the number kept, none above the limit.
void TestMessageLog::arquivosGiramComTamanhoLimitado()
{
    QTemporaryDir pasta;
    // The subfolder log does not exist yet, so installing the handler has to create it.
    const QString arquivo = pasta.filePath(QStringLiteral("log/tavolite.log"));
    {
        LogTeste log(arquivo, 4096, 2);
        QVERIFY(log.Instalado());
        QCOMPARE(MessageLog::filePath(), arquivo);
        // The expectation has to be registered before the message is sent. QtTest fails the test
        // if it never arrives, which proves that the message is passed on.
        QTest::ignoreMessage(QtWarningMsg, "primeira");
        qCWarning(lcPlatform) << "primeira";
        QVERIFY(log.Texto().contains(QStringLiteral(" W tavolite.platform: primeira")));
        // Each text has at least 91 characters, so 200 of them exceed 18 000 bytes. Three files of
        // 4096 hold 12 288 at most, which forces the oldest lines out.
        for (int i = 0; i < 200; ++i) {
            const QByteArray texto = "mensagem " + QByteArray::number(i) + ' ' + QByteArray(80, 'x');
            QTest::ignoreMessage(QtWarningMsg, texto.constData());
            // Without noquote the byte array would be logged in quotation marks and would not
            // match the expected text.
            qCWarning(lcPlatform).noquote() << texto;
        }
        QVERIFY(log.Texto().contains(QStringLiteral("mensagem 199 ")));
    }
    // The inner scope has ended, so the handler is gone and the files no longer change while they
    // are counted and measured.
    QVERIFY(MessageLog::filePath().isEmpty());
    const QStringList arquivos = QDir(pasta.filePath(QStringLiteral("log"))).entryList(QDir::Files, QDir::Name);
    QCOMPARE(arquivos, QStringList({"tavolite.1.log", "tavolite.2.log", "tavolite.log"}));
    for (const QString &a : arquivos)
        QVERIFY2(QFileInfo(pasta.filePath(QStringLiteral("log/") + a)).size() <= 4096, qPrintable(a));
    // Nothing after the handler is taken away.
    qCWarning(lcPlatform) << "depois";
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("depois"));
}

void TestMessageLog::pastaQueNaoPodeSerCriadaFalha()
{
    QTemporaryDir pasta;
    QFile bloqueio(pasta.filePath(QStringLiteral("log")));
    QVERIFY(bloqueio.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloqueio.close();
    QString erro;
    QVERIFY(!MessageLog::install(pasta.filePath(QStringLiteral("log/tavolite.log")), &erro));
    // A refused install must explain itself through the error text and leave no path set.
    QVERIFY(!erro.isEmpty());
    QVERIFY(MessageLog::filePath().isEmpty());
}

TAVOLITE_TEST_MAIN(TestMessageLog)
#include "tst_messagelog.moc"
