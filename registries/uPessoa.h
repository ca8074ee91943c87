#pragma once

#include "core/uFuncoes.h"
#include "core/uKVORM.h"
#include "registries/uTiposPessoa.h"

#include <QDate>
#include <QString>

// A party the system knows: one tb_Pessoa row, extended by one natural-person or legal-person
// row and one row per role the person holds. Every reference to a person holds its tb_Pessoa ID.
class TPessoa : public TKVORM
{
public:
    int ID = 0;
    bool Ativo = true;
    QString TipoPessoa = QStringLiteral("PF");
    QString DataHoraAlteracao;
    QDate DataCadastro = DataZero();
    QString Nome; // name of a PF, company name of a PJ
    int EnderecoID = 0;
    QString NumeroEndereco;
    QString ComplementoEndereco;
    QString Facebook;
    QString Site;
    QString Email;
    QString Skype;
    QString Observacao;
    int FuncRespID = 0; // employee who last saved the record
    bool MostrarAgenda = false;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Roles by person id. AdicionarComo adds the bare role row unless the person already holds
    // it; AdicionarComo and RemoverComo answer false when the statement failed (or for a kind
    // without a role table). The others let engine errors through.
    static bool AdicionarComo(int IDPessoa, TTipoCad Tipo);
    static bool RemoverComo(int IDPessoa, TTipoCad Tipo);
    static bool VinculadoComo(int IDPessoa, TTipoCad Tipo);
    // Whether the person is the client of a budget, the manufacturer or supplier of a product.
    static bool VinculoCliente(int IDPessoa);
    static bool VinculoFabricante(int IDPessoa);
    static bool VinculoFornecedor(int IDPessoa);

    static bool PessoaAtiva(int IDPessoa);
    // tpPJ unless the stored kind is exactly "PF" (also when the person does not exist).
    static TCVTipoPessoa PFOuPJ(int IDPessoa);
    // "(DD) phone - carrier (type)" per phone, each line ending in a line break.
    static QString ListarTelefones(int IDPessoa);
    // One line of ListarTelefones.
    static QString LinhaTelefone(const QString &DD, const QString &Telefone, const QString &Operadora,
                                 const QString &Tipo);
    // The roles held, one per line in the order FABRICANTE, FORNECEDOR, CLIENTE, FUNCIONÁRIO.
    static QString TipoClassificacao(int IDPessoa);
    static QString TextoClassificacao(bool Fabricante, bool Fornecedor, bool Cliente, bool Funcionario);

    // The role table of a role; empty for caEmpresa.
    static QString TabelaPapel(TTipoCad Tipo);
};

// The references that forbid deleting a person, in checking order, added to a declaration.
template<class T> TEntidade::Construtor<T> ReferenciasPessoa(TEntidade::Construtor<T> &&c)
{
    return std::move(c)
        .Relacionamento(QStringLiteral("tb_Prod_Servico"), QStringLiteral("fabricanteID"))
        .Relacionamento(QStringLiteral("tb_Prod_Servico"), QStringLiteral("fornecedorID"))
        .Relacionamento(QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("pessoaID"))
        .Relacionamento(QStringLiteral("tb_Contas_Pagar"), QStringLiteral("beneficiarioID"))
        .Relacionamento(QStringLiteral("tb_Contas_Receber"), QStringLiteral("pagadorID"))
        .Relacionamento(QStringLiteral("tb_AdminMaster"), QStringLiteral("pessoaID"))
        .Relacionamento(QStringLiteral("tb_Orcamento"), QStringLiteral("funcRespOrcID"))
        .Relacionamento(QStringLiteral("tb_Orcamento"), QStringLiteral("clienteID"));
}

// Start of a role class's declaration: its role table under the person, the person tables it
// shares the key with (tb_Pessoa and Base's PF or PJ table) and the references above.
template<class T, class Base> TEntidade::Construtor<T> DeclararPapel(const QString &classe, const QString &tabela)
{
    return ReferenciasPessoa(
        TEntidade::Classe<T>(classe, Base::Definicao())
            .Tabela(tabela, QStringLiteral("ID"), QStringLiteral("tb_Pessoa"), QStringLiteral("pessoaID"))
            .Associacao(QStringLiteral("tb_Pessoa"))
            .Associacao(Base::Definicao().Tabela().NomeTabela));
}
