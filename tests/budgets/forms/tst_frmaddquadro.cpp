/*
 * Exercises the dialog that builds an electrical board for a budget, from searching products to
 * the stored lines, circuits and labels. init() fills a new PastaTeste with a budget and a small
 * catalogue; each test then calls Abrir(), shows the form itself and in many cases adds items
 * through Adicionar(). Modal dialogs are answered by handlers queued in Modais() before the action
 * that opens them, and questions by answers queued in Respostas(), which also records the
 * messages. cleanup() drops the form and empties both, so no answer passes from one test to the
 * next.
 */
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmAddQuadroItem.h"
#include "budgets/forms/frmCalculoQDBarramento.h"
#include "budgets/forms/frmEtiqueta.h"
#include "budgets/forms/uPesquisaProdutos.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "platform/ReportPreview.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/CatalogoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Columns of the board's list used here.
enum { ColID = 0, ColItem = 1, ColQtde = 3, ColValorUnitario = 6, ColValor = 7, ColNome = 8, ColQtdeTotal = 10 };

// The quantity dialog answered with a quantity, or cancelled (a negative one).
void ResponderQtde(double qtde, double *padrao = nullptr)
{
    // The handler runs later, when a dialog opens, so it copies qtde and the pointer; what padrao
    // points to must still exist then.
    Modais().Responder([qtde, padrao](QDialog &d) {
        // A cast to a reference throws if any other dialog opens in place of the quantity one.
        auto &f = dynamic_cast<TFormAddQuadroItem &>(d);
        if (padrao)
            *padrao = f.EdtQtde->value();
        if (qtde < 0) {
            f.BtnCancelar->click();
            return;
        }
        f.EdtQtde->setValue(qtde);
        f.BtnOK->click();
    });
}

// Stands in for the user during a report: it picks no printer and counts the previews without
// showing them.
class PreviewTeste : public ReportInteraction
{
public:
    bool choosePrinter(QPrinter &, QWidget *) override { return false; }
    void showPreview(QDialog &preview) override
    {
        paginas = static_cast<ReportPreview &>(preview).findChildren<QWidget *>().size() > 0 ? 1 : 0;
        ++vezes;
    }
    int vezes = 0;
    int paginas = 0;
};

} // namespace

class TestFrmAddQuadro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void janela();
    void adicionaPelaBuscaERecusaRepetido();
    void cancelarQuantidadeNaoAdiciona();
    void quantidadeZeroRecusada();
    void quadrosEFatorRecalculam();
    void moverERemover();
    void validacao_data();
    void validacao();
    void salvarNovoDepoisAtualiza();
    void falhaMantemJanelaEDados();
    void editarCarregaQuadroECircuitos();
    void bloqueado_data();
    void bloqueado();
    void fecharPergunta_data();
    void fecharPergunta();
    void escEsconderBuscaPrimeiro();
    void enterSemTextoEscondeBusca();
    void calculosRecusados_data();
    void calculosRecusados();
    void barramentoSugereEAdiciona();
    void tamanhoSugereEAdiciona();
    void circuitos();
    void previewEtiquetas();
    void adicionarModeloEtiqueta();

private:
    TFormAddQuadro &Abrir(TCVModoSalvar status = mNovo, int qdid = 0);
    void Adicionar(const QString &busca, double qtde);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormAddQuadro> m_form;
    int m_orc = 0;
    int m_disjuntor = 0, m_canaleta = 0, m_quadro = 0, m_barramento63 = 0, m_barramento125 = 0, m_barramento250 = 0;
};

void TestFrmAddQuadro::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    EntrarTodosDireitosTeste();
    m_orc = GravarOrcamentoTeste(QStringLiteral("2612-5"));
    const int siemens = GravarPessoaTeste(QStringLiteral("Siemens"));
    // Amperagem feeds the busbar calculation, which answers 100A in barramentoSugereEAdiciona, and
    // Largura the board size in tamanhoSugereEAdiciona.
    m_disjuntor = NovoProduto(QStringLiteral("Disjuntor 100A"))
                      .Codigo(QStringLiteral("DJ100"))
                      .Valor(10)
                      .Categoria(2)
                      .Amperagem(100)
                      .Altura(90)
                      .Largura(100)
                      .CalcularMedidas(true)
                      .Fabricante(siemens)
                      .Gravar();
    m_canaleta = NovoProduto(QStringLiteral("Canaleta 30x50")).Valor(25.5).Altura(90).CalcularMedidas(true).Gravar();
    // The only board in the catalogue; its height of 800 bounds what the size calculation can
    // suggest.
    m_quadro = NovoProduto(QStringLiteral("Quadro metálico 800")).Valor(900).Categoria(1).Altura(800).Gravar();
    // Written from the highest rating to the lowest, while the suggestions are expected from the
    // lowest up, so insertion order cannot pass for the sort.
    m_barramento250 = NovoProduto(QStringLiteral("Barramento 250A")).Valor(300).Categoria(4).Amperagem(250).Gravar();
    m_barramento125 = NovoProduto(QStringLiteral("Barramento 125A")).Valor(180).Categoria(4).Amperagem(125).Gravar();
    m_barramento63 = NovoProduto(QStringLiteral("Barramento 63A")).Valor(90).Categoria(4).Amperagem(63).Gravar();
    // At 150 A it lies between the 125 A and 250 A busbars and would turn up among the suggestions
    // if inactive products were let in.
    NovoProduto(QStringLiteral("Barramento inativo")).Categoria(4).Amperagem(150).Ativo(false).Gravar();
}

