/*
 * Tests the window that prints circuit labels for the boards of a budget. Opening it fills a grid
 * with the boards that have circuits and a list with the label models. Preview and print turn the
 * ticked rows into the VTEtiqueta dataset and the variables of the shared report, which the tests
 * read back through dtmPrincipal(). Dialogs opened from the window are answered by handlers queued
 * in Modais() and questions by answers queued in Respostas(), so each must be queued before the
 * click that needs it.
 */
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmEtiqueta.h"
#include "budgets/forms/frmImpressaoEtiquetas.h"
#include "budgets/uEtiqueta.h"
#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/ImpressaoTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Column positions in the boards grid. The order must match the window's own columns, since the
// tests address cells by these numbers.
enum { ColID, ColImagem, ColNomeItem, ColSel, ColCircuitos };

// Flattens the label dataset to one text per row, so that content and order are compared in one
// step. A board title reads "QDG-01 Geral/8/1" and a circuit "Q1 - Iluminação sala/12/0": the last
// number is 1 for a board and 0 for a circuit.
QStringList Descricoes(const ReportDataset &ds)
{
    QStringList r;
    for (int i = 0; i < ds.rowCount(); ++i)
        r << QStringLiteral("%1/%2/%3")
                 .arg(ds.value(i, QStringLiteral("DESCRICAO")).toString())
                 .arg(ds.value(i, QStringLiteral("FONTE")).toInt())
                 .arg(ds.value(i, QStringLiteral("TAG_QUADRO")).toInt());
    return r;
}

} // namespace

// The circuit-label window over a budget of two boards with circuits, one without and a service.
class TestFrmImpressaoEtiquetas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void janela();
    void semQuadrosMostraPainel();
    void imprimeOsMarcadosNaOrdem();
    void selecionarTudo();
    void adicionarEEditarModelo();
    void deletarModelo();
    void deletarModeloQueFalhaAvisa();
    void duploCliqueAbreCircuitosEAtualizaLinha();

private:
    TFormImpressaoEtiquetas &Abrir(int orcamento = 0);
    void SelecionarModelo(int id);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormImpressaoEtiquetas> m_form;
    // IDs of the records made by init for the current test. m_qd1 is the board at position 2 of
    // the budget and m_qd2 the one at position 3.
    int m_orc = 0, m_qd1 = 0, m_qd2 = 0, m_modelo = 0;
};

void TestFrmImpressaoEtiquetas::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    EntrarTodosDireitosTeste();
    // A failed check inside init makes Qt Test skip the test function, so no test goes on to print
    // without its templates.
    QVERIFY(InstalarTemplates());
    m_orc = GravarOrcamentoTeste(QStringLiteral("2612-5"));
    const int produto = GravarProdutoTeste(QStringLiteral("DJ"), QStringLiteral("Disjuntor"), 10);
    GravarLinhaTeste(m_orc, 1, QStringLiteral("S"), QStringLiteral("Montagem"), 1, 100, 0, 100);
    // The board at position 3 is stored before the one at position 2, so a grid sorted by ID or by
    // insertion would show them in the wrong order.
    m_qd2 = GravarLinhaTeste(m_orc, 3, QStringLiteral("P"), QStringLiteral("QD-02"), 1, 10, 0, 10);
    m_qd1 = GravarLinhaTeste(m_orc, 2, QStringLiteral("P"), QStringLiteral("QDG-01 Geral"), 2, 20, 0, 20);
    // This board gets no circuits, so it must not appear in the grid, just like the service line
    // above.
    GravarLinhaTeste(m_orc, 4, QStringLiteral("P"), QStringLiteral("QD-SEM"), 1, 10, 0, 10);
    GravarDetalheTeste(m_orc, m_qd1, 1, produto, 1, 2, 10);
    // Circuits are separated by semicolons and their parts by bars: name, description and the
    // number that ends up in FONTE. The data covers a circuit without description (Q2), one
    // without name (Tomadas) and one with only two parts (C2), which must yield no label.
    BDTeste().exec(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET descricaoCircuitos ="
                                  " 'Q1|Iluminação sala|12;Q2||10;|Tomadas|12' WHERE ID = %1;"
                                  " UPDATE tb_Orcamento_Itens_Descricao SET descricaoCircuitos ="
                                  " 'C1|LUZ|8;C2|SEM FONTE' WHERE ID = %2")
                       .arg(m_qd1)
                       .arg(m_qd2));
    // Saved without the editor window, so the name keeps its mixed case until a test edits it
    // there.
    TEtiqueta m;
    m.Descricao = QStringLiteral("Teste");
    m.ModoImpressao = QStringLiteral("R");
    m.QtdeColunas = 5;
    m.Largura = 38;
    m.Altura = 21;
    QVERIFY(m.Salvar());
    m_modelo = m.ID;
}

