// The anchor of bench_inicio: an empty main window that opens the SQLite file, runs one query
// and ends as soon as it has been painted.
#include "platform/ExitAfterPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <sqlite3.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_master", -1, &st, nullptr);
    sqlite3_step(st);
    sqlite3_finalize(st);
    app.installEventFilter(new ExitAfterPaint([](const QWidget &) { return true; }));
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Âncora"));
    janela.resize(1180, 760);
    janela.show();
    return QApplication::exec();
}
