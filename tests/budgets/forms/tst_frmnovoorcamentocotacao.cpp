/*
 * These tests export the quotation list of an example budget from the editor's general list tab
 * and read the resulting PDFs back as text. Before each test, init() builds the budget, gives it a
 * revision, a responsible employee and one supplier, and removes the price of one item, so that
 * the file names and filters have known results. A test then opens the editor, sets the check
 * boxes, triggers a menu action and looks at the files in the quotation folder, the messages and
 * the folders handed to the desktop. Other cases cover ticked rows, a blocked budget, a loose
 * product, a missing corporate e-mail and a desktop that refuses to open the folder.
 */
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uPainelListaGeralOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uConfigSys.h"
#include "core/uKVHelpers.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

// The example budget 2601-7, revision 1: the breaker DJ32 (7 UN, Siemens, supplier Eletro Sul),
// the busbar BC10 (2,50 M), the duct (10 UN) and the socket TI (3 UN), the last without a price.
class TestFrmNovoOrcamentoCotacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init();
    void cleanup() { m_ed.Encerrar(); }

    void menuEBotao();
    void exportacoes_data();
    void exportacoes();
    void selecionadosMarcados();
    void semItensSemValor();
    void bloqueadoAindaExporta();
    void avulsoCotadoPeloCusto();
    void emailDoResponsavelSemCorporativo();
    void pastaQueNaoAbreEhAvisada();

private:
    TFormNovoOrcamento &Abrir();
    // Ends with a slash, so file names are appended directly and the path equals the one handed to
    // the desktop opener. It is tied to the example budget's number and does not follow a change
    // of m_ed.Orcamento.
    QString Pasta() const { return ConfigSys().DiretorioOrcPDF + QStringLiteral("2601-7/cotacao/"); }
    void Marcar(const QString &produto);
    EditorOrcamentoTeste m_ed;
    OrcamentoExemplo m_exemplo;
};

