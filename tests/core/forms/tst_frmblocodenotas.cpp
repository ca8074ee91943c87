/*
 * Drives the notepad window through its toolbar, with the message answers and file dialog results
 * queued before the click that will need them. Files are written and read back as raw bytes, so
 * encoding, byte order mark and line ends are checked exactly. Alterado, ArqAberto and the window
 * title must agree with what really reached the disk: a cancelled dialog or a failed save leaves
 * the text and the changed state as they were. Answers left unused fail the test in cleanup.
 */
#include "core/forms/frmBlocoNotas.h"
#include "core/uArquivoTexto.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// Serves as window title and as message title; with a file open, the window adds " - " and the
// file name without its folder.
const QString Titulo = QStringLiteral("Bloco de Anotações");

// Read without QIODevice::Text, so \r\n arrives unconverted. A file that can't be opened gives the
// same empty result as an empty one.
QByteArray LerBytes(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Written without QIODevice::Text for the same reason: the bytes on disk must be exactly those of
// the test row.
void EscreverBytes(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Inserting through the widget's cursor, unlike setPlainText, keeps the undo history, which the
// undo button's check relies on. It also sets Alterado as typing does.
void Digitar(TFormBlocoNotas &f, const QString &texto)
{
    // Typed at the end, as the keyboard would (accents included, which key clicks can't send).
    f.MemConteudo->setFocus();
    f.MemConteudo->moveCursor(QTextCursor::End);
    f.MemConteudo->insertPlainText(texto);
}

} // namespace

class TestFrmBlocoNotas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // A new folder for every test, so a file saved by one can't be found by the next;
        // replacing the pointer deletes the old folder.
        m_dir = std::make_unique<QTemporaryDir>();
        // The queues of answers and the lists of calls outlive a test, so both are emptied before
        // the next one counts them.
        Respostas().Limpar();
        DialogosTeste().Limpar();
    }
    void cleanup()
    {
        // An answer still queued means that a question the test expected was never asked.
        QVERIFY2(Respostas().roteiro.isEmpty(), "respostas sobrando");
        QVERIFY2(DialogosTeste().roteiro.isEmpty(), "diálogos sobrando");
    }

    void barraDeFerramentas();
    void novoDescartaAoResponderNao();
    void decodificacao_data();
    void decodificacao();
    void abrirEditarSalvarNoMesmoArquivo();
    void idaEVoltaNaCodificacaoLida_data();
    void idaEVoltaNaCodificacaoLida();
    void salvarNovoPedeNomeEExtensao();
    void dialogoCanceladoMantemOTexto();
    void abrirCanceladoAposSimSalvaOAnterior();
    void falhaAoSalvarEhInformada();
    void fecharPerguntaESalva();

private:
    // Builds the path only; the file exists once EscreverBytes or the form writes it.
    QString Arquivo(const QString &nome) const { return m_dir->filePath(nome); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Besides names and hints, this fixes the order of the buttons: they are gathered in child order
// and compared with the list as a whole.
void TestFrmBlocoNotas::barraDeFerramentas()
{
    TFormBlocoNotas f;
    f.show();
    QCOMPARE(f.windowTitle(), Titulo);
    QCOMPARE(f.HelpContext, 115);
    const QStringList nomes {"BtnNovo",   "BtnAbrir",   "BtnSalvar",   "BtnDesfazer",      "BtnCopiar",
                             "BtnColar",  "BtnRecortar", "BtnExcluir", "BtnSelecionarTudo"};
    const QStringList dicas {"Novo",  "Abrir",    "Salvar",  "Desfazer (Ctrl+Z)", "Copiar (Ctrl+C)",
                             "Colar (Ctrl+V)", "Recortar (Ctrl+X)", "Excluir (Del)", "Selecionar Tudo (Ctrl+A)"};
    QStringList achados;
    // The filter by name is needed because a QToolBar has tool buttons of its own, such as the one
    // for items that don't fit.
    for (QToolButton *b : f.TBBarraFerramentas->findChildren<QToolButton *>())
        if (nomes.contains(b->objectName()))
            achados << b->objectName();
    QCOMPARE(achados, nomes);
    // The two lists are paired by position, so a new button needs its entry at the same index in
    // both.
    for (int i = 0; i < nomes.size(); ++i)
        QCOMPARE(f.findChild<QToolButton *>(nomes.at(i))->toolTip(), dicas.at(i));

    // The editing buttons act on the memo.
    Digitar(f, QStringLiteral("um dois"));
    f.BtnSelecionarTudo->click();
    QCOMPARE(f.MemConteudo->textCursor().selectedText(), QStringLiteral("um dois"));
    // Delete acts on the selection, so it depends on the Select All just before; undo then brings
    // back the whole text in one step.
    f.BtnExcluir->click();
    QCOMPARE(f.MemConteudo->toPlainText(), QString());
    f.BtnDesfazer->click();
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("um dois"));
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmBlocoNotas.png"));
    // Closing with unsaved text asks; Não lets it go.
    Respostas().Responder(msgRNao);
    f.close();
    QVERIFY(!f.isVisible());
}

