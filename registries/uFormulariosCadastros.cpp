#include "registries/uFormulariosCadastros.h"

#include "core/uAdminMaster.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "registries/forms/frmCadAdminMaster.h"
#include "registries/forms/frmListagemClientes.h"
#include "registries/forms/frmListagemFabricantes.h"
#include "registries/forms/frmListagemFornecedores.h"
#include "registries/forms/frmListagemFuncionarios.h"

void RegistrarFormulariosCadastros()
{
    RegistrarFormulario<TFormCadAdminMaster>(QStringLiteral("TFormCadAdminMaster"));
    RegistrarFormulario<TFormListagemClientes>(QStringLiteral("TFormListagemClientes"));
    RegistrarFormulario<TFormListagemFornecedores>(QStringLiteral("TFormListagemFornecedores"));
    RegistrarFormulario<TFormListagemFabricantes>(QStringLiteral("TFormListagemFabricantes"));
    RegistrarFormulario<TFormListagemFuncionario>(QStringLiteral("TFormListagemFuncionario"));
    DefinirCadastroAdminMaster([](QWidget *pai) {
        TFormCadAdminMaster form(pai);
        return ExecutarModal(form) == QDialog::Accepted;
    });
}
