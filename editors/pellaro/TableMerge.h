#pragma once

#include "SignalTable.h"

#include <QString>

namespace pellaro {

// The text before the first "(" when one stands at the second character or later, else the
// whole name; nothing is trimmed.
QString Base_Name(const QString& name);

struct MergedTable
{
    // 200 records as the exchange table holds them, the places after the last empty.
    SignalRecords exchange;
    // More records would have been needed than the 200 places.
    bool truncated = false;
};

// The unit's table with the user's merged in, both as GetTable delivers them: a group of the
// unit (a standard and its sub-bands under one base name) stays in its place; where the user
// has the same base name, the user's run under it takes that place when replaceMatching, else
// the user's records of that name are dropped. The user's other records follow in their order.
MergedTable mergeTables(const SignalRecords& unit, SignalRecords user, bool replaceMatching);

} // namespace pellaro
