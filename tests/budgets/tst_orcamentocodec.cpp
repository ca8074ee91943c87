#include "budgets/uListaCodec.h"
#include "core/uAplicacao.h"
#include "tests/support/MainTeste.h"

class TestOrcamentoCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void custosAdicionais_data();
    void custosAdicionais();
    void separadoresDigitadosSaoRetirados();
    void listasDeTexto();
    void circuitos();
};

void TestOrcamentoCodec::custosAdicionais_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<double>("ultimoValor");
    QTest::newRow("vazio") << "" << 0 << 0.0;
    QTest::newRow("uma") << "1|Frete|2|0" << 1 << 0.0;
    QTest::newRow("vírgula decimal") << "1|Frete|2,5|0;2|Seguro|0|150,75" << 2 << 150.75;
    QTest::newRow("campos a menos") << "1|Frete|2;2|Seguro|0|150" << 1 << 150.0;
    QTest::newRow("campos a mais") << "1|Frete|2|0|x;2|Seguro|0|150" << 1 << 150.0;
    QTest::newRow("número ilegível") << "1|Frete|dois|0;2|Seguro|0|150" << 1 << 150.0;
    QTest::newRow("agrupamento recusado") << "1|Frete|0|1.500,00;2|Seguro|0|150" << 1 << 150.0;
    QTest::newRow("ponto e vírgula final") << "1|Frete|2|0;" << 1 << 0.0;
    QTest::newRow("só separadores") << ";;|;" << 0 << 0.0;
}

void TestOrcamentoCodec::custosAdicionais()
{
    QFETCH(QString, texto);
    QFETCH(int, linhas);
    QFETCH(double, ultimoValor);
    const QList<TCustoAdicional> lista = DecodificarCustosAdicionais(texto);
    QCOMPARE(lista.size(), linhas);
    if (linhas > 0)
        QCOMPARE(lista.last().Valor, ultimoValor);
    // What was read is written back the same way.
    QCOMPARE(DecodificarCustosAdicionais(CodificarCustosAdicionais(lista)), lista);
}

void TestOrcamentoCodec::separadoresDigitadosSaoRetirados()
{
    const QList<TCustoAdicional> custos {{1, QStringLiteral("Frete; ida|volta"), 2.5, 10.25},
                                         {2, QStringLiteral("Seguro"), 0, 1234.5}};
    const QString texto = CodificarCustosAdicionais(custos);
    QCOMPARE(texto, QStringLiteral("1|Frete idavolta|2,5|10,25;2|Seguro|0|1234,5"));
    const QList<TCustoAdicional> lidos = DecodificarCustosAdicionais(texto);
    QCOMPARE(lidos.size(), 2);
    QCOMPARE(lidos[0].Descricao, QStringLiteral("Frete idavolta"));
    QCOMPARE(lidos[1].Valor, 1234.5);
    QCOMPARE(TListaCodec::Campo("a;b|c"), QStringLiteral("abc"));
}

void TestOrcamentoCodec::listasDeTexto()
{
    const QList<TTopicoCustom> topicos {{"Garantia", "12 meses"}, {"Frete", "CIF; por conta | do cliente"}};
    QCOMPARE(CodificarTopicos(topicos), QStringLiteral("Garantia|12 meses;Frete|CIF por conta  do cliente"));
    QCOMPARE(DecodificarTopicos(CodificarTopicos(topicos)).size(), 2);
    QCOMPARE(DecodificarTopicos("Garantia|12 meses;malformada;Prazo|30 dias").size(), 2);

    const QList<TFotoMontagem> fotos {{"Frente", "Foto_ABC.jpg"}, {"", "Foto_DEF.png"}};
    QCOMPARE(DecodificarFotos(CodificarFotos(fotos)), fotos);
    QVERIFY(DecodificarFotos(QString()).isEmpty());
}

void TestOrcamentoCodec::circuitos()
{
    const QList<TCircuito> c {{"C1", "Iluminação", 8}, {"C2", "Tomadas", 10}};
    QCOMPARE(CodificarCircuitos(c), QStringLiteral("C1|Iluminação|8;C2|Tomadas|10"));
    QCOMPARE(DecodificarCircuitos(CodificarCircuitos(c)), c);
    QCOMPARE(DecodificarCircuitos("C1|Iluminação|8;C2|Tomadas|grande;C3|Reserva|9").size(), 2);
}

TAVOLITE_TEST_MAIN(TestOrcamentoCodec)
#include "tst_orcamentocodec.moc"
