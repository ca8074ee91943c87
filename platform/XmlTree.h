#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// An XML document held as a tree that writes back what it read: qualified names and namespace
// declarations as written, every text node (blanks included), comments and processing
// instructions. Qt's DOM of this Qt version drops blank text nodes, which in a Word document
// are the spaces between words.
class XmlNode
{
public:
    enum Kind { Element, Text, Comment, Instruction };

    explicit XmlNode(Kind kind, const QString &name = QString())
        : kind(kind)
        , name(name)
    {
    }

    Kind kind;
    QString name; // element: qualified name; instruction: target
    QString text; // text, comment, instruction data
    QList<QPair<QString, QString>> attributes; // qualified name, value; in order
    std::vector<std::unique_ptr<XmlNode>> children;
    XmlNode *parent = nullptr;

    QString attribute(const QString &qualifiedName) const;
    void setAttribute(const QString &qualifiedName, const QString &value);

    XmlNode *append(std::unique_ptr<XmlNode> child);
    XmlNode *insertBefore(const XmlNode *sibling, std::unique_ptr<XmlNode> child);
    // Takes the node out of its parent.
    std::unique_ptr<XmlNode> detach();
    std::unique_ptr<XmlNode> clone() const;

    // The concatenated text below the node.
    QString innerText() const;
    // Every element below the node (the node excluded), in document order, named so; a visitor
    // that answers false does not descend into that element.
    QList<XmlNode *> elements(const QString &qualifiedName);
    void visit(const std::function<bool(XmlNode *)> &visitor);
    XmlNode *ancestor(const QString &qualifiedName) const;
};

class XmlTree
{
public:
    bool parse(const QByteArray &data, QString *error = nullptr);
    QByteArray serialize() const;

    XmlNode *root() const { return m_root.get(); }

private:
    std::unique_ptr<XmlNode> m_root = std::make_unique<XmlNode>(XmlNode::Element);
    QString m_version;
    bool m_standalone = false;
    bool m_declared = false;
};
