/*
 * Holds the parameter-line helpers and the path of a text load. LoadKindText tests the checksum
 * before it touches the state, parses the header, lets the kind's reader fill its record, then
 * takes the mode from the header and shows the trace. The number overloads of AddKeyLine make text
 * of the value and end in the text overload.
 */
#include "KindTextLines.h"

#include "Numbers.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "TextFields.h"
#include "TraceChecksum.h"

#include <cmath>
#include <limits>

namespace sondrel {
void AddKeyLine(PlotState& State, const char* Key, const QString& Value)
{
    AddParam(State, ParamLine(QLatin1StringView(Key).toString(), Value));
}

void AddKeyLine(PlotState& State, const char* Key, float Value)
{
    AddKeyLine(State, Key, SingleParam(Value));
}

void AddKeyLine(PlotState& State, const char* Key, qint32 Value)
{
    AddKeyLine(State, Key, QString::number(Value));
}

QString KeyText(const QString& TraceText, const char* Key)
{
    return DecodeMod::GetTextValue(TraceText, QLatin1StringView(Key).toString());
}

void AddPositionLines(PlotState& State, qint32 Latitude, qint32 Longitude, qint16 Altitude)
{
    AddKeyLine(State, "GPS Latitude:", Latitude);
    AddKeyLine(State, "GPS Longitude:", Longitude);
    AddKeyLine(State, "GPS Altitude:", qint32(Altitude));
}

void ReadPositionKeys(const QString& TraceText, qint32& Latitude, qint32& Longitude, qint16& Altitude)
{
    // A missing or unreadable value leaves its argument as it was, so the caller sets defaults
    // first.
    ReadParam(TraceText, "GPS Latitude", Latitude);
    ReadParam(TraceText, "GPS Longitude", Longitude);
    ReadParam(TraceText, "GPS Altitude", Altitude);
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
    // The header goes first because Trace_Mode is taken from Record_Header below.
    ParseTextHeader(state, TraceText);
    Read(state, TraceText);
    state.Trace_Mode = state.Record_Header.Kind;
    state.Trace_Saved = false;
    Show(Core);
    return true;
}

} // namespace sondrel
