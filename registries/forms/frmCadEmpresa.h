#pragma once

#include "registries/forms/frmCadGenPessoa.h"

// The own company's record: the person form dressed for a legal person, storing into the
// company's tables (TMontadoraQD with its phones, accounts and documents) instead of the
// person tables. Anyone with the right may browse it; only the AdminMaster may save it.
class TFormCadEmpresa : public TFormCadGenPessoa
{
    Q_OBJECT
public:
    explicit TFormCadEmpresa(QWidget *parent = nullptr);
    static TConfiguracaoPessoa Configuracao();

    int IDEmpresa = 0; // the company row; 0 while there is none

protected:
    void FormCreate() override;
    void FormShow() override;
    bool PermissaoSalvar() const override;
    bool SalvarDados(TCVTipoPessoa tipo) override;
    void CarregarDados(TCVTipoPessoa tipo, int ID) override;
    void RegistroGravado(int id, bool novo) override;
};
