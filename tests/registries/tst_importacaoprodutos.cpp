/*
 * Runs product imports from small CSV files and compares the counts, the panel lines and the
 * stored rows with what is expected. A test builds its lines with Linha or by hand, Arquivo or
 * Gravar writes the file, Importar runs a new importer over it, and the returned Execucao is
 * checked together with rows read back through Produto, Contar or ValorSQL. One pair of methods
 * skips the file and calls the number reader directly. The tests work on the database behind
 * BDTeste, and several of them count on the product table being empty when they start. Expected
 * names are in upper case because the importer stores them so, whatever the case in the file.
 */
#include "core/uKVSystemLog.h"
#include "platform/Database.h"
#include "platform/HtmlPanel.h"
#include "registries/uImportacaoProdutos.h"
#include "registries/uProduto.h"
#include "tests/registries/forms/ProdutoFormTeste.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LogTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// The 17 columns in the order the importer demands. The error texts expected below quote this
// count ("os 17 do cabeçalho"), and cabecalho_data derives its refused headers from this value, so
// a new column means changing those texts and the hand-written lines too.
const QByteArray Cabecalho = "CODIGO;PRODUTO;UNIDADE;SIGLA_UNIDADE;CATEGORIA;VALOR_COMPRA;VALOR;FABRICANTE;"
                             "FABRICANTE_TIPO;FORNECEDOR;FORNECEDOR_TIPO;ALTURA;LARGURA;PROFUNDIDADE;AMPERAGEM;"
                             "USAR_ALTURA;TAGS";

// A data line: code, name and then the columns given by name (the rest empty, unit "UN" of
// "UNIDADE" and category "CABOS" unless given).
QByteArray Linha(const QString &codigo, const QString &nome, const QHash<QString, QString> &outros = {})
{
    // Values are placed by walking the importer's own column list, so each one lands at the
    // position of its column whatever the order of the keys in outros. A key that is not a column
    // name is dropped without a sign, and CODIGO or PRODUTO given in outros loses to the
    // parameters.
    QStringList v;
    for (const QString &coluna : ColunasImportacaoProdutos()) {
        if (coluna == QLatin1String("CODIGO"))
            v << codigo;
        else if (coluna == QLatin1String("PRODUTO"))
            v << nome;
        else if (outros.contains(coluna))
            v << outros.value(coluna);
        else if (coluna == QLatin1String("UNIDADE"))
            v << QStringLiteral("UNIDADE");
        else if (coluna == QLatin1String("SIGLA_UNIDADE"))
            v << QStringLiteral("UN");
        else if (coluna == QLatin1String("CATEGORIA"))
            v << QStringLiteral("CABOS");
        else
            v << QString();
    }
    // Nothing is quoted here: a delimiter or a quote inside a value goes into the line as it is.
    // Tests that need a properly quoted field write the line by hand or replace the bytes
    // afterwards.
    return v.join(u';').toUtf8();
}

// What one import leaves outside the database: the counters it returned and the lines it wrote to
// the panel. Tests use log to count or locate exact lines and texto() to look for a fragment.
struct Execucao
{
    TResumoImportacao resumo;
    QStringList log; // the panel's lines
    QString texto() const { return log.join(u'\n'); }
};

// Reads one column of a product by its exact stored code, with no trimming or change of case, so "
// s2" and "S2" are different here. When several products share the code, the one with the lowest
// ID answers. No match gives an invalid QVariant, which tests use to show that a product was not
// created.
QVariant Produto(const QString &coluna, const QString &codigo)
{
    // A column name cannot be a bound parameter, so it is placed in the text and must come from
    // the test itself; the code is bound and may hold any characters.
    Statement st(BDTeste(), QStringLiteral("SELECT %1 FROM tb_Prod_Servico WHERE codigo = :C ORDER BY ID").arg(coluna));
    st.bind(QStringLiteral("C"), codigo);
    return st.next() ? st.value(0) : QVariant();
}

// For queries that return a single number, such as the COUNT(*) of role rows for a person.
int Contar(const QString &sql)
{
    return ValorSQL(sql).toInt();
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each row of a
// function that has a _data partner. Rows therefore cannot count on files written by an earlier
// row, while the object itself, with its file counter, lives through the whole run.
class TestImportacaoProdutos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The folder of the previous test is already gone here, because cleanup reset it. Without
        // that reset, the assignment would construct the new folder before destroying the old one,
        // and both would exist for a moment.
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    void cleanup() { m_pasta.reset(); }

    // Qt Test pairs a slot ending in _data with the slot of the same name: the first fills the
    // table and the second runs once per row. The two names must change together.
    void lerNumeroPlanilha_data();
    void lerNumeroPlanilha();
    void importaTodasAsColunas();
    void arquivoAusenteOuEmUso();
    void cabecalho_data();
    void cabecalho();
    void obrigatorioFaltandoNadaCriado();
    void aspasDelimitadorEQuebraDeLinha();
    void codificacoes_data();
    void codificacoes();
    void decimais();
    void valorIlegivelEhErroDaLinha();
    void linhaCurtaContada();
    void categoriaNovaUmaVez();
    void categoriaNaoObtidaContada();
    void pessoas_data();
    void pessoas();
    void pessoaExistenteGanhaPapel();
    void segundaExecucao_data();
    void segundaExecucao();
    void linhaNovaRepetida_data();
    void linhaNovaRepetida();
    void atualizarContaLinhas();
    void catalogosMalFormados_data();
    void catalogosMalFormados();
    void linhaEmErroNadaGrava_data();
    void linhaEmErroNadaGrava();
    void errosNoArquivoDeLog();
    void falhaDeUmProdutoNaoDesfazOutros();
    void textoHostil();
    void resumo();
    void indiceDeBuscaAcompanha();

private:
    QString Arquivo(const QList<QByteArray> &linhas, const QByteArray &cabecalho = Cabecalho)
    {
        QByteArray conteudo = cabecalho + "\r\n";
        for (const QByteArray &l : linhas)
            conteudo += l + "\r\n";
        return Gravar(conteudo);
    }
    // Writes raw bytes, which lets codificacoes choose the encoding and leave the last line
    // without an ending. The growing number gives each file its own name, so a test that imports
    // twice does not overwrite its first file.
    QString Gravar(const QByteArray &conteudo)
    {
        return EscreverArquivoTeste(m_pasta->caminho() + QStringLiteral("/produtos%1.csv").arg(++m_n), conteudo);
    }
    // The defaults are the mode that skips products already registered. Panel, log and importer
    // are new on each call, so a second import in the same test can know about the first only
    // through the database.
    Execucao Importar(const QString &arquivo, bool naoImportar = true, bool atualizar = false,
                      const QString &delimitador = QStringLiteral(";"))
    {
        HtmlPanel painel;
        // The log is given a pointer to the panel, so the panel is declared first and outlives it.
        TSytemLog log(&painel);
        TImportacaoProdutos imp;
        imp.Delimitador = delimitador;
        imp.NaoImportar = naoImportar;
        imp.AtualizarExistente = atualizar;
        Execucao e;
        e.resumo = imp.Executar(arquivo, log);
        // Copied after Executar returns, so the closing summary is included, and before the panel
        // goes out of scope.
        e.log = painel.lines();
        return e;
    }

    std::unique_ptr<PastaTeste> m_pasta;
    int m_n = 0;
};

