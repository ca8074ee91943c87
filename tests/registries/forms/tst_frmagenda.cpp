#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "registries/forms/frmAgenda.h"
#include "registries/forms/frmAgendaDetalhe.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/uAgenda.h"
#include "registries/uCliente.h"
#include "registries/uFabricante.h"
#include "registries/uFormulariosCadastros.h"
#include "registries/uFornecedor.h"
#include "registries/uFuncionario.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Counts the previews asked for instead of showing them.
class PreviewContado : public ReportInteraction
{
public:
    bool choosePrinter(QPrinter &, QWidget *) override { return false; }
    // The dialog is not run, so trigger() comes back at once and the test can go on to read the
    // dataset and the report.
    void showPreview(QDialog &) override { ++vezes; }
    int vezes = 0;
};

// Roles combine freely. With none set, GravarContato() ends in its last branch and stores a
// manufacturer.
struct Papeis
{
    bool cliente = false, fornecedor = false, funcionario = false, fabricante = false;
};

// A person of the phone book (or not) in the roles given, stored as the record forms store it.
int GravarContato(const QString &nome, const QString &tipo, Papeis papeis, bool agenda = true,
                  const QString &sexo = QStringLiteral("M"), const QString &email = QString())
{
    // One class does the saving, picked by the first role set in the order employee, client,
    // supplier, manufacturer; the other roles are added to the saved person further down. An
    // employee ignores tipo, the others choose between a PF and a PJ class by it.
    std::unique_ptr<TPessoa> e;
    if (papeis.funcionario)
        e = std::make_unique<TFuncionario>();
    else if (papeis.cliente)
        e = tipo == QLatin1String("PF") ? std::unique_ptr<TPessoa>(new TClientePF) : std::make_unique<TClientePJ>();
    else if (papeis.fornecedor)
        e = tipo == QLatin1String("PF") ? std::unique_ptr<TPessoa>(new TFornecedorPF)
                                        : std::make_unique<TFornecedorPJ>();
    else
        e = tipo == QLatin1String("PF") ? std::unique_ptr<TPessoa>(new TFabricantePF)
                                        : std::make_unique<TFabricantePJ>();
    e->Nome = nome;
    e->Email = email;
    e->MostrarAgenda = agenda;
    // A record that is not a TPessoaFisica skips this, so sexo has no effect on it.
    if (auto *pf = dynamic_cast<TPessoaFisica *>(e.get()))
        pf->Sexo = sexo;
    if (auto *f = dynamic_cast<TFuncionario *>(e.get()))
        f->ProfissaoID = 1; // ELETRICISTA
    // QVERIFY returns without a value and cannot be used in a function that returns int, so a
    // failed save ends the program instead.
    if (!e->Salvar(false))
        qFatal("contato de teste não gravado");
    // The new person's ID is taken as the highest one in the table, which holds as long as IDs
    // grow and nothing else inserts people in between.
    const int id = ValorSQL(QStringLiteral("SELECT MAX(ID) FROM tb_Pessoa")).toInt();
    // Each test below asks whether an earlier role already did the saving, so that the role just
    // saved is not added twice. Ângela, employee and client, is saved as TFuncionario and gets
    // caCliente here; Eletro Sul, supplier and manufacturer, is saved as TFornecedorPJ and gets
    // caFabricante at the last test.
    if (papeis.funcionario && papeis.cliente)
        TPessoa::AdicionarComo(id, caCliente);
    if ((papeis.funcionario || papeis.cliente) && papeis.fornecedor)
        TPessoa::AdicionarComo(id, caFornecedor);
    if ((papeis.funcionario || papeis.cliente || papeis.fornecedor) && papeis.fabricante)
        TPessoa::AdicionarComo(id, caFabricante);
    return id;
}

// Writes the phone straight to the table, for an existing person ID. The type 3 and operator 6
// fixed here are what the tests later expect to read as CELULAR and VIVO.
void GravarTelefone(int pessoa, const QString &dd, const QString &numero)
{
    Statement st(BDTeste(), QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone,"
                                           " tipoTelefoneID, tipoOperadoraID) VALUES (:P, :DD, :T, 3, 6)"));
    st.bind(QStringLiteral("P"), pessoa);
    st.bind(QStringLiteral("DD"), dd);
    st.bind(QStringLiteral("T"), numero);
    st.exec();
}

