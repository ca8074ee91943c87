#pragma once

// Files a test writes as its input and reads back.

#include <QByteArray>
#include <QString>

// Writes the bytes as that file (stops the test program when it cannot); answers the path.
QString EscreverArquivoTeste(const QString &arquivo, const QByteArray &conteudo);
// The file's bytes; empty when it cannot be read.
QByteArray LerArquivoTeste(const QString &arquivo);
