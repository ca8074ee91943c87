/*
 * Gives the mapping tests a set of small entities and a temporary SQLite database to store them
 * in. Each entity builds one static definition that ties its members to columns, and returns it
 * through the virtual Entidade, so code holding a TKVORM reaches the definition of the real class.
 * BancoTeste creates the matching tables, registers the connection as "BD" and can record the SQL
 * that runs on it. Table and column names appear in both the definitions and the CREATE statements
 * and must be changed together.
 */
#pragma once

// Small entities of the mapping's tests, named as the system's classes so that the
// class-to-table table finds them, over tables each test creates in a file of its own.
// A namespace of their own keeps them apart from the program's classes of the same names.

#include "core/uFuncoes.h"
#include "core/uKVORM.h"
#include "platform/Database.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sqlite3.h>

namespace entidades_teste {

// The simplest case: a key and one text. The last argument of Campo is true for the fields whose
// table has a second column ending in _NAOACENTO, here nomePais.
class TPais : public TKVORM
{
public:
    int ID = 0;
    QString Nome;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        // A static local is built on the first call and then shared, so every object of the class
        // refers to the same definition.
        static const TEntidade d = TEntidade::Classe<TPais>("TPais")
                                       .Tabela("tb_Pais", "ID", "", "")
                                       .Campo("ID", &TPais::ID, "ID")
                                       .Campo("Nome", &TPais::Nome, "nomePais", true);
        return d;
    }
};

// One member of each of the five types.
class TCategoria : public TKVORM
{
public:
    int ID = 0;
    QString Descricao;
    int Ordem = 0;
    double Valor = 0;
    QDate Data = DataZero();
    // The starting values differ from the defaults of the table: Ordem is 0 against 7, Valor 0
    // against 1.5 and Ativo false against 1. A stored 7 therefore shows that the column was left
    // out of the INSERT, and a stored 0 that it was written.
    bool Ativo = false;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        static const TEntidade d = TEntidade::Classe<TCategoria>("TCategoria")
                                       .Tabela("tb_Categoria", "ID", "", "")
                                       .Relacionamento("tb_Prod_Servico", "categoriaID")
                                       .Campo("ID", &TCategoria::ID, "ID")
                                       .Campo("Descricao", &TCategoria::Descricao, "descricao", true)
                                       .Campo("Ordem", &TCategoria::Ordem, "ordem")
                                       .Campo("Valor", &TCategoria::Valor, "valor")
                                       .Campo("Data", &TCategoria::Data, "data")
                                       .Campo("Ativo", &TCategoria::Ativo, "ativo");
        return d;
    }
};

class TPessoa : public TKVORM
{
public:
    int ID = 0;
    QString Nome;
    QString Email;
    QDate DataCadastro = DataZero();
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        static const TEntidade d = TEntidade::Classe<TPessoa>("TPessoa")
                                       .Tabela("tb_Pessoa", "ID", "", "")
                                       .Campo("ID", &TPessoa::ID, "ID")
                                       .Campo("Nome", &TPessoa::Nome, "nome", true)
                                       .Campo("Email", &TPessoa::Email, "email")
                                       .Campo("DataCadastro", &TPessoa::DataCadastro, "dataCadastro");
        return d;
    }
};

// Adds a second table to the person: the class derives from TPessoa, and its own row points to
// tb_Pessoa through pessoaID.
class TPessoaFisica : public TPessoa
{
public:
    // Hides the ID of TPessoa without replacing it. Each object carries both keys, one for each
    // table, and the static type of the expression decides which one is read.
    int ID = 0;
    QString CPF;
    QDate DataNascimento = DataZero();
    // Every derived class needs its own override: without it, Entidade would return the parent's
    // definition and leave out the table of this class.
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        // The parent's definition is an argument, so it is built before this one whichever class
        // is used first.
        static const TEntidade d = TEntidade::Classe<TPessoaFisica>("TPessoaFisica", TPessoa::Definicao())
                                       .Tabela("tb_Pessoa_Fisica", "ID", "tb_Pessoa", "pessoaID")
                                       .Associacao("tb_Pessoa")
                                       .Campo("ID", &TPessoaFisica::ID, "ID")
                                       .Campo("CPF", &TPessoaFisica::CPF, "cpf")
                                       .Campo("DataNascimento", &TPessoaFisica::DataNascimento, "dataNascimento");
        return d;
    }
};

