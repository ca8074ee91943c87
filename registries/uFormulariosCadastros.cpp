#include "registries/uFormulariosCadastros.h"

#include "core/uAdminMaster.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "registries/forms/frmCEP.h"
#include "registries/forms/frmCadAdminMaster.h"

void RegistrarFormulariosCadastros()
{
    RegistrarFormulario<TFormCadAdminMaster>(QStringLiteral("TFormCadAdminMaster"));
    RegistrarFormulario<TFormCEP>(QStringLiteral("TFormCEP"));
    DefinirCadastroAdminMaster([](QWidget *pai) {
        TFormCadAdminMaster form(pai);
        return ExecutarModal(form) == QDialog::Accepted;
    });
}
