#include "tests/support/MainTeste.h"
#include "tests/support/PdfTeste.h"

#include <QProcess>

// The manual tool as the build runs it, over the program's own help pages.
class TestManualPdf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void manualDasPaginas();
    void pastaSemIndiceFalha();

private:
    static int Rodar(const QStringList &args, QString *erro = nullptr)
    {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + "/../tools/tavolite-manualpdf", args);
        if (!p.waitForFinished(60000))
            return -1;
        if (erro)
            *erro = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

void TestManualPdf::manualDasPaginas()
{
    const QString ajuda = QFileInfo(QFINDTESTDATA("../../resources/help/index.html")).absolutePath();
    QVERIFY(!ajuda.isEmpty());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("manual_vx.pdf");
    QString erro;
    QCOMPARE(Rodar({ajuda, pdf}, &erro), 0);
    QVERIFY2(!erro.contains(QStringLiteral("figura")), qPrintable(erro));
    // A cover with the index, then each page of the index from a page of its own.
    const int paginasIndice = int(QDir(ajuda).entryList({"*.html"}).size()) - 1;
    QVERIFY2(PaginasPdf(pdf) > paginasIndice, qPrintable(QString::number(PaginasPdf(pdf))));
    const QString texto = TextoPdf(pdf);
    for (const char *titulo : {"Manual do Tavolite", "Agenda telefônica", "Bloco de Anotações",
                               "Atualizações do sistema", "Janela principal", "Catalogação de Endereços"})
        QVERIFY2(texto.contains(QString::fromUtf8(titulo)), titulo);
    QVERIFY(!texto.contains(QStringLiteral("Voltar ao índice")));
    QVERIFY(!QFile::exists(pdf + ".tmp"));
}

void TestManualPdf::pastaSemIndiceFalha()
{
    QTemporaryDir dir;
    QString erro;
    QCOMPARE(Rodar({dir.path(), dir.filePath("m.pdf")}, &erro), 1);
    QVERIFY(erro.contains("index.html"));
    QVERIFY(!QFile::exists(dir.filePath("m.pdf")));
}

TAVOLITE_TEST_MAIN(TestManualPdf)
#include "tst_manualpdf.moc"
