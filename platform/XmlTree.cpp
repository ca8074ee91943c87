/*
 * Turns XML bytes into a tree of owned nodes and the tree back into bytes. Each node owns its
 * children and points back at its parent with a plain pointer, which append(), insertBefore() and
 * detach() keep in step. parse() hangs what it reads under a nameless root element that is not
 * part of the document, and serialize() writes that root's children in order.
 */
#include "platform/XmlTree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// A missing attribute gives a null string, which parse() tests for before it adds a namespace
// declaration.
QString XmlNode::attribute(const QString &qualifiedName) const
{
    for (const auto &a : attributes)
        if (a.first == qualifiedName)
            return a.second;
    return QString();
}

// An existing attribute keeps its place in the list, so the written order does not change; a new
// one goes last.
void XmlNode::setAttribute(const QString &qualifiedName, const QString &value)
{
    for (auto &a : attributes)
        if (a.first == qualifiedName) {
            a.second = value;
            return;
        }
    attributes.append({qualifiedName, value});
}

// The returned pointer stays good while siblings are added: the vector moves the owning pointers,
// not the nodes.
XmlNode *XmlNode::append(std::unique_ptr<XmlNode> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

// With a sibling that is null or not a child of this node, the search runs to the end and the
// child is added last.
XmlNode *XmlNode::insertBefore(const XmlNode *sibling, std::unique_ptr<XmlNode> child)
{
    child->parent = this;
    auto it = children.begin();
    while (it != children.end() && it->get() != sibling)
        ++it;
    return children.insert(it, std::move(child))->get();
}

// The caller becomes the owner, and dropping the result destroys the whole subtree. A node without
// a parent gives null.
std::unique_ptr<XmlNode> XmlNode::detach()
{
    if (!parent)
        return nullptr;
    auto &irmaos = parent->children;
    for (auto it = irmaos.begin(); it != irmaos.end(); ++it)
        if (it->get() == this) {
            // Ownership moves out first, as erasing a slot that still held the node would destroy
            // it.
            std::unique_ptr<XmlNode> eu = std::move(*it);
            irmaos.erase(it);
            eu->parent = nullptr;
            return eu;
        }
    return nullptr;
}

std::unique_ptr<XmlNode> XmlNode::clone() const
{
    auto copia = std::make_unique<XmlNode>(kind, name);
    copia->text = text;
    copia->attributes = attributes;
    for (const auto &filho : children)
        copia->append(filho->clone());
    return copia;
}

// Text "a", a child element holding "b", a comment and text "c" give "abc".
QString XmlNode::innerText() const
{
    if (kind == Text)
        return text;
    QString total;
    for (const auto &filho : children)
        if (filho->kind == Text || filho->kind == Element)
            total += filho->innerText();
    return total;
}

void XmlNode::visit(const std::function<bool(XmlNode *)> &visitor)
{
    // Children may be detached by the visitor: walk a copy of the list.
    std::vector<XmlNode *> filhos;
    filhos.reserve(children.size());
    for (const auto &filho : children)
        filhos.push_back(filho.get());
    // The copied list holds plain pointers: a visitor that destroys its element must answer false,
    // and later siblings must stay alive until their turn.
    for (XmlNode *filho : filhos)
        if (filho->kind == Element && visitor(filho))
            filho->visit(visitor);
}

// The visitor answers true even on a match, so matches nested in matches are found too.
QList<XmlNode *> XmlNode::elements(const QString &qualifiedName)
{
    QList<XmlNode *> achados;
    visit([&](XmlNode *n) {
        if (n->name == qualifiedName)
            achados.append(n);
        return true;
    });
    return achados;
}

XmlNode *XmlNode::ancestor(const QString &qualifiedName) const
{
    for (XmlNode *p = parent; p; p = p->parent)
        if (p->kind == Element && p->name == qualifiedName)
            return p;
    return nullptr;
}

// Replaces the old tree, so node pointers taken from it are no longer valid.
bool XmlTree::parse(const QByteArray &data, QString *error)
{
    m_root = std::make_unique<XmlNode>(XmlNode::Element);
    m_declared = false;
    QXmlStreamReader leitor(data);
    leitor.setNamespaceProcessing(false);
    XmlNode *atual = m_root.get();
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartDocument:
            // This token also comes for a document without an XML declaration; the version is then
            // empty and serialize() writes no declaration.
            m_declared = !leitor.documentVersion().isEmpty();
            m_version = leitor.documentVersion().toString();
            m_standalone = leitor.isStandaloneDocument();
            break;
        case QXmlStreamReader::StartElement: {
            auto el = std::make_unique<XmlNode>(XmlNode::Element, leitor.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : leitor.attributes())
                el->attributes.append({a.qualifiedName().toString(), a.value().toString()});
            // Without namespace processing the declarations still come apart from the attributes.
            for (const QXmlStreamNamespaceDeclaration &ns : leitor.namespaceDeclarations()) {
                // Prefix "w" gives "xmlns:w", the default namespace plain "xmlns".
                const QString nome = ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                           : QStringLiteral("xmlns:") + ns.prefix().toString();
                if (el->attribute(nome).isNull())
                    el->attributes.append({nome, ns.namespaceUri().toString()});
            }
            atual = atual->append(std::move(el));
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader reports an unmatched end tag as an error, so this does not climb above
            // the root.
            atual = atual->parent;
            break;
        case QXmlStreamReader::Characters: {
            auto t = std::make_unique<XmlNode>(XmlNode::Text);
            t->text = leitor.text().toString();
            atual->append(std::move(t));
            break;
        }
        case QXmlStreamReader::Comment: {
            auto c = std::make_unique<XmlNode>(XmlNode::Comment);
            c->text = leitor.text().toString();
            atual->append(std::move(c));
            break;
        }
        case QXmlStreamReader::ProcessingInstruction: {
            auto pi = std::make_unique<XmlNode>(XmlNode::Instruction, leitor.processingInstructionTarget().toString());
            pi->text = leitor.processingInstructionData().toString();
            atual->append(std::move(pi));
            break;
        }
        default:
            break;
        }
    }
    // The nodes read before the error stay in the tree; only the result tells that it is
    // incomplete.
    if (leitor.hasError()) {
        if (error)
            *error = QStringLiteral("linha %1: %2").arg(leitor.lineNumber()).arg(leitor.errorString());
        return false;
    }
    return true;
}

static void escrever(QXmlStreamWriter &w, const XmlNode &n)
{
    switch (n.kind) {
    case XmlNode::Element:
        w.writeStartElement(n.name);
        for (const auto &a : n.attributes)
            w.writeAttribute(a.first, a.second);
        for (const auto &filho : n.children)
            escrever(w, *filho);
        w.writeEndElement();
        break;
    case XmlNode::Text:
        w.writeCharacters(n.text);
        break;
    case XmlNode::Comment:
        w.writeComment(n.text);
        break;
    case XmlNode::Instruction:
        w.writeProcessingInstruction(n.name, n.text);
        break;
    }
}

QByteArray XmlTree::serialize() const
{
    QByteArray saida;
    QXmlStreamWriter w(&saida);
    // Indentation would come back as extra text nodes on the next parse.
    w.setAutoFormatting(false);
    // The one-argument form leaves the standalone mark out of the declaration.
    if (m_declared && m_standalone)
        w.writeStartDocument(m_version, true);
    else if (m_declared)
        w.writeStartDocument(m_version);
    for (const auto &filho : m_root->children)
        escrever(w, *filho);
    w.writeEndDocument();
    return saida;
}
