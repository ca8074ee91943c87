/*
 * Sets up the shared person list for the caCliente role, giving it the titles, logo and record
 * form of the clients.
 */
#include "registries/forms/frmListagemClientes.h"

TFormListagemClientes::TFormListagemClientes(QWidget *parent)
    : TFormListagemPessoa({QStringLiteral("FormListagemClientes"), QStringLiteral("Listagem de Clientes"),
                           QStringLiteral("Lista os clientes cadastrado no sistema"),
                           QStringLiteral("imagem64_clientes"), caCliente, QStringLiteral("TFormCliente")},
                          parent)
{
}