// Each row gives a cell text, the expected error (empty when the text is accepted) and the value
// expected in the output parameter. An empty or blank cell is a plain zero, not an error.
void TestImportacaoProdutos::lerNumeroPlanilha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<double>("valor");
    QTest::newRow("vazio") << QString() << QString() << 0.0;
    QTest::newRow("brancos") << QStringLiteral("  ") << QString() << 0.0;
    QTest::newRow("inteiro") << QStringLiteral("125") << QString() << 125.0;
    // Compares equal to 0.0, so this row shows that a minus before zero is not refused as
    // negative; it does not tell which sign the zero has.
    QTest::newRow("zero negativo") << QStringLiteral("-0") << QString() << 0.0;
    QTest::newRow("vírgula decimal") << QStringLiteral("12,5") << QString() << 12.5;
    // With both separators present, the last one is the decimal mark and the other groups
    // thousands: "1.234,56" and "1,234.56" both give 1234.56.
    QTest::newRow("milhar e vírgula") << QStringLiteral("1.234,56") << QString() << 1234.56;
    QTest::newRow("ponto decimal") << QStringLiteral("12.50") << QString() << 12.5;
    QTest::newRow("vírgula de milhar e ponto") << QStringLiteral("1,234.56") << QString() << 1234.56;
    // A single dot is read by the digits after it: three make it a thousands mark, so "1.234" is
    // 1234, while the two in "12.50" make it a decimal mark and give 12.5.
    QTest::newRow("milhar brasileiro") << QStringLiteral("1.234") << QString() << 1234.0;
    QTest::newRow("milhões") << QStringLiteral("1.234.567") << QString() << 1234567.0;
    QTest::newRow("moeda") << QStringLiteral("R$ 10,90") << QString() << 10.9;
    QTest::newRow("meio") << QStringLiteral("0.5") << QString() << 0.5;
    QTest::newRow("sem zero") << QStringLiteral(",5") << QString() << 0.5;
    // The limit itself is accepted. The row "acima do limite" goes one hundredth over it and is
    // refused.
    QTest::newRow("no limite") << QStringLiteral("10.000.000") << QString() << 1e7;
    QTest::newRow("texto") << QStringLiteral("sob consulta") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("sem dígitos") << QStringLiteral("N/D") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("texto depois do número") << QStringLiteral("15,00 cx") << QStringLiteral("valor inválido") << 0.0;
    // This row and the next two hold texts that a general conversion to double may turn into
    // infinity or NaN. They must count as invalid text, so that no such value reaches a price or a
    // measure.
    QTest::newRow("expoente") << QStringLiteral("1e400") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("infinito") << QStringLiteral("inf") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("não número") << QStringLiteral("nan") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("só o sinal") << QStringLiteral("-") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("só a vírgula") << QStringLiteral(",") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("negativo") << QStringLiteral("-15,00") << QStringLiteral("valor negativo") << 0.0;
    QTest::newRow("negativo em reais") << QStringLiteral("R$ -15,00") << QStringLiteral("valor negativo") << 0.0;
    // Three digits after the dot suggest thousands, but a group cannot follow a leading 0, so the
    // text could mean 0.125 or 125. It is refused instead of being read as one of them.
    QTest::newRow("ponto ambíguo") << QStringLiteral("0.125") << QStringLiteral("valor com ponto ambíguo") << 0.0;
    QTest::newRow("acima do limite") << QStringLiteral("10.000.000,01") << QStringLiteral("valor acima do limite")
                                     << 0.0;
    // 400 nines are beyond the range of a double. The text is still a well-formed number, so the
    // expected answer is "above the limit" and not "invalid".
    QTest::newRow("muitos dígitos") << QString(400, u'9') << QStringLiteral("valor acima do limite") << 0.0;
    QTest::newRow("duas vírgulas") << QStringLiteral("1,2,3") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("pontos sem milhar") << QStringLiteral("1.2.3") << QStringLiteral("valor inválido") << 0.0;
    QTest::newRow("duas decimais") << QStringLiteral("1,2.3.4") << QStringLiteral("valor inválido") << 0.0;
    // The comma would be the decimal mark, but the group after the dot has two digits ("23")
    // instead of three, so the whole text is refused.
    QTest::newRow("milhar mal agrupado") << QStringLiteral("1.23,4") << QStringLiteral("valor inválido") << 0.0;
}

void TestImportacaoProdutos::lerNumeroPlanilha()
{
    QFETCH(QString, texto);
    QFETCH(QString, erro);
    QFETCH(double, valor);
    // Starts at a value that no row expects. The rows with an error expect 0.0, so the reader has
    // to write the output on failure too and not leave what the caller had there.
    double lido = -1;
    QCOMPARE(LerNumeroPlanilha(texto, lido, 1e7), erro);
    QCOMPARE(lido, valor);
}

// One line with a value in each of the 17 columns, followed to the product and to the unit,
// category and person rows it refers to. The code is given as " dj-10 " and looked up as "DJ-10",
// which shows that it is trimmed and put in upper case before being stored.
void TestImportacaoProdutos::importaTodasAsColunas()
{
    const QString arq = Arquivo({Linha(QStringLiteral(" dj-10 "), QStringLiteral("Disjuntor Tripolar 10A"),
                                       {{QStringLiteral("UNIDADE"), QStringLiteral("peça")},
                                        {QStringLiteral("SIGLA_UNIDADE"), QStringLiteral("pç")},
                                        {QStringLiteral("CATEGORIA"), QStringLiteral("Proteção")},
                                        {QStringLiteral("VALOR_COMPRA"), QStringLiteral("1.234,56")},
                                        {QStringLiteral("VALOR"), QStringLiteral("2.000,10")},
                                        {QStringLiteral("FABRICANTE"), QStringLiteral("Siemens")},
                                        {QStringLiteral("FABRICANTE_TIPO"), QStringLiteral("pj")},
                                        {QStringLiteral("FORNECEDOR"), QStringLiteral("João Distribuidor")},
                                        {QStringLiteral("FORNECEDOR_TIPO"), QStringLiteral("PF")},
                                        {QStringLiteral("ALTURA"), QStringLiteral("90")},
                                        {QStringLiteral("LARGURA"), QStringLiteral("54")},
                                        {QStringLiteral("PROFUNDIDADE"), QStringLiteral("76")},
                                        {QStringLiteral("AMPERAGEM"), QStringLiteral("10")},
                                        {QStringLiteral("USAR_ALTURA"), QStringLiteral("x")},
                                        {QStringLiteral("TAGS"), QStringLiteral("proteção,tripolar")}})});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 1);
    QCOMPARE(e.resumo.Erros, 0);
    const QString c = QStringLiteral("DJ-10");
    QCOMPARE(Produto(QStringLiteral("nomeItem"), c).toString(), QStringLiteral("DISJUNTOR TRIPOLAR 10A"));
    // These four values have no column in the file; they are what the importer sets by itself for
    // a new product: type P, active, no stock control and zero stock.
    QCOMPARE(Produto(QStringLiteral("tipoItem"), c).toString(), QStringLiteral("P"));
    QCOMPARE(Produto(QStringLiteral("ativo"), c).toInt(), 1);
    QCOMPARE(Produto(QStringLiteral("verificaEstoque"), c).toInt(), 0);
    QCOMPARE(Produto(QStringLiteral("qtdeEstoque"), c).toDouble(), 0.0);
    QCOMPARE(Produto(QStringLiteral("precoCompra"), c).toDouble(), 1234.56);
    QCOMPARE(Produto(QStringLiteral("valor"), c).toDouble(), 2000.10);
    QCOMPARE(Produto(QStringLiteral("tamanhoAltura"), c).toInt(), 90);
    QCOMPARE(Produto(QStringLiteral("tamanhoLargura"), c).toInt(), 54);
    QCOMPARE(Produto(QStringLiteral("tamanhoProfundidade"), c).toInt(), 76);
    QCOMPARE(Produto(QStringLiteral("amperagem"), c).toInt(), 10);
    // The mark "x" in USAR_ALTURA becomes 1 in this column.
    QCOMPARE(Produto(QStringLiteral("calcularMedidas"), c).toInt(), 1);
    QCOMPARE(Produto(QStringLiteral("tags"), c).toString(), QStringLiteral("PROTEÇÃO,TRIPOLAR"));
    // The file has no image column either: the importer generates the reference, so only its
    // prefix can be compared.
    QVERIFY(Produto(QStringLiteral("imgReferencia"), c).toString().startsWith(QLatin1String("LibImg_")));
    const int unidade = Produto(QStringLiteral("unidadeID"), c).toInt();
    // In SQL, joining with || gives NULL as soon as one part is NULL, so a single comparison
    // checks both columns and also fails if either was left unset.
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT descricaoUnidade || '|' || siglaUnidade FROM tb_Unidade_Medida WHERE ID = %1")
                     .arg(unidade))
            .toString(),
        QStringLiteral("PEÇA|PÇ"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoCategoria FROM tb_Categoria WHERE ID = %1")
                          .arg(Produto(QStringLiteral("categoriaID"), c).toInt()))
                 .toString(),
             QStringLiteral("PROTEÇÃO"));
    const int fab = Produto(QStringLiteral("fabricanteID"), c).toInt();
    const int forn = Produto(QStringLiteral("fornecedorID"), c).toInt();
    // The type was typed "pj" and is stored as "PJ".
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT nome || '|' || tipoPessoa || '|' || mostrarAgenda FROM tb_Pessoa WHERE ID = %1")
                     .arg(fab))
            .toString(),
        QStringLiteral("SIEMENS|PJ|1"));
    // A person is spread over several tables: the common row in tb_Pessoa, one in
    // tb_Pessoa_Juridica or tb_Pessoa_Fisica according to the type, and one for the role, in
    // tb_Fabricante or tb_Fornecedor. The checks down to the supplier's follow these links by
    // person ID.
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT nomeFantasia FROM tb_Pessoa_Juridica WHERE pessoaID = %1").arg(fab)).toString(),
        QStringLiteral("SIEMENS"));
    QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM tb_Fabricante WHERE pessoaID = %1").arg(fab)), 1);
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT nome || '|' || tipoPessoa FROM tb_Pessoa WHERE ID = %1").arg(forn)).toString(),
        QStringLiteral("JOÃO DISTRIBUIDOR|PF"));
    QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM tb_Fornecedor WHERE pessoaID = %1").arg(forn)), 1);
    QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM tb_Pessoa_Fisica WHERE pessoaID = %1").arg(forn)), 1);
    // The counters the forms read the next identifiers from.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tb_Produto FROM tb_GeneratorID")).toInt(),
             Produto(QStringLiteral("ID"), c).toInt());
    // The counter holds the last ID used. The larger of the two is taken so that the test does not
    // depend on which person is created first.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tb_Pessoa FROM tb_GeneratorID")).toInt(), qMax(fab, forn));
    QVERIFY(e.texto().contains(QStringLiteral("IMPORTANDO PRODUTO DJ-10<br>")));
}

