/*
 * Checks how a budget's general list is turned into quotation PDFs: which files come out, which
 * rows each one holds, what is printed and what the user is asked. init() prepares what the tests
 * share: a folder, the templates, a sender stored in the database, a fixed clock and emptied logs
 * of messages, dialogs and opened folders. Some tests look just at the names and groups returned
 * by PrefixoCotacao, NomeArquivoCotacao and ArquivosCotacao. The others run ExportarCotacao, read
 * the PDFs back as text and compare the logs, so they depend on the sender and the clock set in
 * init().
 */
#include "budgets/uExportarCotacao.h"
#include "core/uConfigSys.h"
#include "core/uRelogio.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QProcess>

using TExp = TExportacaoCotacao;
// QTest::addColumn and QFETCH carry values in a QVariant, which needs the enum declared as a
// metatype. The alias TExp names the same type, so columns declared with it are covered.
Q_DECLARE_METATYPE(TExportacaoCotacao)

namespace {

// The defaults give a row with no supplier and no mark. A zero valor makes the row one "without
// value", the kind that SemValores keeps, and a zero fabID or fornID puts it in the AVULSO group
// of that export.
TLinhaCotacao Linha(const QString &nome, const QString &codigo, double qtde, double valor, int fabID,
                    const QString &fabricante, int fornID = 0, const QString &fornecedor = {}, bool selecionado = false)
{
    TLinhaCotacao l;
    l.Item.Descricao = nome;
    l.Item.Codigo = codigo;
    l.Item.QtdeTotal = qtde;
    l.Item.Sigla = QStringLiteral("PÇ");
    l.Item.ValorUnitario = valor;
    // The total is derived, so quantity and price fix the printed amounts: 4 x 189.90 gives the
    // 759,60 that comColunaDeValores looks for.
    l.Item.ValorTotal = qtde * valor;
    l.Item.CustoTotal = qtde * valor;
    l.Item.FabricanteID = fabID;
    l.Item.Fabricante = fabricante;
    l.Item.FornecedorID = fornID;
    l.Item.Fornecedor = fornecedor;
    l.Selecionado = selecionado;
    return l;
}

// A budget's general list: two makers (12 and 7) and products of no maker; a busbar in metres.
QVector<TLinhaCotacao> ListaExemplo()
{
    // The rows are chosen so that each option splits them differently. By index 0 to 3, the makers
    // are 12, 12, 7 and 0 and the suppliers 30, 4, 4 and 0; rows 0 and 2 have no price, rows 1 and
    // 3 have one and are also the marked ones. Changing a row changes the expectations of nearly
    // every test below.
    QVector<TLinhaCotacao> l {
        Linha(QStringLiteral("Barramento de cobre 1/2 x 1/8"), QStringLiteral("BC-12"), 1.6, 0, 12,
              QStringLiteral("SIEMENS LTDA"), 30, QStringLiteral("DISTRIBUIDORA NORTE")),
        Linha(QStringLiteral("Disjuntor tripolar 63 A"), QStringLiteral("5SL3"), 4, 189.9, 12,
              QStringLiteral("SIEMENS LTDA"), 4, QStringLiteral("ELETRO SUL"), true),
        Linha(QStringLiteral("Contator 25 A"), QString(), 2, 0, 7, QStringLiteral("weg equipamentos"), 4,
              QStringLiteral("ELETRO SUL")),
        Linha(QStringLiteral("Parafuso M6"), QString(), 40, 0.35, 0, QString(), 0, QString(), true),
    };
    l[1].Item.Sigla = QStringLiteral("M");
    // The PDF tests search for this unit next to the quantity, as "1,60 M Barramento".
    l[0].Item.Sigla = QStringLiteral("M");
    return l;
}

// Flattens the planned files to one string each, "file=first word of each item", so that a single
// comparison covers the file order, the names, the grouping and the row order. A file without a
// name yet comes out as "=Disjuntor,Parafuso".
QStringList Nomes(const QVector<TArquivoCotacao> &a)
{
    QStringList r;
    for (const TArquivoCotacao &x : a) {
        QStringList itens;
        for (const TItemListaGeral &i : x.Itens)
            itens << i.Descricao.section(QLatin1Char(' '), 0, 0);
        r << x.NomeArquivo + QLatin1Char('=') + itens.join(QLatin1Char(','));
    }
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, feeds each X with the rows of X_data, and calls init()
// and cleanup() around every row, so no row sees the files of the one before.
class TestCotacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nomeDoArquivo_data();
    void nomeDoArquivo();
    void nomeHostilNaoSaiDaPasta_data();
    void nomeHostilNaoSaiDaPasta();
    void arquivosPorExportacao_data();
    void arquivosPorExportacao();
    void tudoEmUmArquivoComRemetente();
    void porFabricanteMantemFracoesEExportaDeNovo();
    void comColunaDeValores();
    void recusas_data();
    void recusas();
    void selecionadosOndeOUsuarioEscolhe();

private:
    // Valid once init() has filled m_remetente, as the folder depends on the budget number. The
    // result ends in a slash, which lets the tests append a file name directly.
    QString pasta() const { return PastaCotacao(m_remetente.OrcamentoN); }
    std::unique_ptr<PastaTeste> m_pasta;
    TRemetenteCotacao m_remetente;
};

// A QVERIFY that fails here makes Qt Test skip the test function, so the tests can take the
// templates and the folder for granted.
void TestCotacao::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    QVERIFY(InstalarTemplates());
    // ExportarCotacao refuses to work when this folder is absent; recusas() deletes it again to
    // provoke that message.
    QVERIFY(QDir().mkpath(ConfigSys().DiretorioOrcPDF));
    ConfigSys().NomeMontadora = QStringLiteral("Corvane Painéis Elétricos Ltda.");
    ConfigSys().Cabecalho = QStringLiteral("Rua das Indústrias, 1200 — Campinas/SP");
    const int pessoa = GravarPessoaTeste(QStringLiteral("Marcos Vinícius Prado"), QStringLiteral("M"));
    // The sender's e-mail is stored here and is not part of m_remetente, so finding it in the PDF
    // shows that the export looked it up in the database.
    Statement st(BDTeste(), QStringLiteral("INSERT INTO tb_Funcionario (pessoaID, emailCorp) VALUES (:ID, :E)"));
    st.bind(QStringLiteral("ID"), pessoa).bind(QStringLiteral("E"), QStringLiteral("compras@corvane.com.br")).exec();
    // Revision 1 is what puts "_RV_1" into the names of the files written by the tests.
    m_remetente = TRemetenteCotacao {QStringLiteral("2405-17"), 1, QStringLiteral("Marcos Vinícius Prado"), pessoa};
    // A fixed clock makes the printed date predictable: tudoEmUmArquivoComRemetente expects "Data:
    // 12/12/2026".
    DefinirAgora(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    // The three logs outlive a single test, and the tests compare them whole, so entries left from
    // an earlier row would break the comparisons.
    Respostas().Limpar();
    DialogosTeste().Limpar();
    AbridorTeste().abertos.clear();
}

// Replaces the fixed time with a null one, so the date chosen in init() does not outlast the test,
// and then lets go of the folder.
void TestCotacao::cleanup()
{
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

void TestCotacao::nomeDoArquivo_data()
{
    QTest::addColumn<TExp>("exportacao");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("revisao");
    QTest::addColumn<QString>("arquivo");
    // Revision 0 leaves the suffix out, while any other revision here adds "_RV_n". Without a
    // prefix the name is just COTACAO_ and the budget number.
    QTest::newRow("tudo") << TExp::Tudo << 0 << "" << 0 << "COTACAO_2405-17.pdf";
    QTest::newRow("tudo revisão 1") << TExp::Tudo << 0 << "" << 1 << "COTACAO_2405-17_RV_1.pdf";
    // The prefix holds the identifier and the first word of the name with a capital initial, so
    // neither the rest of the name nor its original case reaches the file name.
    QTest::newRow("fabricante") << TExp::PorFabricante << 12 << "SIEMENS LTDA" << 0
                                << "COTACAO_FAB_12_Siemens_2405-17.pdf";
    // Identifier 0 stands for rows without a maker or supplier: AVULSO takes the place of both
    // number and name.
    QTest::newRow("fabricante avulso") << TExp::PorFabricante << 0 << "" << 2 << "COTACAO_FAB_AVULSO_2405-17_RV_2.pdf";
    QTest::newRow("fornecedor") << TExp::PorFornecedor << 4 << "eletro sul" << 3
                                << "COTACAO_FORN_4_Eletro_2405-17_RV_3.pdf";
    QTest::newRow("fornecedor avulso") << TExp::PorFornecedor << 0 << "" << 0 << "COTACAO_FORN_AVULSO_2405-17.pdf";
}

void TestCotacao::nomeDoArquivo()
{
    QFETCH(TExp, exportacao);
    QFETCH(int, id);
    QFETCH(QString, nome);
    QFETCH(int, revisao);
    QFETCH(QString, arquivo);
    // Tudo has no group to name, so its prefix stays empty and PrefixoCotacao is not called.
    const QString prefixo = exportacao == TExp::Tudo ? QString() : PrefixoCotacao(exportacao, id, nome);
    QCOMPARE(NomeArquivoCotacao(QStringLiteral("2405-17"), revisao, prefixo), arquivo);
}

void TestCotacao::nomeHostilNaoSaiDaPasta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("prefixo");
    // Each ".." and each slash becomes one underscore: "../../" gives four, which follow the
    // separator after the 9. The underscore at the end separates the prefix from the budget
    // number.
    QTest::newRow("subindo pastas") << "../../etc/passwd"
                                    << "FAB_9_____etc_passwd_";
    QTest::newRow("barra invertida") << "..\\..\\Windows"
                                     << "FAB_9_____windows_";
    QTest::newRow("barra") << "AC/DC"
                           << "FAB_9_Ac_dc_";
    // Just the pair of dots is replaced; the third one stays, as a single dot cannot lead to a
    // parent folder.
    QTest::newRow("só pontos") << "..."
                               << "FAB_9__._";
    // Control characters are replaced one by one and do not end the first word as a space would,
    // so the X after the tab is kept, in lower case.
    QTest::newRow("controle") << QStringLiteral("Nome\x01\tX") << "FAB_9_Nome__x_";
    QTest::newRow("proibidos no Windows") << "A:B*C?\"<>|"
                                          << "FAB_9_A_b_c______";
    // Accented letters are valid in file names and are kept, with the case changed correctly: É
    // stays as the initial and the inner É becomes é.
    QTest::newRow("acentos ficam") << "ÉLÉTRICA ÁGUA"
                                   << "FAB_9_Élétrica_";
}

// Tests the same name three ways: the prefix, the file name built from it, and a real export whose
// maker carries that name.
void TestCotacao::nomeHostilNaoSaiDaPasta()
{
    QFETCH(QString, nome);
    QFETCH(QString, prefixo);
    const QString p = PrefixoCotacao(TExp::PorFabricante, 9, nome);
    QCOMPARE(p, prefixo);
    const QString arquivo = NomeArquivoCotacao(QStringLiteral("2405-17"), 0, p);
    QVERIFY(!arquivo.contains(QLatin1Char('/')) && !arquivo.contains(QLatin1Char('\\')));
    QVERIFY(!arquivo.contains(QLatin1String("..")));
    // Because pasta() ends in a slash, absolutePath() yields that folder itself and not its
    // parent. Both sides are equal just when the name adds no folder of its own.
    QCOMPARE(QFileInfo(pasta() + arquivo).absolutePath() + QLatin1Char('/'), QFileInfo(pasta()).absolutePath() + "/");

    // Written for real: the file lands in the quotation folder and nowhere else.
    QVector<TLinhaCotacao> linhas {Linha(QStringLiteral("Relé"), QString(), 1, 0, 9, nome)};
    QVERIFY(ExportarCotacao(nullptr, linhas, TExp::PorFabricante, {}, m_remetente));
    // The export uses the sender's revision 1, unlike the name checked above, which was built with
    // revision 0.
    const QString esperado = NomeArquivoCotacao(m_remetente.OrcamentoN, 1, p);
    QCOMPARE(QDir(pasta()).entryList(QDir::Files), QStringList({esperado}));
}

void TestCotacao::arquivosPorExportacao_data()
{
    QTest::addColumn<TExp>("exportacao");
    QTest::addColumn<bool>("semValores");
    QTest::addColumn<QStringList>("arquivos");
    QTest::newRow("tudo") << TExp::Tudo << false
                          << QStringList({"COTACAO_2405-17_RV_1.pdf=Barramento,Disjuntor,Contator,Parafuso"});
    // Both priced rows drop out: Disjuntor at 189.90 and Parafuso at 0.35.
    QTest::newRow("tudo sem valores") << TExp::Tudo << true
                                      << QStringList({"COTACAO_2405-17_RV_1.pdf=Barramento,Contator"});
    // Identifiers in text order: 0, then 12 before 7.
    QTest::newRow("fabricante") << TExp::PorFabricante << false
                                << QStringList({"COTACAO_FAB_AVULSO_2405-17_RV_1.pdf=Parafuso",
                                                "COTACAO_FAB_12_Siemens_2405-17_RV_1.pdf=Barramento,Disjuntor",
                                                "COTACAO_FAB_7_Weg_2405-17_RV_1.pdf=Contator"});
    // Parafuso is the one row without a maker and it has a price, so the filter empties its group
    // and no AVULSO file is planned.
    QTest::newRow("fabricante sem valores: grupo vazio não gera arquivo")
        << TExp::PorFabricante << true
        << QStringList(
               {"COTACAO_FAB_12_Siemens_2405-17_RV_1.pdf=Barramento", "COTACAO_FAB_7_Weg_2405-17_RV_1.pdf=Contator"});
    // Text order again: "30" comes before "4", though the number is greater.
    QTest::newRow("fornecedor") << TExp::PorFornecedor << false
                                << QStringList({"COTACAO_FORN_AVULSO_2405-17_RV_1.pdf=Parafuso",
                                                "COTACAO_FORN_30_Distribuidora_2405-17_RV_1.pdf=Barramento",
                                                "COTACAO_FORN_4_Eletro_2405-17_RV_1.pdf=Disjuntor,Contator"});
    // The name is empty because the user picks the file in a dialog. Both marked rows have a
    // price, so applying the filter here would leave nothing.
    QTest::newRow("selecionados ignoram o filtro de valores")
        << TExp::Selecionados << true << QStringList({"=Disjuntor,Parafuso"});
}

void TestCotacao::arquivosPorExportacao()
{
    QFETCH(TExp, exportacao);
    QFETCH(bool, semValores);
    QFETCH(QStringList, arquivos);
    TOpcoesCotacao o;
    o.SemValores = semValores;
    QCOMPARE(Nomes(ArquivosCotacao(ListaExemplo(), exportacao, o, QStringLiteral("2405-17"), 1)), arquivos);
    // An empty list must plan no file at all, not even the single file of Tudo.
    QVERIFY(ArquivosCotacao({}, exportacao, o, QStringLiteral("2405-17"), 1).isEmpty());
}

void TestCotacao::tudoEmUmArquivoComRemetente()
{
    QVERIFY(ExportarCotacao(nullptr, ListaExemplo(), TExp::Tudo, {}, m_remetente));
    // Spelled out by hand instead of through pasta(), so that the folder layout itself is tested
    // as well.
    const QString pdf = ConfigSys().DiretorioOrcPDF + QStringLiteral("2405-17/cotacao/COTACAO_2405-17_RV_1.pdf");
    QVERIFY(QFile::exists(pdf));
    // What gets opened after an export is the folder, once, and not the PDF.
    QCOMPARE(AbridorTeste().abertos, QStringList({pasta()}));
    QVERIFY(Respostas().chamadas.isEmpty());
    const QString texto = TextoPdf(pdf);
    // "Total de itens: 4" counts rows, not quantities, which would add up to 47.6.
    for (const QString &t :
         QStringList {"Nº 2405-17 (RV-1)", "Data: 12/12/2026", "Marcos Vinícius Prado", "compras@corvane.com.br",
                      "Corvane Painéis Elétricos Ltda.", "Barramento de cobre 1/2 x 1/8 BC-12", "SIEMENS LTDA",
                      "Contator 25 A", "Total de itens: 4"})
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" não está em:\n") + texto));
    // Fractions stay, whole quantities stay whole, prices are not printed.
    QVERIFY(QRegularExpression(QStringLiteral("1\\s+1,60\\s+M\\s+Barramento")).match(texto).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("4\\s+40\\s+PÇ\\s+Parafuso")).match(texto).hasMatch());
    QVERIFY(!texto.contains(QStringLiteral("189,90")));
    // Leaves a picture of the page in the output folder for a look by eye. The exit code is
    // ignored, so a machine without pdftoppm still passes.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                       PastaSaidaTestes() + QStringLiteral("/cotacao")});
}

