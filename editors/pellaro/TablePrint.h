#pragma once

#include "SignalTable.h"

#include <QString>

namespace pellaro::tableprint {

// The font the table prints in: the metric twin of Arial that the system carries.
inline const QString PrintFont = QStringLiteral("Liberation Sans");

// Prints the table on the current printer under "File: " and the caption, in inches: the
// headings over an 8-pixel rule, a 1-pixel rule over each standard, a new page with the
// headings again after the row that passes the printable height less 0.8 in. "" when the
// pages went out, else why not.
QString printTable(const SignalTable& table, const QString& caption);

} // namespace pellaro::tableprint
