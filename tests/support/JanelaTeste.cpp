#include "tests/support/JanelaTeste.h"

#include "core/uRotuloElidido.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QWidget>

namespace {

// Parts of composite controls (a combo's editor, a tab bar's arrows, a grid's headers) and the
// contents of scrolled areas are laid out by their owner, not by the window.
bool ParteDeOutro(const QWidget *w, const QWidget *janela)
{
    for (const QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QTabBar *>(p))
            return true;
    return false;
}

QString Nome(const QWidget *w)
{
    QString nome = w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        nome += QStringLiteral(" \"") + l->text() + QLatin1Char('"');
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        nome += QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + nome.trimmed();
}

// A one-line text control whose width is below what its text needs shows it cut.
bool TextoCortado(const QWidget *w)
{
    if (qobject_cast<const TRotuloElidido *>(w))
        return false; // ends in "…" by design, with the whole text as its tip
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            return false;
    } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return false;
        // A push button's least width is the style's 80 pixels, not what its text needs: its text
        // is cut when it is wider than the room inside the button's bevel.
        if (const auto *botao = qobject_cast<const QPushButton *>(w)) {
            QStyleOptionButton opcao;
            opcao.initFrom(botao);
            opcao.text = botao->text();
            opcao.icon = botao->icon();
            opcao.iconSize = botao->iconSize();
            if (botao->menu())
                opcao.features |= QStyleOptionButton::HasMenu;
            const QRect dentro = botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao);
            // A caption of several lines needs its widest line, one under the other.
            int precisa = 0;
            const QStringList linhas = botao->text().split(QLatin1Char('\n'));
            for (const QString &linha : linhas)
                precisa = qMax(precisa, botao->fontMetrics().horizontalAdvance(linha));
            if (!botao->icon().isNull())
                precisa += botao->iconSize().width() + 4;
            if (botao->menu())
                precisa += botao->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opcao, botao);
            return dentro.width() < precisa || dentro.height() < botao->fontMetrics().height() * linhas.size();
        }
    } else if (!qobject_cast<const QGroupBox *>(w)) {
        return false;
    }
    const QSize minimo = w->minimumSizeHint();
    return w->width() < minimo.width() || w->height() < minimo.height();
}

// Where a combo shows its chosen item's text (the arrow and the style's padding left out).
QRect AreaTextoCombo(const QComboBox *combo)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(combo);
    opcao.editable = combo->isEditable();
    opcao.frame = combo->hasFrame();
    opcao.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, combo);
}

// The first item of the combo whose text does not fit where the combo shows it; empty when all fit.
// Every item of a short list (the choices the window offers), the chosen one of a long list (the
// rows of a table).
QString ItemCortado(const QComboBox *combo)
{
    constexpr int ListaCurta = 30;
    const int largura = AreaTextoCombo(combo).width();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->count() > ListaCurta && i != combo->currentIndex())
            continue;
        int precisa = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
        if (!combo->itemIcon(i).isNull())
            precisa += combo->iconSize().width() + 4;
        if (precisa > largura)
            return combo->itemText(i);
    }
    return QString();
}

// The hint an empty edit shows, when it does not fit in the edit.
bool DicaCortada(const QLineEdit *edit)
{
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty())
        return false;
    QStyleOptionFrame opcao;
    opcao.initFrom(edit);
    opcao.rect = edit->rect();
    opcao.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, edit) : 0;
    QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, edit);
    area = area.marginsRemoved(edit->textMargins());
    constexpr int MargemQt = 2; // the edit's own margin on each side of its text
    return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) > area.width() - 2 * MargemQt;
}

} // namespace

QStringList ProblemasJanela(QWidget &janela)
{
    QCoreApplication::sendPostedEvents(); // pending layouts, as the event loop would
    QStringList problemas;
    const QRect area = janela.rect();
    for (QWidget *w : janela.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&janela) || w->isWindow() || ParteDeOutro(w, &janela))
            continue;
        const QRect r(w->mapTo(&janela, QPoint(0, 0)), w->size());
        if (r.isEmpty())
            problemas << QStringLiteral("%1: sem tamanho").arg(Nome(w));
        else if (!area.contains(r))
            problemas << QStringLiteral("%1: fora da janela (%2,%3 %4x%5 em %6x%7)")
                             .arg(Nome(w))
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())
                             .arg(area.width())
                             .arg(area.height());
        else if (TextoCortado(w))
            problemas << QStringLiteral("%1: texto cortado (%2x%3, precisa %4x%5)")
                             .arg(Nome(w))
                             .arg(w->width())
                             .arg(w->height())
                             .arg(w->minimumSizeHint().width())
                             .arg(w->minimumSizeHint().height());
        else if (const auto *combo = qobject_cast<const QComboBox *>(w); combo && !ItemCortado(combo).isEmpty())
            problemas << QStringLiteral("%1: item \"%2\" cortado (%3 pixels para o texto)")
                             .arg(Nome(w), ItemCortado(combo))
                             .arg(AreaTextoCombo(combo).width());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && DicaCortada(edit))
            problemas << QStringLiteral("%1: dica \"%2\" cortada (%3 pixels)")
                             .arg(Nome(w), edit->placeholderText())
                             .arg(edit->width());
    }
    return problemas;
}
