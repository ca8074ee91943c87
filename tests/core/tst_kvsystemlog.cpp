/*
 * Checks a log that writes HTML lines into an HtmlPanel, from the markup of each call to the drawn
 * text, its colours and the scrolling. Building a TSytemLog on a panel empties it and sets the
 * style sheet; its calls then append lines. Drawing comes later, from the event loop, or at once
 * through render() or LastScroll(), so a test has to force or await it before reading drawn text
 * or the scroll bar. The long runs check that old lines fold into marker lines while the line
 * counts still add up.
 */
#include "core/uKVSystemLog.h"
#include "platform/HtmlPanel.h"
#include "tests/support/MainTeste.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The colour the panel draws the first piece of text that holds texto with.
QColor CorDoTexto(const HtmlPanel &painel, const QString &texto)
{
    // A fragment is a run of text in one character format, so texto has to lie within a single
    // run; text split by a change of format is not found.
    for (QTextBlock b = painel.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(texto))
                return it.fragment().charFormat().foreground().color();
    // An invalid colour differs from every valid one, so a text that was not drawn fails the
    // caller's comparison.
    return QColor();
}

// Steps of an import that went well.
void EscreverPassos(TSytemLog &log, int quantos)
{
    // Each step appends four lines: the opening tag, the title, the success line and the closing
    // tag. The line totals in the callers rest on this, for example 20000 steps giving 80000
    // lines.
    for (int i = 0; i < quantos; ++i) {
        log.StartJob();
        log.Job(QStringLiteral("IMPORTANDO PRODUTO %1").arg(i));
        log.AddSubJob(QStringLiteral("Produto importado com sucesso"), mSuccess, stChecked);
        log.EndJob();
    }
}

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so no lines, styles or scroll
// position pass from one to the next. Each test builds its log on the stack over the raw panel
// pointer, so the log is gone before cleanup frees the panel.
class TestKVSystemLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_painel = std::make_unique<HtmlPanel>();
        // Kept small so that the 60 lines of rolagem overflow the view and give the scroll bar a
        // range.
        m_painel->resize(300, 120);
        m_painel->show();
    }
    void cleanup() { m_painel.reset(); }

    void criaFolhaDeEstilo();
    void formatoDasLinhas_data();
    void formatoDasLinhas();
    void textoEscapado();
    void coresESinaisDesenhados();
    void rolagem_data();
    void rolagem();
    void limparMantemEstilo();
    void custoLimitadoEmExecucoesLongas();
    void errosNuncaOmitidos();
    void fimMostradoAposExecucaoLonga();

private:
    std::unique_ptr<HtmlPanel> m_painel;
};

// The panel is given a line and a style first, to show that the log's constructor drops both
// before it adds its own sheet.
void TestKVSystemLog::criaFolhaDeEstilo()
{
    m_painel->appendLine(QStringLiteral("<p>antigo</p>"));
    m_painel->appendStyle(QStringLiteral(".antigo {}"));
    TSytemLog log(m_painel.get());
    QVERIFY(m_painel->lines().isEmpty());
    // The list is compared in order. limparMantemEstilo counts on these same six entries.
    QCOMPARE(m_painel->styles(),
             (QStringList {QStringLiteral("body {padding:10px;}"),
                           QStringLiteral("p {font-family: Tahoma, Verdana, Segoe, sans-serif;font-size:12px;"
                                          "line-height:18px;}"),
                           QStringLiteral(".success {color:#006622;}"), QStringLiteral(".error {color:#990000;}"),
                           QStringLiteral(".warning {color:#806600;}"),
                           QStringLiteral("hr {border-bottom: 1px solid #fff;}")}));
    // Scrolling is off until the caller turns it on, which is why the long runs set the flag
    // themselves.
    QVERIFY(!log.ScrollAutomatic);
}

