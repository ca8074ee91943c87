#pragma once

#include <QSize>

// The headless platform with one screen of that size (a laptop's 1366 x 768), to look at windows
// as a user of such a display sees them; the real display, under xvfb-run, is left as it is.
// Called in the test's own main(), before the application object is made:
//
//   int main(int argc, char *argv[])
//   {
//       DefinirTelaTeste(QSize(1366, 768));
//       return ExecutarTestes(argc, argv, [](int c, char *v[]) { TestX tc; return QTest::qExec(&tc, c, v); });
//   }
void DefinirTelaTeste(const QSize &tela);
