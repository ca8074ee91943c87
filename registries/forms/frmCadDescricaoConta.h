#pragma once

#include "registries/forms/frmCadAuxiliar.h"

class QComboBox;
class QLabel;

// What payables (debit, "D") and receivables (credit, "C") are for. One title may be used once
// as credit and once as debit.
class TFormCadDescricaoConta : public TFormCadAuxiliar
{
    Q_OBJECT
public:
    explicit TFormCadDescricaoConta(QWidget *parent = nullptr);

    QLabel *LblTipo = nullptr;
    QComboBox *CombTipo = nullptr; // "CRÉDITO", "DÉBITO"

    // Grid columns after the hidden ones: the type's caption and its letter.
    enum { ColTipoTexto = 4, ColTipo = 5 };

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    void PreencherEntidade(TKVORM &entidade) const override;
    void CarregarRegistros() override;
    bool ValidacaoCampos() override;
    void Edicao() override;
    void Cancelado() override;

private:
    QString TipoEscolhido() const;
};
