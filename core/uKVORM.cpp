#include "core/uKVORM.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesRTTI.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "platform/Database.h"

#include <cmath>
#include <functional>

using namespace kvorm_detalhe;

namespace {

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

// The value written for a member: texts without "¦", the zero date as NULL, Booleans as 0/1;
// the shadow column takes the accent-free text.
QVariant ValorParaBanco(const TPropriedade &p, const TKVORM &entidade, bool sombra)
{
    const void *m = p.Endereco(entidade);
    if (sombra)
        return RemoverAcentos(TextoValor(p, entidade));
    switch (p.Tipo) {
    case TTipoCampo::String: {
        const QString &s = *static_cast<const QString *>(m);
        if (!s.contains(SeparadorCampos))
            return s;
        return QString(s).remove(SeparadorCampos);
    }
    case TTipoCampo::Integer:
        return *static_cast<const int *>(m);
    case TTipoCampo::TDate: {
        const QDate &d = *static_cast<const QDate *>(m);
        return DataEhVazia(d) ? QVariant() : QVariant(d);
    }
    case TTipoCampo::Double: {
        // SQLite keeps NaN as NULL and sums an infinity into every total: neither is a value.
        const double v = *static_cast<const double *>(m);
        if (!std::isfinite(v))
            throw DatabaseError(QStringLiteral("o valor de %1 não é um número válido").arg(p.Campo.Nome));
        return v;
    }
    case TTipoCampo::Boolean:
        return int(*static_cast<const bool *>(m));
    }
    return QVariant();
}

// Binds the items in the order the statement texts name them, from index on.
int BindItens(Statement &st, int indice, const Plano &p, const QVector<int> &itens, const TKVORM &entidade)
{
    for (int i : itens) {
        const TPropriedade &prop = *p.Itens[i].Prop;
        st.bind(indice++, ValorParaBanco(prop, entidade, false));
        if (prop.Campo.ComAcento)
            st.bind(indice++, ValorParaBanco(prop, entidade, true));
    }
    return indice;
}

QVector<int> SemVazios(const Plano &p, const QVector<int> &itens, const TKVORM &entidade)
{
    QVector<int> r;
    r.reserve(itens.size());
    for (int i : itens)
        if (!kvorm_detalhe::ValorVazio(*p.Itens[i].Prop, entidade))
            r << i;
    return r;
}

void Executar(Database &db, const TClausulaSQL &sql)
{
    Statement st(db, sql.Texto, Statement::Reuse);
    for (const TParametroSQL &par : sql.Parametros)
        st.bind(par.Nome, par.Valor);
    st.exec();
}

// Puts one result column into a member; NULL leaves the member as it was. Numbers stored as
// numbers are read as they are; anything else goes through the variant's conversions.
void AtribuirColuna(const TPropriedade &p, TKVORM &entidade, const Statement &st, int coluna)
{
    const Statement::Cell c = st.cell(coluna);
    const Statement::ColumnType tipo = c.type();
    if (tipo == Statement::NullColumn)
        return;
    void *m = p.Endereco(entidade);
    const bool numero = tipo == Statement::IntegerColumn || tipo == Statement::FloatColumn;
    switch (p.Tipo) {
    case TTipoCampo::String:
        *static_cast<QString *>(m) = tipo == Statement::FloatColumn ? st.value(coluna).toString() : c.toText();
        break;
    case TTipoCampo::Integer:
        *static_cast<int *>(m) = int(tipo == Statement::IntegerColumn ? c.toInt() : st.value(coluna).toLongLong());
        break;
    case TTipoCampo::TDate: {
        const QDate d = QDate::fromString(st.value(coluna).toString().left(10), Qt::ISODate);
        if (d.isValid())
            *static_cast<QDate *>(m) = d;
        break;
    }
    case TTipoCampo::Double:
        *static_cast<double *>(m) = numero ? c.toDouble() : st.value(coluna).toDouble();
        break;
    case TTipoCampo::Boolean:
        *static_cast<bool *>(m) = (tipo == Statement::IntegerColumn ? c.toInt() : st.value(coluna).toLongLong()) != 0;
        break;
    }
}

// Every column is found before anything is assigned, so a missing one changes nothing.
void LocalizarColunas(const Statement &st, const Carga &carga, int *indices)
{
    const int n = int(carga.Atribuicoes.size());
    st.columnIndexes(carga.Colunas.constData(), n, indices);
    for (int i = 0; i < n; ++i)
        if (indices[i] < 0)
            throw DatabaseError(QStringLiteral("Campo \"%1\" não encontrado.").arg(carga.Atribuicoes[i].second));
}

void AtribuirLinha(const Plano &p, TKVORM &entidade, const Statement &st, const Carga &carga, const int *colunas)
{
    const int n = int(carga.Atribuicoes.size());
    for (int i = 0; i < n; ++i)
        AtribuirColuna(*p.Itens[carga.Atribuicoes[i].first].Prop, entidade, st, colunas[i]);
}

// Runs a load statement with its one parameter and assigns the first row's columns.
void Carregar(const Plano &p, TKVORM &entidade, const QString &sql, const QVariant &valor, const Carga &carga)
{
    Statement st(BD(), sql, Statement::Reuse);
    if (valor.typeId() == QMetaType::Int)
        st.bindInt(1, valor.toInt());
    else
        st.bind(1, valor);
    if (!st.next())
        return;
    // The columns are looked up again only when the statement was prepared anew.
    const quint64 forma = st.shape();
    if (forma == 0 || forma != carga.FormaLida) {
        carga.FormaLida = 0;
        carga.IndicesLidos.resize(int(carga.Atribuicoes.size()));
        LocalizarColunas(st, carga, carga.IndicesLidos.data());
        carga.FormaLida = forma;
    }
    AtribuirLinha(p, entidade, st, carga, carga.IndicesLidos.constData());
}

} // namespace

