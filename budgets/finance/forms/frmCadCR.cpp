/*
 * Sets up the shared account form for receivables and adds a button that picks a budget.
 * Configuracao() gives the base its type, texts and help numbers; once the base has built its
 * controls, the constructor puts the button in its order row. Accepting the selection fills the
 * account's fields.
 */
#include "budgets/finance/forms/frmCadCR.h"

#include "budgets/finance/forms/frmSelecaoOrcamentos.h"
#include "core/uFormularioModal.h"
#include "registries/forms/uControlesCadastro.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

namespace {

TConfigCadConta Configuracao()
{
    TConfigCadConta c;
    c.Tipo = cReceber;
    c.Nome = QStringLiteral("FormCadCR");
    c.Titulo = QStringLiteral("Cadastro Contas Receber");
    c.Descricao = QStringLiteral("Cadastra as contas à receber no sistema");
    c.RotuloPessoa = QStringLiteral("Pagador:");
    c.Logo = QStringLiteral("imagem64_dinheiro_receber");
    c.AjudaInformacoes = 186;
    c.AjudaParcelas = 203;
    c.AjudaComprovantes = 144;
    return c;
}

} // namespace

TFormCadCR::TFormCadCR(QWidget *parent)
    : TFormCadContasGenerico(Configuracao(), parent)
{
    LblOrcamento->setText(QStringLiteral("Pedido Nº:"));
    BtnCarregarOrcamentos = BotaoGrid(EdtOrcamento->parentWidget(), "BtnCarregarOrcamentos", "img24_orcamento",
                                      QStringLiteral("Carregar Orçamentos"));
    LinhaOrcamento->addWidget(BtnCarregarOrcamentos);
    connect(BtnCarregarOrcamentos, &QPushButton::clicked, this, &TFormCadCR::BtnCarregarOrcamentosClick);
}

void TFormCadCR::BtnCarregarOrcamentosClick()
{
    TFormSelecaoOrcamentos selecao(this);
    if (ExecutarModal(selecao) != QDialog::Accepted)
        return;
    // No TPreenchendoForm is held here, so the base's handlers copy these values into the account
    // and treat them as the user's changes.
    EdtNValor->setValue(selecao.ValorOrcamento);
    SelecionarID(CombBeneficiario, selecao.ClienteID);
    EdtOrcamento->setText(selecao.NOrcamento);
}
