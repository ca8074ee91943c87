/*
 * Maps the company record to its table and saves it together with its phones, accounts and
 * documents. GravarMontadora writes the company row first, then empties the three child tables and
 * inserts the given rows again, all inside one Transaction. The commit comes only after every step
 * has succeeded; any other outcome leaves the transaction uncommitted and ends in the shared
 * failure code at the bottom.
 */
#include "core/uMontadoraQD.h"

#include "core/uErros.h"
#include "core/uLog.h"
#include "platform/Database.h"

KVORM_REGISTRAR_ENTIDADE(TMontadoraQD)

const TEntidade &TMontadoraQD::Definicao()
{
    using M = TMontadoraQD;
    static const TEntidade d
        = TEntidade::Classe<M>(QStringLiteral("TMontadoraQD"))
              .Tabela(QStringLiteral("tb_Montadora_Quadro"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &M::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("DataCadastro"), &M::DataCadastro, QStringLiteral("dataCadastro"))
              .Campo(QStringLiteral("NomeFantasia"), &M::NomeFantasia, QStringLiteral("nomeFantasia"))
              .Campo(QStringLiteral("RazaoSocial"), &M::RazaoSocial, QStringLiteral("razaoSocial"))
              .Campo(QStringLiteral("CNPJ"), &M::CNPJ, QStringLiteral("cnpj"))
              .Campo(QStringLiteral("InscricaoMunicipal"), &M::InscricaoMunicipal, QStringLiteral("inscricaoMunicipal"))
              .Campo(QStringLiteral("InscricaoEstadual"), &M::InscricaoEstadual, QStringLiteral("inscricaoEstadual"))
              .Campo(QStringLiteral("RespNome"), &M::RespNome, QStringLiteral("respNome"))
              .Campo(QStringLiteral("RespEmail"), &M::RespEmail, QStringLiteral("respEmail"))
              .Campo(QStringLiteral("RespCargoID"), &M::RespCargoID, QStringLiteral("respCargoID"))
              .Campo(QStringLiteral("RespDD"), &M::RespDD, QStringLiteral("respDD"))
              .Campo(QStringLiteral("RespOperadoraID"), &M::RespOperadoraID, QStringLiteral("respOperadoraID"))
              .Campo(QStringLiteral("RespTipoTelefoneID"), &M::RespTipoTelefoneID, QStringLiteral("respTipoTelefoneID"))
              .Campo(QStringLiteral("RespTelefone"), &M::RespTelefone, QStringLiteral("respTelefone"))
              .Campo(QStringLiteral("RespObs"), &M::RespObs, QStringLiteral("respObs"))
              .Campo(QStringLiteral("Observacao"), &M::Observacao, QStringLiteral("observacao"))
              .Campo(QStringLiteral("EnderecoID"), &M::EnderecoID, QStringLiteral("enderecoID"))
              .Campo(QStringLiteral("NumeroEndereco"), &M::NumeroEndereco, QStringLiteral("numeroEndereco"))
              .Campo(QStringLiteral("ComplementoEndereco"), &M::ComplementoEndereco,
                     QStringLiteral("complementoEndereco"))
              .Campo(QStringLiteral("Site"), &M::Site, QStringLiteral("site"))
              .Campo(QStringLiteral("Email"), &M::Email, QStringLiteral("email"))
              .Campo(QStringLiteral("Facebook"), &M::Facebook, QStringLiteral("facebook"))
              .Campo(QStringLiteral("Skype"), &M::Skype, QStringLiteral("skype"));
    return d;
}

namespace {

// Inserts every row; false (with the entity's cause) on the first that fails.
template<class T> bool Inserir(QVector<T> linhas, QString &causa)
{
    // The list is taken by value because saving changes the rows; the caller's copies keep the
    // keys they had.
    for (T &linha : linhas) {
        // A row may carry the key of a record just deleted. Key 0 makes it a new record, so a
        // phone loaded with key 7 may be stored under another one.
        linha.ID = 0;
        if (!linha.Salvar(false)) {
            causa = linha.UltimoErro();
            return false;
        }
    }
    return true;
}

} // namespace

bool GravarMontadora(TMontadoraQD &empresa, const TSatelitesMontadora &satelites)
{
    // Noted before saving, because a successful Salvar puts the new key into empresa.ID and the
    // test would then no longer tell an insert from an update.
    const bool novo = empresa.ID == 0;
    QString causa;
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        // Declared inside the try block, so leaving the block without commit ends the transaction
        // before the failure code below runs.
        Transaction tr(db);
        bool ok = novo ? empresa.Salvar(false) : empresa.Atualizar(false);
        if (!ok)
            causa = empresa.UltimoErro();
        if (ok) {
            // No WHERE clause: the child tables belong to the one company and are emptied whole.
            // An empty list in satelites therefore removes all rows of that kind.
            db.exec(QStringLiteral("DELETE FROM tb_Telefone_Montadora; DELETE FROM tb_DocDigitalizado_Montadora;"
                                   " DELETE FROM tb_Conta_Bancaria_Montadora;"));
            // The chain stops at the first list that fails, so causa keeps the reason of that row.
            ok = Inserir(satelites.Telefones, causa) && Inserir(satelites.Contas, causa)
                && Inserir(satelites.Documentos, causa);
        }
        if (ok) {
            tr.commit();
            return true;
        }
    } catch (const std::exception &e) {
        // Errors thrown by the database arrive here instead of through ok, and then share the
        // failure path below.
        causa = CausaErro(e);
    }
    // A new row that was rolled back has no key.
    if (novo)
        empresa.ID = 0;
    RegistrarFalha(lcCore(), QStringLiteral("Gravação dos dados da empresa"), causa);
    return false;
}
