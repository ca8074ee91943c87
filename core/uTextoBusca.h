#pragma once

#include <QString>

// A text typed to search for, without control characters: a NUL would cut a LIKE pattern short
// (matching everything) or break the full-text query, and no stored name holds one.
QString TextoBusca(const QString &Texto);
