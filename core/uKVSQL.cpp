/*
 * Runs SQL on the shared connection, turns the rows into display texts, and builds clauses that
 * carry their own bound values. Where and Like store a value in a fresh clause and write the
 * parameter name they get back into its text; SQLComando binds whatever the joined clause carries
 * before fetching the first row. Each cell then passes through TextoCelula, which looks at the
 * stored type first and the declared type second. SQLComando lets exceptions through, while
 * ExisteItem and ExisteItemID log them and answer a fixed value.
 */
#include "core/uKVSQL.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesRTTI.h"
#include "core/uLog.h"
#include "core/uTextoBusca.h"
#include "platform/Database.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <optional>
#include <stdexcept>

// ---------------------------------------------------------------------------------------------
// Cell texts

namespace {

// Tests the shape only: "2024-99-99" passes here and is turned down later by the date parser. The
// size check comes first, which keeps the indexes in range.
bool PareceDataIso(const QString &s)
{
    return (s.size() == 10 || s.size() == 19) && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')
        && s.at(0).isDigit();
}

// Dates are stored as ISO text; the list shows them as the rest of the program writes them.
QString TextoDataIso(const QString &s, bool comHora)
{
    if (!PareceDataIso(s))
        return s;
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (!d.isValid())
            return s;
        return comHora ? d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00")
                       : d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    // Puts "T" between date and time for the ISO parser: "2024-03-05 14:30:00" shows as
    // "05/03/2024 14:30:00". A text that does not parse goes back unchanged.
    QString iso = s;
    iso[10] = QLatin1Char('T');
    const QDateTime dt = QDateTime::fromString(iso, Qt::ISODate);
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : s;
}

enum class TipoColuna { Outro, Data, DataHora, Booleano };

TipoColuna TipoDeclarado(const QString &decl)
{
    // DATE is matched whole because DATETIME starts with the same letters. The comparisons are
    // case-sensitive, so declarations must arrive in capitals.
    if (decl == QLatin1String("DATE"))
        return TipoColuna::Data;
    if (decl.startsWith(QLatin1String("DATETIME")) || decl.startsWith(QLatin1String("TIMESTAMP")))
        return TipoColuna::DataHora;
    if (decl.startsWith(QLatin1String("BOOL")))
        return TipoColuna::Booleano;
    return TipoColuna::Outro;
}

QString TextoCelula(const Statement::Cell &c, TipoColuna tipo)
{
    // SQLite types each value rather than the column, so the stored type picks the branch and the
    // declared kind only refines the result.
    switch (c.type()) {
    case Statement::NullColumn:
        return QString();
    case Statement::IntegerColumn:
        if (tipo == TipoColuna::Booleano)
            return TextoBoolean(c.toInt() != 0);
        return QString::number(c.toInt());
    case Statement::FloatColumn:
        return TextoDouble(c.toDouble());
    case Statement::BlobColumn:
        return c.toText();
    case Statement::TextColumn:
        break;
    }
    QString s = c.toText();
    if (tipo == TipoColuna::Booleano && (s == QLatin1String("True") || s == QLatin1String("False")))
        return s;
    return PareceDataIso(s) ? TextoDataIso(s, tipo == TipoColuna::DataHora) : s;
}

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

void Vincular(Statement &st, const TClausulaSQL &sql)
{
    for (const TParametroSQL &p : sql.Parametros)
        st.bind(p.Nome, p.Valor);
}

// The first row's column read as an integer (NULL as 0); nullopt when there is no row.
std::optional<qint64> PrimeiroInteiro(const TClausulaSQL &SQL, const QString &campo)
{
    Statement st(BD(), SQL.Texto, Statement::Reuse);
    Vincular(st, SQL);
    if (!st.next())
        return std::nullopt;
    return st.value(campo).toLongLong();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TKVSQL

TKVListItem TKVSQL::SQLComando(const TClausulaSQL &SQL)
{
    Statement st(BD(), SQL.Texto, Statement::Reuse);
    Vincular(st, SQL);
    TKVListItem r;
    // Without rows the list goes back before its columns are defined.
    if (!st.next())
        return r;
    // Names and kinds of the columns once; then each row's cells straight into the table.
    const int n = st.columnCount();
    QStringList nomes;
    QVarLengthArray<TipoColuna, 32> tipos;
    for (int i = 0; i < n; ++i) {
        nomes << st.columnName(i);
        tipos.append(TipoDeclarado(st.columnDeclType(i)));
    }
    r.DefinirColunas(nomes);
    do {
        QString *celula = r.NovaLinha();
        for (int i = 0; i < n; ++i)
            celula[i] = TextoCelula(st.cell(i), tipos[i]);
    } while (st.next());
    return r;
}

TKVListItem TKVSQL::SQLComando(const TClausulaSQL &SQL, const QStringList &Parametros)
{
    // Checked first, since the loop reads i + 1 and would run past the end on an odd count.
    if (Parametros.size() % 2 != 0)
        throw std::invalid_argument("SQLComando: a lista de parâmetros deve ter pares nome, valor.");
    TClausulaSQL sql = SQL;
    for (int i = 0; i < Parametros.size(); i += 2)
        sql.Param(Parametros[i], Parametros[i + 1]);
    return SQLComando(sql);
}

bool TKVSQL::ExisteItem(const TClausulaSQL &SQL, const QString &CampoRetorno)
{
    try {
        return PrimeiroInteiro(SQL, CampoRetorno).value_or(0) != 0;
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("ExisteItem"), CausaErro(e));
        return false;
    }
}

int TKVSQL::ExisteItemID(const TClausulaSQL &SQL, const QString &CampoRetorno)
{
    try {
        // A NULL in the first row reads as 0, which keeps it apart from the -1 for no row.
        return int(PrimeiroInteiro(SQL, CampoRetorno).value_or(-1));
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("ExisteItemID"), CausaErro(e));
        return -2;
    }
}

