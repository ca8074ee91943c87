/*
 * Helpers for the text, letter case, tags and empty dates of edits and labels. The case of a line
 * edit lives in a validator wrapped around the edit's own, so reading or changing the case means
 * looking at the validator installed.
 */
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// Forces the case of what is typed or pasted; an edit's own validator still has its say.
class TValidadorCaixa : public QValidator
{
public:
    TValidadorCaixa(TCaixaTexto caixa, const QValidator *interno, QObject *parent)
        : QValidator(parent)
        , Caixa(caixa)
        , Interno(interno)
    {
    }

    State validate(QString &texto, int &pos) const override
    {
        // One character for one, so the cursor stays where it was.
        for (QChar &c : texto)
            c = Caixa == ecUpperCase ? c.toUpper() : c.toLower();
        // The inner validator sees the text already converted. Once it is destroyed the pointer
        // turns null and any text is acceptable.
        return Interno ? Interno->validate(texto, pos) : Acceptable;
    }

    void fixup(QString &texto) const override
    {
        if (Interno)
            Interno->fixup(texto);
    }

    TCaixaTexto Caixa;
    QPointer<const QValidator> Interno;
};

} // namespace

int LerTag(const QObject *componente)
{
    // A component whose Tag was never set reads 0.
    return componente->property("Tag").toInt();
}

void DefinirTag(QObject *componente, int tag)
{
    componente->setProperty("Tag", tag);
}

TCaixaTexto CaixaTexto(const QLineEdit *edit)
{
    const auto *v = dynamic_cast<const TValidadorCaixa *>(edit->validator());
    return v ? v->Caixa : ecNormal;
}

void DefinirCaixaTexto(QLineEdit *edit, TCaixaTexto caixa)
{
    const QValidator *atual = edit->validator();
    const auto *nosso = dynamic_cast<const TValidadorCaixa *>(atual);
    // Unwrapping first keeps wrappers from nesting: going from upper to lower case over validator
    // V gives lower over V, not lower over upper over V.
    const QValidator *interno = nosso ? nosso->Interno.data() : atual;
    if (caixa == ecNormal) {
        if (nosso)
            edit->setValidator(interno);
        return;
    }
    edit->setValidator(new TValidadorCaixa(caixa, interno, edit));
    // Deleted only after the edit has its new validator; the inner one is merely pointed to and
    // survives.
    if (nosso)
        delete nosso;
}

bool EditVazio(const QLineEdit *edit)
{
    return edit->text().isEmpty();
}

void FormatarCPFCNPJEdit(QLineEdit *edit)
{
    const QString texto = edit->text();
    // The length picks the check, 11 characters for CPF and 14 for CNPJ; text that fits neither
    // stays as typed.
    if ((texto.size() == 11 && ValidarCPF(texto)) || (texto.size() == 14 && ValidarCNPJ(texto)))
        edit->setText(FormatarCPFCNPJ(texto));
}

void DefinirTextoLabel(QLabel *label, const QString &prefixo, const QString &texto)
{
    label->setText(prefixo + u' ' + texto);
}

void DefinirValorLabel(QLabel *label, double valor)
{
    label->setText(FormatarValor(valor));
}

void DefinirTextoValorLabel(QLabel *label, const QString &prefixo, double valor)
{
    DefinirTextoLabel(label, prefixo, FormatarValor(valor));
}

void SubstituirTextoLabel(QLabel *label, const QString &antigo, const QString &novo)
{
    // Replacing an empty text would insert the new one around every character.
    if (!antigo.isEmpty())
        label->setText(label->text().replace(antigo, novo));
}

void LimparDataVazia(QDateTimeEdit *edit)
{
    if (!DataVazia(edit->dateTime()))
        return;
    // The zero date is the edit's lowest date, which it shows as no text at all.
    edit->setMinimumDate(DataZero());
    if (edit->specialValueText().isEmpty())
        edit->setSpecialValueText(QStringLiteral(" "));
    // Midnight makes the value equal the minimum, which is when the special text shows.
    edit->setDateTime(QDateTime(DataZero(), QTime(0, 0)));
}