// Answering Não drops the draft and returns the form to its first state: empty memo, plain title,
// no file, not changed. A second New then has nothing to ask about.
void TestFrmBlocoNotas::novoDescartaAoResponderNao()
{
    TFormBlocoNotas f;
    f.show();
    Digitar(f, QStringLiteral("rascunho"));
    QVERIFY(f.Alterado);
    Respostas().Responder(msgRNao);
    f.BtnNovo->click();
    QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|Deseja salvar as alterações?"));
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgInterrogacao);
    QCOMPARE(f.MemConteudo->toPlainText(), QString());
    QCOMPARE(f.windowTitle(), Titulo);
    QVERIFY(!f.Alterado);
    QVERIFY(f.ArqAberto.isEmpty());
    // Nothing changed: no question at all.
    Respostas().Limpar();
    f.BtnNovo->click();
    QVERIFY(Respostas().chamadas.isEmpty());
}

// Rows for the choice of encoding. Valid UTF-8 is taken as such, with or without the mark, and the
// mark must not show up in the text. Other bytes are read as Windows-1252.
void TestFrmBlocoNotas::decodificacao_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto");
    QTest::newRow("UTF-8") << QByteArray("Ângela – ação") << QStringLiteral("Ângela – ação");
    QTest::newRow("UTF-8 com marca") << QByteArray("\xEF\xBB\xBFJoão") << QStringLiteral("João");
    // E7 followed by E3 is not valid UTF-8, which forces the fallback. 80, 96, 93 and 94 are the
    // euro sign, the dash and the curly quotes in Windows-1252 but control codes in Latin-1, so
    // the row tells the two apart.
    QTest::newRow("Windows-1252") << QByteArray("Ma\xE7\xE3 \x80 10 \x96 \x93x\x94")
                                  << QStringLiteral("Maçã € 10 – “x”");
    QTest::newRow("vazio") << QByteArray() << QString();
}

// Checks the decoder alone and then the same bytes through the Open button, so a failure shows
// which of the two is wrong.
void TestFrmBlocoNotas::decodificacao()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    QCOMPARE(DecodificarTexto(bytes), texto);
    const QString arquivo = Arquivo(QStringLiteral("nota.txt"));
    EscreverBytes(arquivo, bytes);
    TFormBlocoNotas f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnAbrir->click();
    QCOMPARE(f.MemConteudo->toPlainText(), texto);
    // Loading fills the memo as typing would, yet must not count as a change, or closing an
    // untouched file would ask to save it.
    QVERIFY(!f.Alterado);
}

// The memo holds plain \n while the file has \r\n, so the line ends read must be remembered and
// put back on saving.
void TestFrmBlocoNotas::abrirEditarSalvarNoMesmoArquivo()
{
    const QString arquivo = Arquivo(QStringLiteral("lista de compras.txt"));
    EscreverBytes(arquivo, "linha 1\r\nlinha 2\r\n");
    TFormBlocoNotas f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnAbrir->click();
    QCOMPARE(DialogosTeste().chamadas.constFirst().tipo, QStringLiteral("abrir"));
    QCOMPARE(DialogosTeste().chamadas.constFirst().filtro, QStringLiteral("Arquivo Texto (*.txt)|*.txt"));
    QCOMPARE(f.windowTitle(), Titulo + QStringLiteral(" - lista de compras.txt"));
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("linha 1\nlinha 2\n"));
    QCOMPARE(f.ArqAberto, arquivo);

    Digitar(f, QStringLiteral("pão"));
    QVERIFY(f.Alterado);
    f.BtnSalvar->click();
    // Written back to the same file, line ends kept, no dialog.
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    // The file read was pure ASCII, which counts as UTF-8, so the ã typed afterwards is written as
    // the two bytes C3 A3.
    QCOMPARE(LerBytes(arquivo), QByteArray("linha 1\r\nlinha 2\r\np\xC3\xA3o"));
    QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|O arquivo foi salvo."));
    QVERIFY(!f.Alterado);
}