// Logs in with exactly the rights listed and returns the user's person ID. A test that needs other
// rights than those of init() calls it again with another user name.
int Logar(const QList<TPermissaoAcesso> &direitos, const QString &usuario = QStringLiteral("agenda"))
{
    // The permission text has one character per right, all '0' to begin with. A right's enum value
    // is its position in the text, so it must stay below QtdePermissao().
    QString permissao(TLoginAcesso::QtdePermissao(), QLatin1Char('0'));
    for (TPermissaoAcesso d : direitos)
        permissao[int(d)] = QLatin1Char('1');
    return EntrarTeste(usuario, QStringLiteral("senha"), permissao).PessoaID;
}

// Reads column 2, the name, from top to bottom, so comparing the result checks the contents and
// the order of the list together.
QStringList Nomes(const TFormAgenda &f)
{
    QStringList r;
    for (int row = 0; row < f.NxGridGridListagemAgenda->rowCount(); ++row)
        r << CelulaTexto(f.NxGridGridListagemAgenda, 2, row);
    return r;
}

// Gives the first row with that exact name, or -1 when the list does not show it. The row is good
// only until the list is filled again.
int Linha(const TFormAgenda &f, const QString &nome)
{
    return Nomes(f).indexOf(nome);
}

// Searches the widget's whole tree of children by object name and gives null when there is no such
// action; callers trigger the result directly, so the name must exist.
QAction *Acao(QWidget &w, const char *nome)
{
    return w.findChild<QAction *>(QString::fromLatin1(nome));
}

} // namespace

class TestFrmAgenda : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Must come before the first Abrir(), which creates the form by its registered name.
    void initTestCase() { RegistrarFormulariosCadastros(); }
    void init();
    void cleanup()
    {
        // The interaction set by a print test is a local object of that test and is gone by now,
        // so the pointer to it has to be dropped.
        setReportInteraction(nullptr);
        UsuarioLogado().Limpar();
        // A handler still queued means that a dialog the test counted on was not opened.
        QVERIFY2(Modais().roteiro.isEmpty(), "formulários sobrando no roteiro");
        Modais().Limpar();
        Respostas().Limpar();
        m_pasta.reset();
    }

    void listaMarcasEIcones();
    void abasPorLetra_data();
    void abasPorLetra();
    void buscaPorNome_data();
    void buscaPorNome();
    void abaLimpaBusca();
    void ordemAlfabetica_data();
    void ordemAlfabetica();
    void detalheEPerfil();
    void detalheSemDireito();
    void novoContato();
    void impressao_data();
    void impressao();
    void impressaoSemDados();
    void impressaoComLogo();

private:
    std::unique_ptr<TFormAgenda> Abrir();
    std::unique_ptr<PastaTeste> m_pasta;
    // IDs of the stored people, set again by init() before each test function and each of its data
    // rows.
    int m_angela = 0, m_ana = 0, m_bruno = 0, m_eletro = 0, m_ursula = 0, m_oculto = 0, m_hostil = 0;
};

