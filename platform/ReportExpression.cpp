/*
 * Parses the text of a report expression into a tree and works out its value against a context
 * that supplies references and aggregates. A tokenizer feeds a recursive parser that has one
 * method per precedence level, and an evaluator then walks the finished tree. The two stages are
 * separate, so an expression parsed once can be evaluated many times. A parse failure is kept
 * inside the expression and handed out on evaluation, while a failure during evaluation gives an
 * empty value. The conversions to number, text and truth at the end set the rules the evaluator
 * works by.
 */
#include "platform/ReportExpression.h"

#include <QLocale>
#include <QSet>
#include <cmath>

// Which members are filled depends on kind. Not, Negate and Call hold exactly one child; Binary
// holds one more child than it has ops, so 1 - 2 + 3 has children 1, 2, 3 and ops Subtract, Add.
// Finished nodes are shared as const, so a subtree can be handed on without copying it.
struct ReportExpression::Node
{
    enum Kind { Number, Text, Boolean, Reference, Call, Not, Negate, Binary };
    enum Op { Add, Subtract, Multiply, Divide, Join, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, And, Or };
    Kind kind = Number;
    // Binary: a chain of operands of one precedence level, ops[i] joining children[i] and
    // children[i + 1]. Kept flat, so a sum of a hundred thousand terms is no deeper than two.
    QList<Op> ops;
    QVariant value; // Number, Text, Boolean
    QString name; // Reference, Call
    QList<std::shared_ptr<const Node>> children;
};

// Lets the evaluator hand a function's argument to the context as an expression of its own.
struct ReportExpressionAccess
{
    // Shares the subtree, which the new expression then keeps alive by itself. Only the root is
    // set: the wrapper has no text of its own.
    static ReportExpression wrap(const std::shared_ptr<const ReportExpression::Node> &node)
    {
        ReportExpression e;
        e.m_root = node;
        return e;
    }
};

namespace {

using NodePtr = std::shared_ptr<const ReportExpression::Node>;
using Node = ReportExpression::Node;

const QLocale &localeBR()
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

// Deep enough for any template, shallow enough for the stack.
constexpr int MaxDepth = 100;

struct Token
{
    enum Kind { End, Number, Text, Name, Operator, Open, Close, Comma };
    Kind kind = End;
    QString text;
    double number = 0;
    // Where the token starts, counted from 0; error messages add 1.
    int at = 0;
};

// Recursive descent with one token of lookahead. The grammar methods are entered with m_token on
// the first token of their part and return with it on the first token after. A null NodePtr means
// failure with m_error already set, and callers just pass it up. From loosest to tightest the
// levels are or, and, not, comparison, "&", plus and minus, times and divide, and the sign. The
// text is held by reference, so it must outlive the parser.
class Parser
{
public:
    explicit Parser(const QString &s)
        : m_s(s)
    {
    }

    NodePtr parse(QString *error)
    {
        if (!next())
            return fail(error);
        if (m_token.kind == Token::End) {
            m_error = QStringLiteral("expressão vazia");
            return fail(error);
        }
        NodePtr root = orExpr();
        // orExpr() stops at the first token it cannot use, so "1 2" would pass as 1 without this
        // test.
        if (root && m_token.kind != Token::End) {
            m_error = QStringLiteral("\"%1\" inesperado na posição %2").arg(m_token.text).arg(m_token.at + 1);
            root.reset();
        }
        return root ? root : fail(error);
    }

private:
    NodePtr fail(QString *error)
    {
        *error = m_error;
        return {};
    }

    static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.'); }

