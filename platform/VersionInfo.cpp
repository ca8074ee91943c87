/*
 * Answers version texts fixed at compile time, by exact, case-sensitive key; a key outside the
 * chain gets a null QString.
 */
#include "platform/VersionInfo.h"

#include "platform/VersionInfoKeys.h"

QString VersionInfoValue(const QString &key)
{
    // QStringLiteral takes only string literals, so the TAVOLITE_ macros used here must expand to
    // quoted text.
    if (key == QLatin1String("CodeVersion"))
        return QStringLiteral(TAVOLITE_CODE_VERSION);
    if (key == QLatin1String("DateVersion"))
        return QStringLiteral(TAVOLITE_DATE_VERSION);
    if (key == QLatin1String("SoftwareID"))
        return QStringLiteral(TAVOLITE_SOFTWARE_ID);
    if (key == QLatin1String("CodeVersionBD"))
        return QStringLiteral(TAVOLITE_CODE_VERSION_BD);
    // The standard items of a version block.
    if (key == QLatin1String("ProductName"))
        return QStringLiteral("Tavolite");
    if (key == QLatin1String("ProductVersion") || key == QLatin1String("FileVersion"))
        return QStringLiteral(TAVOLITE_PRODUCT_VERSION);
    return QString();
}
