/*
 * Pins down the results of free helper functions for Brazilian documents, money, dates, text,
 * GUIDs, folders, files in use and help screens. Many checks are table driven: a slot ending in
 * _data declares columns and rows, and Qt Test runs the slot of the same name once per row,
 * fetching the columns by name and comparing. The remaining slots do their checks in a single
 * pass. A few replace process-wide state (default locale, clock, file opener, help viewer) and
 * reset it at the end, so that later slots are not affected.
 */
#include "core/uFuncoes.h"
#include "core/uRelogio.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Qt Test finds the tests through the meta-object, so a new one must be declared in this slot
// section. Column names and types in a _data slot have to match the QFETCH calls of its partner.
class TestFuncoes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validarCPF_data();
    void validarCPF();
    void validarCNPJ_data();
    void validarCNPJ();
    void formatarCPFCNPJ_data();
    void formatarCPFCNPJ();
    void removerAcentos_data();
    void removerAcentos();
    void formatarValor_data();
    void formatarValor();
    void formatarValorIgnoraLocaleDoProcesso();
    void textoParaValor_data();
    void textoParaValor();
    void textoParaInteiro_data();
    void textoParaInteiro();
    void arredondarPar_data();
    void arredondarPar();
    void dividirEmParcelas_data();
    void dividirEmParcelas();
    void paginacao_data();
    void paginacao();
    void dataVazia_data();
    void dataVazia();
    void dataValida_data();
    void dataValida();
    void formatarDatas();
    void preencher_data();
    void preencher();
    void obterParteTexto_data();
    void obterParteTexto();
    void obterParteTextoIndiceForaDosLimites();
    void qtdeLinhas_data();
    void qtdeLinhas();
    void primeiroNome_data();
    void primeiroNome();
    void caractereNaPosicao();
    void porcentagens();
    void existeInteiro();
    void gerarGUID();
    void pastas_data();
    void pastas();
    void arquivoEmUso();
    void abrirEExecutarPeloAbridor();
    void exibirAjuda();
};

// The check digits are weighted sums modulo 11. For 529982247 the weights 10 to 2 give 295, and
// 2950 mod 11 is 2; with that digit appended, weights 11 to 2 give 347, and 3470 mod 11 is 5,
// hence the ending 25.
void TestFuncoes::validarCPF_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::newRow("numeros") << "52998224725" << true;
    QTest::newRow("mascarado") << "529.982.247-25" << true;
    QTest::newRow("outro valido") << "111.444.777-35" << true;
    QTest::newRow("primeiro digito errado") << "529.982.247-35" << false;
    QTest::newRow("segundo digito errado") << "529.982.247-26" << false;
    QTest::newRow("dez digitos") << "5299822472" << false;
    // Surplus digits do not invalidate the number: only the first eleven are judged.
    QTest::newRow("digitos a mais ignorados") << "52998224725999" << true;
    // Equal digits satisfy the arithmetic: nine ones sum to 54, and 540 mod 11 is 1; the second
    // sum is 65, and 650 mod 11 is 1 again. No extra rule rejects them.
    QTest::newRow("onze iguais passam") << "11111111111" << true;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("letras") << "abc.def.ghi-jk" << false;
}

void TestFuncoes::validarCPF()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QCOMPARE(ValidarCPF(texto), valido);
}