// The two conditions that stop the import before the header is looked at. Unlike a refused header,
// they end without the summary.
void TestImportacaoProdutos::arquivoAusenteOuEmUso()
{
    Execucao e = Importar(m_pasta->caminho() + QStringLiteral("/nao-existe.csv"));
    QVERIFY(e.texto().contains(QStringLiteral("&times; Arquivo CSV inexistente")));
    QVERIFY(!e.texto().contains(QStringLiteral("RESUMO")));

    const QString arq = Arquivo({Linha(QStringLiteral("A1"), QStringLiteral("X"))});
    // LibreOffice marks an open document with a file of this pattern beside it: for produtos1.csv
    // it is ".~lock.produtos1.csv#".
    QFile trava(QFileInfo(arq).absolutePath() + QStringLiteral("/.~lock.") + QFileInfo(arq).fileName() + u'#');
    QVERIFY(trava.open(QIODevice::WriteOnly));
    // Closing keeps the empty file on disk. Its existence is enough for the import to treat the
    // CSV as in use; no open handle or content is needed.
    trava.close();
    e = Importar(arq);
    // The file passes the existence check first, so both messages appear, in contrast with the
    // missing file above.
    QVERIFY(e.texto().contains(QStringLiteral("Arquivo CSV existente ... OK")));
    QVERIFY(e.texto().contains(
        QStringLiteral("Arquivo CSV está em uso por outro programa. Para prosseguir, deverá fechar este arquivo")));
    QVERIFY(!e.texto().contains(QStringLiteral("RESUMO")));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 0);
}

void TestImportacaoProdutos::cabecalho_data()
{
    QTest::addColumn<QByteArray>("cabecalho");
    QTest::addColumn<QString>("delimitador");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("exato") << Cabecalho << QStringLiteral(";") << true;
    // Columns after the 17 known ones are tolerated; the names, their case and their order within
    // the 17 are not negotiable, as the next rows show.
    QTest::newRow("coluna a mais") << Cabecalho + ";OBS" << QStringLiteral(";") << true;
    QTest::newRow("minúsculas") << Cabecalho.toLower() << QStringLiteral(";") << false;
    QByteArray trocado = Cabecalho;
    trocado.replace("CODIGO;PRODUTO", "PRODUTO;CODIGO");
    QTest::newRow("outra ordem") << trocado << QStringLiteral(";") << false;
    // The file is separated by semicolons but read with commas, so the header comes out as a
    // single field and cannot match.
    QTest::newRow("delimitador errado") << Cabecalho << QStringLiteral(",") << false;
}

void TestImportacaoProdutos::cabecalho()
{
    QFETCH(QByteArray, cabecalho);
    QFETCH(QString, delimitador);
    QFETCH(bool, aceito);
    QByteArray linha = Linha(QStringLiteral("A1"), QStringLiteral("X"));
    // Gives the extra column a value, which keeps the line as wide as its header.
    if (cabecalho.endsWith(";OBS"))
        linha += ";observação";
    const Execucao e = Importar(Arquivo({linha}, cabecalho), true, false, delimitador);
    QCOMPARE(e.texto().contains(QStringLiteral("Estrutura rodapé validada com sucesso ... OK")), aceito);
    QCOMPARE(e.texto().contains(QStringLiteral("Estrutura rodapé incompatível. Verifique o seu arquivo CSV e se o "
                                               "delimitador utilizado está correto")),
             !aceito);
    // A refused header still ends with the summary, and the line below it is still counted in
    // Total although nothing is imported.
    QVERIFY(e.texto().contains(QStringLiteral("RESUMO DAS OPERAÇÕES")));
    QCOMPARE(e.resumo.Importados, aceito ? 1 : 0);
    QCOMPARE(e.resumo.Total, 1);
}

// An empty required field stops the whole file, not just its own line: the first two lines are
// complete and yet neither is imported. The check must therefore run over the entire file before
// the first write, or the category NOVA of the first line would stay behind.
void TestImportacaoProdutos::obrigatorioFaltandoNadaCriado()
{
    const int categorias = ContarLinhas(QStringLiteral("tb_Categoria"));
    const QString arq = Arquivo(
        {Linha(QStringLiteral("A1"), QStringLiteral("X"), {{QStringLiteral("CATEGORIA"), QStringLiteral("NOVA")}}),
         Linha(QStringLiteral("A2"), QStringLiteral("Y")), Linha(QString(), QStringLiteral("Z"))});
    const Execucao e = Importar(arq);
    QVERIFY(e.texto().contains(QStringLiteral(
        "Existem pendência com itens obrigatórios não preenchidos, como: UNIDADE, SIGLA_UNIDADE, CATEGORIA, CODIGO ou "
        "PRODUTO na linha 4")));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Categoria")), categorias);
    QCOMPARE(e.resumo.Total, 3);
    QVERIFY(e.texto().contains(QStringLiteral("Total de Produtos: 3")));
}

