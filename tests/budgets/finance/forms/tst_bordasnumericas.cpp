/*
 * Feeds numbers at their limits to the money editor, the grid reader, the account model, the
 * installment windows and the additional costs of a budget. One table gives the entry point, the
 * text to enter and the expected answer. entradas hands the first two to Entrar, which works the
 * widgets itself and leaves the cases without a window to Conta. Both reduce the outcome to one
 * string, a figure or a reason or nothing, so a single comparison serves all the rows. A client
 * and a budget are stored anew before each row, and cleanup drops the scripted dialogs and
 * answers.
 */
#include "budgets/finance/forms/frmCadCP.h"
#include "budgets/finance/forms/frmParcela.h"
#include "budgets/finance/uContaDocumento.h"
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "registries/forms/uEditorMoeda.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FinanceiroTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace {

double Numero(const QString &texto)
{
    if (texto == QLatin1String("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (texto == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    if (texto == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    return texto.toDouble();
}

// Empty when no message was shown, which Entrar reads as a figure accepted. It relies on cleanup
// having cleared the messages of the row before.
QString UltimaMensagem()
{
    return Respostas().chamadas.isEmpty() ? QString() : Respostas().chamadas.last().mensagem;
}

} // namespace

// Numbers at the edges, at every place a number enters: what is no number, an infinity or a
// figure out of bounds is refused with its reason, and a figure inside them is taken as typed.
class TestBordasNumericas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        RegistrarFormulariosCadastros();
        RegistrarFormulariosOrcamentos();
        RegistrarFormulariosFinanceiro();
    }
    void init()
    {
        m_ed.Preparar();
        m_cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));
        // The budget is the one Entrar opens for the additional costs; the client also serves as
        // the person of the account in Conta.
        m_ed.GravarOrcamentoDoCliente(m_cliente, QStringLiteral("2301-15"));
    }
    void cleanup()
    {
        m_ed.Encerrar();
        // Drops what a row queued and did not use, such as the No that Entrar queues before
        // closing the account form, so it cannot answer a message of the next row.
        Modais().Limpar();
        Respostas().Limpar();
    }

    void entradas_data();
    void entradas();

private:
    // What the entry point did with the text typed or the number given: the text it shows, the
    // number it read, or the reason it gave (empty when it took the number).
    QString Entrar(const QString &entrada, const QString &valor);
    // Handles the entries that need no window. It builds an account to pay, puts the value where
    // entrada says and returns the reason for a refusal. An unknown entrada comes back as a text,
    // so a mistyped row fails.
    QString Conta(const QString &entrada, double valor);

    EditorOrcamentoTeste m_ed;
    int m_cliente = 0;
};