// Order matters here: the base data and templates come first, then the example budget, then the
// changes to it. The recorded calls are cleared last, because the tests compare whole lists of
// messages and opened folders.
void TestFrmNovoOrcamentoCotacao::init()
{
    // A fixed moment keeps the test data independent of the day of the run.
    m_ed.Preparar(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    QVERIFY(InstalarTemplates());
    QVERIFY(QDir().mkpath(ConfigSys().DiretorioOrcPDF));
    m_exemplo = MontarOrcamentoExemplo();
    // The changes made through m_ed below and the opening of the editor work on this budget, so it
    // has to be set before them.
    m_ed.Orcamento = m_exemplo.Orcamento;
    const int responsavel = GravarPessoaTeste(QStringLiteral("Marcos Prado"));
    Statement(BDTeste(), QStringLiteral("INSERT INTO tb_Funcionario (pessoaID, emailCorp) VALUES (:ID, :E)"))
        .bind(QStringLiteral("ID"), responsavel)
        .bind(QStringLiteral("E"), QStringLiteral("compras@corvane.com.br"))
        .exec();
    // Revision 1 is what puts "RV_1" into the file names and "RV-1" into the document.
    m_ed.AlterarOrcamento({{QStringLiteral("revisao"), 1}, {QStringLiteral("funcRespOrcID"), responsavel}});
    // The name is stored in lower case, while the export file name is expected to carry its first
    // word alone, capitalised. Just this one product gets a supplier here.
    const int fornecedor = GravarPessoaTeste(QStringLiteral("eletro sul distribuidora"));
    Statement(BDTeste(), QStringLiteral("UPDATE tb_Prod_Servico SET fornecedorID = :F WHERE ID = :ID"))
        .bind(QStringLiteral("F"), fornecedor)
        .bind(QStringLiteral("ID"), m_exemplo.A)
        .exec();
    // A zero price makes this the single item that the filter for items without a price lets
    // through.
    Statement(BDTeste(),
              QStringLiteral("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = 0, valorTotal = 0"
                             " WHERE itemID = :ID"))
        .bind(QStringLiteral("ID"), m_exemplo.L)
        .exec();
    Respostas().Limpar();
    DialogosTeste().Limpar();
    AbridorTeste().abertos.clear();
}

TFormNovoOrcamento &TestFrmNovoOrcamentoCotacao::Abrir()
{
    return m_ed.Abrir(QStringLiteral("TabListaGeral"));
}

// Ticks the row of a product in the general list, finding both columns by name so that their
// position does not matter. The editor must already be open. An unknown product fails the test
// with its name before a missing cell could be used.
void TestFrmNovoOrcamentoCotacao::Marcar(const QString &produto)
{
    QTableWidget *g = Componente<QTableWidget>(m_ed.Editor(), "NxGridListaGeral");
    const int r = LocalizarLinhaTexto(g, ColunaPorNome(g, QStringLiteral("NxColNomeProduto")), produto);
    QVERIFY2(r >= 0, qPrintable(produto));
    g->item(r, ColunaPorNome(g, QStringLiteral("NxColSel")))->setCheckState(Qt::Checked);
}

void TestFrmNovoOrcamentoCotacao::menuEBotao()
{
    TFormNovoOrcamento &f = Abrir();
    QVERIFY(Componente<QPushButton>(f, "BtnExportarLista")->isEnabled());
    QCOMPARE(Componente<QPushButton>(f, "BtnExportarLista")->menu(), f.findChild<QMenu *>(QStringLiteral("PMExportarLista")));
    QStringList itens;
    for (const QAction *a : Componente<QMenu>(f, "PMExportarLista")->actions())
        itens << a->objectName() + QStringLiteral(" ") + a->text();
    // Order, object names and captions are compared together. The last name has a lower-case "e",
    // and since object names are case-sensitive, the other tests look it up in just this spelling.
    QCOMPARE(itens,
             QStringList({"MIE1 Exportar tudo em um único arquivo", "MIE2 Exportar fabricante em cada arquivo",
                          "MIE3 Exportar fornecedor em cada arquivo", "MIe4 Exportar itens selecionados"}));
    QVERIFY(Componente<QCheckBox>(f, "ChkExportarSemPreco")->isEnabled() && !Componente<QCheckBox>(f, "ChkExportarSemPreco")->isChecked());
    QVERIFY(Componente<QCheckBox>(f, "ChkItemPrecos")->isEnabled() && !Componente<QCheckBox>(f, "ChkItemPrecos")->isChecked());
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_cotacao.png")));

    // A budget without products has nothing to quote.
    m_ed.Fechar();
    m_ed.Orcamento = GravarOrcamentoTeste(QStringLiteral("2601-8"));
    QVERIFY(!Componente<QPushButton>(Abrir(), "BtnExportarLista")->isEnabled());
}

// Menu item x the two check boxes -> files written into the budget's quotation folder.
void TestFrmNovoOrcamentoCotacao::exportacoes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("semPreco");
    QTest::addColumn<bool>("colunaValores");
    // The first file in each list is the one whose text is searched for "textos"; the others are
    // checked by name.
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("tudo") << "MIE1" << false << false << QStringList {"COTACAO_2601-7_RV_1.pdf"}
                          << QStringList {"Nº 2601-7 (RV-1)",   "MARCOS PRADO",        "compras@corvane.com.br", "2,50",
                                          "Disjuntor 32A DJ32", "Tomada Industrial TI"};
    QTest::newRow("tudo com valores") << "MIE1" << false << true << QStringList {"COTACAO_2601-7_RV_1.pdf"}
                                      << QStringList {"V. UNITÁRIO", "40,00"};
    // The filter leaves the socket alone, so the document counts one item.
    QTest::newRow("tudo sem preço") << "MIE1" << true << false << QStringList {"COTACAO_2601-7_RV_1.pdf"}
                                    << QStringList {"Tomada Industrial TI", "Total de itens: 1"};
    // %F and %S stand for the manufacturer's and the supplier's identifiers.
    QTest::newRow("fabricante") << "MIE2" << false << false
                                << QStringList {"COTACAO_FAB_%F_Siemens_2601-7_RV_1.pdf",
                                                "COTACAO_FAB_AVULSO_2601-7_RV_1.pdf"}
                                << QStringList {"Disjuntor 32A DJ32", "Total de itens: 1"};
    // Grouping by supplier works the same way: the product given a supplier in init() stands
    // alone, and the rest go to "AVULSO".
    QTest::newRow("fornecedor") << "MIE3" << false << false
                                << QStringList {"COTACAO_FORN_%S_Eletro_2601-7_RV_1.pdf",
                                                "COTACAO_FORN_AVULSO_2601-7_RV_1.pdf"}
                                << QStringList {"Disjuntor 32A DJ32", "Total de itens: 1"};
}

