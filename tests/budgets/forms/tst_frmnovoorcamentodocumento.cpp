/*
 * Drives the budget editor window through its named widgets and checks what reaches its in-memory
 * document and what reaches the database. A fixture object prepares the environment, a sample
 * budget and a client before each test, opens editor windows on that budget, and is shut down
 * afterwards. The tests edit through the controls, read the document the window holds, and load a
 * separate document by budget id to see what is stored. Dialogs and messages go through shared
 * recorders, so answers must be queued before the click or trigger that needs them.
 */
#include "budgets/forms/frmImpressaoEtiquetas.h"
#include "budgets/forms/frmImpressaoRotuloTransporte.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/uComparacaoEntidades.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Flattens each line to "order id description", for example "1 7 Projeto", so a failed list
// comparison prints readable text and a swapped order shows up even when the same lines are
// present.
QStringList Linhas(const TOrcamentoDocumento &d)
{
    QStringList l;
    for (const TLinhaOrcamento &linha : d.Linhas)
        l << QStringLiteral("%1 %2 %3").arg(linha.Item.OrdemItem).arg(linha.Item.ID).arg(linha.Item.Descricao);
    return l;
}

// Two documents of one budget hold the same: the row column by column, the lines in their order,
// the lists and the drawings.
void CompararDocumentos(const TOrcamentoDocumento &a, const TOrcamentoDocumento &b)
{
    // Comparing the list of differing columns with an empty list makes a failure name the columns
    // instead of only saying that the rows differ.
    QCOMPARE(ColunasDiferentes(a.Orcamento, b.Orcamento), QStringList());
    QCOMPARE(Linhas(a), Linhas(b));
    // The sizes are compared before the loop because QCOMPARE leaves this function on failure,
    // which keeps the indexing into b within range.
    QCOMPARE(a.CustosAdicionais.size(), b.CustosAdicionais.size());
    for (int i = 0; i < a.CustosAdicionais.size(); ++i) {
        QCOMPARE(a.CustosAdicionais[i].Descricao, b.CustosAdicionais[i].Descricao);
        QCOMPARE(a.CustosAdicionais[i].Valor, b.CustosAdicionais[i].Valor);
    }
    QCOMPARE(a.Topicos.size(), b.Topicos.size());
    for (int i = 0; i < a.Topicos.size(); ++i)
        QCOMPARE(a.Topicos[i].Titulo + a.Topicos[i].Valor, b.Topicos[i].Titulo + b.Topicos[i].Valor);
    QCOMPARE(a.Fotos.size(), b.Fotos.size());
    QCOMPARE(a.Desenhos.size(), b.Desenhos.size());
}

} // namespace

// The editor edits its document and nothing else: what its panels change is what the save
// writes, and a budget opened again shows what was saved.
class TestFrmNovoOrcamentoDocumento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the budget forms are registered before a
    // test opens one.
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init();
    void cleanup();

    void idaEVolta();
    void controlesEscrevemNoDocumento();
    void etiquetasDoDocumento();

private:
    EditorOrcamentoTeste m_ed;
};

// Runs before each test function. The fixture's client and budget are set first, because the
// AlterarOrcamento call below passes no budget id of its own. The client id goes in twice, as a
// number in clienteID and as text in contatoAdicional.
void TestFrmNovoOrcamentoDocumento::init()
{
    m_ed.Preparar();
    const OrcamentoExemplo ex = MontarOrcamentoExemplo();
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));
    m_ed.Cliente = cliente;
    m_ed.Orcamento = ex.Orcamento;
    m_ed.AlterarOrcamento({{QStringLiteral("clienteID"), cliente},
                           {QStringLiteral("contatoAdicional"), QString::number(cliente)},
                           {QStringLiteral("funcRespOrcID"), m_ed.Login.PessoaID}});
    // Drops messages recorded during the setup, so that later checks on the recorded texts see
    // those of the test itself.
    Respostas().Limpar();
}

void TestFrmNovoOrcamentoDocumento::cleanup()
{
    m_ed.Encerrar();
}