void TestBordasNumericas::entradas_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado"); // the whole answer, or its start when it ends in "…"

    // Common end of the messages for a figure out of range; the rows put the refused figure in
    // front. The upper limit is 1e12, and the rows below stand at it or on either side of it.
    const QString maximo = QStringLiteral("de 0 a 1.000.000.000.000,00.");
    // Money editors: the minus a positive editor cannot hold is refused, not shown as "-0"; the
    // range reaches what an account holds.
    QTest::newRow("editor, -50") << "editor"
                                 << "-50"
                                 << "50";
    QTest::newRow("editor negativo, -50") << "editor negativo"
                                          << "-50"
                                          << "-50";
    QTest::newRow("editor, 1,5 bilhão") << "editor"
                                        << "1500000000"
                                        << "1500000000";
    // Types 1e13, ten times the maximum; the editor must end up holding 1e12.
    QTest::newRow("editor, acima do máximo") << "editor"
                                             << "10000000000000"
                                             << "1000000000000";
    // The grid reader: a typed "nan" or "inf" is no number.
    QTest::newRow("grade, nan") << "grade"
                                << "nan"
                                << "0";
    QTest::newRow("grade, inf") << "grade"
                                << "inf"
                                << "0";
    // In Brazilian notation the point groups thousands and the comma marks the decimals, so the
    // cell reads as 1234.5.
    QTest::newRow("grade, 1.234,5") << "grade"
                                    << "1.234,5"
                                    << "1234.5";
    // An installment of the account model.
    QTest::newRow("parcela, nan") << "parcela"
                                  << "nan"
                                  << "O valor da parcela 1 (nan) não é um número " + maximo;
    QTest::newRow("parcela, inf") << "parcela"
                                  << "inf"
                                  << "O valor da parcela 1 (inf) não é um número " + maximo;
    // 1e308 is a finite double, so this row exercises the upper limit and not the test for nan or
    // infinity.
    QTest::newRow("parcela, 1e308") << "parcela"
                                    << "1e308"
                                    << "O valor da parcela 1 (1e+308) não é um número " + maximo;
    QTest::newRow("parcela, -inf") << "parcela"
                                   << "-inf"
                                   << "O valor da parcela 1 (-inf) não é um número " + maximo;
    // A finite negative has a message of its own, while -inf in the row above is refused as not
    // being a number in the range.
    QTest::newRow("parcela, -50") << "parcela"
                                  << "-50"
                                  << "O valor da parcela não pode ser negativo.";
    // The limit itself is still accepted.
    QTest::newRow("parcela, máximo") << "parcela"
                                     << "1e12"
                                     << "";
    // Each installment of 6e11 is within the limit; only the sum, 1.2e12, passes it.
    QTest::newRow("soma das parcelas") << "duas parcelas"
                                       << "6e11"
                                       << "A soma das parcelas, R$ 1.200.000.000.000,00, passa do valor máximo de "
                                          "uma conta, R$ 1.000.000.000.000,00.";
    // The account's own value.
    QTest::newRow("valor, nan") << "valor"
                                << "nan"
                                << "O valor (nan) não é um número " + maximo;
    QTest::newRow("valor, -inf") << "valor"
                                 << "-inf"
                                 << "O valor (-inf) não é um número " + maximo;
    QTest::newRow("valor, 1e308") << "valor"
                                  << "1e308"
                                  << "O valor (1e+308) não é um número " + maximo;
    QTest::newRow("valor, 100") << "valor"
                                << "100"
                                << "";
    QTest::newRow("gravar, nan") << "gravar"
                                 << "nan"
                                 << "O valor da conta (nan) não é um número " + maximo;
    // The installment generator: 100 installments.
    QTest::newRow("gerar, 0,99 em 100")
        << "gerar"
        << "0.99"
        << "R$ 0,99 não pode ser dividido em 100 parcelas: cada uma teria menos de R$ 0,01.";
    QTest::newRow("gerar, nan") << "gerar"
                                << "nan"
                                << "O valor da conta (nan) não é um número " + maximo;
    // 1.00 over 100 installments is exactly 0.01 each, the least allowed. The 0.99 of the first
    // row of this group would leave less than a cent.
    QTest::newRow("gerar, 1,00 em 100") << "gerar"
                                        << "1"
                                        << "";
    QTest::newRow("gerador da conta, 0,99 em 100")
        << "gerador da conta"
        << "0.99"
        << "R$ 0,99 não pode ser dividido em 100 parcelas: cada uma teria menos de R$ 0,01. Nenhuma parcela foi "
           "gerada.";
    QTest::newRow("diálogo de parcela, 100 de 20 bilhões")
        << "diálogo de parcela"
        << "20000000000"
        << "100 parcelas de R$ 20.000.000.000,00 somam R$ 2.000.000.000.000,00, mais que o valor máximo de uma "
           "conta, R$ 1.000.000.000.000,00. Nenhuma parcela foi gerada.";
    // 100 times 10 billion is 1e12, exactly the limit, so it passes. The 20 billion of the row
    // before add up to 2e12.
    QTest::newRow("diálogo de parcela, 100 de 10 bilhões") << "diálogo de parcela"
                                                           << "10000000000"
                                                           << "";
    // The budget's additional costs.
    QTest::newRow("custo adicional, valor 1e300") << "custo adicional"
                                                  << "1e300"
                                                  << "O valor do custo adicional (…";
    QTest::newRow("custo adicional, valor 2.500") << "custo adicional"
                                                  << "2500"
                                                  << "";
    QTest::newRow("custo adicional, percentual 2e6") << "percentual adicional"
                                                     << "2e6"
                                                     << "O percentual do custo adicional (…";
}

void TestBordasNumericas::entradas()
{
    QFETCH(QString, entrada);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    const QString resposta = Entrar(entrada, valor);
    // 0x2026 is the ellipsis character. It marks a row that fixes only the start of the answer:
    // chopped(1) removes the mark, and anything may follow the open bracket. Rows without it must
    // match whole.
    if (esperado.endsWith(QChar(0x2026)))
        QVERIFY2(resposta.startsWith(esperado.chopped(1)), qPrintable(resposta));
    else
        QCOMPARE(resposta, esperado);
}

