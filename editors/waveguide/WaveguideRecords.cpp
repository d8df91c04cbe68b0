/*
 * Translates between the text cells of a grid row and the bytes of the instrument's two list
 * forms. Incoming fields are cut out within the bounds of the buffer, names are cleaned and
 * integers are divided by their scale; outgoing cells are parsed as decimals, scaled,
 * range-checked and encoded. The check and the builders of outgoing pieces share one conversion,
 * so firstBadCell must pass with the same cut-off scale before a row is sent: an unfit cell would
 * otherwise go out as 0.
 */
#include "WaveguideRecords.h"

#include "WaveguideSheet.h"

#include <Blanks.h>
#include <CellNumbers.h>
#include <Codepage.h>
#include <Numbers.h>
#include <ScaledDecimal.h>
#include <SerialComm.h>
#include <WireField.h>

namespace waveguide::records {

namespace {

using editorframe::SerialComm;
using editorframe::cellnumbers::atLeastThreeDecimals;

// One less than BlockNameLength: the read covers bytes 2 to 21 of a record, and the cut-off starts
// at byte 23.
constexpr int BlockNameRead = 20;

// A field that runs past the end is shortened, not refused: offset 20 and length 4 in 22 bytes
// give the last 2 bytes.
QByteArrayView fieldAt(QByteArrayView bytes, qsizetype offset, qsizetype length)
{
    if (offset >= bytes.size())
        return {};
    return bytes.sliced(offset, std::min(length, bytes.size() - offset));
}

// A number cell's decimal with its blanks removed: empty reads 0; nullopt for no number.
std::optional<ScaledDecimal::Decimal> cellDecimal(const grid::GridModel& cells, int row, int col)
{
    // Blanks and tabs go wherever they stand, so "1 234.5" is parsed as 1234.5 and a cell holding
    // only blanks counts as empty.
    QString cell = cells.textMatrix(row, col);
    cell.remove(u' ').remove(u'\t');
    return cell.isEmpty() ? std::optional<ScaledDecimal::Decimal>(ScaledDecimal::Decimal {})
                          : ScaledDecimal::Decimal::fromUserText(cell);
}

// A cut-off or loss field: the cell's decimal x scale, rounded to the nearest with halves to even,
// a whole number from 0 to 2^31 - 1. The check and the encoder read the same one.
ScaledDecimal::WireField numberField(double scale)
{
    // The upper limit caps the cut-off at 2147.483647 GHz with the per-entry scale of 1e6, but at
    // 21.47483647 GHz with the block's 1e8.
    return {qint64(scale), ScaledDecimal::Rounding::NearestEven, 0, ScaledDecimal::MostSigned32};
}

// What the field takes of the cell; nullopt for no number or one it does not hold.
std::optional<qint64> takenCell(const grid::GridModel& cells, int row, int col, double scale)
{
    const std::optional<ScaledDecimal::Decimal> value = cellDecimal(cells, row, col);
    return value ? numberField(scale).taken(*value) : std::nullopt;
}

// A checked cell as it goes out; one the check refuses goes as 0.
qint32 scaled(const grid::GridModel& cells, int row, int col, double scale)
{
    // The cast loses nothing, since the field holds no value above 2^31 - 1.
    return qint32(takenCell(cells, row, col, scale).value_or(0));
}

QByteArray nameField(const grid::GridModel& cells, int row, int length, char pad)
{
    // The cut comes after the conversion, so length counts bytes on the wire; cutting and then
    // padding gives exactly that many, which keeps the fields behind the name in place.
    return text::toCp1252(cells.textMatrix(row, NameColumn)).left(length).leftJustified(length, pad);
}

} // namespace

QString nameOf(QByteArrayView field)
{
    const qsizetype end = field.indexOf('\0');
    QByteArray kept;
    for (const char byte : end < 0 ? field : field.first(end)) {
        // Without the cast, a signed char would make bytes from 0x80 up negative and drop letters
        // such as é (0xE9).
        if (quint8(byte) >= 32)
            kept.append(byte);
    }
    return text::trimBlanks(text::fromCp1252(kept)).toString();
}

// Byte 0 of the reply is not read; the name takes bytes 1 to 15, the cut-off 16 to 19 and the loss
// 20 to 23. A cut-off of 6557000 becomes 6.557 GHz.
void writeEntryReply(grid::GridModel& cells, int row, QByteArrayView reply)
{
    cells.setTextMatrix(row, NameColumn, nameOf(fieldAt(reply, 1, EntryNameLength)));
    cells.setTextMatrix(row, CutoffColumn,
        atLeastThreeDecimals(SerialComm::Bytes4_To_Long(fieldAt(reply, 16, 4)) / EntryCutoffScale));
    cells.setTextMatrix(
        row, LossColumn, atLeastThreeDecimals(SerialComm::Bytes4_To_Long(fieldAt(reply, 20, 4)) / LossScale));
}

// The offsets mirror recordPieces: 2 lead bytes, 21 of name, 4 of cut-off from 23 and 4 of loss
// from 27, 31 in all. Here 6.557 GHz arrives as 655700000.
void writeBlockRecord(grid::GridModel& cells, int row, QByteArrayView block, qsizetype offset)
{
    cells.setTextMatrix(row, NameColumn, nameOf(fieldAt(block, offset + 2, BlockNameRead)));
    cells.setTextMatrix(row, CutoffColumn,
        atLeastThreeDecimals(SerialComm::Bytes4_To_Long(fieldAt(block, offset + 23, 4)) / BlockCutoffScale));
    cells.setTextMatrix(row, LossColumn,
        atLeastThreeDecimals(SerialComm::Bytes4_To_Long(fieldAt(block, offset + 27, 4)) / LossScale));
}

std::optional<QString> firstBadCell(const grid::GridModel& cells, int lastRow, double cutoffScale)
{
    // Row 0 is skipped because it holds the headers, which supply the column's name for the
    // message; a lastRow of 0 finds nothing bad.
    for (int row = 1; row <= lastRow; ++row) {
        for (const auto& [col, scale] : {std::pair {CutoffColumn, cutoffScale}, {LossColumn, LossScale}}) {
            if (!takenCell(cells, row, col, scale))
                return QStringLiteral("Row %1, %2: the value does not fit the instrument's list.")
                    .arg(row)
                    .arg(cells.textMatrix(0, col));
        }
    }
    return std::nullopt;
}

QList<QByteArray> entryPieces(const grid::GridModel& cells, int row)
{
    // The pieces add up to 3 + 15 + 4 + 4 = 26 bytes. The row number travels in a single byte,
    // which the 175 list rows fit.
    return {QByteArray(1, CMD_PUT_WAVEGUIDE_LIST) + char(0x01) + char(row),
        nameField(cells, row, EntryNameLength, ' '),
        SerialComm::Long_To_4Bytes(scaled(cells, row, CutoffColumn, EntryCutoffScale)),
        SerialComm::Long_To_4Bytes(scaled(cells, row, LossColumn, LossScale))};
}

QList<QByteArray> recordPieces(const grid::GridModel& cells, int row)
{
    // The pieces must total BlockRecordLength, 1 + 1 + 21 + 4 + 4 = 31, or every later record
    // would shift. The name is padded with 0x00, where nameOf stops when it is read back.
    return {QByteArray(1, char(0x40)), QByteArray(1, char(0x00)),
        nameField(cells, row, BlockNameLength, '\0'),
        SerialComm::Unsigned_To_4Bytes(
            ScaledDecimal::Decimal::of(scaled(cells, row, CutoffColumn, BlockCutoffScale))),
        SerialComm::Long_To_4Bytes(scaled(cells, row, LossColumn, LossScale))};
}

} // namespace waveguide::records
