#pragma once

// Table and column declarations of the persisted entities.
//
// Each entity class declares, once, a static definition: its table (TTabela), its further
// tables (TAssociacao, TDeletarFK), the references that forbid its deletion (TRelacionamento)
// and one TCampo per persisted member. Members are QString ("string"), int ("Integer"),
// QDate ("TDate"; the zero date 30/12/1899 means no date), double ("Double") or bool ("Boolean").
//
//   class TPais : public TKVORM
//   {
//   public:
//       int ID = 0;
//       QString Nome;
//       const TEntidade &Entidade() const override { return Definicao(); }
//       static const TEntidade &Definicao()
//       {
//           static const TEntidade d = TEntidade::Classe<TPais>("TPais")
//               .Tabela("tb_Pais", "ID", "", "")
//               .Campo("ID", &TPais::ID, "ID")
//               .Campo("Nome", &TPais::Nome, "nomePais", true) // true: keeps nomePais_NAOACENTO
//               .Tamanho(60); // the most characters nomePais takes (the forms limit their edits by it)
//           return d;
//       }
//   };
//
// A derived entity names its base's definition; its own members are listed first, then the
// base's. It may declare a member of the same name as its base (each person class has its own ID):
//
//   class TPessoaFisica : public TPessoa
//   {
//   public:
//       int ID = 0;
//       QString CPF;
//       QDate DataNascimento = DataZero();
//       const TEntidade &Entidade() const override { return Definicao(); }
//       static const TEntidade &Definicao()
//       {
//           static const TEntidade d = TEntidade::Classe<TPessoaFisica>("TPessoaFisica", TPessoa::Definicao())
//               .Tabela("tb_Pessoa_Fisica", "ID", "tb_Pessoa", "pessoaID")
//               .Associacao("tb_Pessoa")
//               .Relacionamento("tb_Orcamento", "clienteID")
//               .DeletarFK("tb_Telefone_Pessoa")
//               .Campo("ID", &TPessoaFisica::ID, "ID")
//               .Campo("CPF", &TPessoaFisica::CPF, "cpf")
//               .Campo("DataNascimento", &TPessoaFisica::DataNascimento, "dataNascimento");
//           return d;
//       }
//   };
//
// The declaration is all there is: each class's members belong to the table its own Tabela
// names (a class that declares members without one fails at its first mapping operation), and
// the sizes of its free-text columns are declared beside them, so a new entity needs no edit
// anywhere else. Every concrete class must override Entidade(): the mapping refuses an object
// whose Entidade() belongs to another class.

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class TKVORM;

// The entity's own table: its key column, the parent table whose key it shares and the column
// (of the own, associated and dependent tables) that holds the parent's key.
struct TTabela
{
    QString NomeTabela;
    QString CampoAIncID;
    QString TabelaPai;
    QString CampoFK;
};

// Column of a member; with ComAcento the column has an accent-free shadow Nome + "_NAOACENTO".
// Tamanho: the most characters a free-text column takes (0: none declared).
struct TCampo
{
    QString Nome;
    bool ComAcento = false;
    int Tamanho = 0;
};

// Further tables (one, or several joined by ",") that hold rows keyed by CampoFK.
struct TAssociacao
{
    QString CJTabelas;
};

// A table and column whose references to this entity forbid its deletion.
struct TRelacionamento
{
    QString Tabela;
    QString Campo;
};

// A dependent table whose rows (CampoFK = key) go with the entity.
struct TDeletarFK
{
    QString Tabela;
};

enum class TTipoCampo { String, Integer, TDate, Double, Boolean };

// "string", "Integer", "TDate", "Double", "Boolean".
QString NomeTipoCampo(TTipoCampo tipo);

template <class M>
constexpr TTipoCampo TipoCampoDe()
{
    if constexpr (std::is_same_v<M, QString>)
        return TTipoCampo::String;
    else if constexpr (std::is_same_v<M, int>)
        return TTipoCampo::Integer;
    else if constexpr (std::is_same_v<M, QDate>)
        return TTipoCampo::TDate;
    else if constexpr (std::is_same_v<M, double>)
        return TTipoCampo::Double;
    else if constexpr (std::is_same_v<M, bool>)
        return TTipoCampo::Boolean;
    else
        static_assert(!sizeof(M), "membro persistido deve ser QString, int, QDate, double ou bool");
}

