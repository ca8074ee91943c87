/*
 * Reads a person's child rows into plain lists and writes them back by replacement. Carregar runs
 * one query per list, and the Ler functions turn the rows into items by column alias, so other
 * tables can be read through them with the same aliases. Gravar hands each list to Substituir,
 * which deletes the stored rows and inserts the items again. That is only sound inside the
 * caller's transaction, which must be rolled back when Gravar returns false.
 */
#include "registries/uSatelitesPessoa.h"

#include "core/uClausulaSQL.h"
#include "core/uFuncoes.h"
#include "core/uKVListItem.h"
#include "core/uKVSQL.h"
#include "registries/uContaBancaria.h"
#include "registries/uContatoAdicional.h"
#include "registries/uDocDigitalizado.h"
#include "registries/uTelefonePessoa.h"

namespace {

TKVListItem Consultar(const QString &sql, int pessoaID)
{
    // Every query given here must call its placeholder :ID.
    return TKVSQL::SQLComando(TClausulaSQL(sql).Param(QStringLiteral("ID"), pessoaID));
}

// Deletes the person's rows of the entity's table and inserts one per item, in order.
template<class Entidade, class Item> bool Substituir(int pessoaID, const QList<Item> &itens)
{
    // An empty list therefore clears the person's rows. A failure further down leaves the table
    // partly filled until the caller rolls back.
    if (!Entidade().DeletarTodosFK(QStringLiteral("pessoaID"), pessoaID))
        return false;
    for (const Item &item : itens) {
        // A fresh entity for each item, so no key is carried over and the rows get new IDs at each
        // save. Nothing may keep a reference to the old ones.
        Entidade linha;
        item.CopiarPara(linha);
        // The items do not know their person, so the link is set here, after the copy.
        linha.PessoaID = pessoaID;
        if (!linha.Salvar(false))
            return false;
    }
    return true;
}

} // namespace

QList<TTelefoneItem> TSatelitesPessoa::LerTelefones(const TKVListItem &r)
{
    QList<TTelefoneItem> itens;
    for (int i = 1; i <= r.CountItem(); ++i) {
        // The lambda holds the row number by value, so it has to be made anew for each row.
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        itens.append({c("DD"), c("TELEFONE"), c("TIPO_TELEFONE_ID").toInt(), c("TIPO_TELEFONE_NOME"),
                      c("OPERADORA_ID").toInt(), c("OPERADORA_NOME")});
    }
    return itens;
}

QList<TContaBancariaItem> TSatelitesPessoa::LerContas(const TKVListItem &r)
{
    QList<TContaBancariaItem> itens;
    for (int i = 1; i <= r.CountItem(); ++i) {
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        // A document of another length (typed elsewhere, or of a later format) stays as stored
        // instead of being emptied and lost at the next save.
        const QString documento = c("DOCUMENTO");
        const QString formatado = FormatarCPFCNPJ(documento);
        itens.append({c("BANCO_ID").toInt(), c("BANCO"), c("AGENCIA"), c("CONTA"), c("TITULAR"),
                      formatado.isEmpty() ? documento : formatado});
    }
    return itens;
}

QList<TDocumentoItem> TSatelitesPessoa::LerDocumentos(const TKVListItem &r)
{
    QList<TDocumentoItem> itens;
    // The braces fill TDocumentoItem by position: origin, description, access name. All three are
    // strings, so a swap would still compile.
    for (int i = 1; i <= r.CountItem(); ++i)
        itens.append({r.GetItemList(i, QStringLiteral("ORIGEM")), r.GetItemList(i, QStringLiteral("DESCRICAO")),
                      r.GetItemList(i, QStringLiteral("ACESSO"))});
    return itens;
}

TSatelitesPessoa TSatelitesPessoa::Carregar(int pessoaID, bool contatos)
{
    TSatelitesPessoa s;
    // Outer joins: a row whose type, carrier or bank is gone still shows, so a save never drops it.
    s.Telefones = LerTelefones(Consultar(
        QStringLiteral("SELECT TEL.ddNumero AS DD, TEL.telefone AS TELEFONE, TEL.tipoTelefoneID AS TIPO_TELEFONE_ID,"
                       " TT.descricaoTipo AS TIPO_TELEFONE_NOME, TEL.tipoOperadoraID AS OPERADORA_ID,"
                       " OP.nomeOperadora AS OPERADORA_NOME FROM \"tb_Telefone_Pessoa\" TEL"
                       " LEFT JOIN \"tb_Operadora\" OP ON OP.ID = TEL.tipoOperadoraID"
                       " LEFT JOIN \"tb_Tipo_Telefone\" TT ON TT.ID = TEL.tipoTelefoneID"
                       " WHERE TEL.pessoaID = :ID ORDER BY TEL.ID"),
        pessoaID));
    s.Contas = LerContas(Consultar(
        QStringLiteral("SELECT CB.bancoID AS BANCO_ID, BC.nomeBanco AS BANCO, CB.conta AS CONTA, CB.agencia AS AGENCIA,"
                       " CB.titular AS TITULAR, CB.cpfCNPJ AS DOCUMENTO FROM \"tb_Conta_Bancaria\" CB"
                       " LEFT JOIN \"tb_Banco\" BC ON BC.ID = CB.bancoID WHERE CB.pessoaID = :ID ORDER BY CB.ID"),
        pessoaID));
    s.Documentos = LerDocumentos(
        Consultar(QStringLiteral("SELECT nomeOrigem AS ORIGEM, nomeAcesso AS ACESSO, descricaoDocumento AS DESCRICAO"
                                 " FROM tb_DocDigitalizado WHERE pessoaID = :ID ORDER BY ID"),
                  pessoaID));
    // Contatos stays empty in this case. Gravar must then get false as well: with true it would
    // replace the stored contacts by the empty list.
    if (!contatos)
        return s;
    const TKVListItem r = Consultar(
        QStringLiteral("SELECT guid AS ID, nome AS NOME, email AS EMAIL, ddNumero AS DD, telefone AS TELEFONE,"
                       " tipoTelefoneID AS TEL_ID, tipoOperadoraID AS OP_ID, profissaoID AS PROF_ID"
                       " FROM tb_ContatoAdicional WHERE pessoaID = :ID ORDER BY ID"),
        pessoaID);
    for (int i = 1; i <= r.CountItem(); ++i) {
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        // Filled by position in the order of TContatoAdicionalItem, which differs from the SELECT:
        // profession, then phone type, then carrier. The alias ID carries the guid, not the row's
        // key, and so the guid survives the delete and insert.
        s.Contatos.append({c("NOME"), c("EMAIL"), c("DD"), c("TELEFONE"), c("PROF_ID").toInt(), c("TEL_ID").toInt(),
                           c("OP_ID").toInt(), c("ID")});
    }
    return s;
}

bool TSatelitesPessoa::Gravar(int pessoaID, bool contatos) const
{
    // The first failure stops the chain, so no later statement runs after it. Without contatos the
    // stored contacts are neither deleted nor rewritten.
    return Substituir<TTelefonePessoa>(pessoaID, Telefones) && Substituir<TContaBancaria>(pessoaID, Contas)
        && Substituir<TDocDigitalizado>(pessoaID, Documentos)
        && (!contatos || Substituir<TContatoAdicional>(pessoaID, Contatos));
}
