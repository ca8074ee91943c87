/*
 * Drives the budget list window through its own widgets on a test database and checks what the
 * grid, the message boxes and the tables hold afterwards. Before each test, init stores four
 * budgets, fixes the clock and sets the number counter to 16; cleanup destroys the window before
 * it resets the clock, the login and the folder. Message boxes and modal dialogs take their
 * answers from Respostas() and Modais(), in the order given, so a test loads them before the click
 * or trigger that needs them. Functions ending in _data feed rows to the test of the same name.
 * The expected lists depend on the dates stored by init, newest first.
 */
#include "budgets/forms/frmListagemOrcamento.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmWizardOrc.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>

namespace {

// Positions in NxGridListagem, which has eight columns. Column 0 holds the hidden ID and column 7
// is hidden too, so neither is named here. A column inserted before one of these shifts the
// lookups made through them.
enum { ColOrcamento = 2, ColCliente = 3, ColData = 4, ColValor = 5, ColStatus = 6 };

// A budget as the wizard and the editor store it; dataOrcamento may be given as any stored text.
int GravarOrc(const QString &numero, int revisao, int cliente, const QString &data, int status, int statusMont,
              const QString &projeto = QString(), double valor = 0)
{
    TOrcamento o;
    o.OrcamentoN = numero;
    o.Revisao = revisao;
    o.ClienteID = cliente;
    // The contact column holds text, so the client's ID goes in as a string.
    o.ContatoAdicional = QString::number(cliente);
    o.StatusID = status;
    o.StatusMontID = statusMont;
    o.Projeto = projeto;
    o.Valor = valor;
    o.ProjetoPaisID = 1;
    // qFatal ends the whole program: without the row, the IDs kept by init and the expected lists
    // would mean nothing.
    if (!o.Salvar(false))
        qFatal("orçamento de teste não gravado");
    // The date goes in by a separate UPDATE because the row's ID is known only after Salvar.
    // Binding the text as it stands lets m_b keep its hour, "2023-01-31 18:30:00", which the date
    // filter test relies on.
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Orcamento SET dataOrcamento = :D WHERE ID = :ID"));
    st.bind(QStringLiteral("D"), data).bind(QStringLiteral("ID"), o.ID).exec();
    return o.ID;
}

// Reads one column from top to bottom, so comparing the result checks which rows are listed and
// also their order. An empty grid gives an empty list, which is what the filters without a match
// expect.
QStringList Coluna(const QTableWidget *g, int col)
{
    QStringList r;
    for (int row = 0; row < g->rowCount(); ++row)
        r << CelulaTexto(g, col, row);
    return r;
}

// Reads the status column by its tooltips. item() returns null for a cell that was never set, so
// each row must have an item in ColStatus.
QStringList Dicas(const QTableWidget *g)
{
    QStringList r;
    for (int row = 0; row < g->rowCount(); ++row)
        r << g->item(row, ColStatus)->toolTip();
    return r;
}

// Selects the first row whose shown number equals numero in full, suffix included: "2301-15" does
// not match "2301-15 (RV-1)". When no row matches it returns false and leaves the selection as it
// was, so callers wrap it in QVERIFY.
bool Selecionar(QTableWidget *g, const QString &numero)
{
    for (int row = 0; row < g->rowCount(); ++row)
        if (CelulaTexto(g, ColOrcamento, row) == numero) {
            g->selectRow(row);
            return true;
        }
    return false;
}

// Row -1 stands for the selected row in CelulaTexto, hence the TemSelecao check first. With
// nothing selected the result is an empty string, which no budget number equals.
QString NumeroSelecionado(const QTableWidget *g)
{
    return TemSelecao(g) ? CelulaTexto(g, ColOrcamento, -1) : QString();
}

// Logs in with just the rights listed. The permission string has one character per right, at the
// position of its enum value: it starts as all "0" and each right in direitos becomes "1". Tests
// may call it with a window already open to change the rights under it.
void Logar(const QList<TPermissaoAcesso> &direitos)
{
    QString permissao(TLoginAcesso::QtdePermissao(), QLatin1Char('0'));
    for (TPermissaoAcesso d : direitos)
        permissao[int(d)] = QLatin1Char('1');
    EntrarTeste(QStringLiteral("bruno"), QStringLiteral("senha"), permissao);
}

// Last number taken from the budget counter. It starts at 16, so a copy leaves 17, while a
// revision or a failed write must leave 16.
int Contador()
{
    return ValorSQL(QStringLiteral("SELECT tb_Orcamento FROM tb_GeneratorID")).toInt();
}

// Title of the refusal box. The tests compare the title to tell a refusal from a question or an
// error without depending on the message text.
const QString SemPermissao = QStringLiteral("Sem Permissão Acesso");

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// data row, so a test can store or change budgets without affecting the next. m_a to m_d are the
// IDs of the four budgets, in the order they are stored.
class TestFrmListagemOrcamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. janela then checks that the list window can be found by
    // its class name.
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init()
    {
        // The folder is made first and released last, because the statements below and the window
        // work on the test database.
        m_pasta = std::make_unique<PastaTeste>();
        m_login = EntrarTodosDireitosTeste();
        // The fixed clock makes a new number predictable: February 2023 gives the 2302 part, and
        // the counter at 16 gives 17, so the next budget is 2302-17.
        DefinirAgora(QDateTime(QDate(2023, 2, 10), QTime(10, 0)));
        const int acao = GravarClienteTeste(QStringLiteral("Construtora Ação"));
        // The unaccented form of the name is written explicitly, so that a search for "acao" has
        // something to match in "Construtora Ação".
        BDTeste().exec(
            QStringLiteral("UPDATE tb_Pessoa SET nome_NAOACENTO = 'Construtora Acao' WHERE ID = %1").arg(acao));
        const int bruno = GravarClienteTeste(QStringLiteral("Bruno Lima"));
        // The percent sign and the quotes matter: the client filter is tested with characters that
        // have a meaning in a LIKE pattern or in quoted text.
        const int luz = GravarClienteTeste(QStringLiteral("100% Elétrica \"Luz\""), true);
        // The four budgets cover the statuses 1 (open), 2 (cancelled) and 3 (approved). This one
        // is the oldest, so it comes last in the list, and it is the one that gets a line and a
        // product below.
        m_a = GravarOrc(QStringLiteral("2301-15"), 0, acao, QStringLiteral("2023-01-05"), 1, 0,
                        QStringLiteral("Subestação Norte"), 1500.5);
        // Stored with its hour: still a budget of the last day of January.
        m_b = GravarOrc(QStringLiteral("2301-15"), 1, acao, QStringLiteral("2023-01-31 18:30:00"), 3, 0);
        // The number begins with 2301-15, so a search by prefix would bring it up by mistake when
        // 2301-15 is asked for.
        m_c = GravarOrc(QStringLiteral("2301-150"), 0, bruno, QStringLiteral("2023-02-01"), 2, -1);
        // Approved with assembly status 3, which makes it the single match for the "Em Montagem"
        // filter. Its project text carries quotes and a percent sign for the project filter.
        m_d = GravarOrc(QStringLiteral("2302-16"), 0, luz, QStringLiteral("2023-02-10"), 3, 3,
                        QStringLiteral("Galpão \"A\" 50%"), 98765.43);
        // A copy has to carry lines and products, so m_a gets one of each. The failure test counts
        // both tables afterwards and expects these two rows alone.
        const int linha = GravarLinhaTeste(m_a, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 1, 100, 50, 150);
        GravarDetalheTeste(m_a, linha, 1, GravarProdutoTeste("DJ", "Disjuntor", 100), 1, 1, 100);
        // Set after the budgets are stored, so the starting value does not depend on the steps
        // above.
        Statement st(BDTeste(), QStringLiteral("UPDATE tb_GeneratorID SET tb_Orcamento = 16"));
        st.exec();
    }
    void cleanup()
    {
        // The window goes first, while the login and the database it works with are still there.
        m_form.reset();
        DefinirAgora(QDateTime());
        UsuarioLogado().Limpar();
        m_pasta.reset();
    }

