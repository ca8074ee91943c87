// The lookup-table form base on its own: a form of the test's whose eight operations record their
// calls and answer what the test sets, so every path of the base is seen without a table.
#include "core/forms/frmCadGenerico.h"
#include "core/uLoginAcesso.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// One row of the table that TFormCadTeste pretends to have. A sistema of "S" marks a system row,
// which the base shows with its own image and refuses to edit or delete; an empty one is an
// ordinary row.
struct Linha
{
    int id;
    QString texto;
    QString sistema;
};

// Each override first writes its name to chamadas and then answers from a flag or from linhas, so
// a test can compare both which operations the base called and in what order. The flags are public
// and may be changed between show() and the click under test.
class TFormCadTeste : public TFormCadGenerico
{
public:
    TFormCadTeste()
    {
        LblTitulo->setText(QStringLiteral("Cadastro de Teste"));
        // The number that ajuda() expects to be asked for when the help button is clicked.
        HelpContext = 999;
        DefinirColunasGrid(QStringLiteral(" Item"));
    }

    // Tests address these rows by position: row 0 is ID 1, row 1 is the system row with ID 2, and
    // row 2 is ID 3. Changing the order breaks the expectations in edicaoEFalhaAoEditar() and
    // exclusao_data().
    QList<Linha> linhas {{1, "A", ""}, {2, "B", "S"}, {3, "C", ""}};
    // The defaults let every operation succeed. vinculada is the reverse of the others: true means
    // that the record is in use and blocks the deletion.
    bool valida = true, salva = true, edita = true, vinculada = false, deleta = true;
    QStringList chamadas;

protected:
    bool SalvarRegistro() override
    {
        chamadas << "Salvar";
        if (salva) {
            // The new row goes to index 1 and not to the end, so a base that simply selected the
            // last row after saving would fail the test. With A, B, C and the name "novo", the
            // next load gives A, novo, B, C.
            linhas.insert(1, {IDNovo, EdtNomeItem->text(), ""});
            // Tells the base which record was included, so that it can be found again after the
            // reload. When salva is false, neither linhas nor IDAtivo changes.
            IDAtivo = IDNovo;
        }
        return salva;
    }
    // The comma operator records the call and then yields the flag as the return value; the three
    // one-line overrides below work in the same way.
    bool EditarRegistro() override { return chamadas << "Editar", edita; }
    bool VerificaRelacionamento() override { return chamadas << "VerificaRelacionamento", vinculada; }
    bool DeletarRegistro() override { return chamadas << "Deletar", deleta; }
    bool ValidacaoCampos() override { return chamadas << "Validacao", valida; }
    void CarregarRegistros() override
    {
        chamadas << "Carregar";
        // The grid is emptied first because the base loads again after a save or a deletion;
        // without this the old rows would stay and the total would be wrong.
        NxGridItem->setRowCount(0);
        for (const Linha &l : linhas)
            AdicionarRegistro(l.id, 7, l.texto, l.sistema);
    }
    void Edicao() override
    {
        chamadas << "Edicao";
        // Row -1 stands for the selected row: with row 2 selected, the edit receives "C".
        EdtNomeItem->setText(CelulaTexto(NxGridItem, ColNomeItem, -1));
    }
    void Cancelado() override
    {
        chamadas << "Cancelado";
        EdtNomeItem->clear();
    }

public:
    // Outside the IDs 1 to 3 used in linhas, so finding it in the grid proves that the included
    // row was selected.
    static constexpr int IDNovo = 10;
};

// Takes the zero-based row of the grid, not the ID of the record: row 2 selects ID 3.
void Selecionar(TFormCadTeste &f, int linha)
{
    f.NxGridItem->selectRow(linha);
}

} // namespace

class TestFrmCadGenerico : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The recorded messages and form scripts are reached through global functions and outlive
        // a test, so they are emptied before each one.
        Respostas().Limpar();
        LimparRoteirosFormularios();
        GravarAjudas();
        // Logged as the AdminMaster of an empty database: every right.
        m_pasta = std::make_unique<PastaTeste>();
        UsuarioLogado().Limpar();
    }
    void cleanup()
    {
        PararAjudas();
        m_pasta.reset();
    }

    void mostrar();
    void totalItens_data();
    void totalItens();
    void enterSalvaEscFecha();
    void novoSelecionaALinhaIncluida();
    void falhaAoIncluir();
    void edicaoEFalhaAoEditar();
    void exclusao_data();
    void exclusao();
    void ajuda();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmCadGenerico::mostrar()
{
    TFormCadTeste f;
    f.show();
    // One load, and no other operation, has happened by the time show() returns. This is why the
    // tests set up linhas before show() and clear chamadas after it.
    QCOMPARE(f.chamadas, QStringList {"Carregar"});
    QCOMPARE(f.windowTitle(), QStringLiteral("Cadastro de Teste"));
    QCOMPARE(f.NxGridItem->rowCount(), 3);
    QCOMPARE(CelulaInteiro(f.NxGridItem, TFormCadGenerico::ColImagem, 0), 7);
    // Row B was added with image 7 like the others; its "S" makes the base replace that image.
    QCOMPARE(CelulaInteiro(f.NxGridItem, TFormCadGenerico::ColImagem, 1), TFormCadGenerico::ImagemSistema);
    QCOMPARE(f.LblTotal->text(), QStringLiteral("Total: 3 itens"));
    QCOMPARE(f.focusWidget(), f.EdtNomeItem);
    QVERIFY(!f.BtnCancelar->isVisible());
    QVERIFY(f.NxGridItem->property("FonteGrid").value<QFont>().bold());
}

