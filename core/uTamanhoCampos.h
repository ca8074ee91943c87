#pragma once

#include <QString>

class QLineEdit;
class TEntidade;

// Passwords follow one rule in every edit that takes one. They are kept only as salted hashes,
// so their length costs nothing, and an edit that cut them would lock out whoever chose a longer
// one elsewhere: every password edit takes as much as a Qt edit ever took.
inline constexpr int TamanhoMaximoSenha = 32767;

// Masks the edit with "*", keeps the typed case and applies the password rule.
void PrepararEdtSenha(QLineEdit *edit);

// Free text: the most characters each column takes, declared by its entity beside the column
// (TEntidade's Tamanho, e.g. TPessoa's "nome"). Every form limits its text edits through
// these, never with a number of its own. The column is looked up in the class and its bases.
int TamanhoCampo(const TEntidade &entidade, const QString &coluna); // std::logic_error: column without a size
template<class T> int TamanhoCampo(const QString &coluna)
{
    return TamanhoCampo(T::Definicao(), coluna);
}
void LimitarTamanho(QLineEdit *edit, const TEntidade &entidade, const QString &coluna);
template<class T> void LimitarTamanho(QLineEdit *edit, const QString &coluna)
{
    LimitarTamanho(edit, T::Definicao(), coluna);
}
void LimitarTamanho(QLineEdit *edit, int tamanho);

// Free text that is no column.
inline constexpr int TamanhoTextoBusca = 255; // what a search compares against: no column is longer
inline constexpr int TamanhoCaminhoPasta = 4096; // the longest path the system accepts
