/*
 * Reads a report template from JSON into the ReportTemplate structures, or fails with a reason.
 * parse walks the sections and hands their bands to parseBandInto, which reads the objects with
 * parseObject and goes down into headers, footers and groups through parseBand and parseGroup, so
 * nested bands are followed by recursion. Sizes, visibility and group conditions are kept as text,
 * and expressions in them are not checked here. A failure travels up as false or a null pointer
 * together with a text in error, and parse relies on that text being set.
 */
#include "platform/ReportTemplate.h"

#include <QJsonArray>

namespace {

// Lets a size be written as a number or as text: 12.5 becomes "12.5", and a string such as "50%"
// passes as it stands. A missing value, null, an array or an object gives an empty text, which
// stands for not given.
QString numberText(const QJsonValue &v)
{
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 12);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

bool parseGroup(const QJsonObject &g, TemplateGroup &t, QString *error);

// An invalid QColor means not set. A missing, empty or non-string value gives that, and so does a
// name QColor does not know.
QColor color(const QJsonValue &v)
{
    return v.isString() && !v.toString().isEmpty() ? QColor(v.toString()) : QColor();
}

// One table serves both directions. 0 means no match, which parseObject replaces with left or top,
// so a word for either needs no entry.
int alignment(const QString &a)
{
    if (a == QLatin1String("centro"))
        return Qt::AlignHCenter;
    if (a == QLatin1String("direita"))
        return Qt::AlignRight;
    if (a == QLatin1String("meio"))
        return Qt::AlignVCenter;
    if (a == QLatin1String("base"))
        return Qt::AlignBottom;
    return 0;
}

bool parseObject(const QJsonObject &o, TemplateObject &t, QString *error)
{
    const QString kind = o.value(QLatin1String("tipo")).toString(QStringLiteral("texto"));
    if (kind == QLatin1String("texto"))
        t.kind = TemplateObject::Text;
    else if (kind == QLatin1String("imagem"))
        t.kind = TemplateObject::Image;
    else if (kind == QLatin1String("linha"))
        t.kind = TemplateObject::Line;
    else if (kind == QLatin1String("retangulo"))
        t.kind = TemplateObject::Rect;
    else if (kind == QLatin1String("rtf"))
        t.kind = TemplateObject::RichText;
    else {
        *error = QStringLiteral("tipo de objeto desconhecido: %1").arg(kind);
        return false;
    }
    t.x = numberText(o.value(QLatin1String("x")));
    t.y = numberText(o.value(QLatin1String("y")));
    t.width = numberText(o.value(QLatin1String("l")));
    t.height = numberText(o.value(QLatin1String("a")));
    t.text = o.value(t.kind == TemplateObject::Text ? QLatin1String("texto") : QLatin1String("arquivo")).toString();
    t.visible = o.value(QLatin1String("visivel")).toString();
    const QJsonObject f = o.value(QLatin1String("fonte")).toObject();
    t.fontFamily = f.value(QLatin1String("familia")).toString();
    t.fontSize = numberText(f.value(QLatin1String("tamanho")));
    t.bold = f.value(QLatin1String("negrito")).toBool();
    t.italic = f.value(QLatin1String("italico")).toBool();
    t.underline = f.value(QLatin1String("sublinhado")).toBool();
    t.color = color(o.value(QLatin1String("cor")));
    t.fill = color(o.value(QLatin1String("fundo")));
    t.gradient = color(o.value(QLatin1String("gradiente")));
    t.borderColor = color(o.value(QLatin1String("corBorda")));
    t.borders = o.value(QLatin1String("borda")).toString();
    // The default depends on the kind, as it does for the padding below, so t.kind has to be set
    // before this point. A value that is not a JSON number, such as "2" in quotes, also gives the
    // default.
    t.borderWidth = o.value(QLatin1String("espessura")).toDouble(t.kind == TemplateObject::Line ? 0.75 : 0.5);
    if (o.value(QLatin1String("tracejado")).toBool())
        t.penStyle = Qt::DashLine;
    t.radius = o.value(QLatin1String("raio")).toDouble();
    t.hAlign = alignment(o.value(QLatin1String("alinhar")).toString());
    if (!t.hAlign)
        t.hAlign = Qt::AlignLeft;
    t.vAlign = alignment(o.value(QLatin1String("alinharV")).toString());
    if (!t.vAlign)
        t.vAlign = Qt::AlignTop;
    t.grow = o.value(QLatin1String("crescer")).toBool();
    t.stretch = o.value(QLatin1String("esticar")).toBool();
    t.html = o.value(QLatin1String("html")).toBool();
    t.wrap = o.value(QLatin1String("quebrar")).toBool(true);
    t.padding = o.value(QLatin1String("margem")).toDouble(t.kind == TemplateObject::Text ? 0.6 : 0);
    return true;
}

std::shared_ptr<TemplateBand> parseBand(const QJsonValue &v, QString *error);

// Fills t in place, which serves both the bands parse holds by value and the shared ones of
// parseBand. On false, t may be partly filled.
bool parseBandInto(const QJsonObject &b, TemplateBand &t, QString *error)
{
    t.type = b.value(QLatin1String("tipo")).toString(QStringLiteral("banda"));
    t.height = numberText(b.value(QLatin1String("altura")));
    t.visible = b.value(QLatin1String("visivel")).toString();
    t.newPage = b.value(QLatin1String("novaPagina")).toBool();
    t.fill = color(b.value(QLatin1String("fundo")));
    for (const QJsonValue &ov : b.value(QLatin1String("objetos")).toArray()) {
        TemplateObject o;
        if (!parseObject(ov.toObject(), o, error))
            return false;
        t.objects.append(o);
    }
    t.dataset = b.value(QLatin1String("dataset")).toString();
    if (t.type == QLatin1String("dados") && t.dataset.isEmpty()) {
        *error = QStringLiteral("banda de dados sem dataset");
        return false;
    }
    t.zebra = color(b.value(QLatin1String("zebra")));
    t.printWhenEmpty = b.value(QLatin1String("imprimirVazio")).toBool();
    t.keepTogether = b.value(QLatin1String("manterJunto")).toBool();
    // An absent key means no header. A key that is present must hold a valid band, so even null
    // fails; the assignment inside the condition stores the band and tests it at once.
    if (b.contains(QLatin1String("cabecalho")) && !(t.header = parseBand(b.value(QLatin1String("cabecalho")), error)))
        return false;
    if (b.contains(QLatin1String("rodape")) && !(t.footer = parseBand(b.value(QLatin1String("rodape")), error)))
        return false;
    // One group, or a list of nested groups from the outermost in.
    const QJsonValue gv = b.value(QLatin1String("grupo"));
    // A lone group is wrapped into a list of one. A missing key goes the same way and is dropped
    // by the first test in the loop, as are null and {}.
    const QJsonArray groups = gv.isArray() ? gv.toArray() : QJsonArray {gv};
    for (const QJsonValue &g : groups) {
        if (g.isUndefined() || g.isNull() || (g.isObject() && g.toObject().isEmpty()))
            continue;
        TemplateGroup group;
        if (!g.isObject() || !parseGroup(g.toObject(), group, error)) {
            // parseGroup gives its own reason, but an entry that is not an object does not get
            // that far and needs this general one. The test works because error is empty on entry,
            // which parse ensures by passing its local e.
            if (error->isEmpty())
                *error = QStringLiteral("grupo inválido");
            return false;
        }
        t.groups.append(group);
    }
    const QJsonObject e = b.value(QLatin1String("etiqueta")).toObject();
    // A non-empty object is what turns the band into a label sheet; {} counts as absent.
    if (!e.isEmpty()) {
        t.labels = true;
        t.labelWidth = numberText(e.value(QLatin1String("largura")));
        t.labelHeight = numberText(e.value(QLatin1String("altura")));
        t.labelColumns = numberText(e.value(QLatin1String("colunas")));
        t.labelGuides = numberText(e.value(QLatin1String("guias")));
        t.labelSizeInPixels = e.value(QLatin1String("unidade")).toString() == QLatin1String("pixel");
        t.labelCentered = e.value(QLatin1String("centralizar")).toBool();
    }
    return true;
}

bool parseGroup(const QJsonObject &g, TemplateGroup &t, QString *error)
{
    t.condition = g.value(QLatin1String("condicao")).toString();
    if (t.condition.trimmed().isEmpty()) {
        *error = QStringLiteral("grupo sem condição");
        return false;
    }
    if (g.contains(QLatin1String("cabecalho")) && !(t.header = parseBand(g.value(QLatin1String("cabecalho")), error)))
        return false;
    if (g.contains(QLatin1String("rodape")) && !(t.footer = parseBand(g.value(QLatin1String("rodape")), error)))
        return false;
    return true;
}

std::shared_ptr<TemplateBand> parseBand(const QJsonValue &v, QString *error)
{
    if (!v.isObject()) {
        *error = QStringLiteral("banda inválida");
        return {};
    }
    auto band = std::make_shared<TemplateBand>();
    if (!parseBandInto(v.toObject(), *band, error))
        return {};
    return band;
}

} // namespace

