#pragma once

#include <QList>
#include <QString>

class TKVListItem;

// A person's child rows as its record form edits them: phones, bank accounts, scanned documents
// and additional contacts. The form's grids only show them; they are loaded set-based with the
// person and stored all together inside the person's save transaction. The names beside the ids
// (phone type, carrier, bank) are only for showing. Each row copies itself into the entity of
// whatever table keeps it (a person's or the own company's: they share the member names).

struct TTelefoneItem
{
    QString DD; // "11" to "99", or "--"
    QString Telefone;
    int TipoTelefoneID = 0;
    QString TipoTelefone;
    int TipoOperadoraID = 0;
    QString Operadora;

    template<class T> void CopiarPara(T &t) const
    {
        t.DD = DD;
        t.Telefone = Telefone;
        t.TipoTelefoneID = TipoTelefoneID;
        t.TipoOperadoraID = TipoOperadoraID;
    }
    bool operator==(const TTelefoneItem &) const = default;
};

struct TContaBancariaItem
{
    int BancoID = 0;
    QString Banco;
    QString Agencia;
    QString Conta;
    QString Titular;
    QString CPFCNPJ; // as shown: masked when it is a valid CPF or CNPJ

    template<class T> void CopiarPara(T &c) const
    {
        c.BancoID = BancoID;
        c.Agencia = Agencia;
        c.Conta = Conta;
        c.Titular = Titular;
        c.CPFCNPJ = CPFCNPJ;
    }
    bool operator==(const TContaBancariaItem &) const = default;
};

struct TDocumentoItem
{
    QString ArquivoOrigem; // the user's file name
    QString Descricao;
    QString ArquivoAcesso; // the copy's name in the scanned-documents folder

    template<class T> void CopiarPara(T &d) const
    {
        d.ArquivoOrigem = ArquivoOrigem;
        d.Descricao = Descricao;
        d.ArquivoAcesso = ArquivoAcesso;
    }
    bool operator==(const TDocumentoItem &) const = default;
};

struct TContatoAdicionalItem
{
    QString Nome;
    QString Email;
    QString DD;
    QString Telefone;
    int ProfissaoID = 0;
    int TipoTelefoneID = 0;
    int TipoOperadoraID = 0;
    QString Guid; // kept across saves

    template<class T> void CopiarPara(T &c) const
    {
        c.Nome = Nome;
        c.Email = Email;
        c.DD = DD;
        c.Telefone = Telefone;
        c.ProfissaoID = ProfissaoID;
        c.TipoTelefoneID = TipoTelefoneID;
        c.TipoOperadoraID = TipoOperadoraID;
        c.Guid = Guid;
    }
    bool operator==(const TContatoAdicionalItem &) const = default;
};

struct TSatelitesPessoa
{
    QList<TTelefoneItem> Telefones;
    QList<TContaBancariaItem> Contas;
    QList<TDocumentoItem> Documentos;
    QList<TContatoAdicionalItem> Contatos;

    // The rows of a person, in the order they were stored; the contacts only when asked.
    static TSatelitesPessoa Carregar(int pessoaID, bool contatos);
    // Replaces the person's stored rows by these, inside the caller's transaction (the
    // contacts only when asked); false on the first failing statement, its cause kept as this
    // thread's last failure.
    bool Gravar(int pessoaID, bool contatos) const;

    // Query rows by their aliases, for whatever table holds them: DD, TELEFONE,
    // TIPO_TELEFONE_ID, TIPO_TELEFONE_NOME, OPERADORA_ID, OPERADORA_NOME / BANCO_ID, BANCO,
    // AGENCIA, CONTA, TITULAR, DOCUMENTO / ORIGEM, ACESSO, DESCRICAO.
    static QList<TTelefoneItem> LerTelefones(const TKVListItem &linhas);
    static QList<TContaBancariaItem> LerContas(const TKVListItem &linhas);
    static QList<TDocumentoItem> LerDocumentos(const TKVListItem &linhas);

    bool operator==(const TSatelitesPessoa &) const = default;
};
