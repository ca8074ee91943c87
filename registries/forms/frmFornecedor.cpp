/*
 * Describes the supplier role to the generic person form through one configuration passed on
 * construction.
 */
#include "registries/forms/frmFornecedor.h"

#include "registries/uFornecedor.h"

TFormFornecedor::TFormFornecedor(QWidget *parent)
    : TFormCadGenPessoa(parent)
{
    Configurar(Configuracao());
}

// Static and independent of any form instance, so the role's settings can be had without opening
// the form.
TConfiguracaoPessoa TFormFornecedor::Configuracao()
{
    TConfiguracaoPessoa c;
    c.Nome = QStringLiteral("FormFornecedor");
    c.Titulo = QStringLiteral("Cadastro de Fornecedor");
    c.Descricao = QStringLiteral("Cadastra um fornecedor no sistema");
    c.Logo = QStringLiteral("imagem64_fornecedor");
    c.CriarEntidade = [](TCVTipoPessoa t) -> std::unique_ptr<TPessoa> {
        if (t == tpPF)
            return std::make_unique<TFornecedorPF>();
        return std::make_unique<TFornecedorPJ>();
    };
    // Each entry joins a caption, a role constant and the TPessoa member for that link; the
    // supplier role itself is left out.
    c.Vinculos = {{QStringLiteral("Cliente"), caCliente, &TPessoa::VinculoCliente},
                  {QStringLiteral("Fabricante"), caFabricante, &TPessoa::VinculoFabricante}};
    return c;
}