void TestFrmAgenda::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    // The print tests load their report from these templates.
    QVERIFY(InstalarTemplates());
    // No right to add a supplier is given here; novoContato() relies on that refusal and on the
    // client right being present.
    Logar({paAgendaAcesso, paAgendaVisualizarDetalheBasico, paAgendaVisualizarPerfil, paClienteIncluir});
    Papeis funcCliente;
    funcCliente.funcionario = funcCliente.cliente = true;
    // Two roles, an accented initial, an e-mail and two phones make this the person most checks
    // look at.
    m_angela = GravarContato(QStringLiteral("Ângela Souza"), QStringLiteral("PF"), funcCliente, true,
                             QStringLiteral("F"), QStringLiteral("angela@exemplo.com"));
    Papeis cliente;
    cliente.cliente = true;
    m_ana = GravarContato(QStringLiteral("Ana Paula"), QStringLiteral("PF"), cliente);
    Papeis funcionario;
    funcionario.funcionario = true;
    m_bruno = GravarContato(QStringLiteral("Bruno Lima"), QStringLiteral("PF"), funcionario);
    Papeis fornFab;
    fornFab.fornecedor = fornFab.fabricante = true;
    m_eletro = GravarContato(QStringLiteral("Eletro Sul Ltda"), QStringLiteral("PJ"), fornFab);
    m_ursula = GravarContato(QStringLiteral("Úrsula Dias"), QStringLiteral("PF"), cliente);
    // Hidden from the book by the last argument. The name begins with A, so it would show up in
    // the A tab, in the full list and in the search for "aurora" if the flag were ignored.
    m_oculto = GravarContato(QStringLiteral("Aurora Oculta"), QStringLiteral("PF"), cliente, false);
    Papeis fab;
    fab.fabricante = true;
    // Markup, quotes and a percent sign in one name: the search has to take them literally and the
    // printout has to escape them. As it begins with "<", it sorts before the letters.
    m_hostil = GravarContato(QStringLiteral("<b>Zeta</b> & \"100%\""), QStringLiteral("PJ"), fab, true,
                             QString(), QStringLiteral("z<z>@x.com"));
    // The order of these two matters: the card and the printout are expected to show 99999-0001
    // first.
    GravarTelefone(m_angela, QStringLiteral("11"), QStringLiteral("99999-0001"));
    GravarTelefone(m_angela, QStringLiteral("11"), QStringLiteral("3333-0002"));
    GravarTelefone(m_oculto, QStringLiteral("21"), QStringLiteral("1111-1111"));
}

// Creates the form through the registry, shows it and passes ownership to the caller.
std::unique_ptr<TFormAgenda> TestFrmAgenda::Abrir()
{
    std::unique_ptr<QDialog> d = CriarFormulario(QStringLiteral("TFormAgenda"), nullptr);
    // qobject_cast also gives null for a null pointer, so the one test below covers a form that
    // was not created as well as one of another class.
    auto *agenda = qobject_cast<TFormAgenda *>(d.release());
    if (!agenda)
        return nullptr;
    agenda->show();
    return std::unique_ptr<TFormAgenda>(agenda);
}

void TestFrmAgenda::listaMarcasEIcones()
{
    auto f = Abrir();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Agenda"));
    QCOMPARE(f->HelpContext, 107);
    // One tab for everybody, with no text, followed by the 26 letters. A letter's tab is its
    // distance from 'A' plus 1, so 'U' is 20 + 1 = 21.
    QCOMPARE(f->PageAgendaTelefonica->count(), 27);
    QCOMPARE(f->PageAgendaTelefonica->tabText(0), QString());
    QCOMPARE(f->PageAgendaTelefonica->tabText(21), QStringLiteral("U"));
    // Every name of the phone book, by name; the hidden one nowhere.
    QCOMPARE(Nomes(*f),
             QStringList({"<b>Zeta</b> & \"100%\"", "Ana Paula", "Ângela Souza", "Bruno Lima", "Eletro Sul Ltda",
                          "Úrsula Dias"}));
    // Seven people are stored, but the hidden one is not counted.
    QCOMPARE(f->LblTotalAgenda->text(), QStringLiteral("Total: 6 registros"));
    QTableWidget *g = f->NxGridGridListagemAgenda;
    // Finds the row by name at each call, so the checks below do not depend on where sorting puts
    // a person.
    const auto celula = [&](const QString &nome, int col) { return CelulaInteiro(g, col, Linha(*f, nome)); };
    // Icon, then the marks: employee, manufacturer, supplier, client.
    QCOMPARE(celula(QStringLiteral("Ângela Souza"), 1), 29);
    // In the mark columns 3 to 6, 30 stands for a role the person has and -1 for one they lack.
    // Ângela has 30 in columns 3 and 6 only, as employee and client.
    QCOMPARE(celula(QStringLiteral("Ângela Souza"), 3), 30);
    QCOMPARE(celula(QStringLiteral("Ângela Souza"), 4), -1);
    QCOMPARE(celula(QStringLiteral("Ângela Souza"), 5), -1);
    QCOMPARE(celula(QStringLiteral("Ângela Souza"), 6), 30);
    // The icon changes with the kind of person: 29 for Ângela, an employee stored with F, 28 for
    // Bruno, an employee stored with M, 26 for Ana Paula, who is only a client, and 27 for the
    // company.
    QCOMPARE(celula(QStringLiteral("Bruno Lima"), 1), 28);
    QCOMPARE(celula(QStringLiteral("Ana Paula"), 1), 26);
    QCOMPARE(celula(QStringLiteral("Eletro Sul Ltda"), 1), 27);
    QCOMPARE(celula(QStringLiteral("Eletro Sul Ltda"), 4), 30);
    QCOMPARE(celula(QStringLiteral("Eletro Sul Ltda"), 5), 30);
    QCOMPARE(celula(QStringLiteral("Eletro Sul Ltda"), 3), -1);
    // Column 9 is hidden from the user but still has to be filled. The text belongs to profession
    // 1, which GravarContato() gives to employees.
    QCOMPARE(CelulaTexto(g, 9, Linha(*f, QStringLiteral("Bruno Lima"))), QStringLiteral("ELETRICISTA"));
    QVERIFY(g->isColumnHidden(0) && g->isColumnHidden(7) && g->isColumnHidden(8) && g->isColumnHidden(9));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmAgenda.png"));
}

