/*
 * Turns the declared definition of an entity class into a plan: its column items, the tables it
 * spans and ready SQL texts for insert, update, delete and load. ConstruirPlano builds it by
 * walking the class and its bases. Functions that take an object go through DefinicaoDe, which
 * first checks that the definition belongs to that object's real class. Readers then use the
 * plan's items to fetch members by address and turn them into text entries, while the setters find
 * a member by property name. The text forms made here are the ones the textual ValorVazio
 * recognises as empty, so the two must change together.
 */
#include "core/uFuncoesRTTI.h"

#include "core/uFuncoes.h"
#include "core/uKVORM.h"

#include <QSet>
#include <algorithm>
#include <charconv>
#include <cmath>

using namespace kvorm_detalhe;

// ---------------------------------------------------------------------------------------------
// Tables of the classes

EClasseSemTabela::EClasseSemTabela(const QString &classe)
    : std::runtime_error(QStringLiteral("A classe \"%1\" não declara sua tabela.").arg(classe).toStdString())
    , m_classe(classe)
{
}

QString TabelaDaClasse(const QString &nomeClasse)
{
    // A class that is not registered and a class without a table end in the same exception, so
    // callers cannot tell them apart by type.
    const TEntidade *e = TRegistroEntidades::Procurar(nomeClasse);
    if (!e || !e->TemTabela())
        throw EClasseSemTabela(nomeClasse);
    return e->Tabela().NomeTabela;
}

// ---------------------------------------------------------------------------------------------
// Text forms

QString TextoDouble(double valor)
{
    // Numbers written without an exponent (nearly all) are the C text with a decimal comma,
    // made three times faster than through the locale; the locale writes the rest.
    if (valor == 0)
        return QStringLiteral("0");
    // With 15 significant digits the general format writes an exponent from 1e15 upwards and below
    // 0.0001. So 1234.5 becomes "1234.5" and then "1234,5", while 1e15 leaves this branch for the
    // locale. Infinities and NaN skip it entirely.
    if (std::isfinite(valor)) {
        char texto[40];
        const auto r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, 15);
        // A failed conversion is treated like an exponent: the loop is skipped and the locale
        // writes the number.
        bool expoente = r.ec != std::errc();
        for (char *c = texto; c < r.ptr && !expoente; ++c) {
            expoente = *c == 'e';
            if (*c == '.')
                *c = ',';
        }
        if (!expoente)
            return QString::fromLatin1(texto, r.ptr - texto);
    }
    // The shared locale is copied before the option is set, because it must stay unchanged for
    // everyone else. Without the option the thousands could be grouped with dots.
    static const QLocale br = [] {
        QLocale l = LocaleBR();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return br.toString(valor, 'g', 15);
}

bool DataEhVazia(const QDate &data)
{
    return !data.isValid() || data == DataZero();
}

QString TextoData(const QDate &data)
{
    // An invalid date becomes "30/12/1899", the same text the textual ValorVazio compares with, so
    // a missing date still counts as empty after conversion.
    return (data.isValid() ? data : DataZero()).toString(QStringLiteral("dd/MM/yyyy"));
}