void TestImportacaoProdutos::aspasDelimitadorEQuebraDeLinha()
{
    // In A1 the quotes enclose the field, so the delimiter and the line break inside belong to the
    // name, and the doubled quote stands for one. In A2 the quote is not at the start of the field
    // and is an ordinary character, here the inch mark. The trailing delimiters supply the empty
    // columns up to 17.
    const QString arq = Arquivo({"A1;\"CABO 3/4\"\" PRETO; FLEXÍVEL\nROLO\";UNIDADE;UN;CABOS;;;;;;;;;;;;",
                                 "A2;BORNE 2\" SIMPLES;UNIDADE;UN;CABOS;;;;;;;;;;;;"});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 2);
    QCOMPARE(Produto(QStringLiteral("nomeItem"), QStringLiteral("A1")).toString(),
             QStringLiteral("CABO 3/4\" PRETO; FLEXÍVEL\nROLO"));
    QCOMPARE(Produto(QStringLiteral("nomeItem"), QStringLiteral("A2")).toString(), QStringLiteral("BORNE 2\" SIMPLES"));
}

void TestImportacaoProdutos::codificacoes_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    // The text ends without a line break, so these rows also show that a last line with no ending
    // is read.
    const QString texto
        = QString::fromUtf8(Cabecalho + "\r\n" + Linha(QStringLiteral("C1"), QStringLiteral("Conexão Elétrica")));
    QTest::newRow("utf-8 com marca") << QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    // WriteBom makes the encoder put the byte order mark before the first text it converts. The
    // encoder keeps state, so a second use of the same object would not write the mark again.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("utf-16") << QByteArray(utf16(texto));
    // There is no mark to go by here. In this encoding "ã" is the single byte E3, which followed
    // by "o" is not valid UTF-8, so the reader has to fall back to the other encoding to keep the
    // accents.
    QStringEncoder cp1252("windows-1252");
    QTest::newRow("windows-1252") << QByteArray(cp1252(texto));
}

void TestImportacaoProdutos::codificacoes()
{
    QFETCH(QByteArray, conteudo);
    const Execucao e = Importar(Gravar(conteudo));
    QCOMPARE(e.resumo.Importados, 1);
    QCOMPARE(Produto(QStringLiteral("nomeItem"), QStringLiteral("C1")).toString(), QStringLiteral("CONEXÃO ELÉTRICA"));
    // The importer also fills the column that holds the name without accents.
    QCOMPARE(Produto(QStringLiteral("nomeItem_NAOACENTO"), QStringLiteral("C1")).toString(),
             QStringLiteral("CONEXAO ELETRICA"));
}

void TestImportacaoProdutos::decimais()
{
    // The two prices are written with different decimal marks and must give the same 12.5. The
    // measures go through the same reading and are then rounded, since their columns hold whole
    // numbers.
    const QString arq = Arquivo({Linha(QStringLiteral("D1"), QStringLiteral("X"),
                                       {{QStringLiteral("VALOR"), QStringLiteral("12,50")},
                                        {QStringLiteral("VALOR_COMPRA"), QStringLiteral("12.50")},
                                        {QStringLiteral("ALTURA"), QStringLiteral("12,5")},
                                        {QStringLiteral("LARGURA"), QStringLiteral("12.4")},
                                        {QStringLiteral("PROFUNDIDADE"), QStringLiteral("1.200")}})});
    QCOMPARE(Importar(arq).resumo.Importados, 1);
    QCOMPARE(Produto(QStringLiteral("valor"), QStringLiteral("D1")).toDouble(), 12.5);
    QCOMPARE(Produto(QStringLiteral("precoCompra"), QStringLiteral("D1")).toDouble(), 12.5);
    // Whole millimetres, the nearest: never 125 or 124.
    QCOMPARE(Produto(QStringLiteral("tamanhoAltura"), QStringLiteral("D1")).toInt(), 13);
    // 12,5 goes up to 13, where cutting off the fraction would give 12; 12.4 goes down to 12; and
    // 1.200 has a group of three digits, so it is 1200 and not 1.2.
    QCOMPARE(Produto(QStringLiteral("tamanhoLargura"), QStringLiteral("D1")).toInt(), 12);
    QCOMPARE(Produto(QStringLiteral("tamanhoProfundidade"), QStringLiteral("D1")).toInt(), 1200);
}

// An unreadable number costs its own line only: V1 is not created and V2 goes on to be imported.
// Compare obrigatorioFaltandoNadaCriado, where one line stops the file.
void TestImportacaoProdutos::valorIlegivelEhErroDaLinha()
{
    const QString arq = Arquivo(
        {Linha(QStringLiteral("V1"), QStringLiteral("X"), {{QStringLiteral("VALOR"), QStringLiteral("1,2,3")}}),
         Linha(QStringLiteral("V2"), QStringLiteral("Y"), {{QStringLiteral("VALOR"), QStringLiteral("7,5")}})});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 1);
    QCOMPARE(e.resumo.Erros, 1);
    QVERIFY(!Produto(QStringLiteral("ID"), QStringLiteral("V1")).isValid());
    QVERIFY(e.texto().contains(QStringLiteral("&times; Erro na importação do produto")));
    // The panel receives HTML, so the quotes around the cell text arrive as entities.
    QVERIFY(e.texto().contains(QStringLiteral("Linha 2: valor inválido em VALOR: &quot;1,2,3&quot;")));
}

// A line with too few fields is reported and counted in Total, and the line after it is still read
// in step.
void TestImportacaoProdutos::linhaCurtaContada()
{
    const QString arq = Arquivo({Linha(QStringLiteral("L1"), QStringLiteral("X")), "L2;CURTA;UNIDADE",
                                 Linha(QStringLiteral("L3"), QStringLiteral("Z"))});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Total, 3);
    QCOMPARE(e.resumo.Importados, 2);
    QCOMPARE(e.resumo.Erros, 1);
    QVERIFY(e.texto().contains(QStringLiteral("Linha 3: 3 campos, menos que os 17 do cabeçalho")));
    QVERIFY(Produto(QStringLiteral("ID"), QStringLiteral("L3")).isValid());
}

void TestImportacaoProdutos::categoriaNovaUmaVez()
{
    const int categorias = ContarLinhas(QStringLiteral("tb_Categoria"));
    // Trimmed and in upper case, the first two texts are both BARRAMENTOS, so they must share one
    // new category. The third is the name of a category that already exists, which is why the
    // table grows by one and not by two.
    const QString arq = Arquivo({Linha(QStringLiteral("N1"), QStringLiteral("X"),
                                       {{QStringLiteral("CATEGORIA"), QStringLiteral("Barramentos")}}),
                                 Linha(QStringLiteral("N2"), QStringLiteral("Y"),
                                       {{QStringLiteral("CATEGORIA"), QStringLiteral(" barramentos ")}}),
                                 Linha(QStringLiteral("N3"), QStringLiteral("Z"),
                                       {{QStringLiteral("CATEGORIA"), QStringLiteral("CABOS E CONDUTORES")}})});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 3);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Categoria")), categorias + 1);
    // The second line takes the category found for the first one instead of looking it up again,
    // so the message appears once in the run.
    QCOMPARE(e.log.count(QStringLiteral("VERIFICANDO / ANALISANDO CATEGORIA BARRAMENTOS<br>")), 1);
    // Two invalid values would also compare equal; the three imports checked above rule that out.
    QCOMPARE(Produto(QStringLiteral("categoriaID"), QStringLiteral("N1")),
             Produto(QStringLiteral("categoriaID"), QStringLiteral("N2")));
    QCOMPARE(Produto(QStringLiteral("categoriaID"), QStringLiteral("N3")).toInt(), CategoriaCabos);
}

