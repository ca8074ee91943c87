/*
 * Sets up the shared account form for payables: Configuracao() gives the base its type, texts,
 * icon and help numbers, and the constructor then changes the order label that the base has built
 * by that time.
 */
#include "budgets/finance/forms/frmCadCP.h"

#include <QLabel>

namespace {

TConfigCadConta Configuracao()
{
    TConfigCadConta c;
    c.Tipo = cPagar;
    c.Nome = QStringLiteral("FormCadCP");
    c.Titulo = QStringLiteral("Cadastro Contas Pagar");
    c.Descricao = QStringLiteral("Cadastra as contas à pagar no sistema");
    c.RotuloPessoa = QStringLiteral("Beneficiário:");
    c.Logo = QStringLiteral("imagem64_dinheiro_pagar");
    c.AjudaInformacoes = 185;
    c.AjudaParcelas = 202;
    c.AjudaComprovantes = 143;
    return c;
}

} // namespace

TFormCadCP::TFormCadCP(QWidget *parent)
    : TFormCadContasGenerico(Configuracao(), parent)
{
    LblOrcamento->setText(QStringLiteral("Pedido Nº:"));
}