void TestFrmAddQuadro::cleanup()
{
    m_form.reset();
    Respostas().Limpar();
    Modais().Limpar();
    m_pasta.reset();
}

// Leaves show() to the test, which can still change the budget's status before the form appears,
// as bloqueado() does. Each call replaces m_form, so a reference from an earlier call is dead
// after it.
TFormAddQuadro &TestFrmAddQuadro::Abrir(TCVModoSalvar status, int qdid)
{
    m_form = std::make_unique<TFormAddQuadro>();
    m_form->Orcamento.OrcamentoID = m_orc;
    m_form->OrdemItem = 1;
    m_form->Status = status;
    m_form->QDID = qdid;
    return *m_form;
}

// Takes whatever comes first in the search, so busca must put the wanted product in row 0. Works
// on m_form and needs it shown, because the result panel is checked with isVisible(). A negative
// qtde cancels the quantity dialog.
void TestFrmAddQuadro::Adicionar(const QString &busca, double qtde)
{
    TFormAddQuadro &f = *m_form;
    f.Pesquisa->EdtBusca->setText(busca);
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    QVERIFY(f.PnBusca->isVisible());
    QVERIFY(f.Pesquisa->NxGridProdutos->rowCount() > 0);
    // Queued before the double click, which opens the quantity dialog and returns only after it
    // closes.
    ResponderQtde(qtde);
    f.Pesquisa->NxGridProdutos->selectRow(0);
    // The signal is emitted directly in place of a mouse double click on the cell.
    Q_EMIT f.Pesquisa->NxGridProdutos->cellDoubleClicked(0, 2);
}

void TestFrmAddQuadro::janela()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    QCOMPARE(f.LblTitulo->text(), QStringLiteral("Adicionar quadros ou painéis elétricos"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Adiciona quadros ou painéis elétricos no orçamento do sistema"));
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Incluir Quadro"));
    QCOMPARE(f.HelpContext, 155);
    QCOMPARE(f.PgQuadros->tabText(0), QStringLiteral("Itens Quadro/Painel"));
    QCOMPARE(f.PgQuadros->tabText(1), QStringLiteral("Identificação Circuitos"));
    QCOMPARE(f.PgQuadros->tabText(2), QStringLiteral("Observação"));
    QCOMPARE(f.LblTotalCusto->text(), QStringLiteral("0,00"));
    // The observation panel belongs to the third tab, and isVisible() is false for a widget on a
    // tab that is not in front.
    QVERIFY(!f.PnObservacao->isVisible());
    f.PgQuadros->setCurrentIndex(1);
    // The help topic follows the tab: 155, 180 and 195.
    QCOMPARE(f.HelpContext, 180);
    f.PgQuadros->setCurrentIndex(2);
    QCOMPARE(f.HelpContext, 195);
    f.PgQuadros->setCurrentIndex(0);

    f.EdtNomeQuadro->setText(QStringLiteral("QGBT - 01"));
    QCOMPARE(f.windowTitle(), QStringLiteral("QGBT - 01"));
    f.EdtFolhaProjeto->setText(QStringLiteral("FL-02"));
    Adicionar(QStringLiteral("DISJUNTOR"), 3);
    Adicionar(QStringLiteral("CANALETA"), 2);
    // Searches without choosing, as Adicionar() would end with the results hidden; the picture is
    // to show the open panel.
    f.Pesquisa->EdtBusca->setText(QStringLiteral("BARRAMENTO"));
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAddQuadro.png")));
    f.EsconderBusca();
    f.PgQuadros->setCurrentIndex(1);
    f.BtnIncluirCircuitoClick();
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAddQuadro_circuitos.png")));
}

void TestFrmAddQuadro::adicionaPelaBuscaERecusaRepetido()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    // With three boards, an item of 2 per board counts 6 in all and costs 6 x 10,00.
    f.SpnEdtQtdeItem->setValue(3);
    Adicionar(QStringLiteral("DISJ"), 2);
    QVERIFY(!f.PnBusca->isVisible());
    QVERIFY(f.Pesquisa->EdtBusca->text().isEmpty());
    QCOMPARE(f.NxGridListagem->rowCount(), 1);
    QCOMPARE(CelulaInteiro(f.NxGridListagem, ColID, 0), m_disjuntor);
    QCOMPARE(CelulaInteiro(f.NxGridListagem, ColItem, 0), 1);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtde, 0), 2.0);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtdeTotal, 0), 6.0);
    QCOMPARE(CelulaTexto(f.NxGridListagem, ColValor, 0), QStringLiteral("60,00"));
    QCOMPARE(CelulaTexto(f.NxGridListagem, 5, 0),
             QStringLiteral("CÓDIGO: DJ100\n Disjuntor 100A\n FABRICANTE: Siemens"));
    QVERIFY(f.Alterado);

    // The repeat is made without Adicionar(), which would queue a quantity answer that no dialog
    // takes.
    const int abertos = Modais().abertos.size();
    f.Pesquisa->EdtBusca->setText(QStringLiteral("DISJ"));
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    f.Pesquisa->NxGridProdutos->selectRow(0);
    Q_EMIT f.Pesquisa->NxGridProdutos->cellDoubleClicked(0, 2);
    QCOMPARE(Modais().abertos.size(), abertos); // no quantity asked
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O item Disjuntor 100A já existe.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Produto"));
    QCOMPARE(f.NxGridListagem->rowCount(), 1);
    // The refusal leaves the existing row selected.
    QCOMPARE(LinhaSelecionada(f.NxGridListagem), 0);
}