void TestFuncoes::validarCNPJ_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    // The weights run 5 to 2, then 9 to 2. For 112223330001 they give 102, remainder 3 by 11, so
    // the first digit is 11 - 3 = 8. The second pass starts at weight 6 and gives 120, remainder
    // 10, digit 1.
    QTest::newRow("numeros") << "11222333000181" << true;
    QTest::newRow("mascarado") << "11.222.333/0001-81" << true;
    QTest::newRow("digito errado") << "11.222.333/0001-82" << false;
    QTest::newRow("treze digitos") << "1122233300018" << false;
    QTest::newRow("digitos a mais ignorados") << "11222333000181777" << true;
    QTest::newRow("zeros") << "00000000000000" << true;
    // A letter counts as its ASCII code minus 48, so A is 17. 12ABC34501DE sums to 459, remainder
    // 8, digit 3; the second sum is 424, remainder 6, digit 5. Lower case must be raised first,
    // since 'a' would count 49.
    QTest::newRow("alfanumerico mascarado") << "12.ABC.345/01DE-35" << true;
    QTest::newRow("alfanumerico sem mascara") << "12ABC34501DE35" << true;
    QTest::newRow("alfanumerico minusculo") << "12.abc.345/01de-35" << true;
    QTest::newRow("alfanumerico so letras") << "ABCDEFGHIJKL80" << true;
    QTest::newRow("alfanumerico digito errado") << "12.ABC.345/01DE-36" << false;
    QTest::newRow("alfanumerico letra trocada") << "12.ABD.345/01DE-35" << false;
    QTest::newRow("verificador com letra") << "12ABC34501DE3A" << false;
    QTest::newRow("alfanumerico curto") << "12ABC34501DE3" << false;
    // With the four letters of the label the text has eighteen usable characters, so the number
    // has to be recognised by its digits alone.
    QTest::newRow("texto antes do numerico") << "CNPJ: 11.222.333/0001-81" << true;
    // The digits alone are 12345678909, a valid CPF, yet the text must be read as a CNPJ of
    // fourteen characters.
    QTest::newRow("alfanumerico com onze digitos") << "1A.B2C.345/6789-09" << true;
    QTest::newRow("vazio") << "" << false;
}

void TestFuncoes::validarCNPJ()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QCOMPARE(ValidarCNPJ(texto), valido);
}

// The cleaned length picks the mask: eleven digits give a CPF, fourteen characters a CNPJ with its
// letters raised. What fits neither returns empty text. Surplus digits are refused here, although
// the validators ignore them.
void TestFuncoes::formatarCPFCNPJ_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("cpf") << "52998224725"
                         << "529.982.247-25";
    QTest::newRow("cpf ja mascarado") << "529.982.247-25"
                                      << "529.982.247-25";
    QTest::newRow("cnpj") << "11222333000181"
                          << "11.222.333/0001-81";
    QTest::newRow("cnpj alfanumerico") << "12abc34501de35"
                                       << "12.ABC.345/01DE-35";
    QTest::newRow("cnpj alfanumerico mascarado") << "12.ABC.345/01DE-35"
                                                 << "12.ABC.345/01DE-35";
    QTest::newRow("doze digitos") << "112223330001"
                                  << "";
    QTest::newRow("dez digitos") << "5299822472"
                                 << "";
    QTest::newRow("quinze digitos") << "112223330001811"
                                    << "";
    QTest::newRow("onze com letra") << "5299822472A"
                                    << "";
    QTest::newRow("verificador com letra") << "12ABC34501DE3A"
                                           << "";
    QTest::newRow("cpf com texto antes") << "CPF 529.982.247-25"
                                         << "529.982.247-25";
    QTest::newRow("cnpj com texto antes") << "CNPJ: 11.222.333/0001-81"
                                          << "11.222.333/0001-81";
    QTest::newRow("alfanumerico com onze digitos") << "1AB2C3456789-09"
                                                   << "1A.B2C.345/6789-09";
    // Formatting does not verify the check digits: 35 would be right for this base, yet 36 gets
    // its mask.
    QTest::newRow("alfanumerico com verificador errado") << "12.ABC.345/01DE-36"
                                                         << "12.ABC.345/01DE-36";
    QTest::newRow("vazio") << ""
                           << "";
}

void TestFuncoes::formatarCPFCNPJ()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarCPFCNPJ(texto), esperado);
}

