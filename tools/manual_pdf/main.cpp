// tavolite-manualpdf <pasta das páginas de ajuda> <arquivo.pdf>
//
// Writes the user manual as one PDF made of the help pages: a cover with the index, then every
// page the index links to, in the index's order, each from a new page. Pictures are taken from
// beside the pages. Run by the build; answers 1 with the cause on standard error on any failure.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

namespace {

bool Ler(const QString &arquivo, QString &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "não foi possível ler %s: %s\n", qPrintable(arquivo), qPrintable(f.errorString()));
        return false;
    }
    texto = QString::fromUtf8(f.readAll());
    return true;
}

// The page's body, without the navigation line back to the index (and to the window it was
// opened from, when there is one): it means nothing on paper.
QString Corpo(const QString &html)
{
    static const QRegularExpression corpo(QStringLiteral("<body[^>]*>(.*)</body>"),
                                          QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression voltar(
        QStringLiteral("<p>\\s*(?:<a href=\"[^\"]*\">[^<]*</a>\\s*(?:·|&middot;)\\s*)*"
                       "<a href=\"index.html\">[^<]*</a>\\s*</p>"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = corpo.match(html);
    QString c = m.hasMatch() ? m.captured(1) : html;
    c.remove(voltar);
    return c;
}

// The pages the index links to, in order, each once.
QStringList PaginasDoIndice(const QString &indice)
{
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+\\.html)\""));
    QStringList paginas;
    for (const QRegularExpressionMatch &m : link.globalMatch(indice)) {
        const QString p = m.captured(1);
        if (p != QLatin1String("index.html") && !paginas.contains(p))
            paginas << p;
    }
    return paginas;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: tavolite-manualpdf <pasta das páginas de ajuda> <arquivo.pdf>\n");
        return 2;
    }
    const QDir pasta(args.at(1));
    const QString saida = args.at(2);

    QString indice;
    if (!Ler(pasta.filePath(QStringLiteral("index.html")), indice))
        return 1;

    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                  "<h1 style=\"font-size: 24pt; color: #1f3f66;\">Manual do Tavolite</h1>");
    html += Corpo(indice);
    for (const QString &pagina : PaginasDoIndice(indice)) {
        QString texto;
        if (!Ler(pasta.filePath(pagina), texto))
            return 1;
        html += QStringLiteral("<div style=\"page-break-before: always\"><a name=\"%1\"></a>%2</div>")
                    .arg(pagina, Corpo(texto));
    }
    // Links between pages become links inside the manual.
    html.replace(QRegularExpression(QStringLiteral("href=\"(\\d+|[a-z_]+)\\.html\"")),
                 QStringLiteral("href=\"#\\1.html\""));

    QTextDocument doc;
    doc.setDefaultStyleSheet(QStringLiteral("body { font-size: 10pt; color: #222; }"
                                            "h1 { font-size: 16pt; color: #1f3f66; }"
                                            "h2 { font-size: 12pt; color: #1f3f66; }"
                                            "td, th { padding: 3px 8px; }"
                                            "th { background: #e8eef5; text-align: left; }"));
    // QTextDocument::print keeps 2 cm on every side of the page (the writer gets no margins of
    // its own, or both would count) and lays out at 96 pixels an inch: a figure is drawn at most
    // as wide as the text between those margins.
    const double larguraTextoMm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - 2 * 20.0;
    const int larguraFigura = int(larguraTextoMm / 25.4 * 96.0 - 2 * doc.documentMargin()) - 2;
    static const QRegularExpression imagem(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (const QRegularExpressionMatch &m : imagem.globalMatch(html)) {
        const QString arquivo = pasta.filePath(m.captured(1));
        QImage figura(arquivo);
        if (figura.isNull()) {
            std::fprintf(stderr, "figura não encontrada: %s\n", qPrintable(arquivo));
            return 1;
        }
        if (figura.width() > larguraFigura)
            figura = figura.scaledToWidth(larguraFigura, Qt::SmoothTransformation);
        doc.addResource(QTextDocument::ImageResource, QUrl(m.captured(1)), figura);
    }
    doc.setHtml(html);

    const QString temporario = saida + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(temporario);
        pdf.setTitle(QStringLiteral("Manual do Tavolite"));
        pdf.setCreator(QStringLiteral("Tavolite"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setResolution(300);
        doc.print(&pdf);
    }
    if (QFileInfo(temporario).size() == 0) {
        std::fprintf(stderr, "o PDF não foi escrito: %s\n", qPrintable(temporario));
        return 1;
    }
    QFile::remove(saida);
    if (!QFile::rename(temporario, saida)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(saida));
        return 1;
    }
    return 0;
}