// operacao picks the case in formatoDasLinhas, so the two numberings must change together. tipo
// and status are read by case 2 alone and stay 0 in the other rows. The enums travel as int
// because the columns are declared so, and are cast back at the call.
void TestKVSystemLog::formatoDasLinhas_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("linha");
    QTest::newRow("StartJob") << 0 << 0 << 0 << QStringLiteral("<p>");
    QTest::newRow("Job") << 1 << 0 << 0 << QStringLiteral("Conectar banco de dados<br>");
    QTest::newRow("sub sucesso") << 2 << int(mSuccess) << int(stChecked)
                                 << QStringLiteral(
                                        "<span class=\"success\">&check; Conectar banco de dados</span><br>");
    QTest::newRow("sub erro") << 2 << int(mError) << int(stFailed)
                              << QStringLiteral("<span class=\"error\">&times; Conectar banco de dados</span><br>");
    QTest::newRow("sub aviso") << 2 << int(mWarning) << int(stProcess)
                               << QStringLiteral("<span class=\"warning\">&rarr; Conectar banco de dados</span><br>");
    // The default type gives a span with no class attribute at all, so no colour rule of the sheet
    // applies to it.
    QTest::newRow("sub padrão sem classe")
        << 2 << int(mDefault) << int(sItem) << QStringLiteral("<span>&raquo; Conectar banco de dados</span><br>");
    QTest::newRow("EndJob") << 3 << 0 << 0 << QStringLiteral("</p>");
    QTest::newRow("AddText") << 4 << 0 << 0 << QStringLiteral("<p>Conectar banco de dados</p>");
    QTest::newRow("AddText com classe") << 5 << 0 << 0
                                        << QStringLiteral("<p class=\"error\">Conectar banco de dados</p>");
    QTest::newRow("régua") << 6 << 0 << 0 << QStringLiteral("<hr>");
}

void TestKVSystemLog::formatoDasLinhas()
{
    QFETCH(int, operacao);
    QFETCH(int, tipo);
    QFETCH(int, status);
    QFETCH(QString, linha);
    TSytemLog log(m_painel.get());
    const QString texto = QStringLiteral("Conectar banco de dados");
    switch (operacao) {
    case 0:
        log.StartJob();
        break;
    case 1:
        log.Job(texto);
        break;
    case 2:
        log.AddSubJob(texto, TMsgType(tipo), TMsgStatus(status));
        break;
    case 3:
        log.EndJob();
        break;
    case 4:
        log.AddText(texto);
        break;
    case 5:
        log.AddText(texto, QStringLiteral("error"));
        break;
    case 6:
        log.AddHorizontalRuler();
        break;
    }
    // The constructor leaves the panel empty, so comparing the whole list also proves that one
    // call appends exactly one line. StartJob and EndJob therefore write half a paragraph each and
    // have to be paired by the caller.
    QCOMPARE(m_painel->lines(), QStringList {linha});
}

void TestKVSystemLog::textoEscapado()
{
    TSytemLog log(m_painel.get());
    log.StartJob();
    log.Job(QStringLiteral("IMPORTANDO PRODUTO <b>"));
    log.AddSubJob(QStringLiteral("CABO 3/4\" & <i>FIO</i>"), mError, stFailed);
    log.EndJob();
    // The class name is escaped as well as the text: a bare quote in it would end the attribute
    // early.
    log.AddText(QStringLiteral("<script>x</script>"), QStringLiteral("a\"b"));
    QCOMPARE(m_painel->lines().at(1), QStringLiteral("IMPORTANDO PRODUTO &lt;b&gt;<br>"));
    QCOMPARE(m_painel->lines().at(2),
             QStringLiteral("<span class=\"error\">&times; CABO 3/4&quot; &amp; &lt;i&gt;FIO&lt;/i&gt;</span><br>"));
    QCOMPARE(m_painel->lines().at(4), QStringLiteral("<p class=\"a&quot;b\">&lt;script&gt;x&lt;/script&gt;</p>"));
    // LastScroll draws the waiting lines, so the plain text can be read right after it without
    // running the event loop.
    log.LastScroll();
    const QString visto = m_painel->toPlainText();
    // The drawn text shows the characters as they were passed in, so the escaping is undone once
    // by the panel and not applied twice.
    QVERIFY(visto.contains(QStringLiteral("IMPORTANDO PRODUTO <b>")));
    QVERIFY(visto.contains(QStringLiteral("CABO 3/4\" & <i>FIO</i>")));
}

