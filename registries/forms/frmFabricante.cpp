/*
 * Describes the manufacturer role to the generic person form, which builds itself from this
 * configuration.
 */
#include "registries/forms/frmFabricante.h"

#include "registries/uFabricante.h"

TFormFabricante::TFormFabricante(QWidget *parent)
    : TFormCadGenPessoa(parent)
{
    Configurar(Configuracao());
}

TConfiguracaoPessoa TFormFabricante::Configuracao()
{
    TConfiguracaoPessoa c;
    c.Nome = QStringLiteral("FormFabricante");
    c.Titulo = QStringLiteral("Cadastro de Fabricante");
    c.Descricao = QStringLiteral("Cadastra o fabricante no sistema");
    c.Logo = QStringLiteral("imagem64_fabricante");
    // The entity class follows the person type: tpPF gives the natural person, anything else the
    // legal one.
    c.CriarEntidade = [](TCVTipoPessoa t) -> std::unique_ptr<TPessoa> {
        if (t == tpPF)
            return std::make_unique<TFabricantePF>();
        return std::make_unique<TFabricantePJ>();
    };
    // The roles a manufacturer may also have; its own role is left out.
    c.Vinculos = {{QStringLiteral("Cliente"), caCliente, &TPessoa::VinculoCliente},
                  {QStringLiteral("Fornecedor"), caFornecedor, &TPessoa::VinculoFornecedor}};
    return c;
}
