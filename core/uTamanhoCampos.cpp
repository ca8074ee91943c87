/*
 * Caps the length of line edits, taking the limit from the size an entity declares for the column,
 * or from a constant for passwords.
 */
#include "core/uTamanhoCampos.h"

#include "core/uCamposCustomizados.h"

#include <QLineEdit>
#include <stdexcept>

int TamanhoCampo(const TEntidade &entidade, const QString &coluna)
{
    // Searches the entity before its bases, so the nearest declaration wins; a match with size 0
    // is passed over.
    for (const TEntidade *c = &entidade; c; c = c->Base())
        for (const TPropriedade &p : c->Propriedades())
            if (p.Campo.Tamanho > 0 && p.Campo.Nome.compare(coluna, Qt::CaseInsensitive) == 0)
                return p.Campo.Tamanho;
    // A misspelt column also ends here, as no default size exists.
    throw std::logic_error(
        QStringLiteral("Coluna sem tamanho declarado: %1.%2").arg(entidade.NomeClasse(), coluna).toStdString());
}

void LimitarTamanho(QLineEdit *edit, int tamanho)
{
    // Qt also truncates longer text already in the edit.
    edit->setMaxLength(tamanho);
}

void LimitarTamanho(QLineEdit *edit, const TEntidade &entidade, const QString &coluna)
{
    LimitarTamanho(edit, TamanhoCampo(entidade, coluna));
}

void PrepararEdtSenha(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setProperty("Tag", -1); // the case typed is the password's
    edit->setMaxLength(TamanhoMaximoSenha);
}
