/*
 * Adapts the generic account list to receivables: the constructor gives the base the kind cReceber
 * and the payer column, and CriarCadastro supplies the TFormCadCR that the base opens for new and
 * edited records.
 */
#include "budgets/finance/forms/frmListagemCR.h"

#include "budgets/finance/forms/frmCadCR.h"
#include "core/dtmPrincipal.h"
#include "platform/ImageList.h"

#include <QLabel>

TFormListagemCR::TFormListagemCR(QWidget *parent)
    : TFormListagemContas(cReceber, QStringLiteral("Pagador"), QStringLiteral("NxColPagador"), parent)
{
    setObjectName(QStringLiteral("FormListagemCR"));
    LblTitulo->setText(QStringLiteral("Listagem de Contas Receber"));
    LblDescricao->setText(QStringLiteral("Lista as contas à receber no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_dinheiro_receber")));
}

std::unique_ptr<TFormCadContasGenerico> TFormListagemCR::CriarCadastro()
{
    return std::make_unique<TFormCadCR>(this);
}
