/*
 * Translates between grid rows and the byte records of the instrument. The identification yields a
 * family, and the family sets the scale of a current list's frequencies. The write functions
 * decode received bytes into cells; firstBadCell judges the rows before an upload, and
 * currentRecord and oldUploadPieces encode them. Check and encoder share fieldOf, so they agree on
 * what a cell may hold. Run the check first, because the encoder silently sends a refused value as
 * 0.
 */
#include "CableRecords.h"

#include "CableCellLimits.h"

#include <Blanks.h>
#include <CellNumbers.h>
#include <Codepage.h>
#include <IdentityReply.h>
#include <Numbers.h>
#include <ScaledDecimal.h>
#include <SerialComm.h>
#include <algorithm>
#include <array>

namespace brevik::cablerecords {

namespace {

using editorframe::SerialComm;
using ScaledDecimal::Decimal;

// Received velocities and losses are whole numbers 100000 times the shown value: 66000 reads as
// 0.66.
constexpr qint64 ValueScale = 100000;
constexpr int NameColumn = 1;
constexpr int VelocityColumn = 2;
constexpr int OldLossColumn = 3;
// The current layout's frequency columns; each loss stands right of its frequency.
constexpr std::array<int, 3> FrequencyColumns {3, 5, 7};

double fieldAt(QByteArrayView bytes, qsizetype offset)
{
    return offset < bytes.size() ? SerialComm::Bytes4_To_Unsigned(bytes.sliced(offset)) : 0.0;
}

// The length is clipped to what arrived: 15 characters asked at offset 1 of a 10-byte reply give
// 9.
QString textAt(QByteArrayView bytes, qsizetype offset, qsizetype length)
{
    if (offset >= bytes.size())
        return {};
    return text::fromCp1252(bytes.sliced(offset, std::min(length, bytes.size() - offset)));
}

QString trimmedName(const QString& name)
{
    return text::trimBlanks(name).toString();
}

bool isEmptyCell(const grid::GridModel& cells, int row, int col)
{
    return text::trimBlanks(cells.textMatrix(row, col)).isEmpty();
}

// A cell's decimal as typed: empty reads as 0; nullopt for no number.
std::optional<Decimal> cellDecimal(const grid::GridModel& cells, int row, int col)
{
    const QString cell = cells.textMatrix(row, col);
    const QStringView typed = text::trimBlanks(cell);
    return typed.isEmpty() ? std::optional<Decimal>(Decimal {}) : Decimal::fromUserText(typed);
}

// Column 3 is a frequency in the current layout but the loss in the old one, so the column number
// alone does not tell.
bool isFrequencyColumn(int col, ListLayout layout)
{
    return layout == ListLayout::Current
        && std::find(FrequencyColumns.begin(), FrequencyColumns.end(), col) != FrequencyColumns.end();
}

// The record's field of a number column: the check and the encoder read the same one. The
// layout tells the column; the family only scales a current list's frequencies.
ScaledDecimal::WireField fieldOf(int col, ListLayout layout, double family)
{
    if (col == VelocityColumn)
        return cablecells::velocityField();
    return isFrequencyColumn(col, layout) ? cablecells::frequencyField(frequencyScale(family))
                                          : cablecells::lossField();
}

// What the record carries for the cell (empty as 0); a cell the check refuses goes as 0.
qint64 carriedCell(const grid::GridModel& cells, int row, int col, ListLayout layout, double family)
{
    return fieldOf(col, layout, family)
        .carried(cellDecimal(cells, row, col).value_or(Decimal {}))
        .value_or(0);
}

// Encoded first and cut afterwards, so the length counts bytes. The padding keeps the fields
// behind the name at their offsets: "RG58" in a field of 21 gets 17 spaces.
QByteArray fixedName(const grid::GridModel& cells, int row, int length)
{
    return text::toCp1252(cells.textMatrix(row, NameColumn)).left(length).leftJustified(length, ' ');
}

} // namespace

// The firmware must parse for every model, even those whose family does not depend on its value. A
// listed current model with firmware 2.0 gives 23, the same model with 1.9 falls through to 0, and
// R470H gives 30 at either.
std::optional<double> familyOf(const QByteArray& identification)
{
    // Characters 10 to the end are the firmware.
    const std::optional<double> firmware = text::parseNumber(identityText(identification.mid(9)));
    if (!firmware)
        return std::nullopt;
    const QString model = modelOf(identification);
    const bool currentModel = model == QLatin1String("R917H") || model == QLatin1String("R862H")
        || model == QLatin1String("R984H") || identification.mid(2, 7) == "VQ3645F";
    if (*firmware >= 2.0 && currentModel)
        return 23;
    if (isTenHertzModel(model))
        return 30;
    return 0;
}

QString modelOf(const QByteArray& identification)
{
    return text::fromCp1252(identification.mid(2, 5));
}

bool isTenHertzModel(const QString& model)
{
    return model == QLatin1String("R470H") || model == QLatin1String("R460H");
}

bool isCurrentFamily(double family)
{
    return family == 23 || family == 30;
}

// 6000 MHz is 600000000 in units of 10 Hz, which fits the four-byte field; in Hz it would be
// 6000000000, which does not.
qint64 frequencyScale(double family)
{
    return family == 30 ? 100000 : 1000000;
}

// Offsets within a record: name at 2 to 22, velocity at 23 to 26, then three pairs of eight bytes
// from 27, 35 and 43, ending at byte 50. currentRecord builds the same order, so the two must
// change together.
void writeCurrentRecord(
    grid::GridModel& cells, int row, QByteArrayView reply, qsizetype offset, double family)
{
    // The whole name field, trimmed: a name cut here would go back cut with the next upload.
    cells.setTextMatrix(row, NameColumn, trimmedName(textAt(reply, offset + 2, CurrentNameLength)));
    cells.setTextMatrix(row, VelocityColumn,
        editorframe::cellnumbers::atLeastThreeDecimals(fieldAt(reply, offset + 23) / ValueScale));
    const double divisor = frequencyScale(family);
    // In each pair the frequency takes the first four bytes and the loss the next four. For family
    // 23 a frequency field of 245000000 shows as 245 MHz.
    for (int pair = 0; pair < 3; ++pair) {
        const qsizetype at = offset + 27 + 8 * pair;
        cells.setTextMatrix(
            row, FrequencyColumns[pair], editorframe::cellnumbers::allDecimals(fieldAt(reply, at) / divisor));
        cells.setTextMatrix(row, FrequencyColumns[pair] + 1,
            editorframe::cellnumbers::atLeastThreeDecimals(fieldAt(reply, at + 4) / ValueScale));
    }
}

// Byte 0 is skipped; the name fills 1 to 15, velocity 16 to 19 and loss 20 to 23. The row's
// frequency and description cells are left as they were, since the reply carries neither.
void writeOldReply(grid::GridModel& cells, int row, QByteArrayView reply)
{
    cells.setTextMatrix(row, NameColumn, trimmedName(textAt(reply, 1, OldNameLength)));
    cells.setTextMatrix(
        row, VelocityColumn, editorframe::cellnumbers::atLeastThreeDecimals(fieldAt(reply, 16) / ValueScale));
    cells.setTextMatrix(
        row, OldLossColumn, editorframe::cellnumbers::atLeastThreeDecimals(fieldAt(reply, 20) / ValueScale));
}

// Goes row by row and left to right, and stops at the first refusal. lastRow is included and must
// lie within the grid.
std::optional<QString> firstBadCell(const CableSheet& sheet, int lastRow, double family)
{
    const grid::GridModel& cells = sheet.cells();
    // The columns that go out are the sheet's own: an old list's frequency and description stay home.
    const ListLayout layout = sheet.layout();
    QList<int> numberColumns {VelocityColumn};
    if (layout == ListLayout::Current) {
        for (const int col : FrequencyColumns)
            numberColumns << col << col + 1;
    } else {
        numberColumns.append(OldLossColumn);
    }
    const auto bad = [&cells](int row, int col, const QString& what) {
        // The two texts go in through one arg call, so a percent sign followed by a digit in a
        // header is not taken for a placeholder.
        return QStringLiteral("Row %1, %2: %3").arg(row).arg(cells.textMatrix(0, col), what);
    };
    for (int row = 1; row <= lastRow; ++row) {
        // A row without a name is no cable: the instrument takes it as a blank slot.
        if (isEmptyCell(cells, row, NameColumn))
            continue;
        for (int col = 1; col < cells.cols(); ++col) {
            if (!numberColumns.contains(col))
                continue;
            const std::optional<Decimal> value = cellDecimal(cells, row, col);
            if (!value)
                return bad(row, col, QStringLiteral("not a number."));
            // Comes after the number test, so text that is no number gets the plainer message.
            if (const auto refused = cablecells::uploadRefusal(col, cells.textMatrix(row, col)))
                return bad(row, col, *refused);
            // The same field later encodes the cell; a value taken here is not replaced by 0 in
            // carriedCell.
            if (!fieldOf(col, layout, family).taken(*value))
                return bad(row, col, QStringLiteral("out of range for the instrument."));
        }
    }
    return std::nullopt;
}

// Gives 2 zero bytes, 21 of name, 4 of velocity and 3 × 8 of pairs, which makes the 51 of
// RecordLength.
QByteArray currentRecord(const grid::GridModel& cells, int row, double family)
{
    QByteArray record(2, '\0');
    record += fixedName(cells, row, CurrentNameLength);
    record += SerialComm::Long_To_4Bytes(
        qint32(carriedCell(cells, row, VelocityColumn, ListLayout::Current, family)));
    const int first = FrequencyColumns[0];
    for (const int col : FrequencyColumns) {
        // An empty second or third pair repeats the first.
        const int frequencyCol = isEmptyCell(cells, row, col) ? first : col;
        // Frequency and loss fall back separately: with frequency 2 typed and loss 2 empty, the
        // second pair sends frequency 2 with loss 1. An empty first pair has nothing to fall back
        // on and goes as 0.
        const int lossCol = isEmptyCell(cells, row, col + 1) ? first + 1 : col + 1;
        // Unsigned because 3000 MHz in Hz is 3000000000, above the signed 32-bit limit of
        // 2147483647.
        record += SerialComm::Unsigned_To_4Bytes(
            Decimal::of(carriedCell(cells, row, frequencyCol, ListLayout::Current, family)));
        record += SerialComm::Long_To_4Bytes(
            qint32(carriedCell(cells, row, lossCol, ListLayout::Current, family)));
    }
    return record;
}

// The pieces are 3, 15, 4 and 4 bytes long and their order is the order on the wire. The row
// number travels as a single byte, so row 12 starts with 50 01 0C.
QList<QByteArray> oldUploadPieces(const grid::GridModel& cells, int row)
{
    return {QByteArray("\x50\x01") + char(row), fixedName(cells, row, OldNameLength),
        SerialComm::Long_To_4Bytes(
            qint32(carriedCell(cells, row, VelocityColumn, ListLayout::Old, OldFamily))),
        SerialComm::Long_To_4Bytes(
            qint32(carriedCell(cells, row, OldLossColumn, ListLayout::Old, OldFamily)))};
}

} // namespace brevik::cablerecords
