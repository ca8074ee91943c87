/*
 * Checks the base dialogs, the folder picker, the file dialogs and the help window with real
 * widgets and simulated input. Two small forms derived from the bases play the part of the
 * program's forms. For modal runs a test queues a script with Modais().Responder and then calls
 * ExecutarModal or one of the folder and file choices, and the script acts while the dialog is
 * open. Which dialogs answer is global state: DefinirDialogos(nullptr) picks the program's own,
 * and cleanup puts the scripted ones back. The recorders of messages, help contexts and modals are
 * emptied by init, so the counts belong to one test.
 */
#include "core/dtmPrincipal.h"
#include "core/forms/frmAjuda.h"
#include "core/forms/frmDialogoGenerico.h"
#include "core/forms/frmSelecaoPasta.h"
#include "core/uControlesVisuais.h"
#include "core/uDialogos.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeView>

namespace {

// A dialog as the system's forms build them: its own fields and rules only.
class TFormNomeTeste : public TFormDialogoGenerico
{
public:
    // Tag, HelpContext and the labels are set after the base constructor has run, so the base
    // cannot act on them while it is being built. The tests look at the footer and the title only
    // after show().
    explicit TFormNomeTeste(int tag = 0, int contexto = 0)
    {
        setObjectName(QStringLiteral("FormNomeTeste"));
        setProperty("Tag", tag);
        HelpContext = contexto;
        LblTitulo->setText(QStringLiteral("Contato Adicional"));
        LblDescricao->setText(QStringLiteral("Informe o nome e o e-mail do contato"));
        DefinirLogo(20);
        EdtNome = new QLineEdit(Conteudo);
        // escEF1 finds the control to focus by this object name, so renaming it breaks that test's
        // data.
        EdtNome->setObjectName(QStringLiteral("EdtNome"));
        auto *email = new QLineEdit(Conteudo);
        email->setObjectName(QStringLiteral("EdtEmail"));
        auto *lay = new QFormLayout(Conteudo);
        lay->setContentsMargins(16, 12, 16, 12);
        lay->addRow(QStringLiteral("Nome:"), EdtNome);
        lay->addRow(QStringLiteral("E-mail:"), email);
        resize(420, 260);
    }
    QLineEdit *EdtNome;
    // Counts the calls to Confirmar, which tells an OK that passed Validar from one that was
    // stopped by it.
    int confirmacoes = 0;

protected:
    // Returning false keeps the form open and Confirmar is not reached. The text is not trimmed,
    // so a name made of spaces passes.
    bool Validar() override
    {
        if (EdtNome->text().isEmpty()) {
            MsgInformacaoEmBranco(QStringLiteral("o nome"));
            return false;
        }
        return true;
    }
    // Reached by OK once Validar has returned true. Returning true lets the form close as
    // Accepted.
    bool Confirmar() override
    {
        ++confirmacoes;
        return true;
    }
};

// Built on the common base, with its own close button in the content area. The button goes to
// reject, so closing the form that way gives Rejected, the same result as Esc.
class TFormEditorTeste : public TFormDialogoGenericoComum
{
public:
    explicit TFormEditorTeste(int contexto = 0)
    {
        setObjectName(QStringLiteral("FormEditorTeste"));
        HelpContext = contexto;
        LblTitulo->setText(QStringLiteral("Agenda Telefônica"));
        LblDescricao->setText(QStringLiteral("Consulte e mantenha os telefones dos seus contatos"));
        DefinirLogo(2);
        auto *lay = new QVBoxLayout(Conteudo);
        lay->setContentsMargins(16, 12, 16, 12);
        lay->addWidget(new QLabel(QStringLiteral("Área do editor"), Conteudo));
        auto *fechar = new QPushButton(dtmPrincipal().ImgLista24.icon(19), QStringLiteral("Fechar"), Conteudo);
        fechar->setObjectName(QStringLiteral("BtnFechar"));
        lay->addWidget(fechar, 0, Qt::AlignRight);
        connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
        resize(560, 340);
    }
};

// Any name other than "comum" gives the dialog with the OK and Cancelar footer, always with tag 0.
// Both come back as the common base, which carries the title, header and help context the shared
// tests look at.
std::unique_ptr<TFormDialogoGenericoComum> CriarBase(const QString &base, int contexto)
{
    if (base == QLatin1String("comum"))
        return std::make_unique<TFormEditorTeste>(contexto);
    return std::make_unique<TFormNomeTeste>(0, contexto);
}

// The picture, and what it is looked at for: every control inside the window, no text cut.
void Salvar(QWidget &w, const QString &nome)
{
    // The layout is checked first, so a window with problems gives no picture. The failure lists
    // the picture's name and then one problem per line. A failed check returns from this helper
    // only, and the calling test carries on.
    const QStringList problemas = ProblemasJanela(w);
    QVERIFY2(problemas.isEmpty(), qPrintable(nome + QStringLiteral(":\n") + problemas.join(QLatin1Char('\n'))));
    QVERIFY(w.grab().save(PastaSaidaTestes() + QLatin1Char('/') + nome));
}

} // namespace

