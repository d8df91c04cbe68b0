#include "ParamValues.h"

#include "Numbers.h"
#include "RecordHeader.h"
#include "TextFields.h"

#include <cmath>
#include <limits>

namespace sondrel {
namespace paramvalues {

template<typename Whole> void readWhole(const QString& traceString, const QString& key, Whole& field)
{
    const std::optional<double> number = ParamNumber(traceString, key);
    if (!number)
        return;
    const double rounded = double(text::roundHalfEven(*number));
    if (rounded >= double(std::numeric_limits<Whole>::min())
        && rounded <= double(std::numeric_limits<Whole>::max()))
        field = Whole(rounded);
}

} // namespace paramvalues

QString ParamLine(const QString& Key, const QString& Value)
{
    return Key + u'\t' + Value;
}

QString SingleParam(float Value)
{
    return text::toLocaleSeparator(text::generalSingleText(Value));
}

QString IntegerParam(qint64 Value)
{
    return QString::number(Value);
}

QString NumberedKey(const char* Label, int Index, int Digits)
{
    return QLatin1StringView(Label) + QStringLiteral("%1:").arg(Index + 1, Digits, 10, QLatin1Char('0'));
}

QString IndexedKey(const char* Label, int Index, bool Colon)
{
    return QLatin1StringView(Label) + QString::number(Index + 1) + (Colon ? QStringLiteral(":") : QString());
}

std::optional<double> FileNumber(const QString& Text)
{
    const std::optional<double> number = text::parseLocaleNumber(Text);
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

void ReadParam(const QString& TraceString, const QString& Key, float& Field)
{
    const std::optional<double> number = ParamNumber(TraceString, Key);
    if (number && std::abs(*number) <= double(std::numeric_limits<float>::max()))
        Field = float(*number);
}

void ReadParam(const QString& TraceString, const QString& Key, quint8& Field)
{
    paramvalues::readWhole(TraceString, Key, Field);
}

void ReadParam(const QString& TraceString, const QString& Key, qint16& Field)
{
    paramvalues::readWhole(TraceString, Key, Field);
}

void ReadParam(const QString& TraceString, const QString& Key, qint32& Field)
{
    paramvalues::readWhole(TraceString, Key, Field);
}

} // namespace sondrel