void TestCotacao::porFabricanteMantemFracoesEExportaDeNovo()
{
    TOpcoesCotacao o;
    o.SemValores = true;
    QVERIFY(ExportarCotacao(nullptr, ListaExemplo(), TExp::PorFabricante, o, m_remetente));
    // entryList sorts by name, hence 12 before 7. The AVULSO file is absent because its single row
    // has a price.
    QCOMPARE(QDir(pasta()).entryList(QDir::Files),
             QStringList({"COTACAO_FAB_12_Siemens_2405-17_RV_1.pdf", "COTACAO_FAB_7_Weg_2405-17_RV_1.pdf"}));
    const QString siemens = pasta() + QStringLiteral("COTACAO_FAB_12_Siemens_2405-17_RV_1.pdf");
    QString texto = TextoPdf(siemens);
    QVERIFY2(QRegularExpression(QStringLiteral("1\\s+1,60\\s+M\\s+Barramento")).match(texto).hasMatch(),
             qPrintable(texto));
    QVERIFY(!texto.contains(QStringLiteral("Disjuntor")));
    QCOMPARE(AbridorTeste().abertos, QStringList({pasta()}));

    // Again with every row: the files are replaced without a question.
    QFile::resize(siemens, 10);
    // The file was cut to 10 bytes just before, so readable text in it afterwards proves that it
    // was written anew and not left alone.
    QVERIFY(ExportarCotacao(nullptr, ListaExemplo(), TExp::PorFabricante, {}, m_remetente));
    texto = TextoPdf(siemens);
    QVERIFY(texto.contains(QStringLiteral("Disjuntor")));
    QVERIFY(Respostas().chamadas.isEmpty());
    // The third file is the AVULSO one: without the filter, Parafuso is exported too.
    QCOMPARE(QDir(pasta()).entryList(QDir::Files).size(), 3);
}

