#pragma once

#include "SignalTable.h"

#include <QString>

namespace pellaro::tablereport {

// The table as one HTML table under its caption. The texts put into it (caption, names,
// values) have "&", "<", ">" and '"' written as entities.
QString reportText(const SignalTable& table, const QString& caption);

// Writes the report, a line break after it, in the files' code page; "" when written, else why
// not. A file that was there stays whole when the write fails.
QString writeReport(const QString& path, const QString& report);

} // namespace pellaro::tablereport
