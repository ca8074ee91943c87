/*
 * Checks the screen that offers the first choices of a new installation: register, point to a
 * shared folder or restore a backup. The actions behind the buttons are replaced before the click,
 * by a callback for the registration and the restart and by queued answers for the dialogs, so
 * each test sees only what the screen does with the result. Two outcomes are followed throughout:
 * whether the screen stays visible, and the dialog result with CadastroRealizado that its caller
 * can read. Settings are loaded again before they are compared, to prove that they were stored.
 */
#include "core/forms/frmSelecaoInicial.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/uAdminMaster.h"
#include "core/uConfigSys.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uReiniciar.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>

class TestFrmSelecaoInicial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_pasta = std::make_unique<PastaTeste>(false); }
    // The callbacks set by the tests capture local variables by reference, and those are gone once
    // the test function returns. Replacing them here, even after a failed check, keeps a later
    // call from reaching dead variables.
    void cleanup()
    {
        DefinirCadastroAdminMaster({});
        DefinirAcaoReiniciar([](bool) {});
        m_pasta.reset();
    }

    void controlesETextos();
    void dicaDoBotaoSobOMouse_data();
    void dicaDoBotaoSobOMouse();
    void novoCadastro_data();
    void novoCadastro();
    void diretorioGeral_data();
    void diretorioGeral();
    void restaurarBackupAbreARestauracao();
    void fecharSemEscolher();
    void ajudaEEsc();
    void registradosPorNome();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmSelecaoInicial::controlesETextos()
{
    QWidget principal;
    principal.setGeometry(20, 20, 760, 560);
    principal.show();
    TFormSelecaoInicial f(&principal);
    f.show();
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    // The screen opens centred on its parent. With the geometry set above, x runs from 20 to 779
    // and y from 20 to 579, which puts the centre at 399, 299.
    QCOMPARE(f.geometry().center(), principal.geometry().center());
    QCOMPARE(f.HelpContext, 226);
    QCOMPARE(f.LblTitulo->text(), QStringLiteral("O que você deseja fazer nesta nova instalação?"));
    QVERIFY(f.LblAjuda->text().contains(QStringLiteral("Maiores informações, clique aqui")));
    QCOMPARE(f.ImgClose->toolTip(), QStringLiteral("Fechar"));
    QCOMPARE(f.BtnNovoCadastro->text(), QStringLiteral("Iniciar Novo Cadastro"));
    QCOMPARE(f.BtnRede->text(), QStringLiteral("Selecionar Diretório Geral"));
    QCOMPARE(f.BtnBackupRest->text(), QStringLiteral("Restaurar Backup"));
    QVERIFY(f.LblInfo->text().isEmpty());
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmSelecaoInicial.png"));
    // The event is sent by hand, as no real mouse is over the button, so that the second picture
    // shows the hint filled in.
    QEvent entrar(QEvent::Enter);
    QCoreApplication::sendEvent(f.BtnNovoCadastro, &entrar);
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmSelecaoInicial_dica.png"));
}

void TestFrmSelecaoInicial::dicaDoBotaoSobOMouse_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("dica");
    QTest::newRow("novo") << "BtnNovoCadastro"
                          << "Realiza um novo cadastro do AdminMaster para iniciar o sistema. \r\nUse essa opção caso "
                             "seja sua primeira instalação do sistema sem uma configuração já definida.";
    QTest::newRow("rede") << "BtnRede"
                          << "Faz a configuração para a escolha da pasta de diretório geral.\r\nUse esta opção caso já "
                             "tenha instalado em uma rede de pasta compartilhada.";
    QTest::newRow("backup")
        << "BtnBackupRest"
        << "Faz a restauração completa através de um backup. \r\nUtilize essa opção caso já tenha um "
           "arquivo de backup previamente salvo.";
}