    void janela();
    void imagemStatus_data();
    void imagemStatus();
    void filtros_data();
    void filtros();
    void semDeletar();
    void editarAbreOEditor();
    void novoPeloAssistente();
    void novoSemAcesso();
    void copiaERevisao_data();
    void copiaERevisao();
    void duplicarPerguntaEConfere_data();
    void duplicarPerguntaEConfere();
    void falhaInformadaSemDeixarNada_data();
    void falhaInformadaSemDeixarNada();

private:
    // Shows the window, because isVisible is true for a child widget only when its window is
    // shown. A second call destroys the earlier window once the new one is built, so a reference
    // kept from before must not be used again.
    TFormListagemOrcamento &Abrir()
    {
        m_form = std::make_unique<TFormListagemOrcamento>();
        m_form->show();
        return *m_form;
    }
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormListagemOrcamento> m_form;
    LoginTeste m_login;
    int m_a = 0, m_b = 0, m_c = 0, m_d = 0;
};

void TestFrmListagemOrcamento::janela()
{
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormListagemOrcamento"))); // the main window's command
    TFormListagemOrcamento &f = Abrir();
    QCOMPARE(f.objectName(), QStringLiteral("FormListagemOrcamento"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Listagem de orçamentos"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Lista os orçamentos gerados no sistema"));
    QCOMPARE(f.HelpContext, 100);
    // isHidden looks at the widget's own state, not at its parents, so it tells that the button
    // itself was hidden.
    QVERIFY(f.BtnDeletar->isHidden());
    QCOMPARE(ItensCombo(f.CombTipoBusca),
             (QStringList {"Nº Orcamento (Sem Revisão)", "Cliente", "Projeto", "Intervalo Datas", "Status",
                           "Status Montagem"}));
    QStringList cabecalhos;
    for (int c = 0; c < f.NxGridListagem->columnCount(); ++c)
        cabecalhos << f.NxGridListagem->horizontalHeaderItem(c)->text();
    QCOMPARE(cabecalhos, (QStringList {"ID", "", " Orçamento", " Cliente", "Data", "Valor Total ", "", ""}));
    // Hidden, yet still in use: copiaERevisao reads the budget's ID from this column.
    QVERIFY(f.NxGridListagem->isColumnHidden(0));
    QVERIFY(f.NxGridListagem->isColumnHidden(7));
    QVERIFY(f.PnDataIntervalo->isHidden() && f.PnStatus->isHidden() && f.PnStatusMont->isHidden());
    QCOMPARE(ItensCombo(f.CombStatus), (QStringList {"", "Aberto", "Cancelado", "Aprovado"}));
    // The blank entry and four assembly statuses.
    QCOMPARE(ItensCombo(f.CombStatusMont).size(), 5);
    QCOMPARE(f.O1->text(), QStringLiteral("Orçamento (Novo)"));
    QCOMPARE(f.O2->text(), QStringLiteral("Orçamento (Revisão)"));
    QCOMPARE(f.BtnDuplicar->menu(), f.PMDuplicar);

    // Newest first; a revision carries its suffix.
    QCOMPARE(Coluna(f.NxGridListagem, ColOrcamento),
             (QStringList {"2302-16", "2301-150", "2301-15 (RV-1)", "2301-15"}));
    QCOMPARE(Coluna(f.NxGridListagem, ColCliente).last(), QStringLiteral("Construtora Ação"));
    QCOMPARE(Coluna(f.NxGridListagem, ColData).last(), QStringLiteral("05/01/2023"));
    QCOMPARE(CelulaFloat(f.NxGridListagem, ColValor, 0), 98765.43);
    // Tooltips in the order of the list: m_d has status 3 with assembly 3, m_c has status 2, m_b
    // has status 3 with assembly 0, and m_a has status 1.
    QCOMPARE(Dicas(f.NxGridListagem),
             (QStringList {"Projeto em montagem", "Orçamento cancelado", "Orçamento aprovado", "Orçamento em aberto"}));
    QCOMPARE(f.LblTotal->text(), QStringLiteral("Total: 4 registros"));
    f.NxGridListagem->selectRow(1);
    // The picture is there for a person to look at; the test checks just that it could be written.
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/TFormListagemOrcamento.png")));
    f.CombTipoBusca->setCurrentIndex(TFormListagemOrcamento::tbIntervaloDatas);
    QVERIFY(f.PnDataIntervalo->isVisible() && !f.EdtBusca->isVisible());
    QCoreApplication::processEvents(); // the search row laid out again
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/TFormListagemOrcamento_datas.png")));
}

