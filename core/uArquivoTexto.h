#pragma once

#include <QByteArray>
#include <QString>

// Plain-text files the user keeps anywhere on disk (the notepad's notes).

// How a note's bytes are read and written back.
enum TCodificacaoTexto {
    ctUtf8,
    ctUtf8ComMarca, // UTF-8 after its byte-order mark
    ctWindows1252, // what older notes written on Windows hold
};

// The text of the bytes: UTF-8 (with or without its mark) when they are valid UTF-8, otherwise
// Windows-1252; codificacao (optional) tells which.
QString DecodificarTexto(const QByteArray &bytes, TCodificacaoTexto *codificacao = nullptr);
// The characters of the text that Windows-1252 has no byte for, each once, in order; empty when
// the whole text can be written in it.
QString ForaDoWindows1252(const QString &texto);

// How a note was written, so that saving it back keeps its line ends and its encoding.
struct TArquivoTexto
{
    QString Texto; // lines joined by "\n"
    bool FimLinhaWindows = false; // the file's lines ended in "\r\n"
    TCodificacaoTexto Codificacao = ctUtf8;
};

// Reads the whole file; false with the cause in UltimaFalha() when it can't be read.
bool LerArquivoTexto(const QString &arquivo, TArquivoTexto &conteudo);
// Writes the text in its encoding, replacing the file only once the whole text is written; false
// with the cause in UltimaFalha(), also when Windows-1252 lacks some of its characters (nothing is
// written then: see ForaDoWindows1252).
bool GravarArquivoTexto(const QString &arquivo, const TArquivoTexto &conteudo);
