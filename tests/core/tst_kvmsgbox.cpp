/*
 * Qt Test cases for the message box, from the filling of "#n" markers in its texts to the real
 * modal box answered by keys. Where a case does not need a real box, calls go to the shared
 * Respostas() object, which is already in place as the responder when the cases start: it answers
 * at once and records title, text and type for the checks. caixaReal takes that responder out for
 * one call and has to put it back, or a later Msg would open a modal box and wait for a user. The
 * remaining cases look at the title width, at Qt's own texts in Portuguese, and at failure
 * messages that go to the user and to the log.
 */
#include "core/uAplicacao.h"
#include "core/uCaixaMensagem.h"
#include "core/uKVMsgBox.h"
#include "tests/support/LogTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

class TestKVMsgBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void preencheArgumentos_data();
    void preencheArgumentos();
    void respondedorRecebeTituloTextoETipo();
    void caixaReal_data();
    void caixaReal();
    void tituloInteiro_data();
    void tituloInteiro();
    void textosDoQtEmPortugues();
    void falhaComMotivo_data();
    void falhaComMotivo();
};

void TestKVMsgBox::preencheArgumentos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("sem argumentos") << "Por favor, defina #1." << QStringList() << "Por favor, defina #1.";
    QTest::newRow("um") << "Por favor, defina #1." << QStringList {"Nome"} << "Por favor, defina Nome.";
    QTest::newRow("repetido") << "#1 e #1" << QStringList {"x"} << "x e x";
    // A marker with no matching argument stays in the text as it is: one argument fills #1 and
    // leaves #2.
    QTest::newRow("sem par fica") << "#1 #2" << QStringList {"a"} << "a #2";
    // An inserted value is not scanned again. Replacing one marker after another over the whole
    // text would turn "tem #2" into "tem b".
    QTest::newRow("valor com #2 nao e trocado") << "#1 / #2" << QStringList {"tem #2", "b"} << "tem #2 / b";
    // How many digits belong to a marker depends on the argument count: with one argument, "#10"
    // is #1 followed by a literal 0, giving "a0".
    QTest::newRow("#10 com um argumento") << "#10" << QStringList {"a"} << "a0";
    // With ten arguments the same "#10" takes the tenth value, "j". The longer number has to win
    // over #1, or the result would be "a0 a".
    QTest::newRow("#10 com dez argumentos")
        << "#10 #1" << QStringList {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"} << "j a";
    QTest::newRow("tentativas") << "A senha está incorreta, tente novamente. Você tem #1 tentativa(s)."
                                << QStringList {"3"}
                                << "A senha está incorreta, tente novamente. Você tem 3 tentativa(s).";
    // A # without a digit after it is plain text. In "##1" the first # stays and "#1" becomes "z",
    // giving "#z".
    QTest::newRow("# solto") << "# #a ##1" << QStringList {"z"} << "# #a #z";
}

void TestKVMsgBox::preencheArgumentos()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, args);
    QFETCH(QString, esperado);
    QCOMPARE(TKVMsgBox::PreencherArgumentos(texto, args), esperado);
}

void TestKVMsgBox::respondedorRecebeTituloTextoETipo()
{
    Respostas().Limpar();
    // One answer is queued for two calls: the first Msg takes msgRSim, and the second, with
    // nothing left in the queue, gets msgROK.
    Respostas().Responder(msgRSim);
    QCOMPARE(TKVMsgBox::Msg("Sair Sistema", "Tem certeza que deseja sair do sistema?", msgInterrogacao), msgRSim);
    QCOMPARE(TKVMsgBox::Msg("Informação em branco", "Por favor, defina #1.", msgInformacao, {"Nome"}), msgROK);
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Sair Sistema"));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgInterrogacao);
    // The recorded text already has "Nome" in place of #1, so the markers are filled before the
    // responder is called.
    QCOMPARE(Respostas().chamadas.at(1).mensagem, QStringLiteral("Por favor, defina Nome."));
}

