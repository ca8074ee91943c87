#pragma once

#include "budgets/finance/uParcelasContas.h"
#include "core/forms/frmListagemGenerico.h"
#include "core/uTiposForm.h"

class TFormCadContasGenerico;

// What the payables and the receivables lists share: newest first, searched by the person's
// name, each row with its description, person, value and a picture when every installment is
// paid or one is overdue. A subclass names its kind and its record form.
class TFormListagemContas : public TFormListagemGenerico
{
    Q_OBJECT
public:
    TContaTipo Tipo() const { return FTipo; }

protected:
    // rotuloPessoa: the search kind and the person column (" Beneficiário" / " Pagador").
    TFormListagemContas(TContaTipo tipo, const QString &rotuloPessoa, const QString &colunaPessoa,
                        QWidget *parent);

    // The record form of the kind, not shown yet.
    virtual std::unique_ptr<TFormCadContasGenerico> CriarCadastro() = 0;

    bool DeletarRegistro() override;
    bool VerificarRelacionamento() override;
    void NovoRegistro() override;
    void EditarRegistro() override;
    void PreencherLinha(int i) override;

private:
    void AbrirCadastro(TCVModoSalvar status, int id);

    TContaTipo FTipo;
};
