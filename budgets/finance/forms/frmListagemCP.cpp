/*
 * Adapts the generic account list to payables: the constructor gives the base the kind cPagar and
 * the beneficiary column, and CriarCadastro supplies a new TFormCadCP, which the base runs modally
 * and then frees.
 */
#include "budgets/finance/forms/frmListagemCP.h"

#include "budgets/finance/forms/frmCadCP.h"
#include "core/dtmPrincipal.h"
#include "platform/ImageList.h"

#include <QLabel>

TFormListagemCP::TFormListagemCP(QWidget *parent)
    : TFormListagemContas(cPagar, QStringLiteral("Beneficiário"), QStringLiteral("NxColBeneficiario"), parent)
{
    setObjectName(QStringLiteral("FormListagemCP"));
    LblTitulo->setText(QStringLiteral("Listagem de Contas Pagar"));
    LblDescricao->setText(QStringLiteral("Lista as contas à pagar no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_dinheiro_pagar")));
}

std::unique_ptr<TFormCadContasGenerico> TFormListagemCP::CriarCadastro()
{
    return std::make_unique<TFormCadCP>(this);
}
