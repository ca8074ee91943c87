/*
 * Runs the manual tool as a separate process and checks its exit code, its error output and the
 * PDF it writes. The main test reads the text for titles, then draws one page to an image and
 * compares its rightmost dark pixel with the text's margin. The other test shows that a folder
 * without index.html gives exit code 1 and no PDF.
 */
#include "tests/support/MainTeste.h"
#include "tests/support/PdfTeste.h"

#include <QImage>
#include <QProcess>

// The manual tool as the build runs it, over the program's own help pages.
class TestManualPdf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void manualDasPaginas();
    void pastaSemIndiceFalha();

private:
    // A timeout or a crash gives -1, which matches neither expected code; erro is filled only when
    // the program finished.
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
    // The index itself is not counted as a page, so with 10 HTML files the PDF needs more than 9
    // pages: the cover and at least one for each of the others.
    QVERIFY2(PaginasPdf(pdf) > paginasIndice, qPrintable(QString::number(PaginasPdf(pdf))));
    const QString texto = TextoPdf(pdf);
    for (const char *titulo : {"Manual do Tavolite", "Agenda telefônica", "Bloco de Anotações",
                               "Atualizações do sistema", "Janela principal", "Catalogação de Endereços"})
        QVERIFY2(texto.contains(QString::fromUtf8(titulo)), titulo);
    QVERIFY(!texto.contains(QStringLiteral("Voltar ao índice")));
    QVERIFY(!QFile::exists(pdf + ".tmp"));

    // The phone book's page: its picture, as wide as the window, ends where the text does, not
    // cut at the page's edge.
    int pagina = 1;
    while (pagina <= PaginasPdf(pdf) && !TextoPdf(pdf, pagina).contains(QStringLiteral("Encontrar um contato")))
        ++pagina;
    // The loop stops one past the last page when the text is nowhere.
    QVERIFY(pagina <= PaginasPdf(pdf));
    // The text has the same margin on both sides.
    double esquerdaTexto = 1000;
    for (const PalavraPdf &p : PalavrasPdf(pdf, pagina))
        esquerdaTexto = qMin(esquerdaTexto, p.caixa.left());
    const QSizeF tamanho = TamanhoPaginaPdf(pdf, pagina);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                  QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
                  dir.filePath(QStringLiteral("pagina"))});
    QVERIFY(render.waitForFinished(60000));
    const QStringList figuras = QDir(dir.path()).entryList({QStringLiteral("pagina*.png")});
    QCOMPARE(figuras.size(), 1);
    const QImage imagem(dir.filePath(figuras.first()));
    QVERIFY(!imagem.isNull());
    int ultimaColuna = 0;
    // Each row is read from the right and only down to the best column so far; the limit of 200
    // lets near-white pixels pass as paper.
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = imagem.width() - 1; x > ultimaColuna; --x)
            if (qGray(imagem.pixel(x, y)) < 200) {
                ultimaColuna = x;
                break;
            }
    // The +1 takes the pixel's right edge. On a page 210 mm wide drawn 413 pixels wide, column 370
    // ends at 371 * 210 / 413 = 188.6 mm.
    const double direitaDesenho = (ultimaColuna + 1) * tamanho.width() / imagem.width();
    const double direitaTexto = tamanho.width() - esquerdaTexto;
    // One pixel at 50 dpi is about half a millimetre, so the 1 mm allowed is about two pixels of
    // rounding.
    QVERIFY2(direitaDesenho <= direitaTexto + 1,
             qPrintable(QStringLiteral("figura até %1 mm, texto até %2 mm").arg(direitaDesenho).arg(direitaTexto)));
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
