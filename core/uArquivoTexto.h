#pragma once

#include <QByteArray>
#include <QString>

// Plain-text files the user keeps anywhere on disk (the notepad's notes).

// The text of the bytes: UTF-8 (with or without its mark) when they are valid UTF-8, otherwise
// Windows-1252, which is what older notes written on Windows hold.
QString DecodificarTexto(const QByteArray &bytes);

// How a note was written, so that saving it back keeps its line ends.
struct TArquivoTexto
{
    QString Texto; // lines joined by "\n"
    bool FimLinhaWindows = false; // the file's lines ended in "\r\n"
};

// Reads the whole file; false with the cause in UltimaFalha() when it can't be read.
bool LerArquivoTexto(const QString &arquivo, TArquivoTexto &conteudo);
// Writes the text as UTF-8, replacing the file only once the whole text is written; false with
// the cause in UltimaFalha().
bool GravarArquivoTexto(const QString &arquivo, const TArquivoTexto &conteudo);