void TestKVSystemLog::coresESinaisDesenhados()
{
    TSytemLog log(m_painel.get());
    log.StartJob();
    log.Job(QStringLiteral("TITULO"));
    log.AddSubJob(QStringLiteral("verde"), mSuccess, stChecked);
    log.AddSubJob(QStringLiteral("vermelho"), mError, stFailed);
    log.AddSubJob(QStringLiteral("amarelo"), mWarning, stProcess);
    log.AddSubJob(QStringLiteral("padrao"), mDefault, sItem);
    log.EndJob();
    QTRY_VERIFY(m_painel->toPlainText().contains(QStringLiteral("padrao"))); // drawn by the event loop
    QCOMPARE(CorDoTexto(*m_painel, QStringLiteral("verde")), QColor(QStringLiteral("#006622")));
    QCOMPARE(CorDoTexto(*m_painel, QStringLiteral("vermelho")), QColor(QStringLiteral("#990000")));
    QCOMPARE(CorDoTexto(*m_painel, QStringLiteral("amarelo")), QColor(QStringLiteral("#806600")));
    // With no class the text takes the panel's own palette colour, so this holds under whatever
    // palette the tests run with.
    QCOMPARE(CorDoTexto(*m_painel, QStringLiteral("padrao")), m_painel->palette().color(QPalette::Text));
    const QString visto = m_painel->toPlainText();
    // The entities in the lines come out as real characters: &check; as U+2713, &times; as U+00D7,
    // &rarr; as U+2192 and &raquo; as U+00BB.
    for (const QString &s : {QStringLiteral("\u2713 verde"), QStringLiteral("\u00D7 vermelho"),
                             QStringLiteral("\u2192 amarelo"), QStringLiteral("\u00BB padrao")})
        QVERIFY2(visto.contains(s), qPrintable(s));
}

// These operation numbers belong to the switch in rolagem and differ from those of
// formatoDasLinhas_data: 0 is AddSubJob here and StartJob there.
void TestKVSystemLog::rolagem_data()
{
    QTest::addColumn<bool>("automatica");
    QTest::addColumn<int>("operacao");
    QTest::addColumn<bool>("rola");
    QTest::newRow("sub-linha, automática") << true << 0 << true;
    QTest::newRow("sub-linha, manual") << false << 0 << false;
    QTest::newRow("EndJob, automática") << true << 1 << true;
    QTest::newRow("AddText, automática") << true << 2 << true;
    // Opening a paragraph or writing its title leaves the view where it is even with the flag on;
    // the sub-line or the closing tag that follows moves it.
    QTest::newRow("Job nunca") << true << 3 << false;
    QTest::newRow("StartJob nunca") << true << 4 << false;
}

void TestKVSystemLog::rolagem()
{
    QFETCH(bool, automatica);
    QFETCH(int, operacao);
    QFETCH(bool, rola);
    TSytemLog log(m_painel.get());
    for (int i = 0; i < 60; ++i)
        log.Job(QStringLiteral("linha %1").arg(i));
    // Draws now, since the scroll bar has no true range until the lines are laid out.
    m_painel->render();
    QScrollBar *barra = m_painel->verticalScrollBar();
    QVERIFY(barra->maximum() > 0);
    // Starting at 0 with a maximum above 0 makes "value equals maximum" false beforehand, so the
    // check after the operation shows whether that call scrolled.
    QCOMPARE(barra->value(), 0);
    log.ScrollAutomatic = automatica;
    switch (operacao) {
    case 0:
        log.AddSubJob(QStringLiteral("x"), mSuccess, stChecked);
        break;
    case 1:
        log.EndJob();
        break;
    case 2:
        log.AddText(QStringLiteral("x"));
        break;
    case 3:
        log.Job(QStringLiteral("x"));
        break;
    case 4:
        log.StartJob();
        break;
    }
    // The new line has to be laid out before the comparison, or the value would be measured
    // against the old maximum.
    m_painel->render();
    QCOMPARE(barra->value() == barra->maximum(), rola);
    // LastScroll always goes to the end.
    log.LastScroll();
    QCOMPARE(barra->value(), barra->maximum());
}

