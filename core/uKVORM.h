#pragma once

// Base of every persisted entity. The entity declares its tables and columns once
// (see uCamposCustomizados.h) and saves, updates, deletes and loads itself on "BD".
//
//   TPais p;
//   p.Nome = "Brasil";
//   if (!p.Salvar(false)) ...            // p.ID now holds the new key
//   TPais q;
//   q.ObterDados(p.ID);                  // a missing key leaves q as it was (q.ID stays 0)
//   q.Nome = "Brasil (BR)";
//   q.Atualizar(false);
//
// Writes are one transaction each (a savepoint when the caller already holds one) and answer
// false after rolling back on an engine error; the error's cause stays in UltimoErro() and goes
// to the log, so the form can tell the user why:
//
//   if (!p.Salvar(false))
//       MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao incluir o registro."), p.UltimoErro());
//
// Loads and the existence checks let DatabaseError through, except ExisteRelacionamentos,
// which answers true on an error (deletion refused) and keeps the cause too.

#include "core/uCamposCustomizados.h"
#include "core/uClausulaSQL.h"

#include <QString>
#include <QVector>
#include <functional>

class Database;
class QLoggingCategory;

class TKVORM
{
public:
    TKVORM() = default;
    virtual ~TKVORM() = default;
    TKVORM(const TKVORM &) = default;
    TKVORM &operator=(const TKVORM &) = default;

    // The definition of the object's own class (every entity class overrides it).
    virtual const TEntidade &Entidade() const = 0;

    // Inserts the entity in every table it spans; the key property (named as the key column)
    // receives the new root key. With IgnoraNulos, empty values are left to the table defaults.
    bool Salvar(bool IgnoraNulos = false);
    // Updates the entity's rows by its key; with IgnoraNulos, empty values keep the stored ones.
    bool Atualizar(bool IgnoraNulos = false);
    // Deletes the entity's rows in its parent, own, associated and dependent tables.
    bool Deletar();
    // "DELETE FROM <own table> WHERE <Comando>", on its own; false on an engine error.
    bool DeletarSQL(const TClausulaSQL &Comando);
    // "DELETE FROM <own table> WHERE <CampoFK> = Valor", on its own; false on an engine error.
    bool DeletarTodosFK(const QString &CampoFK, int Valor);
    // One statement of the code's own that runs inside the next Salvar, Atualizar or Deletar
    // of this object (after the entity's statements), then is dropped; a write that failed
    // keeps it for the retry. Loads never run it.
    void AdicionarSQLExtra(const TClausulaSQL &SQL);
    void ExtraFKTabela(const QString &TabelaFK) { FTabelaFK = TabelaFK; }

    // Loads the entity of that key from every table it spans. A missing row changes nothing;
    // a NULL column leaves its property as it was.
    void ObterDados(int ID);
    // Loads the own table's columns (not the key) of the first row whose Campo equals ID.
    void ObterDadosFK(const QString &Campo, int ID);
    // Loads the entity whose own table's guid equals Valor.
    void ObterDadosGuid(const QString &Valor);
    // Loads, in one statement, one object per row of "SELECT * FROM <own table> " + Filtro
    // (the caller's WHERE and ORDER BY, values bound), as ObterDados loads one. For classes of
    // a single table.
    template<class T> static QVector<T> ObterLista(const TClausulaSQL &Filtro)
    {
        QVector<T> lista;
        ObterLista(T::Definicao(), Filtro, [&lista]() -> TKVORM & {
            lista.append(T());
            return lista.last();
        });
        return lista;
    }
    // The same, Novo appending a fresh object and answering it.
    static void ObterLista(const TEntidade &Definicao, const TClausulaSQL &Filtro,
                           const std::function<TKVORM &()> &Novo);

    // True when the own table has a row whose Campo equals Valor, other than the row IDAtivo (> 0).
    bool ExisteItem(const QString &Campo, const QString &Valor, int IDAtivo);
    // The key of such a row; -1 when none.
    int ExisteItemID(const QString &Campo, const QString &Valor, int IDAtivo);
    // True when a TRelacionamento table references ID, or when the check fails.
    bool ExisteRelacionamentos(int ID);
    // Rows of the own table (of the parent table with TabelaPai, when declared).
    int QtdeRegistros(bool TabelaPai = false);
    // The key of the first row of the own table; 0 when empty.
    int UnicoID();

    QString SQLExtra() const { return FSQLExtra.Texto; }
    QString TabelaFK() const { return FTabelaFK; }

    // Why the last write (or ExisteRelacionamentos) of this object failed, in plain Portuguese;
    // empty after one that succeeded.
    QString UltimoErro() const { return FUltimoErro; }

protected:
    // Keeps the cause of a failed operation of the entity's own (also as the thread's
    // UltimaFalha()) and writes it to the log under the entity's layer.
    void GuardarErro(const QString &Operacao, const QString &Causa, const QLoggingCategory &Categoria);
    // The same under the core's category (an overload, so this header needs no log header).
    void GuardarErro(const QString &Operacao, const QString &Causa);

private:
    bool Escrever(const QString &Operacao, bool Emoldurado, const std::function<void(Database &)> &Passos);

    TClausulaSQL FSQLExtra;
    QString FTabelaFK;
    QString FUltimoErro;
};
