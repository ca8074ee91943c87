/*
 * Checks how a budget is turned into the job file. The money format comes first, then the complete
 * text of a filled job, then what an empty job leaves out, and last the bytes, name and
 * permissions of the file on disk. BuildJSON gives the text and ExportarJSON writes that same
 * text, so the last test compares the two.
 */
#include "budgets/uConfigJSON.h"
#include "tests/support/MainTeste.h"

#include <QRegularExpression>

// The DOCX job file: members in order, texts for every number, arrays only when they have entries.
class TestConfigJSON : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void moeda_data();
    void moeda();
    void jsonNaOrdem();
    void semItensNemCondicoes();
    void arquivoSemBomComCrLf();
};

void TestConfigJSON::moeda_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("milhar") << 1234.5 << "R$ 1.234,50";
    QTest::newRow("negativo") << -3.0 << "R$ -3,00";
    QTest::newRow("zero") << 0.0 << "R$ 0,00";
    QTest::newRow("milhao") << 1234567.891 << "R$ 1.234.567,89";
    // Rounds to zero and must lose its sign as well: "R$ 0,00", not "R$ -0,00".
    QTest::newRow("quase zero negativo") << -0.001 << "R$ 0,00";
}

void TestConfigJSON::moeda()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(TJSONOrcamento::FormatarMoeda(true, valor), texto);
    // Without the symbol the text is the same less its first three characters, "R$ ": "R$
    // 1.234,50" becomes "1.234,50".
    QCOMPARE(TJSONOrcamento::FormatarMoeda(false, valor), texto.mid(3));
}

void TestConfigJSON::jsonNaOrdem()
{
    TConfigJSON job;
    // The fourth value is carried by the job but must not appear in the output; the expected text
    // has no trace of it.
    job.Template = {"/modelos/default.docx", "/saida/", "2302-15_RV_2", "nunca no arquivo", true};
    // Quotes and a line break, both of which have to be escaped in JSON.
    job.Empresa = {"Painéis \"Sul\"", "Rua A, 1\nCentro", "/logos/"};
    TJSONOrcamento &o = job.Orcamento;
    o.Numero = "2302-15";
    o.Data = QDate(2023, 2, 5);
    o.Cliente = "Laticínios Serra Azul";
    // The leading blank is deliberate: the value is written as given, without trimming.
    o.CNPJCPF = " 11.222.333/0001-81";
    o.Complementos = "linha 1\nlinha 2\n";
    o.DescontoPorcentagem = "2,5%";
    o.ValorDesconto = 25;
    o.ValorTotal = 975;
    // Quantity, description, unit price and total. The item number isn't passed in: it comes from
    // the position, "1" and then "2".
    o.AdicionarItemOrcamento({2, "Quadro QGBT", 450.5, 901});
    o.AdicionarItemOrcamento({1, "Montagem", 99, 99});
    o.AdicionarItemCondicaoComercial({"PRAZO DE ENTREGA", "45 dias"});
    // In a raw string \n stays a backslash and an n, just as the escaped text stands in the file.
    const QString esperado = QString::fromUtf8(R"({
  "template": {
    "arquivo_docx": "/modelos/default.docx",
    "diretorio_orcamento": "/saida/",
    "nome_arquivo": "2302-15_RV_2",
    "converter_pdf": true
  },
  "empresa": {
    "nome": "Painéis \"Sul\"",
    "cabecalho": "Rua A, 1\nCentro",
    "arquivo_logo": "/logos/"
  },
  "orcamento": {
    "numero": "2302-15",
    "data": "05/02/2023",
    "cliente": "Laticínios Serra Azul",
    "email": "",
    "responsavel": "",
    "cnpj_cpf": " 11.222.333/0001-81",
    "telefone_comercial": "",
    "projeto": "",
    "complementos": "linha 1\nlinha 2\n",
    "observacao": "",
    "desconto_porc": "2,5%",
    "valor_desconto": "R$ 25,00",
    "valor_total": "R$ 975,00",
    "itens": [
      {
        "item": "1",
        "qtde": "2",
        "descricao": "Quadro QGBT",
        "v_unitario": "R$ 450,50",
        "total": "R$ 901,00"
      },
      {
        "item": "2",
        "qtde": "1",
        "descricao": "Montagem",
        "v_unitario": "R$ 99,00",
        "total": "R$ 99,00"
      }
    ],
    "condicoes_comerciais": [
      {
        "item": "PRAZO DE ENTREGA",
        "valor": "45 dias"
      }
    ]
  }
})");
    // Compares the whole text, so the order of the members and the indentation count too.
    QCOMPARE(job.BuildJSON(), esperado);
}

void TestConfigJSON::semItensNemCondicoes()
{
    TConfigJSON job;
    const QString json = job.BuildJSON();
    QVERIFY(!json.contains("itens"));
    QVERIFY(!json.contains("condicoes_comerciais"));
    QVERIFY(json.contains("\"converter_pdf\": false"));
    // A date that was never set becomes an empty text, and the member stays in place.
    QVERIFY(json.contains("\"data\": \"\""));
    QVERIFY(json.contains("\"valor_total\": \"R$ 0,00\""));
}

void TestConfigJSON::arquivoSemBomComCrLf()
{
    TConfigJSON job;
    // 32 capital hex digits, without braces or hyphens, as they become the file name.
    QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(job.GUID).hasMatch());
    // Each job draws its own GUID, so two jobs don't write over each other's file.
    QVERIFY(TConfigJSON().GUID != job.GUID);
    job.Orcamento.Cliente = "Ângela";
    const QString caminho = job.ExportarJSON();
    QCOMPARE(caminho, TConfigJSON::DiretorioTemporario() + job.GUID + ".json");
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray dados = arquivo.readAll();
    QVERIFY(!dados.startsWith("\xEF\xBB\xBF"));
    QVERIFY(dados.endsWith("}\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(dados.count("\n"), dados.count("\r\n"));
    // Read back as UTF-8 without the carriage returns, the file must give the built text again,
    // "Ângela" included.
    QCOMPARE(QString::fromUtf8(dados).remove('\r').trimmed(), job.BuildJSON());
    // Only its owner reads it, in a folder only its owner enters.
    QCOMPARE(arquivo.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(QFileInfo(TConfigJSON::DiretorioTemporario()).permissions() & (QFile::ExeOther | QFile::ReadOther),
             QFile::Permissions());
    // A second call writes the same file again.
    QCOMPARE(job.ExportarJSON(), caminho);
    QFile::remove(caminho);
}

TAVOLITE_TEST_MAIN(TestConfigJSON)
#include "tst_configjson.moc"
