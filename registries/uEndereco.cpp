/*
 * Maps street addresses to tb_Endereco, reads one back as display texts, and finds or creates the
 * row that matches a set of address data. LocalizarOuCriarEndereco drives the write path: it turns
 * the neighbourhood name into a key first, because both the address lookup and a new address row
 * need that key, and only then searches for the address. Both steps share one transaction on the
 * "BD" database, and a negative key stands for "not found".
 */
#include "registries/uEndereco.h"

#include "core/uErros.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "platform/Database.h"
#include "registries/uBairro.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEndereco, "tavolite.cadastros.endereco")

KVORM_REGISTRAR_ENTIDADE(TEndereco)

const TEntidade &TEndereco::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TEndereco>(QStringLiteral("TEndereco"))
              .Tabela(QStringLiteral("tb_Endereco"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TEndereco::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("TipoLogradouroID"), &TEndereco::TipoLogradouroID,
                     QStringLiteral("tipoLogradouroID"))
              .Campo(QStringLiteral("Logradouro"), &TEndereco::Logradouro, QStringLiteral("logradouro"), true)
              .Campo(QStringLiteral("CidadeID"), &TEndereco::CidadeID, QStringLiteral("cidadeID"))
              .Campo(QStringLiteral("BairroID"), &TEndereco::BairroID, QStringLiteral("bairroID"))
              .Campo(QStringLiteral("CEP"), &TEndereco::CEP, QStringLiteral("cep"));
    return d;
}

// The outputs are emptied before the query, so they hold no old text when there is no row or the
// query throws. The parameters hide the members of the same names: this object's own CEP or
// Logradouro is neither read nor changed. Result rows are counted from 1, and Logradouro receives
// the combined ENDERECO_COMPLETO text.
void TEndereco::VisualizarEndereco(int ID, QString &CEP, QString &Logradouro, QString &Cidade, QString &Estado,
                                   QString &Bairro) const
{
    CEP.clear();
    Logradouro.clear();
    Cidade.clear();
    Estado.clear();
    Bairro.clear();
    const TKVListItem linha = ObterEnderecoCompleto(ID);
    if (linha.CountItem() == 0)
        return;
    CEP = linha.GetItemList(1, QStringLiteral("CEP"));
    Logradouro = linha.GetItemList(1, QStringLiteral("ENDERECO_COMPLETO"));
    Cidade = linha.GetItemList(1, QStringLiteral("CIDADE_NOME"));
    Estado = linha.GetItemList(1, QStringLiteral("UF_COMPLETA"));
    Bairro = linha.GetItemList(1, QStringLiteral("BAIRRO_NOME"));
}

// All five values must be equal for a match. Should several rows match, ORDER BY ID with LIMIT 1
// picks the lowest key: with rows 12 and 40 the answer is 12.
int TEndereco::LocalizarID(int tipoLogradouroID, const QString &logradouro, int cidadeID, int bairroID,
                           const QString &cep)
{
    const TKVListItem linhas = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT ID FROM tb_Endereco WHERE tipoLogradouroID = :TIPO AND logradouro = :LOG "
                                    "AND cidadeID = :CIDADE AND bairroID = :BAIRRO AND cep = :CEP ORDER BY ID LIMIT 1"))
            .Param(QStringLiteral("TIPO"), tipoLogradouroID)
            .Param(QStringLiteral("LOG"), logradouro)
            .Param(QStringLiteral("CIDADE"), cidadeID)
            .Param(QStringLiteral("BAIRRO"), bairroID)
            .Param(QStringLiteral("CEP"), cep));
    return linhas.CountItem() > 0 ? linhas.GetItemList(1, QStringLiteral("ID")).toInt() : -1;
}

int LocalizarOuCriarEndereco(const TDadosEndereco &dados, QString *erro)
{
    // The failure paths below end here: the cause is logged, copied to erro when the caller gave
    // one, and turned into the -1 result.
    const auto falha = [erro](const QString &causa) {
        qCWarning(lcEndereco).noquote() << causa;
        if (erro)
            *erro = causa;
        return -1;
    };
    try {
        Transaction tr(Database::named(QStringLiteral("BD")));
        int bairroID = TBairro::LocalizarID(dados.CidadeID, dados.Bairro);
        // A new neighbourhood is saved first and its ID is read only after Salvar succeeded, as
        // the address row refers to it.
        if (bairroID < 0) {
            TBairro bairro;
            bairro.NomeBairro = dados.Bairro;
            bairro.CidadeID = dados.CidadeID;
            if (!bairro.Salvar())
                return falha(
                    QStringLiteral("Não foi possível gravar o bairro %1: %2").arg(dados.Bairro, bairro.UltimoErro()));
            bairroID = bairro.ID;
        }
        int enderecoID
            = TEndereco::LocalizarID(dados.TipoLogradouroID, dados.Logradouro, dados.CidadeID, bairroID, dados.CEP);
        if (enderecoID < 0) {
            TEndereco endereco;
            endereco.TipoLogradouroID = dados.TipoLogradouroID;
            endereco.Logradouro = dados.Logradouro;
            endereco.CidadeID = dados.CidadeID;
            endereco.BairroID = bairroID;
            endereco.CEP = dados.CEP;
            // Returning here skips the commit, so a neighbourhood saved just above is not
            // committed without its address.
            if (!endereco.Salvar())
                return falha(QStringLiteral("Não foi possível gravar o endereço %1: %2")
                                 .arg(dados.Logradouro, endereco.UltimoErro()));
            enderecoID = endereco.ID;
        }
        tr.commit();
        return enderecoID;
    } catch (const std::exception &e) {
        return falha(QStringLiteral("Falha ao localizar ou gravar o endereço: %1").arg(CausaErro(e)));
    }
}
