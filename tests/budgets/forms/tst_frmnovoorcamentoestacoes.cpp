// Two workstations on one file: a budget editor opened before another station changed or locked
// the budget no longer writes its lines, and every line operation leaves the stored figures those
// of the stored lines.
#include "budgets/forms/frmAddProdutoAvulso.h"
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmAddServico.h"
#include "budgets/forms/frmAddTipo.h"
#include "budgets/forms/frmAlterarProduto.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uListaCodec.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/uConexaoBD.h"
#include "core/uKVHelpers.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "registries/forms/frmAlterarValor.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Station B, a second process on the same file: loads the budget, changes it as its user would
// and saves it through the program's own save.
int EstacaoB(const QString &arquivo, int orcamentoID, const QString &acao)
{
    // The connection settings must be filled in before ConectarBD. The exit code then tells the
    // parent how far this process got: 2 for no connection, 3 for a budget that did not load, 1
    // for a refused save and 0 for a written one.
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().Senha = QString::fromLatin1(SenhaBancoDados);
    ConexaoBD().ArquivoDados = arquivo;
    if (!ConexaoBD().ConectarBD())
        return 2;
    TOrcamentoDocumento doc;
    if (!doc.Carregar(orcamentoID))
        return 3;
    // Any action other than the two named ones falls to the last branch and sets the discount to
    // 15, which is how the "desconto" rows work.
    if (acao == QLatin1String("cancelar"))
        doc.Orcamento.StatusID = 2;
    else if (acao == QLatin1String("finalizar"))
        doc.Orcamento.StatusMontID = 4;
    else
        doc.Orcamento.Desconto = 15;
    const TResultadoGravacao r = GravarDocumento(doc, 0);
    // The reason goes to stderr because the parent process reads that channel and repeats it in
    // its own test log.
    if (!r.Gravado)
        std::fprintf(stderr, "%s\n", qPrintable(r.Erro));
    return r.Gravado ? 0 : 1;
}

// Whether B's save went through.
bool RodarEstacaoB(const QString &arquivo, int orcamentoID, const QString &acao)
{
    QProcess b;
    // setProcessEnvironment replaces the child's whole environment, so the current one is taken as
    // the base and the three variables are added to it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVOLITE_ESTACAO_B"), arquivo);
    env.insert(QStringLiteral("TAVOLITE_ESTACAO_B_ORCAMENTO"), QString::number(orcamentoID));
    env.insert(QStringLiteral("TAVOLITE_ESTACAO_B_ACAO"), acao);
    b.setProcessEnvironment(env);
    // Starts this same executable with no arguments; the variables alone make its main act as
    // station B instead of running the tests.
    b.start(QCoreApplication::applicationFilePath(), {});
    // Blocks for up to 60 seconds, so on success B has ended before A's operation begins. A
    // process that could not start also gives false here.
    if (!b.waitForFinished(60000))
        return false;
    qInfo().noquote() << b.readAllStandardError();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return b.exitStatus() == QProcess::NormalExit && b.exitCode() == 0;
}

// Everything the budget keeps, as text: its row's figures and statuses, its lines and their
// product rows.
QString Gravado(int orcamento)
{
    const QString o = QString::number(orcamento);
    // In SQL, joining text with NULL gives NULL, so the columns wrapped in COALESCE cannot blank
    // the whole string. The change timestamp is included, so even a write that only touched the
    // row's date would show. The two line queries sort by ID to make the text repeatable.
    return ValorSQL(
               QStringLiteral("SELECT statusID || ' ' || COALESCE(statusMontID, '') || ' ' || desconto || ' ' ||"
                              " fatorGeral || ' ' || valorOrcamento || ' ' || COALESCE(custoAdicional, '') || ' ' ||"
                              " COALESCE(dataHoraAlteracao, '') FROM tb_Orcamento WHERE ID = %1")
                   .arg(o))
               .toString()
        + QLatin1Char('\n')
        + ValorSQL(
              QStringLiteral("SELECT GROUP_CONCAT(x, ' / ') FROM (SELECT ID || ':' || ordemItem || ':' || qtdeItem"
                             " || ':' || valorCusto || ':' || fator || ':' || valorVenda || ':' || descricaoItem AS x"
                             " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = %1 ORDER BY ID)")
                  .arg(o))
              .toString()
        + QLatin1Char('\n')
        + ValorSQL(
              QStringLiteral("SELECT GROUP_CONCAT(x, ' / ') FROM (SELECT ID || ':' || orcamentoDetalheID || ':' ||"
                             " itemID || ':' || qtde || ':' || qtdeTotal || ':' || precoUnitario || ':' || valorTotal"
                             " AS x FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = %1 ORDER BY ID)")
                  .arg(o))
              .toString();
}

