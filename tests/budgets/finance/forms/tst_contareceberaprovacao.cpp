// The receivable offered when a budget is approved: by the Save button or by a line operation
// that saves the approval, once, and only to a user who may include a receivable.
#include "budgets/finance/forms/frmCadCR.h"
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Compared as a whole, so a change of wording in the editor must be repeated here. The tests that
// look for its absence depend on that too: aprovadoPorFatorGeralOfereceUmaVez, which must find it,
// shows that the wording still matches.
const QString Oferta = QStringLiteral(
    "Como o orçamento foi aprovado, você deseja configurar essas informações no financeiro de contas à receber?");

} // namespace

class TestContaReceberAprovacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegistrarFormulariosFinanceiro(); }
    void init();
    void cleanup();

    void aprovadoPorFatorGeralOfereceUmaVez();
    void semDireitoDeIncluirContaNaoOferece_data();
    void semDireitoDeIncluirContaNaoOferece();

private:
    void Aprovar(TFormNovoOrcamento &f, const QString &caminho);
    double Estoque() const;
    EditorOrcamentoTeste m_ed;
    int m_produto = 0;
};

void TestContaReceberAprovacao::init()
{
    m_ed.Preparar(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    // The order follows the identifiers: the budget needs the client, the board line needs the
    // budget, and the detail needs the board and the product.
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));
    const int orc = m_ed.GravarOrcamentoDoCliente(cliente, QStringLiteral("2612-9"), 1, 10);
    m_produto = GravarProdutoTeste(QStringLiteral("DJ32"), QStringLiteral("Disjuntor 32A"), 40, 0, -1, 10, true);
    const int quadro = GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 1, 80, 0, 80);
    // Two units at 40 make the 80 of the board line. Taking them from a stock of 10 leaves the 8
    // that both tests expect after the approval.
    GravarDetalheTeste(orc, quadro, 1, m_produto, 2, 1, 40);
}

void TestContaReceberAprovacao::cleanup()
{
    // A scripted form that never opened fails the test here, so a dialog that was expected cannot
    // go missing unnoticed.
    QVERIFY2(Modais().roteiro.isEmpty(), "formulários sobrando no roteiro");
    Modais().Limpar();
    Respostas().Limpar();
    m_ed.Encerrar();
}

double TestContaReceberAprovacao::Estoque() const
{
    // Reads the table and not the editor, so it sees only what was really saved.
    return ValorSQL(QStringLiteral("SELECT qtdeEstoque FROM tb_Prod_Servico WHERE ID = %1").arg(m_produto)).toDouble();
}

// "Aprovado" chosen, then saved by the Save button or by "Alterar Fator Geral".
void TestContaReceberAprovacao::Aprovar(TFormNovoOrcamento &f, const QString &caminho)
{
    Escolher(Componente<QComboBox>(f, "CombStatus"), QStringLiteral("Aprovado"));
    if (caminho == QLatin1String("Salvar")) {
        // A failed QVERIFY leaves only this method. The caller goes on, though the test is already
        // marked as failed.
        QVERIFY(f.BtnSalvarAlteracoesClick());
        return;
    }
    Componente<QDoubleSpinBox>(f, "EdtNFatorGeral")->setValue(50);
    // Answers the question asked before the factor is applied; it must be queued before the click.
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnAlterarFatorGeral")->click();
}

// The factor change saves the approval: the stock leaves, the success is told, then the
// receivable is offered once with the value stored; a later operation offers nothing.
void TestContaReceberAprovacao::aprovadoPorFatorGeralOfereceUmaVez()
{
    TFormNovoOrcamento &f = m_ed.Abrir(QStringLiteral("TabItens"));
    // Neither -1 nor the empty text is an expected value, so a receivable that never opened shows
    // up in the comparisons below.
    double prefixado = -1;
    QString numero;
    // Reads the receivable while it is open and then rejects it. The dynamic_cast to a reference
    // throws if another form opens in its place.
    Modais().Responder([&](QDialog &d) {
        auto &cr = dynamic_cast<TFormCadCR &>(d);
        prefixado = cr.EdtNValor->value();
        numero = cr.EdtOrcamento->text();
        d.reject();
    });
    // The answers follow the order of the messages. Aprovar adds a fourth, another Yes, and the
    // Limpar further down drops whatever is left over.
    Respostas().Responder(msgRSim); // the factor
    Respostas().Responder(msgROK); // done
    Respostas().Responder(msgRSim); // the receivable
    Aprovar(f, QStringLiteral("Alterar Fator Geral"));
    const QStringList textos = Respostas().Textos();
    QCOMPARE(textos.count(Oferta), 1);
    QCOMPARE(textos.last(), Oferta);
    QCOMPARE(textos.at(textos.size() - 2),
             QStringLiteral("A alteração o fator ocorreu com sucesso. Todas as informações do orçamento já foram "
                            "salvas."));
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormCadCR")});
    QCOMPARE(numero, QStringLiteral("2612-9 (RV-1)"));
    QCOMPARE(prefixado, 108.0); // 80 plus 50 %, less 10 %
    // The stored value must equal the one the receivable was given: 80 x 1.5 = 120, less 10 % =
    // 108.
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("valorOrcamento")).toDouble(), 108.0);
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("statusID")).toInt(), 3);
    QCOMPARE(Estoque(), 8.0);

    // Forgets the messages so far, so the two checks for the offer below look only at the second
    // factor change and the save.
    Respostas().Limpar();
    Componente<QDoubleSpinBox>(f, "EdtNFatorGeral")->setValue(60);
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnAlterarFatorGeral")->click();
    QVERIFY(!Respostas().Textos().contains(Oferta));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QVERIFY(!Respostas().Textos().contains(Oferta));
    // The list of opened forms was not cleared, so 1 is still the receivable of the approval and
    // no later step opened another.
    QCOMPARE(Modais().abertos.size(), 1);
    // Saving an approved budget again must not take the two units twice, which would leave 6.
    QCOMPARE(Estoque(), 8.0);
}

void TestContaReceberAprovacao::semDireitoDeIncluirContaNaoOferece_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::newRow("Salvar") << "Salvar";
    QTest::newRow("Alterar Fator Geral") << "Alterar Fator Geral";
}

// A user with every right but including receivables approves: the approval and the stock go
// through, and no receivable is offered nor opened.
void TestContaReceberAprovacao::semDireitoDeIncluirContaNaoOferece()
{
    QFETCH(QString, caminho);
    // The rights are a string with one character for each, indexed by TPermissaoAcesso. Writing
    // '0' at one position withdraws that right alone, and the QVERIFY below confirms it.
    QString direitos = TLoginAcesso::PermissaoTotal();
    direitos[int(paFinanceiroIncluir)] = QLatin1Char('0');
    // The login changes before the editor opens, so the whole approval runs as this user.
    EntrarTeste(QStringLiteral("bia"), QStringLiteral("senha2"), direitos);
    QVERIFY(!UsuarioLogado().VerificarPermissao(paFinanceiroIncluir));
    TFormNovoOrcamento &f = m_ed.Abrir(QStringLiteral("TabItens"));
    Respostas().Limpar();
    Aprovar(f, caminho);
    QVERIFY2(!Respostas().Textos().contains(Oferta), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));
    QVERIFY(Modais().abertos.isEmpty());
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("statusID")).toInt(), 3);
    QCOMPARE(Estoque(), 8.0);
}

TAVOLITE_TEST_MAIN(TestContaReceberAprovacao)
#include "tst_contareceberaprovacao.moc"
