/*
 * Drives the dialog that adds or edits a loose product in a budget through its own widgets and
 * then compares the stored lines. init() writes a budget and a product, and Abrir() sets the
 * form's public fields, shows it and keeps it in m_form for the rest of the test. Messages are
 * read back from Respostas(), and the product picker is answered by a handler queued in Modais().
 * The cases follow the form from choosing and calculating to saving, editing, refusing, failing
 * and being blocked.
 */
#include "budgets/forms/frmAddProdutoAvulso.h"
#include "budgets/forms/frmSelecaoProdutoAvulso.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

class TestFrmAddProdutoAvulso : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup()
    {
        // The form goes first, so that it does not outlive the folder it was opened under.
        m_form.reset();
        m_pasta.reset();
    }

    void novoProdutoCalculaEGrava();
    void produtoSemPrecoCompraUsaVenda();
    void selecionarPeloPicker();
    void validacoes_data();
    void validacoes();
    void editarMostraTotalGravado();
    void falhaMantemNovo();
    void bloqueado();

private:
    TFormAddProdutoAvulso &Abrir(TCVModoSalvar status = mNovo, int linha = 0, bool bloqueado = false);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormAddProdutoAvulso> m_form;
    int m_orc = 0, m_produto = 0;
};

void TestFrmAddProdutoAvulso::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    m_orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    m_produto = GravarProdutoTeste(QStringLiteral("TI-32"), QStringLiteral("Tomada Industrial"), 15, 0,
                                   GravarPessoaTeste(QStringLiteral("steck do Brasil")));
    // Gives the product a purchase price other than the 15 it was written with, so the 10,00 seen
    // in the form shows which of the two is used.
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET precoCompra = 10 WHERE ID = %1").arg(m_produto));
}

TFormAddProdutoAvulso &TestFrmAddProdutoAvulso::Abrir(TCVModoSalvar status, int linha, bool bloqueado)
{
    m_form = std::make_unique<TFormAddProdutoAvulso>();
    m_form->OrcamentoID = m_orc;
    m_form->Status = status;
    m_form->OrcItemID = linha;
    // Position 2 is not what gets stored: as the budget's only line, it is saved as 1 in
    // novoProdutoCalculaEGrava.
    m_form->ProdOrdemItem = 2;
    m_form->Bloqueado = bloqueado;
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    return *m_form;
}

// Unit 10,00, factor 32, quantity 3: total 39,60, the detail's price 13,20.
void TestFrmAddProdutoAvulso::novoProdutoCalculaEGrava()
{
    TFormAddProdutoAvulso &f = Abrir();
    QCOMPARE(f.HelpContext, 233);
    QCOMPARE(f.ProdutoID, -1);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Incluir Produto"));
    f.SelecionarProduto(m_produto);
    // The label joins the description, the reference and the first word of the manufacturer's name
    // in upper case.
    QCOMPARE(f.LblSelProduto->text(), QStringLiteral("Tomada Industrial TI-32 STECK"));
    QCOMPARE(f.EdtProduto->text(), QStringLiteral("TOMADA INDUSTRIAL TI-32 STECK")); // edits keep upper case
    QCOMPARE(f.EdtNValorUnitario->value(), 10.0);
    f.EdtNFator->setValue(32);
    f.SpnEdtQtde->setValue(3);
    QCOMPARE(f.EdtNTotal->value(), 39.6);
    // The total is derived from unit price, factor and quantity, so it cannot be typed.
    QVERIFY(!f.EdtNTotal->isEnabled());
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAddProdutoAvulso.png")));
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    // After the save the form is in edit mode with the new line's id, so another OK would update
    // that line.
    QCOMPARE(f.Status, mEditar);
    // The budget's only line: the positions follow the stored lines.
    QCOMPARE(ResumoLinhaTeste(f.OrcItemID), QStringLiteral("A 1 3 10 32 39.6"));
    // 13.2 is the unit price with the factor applied, 10 x 1.32; the quantity is kept apart and
    // not multiplied in.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe",
                          QStringLiteral("orcamentoDetalheID = %1 AND itemID = %2 AND qtde = 3 AND qtdeTotal = 3 "
                                         "AND precoUnitario = 13.2 AND ordemItem = 1")
                              .arg(f.OrcItemID)
                              .arg(m_produto)),
             1);
}

void TestFrmAddProdutoAvulso::produtoSemPrecoCompraUsaVenda()
{
    const int semCompra = GravarProdutoTeste(QString(), QStringLiteral("Canaleta"), 12);
    TFormAddProdutoAvulso &f = Abrir();
    f.SelecionarProduto(semCompra);
    QCOMPARE(f.EdtNValorUnitario->value(), 12.0);
    QCOMPARE(f.EdtNTotal->value(), 12.0);
    // Without a reference or manufacturer the separating space stays at the end.
    QCOMPARE(f.LblSelProduto->text(), QStringLiteral("Canaleta "));
}

