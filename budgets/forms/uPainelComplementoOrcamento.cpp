/*
 * Edits the budget's free additional text and offers a menu that appends item lists to it. Two
 * menu entries write a finished text at once, built under a wait window; the other two write only
 * a tag, which stays in the memo as it is. The memo is bound to the Complemento field of the
 * budget row and loaded from it by MostrarControles.
 */
#include "budgets/forms/uPainelComplementoOrcamento.h"

#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/ImageList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Appends to the memo under the wait window; a failed query is told and the memo kept.
void AcrescentarTexto(QPlainTextEdit *memo, const std::function<QString()> &texto)
{
    // Filled inside the try and used after it, so the memo is touched only once the whole text
    // exists.
    QString t;
    try {
        // Lives inside the try, so an exception destroys it before the failure message appears.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        t = texto();
        espera.Close();
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"),
                 QStringLiteral("A lista de itens não foi incluída no complemento."), CausaErro(e));
        return;
    }
    // Leaves a blank line between the existing text and the new one: "abc" is followed by an empty
    // line, then the list.
    memo->appendPlainText(QString());
    memo->appendPlainText(t);
}

} // namespace

TPainelComplementoOrcamento::TPainelComplementoOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabComplAdd", parent)
{
    auto *dica = Nomeado(new QLabel(QStringLiteral("Informe algum complemento adicional referente ao orçamento como\n"
                                                   "lista de materiais, informaçõs técnicas, etc"),
                                    this),
                         "LblDicaComplemento");
    auto *incluir = Nomeado(new QPushButton(QStringLiteral("Incluir"), this), "BtnIncluirComplemento");
    incluir->setIcon(dtmPrincipal().ImgLista24.icon(0));
    auto *menu = Nomeado(new QMenu(this), "PMComplementoAdd");
    // Takes the slot as a member pointer, so each entry is created, named and connected in one
    // call.
    const auto item
        = [this, menu](const char *nome, const QString &texto, void (TPainelComplementoOrcamento::*acao)()) {
              QAction *a = menu->addAction(texto);
              a->setObjectName(QString::fromLatin1(nome));
              connect(a, &QAction::triggered, this, acao);
          };
    // The entries are ordered by subject, not by number: each finished text is followed by its tag
    // version, so I3 comes before I2.
    item("I1", QStringLiteral("Inserir grupo de itens, com descritivo de conteúdo"),
         &TPainelComplementoOrcamento::I1Click);
    item("I3", QStringLiteral("Inserir grupos de itens dinâmico <grupo_itens>"), &TPainelComplementoOrcamento::I3Click);
    item("I2", QStringLiteral("Inserir lista geral, com todos itens e quantidades"),
         &TPainelComplementoOrcamento::I2Click);
    item("I4", QStringLiteral("Inserir lista geral dinâmico <lista_geral>"), &TPainelComplementoOrcamento::I4Click);
    incluir->setMenu(menu);
    MemoComplemento = Nomeado(new QPlainTextEdit(this), "MemoComplemento");

    auto *topo = new QHBoxLayout;
    topo->addWidget(dica, 1);
    topo->addWidget(incluir);
    auto *l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(MemoComplemento);
    Ligar(MemoComplemento, [this](TOrcamento &o) { o.Complemento = MemoComplemento->toPlainText(); });
}

void TPainelComplementoOrcamento::MostrarControles()
{
    // setPlainText replaces the whole text and clears the undo history, so the user cannot undo
    // back to the text shown before.
    MemoComplemento->setPlainText(Doc().Orcamento.Complemento);
}

void TPainelComplementoOrcamento::AplicarStatus(const TRegrasStatus &Regras)
{
    // Read only, unlike disabled, still lets the user scroll, select and copy the text.
    if (Regras.Bloqueado)
        MemoComplemento->setReadOnly(true);
}

void TPainelComplementoOrcamento::I1Click()
{
    AcrescentarTexto(MemoComplemento, [this] { return TextoGruposItens(Doc()); });
}

void TPainelComplementoOrcamento::I2Click()
{
    // This list is built from the budget's ID alone, while I1Click hands over the open document.
    AcrescentarTexto(MemoComplemento, [this] { return TOrcamento::ListaGeralItens(Doc().Orcamento.ID); });
}

void TPainelComplementoOrcamento::I3Click()
{
    // Needs no query, so it skips the wait window. The tag is stored literally and has to keep
    // this exact spelling, which the menu entry also shows.
    MemoComplemento->appendPlainText(QStringLiteral("<grupo_itens>"));
}

void TPainelComplementoOrcamento::I4Click()
{
    MemoComplemento->appendPlainText(QStringLiteral("<lista_geral>"));
}