// Rows give the bytes read, the text added, the answer to the encoding question and the bytes
// expected after saving.
void TestFrmBlocoNotas::idaEVoltaNaCodificacaoLida_data()
{
    QTest::addColumn<QByteArray>("lidos");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("resposta"); // to "Deseja salvá-lo em UTF-8?"; -1: not asked
    QTest::addColumn<QByteArray>("gravados"); // empty: the file is left as it was
    // Everything typed exists in Windows-1252, so nothing is asked: ã goes out as E3, the dash as
    // 96 and the quotes as 93 and 94.
    QTest::newRow("Windows-1252") << QByteArray("Ma\xE7\xE3 \x80 5\r\n") << QStringLiteral("pão – “ok”") << -1
                                  << QByteArray("Ma\xE7\xE3 \x80 5\r\np\xE3o \x96 \x93ok\x94");
    // The arrow has no Windows-1252 code. After Sim the whole file changes encoding, not just the
    // new text: the old E7 E3 becomes C3 A7 C3 A3 and the arrow E2 86 92.
    QTest::newRow("Windows-1252, caractere que ela não tem, Sim")
        << QByteArray("Ma\xE7\xE3\n") << QStringLiteral("→ ok") << int(msgRSim)
        << QByteArray("Ma\xC3\xA7\xC3\xA3\n\xE2\x86\x92 ok");
    QTest::newRow("Windows-1252, caractere que ela não tem, Não")
        << QByteArray("Ma\xE7\xE3\n") << QStringLiteral("→ ok") << int(msgRNao) << QByteArray();
    QTest::newRow("UTF-8") << QByteArray("Ma\xC3\xA7\xC3\xA3\n") << QStringLiteral("→") << -1
                           << QByteArray("Ma\xC3\xA7\xC3\xA3\n\xE2\x86\x92");
    // The mark EF BB BF is hidden from the text but must come back at the start of the file.
    QTest::newRow("UTF-8 com marca") << QByteArray("\xEF\xBB\xBFJo\xC3\xA3o\n") << QStringLiteral("é") << -1
                                     << QByteArray("\xEF\xBB\xBFJo\xC3\xA3o\n\xC3\xA9");
}

// A note goes back to its file in the encoding it was read with; a character that encoding lacks
// is asked about, never dropped.
void TestFrmBlocoNotas::idaEVoltaNaCodificacaoLida()
{
    QFETCH(QByteArray, lidos);
    QFETCH(QString, digitado);
    QFETCH(int, resposta);
    QFETCH(QByteArray, gravados);
    const QString arquivo = Arquivo(QStringLiteral("nota antiga.txt"));
    EscreverBytes(arquivo, lidos);
    TFormBlocoNotas f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnAbrir->click();
    Digitar(f, digitado);
    // Queued only where the question is expected; in the other rows it would be left over and fail
    // cleanup.
    if (resposta >= 0)
        Respostas().Responder(TCVMsgResult(resposta));
    f.BtnSalvar->click();
    if (resposta >= 0) {
        // The first call is the question; after Sim the notice of the saved file follows it. Of
        // the typed "→ ok" the message names only the arrow, the one character that doesn't fit.
        QCOMPARE(Respostas().chamadas.constFirst().titulo, Titulo);
        QCOMPARE(Respostas().chamadas.constFirst().mensagem,
                 QStringLiteral("O arquivo \"nota antiga.txt\" está na codificação Windows-1252, que não tem os "
                                "caracteres → do texto. Deseja salvá-lo em UTF-8?"));
    }
    QCOMPARE(LerBytes(arquivo), gravados.isEmpty() ? lidos : gravados);
    // Refusing UTF-8 saves nothing, so the note must still count as changed and ask again on
    // closing.
    QCOMPARE(f.Alterado, gravados.isEmpty());
    if (gravados.isEmpty())
        return;
    QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|O arquivo foi salvo."));
    // Read again, it is the text the user saw.
    TArquivoTexto relido;
    QVERIFY(LerArquivoTexto(arquivo, relido));
    QCOMPARE(relido.Texto, f.MemConteudo->toPlainText());
}