class TestDialogosGenericos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Respostas().Limpar();
        LimparRoteirosFormularios();
        GravarAjudas();
    }
    // A failed check returns from a test at once, so the restoring is done here and not left to
    // the last line of the test. Otherwise the program's real dialogs or help viewer would stay in
    // place for the next one.
    void cleanup()
    {
        DefinirExibidorAjuda({});
        DefinirDialogos(&DialogosTeste());
    }
    void tituloSegueLblTitulo_data();
    void tituloSegueLblTitulo();
    void rodapePorTag_data();
    void rodapePorTag();
    void escEF1_data();
    void escEF1();
    void botaoAjuda_data();
    void botaoAjuda();
    void okValidaAntesDeFechar();
    void selecaoPasta();
    void selecionarPastaPeloSeletor();
    void arquivosPeloExecutorModal();
    void janelaAjuda();
    void ajudaFechaComEsc();
    void seletorAbreNaPastaConfigurada();
    void pastaDigitada_data();
    void pastaDigitada();
    void capturas();
};

void TestDialogosGenericos::tituloSegueLblTitulo_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("dialogo") << QStringLiteral("dialogo");
    QTest::newRow("comum") << QStringLiteral("comum");
}

// The window title is empty until the form is shown and then takes the text of LblTitulo. A
// derived form can therefore set the label in its constructor, or later, as long as it does so
// before show().
void TestDialogosGenericos::tituloSegueLblTitulo()
{
    QFETCH(QString, base);
    auto form = CriarBase(base, 0);
    QVERIFY(form->windowTitle().isEmpty());
    form->show();
    QCOMPARE(form->windowTitle(), form->LblTitulo->text());
    // The header height and the position of the line below it are both 76, so a change to one
    // needs the same change to the other.
    QCOMPARE(form->BackgroundPrincipal->height(), 76);
    QCOMPARE(form->LinhaSeparadoraTopo->y(), 76);
    QCOMPARE(form->ImgLogo->size(), QSize(64, 64));
    QVERIFY(!form->ImgLogo->pixmap().isNull());
}

void TestDialogosGenericos::rodapePorTag_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("comCancelar");
    QTest::newRow("tag 0: OK e Cancelar") << 0 << true;
    QTest::newRow("tag 1: só OK") << 1 << false;
    QTest::newRow("tag 2: só OK") << 2 << false;
}