// The rows fix which status wins. Open and cancelled ignore the assembly status: 1 with 3 is still
// "em aberto". Under approved, assembly 2 changes the picture to 50, the one for cancelled, while
// the other values keep 51 and change the tooltip. Assembly 0 and -1 both count as none and give
// "Orçamento aprovado".
void TestFrmListagemOrcamento::imagemStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("montagem");
    QTest::addColumn<int>("imagem");
    QTest::addColumn<QString>("dica");
    QTest::newRow("aberto") << 1 << 3 << 49 << "Orçamento em aberto";
    QTest::newRow("cancelado") << 2 << 4 << 50 << "Orçamento cancelado";
    QTest::newRow("projeto cancelado") << 3 << 2 << 50 << "Projeto cancelado";
    QTest::newRow("finalizado") << 3 << 4 << 51 << "Projeto finalizado";
    QTest::newRow("em montagem") << 3 << 3 << 51 << "Projeto em montagem";
    QTest::newRow("aguardando") << 3 << 1 << 51 << "Projeto aguardando definição";
    QTest::newRow("aprovado sem montagem") << 3 << 0 << 51 << "Orçamento aprovado";
    QTest::newRow("aprovado, montagem -1") << 3 << -1 << 51 << "Orçamento aprovado";
}

void TestFrmListagemOrcamento::imagemStatus()
{
    QFETCH(int, status);
    QFETCH(int, montagem);
    QFETCH(int, imagem);
    QFETCH(QString, dica);
    // ImagemStatus is static and takes just the two numbers, so no window is opened here.
    const TFormListagemOrcamento::TImagemStatus s = TFormListagemOrcamento::ImagemStatus(status, montagem);
    QCOMPARE(s.Imagem, imagem);
    QCOMPARE(s.Dica, dica);
}

