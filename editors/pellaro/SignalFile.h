#pragma once

#include "SignalTable.h"

#include <QByteArray>
#include <QString>

// The tab-separated table file (.sig): a header line, then one line of ten fields per record,
// every line ended by CR LF, in the Windows-1252 code page.
namespace signalfile {

// "State" TAB "Subbands" TAB ... TAB "Step".
QString headerLine();

QByteArray write(const pellaro::SignalTable& table);

struct ReadResult
{
    // False for a line of fewer than ten fields, an empty line or file, an integer field beyond
    // 32 bits, or no table at all; the table is then empty.
    bool loaded = false;
    // Not loaded because the file holds one line only and it is not the header ("State" first).
    bool notATable = false;
    // More than 200 records: the first 200 were kept.
    bool truncated = false;
    pellaro::SignalTable table;
};

// The first line is passed over whatever it holds; numbers read through their blanks and stop at
// the first character that cannot go on with them.
ReadResult read(const QByteArray& bytes);

// Writes the file whole or not at all; the error's description, "" when written.
QString save(const pellaro::SignalTable& table, const QString& path);

// The file's name without its folder ("/" or "\") and from its first full stop on.
QString File_Title(const QString& path);

} // namespace signalfile
