/*
 * Lays out a dialog as a column of header, separator and stretching content, and puts off the rest
 * of its setup until it is first shown. Showing it passes through setVisible, which has Preparar
 * run FormCreate once and fix the size; showEvent then calls FormShow each time the program shows
 * the dialog. Key presses go to FormKeyDown first and reach QDialog only if left ignored there.
 */
#include "core/forms/frmDialogoGenericoComum.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "platform/ImageList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogoGenericoComum::TFormDialogoGenericoComum(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    PintarFundoBranco(this);

    BackgroundPrincipal = new TFundoGradiente(this);
    BackgroundPrincipal->setObjectName(QStringLiteral("BackgroundPrincipal"));
    BackgroundPrincipal->setFixedHeight(76);

    LblTitulo = new QLabel(BackgroundPrincipal);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    EstilizarTitulo(LblTitulo);

    LblDescricao = new QLabel(BackgroundPrincipal);
    LblDescricao->setObjectName(QStringLiteral("LblDescricao"));
    LblDescricao->setWordWrap(true);
    LblDescricao->setStyleSheet(QStringLiteral("color: #505050;"));

    ImgLogo = new QLabel(BackgroundPrincipal);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setFixedSize(64, 64);
    ImgLogo->setAlignment(Qt::AlignCenter);

    auto *textos = new QVBoxLayout;
    textos->setSpacing(4);
    textos->addStretch();
    textos->addWidget(LblTitulo);
    textos->addWidget(LblDescricao);
    textos->addStretch();
    auto *cabecalho = new QHBoxLayout(BackgroundPrincipal);
    cabecalho->setContentsMargins(16, 6, 10, 6);
    cabecalho->addLayout(textos, 1);
    cabecalho->addWidget(ImgLogo, 0, Qt::AlignVCenter);

    LinhaSeparadoraTopo = new TSeparador(Qt::Horizontal, this);
    LinhaSeparadoraTopo->setObjectName(QStringLiteral("LinhaSeparadoraTopo"));

    Conteudo = new QWidget(this);
    Conteudo->setObjectName(QStringLiteral("Conteudo"));
    Conteudo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    LayoutFormulario = new QVBoxLayout(this);
    LayoutFormulario->setContentsMargins(0, 0, 0, 0);
    LayoutFormulario->setSpacing(0);
    LayoutFormulario->addWidget(BackgroundPrincipal);
    LayoutFormulario->addWidget(LinhaSeparadoraTopo);
    // The stretch of 1 gives spare height to Conteudo; rows that a subclass appends afterwards
    // with no stretch stay below it at their own height.
    LayoutFormulario->addWidget(Conteudo, 1);
}

void TFormDialogoGenericoComum::DefinirLogo(int indice)
{
    DefinirLogo(dtmPrincipal().ImgLista64, indice);
}

void TFormDialogoGenericoComum::DefinirLogo(const ImageList &lista, int indice)
{
    ImgLogo->setPixmap(lista.pixmap(indice));
}

void TFormDialogoGenericoComum::Preparar()
{
    if (m_preparado)
        return;
    // Set before FormCreate, so that a nested show from inside it returns early instead of running
    // the setup twice.
    m_preparado = true;
    // Called from here and not from the constructor, where a virtual call would not reach the
    // subclass's override. It also precedes the loop below, so buttons created in FormCreate are
    // covered and a default chosen there is kept.
    FormCreate();
    // Buttons answer Enter only when the form makes one the default, as the user expects.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (!b->isDefault())
            b->setAutoDefault(false);
    // Single border: the size the form was designed with.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    // The size may grow to fit the layout but never shrinks: 400x300 with a minimum hint of
    // 420x280 becomes 420x300.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

void TFormDialogoGenericoComum::setVisible(bool visible)
{
    // Must precede the base call, so that the window appears already filled and at its final size.
    if (visible)
        Preparar();
    QDialog::setVisible(visible);
}

// The caption is copied from LblTitulo at this moment, so a subclass sets the label before calling
// this version; later changes to the label do not reach the window title.
void TFormDialogoGenericoComum::FormCreate()
{
    PadronizarFormulario(this);
    // The title is set in one place: the header label.
    setWindowTitle(LblTitulo->text());
}

void TFormDialogoGenericoComum::FormKeyDown(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_F1:
        MostrarAjuda();
        break;
    default:
        // Ignoring the event is the signal to keyPressEvent that the key was not handled and
        // should go on to QDialog.
        event->ignore();
        return;
    }
    event->accept();
}

bool TFormDialogoGenericoComum::MostrarAjuda()
{
    return ExibirAjuda(HelpContext);
}

void TFormDialogoGenericoComum::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimized window,
    // and must not run FormShow again.
    if (!event->spontaneous()) {
        FormShow();
        // What the form filled in may need more room: the layouts lay their controls out again,
        // those of pages not shown yet too.
        for (QLayout *l : findChildren<QLayout *>())
            l->activate();
    }
}

void TFormDialogoGenericoComum::keyPressEvent(QKeyEvent *event)
{
    // Accepted beforehand, so a FormKeyDown override consumes the key unless it calls ignore().
    event->accept();
    FormKeyDown(event);
    if (event->isAccepted())
        return;
    // Enter reaches a default button only when the form chose one.
    QDialog::keyPressEvent(event);
}
