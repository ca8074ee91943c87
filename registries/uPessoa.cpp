/*
 * Maps tb_Pessoa and answers questions about a person from the ID alone, without loading a
 * TPessoa. The role methods get a table name from TabelaPapel, stop when it is empty, and then
 * count through Total or write through ExecutarPapel. ListarTelefones and TipoClassificacao read
 * joined rows and leave the wording to LinhaTelefone and TextoClassificacao, which touch no
 * database. Apart from the entity definition, nothing here is kept between calls.
 */
#include "registries/uPessoa.h"

#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "platform/Database.h"

KVORM_REGISTRAR_ENTIDADE(TPessoa)

const TEntidade &TPessoa::Definicao()
{
    // Built on the first call and then shared; the natural-person and legal-person definitions
    // take it as their base. Each Tamanho belongs to the Campo just before it, so a field inserted
    // between the two would take over the length.
    static const TEntidade d
        = TEntidade::Classe<TPessoa>(QStringLiteral("TPessoa"))
              .Tabela(QStringLiteral("tb_Pessoa"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TPessoa::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Ativo"), &TPessoa::Ativo, QStringLiteral("ativo"))
              .Campo(QStringLiteral("TipoPessoa"), &TPessoa::TipoPessoa, QStringLiteral("tipoPessoa"))
              .Campo(QStringLiteral("DataHoraAlteracao"), &TPessoa::DataHoraAlteracao,
                     QStringLiteral("dataHoraAlteracao"))
              .Campo(QStringLiteral("DataCadastro"), &TPessoa::DataCadastro, QStringLiteral("dataCadastro"))
              .Campo(QStringLiteral("Nome"), &TPessoa::Nome, QStringLiteral("nome"), true)
              // A company's registered name takes up to 150 characters; persons share the column.
              .Tamanho(150)
              .Campo(QStringLiteral("EnderecoID"), &TPessoa::EnderecoID, QStringLiteral("enderecoID"))
              .Campo(QStringLiteral("NumeroEndereco"), &TPessoa::NumeroEndereco, QStringLiteral("numeroEndereco"))
              .Tamanho(10)
              .Campo(QStringLiteral("ComplementoEndereco"), &TPessoa::ComplementoEndereco,
                     QStringLiteral("complementoEndereco"))
              .Tamanho(60)
              .Campo(QStringLiteral("Facebook"), &TPessoa::Facebook, QStringLiteral("facebook"))
              .Tamanho(255)
              .Campo(QStringLiteral("Site"), &TPessoa::Site, QStringLiteral("site"))
              .Tamanho(255)
              .Campo(QStringLiteral("Email"), &TPessoa::Email, QStringLiteral("email"))
              // The longest address mail can carry.
              .Tamanho(254)
              .Campo(QStringLiteral("Skype"), &TPessoa::Skype, QStringLiteral("skype"))
              .Campo(QStringLiteral("Observacao"), &TPessoa::Observacao, QStringLiteral("observacao"))
              .Campo(QStringLiteral("FuncRespID"), &TPessoa::FuncRespID, QStringLiteral("funcRespPesID"))
              .Campo(QStringLiteral("MostrarAgenda"), &TPessoa::MostrarAgenda, QStringLiteral("mostrarAgenda"));
    return d;
}

// The names returned here are fixed literals, which is what lets the role methods join them into
// SQL text; a table name cannot be bound as a parameter the way the ID is.
QString TPessoa::TabelaPapel(TTipoCad Tipo)
{
    switch (Tipo) {
    case caFornecedor:
        return QStringLiteral("tb_Fornecedor");
    case caCliente:
        return QStringLiteral("tb_Cliente");
    case caFuncionario:
        return QStringLiteral("tb_Funcionario");
    case caFabricante:
        return QStringLiteral("tb_Fabricante");
    case caEmpresa:
        break;
    }
    // Empty text is the signal the role methods test before composing a statement. A new kind of
    // TTipoCad ends here too until it gets its own case.
    return QString();
}

namespace {

// The summed TOTAL of a count statement with the person bound as :ID.
int Total(const QString &sql, int IDPessoa)
{
    const TKVListItem r = TKVSQL::SQLComando(TClausulaSQL(sql).Param(QStringLiteral("ID"), IDPessoa));
    int total = 0;
    // Items are numbered from 1, hence the <=. A result without rows leaves the total at 0.
    for (int i = 1; i <= r.CountItem(); ++i)
        total += r.GetItemList(i, QStringLiteral("TOTAL")).toInt();
    return total;
}

// Runs a write on a role table; false on any error of the engine, whose cause is kept.
bool ExecutarPapel(const QString &sql, int IDPessoa)
{
    // Only the exception decides the answer: the number of rows the statement touched is not
    // looked at.
    try {
        TKVSQL::SQLComando(TClausulaSQL(sql).Param(QStringLiteral("ID"), IDPessoa));
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("Papel da pessoa %1").arg(IDPessoa), CausaErro(e));
        return false;
    }
    return true;
}

// One column of the person's tb_Pessoa row; empty text when there is no such person.
QString CampoPessoa(const QString &coluna, int IDPessoa)
{
    return TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), coluna, QStringLiteral("ID"), QString::number(IDPessoa));
}

} // namespace

