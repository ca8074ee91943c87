/*
 * Checks how a budget document becomes the data, variables and PDF name of its printed report.
 * Most tests take the sample document, change the field under test, pass it through
 * Datasets::Preencher and read the result back from the three datasets. The marker, variable and
 * file-name tests call their functions directly instead. A slot ending in _data supplies the rows
 * for the slot of the same name, which Qt Test runs once per row. Every test builds its own
 * inputs, so nothing carries over and their order is free.
 */
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/uConfigSys.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/MainTeste.h"
#include "tests/support/RelatorioExemplo.h"

namespace {

// Keeps together the three datasets that one fill call writes, so a test reads them back from the
// object it filled. Campo reads row 0 alone, because the budget dataset carries a single row
// whatever the number of items.
struct Datasets
{
    ReportDataset orcamento {QStringLiteral("FrxDBOrcamento")};
    ReportDataset itens {QStringLiteral("FrxDBOrcamentoItens")};
    ReportDataset condicoes {QStringLiteral("FrxDBOrcamentoCondComercial")};

    // The defaults stand for the sample texts and an empty complement, so a test spells out only
    // the argument it is about.
    void Preencher(const TOrcamentoDocumento &d, const TTextosRelatorioOrcamento &t = TextosOrcamentoExemplo(),
                   const QString &complemento = QString())
    {
        PreencherRelatorioOrcamento(d, t, complemento, orcamento, itens, condicoes);
    }
    QVariant Campo(const char *nome) const { return orcamento.value(0, QString::fromLatin1(nome)); }
    // Flattens each row to "title=text". Titles carry their own colon, so a row reads
    // "GARANTIA:=12 meses contra defeitos de fabricação". Comparing the whole list then checks
    // wording, order and number of rows at once, and a dataset without rows gives an empty list.
    QStringList Condicoes() const
    {
        QStringList l;
        for (int r = 0; r < condicoes.rowCount(); ++r)
            l << condicoes.value(r, 0).toString() + QLatin1Char('=') + condicoes.value(r, 1).toString();
        return l;
    }
};

} // namespace

// Qt Test finds the tests through the private slots and pairs them with their tables by name.
// Rename a test and its _data slot together, or QFETCH has no row to read from.
class TestRelatorioOrcamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void camposDoOrcamento();
    void numeroComRevisao_data();
    void numeroComRevisao();
    void telefone_data();
    void telefone();
    void observacaoSoQuandoIncluida();
    void linhasNaOrdemDoDocumento();
    void condicoesNaOrdem_data();
    void condicoesNaOrdem();
    void marcadoresDoComplemento_data();
    void marcadoresDoComplemento();
    void variaveis();
    void nomeArquivoPdf_data();
    void nomeArquivoPdf();
};

void TestRelatorioOrcamento::camposDoOrcamento()
{
    Datasets d;
    d.Preencher(DocumentoOrcamentoExemplo(), TextosOrcamentoExemplo(), QStringLiteral("complemento"));
    QStringList campos;
    // Names are gathered in column order, so the comparison below fixes the order of the fields as
    // well as their spelling.
    for (int i = 0; i < d.orcamento.fieldCount(); ++i)
        campos << d.orcamento.fieldName(i);
    QCOMPARE(
        campos,
        QStringList({"N_ORCAMENTO", "DATA_ORCAMENTO", "CLIENTE", "CPF_CNPJ", "CONTATO_RESP", "TEL_COMERCIAL", "EMAIL",
                     "PROJETO", "PORC_DESC", "SUBTOTAL", "DESCONTO", "TOTAL", "OBSERVACAO", "COMPLEMENTO"}));
    // One row is required before the reads below, which all look at row 0.
    QCOMPARE(d.orcamento.rowCount(), 1);
    QCOMPARE(d.Campo("DATA_ORCAMENTO").toString(), QStringLiteral("12/12/2026"));
    QCOMPARE(d.Campo("CLIENTE").toString(), QStringLiteral("Indústria Metalúrgica São João Ltda."));
    QCOMPARE(d.Campo("CPF_CNPJ").toString(), QStringLiteral("12.345.678/0001-95"));
    QCOMPARE(d.Campo("CONTATO_RESP").toString(), QStringLiteral("José Antônio d'Ávila"));
    QCOMPARE(d.Campo("EMAIL").toString(), QStringLiteral("jose.avila@saojoao.ind.br"));
    QCOMPARE(d.Campo("PROJETO").toString(), QStringLiteral("Ampliação da subestação — Galpão 3"));
    // 1.234,50 + 379,80 + 177,00 + 393,60 + 850,00; 5 % off.
    QCOMPARE(d.Campo("PORC_DESC").toDouble(), 5.0);
    // Money is compared in whole cents, because sums of doubles are rarely exact. The lines add up
    // to 3034.90, hence 303490.
    QCOMPARE(qRound(d.Campo("SUBTOTAL").toDouble() * 100), 303490);
    // 5% of 3034.90 is 151.745, which rounds up to 15175 cents.
    QCOMPARE(qRound(d.Campo("DESCONTO").toDouble() * 100), 15175);
    // 3034.90 less 151.745 is 2883.155, which also rounds up, to 288316. The rounded discount and
    // total therefore add up to one cent more than the subtotal: the total comes from the
    // unrounded discount.
    QCOMPARE(qRound(d.Campo("TOTAL").toDouble() * 100), 288316);
    QCOMPARE(d.Campo("COMPLEMENTO").toString(), QStringLiteral("complemento"));
    QCOMPARE(d.itens.fieldCount(), 5);
    QCOMPARE(d.condicoes.fieldCount(), 2);
}

