/*
 * Converts values to parameter-line text and back. Reading goes from a key through GetTextValue to
 * parseWrittenNumber and then a range check, and a field is assigned only when a number comes out
 * at the end. A caller therefore puts the default into the field beforehand. Whole-number fields
 * pass through WholeNumber, singles through SingleNumber.
 */
#include "ParamValues.h"

#include "Numbers.h"
#include "RecordHeader.h"
#include "TextFields.h"

#include <cmath>
#include <limits>

namespace sondrel {
namespace paramvalues {

// Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. For a quint8, "255.4" gives
// 255, while "255.5" rounds to 256 and leaves the field.
template<typename Whole> void readWhole(const QString& text, Whole& field)
{
    if (const std::optional<Whole> value = WholeNumber<Whole>(text::parseWrittenNumber(text)))
        field = *value;
}

} // namespace paramvalues

QString ParamLine(const QString& Key, const QString& Value)
{
    return Key + u'\t' + Value;
}

QString SingleParam(float Value)
{
    return text::generalSingleText(Value);
}

QString IntegerParam(qint64 Value)
{
    return QString::number(Value);
}

QString NumberedKey(const char* Label, int Index, int Digits)
{
    // Digits is a minimum width, so a longer number is written whole: index 999 with three digits
    // gives "1000:".
    return QLatin1StringView(Label) + QStringLiteral("%1:").arg(Index + 1, Digits, 10, QLatin1Char('0'));
}

QString IndexedKey(const char* Label, int Index, bool Colon)
{
    return QLatin1StringView(Label) + QString::number(Index + 1) + (Colon ? QStringLiteral(":") : QString());
}

std::optional<double> FileNumber(const QString& Text)
{
    const std::optional<double> number = text::parseWrittenNumber(Text);
    // An infinity or NaN counts as no number here.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::optional<double> ParamNumber(const QString& TraceString, const QString& Key)
{
    return FileNumber(DecodeMod::GetTextValue(TraceString, Key));
}

std::optional<double> TextTraceVersion(const QString& TraceString)
{
    return FirmwareVersionNumber(DecodeMod::GetTextValue(TraceString, QStringLiteral("Version")));
}

std::optional<float> SingleNumber(QStringView Text)
{
    const std::optional<double> number = text::parseWrittenNumber(Text);
    // The negated comparison also turns NaN away, since NaN <= x is false. The limit keeps the
    // cast below within the range of a single.
    if (!number || !(std::abs(*number) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return float(*number);
}

void ReadNumber(const QString& Text, float& Field)
{
    if (const std::optional<float> number = SingleNumber(Text))
        Field = *number;
}

void ReadNumber(const QString& Text, quint8& Field)
{
    paramvalues::readWhole(Text, Field);
}

void ReadNumber(const QString& Text, qint16& Field)
{
    paramvalues::readWhole(Text, Field);
}

void ReadNumber(const QString& Text, qint32& Field)
{
    paramvalues::readWhole(Text, Field);
}

void ReadParam(const QString& TraceString, const QString& Key, float& Field)
{
    ReadNumber(DecodeMod::GetTextValue(TraceString, Key), Field);
}

void ReadParam(const QString& TraceString, const QString& Key, quint8& Field)
{
    ReadNumber(DecodeMod::GetTextValue(TraceString, Key), Field);
}

void ReadParam(const QString& TraceString, const QString& Key, qint16& Field)
{
    ReadNumber(DecodeMod::GetTextValue(TraceString, Key), Field);
}

void ReadParam(const QString& TraceString, const QString& Key, qint32& Field)
{
    ReadNumber(DecodeMod::GetTextValue(TraceString, Key), Field);
}

} // namespace sondrel
