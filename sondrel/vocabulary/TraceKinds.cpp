/*
 * Translates trace-kind bytes and signal standards to text and back. Kinds go through the code
 * table, standards through a list whose numbers start at 1, and text that names no standard is
 * read as a number.
 */
#include "TraceKinds.h"

#include "CodeText.h"
#include "SignalStandards.h"

#include <QLatin1StringView>

namespace DecodeMod {
namespace tracekinds {

constexpr CodeText Modes[] = {
    {0, "RL Frequency"},
    {1, "SWR Frequency"},
    {2, "Cable Loss Frequency"},
    {16, "RL Distance"},
    {17, "SWR Distance"},
    {48, "Spectrum Analyzer Mode"},
    {57, "CS"},
    {64, "Power Meter Mode"},
    {65, "Power Monitor Mode"},
    {67, "High Accuracy Power Meter Mode"},
    {87, "Spectro Mode"},
    {96, "T1 Tester Mode"},
    {112, "E1 Tester Mode"},
    {144, "CDMA"},
    {145, "GSM"},
    {146, "EVDO"},
    {147, "iDen Mode"},
    {148, "GPS Tester Mode"},
};

} // namespace tracekinds

QString ModeToText(quint8 Code)
{
    return codeToText(tracekinds::Modes, Code, QStringLiteral("Unknown(") + ByteToHex(Code) + u')');
}

quint8 TextToMode(const QString& Text)
{
    return textToByteCode(tracekinds::Modes, Text);
}

QString SignalStdToText(qint32 Index)
{
    // The bounds test comes before the subtraction, so 1 reads entry 0 and the last valid number
    // reads the last entry.
    if (Index < 1 || Index > qint32(SignalStandardNames.size()))
        return QStringLiteral("N/A");
    return QLatin1StringView(SignalStandardNames[std::size_t(Index - 1)]).toString();
}

qint16 TextToSignalStd(const QString& Text)
{
    // Whole names are tried first, so a listed name that itself contains a bracket is not mistaken
    // for a number.
    for (std::size_t i = 0; i < SignalStandardNames.size(); ++i) {
        if (Text == QLatin1StringView(SignalStandardNames[i]))
            return qint16(i + 1);
    }
    return NumberInParens(Text);
}

qint16 NumberInParens(const QString& Text)
{
    const qsizetype bracket = Text.indexOf(u'(');
    const QStringView number = bracket < 0 ? QStringView(Text) : QStringView(Text).sliced(bracket + 1);
    return readInteger(number);
}

QString ByteToHex(quint8 Value)
{
    // Padding keeps small values at two digits: 10 becomes "a", then "A", then "0A".
    return QString::number(Value, 16).toUpper().rightJustified(2, u'0');
}

} // namespace DecodeMod