void TestDialogosGenericos::rodapePorTag()
{
    QFETCH(int, tag);
    QFETCH(bool, comCancelar);
    TFormNomeTeste form(tag);
    form.show();
    QCOMPARE(form.BtnCancelar->isVisible(), comCancelar);
    QCOMPARE(form.BtnOK->text(), QStringLiteral("OK"));
    QCOMPARE(form.BtnCancelar->text(), QStringLiteral("Cancelar"));
    QCOMPARE(form.BtnAjuda->toolTip(), QStringLiteral("Ajuda"));
    // The footer line sits 64 pixels above the bottom edge: in a form 260 high it is at y 196.
    QCOMPARE(form.LinhaSeparadoraRodape->y(), form.height() - 64);
    // The leftmost of the visible buttons, which is Cancelar when it is shown and OK otherwise.
    // The help button is placed from it, 5 pixels to its left and at the same height.
    QPushButton *ultimo = comCancelar ? form.BtnCancelar : form.BtnOK;
    QCOMPARE(form.BtnAjuda->y(), ultimo->y());
    QCOMPARE(form.BtnAjuda->x(), ultimo->x() - form.BtnAjuda->width() - 5);
    // With Cancelar visible, OK has to be to its right. Without it, ultimo is OK itself and the
    // second half makes the check pass.
    QVERIFY(form.BtnOK->x() > ultimo->x() || ultimo == form.BtnOK);
}

// foco is the object name of the control that receives the keys. A label makes no use of F1 or
// Esc, so they climb to the form, while the edit and the button show that a control with the focus
// does not swallow them. Context 0 means no help is asked for.
void TestDialogosGenericos::escEF1_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("contexto");
    QTest::addColumn<QList<int>>("ajudas");
    QTest::addColumn<QString>("foco");
    const QString rotulo = QStringLiteral("LblDescricao");
    QTest::newRow("dialogo com ajuda") << QStringLiteral("dialogo") << 7 << QList<int> {7} << rotulo;
    QTest::newRow("dialogo sem ajuda") << QStringLiteral("dialogo") << 0 << QList<int> {} << rotulo;
    QTest::newRow("comum com ajuda") << QStringLiteral("comum") << 216 << QList<int> {216} << rotulo;
    QTest::newRow("comum sem ajuda") << QStringLiteral("comum") << 0 << QList<int> {} << rotulo;
    // While typing in an edit or with a button focused.
    QTest::newRow("dialogo, no edit") << QStringLiteral("dialogo") << 7 << QList<int> {7} << QStringLiteral("EdtNome");
    QTest::newRow("comum, no botao") << QStringLiteral("comum") << 216 << QList<int> {216}
                                     << QStringLiteral("BtnFechar");
}

void TestDialogosGenericos::escEF1()
{
    QFETCH(QString, base);
    QFETCH(int, contexto);
    QFETCH(QList<int>, ajudas);
    QFETCH(QString, foco);
    auto form = CriarBase(base, contexto);
    // Starts as false, so the test also fails when the script never runs or gives up before
    // pressing F1.
    bool abertoAposF1 = false;
    Modais().Responder([&](QDialog &f) {
        // Keys reach the form from whatever control has the focus.
        QWidget *controle = f.findChild<QWidget *>(foco);
        QVERIFY(controle);
        controle->setFocus();
        QTest::keyClick(controle, Qt::Key_F1);
        abertoAposF1 = f.isVisible();
        QTest::keyClick(controle, Qt::Key_Escape);
    });
    // The form is closed by the Esc in the script, which is what makes the result Rejected.
    QCOMPARE(ExecutarModal(*form), int(QDialog::Rejected));
    QVERIFY(abertoAposF1);
    QVERIFY(!form->isVisible());
    QCOMPARE(AjudasPedidas(), ajudas);
    QCOMPARE(Modais().abertos.size(), 1);
}

void TestDialogosGenericos::botaoAjuda_data()
{
    QTest::addColumn<int>("contexto");
    QTest::addColumn<QList<int>>("ajudas");
    QTest::newRow("contexto 2") << 2 << QList<int> {2};
    QTest::newRow("contexto 0") << 0 << QList<int> {};
}

