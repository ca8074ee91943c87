#include "registries/uFormulariosCadastros.h"

#include "core/uAdminMaster.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "registries/forms/frmCEP.h"
#include "registries/forms/frmCadAdminMaster.h"
#include "registries/forms/frmCadBancos.h"
#include "registries/forms/frmCadCategoria.h"
#include "registries/forms/frmCadDescricaoConta.h"
#include "registries/forms/frmCadFormaPagamento.h"
#include "registries/forms/frmCadNacionalidade.h"
#include "registries/forms/frmCadOperadora.h"
#include "registries/forms/frmCadPais.h"
#include "registries/forms/frmCadPrazoEntrega.h"
#include "registries/forms/uSeletorEndereco.h"
#include "registries/forms/frmCadProfissao.h"
#include "registries/forms/frmCadTipoTelefone.h"
#include "registries/forms/frmCadUnidadeMedida.h"
#include "registries/forms/frmListagemClientes.h"
#include "registries/forms/frmListagemFabricantes.h"
#include "registries/forms/frmListagemFornecedores.h"
#include "registries/forms/frmListagemFuncionarios.h"

void RegistrarFormulariosCadastros()
{
    RegistrarFormulario<TFormCadAdminMaster>(QStringLiteral("TFormCadAdminMaster"));
    RegistrarFormulario<TFormCEP, TEnderecoEscolhido>(
        QStringLiteral("TFormCEP"), [](TFormCEP &, const TEnderecoEscolhido &) {},
        [](const TFormCEP &f, TEnderecoEscolhido &e) { e = f.Endereco; });
    RegistrarFormulario<TFormListagemClientes>(QStringLiteral("TFormListagemClientes"));
    RegistrarFormulario<TFormListagemFornecedores>(QStringLiteral("TFormListagemFornecedores"));
    RegistrarFormulario<TFormListagemFabricantes>(QStringLiteral("TFormListagemFabricantes"));
    RegistrarFormulario<TFormListagemFuncionario>(QStringLiteral("TFormListagemFuncionario"));
    DefinirCadastroAdminMaster([](QWidget *pai) {
        TFormCadAdminMaster form(pai);
        return ExecutarModal(form) == QDialog::Accepted;
    });

    // The lookup tables without parameters. Their openers (person, product and budget forms) and
    // those of the states and cities of a chosen parent include them and set their members.
    RegistrarFormulario<TFormCadBanco>(QStringLiteral("TFormCadBanco"));
    RegistrarFormulario<TFormCadCategoria>(QStringLiteral("TFormCadCategoria"));
    RegistrarFormulario<TFormCadDescricaoConta>(QStringLiteral("TFormCadDescricaoConta"));
    RegistrarFormulario<TFormCadFormaPagamento>(QStringLiteral("TFormCadFormaPagamento"));
    RegistrarFormulario<TFormCadNacionalidade>(QStringLiteral("TFormCadNacionalidade"));
    RegistrarFormulario<TFormCadOperadora>(QStringLiteral("TFormCadOperadora"));
    RegistrarFormulario<TFormCadPais>(QStringLiteral("TFormCadPais"));
    RegistrarFormulario<TFormCadPrazoEntrega>(QStringLiteral("TFormCadPrazoEntrega"));
    RegistrarFormulario<TFormCadProfissao>(QStringLiteral("TFormCadProfissao"));
    RegistrarFormulario<TFormCadTipoTelefone>(QStringLiteral("TFormCadTipoTelefone"));
    RegistrarFormulario<TFormCadUnidadeMedida>(QStringLiteral("TFormCadUnidadeMedida"));
}
