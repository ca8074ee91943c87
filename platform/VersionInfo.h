#pragma once

#include <QString>

// The executable's version block: the standard items "ProductName", "ProductVersion", "FileVersion"
// and the keys "CodeVersion", "DateVersion", "SoftwareID", "CodeVersionBD".
// An unknown key answers empty text.
QString VersionInfoValue(const QString &key);