void TestFrmAddProdutoAvulso::selecionarPeloPicker()
{
    // The picker lists products with their unit and category.
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET categoriaID = 1, unidadeID = %1")
                       .arg(GravarUnidadeTeste(QStringLiteral("UN"))));
    TFormAddProdutoAvulso &f = Abrir();
    QVERIFY(f.BtnSelecionar->isEnabled());
    int orc = 0;
    // The handler is queued before the click because the picker is modal: click() returns only
    // after it has closed.
    Modais().Responder([&](QDialog &d) {
        auto *p = qobject_cast<TFormSelecaoProdutoAvulso *>(&d);
        QVERIFY(p);
        orc = p->OrcID;
        p->EdtBusca->setText(QStringLiteral("TOMADA"));
        QTest::keyClick(p->EdtBusca, Qt::Key_Return);
        QCOMPARE(p->NxGridProdutos->rowCount(), 1);
        p->NxGridProdutos->selectRow(0);
        Q_EMIT p->NxGridProdutos->cellDoubleClicked(0, 2);
    });
    f.BtnSelecionar->click();
    QCOMPARE(orc, m_orc);
    QCOMPARE(f.ProdutoID, m_produto);
    QCOMPARE(f.EdtNValorUnitario->value(), 10.0);
}

void TestFrmAddProdutoAvulso::validacoes_data()
{
    QTest::addColumn<bool>("comProduto");
    QTest::addColumn<QString>("falta");
    QTest::newRow("sem produto") << false << "um produto";
    QTest::newRow("sem descrição") << true << "uma descrição do produto";
}

void TestFrmAddProdutoAvulso::validacoes()
{
    QFETCH(bool, comProduto);
    TFormAddProdutoAvulso &f = Abrir();
    if (comProduto)
        f.SelecionarProduto(m_produto);
    // Both rows clear the description, so in the first both pieces are missing, and the single
    // message shows that the product is asked for first.
    f.EdtProduto->clear();
    f.BtnOK->click();
    QVERIFY(f.isVisible());
    QFETCH(QString, falta);
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina %1.").arg(falta)});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
}

void TestFrmAddProdutoAvulso::editarMostraTotalGravado()
{
    // The stored total of 40 differs from the computed 39.6 (10 x 1.32 x 3), which tells a loaded
    // value from a recalculated one.
    const int linha = GravarLinhaTeste(m_orc, 1, "A", "Tomada especial", 3, 10, 32, 40);
    GravarDetalheTeste(m_orc, linha, 1, m_produto, 3, 1, 13.2);
    TFormAddProdutoAvulso &f = Abrir(mEditar, linha);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Salvar Alterações"));
    QCOMPARE(f.EdtProduto->text(), QStringLiteral("TOMADA ESPECIAL"));
    QCOMPARE(f.EdtNTotal->value(), 40.0); // stored, not recomputed
    QCOMPARE(f.ProdutoID, m_produto);
    f.SpnEdtQtde->setValue(2);
    // A change of quantity brings the calculation back: 10 x 1.32 x 2.
    QCOMPARE(f.EdtNTotal->value(), 26.4);
    f.BtnOK->click();
    // Still one line and one detail: saving an edit adds no second line.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 1);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 1);
    QCOMPARE(ValorSQL("SELECT qtdeTotal FROM tb_Orcamento_Itens_Detalhe").toDouble(), 2.0);
}

void TestFrmAddProdutoAvulso::falhaMantemNovo()
{
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    TFormAddProdutoAvulso &f = Abrir();
    f.SelecionarProduto(m_produto);
    f.BtnOK->click();
    QVERIFY(f.isVisible());
    QCOMPARE(f.Status, mNovo);
    QCOMPARE(f.OrcItemID, 0);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    // The write to the detail table fails, yet the description table is empty too: the line and
    // its detail are kept together or not at all. Status and OrcItemID stay as for a new line, so
    // another OK would insert.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 0);
}

void TestFrmAddProdutoAvulso::bloqueado()
{
    TFormAddProdutoAvulso &f = Abrir(mNovo, 0, true);
    QVERIFY(!f.BtnOK->isEnabled());
    // Cancel is disabled as well, not only the controls that write.
    QVERIFY(!f.BtnCancelar->isEnabled());
    QVERIFY(!f.BtnSelecionar->isEnabled());
    QVERIFY(!f.EdtProduto->isEnabled());
}

TAVOLITE_TEST_MAIN(TestFrmAddProdutoAvulso)
#include "tst_frmaddprodutoavulso.moc"