void TestFuncoes::removerAcentos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("Ação") << "Ação"
                          << "Acao";
    QTest::newRow("minusculas") << "áàâãéêíóôõúüç"
                                << "aaaaeeiooouuc";
    QTest::newRow("maiusculas") << "ÁÀÂÃÉÊÍÓÔÕÚÜÇ"
                                << "AAAAEEIOOOUUC";
    // Ø and Ł have no canonical decomposition in Unicode, so stripping combining marks alone would
    // leave them unchanged; they need a mapping of their own.
    QTest::newRow("outras latinas") << "Ñandú Øre Łódź"
                                    << "Nandu Ore Lodz";
    QTest::newRow("ascii intacto") << "Rua 7, nº 12 - (A/B) 100%"
                                   << "Rua 7, no 12 - (A/B) 100%";
    QTest::newRow("caixa mantida") << "SÃO João"
                                   << "SAO Joao";
    // Without an ASCII form a character stays as it is: "мир" must not find "лес".
    QTest::newRow("grego") << "αβ"
                           << "αβ";
    QTest::newRow("cirilico") << "мир лес"
                              << "мир лес";
    // This letter decomposes into и plus a breve. The base is not ASCII, so the breve must stay,
    // or the text would turn into a different letter.
    QTest::newRow("cirilico com acento") << "й"
                                         << "й";
    QTest::newRow("ideograma") << "電x"
                               << "電x";
    QTest::newRow("fora do plano basico") << "a😀b"
                                          << "a😀b";
    // Canonical decomposition would split this syllable into separate jamo, and the result would
    // no longer equal the input.
    QTest::newRow("hangul inteiro") << "한"
                                    << "한";
    QTest::newRow("latina e cirilica") << "Ação мир"
                                       << "Acao мир";
    QTest::newRow("marca solta some") << QString("e") + QChar(0x0301) << "e";
    QTest::newRow("vazio") << ""
                           << "";
}

void TestFuncoes::removerAcentos()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(RemoverAcentos(texto), esperado);
}

void TestFuncoes::formatarValor_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("milhar") << 1234.5 << "1.234,50";
    QTest::newRow("negativo") << -1234.5 << "-1.234,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("milhoes") << 1234567.891 << "1.234.567,89";
    QTest::newRow("centavos") << 0.07 << "0,07";
    // The value rounds to zero at two places and the minus sign must vanish with it; "-0,00" would
    // fail.
    QTest::newRow("negativo que arredonda a zero") << -0.001 << "0,00";
    QTest::newRow("cem") << 100.0 << "100,00";
}

void TestFuncoes::formatarValor()
{
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarValor(valor), esperado);
}

// Formatting and parsing must bring their own Brazilian separators. If they followed the default
// locale, the C locale set here would put a decimal point in the text and misread "1.234,56".
void TestFuncoes::formatarValorIgnoraLocaleDoProcesso()
{
    const QLocale antes;
    QLocale::setDefault(QLocale::c());
    const QString texto = FormatarValor(1234.5);
    const double valor = TextoParaValor(QStringLiteral("1.234,56"));
    // Restored before the comparisons, because a failing QCOMPARE returns from the slot at once
    // and would leave the C locale in force for later tests.
    QLocale::setDefault(antes);
    QCOMPARE(texto, QStringLiteral("1.234,50"));
    QCOMPARE(valor, 1234.56);
}

// Currency sign, percent sign, thousands dots and minus sign are all dropped before parsing, so
// "R$ 1.234,56" is read as 1234,56 and "-5,00" as 5. A dot is not taken as a decimal point:
// "1.000" is one thousand. Two commas leave no valid number, and the result is 0.
void TestFuncoes::textoParaValor_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("esperado");
    QTest::newRow("vazio") << "" << 0.0;
    QTest::newRow("reais") << "R$ 1.234,56" << 1234.56;
    QTest::newRow("milhoes") << "1.234.567,89" << 1234567.89;
    QTest::newRow("porcentagem") << "12,5%" << 12.5;
    QTest::newRow("negativo perde o sinal") << "-5,00" << 5.0;
    QTest::newRow("sem digitos") << "abc" << 0.0;
    QTest::newRow("inteiro") << "42" << 42.0;
    QTest::newRow("duas virgulas") << "1,2,3" << 0.0;
    QTest::newRow("pontos de milhar sem decimais") << "1.000" << 1000.0;
}

void TestFuncoes::textoParaValor()
{
    QFETCH(QString, texto);
    QFETCH(double, esperado);
    QCOMPARE(TextoParaValor(texto), esperado);
}

