/*
 * Sets up the shared person list for the caFabricante role, giving it the titles, logo and record
 * form of the manufacturers.
 */
#include "registries/forms/frmListagemFabricantes.h"

TFormListagemFabricantes::TFormListagemFabricantes(QWidget *parent)
    : TFormListagemPessoa({QStringLiteral("FormListagemFabricantes"), QStringLiteral("Listagem de Fabricantes"),
                           QStringLiteral("Lista os fabricantes cadastrados no sistema"),
                           QStringLiteral("imagem64_fabricante"), caFabricante, QStringLiteral("TFormFabricante")},
                          parent)
{
}