// Reaches one member of an entity object.
class TAcessoMembro
{
public:
    virtual ~TAcessoMembro() = default;
    virtual void *Endereco(TKVORM *objeto) const = 0;
};

template <class C, class M>
class TAcessoMembroDe final : public TAcessoMembro
{
public:
    explicit TAcessoMembroDe(M C::*membro) : m_membro(membro) {}
    void *Endereco(TKVORM *objeto) const override { return &(static_cast<C *>(objeto)->*m_membro); }

private:
    M C::*m_membro;
};

class TEntidade;

// One persisted member as declared by one class.
struct TPropriedade
{
    QString Nome; // the member's (property's) name
    TTipoCampo Tipo = TTipoCampo::String;
    TCampo Campo;
    std::shared_ptr<const TAcessoMembro> Acesso;
    const TEntidade *Classe = nullptr; // the declaring class

    void *Endereco(TKVORM &objeto) const { return Acesso->Endereco(&objeto); }
    const void *Endereco(const TKVORM &objeto) const { return Acesso->Endereco(const_cast<TKVORM *>(&objeto)); }
};

namespace kvorm_detalhe {
struct Plano;
}

// The declaration of one entity class. Built once per class through TEntidade::Classe<T>(...)
// and kept in a function-local static; registers itself by class name for the checks of tests.
class TEntidade
{
public:
    template <class T>
    class Construtor
    {
    public:
        Construtor(const QString &classe, const TEntidade *base) : m_classe(classe), m_base(base) {}

        Construtor &&Tabela(const QString &nomeTabela, const QString &campoAIncID, const QString &tabelaPai = QString(),
                            const QString &campoFK = QString()) &&
        {
            m_tabela = TTabela{nomeTabela, campoAIncID, tabelaPai, campoFK};
            m_temTabela = true;
            return std::move(*this);
        }
        Construtor &&Associacao(const QString &cjTabelas) &&
        {
            m_associacoes << TAssociacao{cjTabelas};
            return std::move(*this);
        }
        Construtor &&Relacionamento(const QString &tabela, const QString &campo) &&
        {
            m_relacionamentos << TRelacionamento{tabela, campo};
            return std::move(*this);
        }
        Construtor &&DeletarFK(const QString &tabela) &&
        {
            m_deletarFK << TDeletarFK{tabela};
            return std::move(*this);
        }
        // property name, member, column, accent-free shadow column
        template <class C, class M>
        Construtor &&Campo(const QString &propriedade, M C::*membro, const QString &coluna, bool comAcento = false) &&
        {
            static_assert(std::is_base_of_v<C, T>, "o membro deve ser da classe declarada ou de uma base dela");
            static_assert(std::is_base_of_v<TKVORM, C>, "entidades derivam de TKVORM");
            TPropriedade p;
            p.Nome = propriedade;
            p.Tipo = TipoCampoDe<M>();
            p.Campo = TCampo{coluna, comAcento};
            p.Acesso = std::make_shared<TAcessoMembroDe<C, M>>(membro);
            m_propriedades << p;
            return std::move(*this);
        }
        // The most characters the column of the Campo just declared takes (SQLite keeps any
        // length; the limit keeps lists, labels and reports readable).
        Construtor &&Tamanho(int tamanho) &&
        {
            if (m_propriedades.isEmpty() || m_propriedades.last().Tipo != TTipoCampo::String || tamanho <= 0)
                throw std::invalid_argument(
                    QString(m_classe + QStringLiteral(": Tamanho só vale para a coluna de texto declarada antes dele"))
                        .toStdString());
            m_propriedades.last().Campo.Tamanho = tamanho;
            return std::move(*this);
        }

