#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// The one rule every code/text pair of the vocabulary follows: a to-text function gives the text
// of its code or the pair's out-of-table text; a from-text function compares the whole text,
// case included, in table order and otherwise falls back on the number the text carries.
namespace DecodeMod {

struct CodeText
{
    qint32 code;
    const char* text;
};

// The text of the code in the table; outOfTable when the table has no such code.
QString codeToText(std::span<const CodeText> table, qint32 code, const QString& outOfTable);

// The usual out-of-table text of a Byte code: "Unknown(" + two hexadecimal digits + "h)".
QString unknownByteText(qint32 code);

// The code of the text in the table, else NumberInParens of the text; 0 when that does not fit
// a Byte (0 to 255).
quint8 textToByteCode(std::span<const CodeText> table, const QString& text);

// The same for the pairs whose result is an Integer: the fallback keeps its sign.
qint16 textToIntegerCode(std::span<const CodeText> table, const QString& text);

// The number the text begins with, read with the files' number rule and rounded half to even;
// 0 when beyond the Integer range (-32768 .. 32767).
qint16 readInteger(QStringView text);

} // namespace DecodeMod

// Defines a pair of Byte codes over its table, with the usual out-of-table text.
#define DECODEMOD_BYTE_PAIR(ToText, FromText, Table)                                                         \
    QString ToText(quint8 Code)                                                                              \
    {                                                                                                        \
        return codeToText(Table, Code, unknownByteText(Code));                                               \
    }                                                                                                        \
    quint8 FromText(const QString& Text)                                                                     \
    {                                                                                                        \
        return textToByteCode(Table, Text);                                                                  \
    }
