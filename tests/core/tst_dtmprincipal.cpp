#include "core/dtmPrincipal.h"
#include "tests/support/TesteApoio.h"

#include <QPainter>

class TestDtmPrincipal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listasDeImagens_data();
    void listasDeImagens();
    void imagemAdicionadaEmTempoDeExecucao();
};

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

// Every index the forms use gives an image of the list's size; a sheet of each list is left
// for people to look at.
void TestDtmPrincipal::listasDeImagens()
{
    QFETCH(QString, lista);
    QFETCH(int, tamanho);
    QFETCH(int, quantidade);
    QFETCH(int, indice);
    QFETCH(QString, nome);
    TdtmPrincipal &d = dtmPrincipal();
    const QHash<QString, ImageList *> listas = {{"ImgLista16", &d.ImgLista16},
                                                {"ImgLista24", &d.ImgLista24},
                                                {"ImgLista32", &d.ImgLista32},
                                                {"ImgLista48", &d.ImgLista48},
                                                {"ImgLista64", &d.ImgLista64},
                                                {"ImgListaFormatosArquivos", &d.ImgListaFormatosArquivos},
                                                {"ImgListaProdutos", &d.ImgListaProdutos}};
    ImageList &l = *listas.value(lista);
    QCOMPARE(l.size(), tamanho);
    QCOMPARE(l.count(), quantidade);
    QCOMPARE(l.name(indice), nome);
    QCOMPARE(l.indexOf(nome), indice);
    QVERIFY(l.pixmap(quantidade).isNull());
    QVERIFY(l.icon(-1).isNull());

    QImage folha((tamanho + 4) * qMin(quantidade, 12), (tamanho + 4) * ((quantidade + 11) / 12), QImage::Format_ARGB32);
    folha.fill(Qt::white);
    QPainter p(&folha);
    for (int i = 0; i < quantidade; ++i) {
        const QPixmap img = l.pixmap(i);
        QVERIFY2(!img.isNull(), qPrintable(l.name(i)));
        QVERIFY(img.width() <= tamanho && img.height() <= tamanho);
        p.drawPixmap((i % 12) * (tamanho + 4) + 2, (i / 12) * (tamanho + 4) + 2, img);
    }
    p.end();
    QVERIFY(folha.save(PastaSaidaTestes() + QStringLiteral("/%1.png").arg(lista)));
}

void TestDtmPrincipal::imagemAdicionadaEmTempoDeExecucao()
{
    ImageList &produtos = dtmPrincipal().ImgListaProdutos;
    const int antes = produtos.count();
    QPixmap foto(200, 100);
    foto.fill(Qt::red);
    const int i = produtos.add(QStringLiteral("LibImg_abc"), foto);
    QCOMPARE(i, antes);
    QCOMPARE(produtos.pixmap(i).width(), 64);
    QCOMPARE(produtos.indexOf(QStringLiteral("LibImg_abc")), i);
}

TAVOLITE_TEST_MAIN(TestDtmPrincipal)
#include "tst_dtmprincipal.moc"
