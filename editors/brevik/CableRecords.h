#pragma once

#include "CableSheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The cable list on the wire: the instrument's platform by its identification, the records the
// query reads into rows and the records the upload builds from them.
namespace brevik::cablerecords {

inline constexpr int RecordLength = 51;
inline constexpr int ListHeadLength = 4;
inline constexpr int OldReplyLength = 24;
// The name field of a record, in characters.
inline constexpr int CurrentNameLength = 21;
inline constexpr int OldNameLength = 15;

// The old platform's family.
inline constexpr double OldFamily = 0;

// 23 current platform in Hz, 30 the R460H and R470H in 10 Hz, 0 the old platform; none when
// the firmware text of the identification reads as no number.
std::optional<double> familyOf(const QByteArray& identification);
// The five-character model of the identification (characters 3 to 7).
QString modelOf(const QByteArray& identification);
// The R460H and R470H, whose lists carry their frequencies in units of 10 Hz (family 30).
bool isTenHertzModel(const QString& model);

bool isCurrentFamily(double family);
// What a frequency in MHz is multiplied by on the wire.
qint64 frequencyScale(double family);

// A current record (its first byte at offset) into row: name, velocity, three frequency/loss
// pairs; missing bytes read as blanks and zeros.
void writeCurrentRecord(
    grid::GridModel& cells, int row, QByteArrayView reply, qsizetype offset, double family);
// An old reply of 24 bytes into row: name, velocity, loss.
void writeOldReply(grid::GridModel& cells, int row, QByteArrayView reply);

// The first named row whose values do not convert for the wire, as "Row r, <column>: ...". The
// columns judged are those the sheet's own layout sends; the family only scales a current
// list's frequencies.
std::optional<QString> firstBadCell(const CableSheet& sheet, int lastRow, double family);
// The records of a checked row.
QByteArray currentRecord(const grid::GridModel& cells, int row, double family);
// The old upload of row n: command, name, velocity, loss, as its four writes.
QList<QByteArray> oldUploadPieces(const grid::GridModel& cells, int row);

} // namespace brevik::cablerecords
