/*
 * Checks two calculations made from a list of products: the length and amperage of the main
 * busbar, and the approximate size of the cabinet. Short builders make the lists, the data rows
 * give the expected figures, and each test checks the number, the text shown to the user and the
 * query that suggests matching products. It needs neither a database nor a window, hence the main
 * without a GUI.
 */
#include "budgets/uCalculoQuadro.h"

#include <QTest>

// Lets a whole product list be a column of the data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(QVector<TProdutoCalculo>)

namespace {

// Fields not named keep their defaults, so each builder sets just what its calculation looks at.
TProdutoCalculo Quadro(int altura)
{
    return {.CategoriaID = CategoriaQuadro, .Altura = altura, .Qtde = 1};
}

TProdutoCalculo Disjuntor(int amperagem)
{
    return {.CategoriaID = 5, .Amperagem = amperagem, .Qtde = 1};
}

TProdutoCalculo Componente(int categoria, int altura, int largura, double qtde, bool conta = true)
{
    return {.CategoriaID = categoria, .CalcularMedidas = conta, .Altura = altura, .Largura = largura, .Qtde = qtde};
}

} // namespace

class TestCalculoQuadro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With an English default a text formatted by the default locale would read "1.60", and the
    // expected "1,60" would catch it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); } // the texts never follow the machine
    void barramento_data();
    void barramento();
    void tamanho_data();
    void tamanho();
    void categorias();
};

void TestCalculoQuadro::barramento_data()
{
    QTest::addColumn<QVector<TProdutoCalculo>>("produtos");
    QTest::addColumn<int>("modo");
    QTest::addColumn<double>("metros");
    QTest::addColumn<int>("amperagem");
    QTest::addColumn<QString>("texto");
    const QVector<TProdutoCalculo> lista {Quadro(800), Disjuntor(63), Disjuntor(100)};
    // The cabinet height times two: 800 mm x 2 = 1,6 m. The amperage is that of the 100 A breaker,
    // not the sum of both.
    QTest::newRow("bifásico") << lista << int(mbBifasico) << 1.6 << 100
                              << "Resultado: 1,60 MT de barramento de cobre, com amperagem aproximada de 100A";
    // Three times the height: 800 mm x 3 = 2,4 m.
    QTest::newRow("trifásico") << lista << int(mbTrifasico) << 2.4 << 100
                               << "Resultado: 2,40 MT de barramento de cobre, com amperagem aproximada de 100A";
    // Just the last cabinet counts: 600 x 2 = 1,2 m, not 1400 x 2 = 2,8 m.
    QTest::newRow("o último quadro decide")
        << QVector<TProdutoCalculo> {Quadro(800), Disjuntor(40), Quadro(600)} << int(mbBifasico) << 1.2 << 40
        << "Resultado: 1,20 MT de barramento de cobre, com amperagem aproximada de 40A";
    // 1250 x 3 = 3,75 m, where the 3 comes from the mode; the quantity of 3 cabinets would
    // otherwise make it 11,25 m.
    QTest::newRow("quantidades não contam")
        << QVector<TProdutoCalculo> {Componente(CategoriaQuadro, 1250, 0, 3), Disjuntor(125)} << int(mbTrifasico)
        << 3.75 << 125 << "Resultado: 3,75 MT de barramento de cobre, com amperagem aproximada de 125A";
    // No height means no length, but the breaker still gives the amperage.
    QTest::newRow("sem quadro") << QVector<TProdutoCalculo> {Disjuntor(32)} << int(mbBifasico) << 0.0 << 32
                                << "Resultado: 0,00 MT de barramento de cobre, com amperagem aproximada de 32A";
}

void TestCalculoQuadro::barramento()
{
    QFETCH(QVector<TProdutoCalculo>, produtos);
    QFETCH(int, modo);
    QFETCH(double, metros);
    QFETCH(int, amperagem);
    QFETCH(QString, texto);
    const TResultadoBarramento r = CalcularBarramentoPrincipal(produtos, TModoBarramento(modo));
    QCOMPARE(r.Metros, metros);
    QCOMPARE(r.Amperagem, amperagem);
    QCOMPARE(r.Texto, texto);
    QCOMPARE(r.Sugestao.Condicao.Parametros.first().Valor.toInt(), amperagem);
    QVERIFY(r.Sugestao.Condicao.Texto.contains(QStringLiteral("categoriaID = 4")));
    // Ascending, so the smallest amperage comes first among the suggestions.
    QVERIFY(r.Sugestao.Ordem.startsWith(QStringLiteral("PROD.amperagem ASC")));
}

void TestCalculoQuadro::tamanho_data()
{
    QTest::addColumn<QVector<TProdutoCalculo>>("produtos");
    QTest::addColumn<int>("tamanho");
    // Heights count, except in CategoriaLargura, where the width does: 90 x 4 + 100 x 2 = 560,
    // half of it is 280, plus 250 makes 530.
    QTest::newRow("alturas e larguras") << QVector<TProdutoCalculo> {Componente(5, 90, 45, 4),
                                                                     Componente(CategoriaLargura, 80, 100, 2)}
                                        << 530;
    // Products that don't count add nothing, yet the 250 remains; with an empty list, in the next
    // row, the result is 0.
    QTest::newRow("nenhum conta") << QVector<TProdutoCalculo> {Componente(5, 90, 45, 4, false)} << 250;
    QTest::newRow("lista vazia") << QVector<TProdutoCalculo>() << 0;
    // The quantity 2,7 is cut to 2: 100 x 2 / 2 + 250 = 350.
    QTest::newRow("quantidade inteira") << QVector<TProdutoCalculo> {Componente(5, 100, 0, 2.7)} << 350;
    // Half of 91 is cut to 45, and 45 + 250 = 295.
    QTest::newRow("metade ímpar trunca") << QVector<TProdutoCalculo> {Componente(5, 91, 0, 1)} << 295;
}

void TestCalculoQuadro::tamanho()
{
    QFETCH(QVector<TProdutoCalculo>, produtos);
    QFETCH(int, tamanho);
    const TResultadoTamanho r = CalcularTamanhoQuadro(produtos);
    QCOMPARE(r.Tamanho, tamanho);
    QCOMPARE(r.Texto, QStringLiteral("Resultado: Tamanho aproximado de %1mm").arg(tamanho));
    QCOMPARE(r.Sugestao.Condicao.Parametros.first().Valor.toInt(), tamanho);
    QVERIFY(r.Sugestao.Condicao.Texto.contains(QStringLiteral("categoriaID = 1")));
    QVERIFY(r.Sugestao.Ordem.startsWith(QStringLiteral("PROD.tamanhoAltura ASC")));
}

void TestCalculoQuadro::categorias()
{
    const QVector<TProdutoCalculo> lista {Disjuntor(10), Quadro(600)};
    QVERIFY(ExisteCategoria(lista, CategoriaQuadro));
    QVERIFY(!ExisteCategoria(lista, CategoriaBarramento));
    QVERIFY(!ExisteCategoria({}, CategoriaQuadro));
}

QTEST_GUILESS_MAIN(TestCalculoQuadro)
#include "tst_calculoquadro.moc"
