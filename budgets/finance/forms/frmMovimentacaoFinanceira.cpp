/*
 * Offers three statements in a dialog, each as a row with picture, title, text and button, and
 * opens the chosen one on top of itself. Secao builds a row and returns its button, which the
 * constructor keeps and connects to a click handler. Each statement handler calls AbrirExtrato
 * with its form type, so control comes back here when that statement closes. Help is reached by
 * button or F1 through the same method.
 */
#include "budgets/finance/forms/frmMovimentacaoFinanceira.h"

#include "budgets/finance/forms/frmMovContasPagar.h"
#include "budgets/finance/forms/frmMovContasReceber.h"
#include "budgets/finance/forms/frmMovFinanceira.h"
#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "platform/ImageList.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ImgAjuda = 62; // ImgLista24
constexpr int ImgDetalhes = 48;
// ImgLista64: payables, receivables, movement.
constexpr int LogoPagar = 8;
// Positions in the 64-pixel list, passed to Secao as they are, so they depend on the order of that
// list.
constexpr int LogoReceber = 9;
constexpr int LogoMovimentacao = 26;

// TForm needs a constructor taking the parent widget. The form lives on the stack: ExecutarModal
// returns once it is closed, and its destructor then removes it from pai's children, so pai does
// not delete it a second time.
template<class TForm> void AbrirExtrato(QWidget *pai)
{
    TForm form(pai);
    ExecutarModal(form);
}

// One offer: its picture, title, text and "Mais Detalhes".
QPushButton *Secao(QWidget *pai, QGridLayout *grade, int linha, int logo, const QString &titulo,
                   const QString &texto, const char *nomeBotao)
{
    // The widgets get pai as parent explicitly because the grid is not yet part of any window's
    // layout; the constructor adds it to the dialog's layout later.
    auto *imagem = new QLabel(pai);
    imagem->setPixmap(dtmPrincipal().ImgLista64.pixmap(logo));
    imagem->setFixedSize(64, 64);
    auto *lblTitulo = new QLabel(titulo, pai);
    EstilizarTitulo(lblTitulo);
    auto *lblTexto = new QLabel(texto, pai);
    lblTexto->setWordWrap(true);
    lblTexto->setStyleSheet(QStringLiteral("color: #505050;"));
    auto *botao = new QPushButton(QStringLiteral("Mais Detalhes"), pai);
    botao->setObjectName(QString::fromLatin1(nomeBotao));
    botao->setIcon(dtmPrincipal().ImgLista24.icon(ImgDetalhes));
    botao->setIconSize(QSize(24, 24));
    botao->setMinimumSize(150, 34);
    auto *textos = new QVBoxLayout;
    textos->addWidget(lblTitulo);
    textos->addWidget(lblTexto);
    grade->addWidget(imagem, linha, 0, Qt::AlignTop);
    grade->addLayout(textos, linha, 1);
    grade->addWidget(botao, linha, 2, Qt::AlignVCenter);
    return botao;
}

} // namespace

TFormMovimentacaoFinanceira::TFormMovimentacaoFinanceira(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMovimentacaoFinanceira"));
    setWindowTitle(QStringLiteral("Extrato / Movimentação"));
    PintarFundoBranco(this);
    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(22);
    // Only the text column stretches, so extra width goes to the wrapped descriptions while
    // pictures and buttons keep their size.
    grade->setColumnStretch(1, 1);
    // The title given here and the form type opened by the button's click handler are linked only
    // by the button, so moving an offer to another button means changing both places.
    BtnCR = Secao(this, grade, 0, LogoPagar, QStringLiteral("Extrato Contas Pagar"),
                  QStringLiteral("Mostra o extrato de contas à pagar num determinado período"), "BtnCR");
    BtnCP = Secao(this, grade, 1, LogoReceber, QStringLiteral("Extrato Contas Receber"),
                  QStringLiteral("Mostra o extrato de contas à receber num determinado período"), "BtnCP");
    BtnMov = Secao(this, grade, 2, LogoMovimentacao, QStringLiteral("Movimentação Financeira"),
                   QStringLiteral("Mostra o extrato de contas à pagar e receber num determinado período com saldo "
                                  "corrente"),
                   "BtnMov");
    BtnAjuda = new QPushButton(this);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    BtnAjuda->setToolTip(QStringLiteral("Ajuda"));
    BtnAjuda->setIcon(dtmPrincipal().ImgLista24.icon(ImgAjuda));
    BtnAjuda->setIconSize(QSize(24, 24));
    BtnAjuda->setFixedSize(34, 34);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(BtnAjuda);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 20, 20, 14);
    lay->addLayout(grade);
    lay->addStretch();
    auto *linha = new TSeparador(Qt::Horizontal, this);
    lay->addWidget(linha);
    lay->addLayout(rodape);
    resize(620, 380);

    connect(BtnCR, &QPushButton::clicked, this, &TFormMovimentacaoFinanceira::BtnCRClick);
    connect(BtnCP, &QPushButton::clicked, this, &TFormMovimentacaoFinanceira::BtnCPClick);
    connect(BtnMov, &QPushButton::clicked, this, &TFormMovimentacaoFinanceira::BtnMovClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormMovimentacaoFinanceira::BtnAjudaClick);
    // Push buttons in a QDialog are auto-default, so Enter could open a statement unasked. The
    // loop runs after the buttons are created, since findChildren finds only those that exist.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    // Here, not when shown: the look changes the window's flags, which while the window is being
    // shown leaves it unpainted.
    FormCreate();
}

void TFormMovimentacaoFinanceira::FormCreate()
{
    PadronizarFormulario(this);
}

void TFormMovimentacaoFinanceira::keyPressEvent(QKeyEvent *event)
{
    // Handled keys return at once; the others go on to QDialog, so its usual key handling is kept.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        BtnAjudaClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormMovimentacaoFinanceira::BtnCRClick()
{
    AbrirExtrato<TFormMovContasPagar>(this);
}

void TFormMovimentacaoFinanceira::BtnCPClick()
{
    AbrirExtrato<TFormMovContasReceber>(this);
}

void TFormMovimentacaoFinanceira::BtnMovClick()
{
    AbrirExtrato<TFormMovFinanceira>(this);
}

void TFormMovimentacaoFinanceira::BtnAjudaClick()
{
    // HelpContext is also a Qt property and can be changed from outside; zero or a negative value
    // turns help off for both the button and F1.
    if (HelpContext > 0)
        ExibirAjuda(HelpContext);
}
