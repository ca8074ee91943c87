/*
 * Drives the product listing form through its own widgets and compares the grid, the labels, the
 * recorded messages and the tb_Prod_Servico table with what a user action should give. Each test
 * writes its rows first, then opens the form, because the grid is read right after it is shown.
 * Dialogs opened by an action run inside the call that triggers them, so their answers are queued
 * with Modais() or Respostas() before the trigger. Expected rows rest on the newest-first order:
 * the last product written is on row 0. The image tests also drive the page picture cache
 * directly, counting file reads.
 */
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "registries/forms/frmAlterarValor.h"
#include "registries/forms/frmBibliotecaImagens.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/forms/frmListagemProdutos.h"
#include "registries/forms/frmSelecaoAlteracaoGenerico.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/registries/forms/ProdutoFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Grid column positions, which must follow the form's own layout. ColImgRef holds an index into
// the form's picture list, not a file name. Position 4 has no name here and is read by number
// where the unit is checked.
enum { ColID = 0, ColImgRef = 1, ColCodigo = 2, ColSelecao = 3, ColQtde = 5, ColProduto = 6, ColValor = 7 };

// The caller owns the form, so it is destroyed when the test function ends, before cleanup()
// releases the test folder.
std::unique_ptr<TFormListagemProdutos> AbrirLista()
{
    auto f = std::make_unique<TFormListagemProdutos>();
    f->show();
    return f;
}

// The type is used directly as the index in the search combo, so the values of the bp constants
// must keep the order of its entries.
void Buscar(TFormListagemProdutos &f, int tipo, const QString &texto)
{
    f.CombTipoBusca->setCurrentIndex(tipo);
    f.EdtBusca->setText(texto);
    QTest::keyClick(f.EdtBusca, Qt::Key_Return);
}

// Codes come out in grid order, so comparing the list checks the sorting as well as the content.
QStringList Codigos(const TFormListagemProdutos &f)
{
    QStringList r;
    for (int row = 0; row < f.NxGridListagem->rowCount(); ++row)
        r << CelulaTexto(f.NxGridListagem, ColCodigo, row);
    return r;
}

// Ticks by grid row, not by product id: with 5 products and nothing else, row 0 is the fifth one
// written.
void Marcar(TFormListagemProdutos &f, const QList<int> &linhas)
{
    for (int row : linhas)
        DefinirCelulaBoolean(f.NxGridListagem, ColSelecao, true, row);
}

// The column name goes into the SQL text because a name cannot be a bound value, so pass only
// literal column names.
QVariant Coluna(const QString &coluna, int id)
{
    return ValorSQL(QStringLiteral("SELECT %1 FROM tb_Prod_Servico WHERE ID = %2").arg(coluna).arg(id));
}

// Products "P001"... "Pnnn", the newest last; answers their ids in order.
QList<int> GravarProdutos(int n, const QString &prefixo = QStringLiteral("P"))
{
    // Ids are kept in writing order while the grid runs the other way: ids.at(0) belongs to the
    // last of these rows. The code is padded to three digits (7 gives P007), the name is not
    // (PRODUTO 7).
    QList<int> ids;
    for (int i = 1; i <= n; ++i)
        ids << GravarProdutoComImagemTeste(prefixo + QString::number(i).rightJustified(3, QLatin1Char('0')),
                                           QStringLiteral("PRODUTO %1").arg(i), QString());
    return ids;
}

// Answers the next chooser of a bulk change.
void ResponderSelecao(int id)
{
    // The id is captured by value because the answer runs later, when the dialog opens and this
    // function has already returned. The cast is to a reference, so another kind of dialog throws
    // instead of being answered wrongly.
    Modais().Responder([id](QDialog &d) {
        auto &s = dynamic_cast<TFormSelecaoAlteracaoGenerico &>(d);
        SelecionarID(s.CombGenerico, id);
        s.BtnOK->click();
    });
}

} // namespace