// Runs one menu action with the check boxes of the data row, then compares the folder's complete
// file list, so a surplus file fails as well as a missing one.
void TestFrmNovoOrcamentoCotacao::exportacoes()
{
    QFETCH(QString, item);
    QFETCH(bool, semPreco);
    QFETCH(bool, colunaValores);
    QFETCH(QStringList, arquivos);
    QFETCH(QStringList, textos);
    TFormNovoOrcamento &f = Abrir();
    const QString fornecedor
        = ValorSQL(QStringLiteral("SELECT fornecedorID FROM tb_Prod_Servico WHERE ID = %1").arg(m_exemplo.A))
              .toString();
    // The identifiers can be filled in only here, since Qt Test builds the data table before
    // init() creates the records.
    for (QString &a : arquivos)
        a.replace(QLatin1String("%F"), QString::number(m_exemplo.Fabricante)).replace(QLatin1String("%S"), fornecedor);
    // Taken before sorting, which may move another file to the front. The sort itself is needed
    // because entryList returns the names in order.
    const QString primeiro = arquivos.first();
    arquivos.sort();
    if (semPreco)
        Componente<QCheckBox>(f, "ChkExportarSemPreco")->click();
    if (colunaValores)
        Componente<QCheckBox>(f, "ChkItemPrecos")->click();
    f.findChild<QAction *>(item)->trigger();
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));
    QCOMPARE(QDir(Pasta()).entryList(QDir::Files, QDir::Name), arquivos);
    // The folder is opened once, even when the export writes two files.
    QCOMPARE(AbridorTeste().abertos, QStringList {Pasta()});
    const QString texto = TextoPdf(Pasta() + primeiro);
    for (const QString &t : textos)
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" não está em:\n") + texto));
    // The breaker has a price, so the filter must have kept it out.
    if (semPreco)
        QVERIFY(!texto.contains(QStringLiteral("Disjuntor")));
}

void TestFrmNovoOrcamentoCotacao::selecionadosMarcados()
{
    TFormNovoOrcamento &f = Abrir();
    // With no row ticked, the export stops at a message before it asks for a file name.
    Componente<QAction>(f, "MIe4")->trigger();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Não há itens para exportação.")});
    QVERIFY(DialogosTeste().chamadas.isEmpty());

    Marcar(QStringLiteral("Barramento Cobre"));
    Marcar(QStringLiteral("Tomada Industrial"));
    Componente<QCheckBox>(f, "ChkExportarSemPreco")->click(); // does not filter the ticked rows
    QTemporaryDir outra;
    // The chosen name has no extension and lies outside the budget's folder. The PDF must still
    // end in ".pdf", and the folder opened afterwards must be the chosen one.
    DialogosTeste().Responder(outra.filePath(QStringLiteral("pedido")));
    Componente<QAction>(f, "MIe4")->trigger();
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    // The dialog starts in the budget's quotation folder even though the user may go elsewhere.
    QCOMPARE(DialogosTeste().chamadas.first().inicial, Pasta());
    const QString pdf = outra.filePath(QStringLiteral("pedido.pdf"));
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(AbridorTeste().abertos, QStringList {outra.path() + QLatin1Char('/')});
    const QString texto = TextoPdf(pdf);
    // The busbar is the second product of the budget but gets number 1, because the numbering
    // counts the exported rows. The pattern allows any white space between the columns, as text
    // taken from a PDF does not keep a fixed spacing.
    QVERIFY2(QRegularExpression(QStringLiteral("1\\s+2,50\\s+M\\s+Barramento Cobre BC10")).match(texto).hasMatch(),
             qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Tomada Industrial")));
    QVERIFY(!texto.contains(QStringLiteral("Disjuntor")) && !texto.contains(QStringLiteral("Canaleta")));
}

// Gives the socket a price again, 3 x 80 = 240, so that the filter for items without a price finds
// nothing. The export then ends with a message and does not even create the quotation folder.
void TestFrmNovoOrcamentoCotacao::semItensSemValor()
{
    Statement(BDTeste(),
              QStringLiteral("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = 80, valorTotal = 240"
                             " WHERE itemID = :ID"))
        .bind(QStringLiteral("ID"), m_exemplo.L)
        .exec();
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(Componente<TPainelListaGeralOrcamento>(f, "TabListaGeral")->QtdeItensSemValor(), 0);
    Componente<QCheckBox>(f, "ChkExportarSemPreco")->click();
    Componente<QAction>(f, "MIE2")->trigger();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Não há itens para exportação.")});
    QVERIFY(!QDir(Pasta()).exists());
}

// With this status the budget can no longer be saved, but exporting writes a document and leaves
// the budget as it is, so the button stays available.
void TestFrmNovoOrcamentoCotacao::bloqueadoAindaExporta()
{
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), 2}});
    TFormNovoOrcamento &f = Abrir();
    QVERIFY(!Componente<QPushButton>(f, "BtnSalvarAlteracoes")->isEnabled());
    QVERIFY(Componente<QPushButton>(f, "BtnExportarLista")->isEnabled());
    Componente<QAction>(f, "MIE1")->trigger();
    QVERIFY(QFile::exists(Pasta() + QStringLiteral("COTACAO_2601-7_RV_1.pdf")));
}