void TestFrmSelecaoInicial::dicaDoBotaoSobOMouse()
{
    QFETCH(QString, botao);
    QFETCH(QString, dica);
    TFormSelecaoInicial f;
    f.show();
    // The data row gives the object name, so one test body serves the three buttons.
    auto *b = f.findChild<QToolButton *>(botao);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), dica);
    QEvent entrar(QEvent::Enter);
    QCoreApplication::sendEvent(b, &entrar);
    // The tooltip keeps its "\r\n" while the label shows "\n". The text is copied first because
    // replace changes the string it is called on.
    QCOMPARE(f.LblInfo->text(), QString(dica).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The tooltip text stays set on the button, so Qt would normally show it on this event; the
    // screen has to stop the popup itself.
    QHelpEvent ajuda(QEvent::ToolTip, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(b, &ajuda);
    QVERIFY(!QToolTip::isVisible()); // no popup repeating the label
    QEvent sair(QEvent::Leave);
    QCoreApplication::sendEvent(b, &sair);
    QVERIFY(f.LblInfo->text().isEmpty());
}

void TestFrmSelecaoInicial::novoCadastro_data()
{
    QTest::addColumn<bool>("registrado");
    QTest::newRow("registrado") << true;
    QTest::newRow("cancelado") << false;
}

void TestFrmSelecaoInicial::novoCadastro()
{
    QFETCH(bool, registrado);
    // Starts as true so that the test also fails if the registration is never called: only the
    // callback can turn it to false.
    bool visivelDurante = true;
    TFormSelecaoInicial f;
    // Stands in for the registration screen and returns its outcome. It captures the form by
    // reference, so the form is declared before it.
    DefinirCadastroAdminMaster([&](QWidget *) {
        visivelDurante = f.isVisible();
        return registrado;
    });
    f.show();
    f.BtnNovoCadastro->click();
    QVERIFY(!visivelDurante); // the choice leaves the screen before the registration shows
    QVERIFY(!f.isVisible());
    QCOMPARE(f.CadastroRealizado, registrado);
    // The caller learns the outcome from the dialog result: a cancelled registration closes the
    // screen as Rejected and does not bring it back.
    QCOMPARE(f.result(), int(registrado ? QDialog::Accepted : QDialog::Rejected));
}

void TestFrmSelecaoInicial::diretorioGeral_data()
{
    QTest::addColumn<bool>("escolher");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancelar") << false;
}

void TestFrmSelecaoInicial::diretorioGeral()
{
    QFETCH(bool, escolher);
    const QString anterior = ConfigSys().DirDocGeral;
    const QString pasta = QDir::cleanPath(m_pasta->caminho() + QStringLiteral("/rede/doc_geral"));
    QDir().mkpath(pasta);
    // An empty string is the answer of a cancelled folder dialog.
    DialogosTeste().Responder(escolher ? pasta : QString());
    int reinicios = 0;
    DefinirAcaoReiniciar([&](bool) { ++reinicios; });

    TFormSelecaoInicial f;
    f.show();
    f.BtnRede->click();
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    QCOMPARE(DialogosTeste().chamadas[0].tipo, QStringLiteral("pasta"));
    QCOMPARE(DialogosTeste().chamadas[0].titulo, QStringLiteral("Selecione a pasta doc_geral"));
    // Choosing a folder asks for exactly one restart; cancelling asks for none.
    QCOMPARE(reinicios, escolher ? 1 : 0);
    // The settings in memory are thrown away and loaded again, so the comparison shows what was
    // stored: the new folder after OK, the earlier one after Cancelar.
    ConfigSys() = TConfigSys();
    ConfigSys().CarregarConfig(false);
    QCOMPARE(QDir::cleanPath(ConfigSys().DirDocGeral), escolher ? pasta : QDir::cleanPath(anterior));
    QVERIFY(Respostas().chamadas.isEmpty());
}

// Nobody is logged in yet: the restore opens without a right asked.
void TestFrmSelecaoInicial::restaurarBackupAbreARestauracao()
{
    TFormSelecaoInicial f;
    f.show();
    // The restore form is answered as closed without a restore, so the choice has to stay on
    // screen for another try.
    Modais().Responder(QDialog::Rejected);
    f.BtnBackupRest->click();
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormRestaurarBackup")});
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(f.isVisible());
}

void TestFrmSelecaoInicial::fecharSemEscolher()
{
    TFormSelecaoInicial f;
    f.show();
    QTest::mouseClick(f.ImgClose, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    // Closing by the image must look like a cancelled choice to the caller, with nothing
    // registered.
    QVERIFY(!f.CadastroRealizado);
    QCOMPARE(f.result(), int(QDialog::Rejected));
}

void TestFrmSelecaoInicial::ajudaEEsc()
{
    GravarAjudas();
    TFormSelecaoInicial f;
    f.show();
    QTest::keyClick(&f, Qt::Key_F1);
    QCOMPARE(AjudasPedidas(), QList<int>({226}));
    // A context of 0 means no help: the second F1 adds no request, so the count stays at 1 and the
    // screen stays open.
    f.HelpContext = 0;
    QTest::keyClick(&f, Qt::Key_F1);
    QCOMPARE(AjudasPedidas().size(), 1);
    QVERIFY(f.isVisible());
    // Esc leaves the same result as closing by the image.
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    QCOMPARE(f.result(), int(QDialog::Rejected));
    PararAjudas();
}

// The main window opens the choice and the transfer by name.
void TestFrmSelecaoInicial::registradosPorNome()
{
    // Registration has to come first, since CriarFormulario finds the forms by their class name.
    RegistrarFormulariosNucleo();
    // Created without a parent, so the unique_ptr is the sole owner and deletes the form.
    const std::unique_ptr<QDialog> escolha = CriarFormulario(QStringLiteral("TFormSelecaoInicial"), nullptr);
    // qobject_cast gives null for another class, so this checks the real type and not just that
    // something was created.
    QVERIFY(qobject_cast<TFormSelecaoInicial *>(escolha.get()));
    const std::unique_ptr<QDialog> transf = CriarFormulario(QStringLiteral("TFormTransferenciaAdmin"), nullptr);
    // The class name is read from the meta object, so the test does not need the type of this
    // form.
    QCOMPARE(transf->metaObject()->className(), "TFormTransferenciaAdmin");
}

TAVOLITE_TEST_MAIN(TestFrmSelecaoInicial)
#include "tst_frmselecaoinicial.moc"
