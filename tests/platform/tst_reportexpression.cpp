/*
 * Runs ReportExpression over tables of expressions and compares the outcome with a known value, a
 * known error or a size bound. Each data method fills the rows for the method of the same name
 * without the suffix, which parses the text, checks isValid() and then evaluates. Names in an
 * expression are answered by a small context holding three dataset rows and a fixed set of
 * variables. For a sum the control comes back into that context, which evaluates the argument once
 * per row. The last pair of methods feeds very long or deeply nested text and also checks the list
 * of names and the memory used.
 */
#include "platform/ReportExpression.h"
#include "tests/support/LimitesTeste.h"

#include <QTest>

namespace {

// Names read by the expressions: a few variables and a three-row dataset "Ds" with field V.
class Contexto : public ReportExpression::Context
{
public:
    // Row that the DS names read, valid from 0 to 2. It is 0 outside a sum, so a plain [Ds.V]
    // gives 10; aggregate() moves it and has to put it back.
    int linha = 0;
    QVariant value(const QString &name) override
    {
        // Upper-casing makes the lookup ignore case, so "total" finds TOTAL and "Ds.V" finds DS.V.
        // The names compared below must therefore be written in upper case.
        const QString n = name.toUpper();
        if (n == QLatin1String("DS.V"))
            return QList<double> {10, 2.5, 7}.at(linha);
        if (n == QLatin1String("DS.NOME"))
            return QStringList {"a", "b", "c"}.at(linha);
        static const QHash<QString, QVariant> vars = {
            {"N_ORCAMENTO", QStringLiteral("2405-17")},
            {"REVISAO", 2},
            {"TOTAL", 1234.5},
            {"TEXTO_NUMERO", QStringLiteral("1.234,50")},
            {"VAZIO", QString()},
            {"LIGADO", true},
            {"DESLIGADO", false},
            {"ZERO", 0},
        };
        // An unknown name gives an invalid QVariant and raises no error. The rows with [NAO_HA]
        // expect it to count as 0 in a sum and to equal an empty text.
        return vars.value(n);
    }
    bool aggregate(const QString &function, const ReportExpression &argument, QVariant *result, QString *error) override
    {
        // The argument is evaluated with this same object as its context, so value() sees the row
        // being moved: SOMA(Ds.V) is 10 + 2.5 + 7 = 19.5 and SOMA([Ds.V] * 2) is 20 + 5 + 14 = 39.
        double soma = 0;
        for (linha = 0; linha < 3; ++linha)
            soma += argument.evaluate(*this, error).toDouble();
        // The loop leaves the row at 3, past the end of both lists, so it is rewound before a
        // field outside the sum is read.
        linha = 0;
        *result = soma;
        // The comparison is case-sensitive, so the row written with "soma(" passes only if the
        // name arrives here in upper case.
        return function == QLatin1String("SOMA");
    }
};

} // namespace

class TestReportExpression : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valores_data();
    void valores();
    void erros_data();
    void erros();
    void referencias();
    void entradasPatologicas_data();
    void entradasPatologicas();
};

