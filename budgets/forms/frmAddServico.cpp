/*
 * Edits one service line of a budget, new or existing. FormShow fills the service list and, in
 * edit mode, loads the stored line into the fields and into FLinha. Picking a service brings in
 * its price and text, and a change of quantity or factor works out the total again. SalvarServico
 * builds the line and its single detail from the fields and passes them to the save through
 * Gravador, so OrcamentoID, Status, ServID, ServOrdemItem and Gravador must be set beforehand.
 * After a successful save the form is in edit mode on the saved line.
 */
#include "budgets/forms/frmAddServico.h"

#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/forms/uPainelOrcamento.h"
#include "budgets/uLinhaProdutoServico.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uOrdemNome.h"
#include "core/uPermissaoAcesso.h"
#include "registries/forms/frmCadServico.h"
#include "registries/uServico.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

// Shows what is missing and returns false, so that Validar can tell the user and refuse in a
// single return.
bool Falta(const QString &oQue)
{
    TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {oQue});
    return false;
}

} // namespace

TFormAddServico::TFormAddServico(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormAddServico"));
    LblTitulo->setText(QStringLiteral("Adicionar Serviço"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Selecione o serviço que deseja adicionar"));
    DefinirLogo(12);
    HelpContext = 104;

    CombServico = Nomeado(new QComboBox(Conteudo), "CombServico");
    DefinirOpcaoCombo(CombServico, 0);
    BtnEditaServico = BotaoCombo(Conteudo, QStringLiteral("BtnEditaServico"), QStringLiteral("Editar Serviço"), 2);
    BtnAddServico = BotaoCombo(Conteudo, QStringLiteral("BtnAddServico"), QStringLiteral("Adicionar Serviço"), 0);
    EdtDescritivo = Nomeado(new QLineEdit(Conteudo), "EdtDescritivo");
    EdtNValorCusto = EditNumero(Conteudo, "EdtNValorCusto");
    // The cost is not typed: it comes from the registered service or from the loaded line, and
    // CalcularValorServico starts from it.
    EdtNValorCusto->setEnabled(false);
    SpnEdtQtdeItem = Nomeado(new QSpinBox(Conteudo), "SpnEdtQtdeItem");
    SpnEdtQtdeItem->setRange(1, 999);
    EdtNFator = EditNumero(Conteudo, "EdtNFator", 99999.99);
    EdtNValor = EditNumero(Conteudo, "EdtNValor");
    BtnOK->setText(QStringLiteral("Incluir"));
    BtnOK->setFixedWidth(170); // room for "Salvar Alterações"

    auto *servico = new QHBoxLayout;
    servico->setSpacing(2);
    servico->addWidget(CombServico, 1);
    servico->addWidget(BtnEditaServico);
    servico->addWidget(BtnAddServico);
    GradeLinha(Conteudo, {{QStringLiteral("Serviço:"), servico}, {QStringLiteral("Descritivo:"), EdtDescritivo}},
               {{QStringLiteral("Valor:"), EdtNValorCusto},
                {QStringLiteral("Qtde:"), SpnEdtQtdeItem},
                {QStringLiteral("Fator %"), EdtNFator},
                {QStringLiteral("Valor Total:"), EdtNValor}});
    resize(560, 300);

    // activated comes only from a choice made by the user. With currentIndexChanged, selecting the
    // service of a loaded line from code would replace the line's saved values with the registered
    // price and text.
    connect(CombServico, &QComboBox::activated, this, &TFormAddServico::CombServicoChange);
    connect(BtnAddServico, &QToolButton::clicked, this, &TFormAddServico::BtnAddServicoClick);
    connect(BtnEditaServico, &QToolButton::clicked, this, &TFormAddServico::BtnEditaServicoClick);
    // valueChanged also fires when code sets the value, as CarregarLinhaServico does, so both
    // fields go through the guard in RecalcularSeAtivo.
    connect(EdtNFator, &QDoubleSpinBox::valueChanged, this, &TFormAddServico::RecalcularSeAtivo);
    connect(SpnEdtQtdeItem, &QSpinBox::valueChanged, this, &TFormAddServico::RecalcularSeAtivo);
}

void TFormAddServico::FormShow()
{
    TFormDialogoGenerico::FormShow();
    // The list has to be filled before the line is loaded, because CarregarLinhaServico selects
    // the line's service in it. The -1 asks for no selection here.
    CarregarServicos(-1);
    if (Status == mEditar)
        CarregarLinhaServico(ServID);
    BtnOK->setText(Status == mEditar ? QStringLiteral("Salvar Alterações") : QStringLiteral("Incluir Serviço"));
    // A locked budget's line can only be looked at; Esc leaves.
    for (QWidget *w : {static_cast<QWidget *>(BtnEditaServico), static_cast<QWidget *>(BtnAddServico),
                       static_cast<QWidget *>(BtnCancelar), static_cast<QWidget *>(BtnOK)})
        if (Bloqueado)
            w->setEnabled(false);
}

// Refills the list with the active services and selects ServicoID when it is above 0. A service
// deactivated after a line was saved is not among the entries.
void TFormAddServico::CarregarServicos(int ServicoID)
{
    CarregarComboSQL(CombServico,
                     TClausulaSQL(QStringLiteral("SELECT ID, nomeItem AS DESCRICAO FROM tb_Prod_Servico"
                                                 " WHERE tipoItem = 'S' AND ativo = 1 ORDER BY ")
                                  + OrdemNome(QStringLiteral("nomeItem"))));
    if (ServicoID > 0)
        SelecionarID(CombServico, ServicoID);
}

void TFormAddServico::CarregarLinhaServico(int LinhaID)
{
    // Starts from an empty item, so nothing of a line loaded earlier stays behind in the fields
    // that SalvarServico carries over.
    FLinha = TOrcamentoItem();
    FLinha.ObterDados(LinhaID);
    EdtDescritivo->setText(FLinha.Descricao);
    EdtNFator->setValue(FLinha.Fator);
    EdtNValorCusto->setValue(FLinha.ValorCusto);
    SpnEdtQtdeItem->setValue(FLinha.Qtde);
    // Set after the factor and the quantity: their setValue can trigger a recalculation, and the
    // stored total, which may have been typed, must be the one that remains.
    EdtNValor->setValue(FLinha.ValorVenda);
    if (const int servico = ItemDaLinha(LinhaID))
        SelecionarID(CombServico, servico);
}

// Takes the price and the text of the picked service, replacing a text already typed. The quantity
// and the factor stay as they are and enter the new total.
void TFormAddServico::CombServicoChange()
{
    TServico s;
    s.ObterDados(IDSelecionado(CombServico));
    // Holds only until CalcularValorServico, at the end of this method, replaces it with the total
    // for the current quantity and factor.
    EdtNValor->setValue(s.Valor);
    EdtNValorCusto->setValue(s.Valor);
    EdtDescritivo->setText(s.Descricao);
    CalcularValorServico();
}

void TFormAddServico::BtnAddServicoClick()
{
    if (!PermissaoConcedida(paServicoIncluir))
        return;
    // Kept before the registration form opens, because the refill rebuilds the list. The earlier
    // choice is selected again afterwards, not the service just registered.
    const int escolhido = IDSelecionado(CombServico);
    TFormCadServico form(this);
    form.Status = mNovo;
    ExecutarModal(form);
    if (form.RegistroAlterado)
        CarregarServicos(escolhido);
}

void TFormAddServico::BtnEditaServicoClick()
{
    if (!PermissaoConcedida(paServicoEditar))
        return;
    const int escolhido = IDSelecionado(CombServico);
    if (escolhido <= 0) {
        TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
        return;
    }
    TFormCadServico form(this);
    form.Status = mEditar;
    form.IDServico = escolhido;
    ExecutarModal(form);
    if (!form.RegistroAlterado)
        return;
    // The name may have changed, so the list is read again and the same service selected in it.
    CarregarServicos(escolhido);
    TServico s;
    s.ObterDados(escolhido);
    // Brings in the new price but, unlike CombServicoChange, leaves the description alone, so a
    // text written for this budget survives an edit of the service.
    EdtNValor->setValue(s.Valor);
    EdtNValorCusto->setValue(s.Valor);
    CalcularValorServico();
}

// Recalculates only while this window is the active one, as it is when the user works in the
// fields. Values set by code before the window becomes active leave the total untouched.
void TFormAddServico::RecalcularSeAtivo()
{
    if (isActiveWindow())
        CalcularValorServico();
}

// Proposes the total from cost, quantity and factor. It overwrites a total typed by hand, so a
// typed total lasts only until the next change of service, quantity or factor.
void TFormAddServico::CalcularValorServico()
{
    EdtNValor->setValue(ValorServico(EdtNValorCusto->value(), SpnEdtQtdeItem->value(), EdtNFator->value()));
}

// Stops at the first missing field, so the user gets one message at a time: service, then
// description, then total.
bool TFormAddServico::Validar()
{
    if (ComboVazio(CombServico) || IDSelecionado(CombServico) <= 0)
        return Falta(QStringLiteral("um serviço na lista"));
    // A description made only of spaces counts as empty.
    if (EdtDescritivo->text().trimmed().isEmpty())
        return Falta(QStringLiteral("um descritivo desse serviço"));
    if (EdtNValor->value() == 0)
        return Falta(QStringLiteral("o valor total do serviço"));
    return true;
}

// The success message comes only after the save went through. On false nothing more is said here,
// since SalvarServico has already dealt with the failure.
bool TFormAddServico::Confirmar()
{
    if (!SalvarServico(OrcamentoID))
        return false;
    TKVMsgBox::Msg(Titulo,
                   QStringLiteral("O serviço foi incluído com sucesso. Todas as informações do orçamento já foram "
                                  "salvas."),
                   msgAtencao);
    return true;
}

// Saves the fields as one line with one detail and returns true only when the result is Gravada.
// On any other result the form's own state stays as it was, so the user can try again.
bool TFormAddServico::SalvarServico(int Orcamento)
{
    // An edited line starts from the loaded copy, which keeps the columns without a field here. A
    // new line starts empty, with ID 0.
    TOrcamentoItem linha = Status == mEditar ? FLinha : TOrcamentoItem();
    linha.ID = Status == mEditar ? ServID : 0;
    linha.OrcamentoID = Orcamento;
    linha.OrdemItem = ServOrdemItem;
    linha.Descricao = EdtDescritivo->text();
    linha.ValorCusto = EdtNValorCusto->value();
    linha.ValorVenda = EdtNValor->value();
    // The total can be typed, so the factor to store is worked out from total, cost and quantity
    // together with the factor on screen, not just copied from the field.
    linha.Fator = FatorServicoGravado(linha.ValorVenda, linha.ValorCusto, SpnEdtQtdeItem->value(), EdtNFator->value());
    linha.Qtde = SpnEdtQtdeItem->value();
    linha.Tipo = QStringLiteral("S");

    // The detail stands for the whole line, so its quantity is 1 whatever the line's is. A line of
    // 3 with a total of 300 gets a detail with Qtde 1, Preco 300 and ValorTotal 300.
    TOrcamentoDetalheItem detalhe;
    detalhe.ItemID = IDSelecionado(CombServico);
    detalhe.Qtde = 1;
    detalhe.QtdeTotal = 1;
    detalhe.OrdemItem = 1;
    detalhe.Preco = linha.ValorVenda;
    detalhe.ValorTotal = linha.ValorVenda;

    // Captured by reference in the save callback, like linha, so the error text and the line's ID
    // can be read after GravarLinhasDialogo returns.
    QString erro;
    const TGravacaoLinhas r
        = GravarLinhasDialogo(Gravador, Orcamento, [&] { return GravarLinhaSimples(linha, detalhe, erro); });
    // Only this result is reported here; the other unsuccessful ones just return false.
    if (r == TGravacaoLinhas::FalhaLinhas)
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao incluir o serviço."), erro);
    if (r != TGravacaoLinhas::Gravada)
        return false;
    // From here on the form edits the line it has just saved. Without the new ID and mode, a
    // second save would go out as another new line.
    FLinha = linha;
    ServID = linha.ID;
    Status = mEditar;
    BtnOK->setText(QStringLiteral("Salvar Alterações"));
    return true;
}
