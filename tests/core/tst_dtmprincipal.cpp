/*
 * Checks the image lists reached through dtmPrincipal(): their size, count, lookup by name and
 * index, and that each named image really draws something. One test runs once per data row, walks
 * the list and paints a sheet that is saved as a PNG. The other adds an image to ImgListaProdutos
 * and does not take it out again. It must therefore stay declared last, since Qt Test runs slots
 * in declaration order and the "produtos" row expects a count of 1.
 */
#include "core/dtmPrincipal.h"
#include "platform/ImageList.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QFile>
#include <QPainter>

class TestDtmPrincipal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listasDeImagens_data();
    void listasDeImagens();
    void imagemAdicionadaEmTempoDeExecucao();
};

// quantidade counts every slot, also those without a name, so adding an image to a list means
// changing its row here. The index and name pair guards the order, since an image inserted before
// it would shift the index.
void TestDtmPrincipal::listasDeImagens_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nome");
    QTest::newRow("16") << "ImgLista16" << 16 << 42 << 12 << "img16_search";
    QTest::newRow("24") << "ImgLista24" << 24 << 72 << 21 << "img24_salvar";
    QTest::newRow("32") << "ImgLista32" << 32 << 16 << 13 << "img32_repair";
    QTest::newRow("48") << "ImgLista48" << 48 << 1 << 0 << "img48_backup";
    QTest::newRow("64") << "ImgLista64" << 64 << 30 << 29 << "im64_reparar";
    QTest::newRow("formatos") << "ImgListaFormatosArquivos" << 24 << 20 << 10 << "pdf-file-format-symbol";
    QTest::newRow("produtos") << "ImgListaProdutos" << 64 << 1 << 0 << "img64_produto";
}

// Some pixel is not transparent.
static bool Desenhada(const QImage &imagem)
{
    // Gives every image an alpha value per pixel; one without transparency becomes fully opaque
    // and so counts as drawn.
    const QImage a = imagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(a.pixel(x, y)) > 0)
                return true;
    return false;
}

// Every named image is the program's own file at the list's size; a captioned sheet of each
// list is left for people to look at.
void TestDtmPrincipal::listasDeImagens()
{
    QFETCH(QString, lista);
    QFETCH(int, tamanho);
    QFETCH(int, quantidade);
    QFETCH(int, indice);
    QFETCH(QString, nome);
    TdtmPrincipal &d = dtmPrincipal();
    // The data rows hold only names, so this table leads to the members. A new row needs an entry
    // here too, because an unknown name would give a null pointer that is dereferenced below.
    const QHash<QString, ImageList *> listas = {{"ImgLista16", &d.ImgLista16},
                                                {"ImgLista24", &d.ImgLista24},
                                                {"ImgLista32", &d.ImgLista32},
                                                {"ImgLista48", &d.ImgLista48},
                                                {"ImgLista64", &d.ImgLista64},
                                                {"ImgListaFormatosArquivos", &d.ImgListaFormatosArquivos},
                                                {"ImgListaProdutos", &d.ImgListaProdutos}};
    const ImageList &l = *listas.value(lista);
    QCOMPARE(l.size(), tamanho);
    QCOMPARE(l.count(), quantidade);
    QCOMPARE(l.name(indice), nome);
    QCOMPARE(l.indexOf(nome), indice);
    // Indexes just outside the list, on either side, give an empty image instead of failing.
    QVERIFY(l.pixmap(quantidade).isNull());
    QVERIFY(l.icon(-1).isNull());

    const int colunas = 4, largura = 230, altura = qMax(tamanho, 16) + 8;
    // The number of rows is rounded up: 42 images in 4 columns need (42 + 3) / 4 = 11 rows, so the
    // sheet for size 16 is 920 by 264 pixels.
    QImage folha(colunas * largura, altura * ((quantidade + colunas - 1) / colunas), QImage::Format_ARGB32);
    folha.fill(Qt::white);
    QPainter p(&folha);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < quantidade; ++i) {
        const QPixmap img = l.pixmap(i);
        // A slot without a name keeps its index, so later images do not shift. It must have no
        // image, and its cell stays blank.
        if (l.name(i).isEmpty()) {
            QVERIFY(img.isNull());
            continue;
        }
        QVERIFY2(QFile::exists(l.file(i)), qPrintable(l.name(i)));
        QVERIFY2(!img.isNull() && !img.toImage().isNull(), qPrintable(l.name(i)));
        QCOMPARE(img.size(), QSize(tamanho, tamanho));
        QVERIFY2(Desenhada(img.toImage()), qPrintable(l.name(i)));
        // Fills the sheet row by row: in the list of size 32, index 13 falls in column 1 of row 3,
        // at x 234 and y 124.
        const int x = (i % colunas) * largura + 4, y = (i / colunas) * altura + 4;
        p.drawPixmap(x, y, img);
        p.drawText(QRect(x + tamanho + 6, y, largura - tamanho - 10, altura - 8), Qt::AlignVCenter,
                   QStringLiteral("%1 %2").arg(i).arg(l.name(i)));
    }
    // Painting has to end before the sheet is saved.
    p.end();
    QVERIFY(folha.save(PastaSaidaTestes() + QStringLiteral("/%1.png").arg(lista)));
}

void TestDtmPrincipal::imagemAdicionadaEmTempoDeExecucao()
{
    ImageList &produtos = dtmPrincipal().ImgListaProdutos;
    const int antes = produtos.count();
    QPixmap foto(200, 100);
    foto.fill(Qt::red);
    // New images go to the end, so the index returned equals the count before. The photo of 200 by
    // 100 is brought to the list's width of 64.
    const int i = produtos.add(QStringLiteral("LibImg_abc"), foto);
    QCOMPARE(i, antes);
    QCOMPARE(produtos.pixmap(i).width(), 64);
    QCOMPARE(produtos.indexOf(QStringLiteral("LibImg_abc")), i);
}

TAVOLITE_TEST_MAIN(TestDtmPrincipal)
#include "tst_dtmprincipal.moc"
