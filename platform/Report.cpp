/*
 * Loads a report template, lays it out over the caller's datasets and variables, and paints the
 * resulting pages to an image, a preview, a printer or a PDF. A load has to succeed first;
 * preview, print and export then call prepare(), which reuses the pages until the template, a
 * variable or a dataset changes. Printing and PDF export share one painting loop, while single
 * images come from pages already laid out. Load and export failures are reported through m_error,
 * and the dialogs go through one replaceable interaction object.
 */
#include "platform/Report.h"

#include "platform/MessageLog.h"
#include "platform/ReportDataset.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

class RealInteraction : public ReportInteraction
{
public:
    bool choosePrinter(QPrinter &printer, QWidget *parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    void showPreview(QDialog &preview) override { preview.exec(); }
};

// Not owned: whoever installs an interaction must keep it alive until it is replaced or set back
// to nullptr.
ReportInteraction *g_interaction = nullptr;

ReportInteraction &interaction()
{
    static RealInteraction real;
    return g_interaction ? *g_interaction : real;
}

// A landscape page has its size already turned, whereas QPageLayout wants the portrait paper plus
// an orientation. A4 landscape, 297 x 210 mm, is therefore passed on as 210 x 297 with Landscape;
// without the swap the page would come out upright.
QPageLayout layoutOf(const ReportPage &page)
{
    const QSizeF mm = page.size / ReportUnits::PerMm;
    const QSizeF portrait = page.landscape ? mm.transposed() : mm;
    // A standard paper keeps its name (printers pick the tray by it); any other size is custom.
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Paints every page on a device already begun by the painter; the device's resolution maps units.
bool paintAll(QPainter &painter, QPagedPaintDevice &device, const QList<ReportPage> &pages, int dpi, int from = 0,
              int to = -1, ReportImageReduction *reduction = nullptr)
{
    // A negative end means the last page. With an empty list it stays -1, so the loop does not
    // run.
    if (to < 0)
        to = int(pages.size()) - 1;
    for (int i = from; i <= to; ++i) {
        // Beginning the painter has already opened the first page with the layout the caller set,
        // so only later pages need newPage(). Their layout is set before that call because it
        // applies to the page about to start.
        if (i > from) {
            device.setPageLayout(layoutOf(pages.at(i)));
            if (!device.newPage())
                return false;
        }
        // Without save and restore the scale of one page would be multiplied into the next.
        painter.save();
        const double scale = dpi / ReportUnits::PerInch;
        painter.scale(scale, scale);
        paintReportPage(painter, pages.at(i), reduction);
        painter.restore();
    }
    return true;
}

} // namespace

void setReportInteraction(ReportInteraction *i)
{
    g_interaction = i;
}

Report::Report(QObject *parent)
    : QObject(parent)
{
}

Report::~Report() = default;

bool Report::loadFromFile(const QString &path)
{
    // Dropped before anything can fail, so after a failed load isLoaded() is false instead of
    // still answering for the previous report.
    m_template.reset();
    m_fileName = path;
    QFile f(path);
    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("O arquivo %1 não foi encontrado.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        m_error
            = QStringLiteral("O arquivo %1 não pôde ser lido: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    // loadFromData() leaves its own reason in m_error, which is then wrapped in a message that
    // names the file.
    if (!loadFromData(f.readAll())) {
        m_error = QStringLiteral("O arquivo %1 não é um modelo de relatório válido (%2).")
                      .arg(QDir::toNativeSeparators(path), m_error);
        return false;
    }
    // This has to follow loadFromData(), which puts a new template object in place.
    m_template->folder = QFileInfo(path).absolutePath();
    return true;
}

bool Report::loadFromData(const QByteArray &data)
{
    // Variables and images go with the old template, but the registered datasets stay for the next
    // one.
    m_template.reset();
    m_variables.clear();
    m_images.clear();
    m_prepared = false;
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
    if (!doc.isObject()) {
        m_error = pe.error != QJsonParseError::NoError
            ? pe.errorString() + QStringLiteral(" na posição ") + QString::number(pe.offset)
            : QStringLiteral("conteúdo vazio");
        return false;
    }
    // The template is built aside and stored only after it has parsed and its expressions have
    // been checked, so m_template is either null or complete.
    auto tpl = std::make_shared<ReportTemplate>();
    if (!tpl->parse(doc.object(), &m_error))
        return false;
    const QString wrong = ReportLayout::checkTemplate(*tpl);
    if (!wrong.isEmpty()) {
        m_error = QStringLiteral("expressão inválida %1").arg(wrong);
        return false;
    }
    m_template = tpl;
    m_error.clear();
    return true;
}

void Report::addDataset(ReportDataset *dataset)
{
    // Only the pointer is kept, so the dataset must outlive its use by the report. A second
    // dataset whose name differs only in case replaces the first.
    m_datasets.insert(dataset->name().toUpper(), dataset);
    m_prepared = false;
}

ReportDataset *Report::dataset(const QString &name) const
{
    return m_datasets.value(name.toUpper());
}

// Both 'd''Ávila' and 'd'Ávila' give d'Ávila: the first by halving the doubled quote, the second
// because its lone quote marks the text as merely wrapped. One lone quote is enough to return the
// whole inner text unchanged, doubled quotes included. If that inner text has a line break, the
// outer quotes are kept as well.
QString Report::unquote(const QString &text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('\'')) || !text.endsWith(QLatin1Char('\'')))
        return text;
    const QString inner = text.mid(1, text.size() - 2);
    // A proper literal doubles its inner quotes; a one-line text merely wrapped in quotes
    // (a path with an apostrophe quoted without doubling) keeps its inner quotes as they are.
    QString value;
    bool literal = true;
    for (int i = 0; i < inner.size(); ++i) {
        value += inner.at(i);
        if (inner.at(i) == QLatin1Char('\'')) {
            if (i + 1 < inner.size() && inner.at(i + 1) == QLatin1Char('\''))
                ++i;
            else
                literal = false;
        }
    }
    if (literal)
        return value;
    return inner.contains(QLatin1Char('\n')) ? text : inner;
}

void Report::setVariable(const QString &name, const QVariant &value)
{
    m_variables.insert(name.toUpper(),
                       value.typeId() == QMetaType::QString ? QVariant(unquote(value.toString())) : value);
    m_prepared = false;
}

QVariant Report::variable(const QString &name) const
{
    return m_variables.value(name.toUpper());
}

void Report::clearVariables()
{
    m_variables.clear();
    m_prepared = false;
}

// A sum is enough to notice an edit, because each dataset's revision only grows. Swapping one
// dataset for another could leave the sum equal, which is why addDataset() clears m_prepared
// itself.
quint64 Report::datasetsRevision() const
{
    quint64 r = 0;
    for (const ReportDataset *d : m_datasets)
        r += d->revision();
    return r;
}

bool Report::prepare()
{
    if (!m_template) {
        m_error = QStringLiteral("Nenhum modelo de relatório foi carregado.");
        m_pages.clear();
        return false;
    }
    if (m_prepared && m_preparedRevision == datasetsRevision())
        return true;
    ReportLayout layout(*m_template, m_datasets, m_variables, m_images);
    m_pages = layout.run();
    // Expressions that fail do not stop the layout: they become warnings, and prepare() still
    // returns true.
    m_warnings = layout.errors();
    for (const QString &w : std::as_const(m_warnings))
        qCWarning(lcPlatform).noquote() << QStringLiteral("Relatório %1: expressão %2").arg(m_template->title, w);
    m_prepared = true;
    m_preparedRevision = datasetsRevision();
    return true;
}

// Paints from the last layout and does not call prepare(), so the caller has to do that first. An
// index out of range gives a null image.
QImage Report::renderPage(int index, double dpi) const
{
    if (index < 0 || index >= m_pages.size())
        return QImage();
    const ReportPage &page = m_pages.at(index);
    const double scale = dpi / ReportUnits::PerInch;
    QImage img((page.size * scale).toSize(), QImage::Format_RGB32);
    // Qt stores the resolution in dots per metre: 150 dpi is 150 / 0.0254, rounded to 5906.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(scale, scale);
    paintReportPage(p, page);
    return img;
}

void Report::showPreview(QWidget *parent)
{
    if (!prepare())
        return;
    ReportPreview preview(*this, parent);
    interaction().showPreview(preview);
}

bool Report::print(QWidget *parent)
{
    if (!prepare() || m_pages.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the report's own paper and page range.
    printer.setPageLayout(layoutOf(m_pages.first()));
    printer.setFullPage(true);
    printer.setFromTo(1, pageCount());
    printer.setDocName(m_template->title);
    if (!interaction().choosePrinter(printer, parent))
        return false;
    int from = 0;
    int to = pageCount() - 1;
    // The printer counts pages from 1 and m_pages from 0. With 5 pages and a chosen range of 2 to
    // 9, from becomes 1 and to is held at 4, so pages 2 to 5 are printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qBound(0, printer.fromPage() - 1, to);
        to = qBound(from, printer.toPage() - 1, to);
    }
    // The range may start on a page of another size, and the dialog may have changed the paper, so
    // the layout is set again before the painter begins.
    printer.setPageLayout(layoutOf(m_pages.at(from)));
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_error = QStringLiteral("A impressora não pôde ser iniciada.");
        return false;
    }
    // The printer's page is paper-sized (full page): report units map straight onto it.
    const bool ok = paintAll(painter, printer, m_pages, printer.resolution(), from, to);
    // end() stands first so that it runs even when a page failed.
    return painter.end() && ok;
}