// The button asks for the form's own help context and leaves the form open. With context 0 the
// click asks for nothing.
void TestDialogosGenericos::botaoAjuda()
{
    QFETCH(int, contexto);
    QFETCH(QList<int>, ajudas);
    TFormNomeTeste form(0, contexto);
    form.show();
    QTest::mouseClick(form.BtnAjuda, Qt::LeftButton);
    QCOMPARE(AjudasPedidas(), ajudas);
    QVERIFY(form.isVisible());
}

// The script presses OK with no name, then Enter with a name, then OK again. Only the last one
// closes the form, so Confirmar has run once and a single message was shown.
void TestDialogosGenericos::okValidaAntesDeFechar()
{
    TFormNomeTeste form;
    Modais().Responder([&](QDialog &) {
        QTest::mouseClick(form.BtnOK, Qt::LeftButton);
        QVERIFY(form.isVisible()); // the missing name keeps it open
        form.EdtNome->setText(QStringLiteral("JOÃO DA SILVA"));
        QTest::keyClick(form.EdtNome, Qt::Key_Return); // Enter is no OK unless the form says so
        QVERIFY(form.isVisible());
        QTest::mouseClick(form.BtnOK, Qt::LeftButton);
    });
    QCOMPARE(ExecutarModal(form), int(QDialog::Accepted));
    QCOMPARE(form.confirmacoes, 1);
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina o nome.")});
    QCOMPARE(Respostas().chamadas.constFirst().titulo, QStringLiteral("Informação em branco"));

    // Cancelar never validates.
    TFormNomeTeste outro;
    // The name is empty here too, yet no validation stands in the way: the form closes as Rejected
    // and Confirmar is not called.
    Modais().Responder([&](QDialog &) { QTest::mouseClick(outro.BtnCancelar, Qt::LeftButton); });
    QCOMPARE(ExecutarModal(outro), int(QDialog::Rejected));
    QCOMPARE(outro.confirmacoes, 0);
}

void TestDialogosGenericos::selecaoPasta()
{
    QTemporaryDir raiz;
    const QString obras = raiz.path() + QStringLiteral("/Obras 2026");
    const QString oculta = raiz.path() + QStringLiteral("/.oculta");
    QVERIFY(QDir().mkpath(obras) && QDir().mkpath(oculta));

    TFormSelecaoPasta form;
    // A folder that does not exist is refused with false. The call can be repeated on the same
    // form, and the edit shows the last folder accepted.
    QVERIFY(!form.DefinirPastaInicial(raiz.path() + QStringLiteral("/nao-existe")));
    QVERIFY(form.DefinirPastaInicial(raiz.path()));
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Seleção Pasta"));
    QCOMPARE(form.LblDescricao->text(), QStringLiteral("Selecione a pasta desejada"));
    QCOMPARE(form.HelpContext, 2);
    // The edit shows the path with the platform's separators, while PastaSelecionada is compared
    // further down with forward slashes. Code that uses the result should not take it from the
    // edit.
    QCOMPARE(form.EdtPastaSelecionada->text(), QDir::toNativeSeparators(raiz.path()));
    QVERIFY(!form.EdtPastaSelecionada->isReadOnly());

    // The tree lists hidden folders; the edit follows it.
    const QAbstractItemModel *arvore = form.DirTreePasta->model();
    const QModelIndex indiceRaiz = form.DirTreePasta->currentIndex();
    form.DirTreePasta->expand(indiceRaiz);
    // Reads the rows again at each call. The folder model fills in the background, so the check
    // below has to poll until both names have arrived.
    auto listadas = [&] {
        QStringList nomes;
        for (int r = 0; r < arvore->rowCount(indiceRaiz); ++r)
            nomes << arvore->index(r, 0, indiceRaiz).data().toString();
        return nomes;
    };
    QTRY_VERIFY(listadas().contains(QStringLiteral(".oculta")) && listadas().contains(QStringLiteral("Obras 2026")));
    QVERIFY(form.DefinirPastaInicial(oculta));
    QCOMPARE(form.EdtPastaSelecionada->text(), QDir::toNativeSeparators(oculta));
    QVERIFY(form.DefinirPastaInicial(obras));
    QCOMPARE(form.EdtPastaSelecionada->text(), QDir::toNativeSeparators(obras));
    // Moving through the tree changes only the edit. PastaSelecionada stays empty until OK is
    // pressed, so an abandoned picker leaves no folder behind.
    QVERIFY(form.PastaSelecionada.isEmpty());
    QTest::mouseClick(form.BtnOK, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.PastaSelecionada, obras);
}