void TestCotacao::comColunaDeValores()
{
    TOpcoesCotacao o;
    o.ColunaValores = true;
    QVERIFY(ExportarCotacao(nullptr, ListaExemplo(), TExp::Tudo, o, m_remetente));
    const QString pdf = pasta() + QStringLiteral("COTACAO_2405-17_RV_1.pdf");
    const QString texto = TextoPdf(pdf);
    // Unit price 189.90, then 4 x 189.90 = 759.60 and 40 x 0.35 = 14.00; the unpriced rows add
    // nothing, so the total is 773.60.
    for (const QString &t : QStringList {"V. UNITÁRIO", "189,90", "759,60", "14,00", "R$ 773,60"})
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" não está em:\n") + texto));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                       PastaSaidaTestes() + QStringLiteral("/cotacao_preco")});
}

void TestCotacao::recusas_data()
{
    QTest::addColumn<TExp>("exportacao");
    QTest::addColumn<bool>("semPasta");
    QTest::addColumn<bool>("soComPreco");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("pasta de orçamentos ausente") << TExp::Tudo << true << false
                                                 << "O diretório de orçamento não existe. Por favor, corrija em "
                                                    "Configurações na aba Sistema.";
    QTest::newRow("sem itens sem valor") << TExp::PorFornecedor << false << true << "Não há itens para exportação.";
    // Selecionados ignores the price filter, so the refusal here comes from the row not being
    // marked, not from its price of 10.
    QTest::newRow("nenhum marcado") << TExp::Selecionados << false << true << "Não há itens para exportação.";
}