// The real box, answered by keys: Esc does nothing on a yes/no question, cancels a
// three-button question, and buttons carry Portuguese captions.
void TestKVMsgBox::caixaReal_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("esperado");
    QTest::addColumn<QStringList>("botoes");
    QTest::newRow("ok com esc") << int(msgAtencao) << int(Qt::Key_Escape) << int(msgROK) << QStringList {"OK"};
    QTest::newRow("erro com enter") << int(msgErro) << int(Qt::Key_Return) << int(msgROK) << QStringList {"OK"};
    // Esc leaves this box open, so the expected msgRSim comes from the Enter that the second timer
    // sends.
    QTest::newRow("sim/nao: esc ignorado, depois enter")
        << int(msgInterrogacao) << int(Qt::Key_Escape) << int(msgRSim) << QStringList {"Sim", "Não"};
    QTest::newRow("sim/nao/cancelar com esc") << int(msgInterrogacaoCancelar) << int(Qt::Key_Escape)
                                              << int(msgRCancelar) << QStringList {"Sim", "Não", "Cancelar"};
}

void TestKVMsgBox::caixaReal()
{
    QFETCH(int, tipo);
    QFETCH(int, tecla);
    QFETCH(int, esperado);
    QFETCH(QStringList, botoes);
    // With no responder set, Msg opens a real QMessageBox.
    TKVMsgBox::DefinirRespondedor(nullptr);
    QStringList vistos;
    bool ainda = false;
    QObject contexto; // timers die with this row
    // The timer has to be set before Msg, which blocks until the box is answered; it fires inside
    // the box's own event loop. The lambda holds references to vistos and ainda, which are
    // declared before contexto and so outlive it.
    QTimer::singleShot(50, &contexto, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton *b : box->buttons())
            vistos << b->text();
        box->grab().save(PastaSaidaTestes() + QStringLiteral("/msgbox_%1.png").arg(tipo));
        QTest::keyClick(box, Qt::Key(tecla));
        // A box still open at this second look means that the first key was ignored. Enter then
        // closes it, since otherwise Msg would not return and the test would hang.
        QTimer::singleShot(50, &contexto, [&] {
            auto *ainda_box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ainda = ainda_box != nullptr;
            if (ainda_box)
                QTest::keyClick(ainda_box, Qt::Key_Return);
        });
    });
    const TCVMsgResult r = TKVMsgBox::Msg("Título", "Texto", TCVTipoMsg(tipo));
    // The responder goes back before the first QCOMPARE, because a failing QCOMPARE returns from
    // the function and would skip this line.
    TKVMsgBox::DefinirRespondedor(&Respostas());
    QCOMPARE(int(r), esperado);
    // Both lists are sorted so that the captions are compared without regard to the order in which
    // the box returns its buttons.
    std::sort(vistos.begin(), vistos.end());
    std::sort(botoes.begin(), botoes.end());
    QCOMPARE(vistos, botoes);
    // Of the four rows, just the yes/no question may still be open after its first key.
    QCOMPARE(ainda, tipo == msgInterrogacao);
}

// The window manager shows "<title> — Tavolite": the box is wide enough for all of it.
void TestKVMsgBox::tituloInteiro_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("curto") << "Senha"
                           << "OK";
    QTest::newRow("texto curto, título longo") << "Informação em branco"
                                               << "Por favor, defina a senha.";
    QTest::newRow("título muito longo") << "Transferência Titularidade de AdminMaster"
                                        << "Feito.";
}