void TestReportExpression::valores_data()
{
    QTest::addColumn<QString>("expressao");
    QTest::addColumn<QVariant>("esperado");
    QTest::newRow("número") << "42" << QVariant(42.0);
    QTest::newRow("decimal") << "2.5" << QVariant(2.5);
    QTest::newRow("precedência") << "1 + 2 * 3" << QVariant(7.0);
    QTest::newRow("parênteses") << "(1 + 2) * 3" << QVariant(9.0);
    QTest::newRow("aninhados") << "((2 - 5) * (1 + 1)) / 4" << QVariant(-1.5);
    QTest::newRow("menos unário") << "-[TOTAL] + 1234.5" << QVariant(0.0);
    // Grouping from the left gives (10 - 3) - 2 = 5; from the right it would give 9. The division
    // below tells the two apart in the same way, 3 against 12.
    QTest::newRow("subtração à esquerda") << "10 - 3 - 2" << QVariant(5.0);
    QTest::newRow("divisão à esquerda") << "24 / 4 / 2" << QVariant(3.0);
    QTest::newRow("variável entre colchetes") << "[TOTAL] * 2" << QVariant(2469.0);
    QTest::newRow("variável sem colchetes") << "total / 2" << QVariant(617.25);
    QTest::newRow("campo") << "[Ds.V] * 4" << QVariant(40.0);
    // The text "1.234,50" is read with the dot as thousands separator and the comma as decimal
    // mark, so it counts as 1234.5.
    QTest::newRow("texto com número pt_BR") << "[TEXTO_NUMERO] * 2" << QVariant(2469.0);
    QTest::newRow("ausente conta zero") << "[NAO_HA] + 1" << QVariant(1.0);
    QTest::newRow("texto") << "'Orçamento'" << QVariant(QStringLiteral("Orçamento"));
    QTest::newRow("apóstrofo dobrado") << "'d''Ávila'" << QVariant(QStringLiteral("d'Ávila"));
    QTest::newRow("aspas duplas") << "\"a\"" << QVariant(QStringLiteral("a"));
    QTest::newRow("junta com &") << "'Nº ' & [N_ORCAMENTO] & ' (RV-' & [REVISAO] & ')'"
                                 << QVariant(QStringLiteral("Nº 2405-17 (RV-2)"));
    // With a text that is no number on one side, + joins instead of adding, and the number is
    // written with a decimal comma. The next row keeps + as a sum when both sides are numbers.
    QTest::newRow("junta com + e texto") << "'Total: ' + [TOTAL]" << QVariant(QStringLiteral("Total: 1234,5"));
    QTest::newRow("soma de números não junta") << "[REVISAO] + 1" << QVariant(3.0);
    QTest::newRow("igual número") << "[REVISAO] = 2" << QVariant(true);
    // Compared as numbers: as texts, "1.234,50" and 1234.5 would differ.
    QTest::newRow("igual número em texto") << "[TEXTO_NUMERO] = 1234.5" << QVariant(true);
    QTest::newRow("diferente texto vazio") << "[VAZIO] <> ''" << QVariant(false);
    QTest::newRow("ausente igual vazio") << "[NAO_HA] = ''" << QVariant(true);
    QTest::newRow("!=") << "[N_ORCAMENTO] != '2405-17'" << QVariant(false);
    QTest::newRow("menor") << "[TOTAL] < 2000" << QVariant(true);
    QTest::newRow("menor ou igual") << "2 <= [REVISAO]" << QVariant(true);
    QTest::newRow("maior") << "[Ds.V] > 10" << QVariant(false);
    QTest::newRow("maior ou igual") << "[Ds.V] >= 10" << QVariant(true);
    QTest::newRow("texto em ordem") << "'abacaxi' < 'banana'" << QVariant(true);
    // The comparison binds tighter than &&, so this is [LIGADO] && (2 = 2).
    QTest::newRow("e") << "[LIGADO] && [REVISAO] = 2" << QVariant(true);
    QTest::newRow("e falso") << "[LIGADO] && [DESLIGADO]" << QVariant(false);
    QTest::newRow("ou") << "[DESLIGADO] || [ZERO] = 0" << QVariant(true);
    QTest::newRow("palavras") << "not [DESLIGADO] and ([LIGADO] or false)" << QVariant(true);
    QTest::newRow("negação") << "![DESLIGADO]" << QVariant(true);
    // Negation is weaker than the comparison: !(2 = 3) is true, while (!2) = 3 would set a boolean
    // against 3.
    QTest::newRow("negação da comparação") << "! [REVISAO] = 3" << QVariant(true);
    // && binds tighter than ||: true || (false && false) is true, while plain left-to-right
    // grouping would end in false.
    QTest::newRow("ou antes de e") << "true || false && false" << QVariant(true);
    QTest::newRow("soma de campo") << "SOMA(Ds.V)" << QVariant(19.5);
    QTest::newRow("soma de expressão") << "soma([Ds.V] * 2) + 1" << QVariant(40.0);
    QTest::newRow("soma dentro de texto") << "'Total ' & SOMA(Ds.V)" << QVariant(QStringLiteral("Total 19,5"));
    QTest::newRow("campo de texto") << "[Ds.NOME] = 'a'" << QVariant(true);
}

void TestReportExpression::valores()
{
    QFETCH(QString, expressao);
    QFETCH(QVariant, esperado);
    const ReportExpression e = ReportExpression::parse(expressao);
    QVERIFY2(e.isValid(), qPrintable(e.errorString()));
    Contexto c;
    QString erro;
    const QVariant v = e.evaluate(c, &erro);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    // Comparing as doubles lets a result held in an integer QVariant match too. Booleans and texts
    // go through the comparison of QVariant itself.
    if (esperado.typeId() == QMetaType::Double)
        QCOMPARE(v.toDouble(), esperado.toDouble());
    else
        QCOMPARE(v, esperado);
}