bool TKVORM::Salvar(bool IgnoraNulos)
{
    const Plano &p = PlanoDe(*this); // a class missing from the class-to-table table throws here
    qint64 chave = 0;
    const bool ok = Escrever(QStringLiteral("Salvar"), true, [&](Database &db) {
        for (const TabelaEscrita &t : p.Escrita) {
            const QVector<int> itens = IgnoraNulos ? SemVazios(p, t.Itens, *this) : t.Itens;
            Statement st(db, IgnoraNulos ? TextoInsert(p, t, itens) : t.Insert, Statement::Reuse);
            int indice = 1;
            if (t.ComFK)
                st.bind(indice++, chave);
            BindItens(st, indice, p, itens, *this);
            st.exec();
            // The root row's key, read here inside the transaction, goes into every other row.
            if (t.Raiz)
                chave = db.lastInsertId();
        }
    });
    if (!ok)
        return false;
    if (p.ItemAtribuirChave >= 0)
        *static_cast<int *>(p.Itens[p.ItemAtribuirChave].Prop->Endereco(*this)) = int(chave);
    return true;
}

// A row that is not there (deleted elsewhere, or key 0) makes the update fail, nothing written.
bool TKVORM::Atualizar(bool IgnoraNulos)
{
    const Plano &p = PlanoDe(*this);
    const int chave = ValorChave(*this, p.K);
    return Escrever(QStringLiteral("Atualizar"), true, [&](Database &db) {
        for (const TabelaEscrita &t : p.Escrita) {
            const QVector<int> itens = IgnoraNulos ? SemVazios(p, t.Itens, *this) : t.Itens;
            if (itens.isEmpty())
                continue;
            Statement st(db, IgnoraNulos ? TextoUpdate(p, t, itens) : t.Update, Statement::Reuse);
            const int indice = BindItens(st, 1, p, itens, *this);
            st.bind(indice, chave);
            st.exec();
            // A row deleted meanwhile (by another station) must not pass for a saved one: the
            // caller would go on writing rows that hang from it.
            if (db.changes() == 0)
                throw DatabaseError(QStringLiteral("o registro %1 não existe mais em %2 (pode ter sido excluído "
                                                   "em outra estação)")
                                        .arg(chave)
                                        .arg(t.Nome));
        }
    });
}