    // Reads the next token into m_token and moves m_pos past it. False means a malformed token,
    // with m_error set. The end of the text is a token of its own and not a failure, since only
    // the grammar knows whether the expression may stop there.
    bool next()
    {
        const int n = int(m_s.size());
        while (m_pos < n && m_s.at(m_pos).isSpace())
            ++m_pos;
        m_token = Token();
        m_token.at = m_pos;
        m_bracketed = false;
        if (m_pos >= n)
            return true;
        const QChar c = m_s.at(m_pos);
        if (c.isDigit() || (c == QLatin1Char('.') && m_pos + 1 < n && m_s.at(m_pos + 1).isDigit())) {
            int end = m_pos;
            while (end < n && (m_s.at(end).isDigit() || m_s.at(end) == QLatin1Char('.')))
                ++end;
            m_token.kind = Token::Number;
            m_token.text = m_s.mid(m_pos, end - m_pos);
            bool ok = false;
            m_token.number = m_token.text.toDouble(&ok);
            m_pos = end;
            // A name character straight after the digits, as in "12abc", is an error and not a
            // number followed by a name.
            if (!ok || !std::isfinite(m_token.number) || (end < n && isNameChar(m_s.at(end)))) {
                m_error = QStringLiteral("número inválido na posição %1").arg(m_token.at + 1);
                return false;
            }
            return true;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            // Only the kind of quote that opened the text can close it, and doubled it stands for
            // itself: 'd''água' gives d'água, and "d'água" needs no doubling.
            for (int i = m_pos + 1; i < n; ++i) {
                if (m_s.at(i) != c) {
                    text += m_s.at(i);
                } else if (i + 1 < n && m_s.at(i + 1) == c) {
                    text += c;
                    ++i;
                } else {
                    m_token.kind = Token::Text;
                    m_token.text = text;
                    m_pos = i + 1;
                    return true;
                }
            }
            m_error = QStringLiteral("texto sem aspas de fechamento na posição %1").arg(m_token.at + 1);
            return false;
        }
        // Brackets let a name hold spaces and operator characters, up to the next "]". m_bracketed
        // then keeps it a plain reference, even when it spells a function, a word operator or
        // true.
        if (c == QLatin1Char('[')) {
            const int end = int(m_s.indexOf(QLatin1Char(']'), m_pos + 1));
            const QString name = end < 0 ? QString() : m_s.mid(m_pos + 1, end - m_pos - 1).trimmed();
            if (end < 0 || name.isEmpty()) {
                m_error = QStringLiteral("referência sem nome ou sem \"]\" na posição %1").arg(m_token.at + 1);
                return false;
            }
            m_token.kind = Token::Name;
            m_token.text = name;
            m_pos = end + 1;
            m_bracketed = true;
            return true;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int end = m_pos;
            // Dots belong to the name, so a.b is one token.
            while (end < n && isNameChar(m_s.at(end)))
                ++end;
            m_token.kind = Token::Name;
            m_token.text = m_s.mid(m_pos, end - m_pos);
            m_pos = end;
            return true;
        }
        // Pairs are tried before single characters; otherwise "<=" would be read as "<" followed
        // by "=".
        static const char *const two[] = {"<>", "<=", ">=", "==", "!=", "&&", "||"};
        for (const char *op : two)
            if (m_s.mid(m_pos, 2) == QLatin1String(op)) {
                m_token.kind = Token::Operator;
                m_token.text = QLatin1String(op);
                m_pos += 2;
                return true;
            }
        m_pos += 1;
        m_token.text = c;
        if (c == QLatin1Char('('))
            m_token.kind = Token::Open;
        else if (c == QLatin1Char(')'))
            m_token.kind = Token::Close;
        else if (c == QLatin1Char(','))
            m_token.kind = Token::Comma;
        else if (QStringLiteral("+-*/&=<>!").contains(c))
            m_token.kind = Token::Operator;
        else {
            m_error = QStringLiteral("caractere \"%1\" inesperado na posição %2").arg(c).arg(m_token.at + 1);
            return false;
        }
        return true;
    }

    bool isOperator(const char *op) const
    {
        return m_token.kind == Token::Operator && m_token.text == QLatin1String(op);
    }