void TestRelatorioOrcamento::numeroComRevisao_data()
{
    QTest::addColumn<int>("revisao");
    QTest::addColumn<QString>("numero");
    // Revision 0 is the first issue and prints the bare number; a later one adds its own number in
    // brackets.
    QTest::newRow("revisão 0") << 0 << "2405-17";
    QTest::newRow("revisão 2") << 2 << "2405-17 (RV-2)";
}

void TestRelatorioOrcamento::numeroComRevisao()
{
    QFETCH(int, revisao);
    QFETCH(QString, numero);
    TOrcamentoDocumento doc = DocumentoOrcamentoExemplo();
    // Number and revision are both set here, so the expected text doesn't depend on what the
    // sample holds.
    doc.Orcamento.OrcamentoN = QStringLiteral("2405-17");
    doc.Orcamento.Revisao = revisao;
    Datasets d;
    d.Preencher(doc);
    QCOMPARE(d.Campo("N_ORCAMENTO").toString(), numero);
}

void TestRelatorioOrcamento::telefone_data()
{
    QTest::addColumn<QString>("dd");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("com telefone") << "11"
                                  << "3456-7890"
                                  << "(11) 3456-7890";
    // An area code without a number doesn't count as a telephone: the result is the same as with
    // both empty.
    QTest::newRow("sem telefone") << "11"
                                  << ""
                                  << "Não Informado";
    QTest::newRow("sem nada") << ""
                              << ""
                              << "Não Informado";
}

void TestRelatorioOrcamento::telefone()
{
    QFETCH(QString, dd);
    QFETCH(QString, numero);
    QFETCH(QString, esperado);
    TTextosRelatorioOrcamento t = TextosOrcamentoExemplo();
    t.DD = dd;
    t.Telefone = numero;
    Datasets d;
    d.Preencher(DocumentoOrcamentoExemplo(), t);
    QCOMPARE(d.Campo("TEL_COMERCIAL").toString(), esperado);
}

void TestRelatorioOrcamento::observacaoSoQuandoIncluida()
{
    TOrcamentoDocumento doc = DocumentoOrcamentoExemplo();
    // With the flag off the observation must come out empty although the sample document has one,
    // and the complement must still be filled, since the flag governs the observation alone.
    doc.Orcamento.IncluirObs = false;
    Datasets d;
    d.Preencher(doc, TextosOrcamentoExemplo(), QStringLiteral("Quadro QDG-01"));
    QCOMPARE(d.Campo("OBSERVACAO").toString(), QString());
    QCOMPARE(d.Campo("COMPLEMENTO").toString(), QStringLiteral("Quadro QDG-01"));
    doc.Orcamento.IncluirObs = true;
    // The same datasets are filled a second time. Campo reads row 0, so this passes only if the
    // new fill replaces the earlier row; rows added after the old one would leave the empty
    // observation in place.
    d.Preencher(doc);
    QVERIFY(d.Campo("OBSERVACAO").toString().startsWith(QStringLiteral("Valores em reais")));
}