QStringList Descricoes(const QTableWidget *g)
{
    QStringList r;
    // CelulaTexto is given the column first and the row second; column 3 holds the description.
    for (int i = 0; i < g->rowCount(); ++i)
        r << CelulaTexto(g, 3, i);
    return r;
}

// Looks for "sucesso" in all recorded messages, not just the last. The refusal test needs it to be
// absent and the totals test needs it to be present. The match is case sensitive.
bool AlgumSucesso()
{
    for (const QString &t : Respostas().Textos())
        if (t.contains(QStringLiteral("sucesso")))
            return true;
    return false;
}

// A line dialog answered as a user would: values changed, OK; a dialog still open after OK (its
// save was not written) is closed without saving.
void ConfirmarDialogo(QDialog &d, QPushButton *ok)
{
    // Made the active window before the click, as a dialog in front of a user would be.
    QApplication::setActiveWindow(&d);
    ok->click();
    // A dialog that accepted has closed by now. One still visible must be closed here, otherwise
    // the modal call that opened it would not return to the test.
    if (d.isVisible()) {
        // The panel dialog has its changed mark cleared before the reject, so that it closes as an
        // unedited one.
        if (auto *q = qobject_cast<TFormAddQuadro *>(&d))
            q->Alterado = false;
        d.reject();
    }
}

} // namespace

// Qt Test pairs each test with the "_data" slot of the same name and calls init and cleanup around
// every data row, so each operation starts from a newly built budget and cannot lean on what an
// earlier row did.
class TestFrmNovoOrcamentoEstacoes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void operacaoRecusadaDepoisDeOutraEstacao_data();
    void operacaoRecusadaDepoisDeOutraEstacao();
    void totalGravadoAposOperacao_data();
    void totalGravadoAposOperacao();
    void janelaDeOrcamentoBloqueadoNaoGravaLinhas();

private:
    // Declares the column that both data slots share. It is called first in each, because values
    // are streamed into a row in the order its columns were declared.
    void Operacoes();
    // Runs the operation named as the user does it in the editor.
    void Operar(TFormNovoOrcamento &f, const QString &operacao);

    EditorOrcamentoTeste m_ed;
    // The ids of the sample budget and its parts; the tests use them for their queries and to open
    // a dialog directly.
    OrcamentoExemplo m_ex;
    int m_origem = 0; // a budget whose lines can be imported
    int m_novo = 0; // the product "Alterar Produto" puts in place of another
};

void TestFrmNovoOrcamentoEstacoes::init()
{
    // A fixed date and time is handed to the fixture, so the setup does not depend on the day the
    // tests run.
    m_ed.Preparar(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    m_ex = MontarOrcamentoExemplo();
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));
    m_ed.Cliente = cliente;
    m_ed.Orcamento = m_ex.Orcamento;
    // The assembly status starts at 1, so station B's change to 4 is a real change.
    m_ed.AlterarOrcamento({{QStringLiteral("clienteID"), cliente},
                           {QStringLiteral("contatoAdicional"), QString::number(cliente)},
                           {QStringLiteral("statusMontID"), 1}});
    m_origem = GravarOrcamentoTeste(QStringLiteral("2601-3"));
    // The second argument directs the change to the source budget instead of the one the fixture
    // holds.
    m_ed.AlterarOrcamento({{QStringLiteral("clienteID"), cliente}}, m_origem);
    // Gives the source budget one line to import. Its figures agree with each other: a cost of 100
    // with a factor of 20 percent gives 120.
    GravarLinhaTeste(m_origem, 1, QStringLiteral("S"), QStringLiteral("Projeto"), 1, 100, 20, 120);
    // The name matters to "Alterar Produto", which searches for "DISJUNTOR 40" and expects exactly
    // one hit; another product matching that text would break it.
    m_novo = GravarProdutoTeste(QStringLiteral("DJ40"), QStringLiteral("Disjuntor 40A"), 55, m_ex.UN);
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET categoriaID = 2 WHERE ID = %1").arg(m_novo));
}