    private:
        friend class TEntidade;
        QString m_classe;
        const TEntidade *m_base;
        TTabela m_tabela;
        bool m_temTabela = false;
        QList<TAssociacao> m_associacoes;
        QList<TRelacionamento> m_relacionamentos;
        QList<TDeletarFK> m_deletarFK;
        QVector<TPropriedade> m_propriedades;
    };

    // Starts the declaration of class T (named as the system names it), derived from base
    // (nullptr or omitted: derived directly from TKVORM).
    template <class T>
    static Construtor<T> Classe(const QString &nomeClasse, const TEntidade &base)
    {
        static_assert(std::is_base_of_v<TKVORM, T>, "entidades derivam de TKVORM");
        return Construtor<T>(nomeClasse, &base);
    }
    template <class T>
    static Construtor<T> Classe(const QString &nomeClasse)
    {
        static_assert(std::is_base_of_v<TKVORM, T>, "entidades derivam de TKVORM");
        return Construtor<T>(nomeClasse, nullptr);
    }

    // Finishes a declaration (implicit, so that "static const TEntidade d = ...;" reads naturally).
    template <class T>
    TEntidade(Construtor<T> &&c) // NOLINT(google-explicit-constructor)
        : TEntidade(std::type_index(typeid(T)), c.m_classe, c.m_base, c.m_tabela, c.m_temTabela, c.m_associacoes,
                    c.m_relacionamentos, c.m_deletarFK, c.m_propriedades)
    {
    }
    ~TEntidade();
    TEntidade(const TEntidade &) = delete;
    TEntidade &operator=(const TEntidade &) = delete;

    const QString &NomeClasse() const { return m_classe; }
    const TEntidade *Base() const { return m_base; }
    std::type_index Tipo() const { return m_tipo; }
    bool TemTabela() const { return m_temTabela; }
    const TTabela &Tabela() const { return m_tabela; } // empty texts when the class declares none
    const QList<TAssociacao> &Associacoes() const { return m_associacoes; }
    const QList<TRelacionamento> &Relacionamentos() const { return m_relacionamentos; }
    const QList<TDeletarFK> &DeletarFKs() const { return m_deletarFK; }
    // Members declared by this class itself, in declaration order.
    const QVector<TPropriedade> &Propriedades() const { return m_propriedades; }

    // Derived lists shared by every object of the class (built on first use; the class-to-table
    // lookup error reaches the caller each time until the class is fixed).
    const kvorm_detalhe::Plano &Plano() const;

private:
    TEntidade(std::type_index tipo, const QString &classe, const TEntidade *base, const TTabela &tabela, bool temTabela,
              const QList<TAssociacao> &associacoes, const QList<TRelacionamento> &relacionamentos,
              const QList<TDeletarFK> &deletarFK, const QVector<TPropriedade> &propriedades);

    std::type_index m_tipo;
    QString m_classe;
    const TEntidade *m_base;
    TTabela m_tabela;
    bool m_temTabela;
    QList<TAssociacao> m_associacoes;
    QList<TRelacionamento> m_relacionamentos;
    QList<TDeletarFK> m_deletarFK;
    QVector<TPropriedade> m_propriedades;

    mutable std::mutex m_mutexPlano;
    mutable std::unique_ptr<const kvorm_detalhe::Plano> m_plano;
};

// Every entity definition built so far in this process, in order of construction.
class TRegistroEntidades
{
public:
    static QList<const TEntidade *> Todas();
    // The first definition of that class name, nullptr when none.
    static const TEntidade *Procurar(const QString &nomeClasse);

private:
    friend class TEntidade;
    static void Registrar(const TEntidade *e);
    static void Remover(const TEntidade *e);
};

// Builds the definition of an entity when the program starts, so that the registry lists it
// even before the class is first used. Place once in the entity's .cpp file:
//   KVORM_REGISTRAR_ENTIDADE(TPais)
#define KVORM_REGISTRAR_ENTIDADE(Classe)                                                                               \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool kvormRegistrado_##Classe = (Classe::Definicao(), true);                                \
    }
