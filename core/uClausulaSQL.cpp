/*
 * Joins pieces of SQL text while keeping the parameter values that belong to them. Names given
 * through Param stay as they are, while Valor makes numbered names that operator+= may shift when
 * two clauses meet. The + operators all end in operator+= or in a plain append to Texto, so the
 * name rules live in one place.
 */
#include "core/uClausulaSQL.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

QString SemDoisPontos(const QString &nome)
{
    return nome.startsWith(QLatin1Char(':')) ? nome.mid(1) : nome;
}

const QRegularExpression &ReKv()
{
    // The lookahead makes the match end at a whole name: ":kv1x" is not taken for ":kv1".
    static const QRegularExpression re(QStringLiteral(":kv(\\d+)(?![0-9A-Za-z_])"));
    return re;
}

int NumeroKv(const QString &nome)
{
    // 0 means "not a numbered name": "kv12" gives 12, "kvalor" gives 0.
    if (!nome.startsWith(QLatin1String("kv")))
        return 0;
    bool ok = false;
    const int n = nome.mid(2).toInt(&ok);
    return ok ? n : 0;
}

int MaiorKv(const TParametrosSQL &ps)
{
    int m = 0;
    for (const TParametroSQL &p : ps)
        m = qMax(m, NumeroKv(p.Nome));
    return m;
}

} // namespace

TClausulaSQL &TClausulaSQL::Param(const QString &nome, const QVariant &valor) &
{
    const QString n = SemDoisPontos(nome);
    for (TParametroSQL &p : Parametros) {
        if (p.Nome.compare(n, Qt::CaseInsensitive) == 0) {
            p.Valor = valor;
            return *this;
        }
    }
    Parametros.append(TParametroSQL {n, valor});
    return *this;
}

TClausulaSQL &&TClausulaSQL::Param(const QString &nome, const QVariant &valor) &&
{
    // Inside this overload *this is an lvalue, so the call goes to the & version and does not
    // recurse.
    Param(nome, valor);
    return std::move(*this);
}

QString TClausulaSQL::Valor(const QVariant &valor)
{
    const QString nome = QStringLiteral("kv%1").arg(MaiorKv(Parametros) + 1);
    Parametros.append(TParametroSQL {nome, valor});
    return QLatin1Char(':') + nome;
}

TClausulaSQL &TClausulaSQL::operator+=(const TClausulaSQL &outra)
{
    // The other clause's own values are renumbered after ours, so joined clauses never
    // share a name, and the same joins give the same text (prepared once).
    const int desvio = MaiorKv(Parametros);
    QString texto = outra.Texto;
    if (desvio > 0 && MaiorKv(outra.Parametros) > 0) {
        QString r;
        qsizetype de = 0;
        auto it = ReKv().globalMatch(texto);
        while (it.hasNext()) {
            const auto m = it.next();
            r += QStringView(texto).mid(de, m.capturedStart() - de);
            // With kv1 and kv2 on our side, desvio is 2 and the other's ":kv1" becomes ":kv3".
            r += QStringLiteral(":kv%1").arg(m.captured(1).toInt() + desvio);
            de = m.capturedEnd();
        }
        r += QStringView(texto).mid(de);
        texto = r;
    }
    Texto += texto;
    for (TParametroSQL p : outra.Parametros) {
        // Same shift as in the text above; the two must stay in step or a value loses its place.
        if (const int n = NumeroKv(p.Nome); n > 0 && desvio > 0)
            p.Nome = QStringLiteral("kv%1").arg(n + desvio);
        bool repetido = false;
        for (const TParametroSQL &meu : std::as_const(Parametros)) {
            if (meu.Nome.compare(p.Nome, Qt::CaseInsensitive) != 0)
                continue;
            // A name on both sides is one shared parameter, kept once, so its values must agree.
            if (meu.Valor != p.Valor)
                throw std::invalid_argument(
                    QStringLiteral("Parâmetro \"%1\" com dois valores diferentes.").arg(p.Nome).toStdString());
            repetido = true;
        }
        if (!repetido)
            Parametros.append(p);
    }
    return *this;
}

TClausulaSQL operator+(const TClausulaSQL &a, const TClausulaSQL &b)
{
    TClausulaSQL r = a;
    r += b;
    return r;
}

TClausulaSQL operator+(const TClausulaSQL &a, const QString &b)
{
    TClausulaSQL r = a;
    r.Texto += b;
    return r;
}

TClausulaSQL operator+(const QString &a, const TClausulaSQL &b)
{
    return TClausulaSQL(a) + b;
}

TClausulaSQL operator+(const TClausulaSQL &a, const char *b)
{
    return a + QString::fromUtf8(b);
}

TClausulaSQL operator+(const char *a, const TClausulaSQL &b)
{
    return QString::fromUtf8(a) + b;
}