void TestFrmAgenda::abasPorLetra_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QString>("total");
    // The three totals cover the plural, the singular and the wording for an empty list.
    QTest::newRow("A, com acento") << "A" << QStringList {"Ana Paula", "Ângela Souza"} << "Total: 2 registros";
    QTest::newRow("U") << "U" << QStringList {"Úrsula Dias"} << "Total: 1 registro";
    // Opens Q, a letter with which none of the stored names begins.
    QTest::newRow("Z sem ninguém") << "Q" << QStringList {} << "Total: Nenhum registro";
    QTest::newRow("todos") << "" << QStringList {"<b>Zeta</b> & \"100%\"", "Ana Paula",  "Ângela Souza", "Bruno Lima",
                                                 "Eletro Sul Ltda",        "Úrsula Dias"}
                           << "Total: 6 registros";
}

void TestFrmAgenda::abasPorLetra()
{
    QFETCH(QString, letra);
    QFETCH(QStringList, nomes);
    QFETCH(QString, total);
    auto f = Abrir();
    f->PageAgendaTelefonica->setCurrentIndex(5);
    // An empty letter means tab 0. Otherwise 'A' gives 0 + 1 = 1 and 'Q' gives 16 + 1 = 17.
    f->PageAgendaTelefonica->setCurrentIndex(letra.isEmpty() ? 0 : letra.at(0).unicode() - 'A' + 1);
    QCOMPARE(Nomes(*f), nomes);
    QCOMPARE(f->LblTotalAgenda->text(), total);
}

void TestFrmAgenda::buscaPorNome_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("nomes");
    QTest::newRow("sem acento") << "angela" << QStringList {"Ângela Souza"};
    // Differs from the stored name in both accents and case, and must still find it.
    QTest::newRow("com outro acento") << "ÃNGÉLA" << QStringList {"Ângela Souza"};
    QTest::newRow("parte") << "sou" << QStringList {"Ângela Souza"};
    QTest::newRow("aspas") << "\"" << QStringList {"<b>Zeta</b> & \"100%\""};
    // The percent sign and the underscore are wildcards of SQL LIKE. Taken literally, "%" finds
    // the one name that contains it and "_" finds nobody; as wildcards each would match the whole
    // list.
    QTest::newRow("por cento") << "%" << QStringList {"<b>Zeta</b> & \"100%\""};
    QTest::newRow("sublinhado") << "_" << QStringList {};
    // An apostrophe ends a text literal in SQL, so this row also shows, through the check for no
    // messages, that the query still runs.
    QTest::newRow("apóstrofo") << "d'a" << QStringList {};
    QTest::newRow("oculto") << "aurora" << QStringList {};
}

