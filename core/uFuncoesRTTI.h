#pragma once

// Reading an entity through its declaration: the table of each class, the column entries the
// mapping writes and loads, and the setters by property name.
//
// A column entry is one text of six fields joined by "¦":
//   table ¦ column ¦ value ¦ type ¦ property ¦ "COM_ACENTO"/"SEM_ACENTO"
// (value without "¦"; Integer in decimal, Double "1234,5", TDate "dd/MM/yyyy", Boolean "True"/"False").
// Properties are visited own class first, then each base class; within a class in declaration
// order. Entry lists are sorted ordinally.

#include "core/uCamposCustomizados.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

class TKVORM;

// The class declares no table (its members belong to none), or no class of that name is declared.
class EClasseSemTabela : public std::runtime_error
{
public:
    explicit EClasseSemTabela(const QString &classe);
    QString Classe() const { return m_classe; }

private:
    QString m_classe;
};

inline const QChar SeparadorCampos = QChar(0x00A6); // "¦"

// The table the class of that name declares (exact name, among the declarations built so far:
// TRegistroEntidades); throws EClasseSemTabela when there is none.
QString TabelaDaClasse(const QString &nomeClasse);

QString ObterNomeTabela(const TKVORM &entidade);
QString ObterCampoAIncID(const TKVORM &entidade);
QString ObterTabelaPai(const TKVORM &entidade);
QString ObterCampoFK(const TKVORM &entidade);
bool SemCampoFK(const TKVORM &entidade);
// CJTabelas of every TAssociacao in declaration order, joined by ",".
QString ObterTabelasAssociadas(const TKVORM &entidade);
QString ObterTabelasAssociadas(const TEntidade &entidade);
// Tabela of every TDeletarFK in declaration order, joined by ",".
QString ObterTabelasDeletarFK(const TKVORM &entidade);
QString ObterTabelasDeletarFK(const TEntidade &entidade);
// One "Tabela¦Campo" per TRelacionamento, in declaration order.
QStringList ListarRelacionamentos(const TKVORM &entidade);

// Empty for IgnoraNulos: "" text, 0 Integer, 0 Double, the zero date; a Boolean never.
bool ValorVazio(const QString &tipo, const QString &valor);

// All column entries, sorted; with IgnoraNulos without the empty ones.
QStringList ListarCampos(const TKVORM &entidade, bool IgnoraNulos = false);
// The entries of one table; with semChave also without the key column (CampoAIncID).
QStringList ListarCamposTabela(const TKVORM &entidade, const QString &tabela, bool semChave, bool IgnoraNulos);
// The tables the entity spans in write order: TabelaPai, then each declaring class's table.
QStringList ListarTabelas(const TKVORM &entidade);
QStringList ListarTabelas(const TEntidade &entidade);
// Integer value of the first property (visiting order) whose column is that name; 0 when none.
int ValorChave(const TKVORM &entidade, const QString &coluna);
// Text of the other engine's "last key" sub-select; kept for reference, the mapping binds the key.
QString SubSelectUltimoID(const QString &tabela, const QString &coluna);

// Set the most derived property of that name (case ignored). False when there is none or
// its type is not the one of the setter.
bool AtribuirTexto(TKVORM &entidade, const QString &propriedade, const QString &valor);
bool AtribuirInteiro(TKVORM &entidade, const QString &propriedade, int valor);
bool AtribuirData(TKVORM &entidade, const QString &propriedade, const QDate &valor);
bool AtribuirDouble(TKVORM &entidade, const QString &propriedade, double valor);
bool AtribuirBoolean(TKVORM &entidade, const QString &propriedade, bool valor);

// Text forms shared by the entries and the query results.
QString TextoDouble(double valor); // "1234,5", "0,1", "3"
QString TextoData(const QDate &data); // "dd/MM/yyyy"; an invalid date reads as the zero date
QString TextoBoolean(bool valor); // "True" / "False"
bool DataEhVazia(const QDate &data); // the zero date or no date at all

// Grows an array by one element holding the value.
template<class T> class TAddArray
{
public:
    static void Add(QList<T> &lista, const T &valor) { lista.append(valor); }
};

// ---------------------------------------------------------------------------------------------
// Internal: what the mapping derives once per class from a definition.
namespace kvorm_detalhe {

struct Item // one column entry: a member as declared by one class
{
    const TPropriedade *Prop = nullptr;
    QString Tabela; // the declaring class's table
    QString Prefixo; // table + "¦" + column + "¦": orders the entries
};

struct TabelaEscrita
{
    QString Nome;
    bool Raiz = false;
    bool ComFK = false; // off the root: the first column is CampoFK, bound to the root key
    QVector<int> Itens; // entry order; without the key column (and, off the root, without CampoFK)
    QString Insert; // statement with every item
    QString Update; // statement with every item (empty without items)
};

struct Carga
{
    QString Sql; // one parameter, :ID
    QVector<QPair<int, QString>> Atribuicoes; // (most derived property, column), per property name
    QVector<QByteArray> Colunas; // the columns of Atribuicoes in UTF-8
    // Their indexes in the result of the last load, while its statement keeps that shape
    // (loads run on the one connection's thread).
    mutable quint64 FormaLida = 0;
    mutable QVector<int> IndicesLidos;
};

struct Plano
{
    const TEntidade *Entidade = nullptr;
    QString N, K, P, F, R;
    QVector<Item> Itens; // visiting order
    QVector<int> Ordem; // entry order
    QStringList Tabelas; // ListarTabelas
    QHash<QString, int> PorNome; // upper-case property name -> first item in visiting order
    int ItemChave = -1; // ValorChave(K)
    int ItemAtribuirChave = -1;
    QVector<TabelaEscrita> Escrita; // root first
    QStringList Deletar; // statements, key bound as :KV_CHAVE
    Carga Dados; // ObterDados (all entries)
    Carga DadosFK; // ObterDadosFK (own table, no key)
};

// Statement texts of one table for the given items (a subset of the table's items).
QString TextoInsert(const Plano &p, const TabelaEscrita &t, const QVector<int> &itens);
QString TextoUpdate(const Plano &p, const TabelaEscrita &t, const QVector<int> &itens);

// The plan of the object's class; throws std::logic_error when the object's class does not
// override Entidade(), and EClasseSemTabela when a class of it declares members but no table.
const Plano &PlanoDe(const TKVORM &entidade);
const TEntidade &DefinicaoDe(const TKVORM &entidade);
std::unique_ptr<const Plano> ConstruirPlano(const TEntidade &e);
QString TextoValor(const TPropriedade &p, const TKVORM &entidade);
bool ValorVazio(const TPropriedade &p, const TKVORM &entidade);

} // namespace kvorm_detalhe
