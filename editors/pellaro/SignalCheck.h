#pragma once

#include "SignalTable.h"

#include <QString>
#include <QStringList>

namespace pellaro {

// Brings the sub-bands into their normal form (each named after its standard and given its
// bandwidth, spacing and step) and lists what looks wrong, one line per finding:
// "Warning:" TAB name TAB message CR LF. The names the list shows give the duplicates.
QString Check_Table(SignalTable& table, const QStringList& listedNames);

} // namespace pellaro
