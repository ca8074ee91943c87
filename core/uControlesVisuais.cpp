/*
 * Gives the forms their common look and a few small controls: painted bands and lines, title
 * styling, Enter acting as Tab, and framed groups of radio buttons or check boxes. Both groups
 * place items row by row in a grid and address them by index, counted from 0 in the order they
 * were added. Each group announces changes by signal. The check box group can also ask its owner
 * first, through PermitirAlteracao, before a click takes effect.
 */
#include "core/uControlesVisuais.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

TFundoGradiente::TFundoGradiente(QWidget *parent)
    : QWidget(parent)
{
    // Tells Qt not to erase the background first, which avoids flicker. It holds only while
    // paintEvent fills the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFundoGradiente::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, GradientColorStart);
    g.setColorAt(1, GradientColorStop);
    p.fillRect(rect(), g);
}

TSeparador::TSeparador(Qt::Orientation orientacao, QWidget *parent)
    : QWidget(parent)
    , m_orientacao(orientacao)
{
    // Only the thickness is fixed, at the 2 pixels paintEvent draws; the length stretches with the
    // layout.
    if (orientacao == Qt::Horizontal) {
        setFixedHeight(2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(2);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void TSeparador::paintEvent(QPaintEvent *)
{
    // An etched line: the highlight colour over white.
    QPainter p(this);
    if (m_orientacao == Qt::Horizontal) {
        p.fillRect(0, 0, width(), 1, HighlightColor);
        p.fillRect(0, 1, width(), 1, Qt::white);
    } else {
        p.fillRect(0, 0, 1, height(), HighlightColor);
        p.fillRect(1, 0, 1, height(), Qt::white);
    }
}

void PintarFundoBranco(QWidget *form)
{
    // A child widget does not paint its palette's Window colour unless this is on, so the palette
    // change alone could stay invisible.
    form->setAutoFillBackground(true);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, Qt::white);
    form->setPalette(pal);
}

void EstilizarTitulo(QLabel *titulo)
{
    QFont ft = titulo->font();
    // Scales the label's current size, so 8 points become 12; a second call on the same label
    // would give 18.
    ft.setPointSizeF(ft.pointSizeF() * 1.5);
    ft.setBold(true);
    titulo->setFont(ft);
    titulo->setStyleSheet(QStringLiteral("color: #1f3f66;"));
}

TEnterComoTab::TEnterComoTab(QWidget *form)
    : QObject(form)
{
    // The filter sits on each control, not on the form, so controls created later are not covered.
    // Being a child of the form, the filter object is destroyed with it.
    for (QWidget *w : form->findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool TEnterComoTab::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(event);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
        return false;
    auto *w = qobject_cast<QWidget *>(obj);
    if (!w || qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QPlainTextEdit *>(w))
        return false;
    // The Tab passes through this same filter, which lets it by because its key is not Enter.
    // sendEvent delivers it before returning, so an event on the stack is enough.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
    // Swallows the Enter, so it does not also reach the control or trigger the dialog's default
    // button.
    return true;
}

TGrupoOpcoes::TGrupoOpcoes(const QString &titulo, const QStringList &itens, int colunas, QWidget *parent)
    : QGroupBox(titulo, parent)
    , m_grupo(new QButtonGroup(this))
{
    auto *g = new QGridLayout(this);
    g->setContentsMargins(8, 4, 8, 4);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(2);
    // At least one column, since the grid position divides by this number.
    colunas = qMax(1, colunas);
    for (int i = 0; i < itens.size(); ++i) {
        auto *b = new QRadioButton(itens.at(i), this);
        // The button's id is its index, which ItemIndex, Item and Clicado rely on. With 2 columns,
        // item 3 lands in row 1, column 1.
        m_grupo->addButton(b, i);
        g->addWidget(b, i / colunas, i % colunas);
        // Alterando comes before the choice moves: a press on another item.
        connect(b, &QRadioButton::pressed, this, [this, b] {
            if (!b->isChecked())
                emit Alterando();
        });
    }
    // idClicked comes from clicks and not from setChecked, so DefinirItemIndex sends Alterando but
    // not Clicado.
    connect(m_grupo, &QButtonGroup::idClicked, this, &TGrupoOpcoes::Clicado);
}

int TGrupoOpcoes::ItemIndex() const
{
    // checkedId answers -1 when no button is checked, which is the group's own value for no
    // choice.
    return m_grupo->checkedId();
}

void TGrupoOpcoes::DefinirItemIndex(int indice)
{
    // Setting the current index again, or -1 while nothing is chosen, sends no signal.
    if (indice == ItemIndex())
        return;
    emit Alterando();
    // An index without a button, such as -1 or one past the end, falls through to clearing the
    // choice.
    if (QAbstractButton *b = m_grupo->button(indice)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton *atual = m_grupo->checkedButton()) {
        // Exclusivity is lifted just for the uncheck and restored at once, so later clicks still
        // keep a single choice.
        m_grupo->setExclusive(false);
        atual->setChecked(false);
        m_grupo->setExclusive(true);
    }
}

QRadioButton *TGrupoOpcoes::Item(int indice) const
{
    return qobject_cast<QRadioButton *>(m_grupo->button(indice));
}

int TGrupoOpcoes::Quantidade() const
{
    return int(m_grupo->buttons().size());
}

TGrupoVerificacao::TGrupoVerificacao(const QString &titulo, int colunas, QWidget *parent)
    : QGroupBox(titulo, parent)
    , m_layout(new QGridLayout(this))
    , m_colunas(qMax(1, colunas))
{
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setHorizontalSpacing(12);
    m_layout->setVerticalSpacing(2);
}

namespace {

// An item of TGrupoVerificacao: a user's click asks the group before the state changes.
class TItemVerificacao : public QCheckBox
{
public:
    TItemVerificacao(const QString &texto, TGrupoVerificacao *grupo, int indice)
        : QCheckBox(texto, grupo)
        , m_grupo(grupo)
        , m_indice(indice)
    {
    }

protected:
    // Qt calls this for a click, before the state moves; setChecked does not pass here, so changes
    // made by the program are not asked about. Without a PermitirAlteracao function the click
    // simply goes through.
    void nextCheckState() override
    {
        if (m_grupo->PermitirAlteracao && !m_grupo->PermitirAlteracao(m_indice, !isChecked()))
            return;
        QCheckBox::nextCheckState();
    }

private:
    TGrupoVerificacao *m_grupo;
    int m_indice;
};

} // namespace

QCheckBox *TGrupoVerificacao::AdicionarItem(const QString &texto)
{
    // The index is fixed at creation from the current count, and it is the one PermitirAlteracao
    // later receives.
    const int i = int(m_itens.size());
    auto *c = new TItemVerificacao(texto, this, i);
    m_layout->addWidget(c, i / m_colunas, i % m_colunas);
    m_itens << c;
    // toggled fires for clicks and for setChecked alike, so Alterado also reports changes made by
    // the program.
    connect(c, &QCheckBox::toggled, this, &TGrupoVerificacao::Alterado);
    return c;
}

QCheckBox *TGrupoVerificacao::Item(int indice) const
{
    // Answers nullptr for an index outside the list.
    return m_itens.value(indice);
}

int TGrupoVerificacao::Quantidade() const
{
    return int(m_itens.size());
}

void TGrupoVerificacao::Limpar()
{
    // Deleting a widget also takes it out of the grid. Pointers obtained from AdicionarItem or
    // Item are invalid afterwards, and the next item added starts again at index 0.
    qDeleteAll(m_itens);
    m_itens.clear();
}
