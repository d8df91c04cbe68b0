#pragma once

#include <QString>
#include <QtGlobal>

// The vocabulary that every trace kind uses: the kind byte, the signal standard, and the two
// helpers of every code/text pair.
namespace DecodeMod {

// The text of a trace kind, "Unknown(" + two hexadecimal digits + ")" for a kind without one.
QString ModeToText(quint8 Code);
quint8 TextToMode(const QString& Text);

// The standard's name; "N/A" for 0 and every number outside 1 to 88.
QString SignalStdToText(qint32 Index);
qint16 TextToSignalStd(const QString& Text);

// The number after the first "(" of the text (or at its start when it has none), read with the
// files' number rule and rounded half to even; 0 when none or beyond -32768 .. 32767.
qint16 NumberInParens(const QString& Text);

// Two upper-case hexadecimal digits.
QString ByteToHex(quint8 Value);

} // namespace DecodeMod