void TestKVSystemLog::limparMantemEstilo()
{
    TSytemLog log(m_painel.get());
    log.AddStyleCSS(QStringLiteral(".destaque {color:#0000ff;}"));
    log.AddText(QStringLiteral("antes"));
    log.ClearLog();
    QVERIFY(m_painel->lines().isEmpty());
    // Six entries from the constructor and one from AddStyleCSS: ClearLog removes the lines and
    // leaves the styles.
    QCOMPARE(m_painel->styles().size(), 7);
    log.AddText(QStringLiteral("depois"), QStringLiteral("error"));
    log.AddText(QStringLiteral("azul"), QStringLiteral("destaque"));
    log.LastScroll();
    QVERIFY(!m_painel->toPlainText().contains(QStringLiteral("antes")));
    // The colours show that the kept styles still take effect on lines added after the clearing,
    // both the built-in class and the added one.
    QCOMPARE(CorDoTexto(*m_painel, QStringLiteral("depois")), QColor(QStringLiteral("#990000")));
    QCOMPARE(CorDoTexto(*m_painel, QStringLiteral("azul")), QColor(QStringLiteral("#0000ff")));
}

void TestKVSystemLog::custoLimitadoEmExecucoesLongas()
{
    TSytemLog log(m_painel.get());
    log.ScrollAutomatic = true;
    EscreverPassos(log, 20000);
    // One line stands for all those folded.
    QVERIFY(m_painel->lines().size() <= m_painel->maxLines() + 1);
    QVERIFY(m_painel->isFold(0));
    // The fold line is not one of the log's own, hence the minus one. With 401 lines held and
    // 79600 dropped, 79600 + 401 - 1 gives the 80000 written.
    QCOMPARE(m_painel->droppedLines() + m_painel->lines().size() - 1, 80000);
    // What follows the fold opens a paragraph, so folding cuts between steps and leaves no title
    // or closing tag without its start.
    QVERIFY(m_painel->lines().at(1).startsWith(QLatin1String("<p")));
    log.LastScroll();
    const QString visto = m_painel->toPlainText();
    QVERIFY(visto.contains(QStringLiteral("IMPORTANDO PRODUTO 19999")));
    // The line feed is the title's <br> as plain text, so the search is for the whole title of
    // step 0.
    QVERIFY(!visto.contains(QStringLiteral("IMPORTANDO PRODUTO 0\n")));
    QVERIFY(visto.contains(QStringLiteral("linhas anteriores omitidas")));
}