QString TextoBoolean(bool valor)
{
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

bool ValorVazio(const QString &tipo, const QString &valor)
{
    if (tipo == QLatin1String("string"))
        return valor.isEmpty();
    // Text that is not a whole number converts to 0 and therefore counts as empty.
    if (tipo == QLatin1String("Integer"))
        return valor.trimmed().toLongLong() == 0;
    if (tipo == QLatin1String("Double")) {
        bool ok = false;
        const double v = LocaleBR().toDouble(valor, &ok);
        // Unlike Integer, text that does not parse as a number is empty only when it has no
        // characters; "abc" counts as filled.
        return ok ? v == 0 : valor.isEmpty();
    }
    if (tipo == QLatin1String("TDate"))
        return valor.isEmpty() || valor == TextoData(DataZero());
    return false; // a Boolean is never empty
}

// ---------------------------------------------------------------------------------------------
// Plans

namespace kvorm_detalhe {

const TEntidade &DefinicaoDe(const TKVORM &entidade)
{
    // typeid gives the dynamic class of the object. If a derived class inherits Entidade(), the
    // definition returned names the base, and going on would silently leave out the derived
    // members; the exception stops that.
    const TEntidade &d = entidade.Entidade();
    if (d.Tipo() != std::type_index(typeid(entidade)))
        throw std::logic_error(QStringLiteral("A classe %1 não declara Entidade() própria (herdou a de %2).")
                                   .arg(QString::fromLatin1(typeid(entidade).name()), d.NomeClasse())
                                   .toStdString());
    return d;
}

const Plano &PlanoDe(const TKVORM &entidade)
{
    // Going through DefinicaoDe keeps an object from being handled with the plan of one of its
    // bases.
    return DefinicaoDe(entidade).Plano();
}

QString TextoValor(const TPropriedade &p, const TKVORM &entidade)
{
    // The address carries no type, so Prop's Tipo must match the real member type for the casts
    // below to be valid.
    const void *m = p.Endereco(entidade);
    switch (p.Tipo) {
    case TTipoCampo::String: {
        QString s = *static_cast<const QString *>(m);
        // The separator is removed from the copy, not from the entity. Left in, it would add
        // fields when ListarCamposTabela splits the entry.
        return s.remove(SeparadorCampos);
    }
    case TTipoCampo::Integer:
        return QString::number(*static_cast<const int *>(m));
    case TTipoCampo::TDate:
        return TextoData(*static_cast<const QDate *>(m));
    case TTipoCampo::Double:
        return TextoDouble(*static_cast<const double *>(m));
    case TTipoCampo::Boolean:
        return TextoBoolean(*static_cast<const bool *>(m));
    }
    return QString();
}

bool ValorVazio(const TPropriedade &p, const TKVORM &entidade)
{
    const void *m = p.Endereco(entidade);
    switch (p.Tipo) {
    case TTipoCampo::String:
        return static_cast<const QString *>(m)->isEmpty();
    case TTipoCampo::Integer:
        return *static_cast<const int *>(m) == 0;
    case TTipoCampo::TDate:
        return DataEhVazia(*static_cast<const QDate *>(m));
    case TTipoCampo::Double:
        return *static_cast<const double *>(m) == 0;
    case TTipoCampo::Boolean:
        return false;
    }
    return false;
}

// Builds the column list and the parameter list side by side, so both must grow together. With key
// column F = ID_PAI and one item NOME the result is "INSERT INTO T (ID_PAI, NOME) VALUES (:ID_PAI,
// :NOME)".
QString TextoInsert(const Plano &p, const TabelaEscrita &t, const QVector<int> &itens)
{
    QStringList colunas, valores;
    if (t.ComFK) {
        colunas << p.F;
        valores << QLatin1Char(':') + p.F.toUpper();
    }
    for (int i : itens) {
        const TCampo &c = p.Itens[i].Prop->Campo;
        colunas << c.Nome;
        valores << QLatin1Char(':') + c.Nome.toUpper();
        // An accented column also fills its _NAOACENTO companion. The parameter here is
        // :COM_ACENTO_NOME for column NOME, whereas TextoUpdate calls it :NOME_NAOACENTO; code
        // that binds values must use the name belonging to each statement.
        if (c.ComAcento) {
            colunas << c.Nome + QStringLiteral("_NAOACENTO");
            valores << QStringLiteral(":COM_ACENTO_") + c.Nome.toUpper();
        }
    }
    // A table with nothing but its key still needs a row, and an empty column list would not be
    // valid SQL.
    if (colunas.isEmpty())
        return QStringLiteral("INSERT INTO ") + t.Nome + QStringLiteral(" DEFAULT VALUES");
    return QStringLiteral("INSERT INTO ") + t.Nome + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TextoUpdate(const Plano &p, const TabelaEscrita &t, const QVector<int> &itens)
{
    QStringList atribuicoes;
    for (int i : itens) {
        const TCampo &c = p.Itens[i].Prop->Campo;
        atribuicoes << c.Nome + QStringLiteral(" = :") + c.Nome.toUpper();
        if (c.ComAcento)
            atribuicoes << c.Nome + QStringLiteral("_NAOACENTO = :") + c.Nome.toUpper() + QStringLiteral("_NAOACENTO");
    }
    // Empty text tells the caller there is nothing to update; a SET without assignments could not
    // run.
    if (atribuicoes.isEmpty())
        return QString();
    // The root row is found by its own key, every other row by the column holding that key.
    const QString coluna = t.Raiz || p.F.isEmpty() ? p.K : p.F;
    return QStringLiteral("UPDATE ") + t.Nome + QStringLiteral(" SET ") + atribuicoes.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE ") + coluna + QStringLiteral(" = :KV_CHAVE");
}

namespace {

// The columns of one table, in entry order, each column once.
QVector<int> ItensDaTabela(const Plano &p, const QString &tabela, bool semChave, const QString &semColuna)
{
    QVector<int> r;
    QSet<QString> vistas;
    // Entry order puts items of the same table and column next to each other with the most derived
    // class first, so keeping the first occurrence keeps the derived declaration.
    for (int i : p.Ordem) {
        const Item &it = p.Itens[i];
        if (it.Tabela != tabela)
            continue;
        const QString &coluna = it.Prop->Campo.Nome;
        if (semChave && coluna == p.K)
            continue;
        if (!semColuna.isEmpty() && coluna.compare(semColuna, Qt::CaseInsensitive) == 0)
            continue;
        if (vistas.contains(coluna.toUpper()))
            continue;
        vistas.insert(coluna.toUpper());
        r << i;
    }
    return r;
}

// (most derived property, column) for each property name, first entry of the name winning.
QVector<QPair<int, QString>> Atribuicoes(const Plano &p, const QVector<int> &entradas)
{
    QVector<QPair<int, QString>> r;
    QSet<QString> nomes;
    for (int i : entradas) {
        const QString nome = p.Itens[i].Prop->Nome.toUpper();
        if (nomes.contains(nome))
            continue;
        nomes.insert(nome);
        // The column comes from the first entry of that name, but the target is the item in
        // PorNome, the most derived one. If a base and a derived class both declare Nome, a loaded
        // value goes to the derived member.
        r << qMakePair(p.PorNome.value(nome), p.Itens[i].Prop->Campo.Nome);
    }
    return r;
}

} // namespace

// Items point into the definitions of the class and its bases, and the plan points to e itself, so
// those definitions must outlive the plan. Steps build on each other: items, then their order and
// name index, then the statements that read both.
std::unique_ptr<const Plano> ConstruirPlano(const TEntidade &e)
{
    auto p = std::make_unique<Plano>();
    p->Entidade = &e;
    p->N = e.Tabela().NomeTabela;
    p->K = e.Tabela().CampoAIncID;
    p->P = e.Tabela().TabelaPai;
    p->F = e.Tabela().CampoFK;
    // R is the root table, whose key identifies the whole object: the parent when there is one,
    // otherwise the own table.
    p->R = p->P.isEmpty() ? p->N : p->P;

    for (const TEntidade *c = &e; c; c = c->Base()) {
        // A class without properties contributes no items, so it may lack a table without causing
        // an error.
        if (c->Propriedades().isEmpty())
            continue;
        if (!c->TemTabela()) // its members would belong to no table
            throw EClasseSemTabela(c->NomeClasse());
        const QString tabela = c->Tabela().NomeTabela;
        for (const TPropriedade &prop : c->Propriedades()) {
            Item it;
            it.Prop = &prop;
            it.Tabela = tabela;
            it.Prefixo = tabela + SeparadorCampos + prop.Campo.Nome + SeparadorCampos;
            p->Itens << it;
        }
    }

    // Sorts indexes rather than items, since Itens must stay in visiting order for the lookups
    // below. The sort is stable so that equal table and column pairs keep the derived class ahead
    // of its base.
    for (int i = 0; i < p->Itens.size(); ++i)
        p->Ordem << i;
    std::stable_sort(p->Ordem.begin(), p->Ordem.end(),
                     [&](int a, int b) { return p->Itens[a].Prefixo < p->Itens[b].Prefixo; });

    if (!p->P.isEmpty())
        p->Tabelas << p->P;
    for (const Item &it : std::as_const(p->Itens))
        if (!p->Tabelas.contains(it.Tabela))
            p->Tabelas << it.Tabela;

    for (int i = 0; i < p->Itens.size(); ++i) {
        const TPropriedade &prop = *p->Itens[i].Prop;
        const QString nome = prop.Nome.toUpper();
        // Visiting order starts at the object's own class, so not overwriting an existing name
        // leaves the most derived property in the index.
        if (!p->PorNome.contains(nome))
            p->PorNome.insert(nome, i);
        if (p->ItemChave < 0 && !p->K.isEmpty() && prop.Campo.Nome == p->K)
            p->ItemChave = i;
    }
    // ItemChave is found by column name, this one by a property whose name equals the key column,
    // ignoring case. It stays -1 when there is no such property or it is not an Integer.
    const int atribuir = p->PorNome.value(p->K.toUpper(), -1);
    if (atribuir >= 0 && p->Itens[atribuir].Prop->Tipo == TTipoCampo::Integer)
        p->ItemAtribuirChave = atribuir;

    // A class without a table still gets its items and name index, but no write, delete or load
    // statements.
    if (!e.TemTabela())
        return p;

    // Writes: the root row first (its key goes into every other row), then the other tables
    // in their order; the own table always gets its row.
    QStringList escrita {p->R};
    for (const QString &t : std::as_const(p->Tabelas))
        if (!escrita.contains(t))
            escrita << t;
    if (!escrita.contains(p->N))
        escrita << p->N;
    for (const QString &t : std::as_const(escrita)) {
        TabelaEscrita w;
        w.Nome = t;
        w.Raiz = t == p->R;
        w.ComFK = !w.Raiz && !p->F.isEmpty();
        // Off the root, CampoFK is left out of the items because TextoInsert already puts it
        // first; keeping it would name the column twice. The key column is left out of each
        // table's items.
        w.Itens = ItensDaTabela(*p, t, true, w.Raiz ? QString() : p->F);
        w.Insert = TextoInsert(*p, w, w.Itens);
        w.Update = TextoUpdate(*p, w, w.Itens);
        p->Escrita << w;
    }

    // Deletion: parent, own, associated and dependent tables, each once.
    const QString chave = QStringLiteral(" = :KV_CHAVE");
    QStringList feitas;
    // Without a parent the own row is deleted by its key. With one, the parent row goes by K and
    // the own row by F, both bound to the same :KV_CHAVE value.
    if (p->P.isEmpty()) {
        p->Deletar << QStringLiteral("DELETE FROM ") + p->N + QStringLiteral(" WHERE ") + p->K + chave;
        feitas << p->N;
    } else {
        p->Deletar << QStringLiteral("DELETE FROM ") + p->P + QStringLiteral(" WHERE ") + p->K + chave;
        p->Deletar << QStringLiteral("DELETE FROM ") + p->N + QStringLiteral(" WHERE ") + p->F + chave;
        feitas << p->N << p->P;
    }
    if (!p->F.isEmpty()) {
        // The lists are joined with commas and split again, so one CJTabelas text may name several
        // tables. Empty parts are dropped, which makes an empty list yield no statement.
        const QStringList extras = ObterTabelasAssociadas(e).split(QLatin1Char(','), Qt::SkipEmptyParts)
            + ObterTabelasDeletarFK(e).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &t : extras) {
            if (feitas.contains(t))
                continue;
            p->Deletar << QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE ") + p->F + chave;
            feitas << t;
        }
    }

    // Loading by key: the parent joined with the own and associated tables.
    if (p->P.isEmpty()) {
        p->Dados.Sql
            = QStringLiteral("SELECT * FROM ") + p->N + QStringLiteral(" WHERE ") + p->K + QStringLiteral(" = :ID");
    } else {
        QString sql = QStringLiteral("SELECT * FROM ") + p->P;
        QSet<QString> aliases;
        auto juntar = [&](const QString &tabela, int numero) {
            // Takes the next free number when the alias is in use. The own table gets N1; the
            // first associated table also asks for N1 and gets N2, then the second asks for N2 and
            // gets N3.
            while (aliases.contains(QStringLiteral("N%1").arg(numero)))
                ++numero;
            const QString alias = QStringLiteral("N%1").arg(numero);
            aliases.insert(alias);
            // Being inner joins, they return no row at all when one of the joined tables has none
            // for the key.
            sql += QStringLiteral(" INNER JOIN \"") + tabela + QStringLiteral("\" ") + alias + QStringLiteral(" ON ")
                + alias + QLatin1Char('.') + p->F + QStringLiteral(" = ") + p->P + QLatin1Char('.') + p->K;
        };
        juntar(p->N, 1);
        const QStringList assoc = ObterTabelasAssociadas(e).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int k = 0; k < assoc.size(); ++k)
            if (assoc[k] != p->P && assoc[k] != p->N)
                juntar(assoc[k], k + 1);
        sql += QStringLiteral(" WHERE ") + p->P + QLatin1Char('.') + p->K + QStringLiteral(" = :ID");
        p->Dados.Sql = sql;
    }
    p->Dados.Atribuicoes = Atribuicoes(*p, p->Ordem);
    // Only the own table's columns are loaded here, without the key; CampoFK is kept because no
    // column is excluded. No Sql is set for this load.
    p->DadosFK.Atribuicoes = Atribuicoes(*p, ItensDaTabela(*p, p->N, true, QString()));
    // Colunas must stay parallel to Atribuicoes: the same index means the same column in both.
    for (Carga *c : {&p->Dados, &p->DadosFK})
        for (const auto &a : std::as_const(c->Atribuicoes))
            c->Colunas << a.second.toUtf8();
    return p;
}

} // namespace kvorm_detalhe