void TestFrmNovoOrcamentoEstacoes::cleanup()
{
    // An answer still queued means that an operation never opened the dialog it was meant to open,
    // so the row fails even if its other checks passed.
    QVERIFY2(Modais().roteiro.isEmpty(), "formulários sobrando no roteiro");
    Modais().Limpar();
    Respostas().Limpar();
    m_ed.Encerrar();
}

void TestFrmNovoOrcamentoEstacoes::Operacoes()
{
    QTest::addColumn<QString>("operacao");
}

// Replies and dialog handlers are queued before the click or trigger, because the modal windows
// open and close inside that call. Rows are picked by position in the sample budget, so reordering
// its lines would aim these branches at other items. The same steps serve the refused and the
// successful case.
void TestFrmNovoOrcamentoEstacoes::Operar(TFormNovoOrcamento &f, const QString &operacao)
{
    QTableWidget *itens = Componente<QTableWidget>(f, "NxGridItensOrcamento");
    // The product actions work on the row selected in the general list, so its tab is brought to
    // the front and the row selected before any of them is triggered.
    const auto listaGeral = [&] {
        Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabListaGeral"));
        Componente<QTableWidget>(f, "NxGridListaGeral")->selectRow(0); // "Barramento Cobre", in QD-01
    };
    if (operacao == QStringLiteral("Remover Item")) {
        itens->selectRow(0);
        Respostas().Responder(msgRSim);
        Componente<QPushButton>(f, "BtnRemoverItem")->click();
    } else if (operacao == QStringLiteral("Duplicar Item")) {
        itens->selectRow(0);
        Respostas().Responder(msgRSim);
        Componente<QPushButton>(f, "BtnDuplicarItem")->click();
    } else if (operacao == QStringLiteral("Importar itens")) {
        // Index 0 is enough to choose the source because init stored a second budget with a line
        // for the same client.
        Modais().Responder([](QDialog &d) {
            auto *tipo = qobject_cast<TFormAddTipo *>(&d);
            QVERIFY(tipo);
            tipo->CombListaOrcamento->setCurrentIndex(0);
            tipo->BtnAddOrcamento->click();
        });
        Componente<QPushButton>(f, "BtnAdicionarItem")->click();
    } else if (operacao == QStringLiteral("Alterar Fator Geral")) {
        // The new factor is typed first and takes effect only through the button, which asks for
        // confirmation.
        Componente<QDoubleSpinBox>(f, "EdtNFatorGeral")->setValue(80);
        Respostas().Responder(msgRSim);
        Componente<QPushButton>(f, "BtnAlterarFatorGeral")->click();
    } else if (operacao == QStringLiteral("Alterar Valor")) {
        listaGeral();
        Modais().Responder([](QDialog &d) {
            auto *v = qobject_cast<TFormAlterarValor *>(&d);
            QVERIFY(v);
            v->EdtNValor->setValue(30);
            v->BtnOK->click();
        });
        Respostas().Responder(msgRSim);
        Componente<QAction>(f, "ActLGAlterarValores")->trigger();
    } else if (operacao == QStringLiteral("Alterar Produto")) {
        listaGeral();
        // The dialog is driven from inside its handler: text, Return to search, a check for one
        // hit, then the choice. Checks that fail in here leave only the lambda, not the test
        // function.
        Modais().Responder([](QDialog &d) {
            auto *p = qobject_cast<TFormAlterarProduto *>(&d);
            QVERIFY(p);
            p->EdtBusca->setText(QStringLiteral("DISJUNTOR 40"));
            QTest::keyClick(p->EdtBusca, Qt::Key_Return);
            QCOMPARE(p->NxGridProdutos->rowCount(), 1);
            p->NxGridProdutos->selectRow(0);
            // The signal is emitted directly, which avoids working out the screen position of a
            // cell for a real double click.
            Q_EMIT p->NxGridProdutos->cellDoubleClicked(0, 2);
        });
        Respostas().Responder(msgRSim);
        Componente<QAction>(f, "ActLGAlterarItem")->trigger();
    } else if (operacao == QStringLiteral("Remover Produto")) {
        listaGeral();
        Respostas().Responder(msgRSim);
        Componente<QAction>(f, "ActLGRemoverItem")->trigger();
    } else if (operacao == QStringLiteral("Quadro")) {
        // Editing goes through ConfirmarDialogo because this path must end in both tests: accepted
        // when the save is written, and closed by hand when it is refused.
        itens->selectRow(1); // QD-02
        Modais().Responder([](QDialog &d) {
            auto *q = qobject_cast<TFormAddQuadro *>(&d);
            QVERIFY(q);
            QApplication::setActiveWindow(q);
            q->SpnEdtQtdeItem->setValue(3);
            ConfirmarDialogo(d, q->BtnOK);
        });
        Componente<QPushButton>(f, "BtnEditarItem")->click();
    } else if (operacao == QStringLiteral("Serviço")) {
        itens->selectRow(3);
        Modais().Responder([](QDialog &d) {
            auto *s = qobject_cast<TFormAddServico *>(&d);
            QVERIFY(s);
            QApplication::setActiveWindow(s);
            s->SpnEdtQtdeItem->setValue(2);
            ConfirmarDialogo(d, s->BtnOK);
        });
        Componente<QPushButton>(f, "BtnEditarItem")->click();
    } else if (operacao == QStringLiteral("Novo serviço")) {
        // Two handlers for two windows, queued in the order they open: the first picks the kind of
        // item, the second fills in the service that follows from it.
        Modais().Responder([](QDialog &d) { qobject_cast<TFormAddTipo *>(&d)->btnAddServico->click(); });
        Modais().Responder([](QDialog &d) {
            auto *s = qobject_cast<TFormAddServico *>(&d);
            QVERIFY(s);
            QApplication::setActiveWindow(s);
            Escolher(s->CombServico, QStringLiteral("Montagem"));
            ConfirmarDialogo(d, s->BtnOK);
        });
        Componente<QPushButton>(f, "BtnAdicionarItem")->click();
    } else if (operacao == QStringLiteral("Produto avulso")) {
        itens->selectRow(2);
        Modais().Responder([](QDialog &d) {
            auto *a = qobject_cast<TFormAddProdutoAvulso *>(&d);
            QVERIFY(a);
            QApplication::setActiveWindow(a);
            a->SpnEdtQtde->setValue(5);
            ConfirmarDialogo(d, a->BtnOK);
        });
        Componente<QPushButton>(f, "BtnEditarItem")->click();
    } else {
        // An operation name without a branch fails loudly, since doing nothing would leave the
        // budget unchanged and could look like a refusal.
        QFAIL(qPrintable(operacao));
    }
}