class TestFrmListagemProdutos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again for each data row. The exact row
    // counts in the tests depend on starting without products left by an earlier row.
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    // Releasing the folder here means none is alive when init() builds the next one; a plain
    // reassignment there would construct the new folder before destroying the old.
    void cleanup() { m_pasta.reset(); }

    void controlesETextos();
    void estoqueComoEsta_data();
    void estoqueComoEsta();
    void paginasSoDeProdutos();
    void buscas_data();
    void buscas();
    void paginaDaBuscaSegueABusca();
    void alteracaoEmGrupo_data();
    void alteracaoEmGrupo();
    void alteracaoSemMarcados();
    void alteracaoTudoOuNada();
    void alterarValorNomeiaOProduto();
    void imagensLidasUmaVez();
    void cacheDeImagensLimitadoNumaNavegacaoLonga();
    void imagemTrocadaLidaDeNovo();
    void deletarProdutoUsadoRecusado();
    void novoEEditarAbremOCadastro();
    void comandoDaJanelaPrincipal();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmListagemProdutos::controlesETextos()
{
    const int fab = GravarPapelTeste(true, QStringLiteral("SIEMENS"));
    const int id = GravarProdutoComImagemTeste(QStringLiteral("DJ-1"), QStringLiteral("DISJUNTOR 10A"),
                                               QStringLiteral("LibImg_dj"));
    // There is no WHERE, so this must run while DJ-1 is the only product; the one written next
    // keeps its own values.
    BDTeste().exec(
        QStringLiteral("UPDATE tb_Prod_Servico SET fabricanteID = %1, qtdeEstoque = 7.6, valor = 1234.5").arg(fab));
    GravarProdutoComImagemTeste(QStringLiteral("INATIVO"), QStringLiteral("VELHO"), QString());
    // An inactive product is still listed, which is why two rows and a total of 2 are expected
    // further down.
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET ativo = 0 WHERE codigo = 'INATIVO'"));
    auto f = AbrirLista();
    QCOMPARE(f->objectName(), QStringLiteral("FormListagemProdutos"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Listagem de Produtos"));
    QCOMPARE(f->LblDescricao->text(), QStringLiteral("Lista os produtos cadastrado no sistema"));
    QCOMPARE(f->HelpContext, 231);
    QCOMPARE(ItensCombo(f->CombTipoBusca),
             (QStringList {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Fabricante"),
                           QStringLiteral("Fornecedor")}));
    QCOMPARE(f->CombTipoBusca->currentText(), QStringLiteral("Produto"));
    QCOMPARE(f->BtnImportar->text(), QStringLiteral("Importar CSV"));
    QStringList menu;
    // A separator is an action with empty text, hence the empty string between the change commands
    // and Selecionar.
    for (QAction *a : f->PMAcao->actions())
        menu << a->text();
    QCOMPARE(menu,
             (QStringList {QStringLiteral("Alterar Fabricante"), QStringLiteral("Alterar Fornecedor"),
                           QStringLiteral("Alterar Categoria"), QStringLiteral("Alterar Imagem"),
                           QStringLiteral("Alterar Valor"), QString(), QStringLiteral("Selecionar")}));
    QCOMPARE(f->NxGridListagem->rowCount(), 2);
    const int row = LocalizarLinhaInteiro(f->NxGridListagem, ColID, id);
    // The manufacturer is appended to the name after a Unicode line separator and a space, so both
    // share one cell.
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColProduto, row),
             QStringLiteral("DISJUNTOR 10A") + QChar(QChar::LineSeparator) + QStringLiteral(" Fabricante: SIEMENS"));
    // The fraction of the stock is shown as it is, neither rounded to 8 nor padded, while the
    // price has two decimals and a thousands point.
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColQtde, row), QStringLiteral("7,6"));
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColValor, row), QStringLiteral("1.234,50"));
    QCOMPARE(CelulaTexto(f->NxGridListagem, 4, row), QStringLiteral("UN"));
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 2 registros"));
    QCOMPARE(f->NxGridListagem->rowHeight(0), 64);
    // MIT1Click ticks all the rows and MID1Click clears them; Marcados() must follow both.
    f->MIT1Click();
    QCOMPARE(f->Marcados().size(), 2);
    f->MID1Click();
    QVERIFY(f->Marcados().isEmpty());
    // The picture is written for looking at; nothing compares it.
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmListagemProdutos.png"));
}

