/*
 * Tests a registry that creates and opens forms, and runs routines, by name. A form is registered
 * with a factory or with a parameter type and two functions, one that copies values into the form
 * before it runs and one that copies results back afterwards. AbrirFormulario runs the form, with
 * Modais() answering in place of a user, while CriarFormulario only builds it and hands it to the
 * caller. The registry and the prepared answers outlive a single test, so both are emptied after
 * each one.
 */
#include "core/forms/uFormulariosNucleo.h"
#include "core/uFormulariosRegistrados.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"

#include <QDialog>
#include <QPointer>

namespace {
// A type of its own, so that a dynamic_cast can tell it from a plain QDialog.
class TFormTeste : public QDialog
{
public:
    using QDialog::QDialog;
};

// A form of a "higher layer" with typed members, and what its opener passes and reads back.
class TFormComCampos : public QDialog
{
public:
    using QDialog::QDialog;
    int IDAtivo = 0;
    bool RegistroAlterado = false;
};
struct TParamTeste
{
    int IDAtivo = 0;
    bool RegistroAlterado = false;
};
// Has no fields because only its type matters: it stands for parameters the form was not
// registered with.
struct TParamOutro
{
};

void RegistrarComCampos()
{
    // Each field travels one way: IDAtivo only into the form, RegistroAlterado only out of it. A
    // change the form makes to its IDAtivo is not seen by the opener.
    RegistrarFormulario<TFormComCampos, TParamTeste>(
        "TFormComCampos", [](TFormComCampos &f, const TParamTeste &p) { f.IDAtivo = p.IDAtivo; },
        [](const TFormComCampos &f, TParamTeste &p) { p.RegistroAlterado = f.RegistroAlterado; });
}
} // namespace

class TestFormulariosRegistrados : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void semRegistroNadaAbre();
    void registrarCriarERemover();
    void registrarDeNovoSubstitui();
    void rotinas();
    void parametrosTipadosEntramESaem();
    void nomeOuTipoErradoFalhaAlto_data();
    void nomeOuTipoErradoFalhaAlto();
    void criarComParametros();
    void nucleoPodeSerChamadoDeNovo();
};

// Also runs after tests that registered no routine or whose routine removed itself, so removing an
// absent name has to be harmless.
void TestFormulariosRegistrados::cleanup()
{
    Modais().Limpar();
    for (const QString &n : FormulariosRegistrados())
        RemoverFormulario(n);
    RemoverRotina("rotina");
}

void TestFormulariosRegistrados::semRegistroNadaAbre()
{
    QVERIFY(!FormularioRegistrado("TFormNada"));
    // Creating an unknown form gives null, whereas opening one throws; callers of this function
    // must check the pointer.
    QVERIFY(!CriarFormulario("TFormNada", nullptr));
    QVERIFY(!RotinaRegistrada("nada"));
    // The value -1 stands for an unknown routine, so a routine should not use it as a result of
    // its own.
    QCOMPARE(ExecutarRotina("nada", nullptr), -1);
    RegistrarFormulario("TFormVazio", TFabricaFormulario()); // an empty factory registers nothing
    QVERIFY(!FormularioRegistrado("TFormVazio"));
}

void TestFormulariosRegistrados::registrarCriarERemover()
{
    RegistrarFormulario<TFormTeste>("TFormB");
    RegistrarFormulario<TFormTeste>("TFormA");
    // TFormB was registered first and is listed second, so the order is not that of registration.
    QCOMPARE(FormulariosRegistrados(), QStringList({"TFormA", "TFormB"}));
    QVERIFY(!FormularioRegistrado("tforma")); // names are exact

    QWidget pai;
    // A QPointer turns null when its object is destroyed, which shows whether the form really went
    // away.
    QPointer<QDialog> vista;
    {
        std::unique_ptr<QDialog> f = CriarFormulario("TFormA", &pai);
        QVERIFY(dynamic_cast<TFormTeste *>(f.get()));
        QCOMPARE(f->parentWidget(), &pai);
        vista = f.get();
    }
    // The form has a parent that is still alive here, yet it is gone: the unique_ptr deleted it,
    // and a QObject leaves its parent's child list when it is destroyed, so it is not deleted
    // twice.
    QVERIFY(vista.isNull()); // owned by the caller

    RemoverFormulario("TFormA");
    QVERIFY(!FormularioRegistrado("TFormA"));
    QVERIFY(!CriarFormulario("TFormA", nullptr));
    QVERIFY(FormularioRegistrado("TFormB"));
}

void TestFormulariosRegistrados::registrarDeNovoSubstitui()
{
    int primeira = 0;
    int segunda = 0;
    // Both factories refer to local variables, so they may only be called during this test;
    // cleanup drops them from the registry afterwards.
    RegistrarFormulario("TFormX", [&](QWidget *p) -> QDialog * {
        ++primeira;
        return new QDialog(p);
    });
    RegistrarFormulario("TFormX", [&](QWidget *p) -> QDialog * {
        ++segunda;
        return new QDialog(p);
    });
    QVERIFY(CriarFormulario("TFormX", nullptr));
    QCOMPARE(primeira, 0);
    QCOMPARE(segunda, 1);
    QCOMPARE(FormulariosRegistrados().size(), 1);
}