// ---------------------------------------------------------------------------------------------
// Reflection helpers

QString ObterNomeTabela(const TKVORM &entidade)
{
    return DefinicaoDe(entidade).Tabela().NomeTabela;
}

QString ObterCampoAIncID(const TKVORM &entidade)
{
    return DefinicaoDe(entidade).Tabela().CampoAIncID;
}

QString ObterTabelaPai(const TKVORM &entidade)
{
    return DefinicaoDe(entidade).Tabela().TabelaPai;
}

QString ObterCampoFK(const TKVORM &entidade)
{
    return DefinicaoDe(entidade).Tabela().CampoFK;
}

bool SemCampoFK(const TKVORM &entidade)
{
    return ObterCampoFK(entidade).isEmpty();
}

QString ObterTabelasAssociadas(const TEntidade &entidade)
{
    QStringList r;
    for (const TAssociacao &a : entidade.Associacoes())
        r << a.CJTabelas;
    return r.join(QLatin1Char(','));
}

QString ObterTabelasAssociadas(const TKVORM &entidade)
{
    return ObterTabelasAssociadas(DefinicaoDe(entidade));
}

QString ObterTabelasDeletarFK(const TEntidade &entidade)
{
    QStringList r;
    for (const TDeletarFK &d : entidade.DeletarFKs())
        r << d.Tabela;
    return r.join(QLatin1Char(','));
}

