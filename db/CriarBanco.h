#pragma once

#include <QString>

// Creates a new Tavolite database file with every table and seed row.
// Used by the creation tool and by the tests; the program itself never creates tables, except
// those a newer structure adds to an older file (AtualizarBanco.h).
//
// The file is built whole under a temporary name beside it and renamed when complete, so a
// creation stopped at any moment leaves either no file or a whole one. An existing file is
// refused, except one left blank by a creation cut off in an older version, which is made again.
bool CriarBancoDados(const QString &arquivo, QString *erro = nullptr);

// The temporary name a creation builds the file under.
QString ArquivoEmCriacao(const QString &arquivo);
// Whether a creation of that file was cut off: a blank file in its place (Database::isBlank),
// or no file and a temporary one still beside it.
bool CriacaoInterrompida(const QString &arquivo);

// The schema this version creates (its CREATE statements), without the seed rows.
QString EsquemaBancoDados();