// Each row gives a search type, its input and the numbers expected, newest first. The dates matter
// to the interval search alone; the other rows pass z, a null date that filtros does not use.
void TestFrmListagemOrcamento::filtros_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("texto"); // the search text, or the status entry chosen
    QTest::addColumn<QDate>("de");
    QTest::addColumn<QDate>("ate");
    QTest::addColumn<QStringList>("esperado");
    using T = TFormListagemOrcamento;
    const QStringList todos {"2302-16", "2301-150", "2301-15 (RV-1)", "2301-15"};
    const QDate z;
    // The number must match whole, but revisions share it: "2301-15" finds revisions 0 and 1 and
    // leaves out 2301-150.
    QTest::newRow("número: todas as revisões")
        << int(T::tbNumero) << "2301-15" << z << z << QStringList {"2301-15 (RV-1)", "2301-15"};
    QTest::newRow("número parcial não serve") << int(T::tbNumero) << "2301-1" << z << z << QStringList {};
    QTest::newRow("número vazio: todos") << int(T::tbNumero) << "" << z << z << todos;
    QTest::newRow("cliente sem acento") << int(T::tbCliente) << "acao" << z << z
                                        << QStringList {"2301-15 (RV-1)", "2301-15"};
    QTest::newRow("cliente com %") << int(T::tbCliente) << "100%" << z << z << QStringList {"2302-16"};
    QTest::newRow("cliente com aspas") << int(T::tbCliente) << "\"LUZ\"" << z << z << QStringList {"2302-16"};
    // In a LIKE pattern "_" stands for any one character, so left unescaped it would match every
    // client. No client's name holds an underscore, so the right answer is an empty list.
    QTest::newRow("cliente com _") << int(T::tbCliente) << "_" << z << z << QStringList {};
    // An apostrophe closes a string in SQL. The search must treat it as plain text and find
    // nothing, without an error message.
    QTest::newRow("cliente com apóstrofo") << int(T::tbCliente) << "d'a" << z << z << QStringList {};
    QTest::newRow("projeto") << int(T::tbProjeto) << "subestacao" << z << z << QStringList {"2301-15"};
    QTest::newRow("projeto com aspas e %") << int(T::tbProjeto) << "\"A\" 50%" << z << z << QStringList {"2302-16"};
    // m_b is stored as "2023-01-31 18:30:00", which as text sorts after "2023-01-31". A plain
    // comparison with the end date would drop it, so this row proves that the last day counts
    // whole.
    QTest::newRow("janeiro inclui o último dia") << int(T::tbIntervaloDatas) << "" << QDate(2023, 1, 1)
                                                 << QDate(2023, 1, 31) << QStringList {"2301-15 (RV-1)", "2301-15"};
    QTest::newRow("um só dia") << int(T::tbIntervaloDatas) << "" << QDate(2023, 2, 10) << QDate(2023, 2, 10)
                               << QStringList {"2302-16"};
    // An empty end turns the filter off instead of leaving the range open. Up to 31 January alone
    // would give two budgets, yet all four are expected.
    QTest::newRow("de vazia: todos") << int(T::tbIntervaloDatas) << "" << DataZero() << QDate(2023, 1, 31) << todos;
    QTest::newRow("até vazia: todos") << int(T::tbIntervaloDatas) << "" << QDate(2023, 1, 1) << DataZero() << todos;
    QTest::newRow("status") << int(T::tbStatus) << "Cancelado" << z << z << QStringList {"2301-150"};
    QTest::newRow("status aprovado") << int(T::tbStatus) << "Aprovado" << z << z
                                     << QStringList {"2302-16", "2301-15 (RV-1)"};
    QTest::newRow("status em branco: todos") << int(T::tbStatus) << "" << z << z << todos;
    QTest::newRow("status montagem") << int(T::tbStatusMontagem) << "Em Montagem" << z << z << QStringList {"2302-16"};
    QTest::newRow("status montagem em branco") << int(T::tbStatusMontagem) << "" << z << z << todos;
}