void TestFrmAddQuadro::cancelarQuantidadeNaoAdiciona()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    Adicionar(QStringLiteral("CANALETA"), -1);
    QCOMPARE(f.NxGridListagem->rowCount(), 0);
    QCOMPARE(f.LblTotalCusto->text(), QStringLiteral("0,00"));
}

// The quantity dialog refuses 0 and stays open; a quantity above 0 is then added.
void TestFrmAddQuadro::quantidadeZeroRecusada()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    bool ficouAberto = false;
    // Two tries inside one handler: the state is noted between them, and the second OK closes the
    // dialog, so the double click that opened it can return.
    Modais().Responder([&](QDialog &d) {
        auto &q = dynamic_cast<TFormAddQuadroItem &>(d);
        QVERIFY(!q.ImgProduto->pixmap().isNull()); // the default picture, never a blank frame
        q.EdtQtde->setValue(0);
        q.BtnOK->click();
        ficouAberto = q.isVisible() && q.result() != QDialog::Accepted;
        q.EdtQtde->setValue(2);
        q.BtnOK->click();
    });
    f.Pesquisa->EdtBusca->setText(QStringLiteral("DISJ"));
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    f.Pesquisa->NxGridProdutos->selectRow(0);
    Q_EMIT f.Pesquisa->NxGridProdutos->cellDoubleClicked(0, 2);
    QVERIFY(ficouAberto);
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina uma quantidade maior que zero.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
    QCOMPARE(f.NxGridListagem->rowCount(), 1);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtde, 0), 2.0);
}

void TestFrmAddQuadro::quadrosEFatorRecalculam()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    f.SpnEdtQtdeItem->setValue(3);
    Adicionar(QStringLiteral("DISJ"), 2);
    QCOMPARE(f.LblTotalCusto->text(), QStringLiteral("60,00"));
    // Changing the number of boards reworks the rows already listed: 2 x 4 = 8 pieces, 80,00.
    f.SpnEdtQtdeItem->setValue(4);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtdeTotal, 0), 8.0);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColValor, 0), 80.0);
    QCOMPARE(f.Custo, 80.0);
    // The factor is a percentage on top of the cost: 80 x 1.32 = 105.60; with 0 the sale equals
    // the cost.
    f.EdtNFator->setValue(32);
    QCOMPARE(f.Venda, 105.6);
    QCOMPARE(f.LblTotalVenda->text(), QStringLiteral("105,60"));
    f.EdtNFator->setValue(0);
    QCOMPARE(f.LblTotalVenda->text(), QStringLiteral("80,00"));
    // The spin box's inner line edit takes real keystrokes. A typed 0 has to end as 1, not as the
    // earlier 4, and zero boards would bring the totals to nothing.
    QLineEdit *texto = f.SpnEdtQtdeItem->findChild<QLineEdit *>();
    texto->selectAll();
    QTest::keyClicks(texto, QStringLiteral("0"));
    f.SpnEdtQtdeItem->interpretText();
    QCOMPARE(f.SpnEdtQtdeItem->value(), 1);

    // Editing the quantity of the selected row.
    f.NxGridListagem->selectRow(0);
    double padrao = 0;
    ResponderQtde(5, &padrao);
    f.BtnEditarItem->click();
    // The dialog starts with the quantity per board, 2, not with the total over all boards.
    QCOMPARE(padrao, 2.0);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtde, 0), 5.0);
    // 5 x 10,00 for the single board left by the typed 0.
    QCOMPARE(f.LblTotalCusto->text(), QStringLiteral("50,00"));
}