void TestFrmAgenda::buscaPorNome()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, nomes);
    auto f = Abrir();
    // Starts on tab B, so the search has to leave the letter filter: Ângela must be found from
    // there, and the current tab must end up as 0.
    f->PageAgendaTelefonica->setCurrentIndex(2);
    f->EdtBuscaContato->setText(texto);
    QTest::keyClick(f->EdtBuscaContato, Qt::Key_Return);
    QCOMPARE(Nomes(*f), nomes);
    QCOMPARE(f->PageAgendaTelefonica->currentIndex(), 0);
    QVERIFY(f->isVisible()); // Enter is swallowed, the window stays
    QVERIFY(Respostas().chamadas.isEmpty());
}

// After a search a letter tab lists its names: the box no longer shows the search.
void TestFrmAgenda::abaLimpaBusca()
{
    auto f = Abrir();
    f->EdtBuscaContato->setText(QStringLiteral("ana"));
    QTest::keyClick(f->EdtBuscaContato, Qt::Key_Return);
    QCOMPARE(Nomes(*f), QStringList {"Ana Paula"});
    QTabBar *abas = f->PageAgendaTelefonica;
    // The click takes the route of a user. Clearing the search box must not in turn run a search
    // and jump back to tab 0, which is why the index is checked as well as the names.
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(2).center()); // "B"
    QCOMPARE(abas->currentIndex(), 2);
    QCOMPARE(f->EdtBuscaContato->text(), QString());
    QCOMPARE(Nomes(*f), QStringList {"Bruno Lima"});
}

// Names as a Brazilian reader orders them, on the screen and on paper: accents and case aside,
// names equal that way by the name itself.
void TestFrmAgenda::ordemAlfabetica_data()
{
    QTest::addColumn<QStringList>("cadastrados");
    QTest::addColumn<QStringList>("ordem");
    // By character code, Ângela, Ávila and Élson would all come after Zélia; here they stand with
    // the plain A and E.
    QTest::newRow("acentos") << QStringList {
        "Zélia Prado", "Ângela Souza", "Élson Dias", "Ávila Comércio",
        "Bruno Lima"} << QStringList {"Ângela Souza", "Ávila Comércio", "Bruno Lima", "Élson Dias", "Zélia Prado"};
    // By character code, capitals come first and "Carlos Melo" would precede "ana paula".
    QTest::newRow("minúsculas") << QStringList {"bruno lima", "Zélia Prado", "ana paula", "Carlos Melo"}
                                << QStringList {"ana paula", "bruno lima", "Carlos Melo", "Zélia Prado"};
    // Without accents and case three of the names are equal, so the code of the first letter
    // decides: 'A' is 65, 'a' is 97 and 'Á' is 193. "Abel" leads because b comes before n.
    QTest::newRow("iguais sem acento e caixa")
        << QStringList {"Ána", "ana", "Ana", "Abel"} << QStringList {"Abel", "Ana", "ana", "Ána"};
    // The cedilha counts as a plain c, which gives cai, car, cic, con.
    QTest::newRow("cedilha e til") << QStringList {"Conceição Alves", "Çarik Têxtil", "Cícero Luz", "Caio Neto"}
                                   << QStringList {"Caio Neto", "Çarik Têxtil", "Cícero Luz", "Conceição Alves"};
}

void TestFrmAgenda::ordemAlfabetica()
{
    QFETCH(QStringList, cadastrados);
    QFETCH(QStringList, ordem);
    // Takes the people of init() out of the book, so that just the names of this data row are
    // left.
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET mostrarAgenda = 0"));
    Papeis cliente;
    cliente.cliente = true;
    for (const QString &nome : cadastrados)
        GravarContato(nome, QStringLiteral("PF"), cliente);
    auto f = Abrir();
    QCOMPARE(Nomes(*f), ordem);

    PreviewContado preview;
    setReportInteraction(&preview);
    f->C1->trigger();
    QCOMPARE(preview.vezes, 1);
    // The dataset keeps its rows after the preview was asked for. These clients have no e-mail and
    // no profession, so NOME is the bare name and can be compared with the list's order directly.
    const ReportDataset &ds = dtmPrincipal().VTAgenda;
    QStringList impressos;
    for (int i = 0; i < ds.rowCount(); ++i)
        impressos << ds.value(i, QStringLiteral("NOME")).toString();
    QCOMPARE(impressos, ordem);
}

