/*
 * Converts between values and the comma-separated text records of a .dat file. Write_Record
 * appends one record, with each value turned into text by its type. RecordReader walks the same
 * text line by line, splits each line into pieces and assigns them to typed receivers. Splitting
 * ignores quotes, so text that may hold commas must pass through Escape_Field before writing and
 * Unescape_Field after reading.
 */
#include "DatRecords.h"

#include "CheckedNumber.h"
#include "Numbers.h"

#include <cmath>
#include <limits>

namespace File_IO {
namespace {

const QString RecordSeparator = QStringLiteral("\r\n");
constexpr QChar EscapedQuote(0x00B2);
constexpr QChar EscapedComma(0x00B3);

QString quoted(QString text)
{
    // A line break inside a value could end the record early for the reader, so each CR and each
    // LF becomes a space.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString valueText(const RecordValue& value)
{
    struct Visitor
    {
        QString operator()(qint64 v) const { return QString::number(v); }
        QString operator()(float v) const { return text::singleText(v); }
        QString operator()(double v) const { return text::numberText(v); }
        QString operator()(const QString& v) const { return quoted(v); }
        QString operator()(Truth v) const
        {
            // Only -1 is written as true. The reader recognises these words by their second
            // character, T or F, so the leading # has to stay.
            return v.value == -1 ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
        }
        QString operator()(EmptyValue) const { return QStringLiteral("\"\""); }
    };
    return std::visit(Visitor {}, value);
}

// The rounded leading number of a piece when it fits the integer type.
template<typename Integer> bool assignInteger(QStringView piece, Integer& receiver)
{
    const std::optional<double> number = checkedLeadingNumber(piece);
    if (!number)
        return false;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 32767.5 becomes 32768 and is refused for a qint16. On refusal the receiver
    // keeps its old value.
    const qint64 rounded = text::roundHalfEven(*number);
    if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max())
        return false;
    receiver = static_cast<Integer>(rounded);
    return true;
}

// The text value of a piece: a piece of three or more characters loses its first and last
// character, whatever they are; "\"\"" is the empty text; a shorter piece stays as it is.
QString textOfPiece(QStringView piece)
{
    // Needs its own case, since a two-character piece is otherwise returned whole and an empty
    // value would read back as two quotes.
    if (piece == QLatin1String("\"\""))
        return {};
    if (piece.size() >= 3)
        return piece.sliced(1, piece.size() - 2).toString();
    return piece.toString();
}

} // namespace

void Write_Record(QString& text, std::initializer_list<RecordValue> values)
{
    // The separator goes before each record but the first, so the finished text has no trailing
    // line break.
    if (!text.isEmpty())
        text += RecordSeparator;
    bool first = true;
    for (const RecordValue& value : values) {
        if (!first)
            text += QLatin1Char(',');
        text += valueText(value);
        first = false;
    }
}

QString Escape_Field(const QString& text)
{
    QString escaped = text;
    for (QChar& c : escaped) {
        // A NUL becomes a plain space and stays one, as Unescape_Field restores only quotes and
        // commas.
        if (c == QChar(0))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('"'))
            c = EscapedQuote;
        else if (c == QLatin1Char(','))
            c = EscapedComma;
    }
    return escaped;
}

QString Unescape_Field(const QString& text)
{
    QString unescaped = text;
    for (QChar& c : unescaped) {
        if (c == EscapedQuote)
            c = QLatin1Char('"');
        else if (c == EscapedComma)
            c = QLatin1Char(',');
    }
    return unescaped;
}

QList<QStringView> RecordReader::nextLinePieces()
{
    // A position equal to the size is still valid: a text ending in a separator has one last,
    // empty line. Only the call after that sets pastEnd_ and returns no pieces.
    if (position_ > text_.size()) {
        pastEnd_ = true;
        return {};
    }
    const qsizetype end = text_.indexOf(RecordSeparator, position_);
    QStringView line;
    if (end < 0) {
        line = text_.sliced(position_);
        // One beyond the size marks the text as used up, which keeps this state apart from the
        // empty last line.
        position_ = text_.size() + 1;
    } else {
        line = text_.sliced(position_, end - position_);
        position_ = end + RecordSeparator.size();
    }
    // The pieces are views into the text, not copies, so they must not outlive it. An empty line
    // yields one empty piece.
    return line.split(QLatin1Char(','));
}

QStringView RecordReader::pieceAt(const QList<QStringView>& pieces, std::size_t index)
{
    // A record with too few fields gives an empty view instead of an out-of-range access; as text
    // it is assigned as an empty string.
    return index < static_cast<std::size_t>(pieces.size()) ? pieces.at(static_cast<qsizetype>(index))
                                                           : QStringView();
}

void RecordReader::skip(int records)
{
    for (int i = 0; i < records; ++i)
        nextLinePieces();
}

bool RecordReader::assign(QStringView piece, qint16& receiver)
{
    return assignInteger(piece, receiver);
}

bool RecordReader::assign(QStringView piece, qint32& receiver)
{
    return assignInteger(piece, receiver);
}

bool RecordReader::assign(QStringView piece, quint32& receiver)
{
    // Serial numbers are unsigned; a negative one from a file that stored them signed keeps
    // its 32 bits.
    qint64 wide = 0;
    // Going through 64 bits allows -2147483648 to 4294967295; a stored -1 becomes 4294967295.
    if (!assignInteger(piece, wide) || wide < std::numeric_limits<qint32>::min()
        || wide > std::numeric_limits<quint32>::max())
        return false;
    receiver = static_cast<quint32>(wide);
    return true;
}

bool RecordReader::assign(QStringView piece, float& receiver)
{
    const std::optional<double> number = checkedLeadingNumber(piece);
    // A double can hold values that a float cannot, such as 1e39, so the range is tested before
    // the cast.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max())
        return false;
    receiver = static_cast<float>(*number);
    return true;
}

bool RecordReader::assign(QStringView piece, double& receiver)
{
    const std::optional<double> number = checkedLeadingNumber(piece);
    if (!number)
        return false;
    receiver = *number;
    return true;
}

bool RecordReader::assign(QStringView piece, QString& receiver)
{
    receiver = textOfPiece(piece);
    return true;
}

bool RecordReader::assign(QStringView piece, TruthReceiver receiver)
{
    // Looks past the first character, so "#TRUE#" matches by its T.
    if (piece.size() >= 2 && piece.at(1) == QLatin1Char('T')) {
        receiver.value = -1;
        return true;
    }
    if (piece.size() >= 2 && piece.at(1) == QLatin1Char('F')) {
        receiver.value = 0;
        return true;
    }
    const std::optional<double> number = checkedLeadingNumber(piece);
    if (!number)
        return false;
    // Without T or F in second place the piece counts as a number, and any value other than zero
    // becomes -1: a 5 reads as true.
    receiver.value = *number != 0 ? -1 : 0;
    return true;
}

} // namespace File_IO
