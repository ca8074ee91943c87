/*
 * Fills a DOCX template held in memory and writes the result as a new file. Opening reads the
 * package into a list of entries; saving takes the document, header and footer parts through
 * parsing, filling of plain placeholders, copying of table rows per record and placing of the
 * logo, then serializes each tree back into its entry. These steps work on the shared entry list,
 * which saving restores afterwards, so one opened template can be filled again. A failing step
 * leaves its message in the error member and returns false; names without a value are collected as
 * unknown.
 */
#include "platform/DocxTemplate.h"

#include "platform/XmlTree.h"
#include "platform/ZipReader.h"
#include "platform/ZipWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <optional>

namespace {

const QString ElParagrafo = QStringLiteral("w:p");
const QString ElTexto = QStringLiteral("w:t");
const QString ElLinhaTabela = QStringLiteral("w:tr");

using Busca = std::function<std::optional<QString>(const QString &)>;

const QRegularExpression &Marcador()
{
    // Spaces next to the braces are allowed but not inside the name: "{{ cliente.nome }}" captures
    // "cliente.nome", while "{{a b}}" is no placeholder and stays in the text.
    static const QRegularExpression re(QStringLiteral(R"(\{\{\s*([^{}\s]+)\s*\}\})"));
    return re;
}

QStringList NomesEm(const QString &texto)
{
    QStringList nomes;
    auto it = Marcador().globalMatch(texto);
    while (it.hasNext())
        nomes << it.next().captured(1);
    return nomes;
}

bool EhParte(const QString &nome)
{
    // Matches "word/document.xml" and "word/header2.xml" but not "word/styles.xml"; entries that
    // don't match are copied through unfilled.
    static const QRegularExpression re(QStringLiteral(R"(^word/(document|header\d*|footer\d*)\.xml$)"));
    return re.match(nome).hasMatch();
}

// The text elements of one paragraph, not those of a paragraph nested in it (a text box).
QList<XmlNode *> TextosDoParagrafo(XmlNode *p)
{
    QList<XmlNode *> textos;
    p->visit([&](XmlNode *n) {
        if (n->name == ElParagrafo)
            return false;
        if (n->name == ElTexto)
            textos.append(n);
        return true;
    });
    return textos;
}

std::unique_ptr<XmlNode> NovoTexto(const QString &texto)
{
    auto t = std::make_unique<XmlNode>(XmlNode::Element, ElTexto);
    // Without preserve, a word processor may drop spaces at either end of the text, which matter
    // where a sentence is split over several elements.
    t->setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    if (!texto.isEmpty()) {
        auto n = std::make_unique<XmlNode>(XmlNode::Text);
        n->text = texto;
        t->append(std::move(n));
    }
    return t;
}

// Puts the text into the element; each line break of the text becomes a <w:br/> of the run.
void DefinirTexto(XmlNode *t, QString texto)
{
    // The pair is replaced before the lone carriage return, otherwise "\r\n" would count as two
    // breaks. "a\r\nb\rc" gives three lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    t->children.clear();
    t->setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    if (!linhas.first().isEmpty()) {
        auto n = std::make_unique<XmlNode>(XmlNode::Text);
        n->text = linhas.first();
        t->append(std::move(n));
    }
    XmlNode *run = t->parent;
    if (!run || linhas.size() == 1)
        return;
    // Insert after t: before its next sibling.
    const XmlNode *seguinte = nullptr;
    for (size_t i = 0; i < run->children.size(); ++i)
        if (run->children[i].get() == t && i + 1 < run->children.size())
            seguinte = run->children[i + 1].get();
    // Each piece goes before the same sibling, so the order holds: for "A\nB\nC" the element keeps
    // A and is followed by break, B, break, C. An empty line still gets its break.
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        run->insertBefore(seguinte, std::make_unique<XmlNode>(XmlNode::Element, QStringLiteral("w:br")));
        run->insertBefore(seguinte, NovoTexto(linhas[i]));
    }
}