void TestFrmListagemProdutos::paginasSoDeProdutos()
{
    // 120 products at 50 a page make 3 pages of 50, 50 and 20. The 30 services would bring the
    // count to 150, also 3 pages, so it is the total and the 20 rows of the last page that show
    // they are left out.
    GravarProdutos(120);
    for (int i = 0; i < 30; ++i)
        GravarServicoTeste(QStringLiteral("SERVICO %1").arg(i), 10);
    auto f = AbrirLista();
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 120 registros"));
    QCOMPARE(f->CombPagina->count(), 3);
    QCOMPARE(f->NxGridListagem->rowCount(), 50);
    QCOMPARE(Codigos(*f).first(), QStringLiteral("P120")); // newest first
    f->CombPagina->setCurrentIndex(2);
    // Changing the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the signal is emitted by hand.
    f->CombPagina->activated(2);
    QCOMPARE(f->NxGridListagem->rowCount(), 20);
    QCOMPARE(Codigos(*f).first(), QStringLiteral("P020"));
    QCOMPARE(Codigos(*f).last(), QStringLiteral("P001"));
    // Page numbers start at 1 here, while the combo index starts at 0: page 2 runs from P070 down
    // to P021.
    f->CarregarPagina(2);
    QCOMPARE(Codigos(*f).first(), QStringLiteral("P070"));
}

void TestFrmListagemProdutos::buscas_data()
{
    // Each row gives a search type, the typed text and the codes expected, newest first. The
    // products themselves are written in buscas().
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("codigos");
    QTest::newRow("código contém") << int(bpCodigo) << "CB-" << QStringList {"CB-20", "CB-10"};
    QTest::newRow("código exato") << int(bpCodigo) << "CB-10" << QStringList {"CB-10"};
    // CB-10 matches by its name and CX by its tag, so one search covers both columns and ignores
    // accents and case.
    QTest::newRow("nome sem acento") << int(bpNome) << "eletrico" << QStringList {"CX", "CB-10"};
    QTest::newRow("nome com acento") << int(bpNome) << "ELÉTRICO" << QStringList {"CX", "CB-10"};
    QTest::newRow("tag") << int(bpNome) << "caixa" << QStringList {"CX"};
    QTest::newRow("serviço nunca") << int(bpNome) << "montagem" << QStringList {};
    // Text before the equals sign is matched against the name and text after it against the
    // manufacturer. Both cables match "cabo", and only CB-10 is from Siemens; spaces around the
    // sign do not matter.
    QTest::newRow("nome = fabricante") << int(bpNome) << "cabo = sie" << QStringList {"CB-10"};
    QTest::newRow("nome = outro fabricante") << int(bpNome) << "cabo=weg" << QStringList {"CB-20"};
    QTest::newRow("fabricante") << int(bpFabricante) << "siemens" << QStringList {"CB-10"};
    QTest::newRow("fornecedor") << int(bpFornecedor) << "DISTRIB" << QStringList {"CX"};
    QTest::newRow("apóstrofo") << int(bpNome) << "D'ÁGUA" << QStringList {"BM"};
    QTest::newRow("aspas") << int(bpNome) << "3/4\"" << QStringList {"TB"};
    QTest::newRow("porcento literal") << int(bpNome) << "100%" << QStringList {"TB"};
    // As a wildcard the underscore would match any character and list all five products; taken
    // literally it is in no code.
    QTest::newRow("sublinhado literal") << int(bpCodigo) << "_" << QStringList {};
    // The whole text is searched as characters, quote included, and no code contains it, so the
    // list is empty.
    QTest::newRow("injeção") << int(bpCodigo) << "' OR 1=1 --" << QStringList {};
}

void TestFrmListagemProdutos::buscas()
{
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    QFETCH(QStringList, codigos);
    const int siemens = GravarPapelTeste(true, QStringLiteral("Siemens Ltda"));
    const int weg = GravarPapelTeste(true, QStringLiteral("WEG"));
    const int forn = GravarPapelTeste(false, QStringLiteral("Distribuidora Sul"));
    const int cb10 = GravarProdutoComImagemTeste(QStringLiteral("CB-10"), QStringLiteral("Cabo Elétrico"), QString());
    const int cb20 = GravarProdutoComImagemTeste(QStringLiteral("CB-20"), QStringLiteral("Cabo Flexível"), QString());
    const int cx = GravarProdutoComImagemTeste(QStringLiteral("CX"), QStringLiteral("Caixa"), QString(),
                                               QStringLiteral("CAIXA,ELETRICO"));
    GravarProdutoComImagemTeste(QStringLiteral("BM"), QStringLiteral("Bomba d'água"), QString());
    GravarProdutoComImagemTeste(QStringLiteral("TB"), QStringLiteral("Tubo 3/4\" 100% PVC"), QString());
    // The service has a code containing "CB-" and, after the next update, the tag MONTAGEM. It
    // would match two of the searches by text, so only its item type keeps it out.
    GravarServicoTeste(QStringLiteral("Montagem"), 1, QStringLiteral("CB-99"));
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET tags = 'MONTAGEM' WHERE tipoItem = 'S'"));
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET fabricanteID = %1 WHERE ID = %2").arg(siemens).arg(cb10));
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET fabricanteID = %1 WHERE ID = %2").arg(weg).arg(cb20));
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET fornecedorID = %1 WHERE ID = %2").arg(forn).arg(cx));
    auto f = AbrirLista();
    Buscar(*f, tipo, texto);
    QCOMPARE(Codigos(*f), codigos);
    // The total and the pages count what the search lists.
    QCOMPARE(f->TotalRegistros(), codigos.size());
    // One page remains in the combo even when the search finds nothing.
    QCOMPARE(f->CombPagina->count(), 1);
    // The count is a separate query, and it has to apply the same conditions as the listing or the
    // pages would not fit the rows.
    QCOMPARE(TProduto::QtdeProdutosBusca(f->EdtBusca->text(), TTipoBuscaProd(tipo)), codigos.size());
    QVERIFY(f->ModoBusca);
    // An empty Enter lists everything again.
    Buscar(*f, tipo, QString());
    // The five products are back; the service is still left out.
    QCOMPARE(f->NxGridListagem->rowCount(), 5);
    QVERIFY(!f->ModoBusca);
}