void TestFuncoes::textoParaInteiro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("esperado");
    QTest::newRow("vazio") << "" << 0;
    QTest::newRow("sem digitos") << "abc" << 0;
    QTest::newRow("misturado") << "12a3" << 123;
    QTest::newRow("negativo perde o sinal") << "-7" << 7;
    // Beyond the int maximum of 2147483647 the result is 0, neither cut nor wrapped, so a caller
    // cannot tell it from a real zero.
    QTest::newRow("grande demais") << "99999999999" << 0;
}

void TestFuncoes::textoParaInteiro()
{
    QFETCH(QString, texto);
    QFETCH(int, esperado);
    QCOMPARE(TextoParaInteiro(texto), esperado);
}

// Ties go to the even neighbour: 0.125 gives 0.12, but 0.135 gives 0.14. Past the half, as in
// 0.1251, the value simply goes up. QCOMPARE allows doubles a small relative tolerance that
// shrinks to nothing at zero, so the rows expecting 0.0 need an exact zero.
void TestFuncoes::arredondarPar_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("casas");
    QTest::addColumn<double>("esperado");
    QTest::newRow("0.125 par abaixo") << 0.125 << 2 << 0.12;
    QTest::newRow("0.135 par acima") << 0.135 << 2 << 0.14;
    // The nearest double lies slightly below 2.675, so rounding the binary value would give 2.67.
    // The tie is judged on the decimal form instead: 7 is odd, so the result is 2.68.
    QTest::newRow("2.675 pelo decimal") << 2.675 << 2 << 2.68;
    QTest::newRow("1.005") << 1.005 << 2 << 1.0;
    QTest::newRow("1.015") << 1.015 << 2 << 1.02;
    QTest::newRow("100/3") << 100.0 / 3.0 << 2 << 33.33;
    QTest::newRow("200/3") << 200.0 / 3.0 << 2 << 66.67;
    QTest::newRow("alem da metade") << 0.1251 << 2 << 0.13;
    QTest::newRow("negativo") << -0.125 << 2 << -0.12;
    QTest::newRow("negativo impar") << -2.675 << 2 << -2.68;
    QTest::newRow("meio para zero") << 0.5 << 0 << 0.0;
    QTest::newRow("um e meio") << 1.5 << 0 << 2.0;
    // The last kept 9 is odd, so the tie goes up and the carry runs across the decimal point to
    // 10.00.
    QTest::newRow("vai um") << 9.995 << 2 << 10.0;
    QTest::newRow("minusculo") << 1e-20 << 2 << 0.0;
    QTest::newRow("inteiro intacto") << 100.0 << 2 << 100.0;
    QTest::newRow("grande") << 123456789.125 << 2 << 123456789.12;
    QTest::newRow("ruido binario") << 33.340000000000003 << 10 << 33.34;
}

void TestFuncoes::arredondarPar()
{
    QFETCH(double, valor);
    QFETCH(int, casas);
    QFETCH(double, esperado);
    QCOMPARE(ArredondarPar(valor, casas), esperado);
}

// The regular instalment is the total divided and rounded half to even, and the last one takes
// what remains. 200 in 3 gives 66.67 twice and 200 - 133.34 = 66.66, so the last can be the
// smaller one. One cent in 2 is a tie that goes to 0.00, leaving the whole cent for the last.
void TestFuncoes::dividirEmParcelas_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<double>("parcela");
    QTest::addColumn<double>("ultima");
    QTest::newRow("100 em 3") << 100.0 << 3 << 33.33 << 33.34;
    QTest::newRow("200 em 3") << 200.0 << 3 << 66.67 << 66.66;
    QTest::newRow("100 em 4 exato") << 100.0 << 4 << 25.0 << 25.0;
    QTest::newRow("um centavo em 2") << 0.01 << 2 << 0.0 << 0.01;
    QTest::newRow("0.25 em 2 par") << 0.25 << 2 << 0.12 << 0.13;
    QTest::newRow("1000.10 em 7") << 1000.10 << 7 << 142.87 << 142.88;
    QTest::newRow("uma parcela") << 59.9 << 1 << 59.9 << 59.9;
    QTest::newRow("zero parcelas") << 100.0 << 0 << 0.0 << 0.0;
}