QString TKVSQL::GetCampoUnico(const QString &Tabela, const QString &ObterCampo, const QString &CampoPesquisado,
                              const QString &IgualA)
{
    // Only IgualA is bound: a parameter can stand for a value, not for a name, so table and column
    // names enter the text as given and must come from the code itself. The alias gives the result
    // a fixed name to read back.
    TClausulaSQL sql(QStringLiteral("SELECT ") + ObterCampo + QStringLiteral(" AS valor FROM ") + Tabela
                     + QStringLiteral(" WHERE ") + CampoPesquisado + QStringLiteral(" = :IGUALA LIMIT 1"));
    sql.Param(QStringLiteral("IGUALA"), IgualA);
    return SQLComando(sql).GetItemList(1, QStringLiteral("VALOR"));
}

namespace {

// Tries a whole number, then a decimal point, then the Brazilian format: "10" binds as an integer,
// "12.5" and "12,5" both as 12.5. The order decides "1.234", which reads as 1.234 and not 1234.
// Empty text is no number and stays text.
QVariant ComoNumero(const QString &valor)
{
    bool ok = false;
    const qlonglong i = valor.trimmed().toLongLong(&ok);
    if (ok)
        return i;
    const double d = valor.trimmed().toDouble(&ok);
    if (ok)
        return d;
    const double br = LocaleBR().toDouble(valor.trimmed(), &ok);
    if (ok)
        return br;
    return valor;
}

} // namespace

TClausulaSQL TKVSQL::Where(const QString &Campo, const QString &Operacao, const QString &Valor, bool ValorString,
                           bool AddWhere)
{
    TClausulaSQL c;
    const QString nome = c.Valor(ValorString ? QVariant(Valor) : ComoNumero(Valor));
    c.Texto = (AddWhere ? QStringLiteral("WHERE ") : QString()) + Campo + QLatin1Char(' ') + Operacao + QLatin1Char(' ')
        + nome;
    return c;
}

TClausulaSQL TKVSQL::Like(const QString &Campo, const QString &Valor, TLike LikeModo, bool AddWhere, bool LikeNo)
{
    TClausulaSQL c;
    const QString inicio = AddWhere ? QStringLiteral("WHERE ") : QString();
    if (LikeModo == lkNo) {
        c.Texto = inicio;
        return c;
    }
    QString v = TextoBusca(Valor); // a control character typed is no part of the text
    // The backslash goes first; otherwise those added before "%" and "_" would be doubled in turn.
    // "50%" becomes "50\%", and lkComeco then makes it "50\%%", any text starting with "50%".
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    QString padrao = v;
    // An empty value leaves only wildcards, which match any text but not NULL.
    if (LikeModo != lkComeco)
        padrao.prepend(QLatin1Char('%'));
    if (LikeModo != lkFim)
        padrao.append(QLatin1Char('%'));
    const QString nome = c.Valor(padrao);
    // SQLite's LIKE has no escape character unless ESCAPE names one.
    c.Texto = inicio + Campo + (LikeNo ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) + nome
        + QStringLiteral(" ESCAPE '\\'");
    return c;
}
