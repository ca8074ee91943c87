#pragma once

#include "registries/forms/frmCadAuxiliar.h"

class QDoubleSpinBox;
class QLabel;

// Delivery deadlines of budgets: a number of days (2 to 3600) and its description.
class TFormCadPrazoEntrega : public TFormCadAuxiliar
{
    Q_OBJECT
public:
    explicit TFormCadPrazoEntrega(QWidget *parent = nullptr);

    QLabel *LblQtdeDias = nullptr;
    QDoubleSpinBox *EdtNumQtdeDias = nullptr; // whole days, starts at 1

    // Grid column of the description.
    enum { ColDescricao = 4 };

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    void PreencherEntidade(TKVORM &entidade) const override;
    QWidget *FocoAposEdicao() const override;
    void CarregarRegistros() override;
    bool ValidacaoCampos() override;
    void Edicao() override;
    void Cancelado() override;
    QString TextoItemDeletar() const override;
};