void TestFuncoes::dividirEmParcelas()
{
    QFETCH(double, total);
    QFETCH(int, qtde);
    QFETCH(double, parcela);
    QFETCH(double, ultima);
    // Starts at a value that no row expects, so an output argument left unwritten is noticed, even
    // with zero instalments.
    double ultimaObtida = -1;
    QCOMPARE(DividirEmParcelas(total, qtde, ultimaObtida), parcela);
    QCOMPARE(ultimaObtida, ultima);
    // The instalments must add up to the total: 33.33 * 2 + 33.34 = 100. Rounding clears the
    // binary residue of the sum. Zero instalments add up to 0 and not to the total, hence the
    // condition.
    if (qtde > 0)
        QCOMPARE(ArredondarPar(parcela * (qtde - 1) + ultimaObtida, 2), total);
}

// A partly filled page counts, so 21 records at 10 make 3 pages. No records still make one page,
// and so does a page size of zero.
void TestFuncoes::paginacao_data()
{
    QTest::addColumn<int>("registros");
    QTest::addColumn<int>("porPagina");
    QTest::addColumn<int>("paginas");
    QTest::newRow("nenhum registro") << 0 << 10 << 1;
    QTest::newRow("21 registros") << 21 << 10 << 3;
    QTest::newRow("exato") << 20 << 10 << 2;
    QTest::newRow("um") << 1 << 50 << 1;
    QTest::newRow("pagina de zero") << 10 << 0 << 1;
}

void TestFuncoes::paginacao()
{
    QFETCH(int, registros);
    QFETCH(int, porPagina);
    QFETCH(int, paginas);
    QCOMPARE(QtdePaginas(registros, porPagina), paginas);
    // Pages and records count from 1: page 3 starts at (3 - 1) * 10 + 1 = 21.
    QCOMPARE(PrimeiroRegistroPagina(3, 10), 21);
    QCOMPARE(PrimeiroRegistroPagina(1, 50), 1);
}

// The day 30/12/1899 stands for "no date" whatever its time of day, and a null value counts the
// same. The very next day is already a real date.
void TestFuncoes::dataVazia_data()
{
    QTest::addColumn<QDateTime>("data");
    QTest::addColumn<bool>("vazia");
    QTest::newRow("zero meia-noite") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << true;
    QTest::newRow("zero com hora") << QDateTime(QDate(1899, 12, 30), QTime(15, 42, 7)) << true;
    QTest::newRow("dia seguinte") << QDateTime(QDate(1899, 12, 31), QTime(0, 0)) << false;
    QTest::newRow("hoje") << QDateTime(QDate(2026, 3, 14), QTime(9, 0)) << false;
    QTest::newRow("nula (coluna NULL)") << QDateTime() << true;
}

void TestFuncoes::dataVazia()
{
    QFETCH(QDateTime, data);
    QFETCH(bool, vazia);
    QCOMPARE(DataVazia(data), vazia);
    QCOMPARE(DataVazia(data.date()), vazia);
}

// Day and month may have one digit, the year two or none, and a time may follow. A bad time such
// as 25:00 rejects the whole text, even after a good date. The earliest date accepted is
// 31/12/1899, because the day before is the zero date.
void TestFuncoes::dataValida_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QDate>("data"); // what LerData reads from a valid text
    QTest::newRow("data") << "14/03/2026" << true << QDate(2026, 3, 14);
    QTest::newRow("com hora") << "14/03/2026 10:30" << true << QDate(2026, 3, 14);
    QTest::newRow("com segundos") << "14/03/2026 10:30:15" << true << QDate(2026, 3, 14);
    QTest::newRow("um digito") << "1/2/2026" << true << QDate(2026, 2, 1);
    QTest::newRow("ano com dois digitos") << "01/02/26" << true << QDate(2026, 2, 1);
    QTest::newRow("dia e mes") << "01/02" << true << QDate(2026, 2, 1);
    QTest::newRow("29 de fevereiro bissexto") << "29/02/2024" << true << QDate(2024, 2, 29);
    QTest::newRow("29 de fevereiro nao bissexto") << "29/02/2025" << false << QDate();
    QTest::newRow("31 de fevereiro") << "31/02/2024" << false << QDate();
    QTest::newRow("mes 13") << "01/13/2026" << false << QDate();
    QTest::newRow("hora invalida") << "14/03/2026 25:00" << false << QDate();
    QTest::newRow("data zero") << "30/12/1899" << false << QDate();
    QTest::newRow("antes da zero") << "01/01/1800" << false << QDate();
    QTest::newRow("dia seguinte a zero") << "31/12/1899" << true << QDate(1899, 12, 31);
    QTest::newRow("texto") << "amanhã" << false << QDate();
    QTest::newRow("vazio") << "" << false << QDate();
    QTest::newRow("mascara vazia") << "  /  /    " << false << QDate();
    QTest::newRow("formato iso") << "2026-03-14" << false << QDate();
}

