#include "KindTextLines.h"

#include "Numbers.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "TextFields.h"
#include "TraceChecksum.h"

#include <cmath>
#include <limits>

namespace sondrel {
namespace kindtextlines {

template<typename Whole> void readWhole(const QString& traceText, const char* key, Whole& field)
{
    if (const std::optional<Whole> value = WholeNumber<Whole>(text::parseNumber(KeyText(traceText, key))))
        field = *value;
}

} // namespace kindtextlines

void AddKeyLine(PlotState& State, const char* Key, const QString& Value)
{
    AddParam(State, QLatin1StringView(Key) + u'\t' + Value);
}

void AddKeyLine(PlotState& State, const char* Key, float Value)
{
    AddKeyLine(State, Key, text::generalSingleText(Value));
}

void AddKeyLine(PlotState& State, const char* Key, qint32 Value)
{
    AddKeyLine(State, Key, QString::number(Value));
}

QString KeyText(const QString& TraceText, const char* Key)
{
    return DecodeMod::GetTextValue(TraceText, QLatin1StringView(Key).toString());
}

std::optional<float> SingleNumber(QStringView Text)
{
    const std::optional<double> number = text::parseNumber(Text);
    if (!number || !(std::abs(*number) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return float(*number);
}

void ReadKeyValue(const QString& TraceText, const char* Key, float& Field)
{
    if (const std::optional<float> number = SingleNumber(KeyText(TraceText, Key)))
        Field = *number;
}

void ReadKeyValue(const QString& TraceText, const char* Key, quint8& Field)
{
    kindtextlines::readWhole(TraceText, Key, Field);
}

void ReadKeyValue(const QString& TraceText, const char* Key, qint16& Field)
{
    kindtextlines::readWhole(TraceText, Key, Field);
}

void ReadKeyValue(const QString& TraceText, const char* Key, qint32& Field)
{
    kindtextlines::readWhole(TraceText, Key, Field);
}

void AddPositionLines(PlotState& State, qint32 Latitude, qint32 Longitude, qint16 Altitude)
{
    AddKeyLine(State, "GPS Latitude:", Latitude);
    AddKeyLine(State, "GPS Longitude:", Longitude);
    AddKeyLine(State, "GPS Altitude:", qint32(Altitude));
}

void ReadPositionKeys(const QString& TraceText, qint32& Latitude, qint32& Longitude, qint16& Altitude)
{
    ReadKeyValue(TraceText, "GPS Latitude", Latitude);
    ReadKeyValue(TraceText, "GPS Longitude", Longitude);
    ReadKeyValue(TraceText, "GPS Altitude", Altitude);
}

void RedrawRecord(PlotCore& Core)
{
    Core.RedrawTrace();
}

bool LoadKindText(PlotCore& Core, const QString& TraceText, const QString& TracePath, KindTextReader Read,
    RecordShower Show)
{
    if (!DecodeMod::VerifyTraceChecksum(TraceText, TracePath))
        return false;
    PlotState& state = Core.state();
    ParseTextHeader(state, TraceText);
    Read(state, TraceText);
    state.Trace_Mode = state.Record_Header.Kind;
    state.Trace_Saved = false;
    Show(Core);
    return true;
}

} // namespace sondrel