void TestFrmAddQuadro::moverERemover()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    Adicionar(QStringLiteral("DISJ"), 1);
    Adicionar(QStringLiteral("CANALETA"), 1);
    Adicionar(QStringLiteral("QUADRO"), 1);
    // Joins the item number to the name, so one comparison covers both the order and the
    // renumbering.
    const auto nomes = [&f] {
        QStringList n;
        for (int r = 0; r < f.NxGridListagem->rowCount(); ++r)
            n << QString::number(CelulaInteiro(f.NxGridListagem, ColItem, r))
                    + CelulaTexto(f.NxGridListagem, ColNome, r);
        return n;
    };
    f.NxGridListagem->selectRow(0);
    f.BtnDescerItem->click();
    QCOMPARE(nomes(), (QStringList {"1Canaleta 30x50", "2Disjuntor 100A", "3Quadro metálico 800"}));
    // The selection goes along with the moved row, so a second click would move the same item on.
    QCOMPARE(LinhaSelecionada(f.NxGridListagem), 1);
    // The last row has nowhere to go down and the first nowhere up: both clicks must leave the
    // list as it was.
    f.NxGridListagem->selectRow(2);
    f.BtnDescerItem->click();
    f.NxGridListagem->selectRow(0);
    f.BtnSubirItem->click();
    QCOMPARE(nomes(), (QStringList {"1Canaleta 30x50", "2Disjuntor 100A", "3Quadro metálico 800"}));

    f.NxGridListagem->selectRow(0);
    // Removal asks first; a No leaves the three rows.
    Respostas().Responder(msgRNao);
    f.BtnRemoverItem->click();
    QCOMPARE(f.NxGridListagem->rowCount(), 3);
    Respostas().Responder(msgRSim);
    f.BtnRemoverItem->click();
    QCOMPARE(Respostas().chamadas.last().mensagem,
             QStringLiteral("Tem certeza que deseja deletar o registro Canaleta 30x50?"));
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Deletar registro"));
    QCOMPARE(nomes(), (QStringList {"1Disjuntor 100A", "2Quadro metálico 800"}));
    // 935,50 less the removed 25,50.
    QCOMPARE(f.Custo, 910.0);

    // A table keeps its current cell after clearSelection(), so both are reset to leave no row to
    // act on.
    f.NxGridListagem->clearSelection();
    f.NxGridListagem->setCurrentItem(nullptr);
    Respostas().Limpar();
    f.BtnRemoverItem->click();
    f.BtnEditarItem->click();
    QCOMPARE(Respostas().Textos(), (QStringList {"Defina um registro.", "Defina um registro."}));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
}

void TestFrmAddQuadro::validacao_data()
{
    QTest::addColumn<bool>("comItem");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mensagem");
    // Each row lacks one thing only, so the message can come from just that check.
    QTest::newRow("sem itens") << false << "QD"
                               << "Por favor, defina pelo menos um item para este quadro/paeinel.";
    QTest::newRow("sem nome") << true << ""
                              << "Por favor, defina o nome do quadro/painel.";
}

void TestFrmAddQuadro::validacao()
{
    QFETCH(bool, comItem);
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    TFormAddQuadro &f = Abrir();
    f.show();
    if (comItem)
        Adicionar(QStringLiteral("DISJ"), 1);
    f.EdtNomeQuadro->setText(nome);
    f.BtnOK->click();
    QCOMPARE(Respostas().Textos(), QStringList {mensagem});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
    QVERIFY(f.isVisible());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 0);
}

void TestFrmAddQuadro::salvarNovoDepoisAtualiza()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    f.EdtNomeQuadro->setText(QStringLiteral("QD-LUZ"));
    f.SpnEdtQtdeItem->setValue(2);
    Adicionar(QStringLiteral("DISJ"), 3);
    f.BtnOK->click();
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral(
                 "O item QD-LUZ foi salvo com sucesso. Todas as informações do orçamento já foram salvas.")});
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(f.QDID > 0);
    // From here the form edits the line it has just inserted, which is why the second OK below
    // keeps the id.
    QCOMPARE(f.Status, mEditar);
    // RegistroAlterado tells that something was written, Alterado that edits are still unsaved; a
    // failed save, as in falhaMantemJanelaEDados, leaves them the other way round.
    QVERIFY(f.RegistroAlterado);
    QVERIFY(!f.Alterado);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Salvar Alterações"));
    // 3 per board x 2 boards x 10,00.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valorCusto FROM tb_Orcamento_Itens_Descricao")).toDouble(), 60.0);

    const int id = f.QDID;
    f.show();
    Adicionar(QStringLiteral("CANALETA"), 1);
    f.BtnOK->click();
    QCOMPARE(f.QDID, id);
    // Still one line for the board, with two details: the item saved earlier is not stored a
    // second time.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 1);
    QCOMPARE(
        ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe"), QStringLiteral("orcamentoDetalheID = %1").arg(id)),
        2);
}

void TestFrmAddQuadro::falhaMantemJanelaEDados()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    f.EdtNomeQuadro->setText(QStringLiteral("QD-FALHA"));
    Adicionar(QStringLiteral("DISJ"), 1);
    Adicionar(QStringLiteral("CANALETA"), 1);
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    f.BtnOK->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    // The text of the simulated failure has to reach the user, rather than a general notice.
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("falha simulada")));
    QVERIFY(!Respostas().Textos().first().contains(QStringLiteral("sucesso")));
    QVERIFY(f.isVisible());
    QCOMPARE(f.Status, mNovo);
    QCOMPARE(f.QDID, 0);
    QVERIFY(!f.RegistroAlterado);
    // The edits still count as unsaved and the form keeps its two rows, so a second OK can try
    // again without retyping.
    QVERIFY(f.Alterado);
    QCOMPARE(f.NxGridListagem->rowCount(), 2);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 0);

    // With the trigger gone the same click succeeds. One line and two details show that the failed
    // try left nothing to add up with.
    BDTeste().exec(QStringLiteral("DROP TRIGGER falha_tb_Orcamento_Itens_Detalhe"));
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe")), 2);
}