void TestFrmNovoOrcamentoDocumento::idaEVolta()
{
    TFormNovoOrcamento &f = m_ed.Abrir();
    // Loaded before the edits as the baseline: the moved line and the added topic and cost are
    // checked against this copy, not against fixed numbers.
    TOrcamentoDocumento lido;
    QVERIFY(lido.Carregar(m_ed.Orcamento));

    // Typed in mixed case on purpose: the document, and later the reopened window, are expected to
    // hold the project name in capitals.
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("Subestação Norte"));
    Componente<QLineEdit>(f, "EdtTransporte")->setText(QStringLiteral("FOB Campinas"));
    Componente<QSpinBox>(f, "SpnDiasUteis")->setValue(30);
    // No check names the values behind these two indexes; they are covered by the column
    // comparison between the window's document and the stored one after the save.
    Componente<QComboBox>(f, "CombPrazoEntrega")->setCurrentIndex(1);
    Componente<QComboBox>(f, "CombCondicoesPagamento")->setCurrentIndex(1);
    Componente<QDoubleSpinBox>(f, "EdtNDesconto")->setValue(7.5);
    Componente<QDoubleSpinBox>(f, "EdtNImposto")->setValue(3);
    Componente<QPlainTextEdit>(f, "MemoObservacao")->setPlainText(QStringLiteral("ENTREGAR PELA MANHÃ"));
    Componente<QCheckBox>(f, "ChkIncluirCapa")->setChecked(true);
    auto *linhas = Componente<QTableWidget>(f, "NxGridItensOrcamento");
    // The move acts on the selected row. After moving row 0 down, the line that was first in the
    // baseline must sit at index 1 of the document.
    linhas->selectRow(0);
    Componente<QPushButton>(f, "BtnDescerItem")->click();
    Componente<QPushButton>(f, "BtnAddTopico")->click();
    Componente<QToolButton>(f, "BtnAdicionarAdicional")->click();
    QVERIFY(f.Alterado());

    // The document holds every edit before any save.
    const TOrcamentoDocumento &d = f.Documento();
    QCOMPARE(d.Orcamento.Projeto, QStringLiteral("SUBESTAÇÃO NORTE"));
    QCOMPARE(d.Orcamento.ValidadeDias, 30);
    QCOMPARE(d.Orcamento.Desconto, 7.5);
    QVERIFY(d.Orcamento.IncluirCapa);
    QCOMPARE(d.Linhas[1].Item.ID, lido.Linhas[0].Item.ID);
    QCOMPARE(d.Topicos.size(), lido.Topicos.size() + 1);
    QCOMPARE(d.CustosAdicionais.size(), lido.CustosAdicionais.size() + 1);

    Componente<QPushButton>(f, "BtnSalvarAlteracoes")->click();
    // Only the last recorded message is compared, and it must carry the budget number held in the
    // document.
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("O orçamento %1 foi salvo com sucesso.").arg(d.Orcamento.OrcamentoN));
    QVERIFY(!f.Alterado());

    // Read back into a new document by budget id, so the comparison does not rest on what the
    // window still holds in memory.
    TOrcamentoDocumento salvo;
    QVERIFY(salvo.Carregar(m_ed.Orcamento));
    CompararDocumentos(f.Documento(), salvo);

    // Opened again, the window shows and keeps what was saved.
    TFormNovoOrcamento &g = m_ed.Abrir();
    CompararDocumentos(g.Documento(), salvo);
    QCOMPARE(Componente<QLineEdit>(g, "EdtProjeto")->text(), QStringLiteral("SUBESTAÇÃO NORTE"));
    // Column 3 of the grid is the description; row 0 must show the line that became first through
    // the move.
    QCOMPARE(Componente<QTableWidget>(g, "NxGridItensOrcamento")->item(0, 3)->text(), salvo.Linhas[0].Item.Descricao);
}

// Each header control writes its own field, and only while the user edits: showing the budget
// writes nothing back.
void TestFrmNovoOrcamentoDocumento::controlesEscrevemNoDocumento()
{
    TFormNovoOrcamento &f = m_ed.Abrir();
    // Taken by value, so it stays as the budget was before the edits. A reference would follow the
    // document, and no difference would ever be found.
    const TOrcamento antes = f.Documento().Orcamento;
    Componente<QLineEdit>(f, "EdtBairro")->setText(QStringLiteral("Centro"));
    QStringList mudou = ColunasDiferentes(antes, f.Documento().Orcamento);
    // Equality with a one-name list also proves that no other column moved along with the edited
    // one.
    QCOMPARE(mudou, QStringList {QStringLiteral("projetoBairro")});
    // Toggling changes the box whatever state the budget gave it, while setting a fixed state
    // might change nothing.
    Componente<QCheckBox>(f, "ChkIncluirObs")->toggle();
    mudou = ColunasDiferentes(antes, f.Documento().Orcamento);
    // The comparison is still against the first copy, so the earlier edit counts too:
    // projetoBairro plus incluirObs makes two.
    QCOMPARE(mudou.size(), 2);
    QVERIFY(mudou.contains(QStringLiteral("incluirObs")));
    // Nothing is saved until the user saves.
    TOrcamentoDocumento guardado;
    QVERIFY(guardado.Carregar(m_ed.Orcamento));
    QVERIFY(guardado.Orcamento.ProjetoBairro.isEmpty());
}

// The label items open their windows on the budget the editor holds.
void TestFrmNovoOrcamentoDocumento::etiquetasDoDocumento()
{
    // Set before the window opens so that the editor loads it; the revision ends up in the order
    // number checked at the end.
    m_ed.AlterarOrcamento({{QStringLiteral("revisao"), 2}});
    TFormNovoOrcamento &f = m_ed.Abrir();
    int etiquetas = 0;
    TParamRotuloTransporte rotulo;
    Modais().Limpar();
    // Answers are queued in the order the windows will open. Casting to a reference throws if
    // another kind of dialog appears, and the values are copied out to locals so that they can be
    // checked after the dialogs are done.
    Modais().Responder([&](QDialog &d) { etiquetas = dynamic_cast<TFormImpressaoEtiquetas &>(d).OrcamentoID; });
    Modais().Responder([&](QDialog &d) {
        auto &r = dynamic_cast<TFormImpressaoRotuloTransporte &>(d);
        rotulo = {r.OrcID, r.Cliente, r.NumeroPedido};
    });
    Componente<QAction>(f, "MII5")->trigger();
    Componente<QAction>(f, "MIR2")->trigger();
    QCOMPARE(Modais().abertos,
             (QStringList {QStringLiteral("TFormImpressaoEtiquetas"), QStringLiteral("TFormImpressaoRotuloTransporte")}));
    QCOMPARE(etiquetas, m_ed.Orcamento);
    QCOMPARE(rotulo.OrcID, m_ed.Orcamento);
    QCOMPARE(rotulo.Cliente, QStringLiteral("Bruno Lima"));
    // The expected order number is the budget number followed by the revision: "2601-3" at
    // revision 2 would give "2601-3 (RV-2)".
    QCOMPARE(rotulo.NumeroPedido, f.Documento().Orcamento.OrcamentoN + QStringLiteral(" (RV-2)"));
}

// The test class uses Q_OBJECT inside a source file, so the .moc include below is needed to bring
// in its generated meta-object code.
TAVOLITE_TEST_MAIN(TestFrmNovoOrcamentoDocumento)

#include "tst_frmnovoorcamentodocumento.moc"