void TestDialogosGenericos::selecionarPastaPeloSeletor()
{
    // The program's folder choice is the picker above, run as a modal form.
    DefinirDialogos(nullptr);
    QTemporaryDir raiz;
    const QString destino = raiz.path() + QStringLiteral("/Destino");
    QVERIFY(QDir().mkpath(destino));

    Modais().Responder([&](QDialog &f) {
        auto &form = static_cast<TFormSelecaoPasta &>(f);
        QCOMPARE(form.EdtPastaSelecionada->text(), QDir::toNativeSeparators(raiz.path()));
        // The description comes from the folder choice that was run and replaces the picker's
        // default, "Selecione a pasta desejada".
        QCOMPARE(form.LblDescricao->text(), QStringLiteral("Selecione a pasta doc_geral"));
        form.DefinirPastaInicial(destino);
        QTest::mouseClick(form.BtnOK, Qt::LeftButton);
    });
    // The same string goes in as the starting folder and comes out as the chosen one.
    QString escolhida = raiz.path();
    QVERIFY(dtmPrincipal().RzSelDirDocGeral.Execute(nullptr, escolhida));
    QCOMPARE(escolhida, destino);

    // Cancelar and Esc give no folder.
    Modais().Responder(
        [](QDialog &f) { QTest::mouseClick(static_cast<TFormSelecaoPasta &>(f).BtnCancelar, Qt::LeftButton); });
    // Scripts are used in the order they were queued, one for each dialog, so this one serves the
    // second pass of the loop. It moves to another folder before Esc to show that the move is
    // dropped.
    Modais().Responder([](QDialog &f) {
        static_cast<TFormSelecaoPasta &>(f).DefinirPastaInicial(QDir::tempPath());
        QTest::keyClick(static_cast<TFormSelecaoPasta &>(f).DirTreePasta, Qt::Key_Escape);
    });
    for (int i = 0; i < 2; ++i) {
        QString pasta = raiz.path();
        // pasta is both the starting folder and the result, so a cancelled choice has to leave it
        // as it was.
        QVERIFY(!Dialogos().SelecionarPasta(nullptr, QString(), pasta, pasta));
        QCOMPARE(pasta, raiz.path());
    }
    // Three pickers ran in all: the accepted one and the two that were cancelled.
    QCOMPARE(Modais().abertos,
             QStringList({QStringLiteral("TFormSelecaoPasta"), QStringLiteral("TFormSelecaoPasta"),
                          QStringLiteral("TFormSelecaoPasta")}));
}