// Replaces the placeholders of one paragraph, also those split over several runs: the value goes
// where the placeholder starts and its other pieces are removed.
void PreencherParagrafo(XmlNode *p, const Busca &valor, QStringList &desconhecidos)
{
    // The texts are joined into one string to find placeholders, and inicio holds where each
    // element's text starts in it. For "Caro {{no" and "me}}!" the starts are 0 and 9, and the
    // placeholder covers 5 up to 13.
    const QList<XmlNode *> nos = TextosDoParagrafo(p);
    QStringList textos;
    QList<qsizetype> inicio;
    QString junto;
    for (XmlNode *t : nos) {
        inicio << junto.size();
        textos << t->innerText();
        junto += textos.last();
    }
    if (!junto.contains(QLatin1String("{{")))
        return;
    // A half-open range in the joined text and what replaces it.
    struct Troca
    {
        qsizetype de, ate;
        QString valor;
    };
    QList<Troca> trocas;
    auto it = Marcador().globalMatch(junto);
    while (it.hasNext()) {
        const auto m = it.next();
        std::optional<QString> v = valor(m.captured(1));
        // An unknown name is reported and replaced by nothing, so no raw placeholder is left in
        // the document. A name set to an empty value gives the same text but isn't reported.
        if (!v) {
            desconhecidos << m.captured(1);
            v = QString();
        }
        trocas.append({m.capturedStart(), m.capturedEnd(), *v});
    }
    if (trocas.isEmpty())
        return;
    QList<bool> mudou(nos.size(), false);
    // From the last to the first: an earlier placeholder's offsets stay valid.
    for (qsizetype k = trocas.size() - 1; k >= 0; --k) {
        const Troca &tr = trocas[k];
        bool primeiro = true;
        for (qsizetype i = 0; i < nos.size(); ++i) {
            const qsizetype a = inicio[i], b = a + textos[i].size();
            // Skips elements wholly before or after the placeholder, including an empty one at its
            // start, so the value can't land in an element that holds no part of it.
            if (b <= tr.de || a >= tr.ate)
                continue;
            // Turns the joined offsets into offsets of this element, cut to its ends. In "Caro
            // {{no" + "me}}!" the first element loses 5 to 9 and receives the value, the second
            // loses 0 to 4 and keeps "!".
            const qsizetype de = std::max(tr.de, a) - a, ate = std::min(tr.ate, b) - a;
            textos[i] = textos[i].left(de) + (primeiro ? tr.valor : QString()) + textos[i].mid(ate);
            primeiro = false;
            mudou[i] = true;
        }
    }
    // Elements without a replacement aren't rewritten and keep their content and attributes as
    // they were.
    for (qsizetype i = 0; i < nos.size(); ++i)
        if (mudou[i])
            DefinirTexto(nos[i], textos[i]);
}

QString TipoImagem(const QString &extensao)
{
    // The registered type is image/jpeg for both spellings; other extensions are used as the
    // subtype, so "png" gives "image/png".
    if (extensao == QLatin1String("jpg") || extensao == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    return QStringLiteral("image/") + extensao;
}

// Relationships lie in a _rels folder beside their part: "word/document.xml" gives
// "word/_rels/document.xml.rels".
QString ArquivoRelacoes(const QString &parte)
{
    const int barra = parte.lastIndexOf(QLatin1Char('/'));
    return parte.left(barra + 1) + QStringLiteral("_rels/") + parte.mid(barra + 1) + QStringLiteral(".rels");
}

} // namespace

DocxTemplate::DocxTemplate() = default;
DocxTemplate::~DocxTemplate() = default;

// Stores the message and returns false, so callers can fail in one statement.
bool DocxTemplate::fail(const QString &message)
{
    m_error = message;
    return false;
}

