/*
 * Tests the window that prints transport labels, one for each board to be shipped. Opening it
 * spreads every board line of the budget into as many rows as its quantity, and each row has its
 * own invoice number and tick. Preview and print number the ticked rows, write them to the
 * VTEtiquetasTransp dataset and pass the options, client and order as report variables. The tests
 * read these results from dtmPrincipal() and, for printing, from the PDF.
 */
#include "budgets/forms/frmImpressaoRotuloTransporte.h"
#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uMontadoraQD.h"
#include "core/uTemplates.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ImpressaoTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Column positions in this window's grid, which must follow its column order. They differ from
// those of the circuit-label window, where the tick comes right after the name.
enum { ColID, ColImagem, ColNomeItem, ColNotaFiscal, ColSel };

// Joins the invoice, board name and number of each label with bars. A row without an invoice
// starts with the bar, as in "|QGBT|2 DE 3".
QStringList Rotulos(const ReportDataset &ds)
{
    QStringList r;
    for (int i = 0; i < ds.rowCount(); ++i)
        r << QStringLiteral("%1|%2|%3")
                 .arg(ds.value(i, QStringLiteral("NOTA")).toString(), ds.value(i, QStringLiteral("TAG")).toString(),
                      ds.value(i, QStringLiteral("ITEM")).toString());
    return r;
}

} // namespace

// The transport-label window over a budget of a line of three boards and a line of one.
class TestFrmImpressaoRotuloTransporte : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void janela();
    void semQuadrosMostraPainel();
    void notaFiscalAplicadaEmTodas();
    void imprimeMarcadosNumerados();
    void opcoesERodape();

private:
    TFormImpressaoRotuloTransporte &Abrir(int orcamento = 0);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormImpressaoRotuloTransporte> m_form;
    int m_orc = 0;
};

void TestFrmImpressaoRotuloTransporte::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    QVERIFY(InstalarTemplates());
    m_orc = GravarOrcamentoTeste(QStringLiteral("2612-5"), 1);
    // Stored first but placed second in the budget, so the grid has to sort by position to put
    // QGBT on top.
    GravarLinhaTeste(m_orc, 2, QStringLiteral("P"), QStringLiteral("QD-ILUM"), 1, 10, 0, 10);
    // A quantity of 3 must give three separate rows. With the single QD-ILUM that makes four,
    // while the service line adds none even though its quantity is 2.
    GravarLinhaTeste(m_orc, 1, QStringLiteral("P"), QStringLiteral("QGBT"), 3, 10, 0, 10);
    GravarLinhaTeste(m_orc, 3, QStringLiteral("S"), QStringLiteral("Montagem"), 2, 10, 0, 10);
}

void TestFrmImpressaoRotuloTransporte::cleanup()
{
    m_form.reset();
    Respostas().Limpar();
    m_pasta.reset();
}

TFormImpressaoRotuloTransporte &TestFrmImpressaoRotuloTransporte::Abrir(int orcamento)
{
    // The client and order number are handed over as ready text, and the tests expect them
    // unchanged in the report. All three values are set before show(), as the grid is read as soon
    // as this returns.
    m_form = std::make_unique<TFormImpressaoRotuloTransporte>();
    m_form->OrcID = orcamento ? orcamento : m_orc;
    m_form->Cliente = QStringLiteral("Irmãos D'Angelo");
    m_form->NumeroPedido = QStringLiteral("2612-5 (RV-1)");
    m_form->show();
    return *m_form;
}