    // A word operator (AND, OR, NOT) is never one when written in brackets.
    bool isWord(const char *word) const
    {
        return m_token.kind == Token::Name && !m_bracketed
            && m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    static NodePtr binary(Node::Op op, NodePtr a, NodePtr b)
    {
        auto n = std::make_shared<Node>();
        n->kind = Node::Binary;
        n->ops = {op};
        n->children = {std::move(a), std::move(b)};
        return n;
    }

    // One level of left-associative operators: operand (operator operand)*, as one flat node.
    template<class Match> NodePtr chain(NodePtr (Parser::*operand)(), Match match)
    {
        NodePtr a = (this->*operand)();
        Node::Op op = Node::Add;
        // With no operator of this level the operand is returned as it is, so unused levels add no
        // nodes to the tree.
        if (!a || !match(&op))
            return a;
        auto n = std::make_shared<Node>();
        n->kind = Node::Binary;
        n->children = {a};
        do {
            // match() has only looked at the operator; this steps over it so that the operand can
            // be read.
            if (!next())
                return {};
            NodePtr b = (this->*operand)();
            if (!b)
                return {};
            n->ops.append(op);
            n->children.append(b);
        } while (match(&op));
        return n;
    }

    NodePtr orExpr()
    {
        return chain(&Parser::andExpr, [this](Node::Op *op) {
            *op = Node::Or;
            return isOperator("||") || isWord("or");
        });
    }

    NodePtr andExpr()
    {
        return chain(&Parser::notExpr, [this](Node::Op *op) {
            *op = Node::And;
            return isOperator("&&") || isWord("and");
        });
    }

    // NOT stands above comparison, so NOT a = b denies the whole comparison. Repeated NOTs
    // recurse, and each one counts towards MaxDepth.
    NodePtr notExpr()
    {
        if (isOperator("!") || isWord("not")) {
            if (!enter() || !next())
                return {};
            NodePtr a = notExpr();
            --m_depth;
            if (!a)
                return {};
            auto n = std::make_shared<Node>();
            n->kind = Node::Not;
            n->children = {a};
            return n;
        }
        return comparison();
    }

    // Takes one comparison at most: in a < b < c the second "<" is left over and reported as
    // unexpected, unless parentheses group the first pair.
    NodePtr comparison()
    {
        NodePtr a = join();
        if (!a || m_token.kind != Token::Operator)
            return a;
        static const QList<QPair<QLatin1String, Node::Op>> ops = {
            {QLatin1String("="), Node::Equal},     {QLatin1String("=="), Node::Equal},
            {QLatin1String("<>"), Node::NotEqual}, {QLatin1String("!="), Node::NotEqual},
            {QLatin1String("<"), Node::Less},      {QLatin1String("<="), Node::LessEqual},
            {QLatin1String(">"), Node::Greater},   {QLatin1String(">="), Node::GreaterEqual},
        };
        for (const auto &[text, op] : ops)
            if (m_token.text == text) {
                if (!next())
                    return {};
                NodePtr b = join();
                return b ? binary(op, a, b) : NodePtr();
            }
        // The operator belongs to an outer level, such as "&&", so it is left in m_token for that
        // level to read.
        return a;
    }

    // "&" binds more loosely than "+", so "A" & 1 + 2 adds first and gives A3.
    NodePtr join()
    {
        return chain(&Parser::additive, [this](Node::Op *op) {
            *op = Node::Join;
            return isOperator("&");
        });
    }

    NodePtr additive()
    {
        return chain(&Parser::term, [this](Node::Op *op) {
            *op = isOperator("+") ? Node::Add : Node::Subtract;
            return isOperator("+") || isOperator("-");
        });
    }

    NodePtr term()
    {
        return chain(&Parser::unary, [this](Node::Op *op) {
            *op = isOperator("*") ? Node::Multiply : Node::Divide;
            return isOperator("*") || isOperator("/");
        });
    }

    // The sign binds tighter than "*", so -2 * 3 is (-2) * 3. A plus sign is accepted but leaves
    // no node, which means its operand is not forced to be a number.
    NodePtr unary()
    {
        if (isOperator("-") || isOperator("+")) {
            const bool negate = isOperator("-");
            if (!enter() || !next())
                return {};
            NodePtr a = unary();
            --m_depth;
            if (!a || !negate)
                return a;
            auto n = std::make_shared<Node>();
            n->kind = Node::Negate;
            n->children = {a};
            return n;
        }
        return primary();
    }

    // Counts the constructs that make the parser recurse: parentheses, calls, signs and NOT. Each
    // lowers m_depth again once its inner part is read. After a failure the count may stay raised,
    // which does no harm because the whole parse ends there.
    bool enter()
    {
        if (++m_depth <= MaxDepth)
            return true;
        m_error = QStringLiteral("expressão aninhada demais");
        return false;
    }

    NodePtr primary()
    {
        auto n = std::make_shared<Node>();
        switch (m_token.kind) {
        case Token::Number:
            n->kind = Node::Number;
            n->value = m_token.number;
            return next() ? n : NodePtr();
        case Token::Text:
            n->kind = Node::Text;
            n->value = m_token.text;
            return next() ? n : NodePtr();
        case Token::Open: {
            if (!enter() || !next())
                return {};
            NodePtr inner = orExpr();
            --m_depth;
            if (!inner)
                return {};
            if (m_token.kind != Token::Close) {
                m_error = QStringLiteral("falta \")\" na posição %1").arg(m_token.at + 1);
                return {};
            }
            return next() ? inner : NodePtr();
        }
        case Token::Name: {
            // next() overwrites both m_token and m_bracketed, so what is needed of the name is
            // copied first.
            const bool bracketed = m_bracketed;
            const QString name = m_token.text;
            const int at = m_token.at;
            if (!next())
                return {};
            // SOMA(...) is a call, while [SOMA] is a reference to something of that name.
            if (!bracketed && m_token.kind == Token::Open)
                return call(name, at);
            if (!bracketed
                && (name.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                    || name.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)) {
                n->kind = Node::Boolean;
                n->value = name.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                return n;
            }
            n->kind = Node::Reference;
            n->name = name;
            return n;
        }
        case Token::End:
            m_error = QStringLiteral("expressão incompleta");
            return {};
        default:
            m_error = QStringLiteral("\"%1\" inesperado na posição %2").arg(m_token.text).arg(m_token.at + 1);
            return {};
        }
    }

    NodePtr call(const QString &name, int at)
    {
        // Unknown names are refused here, while parsing, so a Call node always carries a name that
        // isFunction() accepts.
        if (!ReportExpression::isFunction(name)) {
            m_error = QStringLiteral("função desconhecida \"%1\" na posição %2").arg(name).arg(at + 1);
            return {};
        }
        auto n = std::make_shared<Node>();
        n->kind = Node::Call;
        // Kept in upper case, so the context is given one spelling however the template writes it.
        n->name = name.toUpper();
        if (!enter() || !next())
            return {};
        while (m_token.kind != Token::Close) {
            NodePtr arg = orExpr();
            if (!arg)
                return {};
            n->children.append(arg);
            if (m_token.kind == Token::Comma) {
                if (!next())
                    return {};
            } else if (m_token.kind != Token::Close) {
                m_error = QStringLiteral("falta \")\" na posição %1").arg(m_token.at + 1);
                return {};
            }
        }
        --m_depth;
        // The evaluator takes the first child of a Call without testing for it and relies on this
        // check.
        if (n->children.size() != 1) {
            m_error = QStringLiteral("%1 pede um argumento").arg(n->name);
            return {};
        }
        return next() ? n : NodePtr();
    }

    const QString &m_s;
    int m_pos = 0;
    int m_depth = 0;
    bool m_bracketed = false;
    Token m_token;
    QString m_error;
};

// Booleans count as numbers, so true + 1 gives 2.
bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Whatever is set and not numeric counts as text, dates included, which makes "+" join it.
bool isText(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !isNumeric(v);
}

// Walks the tree by recursion. After a failure the walk goes on with empty values, and evaluate()
// throws the result away once error is set, so a half-computed value does not reach the caller.
struct Evaluator
{
    ReportExpression::Context &context;
    QString error;

