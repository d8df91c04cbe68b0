#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace pellaro {

// One record of the table: a signal standard or one of the sub-bands of the standard before it.
struct SignalStandardEntry
{
    // The state byte as decimal text: bits 0-1 the modulation type, bit 7 the display mode.
    QString State;
    qint32 Subbands = 0;
    QString Name;
    double UplinkStartFreq = 0;
    double DownlinkFreq = 0;
    qint32 StartChannel = 0;
    qint32 StopChannel = 0;
    double Bandwidth = 0;
    double Spacing = 0;
    qint32 Step = 0;

    bool operator==(const SignalStandardEntry&) const = default;
};

using SignalRecords = QList<SignalStandardEntry>;

// The most records a table holds, standards and sub-bands together.
constexpr int SS_MAX_RECORDS = 200;

// The name of the k-th sub-band (from 0) of a standard: N(A), N(B), ...
QString subbandName(const QString& standard, int k);

// A document's table: records 0 .. SS_Count - 1 are in use; the others may hold leftovers.
struct SignalTable
{
    std::array<SignalStandardEntry, SS_MAX_RECORDS> SS_Table {};
    qint16 SS_Count = 0;

    // The record indices of the standards as the list shows them, one per row: a record with
    // sub-bands starts a standard; one without is a sub-band while the standard before still
    // expects one, else a standard of its own.
    QList<int> standardIndices() const;
    // The record after a standard's last sub-band by the standard's own count, whatever the
    // records in between hold.
    int groupEnd(int standard) const;

    // The records in use.
    SignalRecords records() const;
    // Replaces the table by the first 200 of the records.
    void setRecords(const SignalRecords& records);

    // Fills 200 records: the ones in use, then empty ones.
    SignalRecords GetTable() const;
    // Takes up to 200 records; the count ends after the last one with a name (0 when none has).
    void SetTable(const SignalRecords& exchange);

    // The records first .. last's group end, as copy, cut and delete take them; a place past
    // record 199 gives an empty record.
    SignalRecords run(int first, int last) const;
    void removeRun(int first, int last);
    // Inserts the records in front of position, cut after 200 records.
    void insertAt(int position, const SignalRecords& inserted);

    // A blank standard at the end; false when the table is full.
    bool insertBlank();
    // The standard's sub-band number count, new at the end of its group: a copy of the record
    // before it with its frequencies and channels zeroed; false from 199 records.
    bool addSubband(int standard, int count);
    // Removes the standard's sub-band number count (its last).
    void removeSubband(int standard, int count);
};

// The record clipboard and the exchange table, shared by every window of the program.
struct SignalShared
{
    SignalRecords SS_Exchange;
    SignalRecords SS_Clipboard;
    bool SS_Clipboard_Filled = false;
};

} // namespace pellaro
