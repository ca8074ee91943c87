/*
 * Shows the registered forms one after another over a maximized main window and checks that each
 * is painted, fits the screen and has its texts whole. The rows come from the form registry, so
 * initTestCase must register the forms before the first _data slot runs. Each row goes through
 * Mostrar, which makes the form with Criar and keeps it in m_form until cleanup closes it. The
 * message responder and the modal executor are set globally, so no message and no nested dialog
 * waits for a user. One sample budget, stored at the start, serves all the rows.
 */
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVMsgBox.h"
#include "core/uTemplates.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/TelaTeste.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTabWidget>

namespace {

// Every message is answered as a user who only looks would: OK, or no to a question.
class RespondedorOlhar : public IRespondedorMsg
{
public:
    // Records "title|message" before answering, so a failing row can print what the form said. A
    // question that also offers cancel gets msgRCancelar.
    TCVMsgResult Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo) override
    {
        mensagens << titulo + QLatin1Char('|') + mensagem;
        if (tipo == msgInterrogacao)
            return msgRNao;
        return tipo == msgInterrogacaoCancelar ? msgRCancelar : msgROK;
    }
    QStringList mensagens;
};

// Counts what the window system asks the window to paint.
class ContadorPintura : public QObject
{
public:
    int pinturas = 0;

protected:
    // Returns false so the event still reaches the form. A filter sees the events of the object it
    // is installed on, so paints of child widgets do not count.
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

// Shows the form as ExecutarModal shows it (placed, fitted to the screen), without a modal loop.
void MostrarComoModal(QDialog &form)
{
    // This executor shows the form and returns at once, so control comes back to the test with the
    // form still open.
    DefinirExecutorModal([](QDialog &f) {
        f.show();
        return int(QDialog::Accepted);
    });
    // The rejecting executor may go back in only after this call; before it, the form itself would
    // be rejected unseen.
    ExecutarModal(form);
    // A form that opens another on its own is not what is looked at here.
    DefinirExecutorModal([](QDialog &) { return int(QDialog::Rejected); });
}

// Gives the object name and, for a button with a text, that text in quotes, so a failure message
// points to one button.
QString Nome(const QWidget *w)
{
    QString nome = w->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        nome += QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    return nome;
}

} // namespace

// Every window a user can open from the program's commands, shown on a laptop's 1366 x 768
// screen as the program shows it: painted, on the screen, every text whole.
class TestJanelasRegistradas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Qt Test runs the slot ending in _data before the test of the same name to fill its rows. The
    // three pairs here all take their rows from Formularios.
    void pintadaComBotoesVisiveis_data();
    void pintadaComBotoesVisiveis();
    void cabeNaTela_data();
    void cabeNaTela();
    void textosInteiros_data();
    void textosInteiros();
    void editorDeQuadro();
    void emailInteiro();

private:
    // Kept out of the slots, as Qt Test would otherwise run it as a test of its own.
    void Formularios();
    // The registered form, on the sample budget when it shows one.
    std::unique_ptr<QDialog> Criar(const QString &nome);
    // The form of the current row, shown as ExecutarModal shows it, not run modally; the filter
    // sees its events from before it is shown.
    QDialog &Mostrar(QObject *filtro = nullptr);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<QMainWindow> m_principal;
    // The form is made with m_principal as its parent, so it must go first: cleanup resets it
    // after each test, before cleanupTestCase destroys the main window and its children.
    std::unique_ptr<QDialog> m_form;
    // TKVMsgBox is given the address of this member, so it must outlive every form that can show a
    // message.
    RespondedorOlhar m_respostas;
    OrcamentoExemplo m_orcamento;
};