void TestFrmAddQuadro::editarCarregaQuadroECircuitos()
{
    TQuadro q;
    q.OrcamentoID = m_orc;
    q.OrdemItem = 1;
    q.Nome = QStringLiteral("QD-01");
    q.Folha = QStringLiteral("F1");
    q.Qtde = 3;
    q.Fator = 10;
    q.Observacao = QStringLiteral("obs");
    TItemQuadro i;
    i.ProdutoID = m_disjuntor;
    i.Qtde = 2;
    i.Preco = 9; // saved price, not the catalogue's 10
    q.Itens = {i};
    // Entries are split by ; and fields by |: name, description and font size. The same text must
    // come back from SerializarCircuitos().
    const QString circuitos = QStringLiteral("C1|ILUMINAÇÃO SALA|8;C2|TOMADAS|14");
    q.Circuitos = DecodificarCircuitos(circuitos);
    QString erro;
    QVERIFY(q.Gravar(erro));

    TFormAddQuadro &f = Abrir(mEditar, q.ID);
    f.show();
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Salvar Alterações"));
    QCOMPARE(f.EdtNomeQuadro->text(), QStringLiteral("QD-01"));
    QCOMPARE(f.windowTitle(), QStringLiteral("QD-01"));
    QCOMPARE(f.EdtFolhaProjeto->text(), QStringLiteral("F1"));
    QCOMPARE(f.SpnEdtQtdeItem->value(), 3);
    QCOMPARE(f.EdtNFator->value(), 10.0);
    QCOMPARE(f.MemoObservacao->toPlainText(), QStringLiteral("obs"));
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColValorUnitario, 0), 9.0);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtdeTotal, 0), 6.0);
    // 2 x 3 boards x 9,00 = 54,00, and 10 percent on top gives 59,40.
    QCOMPARE(f.LblTotalCusto->text(), QStringLiteral("54,00"));
    QCOMPARE(f.LblTotalVenda->text(), QStringLiteral("59,40"));
    QCOMPARE(f.NxGridCircuito->rowCount(), 2);
    QCOMPARE(f.SerializarCircuitos(), circuitos);
    // Filling the fields while loading must not count as an edit, or closing an untouched board
    // would ask to save.
    QVERIFY(!f.Alterado);
}

void TestFrmAddQuadro::bloqueado_data()
{
    QTest::addColumn<int>("statusOrc");
    QTest::addColumn<int>("statusMontagem");
    // Either status is enough to block: a cancelled budget, a cancelled project in an open budget,
    // or a finished assembly in an approved one.
    QTest::newRow("orçamento cancelado") << int(stCancelado) << int(stAguardando);
    QTest::newRow("projeto cancelado") << int(stAberto) << int(stProjetoCancelado);
    QTest::newRow("montagem finalizada") << int(StAprovado) << int(stFinalizado);
}

void TestFrmAddQuadro::bloqueado()
{
    QFETCH(int, statusOrc);
    QFETCH(int, statusMontagem);
    TQuadro q;
    q.OrcamentoID = m_orc;
    q.Nome = QStringLiteral("QD-TRAVADO");
    TItemQuadro i;
    i.ProdutoID = m_canaleta;
    i.Qtde = 1;
    q.Itens = {i};
    QString erro;
    QVERIFY(q.Gravar(erro));

    TFormAddQuadro &f = Abrir(mEditar, q.ID);
    f.Orcamento.StatusOrc = TStatusOrcamento(statusOrc);
    f.Orcamento.StatusMontagem = TStatusMontagem(statusMontagem);
    f.show();
    QVERIFY(f.Bloqueado());
    // A blocked form loses the buttons that change the board, and Cancel and full screen with
    // them; the loop after this one lists those that still work: help, saving the observation, the
    // calculations and the labels.
    for (QPushButton *b : {f.BtnOK, f.BtnCancelar, f.BtnEditarItem, f.BtnRemoverItem, f.BtnSubirItem, f.BtnDescerItem,
                           f.BtnIncluirCircuito, f.BtnDeletaCircuito, f.BtnFullScreen})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QPushButton *b : {f.BtnAjuda, f.BtnSalvarObs, f.BtnCalcularTipos, f.BtnEtiqueta})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!f.EdtNomeQuadro->isEnabled());
    QVERIFY(!f.SpnEdtQtdeItem->isEnabled());
    QVERIFY(!f.EdtNFator->isEnabled());
    QVERIFY(!f.EdtFolhaProjeto->isEnabled());
    f.PgQuadros->setCurrentIndex(2);
    QVERIFY(f.PnObservacao->isVisible());

    // The search does nothing.
    f.Pesquisa->EdtBusca->setText(QStringLiteral("DISJ"));
    f.Pesquisa->BuscarProdutos(false);
    QVERIFY(!f.PnBusca->isVisible());

    // Only the observation is written.
    f.MemoObservacao->setPlainText(QStringLiteral("entregue em 12/12"));
    f.BtnSalvarObs->click();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("As observações foram salvas com sucesso.")});
    QCOMPARE(ValorSQL(QStringLiteral("SELECT observacao FROM tb_Orcamento_Itens_Descricao")).toString(),
             QStringLiteral("entregue em 12/12"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAddQuadro_bloqueado.png")));

    // Closing asks nothing.
    f.Alterado = true;
    f.close();
    // The one message is that of the observation saved above: even with Alterado set, a blocked
    // form closes without asking.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY(!f.isVisible());
}

void TestFrmAddQuadro::fecharPergunta_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("comNome");
    QTest::addColumn<bool>("aberto");
    QTest::addColumn<int>("linhas");
    // After No the form closes and nothing is stored; after Yes the save decides, and a refused
    // one, here for lack of a name, keeps the form open.
    QTest::newRow("não fecha sem salvar") << int(msgRNao) << true << false << 0;
    QTest::newRow("sim salva e fecha") << int(msgRSim) << true << false << 1;
    QTest::newRow("sim sem nome fica aberto") << int(msgRSim) << false << true << 0;
}

