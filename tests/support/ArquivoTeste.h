#pragma once

// Files a test writes as its input.

#include <QByteArray>
#include <QString>

// Writes the bytes as that file (stops the test program when it cannot); answers the path.
QString EscreverArquivoTeste(const QString &arquivo, const QByteArray &conteudo);
