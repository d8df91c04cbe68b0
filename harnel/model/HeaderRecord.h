#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The plot hand-over record: the header lines of HeaderBuffer, how each line is read into its
// column and written back by a load, and the text forms of the values.
namespace harnel::record {

// Lines a buffer may hold (0 to 75) and lines a load writes (0 to 72).
constexpr int MaxLineCount = 76;
constexpr int WrittenLineCount = 73;

// The lines of a header buffer, split at every line feed; a line the buffer does not reach is
// nullopt. Raises the subscript error (9) for a 77th line and the overflow error (6) for a
// line feed from the 32,767th character on, before anything is written.
class HeaderLines
{
public:
    explicit HeaderLines(const QString& buffer);
    std::optional<QString> line(int index) const;

private:
    QStringList lines_;
};

// How a line becomes a column value.
enum class Reading
{
    AsIs, // the text unchanged
    StrictInteger, // the whole line as a 16-bit integer in the user's number format
    StrictSingle, // the whole line as a single in the user's number format
    LeadingNumber, // the number at the start of the line, "." as the point, 0 when none
    ByColumn, // the text, converted by the column
    Zero, // not read: 0 is written
};

// How a load writes a value back.
enum class Form
{
    Integer,
    Single,
    Text
};

// Where a line's value is kept.
enum class Holder
{
    PlotsColumn,
    Marker,
    NotKept
};

struct LineRule
{
    int line;
    Holder holder;
    const char* field; // the Plots column, or the Markers column of marker (line - firstLine + 1)
    Reading reading;
    Form form;
    float since; // the record version that first has the column
    const char* olderText; // what a load writes for a row of an older record version
    int markerOfLine = 0; // for marker lines: the marker number
};

// Lines 0 to 72 in order.
std::span<const LineRule> lineTable();

// The readings; a line the buffer does not reach reads as 0. Raise the type-mismatch (13) or
// overflow (6) error.
qint16 strictInteger(const std::optional<QString>& line);
float strictSingle(const std::optional<QString>& line);
double leadingNumber(const std::optional<QString>& line);

// Text forms: decimal digits; the general single form with the user's decimal separator;
// "##0.000" with the user's decimal separator.
QString integerText(qint64 value);
QString singleText(float value);
QString threeDecimalText(double value);

// The key a loaded plot is filed under: the number with one leading blank when not negative.
QString plotKey(qint32 plotNumber);

} // namespace harnel::record