void TestFrmImpressaoEtiquetas::cleanup()
{
    // The window is destroyed before the folder is released. Respostas() and Modais() are shared
    // by all tests, so an unused answer left in them could reach the next one.
    m_form.reset();
    Respostas().Limpar();
    Modais().Limpar();
    m_pasta.reset();
}

TFormImpressaoEtiquetas &TestFrmImpressaoEtiquetas::Abrir(int orcamento)
{
    m_form = std::make_unique<TFormImpressaoEtiquetas>();
    // An argument of 0 stands for the budget made by init. The ID is set before show() because the
    // tests read the filled grid right after this returns.
    m_form->OrcamentoID = orcamento ? orcamento : m_orc;
    m_form->show();
    return *m_form;
}

void TestFrmImpressaoEtiquetas::SelecionarModelo(int id)
{
    // Selects by record ID, since the position of a model depends on what else is in the list. A
    // failed check here marks the test as failed but returns only from this helper, so the caller
    // still runs on.
    SelecionarID(m_form->CombModeloEtiqueta, id);
    QCOMPARE(IDSelecionado(m_form->CombModeloEtiqueta), id);
}

void TestFrmImpressaoEtiquetas::janela()
{
    TFormImpressaoEtiquetas &f = Abrir();
    QCOMPARE(f.windowTitle(), QStringLiteral("Etiquetas de Circuitos"));
    QCOMPARE(f.HelpContext, 148);
    QCOMPARE(f.BtnAddEtiqueta->toolTip(), QStringLiteral("Adicionar Modelo Etiqueta"));
    QCOMPARE(f.BtnEditEtiqueta->toolTip(), QStringLiteral("Editar Modelo Etiqueta"));
    QCOMPARE(f.BtnRemoveEtiqueta->toolTip(), QStringLiteral("Deletar Modelo Etiqueta"));
    QCOMPARE(f.P1->text(), QStringLiteral("Pré - Visualizar Etiquetas"));
    QCOMPARE(f.I1->text(), QStringLiteral("Imprimir Etiquetas"));
    // The seeded stocks and the test's model, by their text; nothing chosen yet.
    QVERIFY(ItensCombo(f.CombModeloEtiqueta).contains(QStringLiteral("Teste 38mm x 21mm - (5 colunas)")));
    QVERIFY(ItensCombo(f.CombModeloEtiqueta).contains(QStringLiteral("Etiqueta A4 grande 100mm x 50mm - (2 colunas)")));
    QCOMPARE(IDSelecionado(f.CombModeloEtiqueta), -1);
    // The boards with circuits, in budget order, ticked.
    QTableWidget *g = f.NxGridPaineisQuadros;
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(CelulaTexto(g, ColNomeItem, 0), QStringLiteral("QDG-01 Geral"));
    QCOMPARE(CelulaInteiro(g, ColID, 0), m_qd1);
    QCOMPARE(CelulaInteiro(g, ColImagem, 0), 59);
    QCOMPARE(CelulaTexto(g, ColNomeItem, 1), QStringLiteral("QD-02"));
    // The hidden column holds the circuit text as stored, including the two-part C2. That entry is
    // dropped later, when the labels are built.
    QCOMPARE(CelulaTexto(g, ColCircuitos, 1), QStringLiteral("C1|LUZ|8;C2|SEM FONTE"));
    QVERIFY(CelulaBoolean(g, ColSel, 0) && CelulaBoolean(g, ColSel, 1));
    QVERIFY(g->isColumnHidden(ColID) && g->isColumnHidden(ColCircuitos));
    QCOMPARE(g->horizontalHeaderItem(ColNomeItem)->text(), QStringLiteral(" Nome do Item"));
    QVERIFY(!f.PnSemEtiqueta->isVisible());
    QVERIFY(f.ChkSelecionarTudo->isEnabled() && f.ChkSelecionarTudo->isChecked());
    SelecionarModelo(m_modelo);
    QVERIFY2(ProblemasJanela(f).isEmpty(), qPrintable(ProblemasJanela(f).join(QLatin1Char('\n'))));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmImpressaoEtiquetas.png")));
}