namespace {

// Each name is both a row label and the key that Operar compares, so a new operation needs an
// entry here and a branch there, spelled alike.
const QStringList TodasOperacoes {
    QStringLiteral("Remover Item"),        QStringLiteral("Duplicar Item"), QStringLiteral("Importar itens"),
    QStringLiteral("Alterar Fator Geral"), QStringLiteral("Alterar Valor"), QStringLiteral("Alterar Produto"),
    QStringLiteral("Remover Produto"),     QStringLiteral("Quadro"),        QStringLiteral("Serviço"),
    QStringLiteral("Novo serviço"),        QStringLiteral("Produto avulso")};

} // namespace

void TestFrmNovoOrcamentoEstacoes::operacaoRecusadaDepoisDeOutraEstacao_data()
{
    Operacoes();
    QTest::addColumn<QString>("acaoB");
    QTest::addColumn<QString>("motivo");
    // Eleven operations times three actions of station B give 33 rows. The reason is a fragment
    // looked for inside the message, not the full text.
    for (const QString &op : TodasOperacoes) {
        QTest::addRow("%s, B cancela", qPrintable(op)) << op << "cancelar"
                                                       << "foi cancelado em outra estação";
        QTest::addRow("%s, B finaliza o aprovado", qPrintable(op)) << op << "finalizar"
                                                                   << "foi finalizado em outra estação";
        QTest::addRow("%s, B muda o desconto", qPrintable(op)) << op << "desconto"
                                                               << "foi alterado em outra estação";
    }
}