QString ObterTabelasDeletarFK(const TKVORM &entidade)
{
    return ObterTabelasDeletarFK(DefinicaoDe(entidade));
}

QStringList ListarRelacionamentos(const TKVORM &entidade)
{
    QStringList r;
    for (const TRelacionamento &rel : DefinicaoDe(entidade).Relacionamentos())
        r << rel.Tabela + SeparadorCampos + rel.Campo;
    return r;
}

static QString Entrada(const Item &it, const TKVORM &entidade)
{
    const TPropriedade &p = *it.Prop;
    // Prefixo already ends with a separator, so the value follows it directly.
    return it.Prefixo + TextoValor(p, entidade) + SeparadorCampos + NomeTipoCampo(p.Tipo) + SeparadorCampos + p.Nome
        + SeparadorCampos + (p.Campo.ComAcento ? QStringLiteral("COM_ACENTO") : QStringLiteral("SEM_ACENTO"));
}

QStringList ListarCampos(const TKVORM &entidade, bool IgnoraNulos)
{
    const Plano &p = PlanoDe(entidade);
    QStringList r;
    for (const Item &it : p.Itens) {
        if (IgnoraNulos && kvorm_detalhe::ValorVazio(*it.Prop, entidade))
            continue;
        r << Entrada(it, entidade);
    }
    // Sorting whole entries orders them by table, then column, then value, so two entries for the
    // same column may come out in a different order than in the plan.
    std::sort(r.begin(), r.end());
    return r;
}