void TestFrmImpressaoEtiquetas::semQuadrosMostraPainel()
{
    const int vazio = GravarOrcamentoTeste(QStringLiteral("2612-6"));
    // The budget does have a board, but one without circuits, which is enough for the empty panel
    // to show.
    GravarLinhaTeste(vazio, 1, QStringLiteral("P"), QStringLiteral("QD"), 1, 10, 0, 10);
    TFormImpressaoEtiquetas &f = Abrir(vazio);
    QCOMPARE(f.NxGridPaineisQuadros->rowCount(), 0);
    QVERIFY(f.PnSemEtiqueta->isVisible());
    QVERIFY(!f.ChkSelecionarTudo->isEnabled());
    const QLabel *texto = f.PnSemEtiqueta->findChild<QLabel *>(QStringLiteral("LblSemEtiqueta"));
    QVERIFY(texto->text().contains(QStringLiteral("na aba \"Identificação de Circuitos\"")));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmImpressaoEtiquetas_vazio.png")));
    // Records previews and prints while it is in scope, so it has to exist before the first action
    // is triggered.
    ImpressaoRoteiro impressao;
    // Both the model and the board are missing here, and the message names the model, so that
    // check comes first. Choosing a model below brings up the one about boards.
    f.P1->trigger();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina um modelo de etiqueta."));
    SelecionarModelo(m_modelo);
    f.I1->trigger();
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Informação em branco|Por favor, defina um quadro ou painel na lista para impressão."));
    QCOMPARE(impressao.previews + impressao.impressoes, 0);
}

