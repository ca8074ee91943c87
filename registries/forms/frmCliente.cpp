/*
 * Describes the client role to the generic person form, which does the rest of the work.
 */
#include "registries/forms/frmCliente.h"

#include "registries/uCliente.h"

TFormCliente::TFormCliente(QWidget *parent)
    : TFormCadGenPessoa(parent)
{
    Configurar(Configuracao());
}

TConfiguracaoPessoa TFormCliente::Configuracao()
{
    TConfiguracaoPessoa c;
    c.Nome = QStringLiteral("FormCliente");
    c.Titulo = QStringLiteral("Cadastro de Cliente");
    c.Descricao = QStringLiteral("Cadastra os clientes no sistema");
    c.Logo = QStringLiteral("imagem64_clientes");
    // Any type other than tpPF gives a legal person, so this never returns null.
    c.CriarEntidade = [](TCVTipoPessoa t) -> std::unique_ptr<TPessoa> {
        if (t == tpPF)
            return std::make_unique<TClientePF>();
        return std::make_unique<TClientePJ>();
    };
    // Lists the other roles a client may also have, each tied to its TPessoa member.
    c.Vinculos = {{QStringLiteral("Fabricante"), caFabricante, &TPessoa::VinculoFabricante},
                  {QStringLiteral("Fornecedor"), caFornecedor, &TPessoa::VinculoFornecedor}};
    return c;
}
