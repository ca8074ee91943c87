/*
 * Tests the four person lists (clients, suppliers, manufacturers and employees) by driving them as
 * a user would and checking the grid, the messages and the rows left in the database. A typical
 * test stores people through their entities, opens a list by its registered name, then types,
 * selects or clicks and compares the result. Message boxes and modal dialogs are answered from
 * scripts held in Respostas() and Modais(), which also record what was shown, so an answer must be
 * set before the click that needs it. The logged user is shared state too: init logs in a user
 * with the full set of person rights, who is also an employee and so counts in the employees list.
 */
#include "core/forms/frmListagemGenerico.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/Database.h"
#include "registries/forms/uParamCadastroPessoa.h"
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

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Names under which the lists are registered. The tests also compare against them to pick a column
// index or a role, so they serve as keys as well as form names.
const QString Clientes = QStringLiteral("TFormListagemClientes");
const QString Fornecedores = QStringLiteral("TFormListagemFornecedores");
const QString Fabricantes = QStringLiteral("TFormListagemFabricantes");
const QString Funcionarios = QStringLiteral("TFormListagemFuncionario");

// Runs one statement on the test database. The id is bound only when the text has an :ID
// parameter, so the same helper serves updates, inserts and schema changes, and the default 0 goes
// unused for those without it.
void Executar(const QString &sql, int id = 0)
{
    Statement st(Database::named(QStringLiteral("BD")), sql);
    if (st.hasParameter(QStringLiteral("ID")))
        st.bind(QStringLiteral("ID"), id);
    st.exec();
}

// A person of a role stored through its entity, as the record forms do; answers its id.
int GravarPessoa(const QString &papel, const QString &nome, const QString &tipo = QStringLiteral("PF"),
                 const QString &documento = QString(), bool ativo = true, const QString &fantasia = QString())
{
    // Any role other than the three named ones yields an employee, and tipo is then ignored. In
    // the other branches every tipo except "PF" gives the legal person class. The first arm is
    // spelled as unique_ptr<TPessoa> so that both arms of the conditional share a type.
    std::unique_ptr<TPessoa> e;
    if (papel == QLatin1String("cliente"))
        e = tipo == QLatin1String("PF") ? std::unique_ptr<TPessoa>(new TClientePF) : std::make_unique<TClientePJ>();
    else if (papel == QLatin1String("fornecedor"))
        e = tipo == QLatin1String("PF") ? std::unique_ptr<TPessoa>(new TFornecedorPF)
                                        : std::make_unique<TFornecedorPJ>();
    else if (papel == QLatin1String("fabricante"))
        e = tipo == QLatin1String("PF") ? std::unique_ptr<TPessoa>(new TFabricantePF)
                                        : std::make_unique<TFabricantePJ>();
    else
        e = std::make_unique<TFuncionario>();
    e->Nome = nome;
    e->Ativo = ativo;
    // The class of the object decides which fields are filled, not tipo, because an employee is
    // built without looking at tipo.
    if (auto *pf = dynamic_cast<TPessoaFisica *>(e.get())) {
        pf->CPF = documento;
        pf->Sexo = QStringLiteral("M");
    }
    // The trade name only reaches a legal person; for a natural person the fantasia argument is
    // dropped.
    if (auto *pj = dynamic_cast<TPessoaJuridica *>(e.get())) {
        pj->CNPJ = documento;
        pj->NomeFantasia = fantasia;
    }
    // QVERIFY returns without a value and so cannot be used in a function that answers an int; a
    // failed save therefore ends the whole run here.
    if (!e->Salvar(false))
        qFatal("pessoa de teste não gravada");
    // The person just saved has the highest ID, which holds as long as nothing else inserts a
    // person between Salvar and this query.
    return ValorSQL(QStringLiteral("SELECT MAX(ID) FROM tb_Pessoa")).toInt();
}

// Creates a list through the form registry, shows it and hands it to the caller, who owns it.
// Answers null when the dialog created under that name is not a person list.
std::unique_ptr<TFormListagemGenerico> AbrirLista(const QString &nome)
{
    // The dialog stays owned by d until the cast has succeeded, so a form of another class is
    // destroyed on the early return. Only then does release() pass the same object on to the typed
    // pointer.
    std::unique_ptr<QDialog> d = CriarFormulario(nome, nullptr);
    auto *lista = qobject_cast<TFormListagemGenerico *>(d.get());
    if (!lista)
        return nullptr;
    d.release();
    lista->show();
    return std::unique_ptr<TFormListagemGenerico>(lista);
}

// Texts of one column from top to bottom. A cell without an item gives an empty string, so the
// result has as many entries as the grid has rows and can be compared as a whole.
QStringList ColunaTextos(const QTableWidget *grid, int col)
{
    QStringList r;
    for (int row = 0; row < grid->rowCount(); ++row)
        r << (grid->item(row, col) ? grid->item(row, col)->text() : QString());
    return r;
}

// Searches as the user does: choose the kind of search, fill the box, press Return. Setting the
// text alone runs nothing, and tipo must match an entry of the combo exactly, since findText
// answers -1 otherwise.
void Buscar(TFormListagemGenerico &f, const QString &tipo, const QString &texto)
{
    f.CombTipoBusca->setCurrentIndex(f.CombTipoBusca->findText(tipo));
    f.EdtBusca->setText(texto);
    QTest::keyClick(f.EdtBusca, Qt::Key_Return);
}

// Selects the row whose first column holds this id. It sees only the rows loaded in the grid, so a
// false result also serves the tests as proof that a person has left the list.
bool Selecionar(TFormListagemGenerico &f, int id)
{
    for (int row = 0; row < f.NxGridListagem->rowCount(); ++row)
        if (f.NxGridListagem->item(row, 0)->text().toInt() == id) {
            f.NxGridListagem->selectRow(row);
            return true;
        }
    return false;
}