QStringList ListarCamposTabela(const TKVORM &entidade, const QString &tabela, bool semChave, bool IgnoraNulos)
{
    const Plano &p = PlanoDe(entidade);
    QStringList r;
    // Filters the already sorted list, so the result needs no sorting of its own.
    for (const QString &e : ListarCampos(entidade, IgnoraNulos)) {
        const QStringList f = e.split(SeparadorCampos);
        if (f.value(0) != tabela)
            continue;
        if (semChave && f.value(1) == p.K)
            continue;
        r << e;
    }
    return r;
}

QStringList ListarTabelas(const TEntidade &entidade)
{
    // Reads the plan from the definition alone; the overload taking an object adds the check of
    // its real class.
    return entidade.Plano().Tabelas;
}

QStringList ListarTabelas(const TKVORM &entidade)
{
    return PlanoDe(entidade).Tabelas;
}

int ValorChave(const TKVORM &entidade, const QString &coluna)
{
    const Plano &p = PlanoDe(entidade);
    for (const Item &it : p.Itens) {
        if (it.Prop->Campo.Nome != coluna)
            continue;
        if (it.Prop->Tipo == TTipoCampo::Integer)
            return *static_cast<const int *>(it.Prop->Endereco(entidade));
        // Other types go through their text form: "12" gives 12, while text that is not a whole
        // number, such as "1,5", gives 0, the same result as a missing column.
        return TextoValor(*it.Prop, entidade).toInt();
    }
    return 0;
}

