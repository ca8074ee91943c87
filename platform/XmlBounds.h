#pragma once

#include <QByteArray>
#include <QString>

// Checks XML from outside (a file the user picks, a web service's reply) before anything is
// built from it: a tree parser slows down quadratically over deep nesting and a recursive
// reader runs out of stack. Streams once, in linear time and constant memory. Malformed XML
// passes: the reader that follows reports it in its own words.
struct XmlBounds
{
    qsizetype maxBytes = 0;
    int maxDepth = 0;

    // False with the reason (in Portuguese) when the data breaks a bound.
    bool check(const QByteArray &xml, QString *error) const;
    // The reason a file of this size is refused without being read; empty when it is not.
    QString sizeError(qint64 size) const;
};
