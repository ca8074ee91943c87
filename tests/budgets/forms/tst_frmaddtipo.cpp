/*
 * Exercises the dialog that asks which kind of item to add to a budget. Each test starts from
 * three stored budgets, opens the dialog for the newest and drives its buttons and list. A button
 * press should close the dialog with the matching TipoAdd. Adding from another budget also needs a
 * selection, and without one the dialog must stay open.
 */
#include "budgets/forms/frmAddTipo.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QPushButton>

class TestFrmAddTipo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_pasta.reset(); }

    void listaOutrosOrcamentos();
    void escolhas_data();
    void escolhas();
    void orcamentoSemSelecaoFicaAberto();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    int m_atual = 0, m_antigo = 0, m_revisado = 0;
};

void TestFrmAddTipo::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));
    m_antigo = GravarOrcamentoTeste(QStringLiteral("2301-3"));
    m_revisado = GravarOrcamentoTeste(QStringLiteral("2301-3"), 2);
    m_atual = GravarOrcamentoTeste(QStringLiteral("2302-9"));
    // With no WHERE clause this gives all three budgets the same client, which is why both
    // expected captions end in "Bruno Lima".
    BDTeste().exec(QStringLiteral("UPDATE tb_Orcamento SET clienteID = %1").arg(cliente));
}

void TestFrmAddTipo::listaOutrosOrcamentos()
{
    TFormAddTipo f;
    f.IDOrcamentoGeral = m_atual;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Defina que item deseja adicionar"));
    QCOMPARE(f.HelpContext, 234);
    // Newest first; the budget being edited is never listed; revision 2 shows its suffix.
    QCOMPARE(ItensCombo(f.CombListaOrcamento),
             (QStringList {QStringLiteral("2301-3 (RV-2) - Bruno Lima"), QStringLiteral("2301-3 - Bruno Lima")}));
    // Each entry carries its budget ID as text, so the order of the IDs must follow the order of
    // the captions.
    QCOMPARE(ValoresCombo(f.CombListaOrcamento),
             (QStringList {QString::number(m_revisado), QString::number(m_antigo)}));
    QCOMPARE(f.CombListaOrcamento->currentIndex(), -1);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAddTipo.png")));
}

void TestFrmAddTipo::escolhas_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("tipo");
    QTest::newRow("quadro") << "btnAddQuadro" << int(addQD);
    QTest::newRow("serviço") << "btnAddServico" << int(addServico);
    QTest::newRow("avulso") << "BtnAddProduto" << int(addProdutoAvulso);
    QTest::newRow("outro orçamento") << "BtnAddOrcamento" << int(addOrcamento);
}

void TestFrmAddTipo::escolhas()
{
    QFETCH(QString, botao);
    TFormAddTipo f;
    f.IDOrcamentoGeral = m_atual;
    f.show();
    // The list is newest first, so index 0 is revision 2 and index 1 is m_antigo. The selection is
    // made for every button, though only BtnAddOrcamento is expected to use it.
    f.CombListaOrcamento->setCurrentIndex(1);
    f.findChild<QPushButton *>(botao)->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QTEST(int(f.TipoAdd), "tipo");
    if (f.TipoAdd == addOrcamento)
        QCOMPARE(f.IDOrcamento, m_antigo);
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmAddTipo::orcamentoSemSelecaoFicaAberto()
{
    TFormAddTipo f;
    f.IDOrcamentoGeral = m_atual;
    f.show();
    // The list opens at index -1, so this click asks for a budget that was not chosen.
    f.BtnAddOrcamento->click();
    QVERIFY(f.isVisible());
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Você deve selecionar um orçamento na listagem")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(f.IDOrcamento, 0);
}

TAVOLITE_TEST_MAIN(TestFrmAddTipo)
#include "tst_frmaddtipo.moc"
