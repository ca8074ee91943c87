#pragma once

#include <QString>

class QLineEdit;

// Passwords follow one rule in every edit that takes one. They are kept only as salted hashes,
// so their length costs nothing, and an edit that cut them would lock out whoever chose a longer
// one elsewhere: every password edit takes as much as a Qt edit ever took.
inline constexpr int TamanhoMaximoSenha = 32767;

// Masks the edit with "*", keeps the typed case and applies the password rule.
void PrepararEdtSenha(QLineEdit *edit);

// Free text: the most characters each column takes, declared once per column (SQLite keeps any
// length; the limit keeps lists, labels and reports readable). Every form limits its text edits
// through these, never with a number of its own.
int TamanhoCampo(const QString &tabela, const QString &coluna); // std::logic_error: column without a size
void LimitarTamanho(QLineEdit *edit, const QString &tabela, const QString &coluna);
void LimitarTamanho(QLineEdit *edit, int tamanho);

struct TTamanhoColuna
{
    QString Tabela;
    QString Coluna;
    int Tamanho;
};
// Every declared column, for the check that each exists in the schema.
const QList<TTamanhoColuna> &TamanhosColunas();

// Free text that is no column.
inline constexpr int TamanhoTextoBusca = 255; // what a search compares against: no column is longer
inline constexpr int TamanhoCaminhoPasta = 4096; // the longest path the system accepts