void TestCotacao::recusas()
{
    QFETCH(TExp, exportacao);
    QFETCH(bool, semPasta);
    QFETCH(bool, soComPreco);
    QFETCH(QString, mensagem);
    if (semPasta)
        QVERIFY(QDir(ConfigSys().DiretorioOrcPDF).removeRecursively());
    // With the folder missing the price is 0, so the row would pass the filter and the folder is
    // the one reason left to refuse.
    QVector<TLinhaCotacao> linhas {Linha(QStringLiteral("Relé"), QString(), 1, soComPreco ? 10 : 0, 3, "ABB")};
    TOpcoesCotacao o;
    o.SemValores = true;
    QVERIFY(!ExportarCotacao(nullptr, linhas, exportacao, o, m_remetente));
    QCOMPARE(Respostas().Textos(), QStringList({mensagem}));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    // A refusal comes before the quotation folder is created, whereas cancelling the save dialog
    // leaves that folder behind.
    QVERIFY(!QDir(pasta()).exists());
    QVERIFY(AbridorTeste().abertos.isEmpty());
}

void TestCotacao::selecionadosOndeOUsuarioEscolhe()
{
    // Cancelled: nothing written, the folder made all the same.
    DialogosTeste().Responder(QString());
    QVERIFY(!ExportarCotacao(nullptr, ListaExemplo(), TExp::Selecionados, {}, m_remetente));
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    QCOMPARE(DialogosTeste().chamadas.first().tipo, QStringLiteral("salvar"));
    QCOMPARE(DialogosTeste().chamadas.first().inicial, pasta());
    QVERIFY(QDir(pasta()).exists());
    QVERIFY(QDir(pasta()).entryList(QDir::Files).isEmpty());

    // A place outside the budgets folder, so the test can tell the user's choice from the default
    // one. It is deleted when the function ends.
    QTemporaryDir outra;
    // The name has a space and no extension; the export is expected to add ".pdf" itself.
    DialogosTeste().Responder(outra.filePath(QStringLiteral("pedido fornecedor")));
    QVERIFY(ExportarCotacao(nullptr, ListaExemplo(), TExp::Selecionados, {}, m_remetente));
    const QString pdf = outra.filePath(QStringLiteral("pedido fornecedor.pdf"));
    QVERIFY(QFile::exists(pdf));
    // The log was not emptied after the cancelled attempt, so a single entry also shows that
    // cancelling opened nothing.
    QCOMPARE(AbridorTeste().abertos, QStringList({outra.path() + QLatin1Char('/')}));
    const QString texto = TextoPdf(pdf);
    QVERIFY(texto.contains(QStringLiteral("Disjuntor")) && texto.contains(QStringLiteral("Parafuso")));
    QVERIFY(!texto.contains(QStringLiteral("Contator")));
}

// The class has Q_OBJECT inside a .cpp file, so the .moc include must stay below it for the
// meta-object code to be compiled in.
TAVOLITE_TEST_MAIN(TestCotacao)
#include "tst_cotacao.moc"