// A role whose table holds nothing but the person's key.
class TClientePF : public TPessoaFisica
{
public:
    // The third ID in the object, next to those of TPessoa and TPessoaFisica.
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        // The C++ parent is TPessoaFisica, but the foreign key leads to tb_Pessoa: pessoaID holds
        // the person's key, not the key of tb_Pessoa_Fisica.
        static const TEntidade d = TEntidade::Classe<TClientePF>("TClientePF", TPessoaFisica::Definicao())
                                       .Tabela("tb_Cliente", "ID", "tb_Pessoa", "pessoaID")
                                       .Associacao("tb_Pessoa")
                                       .Associacao("tb_Pessoa_Fisica")
                                       .Campo("ID", &TClientePF::ID, "ID");
        return d;
    }
};

// The entity with the most ties to other tables. tb_Prod_Servico and tb_Orcamento are each listed
// twice, since two different columns of theirs can refer to the person, and tb_Conta_Bancaria is
// named both by DeletarFK and by Relacionamento. BancoTeste creates every table and column listed
// here.
class TFornecedorPF : public TPessoaFisica
{
public:
    int ID = 0;
    QString Observacao;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        static const TEntidade d = TEntidade::Classe<TFornecedorPF>("TFornecedorPF", TPessoaFisica::Definicao())
                                       .Tabela("tb_Fornecedor", "ID", "tb_Pessoa", "pessoaID")
                                       .Associacao("tb_Pessoa")
                                       .Associacao("tb_Pessoa_Fisica")
                                       .DeletarFK("tb_Telefone_Pessoa")
                                       .DeletarFK("tb_Conta_Bancaria")
                                       .Relacionamento("tb_Prod_Servico", "fabricanteID")
                                       .Relacionamento("tb_Prod_Servico", "fornecedorID")
                                       .Relacionamento("tb_Conta_Bancaria", "pessoaID")
                                       .Relacionamento("tb_Contas_Pagar", "beneficiarioID")
                                       .Relacionamento("tb_Contas_Receber", "pagadorID")
                                       .Relacionamento("tb_AdminMaster", "pessoaID")
                                       .Relacionamento("tb_Orcamento", "funcRespOrcID")
                                       .Relacionamento("tb_Orcamento", "clienteID")
                                       .Campo("ID", &TFornecedorPF::ID, "ID")
                                       .Campo("Observacao", &TFornecedorPF::Observacao, "observacaoFornecedor");
        return d;
    }
};

// Declares members but no table of its own.
class TNaoMapeada : public TKVORM
{
public:
    // The members are tied to column names as in the other entities, but no call to Tabela says
    // where those columns live.
    int ID = 0;
    QString Nome;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao()
    {
        static const TEntidade d = TEntidade::Classe<TNaoMapeada>("TNaoMapeada")
                                       .Campo("ID", &TNaoMapeada::ID, "ID")
                                       .Campo("Nome", &TNaoMapeada::Nome, "nome");
        return d;
    }
};

} // namespace entidades_teste

using namespace entidades_teste;