void TestFuncoes::dataValida()
{
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QFETCH(QDate, data);
    // Fixes the current moment so that the results do not depend on the day of the run: "01/02"
    // has no year, and 2026 is expected for it.
    DefinirAgora(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
    QCOMPARE(DataValida(texto), valida);
    // The store reads the date through the same parser the check used: never one without the other.
    const QDate antes(2000, 1, 1);
    // Preloaded with a date that no row expects, to show that LerData leaves its output untouched
    // when it refuses the text.
    QDate lida = antes;
    QCOMPARE(LerData(texto, lida), valida);
    QCOMPARE(lida, valida ? data : antes);
    DefinirAgora(QDateTime());
}

void TestFuncoes::formatarDatas()
{
    QCOMPARE(FormatarDataSQL(QDate(2026, 3, 4)), QStringLiteral("2026-03-04"));
    QCOMPARE(FormatarData(QDate(2026, 3, 4)), QStringLiteral("04/03/2026"));
    QCOMPARE(FormatarDataSQL(QDate()), QString());
    QCOMPARE(DataZero(), QDate(1899, 12, 30));
}

// The width is a minimum: text longer than it comes back whole, not cut.
void TestFuncoes::preencher_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("esquerda");
    QTest::addColumn<QString>("direita");
    QTest::newRow("curto") << "ab" << 5 << "   ab"
                           << "ab   ";
    QTest::newRow("exato") << "abc" << 3 << "abc"
                           << "abc";
    QTest::newRow("mais longo") << "abcde" << 3 << "abcde"
                                << "abcde";
    QTest::newRow("vazio") << "" << 2 << "  "
                           << "  ";
}

void TestFuncoes::preencher()
{
    QFETCH(QString, texto);
    QFETCH(int, largura);
    QFETCH(QString, esquerda);
    QFETCH(QString, direita);
    QCOMPARE(PreencherEsquerda(texto, largura), esquerda);
    QCOMPARE(PreencherDireita(texto, largura), direita);
}

// Parts count from 0 and keep their blanks. Quotes matter only at the start of a part: there they
// hide delimiters, and a doubled quote inside stands for one. If the closing quote is absent, the
// part runs to the end of the text.
void TestFuncoes::obterParteTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("delimitador");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("simples") << "a|b|c"
                             << "|" << 1 << "b";
    QTest::newRow("brancos mantidos") << " a | b "
                                      << "|" << 1 << " b ";
    QTest::newRow("par de busca") << "Nome=nomeItem_NAOACENTO"
                                  << "=" << 1 << "nomeItem_NAOACENTO";
    QTest::newRow("campo vazio no meio") << "a;;c"
                                         << ";" << 1 << "";
    QTest::newRow("delimitador final") << "a;"
                                       << ";" << 1 << "";
    QTest::newRow("entre aspas com delimitador") << "\"a;b\";c"
                                                 << ";" << 0 << "a;b";
    QTest::newRow("depois das aspas") << "\"a;b\";c"
                                      << ";" << 1 << "c";
    QTest::newRow("aspas dobradas") << "\"diz \"\"oi\"\"\"|x"
                                    << "|" << 0 << "diz \"oi\"";
    QTest::newRow("aspas no meio ficam") << "a\"b|c"
                                         << "|" << 0 << "a\"b";
    QTest::newRow("aspas sem fechar") << "\"abc|d"
                                      << "|" << 0 << "abc|d";
}

