/*
 * Dialog that adds or edits one loose product line of a budget. The user picks a product, which
 * fills the text and unit cost, and the total follows cost, factor and quantity through
 * CalcularValorTotal. The opener sets the budget, mode, line and Gravador before showing it, since
 * FormShow loads the line from them. On OK, Validar checks the input and Confirmar saves through
 * SalvarProdutoAvulso, which turns a new line into an existing one. FCarregando keeps loading from
 * replacing the stored total.
 */
#include "budgets/forms/frmAddProdutoAvulso.h"

#include "budgets/forms/frmSelecaoProdutoAvulso.h"
#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/forms/uPainelOrcamento.h"
#include "budgets/uLinhaProdutoServico.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "registries/uProduto.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

} // namespace

TFormAddProdutoAvulso::TFormAddProdutoAvulso(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormAddProdutoAvulso"));
    LblTitulo->setText(QStringLiteral("Adicionar Produto Avulso"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Adiciona um produto avulso diretamente no orçamento"));
    DefinirLogo(12);
    HelpContext = 233;

    LblSelProduto
        = Nomeado(new QLabel(QStringLiteral("Selecione um produto no botão ao lado"), Conteudo), "LblSelProduto");
    LblSelProduto->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F4E79;"));
    LblSelProduto->setWordWrap(true);
    BtnSelecionar = BotaoCombo(Conteudo, QStringLiteral("BtnSelecionar"), QStringLiteral("Selecionar Produto"), 48);
    EdtProduto = Nomeado(new QLineEdit(Conteudo), "EdtProduto");
    SpnEdtQtde = Nomeado(new QSpinBox(Conteudo), "SpnEdtQtde");
    // The minimum of 1 means a line cannot be given quantity zero here.
    SpnEdtQtde->setRange(1, 9999);
    EdtNValorUnitario = EditNumero(Conteudo, "EdtNValorUnitario");
    EdtNFator = EditNumero(Conteudo, "EdtNFator", 99999.99);
    EdtNTotal = EditNumero(Conteudo, "EdtNTotal");
    EdtNTotal->setEnabled(false);
    BtnOK->setText(QStringLiteral("Incluir"));
    BtnOK->setFixedWidth(170); // room for "Salvar Alterações"

    auto *selecao = new QHBoxLayout;
    selecao->addWidget(LblSelProduto, 1);
    selecao->addWidget(BtnSelecionar);
    GradeLinha(Conteudo, {{QString(), selecao}, {QStringLiteral("Produto:"), EdtProduto}},
               {{QStringLiteral("Qtde:"), SpnEdtQtde},
                {QStringLiteral("Valor Custo / Unitário:"), EdtNValorUnitario},
                {QStringLiteral("% Fator:"), EdtNFator},
                {QStringLiteral("Valor Total:"), EdtNTotal}});
    resize(600, 300);

    connect(BtnSelecionar, &QToolButton::clicked, this, &TFormAddProdutoAvulso::BtnSelecionarClick);
    // Unlike factor and quantity, the cost recalculates even when the window is not active;
    // loading alone holds it back.
    connect(EdtNValorUnitario, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!FCarregando)
            CalcularValorTotal();
    });
    connect(EdtNFator, &QDoubleSpinBox::valueChanged, this, &TFormAddProdutoAvulso::RecalcularSeAtivo);
    connect(SpnEdtQtde, &QSpinBox::valueChanged, this, &TFormAddProdutoAvulso::RecalcularSeAtivo);
}

void TFormAddProdutoAvulso::FormShow()
{
    TFormDialogoGenerico::FormShow();
    // Cleared on each showing, so a new line cannot inherit the product of an earlier one.
    ProdutoID = -1;
    if (Status == mEditar)
        CarregarProdutoAvulso();
    BtnOK->setText(Status == mEditar ? QStringLiteral("Salvar Alterações") : QStringLiteral("Incluir Produto"));
    // A locked budget's line can only be looked at; Esc leaves.
    for (QWidget *w : {static_cast<QWidget *>(BtnSelecionar), static_cast<QWidget *>(BtnCancelar),
                       static_cast<QWidget *>(BtnOK), static_cast<QWidget *>(EdtProduto)})
        if (Bloqueado)
            w->setEnabled(false);
}

void TFormAddProdutoAvulso::CarregarProdutoAvulso()
{
    // Setting factor, cost and quantity below fires their change handlers, which would overwrite
    // the total; the flag silences them until the stored value is in place.
    FCarregando = true;
    FLinha = TOrcamentoItem();
    FLinha.ObterDados(OrcItemID);
    LblSelProduto->setText(FLinha.Descricao);
    EdtProduto->setText(FLinha.Descricao);
    EdtNFator->setValue(FLinha.Fator);
    EdtNValorUnitario->setValue(FLinha.ValorCusto);
    SpnEdtQtde->setValue(FLinha.Qtde);
    // The stored total is shown, not a recomputed one.
    EdtNTotal->setValue(FLinha.ValorVenda);
    // The product is not part of FLinha, so it is looked up by line. Without a positive result it
    // becomes -1, and Validar then asks for a product.
    const int produto = ItemDaLinha(OrcItemID);
    ProdutoID = produto > 0 ? produto : -1;
    FCarregando = false;
}