// Every message shown, as "title / text".
QStringList Mensagens()
{
    // The record keeps growing until Respostas().Limpar(), so a test that compares the whole list
    // after several actions has to clear it in between.
    QStringList r;
    for (const MsgRegistrada &m : Respostas().chamadas)
        r << m.titulo + QStringLiteral(" / ") + m.mensagem;
    return r;
}

// Logs in a user holding exactly these rights (none: nothing); answers the person id.
int Logar(const QString &usuario, const QList<TPermissaoAcesso> &direitos, bool adminMaster = false)
{
    // The permission text has one character per right, placed at the numeric value of the enum: a
    // right whose value is 5 turns the sixth character into '1' and the rest stay '0'.
    QString permissao(TLoginAcesso::QtdePermissao(), QLatin1Char('0'));
    for (TPermissaoAcesso d : direitos)
        permissao[int(d)] = QLatin1Char('1');
    // The login is backed by a stored person, which is why there is an id to answer and why each
    // call adds one more row to the employees list.
    return EntrarTeste(usuario, QStringLiteral("senha"), permissao, adminMaster).PessoaID;
}

// Include, edit and delete for each of the four roles. The list is built on the first call and
// shared afterwards.
const QList<TPermissaoAcesso> &TodosDireitosPessoas()
{
    static const QList<TPermissaoAcesso> d {paClienteIncluir,     paClienteEditar,     paClienteDeletar,
                                            paFornecedorIncluir,  paFornecedorEditar,  paFornecedorDeletar,
                                            paFabricanteIncluir,  paFabricanteEditar,  paFabricanteDeletar,
                                            paFuncionarioIncluir, paFuncionarioEditar, paFuncionarioDeletar};
    return d;
}

// A record form standing in for the role forms: records what the list passed.
class TFormCadastroTeste : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    // Filled when the list opens the form; a test's modal handler may then change it before the
    // dialog closes.
    TParamCadastroPessoa Param;
};

// Registers the test form under the name of a role's record form. cleanup removes only
// TFormCliente and TFormFuncionario, so registering another name here would leave it in place for
// the tests that follow.
void RegistrarCadastroTeste(const QString &nome)
{
    // The first function copies the parameters into the form before it is shown, the second copies
    // back afterwards. Only RegistroAlterado travels back, and that flag is what makes the list
    // reload in abreCadastro.
    RegistrarFormulario<TFormCadastroTeste, TParamCadastroPessoa>(
        nome, [](TFormCadastroTeste &f, const TParamCadastroPessoa &p) { f.Param = p; },
        [](const TFormCadastroTeste &f, TParamCadastroPessoa &p) { p.RegistroAlterado = f.Param.RegistroAlterado; });
}

} // namespace

// Qt Test runs init and cleanup around each data row, not just around each function, so every row
// starts with a new PastaTeste and one logged employee.
class TstFrmListagemPessoas : public QObject
{
    Q_OBJECT

private:
    // Lives exactly as long as one test or data row: created in init, destroyed at the end of
    // cleanup.
    std::unique_ptr<PastaTeste> m_pasta;

private slots:
    // Runs once before the first test; without this registration CriarFormulario would have no
    // list to create by name.
    void initTestCase() { RegistrarFormulariosCadastros(); }

