/*
 * Exercises the dialog that adds or edits a service line of a budget, by driving its widgets and
 * then reading both the widgets and the database tables. The fixture stores a budget and two
 * services before each test, a helper opens the dialog on that budget, and another fills it in.
 * Tests then click the OK button and check the dialog result, the recorded messages and the stored
 * rows. Tests share the dialog and the record IDs through members, which are renewed for each run,
 * so no test relies on rows left by another.
 */
#include "budgets/forms/frmAddServico.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

class TestFrmAddServico : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so the three
    // validation rows each get their own fixture.
    void init();
    void cleanup()
    {
        // The dialog is destroyed before the folder object, so it never outlives the fixture it
        // was opened on.
        m_form.reset();
        m_pasta.reset();
    }

    void novoServicoPropostoEGravado();
    void totalDigitadoGravaFatorZero();
    void validacoes_data();
    void validacoes();
    void editarCarregaERegrava();
    void falhaMantemAberto();
    void bloqueado();

private:
    // The returned reference points into m_form, so it is valid until the next call or cleanup().
    TFormAddServico &Abrir(TCVModoSalvar status = mNovo, int linha = 0);
    void Preencher(TFormAddServico &f);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormAddServico> m_form;
    // IDs of the stored budget and of the "Montagem" service; init() sets them again for each run.
    int m_orc = 0, m_servico = 0;
};

void TestFrmAddServico::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    m_orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    GravarServicoTeste(QStringLiteral("Projeto elétrico"), 500);
    m_servico = GravarServicoTeste(QStringLiteral("Montagem"), 100);
}

// The fields are set before show(), so the dialog already knows its budget, mode and line when it
// appears. With the defaults it opens for a new line, with ID 0.
TFormAddServico &TestFrmAddServico::Abrir(TCVModoSalvar status, int linha)
{
    m_form = std::make_unique<TFormAddServico>();
    m_form->OrcamentoID = m_orc;
    m_form->Status = status;
    m_form->ServID = linha;
    m_form->ServOrdemItem = 3;
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    return *m_form;
}

// Service of 100,00, quantity 2, factor 10 as a user picks and types them.
void TestFrmAddServico::Preencher(TFormAddServico &f)
{
    // Picking the service also fills in the description and the unit cost, which the tests read
    // back without typing them.
    Escolher(f.CombServico, QStringLiteral("Montagem"));
    f.SpnEdtQtdeItem->setValue(2);
    f.EdtNFator->setValue(10);
}

void TestFrmAddServico::novoServicoPropostoEGravado()
{
    TFormAddServico &f = Abrir();
    QCOMPARE(f.HelpContext, 104);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Incluir Serviço"));
    // The blank entry plus the two services stored by init().
    QCOMPARE(ItensCombo(f.CombServico).size(), 3); // blank entry first, by name
    Preencher(f);
    QCOMPARE(f.EdtDescritivo->text(), QStringLiteral("MONTAGEM")); // edits keep upper case
    QCOMPARE(f.EdtNValorCusto->value(), 100.0);
    // 100 x 2 = 200, and a factor of 10 adds 10 percent, giving 220.
    QCOMPARE(f.EdtNValor->value(), 220.0);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAddServico.png")));
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral(
                 "O serviço foi incluído com sucesso. Todas as informações do orçamento já foram salvas.")});
    // After a successful insert the same dialog switches to edit mode and holds the new line's ID.
    QCOMPARE(f.Status, mEditar);
    QVERIFY(f.ServID > 0);
    // The budget's only line: the positions follow the stored lines.
    QCOMPARE(ResumoLinhaTeste(f.ServID), QStringLiteral("S 1 2 100 10 220"));
    // The detail row carries quantity 1 at the full 220, not quantity 2 at 110: the line's
    // quantity is already inside the price.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe",
                          QStringLiteral("orcamentoDetalheID = %1 AND itemID = %2 AND qtde = 1 AND qtdeTotal = 1 "
                                         "AND precoUnitario = 220 AND valorTotal = 220")
                              .arg(f.ServID)
                              .arg(m_servico)),
             1);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Salvar Alterações"));
}