void TestJanelasRegistradas::initTestCase()
{
    // The checks of fit mean something only at this size. main asks for it, and this line stops
    // the run if the screen is another or part of it is taken.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    m_pasta = std::make_unique<PastaTeste>();
    EntrarTodosDireitosTeste();
    QVERIFY(InstalarTemplates());
    // The windows of a budget show one with boards, loose products and a service.
    m_orcamento = MontarOrcamentoExemplo();
    RegistrarFormulariosNucleo();
    RegistrarFormulariosCadastros();
    RegistrarFormulariosOrcamentos();
    RegistrarFormulariosFinanceiro();
    TKVMsgBox::DefinirRespondedor(&m_respostas);
    // Holds whenever MostrarComoModal is not at work: a dialog opened by a form is rejected at
    // once instead of waiting in a modal loop.
    DefinirExecutorModal([](QDialog &) { return int(QDialog::Rejected); });
    m_principal = std::make_unique<QMainWindow>();
    m_principal->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_principal.get()));
}

void TestJanelasRegistradas::cleanupTestCase()
{
    m_principal.reset();
    m_pasta.reset();
}

void TestJanelasRegistradas::init()
{
    m_respostas.mensagens.clear();
}

void TestJanelasRegistradas::cleanup()
{
    // m_form is empty when a test stopped before making its form. close() comes before the reset
    // because a form being destroyed no longer receives its own close event.
    if (m_form)
        m_form->close();
    m_form.reset();
}

void TestJanelasRegistradas::Formularios()
{
    QTest::addColumn<QString>("nome");
    // The name is both the row's label and its data, so one form can be run alone by its name.
    for (const QString &nome : FormulariosRegistrados())
        QTest::newRow(qPrintable(nome)) << nome;
}

std::unique_ptr<QDialog> TestJanelasRegistradas::Criar(const QString &nome)
{
    QWidget *pai = m_principal.get();
    const int orcamento = m_orcamento.Orcamento;
    // The parameter type a form was registered with decides what it receives. A new form that is
    // to show the sample budget through another parameter type needs its own branch here,
    // otherwise it falls to CriarFormularioPadrao.
    if (FormularioRegistradoCom<TParamNovoOrcamento>(nome)) {
        TParamNovoOrcamento p;
        p.OrcamentoID = orcamento;
        return CriarFormulario(nome, pai, p);
    }
    if (FormularioRegistradoCom<TParamImpressaoEtiquetas>(nome)) {
        TParamImpressaoEtiquetas p;
        p.OrcamentoID = orcamento;
        return CriarFormulario(nome, pai, p);
    }
    if (FormularioRegistradoCom<TParamRotuloTransporte>(nome)) {
        TParamRotuloTransporte p;
        p.OrcID = orcamento;
        p.Cliente = QStringLiteral("Construtora Horizonte Ltda");
        p.NumeroPedido = QStringLiteral("2601-7");
        return CriarFormulario(nome, pai, p);
    }
    return CriarFormularioPadrao(nome, pai);
}

QDialog &TestJanelasRegistradas::Mostrar(QObject *filtro)
{
    // Reads the column of the running row, so Mostrar works only in tests whose _data slot fills
    // "nome". editorDeQuadro and emailInteiro make their forms themselves.
    QFETCH(QString, nome);
    m_form = Criar(nome);
    // The method returns a reference, so it cannot go on without a form; qFatal ends the program.
    if (!m_form)
        qFatal("%s não está registrado", qPrintable(nome));
    if (filtro)
        m_form->installEventFilter(filtro);
    MostrarComoModal(*m_form);
    return *m_form;
}

void TestJanelasRegistradas::pintadaComBotoesVisiveis_data()
{
    Formularios();
}

void TestJanelasRegistradas::pintadaComBotoesVisiveis()
{
    QFETCH(QString, nome);
    // The counter dies at the end of the test and the form lives until cleanup; Qt forgets a
    // filter object that was destroyed.
    ContadorPintura contador;
    QDialog &f = Mostrar(&contador);
    QVERIFY2(f.isVisible(), qPrintable(m_respostas.mensagens.join(QLatin1Char('\n'))));
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Paint events arrive through the event loop, so this waits for the first one instead of
    // reading the count at once.
    QTRY_VERIFY(contador.pinturas > 0);
    QVERIFY(f.windowHandle()->isVisible());
    QStringList ocultos;
    // isVisibleTo tells whether the button would show along with the form, isVisible whether it
    // shows now. A button hidden by the form, or lying on a tab page that is not current, fails
    // the first test and is not reported.
    for (QAbstractButton *b : f.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&f) && !b->isVisible())
            ocultos << Nome(b);
    QVERIFY2(ocultos.isEmpty(), qPrintable(ocultos.join(QStringLiteral(", "))));
    // Nothing compares the picture, but the row fails when it cannot be written.
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/janela_%1.png").arg(nome)));
}

