/*
 * Converts lists of small records to the text of one column and back. Codificar and Decodificar
 * work on rows of plain strings; CodificarCom and DecodificarCom put a lambda per record type on
 * top of them to map members to fields. The field order in an encoder must match the indexes and
 * the field count in its decoder, because a row of another width is dropped. Dropped rows are
 * logged and reported through Completa on both levels.
 */
#include "budgets/uListaCodec.h"

#include "core/uFuncoes.h"
#include "core/uFuncoesRTTI.h"
#include "core/uLog.h"

#include <charconv>
#include <cmath>

namespace TListaCodec {

QString Campo(const QString &Texto)
{
    if (!Texto.contains(QLatin1Char(';')) && !Texto.contains(QLatin1Char('|')))
        return Texto;
    // The separators are removed, not replaced: "A;B|C" is stored as "ABC".
    QString r = Texto;
    r.remove(QLatin1Char(';')).remove(QLatin1Char('|'));
    return r;
}

QString Codificar(const QList<QStringList> &Linhas)
{
    QStringList linhas;
    linhas.reserve(Linhas.size());
    for (const QStringList &campos : Linhas) {
        QStringList limpos;
        limpos.reserve(campos.size());
        for (const QString &c : campos)
            limpos << Campo(c);
        linhas << limpos.join(QLatin1Char('|'));
    }
    return linhas.join(QLatin1Char(';'));
}

QList<QStringList> Decodificar(const QString &Texto, int QtdeCampos, bool *Completa)
{
    QList<QStringList> r;
    if (Completa)
        *Completa = true;
    // Splitting an empty text would yield one empty row, which would then be logged as ignored.
    if (Texto.isEmpty())
        return r;
    for (const QString &linha : Texto.split(QLatin1Char(';'))) {
        const QStringList campos = linha.split(QLatin1Char('|'));
        // With four fields expected, "1|Frete|5|10" is taken and "1|Frete" is skipped; the rows
        // after it are still read.
        if (campos.size() != QtdeCampos) {
            qCWarning(lcBudgets).noquote() << "Linha de lista ignorada:" << linha;
            if (Completa && !linha.isEmpty()) // an empty row loses nothing
                *Completa = false;
            continue;
        }
        r << campos;
    }
    return r;
}

QString Numero(double Valor)
{
    // A list holds finite numbers only: what is no number is kept as none.
    if (!std::isfinite(Valor)) {
        qCWarning(lcBudgets).noquote() << "Número não finito gravado como 0 numa lista:" << Valor;
        return QStringLiteral("0");
    }
    // The text is read back at once, so what is stored is known to be readable by LerNumero.
    QString texto = TextoDouble(Valor);
    double lido = 0;
    if (LerNumero(texto, lido))
        return texto;
    // Fifteen digits may round past the largest double; the shortest exact form reads back.
    char c[40];
    // Without a format, to_chars writes the shortest text that reads back to the same double, at
    // most 24 characters. It adds no terminator, so the length comes from r.ptr.
    const auto r = std::to_chars(c, c + sizeof c, Valor);
    texto = QString::fromLatin1(c, r.ptr - c);
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

bool LerNumero(const QString &Texto, double &Valor)
{
    // Group separators are refused rather than skipped, so "1.234,56" is no number here. The
    // locale is built once and reused.
    static const QLocale br = [] {
        QLocale l = LocaleBR();
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    const double v = br.toDouble(Texto.trimmed(), &ok);
    // "nan" and "inf" read as numbers, but no figure of a budget is one.
    if (!ok || !std::isfinite(v))
        return false;
    Valor = v;
    return true;
}

bool LerInteiro(const QString &Texto, int &Valor)
{
    bool ok = false;
    // Fractions and values beyond the range of int fail here, and Valor then keeps what it had.
    const int v = Texto.trimmed().toInt(&ok);
    if (ok)
        Valor = v;
    return ok;
}

} // namespace TListaCodec

using namespace TListaCodec;

namespace {

// Decodes the rows of N fields with Ler, which answers false for a row whose numbers do not read.
template<class T, class F> QList<T> DecodificarCom(const QString &texto, int n, bool *completa, F ler)
{
    QList<T> r;
    // Decodificar sets Completa to true at its start, so the loop below may only lower it.
    for (const QStringList &c : Decodificar(texto, n, completa)) {
        T item;
        if (ler(c, item)) {
            // Only an accepted item is added; one that Ler filled in partly before refusing the
            // row is thrown away.
            r << item;
        } else {
            qCWarning(lcBudgets).noquote() << "Linha de lista ignorada:" << c.join(QLatin1Char('|'));
            if (completa)
                *completa = false;
        }
    }
    return r;
}

template<class T, class F> QString CodificarCom(const QList<T> &lista, F campos)
{
    QList<QStringList> linhas;
    linhas.reserve(lista.size());
    for (const T &item : lista)
        linhas << campos(item);
    return Codificar(linhas);
}

} // namespace

QString CodificarCustosAdicionais(const QList<TCustoAdicional> &Lista)
{
    return CodificarCom(Lista, [](const TCustoAdicional &c) {
        // The description passes through Campo later, so it may come back without some characters.
        return QStringList {QString::number(c.Item), c.Descricao, Numero(c.Porcentagem), Numero(c.Valor)};
    });
}

QList<TCustoAdicional> DecodificarCustosAdicionais(const QString &Texto, bool *Completa)
{
    return DecodificarCom<TCustoAdicional>(Texto, 4, Completa, [](const QStringList &c, TCustoAdicional &i) {
        i.Descricao = c[1];
        // A cost of NaN or infinity would carry into every total.
        return LerInteiro(c[0], i.Item) && LerNumero(c[2], i.Porcentagem) && LerNumero(c[3], i.Valor)
            && std::isfinite(i.Porcentagem) && std::isfinite(i.Valor);
    });
}

QString CodificarTopicos(const QList<TTopicoCustom> &Lista)
{
    return CodificarCom(Lista, [](const TTopicoCustom &t) { return QStringList {t.Titulo, t.Valor}; });
}

QList<TTopicoCustom> DecodificarTopicos(const QString &Texto, bool *Completa)
{
    return DecodificarCom<TTopicoCustom>(Texto, 2, Completa, [](const QStringList &c, TTopicoCustom &t) {
        t.Titulo = c[0];
        t.Valor = c[1];
        // Both fields are text, so a row of the right width is always accepted.
        return true;
    });
}

QString CodificarFotos(const QList<TFotoMontagem> &Lista)
{
    // The file name is cleaned like other fields: one holding ";" or "|" would no longer match its
    // file after decoding.
    return CodificarCom(Lista, [](const TFotoMontagem &f) { return QStringList {f.Descricao, f.Arquivo}; });
}

QList<TFotoMontagem> DecodificarFotos(const QString &Texto, bool *Completa)
{
    return DecodificarCom<TFotoMontagem>(Texto, 2, Completa, [](const QStringList &c, TFotoMontagem &f) {
        f.Descricao = c[0];
        f.Arquivo = c[1];
        return true;
    });
}

QString CodificarCircuitos(const QList<TCircuito> &Lista)
{
    return CodificarCom(Lista, [](const TCircuito &c) {
        return QStringList {c.Circuito, c.Descricao, QString::number(c.TamanhoFonte)};
    });
}

QList<TCircuito> DecodificarCircuitos(const QString &Texto, bool *Completa)
{
    return DecodificarCom<TCircuito>(Texto, 3, Completa, [](const QStringList &c, TCircuito &i) {
        i.Circuito = c[0];
        i.Descricao = c[1];
        // The font size is the only field that can make a circuit row fail.
        return LerInteiro(c[2], i.TamanhoFonte);
    });
}