    QVariant failed(const QString &why)
    {
        // The first reason is kept, as later failures may merely follow from it.
        if (error.isEmpty())
            error = why;
        return QVariant();
    }

    // Null counts as 0 in arithmetic, so an empty field can take part in a sum. toNumber() on its
    // own refuses null, and compare() depends on that difference.
    bool number(const QVariant &v, double *out)
    {
        if (!v.isValid() || v.isNull()) {
            *out = 0;
            return true;
        }
        if (ReportExpression::toNumber(v, out))
            return true;
        failed(QStringLiteral("\"%1\" não é um número").arg(v.toString()));
        return false;
    }

    // Compares as numbers when both sides can be read as such, so the text "10" is greater than 9;
    // otherwise as texts, where case matters. The tolerance lets 0.1 + 0.2 equal 0.3 in spite of
    // binary rounding. Null is no number here and reads as an empty text, so it equals '' but not
    // 0.
    static int compare(const QVariant &a, const QVariant &b, bool *numeric)
    {
        double x = 0, y = 0;
        *numeric = ReportExpression::toNumber(a, &x) && ReportExpression::toNumber(b, &y);
        if (*numeric)
            return std::abs(x - y) < 1e-9 ? 0 : (x < y ? -1 : 1);
        return QString::compare(ReportExpression::toText(a), ReportExpression::toText(b));
    }

