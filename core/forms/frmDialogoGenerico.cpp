/*
 * Adds a footer band under the common header and content area and turns its buttons into dialog
 * results. The constructor appends to LayoutFormulario, which the base constructor has already
 * filled, so the footer lands at the bottom. OK and help clicks reach virtual methods, so a
 * subclass changes their effect by overriding them, without reconnecting anything.
 */
#include "core/forms/frmDialogoGenerico.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "platform/ImageList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Indexes of ImgLista24.
static constexpr int ImgOK = 23;
static constexpr int ImgCancelar = 24;
static constexpr int ImgAjuda = 62;

// An empty texto marks an icon-only button, whose minimum width is 34 to match its height; a
// captioned one gets at least 100.
static QPushButton *BotaoRodape(QWidget *pai, const char *nome, const QString &texto, int imagem)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    b->setIconSize(QSize(24, 24));
    b->setFixedHeight(34);
    b->setMinimumWidth(texto.isEmpty() ? 34 : 100);
    b->setAutoDefault(false);
    return b;
}

TFormDialogoGenerico::TFormDialogoGenerico(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    LinhaSeparadoraRodape = new TSeparador(Qt::Horizontal, this);
    LinhaSeparadoraRodape->setObjectName(QStringLiteral("LinhaSeparadoraRodape"));

    // The separator sits 64 pixels above the bottom edge; the buttons share the band below it.
    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("PnRodape"));
    rodape->setFixedHeight(62);
    BtnAjuda = BotaoRodape(rodape, "BtnAjuda", QString(), ImgAjuda);
    BtnAjuda->setFixedWidth(34);
    BtnAjuda->setToolTip(QStringLiteral("Ajuda"));
    BtnOK = BotaoRodape(rodape, "BtnOK", QStringLiteral("OK"), ImgOK);
    BtnCancelar = BotaoRodape(rodape, "BtnCancelar", QStringLiteral("Cancelar"), ImgCancelar);
    auto *botoes = new QHBoxLayout(rodape);
    botoes->setContentsMargins(12, 0, 12, 0);
    botoes->setSpacing(5);
    botoes->addStretch();
    botoes->addWidget(BtnAjuda);
    botoes->addWidget(BtnCancelar);
    botoes->addWidget(BtnOK);

    LayoutFormulario->addWidget(LinhaSeparadoraRodape);
    LayoutFormulario->addWidget(rodape);

    // The lambda makes a virtual call at click time, so a subclass's BtnOKClick runs even though
    // the connection is made here.
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { BtnAjudaClick(); });
}

// Runs once, before the first show, so Tag must be set by then; a later change leaves BtnCancelar
// as it is. An unset Tag reads as 0.
void TFormDialogoGenerico::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    // Help stays 5 pixels left of the leftmost visible button: the footer layout keeps that.
    BtnCancelar->setVisible(property("Tag").toInt() == 0);
}

void TFormDialogoGenerico::BtnOKClick()
{
    // The && stops at the first false: Confirmar never runs on fields that Validar refused.
    if (Validar() && Confirmar())
        accept();
}

void TFormDialogoGenerico::BtnAjudaClick()
{
    MostrarAjuda();
}