// A's window was opened before B's save: A's operation is refused, nothing of it is written, and
// no success is told; A's window keeps what it showed.
void TestFrmNovoOrcamentoEstacoes::operacaoRecusadaDepoisDeOutraEstacao()
{
    QFETCH(QString, operacao);
    QFETCH(QString, acaoB);
    QFETCH(QString, motivo);
    // Done before A opens its window, so A already knows the budget as approved and only B's later
    // save is news to it.
    if (acaoB == QLatin1String("finalizar"))
        m_ed.AlterarOrcamento({{QStringLiteral("statusID"), 3}});
    TFormNovoOrcamento &a = m_ed.Abrir(QStringLiteral("TabItens"));
    // Read before B saves, as the reference for what A's window must still show after the refusal.
    const QStringList mostradas = Descricoes(Componente<QTableWidget>(a, "NxGridItensOrcamento"));
    // The test stops if B could not save, because without B's change there would be nothing for A
    // to be refused over.
    QVERIFY(RodarEstacaoB(ConexaoBD().ArquivoDados, m_ex.Orcamento, acaoB));
    // Taken after B's save, so B's own change belongs to the expected state and any further
    // difference comes from A.
    const QString antes = Gravado(m_ex.Orcamento);
    // Counted over the whole tables, so a row written under another budget would be noticed as
    // well, which the text snapshot of this budget cannot show.
    const int linhas = ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao"));
    const int detalhes = ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    // Stock is kept outside the budget's tables, so it is compared separately to catch an
    // operation that was refused but still moved product quantities.
    const double estoque
        = ValorSQL(QStringLiteral("SELECT qtdeEstoque FROM tb_Prod_Servico WHERE ID = %1").arg(m_ex.A)).toDouble();

    QApplication::setActiveWindow(&a);
    // Messages from opening the window are dropped, so the reason and the missing success are
    // judged on the operation alone.
    Respostas().Limpar();
    Operar(a, operacao);

    const QString textos = Respostas().Textos().join(QLatin1Char('\n'));
    QVERIFY2(textos.contains(motivo), qPrintable(textos));
    // Besides the reason, the user must be told how to go on: close the budget and open it again.
    QVERIFY2(textos.contains(QStringLiteral("Feche e abra o orçamento novamente")), qPrintable(textos));
    QVERIFY2(!AlgumSucesso(), qPrintable(textos));
    QCOMPARE(Gravado(m_ex.Orcamento), antes);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), linhas);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe")), detalhes);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT qtdeEstoque FROM tb_Prod_Servico WHERE ID = %1").arg(m_ex.A)).toDouble(),
             estoque);
    QCOMPARE(Descricoes(Componente<QTableWidget>(a, "NxGridItensOrcamento")), mostradas);
}

void TestFrmNovoOrcamentoEstacoes::totalGravadoAposOperacao_data()
{
    Operacoes();
    for (const QString &op : TodasOperacoes)
        QTest::newRow(qPrintable(op)) << op;
}

