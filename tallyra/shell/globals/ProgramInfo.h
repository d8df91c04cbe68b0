#pragma once

#include <QString>

// The program's title and version, as the windows and files show them.
namespace App_Main {

inline const QString ProgramTitle = QStringLiteral("Tallyra");
inline constexpr int VersionMajor = TALLYRA_VERSION_MAJOR;
inline constexpr int VersionMinor = TALLYRA_VERSION_MINOR;

// "32-bit Version 1.00": the minor version with two digits.
QString VersionLine();

} // namespace App_Main