void TestFormulariosRegistrados::parametrosTipadosEntramESaem()
{
    RegistrarComCampos();
    QVERIFY(FormularioRegistrado("TFormComCampos"));
    // Starts at a value the opener never passes, so an answer that did not run cannot go
    // unnoticed.
    int vistoNoForm = -1;
    QWidget *pai = nullptr;
    // The answer runs between the two copy functions: it already sees IDAtivo as 17, and what it
    // sets in RegistroAlterado reaches p once the form closes.
    Modais().Responder([&](QDialog &d) {
        auto &f = dynamic_cast<TFormComCampos &>(d);
        vistoNoForm = f.IDAtivo;
        pai = f.parentWidget();
        f.RegistroAlterado = true;
        f.accept();
    });
    QWidget janela;
    TParamTeste p;
    p.IDAtivo = 17;
    QCOMPARE(AbrirFormulario("TFormComCampos", &janela, p), int(QDialog::Accepted));
    QCOMPARE(vistoNoForm, 17);
    QCOMPARE(pai, &janela);
    QVERIFY(p.RegistroAlterado);

    // A form without parameters is opened the same way.
    RegistrarFormulario<TFormTeste>("TFormA");
    // An answer can also be a bare result code, when the test does not need to touch the form.
    Modais().Responder(int(QDialog::Rejected));
    QCOMPARE(AbrirFormulario("TFormA", nullptr), int(QDialog::Rejected));
}

// The texts only choose a branch in the test below; "criar outro" is matched by none of the
// comparisons and takes the last one.
void TestFormulariosRegistrados::nomeOuTipoErradoFalhaAlto_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("nome ausente") << "ausente";
    QTest::newRow("outro tipo") << "outro";
    QTest::newRow("sem parametros") << "sem";
    QTest::newRow("criar sem parametros") << "criar";
    QTest::newRow("criar com outro tipo") << "criar outro";
}

// An opener whose form is missing, or that passes what the form does not take, fails at once
// instead of opening a form with its inputs silently left out.
void TestFormulariosRegistrados::nomeOuTipoErradoFalhaAlto()
{
    QFETCH(QString, caso);
    RegistrarComCampos();
    TParamTeste p;
    TParamOutro outro;
    if (caso == "ausente")
        QVERIFY_THROWS_EXCEPTION(EFormularioNaoRegistrado, AbrirFormulario("TFormNada", nullptr, p));
    else if (caso == "outro")
        QVERIFY_THROWS_EXCEPTION(EFormularioNaoRegistrado, AbrirFormulario("TFormComCampos", nullptr, outro));
    else if (caso == "sem")
        QVERIFY_THROWS_EXCEPTION(EFormularioNaoRegistrado, AbrirFormulario("TFormComCampos", nullptr));
    else if (caso == "criar")
        QVERIFY_THROWS_EXCEPTION(EFormularioNaoRegistrado, CriarFormulario("TFormComCampos", nullptr));
    else
        QVERIFY_THROWS_EXCEPTION(EFormularioNaoRegistrado, CriarFormulario("TFormComCampos", nullptr, outro));
    // The check comes before the form is run, so none was opened in any of the five cases.
    QVERIFY(Modais().abertos.isEmpty());
}

// A form made with its parameters, not run: what a test or a later opener drives itself; and
// the check of the type a name takes.
void TestFormulariosRegistrados::criarComParametros()
{
    RegistrarComCampos();
    QVERIFY(FormularioRegistradoCom<TParamTeste>("TFormComCampos"));
    // The parameter type must match the registered one. A form with parameters does not pass as
    // one without, and an unknown name gives false instead of throwing.
    QVERIFY(!FormularioRegistradoCom<TParamOutro>("TFormComCampos"));
    QVERIFY(!FormularioRegistradoCom<TSemParametros>("TFormComCampos"));
    QVERIFY(!FormularioRegistradoCom<TParamTeste>("TFormNada"));
    TParamTeste p;
    p.IDAtivo = 23;
    QWidget pai;
    // The copy into the form has already happened when it is returned, without it being shown.
    const std::unique_ptr<QDialog> f = CriarFormulario("TFormComCampos", &pai, p);
    QCOMPARE(dynamic_cast<TFormComCampos &>(*f).IDAtivo, 23);
    QCOMPARE(f->parentWidget(), &pai);
    QVERIFY(!f->isVisible());
    QVERIFY(Modais().abertos.isEmpty());
}

void TestFormulariosRegistrados::rotinas()
{
    QWidget pai;
    QWidget *recebido = nullptr;
    RegistrarRotina("rotina", [&](QWidget *p) {
        recebido = p;
        return 42;
    });
    QVERIFY(RotinaRegistrada("rotina"));
    QCOMPARE(ExecutarRotina("rotina", &pai), 42);
    QCOMPARE(recebido, &pai);

    // A routine that removes itself while running still finishes.
    RegistrarRotina("rotina", [](QWidget *) {
        // The entry disappears while its function is still running, so the function must stay
        // alive apart from the entry until it has returned 7.
        RemoverRotina("rotina");
        return 7;
    });
    QCOMPARE(ExecutarRotina("rotina", nullptr), 7);
    QVERIFY(!RotinaRegistrada("rotina"));
}

// Compares the list with itself after a second call, not with fixed names, so a new core form
// needs no change here.
void TestFormulariosRegistrados::nucleoPodeSerChamadoDeNovo()
{
    RegistrarFormulariosNucleo();
    const QStringList depois = FormulariosRegistrados();
    RegistrarFormulariosNucleo();
    QCOMPARE(FormulariosRegistrados(), depois);
}

TAVOLITE_TEST_MAIN(TestFormulariosRegistrados)
#include "tst_formulariosregistrados.moc"
