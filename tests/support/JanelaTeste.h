#pragma once

// What a picture of a window is looked at for, checked: every visible control lies inside the
// window with room for itself, and no caption or button text is cut.
//
//   QVERIFY2(ProblemasJanela(form).isEmpty(), qPrintable(ProblemasJanela(form).join('\n')));

#include <QStringList>

class QWidget;

// One line per fault found in the shown window: a control outside the window or squeezed below
// its minimum size (a text that does not fit), a combo item wider than where the combo shows it,
// an empty edit's hint cut short. Empty when the window reads as it should.
QStringList ProblemasJanela(QWidget &janela);