void TestFrmAgenda::detalheEPerfil()
{
    auto f = Abrir();
    // An employee who is also a client: the card, its phones and exactly those two profiles.
    Modais().Responder([&](QDialog &d) {
        // Runs while the card is open and has to close it. The cast is unchecked; the class is
        // confirmed afterwards through Modais().abertos.
        auto &det = static_cast<TFormAgendaDetalhe &>(d);
        QCOMPARE(det.windowTitle(), QStringLiteral("Detalhe"));
        QCOMPARE(det.PnTitulo->text(), QStringLiteral("Ângela Souza\n(ELETRICISTA)"));
        QCOMPARE(det.EdtEmail->text(), QStringLiteral("angela@exemplo.com"));
        QVERIFY(det.EdtEmail->isReadOnly());
        QCOMPARE(det.NxGridTelefone->rowCount(), 2);
        QCOMPARE(CelulaTexto(det.NxGridTelefone, 1, 0), QStringLiteral("99999-0001"));
        QCOMPARE(CelulaTexto(det.NxGridTelefone, 2, 0), QStringLiteral("CELULAR"));
        QCOMPARE(CelulaTexto(det.NxGridTelefone, 3, 0), QStringLiteral("VIVO"));
        QStringList visiveis;
        // An action's visible flag can be read without popping up the menu. The order of the texts
        // is the order in the menu.
        for (QAction *a : det.PMModo->actions())
            if (a->isVisible())
                visiveis << a->text();
        QCOMPARE(visiveis, QStringList({"Funcionário", "Cliente"}));
        QCOMPARE(det.TipoPessoa, tpPF);
        QVERIFY(!det.ImgTipoPessoa->pixmap().isNull());
        det.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAgendaDetalhe.png"));
        d.reject();
    });
    // Calls the double-click handler with a row number in place of a mouse event. The answer had
    // to be queued first, because the card is dealt with inside this call.
    f->NxGridGridListagemAgendaCellDblClick(Linha(*f, QStringLiteral("Ângela Souza")));
    QCOMPARE(Modais().abertos, QStringList {"TFormAgendaDetalhe"});

    // A legal person's supplier profile: the supplier form, PJ layout, read-only.
    Modais().Limpar();
    // Two answers are queued and used in order. The first belongs to the card; triggering its
    // supplier item opens the supplier form, which takes the second one while the card is still
    // open.
    Modais().Responder([&](QDialog &d) {
        auto &det = static_cast<TFormAgendaDetalhe &>(d);
        QCOMPARE(det.TipoPessoa, tpPJ);
        QVERIFY(det.MIFornecedor->isVisible() && det.MIFabricante->isVisible());
        QVERIFY(!det.MICliente->isVisible() && !det.MIFuncionario->isVisible());
        det.MIFornecedor->trigger();
        d.reject();
    });
    Modais().Responder([&](QDialog &d) {
        auto &cad = static_cast<TFormCadGenPessoa &>(d);
        QCOMPARE(cad.IDPessoa, m_eletro);
        // Opened from the card, the record is for viewing: the status says so and the save button
        // is disabled.
        QCOMPARE(int(cad.Status), int(mVisualizar));
        QCOMPARE(cad.PagTipoCadastro->currentWidget(), cad.PagPessoaJuridica);
        QCOMPARE(cad.EdtRazaoSocial->text(), QStringLiteral("ELETRO SUL LTDA")); // the edit shows capitals
        QVERIFY(!cad.BtnSalvarCadastro->isEnabled());
        d.reject();
    });
    f->NxGridGridListagemAgendaCellDblClick(Linha(*f, QStringLiteral("Eletro Sul Ltda")));
    QCOMPARE(Modais().abertos, QStringList({"TFormAgendaDetalhe", "TFormFornecedor"}));
}