bool TPessoa::AdicionarComo(int IDPessoa, TTipoCad Tipo)
{
    const QString tabela = TabelaPapel(Tipo);
    if (tabela.isEmpty())
        return false;
    // Holding the role already counts as success, so calling twice leaves one role row and answers
    // true both times.
    if (VinculadoComo(IDPessoa, Tipo))
        return true;
    return ExecutarPapel(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (pessoaID) VALUES(:ID)"), IDPessoa);
}

bool TPessoa::RemoverComo(int IDPessoa, TTipoCad Tipo)
{
    const QString tabela = TabelaPapel(Tipo);
    if (tabela.isEmpty())
        return false;
    // Also true when the person did not hold the role, because a DELETE that matches no row is no
    // error. Only the role row is addressed; the tb_Pessoa row is another table's.
    return ExecutarPapel(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE pessoaID = :ID"), IDPessoa);
}

bool TPessoa::VinculadoComo(int IDPessoa, TTipoCad Tipo)
{
    const QString tabela = TabelaPapel(Tipo);
    if (tabela.isEmpty())
        return false;
    // For caCliente and ID 7 this counts the tb_Cliente rows whose pessoaID is 7: one row gives
    // true, none gives false.
    return Total(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM ") + tabela + QStringLiteral(" WHERE pessoaID = :ID"),
                 IDPessoa)
        > 0;
}

// Looks at use, not at the role: clienteID holds the tb_Pessoa ID, so the answer does not depend
// on a tb_Cliente row. VinculadoComo is the test for the role itself.
bool TPessoa::VinculoCliente(int IDPessoa)
{
    return Total(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Orcamento WHERE clienteID = :ID"), IDPessoa) > 0;
}

// Reads the same table as VinculoFornecedor through another column, so a product whose
// manufacturer is also its supplier makes both answer true.
bool TPessoa::VinculoFabricante(int IDPessoa)
{
    return Total(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Prod_Servico WHERE fabricanteID = :ID"), IDPessoa)
        > 0;
}

bool TPessoa::VinculoFornecedor(int IDPessoa)
{
    return Total(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Prod_Servico WHERE fornecedorID = :ID"), IDPessoa)
        > 0;
}

bool TPessoa::PessoaAtiva(int IDPessoa)
{
    // An unknown person reads as empty text, which toInt turns into 0, so the answer is false.
    return CampoPessoa(QStringLiteral("ativo"), IDPessoa).toInt() == 1;
}

TCVTipoPessoa TPessoa::PFOuPJ(int IDPessoa)
{
    // The comparison is case-sensitive: "pf" gives tpPJ, as does the empty text of an unknown
    // person.
    return CampoPessoa(QStringLiteral("tipoPessoa"), IDPessoa) == QLatin1String("PF") ? tpPF : tpPJ;
}

QString TPessoa::ListarTelefones(int IDPessoa)
{
    // The inner joins keep a phone only when both its type and its operator exist. Ordering by the
    // phone's ID keeps the list the same from call to call.
    const TKVListItem r = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT TP.ddNumero AS DD, TP.telefone AS TELEFONE, OP.nomeOperadora AS OPERADORA,"
                                    " TT.descricaoTipo AS DESCRICAO FROM \"tb_Telefone_Pessoa\" TP"
                                    " INNER JOIN \"tb_Tipo_Telefone\" TT ON TT.ID = TP.tipoTelefoneID"
                                    " INNER JOIN \"tb_Operadora\" OP ON OP.ID = TP.tipoOperadoraID"
                                    " WHERE TP.pessoaID = :PESSOA_ID ORDER BY TP.ID"))
            .Param(QStringLiteral("PESSOA_ID"), IDPessoa));
    QString texto;
    for (int i = 1; i <= r.CountItem(); ++i)
        texto += LinhaTelefone(r.GetItemList(i, QStringLiteral("DD")), r.GetItemList(i, QStringLiteral("TELEFONE")),
                               r.GetItemList(i, QStringLiteral("OPERADORA")),
                               r.GetItemList(i, QStringLiteral("DESCRICAO")));
    return texto;
}

QString TPessoa::LinhaTelefone(const QString &DD, const QString &Telefone, const QString &Operadora,
                               const QString &Tipo)
{
    // The four texts go into one arg call, which replaces all markers in a single pass; with
    // chained calls, a "%1" inside a value could be replaced as well. "11", "55550100", "ABC" and
    // "CELULAR" give "(11) 55550100 - ABC (CELULAR)" and a line break.
    return QStringLiteral("(%1) %2 - %3 (%4)\n").arg(DD, Telefone, Operadora, Tipo);
}

QString TPessoa::TipoClassificacao(int IDPessoa)
{
    // Left joins keep the person's row whatever roles are missing; an inner join would drop anyone
    // not holding all four. Should a role table hold several rows for the person, the join would
    // repeat the person, and LIMIT 1 still leaves one row to read.
    const TKVListItem r = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT PESSOA.ID AS ID, CLIENTE.ID AS CLIENTE_ID, FORNECEDOR.ID AS FORNECEDOR_ID,"
                                    " FUNCIONARIO.ID AS FUNCIONARIO_ID, FABRICANTE.ID AS FABRICANTE_ID"
                                    " FROM \"tb_Pessoa\" PESSOA"
                                    " LEFT JOIN \"tb_Cliente\" CLIENTE ON CLIENTE.pessoaID = PESSOA.ID"
                                    " LEFT JOIN \"tb_Fornecedor\" FORNECEDOR ON FORNECEDOR.pessoaID = PESSOA.ID"
                                    " LEFT JOIN \"tb_Funcionario\" FUNCIONARIO ON FUNCIONARIO.pessoaID = PESSOA.ID"
                                    " LEFT JOIN \"tb_Fabricante\" FABRICANTE ON FABRICANTE.pessoaID = PESSOA.ID"
                                    " WHERE PESSOA.ID = :ID LIMIT 1"))
            .Param(QStringLiteral("ID"), IDPessoa));
    // No row means no such person. A person without roles does have a row, but ends with the same
    // empty text.
    if (r.CountItem() == 0)
        return QString();
    // A NULL id (role not held) reads as empty text.
    const auto tem = [&r](const char *campo) { return !r.GetItemList(1, QString::fromLatin1(campo)).isEmpty(); };
    return TextoClassificacao(tem("FABRICANTE_ID"), tem("FORNECEDOR_ID"), tem("CLIENTE_ID"), tem("FUNCIONARIO_ID"));
}

QString TPessoa::TextoClassificacao(bool Fabricante, bool Fornecedor, bool Cliente, bool Funcionario)
{
    // The order of the tests is the order of the lines. A supplier who is also a client gives
    // "FORNECEDOR\nCLIENTE\n", with a line break after the last role too.
    QString texto;
    if (Fabricante)
        texto += QStringLiteral("FABRICANTE\n");
    if (Fornecedor)
        texto += QStringLiteral("FORNECEDOR\n");
    if (Cliente)
        texto += QStringLiteral("CLIENTE\n");
    if (Funcionario)
        texto += QStringLiteral("FUNCIONÁRIO\n");
    return texto;
}
