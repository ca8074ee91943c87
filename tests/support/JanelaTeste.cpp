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
    } else if (!qobject_cast<const QGroupBox *>(w)) {
        return false;
    }
    const QSize minimo = w->minimumSizeHint();
    return w->width() < minimo.width() || w->height() < minimo.height();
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
    }
    return problemas;
}