void TestFrmListagemProdutos::paginaDaBuscaSegueABusca()
{
    // All 90 products and the 60 of the search both need 2 pages, so the page count alone cannot
    // show that the filter holds. The second page can: 10 rows for the search, 40 without it.
    GravarProdutos(60, QStringLiteral("A"));
    GravarProdutos(30, QStringLiteral("B"));
    auto f = AbrirLista();
    QCOMPARE(f->CombPagina->count(), 2);
    Buscar(*f, bpCodigo, QStringLiteral("A"));
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 60 registros"));
    QCOMPARE(f->CombPagina->count(), 2);
    // The combo's index is left alone, so the page wanted reaches the form only through the
    // signal's argument.
    f->CombPagina->activated(1);
    QCOMPARE(f->NxGridListagem->rowCount(), 10);
    QCOMPARE(Codigos(*f).first(), QStringLiteral("A010"));
    QCOMPARE(Codigos(*f).last(), QStringLiteral("A001"));
}

void TestFrmListagemProdutos::alteracaoEmGrupo_data()
{
    // Pairs each field of the bulk change with the column it writes, so one test body serves all
    // five commands.
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("coluna");
    QTest::newRow("fabricante") << int(cpFabricante) << "fabricanteID";
    QTest::newRow("fornecedor") << int(cpFornecedor) << "fornecedorID";
    QTest::newRow("categoria") << int(cpCategoria) << "categoriaID";
    QTest::newRow("imagem") << int(cpImagem) << "imgReferencia";
    QTest::newRow("valor") << int(cpValor) << "valor";
}

