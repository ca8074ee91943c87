/*
 * Writing replaces any former content and treats a short write like a failed open, whereas reading
 * answers a missing and an empty file alike.
 */
#include "tests/support/ArquivoTeste.h"

#include <QFile>

QString EscreverArquivoTeste(const QString &arquivo, const QByteArray &conteudo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        qFatal("arquivo de teste não gravado: %s", qPrintable(arquivo));
    return arquivo;
}

QByteArray LerArquivoTeste(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