// A file of its own, opened as "BD", with the tables of the entities above.
class BancoTeste
{
public:
    BancoTeste()
    {
        const QString arquivo = m_dir.filePath(QStringLiteral("teste.db"));
        QString erro;
        // The file must exist before it is opened, and || skips the opening when creation fails,
        // so erro keeps the first message. A constructor can't report a test failure, so qFatal
        // ends the program instead.
        if (!Database::createEmpty(arquivo, &erro) || !m_db.open(arquivo, &erro))
            qFatal("banco de teste: %s", qPrintable(erro));
        m_db.registerAs(QStringLiteral("BD"));
        // All tables are created in one transaction. The CHECK on cpf gives tests a way to make a
        // write fail: the value 'recusado' is refused by tb_Pessoa_Fisica, while tb_Pessoa, the
        // table above it, has no such rule. A NULL cpf passes, as SQLite rejects a row only when
        // the condition is false.
        m_db.exec(QStringLiteral(
            "BEGIN; CREATE TABLE tb_Pais (ID INTEGER PRIMARY KEY AUTOINCREMENT, nomePais TEXT, nomePais_NAOACENTO "
            "TEXT);"
            "CREATE TABLE tb_Categoria (ID INTEGER PRIMARY KEY AUTOINCREMENT, descricao TEXT DEFAULT 'padrão',"
            " descricao_NAOACENTO TEXT, ordem INTEGER DEFAULT 7, valor REAL DEFAULT 1.5,"
            " data DATE DEFAULT '2001-02-03', ativo BOOLEAN DEFAULT 1);"
            "CREATE TABLE tb_Pessoa (ID INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT, nome_NAOACENTO TEXT,"
            " email TEXT, dataCadastro DATE);"
            "CREATE TABLE tb_Pessoa_Fisica (ID INTEGER PRIMARY KEY AUTOINCREMENT, pessoaID INTEGER NOT NULL,"
            " cpf TEXT CHECK (cpf <> 'recusado'), dataNascimento DATE);"
            "CREATE TABLE tb_Cliente (ID INTEGER PRIMARY KEY AUTOINCREMENT, pessoaID INTEGER NOT NULL);"
            "CREATE TABLE tb_Fornecedor (ID INTEGER PRIMARY KEY AUTOINCREMENT, pessoaID INTEGER NOT NULL,"
            " observacaoFornecedor TEXT);"
            "CREATE TABLE tb_Telefone_Pessoa (ID INTEGER PRIMARY KEY AUTOINCREMENT, pessoaID INTEGER, telefone TEXT);"
            "CREATE TABLE tb_Conta_Bancaria (ID INTEGER PRIMARY KEY AUTOINCREMENT, pessoaID INTEGER, conta TEXT);"
            "CREATE TABLE tb_Prod_Servico (ID INTEGER PRIMARY KEY AUTOINCREMENT, fabricanteID INTEGER,"
            " fornecedorID INTEGER, categoriaID INTEGER);"
            "CREATE TABLE tb_Contas_Pagar (ID INTEGER PRIMARY KEY AUTOINCREMENT, beneficiarioID INTEGER);"
            "CREATE TABLE tb_Contas_Receber (ID INTEGER PRIMARY KEY AUTOINCREMENT, pagadorID INTEGER);"
            "CREATE TABLE tb_AdminMaster (ID INTEGER PRIMARY KEY AUTOINCREMENT, pessoaID INTEGER);"
            "CREATE TABLE tb_Orcamento (ID INTEGER PRIMARY KEY AUTOINCREMENT, funcRespOrcID INTEGER,"
            " clienteID INTEGER); COMMIT"));
    }
    // The trace callback holds the address of comandos, so it is taken off while all members still
    // exist and before the connection closes.
    ~BancoTeste() { sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr); }

    Database &db() { return m_db; }

    // Records the text of every statement the engine runs from now on.
    void Gravar()
    {
        // Each call starts a new recording: earlier statements are dropped, and the callback set
        // below replaces the previous one.
        comandos.clear();
        sqlite3_trace_v2(
            m_db.handle(), SQLITE_TRACE_STMT,
            [](unsigned, void *ctx, void *p, void *) -> int {
                // For this kind of event SQLite passes the prepared statement as the third
                // argument. sqlite3_sql returns its text as it was prepared, so parameters show as
                // placeholders and not as their values.
                const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(p));
                static_cast<QStringList *>(ctx)->append(QString::fromUtf8(sql ? sql : ""));
                return 0;
            },
            &comandos);
    }
    // Valor and Contar use the same connection, so their queries are recorded here too. Compare
    // this list before calling them.
    QStringList comandos;

    // One value by plain SQL (the test's own check).
    QVariant Valor(const QString &sql)
    {
        Statement st(m_db, sql);
        // A query without rows gives an invalid QVariant, which a test can tell apart from a
        // stored value.
        return st.next() ? st.value(0) : QVariant();
    }
    int Contar(const QString &tabela, const QString &onde = QStringLiteral("1"))
    {
        // The condition is plain SQL, and the default 1 is true for every row. Both texts go into
        // a single call to arg, so a "%1" inside the condition, as in LIKE '%1', isn't replaced in
        // turn.
        return Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, onde)).toInt();
    }

private:
    // Declared before the database because members are destroyed in reverse order: the connection
    // closes first, and only then is the folder with its file deleted.
    QTemporaryDir m_dir;
    Database m_db;
};