    QVariant eval(const Node &n)
    {
        switch (n.kind) {
        case Node::Number:
        case Node::Text:
        case Node::Boolean:
            return n.value;
        case Node::Reference:
            return context.value(n.name);
        case Node::Call: {
            QVariant result;
            QString why;
            // The argument is handed over as an expression and not as a value, so the context can
            // evaluate it as often as it needs.
            if (!context.aggregate(n.name, ReportExpressionAccess::wrap(n.children.first()), &result, &why))
                return failed(why);
            return result;
        }
        case Node::Not:
            return !ReportExpression::isTrue(eval(*n.children.first()));
        case Node::Negate: {
            double x = 0;
            return number(eval(*n.children.first()), &x) ? QVariant(-x) : QVariant();
        }
        case Node::Binary:
            break;
        }
        // Folds the chain from the left: 10 - 4 - 3 goes from 10 to 6 to 3. With && or || the
        // running value becomes a boolean at the first step.
        QVariant acc = eval(*n.children.first());
        for (qsizetype i = 1; i < n.children.size(); ++i) {
            const Node::Op op = n.ops.at(i - 1);
            const Node &next = *n.children.at(i);
            // && and || leave the right side unread once the left decides.
            if (op == Node::And)
                acc = ReportExpression::isTrue(acc) && ReportExpression::isTrue(eval(next));
            else if (op == Node::Or)
                acc = ReportExpression::isTrue(acc) || ReportExpression::isTrue(eval(next));
            else
                acc = apply(op, acc, eval(next));
        }
        return acc;
    }