    // The new PastaTeste has to exist before the login, because logging in already stores a
    // person. cleanup goes the other way round and drops the user first.
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        Logar(QStringLiteral("gerente"), TodosDireitosPessoas());
    }

    // Also runs after a failed test, which is why the test forms are removed here and not at the
    // end of each test. A form left registered would change which buttons are enabled in a later
    // test.
    void cleanup()
    {
        UsuarioLogado().Limpar();
        RemoverFormulario(QStringLiteral("TFormCliente"));
        RemoverFormulario(QStringLiteral("TFormFuncionario"));
        m_pasta.reset();
    }

    // One row per list. Titles, search kinds and headers are compared character by character,
    // leading spaces included.
    void abreCadaLista_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("tipos");
        QTest::addColumn<QStringList>("colunas");
        // Six columns, so the name sits at index 4; the employees list has five and its name at
        // index 2. Other tests read the name by these indexes, so a change in column order has to
        // be carried over to them.
        const QStringList pessoa {QStringLiteral("ID"),
                                  QString(),
                                  QStringLiteral("Tipo"),
                                  QStringLiteral(" CPF / CNPJ"),
                                  QStringLiteral(" Nome / Razão Social"),
                                  QString()};
        const QStringList tipos {QStringLiteral("Nome"), QStringLiteral("Nome Fantasia"), QStringLiteral("CPF / CNPJ")};
        QTest::newRow("clientes") << Clientes << "FormListagemClientes"
                                  << "Listagem de Clientes" << tipos << pessoa;
        QTest::newRow("fornecedores") << Fornecedores << "FormListagemFornecedores"
                                      << "Listagem de Fornecedores" << tipos << pessoa;
        QTest::newRow("fabricantes") << Fabricantes << "FormListagemFabricantes"
                                     << "Listagem de Fabricantes" << tipos << pessoa;
        QTest::newRow("funcionarios") << Funcionarios << "FormListagemFuncionario"
                                      << "Listagem de Funcionários"
                                      << QStringList {QStringLiteral("Nome"), QStringLiteral("CPF")}
                                      << QStringList {QStringLiteral("ID"), QString(),
                                                      QStringLiteral(" Nome Funcionáro"), QStringLiteral(" Cargo"),
                                                      QString()};
    }

    void abreCadaLista()
    {
        QFETCH(QString, formulario);
        QFETCH(QString, nome);
        QFETCH(QString, titulo);
        QFETCH(QStringList, tipos);
        QFETCH(QStringList, colunas);
        // One person of each role is stored, so a list that failed to filter by its own role would
        // show more rows than expected.
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Ação Elétrica Ltda"), QStringLiteral("PJ"),
                     QStringLiteral("12345678000199"));
        // This supplier is inactive and must still be listed: the expected count for the suppliers
        // is 1.
        GravarPessoa(QStringLiteral("fornecedor"), QStringLiteral("José da Conceição"), QStringLiteral("PF"),
                     QStringLiteral("12345678909"), false);
        GravarPessoa(QStringLiteral("fabricante"), QStringLiteral("Quadros Brasil"), QStringLiteral("PJ"));
        GravarPessoa(QStringLiteral("funcionario"), QStringLiteral("Maria Souza"));

        auto f = AbrirLista(formulario);
        QVERIFY(f);
        QCOMPARE(f->objectName(), nome);
        QCOMPARE(f->windowTitle(), titulo);
        QCOMPARE(f->HelpContext, 190);
        QStringList itens;
        for (int i = 0; i < f->CombTipoBusca->count(); ++i)
            itens << f->CombTipoBusca->itemText(i);
        QCOMPARE(itens, tipos);
        QStringList cabecalhos;
        for (int c = 0; c < f->NxGridListagem->columnCount(); ++c)
            cabecalhos << f->NxGridListagem->horizontalHeaderItem(c)->text();
        QCOMPARE(cabecalhos, colunas);
        // The hidden column is the last one in both layouts: index 5 for clients, suppliers and
        // manufacturers, index 4 for employees.
        QVERIFY(f->NxGridListagem->isColumnHidden(f->NxGridListagem->columnCount() - 1));
        // The employees list also shows the logged user.
        const bool funcionarios = formulario == Funcionarios;
        QCOMPARE(f->NxGridListagem->rowCount(), funcionarios ? 2 : 1);
        // The total is worded by number: "1 registro", "2 registros", and "Nenhum registro" for
        // none, which teclaComumNaoBusca checks.
        QCOMPARE(f->LblTotal->text(),
                 funcionarios ? QStringLiteral("Total: 2 registros") : QStringLiteral("Total: 1 registro"));
        // Novo and Editar are available exactly while the role's record form is registered.
        const QString cadastro = formulario.contains(QStringLiteral("Cliente")) ? QStringLiteral("TFormCliente")
            : formulario.contains(QStringLiteral("Fornecedor"))                 ? QStringLiteral("TFormFornecedor")
            : formulario.contains(QStringLiteral("Fabricante"))                 ? QStringLiteral("TFormFabricante")
                                                                                : QStringLiteral("TFormFuncionario");
        QCOMPARE(f->BtnNovo->isEnabled(), FormularioRegistrado(cadastro));
        QCOMPARE(f->BtnEditar->isEnabled(), FormularioRegistrado(cadastro));
        QVERIFY(FormularioRegistrado(formulario)); // so the main window's command is available
        // Keeps a picture of each list in the output folder. The result of save is not checked, so
        // a picture that cannot be written does not fail the test.
        f->grab().save(PastaSaidaTestes() + QStringLiteral("/") + formulario + QStringLiteral(".png"));
    }

    // Checks order, document format and the marking of inactive people. The legal person is stored
    // first and the inactive natural person second, so with the newest on top row 0 is José and
    // row 1 is Ação Elétrica.
    void colunasPessoa()
    {
        const int pj = GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Ação Elétrica Ltda"),
                                    QStringLiteral("PJ"), QStringLiteral("12345678000199"));
        const int pf = GravarPessoa(QStringLiteral("cliente"), QStringLiteral("José da Conceição"),
                                    QStringLiteral("PF"), QStringLiteral("12345678909"), false);
        auto f = AbrirLista(Clientes);
        QTableWidget *g = f->NxGridListagem;
        QCOMPARE(ColunaTextos(g, 0), (QStringList {QString::number(pf), QString::number(pj)})); // newest first
        QCOMPARE(ColunaTextos(g, 2), (QStringList {QStringLiteral("PF"), QStringLiteral("PJ")}));
        // Documents are stored as bare digits and punctuated for display by their kind:
        // 12345678909 becomes 123.456.789-09 and 12345678000199 becomes 12.345.678/0001-99.
        QCOMPARE(ColunaTextos(g, 3),
                 (QStringList {QStringLiteral("123.456.789-09"), QStringLiteral("12.345.678/0001-99")}));
        // The arguments after the grid are the column, then the row. Column 1 has no header text
        // and carries a number: 26 in the row of the natural person, 27 in that of the legal
        // person.
        QCOMPARE(CelulaInteiro(g, 1, 0), 26);
        QCOMPARE(CelulaInteiro(g, 1, 1), 27);
        // The inactive person is red and bold in every column; the active one is not.
        for (int c = 0; c < g->columnCount(); ++c) {
            // The loop includes the hidden last column, so the list must create an item for every
            // cell; an empty one would be a null pointer here.
            QCOMPARE(g->item(0, c)->foreground().color(), QColor(Qt::red));
            QVERIFY(g->item(0, c)->font().bold());
            QVERIFY(g->item(1, c)->foreground().color() != QColor(Qt::red));
        }
        // A search result keeps the inactive mark.
        Buscar(*f, QStringLiteral("Nome"), QStringLiteral("jose"));
        // "jose" finds "José da Conceição" because the name search ignores both case and accents.
        // The one row left is the inactive person, whose colour is then checked again.
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(g->item(0, 4)->foreground().color(), QColor(Qt::red));
    }

    // Each row gives a list, a search kind, the typed text and the exact names expected, in grid
    // order. All rows run against the same people, stored in busca.
    void busca_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("nomes");
        const QString c = Clientes;
        QTest::newRow("sem acento") << c << "Nome"
                                    << "ACAO" << QStringList {"Ação Elétrica Ltda"};
        QTest::newRow("acento digitado") << c << "Nome"
                                         << "AÇÃO" << QStringList {"Ação Elétrica Ltda"};
        QTest::newRow("parte do nome") << c << "Nome"
                                       << "ELETRI" << QStringList {"Ação Elétrica Ltda"};
        // A percent sign is looked up as a character. Taken as an SQL LIKE wildcard it would match
        // every client instead of the one with "10%" in the name.
        QTest::newRow("porcento") << c << "Nome"
                                  << "%" << QStringList {"Desconto 10% Ltda"};
        // The same for the underscore, which as a LIKE wildcard would match any single character
        // and so any name that is not empty.
        QTest::newRow("sublinhado") << c << "Nome"
                                    << "_" << QStringList {"Linha_Um"};
        QTest::newRow("aspas simples") << c << "Nome"
                                       << "D'ÁVILA" << QStringList {"Pedro D'Ávila"};
        QTest::newRow("polegada") << c << "Nome"
                                  << "3/4\"" << QStringList {"Tubo 3/4\" Ltda"};
        // The quote and the SQL words after it are searched for as plain text. No name contains
        // them, so the list is empty instead of showing all clients.
        QTest::newRow("injeção") << c << "Nome"
                                 << "' OR 1=1 --" << QStringList {};
        QTest::newRow("nada") << c << "Nome"
                              << "INEXISTENTE" << QStringList {};
        // The search looks at the trade name "Brilho Ação", while the grid still shows the
        // person's main name.
        QTest::newRow("fantasia") << c << "Nome Fantasia"
                                  << "BRILHO" << QStringList {"Ação Elétrica Ltda"};
        QTest::newRow("cnpj") << c << "CPF / CNPJ"
                              << "12345678000199" << QStringList {"Ação Elétrica Ltda"};
        // Punctuation typed in a document is ignored: 12.345.678/0001-99 finds the stored
        // 12345678000199.
        QTest::newRow("cnpj formatado") << c << "CPF / CNPJ"
                                        << "12.345.678/0001-99" << QStringList {"Ação Elétrica Ltda"};
        QTest::newRow("cpf") << c << "CPF / CNPJ"
                             << "12345678909" << QStringList {"Pedro D'Ávila"};
        // A CNPJ may contain letters, so cleaning the typed text must not reduce it to digits:
        // 12ABC34501DE35 has to survive whole.
        QTest::newRow("cnpj alfanumérico") << c << "CPF / CNPJ"
                                           << "12ABC34501DE35" << QStringList {"Nova Era Ltda"};
        // Both rules together: 12.abc.345/01de-35 loses its punctuation and is matched as
        // 12ABC34501DE35.
        QTest::newRow("cnpj alfanumérico formatado minúsculo") << c << "CPF / CNPJ"
                                                               << "12.abc.345/01de-35" << QStringList {"Nova Era Ltda"};
        // Ten of the eleven digits of a stored CPF find nothing. Documents are matched whole,
        // unlike names, where a part is enough.
        QTest::newRow("cpf parcial") << c << "CPF / CNPJ"
                                     << "1234567890" << QStringList {};
        QTest::newRow("funcionário nome") << Funcionarios << "Nome"
                                          << "CONCEICAO" << QStringList {"José Conceição"};
        QTest::newRow("funcionário cpf") << Funcionarios << "CPF"
                                         << "98765432100" << QStringList {"José Conceição"};
        QTest::newRow("funcionário cpf hostil") << Funcionarios << "CPF"
                                                << "%" << QStringList {};
        // An empty text goes back to the full list instead of searching. It runs on the suppliers,
        // where only one person is expected.
        QTest::newRow("vazio lista tudo") << Fornecedores << "Nome"
                                          << "" << QStringList {"Só Fornecedor"};
    }

    void busca()
    {
        QFETCH(QString, formulario);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QStringList, nomes);
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Ação Elétrica Ltda"), QStringLiteral("PJ"),
                     QStringLiteral("12345678000199"), true, QStringLiteral("Brilho Ação"));
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Desconto 10% Ltda"));
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Linha_Um"));
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Pedro D'Ávila"), QStringLiteral("PF"),
                     QStringLiteral("12345678909"));
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Tubo 3/4\" Ltda"));
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Nova Era Ltda"), QStringLiteral("PJ"),
                     QStringLiteral("12ABC34501DE35"));
        GravarPessoa(QStringLiteral("fornecedor"), QStringLiteral("Só Fornecedor"));
        const int func = GravarPessoa(QStringLiteral("funcionario"), QStringLiteral("José Conceição"));
        // José was stored without a document, so his CPF is written straight into the table for
        // the employee CPF rows.
        Executar(QStringLiteral("UPDATE tb_Pessoa_Fisica SET cpf = '98765432100' WHERE pessoaID = :ID"), func);

        auto f = AbrirLista(formulario);
        Buscar(*f, tipo, texto);
        const int colNome = formulario == Funcionarios ? 2 : 4;
        QCOMPARE(ColunaTextos(f->NxGridListagem, colNome), nomes);
        // Search mode depends on there being a text, not on a match: it stays on for a search that
        // finds nobody and is off for the empty text.
        QCOMPARE(f->ModoBusca, !texto.isEmpty());
        // A search without a result, or with quotes and wildcards in it, shows no message box.
        QVERIFY(Respostas().chamadas.isEmpty());
    }

    // Typing alone leaves the grid as it was; Return applies the text, and Return on an emptied
    // box brings the whole list back.
    void teclaComumNaoBusca()
    {
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Alfa"));
        auto f = AbrirLista(Clientes);
        QTest::keyClicks(f->EdtBusca, QStringLiteral("zzz"));
        QCOMPARE(f->NxGridListagem->rowCount(), 1);
        QCOMPARE(f->EdtBusca->text(), QStringLiteral("ZZZ")); // the box forces upper case
        QTest::keyClick(f->EdtBusca, Qt::Key_Return);
        QCOMPARE(f->NxGridListagem->rowCount(), 0);
        QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: Nenhum registro"));
        f->EdtBusca->clear();
        QTest::keyClick(f->EdtBusca, Qt::Key_Return);
        QCOMPARE(f->NxGridListagem->rowCount(), 1);
    }

    // Stores 120 clients and walks through pages of 50. With the newest first, page 1 holds 120 to
    // 071, page 2 holds 070 to 021 and page 3 the last 20, from 020 to 001.
    void paginas()
    {
        {
            Database &db = Database::named(QStringLiteral("BD"));
            // One transaction around all the saves spares a commit per person. It is committed and
            // its block closed before the list is opened.
            Transaction tx(db);
            for (int i = 1; i <= 120; ++i)
                GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0')));
            tx.commit();
        }
        auto f = AbrirLista(Clientes);
        QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 120 registros"));
        QCOMPARE(f->CombPagina->count(), 3);
        QCOMPARE(f->NxGridListagem->rowCount(), 50);
        QCOMPARE(f->NxGridListagem->item(0, 4)->text(), QStringLiteral("Cliente 120"));
        // A page jumped to, then the one before it and the first again.
        for (const auto &[pagina, linhas, primeiro] :
             {std::tuple {3, 20, QStringLiteral("Cliente 020")}, std::tuple {2, 50, QStringLiteral("Cliente 070")},
              std::tuple {1, 50, QStringLiteral("Cliente 120")}, std::tuple {2, 50, QStringLiteral("Cliente 070")}}) {
            // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
            // user, so the signal is emitted by hand. The combo counts from 0 and the pages from
            // 1.
            f->CombPagina->setCurrentIndex(pagina - 1);
            emit f->CombPagina->activated(pagina - 1);
            QCOMPARE(f->PaginaAtual, pagina);
            QCOMPARE(f->NxGridListagem->rowCount(), linhas);
            QCOMPARE(f->NxGridListagem->item(0, 4)->text(), primeiro);
            QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 120 registros"));
        }
        // A search pages its own result and counts it once.
        Buscar(*f, QStringLiteral("Nome"), QStringLiteral("CLIENTE 0"));
        // Names 100 to 120 do not contain "CLIENTE 0", leaving 99 matches and so two pages: 099 to
        // 050, then 049 to 001.
        QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 99 registros"));
        QCOMPARE(f->CombPagina->count(), 2);
        // The combo's index is not set first, so the page has to come from the signal's argument:
        // index 1 is page 2, with 99 - 50 = 49 rows.
        emit f->CombPagina->activated(1);
        QCOMPARE(f->NxGridListagem->rowCount(), 49);
        QCOMPARE(f->NxGridListagem->item(0, 4)->text(), QStringLiteral("Cliente 049"));
        QCOMPARE(f->NxGridListagem->item(48, 4)->text(), QStringLiteral("Cliente 001"));
    }

    // Each row logs in a user with only the rights given and clicks one button. recusado tells
    // whether the click must be answered by the refusal message.
    void direitos_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QList<TPermissaoAcesso>>("direitos");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("recusado");
        using L = QList<TPermissaoAcesso>;
        QTest::newRow("editar sem deletar: deletar") << Clientes << L {paClienteEditar} << "BtnDeletar" << true;
        QTest::newRow("editar sem deletar: editar") << Clientes << L {paClienteEditar} << "BtnEditar" << false;
        QTest::newRow("sem incluir") << Clientes << L {paClienteEditar} << "BtnNovo" << true;
        QTest::newRow("incluir") << Clientes << L {paClienteIncluir} << "BtnNovo" << false;
        // The right to delete clients gives no right to delete suppliers: each list asks for its
        // own role's right.
        QTest::newRow("direito de outra lista") << Fornecedores << L {paClienteDeletar} << "BtnDeletar" << true;
        QTest::newRow("fabricante deletar") << Fabricantes << L {paFabricanteDeletar} << "BtnDeletar" << false;
        QTest::newRow("funcionário editar") << Funcionarios << L {paFuncionarioIncluir} << "BtnEditar" << true;
    }

    // Clicks one button as a user with few rights and tells refusal from permission by the title
    // of the first message.
    void direitos()
    {
        QFETCH(QString, formulario);
        QFETCH(QList<TPermissaoAcesso>, direitos);
        QFETCH(QString, botao);
        QFETCH(bool, recusado);
        // Novo and Editar are enabled only while the record form is registered, and a click on a
        // disabled button does nothing. The rows for suppliers and manufacturers only use Deletar,
        // so they need no form.
        RegistrarCadastroTeste(QStringLiteral("TFormCliente"));
        RegistrarCadastroTeste(QStringLiteral("TFormFuncionario"));
        GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Alfa"));
        GravarPessoa(QStringLiteral("fornecedor"), QStringLiteral("Beta"));
        GravarPessoa(QStringLiteral("fabricante"), QStringLiteral("Gama"));
        GravarPessoa(QStringLiteral("funcionario"), QStringLiteral("Delta"));
        UsuarioLogado().Limpar();
        Logar(QStringLiteral("restrito"), direitos);
        auto f = AbrirLista(formulario);
        // The employees here are gerente, Delta and restrito, stored in that order. The middle row
        // is Delta, so the rule against deleting oneself does not interfere.
        f->NxGridListagem->selectRow(formulario == Funcionarios ? 1 : 0);
        Respostas().Responder(msgRNao); // a delete allowed stops at the confirmation
        // An allowed Novo or Editar opens the test form, which this answer closes at once so that
        // click() returns.
        Modais().Responder(QDialog::Rejected);
        f->findChild<QPushButton *>(botao)->click();
        // An allowed delete also shows a message, its confirmation question, so the presence of a
        // message is not enough and the title has to be compared.
        const bool negado = !Respostas().chamadas.isEmpty()
            && Respostas().chamadas.first().titulo == QStringLiteral("Sem Permissão Acesso");
        QCOMPARE(negado, recusado);
        if (negado)
            QCOMPARE(Respostas().chamadas.first().mensagem,
                     QStringLiteral("Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais "
                                    "detalhes."));
        // A refused click uses up neither of the prepared answers, so they are dropped here before
        // they can reach another test.
        Respostas().Limpar();
        Modais().Limpar();
    }

    // The right is found from the form's name and an action number, where 0 is including and 1 is
    // editing. The name may be in capitals, and an unknown form or an action without a right gives
    // nullopt.
    void direitosPorNome()
    {
        QCOMPARE(TFormListagemGenerico::DireitoListagem(QStringLiteral("FormListagemOrcamento"), 2), std::nullopt);
        QCOMPARE(TFormListagemGenerico::DireitoListagem(QStringLiteral("FormListagemOrcamento"), 1),
                 std::optional(paOrcamentoEditar));
        QCOMPARE(TFormListagemGenerico::DireitoListagem(QStringLiteral("FORMLISTAGEMCR"), 0),
                 std::optional(paFinanceiroIncluir));
        QCOMPARE(TFormListagemGenerico::DireitoListagem(QStringLiteral("FormOutra"), 0), std::nullopt);
    }

    // Covers the ways to open the record form: Novo, a double-click and Enter. It checks what the
    // list passes to the form and what it does when the form returns.
    void abreCadastro()
    {
        RegistrarCadastroTeste(QStringLiteral("TFormCliente"));
        const int pj = GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Alfa"), QStringLiteral("PJ"));
        const int pf = GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Beta"));
        auto f = AbrirLista(Clientes);
        QVERIFY(f->BtnNovo->isEnabled());
        // One entry per opened form: status, person id and person type.
        QList<std::tuple<int, int, int>> abertos;
        // Prepares the answer for the next modal, so it is called again before each opening. The
        // handler runs after this function has returned, hence the copy of alterar; abertos
        // outlives it and is taken by reference.
        const auto registrar = [&](bool alterar) {
            Modais().Responder([&abertos, alterar](QDialog &d) {
                auto &c = static_cast<TFormCadastroTeste &>(d);
                abertos << std::tuple {c.Param.Status, c.Param.IDPessoa, int(c.Param.TipoPessoaSelecionada)};
                if (alterar) {
                    // Changes the name behind the list's back, so the new text can only appear in
                    // the grid if the list really reloads.
                    Executar(QStringLiteral("UPDATE tb_Pessoa SET nome = 'Alfa Alterado' WHERE tipoPessoa = 'PJ'"));
                    c.Param.RegistroAlterado = true;
                }
                // The form closes as rejected even after a change, so the reload has to follow
                // from RegistroAlterado and not from the dialog's result.
                c.reject();
            });
        };
        registrar(false);
        f->BtnNovo->click();
        // Status 0 is a new record; the edits below arrive with status 1 and the id and type of
        // the selected person.
        QCOMPARE(std::get<0>(abertos.last()), 0);

        // Editing by double-click: a changed record reloads the list and stays selected.
        registrar(true);
        QVERIFY(Selecionar(*f, pj));
        // Alfa was stored first and the newest comes on top, so it is in row 1; the signal has to
        // name the row that was just selected.
        emit f->NxGridListagem->cellDoubleClicked(1, 0);
        QCOMPARE(abertos.last(), (std::tuple {1, pj, int(tpPJ)}));
        QCOMPARE(f->NxGridListagem->item(1, 4)->text(), QStringLiteral("Alfa Alterado"));
        // The reload rebuilds the rows, so the list has to find the edited person again and select
        // it.
        QCOMPARE(LinhaSelecionada(f->NxGridListagem), 1);

        // Enter on the grid edits too.
        registrar(false);
        QVERIFY(Selecionar(*f, pf));
        QTest::keyClick(f->NxGridListagem, Qt::Key_Return);
        QCOMPARE(abertos.last(), (std::tuple {1, pf, int(tpPF)}));
        // Three openings in all, from Novo, the double-click and Enter; a key or click handled
        // twice would show up here.
        QCOMPARE(abertos.size(), 3);

        // Editar without a selection.
        f->NxGridListagem->clearSelection();
        f->BtnEditar->click();
        QCOMPARE(Mensagens().last(), QStringLiteral("Registro não selecionado / Defina um registro."));
    }

    // Deleting from a list removes that list's role, and the person goes only when no other role
    // is left. pessoaSai is therefore true just in the rows without other roles.
    void deletarPapelOuPessoa_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("papel");
        QTest::addColumn<QStringList>("outrosPapeis"); // role tables the person also holds
        QTest::addColumn<bool>("pessoaSai");
        QTest::newRow("cliente só cliente") << Clientes << "tb_Cliente" << QStringList {} << true;
        QTest::newRow("cliente que é fornecedor") << Clientes << "tb_Cliente" << QStringList {"tb_Fornecedor"} << false;
        QTest::newRow("fornecedor que é cliente")
            << Fornecedores << "tb_Fornecedor" << QStringList {"tb_Cliente"} << false;
        QTest::newRow("fabricante só fabricante") << Fabricantes << "tb_Fabricante" << QStringList {} << true;
        QTest::newRow("fabricante de três papéis")
            << Fabricantes << "tb_Fabricante" << QStringList {"tb_Cliente", "tb_Fornecedor"} << false;
        QTest::newRow("funcionário que é cliente")
            << Funcionarios << "tb_Funcionario" << QStringList {"tb_Cliente"} << false;
        QTest::newRow("funcionário só funcionário") << Funcionarios << "tb_Funcionario" << QStringList {} << true;
    }

    void deletarPapelOuPessoa()
    {
        QFETCH(QString, formulario);
        QFETCH(QString, papel);
        QFETCH(QStringList, outrosPapeis);
        QFETCH(bool, pessoaSai);
        const QHash<QString, QString> papeis {{"tb_Cliente", "cliente"},
                                              {"tb_Fornecedor", "fornecedor"},
                                              {"tb_Fabricante", "fabricante"},
                                              {"tb_Funcionario", "funcionario"}};
        const int id = GravarPessoa(papeis.value(papel), QStringLiteral("Alvo"));
        // The extra roles are bare rows pointing at the same person, which is enough for the
        // person to count as a holder of that role.
        for (const QString &outro : outrosPapeis)
            Executar(QStringLiteral("INSERT INTO %1 (pessoaID) VALUES (:ID)").arg(outro), id);
        // The phone belongs to the person and not to a role, so it must stay while the person
        // stays and go when the person goes.
        Executar(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, telefone) VALUES (:ID, '5555')"), id);
        if (papel == QLatin1String("tb_Funcionario"))
            GravarLoginTeste(id, QStringLiteral("alvo"), QStringLiteral("x"), QString());

        auto f = AbrirLista(formulario);
        QVERIFY(Selecionar(*f, id));
        Respostas().Responder(msgRSim);
        f->BtnDeletar->click();
        // Exactly two messages in this order: the question, answered with yes, and the
        // confirmation of success.
        QCOMPARE(
            Mensagens(),
            (QStringList {QStringLiteral("Deletar registro / Tem certeza que deseja deletar o registro %1?").arg(id),
                          QStringLiteral("Deletar registro / O registro foi deletado com sucesso.")}));
        const QString onde = QStringLiteral("pessoaID = %1").arg(id);
        QCOMPARE(ContarLinhas(papel, onde), 0);
        for (const QString &outro : outrosPapeis)
            QCOMPARE(ContarLinhas(outro, onde), 1);
        // Everything tied to the person follows pessoaSai: a client who is also a supplier keeps
        // the person, natural person and phone rows, and loses only tb_Cliente.
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa"), QStringLiteral("ID = %1").arg(id)), pessoaSai ? 0 : 1);
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa_Fisica"), onde), pessoaSai ? 0 : 1);
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Telefone_Pessoa"), onde), pessoaSai ? 0 : 1);
        // The login goes with the employee role, not with the person: it must be gone even for an
        // employee who stays on as a client.
        QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso"), QStringLiteral("funcionarioID = %1").arg(id)), 0);
        // The list was reloaded after the delete, so the id can no longer be found in the grid.
        QVERIFY(!Selecionar(*f, id));
    }

    // Each row names a table and the column in it that points at the person; one such reference is
    // enough to block the delete.
    void deletarRecusadoPorReferencia_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        const QList<std::pair<QString, QString>> refs {
            {"tb_Prod_Servico", "fabricanteID"}, {"tb_Prod_Servico", "fornecedorID"},
            {"tb_Conta_Bancaria", "pessoaID"},   {"tb_Contas_Pagar", "beneficiarioID"},
            {"tb_Contas_Receber", "pagadorID"},  {"tb_AdminMaster", "pessoaID"},
            {"tb_Orcamento", "funcRespOrcID"},   {"tb_Orcamento", "clienteID"}};
        // All eight references are tried from the clients list, even those that concern other
        // roles, such as fabricanteID: the check does not depend on the list from which the delete
        // is asked.
        for (const auto &[t, c] : refs)
            QTest::addRow("%s.%s", qPrintable(t), qPrintable(c)) << Clientes << t << c;
        QTest::newRow("fornecedor com conta") << Fornecedores << "tb_Conta_Bancaria"
                                              << "pessoaID";
        QTest::newRow("fabricante de produto") << Fabricantes << "tb_Prod_Servico"
                                               << "fabricanteID";
        QTest::newRow("funcionário que cadastrou") << Funcionarios << "tb_Pessoa"
                                                   << "funcRespPesID";
        QTest::newRow("funcionário de orçamento") << Funcionarios << "tb_Orcamento"
                                                  << "funcRespOrcID";
    }

    void deletarRecusadoPorReferencia()
    {
        QFETCH(QString, formulario);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        const QString papel = formulario == Clientes ? QStringLiteral("cliente")
            : formulario == Fornecedores             ? QStringLiteral("fornecedor")
            : formulario == Fabricantes              ? QStringLiteral("fabricante")
                                                     : QStringLiteral("funcionario");
        const int id = GravarPessoa(papel, QStringLiteral("Referenciado"));
        // A reference from another person needs a type and a name as well; for the other tables
        // the reference column alone is filled.
        if (tabela == QLatin1String("tb_Pessoa"))
            Executar(QStringLiteral("INSERT INTO tb_Pessoa (tipoPessoa, nome, funcRespPesID) VALUES ('PF', 'Outro', "
                                    ":ID)"),
                     id);
        else
            Executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (:ID)").arg(tabela, coluna), id);
        // Counted after the reference is in place, since in the tb_Pessoa case that reference is
        // itself one more person.
        const int pessoas = ContarLinhas(QStringLiteral("tb_Pessoa"));

        auto f = AbrirLista(formulario);
        QVERIFY(Selecionar(*f, id));
        // No answer is prepared because none is needed: the references are checked before the
        // confirmation, so the refusal is the only message.
        f->BtnDeletar->click();
        QCOMPARE(Mensagens(),
                 QStringList {QStringLiteral("Registrado vinculado / Desculpe, o registro não pode ser deletado, pois "
                                             "possui vínculos a outros registros do sistema.")});
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa")), pessoas);
        QVERIFY(Selecionar(*f, id));
    }

    // A delete the database refuses tells its reason; a reference check that fails is told as a
    // failure with its reason, never as a reference.
    void deletarComFalhaMostraMotivo()
    {
        const int id = GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Travado"));
        // The trigger makes SQLite abort the delete of any person. Its text is chosen by the test,
        // so finding it in the message proves that the database's own reason is passed on.
        Executar(QStringLiteral("CREATE TRIGGER tr_trava BEFORE DELETE ON tb_Pessoa "
                                "BEGIN SELECT RAISE(ABORT, 'exclusão bloqueada pelo teste'); END"));
        auto f = AbrirLista(Clientes);
        QVERIFY(Selecionar(*f, id));
        Respostas().Responder(msgRSim);
        f->BtnDeletar->click();
        QVERIFY2(Mensagens().last().startsWith(QStringLiteral("Erro / Ocorreu um erro ao deletar o registro.")),
                 qPrintable(Mensagens().last()));
        QVERIFY2(Mensagens().last().contains(QStringLiteral("exclusão bloqueada pelo teste")),
                 qPrintable(Mensagens().last()));
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa"), QStringLiteral("ID = %1").arg(id)), 1);

        Respostas().Limpar();
        // With the table renamed, the reference check itself fails. The person is still selected,
        // because the failed delete left the list as it was.
        Executar(QStringLiteral("ALTER TABLE tb_Orcamento RENAME TO tb_Orcamento_fora"));
        f->BtnDeletar->click();
        // A single message means that the delete stopped at the failed check, without asking for
        // confirmation.
        QCOMPARE(Mensagens().size(), 1);
        QVERIFY2(Mensagens().first().startsWith(
                     QStringLiteral("Erro / Não foi possível verificar os vínculos do registro.")),
                 qPrintable(Mensagens().first()));
        // The reason has to name the table the check could not read, as SQLite does in its error.
        QVERIFY2(Mensagens().first().contains(QStringLiteral("tb_Orcamento")), qPrintable(Mensagens().first()));
    }

    // Answering no leaves the record in place, and with nothing selected the user is told to
    // choose a record.
    void deletarNaoConfirmado()
    {
        const int id = GravarPessoa(QStringLiteral("cliente"), QStringLiteral("Fica"));
        auto f = AbrirLista(Clientes);
        QVERIFY(Selecionar(*f, id));
        Respostas().Responder(msgRNao);
        f->BtnDeletar->click();
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Cliente")), 1);
        f->NxGridListagem->clearSelection();
        f->BtnDeletar->click();
        QCOMPARE(Mensagens().last(), QStringLiteral("Registro não selecionado / Defina um registro."));
    }

    // Covers the rules about who may touch whom in the employees list, first as the AdminMaster
    // and then as an ordinary user holding all person rights.
    void funcionarioAdminMaster()
    {
        RegistrarCadastroTeste(QStringLiteral("TFormFuncionario"));
        UsuarioLogado().Limpar();
        // No single right is given, only the AdminMaster mark, so whatever this user may do below
        // comes from that mark.
        const int admin = Logar(QStringLiteral("admin"), {}, true);
        const int comum = GravarPessoa(QStringLiteral("funcionario"), QStringLiteral("Comum"));
        // GravarPessoa stores everyone with sexo 'M'; this changes it so that the number in column
        // 1 is checked for a woman.
        Executar(QStringLiteral("UPDATE tb_Pessoa_Fisica SET sexo = 'F' WHERE pessoaID = :ID"), comum);
        auto f = AbrirLista(Funcionarios);
        QVERIFY(Selecionar(*f, admin));
        // Row -1 stands for the selected row. The AdminMaster has 34 in this column and the female
        // employee 29.
        QCOMPARE(CelulaInteiro(f->NxGridListagem, 1, -1), 34);
        QVERIFY(Selecionar(*f, comum));
        QCOMPARE(CelulaInteiro(f->NxGridListagem, 1, -1), 29);
        f->grab().save(PastaSaidaTestes() + QStringLiteral("/TFormListagemFuncionario_admin.png"));

        // Nobody deletes himself; the AdminMaster edits himself.
        QVERIFY(Selecionar(*f, admin));
        f->BtnDeletar->click();
        QCOMPARE(Mensagens(),
                 QStringList {QStringLiteral("Usuário Sistema / Você não pode deletar você mesmo, "
                                             "pois está logado.")});
        Modais().Responder(QDialog::Rejected);
        f->BtnEditar->click();
        // The AdminMaster's own record did open. This count is not cleared below, so it must still
        // be 1 after the next user's refused edit.
        QCOMPARE(Modais().abertos.size(), 1);

        // Another user neither edits nor deletes the AdminMaster, and cannot delete himself.
        Respostas().Limpar();
        UsuarioLogado().Limpar();
        // This user holds every person right, so the refusals that follow come from the
        // AdminMaster rule and not from a lack of rights.
        const int outro = Logar(QStringLiteral("outro"), TodosDireitosPessoas());
        // The list stays open across the change of user; loading the page again brings the newly
        // stored employee into the grid.
        f->CarregarPagina(1);
        QVERIFY(Selecionar(*f, admin));
        f->BtnEditar->click();
        f->BtnDeletar->click();
        const QString msgAdmin
            = QStringLiteral("Usuário Sistema / Você não tem permissão para esta ação, pois o mesmo é um AdminMaster.");
        // One refusal for Editar and one for Deletar, with neither a confirmation question nor an
        // opened form.
        QCOMPARE(Mensagens(), (QStringList {msgAdmin, msgAdmin}));
        QCOMPARE(Modais().abertos.size(), 1);
        QVERIFY(Selecionar(*f, outro));
        Respostas().Limpar();
        f->BtnDeletar->click();
        QCOMPARE(Mensagens(),
                 QStringList {QStringLiteral("Usuário Sistema / Você não pode deletar você mesmo, "
                                             "pois está logado.")});
        // Gerente from init, admin, Comum and outro: all four employees are still there after the
        // refused deletes.
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Funcionario")), 4);
    }
};

// Two classes in this source carry Q_OBJECT, so the generated .moc has to be included here, after
// both of them, or their meta-object code would not be linked.
TAVOLITE_TEST_MAIN(TstFrmListagemPessoas)
#include "tst_frmlistagempessoas.moc"