void TestFrmListagemProdutos::alteracaoEmGrupo()
{
    QFETCH(int, campo);
    QFETCH(QString, coluna);
    const int fab = GravarPapelTeste(true, QStringLiteral("ABB"), false); // inactive persons are accepted
    const int forn = GravarPapelTeste(false, QStringLiteral("ELETRO"));
    const QList<int> ids = GravarProdutos(55);
    // Written last, so it takes row 0. Its reference also makes it the one picture the library
    // dialog has to offer in the image case.
    const int comImagem = GravarProdutoComImagemTeste(QStringLiteral("IMG"), QStringLiteral("COM IMAGEM"),
                                                      QStringLiteral("LibImg_biblioteca"));
    auto f = AbrirLista();
    Marcar(*f, {1, 2, 4}); // P055 is row 1 (the product with a picture is newest)
    QVariant esperado;
    QAction *acao = nullptr;
    // Each case queues the answer to its own dialog, notes the value that should be stored and
    // picks the menu action. Nothing runs until the trigger after the switch.
    switch (campo) {
    case cpFabricante:
        ResponderSelecao(fab);
        esperado = fab;
        acao = f->a1;
        break;
    case cpFornecedor:
        ResponderSelecao(forn);
        esperado = forn;
        acao = f->A2;
        break;
    case cpCategoria:
        ResponderSelecao(5);
        esperado = 5;
        acao = f->A4;
        break;
    case cpImagem:
        Modais().Responder([](QDialog &d) {
            auto &b = dynamic_cast<TFormBiblioteca &>(d);
            QCOMPARE(b.ListaImagens.size(), 1);
            b.Miniatura(0)->click();
        });
        esperado = QStringLiteral("LibImg_biblioteca");
        acao = f->a3;
        break;
    case cpValor:
        Modais().Responder([](QDialog &d) {
            auto &v = dynamic_cast<TFormAlterarValor &>(d);
            // With several products ticked the dialog shows a general caption; with one it shows
            // that product's name, as alterarValorNomeiaOProduto checks.
            QCOMPARE(v.PnProduto->text(), QStringLiteral("ITENS SELECIONADOS"));
            v.EdtNValor->setValue(10.5);
            v.BtnOK->click();
        });
        esperado = 10.5;
        acao = f->a5;
        break;
    }
    // The selected row is separate from the ticked boxes: the boxes decide what changes, the
    // selection is only there to be found again after the reload.
    f->NxGridListagem->selectRow(2);
    acao->trigger();
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral("O processo de alteração ocorreu com sucesso nos itens selecionados.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Sucesso"));
    // Row r holds ids.at(55 - r), since row 0 is the product with the picture: rows 1, 2 and 4 are
    // ids 54, 53 and 51, that is P055, P054 and P052.
    const QList<int> mudaram {ids.at(54), ids.at(53), ids.at(51)};
    // All 56 products are checked, so a change that spills onto an unticked one, or onto the
    // second page, fails too. In the image case the picture's own product already holds the
    // expected reference without being changed.
    for (int id : ids + QList<int> {comImagem}) {
        const bool mudou = mudaram.contains(id);
        // Prices are compared as numbers. 10.5 has an exact binary form and differs from the 10
        // the products start with.
        if (campo == cpValor)
            QCOMPARE(Coluna(coluna, id).toDouble() == 10.5, mudou);
        else
            QCOMPARE(Coluna(coluna, id) == esperado, mudou || (campo == cpImagem && id == comImagem));
    }
    // The page is read again: check boxes cleared, the row chosen before still chosen.
    QVERIFY(f->Marcados().isEmpty());
    QCOMPARE(LinhaSelecionada(f->NxGridListagem), 2);
}

void TestFrmListagemProdutos::alteracaoSemMarcados()
{
    GravarProdutos(3);
    auto f = AbrirLista();
    for (QAction *a : {f->a1, f->A2, f->A4, f->a3, f->a5}) {
        // Clearing on each pass makes the first recorded message belong to the action just
        // triggered.
        Respostas().Limpar();
        a->trigger();
        QCOMPARE(Respostas().Textos(),
                 QStringList {QStringLiteral("Você deverá selecionar pelo menos um item no checkbox ao lado do produto "
                                             "desejado.")});
        QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
    }
    // The check for ticked products comes before the chooser, so none of the five actions opened a
    // dialog.
    QVERIFY(Modais().abertos.isEmpty());
    // A chooser cancelled changes nothing and says nothing.
    Marcar(*f, {0});
    Respostas().Limpar();
    // Row 0 was ticked above so that the command gets past the empty-selection check and really
    // opens the dialog being cancelled.
    Modais().Responder(QDialog::Rejected);
    f->a5->trigger();
    QVERIFY(Respostas().chamadas.isEmpty());
    // The helper stores products with a price of 10, so three matches mean none was touched.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico"), QStringLiteral("valor = 10")), 3);
}

void TestFrmListagemProdutos::alteracaoTudoOuNada()
{
    // The failing product is the middle one of five, so two are updated before it whether the run
    // goes up or down the list.
    const QList<int> ids = GravarProdutos(5);
    // The third product of the run fails: the two before it must not keep their change.
    BDTeste().exec(QStringLiteral("CREATE TEMP TRIGGER falha_um BEFORE UPDATE ON main.tb_Prod_Servico WHEN OLD.ID = %1"
                                  " BEGIN SELECT RAISE(ABORT, 'falha simulada'); END")
                       .arg(ids.at(2)));
    auto f = AbrirLista();
    // All five must be ticked for the run to reach P003 after changing others.
    f->MIT1Click();
    Modais().Responder([](QDialog &d) {
        auto &v = dynamic_cast<TFormAlterarValor &>(d);
        v.EdtNValor->setValue(99);
        v.BtnOK->click();
    });
    f->a5->trigger();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    // Only the start is compared because the database's own error text follows; the simulated
    // message is looked for separately.
    QVERIFY2(Respostas().chamadas.first().mensagem.startsWith(
                 QStringLiteral("Ocorreu um erro no processamento de alteração do código do produto P003. O processo "
                                "foi cancelado.")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("falha simulada")));
    // RAISE(ABORT) undoes just the statement that failed. The two earlier updates disappear only
    // if the whole run is in one transaction that is rolled back.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico"), QStringLiteral("valor = 99")), 0);
}