QString TestBordasNumericas::Entrar(const QString &entrada, const QString &valor)
{
    // A prefix test, so "editor" and "editor negativo" both come here; the ending then decides
    // whether the editor takes a minus.
    if (entrada.startsWith(QLatin1String("editor"))) {
        QWidget janela;
        QDoubleSpinBox *e
            = CriarEditorMoeda(&janela, QStringLiteral("EdtValor"), entrada.endsWith(QLatin1String("negativo")));
        janela.show();
        e->setFocus();
        // Empties the field first, so the keys typed do not join the figure already in it.
        e->clear();
        QTest::keyClicks(e, valor);
        // Keeps the whole part without the grouping marks: "1.000.000.000.000,00" becomes
        // "1000000000000".
        return e->cleanText().remove(LocaleBR().groupSeparator()).section(LocaleBR().decimalPoint(), 0, 0);
    }
    if (entrada == QLatin1String("grade")) {
        QTableWidget g;
        DefinirColunas(&g, {{QStringLiteral("NxColValor"), QStringLiteral("Valor"), tcFloat, 100}});
        g.setRowCount(1);
        DefinirCelulaTexto(&g, 0, valor, 0);
        // QString::number writes a decimal point and up to six significant digits, enough to show
        // 1234.5 whole.
        return QString::number(CelulaFloat(&g, 0, 0));
    }
    if (entrada == QLatin1String("gerador da conta") || entrada == QStringLiteral("diálogo de parcela")) {
        TFormCadCP f;
        f.show();
        QApplication::setActiveWindow(&f);
        f.DtInicio->setDate(QDate(2026, 3, 14));
        f.SpnEdtQtdeParcelas->setValue(100);
        // The amount enters in one of two places. For "gerador da conta" it is the account's
        // value, to be divided by 100; otherwise that value is left alone, the button opens
        // TFormParcela, and the amount is that of each installment.
        if (entrada == QLatin1String("gerador da conta")) {
            f.EdtNValor->setValue(Numero(valor));
        } else {
            // Queued before the click because the dialog runs inside it. Capturing by reference
            // holds, as the click returns before valor goes away.
            Modais().Responder([&](QDialog &d) {
                auto &p = static_cast<TFormParcela &>(d);
                p.EdtValorParcela->setValue(Numero(valor));
                p.BtnOK->click();
            });
        }
        f.BtnGerarParcelas->click();
        const QString r = UltimaMensagem();
        // Silence alone does not prove success: without a message there must be 100 installments,
        // or the count is returned and the row fails.
        if (r.isEmpty() && f.Conta().Parcelas.size() != 100)
            return QStringLiteral("parcelas: %1").arg(f.Conta().Parcelas.size());
        // Ready for a question on closing. The answer was already read into r, so a message shown
        // from here on does not change the result.
        Respostas().Responder(msgRNao);
        f.reject();
        return r;
    }
    if (entrada == QLatin1String("custo adicional") || entrada == QLatin1String("percentual adicional")) {
        TFormNovoOrcamento &f = m_ed.Abrir();
        QTableWidget *g = Componente<QTableWidget>(f, "NxGridCustoAdicional");
        Componente<QToolButton>(f, "BtnAdicionarAdicional")->click();
        // Column 3 holds the value and column 2 the percentage. Mind the argument order: item
        // takes the row first, while CelulaFloat and CelulaTexto take the column first.
        const int coluna = entrada == QLatin1String("custo adicional") ? 3 : 2;
        // Setting the item's data signals a change, as editing the cell does, so the form's
        // reaction is there when the message is read next.
        g->item(0, coluna)->setData(Qt::DisplayRole, Numero(valor));
        const QString r = UltimaMensagem();
        // A refused figure leaves the row as it was.
        if (!r.isEmpty() && CelulaFloat(g, coluna, 0) != 0)
            return QStringLiteral("célula mantida: ") + CelulaTexto(g, coluna, 0);
        // An accepted figure must stand in column 3 as it was given. That suits the value rows;
        // the one percentage row expects a refusal and does not get this far.
        if (r.isEmpty() && CelulaFloat(g, 3, 0) != Numero(valor))
            return QStringLiteral("valor: ") + CelulaTexto(g, 3, 0);
        return r;
    }
    return Conta(entrada, Numero(valor));
}

QString TestBordasNumericas::Conta(const QString &entrada, double valor)
{
    TContaDocumento conta(cPagar);
    conta.DescricaoID = GravarDescricaoContaTeste(QStringLiteral("Energia"), QStringLiteral("D"));
    conta.PessoaID = m_cliente;
    // A valid value, so that in the installment rows only the installment can be refused. Past
    // those rows the figure under test replaces it.
    conta.Valor = 100;
    if (entrada == QLatin1String("parcela") || entrada == QLatin1String("duas parcelas")) {
        conta.Parcelas << ParcelaTeste(QDate(2026, 3, 14), valor);
        if (entrada == QLatin1String("duas parcelas"))
            conta.Parcelas << ParcelaTeste(QDate(2026, 4, 14), valor);
        return LerParcelas(conta).Texto;
    }
    conta.Valor = valor;
    if (entrada == QLatin1String("valor"))
        return ValidarConta(conta, -1).Texto;
    // Salvar answers only whether it saved; the reason has to be read from Erro afterwards.
    if (entrada == QLatin1String("gravar"))
        return conta.Salvar() ? QString() : conta.Erro();
    if (entrada == QLatin1String("gerar")) {
        const QString r = conta.GerarParcelas(100, 1, QDate(2026, 3, 14));
        // An empty reason with anything but 100 installments becomes a text, so a row that expects
        // silence fails.
        return r.isEmpty() && conta.Parcelas.size() != 100 ? QStringLiteral("nada gerado") : r;
    }
    return QStringLiteral("entrada desconhecida: ") + entrada;
}

TAVOLITE_TEST_MAIN(TestBordasNumericas)
#include "tst_bordasnumericas.moc"