void TestFrmImpressaoRotuloTransporte::janela()
{
    TFormImpressaoRotuloTransporte &f = Abrir();
    QCOMPARE(f.windowTitle(), QStringLiteral("Etiquetas de Rótulos de Transporte"));
    QCOMPARE(f.HelpContext, 224);
    QCOMPARE(f.MIP1->text(), QStringLiteral("Pré - Visualizar Rótulos de Transportes"));
    QCOMPARE(f.MII1->text(), QStringLiteral("Imprimir Rótulos de Transportes"));
    QCOMPARE(f.BtnImprimir->text(), QStringLiteral("Rótulos"));
    for (QCheckBox *c : {f.ChkSelecionarTudo, f.ChkGuiaCorte, f.ChkMostrarItem})
        QVERIFY(c->isChecked() && c->isEnabled());
    QTableWidget *g = f.NxGridPaineisQuadros;
    QCOMPARE(g->rowCount(), 4);
    QStringList nomes;
    for (int r = 0; r < g->rowCount(); ++r) {
        nomes << CelulaTexto(g, ColNomeItem, r);
        QVERIFY(CelulaBoolean(g, ColSel, r));
        QCOMPARE(CelulaInteiro(g, ColImagem, r), 69);
        QVERIFY(CelulaTexto(g, ColNotaFiscal, r).isEmpty());
    }
    QCOMPARE(nomes, QStringList({"QGBT", "QGBT", "QGBT", "QD-ILUM"}));
    QCOMPARE(g->horizontalHeaderItem(ColNomeItem)->text(), QStringLiteral(" Rótulo do Quadro"));
    QCOMPARE(g->horizontalHeaderItem(ColNotaFiscal)->text(), QStringLiteral(" Nota Fiscal Nº"));
    QVERIFY(g->isColumnHidden(ColID));
    QVERIFY(!f.PnSemEtiqueta->isVisible());
    QVERIFY(f.BtnAplicarNotaFiscal->isEnabled());
    // Filled in only after the loop has checked that every invoice cell starts empty, so that the
    // layout check and the picture include one.
    DefinirCelulaTexto(g, ColNotaFiscal, QStringLiteral("000.451"), 0);
    QVERIFY2(ProblemasJanela(f).isEmpty(), qPrintable(ProblemasJanela(f).join(QLatin1Char('\n'))));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmImpressaoRotuloTransporte.png")));
}

void TestFrmImpressaoRotuloTransporte::semQuadrosMostraPainel()
{
    const int vazio = GravarOrcamentoTeste(QStringLiteral("2612-6"));
    // A budget with only a service has nothing to ship, so the panel shows and the controls that
    // act on rows are disabled.
    GravarLinhaTeste(vazio, 1, QStringLiteral("S"), QStringLiteral("Montagem"), 1, 10, 0, 10);
    TFormImpressaoRotuloTransporte &f = Abrir(vazio);
    QCOMPARE(f.NxGridPaineisQuadros->rowCount(), 0);
    QVERIFY(f.PnSemEtiqueta->isVisible());
    QVERIFY(!f.ChkSelecionarTudo->isEnabled());
    QVERIFY(!f.BtnAplicarNotaFiscal->isEnabled());
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmImpressaoRotuloTransporte_vazio.png")));
    ImpressaoRoteiro impressao;
    for (QAction *a : {f.MIP1, f.MII1}) {
        // Cleared on each pass, because the check below expects exactly one message from the
        // action just triggered.
        Respostas().Limpar();
        a->trigger();
        QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina pelo menos um rótulo.")});
        QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
    }
    QCOMPARE(impressao.previews + impressao.impressoes, 0);
}

void TestFrmImpressaoRotuloTransporte::notaFiscalAplicadaEmTodas()
{
    TFormImpressaoRotuloTransporte &f = Abrir();
    QTableWidget *g = f.NxGridPaineisQuadros;
    // Row 1 gets a number of its own and row 2 loses its tick, to show that applying the invoice
    // overwrites the first and does not skip the second.
    DefinirCelulaTexto(g, ColNotaFiscal, QStringLiteral("999"), 1);
    DefinirCelulaBoolean(g, ColSel, false, 2);
    f.EdtNotaFiscal->setText(QStringLiteral("000.123"));
    f.BtnAplicarNotaFiscal->click();
    for (int r = 0; r < g->rowCount(); ++r)
        QCOMPARE(CelulaTexto(g, ColNotaFiscal, r), QStringLiteral("000.123"));
    // Applying the invoice must change only that column, so the row unticked above has to stay
    // unticked.
    QCOMPARE(f.Linhas().at(2).Selecionado, false);
}