void TestFrmListagemProdutos::alterarValorNomeiaOProduto()
{
    GravarProdutos(2);
    auto f = AbrirLista();
    // Row 1 of two is the older product, P001, whose name is PRODUTO 1.
    Marcar(*f, {1});
    Modais().Responder([](QDialog &d) {
        auto &v = dynamic_cast<TFormAlterarValor &>(d);
        QCOMPARE(v.PnProduto->text(), QStringLiteral("PRODUTO 1"));
        v.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAlterarValor_produto.png"));
        // Zero is a valid price and must be stored, not taken as a field left blank.
        v.EdtNValor->setValue(0);
        v.BtnOK->click();
    });
    f->a5->trigger();
    // The smallest id is the first product written, the one ticked; the other must still have its
    // price of 10.
    QCOMPARE(Coluna(QStringLiteral("valor"), ValorSQL(QStringLiteral("SELECT MIN(ID) FROM tb_Prod_Servico")).toInt())
                 .toDouble(),
             0.0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico"), QStringLiteral("valor = 10")), 1);
}

void TestFrmListagemProdutos::imagensLidasUmaVez()
{
    for (int i = 0; i < 20; ++i)
        GravarProdutoComImagemTeste(QStringLiteral("M%1").arg(i), QStringLiteral("MESMA"),
                                    QStringLiteral("LibImg_mesma"));
    GravarProdutoComImagemTeste(QStringLiteral("S"), QStringLiteral("SEM ARQUIVO"), QStringLiteral("LibImg_sumiu"));
    // The product keeps its reference while the file is gone. It and the product without a
    // reference both show the default picture, but only this one costs an attempt to read.
    QFile::remove(ArquivoImagemTeste(QStringLiteral("LibImg_sumiu")));
    GravarProdutoComImagemTeste(QStringLiteral("V"), QStringLiteral("SEM IMAGEM"), QString());
    auto f = AbrirLista();
    QCOMPARE(f->ImgListaProdutos.count(), 2); // the default picture and the shared one
    const int leituras = f->Imagens().Leituras();
    QCOMPARE(leituras, 2); // the shared file, and the missing one tried once
    for (int row = 0; row < f->NxGridListagem->rowCount(); ++row) {
        const QString codigo = CelulaTexto(f->NxGridListagem, ColCodigo, row);
        const int indice = CelulaInteiro(f->NxGridListagem, ColImgRef, row);
        // Index 0 is the default picture and the shared one is the first added after it, so all 20
        // products whose code starts with M point to 1.
        QCOMPARE(indice, codigo.startsWith(QLatin1Char('M')) ? 1 : 0);
    }
    // Reading the page again takes the shared picture from the cache.
    f->CarregarPagina(1);
    QCOMPARE(f->Imagens().Leituras(), leituras + 1); // only the missing file is tried again
    QCOMPARE(f->ImgListaProdutos.count(), 2);
}

void TestFrmListagemProdutos::cacheDeImagensLimitadoNumaNavegacaoLonga()
{
    // Pictures larger than the list's are kept at its size: 64 x 64 x 4 bytes each.
    constexpr int Arquivos = 300, PorPagina = 50, Guardadas = 40;
    // 64 * 64 * 4 is 16384 bytes, so the bound for 40 pictures is 655360.
    constexpr qsizetype Imagem = 64 * 64 * 4;
    // The files are 128 x 128 on purpose. Kept at that size each would cost 65536 bytes and only
    // 10 would fit, so finding 40 in the cache shows that they are reduced first.
    for (int i = 0; i < Arquivos; ++i)
        CriarImagemTeste(ArquivoImagemTeste(QStringLiteral("LibImg_nav%1").arg(i)), 128, 128, "PNG",
                         QColor::fromHsv(i % 360, 200, 200));
    ImageList lista(64);
    TImagensPagina imagens(lista, Guardadas * Imagem);
    // Loads one page the way the form does: Iniciar() starts a new page, then each name is turned
    // into a list index. Zero would mean the default picture, so a result above it proves that the
    // file was found.
    const auto pagina = [&](int primeira) {
        imagens.Iniciar();
        for (int i = primeira; i < primeira + PorPagina; ++i)
            QVERIFY(imagens.Indice(QStringLiteral("LibImg_nav%1").arg(i % Arquivos)) > 0);
    };
    // Forward over every picture three times: the cache never holds more than its bound.
    for (int volta = 0; volta < 3; ++volta)
        for (int primeira = 0; primeira < Arquivos; primeira += PorPagina) {
            pagina(primeira);
            QVERIFY(imagens.CustoCache() <= imagens.LimiteCache());
            // A page asks for 50 pictures and 40 fit, so the cache is full after each page.
            QCOMPARE(imagens.ImagensCache(), Guardadas);
            // The picture list holds just the current page plus the default picture, 51 in all,
            // however many pages came before.
            QCOMPARE(lista.count(), PorPagina + 1);
        }
    // Three laps over 300 files give 900 reads: only 40 pictures are kept, and 250 others pass
    // before a page comes round again.
    QCOMPARE(imagens.Leituras(), 3 * Arquivos); // each page's pictures had left the cache
    // The page just shown stays in the cache as far as it fits: its last pictures are not read again.
    const int antes = imagens.Leituras();
    imagens.Iniciar();
    // The last page showed pictures 250 to 299 and the cache kept its last 40, so the loop runs
    // from 260 to 299 without a single read.
    for (int i = Arquivos - Guardadas; i < Arquivos; ++i)
        imagens.Indice(QStringLiteral("LibImg_nav%1").arg(i));
    QCOMPARE(imagens.Leituras(), antes);

    // The list's own cache is bounded the same way.
    auto f = AbrirLista();
    QCOMPARE(f->Imagens().LimiteCache(), TImagensPagina::LimitePadrao);
}

void TestFrmListagemProdutos::imagemTrocadaLidaDeNovo()
{
    const QString arquivo
        = CriarImagemTeste(ArquivoImagemTeste(QStringLiteral("LibImg_troca")), 64, 64, "PNG", QColor(Qt::red));
    GravarProdutoComImagemTeste(QStringLiteral("T1"), QStringLiteral("TROCADA"), QStringLiteral("LibImg_troca"));
    auto f = AbrirLista();
    const int leituras = f->Imagens().Leituras();
    // Index 1 is the only picture besides the default. Its centre pixel is enough to tell which
    // file was loaded.
    QCOMPARE(f->ImgListaProdutos.pixmap(1).toImage().pixelColor(32, 32), QColor(Qt::red));
    // The same name, a new picture of another size (a product's picture saved again).
    QFile::remove(arquivo);
    CriarImagemTeste(arquivo, 32, 32, "PNG", QColor(Qt::blue));
    f->CarregarPagina(1);
    // A cached name is not enough to reuse a picture: once its file has changed it costs one more
    // read.
    QCOMPARE(f->Imagens().Leituras(), leituras + 1);
    // The new file is 32 x 32, smaller than the list's pictures. The centre is covered whether it
    // is enlarged or centred.
    QCOMPARE(f->ImgListaProdutos.pixmap(1).toImage().pixelColor(32, 32), QColor(Qt::blue));
}

void TestFrmListagemProdutos::deletarProdutoUsadoRecusado()
{
    const QList<int> ids = GravarProdutos(2);
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-1"));
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("QD"), QStringLiteral("QD-01"), 1, 10, 50, 15);
    // This budget detail refers to the first product, which is the link that must stop its
    // deletion.
    GravarDetalheTeste(orc, linha, 1, ids.at(0), 1, 1, 10);
    auto f = AbrirLista();
    // The row is found by id because the grid order is the reverse of the ids.
    f->NxGridListagem->selectRow(LocalizarLinhaInteiro(f->NxGridListagem, ColID, ids.at(0)));
    f->BtnDeletar->click();
    // The whole list of messages is compared, so the refusal must come without a confirmation
    // question before it.
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral("Desculpe, o registro não pode ser deletado, pois possui "
                                         "vínculos a outros registros do sistema.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Registrado vinculado"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 2);

    Respostas().Limpar();
    f->NxGridListagem->selectRow(LocalizarLinhaInteiro(f->NxGridListagem, ColID, ids.at(1)));
    // The yes has to be queued before the click, which asks and deletes in one call.
    Respostas().Responder(msgRSim);
    f->BtnDeletar->click();
    // The confirmation question is recorded first, so the result is the last text.
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("O registro foi deletado com sucesso."));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
    QCOMPARE(f->NxGridListagem->rowCount(), 1);
}