// Each search type has its own way in: the interval and the two statuses show a panel with a
// filter button, while number, client and project share the text box and run on Return. Each
// branch first checks that the right panel is showing.
void TestFrmListagemOrcamento::filtros()
{
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    QFETCH(QDate, de);
    QFETCH(QDate, ate);
    QFETCH(QStringList, esperado);
    TFormListagemOrcamento &f = Abrir();
    f.CombTipoBusca->setCurrentIndex(tipo);
    switch (tipo) {
    case TFormListagemOrcamento::tbIntervaloDatas:
        QVERIFY(f.PnDataIntervalo->isVisible());
        f.DtDataInicio->setDate(de);
        f.DtDataFim->setDate(ate);
        f.BtnFiltrarData->click();
        break;
    case TFormListagemOrcamento::tbStatus:
        QVERIFY(f.PnStatus->isVisible() && !f.PnStatusMont->isVisible());
        // findText compares whole entries, so an empty text picks the blank entry, which lifts the
        // filter.
        f.CombStatus->setCurrentIndex(f.CombStatus->findText(texto));
        f.BtnFiltrarStatus->click();
        break;
    case TFormListagemOrcamento::tbStatusMontagem:
        QVERIFY(f.PnStatusMont->isVisible() && !f.PnStatus->isVisible());
        f.CombStatusMont->setCurrentIndex(f.CombStatusMont->findText(texto));
        f.BtnFiltrarStatusMont->click();
        break;
    default:
        QVERIFY(!f.PnDataIntervalo->isVisible() && !f.PnStatus->isVisible() && !f.PnStatusMont->isVisible());
        f.EdtBusca->setText(texto);
        // A key press goes through the window's own handling of Return instead of calling a search
        // method.
        QTest::keyClick(f.EdtBusca, Qt::Key_Return);
        break;
    }
    QCOMPARE(Coluna(f.NxGridListagem, ColOrcamento), esperado);
    // A filter without a match shows an empty grid and no message.
    QVERIFY(Respostas().chamadas.isEmpty());
}