// Appends to sections, so it expects a fresh ReportTemplate. After a failure, the fields read so
// far and the sections before the bad one remain in it.
bool ReportTemplate::parse(const QJsonObject &root, QString *error)
{
    QString e;
    title = root.value(QLatin1String("relatorio")).toString();
    // The member itself is the default, so a missing key keeps the value it already has.
    fontFamily = root.value(QLatin1String("fonte")).toString(fontFamily);
    fontSize = root.value(QLatin1String("tamanhoFonte")).toDouble(fontSize);
    const QJsonArray secs = root.value(QLatin1String("secoes")).toArray();
    if (secs.isEmpty()) {
        *error = QStringLiteral("o modelo não tem seções");
        return false;
    }
    for (const QJsonValue &sv : secs) {
        const QJsonObject s = sv.toObject();
        TemplateSection sec;
        sec.name = s.value(QLatin1String("nome")).toString();
        sec.visible = s.value(QLatin1String("visivel")).toString();
        const QJsonObject page = s.value(QLatin1String("pagina")).toObject();
        sec.orientation = page.value(QLatin1String("orientacao")).toString(QStringLiteral("retrato"));
        sec.paper = page.value(QLatin1String("papel")).toString(QStringLiteral("A4"));
        sec.paperWidth = numberText(page.value(QLatin1String("largura")));
        sec.paperHeight = numberText(page.value(QLatin1String("altura")));
        if (sec.paperWidth.isEmpty() != sec.paperHeight.isEmpty()) {
            e = QStringLiteral("papel com largura sem altura ou altura sem largura");
            break;
        }
        // A name with a bracket is an expression, worked out at layout time, so it cannot be
        // looked up now, and a size given in full makes the name unnecessary. "A7" alone fails,
        // while "A7" with largura and altura passes.
        if (!sec.paper.contains(QLatin1Char('[')) && paperSize(sec.paper).isEmpty() && sec.paperWidth.isEmpty()) {
            e = QStringLiteral("papel desconhecido: %1").arg(sec.paper);
            break;
        }
        const QJsonArray m = page.value(QLatin1String("margens")).toArray();
        // A shorter list leaves the remaining defaults: [10, 10] gives 10, 10, 15, 12.
        for (int i = 0; i < 4 && i < m.size(); ++i)
            sec.margins[i] = m.at(i).toDouble();
        if (s.contains(QLatin1String("cabecalhoPagina"))
            && !(sec.pageHeader = parseBand(s.value(QLatin1String("cabecalhoPagina")), &e)))
            break;
        if (s.contains(QLatin1String("rodapePagina"))
            && !(sec.pageFooter = parseBand(s.value(QLatin1String("rodapePagina")), &e)))
            break;
        for (const QJsonValue &bv : s.value(QLatin1String("bandas")).toArray()) {
            TemplateBand band;
            if (!parseBandInto(bv.toObject(), band, &e))
                break;
            sec.flow.append(band);
        }
        // The break inside the band loop leaves just that loop; e carries the failure out to here
        // and keeps the bad section from being appended.
        if (!e.isEmpty())
            break;
        sections.append(sec);
    }
    if (!e.isEmpty()) {
        *error = e;
        return false;
    }
    return true;
}

QSizeF ReportTemplate::paperSize(const QString &name)
{
    // Names stand in upper case because the key is upper-cased before the lookup; a new entry must
    // follow that, with the width first.
    static const QList<QPair<QStringList, QSizeF>> sizes = {
        {{QStringLiteral("A3")}, {297, 420}},
        {{QStringLiteral("A4")}, {210, 297}},
        {{QStringLiteral("A5")}, {148, 210}},
        {{QStringLiteral("A6")}, {105, 148}},
        {{QStringLiteral("CARTA"), QStringLiteral("LETTER")}, {215.9, 279.4}},
        {{QStringLiteral("OFICIO"), QStringLiteral("OFÍCIO"), QStringLiteral("LEGAL")}, {215.9, 355.6}},
    };
    const QString key = name.trimmed().toUpper();
    for (const auto &[names, size] : sizes)
        if (names.contains(key))
            return size;
    // A default QSizeF has negative sides, so isEmpty is true for it, which is what parse tests.
    return QSizeF();
}