// The file dialogs go through the same modal runner as the program's own forms, which is why a
// queued script can reach a QFileDialog. The second half switches to the scripted dialogs, which
// answer without opening a window.
void TestDialogosGenericos::arquivosPeloExecutorModal()
{
    DefinirDialogos(nullptr);
    QTemporaryDir raiz;
    const QString arquivo = raiz.path() + QStringLiteral("/lista.csv");
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    Modais().Responder([&](QDialog &d) {
        auto &dlg = static_cast<QFileDialog &>(d);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Importar Produtos"));
        dlg.selectFile(arquivo);
        d.accept(); // QFileDialog::accept, through the public QDialog slot
    });
    // Goes in as a folder and comes back as the full path of the chosen file.
    QString escolhido = raiz.path();
    QVERIFY(Dialogos().AbrirArquivo(nullptr, QStringLiteral("Importar Produtos"), QStringLiteral("Arquivo CSV (*.csv)"),
                                    escolhido));
    QCOMPARE(escolhido, arquivo);

    // A queued result with no script ends the next dialog with that result. The path given to
    // SalvarArquivo has to come back unchanged.
    Modais().Responder(QDialog::Rejected);
    QString salvar = raiz.path() + QStringLiteral("/saida.pdf");
    QVERIFY(!Dialogos().SalvarArquivo(nullptr, QStringLiteral("Salvar"), QString(), salvar));
    QCOMPARE(salvar, raiz.path() + QStringLiteral("/saida.pdf"));
    QCOMPARE(Modais().abertos, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QFileDialog")}));

    // Tests that need no dialog at all answer through the scripted dialogs.
    DefinirDialogos(&DialogosTeste());
    // Answers are handed out in order whatever the kind of dialog: the file goes to AbrirArquivo,
    // and the empty one makes SelecionarPasta return false, as a cancelled choice does.
    DialogosTeste().Responder(arquivo);
    DialogosTeste().Responder(QString());
    QString a, b;
    QVERIFY(Dialogos().AbrirArquivo(nullptr, QStringLiteral("Abrir"), QString(), a));
    QVERIFY(!Dialogos().SelecionarPasta(nullptr, QStringLiteral("Pasta"), QString(), b));
    QCOMPARE(a, arquivo);
    QCOMPARE(DialogosTeste().chamadas.size(), 2);
    QCOMPARE(DialogosTeste().chamadas.at(1).tipo, QStringLiteral("pasta"));
}

void TestDialogosGenericos::janelaAjuda()
{
    QVERIFY(!PaginaAjuda(2).isEmpty());
    QVERIFY(!PaginaAjuda(216).isEmpty());
    // Neither 0 nor an unknown number has a page. Both give an empty text here and false from
    // ExibirAjuda below.
    QVERIFY(PaginaAjuda(0).isEmpty());
    QVERIFY(PaginaAjuda(98765).isEmpty());

    // The program's own viewer, as main installs it.
    DefinirExibidorAjuda(MostrarJanelaAjuda);
    QVERIFY(ExibirAjuda(2));
    TFormAjuda *janela = JanelaAjuda();
    QVERIFY(janela && janela->isVisible());
    QCOMPARE(janela->Contexto(), 2);
    QVERIFY(janela->BrwAjuda->toPlainText().contains(QStringLiteral("Seleção de pasta")));
    Salvar(*janela, QStringLiteral("ajuda_2.png"));

    // A context without a page shows the index; the same window is reused.
    QVERIFY(!ExibirAjuda(98765));
    QCOMPARE(JanelaAjuda(), janela);
    QCOMPARE(janela->Contexto(), 0);
    QVERIFY(janela->BrwAjuda->toPlainText().contains(QStringLiteral("Tópicos")));
    QVERIFY(!ExibirAjuda(0));

    // Every topic the index lists opens.
    QFile f(QStringLiteral(":/ajuda/index.html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // Captures the number in a link to a topic: href="216.html" gives 216, which is then looked up
    // as a context.
    static const QRegularExpression link(QStringLiteral("href=\"(\\d+)\\.html\""));
    int links = 0;
    for (auto it = link.globalMatch(html); it.hasNext(); ++links)
        QVERIFY(!PaginaAjuda(it.next().captured(1).toInt()).isEmpty());
    // Keeps the loop from passing without checking anything, should the index change so that the
    // pattern finds no links.
    QVERIFY(links >= 2);

    // While a modal form runs, the help window belongs to it so the user can reach it.
    TFormNomeTeste form(0, 216);
    Modais().Responder([&](QDialog &f) {
        // Qt applies a new modality only when the window is shown again, so the form is hidden,
        // changed and shown.
        f.hide();
        f.setWindowModality(Qt::ApplicationModal); // as in the real modal loop
        f.show();
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(JanelaAjuda()->Contexto(), 216);
        QVERIFY(JanelaAjuda()->isVisible());
        // An application modal window blocks input to windows that are not its children, so the
        // help window has to become a child of the form to be usable.
        QCOMPARE(JanelaAjuda()->parentWidget(), QApplication::activeModalWidget());
        f.reject();
    });
    ExecutarModal(form);
    // JanelaAjuda() keeps handing out the same window, so the test disposes of it, and does so
    // while the form that is now its parent still exists.
    delete JanelaAjuda();
}

void TestDialogosGenericos::ajudaFechaComEsc()
{
    DefinirExibidorAjuda(MostrarJanelaAjuda);
    QVERIFY(ExibirAjuda(2));
    // A QPointer turns null if the window deletes itself on closing. The wait below accepts either
    // outcome, deleted or just hidden, and deleting a null pointer does nothing.
    QPointer<TFormAjuda> janela = JanelaAjuda();
    QCOMPARE(janela->windowTitle(), QStringLiteral("Ajuda"));
    // Esc where the reader's eyes are: on the page.
    janela->BrwAjuda->setFocus();
    QTest::keyClick(janela->BrwAjuda, Qt::Key_Escape);
    QTRY_VERIFY(!janela || !janela->isVisible());
    delete janela.data();
}

void TestDialogosGenericos::seletorAbreNaPastaConfigurada()
{
    DefinirDialogos(nullptr);
    QTemporaryDir raiz;
    const QString docGeral = raiz.path() + QStringLiteral("/rede/doc_geral");
    // The bd subfolder gives doc_geral a child, so the folder itself has something to expand.
    QVERIFY(QDir().mkpath(docGeral + QStringLiteral("/bd")));
    // Waits for the tree, copies out what the picker shows and then rejects it. That is why
    // Execute returns false in both cases below even though a folder was displayed.
    const auto aberta = [](QDialog &f, QString &mostrada, bool &aberto) {
        auto &form = static_cast<TFormSelecaoPasta &>(f);
        // The folders are read in the background.
        QTRY_VERIFY(form.DirTreePasta->currentIndex().isValid());
        mostrada = form.EdtPastaSelecionada->text();
        const QModelIndex atual = form.DirTreePasta->currentIndex();
        // Every folder above it is open, so the user sees where it is; so is the folder itself.
        aberto = atual.isValid() && form.DirTreePasta->isExpanded(atual);
        // Walks up to the top of the tree, and one closed ancestor is enough to leave aberto
        // false.
        for (QModelIndex i = atual.parent(); i.isValid(); i = i.parent())
            aberto = aberto && form.DirTreePasta->isExpanded(i);
        f.reject();
    };
    // The configured folder, as written in the settings (trailing separator).
    QString mostrada;
    bool aberto = false;
    Modais().Responder([&](QDialog &f) { aberta(f, mostrada, aberto); });
    // The trailing slash is accepted on the way in and is gone from the path that the edit shows.
    QString pasta = docGeral + QLatin1Char('/');
    QVERIFY(!dtmPrincipal().RzSelDirDocGeral.Execute(nullptr, pasta));
    QCOMPARE(mostrada, QDir::toNativeSeparators(docGeral));
    QVERIFY(aberto);

    // A folder that is gone opens at the nearest one above it.
    Modais().Responder([&](QDialog &f) { aberta(f, mostrada, aberto); });
    // Neither sumiu nor tambem exists, so the picker has to climb two levels to reach doc_geral.
    pasta = docGeral + QStringLiteral("/sumiu/tambem");
    QVERIFY(!dtmPrincipal().RzSelDirDocGeral.Execute(nullptr, pasta));
    QCOMPARE(mostrada, QDir::toNativeSeparators(docGeral));
    QVERIFY(aberto);
    DefinirDialogos(&DialogosTeste());
}

void TestDialogosGenericos::pastaDigitada_data()
{
    QTest::addColumn<QString>("digitado"); // "@" stands for the test's folder
    QTest::addColumn<QString>("escolhida"); // empty: refused
    QTest::newRow("pasta existente") << "@/Obras"
                                     << "@/Obras";
    // Outer spaces and the final slash are dropped: "  @/Obras/  " becomes "@/Obras" in the
    // result, while the edit keeps the text as typed.
    QTest::newRow("com barra no fim e espaços") << "  @/Obras/  "
                                                << "@/Obras";
    QTest::newRow("não existe") << "@/Nenhuma"
                                << "";
    // Refused although the test's folder, where the picker starts, does hold an Obras: a relative
    // path is not resolved against the folder shown.
    QTest::newRow("relativa") << "Obras"
                              << "";
    // The path exists but is not a folder, so existence alone is not enough.
    QTest::newRow("um arquivo") << "@/leia.txt"
                                << "";
}

void TestDialogosGenericos::pastaDigitada()
{
    QFETCH(QString, digitado);
    QFETCH(QString, escolhida);
    QTemporaryDir raiz;
    QVERIFY(QDir().mkpath(raiz.path() + QStringLiteral("/Obras")));
    QFile arquivo(raiz.path() + QStringLiteral("/leia.txt"));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // The temporary folder has a new name at each run, so the data rows use a mark that is
    // replaced here in both the typed text and the expected one.
    digitado.replace(QLatin1Char('@'), raiz.path());
    escolhida.replace(QLatin1Char('@'), raiz.path());

    TFormSelecaoPasta form;
    form.DefinirPastaInicial(raiz.path());
    form.show();
    // The edit already holds the starting folder. Selecting it all makes the first key replace it.
    form.EdtPastaSelecionada->selectAll();
    QTest::keyClicks(form.EdtPastaSelecionada, digitado);
    QCOMPARE(form.EdtPastaSelecionada->text(), digitado); // the tree never rewrites what is typed
    QTest::mouseClick(form.BtnOK, Qt::LeftButton);
    // A refusal names the trimmed text in its message, leaves PastaSelecionada empty and keeps the
    // picker open for another try.
    if (escolhida.isEmpty()) {
        QCOMPARE(Respostas().Textos(),
                 QStringList {QStringLiteral("A pasta \"%1\" não foi encontrada.").arg(digitado.trimmed())});
        QCOMPARE(Respostas().chamadas.constFirst().titulo, QStringLiteral("Seleção Pasta"));
        QVERIFY(form.PastaSelecionada.isEmpty());
        QVERIFY(form.isVisible());
    } else {
        QVERIFY(Respostas().chamadas.isEmpty());
        QCOMPARE(form.PastaSelecionada, escolhida);
        // The tree went along while the path was typed.
        QCOMPARE(form.PastaAtual(), escolhida);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
}

// Shows each kind of window once and saves its picture. Salvar also runs the layout check, so this
// test fails on a control outside the window or a cut text, not only when a file cannot be
// written.
void TestDialogosGenericos::capturas()
{
    TFormNomeTeste dialogo;
    dialogo.HelpContext = 2;
    dialogo.show();
    Salvar(dialogo, QStringLiteral("dialogo_generico.png"));

    TFormNomeTeste soOK(1);
    // Changed before show(), because that is when the window title is taken from the label.
    soOK.LblTitulo->setText(QStringLiteral("Informação"));
    soOK.show();
    Salvar(soOK, QStringLiteral("dialogo_generico_tag1.png"));

    TFormEditorTeste comum;
    comum.show();
    Salvar(comum, QStringLiteral("dialogo_generico_comum.png"));

    TFormSelecaoPasta pasta;
    pasta.DefinirPastaInicial(QDir::homePath());
    pasta.show();
    Salvar(pasta, QStringLiteral("selecao_pasta.png"));
}

// The test class is declared in this source, so its moc output is included after it, below the
// main macro.
TAVOLITE_TEST_MAIN(TestDialogosGenericos)
#include "tst_dialogosgenericos.moc"