// The budget list never deletes: Deletar is hidden and refused anyway.
void TestFrmListagemOrcamento::semDeletar()
{
    TFormListagemOrcamento &f = Abrir();
    f.NxGridListagem->selectRow(0);
    // click() works on a hidden button as long as it is enabled, which is how the refusal is
    // reached.
    f.BtnDeletar->click();
    QCOMPARE(Respostas().Textos().size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, SemPermissao);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento")), 4);
}

void TestFrmListagemOrcamento::editarAbreOEditor()
{
    TFormListagemOrcamento &f = Abrir();
    QVERIFY(Selecionar(f.NxGridListagem, QStringLiteral("2301-15 (RV-1)")));
    int aberto = 0;
    // Plays the user's part when the editor opens. Setting RegistroAlterado, as a save would,
    // makes the list load again, so it has to find the edited budget once more.
    Modais().Responder([&](QDialog &d) {
        auto *e = qobject_cast<TFormNovoOrcamento *>(&d);
        QVERIFY(e);
        aberto = e->OrcamentoID;
        e->RegistroAlterado = true;
    });
    f.NxGridListagem->clearSelection();
    QVERIFY(Selecionar(f.NxGridListagem, QStringLiteral("2301-15 (RV-1)")));
    f.BtnEditar->click();
    QCOMPARE(aberto, m_b);
    // Revision 1 is selected, not the original that shares its number.
    QCOMPARE(NumeroSelecionado(f.NxGridListagem), QStringLiteral("2301-15 (RV-1)"));

    // A double click opens it too; nothing saved: the list is left as it was.
    Modais().Responder([&](QDialog &d) { aberto = static_cast<TFormNovoOrcamento &>(d).OrcamentoID; });
    QVERIFY(Selecionar(f.NxGridListagem, QStringLiteral("2302-16")));
    // The signal is emitted directly, so the row and column are given by hand: row 0 is 2302-16,
    // the newest budget.
    emit f.NxGridListagem->cellDoubleClicked(0, ColOrcamento);
    QCOMPARE(aberto, m_d);
    QCOMPARE(Modais().abertos, (QStringList {"TFormNovoOrcamento", "TFormNovoOrcamento"}));
}

// Novo runs the wizard, then the editor on the new budget, and always shows it selected.
void TestFrmListagemOrcamento::novoPeloAssistente()
{
    TFormListagemOrcamento &f = Abrir();
    int novo = 0;
    bool alteradoAoAbrir = false;
    // Plays the wizard: stores a budget, hands its ID over in OrcGerado and sets Accepted. The
    // answers are used in order, so this one is queued before the editor's.
    Modais().Responder([&](QDialog &d) {
        auto *w = qobject_cast<TFormWizardOrc *>(&d);
        QVERIFY(w);
        novo = GravarOrc(QStringLiteral("2302-17"), 0, ValorSQL("SELECT MIN(pessoaID) FROM tb_Cliente").toInt(),
                         QStringLiteral("2023-02-10"), 1, 0);
        w->OrcGerado = novo;
        w->setResult(QDialog::Accepted);
    });
    Modais().Responder([&](QDialog &d) {
        auto &e = static_cast<TFormNovoOrcamento &>(d);
        QCOMPARE(e.OrcamentoID, novo);
        // Taken while the editor is open: the list must have set the flag already, so that the new
        // budget is shown even if the user saves nothing in the editor.
        alteradoAoAbrir = e.RegistroAlterado;
    });
    f.BtnNovo->click();
    QCOMPARE(Modais().abertos, (QStringList {"TFormWizardOrc", "TFormNovoOrcamento"}));
    QVERIFY(alteradoAoAbrir);
    QCOMPARE(f.NxGridListagem->rowCount(), 5);
    QCOMPARE(NumeroSelecionado(f.NxGridListagem), QStringLiteral("2302-17"));

    // A wizard closed without "Avançar" opens nothing more.
    Modais().Limpar();
    // Limpar has just emptied the record of opened dialogs, so the comparison below sees this
    // click alone.
    Modais().Responder(QDialog::Rejected);
    f.BtnNovo->click();
    QCOMPARE(Modais().abertos, QStringList {"TFormWizardOrc"});
}

