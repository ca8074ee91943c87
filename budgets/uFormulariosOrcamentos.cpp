/*
 * Ties each budget form's name to its class and, where the form takes parameters, to small
 * functions that copy values between the parameter struct and the form. The first function carries
 * values into the form and the optional second carries results back out, so a new field in a
 * parameter struct has no effect until it is copied here.
 */
#include "budgets/uFormulariosOrcamentos.h"

#include "budgets/forms/frmEtiqueta.h"
#include "budgets/forms/frmImpressaoEtiquetas.h"
#include "budgets/forms/frmImpressaoRotuloTransporte.h"
#include "budgets/forms/frmListagemOrcamento.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmWizardOrc.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/uFormulariosRegistrados.h"

void RegistrarFormulariosOrcamentos()
{
    // The wizard needs no input, but the empty function holds the first place so that the second
    // can hand back OrcGerado.
    RegistrarFormulario<TFormWizardOrc, TParamWizardOrc>(
        QStringLiteral("TFormWizardOrc"), [](TFormWizardOrc &, const TParamWizardOrc &) {},
        [](const TFormWizardOrc &f, TParamWizardOrc &p) { p.OrcGerado = f.OrcGerado; });
    RegistrarFormulario<TFormNovoOrcamento, TParamNovoOrcamento>(
        QStringLiteral("TFormNovoOrcamento"),
        [](TFormNovoOrcamento &f, const TParamNovoOrcamento &p) { f.OrcamentoID = p.OrcamentoID; },
        [](const TFormNovoOrcamento &f, TParamNovoOrcamento &p) { p.RegistroAlterado = f.RegistroAlterado; });
    RegistrarFormulario<TFormListagemOrcamento>(QStringLiteral("TFormListagemOrcamento"));
    // A new label sheet model (the board editor's "Adicionar Modelo Etiqueta").
    RegistrarFormulario<TFormEtiqueta>(QStringLiteral("TFormEtiqueta"));
    RegistrarFormulario<TFormImpressaoEtiquetas, TParamImpressaoEtiquetas>(
        QStringLiteral("TFormImpressaoEtiquetas"),
        [](TFormImpressaoEtiquetas &f, const TParamImpressaoEtiquetas &p) { f.OrcamentoID = p.OrcamentoID; });
    // Input only: nothing the form changes in these fields returns to the caller.
    RegistrarFormulario<TFormImpressaoRotuloTransporte, TParamRotuloTransporte>(
        QStringLiteral("TFormImpressaoRotuloTransporte"),
        [](TFormImpressaoRotuloTransporte &f, const TParamRotuloTransporte &p) {
            f.OrcID = p.OrcID;
            f.Cliente = p.Cliente;
            f.NumeroPedido = p.NumeroPedido;
        });
}