void TestImportacaoProdutos::categoriaNaoObtidaContada()
{
    // Makes the database refuse one category by name. The name is in upper case because the
    // importer has already converted it when it inserts, and SQLite compares text with = by exact
    // case.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_recusa BEFORE INSERT ON tb_Categoria WHEN "
                                  "NEW.descricaoCategoria = 'RECUSADA' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    const QString arq = Arquivo(
        {Linha(QStringLiteral("R1"), QStringLiteral("X"), {{QStringLiteral("CATEGORIA"), QStringLiteral("recusada")}}),
         Linha(QStringLiteral("R2"), QStringLiteral("Y"))});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 1);
    QCOMPARE(e.resumo.Erros, 1);
    QVERIFY(e.texto().contains(QStringLiteral("&times; Erro na criação da categoria")));
    // The failed category is reported twice: once where its creation fails and once for the line
    // that needed it. Only the line counts as an error, so Erros stays at 1.
    QVERIFY(e.texto().contains(QStringLiteral("Linha 2: categoria &quot;RECUSADA&quot; não obtida")));
    QVERIFY(!Produto(QStringLiteral("ID"), QStringLiteral("R1")).isValid());
}

void TestImportacaoProdutos::pessoas_data()
{
    // An existing legal person "ELÉTRICA BRASIL" (stored in mixed case) and a natural person "WEG".
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("esperada"); // "pj", "pf" (the existing ones) or "nova PF" / "nova PJ"
    QTest::newRow("acentos e minúsculas, PJ")
        << QStringLiteral("elétrica brasil") << QStringLiteral("PJ") << QStringLiteral("pj");
    QTest::newRow("sem acento, PJ") << QStringLiteral("ELETRICA BRASIL") << QStringLiteral("pj")
                                    << QStringLiteral("pj");
    QTest::newRow("tipo vazio acha a existente")
        << QStringLiteral("Elétrica Brasil") << QString() << QStringLiteral("pj");
    // A type that is neither PF nor PJ is treated like an empty one: it does not narrow the
    // search, so the existing person is found by name alone.
    QTest::newRow("tipo desconhecido acha a existente")
        << QStringLiteral("ELÉTRICA BRASIL") << QStringLiteral("X") << QStringLiteral("pj");
    QTest::newRow("tipo vazio, PF existente") << QStringLiteral("weg") << QString() << QStringLiteral("pf");
    // A valid type does narrow the search: WEG exists as a natural person, so asking for PJ
    // creates a second person with the same name.
    QTest::newRow("outro tipo cria PJ") << QStringLiteral("WEG") << QStringLiteral("PJ") << QStringLiteral("nova PJ");
    QTest::newRow("nome novo sem tipo cria PF") << QStringLiteral("ABB") << QString() << QStringLiteral("nova PF");
}

void TestImportacaoProdutos::pessoas()
{
    QFETCH(QString, nome);
    QFETCH(QString, tipo);
    QFETCH(QString, esperada);
    const int pj = GravarPapelTeste(false, QStringLiteral("Elétrica Brasil"));
    const int pf = GravarPessoaTeste(QStringLiteral("WEG"));
    const int pessoas = ContarLinhas(QStringLiteral("tb_Pessoa"));
    // The same name and type are imported first as manufacturer and then as supplier. The second
    // pass runs against what the first one stored, which is what the total at the end relies on.
    for (const char *coluna : {"FABRICANTE", "FORNECEDOR"}) {
        const QString c = QString::fromLatin1(coluna);
        const QString arq = Arquivo(
            {Linha(QStringLiteral("P-") + c, QStringLiteral("X"), {{c, nome}, {c + QStringLiteral("_TIPO"), tipo}})});
        const Execucao e = Importar(arq);
        QCOMPARE(e.resumo.Importados, 1);
        const int id = Produto(c == QLatin1String("FABRICANTE") ? QStringLiteral("fabricanteID")
                                                                : QStringLiteral("fornecedorID"),
                               QStringLiteral("P-") + c)
                           .toInt();
        const QString papel
            = c == QLatin1String("FABRICANTE") ? QStringLiteral("tb_Fabricante") : QStringLiteral("tb_Fornecedor");
        // Exactly one role row, whether the person was new, already had the role or has just been
        // given it.
        QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE pessoaID = %2").arg(papel).arg(id)), 1);
        if (esperada == QLatin1String("pj"))
            QCOMPARE(id, pj);
        else if (esperada == QLatin1String("pf"))
            QCOMPARE(id, pf);
        else
            QVERIFY(id != pj && id != pf && id > 0);
        // The last two letters of the expected text are the type: "nova PJ" gives "PJ".
        if (esperada.startsWith(QLatin1String("nova")))
            QCOMPARE(ValorSQL(QStringLiteral("SELECT tipoPessoa FROM tb_Pessoa WHERE ID = %1").arg(id)).toString(),
                     esperada.right(2));
    }
    // The manufacturer made for the first line is found, not made again, for the supplier.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa")), pessoas + (esperada.startsWith(QLatin1String("nova")) ? 1 : 0));
}

// A person known only as manufacturer is named as supplier. The product must point to that same
// person, who gains the missing role row, instead of a duplicate being registered.
void TestImportacaoProdutos::pessoaExistenteGanhaPapel()
{
    const int fab = GravarPapelTeste(true, QStringLiteral("DISTRIBUIDORA SUL"));
    // Confirms the starting point; if the role were already there, the count of 1 at the end would
    // prove nothing.
    QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM tb_Fornecedor WHERE pessoaID = %1").arg(fab)), 0);
    const QString arq = Arquivo({Linha(QStringLiteral("F1"), QStringLiteral("X"),
                                       {{QStringLiteral("FORNECEDOR"), QStringLiteral("Distribuidora Sul")},
                                        {QStringLiteral("FORNECEDOR_TIPO"), QStringLiteral("PJ")}})});
    QCOMPARE(Importar(arq).resumo.Importados, 1);
    QCOMPARE(Produto(QStringLiteral("fornecedorID"), QStringLiteral("F1")).toInt(), fab);
    QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM tb_Fornecedor WHERE pessoaID = %1").arg(fab)), 1);
}

// The modes for products that already exist. The value is the price expected after a second file
// that raises it from 10 to 20.
void TestImportacaoProdutos::segundaExecucao_data()
{
    QTest::addColumn<bool>("naoImportar");
    QTest::addColumn<bool>("atualizar");
    QTest::addColumn<int>("importados");
    QTest::addColumn<int>("atualizados");
    QTest::addColumn<int>("ignorados");
    QTest::addColumn<double>("valor");
    QTest::newRow("pula") << true << false << 0 << 0 << 2 << 10.0;
    QTest::newRow("atualiza preços") << true << true << 0 << 2 << 0 << 20.0;
    // Existing products are imported again as new ones, so the table ends with four. The price
    // checked is still 10 because the read by code returns the older product; the new one, at 20,
    // has a higher ID.
    QTest::newRow("importa de novo") << false << false << 2 << 0 << 0 << 10.0;
}