void TestFrmListagemProdutos::novoEEditarAbremOCadastro()
{
    const QList<int> ids = GravarProdutos(2);
    auto f = AbrirLista();
    // The dialog is filled in, saved and then closed; closing ends its modal loop and lets the
    // click on BtnNovo return.
    Modais().Responder([](QDialog &d) {
        auto &c = dynamic_cast<TFormCadProduto &>(d);
        QCOMPARE(c.Status, mNovo);
        c.EdtProduto->setText(QStringLiteral("NOVO PRODUTO"));
        SelecionarID(c.CombUnMedida, UnidadeUN);
        SelecionarID(c.CombCategoria, CategoriaCabos);
        c.BtnSalvarCadastro->click();
        c.close();
    });
    f->BtnNovo->click();
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormCadProduto")});
    // The listing is read again once the dialog closes. The new product comes first, and having no
    // manufacturer its cell shows the name alone.
    QCOMPARE(f->NxGridListagem->rowCount(), 3);
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColProduto, 0), QStringLiteral("NOVO PRODUTO"));

    // Capturing the ids by reference is fine here because the answer runs during the click below,
    // while the list is still in scope.
    Modais().Responder([&ids](QDialog &d) {
        auto &c = dynamic_cast<TFormCadProduto &>(d);
        QCOMPARE(c.Status, mEditar);
        QCOMPARE(c.IDProduto, ids.at(0));
        c.EdtValor->setValue(77);
        c.BtnSalvarCadastro->click();
        c.close();
    });
    f->NxGridListagem->selectRow(LocalizarLinhaInteiro(f->NxGridListagem, ColID, ids.at(0)));
    f->BtnEditar->click();
    QCOMPARE(Coluna(QStringLiteral("valor"), ids.at(0)).toDouble(), 77.0);
    // Row -1 asks for the current row: after the reload the edited product must still be the
    // chosen one and show its new price.
    QCOMPARE(CelulaInteiro(f->NxGridListagem, ColID, -1), ids.at(0));
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColValor, -1), QStringLiteral("77,00"));
}