// On an open budget with discount, tax and additional costs, each operation is told done and
// leaves the stored value, the percent cost and the positions those of the stored lines.
void TestFrmNovoOrcamentoEstacoes::totalGravadoAposOperacao()
{
    QFETCH(QString, operacao);
    TFormNovoOrcamento &f = m_ed.Abrir(QStringLiteral("TabItens"));
    Respostas().Limpar();
    Operar(f, operacao);
    QVERIFY2(AlgumSucesso(), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));

    // Summed by the database from the stored lines, so the expected value does not come from the
    // window's own arithmetic.
    const double subtotal
        = ValorSQL(QStringLiteral("SELECT SUM(valorVenda) FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = %1")
                       .arg(m_ex.Orcamento))
              .toDouble();
    // Only the 10 percent discount enters the expected value. With lines summing to 1000 it is
    // 900, and the cost of 2 percent below is then 18.
    const double venda = subtotal - subtotal * 0.10;
    // With no lines left, SUM gives NULL, which reads as 0, and the value comparison could then
    // agree on zero without proving anything.
    QVERIFY(subtotal > 0);
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("valorOrcamento")).toDouble(), venda);
    const QList<TCustoAdicional> custos
        = DecodificarCustosAdicionais(m_ed.ValorOrcamento(QStringLiteral("custoAdicional")).toString());
    // The count is checked before the two entries are indexed.
    QCOMPARE(custos.size(), 2);
    // The percent cost must follow the new value, here within 1e-6 to allow for rounding in the
    // stored text; the second cost is a fixed amount and must stay at 150.
    QVERIFY2(std::abs(custos[0].Valor - venda * 0.02) < 1e-6, qPrintable(QString::number(custos[0].Valor)));
    QCOMPARE(custos[1].Valor, 150.0);
    const int n = ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao"),
                               QStringLiteral("orcamentoID = %1").arg(m_ex.Orcamento));
    // Positions must run from 1 to n without gaps or repeats. After an operation that leaves three
    // lines, both sides must read "1 2 3"; a removal that did not renumber could leave "2 3 4".
    QCOMPARE(ValorSQL(QStringLiteral("SELECT GROUP_CONCAT(ordemItem, ' ') FROM (SELECT ordemItem FROM"
                                     " tb_Orcamento_Itens_Descricao WHERE orcamentoID = %1 ORDER BY ordemItem)")
                          .arg(m_ex.Orcamento))
                 .toString(),
             [n] {
                 QStringList p;
                 for (int i = 1; i <= n; ++i)
                     p << QString::number(i);
                 return p.join(QLatin1Char(' '));
             }());
    // The window shows what is stored.
    QCOMPARE(Componente<QTableWidget>(f, "NxGridItensOrcamento")->rowCount(), n);
}

// A budget locked as the window read it (another window's save locked it, the window was told and
// still tries): the line dialogs refuse too, with no editor behind them.
void TestFrmNovoOrcamentoEstacoes::janelaDeOrcamentoBloqueadoNaoGravaLinhas()
{
    // Status 2 is the same value station B sets to cancel. It is stored before the snapshot, so
    // the final comparison sees only what the dialog might write.
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), 2}});
    const QString antes = Gravado(m_ex.Orcamento);
    TFormAddServico s;
    // The mode and the ids are set before the dialog is shown, in place of the editor that would
    // otherwise provide them.
    s.Status = mEditar;
    s.OrcamentoID = m_ex.Orcamento;
    s.ServID = m_ex.Servico;
    s.show();
    QApplication::setActiveWindow(&s);
    s.SpnEdtQtdeItem->setValue(4);
    s.BtnOK->click();
    // Staying open after OK is the sign that the save was refused. The message differs from the
    // two-station case: it states that the budget is cancelled, not that another station changed
    // it.
    QVERIFY(s.isVisible());
    QVERIFY2(Respostas().Ultima().contains(QStringLiteral("está cancelado e não pode mais ser alterado")),
             qPrintable(Respostas().Ultima()));
    QVERIFY(!AlgumSucesso());
    QCOMPARE(Gravado(m_ex.Orcamento), antes);
}

// A hand-written main is needed because one executable plays both roles, and the choice has to
// fall before any application object exists.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("TAVOLITE_ESTACAO_B")) {
        // Station B prepares the process first and then creates a QCoreApplication, which is
        // enough as it shows no windows. The value EstacaoB returns becomes the exit code that
        // RodarEstacaoB reads.
        PrepararProcessoTeste();
        QCoreApplication app(argc, argv);
        return EstacaoB(qEnvironmentVariable("TAVOLITE_ESTACAO_B"),
                        qEnvironmentVariableIntValue("TAVOLITE_ESTACAO_B_ORCAMENTO"),
                        qEnvironmentVariable("TAVOLITE_ESTACAO_B_ACAO"));
    }
    // The test object is built inside the callback, not before the call, and the arguments are
    // passed on so that command-line options still reach Qt Test.
    return ExecutarTestes(argc, argv, [](int argc_, char *argv_[]) {
        TestFrmNovoOrcamentoEstacoes tc;
        return QTest::qExec(&tc, argc_, argv_);
    });
}
#include "tst_frmnovoorcamentoestacoes.moc"