void TestReportExpression::erros_data()
{
    // syntax: the parse fails; otherwise the evaluation fails and answers a null value
    QTest::addColumn<QString>("expressao");
    QTest::addColumn<bool>("sintaxe");
    // A fragment that the message has to contain, not the whole message, so wording around it can
    // change freely.
    QTest::addColumn<QString>("motivo");
    QTest::newRow("vazia") << "" << true << "vazia";
    QTest::newRow("parêntese aberto") << "(1 + 2" << true << "falta \")\"";
    QTest::newRow("parêntese sobrando") << "1 + 2)" << true << "inesperado";
    QTest::newRow("operador no fim") << "1 +" << true << "incompleta";
    QTest::newRow("dois operadores") << "1 * / 2" << true << "inesperado";
    QTest::newRow("texto sem fim") << "'abc" << true << "aspas";
    QTest::newRow("colchete sem fim") << "[TOTAL * 2" << true << "\"]\"";
    QTest::newRow("colchete vazio") << "[] + 1" << true << "sem nome";
    QTest::newRow("número malformado") << "1.2.3" << true << "número inválido";
    QTest::newRow("caractere estranho") << "2 # 3" << true << "\"#\"";
    QTest::newRow("função desconhecida") << "MEDIA(Ds.V)" << true << "MEDIA";
    QTest::newRow("soma sem argumento") << "SOMA()" << true << "argumento";
    QTest::newRow("soma com dois") << "SOMA(Ds.V, 2)" << true << "argumento";
    // The limit on nesting has to answer before the missing ")" does, since the row expects the
    // message about depth.
    QTest::newRow("aninhamento sem fim") << QString(5000, QLatin1Char('(')) + "1" << true << "aninhada";
    QTest::newRow("negação sem fim") << QString(5000, QLatin1Char('!')) + "1" << true << "aninhada";
    QTest::newRow("divisão por zero") << "[TOTAL] / [ZERO]" << false << "divisão por zero";
    QTest::newRow("texto vezes número") << "[N_ORCAMENTO] * 2" << false << "não é um número";
    QTest::newRow("menos de texto") << "-'abc'" << false << "não é um número";
}

void TestReportExpression::erros()
{
    QFETCH(QString, expressao);
    QFETCH(bool, sintaxe);
    QFETCH(QString, motivo);
    const ReportExpression e = ReportExpression::parse(expressao);
    // Rows that fail only on evaluation must still parse, so validity is the exact opposite of
    // this column.
    QCOMPARE(!e.isValid(), sintaxe);
    Contexto c;
    QString erro;
    // An expression that failed to parse is evaluated as well: it must give a null value and pass
    // its parse error on through the pointer.
    const QVariant v = e.evaluate(c, &erro);
    QVERIFY(v.isNull());
    QVERIFY2(erro.contains(motivo), qPrintable(erro));
    if (sintaxe)
        QCOMPARE(e.errorString(), erro);
}

void TestReportExpression::referencias()
{
    // The expected list pins four rules: names come in order of first appearance, a repeated one
    // is listed once, those inside SOMA count with or without brackets, and the quoted 'C' is text
    // rather than a name. The original spelling of Ds.V is kept.
    const ReportExpression e = ReportExpression::parse(QStringLiteral("[A] + SOMA(Ds.V * B) & 'C' & [A]"));
    QCOMPARE(e.references(), QStringList({"A", "Ds.V", "B"}));
}

