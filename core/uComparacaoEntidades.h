#pragma once

#include <QStringList>

class TKVORM;

// The columns (key included) whose values differ between two objects of one class; a text
// differs only in what would be stored (without "¦"). Lets a save tell whether the stored row
// is still the one a window read.
QStringList ColunasDiferentes(const TKVORM &a, const TKVORM &b);