void TestFrmAgenda::detalheSemDireito()
{
    // Ultima() gives title and message joined by "|".
    const QString negado = QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. "
                                          "Consulte o AdminMaster para mais detalhes.");
    Logar({paAgendaAcesso}, QStringLiteral("sodetalhe"));
    auto f = Abrir();
    f->NxGridGridListagemAgendaCellDblClick(Linha(*f, QStringLiteral("Bruno Lima")));
    QCOMPARE(Respostas().Ultima(), negado);
    QVERIFY(Modais().abertos.isEmpty());

    // The card without the profile right: the profile is refused.
    Respostas().Limpar();
    // The user changes while the form stays open. The same double click that was refused above now
    // opens the card, so the right is looked up when it is used and not when the form is created.
    Logar({paAgendaAcesso, paAgendaVisualizarDetalheBasico}, QStringLiteral("semperfil"));
    Modais().Responder([&](QDialog &d) {
        static_cast<TFormAgendaDetalhe &>(d).MIFuncionario->trigger();
        QCOMPARE(Respostas().Ultima(), negado);
        d.reject();
    });
    f->NxGridGridListagemAgendaCellDblClick(Linha(*f, QStringLiteral("Bruno Lima")));
    QCOMPARE(Modais().abertos, QStringList {"TFormAgendaDetalhe"});
}

void TestFrmAgenda::novoContato()
{
    auto f = Abrir();
    // Without the supplier right: the denial, nothing opened.
    Acao(*f, "MIFornecedor")->trigger();
    // init() grants no right to add suppliers, so the menu item ends in this message.
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. "
                                                  "Consulte o AdminMaster para mais detalhes."));
    QVERIFY(Modais().abertos.isEmpty());
    // With the client right: a new client, and the list read again once it was saved.
    f->PageAgendaTelefonica->setCurrentIndex(2); // "B"
    Modais().Responder([&](QDialog &d) {
        auto &cad = static_cast<TFormCadGenPessoa &>(d);
        QCOMPARE(int(cad.Status), int(mNovo));
        d.reject();
    });
    Acao(*f, "MICliente")->trigger();
    QCOMPARE(Modais().abertos, QStringList {"TFormCliente"});
    // The new client was cancelled, so the list must still be the one of tab B.
    QCOMPARE(Nomes(*f), QStringList {"Bruno Lima"});
}

void TestFrmAgenda::impressao_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("nomes");
    // The first column is the object name of the menu action. NOME mixes <b> tags with stored
    // text, so the name and e-mail must arrive escaped, while a line for a missing e-mail or
    // profession is left out.
    QTest::newRow("Todos") << "C1"
                           << QStringList {
                                  "&lt;b&gt;Zeta&lt;/b&gt; &amp; &quot;100%&quot;\n<b>Email</b>: z&lt;z&gt;@x.com",
                                  "Ana Paula",
                                  "Ângela Souza\n<b>Email</b>: angela@exemplo.com\n<b>Profissão: </b>ELETRICISTA",
                                  "Bruno Lima\n<b>Profissão: </b>ELETRICISTA",
                                  "Eletro Sul Ltda",
                                  "Úrsula Dias"};
    QTest::newRow("Funcionário") << "F1"
                                 << QStringList {"Ângela Souza\n<b>Email</b>: angela@exemplo.com\n<b>Profissão: "
                                                 "</b>ELETRICISTA",
                                                 "Bruno Lima\n<b>Profissão: </b>ELETRICISTA"};
    QTest::newRow("Fabricante") << "F2"
                                << QStringList {"&lt;b&gt;Zeta&lt;/b&gt; &amp; &quot;100%&quot;\n<b>Email</b>: "
                                                "z&lt;z&gt;@x.com",
                                                "Eletro Sul Ltda"};
    QTest::newRow("Fornecedor") << "F3" << QStringList {"Eletro Sul Ltda"};
    QTest::newRow("Cliente") << "C2"
                             << QStringList {"Ana Paula", "Ângela Souza\n<b>Email</b>: angela@exemplo.com",
                                             "Úrsula Dias"};
}

