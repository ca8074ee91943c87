/*
 * Edits the budget's observation and the flag that prints it. Both controls are linked to the
 * document, so each edit reaches Doc().Orcamento at once, and filling them from the document goes
 * through the base panel's Mostrar. When the status rules say the budget is locked, an extra strip
 * appears whose button stores the observation alone, apart from the save of the whole budget.
 */
#include "budgets/forms/uPainelObservacaoOrcamento.h"

#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPainelObservacaoOrcamento::TPainelObservacaoOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabObservacao", parent)
{
    MemoObservacao = Nomeado(new QPlainTextEdit(this), "MemoObservacao");
    ChkIncluirObs
        = Nomeado(new QCheckBox(QStringLiteral("Incluir observação no orçamento gerado"), this), "ChkIncluirObs");
    PnObservacao = Nomeado(new QFrame(this), "PnObservacao");
    PnObservacao->setFrameShape(QFrame::StyledPanel);
    // The selector matches the object name given above, so the two must change together; it also
    // keeps the colour off the label and the button inside the frame.
    PnObservacao->setStyleSheet(QStringLiteral("#PnObservacao { background: #FFF4CE; }"));
    auto *aviso = new QLabel(QStringLiteral("No modo status de orçamento como cancelado ou status de montagem como "
                                            "cancelado ou finalizado, somente a observação pode ser sofrer algum "
                                            "tipo de edição"),
                             PnObservacao);
    aviso->setWordWrap(true);
    auto *salvar = Nomeado(new QPushButton(QStringLiteral("Salvar "), PnObservacao), "BtnSalvarObs");
    salvar->setIcon(dtmPrincipal().ImgLista24.icon(21));
    auto *p = new QHBoxLayout(PnObservacao);
    p->addWidget(aviso, 1);
    p->addWidget(salvar);
    // Starts hidden; only AplicarStatus shows it.
    PnObservacao->hide();
    auto *l = new QVBoxLayout(this);
    l->addWidget(MemoObservacao, 1);
    l->addWidget(PnObservacao);
    l->addWidget(ChkIncluirObs);

    // Runs on every text change, which is why BtnSalvarObsClick can take the text from the
    // document instead of the memo.
    Ligar(MemoObservacao, [this](TOrcamento &o) { o.Observacao = MemoObservacao->toPlainText(); });
    Ligar(ChkIncluirObs, [this](TOrcamento &o) { o.IncluirObs = ChkIncluirObs->isChecked(); });
    connect(salvar, &QPushButton::clicked, this, &TPainelObservacaoOrcamento::BtnSalvarObsClick);
}

void TPainelObservacaoOrcamento::MostrarControles()
{
    MemoObservacao->setPlainText(Doc().Orcamento.Observacao);
    ChkIncluirObs->setChecked(Doc().Orcamento.IncluirObs);
}

void TPainelObservacaoOrcamento::AplicarStatus(const TRegrasStatus &Regras)
{
    // Set both ways, so the strip goes away again if the rules are applied to a budget that is no
    // longer locked.
    PnObservacao->setVisible(Regras.Bloqueado);
}

// Works in a locked budget and leaves the dirty flag alone.
void TPainelObservacaoOrcamento::BtnSalvarObsClick()
{
    TOrcamentoDocumento &d = Doc();
    if (TOrcamento::SalvarObservacao(d.Orcamento.ID, d.Orcamento.Observacao)) {
        // Lido takes the new text only after the write succeeded; on a failure it keeps the old
        // text, and what the user typed stays in Orcamento.
        d.Lido.Observacao = d.Orcamento.Observacao;
        TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("As observações foram salvas com sucesso."),
                       msgAtencao);
    } else {
        MsgFalha(QStringLiteral("Orçamento"), QStringLiteral("Ocorreu um erro ao salvar as observações."),
                 UltimaFalha());
    }
}
