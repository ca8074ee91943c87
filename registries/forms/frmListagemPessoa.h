#pragma once

#include "core/forms/frmListagemGenerico.h"
#include "registries/uTiposPessoa.h"

// A typed CPF or CNPJ as stored: its letters (upper case, the alphanumeric CNPJ) and digits
// without the punctuation; a text without any is kept as typed (it matches nothing).
QString SoDigitos(const QString &texto);

// The list of the persons of one role, newest first. Opens the role's record form by its
// registered name (greyed while that form is not part of this version) and deletes through the
// role: a person who holds other roles only loses this one. The clients, suppliers and
// manufacturers lists are this form with their names; the employees list changes its columns.
class TFormListagemPessoa : public TFormListagemGenerico
{
    Q_OBJECT
public:
    struct TConfiguracao
    {
        QString Nome; // objectName: the rights key ("FormListagemClientes")
        QString Titulo;
        QString Descricao;
        QString Logo; // image of ImgLista64
        TTipoCad Papel = caCliente;
        QString FormCadastro; // registered name of the record form ("TFormCliente")
    };

    TFormListagemPessoa(const TConfiguracao &configuracao, QWidget *parent = nullptr);

    TTipoCad Papel() const { return FConfig.Papel; }

protected:
    bool DeletarRegistro() override;
    bool VerificarRelacionamento() override;
    void NovoRegistro() override;
    void EditarRegistro() override;
    void PreencherLinha(int i) override;
    void FormShow() override;

    // Opens the record form (Status 0 new, 1 edit) and keeps its RegistroAlterado.
    void AbrirCadastro(int status, int IDPessoa, bool pessoaJuridica);

private:
    TConfiguracao FConfig;
};
