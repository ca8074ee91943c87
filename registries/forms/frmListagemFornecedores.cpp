/*
 * Sets up the shared person list for the caFornecedor role, giving it the titles, logo and record
 * form of the suppliers.
 */
#include "registries/forms/frmListagemFornecedores.h"

TFormListagemFornecedores::TFormListagemFornecedores(QWidget *parent)
    : TFormListagemPessoa({QStringLiteral("FormListagemFornecedores"), QStringLiteral("Listagem de Fornecedores"),
                           QStringLiteral("Lista os fornecedores cadastrado no sistema"),
                           QStringLiteral("imagem64_fornecedor"), caFornecedor, QStringLiteral("TFormFornecedor")},
                          parent)
{
}