void TestImportacaoProdutos::segundaExecucao()
{
    QFETCH(bool, naoImportar);
    QFETCH(bool, atualizar);
    QFETCH(int, importados);
    QFETCH(int, atualizados);
    QFETCH(int, ignorados);
    QFETCH(double, valor);
    // Builds the same two products at the price given, so the two files differ in nothing else.
    // One line has a manufacturer and the other has none, and both must be recognised the second
    // time.
    const auto linhas = [](const QString &preco) {
        return QList<QByteArray> {
            Linha(QStringLiteral("S1"), QStringLiteral("X"),
                  {{QStringLiteral("VALOR"), preco},
                   {QStringLiteral("FABRICANTE"), QStringLiteral("Elétrica")},
                   {QStringLiteral("FABRICANTE_TIPO"), QStringLiteral("PJ")}}),
            Linha(QStringLiteral("s2 "), QStringLiteral("Y"), {{QStringLiteral("VALOR"), preco}})};
    };
    QCOMPARE(Importar(Arquivo(linhas(QStringLiteral("10,00")))).resumo.Importados, 2);
    // A code typed in lower case by the product form is the same code.
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET codigo = ' s2' WHERE codigo = 'S2'"));
    const Execucao e = Importar(Arquivo(linhas(QStringLiteral("20,00"))), naoImportar, atualizar);
    QCOMPARE(e.resumo.Importados, importados);
    QCOMPARE(e.resumo.Atualizados, atualizados);
    QCOMPARE(e.resumo.Ignorados, ignorados);
    QCOMPARE(e.resumo.Erros, 0);
    QCOMPARE(e.resumo.Total, 2);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 2 + importados);
    QCOMPARE(Produto(QStringLiteral("valor"), QStringLiteral("S1")).toDouble(), valor);
    // Read by the altered code " s2": an update changes the price but leaves the stored code as it
    // was, and matching has to trim and convert both sides.
    QCOMPARE(Produto(QStringLiteral("valor"), QStringLiteral(" s2")).toDouble(), valor);
    QCOMPARE(e.texto().contains(QStringLiteral("Produto atualizado com sucesso")), atualizar);
}

void TestImportacaoProdutos::linhaNovaRepetida_data()
{
    QTest::addColumn<bool>("atualizar");
    QTest::newRow("pula existentes") << false;
    QTest::newRow("atualiza existentes") << true;
}

void TestImportacaoProdutos::linhaNovaRepetida()
{
    // Two new lines equal in code, manufacturer and supplier are two products, each accounted for.
    QFETCH(bool, atualizar);
    // Only the name differs between the two lines, and the name is not part of what identifies an
    // existing product.
    const auto linha = [](const QString &nome) {
        return Linha(QStringLiteral("CBF-25"), nome, {{QStringLiteral("FORNECEDOR"), QStringLiteral("Fornecedor Um")}});
    };
    // Nothing is registered under this code beforehand. If a product created earlier in the same
    // run counted as existing, the second line would be skipped, or in the other mode would
    // overwrite the first. Only products from before the run may count.
    const Execucao e = Importar(Arquivo({linha(QStringLiteral("Cabo 2,5mm²")), linha(QStringLiteral("Cabo 25mm²"))}),
                                true, atualizar);
    QCOMPARE(e.resumo.Total, 2);
    QCOMPARE(e.resumo.Importados, 2);
    QCOMPARE(e.resumo.Atualizados, 0);
    QCOMPARE(e.resumo.Ignorados, 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico"), QStringLiteral("codigo = 'CBF-25'")), 2);
    QCOMPARE(e.log.count(QStringLiteral("IMPORTANDO PRODUTO CBF-25<br>")), 2);
}

void TestImportacaoProdutos::atualizarContaLinhas()
{
    // Two old products of one code with no manufacturer, one stored as NULL and one as -1: one
    // line updates both.
    const int a = GravarProdutoTeste(QStringLiteral("OLD"), QStringLiteral("A"), 1);
    const int b = GravarProdutoTeste(QStringLiteral("OLD"), QStringLiteral("B"), 1);
    // NULL is never equal to -1 in SQL, so a plain comparison would find just one of the two. An
    // absent manufacturer or supplier has to match in both forms.
    BDTeste().exec(
        QStringLiteral("UPDATE tb_Prod_Servico SET fabricanteID = NULL, fornecedorID = NULL WHERE ID = %1").arg(a));
    const Execucao e = Importar(
        Arquivo({Linha(QStringLiteral("OLD"), QStringLiteral("X"), {{QStringLiteral("VALOR"), QStringLiteral("3,00")}}),
                 Linha(QStringLiteral("NOVO"), QStringLiteral("Y"))}),
        true, true);
    // Counts lines of the file, not rows changed: two products receive the new price, yet
    // Atualizados is 1, which keeps Total equal to the sum of the other counters.
    QCOMPARE(e.resumo.Atualizados, 1);
    QCOMPARE(e.resumo.Importados, 1);
    QCOMPARE(e.resumo.Total, 2);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valor FROM tb_Prod_Servico WHERE ID = %1").arg(a)).toDouble(), 3.0);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valor FROM tb_Prod_Servico WHERE ID = %1").arg(b)).toDouble(), 3.0);
}