// Exact, case-sensitive search, null when the name is absent. The pointer goes into the list
// itself, so it must not be used after an entry is added or the list is replaced.
DocxTemplate::Entry *DocxTemplate::entry(const QString &name)
{
    for (Entry &e : m_entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

bool DocxTemplate::open(const QString &path)
{
    m_entries.clear();
    m_unknown.clear();
    ZipReader zip;
    if (!zip.open(path))
        return fail(QStringLiteral("Não foi possível abrir o template %1: %2").arg(path, zip.errorString()));
    for (const ZipReader::Entry &e : zip.entries()) {
        Entry nova;
        nova.name = e.name;
        nova.directory = e.directory;
        // Directories have no data to read, but stay in the list so that they are written back in
        // their place.
        if (!e.directory && !zip.read(e.index, &nova.data))
            return fail(
                QStringLiteral("Não foi possível ler %1 do template %2: %3").arg(e.name, path, zip.errorString()));
        m_entries.append(nova);
    }
    if (!entry(QStringLiteral("word/document.xml")))
        return fail(QStringLiteral("O arquivo %1 não é um documento DOCX (falta word/document.xml)").arg(path));
    return true;
}

bool DocxTemplate::fillPart(const QString &partName)
{
    Entry *parte = entry(partName);
    XmlTree arvore;
    QString erro;
    if (!arvore.parse(parte->data, &erro))
        return fail(QStringLiteral("O template tem um XML inválido em %1 (%2)").arg(partName, erro));

    // Returns no value, rather than an empty string, for a name that was never set; only that
    // tells an unknown name from a blank one.
    const Busca globais = [this](const QString &nome) -> std::optional<QString> {
        const auto it = m_values.constFind(nome);
        return it == m_values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    };

    // The rows that repeat per record are set apart first, so a value is never read as a template.
    QList<QPair<XmlNode *, QString>> repetidas;
    for (XmlNode *linha : arvore.root()->elements(ElLinhaTabela)) {
        // A row of a nested table isn't set apart by itself; it is copied along with the outermost
        // row around it.
        if (linha->ancestor(ElLinhaTabela))
            continue;
        // The first dotted name whose prefix has records decides the row: "itens.qtd" repeats it
        // for the records of "itens". A plain "itens" is an ordinary value.
        for (const QString &nome : NomesEm(linha->innerText())) {
            const QString prefixo = nome.section(QLatin1Char('.'), 0, 0);
            if (nome.contains(QLatin1Char('.')) && m_rows.contains(prefixo)) {
                repetidas.append({linha, prefixo});
                break;
            }
        }
    }
    // Runs before any row is copied, so filled copies are not searched again. Repeating rows are
    // skipped with all they contain, which keeps them untouched for cloning. Descending past a
    // paragraph reaches those nested in its text boxes.
    arvore.root()->visit([&](XmlNode *n) {
        for (const auto &r : repetidas)
            if (r.first == n)
                return false;
        if (n->name == ElParagrafo)
            PreencherParagrafo(n, globais, m_unknown);
        return true;
    });
    for (const auto &[linha, prefixo] : repetidas) {
        // Copies go in front of the template row, which keeps them in record order. With no
        // records nothing is inserted, and the detach below removes the row from the document.
        for (const Record &registro : m_rows.value(prefixo)) {
            const QString p = prefixo + QLatin1Char('.');
            const Busca busca = [&](const QString &nome) -> std::optional<QString> {
                // With the prefix "itens", "itens.qtd" looks up "qtd" in the record. A field the
                // record lacks falls back to the plain values under its full name and is reported
                // as unknown if it isn't there either.
                if (nome.startsWith(p) && registro.contains(nome.mid(p.size())))
                    return registro.value(nome.mid(p.size()));
                return globais(nome);
            };
            XmlNode *copia = linha->parent->insertBefore(linha, linha->clone());
            for (XmlNode *paragrafo : copia->elements(ElParagrafo))
                PreencherParagrafo(paragrafo, busca, m_unknown);
        }
        linha->detach();
    }
    // Must come before serializing, since it changes sizes in this tree or removes the picture
    // from it.
    if (!placeLogo(partName, arvore))
        return false;
    // Found again: placing the logo may have added an entry and moved the list.
    entry(partName)->data = arvore.serialize();
    return true;
}

bool DocxTemplate::placeLogo(const QString &partName, XmlTree &tree)
{
    QList<XmlNode *> logos;
    // The logo's place is a picture in the template whose alternative text or name is "logo", in
    // any case and with surrounding spaces ignored.
    for (XmlNode *pr : tree.root()->elements(QStringLiteral("wp:docPr")))
        if (pr->attribute(QStringLiteral("descr")).trimmed().compare(QLatin1String("logo"), Qt::CaseInsensitive) == 0
            || pr->attribute(QStringLiteral("name")).trimmed().compare(QLatin1String("logo"), Qt::CaseInsensitive) == 0)
            logos.append(pr);
    if (logos.isEmpty())
        return true;

    const QFileInfo arquivo(m_logo);
    QImageReader leitor(m_logo);
    // The size stays invalid when the path is no file or the image format can't be read.
    const QSize tamanho = arquivo.isFile() ? leitor.size() : QSize();
    for (XmlNode *pr : logos) {
        XmlNode *desenho = pr->ancestor(QStringLiteral("w:drawing"));
        if (!desenho)
            continue;
        // Without a usable logo the placeholder picture is taken out together with its run, or
        // alone when it has none. Past this check both dimensions are above zero, so the scale
        // below never divides by zero.
        if (!tamanho.isValid() || tamanho.isEmpty()) {
            XmlNode *run = desenho->ancestor(QStringLiteral("w:r"));
            (run ? run : desenho)->detach();
            continue;
        }
        const QList<XmlNode *> blips = desenho->elements(QStringLiteral("a:blip"));
        if (blips.isEmpty())
            continue;
        // The drawing refers to its image by a relationship id. The id stays and only the target
        // of that relationship is changed.
        const QString id = blips.first()->attribute(QStringLiteral("r:embed"));
        Entry *rels = entry(ArquivoRelacoes(partName));
        if (!rels)
            return fail(QStringLiteral("O template não tem as relações de %1").arg(partName));
        XmlTree relacoes;
        QString erro;
        if (!relacoes.parse(rels->data, &erro))
            return fail(QStringLiteral("O template tem um XML inválido em %1 (%2)").arg(rels->name, erro));
        const QString extensao = arquivo.suffix().toLower();
        // The target is relative to the part's folder, so the same file is
        // "word/media/logo_tavolite.png" as a package entry.
        const QString alvo = QStringLiteral("media/logo_tavolite.") + extensao;
        for (XmlNode *r : relacoes.root()->elements(QStringLiteral("Relationship")))
            if (r->attribute(QStringLiteral("Id")) == id)
                r->setAttribute(QStringLiteral("Target"), alvo);
        rels->data = relacoes.serialize();

        QFile imagem(m_logo);
        if (!imagem.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Não foi possível ler o logotipo %1: %2").arg(m_logo, imagem.errorString()));
        const QString nomeMidia = QStringLiteral("word/") + alvo;
        // Several logos, also in different parts, share this one entry. Adding it can move the
        // list, so rels must not be used from here on.
        if (Entry *existente = entry(nomeMidia))
            existente->data = imagem.readAll();
        else
            m_entries.append({nomeMidia, false, imagem.readAll()});
        if (!declararTipo(extensao))
            return false;

        // The picture keeps its proportions inside the template's box.
        const QList<XmlNode *> extents = desenho->elements(QStringLiteral("wp:extent"));
        if (extents.isEmpty())
            continue;
        const double cx = extents.first()->attribute(QStringLiteral("cx")).toDouble();
        const double cy = extents.first()->attribute(QStringLiteral("cy")).toDouble();
        // The smaller ratio makes both sides fit. A 400 x 100 image in a box of 2000000 x 1000000
        // has ratios 5000 and 10000, so it becomes 2000000 x 500000.
        const double escala = std::min(cx / tamanho.width(), cy / tamanho.height());
        const QString novoCx = QString::number(qRound64(tamanho.width() * escala));
        const QString novoCy = QString::number(qRound64(tamanho.height() * escala));
        extents.first()->setAttribute(QStringLiteral("cx"), novoCx);
        extents.first()->setAttribute(QStringLiteral("cy"), novoCy);
        // The same element name also serves for extension entries, which carry no cx and must stay
        // as they are.
        for (XmlNode *ext : desenho->elements(QStringLiteral("a:ext")))
            if (!ext->attribute(QStringLiteral("cx")).isEmpty()) {
                ext->setAttribute(QStringLiteral("cx"), novoCx);
                ext->setAttribute(QStringLiteral("cy"), novoCy);
            }
    }
    return true;
}

// Declares the image extension in the package's content types, without which a reader can't tell
// what the media file is. An extension already declared, in any case, is left alone, so repeated
// calls add nothing.
bool DocxTemplate::declararTipo(const QString &extensao)
{
    Entry *tipos = entry(QStringLiteral("[Content_Types].xml"));
    if (!tipos)
        return fail(QStringLiteral("O template não tem [Content_Types].xml"));
    XmlTree arvore;
    QString erro;
    if (!arvore.parse(tipos->data, &erro))
        return fail(QStringLiteral("O template tem um XML inválido em [Content_Types].xml (%1)").arg(erro));
    // The tree's root is a container around the document's nodes, so the real top element is
    // looked for among its children.
    XmlNode *raiz = nullptr;
    for (const auto &n : arvore.root()->children)
        if (n->kind == XmlNode::Element)
            raiz = n.get();
    if (!raiz)
        return fail(QStringLiteral("O template tem um [Content_Types].xml vazio"));
    for (XmlNode *d : raiz->elements(QStringLiteral("Default")))
        if (d->attribute(QStringLiteral("Extension")).compare(extensao, Qt::CaseInsensitive) == 0)
            return true;
    auto padrao = std::make_unique<XmlNode>(XmlNode::Element, QStringLiteral("Default"));
    padrao->setAttribute(QStringLiteral("Extension"), extensao);
    padrao->setAttribute(QStringLiteral("ContentType"), TipoImagem(extensao));
    raiz->insertBefore(raiz->children.empty() ? nullptr : raiz->children.front().get(), std::move(padrao));
    tipos->data = arvore.serialize();
    return true;
}

bool DocxTemplate::save(const QString &path)
{
    m_unknown.clear();
    // Kept to undo the filling, which overwrites part data and can add the logo's entry.
    const QList<Entry> original = m_entries;
    // Names are gathered first because filling a part can add entries, which would upset a loop
    // running over the list.
    QStringList partes;
    for (const Entry &e : m_entries)
        if (EhParte(e.name))
            partes << e.name;
    for (const QString &parte : partes)
        if (!fillPart(parte)) {
            // Parts filled before the failing one are put back too, and no output file has been
            // opened yet.
            m_entries = original;
            return false;
        }
    ZipWriter zip;
    bool ok = zip.open(path);
    for (const Entry &e : m_entries) {
        if (!ok)
            break;
        ok = e.directory ? zip.addDirectory(e.name) : zip.addData(e.name, e.data);
    }
    // Commits only when each entry was written; the first failure ends the loop above and skips
    // this step.
    ok = ok && zip.commit();
    const QString erro = zip.errorString();
    // The template stays as read, so it can be filled again.
    m_entries = original;
    if (!ok)
        return fail(QStringLiteral("Não foi possível gravar o documento %1: %2").arg(path, erro));
    return true;
}