// A quotation asks a supplier for prices: a loose product shows what it costs us, never our
// sale price with the factor.
void TestFrmNovoOrcamentoCotacao::avulsoCotadoPeloCusto()
{
    // The cost of 33.33 with a factor of 41.34 % gives a sale price of 47.11, and three units give
    // 141.33. The quotation has to show 33,33 and 3 x 33.33 = 99,99 instead.
    const int rele = GravarProdutoTeste(QStringLiteral("RL7"), QStringLiteral("Rele Termico"), 33.33, m_exemplo.UN);
    const int linha = GravarLinhaTeste(m_ed.Orcamento, 5, QStringLiteral("A"), QStringLiteral("Rele Termico"), 3, 33.33,
                                       41.34, 141.33);
    GravarDetalheTeste(m_ed.Orcamento, linha, 1, rele, 3, 1, 47.11); // the sale unit price, as the dialog stores it
    TFormNovoOrcamento &f = Abrir();
    // Without the value column neither price would be printed, and the checks for the cost would
    // fail.
    Componente<QCheckBox>(f, "ChkItemPrecos")->click();
    Componente<QAction>(f, "MIE1")->trigger();
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));
    const QString texto = TextoPdf(Pasta() + QStringLiteral("COTACAO_2601-7_RV_1.pdf"));
    QVERIFY2(texto.contains(QStringLiteral("Rele Termico RL7")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("33,33")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("99,99")), qPrintable(texto));
    // Looking for the cost is not enough, as the sale figures could be printed beside it; both
    // must be absent.
    QVERIFY2(!texto.contains(QStringLiteral("47,11")), qPrintable(texto));
    QVERIFY2(!texto.contains(QStringLiteral("141,33")), qPrintable(texto));
}

// Without a corporate e-mail the quotation answers to the employee's own e-mail.
void TestFrmNovoOrcamentoCotacao::emailDoResponsavelSemCorporativo()
{
    // The employee set in init() is read back from the budget, and the personal e-mail is then
    // written to the person record with the same ID.
    const int responsavel = m_ed.ValorOrcamento(QStringLiteral("funcRespOrcID")).toInt();
    BDTeste().exec(QStringLiteral("UPDATE tb_Funcionario SET emailCorp = NULL"));
    Statement(BDTeste(), QStringLiteral("UPDATE tb_Pessoa SET email = 'marcos@corvane.com.br' WHERE ID = :ID"))
        .bind(QStringLiteral("ID"), responsavel)
        .exec();
    TFormNovoOrcamento &f = Abrir();
    Componente<QAction>(f, "MIE1")->trigger();
    const QString texto = TextoPdf(Pasta() + QStringLiteral("COTACAO_2601-7_RV_1.pdf"));
    QVERIFY2(texto.contains(QStringLiteral("marcos@corvane.com.br")), qPrintable(texto));
}

// The files are made; when the desktop cannot show their folder the user hears where they are.
void TestFrmNovoOrcamentoCotacao::pastaQueNaoAbreEhAvisada()
{
    // Makes the desktop opener report failure while the export itself runs as usual.
    AbridorTeste().aceitar = false;
    TFormNovoOrcamento &f = Abrir();
    Componente<QAction>(f, "MIE1")->trigger();
    // Restored before the checks, because a failing check returns at once and would leave the
    // opener refusing in later tests.
    AbridorTeste().aceitar = true;
    QVERIFY(QFile::exists(Pasta() + QStringLiteral("COTACAO_2601-7_RV_1.pdf")));
    QCOMPARE(Respostas().chamadas.size(), 1);
    // The message shows the path with the separators of the platform, so the expected path is
    // converted before the comparison.
    QVERIFY2(Respostas().chamadas.first().mensagem.contains(QDir::toNativeSeparators(Pasta())),
             qPrintable(Respostas().chamadas.first().mensagem));
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(
        QStringLiteral("A lista de cotação foi gerada, mas não foi possível abrir a pasta")));
}

TAVOLITE_TEST_MAIN(TestFrmNovoOrcamentoCotacao)
#include "tst_frmnovoorcamentocotacao.moc"
