/*
 * Holds the records in a fixed array with a count and edits them in groups. Which record belongs
 * to which standard is not stored; it follows from the order and from Subbands. Apart from
 * insertBlank, the editing methods copy the records in use to a list, change that and write it
 * back through setRecords, which sets the count and cuts at the limit. Adding or removing a
 * sub-band leaves the standard's own Subbands as it was.
 */
#include "SignalTable.h"

#include <algorithm>

namespace pellaro {

QString subbandName(const QString& standard, int k)
{
    return standard + u'(' + QChar(char16_t(u'A' + k)) + u')';
}

// Sub-band counts of 2, 0, 0, 0 give the rows 0 and 3: records 1 and 2 use up the two expected
// bands, and record 3 stands alone.
QList<int> SignalTable::standardIndices() const
{
    QList<int> standards;
    int pending = 0;
    for (int k = 0; k < SS_Count; ++k) {
        const SignalStandardEntry& record = SS_Table[k];
        if (record.Subbands < 1 && pending > 0) {
            --pending;
            continue;
        }
        standards.append(k);
        if (record.Subbands > 0)
            pending = record.Subbands;
    }
    return standards;
}

// A standard at 5 with 3 sub-bands ends at 9; a negative count is taken as none. The result may
// lie past SS_Count or the array, so callers must bound it.
int SignalTable::groupEnd(int standard) const
{
    return standard + 1 + std::max(SS_Table[standard].Subbands, 0);
}

SignalRecords SignalTable::records() const
{
    return SignalRecords(SS_Table.begin(), SS_Table.begin() + SS_Count);
}

void SignalTable::setRecords(const SignalRecords& records)
{
    // The minimum is taken before narrowing, so a long list cannot overflow qint16.
    SS_Count = qint16(std::min<qsizetype>(records.size(), SS_MAX_RECORDS));
    std::copy(records.begin(), records.begin() + SS_Count, SS_Table.begin());
}

SignalRecords SignalTable::GetTable() const
{
    SignalRecords exchange(SS_MAX_RECORDS);
    std::copy(SS_Table.begin(), SS_Table.begin() + SS_Count, exchange.begin());
    return exchange;
}

void SignalTable::SetTable(const SignalRecords& exchange)
{
    // Nameless records in between are kept: names at places 0 and 4 alone give a count of 5.
    int named = 0;
    const int taken = int(std::min<qsizetype>(exchange.size(), SS_MAX_RECORDS));
    for (int i = 0; i < taken; ++i) {
        SS_Table[i] = exchange[i];
        if (!exchange[i].Name.isEmpty())
            named = i + 1;
    }
    SS_Count = qint16(named);
}

SignalRecords SignalTable::run(int first, int last) const
{
    SignalRecords taken;
    for (int k = first; k < groupEnd(last); ++k)
        taken.append(k < SS_MAX_RECORDS ? SS_Table[k] : SignalStandardEntry {});
    return taken;
}

void SignalTable::removeRun(int first, int last)
{
    SignalRecords kept = records();
    // Bounded by the records in use, so a standard that claims more sub-bands than follow it
    // removes only what is there.
    const int end = std::min(groupEnd(last), int(SS_Count));
    if (first < end)
        kept.remove(first, end - first);
    setRecords(kept);
}

void SignalTable::insertAt(int position, const SignalRecords& inserted)
{
    SignalRecords merged = records();
    const int at = std::clamp(position, 0, int(merged.size()));
    // Adding i keeps the inserted records in their order. Three records put in front of 199 push
    // the last two out.
    for (qsizetype i = 0; i < inserted.size(); ++i)
        merged.insert(at + i, inserted[i]);
    setRecords(merged);
}

bool SignalTable::insertBlank()
{
    if (SS_Count >= SS_MAX_RECORDS)
        return false;
    SS_Table[SS_Count] = SignalStandardEntry {QStringLiteral("0"), 0, QStringLiteral("[New Standard]")};
    ++SS_Count;
    return true;
}

bool SignalTable::addSubband(int standard, int count)
{
    if (SS_Count >= SS_MAX_RECORDS - 1)
        return false;
    // Standard 4 with count 2 inserts at 6 a copy of record 5. A group said to run past the end
    // gets its band appended.
    const int at = std::clamp(standard + count, 1, int(SS_Count));
    SignalStandardEntry added = SS_Table[at - 1];
    added.UplinkStartFreq = 0;
    added.DownlinkFreq = 0;
    added.StartChannel = 0;
    added.StopChannel = 0;
    SignalRecords grown = records();
    grown.insert(at, added);
    setRecords(grown);
    return true;
}

void SignalTable::removeSubband(int standard, int count)
{
    if (SS_Count <= 1)
        return;
    SignalRecords shrunk = records();
    const int at = standard + count;
    // When the band's place lies past the end, the table's last record goes in its stead.
    if (at < shrunk.size())
        shrunk.remove(at);
    else
        shrunk.removeLast();
    setRecords(shrunk);
}

} // namespace pellaro