void TestFrmAddServico::totalDigitadoGravaFatorZero()
{
    TFormAddServico &f = Abrir();
    Preencher(f);
    // Typed last, because a change of quantity recalculates the total. 200 replaces the computed
    // 220, so the factor of 10 no longer explains it and 0 is stored.
    f.EdtNValor->setValue(200);
    f.BtnOK->click();
    QCOMPARE(ValorSQL("SELECT fator FROM tb_Orcamento_Itens_Descricao").toDouble(), 0.0);
    QCOMPARE(ValorSQL("SELECT valorVenda FROM tb_Orcamento_Itens_Descricao").toDouble(), 200.0);
}

void TestFrmAddServico::validacoes_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("falta");
    QTest::newRow("sem serviço") << "servico"
                                 << "um serviço na lista";
    QTest::newRow("sem descritivo") << "descritivo"
                                    << "um descritivo desse serviço";
    QTest::newRow("total zero") << "valor"
                                << "o valor total do serviço";
}

void TestFrmAddServico::validacoes()
{
    QFETCH(QString, caso);
    TFormAddServico &f = Abrir();
    // The "servico" row leaves the dialog untouched; the others start from a complete entry and
    // spoil one field.
    if (caso != QLatin1String("servico"))
        Preencher(f);
    if (caso == QLatin1String("descritivo"))
        f.EdtDescritivo->clear();
    if (caso == QLatin1String("valor"))
        f.EdtNValor->setValue(0);
    f.BtnOK->click();
    QVERIFY(f.isVisible());
    QFETCH(QString, falta);
    // Comparing the whole list also proves that a single message is shown, even when nothing at
    // all was filled in.
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina %1.").arg(falta)});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 0);
}

void TestFrmAddServico::editarCarregaERegrava()
{
    // The figures agree with each other: 3 x 100 plus 10 percent is 330.
    const int linha = GravarLinhaTeste(m_orc, 2, "S", "Montagem do QGBT", 3, 100, 10, 330);
    GravarDetalheTeste(m_orc, linha, 1, m_servico, 1, 1, 330);
    // The test sets this column directly, to check later that saving the line leaves its value
    // alone.
    BDTeste().exec(
        QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET observacao = 'manter' WHERE ID = %1").arg(linha));
    TFormAddServico &f = Abrir(mEditar, linha);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Salvar Alterações"));
    QCOMPARE(TextoSelecionado(f.CombServico), QStringLiteral("Montagem"));
    QCOMPARE(f.EdtDescritivo->text(), QStringLiteral("MONTAGEM DO QGBT"));
    QCOMPARE(f.SpnEdtQtdeItem->value(), 3);
    QCOMPARE(f.EdtNValor->value(), 330.0);
    f.SpnEdtQtdeItem->setValue(1);
    // Lowering the quantity to 1 recalculates from the loaded cost and factor: 100 plus 10
    // percent.
    QCOMPARE(f.EdtNValor->value(), 110.0);
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    // Still one row in each table, so saving neither added a second line nor left an extra detail
    // behind.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 1);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 1);
    QCOMPARE(ValorSQL("SELECT valorVenda FROM tb_Orcamento_Itens_Descricao").toDouble(), 110.0);
    QCOMPARE(ValorSQL("SELECT observacao FROM tb_Orcamento_Itens_Descricao").toString(), QStringLiteral("manter"));
}

void TestFrmAddServico::falhaMantemAberto()
{
    // Makes the write to the detail table fail, so the check on the description table below shows
    // that no half-saved line remains.
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    TFormAddServico &f = Abrir();
    Preencher(f);
    f.BtnOK->click();
    QVERIFY(f.isVisible());
    // Mode and ID must stay as they were, so that another click on OK is still an insert.
    QCOMPARE(f.Status, mNovo);
    QCOMPARE(f.ServID, 0);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao incluir o serviço.")));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 0);
    QCOMPARE(f.EdtNValor->value(), 220.0); // the user's figures stay
}

void TestFrmAddServico::bloqueado()
{
    // Built by hand instead of through Abrir(), because Bloqueado has to be set before show() and
    // Abrir() shows the dialog itself.
    m_form = std::make_unique<TFormAddServico>();
    m_form->OrcamentoID = m_orc;
    m_form->Bloqueado = true;
    m_form->show();
    QVERIFY(!m_form->BtnOK->isEnabled());
    QVERIFY(!m_form->BtnCancelar->isEnabled());
    QVERIFY(!m_form->BtnAddServico->isEnabled());
    QVERIFY(!m_form->BtnEditaServico->isEnabled());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included at the end, after the
// class definition it needs.
TAVOLITE_TEST_MAIN(TestFrmAddServico)
#include "tst_frmaddservico.moc"