bool TKVORM::Deletar()
{
    const Plano &p = PlanoDe(*this);
    const int chave = ValorChave(*this, p.K);
    return Escrever(QStringLiteral("Deletar"), true, [&](Database &db) {
        for (const QString &sql : p.Deletar) {
            Statement st(db, sql, Statement::Reuse);
            st.bind(1, chave);
            st.exec();
        }
    });
}

bool TKVORM::DeletarSQL(const TClausulaSQL &Comando)
{
    const Plano &p = PlanoDe(*this);
    return Escrever(QStringLiteral("DeletarSQL"), false, [&](Database &db) {
        Executar(db, TClausulaSQL(QStringLiteral("DELETE FROM ") + p.N + QStringLiteral(" WHERE ")) + Comando);
    });
}

bool TKVORM::DeletarTodosFK(const QString &CampoFK, int Valor)
{
    const Plano &p = PlanoDe(*this);
    return Escrever(QStringLiteral("DeletarTodosFK"), false, [&](Database &db) {
        Statement st(db,
                     QStringLiteral("DELETE FROM ") + p.N + QStringLiteral(" WHERE ") + CampoFK
                         + QStringLiteral(" = :VALOR"),
                     Statement::Reuse);
        st.bind(1, Valor);
        st.exec();
    });
}

// A framed script runs the entity's statements, then the extra statement (dropped once it ran),
// in one transaction (a savepoint inside the caller's); an unframed one runs them as they come.
// False after rolling back on an error, whose cause is kept.
bool TKVORM::Escrever(const QString &Operacao, bool Emoldurado, const std::function<void(Database &)> &Passos)
{
    try {
        Database &db = BD();
        if (Emoldurado) {
            Transaction tr(db);
            Passos(db);
            if (!FSQLExtra.isEmpty())
                Executar(db, FSQLExtra);
            tr.commit();
            FSQLExtra = TClausulaSQL();
        } else {
            Passos(db);
        }
    } catch (const std::exception &e) {
        GuardarErro(Operacao, CausaErro(e));
        return false;
    }
    FUltimoErro.clear();
    return true;
}

void TKVORM::AdicionarSQLExtra(const TClausulaSQL &SQL)
{
    FSQLExtra = SQL;
}

void TKVORM::ObterDados(int ID)
{
    const Plano &p = PlanoDe(*this);
    Carregar(p, *this, p.Dados.Sql, ID, p.Dados);
}

void TKVORM::ObterDadosFK(const QString &Campo, int ID)
{
    const Plano &p = PlanoDe(*this);
    Carregar(p, *this,
             QStringLiteral("SELECT * FROM ") + p.N + QStringLiteral(" WHERE ") + Campo
                 + QStringLiteral(" = :ID LIMIT 1"),
             ID, p.DadosFK);
}

void TKVORM::ObterDadosGuid(const QString &Valor)
{
    const Plano &p = PlanoDe(*this);
    Carregar(p, *this, QStringLiteral("SELECT * FROM ") + p.N + QStringLiteral(" WHERE guid = :GUID LIMIT 1"), Valor,
             p.Dados);
}

void TKVORM::ObterLista(const TEntidade &Definicao, const TClausulaSQL &Filtro, const std::function<TKVORM &()> &Novo)
{
    const Plano &p = Definicao.Plano();
    Statement st(BD(), QStringLiteral("SELECT * FROM ") + p.N + QLatin1Char(' ') + Filtro.Texto, Statement::Reuse);
    for (const TParametroSQL &par : Filtro.Parametros)
        st.bind(par.Nome, par.Valor);
    if (!st.next())
        return;
    QVarLengthArray<int, 64> colunas(int(p.Dados.Atribuicoes.size()));
    LocalizarColunas(st, p.Dados, colunas.data());
    do
        AtribuirLinha(p, Novo(), st, p.Dados, colunas.constData());
    while (st.next());
}