void TestFrmAddQuadro::fecharPergunta()
{
    QFETCH(int, resposta);
    QFETCH(bool, comNome);
    QFETCH(bool, aberto);
    QFETCH(int, linhas);
    TFormAddQuadro &f = Abrir();
    f.show();
    if (comNome)
        f.EdtNomeQuadro->setText(QStringLiteral("QD"));
    Adicionar(QStringLiteral("DISJ"), 1);
    // The question comes up inside close(), so its answer has to be queued beforehand.
    Respostas().Responder(TCVMsgResult(resposta));
    f.close();
    // Checks just the first message, since a Yes may bring another after it, such as the one for
    // the missing name.
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("As informações do quadro/painel foram alteradas. Deseja salvar essas alterações?"));
    QCOMPARE(f.isVisible(), aberto);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), linhas);
}

void TestFrmAddQuadro::escEsconderBuscaPrimeiro()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    f.Pesquisa->EdtBusca->setText(QStringLiteral("BARRA"));
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    QVERIFY(f.PnBusca->isVisible());
    QCOMPARE(f.Pesquisa->NxGridProdutos->rowCount(), 3); // the inactive one is never offered
    // A click on the list hides the results; a click inside them does not.
    QTest::mouseClick(f.Pesquisa->NxGridProdutos->viewport(), Qt::LeftButton);
    QVERIFY(f.PnBusca->isVisible());
    QTest::mouseClick(f.NxGridListagem->viewport(), Qt::LeftButton);
    QVERIFY(!f.PnBusca->isVisible());

    // The text is still in the field after the results were hidden, so Enter alone brings them
    // back.
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    QVERIFY(f.PnBusca->isVisible());
    // Escape works in steps: the first hides the results, the second closes the form, without a
    // question as nothing was changed.
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.PnBusca->isVisible());
    QVERIFY(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

void TestFrmAddQuadro::enterSemTextoEscondeBusca()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    f.Pesquisa->EdtBusca->setText(QStringLiteral("BARRA"));
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    QVERIFY(f.PnBusca->isVisible());
    // Enter on an empty field hides the panel and empties the results, rather than listing the
    // whole catalogue.
    f.Pesquisa->EdtBusca->clear();
    QTest::keyClick(f.Pesquisa->EdtBusca, Qt::Key_Return);
    QVERIFY(!f.PnBusca->isVisible());
    QCOMPARE(f.Pesquisa->NxGridProdutos->rowCount(), 0);
    QVERIFY(f.isVisible()); // Enter never reaches the OK button
    // Had OK been pressed, the missing items would have raised a message.
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmAddQuadro::calculosRecusados_data()
{
    QTest::addColumn<QString>("itens");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("tamanho com quadro") << "QUADRO"
                                        << "MIC1"
                                        << "Já existe um quadro/painel nesta lista.";
    QTest::newRow("barramento sem quadro")
        << "DISJ"
        << "MIM1"
        << "Para calcular o barramento principal, é necessário a seleção de um quadro/painel.";
    // There is no board in the list either, so this message shows that MIM2 looks for a busbar
    // before it looks for a board.
    QTest::newRow("barramento já na lista") << "BARRAMENTO 63"
                                            << "MIM2"
                                            << "Já existe barramento de cobre nesta lista.";
}

void TestFrmAddQuadro::calculosRecusados()
{
    QFETCH(QString, itens);
    QFETCH(QString, acao);
    QFETCH(QString, mensagem);
    TFormAddQuadro &f = Abrir();
    f.show();
    Adicionar(itens, 1);
    // Taken after Adicionar(), whose quantity dialog is counted too. The refusal must come before
    // another dialog opens.
    const int abertos = Modais().abertos.size();
    // The menu action is found by its object name, so the strings in the table must match those
    // names.
    f.findChild<QAction *>(acao)->trigger();
    QCOMPARE(Respostas().Textos(), QStringList {mensagem});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(Modais().abertos.size(), abertos);
}

void TestFrmAddQuadro::barramentoSugereEAdiciona()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    Adicionar(QStringLiteral("QUADRO"), 1);
    Adicionar(QStringLiteral("DISJ"), 4);
    QString resultado;
    QStringList sugeridos;
    // First of two handlers, used in the order they are queued: this one for the calculation
    // dialog, the next for the quantity that follows when a busbar is chosen.
    Modais().Responder([&](QDialog &d) {
        auto &c = dynamic_cast<TFormCalculoQDBarramento &>(d);
        resultado = c.LblResultado->text();
        QCOMPARE(c.windowTitle(), QStringLiteral("Cálculo Tamanho Barramento Principal"));
        for (int r = 0; r < c.NxGridProdutos->rowCount(); ++r)
            sugeridos << CelulaTexto(c.NxGridProdutos, 7, r);
        c.NxGridProdutos->selectRow(0);
        Q_EMIT c.NxGridProdutos->cellDoubleClicked(0, 2);
    });
    double padrao = 0;
    ResponderQtde(1.6, &padrao);
    f.MIM1->trigger();
    // Four breakers of 100 A still give 100 A: the ratings are not added up.
    QCOMPARE(resultado, QStringLiteral("Resultado: 1,60 MT de barramento de cobre, com amperagem aproximada de 100A"));
    // 63 A is too low for 100 A, and the inactive 150 A is left out.
    QCOMPARE(sugeridos, (QStringList {"Barramento 125A", "Barramento 250A"}));
    // The length worked out becomes the quantity offered.
    QCOMPARE(padrao, 1.6);
    QCOMPARE(f.NxGridListagem->rowCount(), 3);
    QCOMPARE(CelulaInteiro(f.NxGridListagem, ColID, 2), m_barramento125);
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColQtde, 2), 1.6);

    // Three-phase, refused now that a busbar is in the list.
    f.MIM2->trigger();
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("Já existe barramento de cobre nesta lista."));
}

