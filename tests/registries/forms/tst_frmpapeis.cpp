/*
 * Checks the four person forms with one data-driven test: each row picks a form class, shows it
 * and compares its object name, window title and role check boxes. init() runs before each row and
 * cleanup() after it, so no row inherits the fixture or login of the one before. A row that passes
 * its checks also leaves a screenshot named after the form.
 */
#include "core/uControlesVisuais.h"
#include "registries/forms/frmCliente.h"
#include "registries/forms/frmFabricante.h"
#include "registries/forms/frmFornecedor.h"
#include "registries/forms/frmFuncionario.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QCheckBox>

// The four role forms only configure the person form: name, title and the roles they offer.
class TestFrmPapeis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The fixture comes first so that the login already runs inside it.
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    void cleanup() { m_pasta.reset(); }

    void papeis_data()
    {
        // A selector for the switch in papeis(), which must stay in step with these numbers.
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("itens");
        QTest::newRow("cliente") << 0 << "FormCliente"
                                 << "Cadastro de Cliente" << QStringList {"Fabricante", "Fornecedor"};
        QTest::newRow("fornecedor") << 1 << "FormFornecedor"
                                    << "Cadastro de Fornecedor" << QStringList {"Cliente", "Fabricante"};
        QTest::newRow("fabricante") << 2 << "FormFabricante"
                                    << "Cadastro de Fabricante" << QStringList {"Cliente", "Fornecedor"};
        // An empty list means that the role group must be hidden, not that it has no captions.
        QTest::newRow("funcionário") << 3 << "FormFuncionario"
                                     << "Cadastro de Funcionário" << QStringList();
    }

    void papeis()
    {
        QFETCH(int, papel);
        QFETCH(QString, nome);
        QFETCH(QString, titulo);
        QFETCH(QStringList, itens);
        std::unique_ptr<TFormCadGenPessoa> f;
        switch (papel) {
        case 0:
            f = std::make_unique<TFormCliente>();
            break;
        case 1:
            f = std::make_unique<TFormFornecedor>();
            break;
        case 2:
            f = std::make_unique<TFormFabricante>();
            break;
        default:
            f = std::make_unique<TFormFuncionario>();
            break;
        }
        // isVisible() is false for the children of a window that is not shown, so without this the
        // hidden-group check would pass for every form.
        f->show();
        QCOMPARE(f->objectName(), nome);
        QCOMPARE(f->windowTitle(), titulo);
        if (itens.isEmpty()) {
            QVERIFY(!f->ChkGrupRegistroTipo->isVisible());
        } else {
            // Compared by position: for the client form item 0 is "Fabricante" and item 1 is
            // "Fornecedor".
            QCOMPARE(f->ChkGrupRegistroTipo->Item(0)->text(), itens.at(0));
            QCOMPARE(f->ChkGrupRegistroTipo->Item(1)->text(), itens.at(1));
        }
        f->grab().save(PastaSaidaTestes() + QStringLiteral("/") + nome + QStringLiteral(".png"));
    }

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

TAVOLITE_TEST_MAIN(TestFrmPapeis)
#include "tst_frmpapeis.moc"