void TestFuncoes::obterParteTexto()
{
    QFETCH(QString, texto);
    QFETCH(QString, delimitador);
    QFETCH(int, indice);
    QFETCH(QString, esperado);
    QCOMPARE(ObterParteTexto(indice, texto, delimitador.at(0)), esperado);
}

// "a|b|c" has the indices 0 to 2, so 3 and -1 throw instead of returning empty text, which would
// look like a blank part. Empty text has no parts, so even 0 is out of range.
void TestFuncoes::obterParteTextoIndiceForaDosLimites()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ObterParteTexto(3, QStringLiteral("a|b|c"), u'|'));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ObterParteTexto(-1, QStringLiteral("a|b|c"), u'|'));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ObterParteTexto(0, QString(), u'|'));
}

// LF, CR and CRLF each count as one break, and a break at the end adds no line: "a\r\nb\r\n" is 2,
// not 3 or 4.
void TestFuncoes::qtdeLinhas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linhas");
    QTest::newRow("vazio") << "" << 0;
    QTest::newRow("uma") << "abc" << 1;
    QTest::newRow("quebra final nao conta") << "abc\n" << 1;
    QTest::newRow("duas") << "a\nb" << 2;
    QTest::newRow("crlf") << "a\r\nb\r\n" << 2;
    QTest::newRow("cr") << "a\rb" << 2;
    QTest::newRow("linha vazia no meio") << "a\n\nb" << 3;
    QTest::newRow("so quebra") << "\n" << 1;
}

void TestFuncoes::qtdeLinhas()
{
    QFETCH(QString, texto);
    QFETCH(int, linhas);
    QCOMPARE(QtdeLinhas(texto), linhas);
}

// The name ends at the first blank; its first letter is raised and the others lowered, accents
// included. The text is not trimmed, so a leading blank yields an empty name.
void TestFuncoes::primeiroNome_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("nome composto") << "MARIA DA SILVA"
                                   << "Maria";
    QTest::newRow("acento") << "ÉLCIO souza"
                            << "Élcio";
    QTest::newRow("um nome") << "joão"
                             << "João";
    QTest::newRow("branco antes: nada antes dele") << " ana paula"
                                                   << "";
    QTest::newRow("vazio") << ""
                           << "";
}

void TestFuncoes::primeiroNome()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(PrimeiroNome(texto), esperado);
}

// Positions count from 1, unlike the indices of ObterParteTexto. Position 0 and one past the end
// return the third argument.
void TestFuncoes::caractereNaPosicao()
{
    QCOMPARE(CaractereNaPosicao(QStringLiteral("Ação"), 2, QStringLiteral("-")).toString(), QStringLiteral("ç"));
    QCOMPARE(CaractereNaPosicao(QStringLiteral("abc"), 4, QStringLiteral("-")).toString(), QStringLiteral("-"));
    QCOMPARE(CaractereNaPosicao(QStringLiteral("abc"), 0, QStringLiteral("-")).toString(), QStringLiteral("-"));
}

void TestFuncoes::porcentagens()
{
    QCOMPARE(ValorPorcentagem(200.0, 32.0), 64.0);
    QCOMPARE(CalcularPorcentagem(50.0, 200.0), 25.0);
    // A zero total gives infinity instead of an exception, so a caller that shows the percentage
    // has to reckon with it.
    QVERIFY(std::isinf(CalcularPorcentagem(1.0, 0.0)));
}

void TestFuncoes::existeInteiro()
{
    QVERIFY(ExisteInteiro({1, 5, 9}, 5));
    QVERIFY(!ExisteInteiro({1, 5, 9}, 4));
    QVERIFY(!ExisteInteiro({}, 0));
}