// A long run folds its success lines, never an error line nor its step's title.
void TestKVSystemLog::errosNuncaOmitidos()
{
    TSytemLog log(m_painel.get());
    log.ScrollAutomatic = true;
    QStringList erros;
    for (int i = 0; i < 20000; ++i) {
        log.StartJob();
        log.Job(QStringLiteral("IMPORTANDO PRODUTO %1").arg(i));
        // Errors fall at 0, 1, 2 and then at each multiple of 997 up to 19940, which is 23 steps.
        // Neighbouring and widely spaced errors are both covered, and every step writes five lines
        // whichever branch it takes.
        if (i < 3 || i % 997 == 0) {
            log.AddSubJob(QStringLiteral("Erro na importação do produto"), mError, stFailed);
            log.AddSubJob(QStringLiteral("Linha %1: valor inválido").arg(i + 2), mError, stFailed);
            erros << QStringLiteral("Linha %1: valor inválido").arg(i + 2);
        } else {
            log.AddSubJob(QStringLiteral("Produto importado com sucesso"), mSuccess, stChecked);
            log.AddSubJob(QStringLiteral("Aviso %1").arg(i), mWarning, stProcess);
        }
        log.EndJob();
    }
    const QStringList &linhas = m_painel->lines();
    QStringList achados;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).contains(QLatin1String("Linha "))) {
            // Strips the tags and the sign to leave the bare message, such as "Linha 2: valor
            // inválido" for step 0. remove() edits in place, so it works on a copy.
            achados << QString(linhas.at(i)).remove(QRegularExpression(QStringLiteral("<[^>]*>|&times; ")));
            // Its paragraph whole: start, title, both error lines, end.
            QCOMPARE(linhas.at(i - 3), QStringLiteral("<p>"));
            QVERIFY(linhas.at(i - 2).startsWith(QLatin1String("IMPORTANDO PRODUTO ")));
            QCOMPARE(linhas.at(i + 1), QStringLiteral("</p>"));
        }
    // Equal lists mean that each error is there once and in the order it was written.
    QCOMPARE(achados, erros);
    // The success lines still cost a bounded number of lines, folded between the errors.
    qint64 dobras = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        dobras += m_painel->isFold(i) ? 1 : 0;
    // Kept error steps split the run, so the folded stretches between them need a marker line
    // each.
    QVERIFY(dobras > 1);
    // The limit grows by five lines for each error step, its whole paragraph, and by one for each
    // fold. With 23 errors that is maxLines() + 115 + dobras.
    QVERIFY(linhas.size() <= m_painel->maxLines() + 5 * erros.size() + dobras);
    QCOMPARE(m_painel->droppedLines() + linhas.size() - dobras, 20000 * 5);
    log.LastScroll();
    const QString visto = m_painel->toPlainText();
    for (const QString &erro : std::as_const(erros))
        QVERIFY2(visto.contains(erro), qPrintable(erro));
    QVERIFY(visto.contains(QStringLiteral("linhas anteriores omitidas")));
}

// At the end of a run the panel shows its last lines, however long the page it has to lay out.
void TestKVSystemLog::fimMostradoAposExecucaoLonga()
{
    TSytemLog log(m_painel.get());
    log.ScrollAutomatic = true;
    EscreverPassos(log, 2000);
    log.AddHorizontalRuler();
    log.StartJob();
    log.Job(QStringLiteral("RESUMO DAS OPERAÇÕES"));
    log.AddSubJob(QStringLiteral("Total de Produtos: 2000"), mDefault, sItem);
    log.EndJob();
    log.LastScroll();
    // A long page is laid out a piece at a time after it is set: the rest as the event loop
    // would lay it out in its own time.
    QTextDocument *documento = m_painel->document();
    // Asking for the last block's rectangle makes the layout reach the end of the page. That can
    // lengthen the scroll range after LastScroll has run, and the view must still be at the end
    // afterwards.
    documento->documentLayout()->blockBoundingRect(documento->lastBlock());
    QCoreApplication::processEvents();
    QScrollBar *barra = m_painel->verticalScrollBar();
    QVERIFY(barra->maximum() > 0);
    QCOMPARE(barra->value(), barra->maximum());
    // A point just above the lower edge of the view, where the last line should be. The <br> tags
    // keep a step in one block, so the block found there holds the title as well as the total.
    const QPoint fundo(10, m_painel->viewport()->height() - 12);
    QVERIFY2(m_painel->cursorForPosition(fundo).block().text().contains(QStringLiteral("Total de Produtos: 2000")),
             qPrintable(m_painel->cursorForPosition(fundo).block().text()));
}

// The test class is declared in a .cpp, so its moc output has to be included at the end for the
// Q_OBJECT code to be built.
TAVOLITE_TEST_MAIN(TestKVSystemLog)
#include "tst_kvsystemlog.moc"