void TestImportacaoProdutos::catalogosMalFormados_data()
{
    QTest::addColumn<QByteArrayList>("linhas"); // from the file's line 2
    QTest::addColumn<QStringList>("importados"); // codes, in order
    QTest::addColumn<QStringList>("erros"); // the error lines of the log

    const QString x = QStringLiteral("X"), y = QStringLiteral("Y");
    // The closing quote is followed by more text instead of a delimiter. The line is still
    // accepted, and its neighbours are unaffected.
    QTest::newRow("aspas no início do campo")
        << QByteArrayList {Linha(QStringLiteral("A1"), x),
                           "A2;\"LINHA PRO\" Disjuntor 10A;UNIDADE;UN;CABOS;;;;;;;;;;;;",
                           Linha(QStringLiteral("A3"), y)}
        << QStringList {"A1", "A2", "A3"} << QStringList();
    QTest::newRow("aspas dentro do campo")
        << QByteArrayList {Linha(QStringLiteral("B1"), QStringLiteral("CABO 3/4\" PRETO")),
                           Linha(QStringLiteral("B2"), y)}
        << QStringList {"B1", "B2"} << QStringList();
    // The quote opened in C2 has no partner. Reading must resume at the very next line; otherwise
    // the open field would swallow C3 and C4 and the loss would go unreported.
    QTest::newRow("aspas sem fechamento")
        << QByteArrayList {Linha(QStringLiteral("C1"), x), "C2;\"DISJUNTOR 10A;UNIDADE;UN;CABOS;;;;;;;;;;;;",
                           Linha(QStringLiteral("C3"), y), Linha(QStringLiteral("C4"), QStringLiteral("Z"))}
        << QStringList {"C1", "C3", "C4"}
        << QStringList {"Linha 3: aspas abertas em PRODUTO não se fecham corretamente"};
    QTest::newRow("aspas sem fechamento antes de um campo entre aspas")
        << QByteArrayList {"D1;\"DISJUNTOR;UNIDADE;UN;CABOS;;;;;;;;;;;;",
                           "D2;\"CABO; 2,5\";UNIDADE;UN;CABOS;;;;;;;;;;;;"}
        << QStringList {"D2"} << QStringList {"Linha 2: aspas abertas em PRODUTO não se fecham corretamente"};
    // An unquoted delimiter in the name shifts the rest by one: 132,50 would fall under FABRICANTE
    // and WEG under FABRICANTE_TIPO. The line is refused as a whole, since reading it would
    // register a person called "132,50".
    QTest::newRow("delimitador a mais")
        << QByteArrayList {Linha(QStringLiteral("E1"), x),
                           Linha(QStringLiteral("M-SHIFT"), QStringLiteral("Borne 2,5mm"),
                                 {{QStringLiteral("VALOR"), QStringLiteral("132,50")},
                                  {QStringLiteral("FABRICANTE"), QStringLiteral("WEG")}})
                               .replace("Borne 2,5mm", "Borne 2,5mm; cinza")}
        << QStringList {"E1"}
        << QStringList {"Linha 3: 18 campos, mais que os 17 do cabeçalho (um delimitador a mais?)"};
    QTest::newRow("linha curta") << QByteArrayList {Linha(QStringLiteral("F1"), x), "F2;CURTA;UNIDADE",
                                                    Linha(QStringLiteral("F3"), y)}
                                 << QStringList {"F1", "F3"}
                                 << QStringList {"Linha 3: 3 campos, menos que os 17 do cabeçalho"};
    // A line that is good except for one column, so an error can come only from the text given for
    // it.
    const auto valor = [](const char *codigo, const char *coluna, const char *texto) {
        return Linha(QString::fromLatin1(codigo), QStringLiteral("X"),
                     {{QString::fromLatin1(coluna), QString::fromUtf8(texto)}});
    };
    QTest::newRow("números ruins")
        << QByteArrayList {valor("G1", "VALOR", "sob consulta"),    valor("G2", "VALOR_COMPRA", "-15,00"),
                           valor("G3", "VALOR", "0.125"),           valor("G4", "VALOR", "1e400"),
                           valor("G5", "AMPERAGEM", "99999999999"), valor("G6", "VALOR", "R$ 1.234,50"),
                           valor("G7", "ALTURA", "12 cm")}
        << QStringList {"G6"} << QStringList {"Linha 2: valor inválido em VALOR: \"SOB CONSULTA\"",
                                              "Linha 3: valor negativo em VALOR_COMPRA: \"-15,00\"",
                                              "Linha 4: valor com ponto ambíguo em VALOR: \"0.125\"",
                                              "Linha 5: valor inválido em VALOR: \"1E400\"",
                                              "Linha 6: valor acima do limite em AMPERAGEM: \"99999999999\"",
                                              "Linha 8: valor inválido em ALTURA: \"12 CM\""};
    QTest::newRow("linhas em branco") << QByteArrayList {"",         Linha(QStringLiteral("H1"), x),
                                                         "",         ";;;; ;;;;;;;;;;;;",
                                                         "H2;CURTA", ""}
                                      << QStringList {"H1"}
                                      << QStringList {"Linha 6: 2 campos, menos que os 17 do cabeçalho"};
    QTest::newRow("código novo repetido")
        << QByteArrayList {Linha(QStringLiteral("CBF-25"), QStringLiteral("Cabo 2,5mm²")),
                           Linha(QStringLiteral("CBF-25"), QStringLiteral("Cabo 25mm²"))}
        << QStringList {"CBF-25", "CBF-25"} << QStringList();
    QTest::newRow("descrição em duas linhas")
        << QByteArrayList {"I1;\"CABO FLEX\r\n2,5MM\";UNIDADE;UN;CABOS;;;;;;;;;;;;", Linha(QStringLiteral("I2"), x),
                           "I3;CURTA"}
        << QStringList {"I1", "I2"} << QStringList {"Linha 5: 2 campos, menos que os 17 do cabeçalho"};
}

// Every line of a supplier's file ends imported or as an error naming its line and cause.
void TestImportacaoProdutos::catalogosMalFormados()
{
    QFETCH(QByteArrayList, linhas);
    QFETCH(QStringList, importados);
    QFETCH(QStringList, erros);
    const Execucao e = Importar(Arquivo(linhas));
    // Read in ID order, which is the order of creation, so the comparison also checks that
    // products are created in the order of the file.
    QStringList codigos;
    Statement st(BDTeste(), QStringLiteral("SELECT codigo FROM tb_Prod_Servico ORDER BY ID"));
    while (st.next())
        codigos << st.cell(0).toText();
    QCOMPARE(codigos, importados);
    QStringList achados;
    // Keeps only the panel lines that name a file line and turns them back into plain text for
    // comparison. Tags go first and the quote entity after; no other entity occurs in the expected
    // texts.
    for (const QString &l : e.log)
        if (l.contains(QLatin1String("&times; Linha ")))
            achados << QString(l)
                           .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                           .remove(QStringLiteral("&times; "))
                           .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    QCOMPARE(achados, erros);
    // The general error heading comes once per refused line, so it must be as frequent as the
    // detailed messages.
    QCOMPARE(e.log.count(QStringLiteral("<span class=\"error\">&times; Erro na importação do produto</span><br>")),
             erros.size());
    QCOMPARE(e.resumo.Importados, importados.size());
    QCOMPARE(e.resumo.Erros, erros.size());
    QCOMPARE(e.resumo.Total, importados.size() + erros.size());
    QVERIFY(e.texto().contains(QStringLiteral("Total de Produtos: %1").arg(e.resumo.Total)));
}

void TestImportacaoProdutos::linhaEmErroNadaGrava_data()
{
    QTest::addColumn<QByteArray>("linha");
    // Accepted as it stands, this line would create a category, a unit, a manufacturer and a
    // supplier. Each row spoils it in a different way, so whatever is created before the line is
    // refused would show. The rows copy it because replace changes the array in place.
    const QByteArray boa = Linha(QStringLiteral("J1"), QStringLiteral("X"),
                                 {{QStringLiteral("CATEGORIA"), QStringLiteral("Nova Categoria")},
                                  {QStringLiteral("UNIDADE"), QStringLiteral("Nova Unidade")},
                                  {QStringLiteral("FABRICANTE"), QStringLiteral("Novo Fabricante")},
                                  {QStringLiteral("FORNECEDOR"), QStringLiteral("132,50")},
                                  {QStringLiteral("FORNECEDOR_TIPO"), QStringLiteral("PJ")}});
    QTest::newRow("delimitador a mais") << QByteArray(boa).replace(";X;", ";X; cinza;");
    // The only run of six delimiters comes after FORNECEDOR_TIPO, where the last six columns are
    // empty. The text lands in the fourth of them, AMPERAGEM, and the line still has 17 fields, so
    // only the number can be at fault.
    QTest::newRow("valor ilegível") << QByteArray(boa).replace(";;;;;;", ";;;;sob consulta;;");
    QTest::newRow("aspas sem fechamento") << QByteArray(boa).replace(";X;", ";\"X;");
}

// A line in error leaves no category, unit or person behind.
void TestImportacaoProdutos::linhaEmErroNadaGrava()
{
    QFETCH(QByteArray, linha);
    // Taken before the import and compared afterwards, so the test does not depend on how many
    // rows these tables start with.
    const int categorias = ContarLinhas(QStringLiteral("tb_Categoria"));
    const int unidades = ContarLinhas(QStringLiteral("tb_Unidade_Medida"));
    const int pessoas = ContarLinhas(QStringLiteral("tb_Pessoa"));
    const Execucao e = Importar(Arquivo({linha}));
    QCOMPARE(e.resumo.Erros, 1);
    QCOMPARE(e.resumo.Total, 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Categoria")), categorias);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Unidade_Medida")), unidades);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa")), pessoas);
}