void TestJanelasRegistradas::cabeNaTela_data()
{
    Formularios();
}

void TestJanelasRegistradas::cabeNaTela()
{
    QDialog &f = Mostrar();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QRect tela = f.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders. A window at y = -20 fails even if its
    // height would fit.
    QVERIFY2(tela.contains(f.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(f.frameGeometry().x())
                            .arg(f.frameGeometry().y())
                            .arg(f.frameGeometry().width())
                            .arg(f.frameGeometry().height())));
}

void TestJanelasRegistradas::textosInteiros_data()
{
    Formularios();
}

namespace {

// What ProblemasJanela finds on every page of every tab of the window, each once.
QStringList ProblemasTodasAsPaginas(QDialog &f, const QString &nome)
{
    QStringList problemas = ProblemasJanela(f);
    for (QTabWidget *abas : f.findChildren<QTabWidget *>()) {
        if (!abas->isVisibleTo(&f))
            continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            // A problem outside the tabs turns up again on each page. With three pages it would be
            // listed four times, counting the first look above.
            for (const QString &p : ProblemasJanela(f))
                if (!problemas.contains(p))
                    problemas << p;
            f.grab().save(PastaSaidaTestes()
                          + QStringLiteral("/janela_%1_%2_%3.png").arg(nome, abas->objectName()).arg(i));
        }
        // Goes back to the page the form opened on, so the next tab widget is looked at in the
        // form's first state.
        abas->setCurrentIndex(atual);
    }
    return problemas;
}

} // namespace

void TestJanelasRegistradas::textosInteiros()
{
    QFETCH(QString, nome);
    QDialog &f = Mostrar();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QStringList problemas = ProblemasTodasAsPaginas(f, nome);
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
}

// The board editor, opened from the budget editor on one of its boards.
void TestJanelasRegistradas::editorDeQuadro()
{
    auto *f = new TFormAddQuadro(m_principal.get());
    // m_form takes ownership at once, so cleanup deletes the form even if a check below ends the
    // test early. The public fields are then filled before the form is shown.
    m_form.reset(f);
    f->Orcamento.OrcamentoID = m_orcamento.Orcamento;
    f->OrdemItem = 1;
    f->Status = mEditar;
    f->QDID = m_orcamento.QD1;
    MostrarComoModal(*f);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
    const QStringList problemas = ProblemasTodasAsPaginas(*f, QStringLiteral("TFormAddQuadro"));
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
}

// A company's usual e-mail address shows whole in the person form.
void TestJanelasRegistradas::emailInteiro()
{
    m_form = CriarFormularioPadrao(QStringLiteral("TFormCliente"), m_principal.get());
    QVERIFY(m_form);
    MostrarComoModal(*m_form);
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto *email = m_form->findChild<QLineEdit *>(QStringLiteral("EdtEmail"));
    QVERIFY(email && email->isVisible());
    email->setText(QStringLiteral("comercial@construtorahorizonte.com.br"));
    // Measures the text in the field's own font. The field must be at least 12 pixels wider than
    // the text: 250 pixels of text need a field of 262.
    const int largura = email->fontMetrics().horizontalAdvance(email->text());
    QVERIFY2(largura + 12 <= email->width(),
             qPrintable(QStringLiteral("%1 pixels de texto num campo de %2").arg(largura).arg(email->width())));
}

int main(int argc, char *argv[])
{
    QTEST_SET_MAIN_SOURCE_PATH
    DefinirTelaTeste(QSize(1366, 768));
    // The screen size is set before this call, and initTestCase confirms it. The test object lives
    // inside the callback, so it is destroyed before ExecutarTestes returns.
    return ExecutarTestes(argc, argv, [](int argc_, char *argv_[]) {
        TestJanelasRegistradas tc;
        return QTest::qExec(&tc, argc_, argv_);
    });
}

#include "tst_janelasregistradas.moc"