void TestFrmAgenda::impressao()
{
    QFETCH(QString, item);
    QFETCH(QStringList, nomes);
    PreviewContado preview;
    setReportInteraction(&preview);
    auto f = Abrir();
    f->EdtBuscaContato->setText(QStringLiteral("ana"));
    QTest::keyClick(f->EdtBuscaContato, Qt::Key_Return); // the printout ignores the list's filter
    Acao(*f, qPrintable(item))->trigger();
    QCOMPARE(preview.vezes, 1);
    QVERIFY(Respostas().chamadas.isEmpty());
    const ReportDataset &ds = dtmPrincipal().VTAgenda;
    // The three fields are NOME, TELEFONE and TIPO, all read below.
    QCOMPARE(ds.fieldCount(), 3);
    QStringList lidos;
    for (int i = 0; i < ds.rowCount(); ++i)
        lidos << ds.value(i, QStringLiteral("NOME")).toString();
    QCOMPARE(lidos, nomes);
    Report &r = dtmPrincipal().FrxGeral;
    // With no logo configured, the plain template is the one loaded.
    QCOMPARE(QFileInfo(r.fileName()).fileName(), QStringLiteral("relatorio_agenda.tvx"));
    QVERIFY(r.pageCount() >= 1);
    // The row numbers used below are those of the full list, which only C1 prints.
    if (item == QLatin1String("C1")) {
        int angela = 0;
        // Finds Ângela's position in the expected names, here 2. It is valid for the dataset as
        // well, since both lists were just found equal.
        while (angela < nomes.size() && !nomes.at(angela).startsWith(QStringLiteral("Ângela")))
            ++angela;
        QCOMPARE(ds.value(angela, QStringLiteral("TELEFONE")).toString(),
                 QStringLiteral("(11) 99999-0001 - VIVO (CELULAR)\n(11) 3333-0002 - VIVO (CELULAR)"));
        QCOMPARE(ds.value(angela, QStringLiteral("TIPO")).toString(), QStringLiteral("CLIENTE\nFUNCIONÁRIO"));
        // Row 1 is Ana Paula, stored without a phone; row 4 is Eletro Sul, with two roles on
        // separate lines.
        QCOMPARE(ds.value(1, QStringLiteral("TELEFONE")).toString(), QStringLiteral("Não Informado"));
        QCOMPARE(ds.value(4, QStringLiteral("TIPO")).toString(), QStringLiteral("FABRICANTE\nFORNECEDOR"));
        r.renderPage(0, 110).save(PastaSaidaTestes() + QStringLiteral("/relatorio_agenda.png"));
    }
}

void TestFrmAgenda::impressaoSemDados()
{
    // Hides the clients and leaves the others in the book, so the notice must depend on the role
    // being printed and not on the whole book being empty.
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET mostrarAgenda = 0 WHERE ID IN (SELECT pessoaID FROM tb_Cliente)"));
    PreviewContado preview;
    setReportInteraction(&preview);
    auto f = Abrir();
    f->C2->trigger();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Relatório|Não há dados para emissão de relatório."));
    QCOMPARE(preview.vezes, 0);
}

void TestFrmAgenda::impressaoComLogo()
{
    // The apostrophes here and in the company name must survive the quoting of report variables;
    // the checks undo it with Report::unquote().
    ConfigSys().ImgLogo = QStringLiteral("logo d'Ávila.png");
    // The folder ends in a slash because the expected path is folder and file name simply joined.
    ConfigSys().DiretorioImgLogotipo = m_pasta->caminho() + QStringLiteral("/logo/");
    ConfigSys().NomeMontadora = QStringLiteral("Montadora d'Ávila");
    ConfigSys().Cabecalho = QStringLiteral("Rua A, 1\nCampinas");
    ConfigSys().LogoEsquerda = 1;
    PreviewContado preview;
    setReportInteraction(&preview);
    auto f = Abrir();
    f->F3->trigger();
    QCOMPARE(preview.vezes, 1);
    Report &r = dtmPrincipal().FrxGeral;
    // A configured logo selects another template than the one impressao() expects.
    QCOMPARE(QFileInfo(r.fileName()).fileName(), QStringLiteral("relatorio_agenda_logotipo.tvx"));
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("IMG_LOGO")).toString()),
             m_pasta->caminho() + QStringLiteral("/logo/logo d'Ávila.png"));
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("NOME_MONTADORA")).toString()),
             QStringLiteral("Montadora d'Ávila"));
    QCOMPARE(r.variable(QStringLiteral("INFO_MONTADORA")).toString(), QStringLiteral("Rua A, 1\nCampinas"));
    QCOMPARE(r.variable(QStringLiteral("IMG_LEFT")).toInt(), 1);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc code has to be included after it.
TAVOLITE_TEST_MAIN(TestFrmAgenda)
#include "tst_frmagenda.moc"
