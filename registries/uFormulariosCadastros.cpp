#include "registries/uFormulariosCadastros.h"

#include "core/forms/uComandosPrincipal.h"
#include "core/uAdminMaster.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "registries/forms/frmAgenda.h"
#include "registries/forms/frmCEP.h"
#include "registries/forms/frmCadAdminMaster.h"
#include "registries/forms/frmCadBancos.h"
#include "registries/forms/frmCadCategoria.h"
#include "registries/forms/frmCadDescricaoConta.h"
#include "registries/forms/frmCadEmpresa.h"
#include "registries/forms/frmCadFormaPagamento.h"
#include "registries/forms/frmCadNacionalidade.h"
#include "registries/forms/frmCadOperadora.h"
#include "registries/forms/frmCadPais.h"
#include "registries/forms/frmCadPrazoEntrega.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/forms/frmCadProfissao.h"
#include "registries/forms/frmCadTipoTelefone.h"
#include "registries/forms/frmCadUnidadeMedida.h"
#include "registries/forms/frmCliente.h"
#include "registries/forms/frmFabricante.h"
#include "registries/forms/frmFornecedor.h"
#include "registries/forms/frmFuncionario.h"
#include "registries/forms/frmListagemClientes.h"
#include "registries/forms/frmListagemFabricantes.h"
#include "registries/forms/frmListagemFornecedores.h"
#include "registries/forms/frmListagemFuncionarios.h"
#include "registries/forms/frmListagemProdutos.h"
#include "registries/forms/frmListagemServicos.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uParamCadastroPessoa.h"
#include "registries/forms/uSeletorEndereco.h"

namespace {

// A person's record form of one role, opened by the lists with its typed parameters.
template<class TForm> void RegistrarCadastroPessoa(const QString &nome)
{
    RegistrarFormulario<TForm, TParamCadastroPessoa>(
        nome,
        [](TForm &f, const TParamCadastroPessoa &p) {
            f.Status = TCVModoSalvar(p.Status);
            f.IDPessoa = p.IDPessoa;
            f.TipoPessoaSelecionada = p.TipoPessoaSelecionada;
        },
        [](const TForm &f, TParamCadastroPessoa &p) {
            p.RegistroAlterado = f.RegistroAlterado;
            p.IDPessoa = f.IDPessoa;
        });
}

// A table form opened by the "+" beside a lookup combo: it takes the ids the opener's unsaved rows
// still use, which it must not let the user delete.
template<class TForm> void RegistrarCadastroAuxiliar(const QString &nome)
{
    RegistrarFormulario<TForm, TParamCadastroAuxiliar>(
        nome, [](TForm &f, const TParamCadastroAuxiliar &p) { f.ItensIDAdicionais = p.ItensIDAdicionais; });
}

} // namespace

void RegistrarFormulariosCadastros()
{
    RegistrarCadastroPessoa<TFormCliente>(QStringLiteral("TFormCliente"));
    RegistrarCadastroPessoa<TFormFornecedor>(QStringLiteral("TFormFornecedor"));
    RegistrarCadastroPessoa<TFormFabricante>(QStringLiteral("TFormFabricante"));
    RegistrarCadastroPessoa<TFormFuncionario>(QStringLiteral("TFormFuncionario"));
    RegistrarFormulario<TFormCadAdminMaster>(QStringLiteral("TFormCadAdminMaster"));
    RegistrarFormulario<TFormCadEmpresa, TParamCadEmpresa>(
        QStringLiteral("TFormCadEmpresa"), [](TFormCadEmpresa &f, const TParamCadEmpresa &p) {
            f.TipoPessoaSelecionada = TCVTipoPessoa(p.TipoPessoaSelecionada);
        });
    RegistrarFormulario<TFormCEP, TEnderecoEscolhido>(
        QStringLiteral("TFormCEP"), [](TFormCEP &, const TEnderecoEscolhido &) {},
        [](const TFormCEP &f, TEnderecoEscolhido &e) { e = f.Endereco; });
    RegistrarFormulario<TFormListagemClientes>(QStringLiteral("TFormListagemClientes"));
    RegistrarFormulario<TFormListagemFornecedores>(QStringLiteral("TFormListagemFornecedores"));
    RegistrarFormulario<TFormListagemFabricantes>(QStringLiteral("TFormListagemFabricantes"));
    RegistrarFormulario<TFormListagemFuncionario>(QStringLiteral("TFormListagemFuncionario"));
    RegistrarFormulario<TFormListagemProdutos>(QStringLiteral("TFormListagemProdutos"));
    // A new product, for the editors of a later layer that offer to register one.
    RegistrarFormulario<TFormCadProduto>(QStringLiteral("TFormCadProduto"));
    RegistrarFormulario<TFormListagemServicos>(QStringLiteral("TFormListagemServicos"));
    RegistrarFormulario<TFormAgenda>(QStringLiteral("TFormAgenda"));
    DefinirCadastroAdminMaster([](QWidget *pai) {
        TFormCadAdminMaster form(pai);
        return ExecutarModal(form) == QDialog::Accepted;
    });

    // The tables behind the person forms' "+" buttons (uCombosAuxiliares.h), with the ids in use.
    RegistrarCadastroAuxiliar<TFormCadBanco>(QStringLiteral("TFormCadBanco"));
    RegistrarCadastroAuxiliar<TFormCadNacionalidade>(QStringLiteral("TFormCadNacionalidade"));
    RegistrarCadastroAuxiliar<TFormCadOperadora>(QStringLiteral("TFormCadOperadora"));
    RegistrarCadastroAuxiliar<TFormCadProfissao>(QStringLiteral("TFormCadProfissao"));
    RegistrarCadastroAuxiliar<TFormCadTipoTelefone>(QStringLiteral("TFormCadTipoTelefone"));
    // The other lookup tables without parameters. Their openers (product and budget forms) and
    // those of the states and cities of a chosen parent include them and set their members.
    RegistrarFormulario<TFormCadCategoria>(QStringLiteral("TFormCadCategoria"));
    RegistrarFormulario<TFormCadDescricaoConta>(QStringLiteral("TFormCadDescricaoConta"));
    RegistrarFormulario<TFormCadFormaPagamento>(QStringLiteral("TFormCadFormaPagamento"));
    RegistrarFormulario<TFormCadPais>(QStringLiteral("TFormCadPais"));
    RegistrarFormulario<TFormCadPrazoEntrega>(QStringLiteral("TFormCadPrazoEntrega"));
    RegistrarFormulario<TFormCadUnidadeMedida>(QStringLiteral("TFormCadUnidadeMedida"));
}
