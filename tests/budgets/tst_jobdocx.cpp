/*
 * Checks the texts and the whole JSON that describe the DOCX job of a budget. A table of small
 * cases pins how file names, tax numbers and percentages are written. Then one budget is filled in
 * memory and passed with its report texts and settings to MontarJobDocx, and the JSON built from
 * the result is compared as text. The document supplies lines, discount and dates, the report
 * texts supply client, contact and delivery term in words, and the settings supply folders and
 * company data.
 */
#include "budgets/uJobDocx.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "budgets/uTemplatesDocx.h"
#include "core/uConfigSys.h"
#include "tests/support/MainTeste.h"

// The DOCX job of a budget built from its document alone, no editor open.
class TestJobDocx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textos_data();
    void textos();
    void jobDoDocumento();
};

// The funcao column picks the function under test and entrada packs its arguments into one string,
// so three functions share one table.
void TestJobDocx::textos_data()
{
    QTest::addColumn<QString>("funcao");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("saida");
    QTest::newRow("revisao 0") << "nome" << "2302-15|0" << "2302-15";
    QTest::newRow("revisao 2") << "nome" << "2302-15|2" << "2302-15_RV_2";
    // A CNPJ comes out with a leading space and no label, a CPF with its label; the JSON below
    // expects the same leading space.
    QTest::newRow("cnpj") << "doc" << "11222333000181" << " 11.222.333/0001-81";
    QTest::newRow("cpf") << "doc" << "52998224725" << "CPF: 529.982.247-25";
    QTest::newRow("sem documento") << "doc" << "" << "";
    QTest::newRow("inteiro") << "porc" << "5" << "5%";
    QTest::newRow("decimal") << "porc" << "2.5" << "2,5%";
    QTest::newRow("zero") << "porc" << "0" << "0%";
}

void TestJobDocx::textos()
{
    QFETCH(QString, funcao);
    QFETCH(QString, entrada);
    QFETCH(QString, saida);
    // For nome, entrada is number|revision: 2302-15|2 splits into 2302-15 and 2. A funcao that is
    // neither nome nor doc is tested as a percentage.
    if (funcao == "nome")
        QCOMPARE(NomeArquivoDocx(entrada.section('|', 0, 0), entrada.section('|', 1).toInt()), saida);
    else if (funcao == "doc")
        QCOMPARE(CNPJCPFDocx(entrada), saida);
    else
        QCOMPARE(PorcentagemDocx(entrada.toDouble()), saida);
}

void TestJobDocx::jobDoDocumento()
{
    TOrcamentoDocumento d;
    d.Orcamento.OrcamentoN = "2302-15";
    d.Orcamento.Revisao = 2;
    d.Orcamento.DataOrcamento = QDate(2023, 2, 5);
    d.Orcamento.Projeto = "Linha de envase";
    d.Orcamento.Complemento = "Impostos inclusos";
    d.Orcamento.Observacao = "Não impressa";
    d.Orcamento.IncluirObs = false;
    // 10 % of the line sum, 900 + 100 = 1000, gives the 100,00 discount and the 900,00 total
    // expected below.
    d.Orcamento.Desconto = 10;
    d.Orcamento.Transporte = "Por conta do cliente";
    d.Orcamento.PrazoEntregaID = 3;
    d.Orcamento.ValidadeDias = 15;
    // ValorVenda is the price of the whole line, so 900 for two boards must print a unit price of
    // 450,00.
    for (auto [qtde, descricao, venda] : {std::tuple {2, "Quadro QGBT", 900.0}, std::tuple {1, "Montagem", 100.0}}) {
        TLinhaOrcamento l;
        l.Item.Qtde = qtde;
        l.Item.Descricao = descricao;
        l.Item.ValorVenda = venda;
        d.Linhas.append(l);
    }
    d.Topicos.append(TTopicoCustom {"GARANTIA", "12 meses"});
    TTextosRelatorioOrcamento t;
    t.Cliente = "Laticínios Serra Azul";
    t.CPFCNPJ = "11222333000181";
    // The contact fills responsavel in the JSON, while Responsavel below becomes the commercial
    // condition RESPONSÁVEL.
    t.Contato = "Renata";
    t.DD = "35";
    t.Telefone = "3421-5500";
    t.Email = "compras@serraazul.com.br";
    t.PrazoEntrega = "45 DIAS";
    t.Responsavel = "PAULO";
    TConfigSys c;
    c.TemplateDocx = "default.docx";
    c.ConverterPDFDocx = true;
    c.DiretorioOrcDOCX = "/docs/orcamento_docx/";
    c.NomeMontadora = "Painéis Sul";
    c.Cabecalho = "Rua A, 1";
    c.DiretorioImgLogotipo = "/docs/img/";
    const TConfigJSON job = MontarJobDocx(d, t, c);
    QCOMPARE(job.Template.ArquivoDOCX, PastaTemplatesDocx() + "default.docx");
    // Key order, indentation and the order of the conditions all count, with the custom topic
    // placed before the validity. In the raw string, \n is a backslash and an n: the JSON escape
    // of the line break added to the complement.
    const QString esperado = QString::fromUtf8(R"({
  "template": {
    "arquivo_docx": "%1",
    "diretorio_orcamento": "/docs/orcamento_docx/",
    "nome_arquivo": "2302-15_RV_2",
    "converter_pdf": true
  },
  "empresa": {
    "nome": "Painéis Sul",
    "cabecalho": "Rua A, 1",
    "arquivo_logo": "/docs/img/"
  },
  "orcamento": {
    "numero": "2302-15",
    "data": "05/02/2023",
    "cliente": "Laticínios Serra Azul",
    "email": "compras@serraazul.com.br",
    "responsavel": "Renata",
    "cnpj_cpf": " 11.222.333/0001-81",
    "telefone_comercial": "(35) 3421-5500",
    "projeto": "Linha de envase",
    "complementos": "Impostos inclusos\n",
    "observacao": "",
    "desconto_porc": "10%",
    "valor_desconto": "R$ 100,00",
    "valor_total": "R$ 900,00",
    "itens": [
      {
        "item": "1",
        "qtde": "2",
        "descricao": "Quadro QGBT",
        "v_unitario": "R$ 450,00",
        "total": "R$ 900,00"
      },
      {
        "item": "2",
        "qtde": "1",
        "descricao": "Montagem",
        "v_unitario": "R$ 100,00",
        "total": "R$ 100,00"
      }
    ],
    "condicoes_comerciais": [
      {
        "item": "PRAZO DE ENTREGA",
        "valor": "45 DIAS"
      },
      {
        "item": "TRANSPORTE",
        "valor": "Por conta do cliente"
      },
      {
        "item": "RESPONSÁVEL",
        "valor": "PAULO"
      },
      {
        "item": "GARANTIA",
        "valor": "12 meses"
      },
      {
        "item": "VALIDADE ORÇAMENTO",
        "valor": "15 DIAS UTÉIS"
      }
    ]
  }
})").arg(job.Template.ArquivoDOCX);
    QCOMPARE(job.BuildJSON(), esperado);
}

TAVOLITE_TEST_MAIN(TestJobDocx)
#include "tst_jobdocx.moc"
