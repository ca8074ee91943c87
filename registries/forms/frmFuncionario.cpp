/*
 * Describes the employee role to the generic person form; unlike a role open to both person types,
 * it creates an entity for tpPF only.
 */
#include "registries/forms/frmFuncionario.h"

#include "registries/uFuncionario.h"

TFormFuncionario::TFormFuncionario(QWidget *parent)
    : TFormCadGenPessoa(parent)
{
    Configurar(Configuracao());
}

TConfiguracaoPessoa TFormFuncionario::Configuracao()
{
    TConfiguracaoPessoa c;
    c.Nome = QStringLiteral("FormFuncionario");
    c.Titulo = QStringLiteral("Cadastro de Funcionário");
    c.Descricao = QStringLiteral("Cadastra um funcionário no sistema");
    c.Logo = QStringLiteral("imagem64_funcionario");
    c.CadTipoForm = caFuncionario;
    // Whoever calls this with another type gets null and must not dereference the result.
    c.CriarEntidade = [](TCVTipoPessoa t) -> std::unique_ptr<TPessoa> {
        if (t == tpPF)
            return std::make_unique<TFuncionario>();
        return nullptr; // employees are natural persons only
    };
    c.ContatosAdicionais = false;
    return c;
}
