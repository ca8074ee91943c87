// The status lock of the budget editor, the observation saved alone and the stock check.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uEstoqueOrcamento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

// The editor's own buttons and combos carry the "Btn" and "Comb" prefixes; the tab bars' scroll
// buttons and the combos' inner parts do not.
template<class W> void DesabilitarPorPrefixo(QWidget *janela, const QString &prefixo)
{
    for (W *w : janela->findChildren<W *>())
        if (w->objectName().startsWith(prefixo))
            w->setEnabled(false);
}

} // namespace

void TFormNovoOrcamento::AtualizarBloqueioStatus()
{
    const TRegrasStatus regras = RegrasStatus(FDocumento.StatusOrc(), FDocumento.StatusMontagem());
    CombStatus->setEnabled(regras.CombStatus);
    CombStatusMont->setEnabled(regras.CombStatusMont);
    if (!regras.Bloqueado) {
        PnObservacao->hide();
        return;
    }
    DesabilitarPorPrefixo<QPushButton>(this, QStringLiteral("Btn"));
    DesabilitarPorPrefixo<QToolButton>(this, QStringLiteral("Btn"));
    DesabilitarPorPrefixo<QComboBox>(this, QStringLiteral("Comb"));
    MemoComplemento->setReadOnly(true);
    for (const QString &nome : ControlesLiberadosNoBloqueio())
        if (auto *w = findChild<QWidget *>(nome))
            w->setEnabled(true);
    // The lines can still be opened, to be read.
    if (auto *editar = findChild<QPushButton *>(QStringLiteral("BtnEditarItem")))
        editar->setIcon(dtmPrincipal().ImgLista24.icon(48));
    ChkEdicao->setChecked(false);
    ChkEdicao->setEnabled(false);
    ChkEdicaoClick();
    PnObservacao->show();
}

void TFormNovoOrcamento::BtnSalvarObsClick()
{
    if (TOrcamento::SalvarObservacao(OrcamentoID, FDocumento.Orcamento.Observacao)) {
        FDocumento.Lido.Observacao = FDocumento.Orcamento.Observacao;
        TKVMsgBox::Msg(Titulo, QStringLiteral("As observações foram salvas com sucesso."), msgAtencao);
    } else {
        MsgFalha(Titulo, QStringLiteral("Ocorreu um erro ao salvar as observações."), UltimaFalha());
    }
}

// Rows whose product lacks stock for this budget turn red; an approved budget has its use
// already taken from the stock, which TemEstoque accounts for.
void TFormNovoOrcamento::BtnAnalisaEstoqueClick()
{
    QVector<int> faltam;
    try {
        faltam = ItensSemEstoque(FDocumento, FListaGeral);
    } catch (const std::exception &e) {
        MsgFalha(QStringLiteral("Produto"), QStringLiteral("Não foi possível analisar o estoque da lista."),
                 CausaErro(e));
        return;
    }
    for (const int r : std::as_const(faltam))
        ColorirLinha(NxGridListaGeral, r, QColor(255, 187, 187));
    const bool falta = !faltam.isEmpty();
    if (falta)
        TKVMsgBox::Msg(QStringLiteral("Produto"),
                       QStringLiteral("Os itens em vermelho, indica falta na ánalise de estoque."), msgAtencao);
    else
        TKVMsgBox::Msg(QStringLiteral("Produto"), QStringLiteral("Todos os itens tem no estoque."), msgInformacao);
}