void TestFrmImpressaoEtiquetas::imprimeOsMarcadosNaOrdem()
{
    TFormImpressaoEtiquetas &f = Abrir();
    SelecionarModelo(m_modelo);
    ImpressaoRoteiro impressao;
    // Row 1 is QD-02, so the preview should hold only QDG-01 Geral: one title and three circuits,
    // four labels in all.
    DefinirCelulaBoolean(f.NxGridPaineisQuadros, ColSel, false, 1);
    f.P1->trigger();
    QCOMPARE(impressao.previews, 1);
    QCOMPARE(impressao.paginasVistas, 1);
    QCOMPARE(Descricoes(dtmPrincipal().VTEtiqueta),
             QStringList({"QDG-01 Geral/8/1", "Q1 - Iluminação sala/12/0", "Q2 - /10/0", "Tomadas/12/0"}));
    const Report &r = dtmPrincipal().FrxGeral;
    QCOMPARE(r.variable(QStringLiteral("QTDE_COLUNAS")).toInt(), 5);
    // Despite its name this variable carries the letter of the print mode, here R, and not a yes
    // or no.
    QCOMPARE(r.variable(QStringLiteral("MODO_PAISAGEM")).toString(), QStringLiteral("R"));
    // The report takes sizes in its own units, at 3.77953 to the millimetre: 38 mm gives 143.62214
    // and 21 mm gives 79.37013 on the next line.
    QVERIFY(qAbs(r.variable(QStringLiteral("LARGURA_COLUNA")).toDouble() - 143.62214) < 1e-4);
    QVERIFY(qAbs(r.variable(QStringLiteral("ALTURA_COLUNA")).toDouble() - 79.37013) < 1e-4);

    // Both ticked, printed: the second board's malformed circuit makes no label.
    DefinirCelulaBoolean(f.NxGridPaineisQuadros, ColSel, true, 1);
    impressao.arquivoImpressao = PastaSaidaTestes() + QStringLiteral("/etiquetas_impressas.pdf");
    // Removing the result of an earlier run makes sure the pages and text read below come from
    // this print.
    QFile::remove(impressao.arquivoImpressao);
    f.I1->trigger();
    QCOMPARE(impressao.impressoes, 1);
    // The count is still 1 from the first half of the test, so printing must not open a preview of
    // its own.
    QCOMPARE(impressao.previews, 1);
    // The dataset is rebuilt for each output and not appended to: the four labels of the first
    // board, then the title and the one valid circuit of the second.
    QCOMPARE(Descricoes(dtmPrincipal().VTEtiqueta),
             QStringList({"QDG-01 Geral/8/1", "Q1 - Iluminação sala/12/0", "Q2 - /10/0", "Tomadas/12/0", "QD-02/8/1",
                          "C1 - LUZ/8/0"}));
    QCOMPARE(PaginasPdf(impressao.arquivoImpressao), 1);
    // Collapsing the white space lets "C1 - LUZ" match even when the PDF text comes with extra
    // spaces or line breaks.
    const QString texto = TextoPdf(impressao.arquivoImpressao).simplified();
    for (const char *esperado : {"QDG-01", "Iluminação", "Tomadas", "QD-02", "C1 - LUZ"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmImpressaoEtiquetas::selecionarTudo()
{
    TFormImpressaoEtiquetas &f = Abrir();
    // The box opens ticked, so the first click clears all rows and the second, further down, ticks
    // both again.
    f.ChkSelecionarTudo->click();
    QCOMPARE(QtdeMarcados(f.NxGridPaineisQuadros, ColSel), 0);
    SelecionarModelo(m_modelo);
    f.P1->trigger();
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Informação em branco|Por favor, defina um quadro ou painel na lista para impressão."));
    f.ChkSelecionarTudo->click();
    QCOMPARE(QtdeMarcados(f.NxGridPaineisQuadros, ColSel), 2);
}

void TestFrmImpressaoEtiquetas::adicionarEEditarModelo()
{
    TFormImpressaoEtiquetas &f = Abrir();
    SelecionarModelo(m_modelo);
    // The handler runs when the button opens the dialog and plays the user's part. The cast to a
    // reference throws if a different dialog appears, so a wrong window cannot pass unnoticed.
    Modais().Responder([](QDialog &d) {
        auto &e = dynamic_cast<TFormEtiqueta &>(d);
        QCOMPARE(e.Status, mNovo);
        e.EdtDescricaoEtiqueta->setText(QStringLiteral("Nova"));
        e.CombModoImpressao->setCurrentIndex(1);
        e.SpnQtdeColunas->setValue(3);
        e.SpnLargura->setValue(64);
        e.SpnAltura->setValue(34);
        e.BtnOK->click();
    });
    f.BtnAddEtiqueta->click();
    // An entry is made of description, width, height and columns, so 64, 34 and 3 become "64mm x
    // 34mm - (3 colunas)".
    QVERIFY(ItensCombo(f.CombModeloEtiqueta).contains(QStringLiteral("NOVA 64mm x 34mm - (3 colunas)")));
    QCOMPARE(IDSelecionado(f.CombModeloEtiqueta), m_modelo); // the choice is kept

    Modais().Responder([this](QDialog &d) {
        auto &e = dynamic_cast<TFormEtiqueta &>(d);
        QCOMPARE(e.Status, mEditar);
        QCOMPARE(e.IDEtiqueta, m_modelo);
        QCOMPARE(e.SpnLargura->value(), 38);
        e.SpnLargura->setValue(40);
        e.BtnOK->click();
    });
    f.BtnEditEtiqueta->click();
    // Saving through the editor turned "Teste" into upper case and the width from 38 into 40. The
    // reloaded list must show both and keep the same model selected.
    QCOMPARE(TextoSelecionado(f.CombModeloEtiqueta), QStringLiteral("TESTE 40mm x 21mm - (5 colunas)"));

    // Cancelled: the list stays as it was.
    const QStringList antes = ItensCombo(f.CombModeloEtiqueta);
    Modais().Responder(QDialog::Rejected);
    f.BtnEditEtiqueta->click();
    QCOMPARE(ItensCombo(f.CombModeloEtiqueta), antes);
    QCOMPARE(IDSelecionado(f.CombModeloEtiqueta), m_modelo);

    // With nothing selected the edit button only warns, so no dialog handler is queued for this
    // click.
    LimparSelecao(f.CombModeloEtiqueta);
    f.BtnEditEtiqueta->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Registro não selecionado|Defina um registro."));
}

void TestFrmImpressaoEtiquetas::deletarModelo()
{
    TFormImpressaoEtiquetas &f = Abrir();
    // No model is chosen yet, so a warning appears in place of the confirmation question.
    f.BtnRemoveEtiqueta->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Registro não selecionado|Defina um registro."));
    SelecionarModelo(m_modelo);
    // Answering no must leave the record alone. The same click answered with yes, further down,
    // removes the row, its list entry and the selection.
    Respostas().Responder(msgRNao);
    f.BtnRemoveEtiqueta->click();
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Deletar registro|Tem certeza que deseja deletar o registro Teste"
                            " 38mm x 21mm - (5 colunas)?"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta"), QStringLiteral("ID = %1").arg(m_modelo)), 1);
    Respostas().Responder(msgRSim);
    f.BtnRemoveEtiqueta->click();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta"), QStringLiteral("ID = %1").arg(m_modelo)), 0);
    QCOMPARE(IDSelecionado(f.CombModeloEtiqueta), -1);
    QVERIFY(!ItensCombo(f.CombModeloEtiqueta).contains(QStringLiteral("Teste 38mm x 21mm - (5 colunas)")));
}

void TestFrmImpressaoEtiquetas::deletarModeloQueFalhaAvisa()
{
    TFormImpressaoEtiquetas &f = Abrir();
    SelecionarModelo(m_modelo);
    FalharEscrita(QStringLiteral("tb_Etiqueta"), QStringLiteral("DELETE"));
    Respostas().Responder(msgRSim);
    f.BtnRemoveEtiqueta->click();
    // Two messages are expected: the confirmation answered with yes, then the error. The model
    // must still be stored and selected after them.
    QCOMPARE(Respostas().chamadas.size(), 2);
    const MsgRegistrada &erro = Respostas().chamadas.last();
    QCOMPARE(erro.tipo, msgErro);
    QVERIFY(erro.mensagem.startsWith(QStringLiteral("Ocorreu um erro ao deletar o registro.")));
    QVERIFY2(erro.mensagem.contains(QStringLiteral("falha simulada")), qPrintable(erro.mensagem));
    QCOMPARE(IDSelecionado(f.CombModeloEtiqueta), m_modelo);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta"), QStringLiteral("ID = %1").arg(m_modelo)), 1);
}

void TestFrmImpressaoEtiquetas::duploCliqueAbreCircuitosEAtualizaLinha()
{
    TFormImpressaoEtiquetas &f = Abrir();
    Modais().Responder([this](QDialog &d) {
        auto &q = dynamic_cast<TFormAddQuadro &>(d);
        QCOMPARE(q.QDID, m_qd1);
        QCOMPARE(q.Status, mEditar);
        // A double click on this grid must open the board editor straight on its circuits page and
        // not on the first one.
        QCOMPARE(q.PgQuadros->currentIndex(), 1);
        QCOMPARE(q.PgQuadros->currentWidget()->objectName(), QStringLiteral("TabCircuito"));
        q.EdtNomeQuadro->setText(QStringLiteral("QDG-01 Novo"));
        q.CarregarCircuitos(QStringLiteral("N1|NOVO|9"));
        q.BtnOK->click();
    });
    // Emits the grid's signal directly instead of simulating the mouse. Row 0 is the board m_qd1,
    // the ID the handler checks.
    Q_EMIT f.NxGridPaineisQuadros->cellDoubleClicked(0, ColNomeItem);
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormAddQuadro")});
    QCOMPARE(CelulaTexto(f.NxGridPaineisQuadros, ColNomeItem, 0), QStringLiteral("QDG-01 NOVO"));
    QCOMPARE(CelulaTexto(f.NxGridPaineisQuadros, ColCircuitos, 0), QStringLiteral("N1|NOVO|9"));
    // The labels follow the board as saved.
    SelecionarModelo(m_modelo);
    ImpressaoRoteiro impressao;
    // Unticking QD-02 leaves only the edited board, whose new name and single circuit must give
    // exactly two labels.
    DefinirCelulaBoolean(f.NxGridPaineisQuadros, ColSel, false, 1);
    f.P1->trigger();
    QCOMPARE(Descricoes(dtmPrincipal().VTEtiqueta), QStringList({"QDG-01 NOVO/8/1", "N1 - NOVO/9/0"}));

    // Closed without saving: the row stays.
    Modais().Responder(QDialog::Rejected);
    // The dialog is rejected this time, so row 1 must keep its old name.
    Q_EMIT f.NxGridPaineisQuadros->cellDoubleClicked(1, ColNomeItem);
    QCOMPARE(CelulaTexto(f.NxGridPaineisQuadros, ColNomeItem, 1), QStringLiteral("QD-02"));
}

TAVOLITE_TEST_MAIN(TestFrmImpressaoEtiquetas)
#include "tst_frmimpressaoetiquetas.moc"
