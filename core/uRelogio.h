#pragma once

#include <QDate>
#include <QDateTime>

// "Now" and "today" of the whole system; tests fix them.
QDateTime Agora();
QDate Hoje();
void DefinirAgora(const QDateTime &momento); // an invalid value returns to the real clock