void TestReportExpression::entradasPatologicas_data()
{
    // valid: parses; esperado: the value (an invalid QVariant when any value will do)
    QTest::addColumn<QString>("expressao");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QVariant>("esperado");
    // Builds a chain of the given number of terms: the first piece, then the second repeated one
    // time less. For 30000 terms that is "1" and 29999 times "+1", which adds up to 30000.
    const auto cadeia = [](const char *primeiro, const char *resto, int termos) -> QString {
        return QString::fromLatin1(primeiro) + QString::fromLatin1(resto).repeated(termos - 1);
    };
    QTest::newRow("soma de 30 000 termos") << cadeia("1", "+1", 30000) << true << QVariant(30000.0);
    QTest::newRow("soma de 400 000 termos") << cadeia("1", "+1", 400000) << true << QVariant(400000.0);
    QTest::newRow("400 000 produtos") << cadeia("1", "*1", 400000) << true << QVariant(1.0);
    QTest::newRow("subtrações alternadas") << cadeia("0", "-1+1", 100000) << true << QVariant(0.0);
    QTest::newRow("100 000 e") << cadeia("true", " && true", 100000) << true << QVariant(true);
    QTest::newRow("100 000 ou") << cadeia("false", " or false", 100000) << true << QVariant(false);
    QTest::newRow("100 000 textos juntados")
        << cadeia("'a'", "&'a'", 100000) << true << QVariant(QString(100000, QLatin1Char('a')));
    // Names X0 to X29999 are unknown to the context and count as 0, so the sum stays at the 10 of
    // Ds.V while the list of names grows to 30001.
    QString nomes = QStringLiteral("Ds.V");
    for (int i = 0; i < 30000; ++i)
        nomes += QStringLiteral("+X%1").arg(i);
    QTest::newRow("30 000 nomes distintos") << nomes << true << QVariant(10.0);
    QTest::newRow("soma aninhada 100 000 vezes")
        << QStringLiteral("SOMA(").repeated(100000) + "Ds.V" + QString(100000, QLatin1Char(')')) << false << QVariant();
    QTest::newRow("100 000 parênteses") << QString(100000, QLatin1Char('(')) + "1" + QString(100000, QLatin1Char(')'))
                                        << false << QVariant();
    QTest::newRow("100 000 sinais") << QString(100000, QLatin1Char('-')) + "1" << false << QVariant();
    // A comparison cannot be followed by another one, so 1=1=1 and longer chains are refused by
    // the parser.
    QTest::newRow("comparações encadeadas") << cadeia("1", "=1", 1000) << false << QVariant();
    QTest::newRow("texto de 1 MB") << "'" + QString(1 << 20, QLatin1Char('a')) + "'" << true
                                   << QVariant(QString(1 << 20, QLatin1Char('a')));
    QTest::newRow("aspas sem fim de 1 MB") << "'" + QString(1 << 20, QLatin1Char('a')) << false << QVariant();
    QTest::newRow("100 000 colchetes") << QString(100000, QLatin1Char('[')) << false << QVariant();
    // 1 followed by 400 zeros is beyond the largest double, about 1.8e308, so the literal itself
    // is refused.
    QTest::newRow("número de 400 dígitos") << "1" + QString(400, QLatin1Char('0')) << false << QVariant();
    // Here the literal 1e300 fits and the text parses. Nine products by 10 reach 1e309, past the
    // range of a double; evaluation must report no error, and the value is left unchecked.
    QTest::newRow("estouro no produto") << "1" + QString(300, QLatin1Char('0')) + QStringLiteral("*10").repeated(9)
                                        << true << QVariant();
}

void TestReportExpression::entradasPatologicas()
{
    QFETCH(QString, expressao);
    QFETCH(bool, valida);
    QFETCH(QVariant, esperado);
    // Declared outside the inner block so that it outlives the expression and the freeing of the
    // tree falls within its lifetime.
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    {
        const ReportExpression e = ReportExpression::parse(expressao);
        QCOMPARE(e.isValid(), valida);
        Contexto c;
        QString erro;
        const QVariant v = e.evaluate(c, &erro);
        // Ties evaluation to parsing: a row that parses must also evaluate without an error, and a
        // refused one must report something.
        QCOMPARE(erro.isEmpty(), valida);
        if (esperado.isValid())
            QCOMPARE(v, esperado);
        // A name takes at least one character of the text, so the list can never be longer than
        // the expression.
        QVERIFY(e.references().size() <= expressao.size());
        // The QByteArray on the right makes this compare the characters of the tag instead of two
        // pointers.
        if (QTest::currentDataTag() == QByteArrayLiteral("30 000 nomes distintos"))
            QCOMPARE(e.references().size(), 30001);
    } // the tree is freed here, as a template being checked frees it
    QVERIFY(PicoMemoriaMiB() < LimiteMemoriaMiB);
}

QTEST_GUILESS_MAIN(TestReportExpression)
#include "tst_reportexpression.moc"
