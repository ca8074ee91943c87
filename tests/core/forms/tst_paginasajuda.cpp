/*
 * Holds the help pages against the source code and against each other. One test gathers the
 * context numbers written in the sources and asks for a page for each; another walks the built-in
 * pages and checks index links, headings and picture files; the last opens a page in the help
 * window and measures its pictures at two window widths. initTestCase() has to run first, as it
 * finds the source root and loads the resources the others read.
 */
#include "core/forms/frmAjuda.h"
#include "tests/support/MainTeste.h"

#include <QDirIterator>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every help context the code names: a HelpContext given a number, a help constant
// ("constexpr int AjudaItens = 155", "ContextoManual"), the pages' tables of contexts and
// ExibirAjuda with a number. Answers each context with a file that names it.
QMap<int, QString> ContextosNoCodigo(const QString &raiz)
{
    // In each pattern group 1 is the number: "HelpContext = 210" gives 210. A comparison with ==
    // does not match, because a digit must follow the first equals sign.
    static const QList<QRegularExpression> padroes {
        QRegularExpression(QStringLiteral("HelpContext\\s*=\\s*(\\d+)")),
        QRegularExpression(QStringLiteral("constexpr\\s+int\\s+(?:Ajuda|Contexto)\\w*\\s*=\\s*(\\d+)")),
        QRegularExpression(QStringLiteral("ExibirAjuda\\((\\d+)\\)")),
    };
    // Takes the text up to the first closing brace, across line ends; numero then picks out the
    // numbers, so "{107, 115}" gives 107 and 115.
    static const QRegularExpression tabela(QStringLiteral("contextos\\w*\\[\\]\\s*=\\s*\\{([^}]*)\\}"));
    static const QRegularExpression numero(QStringLiteral("\\b(\\d+)\\b"));
    QMap<int, QString> contextos;
    // The tests folder is not among these, so numbers used only in tests ask for no page.
    for (const char *camada : {"core", "registries", "budgets", "app"}) {
        QDirIterator it(raiz + QLatin1Char('/') + QLatin1String(camada), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = it.next();
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            // Drops the root and its slash: with root "/src", "/src/core/a.cpp" becomes
            // "core/a.cpp".
            const QString nome = arquivo.mid(raiz.size() + 1);
            // insert() replaces, so a number named in several files keeps the last one read.
            for (const QRegularExpression &p : padroes)
                for (const QRegularExpressionMatch &m : p.globalMatch(texto))
                    contextos.insert(m.captured(1).toInt(), nome);
            for (const QRegularExpressionMatch &m : tabela.globalMatch(texto))
                for (const QRegularExpressionMatch &n : numero.globalMatch(m.captured(1)))
                    contextos.insert(n.captured(1).toInt(), nome);
        }
    }
    contextos.remove(0); // 0: no help
    return contextos;
}