void TestFrmListagemOrcamento::novoSemAcesso()
{
    // paOrcamentoIncluir is not enough here: the user lacks paOrcamentoAcesso, and Novo is refused
    // before the wizard opens.
    Logar({paOrcamentoIncluir, paOrcamentoEditar, paOrcamentoRevisao});
    TFormListagemOrcamento &f = Abrir();
    f.BtnNovo->click();
    QVERIFY(Modais().abertos.isEmpty());
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, SemPermissao);
}

// The copy has a new number from the counter; the revision keeps the number, one above its
// highest revision, and its message names the budget chosen as shown.
void TestFrmListagemOrcamento::copiaERevisao_data()
{
    QTest::addColumn<bool>("revisao");
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("novo");
    QTest::addColumn<QString>("mensagem");
    // Copies become 2302-17 whatever the source's number: the month comes from the fixed clock and
    // 17 is the counter plus one.
    QTest::newRow("cópia") << false << "2301-15"
                           << "2302-17"
                           << "O novo orçamento 2302-17 foi criado com sucesso.";
    QTest::newRow("cópia de cancelado") << false << "2301-150"
                                        << "2302-17"
                                        << "O novo orçamento 2302-17 foi criado com sucesso.";
    QTest::newRow("revisão da original") << true << "2301-15"
                                         << "2301-15 (RV-2)"
                                         << "A revisão do orçamento 2301-15 foi criado com sucesso.";
    // The highest stored revision of 2301-15 is 1, so the new one is 2 whether the original or
    // revision 1 is chosen.
    QTest::newRow("revisão da revisão") << true << "2301-15 (RV-1)"
                                        << "2301-15 (RV-2)"
                                        << "A revisão do orçamento 2301-15 (RV-1) foi criado com sucesso.";
    QTest::newRow("revisão de outro número") << true << "2302-16"
                                             << "2302-16 (RV-1)"
                                             << "A revisão do orçamento 2302-16 foi criado com sucesso.";
}

void TestFrmListagemOrcamento::copiaERevisao()
{
    QFETCH(bool, revisao);
    QFETCH(QString, escolhido);
    QFETCH(QString, novo);
    QFETCH(QString, mensagem);
    TFormListagemOrcamento &f = Abrir();
    QVERIFY(Selecionar(f.NxGridListagem, escolhido));
    // Read before the action, because afterwards the new budget is the selected one.
    const int origem = CelulaInteiro(f.NxGridListagem, 0, -1);
    const QVariant statusAntes
        = ValorSQL(QStringLiteral("SELECT statusID FROM tb_Orcamento WHERE ID = %1").arg(origem));
    Respostas().Responder(msgRSim);
    (revisao ? f.O2 : f.O1)->trigger();
    QCOMPARE(Respostas().Textos(),
             (QStringList {revisao ? "Tem certeza que deseja criar uma revisão para este orcamento?"
                                   : "Tem certeza que deseja criar um novo orçamento duplicado com base neste?",
                           mensagem}));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgInterrogacao);
    QCOMPARE(Respostas().chamadas.at(1).titulo, QStringLiteral("Orçamento"));
    QCOMPARE(f.NxGridListagem->rowCount(), 5);
    QCOMPARE(NumeroSelecionado(f.NxGridListagem), novo);
    // The new budget starts open even when its source is cancelled, as 2301-150, or approved, as
    // 2302-16. The source keeps its own status, which the last check confirms.
    QCOMPARE(f.NxGridListagem->item(LinhaSelecionada(f.NxGridListagem), ColStatus)->toolTip(),
             QStringLiteral("Orçamento em aberto"));
    // A copy uses up a number; a revision keeps the one it has and must not touch the counter.
    QCOMPARE(Contador(), revisao ? 16 : 17);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT statusID FROM tb_Orcamento WHERE ID = %1").arg(origem)), statusAntes);
}