namespace {

// "<Campo> = :VALOR" on the own table, leaving out the row IDAtivo when it is above 0.
TClausulaSQL FiltroItem(const QString &Campo, const QString &Valor, int IDAtivo)
{
    TClausulaSQL w(QStringLiteral(" WHERE ") + Campo + QStringLiteral(" = :VALOR"));
    w.Param(QStringLiteral("VALOR"), Valor);
    if (IDAtivo > 0) {
        w.Texto += QStringLiteral(" AND ID <> :IDATIVO");
        w.Param(QStringLiteral("IDATIVO"), IDAtivo);
    }
    return w;
}

} // namespace

bool TKVORM::ExisteItem(const QString &Campo, const QString &Valor, int IDAtivo)
{
    const Plano &p = PlanoDe(*this);
    const TKVListItem r = TKVSQL::SQLComando(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM ") + p.N
                                             + FiltroItem(Campo, Valor, IDAtivo));
    return r.GetItemList(1, QStringLiteral("TOTAL")).toInt() > 0;
}

int TKVORM::ExisteItemID(const QString &Campo, const QString &Valor, int IDAtivo)
{
    const Plano &p = PlanoDe(*this);
    const TKVListItem r = TKVSQL::SQLComando(QStringLiteral("SELECT ID FROM ") + p.N + FiltroItem(Campo, Valor, IDAtivo)
                                             + QStringLiteral(" LIMIT 1"));
    return r.CountItem() == 0 ? -1 : r.GetItemList(1, QStringLiteral("ID")).toInt();
}

bool TKVORM::ExisteRelacionamentos(int ID)
{
    const TEntidade &d = DefinicaoDe(*this);
    if (d.Relacionamentos().isEmpty())
        return false;
    try {
        QStringList partes;
        for (const TRelacionamento &r : d.Relacionamentos())
            partes << QStringLiteral("SELECT COUNT(*) AS QTDE FROM ") + r.Tabela + QStringLiteral(" WHERE ") + r.Campo
                    + QStringLiteral(" = :ID");
        Statement st(BD(), partes.join(QStringLiteral(" UNION ALL ")), Statement::Reuse);
        st.bind(1, ID);
        qint64 soma = 0;
        while (st.next())
            soma += st.value(0).toLongLong();
        return soma > 0;
    } catch (const std::exception &e) {
        GuardarErro(QStringLiteral("ExisteRelacionamentos"), CausaErro(e));
        return true; // a check that failed must not allow the deletion
    }
}

void TKVORM::GuardarErro(const QString &Operacao, const QString &Causa, const QLoggingCategory &Categoria)
{
    FUltimoErro = Causa;
    RegistrarFalha(Categoria, Operacao + QStringLiteral(" de ") + DefinicaoDe(*this).NomeClasse(), Causa);
}

void TKVORM::GuardarErro(const QString &Operacao, const QString &Causa)
{
    GuardarErro(Operacao, Causa, lcCore());
}

int TKVORM::QtdeRegistros(bool TabelaPai)
{
    const Plano &p = PlanoDe(*this);
    const QString tabela = TabelaPai && !p.P.isEmpty() ? p.P : p.N;
    Statement st(BD(), QStringLiteral("SELECT COUNT(*) AS TOTAL FROM ") + tabela, Statement::Reuse);
    return st.next() ? st.value(0).toInt() : 0;
}

int TKVORM::UnicoID()
{
    const Plano &p = PlanoDe(*this);
    Statement st(BD(), QStringLiteral("SELECT ID FROM ") + p.N + QStringLiteral(" LIMIT 1"), Statement::Reuse);
    return st.next() ? st.value(0).toInt() : 0;
}