QString SubSelectUltimoID(const QString &tabela, const QString &coluna)
{
    return QStringLiteral("(SELECT DISTINCT LastAutoinc(") + tabela + QLatin1Char(',') + coluna
        + QStringLiteral(") FROM ") + tabela + QLatin1Char(')');
}

template<class M> static bool Atribuir(TKVORM &entidade, const QString &propriedade, const M &valor)
{
    const Plano &p = PlanoDe(entidade);
    const int i = p.PorNome.value(propriedade.toUpper(), -1);
    // The type must match exactly because the value is written through an untyped address. An
    // Integer setter on a Double property returns false and changes nothing; no conversion is
    // tried.
    if (i < 0 || p.Itens[i].Prop->Tipo != TipoCampoDe<M>())
        return false;
    *static_cast<M *>(p.Itens[i].Prop->Endereco(entidade)) = valor;
    return true;
}

bool AtribuirTexto(TKVORM &entidade, const QString &propriedade, const QString &valor)
{
    return Atribuir(entidade, propriedade, valor);
}

bool AtribuirInteiro(TKVORM &entidade, const QString &propriedade, int valor)
{
    return Atribuir(entidade, propriedade, valor);
}

bool AtribuirData(TKVORM &entidade, const QString &propriedade, const QDate &valor)
{
    return Atribuir(entidade, propriedade, valor);
}

bool AtribuirDouble(TKVORM &entidade, const QString &propriedade, double valor)
{
    return Atribuir(entidade, propriedade, valor);
}

bool AtribuirBoolean(TKVORM &entidade, const QString &propriedade, bool valor)
{
    return Atribuir(entidade, propriedade, valor);
}