void TestFrmAddQuadro::tamanhoSugereEAdiciona()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    Adicionar(QStringLiteral("CANALETA"), 4); // 4 x 90 height
    Adicionar(QStringLiteral("DISJ"), 2); // category 2: 2 x 100 width
    QString resultado;
    Modais().Responder([&](QDialog &d) {
        auto &c = dynamic_cast<TFormCalculoQDBarramento &>(d);
        resultado = c.LblResultado->text();
        // At 800 the only board is tall enough for the 530 asked.
        QCOMPARE(c.NxGridProdutos->rowCount(), 1);
        QVERIFY(c.grab().save(PastaSaidaTestes() + QStringLiteral("/frmCalculoQDBarramento.png")));
        c.NxGridProdutos->selectRow(0);
        Q_EMIT c.NxGridProdutos->cellDoubleClicked(0, 2);
    });
    double padrao = 0;
    ResponderQtde(1, &padrao);
    f.MIC1->trigger();
    QCOMPARE(resultado, QStringLiteral("Resultado: Tamanho aproximado de 530mm"));
    // The quantity offered is 1: for a board the millimetres are a size, not an amount.
    QCOMPARE(padrao, 1.0);
    QCOMPARE(CelulaInteiro(f.NxGridListagem, ColID, 2), m_quadro);

    // An enclosure taller than any in the catalogue: nothing suggested, nothing added.
    TFormAddQuadro &g = Abrir();
    // Abrir() has just replaced the form, so f refers to a destroyed one from here on.
    g.show();
    Adicionar(QStringLiteral("CANALETA"), 100);
    // No quantity answer is queued, since with no suggestion nothing can be chosen.
    Modais().Responder([](QDialog &d) {
        auto &c = dynamic_cast<TFormCalculoQDBarramento &>(d);
        QVERIFY(c.PnSemProduto->isVisible());
        c.reject();
    });
    g.MIC1->trigger();
    QCOMPARE(g.NxGridListagem->rowCount(), 1);
}

void TestFrmAddQuadro::circuitos()
{
    TFormAddQuadro &f = Abrir();
    f.show();
    f.PgQuadros->setCurrentIndex(1);
    f.BtnIncluirCircuito->click();
    f.BtnIncluirCircuito->click();
    // New circuits start with these placeholder texts and font size 8.
    QCOMPARE(f.SerializarCircuitos(), QStringLiteral("CIRCUITO|INSIRA A DESCRIÇÃO|8;CIRCUITO|INSIRA A DESCRIÇÃO|8"));
    QVERIFY(f.Alterado);
    // Editing puts the text in upper case and corrects the font: 200 comes down to 72, and abc
    // gives 8.
    f.NxGridCircuito->item(0, 1)->setText(QStringLiteral("iluminação"));
    f.NxGridCircuito->item(0, 2)->setText(QStringLiteral("200"));
    f.NxGridCircuito->item(1, 2)->setText(QStringLiteral("abc"));
    f.NxGridCircuito->item(1, 0)->setText(QStringLiteral("c2"));
    QCOMPARE(f.SerializarCircuitos(), QStringLiteral("CIRCUITO|ILUMINAÇÃO|72;C2|INSIRA A DESCRIÇÃO|8"));

    // Nothing is selected, so the button asks for a row and deletes none.
    f.NxGridCircuito->clearSelection();
    f.BtnDeletaCircuito->click();
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Registro não selecionado"));
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("Defina um registro."));
    f.NxGridCircuito->setCurrentCell(0, 1);
    Respostas().Responder(msgRSim);
    f.BtnDeletaCircuito->click();
    // The question names the circuit by its description, not by its first column.
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("Tem certeza que deseja deletar o registro ILUMINAÇÃO?"));
    QCOMPARE(f.SerializarCircuitos(), QStringLiteral("C2|INSIRA A DESCRIÇÃO|8"));

    // A stored entry without a field or with a font that is no number is skipped.
    f.CarregarCircuitos(QStringLiteral("C1|LUZ|8;C2|SEM FONTE;C3|X|grande;C4|MOTOR|10"));
    // C2 has two fields instead of three and C3 has "grande" for a font; C1 and C4 around them are
    // kept. Loading replaces what the list had.
    QCOMPARE(f.SerializarCircuitos(), QStringLiteral("C1|LUZ|8;C4|MOTOR|10"));
}

