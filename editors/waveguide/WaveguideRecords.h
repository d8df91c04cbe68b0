#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <GridModel.h>
#include <optional>

// The waveguide list on the wire, in both of the instrument's forms: the per-entry reply and
// message of one row, and the records of the block that carries the whole list.
namespace waveguide::records {

inline constexpr char CMD_GET_WAVEGUIDE_LIST = char(0x86);
inline constexpr char CMD_PUT_WAVEGUIDE_LIST = char(0x85);
inline constexpr int EntryReplyLength = 24;
inline constexpr int BlockHeadLength = 4;
inline constexpr int BlockRecordLength = 31;
// GHz on the wire: kHz in the per-entry form, 10 Hz in the block.
inline constexpr double EntryCutoffScale = 1e6;
inline constexpr double BlockCutoffScale = 1e8;
inline constexpr double LossScale = 1e5;
// The name field, in characters: the per-entry message's and the block record's.
inline constexpr int EntryNameLength = 15;
inline constexpr int BlockNameLength = 21;

// A name field: cut at the first 0x00, control bytes dropped, Windows-1252, trimmed.
QString nameOf(QByteArrayView field);

// A 24-byte reply to 86 01 n into row: name, cut-off, loss.
void writeEntryReply(grid::GridModel& cells, int row, QByteArrayView reply);
// The block's record at offset into row.
void writeBlockRecord(grid::GridModel& cells, int row, QByteArrayView block, qsizetype offset);

// The first of rows 1 to lastRow whose cut-off or loss does not go on the wire with the given
// cut-off scale, as "Row r, <column>: ...": a cell must be empty or a number that fits.
std::optional<QString> firstBadCell(const grid::GridModel& cells, int lastRow, double cutoffScale);
// The per-entry upload of a checked row n as its four writes: 85 01 n, name, cut-off, loss.
QList<QByteArray> entryPieces(const grid::GridModel& cells, int row);
// The block record of a checked row as its five writes: 40, 00, name, cut-off, loss.
QList<QByteArray> recordPieces(const grid::GridModel& cells, int row);

} // namespace waveguide::records
