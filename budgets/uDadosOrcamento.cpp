/*
 * Turns the keys stored in a budget into the texts people read, with a database query for each
 * lookup. TextosRelatorioOrcamento gathers them for the report, relying on NomePessoa,
 * ObterCPFCNPJ and LerInfoContato, which also work on their own. A key that is not set gives an
 * empty text in the report rather than an error.
 */
#include "budgets/uDadosOrcamento.h"

#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/uKVSQL.h"
#include "registries/uPessoa.h"

namespace {

QString Descricao(const QString &Tabela, const QString &Coluna, int ID)
{
    // Keys of 0 or below mean nothing is chosen, so no query is made.
    if (ID <= 0)
        return QString();
    return TKVSQL::GetCampoUnico(Tabela, Coluna, QStringLiteral("ID"), QString::number(ID));
}

} // namespace

QString NomePessoa(int ID)
{
    return Descricao(QStringLiteral("tb_Pessoa"), QStringLiteral("nome"), ID);
}

QString ObterCPFCNPJ(int ClienteID, bool *Juridica)
{
    // Whatever is not a legal entity is looked up as an individual. Unlike NomePessoa this has no
    // check for an ID of 0 or below, so callers test it first.
    const bool pj = TPessoa::PFOuPJ(ClienteID) == tpPJ;
    if (Juridica)
        *Juridica = pj;
    // Both tables are searched by pessoaID, the person's key, not by their own ID.
    return TKVSQL::GetCampoUnico(pj ? QStringLiteral("tb_Pessoa_Juridica") : QStringLiteral("tb_Pessoa_Fisica"),
                                 pj ? QStringLiteral("cnpj") : QStringLiteral("cpf"), QStringLiteral("pessoaID"),
                                 QString::number(ClienteID));
}

TInfoContato LerInfoContato(const QString &Valor)
{
    TInfoContato c;
    TKVListItem linhas;
    // A 36-character value is an additional contact's guid; anything else is the client's own ID.
    if (Valor.size() == 36) {
        // The LEFT JOINs keep a contact whose operator, phone type or profession is not set; inner
        // joins would lose the contact altogether.
        linhas = TKVSQL::SQLComando(
            TClausulaSQL(
                QStringLiteral("SELECT CA.nome AS NOME, CA.email AS EMAIL, CA.ddNumero AS DD, CA.telefone AS TELEFONE, "
                               "OP.nomeOperadora AS OPERADORA, TT.descricaoTipo AS TIPO_TELEFONE, "
                               "PROF.nomeProfissao AS PROFISSAO FROM tb_ContatoAdicional CA "
                               "LEFT JOIN tb_Operadora OP ON OP.ID = CA.tipoOperadoraID "
                               "LEFT JOIN tb_Tipo_Telefone TT ON TT.ID = CA.tipoTelefoneID "
                               "LEFT JOIN tb_Profissao PROF ON PROF.ID = CA.profissaoID WHERE guid = :GUID"))
                .Param(QStringLiteral("GUID"), Valor));
        // Rows are counted from 1. An unknown guid finds no row and leaves every field empty.
        if (linhas.CountItem() > 0) {
            c.Nome = linhas.GetItemList(1, QStringLiteral("NOME"));
            c.Email = linhas.GetItemList(1, QStringLiteral("EMAIL"));
        }
    } else {
        // toInt gives 0 for a text that is no number, so "", "abc" and "-1" all end in an empty
        // contact.
        const int pessoa = Valor.toInt();
        if (pessoa <= 0)
            return c;
        linhas = TKVSQL::SQLComando(
            TClausulaSQL(QStringLiteral("SELECT TP.ddNumero AS DD, TP.telefone AS TELEFONE, "
                                        "TT.descricaoTipo AS TIPO_TELEFONE, OP.nomeOperadora AS OPERADORA "
                                        "FROM tb_Telefone_Pessoa TP "
                                        "LEFT JOIN tb_Operadora OP ON OP.ID = TP.tipoOperadoraID "
                                        "LEFT JOIN tb_Tipo_Telefone TT ON TT.ID = TP.tipoTelefoneID "
                                        "WHERE TP.pessoaID = :ID ORDER BY TP.ID LIMIT 1"))
                .Param(QStringLiteral("ID"), pessoa));
        // Name and e-mail are read apart from the phone, so a client without any phone still has
        // both.
        c.Nome = NomePessoa(pessoa);
        c.Email = Descricao(QStringLiteral("tb_Pessoa"), QStringLiteral("email"), pessoa);
    }
    if (linhas.CountItem() == 0)
        return c;
    // Both queries use the same aliases for these four columns, which lets one block serve either
    // kind of contact; keep them equal.
    c.DD = linhas.GetItemList(1, QStringLiteral("DD"));
    c.Telefone = linhas.GetItemList(1, QStringLiteral("TELEFONE"));
    c.TipoTelefone = linhas.GetItemList(1, QStringLiteral("TIPO_TELEFONE"));
    c.Operadora = linhas.GetItemList(1, QStringLiteral("OPERADORA"));
    return c;
}

TTextosRelatorioOrcamento TextosRelatorioOrcamento(const TOrcamentoDocumento &Documento)
{
    const TOrcamento &o = Documento.Orcamento;
    TTextosRelatorioOrcamento t;
    t.Cliente = NomePessoa(o.ClienteID);
    // This test stands in for the one ObterCPFCNPJ does not make.
    if (o.ClienteID > 0)
        t.CPFCNPJ = ObterCPFCNPJ(o.ClienteID);
    // Only a contact of the budget's client is printed, as the editor offers no other.
    if (!o.ContatoAdicional.isEmpty() && o.ContatoAdicional != QLatin1String("-1")) {
        // For an empty value or "-1" the four contact texts stay empty.
        const TInfoContato c = LerInfoContato(o.ContatoAdicional);
        t.Contato = c.Nome;
        t.DD = c.DD;
        t.Telefone = c.Telefone;
        t.Email = c.Email;
    }
    // The delivery term is a key of tb_ValidadeDias.
    t.PrazoEntrega = Descricao(QStringLiteral("tb_ValidadeDias"), QStringLiteral("descricaoValidade"), o.PrazoEntregaID);
    t.CondicaoPagamento
        = Descricao(QStringLiteral("tb_Condicao_Pagamento"), QStringLiteral("descricaoPagamento"), o.PagamentoID);
    t.Responsavel = NomePessoa(o.FuncionarioRespOrcID).toUpper(); // as the editor's field shows it
    // The seller's name keeps its stored case, unlike the responsible employee's.
    t.Vendedor = NomePessoa(o.VendedorRespID);
    return t;
}
