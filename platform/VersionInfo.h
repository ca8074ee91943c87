#pragma once

#include <QString>

// The executable's version block: "CodeVersion", "DateVersion", "SoftwareID", "CodeVersionBD".
// An unknown key answers empty text.
QString VersionInfoValue(const QString &key);
