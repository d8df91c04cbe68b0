#pragma once

#include "SignalTable.h"

#include <QList>
#include <QStringList>

namespace pellaro {

// One row of the printed and reported table: a standard shows its name, a sub-band an empty
// name column; the eight values follow in the regional number form.
struct TableRow
{
    bool standard = false;
    QString name;
    QStringList values;
};

// The records 0 .. SS_Count - 1 by the counting walk: a record met while no sub-band is due is a
// standard and makes its Subbands due, any other is one of them.
QList<TableRow> tableRows(const SignalTable& table);

} // namespace pellaro