// Gives an empty string when the file cannot be opened; the callers' checks then fail on it.
QString Ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The user manual: a page for every help context the code names, each reachable from the index
// (and so printed in the PDF manual), with the pictures it shows.
class TestPaginasAjuda : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        const QString cmake = QFINDTESTDATA("../../../CMakeLists.txt");
        QVERIFY(!cmake.isEmpty());
        m_raiz = QFileInfo(cmake).absolutePath();
        // Makes sure the CMakeLists.txt found is the one at the root of the sources and not some
        // other.
        QVERIFY(QFileInfo::exists(m_raiz + QStringLiteral("/core/forms/frmAjuda.cpp")));
        PaginaAjuda(1); // loads the pages' resources
    }

    void todoContextoTemPagina()
    {
        const QMap<int, QString> contextos = ContextosNoCodigo(m_raiz);
        // Without a lower bound and a few known numbers, a scan that found nothing would leave the
        // loop below empty and the test would pass.
        QVERIFY(contextos.size() > 40);
        QVERIFY(contextos.contains(107) && contextos.contains(115) && contextos.contains(214));
        // Collects all the gaps before failing, so one run names every missing page with a file
        // that uses it.
        QStringList faltam;
        for (auto it = contextos.cbegin(); it != contextos.cend(); ++it)
            if (PaginaAjuda(it.key()).isEmpty())
                faltam << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        QVERIFY2(faltam.isEmpty(), qPrintable(QStringLiteral("sem página de ajuda: ") + faltam.join(QStringLiteral(", "))));
    }

    void paginasNoIndiceEFiguras()
    {
        const QString indice = Ler(QStringLiteral(":/ajuda/index.html"));
        QVERIFY(!indice.isEmpty());
        static const QRegularExpression imagem(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
        QDirIterator it(QStringLiteral(":/ajuda"), {QStringLiteral("*.html")}, QDir::Files);
        int paginas = 0;
        while (it.hasNext()) {
            const QString pagina = it.next();
            const QString nome = QFileInfo(pagina).fileName();
            ++paginas;
            // The index need not link to itself. Other pages must appear as the bare file name in
            // href, with no folder or anchor.
            if (nome != QLatin1String("index.html"))
                QVERIFY2(indice.contains(QStringLiteral("href=\"%1\"").arg(nome)), qPrintable(nome + " fora do índice"));
            const QString texto = Ler(pagina);
            QVERIFY2(texto.contains(QLatin1String("<h1>")), qPrintable(nome));
            // Picture names are taken relative to the pages' own folder.
            for (const QRegularExpressionMatch &m : imagem.globalMatch(texto))
                QVERIFY2(QFileInfo::exists(QStringLiteral(":/ajuda/") + m.captured(1)),
                         qPrintable(nome + ": " + m.captured(1)));
        }
        QVERIFY(paginas > 40);
    }

    // A picture as wide as the window it shows is drawn as wide as the page in the help window,
    // also after the window was made narrower.
    void figurasNaLarguraDaJanela()
    {
        TFormAjuda janela;
        janela.resize(620, 520);
        janela.show();
        QVERIFY(janela.AbrirContexto(107));
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // With no picture the width is -1, which would pass the upper limit below unnoticed.
        QVERIFY(MaiorFigura(janela).width() > 0);
        QVERIFY2(MaiorFigura(janela).width() <= janela.BrwAjuda->viewport()->width(),
                 qPrintable(QString::number(MaiorFigura(janela).width())));
        janela.resize(400, 520);
        // The view narrows only once the resize has been handled, so wait for it before measuring
        // again.
        QTRY_VERIFY(janela.BrwAjuda->viewport()->width() < 400);
        QVERIFY2(MaiorFigura(janela).width() <= janela.BrwAjuda->viewport()->width(),
                 qPrintable(QString::number(MaiorFigura(janela).width())));
        // Shrinking too far is wrong as well: in a window 400 wide the picture must stay above
        // 300.
        QVERIFY(MaiorFigura(janela).width() > 300);
    }

private:
    // The widest picture the page shows, at the size the window draws it.
    static QSize MaiorFigura(const TFormAjuda &janela)
    {
        // Starts out invalid, with width -1, so the first picture found always replaces it.
        QSize maior;
        QTextDocument *doc = janela.BrwAjuda->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat())
                    continue;
                // The size comes from the picture the document hands out, not from a width written
                // in the page. That may be a ready image or still encoded bytes, hence the second
                // attempt below.
                const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
                QImage figura = r.value<QImage>();
                if (figura.isNull())
                    figura.loadFromData(r.toByteArray());
                if (figura.width() > maior.width())
                    maior = figura.size();
            }
        return maior;
    }

    // Set by initTestCase(), without a trailing slash; ContextosNoCodigo() counts on that when it
    // shortens paths.
    QString m_raiz;
};

TAVOLITE_TEST_MAIN(TestPaginasAjuda)
#include "tst_paginasajuda.moc"