// Length 36 is 32 hexadecimal digits plus 4 hyphens, without the braces that QUuid writes by
// default. The first argument selects lower case; in the upper-case form only the digits are
// raised and the prefix keeps its own letters.
void TestFuncoes::gerarGUID()
{
    const QString minusculo = GerarGUID(true);
    QCOMPARE(minusculo.size(), 36);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                .match(minusculo)
                .hasMatch());
    const QString maiusculo = GerarGUID(false, QStringLiteral("LibImg_"));
    QVERIFY(QRegularExpression(QStringLiteral("^LibImg_[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                .match(maiusculo)
                .hasMatch());
    QVERIFY(GerarGUID(true) != GerarGUID(true));
}

// A trailing slash does not change the answer. The parent keeps its own final slash, and a name
// without a slash has an empty parent.
void TestFuncoes::pastas_data()
{
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("pai");
    QTest::addColumn<QString>("nome");
    QTest::newRow("com barra") << "/home/ana/doc_geral/"
                               << "/home/ana/"
                               << "doc_geral";
    QTest::newRow("sem barra") << "/home/ana/doc_geral"
                               << "/home/ana/"
                               << "doc_geral";
    QTest::newRow("relativa") << "doc_geral"
                              << ""
                              << "doc_geral";
}

void TestFuncoes::pastas()
{
    QFETCH(QString, pasta);
    QFETCH(QString, pai);
    QFETCH(QString, nome);
    QCOMPARE(ExtrairDiretorioPai(pasta), pai);
    QCOMPARE(ObterDiretorioPai(pasta), pai);
    QCOMPARE(ExtrairNomePasta(pasta), nome);
}

// Takes one file through its states: absent, closed, locked, released, and with a lock file beside
// it. That last state is not undone, so a check added after it would find the file in use.
void TestFuncoes::arquivoEmUso()
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("produtos.csv"));
    QVERIFY(!ArquivoEmUso(arquivo)); // missing
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a;b\n");
    }
    QVERIFY(!ArquivoEmUso(arquivo));

    // Another holder with an exclusive lock.
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    // The lock belongs to the open file description, so a second descriptor in this same process
    // can play the other holder. LOCK_NB makes the call fail at once instead of waiting.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    QVERIFY(ArquivoEmUso(arquivo));
    ::flock(fd, LOCK_UN);
    ::close(fd);
    QVERIFY(!ArquivoEmUso(arquivo));

    // The office suites' lock file beside it.
    QFile trava(dir.filePath(QStringLiteral(".~lock.produtos.csv#")));
    QVERIFY(trava.open(QIODevice::WriteOnly));
    trava.close();
    // The mere presence of the lock file is enough: it is empty and already closed here.
    QVERIFY(ArquivoEmUso(arquivo));
}

// The opener is a scripted recorder: abertos lists the requests in order, and aceitar decides
// whether they succeed. The list is compared before the refusals, so it holds just the first two
// requests.
void TestFuncoes::abrirEExecutarPeloAbridor()
{
    LimparRoteirosFormularios();
    AbridorRoteiro &gravador = AbridorTeste();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("orcamento.pdf"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    AbrirArquivo(QStringLiteral("https://viacep.com.br"));
    ExecutarArquivo(arquivo);
    QCOMPARE(gravador.abertos, (QStringList {QStringLiteral("https://viacep.com.br"), arquivo}));

    // AbrirArquivo keeps quiet on failure; ExecutarArquivo raises.
    gravador.aceitar = false;
    AbrirArquivo(arquivo);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ExecutarArquivo(arquivo));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ExecutarArquivo(dir.filePath(QStringLiteral("nao_existe.pdf"))));
    gravador.aceitar = true;
}

// Only a positive context reaches the viewer: 0 and -3 are answered with false and are not
// recorded, so pedidos ends up holding 127 alone.
void TestFuncoes::exibirAjuda()
{
    QVERIFY(!ExibirAjuda(10)); // no viewer installed
    QList<int> pedidos;
    DefinirExibidorAjuda([&](int contexto) {
        pedidos << contexto;
        return true;
    });
    QVERIFY(ExibirAjuda(127));
    QVERIFY(!ExibirAjuda(0));
    QVERIFY(!ExibirAjuda(-3));
    QCOMPARE(pedidos, QList<int> {127});
    // The viewer holds pedidos by reference, so it must be removed before that local list goes out
    // of scope.
    DefinirExibidorAjuda({});
    QVERIFY(!ExibirAjuda(127));
    DefinirCapsLock(true); // documented no-op: must simply not fail
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it.
TAVOLITE_TEST_MAIN(TestFuncoes)
#include "tst_funcoes.moc"