void TestKVMsgBox::tituloInteiro()
{
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavolite"));
    // The guard clears the display name on early returns too, such as the one a failing QCOMPARE
    // makes; otherwise the name would leak into later cases.
    const auto restaurar = qScopeGuard([] { QGuiApplication::setApplicationDisplayName(QString()); });
    QCOMPARE(TituloExibido(titulo), titulo + QStringLiteral(" \u2014 Tavolite"));
    // A title equal to the application name is shown once, not as "Tavolite — Tavolite".
    QCOMPARE(TituloExibido(QStringLiteral("Tavolite")), QStringLiteral("Tavolite"));

    const std::unique_ptr<QMessageBox> box = CriarCaixaMensagem(titulo, texto, msgAtencao);
    // The box keeps the bare title; the suffix belongs to what is displayed and is not stored in
    // windowTitle().
    QCOMPARE(box->windowTitle(), titulo);
    box->show();
    // The window manager draws the title bar, so its text is measured here with a bold copy of the
    // box's font. The box is shown first because its final size is worked out at that point.
    QFont negrito = box->font();
    negrito.setBold(true);
    const int largura = QFontMetrics(negrito).horizontalAdvance(TituloExibido(titulo));
    // The title, the window icon and the close button.
    QVERIFY2(box->width() >= largura + 100, qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(largura)));
    box->close();
}

void TestKVMsgBox::textosDoQtEmPortugues()
{
    // Qt's own texts: the edit's context menu and the standard buttons.
    QLineEdit edit;
    // createStandardContextMenu gives the menu to the caller. Being declared after edit, the
    // pointer deletes the menu first, before edit goes away.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList acoes;
    for (QAction *a : menu->actions())
        acoes << a->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    // The "&" of the mnemonic is part of the text and has to be in the expected string. On failure
    // the message lists the texts found, joined by "|".
    QVERIFY2(acoes.contains(QStringLiteral("&Desfazer")), qPrintable(acoes.join(QLatin1Char('|'))));
    QVERIFY(acoes.contains(QStringLiteral("&Copiar")));
    QDialogButtonBox botoes(QDialogButtonBox::Cancel);
    QCOMPARE(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
}

TAVOLITE_TEST_MAIN(TestKVMsgBox)
void TestKVMsgBox::falhaComMotivo_data()
{
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("causa");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("com motivo") << "Ocorreu um erro ao incluir o registro." << QStringList() << "recusado"
                                << "Ocorreu um erro ao incluir o registro.\n\nMotivo: recusado";
    // A cause made of blanks counts as no cause, so no "Motivo:" part is added.
    QTest::newRow("sem motivo") << "Ocorreu um erro ao incluir o registro." << QStringList() << "  "
                                << "Ocorreu um erro ao incluir o registro.";
    // The cause is never scanned for "#1": it comes from outside.
    QTest::newRow("argumentos") << "Ocorreu um erro ao deletar o item #1." << QStringList {"Disjuntor"}
                                << "coluna #1 ausente"
                                << "Ocorreu um erro ao deletar o item Disjuntor.\n\nMotivo: coluna #1 ausente";
}

// What was not done and why, to the user and to the log in the same words.
void TestKVMsgBox::falhaComMotivo()
{
    QFETCH(QString, mensagem);
    QFETCH(QStringList, args);
    QFETCH(QString, causa);
    QFETCH(QString, esperado);
    QTemporaryDir pasta;
    // The log is declared after the temporary directory, so it is destroyed before the directory
    // and its file are removed.
    LogTeste log(pasta.filePath(QStringLiteral("tavolite.log")));
    Respostas().Limpar();
    QCOMPARE(MsgFalha(QStringLiteral("Erro"), mensagem, causa, msgErro, args), msgROK);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.first().mensagem, esperado);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    // In the log each line break becomes " | ", so the blank line before "Motivo:" shows as " |  |
    // ". The replacement works on a copy because esperado is needed unchanged for the box below.
    QVERIFY2(log.Texto().contains(QStringLiteral(" W tavolite.forms: Erro: ")
                                  + QString(esperado).replace(QLatin1Char('\n'), QStringLiteral(" | "))),
             qPrintable(log.Texto()));

    // This part compares nothing: it renders the box without showing it and saves one picture per
    // data row, named after the row's tag.
    const std::unique_ptr<QMessageBox> caixa = CriarCaixaMensagem(QStringLiteral("Erro"), esperado, msgErro);
    caixa->grab().save(PastaSaidaTestes() + QStringLiteral("/msgbox_falha_%1.png").arg(QTest::currentDataTag()));
}

#include "tst_kvmsgbox.moc"