void TestFrmCadGenerico::totalItens_data()
{
    QTest::addColumn<int>("linhas");
    QTest::addColumn<QString>("texto");
    QTest::newRow("nenhuma") << 0 << "Total: 0 Nenhum";
    QTest::newRow("uma") << 1 << "Total: 1 item";
    QTest::newRow("duas") << 2 << "Total: 2 itens";
    QTest::newRow("doze") << 12 << "Total: 12 itens";
}

void TestFrmCadGenerico::totalItens()
{
    QFETCH(int, linhas);
    QFETCH(QString, texto);
    TFormCadTeste f;
    // Replaced before show(), because showing the form is what loads the grid and writes the
    // total.
    f.linhas.clear();
    for (int i = 1; i <= linhas; ++i)
        f.linhas << Linha {i, QString::number(i), ""};
    f.show();
    QCOMPARE(f.LblTotal->text(), texto);
}

void TestFrmCadGenerico::enterSalvaEscFecha()
{
    TFormCadTeste f;
    f.show();
    // Makes the save stop at the validation, so the single recorded call proves that Enter reached
    // the save path without adding a row or closing the form.
    f.valida = false;
    f.chamadas.clear();
    QTest::keyClick(f.EdtNomeItem, Qt::Key_Return);
    QCOMPARE(f.chamadas, QStringList {"Validacao"});
    QVERIFY(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

void TestFrmCadGenerico::novoSelecionaALinhaIncluida()
{
    TFormCadTeste f;
    f.show();
    f.chamadas.clear();
    QTest::keyClicks(f.EdtNomeItem, "novo");
    f.BtnNovoSalvar->click();
    // Validation comes before the save, and the reload only after it. The reload is needed because
    // the new row's position is known only from the query.
    QCOMPARE(f.chamadas, (QStringList {"Validacao", "Salvar", "Carregar"}));
    QCOMPARE(Respostas().Textos(), QStringList {"O registro foi incluído com sucesso."});
    QCOMPARE(LinhaSelecionada(f.NxGridItem), 1); // the query put it in the middle
    QCOMPARE(CelulaInteiro(f.NxGridItem, TFormCadGenerico::ColID, -1), TFormCadTeste::IDNovo);
    QCOMPARE(f.focusWidget(), f.NxGridItem);
    QCOMPARE(f.LblTotal->text(), QStringLiteral("Total: 4 itens"));
}

void TestFrmCadGenerico::falhaAoIncluir()
{
    TFormCadTeste f;
    f.show();
    f.salva = false;
    f.chamadas.clear();
    f.BtnNovoSalvar->click();
    QCOMPARE(f.chamadas, (QStringList {"Validacao", "Salvar"})); // no reload
    QCOMPARE(Respostas().chamadas.constLast().titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.constLast().tipo, msgErro);
    QCOMPARE(f.Modo, mNovo);
}

void TestFrmCadGenerico::edicaoEFalhaAoEditar()
{
    TFormCadTeste f;
    f.show();
    Selecionar(f, 2);
    f.chamadas.clear();
    f.BtnEditar->click();
    QCOMPARE(f.chamadas, QStringList {"Edicao"});
    QCOMPARE(f.Modo, mEditar);
    // Row 2 holds the record with ID 3; the base takes the ID from the grid before the edit is
    // saved.
    QCOMPARE(f.IDAtivo, 3);
    QCOMPARE(f.ImagemNovoSalvar(), 4);
    QVERIFY(f.BtnCancelar->isVisible());

    // A refused edit must leave the form as it was: still in edit mode, with the cancel button
    // visible and the typed text kept, so that the user can try again.
    f.edita = false;
    f.BtnNovoSalvar->click();
    QCOMPARE(Respostas().Textos(), QStringList {"Ocorreu um erro ao editar o registro."}); // no cause kept
    QCOMPARE(f.Modo, mEditar);
    QVERIFY(f.BtnCancelar->isVisible());
    QCOMPARE(f.EdtNomeItem->text(), QStringLiteral("C"));

    f.BtnCancelar->click();
    QCOMPARE(f.Modo, mNovo);
    QCOMPARE(f.ImagemNovoSalvar(), 0);
    QVERIFY(!f.BtnCancelar->isVisible());
    QVERIFY(f.EdtNomeItem->text().isEmpty());

    // A system row is refused before Edicao.
    Respostas().Limpar();
    // Drops the calls of the edit above, so the empty list checked below speaks for the refused
    // attempt alone.
    f.chamadas.clear();
    Selecionar(f, 1);
    f.BtnEditar->click();
    QCOMPARE(Respostas().chamadas.constLast().titulo, QStringLiteral("Registro do sistema"));
    QVERIFY(f.chamadas.isEmpty());
    QCOMPARE(f.Modo, mNovo);
}

// A linha of -1 means that nothing is selected, and a resposta of -1 that no answer is queued
// because the question must not be reached. In each row chamadas ends with "Cancelado": refused,
// declined, failed or done, the attempt ends the edit.
void TestFrmCadGenerico::exclusao_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<bool>("vinculada");
    QTest::addColumn<QStringList>("adicionais");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("deleta");
    QTest::addColumn<QStringList>("titulos");
    QTest::addColumn<QStringList>("chamadas");
    QTest::newRow("sem seleção") << -1 << false << QStringList() << -1 << true
                                 << QStringList {"Registro não selecionado"} << QStringList {"Cancelado"};
    QTest::newRow("do sistema") << 1 << false << QStringList() << -1 << true << QStringList {"Registro do sistema"}
                                << QStringList {"Cancelado"};
    QTest::newRow("vinculada") << 0 << true << QStringList() << -1 << true << QStringList {"Registrado vinculado"}
                               << QStringList {"VerificaRelacionamento", "Cancelado"};
    // The record at row 2 has ID 3, which the caller lists in ItensIDAdicionais. It is refused
    // although VerificaRelacionamento itself answers that it is free.
    QTest::newRow("usada pelo chamador") << 2 << false << QStringList {"3"} << -1 << true
                                         << QStringList {"Registrado vinculado"}
                                         << QStringList {"VerificaRelacionamento", "Cancelado"};
    // The caller's list holds a different ID, so it does not block ID 1 and the question is asked.
    // Answering Não stops before "Deletar".
    QTest::newRow("não confirmada") << 0 << false << QStringList {"30"} << int(msgRNao) << true
                                    << QStringList {"Deletar registro"}
                                    << QStringList {"VerificaRelacionamento", "Cancelado"};
    QTest::newRow("deletada") << 0 << false << QStringList() << int(msgRSim) << true
                              << QStringList {"Deletar registro", "Sucesso"}
                              << QStringList {"VerificaRelacionamento", "Deletar", "Carregar", "Cancelado"};
    // A failed deletion leaves the table as it was, so there is no "Carregar" between "Deletar"
    // and "Cancelado", unlike the successful case above.
    QTest::newRow("falha") << 0 << false << QStringList() << int(msgRSim) << false
                           << QStringList {"Deletar registro", "Erro"}
                           << QStringList {"VerificaRelacionamento", "Deletar", "Cancelado"};
}

void TestFrmCadGenerico::exclusao()
{
    QFETCH(int, linha);
    QFETCH(bool, vinculada);
    QFETCH(QStringList, adicionais);
    QFETCH(int, resposta);
    QFETCH(bool, deleta);
    QFETCH(QStringList, titulos);
    QFETCH(QStringList, chamadas);
    TFormCadTeste f;
    f.show();
    f.vinculada = vinculada;
    f.deleta = deleta;
    f.ItensIDAdicionais = adicionais;
    if (linha >= 0) {
        Selecionar(f, linha);
        f.BtnEditar->click(); // any delete attempt ends the edit
    }
    f.ItemDeletar = QStringLiteral("ITEM");
    if (resposta >= 0)
        Respostas().Responder(TCVMsgResult(resposta));
    // Drops the messages of the preparation, such as the refusal that the edit click causes on the
    // system row. Only the recorded calls are cleared, because the answer queued just above is
    // still needed.
    Respostas().chamadas.clear();
    f.chamadas.clear();
    f.BtnExcluir->click();
    QStringList t;
    for (const MsgRegistrada &m : Respostas().chamadas)
        t << m.titulo;
    QCOMPARE(t, titulos);
    QCOMPARE(f.chamadas, chamadas);
    // The confirmation text exists only in the cases that reach the question, where it is the
    // first message. Each data row has at least one title, so first() always has an element.
    if (titulos.first() == QLatin1String("Deletar registro"))
        QCOMPARE(Respostas().chamadas.first().mensagem,
                 QStringLiteral("Tem certeza que deseja deletar o registro ITEM?"));
    QCOMPARE(f.Modo, mNovo);
    QVERIFY(!f.BtnCancelar->isVisible());
}

void TestFrmCadGenerico::ajuda()
{
    TFormCadTeste f;
    f.show();
    f.BtnAjuda->click();
    QCOMPARE(AjudasPedidas(), QList<int> {999});
}

TAVOLITE_TEST_MAIN(TestFrmCadGenerico)
#include "tst_frmcadgenerico.moc"
