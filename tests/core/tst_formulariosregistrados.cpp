#include "core/forms/uFormulariosNucleo.h"
#include "core/uFormulariosRegistrados.h"
#include "tests/support/TesteApoio.h"

#include <QDialog>
#include <QPointer>

namespace {
class TFormTeste : public QDialog
{
public:
    using QDialog::QDialog;
};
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
    void nucleoPodeSerChamadoDeNovo();
};

void TestFormulariosRegistrados::cleanup()
{
    for (const QString &n : FormulariosRegistrados())
        RemoverFormulario(n);
    RemoverRotina("rotina");
}

void TestFormulariosRegistrados::semRegistroNadaAbre()
{
    QVERIFY(!FormularioRegistrado("TFormNada"));
    QVERIFY(!CriarFormulario("TFormNada", nullptr));
    QVERIFY(!RotinaRegistrada("nada"));
    QCOMPARE(ExecutarRotina("nada", nullptr), -1);
    RegistrarFormulario("TFormVazio", TFabricaFormulario()); // an empty factory registers nothing
    QVERIFY(!FormularioRegistrado("TFormVazio"));
}

void TestFormulariosRegistrados::registrarCriarERemover()
{
    RegistrarFormulario<TFormTeste>("TFormB");
    RegistrarFormulario<TFormTeste>("TFormA");
    QCOMPARE(FormulariosRegistrados(), QStringList({"TFormA", "TFormB"}));
    QVERIFY(!FormularioRegistrado("tforma")); // names are exact

    QWidget pai;
    QPointer<QDialog> vista;
    {
        std::unique_ptr<QDialog> f = CriarFormulario("TFormA", &pai);
        QVERIFY(dynamic_cast<TFormTeste *>(f.get()));
        QCOMPARE(f->parentWidget(), &pai);
        vista = f.get();
    }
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
        RemoverRotina("rotina");
        return 7;
    });
    QCOMPARE(ExecutarRotina("rotina", nullptr), 7);
    QVERIFY(!RotinaRegistrada("rotina"));
}

void TestFormulariosRegistrados::nucleoPodeSerChamadoDeNovo()
{
    RegistrarFormulariosNucleo();
    const QStringList depois = FormulariosRegistrados();
    RegistrarFormulariosNucleo();
    QCOMPARE(FormulariosRegistrados(), depois);
}

TAVOLITE_TEST_MAIN(TestFormulariosRegistrados)
#include "tst_formulariosregistrados.moc"