    QVariant apply(Node::Op op, const QVariant &a, const QVariant &b)
    {
        switch (op) {
        case Node::Join:
            return QVariant(QString(ReportExpression::toText(a) + ReportExpression::toText(b)));
        case Node::Add:
            // A text on either side joins, as templates write "Nº " + [N_ORCAMENTO].
            if (isText(a) || isText(b))
                return QVariant(QString(ReportExpression::toText(a) + ReportExpression::toText(b)));
            // Only "+" looks for texts: "2" + 3 gives 23, whereas "2" * 3 reads the text as a
            // number and gives 6.
            [[fallthrough]];
        case Node::Subtract:
        case Node::Multiply:
        case Node::Divide: {
            double x = 0, y = 0;
            if (!number(a, &x) || !number(b, &y))
                return QVariant();
            if (op == Node::Add)
                return x + y;
            if (op == Node::Subtract)
                return x - y;
            if (op == Node::Multiply)
                return x * y;
            // Tested beforehand because dividing doubles by zero would yield an infinity or NaN
            // instead of an error. A null divisor counts as 0 and ends here too.
            if (y == 0)
                return failed(QStringLiteral("divisão por zero"));
            return x / y;
        }
        default:
            break;
        }
        bool numeric = false;
        const int c = compare(a, b, &numeric);
        switch (op) {
        case Node::Equal:
            return c == 0;
        case Node::NotEqual:
            return c != 0;
        case Node::Less:
            return c < 0;
        case Node::LessEqual:
            return c <= 0;
        case Node::Greater:
            return c > 0;
        case Node::GreaterEqual:
            return c >= 0;
        default:
            return QVariant();
        }
    }
};

// Lists names in the order they are first met, from left to right and including those inside
// function arguments. Names are compared exactly, so two spellings that differ in case are both
// listed.
void collect(const Node &n, QStringList &out, QSet<QString> &seen)
{
    if (n.kind == Node::Reference && !seen.contains(n.name)) {
        seen.insert(n.name);
        out.append(n.name);
    }
    for (const NodePtr &c : n.children)
        collect(*c, out, seen);
}

} // namespace

// Always returns an expression; when the text is wrong it has no root and carries the reason in
// m_error for evaluate() to report.
ReportExpression ReportExpression::parse(const QString &text)
{
    ReportExpression e;
    e.m_text = text;
    Parser p(text);
    e.m_root = p.parse(&e.m_error);
    return e;
}

QVariant ReportExpression::evaluate(Context &context, QString *error) const
{
    if (!m_root) {
        // An error the caller already holds is left alone, so one string passed to several
        // evaluations ends up with the first failure.
        if (error && error->isEmpty())
            *error = m_error;
        return QVariant();
    }
    Evaluator ev {context, {}};
    const QVariant v = ev.eval(*m_root);
    if (!ev.error.isEmpty()) {
        if (error && error->isEmpty())
            *error = ev.error;
        return QVariant();
    }
    return v;
}

bool ReportExpression::evaluateTrue(Context &context, QString *error) const
{
    return isTrue(evaluate(context, error));
}

QStringList ReportExpression::references() const
{
    QStringList out;
    QSet<QString> seen;
    if (m_root)
        collect(*m_root, out, seen);
    return out;
}

// Null, zero and blank text are false. Texts are trimmed first and compared without regard to
// case, so " 0 " and "FALSE" are false as well, while a text such as "abc" is true.
bool ReportExpression::isTrue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (isNumeric(v))
        return v.typeId() == QMetaType::Bool ? v.toBool() : v.toDouble() != 0;
    const QString s = v.toString().trimmed();
    return !s.isEmpty() && s != QLatin1String("0") && s.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0
        && s.compare(QLatin1String("não"), Qt::CaseInsensitive) != 0;
}

// Reads the value without reporting an error, and *out counts only when this returns true. Null,
// dates and texts that are not wholly a number are refused.
bool ReportExpression::toNumber(const QVariant &v, double *out)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (isNumeric(v)) {
        *out = v.typeId() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toDouble();
        return true;
    }
    if (v.typeId() != QMetaType::QString)
        return false;
    QString s = v.toString().trimmed();
    // Values copied from the screen come as pt_BR text ("1.234,50").
    if (s.contains(QLatin1Char(',')))
        s = s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *out = s.toDouble(&ok);
    return ok && std::isfinite(*out);
}

QString ReportExpression::toText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const QLocale &br = localeBR();
        // Fixed at six decimals and then trimmed: 1234.5 is written as 1.234,500000, loses its
        // group separator and its trailing zeros, and ends as 1234,5. For 2 the decimal comma goes
        // as well, leaving 2.
        QString s = br.toString(v.toDouble(), 'f', 6);
        s.remove(br.groupSeparator());
        while (s.contains(br.decimalPoint()) && (s.endsWith(QLatin1Char('0')) || s.endsWith(br.decimalPoint())))
            s.chop(1);
        return s;
    }
    default:
        return v.toString();
    }
}

// The parser accepts just the names listed here. One that is added must also be handled by the
// context's aggregate(), which receives it in upper case.
bool ReportExpression::isFunction(const QString &name)
{
    return name.compare(QLatin1String("SOMA"), Qt::CaseInsensitive) == 0;
}
