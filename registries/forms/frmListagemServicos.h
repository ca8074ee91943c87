/*
 * Adapts the generic listing form to services by overriding its row filling, new, edit and delete
 * steps, with one private helper opening the record form.
 */
#pragma once

#include "core/forms/frmListagemGenerico.h"

// The services, newest first, searched by description.
class TFormListagemServicos : public TFormListagemGenerico
{
    Q_OBJECT
public:
    explicit TFormListagemServicos(QWidget *parent = nullptr);

protected:
    bool DeletarRegistro() override;
    bool VerificarRelacionamento() override;
    void NovoRegistro() override;
    void EditarRegistro() override;
    void PreencherLinha(int i) override;

private:
    void AbrirCadastro(int status, int id);
};
