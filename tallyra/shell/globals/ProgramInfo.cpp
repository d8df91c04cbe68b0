/*
 * Builds the version text; a minor version of 5 becomes "05".
 */
#include "ProgramInfo.h"

namespace App_Main {

QString VersionLine()
{
    return QStringLiteral("32-bit Version %1.%2")
        .arg(VersionMajor)
        .arg(VersionMinor, 2, 10, QLatin1Char('0'));
}

} // namespace App_Main