void TestFrmAddQuadro::previewEtiquetas()
{
    QVERIFY(InstalarTemplates());
    // The one model of this test in place of the stocks a new file brings.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_Etiqueta;"
                                  " INSERT INTO tb_Etiqueta (descricaoEtiqueta, modoImpressao, qtdeColunas, largura,"
                                  " altura) VALUES ('Pimaco', 'R', 4, 38, 21)"));
    PreviewTeste preview;
    // Handed over by address, so the nullptr below withdraws it while it still exists.
    setReportInteraction(&preview);
    // The menu is filled from the label table, so the form is opened only after the one model has
    // been inserted.
    TFormAddQuadro &f = Abrir();
    f.show();
    QCOMPARE(f.PMEtiqueta->actions().size(), 1);
    QCOMPARE(f.PMEtiqueta->actions().first()->text(), QStringLiteral("Pimaco 38mm x 21mm - (4 colunas)"));
    // The second circuit has an empty name, so its label is the description alone, without the " -
    // " that joins the two.
    f.CarregarCircuitos(QStringLiteral("C1|LUZ|8;|TOMADAS|12"));
    f.PMEtiqueta->actions().first()->trigger();
    setReportInteraction(nullptr);
    QCOMPARE(preview.vezes, 1);
    QVERIFY(f.PMEtiqueta->actions().first()->isChecked());
    const ReportDataset &ds = dtmPrincipal().VTEtiqueta;
    QCOMPARE(ds.rowCount(), 2);
    QCOMPARE(ds.value(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("C1 - LUZ"));
    QCOMPARE(ds.value(1, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("TOMADAS"));
    QCOMPARE(ds.value(1, QStringLiteral("FONTE")).toInt(), 12);
    QCOMPARE(ds.value(1, QStringLiteral("TAG_QUADRO")).toInt(), 0);
    Report &r = dtmPrincipal().FrxGeral;
    QCOMPARE(r.variable(QStringLiteral("QTDE_COLUNAS")).toInt(), 4);
    // This text variable is held within quotes, which unquote() strips before the comparison.
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("MODO_PAISAGEM")).toString()), QStringLiteral("R"));
    // 38 mm become pixels at 96 per inch: 38 x 96 / 25,4 = 143,62, with room for rounding.
    QVERIFY(qAbs(r.variable(QStringLiteral("LARGURA_COLUNA")).toDouble() - 38 * 96 / 25.4) < 0.01);
    QVERIFY(r.prepare());
    QVERIFY(r.pageCount() >= 1);
}

// "Adicionar Modelo Etiqueta" opens the model editor once the budgets' forms are registered.
void TestFrmAddQuadro::adicionarModeloEtiqueta()
{
    RegistrarFormulariosOrcamentos();
    TFormAddQuadro &f = Abrir();
    f.show();
    QVERIFY(f.BtnAddEtiqueta->isEnabled());
    // Counted and not assumed, since a new file already brings label models.
    const qsizetype antes = f.PMEtiqueta->actions().size();
    Modais().Responder([](QDialog &d) {
        auto &e = dynamic_cast<TFormEtiqueta &>(d);
        e.EdtDescricaoEtiqueta->setText(QStringLiteral("Nova"));
        e.CombModoImpressao->setCurrentIndex(0);
        e.SpnQtdeColunas->setValue(3);
        e.SpnLargura->setValue(64);
        e.SpnAltura->setValue(34);
        e.BtnOK->click();
    });
    f.BtnAddEtiqueta->click();
    QCOMPARE(f.PMEtiqueta->actions().size(), antes + 1);
    bool achou = false;
    // The description typed as "Nova" is shown in upper case. The whole menu is searched, so the
    // new entry may stand at any position.
    for (const QAction *a : f.PMEtiqueta->actions())
        achou |= a->text() == QStringLiteral("NOVA 64mm x 34mm - (3 colunas)");
    QVERIFY(achou);
}

TAVOLITE_TEST_MAIN(TestFrmAddQuadro)
#include "tst_frmaddquadro.moc"