void TestFrmImpressaoRotuloTransporte::imprimeMarcadosNumerados()
{
    TFormImpressaoRotuloTransporte &f = Abrir();
    QTableWidget *g = f.NxGridPaineisQuadros;
    DefinirCelulaTexto(g, ColNotaFiscal, QStringLiteral("NF 7"), 0);
    // Row 1 is the second of the three QGBT boards. Numbering counts only ticked rows, so four
    // rows less this one give "1 DE 3" to "3 DE 3" with no gap.
    DefinirCelulaBoolean(g, ColSel, false, 1);
    ImpressaoRoteiro impressao;
    f.MIP1->trigger();
    QCOMPARE(impressao.previews, 1);
    QCOMPARE(Rotulos(dtmPrincipal().VTEtiquetasTransp),
             QStringList({"NF 7|QGBT|1 DE 3", "|QGBT|2 DE 3", "|QD-ILUM|3 DE 3"}));
    const Report &r = dtmPrincipal().FrxGeral;
    QCOMPARE(r.variable(QStringLiteral("CLIENTE")).toString(), QStringLiteral("Irmãos D'Angelo"));
    QCOMPARE(r.variable(QStringLiteral("PEDIDO")).toString(), QStringLiteral("2612-5 (RV-1)"));

    // One click clears the three rows still ticked. The next click on the box ticks all four,
    // including the one unticked by hand, so the print below runs from "1 DE 4" to "4 DE 4".
    f.ChkSelecionarTudo->click();
    QCOMPARE(QtdeMarcados(g, ColSel), 0);
    f.MII1->trigger();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina pelo menos um rótulo."));
    f.ChkSelecionarTudo->click();
    impressao.arquivoImpressao = PastaSaidaTestes() + QStringLiteral("/rotulos_impressos.pdf");
    // An older file of the same name could satisfy the checks on pages and text, so it is removed
    // before printing.
    QFile::remove(impressao.arquivoImpressao);
    f.MII1->trigger();
    QCOMPARE(impressao.impressoes, 1);
    QCOMPARE(PaginasPdf(impressao.arquivoImpressao), 1);
    const QString texto = TextoPdf(impressao.arquivoImpressao);
    for (const char *esperado : {"1 DE 4", "4 DE 4", "QD-ILUM", "Irmãos D'Angelo", "2612-5 (RV-1)"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
}

void TestFrmImpressaoRotuloTransporte::opcoesERodape()
{
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Silva Ltda");
    empresa.NomeFantasia = QStringLiteral("Quadros D'Silva");
    empresa.Email = QStringLiteral("contato@silva.ind.br");
    // The company is stored before the window opens, so its details are in place when the report
    // footer is built.
    QVERIFY(GravarMontadora(empresa, {}));
    TFormImpressaoRotuloTransporte &f = Abrir();
    // Both options open ticked, so one click turns each off. That has to happen before the
    // preview, which passes them to the report.
    f.ChkGuiaCorte->click();
    f.ChkMostrarItem->click();
    ImpressaoRoteiro impressao;
    f.MIP1->trigger();
    const Report &r = dtmPrincipal().FrxGeral;
    // The footer uses the trade name and not RazaoSocial, with the e-mail on a second line.
    // Details that were left blank add no line.
    QCOMPARE(r.variable(QStringLiteral("RODAPE")).toString(),
             QStringLiteral("Quadros D'Silva\nEmail: contato@silva.ind.br"));
    QCOMPARE(r.variable(QStringLiteral("GUIA")).toBool(), false);
    QCOMPARE(r.variable(QStringLiteral("MOSTRAR_ITEM")).toBool(), false);
    QCOMPARE(r.variable(QStringLiteral("IMG_LOGO")).toString(), QString());
}

TAVOLITE_TEST_MAIN(TestFrmImpressaoRotuloTransporte)
#include "tst_frmimpressaorotulotransporte.moc"
