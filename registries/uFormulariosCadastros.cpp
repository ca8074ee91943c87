#include "registries/uFormulariosCadastros.h"

#include "core/uAdminMaster.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "registries/forms/frmCadAdminMaster.h"

void RegistrarFormulariosCadastros()
{
    RegistrarFormulario<TFormCadAdminMaster>(QStringLiteral("TFormCadAdminMaster"));
    DefinirCadastroAdminMaster([](QWidget *pai) {
        TFormCadAdminMaster form(pai);
        return ExecutarModal(form) == QDialog::Accepted;
    });
}