bool Report::exportPdf(const QString &path, const PdfSettings &settings)
{
    if (!prepare())
        return false;
    if (m_pages.isEmpty()) {
        m_error = QStringLiteral("O relatório não tem páginas.");
        return false;
    }
    // QSaveFile puts the data in a temporary file until commit(), so each return before that
    // leaves an existing PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("O arquivo %1 não pôde ser gravado: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    bool ok = true;
    {
        // The inner block destroys the painter and the writer before the file is checked and
        // committed, so neither can still write to it afterwards.
        QPdfWriter writer(&file);
        // One device pixel per report unit keeps text positions exact.
        writer.setResolution(int(ReportUnits::PerInch));
        writer.setPageLayout(layoutOf(m_pages.first()));
        writer.setTitle(settings.title.isEmpty() ? m_template->title : settings.title);
        writer.setCreator(QStringLiteral("Tavolite"));
        // Qt 6.4 has no author or subject entries of its own: they go in the XMP metadata.
        if (!settings.author.isEmpty() || !settings.subject.isEmpty()) {
            // The texts go inside XML, where a bare "&" or "<" would break the metadata.
            const auto esc = [](const QString &s) { return s.toHtmlEscaped().toUtf8(); };
            writer.setDocumentXmpMetadata(
                "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>"
                + esc(writer.title()) + "</rdf:li></rdf:Alt></dc:title><dc:creator><rdf:Seq><rdf:li>"
                + esc(settings.author)
                + "</rdf:li></rdf:Seq></dc:creator><dc:description><rdf:Alt><rdf:li xml:lang='x-default'>"
                + esc(settings.subject)
                + "</rdf:li></rdf:Alt></dc:description></rdf:Description></rdf:RDF></x:xmpmeta>"
                  "<?xpacket end='w'?>");
        }
        // Qt's writer always compresses its streams and encodes pictures at its own JPEG
        // quality, so "compressed" and "quality" cannot change the file. Without print
        // optimisation pictures are reduced to 150 dpi of their printed size.
        QPainter painter;
        if (!painter.begin(&writer)) {
            ok = false;
        } else {
            ReportImageReduction reduction;
            ok = paintAll(painter, writer, m_pages, writer.resolution(), 0, -1,
                          settings.printOptimized ? nullptr : &reduction);
            // end() completes the PDF, so its result counts as much as that of the pages.
            ok = painter.end() && ok;
        }
    }
    // A write error on the file, such as a full disk, need not show in the painter's results, so
    // it is asked for separately.
    if (!ok || file.error() != QFileDevice::NoError) {
        m_error = QStringLiteral("O arquivo %1 não pôde ser gravado.").arg(QDir::toNativeSeparators(path));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = QStringLiteral("O arquivo %1 não pôde ser gravado: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