void TestFrmListagemProdutos::comandoDaJanelaPrincipal()
{
    // Forms are created by class name from a registry, so registration must come before the
    // lookups and before CriarFormulario().
    RegistrarFormulariosCadastros();
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormListagemProdutos")));
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormListagemServicos")));
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormCadProduto")));
    std::unique_ptr<QDialog> d = CriarFormulario(QStringLiteral("TFormListagemProdutos"), nullptr);
    // The cast gives null for any other class, which catches a name registered with the wrong
    // form.
    QVERIFY(qobject_cast<TFormListagemProdutos *>(d.get()));
}

void TestFrmListagemProdutos::estoqueComoEsta_data()
{
    // The expected texts use a decimal comma and a thousands point, and show only the decimals the
    // number has: 2.5 gives 2,5 and 1500 gives 1.500.
    QTest::addColumn<double>("estoque");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("falta") << -4.0 << "-4";
    QTest::newRow("fração") << 2.5 << "2,5";
    QTest::newRow("falta fracionada") << -0.75 << "-0,75";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("milhar") << 1500.0 << "1.500";
}

// A shortage reads as a shortage and metres of busbar keep their fraction.
void TestFrmListagemProdutos::estoqueComoEsta()
{
    QFETCH(double, estoque);
    const int id = GravarProdutoComImagemTeste(QStringLiteral("BAR-1"), QStringLiteral("BARRAMENTO"), QString());
    // The stock is bound as a number, so negative and fractional values reach the column without
    // passing through text.
    Statement(BDTeste(), QStringLiteral("UPDATE tb_Prod_Servico SET qtdeEstoque = :Q WHERE ID = :ID"))
        .bind(QStringLiteral("Q"), estoque)
        .bind(QStringLiteral("ID"), id)
        .exec();
    auto f = AbrirLista();
    // QTEST fetches the expected text from the named data column itself, so only the stock needs a
    // QFETCH.
    QTEST(CelulaTexto(f->NxGridListagem, ColQtde, LocalizarLinhaInteiro(f->NxGridListagem, ColID, id)), "mostrado");
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for the Q_OBJECT code to be built.
TAVOLITE_TEST_MAIN(TestFrmListagemProdutos)
#include "tst_frmlistagemprodutos.moc"
