#pragma once

#include "FixedString.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <initializer_list>
#include <variant>

// The record text of the .dat file and of the database's trace records: one record a line
// (CR LF between lines), values separated by commas, texts in double quotes, numbers in the
// invariant form, truth values as #TRUE# / #FALSE#.
namespace File_IO {

// A Boolean field written as a truth value: -1 is #TRUE#, anything else #FALSE#.
struct Truth
{
    qint16 value;
};

// A value never set: written like the empty text.
struct EmptyValue
{
};

// Integer and Long fields are plain decimal integers; Single fields get at most 7 and Double
// fields at most 15 significant digits.
using RecordValue = std::variant<qint64, float, double, QString, Truth, EmptyValue>;

// Appends one record of one to six values to text, after a CR LF when text is not empty.
// A line end inside a text value would end the record, so CR and LF are written as blanks.
void Write_Record(QString& text, std::initializer_list<RecordValue> values);

// Escape of the characters the record syntax reserves, for texts that may hold them:
// character 0 becomes a blank, '"' the character 178 and ',' the character 179.
QString Escape_Field(const QString& text);
QString Unescape_Field(const QString& text);

// A Boolean receiver: a piece whose second character is T reads -1, F reads 0; any other
// piece is read as a number, -1 when not 0.
struct TruthReceiver
{
    qint16& value;
};
inline TruthReceiver truth(qint16& value)
{
    return TruthReceiver {value};
}

// Reads a record text line by line. Each reader keeps its own position, so a parse that lets
// events run between traces cannot be disturbed by another parse.
class RecordReader
{
public:
    explicit RecordReader(QStringView text)
        : text_(text)
    {
    }

    // Takes the next line and fills the receivers in order with its comma-separated pieces:
    // receivers without a piece get 0, the empty text or false; surplus pieces are ignored.
    // A number that does not fit its receiver leaves that receiver as it was and makes the
    // result false. Past the last line every receiver gets its empty value.
    template<typename... Receivers> bool Read_Record(Receivers&&... receivers)
    {
        const QList<QStringView> pieces = nextLinePieces();
        std::size_t index = 0;
        bool fitted = true;
        ((fitted = assign(pieceAt(pieces, index++), receivers) && fitted), ...);
        return fitted;
    }

    // Skips whole records.
    void skip(int records);

    // A read went past the last line of the text.
    bool pastEnd() const { return pastEnd_; }

private:
    QList<QStringView> nextLinePieces();
    static QStringView pieceAt(const QList<QStringView>& pieces, std::size_t index);

    static bool assign(QStringView piece, qint16& receiver);
    static bool assign(QStringView piece, qint32& receiver);
    static bool assign(QStringView piece, quint32& receiver);
    static bool assign(QStringView piece, float& receiver);
    static bool assign(QStringView piece, double& receiver);
    static bool assign(QStringView piece, QString& receiver);
    static bool assign(QStringView piece, TruthReceiver receiver);
    template<std::size_t N> static bool assign(QStringView piece, FixedString<N>& receiver)
    {
        QString text;
        assign(piece, text);
        receiver = text;
        return true;
    }

    QStringView text_;
    qsizetype position_ = 0;
    bool pastEnd_ = false;
};

} // namespace File_IO