void TFormAddProdutoAvulso::BtnSelecionarClick()
{
    TFormSelecaoProdutoAvulso picker(this);
    picker.OrcID = OrcamentoID;
    TInfoProduto produto;
    if (ExecutarModal(picker) == QDialog::Accepted && picker.ProdutoSelecionado(produto))
        SelecionarProduto(produto.ProdutoID);
}

void TFormAddProdutoAvulso::SelecionarProduto(int ID)
{
    TProduto p;
    p.ObterDados(ID);
    ProdutoID = p.ID;
    QString texto = p.Descricao + QLatin1Char(' ') + p.Codigo;
    if (p.FabricanteID > 0)
        texto += QLatin1Char(' ')
            + LocaleBR().toUpper(
                PrimeiroNome(TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), QStringLiteral("nome"),
                                                   QStringLiteral("ID"), QString::number(p.FabricanteID))));
    LblSelProduto->setText(texto);
    // With a purchase price of 0 and a sale price of 50, the unit cost becomes 50.
    EdtNValorUnitario->setValue(p.PrecoCompra > 0 ? p.PrecoCompra : p.Valor);
    EdtProduto->setText(texto);
    // Called directly because valueChanged does not fire when the new cost equals the one already
    // shown.
    CalcularValorTotal();
}

void TFormAddProdutoAvulso::RecalcularSeAtivo()
{
    // A factor or quantity set by code while another window is active leaves the total as it is.
    if (isActiveWindow() && !FCarregando)
        CalcularValorTotal();
}

void TFormAddProdutoAvulso::CalcularValorTotal()
{
    EdtNTotal->setValue(ValorTotalProdutoAvulso(EdtNValorUnitario->value(), EdtNFator->value(), SpnEdtQtde->value()));
}

// The text can be edited freely after a product is chosen, so both are checked: a typed
// description alone does not replace the choice of a product.
bool TFormAddProdutoAvulso::Validar()
{
    if (ProdutoID == -1) {
        MsgInformacaoEmBranco(QStringLiteral("um produto"));
        return false;
    }
    if (EdtProduto->text().trimmed().isEmpty()) {
        MsgInformacaoEmBranco(QStringLiteral("uma descrição do produto"));
        return false;
    }
    return true;
}

bool TFormAddProdutoAvulso::Confirmar()
{
    if (!SalvarProdutoAvulso(OrcamentoID))
        return false;
    TKVMsgBox::Msg(Titulo, QStringLiteral("O produto #1 foi incluído no orçamento com sucesso."), msgInformacao,
                   {EdtProduto->text()});
    return true;
}

bool TFormAddProdutoAvulso::SalvarProdutoAvulso(int Orcamento)
{
    // Editing starts from the loaded line, then overwrites what the dialog shows. ID 0 marks a
    // line not stored yet.
    TOrcamentoItem linha = Status == mEditar ? FLinha : TOrcamentoItem();
    linha.ID = Status == mEditar ? OrcItemID : 0;
    linha.OrcamentoID = Orcamento;
    linha.OrdemItem = ProdOrdemItem;
    linha.Descricao = EdtProduto->text();
    linha.ValorCusto = EdtNValorUnitario->value();
    linha.ValorVenda = EdtNTotal->value();
    linha.Fator = EdtNFator->value();
    linha.Qtde = SpnEdtQtde->value();
    linha.Tipo = QStringLiteral("A");

    // A loose line has exactly one detail, the product itself, so its quantity and total quantity
    // are both the line's and its total is the line's total.
    TOrcamentoDetalheItem detalhe;
    detalhe.ItemID = ProdutoID;
    detalhe.Qtde = linha.Qtde;
    detalhe.QtdeTotal = linha.Qtde;
    detalhe.OrdemItem = 1;
    detalhe.Preco = PrecoVendaUnitario(linha.ValorCusto, linha.Fator);
    detalhe.ValorTotal = linha.ValorVenda;

    QString erro;
    const TGravacaoLinhas r
        = GravarLinhasDialogo(Gravador, Orcamento, [&] { return GravarLinhaSimples(linha, detalhe, erro); });
    if (r == TGravacaoLinhas::FalhaLinhas)
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao gravar o produto #1 no orçamento."), erro,
                 msgErro, {linha.Descricao});
    // Any result but Gravada leaves Status, OrcItemID and FLinha alone, so a retry of a new line
    // is still an insertion.
    if (r != TGravacaoLinhas::Gravada)
        return false;
    // From here on the dialog edits the stored line; without the new ID and mode, a second save
    // would add the line again.
    FLinha = linha;
    OrcItemID = linha.ID;
    Status = mEditar;
    BtnOK->setText(QStringLiteral("Salvar Alterações"));
    return true;
}