void TestRelatorioOrcamento::linhasNaOrdemDoDocumento()
{
    TOrcamentoDocumento doc = DocumentoOrcamentoExemplo();
    std::swap(doc.Linhas[0], doc.Linhas[4]);
    Datasets d;
    d.Preencher(doc);
    QCOMPARE(d.itens.rowCount(), 5);
    // ITEM is 1 although this line stood fifth in the sample, so the number comes from the
    // position in the list. With a quantity of 1, unit price and total are both 850.
    const QVariantList primeira {
        1, 1, QStringLiteral("Montagem, fiação, identificação de circuitos e ensaios elétricos"), 850.0, 850.0};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(d.itens.value(0, c), primeira.at(c));
    // Unit price is the line's value over its quantity.
    QCOMPARE(d.itens.value(2, QStringLiteral("ITEM")).toInt(), 3);
    // The quantity is 12 and the total 177.00, so the unit price is 177 / 12 = 14.75. That value
    // is exact in binary, which lets the doubles be compared directly.
    QCOMPARE(d.itens.value(2, QStringLiteral("QTDE")).toInt(), 12);
    QCOMPARE(d.itens.value(2, QStringLiteral("V_UNITARIO")).toDouble(), 14.75);
    QCOMPARE(d.itens.value(2, QStringLiteral("V_TOTAL")).toDouble(), 177.0);
    // The start of the description is enough to show that the former first line is now the last.
    QCOMPARE(d.itens.value(4, QStringLiteral("DESCRICAO")).toString().left(13), QStringLiteral("Quadro de dis"));
}

void TestRelatorioOrcamento::condicoesNaOrdem_data()
{
    QTest::addColumn<bool>("escolhas");
    QTest::addColumn<int>("validade");
    QTest::addColumn<QStringList>("esperado");
    // These two rows are expected in both cases, because they don't depend on the choices that the
    // second case clears.
    const QString responsavel = QStringLiteral("RESPONSÁVEL:=Marcos Vinícius Prado");
    const QString garantia = QStringLiteral("GARANTIA:=12 meses contra defeitos de fabricação");
    QTest::newRow("tudo") << true << 30
                          << QStringList {QStringLiteral("PRAZO DE ENTREGA:=30 dias úteis após aprovação do projeto"),
                                          QStringLiteral("TRANSPORTE:=Por conta do cliente (FOB Campinas/SP)"),
                                          QStringLiteral("CONDIÇÕES DE PAGAMENTO:=40% na aprovação e 60% na entrega"),
                                          responsavel,
                                          QStringLiteral("VENDEDOR:=Ana Paula Conceição"),
                                          garantia,
                                          QStringLiteral("VALIDADE ORÇAMENTO:=30 DIAS UTÉIS")};
    // A choice that was not made leaves out its whole row rather than printing a title with no
    // text, and a validity of 0 days does the same.
    QTest::newRow("nada escolhido, validade 0") << false << 0 << QStringList {responsavel, garantia};
}

void TestRelatorioOrcamento::condicoesNaOrdem()
{
    QFETCH(bool, escolhas);
    QFETCH(int, validade);
    QFETCH(QStringList, esperado);
    TOrcamentoDocumento doc = DocumentoOrcamentoExemplo();
    doc.Orcamento.ValidadeDias = validade;
    if (!escolhas) {
        // Both -1 and 0 are tried as the ID of something not chosen, and each must leave its row
        // out.
        doc.Orcamento.PrazoEntregaID = -1;
        doc.Orcamento.PagamentoID = 0;
        doc.Orcamento.VendedorRespID = -1;
        doc.Orcamento.Transporte.clear();
    }
    Datasets d;
    d.Preencher(doc);
    QCOMPARE(d.Condicoes(), esperado);
}

void TestRelatorioOrcamento::marcadoresDoComplemento_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<int>("consultasGrupos");
    QTest::addColumn<int>("consultasLista");
    QTest::newRow("sem marcador") << "Texto livre"
                                  << "Texto livre" << 0 << 0;
    // Each occurrence of the marker is replaced, yet the text for it is asked for once: two
    // markers, one call.
    QTest::newRow("grupos duas vezes") << "A:\n<grupo_itens>\nB:\n<grupo_itens>"
                                       << "A:\nG1\nG2\nB:\nG1\nG2" << 1 << 0;
    QTest::newRow("lista geral") << "<lista_geral> fim"
                                 << "LISTA fim" << 0 << 1;
    QTest::newRow("os dois") << "<grupo_itens>|<lista_geral>"
                             << "G1\nG2|LISTA" << 1 << 1;
}

void TestRelatorioOrcamento::marcadoresDoComplemento()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QFETCH(int, consultasGrupos);
    QFETCH(int, consultasLista);
    int grupos = 0;
    int lista = 0;
    // The replacement texts are passed as functions, so that each is fetched only when its marker
    // occurs. The comma operator counts the call and then returns the text. The counts may be
    // checked only after this comparison, which is what runs the functions.
    QCOMPARE(SubstituirMarcadoresComplemento(
                 texto, [&] { return ++grupos, QStringLiteral("G1\nG2"); },
                 [&] { return ++lista, QStringLiteral("LISTA"); }),
             esperado);
    QCOMPARE(grupos, consultasGrupos);
    QCOMPARE(lista, consultasLista);
}