// A note without a file asks for a name. "reuniao" given without extension becomes "reuniao.txt",
// and ArqAberto and the title take the completed name. New notes are written as UTF-8 without a
// mark.
void TestFrmBlocoNotas::salvarNovoPedeNomeEExtensao()
{
    TFormBlocoNotas f;
    f.show();
    Digitar(f, QStringLiteral("anotação"));
    DialogosTeste().Responder(Arquivo(QStringLiteral("reuniao")));
    f.BtnSalvar->click();
    QCOMPARE(DialogosTeste().chamadas.constFirst().tipo, QStringLiteral("salvar"));
    QCOMPARE(f.ArqAberto, Arquivo(QStringLiteral("reuniao.txt")));
    QCOMPARE(LerBytes(f.ArqAberto), QStringLiteral("anotação").toUtf8());
    QCOMPARE(f.windowTitle(), Titulo + QStringLiteral(" - reuniao.txt"));
    QCOMPARE(Respostas().Textos(), QStringList {"O arquivo foi salvo."});
    QVERIFY(!f.Alterado);
}

void TestFrmBlocoNotas::dialogoCanceladoMantemOTexto()
{
    TFormBlocoNotas f;
    f.show();
    Digitar(f, QStringLiteral("não perca"));
    // Sim to the question, then the save dialog cancelled: New is given up.
    Respostas().Responder(msgRSim);
    DialogosTeste().Responder(QString());
    f.BtnNovo->click();
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("não perca"));
    QVERIFY(f.Alterado);
    // The same for closing: the window stays.
    Respostas().Responder(msgRSim);
    DialogosTeste().Responder(QString());
    f.close();
    QVERIFY(f.isVisible());
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("não perca"));
    // Não is the way out that needs no file, so the window closes with the text unsaved.
    Respostas().Responder(msgRNao);
    f.close();
    QVERIFY(!f.isVisible());
}

// Open saves the current note before showing its dialog, so cancelling that dialog doesn't undo
// the save. The note already has a file, so the one queued dialog result goes to Open and not to a
// save dialog.
void TestFrmBlocoNotas::abrirCanceladoAposSimSalvaOAnterior()
{
    const QString arquivo = Arquivo(QStringLiteral("a.txt"));
    EscreverBytes(arquivo, "antes");
    TFormBlocoNotas f;
    f.show();
    DialogosTeste().Responder(arquivo);
    f.BtnAbrir->click();
    Digitar(f, QStringLiteral(" e depois"));
    Respostas().Responder(msgRSim);
    DialogosTeste().Responder(QString()); // the open dialog cancelled
    f.BtnAbrir->click();
    QCOMPARE(LerBytes(arquivo), QByteArray("antes e depois"));
    QCOMPARE(f.ArqAberto, arquivo);
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("antes e depois"));
    QVERIFY(!f.Alterado);
}

// The chosen path lies in a folder that doesn't exist, so the write fails. The user gets an error
// and no success notice, and the text stays.
void TestFrmBlocoNotas::falhaAoSalvarEhInformada()
{
    TFormBlocoNotas f;
    f.show();
    Digitar(f, QStringLiteral("texto importante"));
    const QString impossivel = Arquivo(QStringLiteral("pasta que não existe/nota.txt"));
    DialogosTeste().Responder(impossivel);
    f.BtnSalvar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgErro);
    // Only the start of the message is compared; whatever follows the file name is left open.
    QVERIFY(Respostas().chamadas.constFirst().mensagem.startsWith(
        QStringLiteral("Não foi possível salvar o arquivo \"%1\".").arg(impossivel)));
    QVERIFY(!Respostas().Textos().contains(QStringLiteral("O arquivo foi salvo.")));
    QVERIFY(f.Alterado);
    // The new name is taken over only once the write has worked; otherwise the next save would go
    // to a path that never held the note.
    QVERIFY(f.ArqAberto.isEmpty());
    QCOMPARE(f.windowTitle(), Titulo);
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("texto importante"));
    // A New that asked is given up too.
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    DialogosTeste().Responder(impossivel);
    // Sim leads to the same failing path, so New must not clear the memo: the text exists nowhere
    // else.
    f.BtnNovo->click();
    QCOMPARE(f.MemConteudo->toPlainText(), QStringLiteral("texto importante"));
    Respostas().Responder(msgRNao);
    f.close();
}

// Escape takes the same route as closing: it asks, saves under the chosen name and, since the save
// worked, lets the window go.
void TestFrmBlocoNotas::fecharPerguntaESalva()
{
    TFormBlocoNotas f;
    f.show();
    Digitar(f, QStringLiteral("fim"));
    Respostas().Responder(msgRSim);
    DialogosTeste().Responder(Arquivo(QStringLiteral("fim.txt")));
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    QCOMPARE(LerBytes(Arquivo(QStringLiteral("fim.txt"))), QByteArray("fim"));
}

TAVOLITE_TEST_MAIN(TestFrmBlocoNotas)
#include "tst_frmblocodenotas.moc"