void TestImportacaoProdutos::errosNoArquivoDeLog()
{
    // Declared before the log object so that it is destroyed after it, and the folder is still
    // there while the log is in use.
    QTemporaryDir pasta;
    LogTeste registro(pasta.filePath(QStringLiteral("tavolite.log")));
    const QString arq = Arquivo(
        {Linha(QStringLiteral("K1"), QStringLiteral("X")), "K2;CURTA",
         Linha(QStringLiteral("K3"), QStringLiteral("Y"), {{QStringLiteral("VALOR"), QStringLiteral("-1")}})});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Erros, 2);
    const QString texto = registro.Texto();
    // The log file gets the path of the CSV and the line number in one warning, so an entry can be
    // understood without the panel.
    QVERIFY2(
        texto.contains(QStringLiteral(" W tavolite.registries: Importação de produtos de \"%1\", linha 3: 2 campos, "
                                      "menos que os 17 do cabeçalho")
                           .arg(arq)),
        qPrintable(texto));
    // The log is plain text: the quotes are literal here, where the panel shows entities.
    QVERIFY2(texto.contains(QStringLiteral("linha 4: valor negativo em VALOR: \"-1\"")), qPrintable(texto));
}

void TestImportacaoProdutos::falhaDeUmProdutoNaoDesfazOutros()
{
    // The refusal comes from the database at the insert, after the line has passed the checks on
    // its text, so this exercises the undoing of a single product.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_recusa BEFORE INSERT ON tb_Prod_Servico WHEN NEW.codigo = 'RUIM' "
                                  "BEGIN SELECT RAISE(ABORT, 'produto recusado'); END"));
    const QString arq = Arquivo(
        {Linha(QStringLiteral("B1"), QStringLiteral("X"), {{QStringLiteral("FABRICANTE"), QStringLiteral("NOVO FAB")}}),
         Linha(QStringLiteral("RUIM"), QStringLiteral("Y")), Linha(QStringLiteral("B3"), QStringLiteral("Z"))});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 2);
    QCOMPARE(e.resumo.Erros, 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 2);
    QVERIFY(e.texto().contains(QStringLiteral("produto recusado")));
    // The counter must follow the last product stored, B3. Left behind by the failure between the
    // two, it would give a later product an ID already in use.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tb_Produto FROM tb_GeneratorID")).toInt(),
             Produto(QStringLiteral("ID"), QStringLiteral("B3")).toInt());
    // The manufacturer created with B1 survives the failure of the next line.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa"), QStringLiteral("nome = 'NOVO FAB'")), 1);
}

void TestImportacaoProdutos::textoHostil()
{
    // Holds the characters that would end a text value in SQL, and also the delimiter, so it must
    // be quoted in the CSV to stay one field.
    const QString hostil = QStringLiteral("X'); DROP TABLE tb_Prod_Servico; --");
    // Linha does not quote, so the three special texts are exchanged afterwards for their CSV
    // form: enclosed in quotes, with the inner quotes doubled. For example, A"B becomes "A""B".
    const QString arq = Arquivo({Linha(QStringLiteral("<B>"), hostil,
                                       {{QStringLiteral("FABRICANTE"), QStringLiteral("O'BRIEN \"&\" <I>")},
                                        {QStringLiteral("CATEGORIA"), QStringLiteral("A\"B")}})
                                     .replace(hostil.toUtf8(), QByteArray("\"" + hostil.toUtf8() + "\""))
                                     .replace("A\"B", "\"A\"\"B\"")
                                     .replace("O'BRIEN \"&\" <I>", "\"O'BRIEN \"\"&\"\" <I>\"")});
    const Execucao e = Importar(arq);
    QCOMPARE(e.resumo.Importados, 1);
    // The whole text is stored as a name, in upper case, and the table can still be read.
    QCOMPARE(Produto(QStringLiteral("nomeItem"), QStringLiteral("<B>")).toString(), hostil.toUpper());
    // The doubled apostrophe is how SQL writes one inside a text; the stored name has a single
    // one.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa"), QStringLiteral("nome = 'O''BRIEN \"&\" <I>'")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Categoria"), QStringLiteral("descricaoCategoria = 'A\"B'")), 1);
    QVERIFY(e.texto().contains(QStringLiteral("IMPORTANDO PRODUTO &lt;B&gt;<br>")));
    // The code looks like an HTML tag, so its raw form must not appear anywhere in the panel, only
    // the escaped one.
    QVERIFY(!e.texto().contains(QStringLiteral("<B>")));
    QVERIFY(e.texto().contains(QStringLiteral("FABRICANTE O'BRIEN &quot;&amp;&quot; &lt;I&gt;")));
}

// Checks the closing block line by line with three different outcomes: E1 exists and is updated,
// E2 is new and E3 is too short. Total is 3 = 1 imported + 1 updated + 0 skipped + 1 error.
void TestImportacaoProdutos::resumo()
{
    GravarProdutoTeste(QStringLiteral("E1"), QStringLiteral("EXISTENTE"), 1);
    const QString arq = Arquivo({Linha(QStringLiteral("E1"), QStringLiteral("X")),
                                 Linha(QStringLiteral("E2"), QStringLiteral("Y")), "E3;CURTA"});
    const Execucao e = Importar(arq, true, true);
    const qsizetype i = e.log.indexOf(QStringLiteral("RESUMO DAS OPERAÇÕES<br>"));
    // indexOf gives -1 when the title is missing, and the comparison below starts two lines before
    // it, so both cases are excluded first.
    QVERIFY(i > 1);
    // Taken from there to the end of the log, so the test also fails if a line is written after
    // the summary.
    QCOMPARE(e.log.mid(i - 2),
             (QStringList {QStringLiteral("<hr>"), QStringLiteral("<p>"), QStringLiteral("RESUMO DAS OPERAÇÕES<br>"),
                           QStringLiteral("<span>&raquo; Total de Produtos: 3</span><br>"),
                           QStringLiteral("<span>&raquo; Arquivos Importados: 1</span><br>"),
                           QStringLiteral("<span>&raquo; Arquivos Atualizados: 1</span><br>"),
                           QStringLiteral("<span>&raquo; Não Importados (já existentes): 0</span><br>"),
                           QStringLiteral("<span>&raquo; Erros Importados / Atualizados: 1</span><br>"),
                           QStringLiteral("</p>")}));
}

void TestImportacaoProdutos::indiceDeBuscaAcompanha()
{
    // Stored before the import, to show that bringing the new products into the search index does
    // not lose the ones already there.
    GravarProdutoTeste(QStringLiteral("ANTES"), QStringLiteral("CONTATOR ANTIGO"), 1);
    const QString arq = Arquivo({Linha(QStringLiteral("I1"), QStringLiteral("Contator Tripolar")),
                                 Linha(QStringLiteral("I2"), QStringLiteral("Disjuntor"),
                                       {{QStringLiteral("TAGS"), QStringLiteral("tripolar")}})});
    // Counted before and after the import, which must leave the database with as many triggers as
    // it found. The product saved at the end shows that they still work.
    const int gatilhos = ContarLinhas(QStringLiteral("sqlite_master"), QStringLiteral("type = 'trigger'"));
    QCOMPARE(Importar(arq).resumo.Importados, 2);
    QCOMPARE(ContarLinhas(QStringLiteral("sqlite_master"), QStringLiteral("type = 'trigger'")), gatilhos);
    // I1 is found by its name and I2 by its tag, so a search by name covers the tags as well.
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("TRIPOLAR"), bpNome), 2);
    // The old product and I1.
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("CONTATOR"), bpNome), 2);
    // Products saved afterwards are indexed by the trigger again.
    GravarProdutoTeste(QStringLiteral("DEPOIS"), QStringLiteral("CONTATOR NOVO"), 1);
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("CONTATOR"), bpNome), 3);
}

// The class is declared in this source file with Q_OBJECT, so the moc output has to be included
// after it; without that, the meta-object code for its slots would be missing at link time.
TAVOLITE_TEST_MAIN(TestImportacaoProdutos)
#include "tst_importacaoprodutos.moc"