void TestFrmListagemOrcamento::duplicarPerguntaEConfere_data()
{
    QTest::addColumn<bool>("revisao");
    QTest::newRow("cópia") << false;
    QTest::newRow("revisão") << true;
}

// Without a row it asks for one; "Não" does nothing; without the right nothing is asked.
void TestFrmListagemOrcamento::duplicarPerguntaEConfere()
{
    QFETCH(bool, revisao);
    TFormListagemOrcamento &f = Abrir();
    QAction *acao = revisao ? f.O2 : f.O1;
    f.NxGridListagem->clearSelection();
    acao->trigger();
    // The copy shows this same text, although it speaks of a revision.
    QCOMPARE(Respostas().Textos(), QStringList {"Por favor, defina qual orçamento deseja criar uma revisão."});
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Orçamento"));

    Respostas().Limpar();
    f.NxGridListagem->selectRow(0);
    Respostas().Responder(msgRNao);
    acao->trigger();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento")), 4);

    Respostas().Limpar();
    // The rights change while the window is open, so they are looked up when the action runs, not
    // when the window is built. Without paOrcamentoRevisao the copy is refused as well as the
    // revision.
    Logar({paOrcamentoAcesso, paOrcamentoIncluir, paOrcamentoEditar});
    acao->trigger();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, SemPermissao);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento")), 4);
}

// A write that fails is reported with its cause and leaves nothing: no budget, line or product.
void TestFrmListagemOrcamento::falhaInformadaSemDeixarNada_data()
{
    QTest::addColumn<bool>("revisao");
    QTest::addColumn<QString>("mensagem");
    // The copy's message names the number it was about to use, the revision's names the source
    // budget.
    QTest::newRow("cópia") << false << "Ocorreu um erro ao tentar criar orçamento 2302-17.";
    QTest::newRow("revisão") << true << "Ocorreu um erro ao criar a revisão do orçamento 2301-15.";
}

void TestFrmListagemOrcamento::falhaInformadaSemDeixarNada()
{
    QFETCH(bool, revisao);
    QFETCH(QString, mensagem);
    TFormListagemOrcamento &f = Abrir();
    QVERIFY(Selecionar(f.NxGridListagem, QStringLiteral("2301-15")));
    // Writes to the product table fail from here on. The budget and its line go to other tables,
    // so the counts below show whether those are undone as well.
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    Respostas().Responder(msgRSim);
    (revisao ? f.O2 : f.O1)->trigger();
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(1).tipo, msgErro);
    // The message starts with the text of the data row and then adds the cause, so it is checked
    // in two parts.
    QVERIFY2(Respostas().chamadas.at(1).mensagem.startsWith(mensagem), qPrintable(Respostas().chamadas.at(1).mensagem));
    QVERIFY(Respostas().chamadas.at(1).mensagem.contains(QStringLiteral("falha simulada")));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento")), 4);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe")), 1);
    QCOMPARE(f.NxGridListagem->rowCount(), 4);
    // The number goes back as well: a failed copy must not use up 17.
    QCOMPARE(Contador(), 16);
}

// The .moc include after this line is needed because a Q_OBJECT class declared in a .cpp file has
// its meta-object code generated for that file.
TAVOLITE_TEST_MAIN(TestFrmListagemOrcamento)
#include "tst_frmlistagemorcamento.moc"
