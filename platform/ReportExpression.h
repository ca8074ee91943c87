#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

// An expression of a report template (see resources/templates/FORMATO.md): numbers, 'texts',
// [references] or bare names (VARIAVEL, Dataset.CAMPO), parentheses, + - * /, & (joins texts),
// = <> < <= > >=, ! && || (also NOT AND OR), and SOMA(...). Parsed once, evaluated many times.
// A text that is not an expression is never a crash: parse() keeps the reason in errorString().
class ReportExpression
{
public:
    // What an expression reads while it is evaluated.
    class Context
    {
    public:
        virtual ~Context() = default;
        // A name as written ("FrxDBOrcamento.TOTAL", "NOME_MONTADORA", "PAGINA"); null when unknown.
        virtual QVariant value(const QString &name) = 0;
        // A function over rows: SOMA(argument). False with a reason when it cannot be worked out.
        virtual bool aggregate(const QString &function, const ReportExpression &argument, QVariant *result,
                               QString *error)
            = 0;
    };

    ReportExpression() = default;
    static ReportExpression parse(const QString &text);

    bool isValid() const { return bool(m_root); }
    QString errorString() const { return m_error; }
    QString text() const { return m_text; }
    // The same for every copy of one parsed expression (a function's argument included).
    const void *identity() const { return m_root.get(); }

    // The value; on an error (a text where a number is needed, a division by zero) a null value,
    // with the reason in *error when given.
    QVariant evaluate(Context &context, QString *error = nullptr) const;
    bool evaluateTrue(Context &context, QString *error = nullptr) const;

    // The names the expression reads, outside function arguments included.
    QStringList references() const;

    // Shared rules of the template language.
    static bool isTrue(const QVariant &value);
    // Numbers, booleans and texts written as numbers ("2.5", "1.234,50"); false otherwise.
    static bool toNumber(const QVariant &value, double *number);
    // pt_BR text of a value with no format: 2,75; 1500; booleans as 1 and 0.
    static QString toText(const QVariant &value);
    // The function names templates may call.
    static bool isFunction(const QString &name);

    struct Node;

private:
    friend struct ReportExpressionAccess;
    std::shared_ptr<const Node> m_root;
    QString m_text;
    QString m_error;
};