void TestRelatorioOrcamento::variaveis()
{
    QTemporaryDir pasta;
    // The name has an apostrophe, a space and accents, so the path has to reach the report
    // variable unchanged. At this point the file doesn't exist.
    const QString carta = pasta.filePath(QStringLiteral("carta d'apresentação.rtf"));
    TConfigSys c;
    c.NomeMontadora = QStringLiteral("Irmãos D'Angelo Ltda.");
    c.Cabecalho = QStringLiteral("Rua A, 1\nCampinas/SP");
    // The logo folder is given with its closing slash, and the path expected further down has a
    // single slash between folder and file name.
    c.DiretorioImgLogotipo = pasta.path() + QLatin1Char('/');
    c.CartaApresentacaoRTF = carta;
    Report r;
    DefinirVariaveisRelatorioOrcamento(r, true, false, c);
    // No cover-letter file and no logo: empty texts.
    QCOMPARE(r.variable(QStringLiteral("RTF_APRESENTACAO")).toString(), QString());
    QCOMPARE(r.variable(QStringLiteral("IMG_LOGO")).toString(), QString());
    QCOMPARE(r.variable(QStringLiteral("INCLUIR_CARTA")), QVariant(true));
    QCOMPARE(r.variable(QStringLiteral("INCLUIR_CAPA")), QVariant(false));
    QCOMPARE(r.variable(QStringLiteral("NOME_MONTADORA")).toString(), QStringLiteral("Irmãos D'Angelo Ltda."));
    QCOMPARE(r.variable(QStringLiteral("INFO_MONTADORA")).toString(), QStringLiteral("Rua A, 1\nCampinas/SP"));

    // An empty file is enough, as what matters here is that it exists. The same path that gave an
    // empty text above must now be returned.
    QFile f(carta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    c.ImgLogo = QStringLiteral("logotipo_x.png");
    // The same report is set again with both flags turned round, so values left from the first
    // call would show up as failures.
    DefinirVariaveisRelatorioOrcamento(r, false, true, c);
    QCOMPARE(r.variable(QStringLiteral("RTF_APRESENTACAO")).toString(), carta);
    QCOMPARE(r.variable(QStringLiteral("IMG_LOGO")).toString(), pasta.filePath(QStringLiteral("logotipo_x.png")));
    QCOMPARE(r.variable(QStringLiteral("INCLUIR_CAPA")), QVariant(true));
}

void TestRelatorioOrcamento::nomeArquivoPdf_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("revisao");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("nome");
    // The folder is the number alone, while the file name also carries the revision when it isn't
    // 0. All revisions of a budget thus share one folder and differ by file: 2405-17.pdf, then
    // 2405-17_RV_3.pdf.
    QTest::newRow("revisão 0") << "2405-17" << 0 << "2405-17"
                               << "2405-17.pdf";
    QTest::newRow("revisão 3") << "2405-17" << 3 << "2405-17"
                               << "2405-17_RV_3.pdf";
    // A number never names a place outside the budget-PDF folder.
    QTest::newRow("pasta acima") << "../fora" << 0 << "__fora"
                                 << "__fora.pdf";
    // Each slash turns into one underscore, so "/etc/x" gives "_etc_x", and the revision suffix is
    // added after that.
    QTest::newRow("caminho absoluto") << "/etc/x" << 1 << "_etc_x"
                                      << "_etc_x_RV_1.pdf";
    // The backslash is treated like the slash on every platform. The two dots together become one
    // underscore and the separator another, which gives "__fora".
    QTest::newRow("barra invertida") << "..\\fora" << 0 << "__fora"
                                     << "__fora.pdf";
    QTest::newRow("controle") << QStringLiteral("24\n05") << 0 << "24_05"
                              << "24_05.pdf";
    // A single dot would name the current folder, so it is replaced as a whole.
    QTest::newRow("ponto") << "." << 0 << "_"
                           << "_.pdf";
}

void TestRelatorioOrcamento::nomeArquivoPdf()
{
    QFETCH(QString, numero);
    QFETCH(int, revisao);
    QFETCH(QString, pasta);
    QFETCH(QString, nome);
    // File and folder names come from separate functions and must agree on how the number is
    // cleaned, so every row checks both.
    QCOMPARE(NomeArquivoPDFOrcamento(numero, revisao), nome);
    QCOMPARE(PastaPDFOrcamento(numero), pasta);
}

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// below, after the class definition.
TAVOLITE_TEST_MAIN(TestRelatorioOrcamento)
#include "tst_relatorioorcamento.moc"
