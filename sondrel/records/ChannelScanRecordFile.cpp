/*
 * Fills CS_Record from a download or a text file, and writes its parameter lines again from the
 * record in both cases. DecodeCS reads fixed byte positions and ShowChannelScan then sets the
 * range and the slot. A text file goes through LoadKindText, which is handed readCSKeys to fill
 * the record and showLoadedScan to draw it. Writer and reader share their keys, so the two have to
 * change together.
 */
#include "ChannelScanRecordFile.h"

#include "KindTextLines.h"
#include "PlotCore.h"
#include "RecordReaders.h"
#include "TraceKinds.h"

#include <algorithm>
#include <optional>

namespace sondrel {
namespace channelscanrecord {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;
using ChartMod::GetUInt32;

constexpr quint8 ChannelScanKind = 57;
constexpr float ScanYMin = -100.0f;
constexpr float ScanYMax = 20.0f;
// Channels and levels are interleaved, a two-byte channel and then a four-byte level. Entry 0 has
// them at 153 and 155, entry 1 at 159 and 161.
constexpr int FirstEntry = 153;
constexpr int EntryBytes = 6;

// The zero point lets an unsigned code carry a negative level: 250000 reads as -20.
float levelCode(QByteArrayView buffer, qint32 pos)
{
    return float((GetUInt32(buffer, pos) - 270000) / 1000);
}

float megahertz(QByteArrayView buffer, qint32 pos)
{
    return float(GetUInt32(buffer, pos) / 1000000);
}

// "CSC Data 001" for the first channel.
QString entryKey(const char* group, int entry)
{
    return QStringLiteral("%1 Data %2").arg(QLatin1StringView(group)).arg(entry, 3, 10, QChar(u'0'));
}

// Keys count from 1 and the array from 0, so "CSC Data 001" fills element 0. The array may be
// larger than the entries read; the rest keeps its reset values.
void readEntries(const QString& traceText, const char* group, std::array<float, ChannelScanCapacity>& values)
{
    for (int i = 0; i < ChannelScanEntries; ++i) {
        const QString key = entryKey(group, i + 1);
        // The Latin-1 bytes are a temporary that lives until the end of this statement, so the
        // pointer is good for this call and no longer.
        ReadParam(traceText, key.toLatin1().constData(), values[std::size_t(i)]);
    }
}

void writeEntries(PlotState& state, const char* group, const std::array<float, ChannelScanCapacity>& values)
{
    for (int i = 0; i < ChannelScanEntries; ++i) {
        const QString key = entryKey(group, i + 1) + u':';
        AddKeyLine(state, key.toLatin1().constData(), values[std::size_t(i)]);
    }
}

void readCSKeys(PlotState& state, const QString& traceText)
{
    // The assignment yields the member itself, so record refers to the state's own record, freshly
    // reset, and not to a copy.
    CS_Record& record = state.CS_Record = {};
    ReadParam(traceText, "Ref Lvl:", record.RefLevel);
    ReadParam(traceText, "Scale Division:", record.ScaleDivision);
    // The download has no such field: DecodeCS leaves XMax at its reset value, and a text file can
    // set it.
    ReadParam(traceText, "XMax:", record.XMax);
    ReadParam(traceText, "Start Frequency:", record.StartFrequency);
    ReadParam(traceText, "Span Frequency:", record.SpanFrequency);
    ReadParam(traceText, "Channel Step:", record.ChannelStep);
    ReadParam(traceText, "Channel Freq Step:", record.ChannelFreqStep);
    ReadParam(traceText, "No. of Channel Displayed:", record.ChannelsDisplayed);
    ReadParam(traceText, "External Ref Freq:", record.ExternalRefFreq);
    ReadParam(traceText, "Display Type Chan/Freq:", record.DisplayChanFreq);
    ReadParam(traceText, "Display Type Graph/Text:", record.DisplayGraphText);
    record.SignalStandard = KeyText(traceText, "Signal Standard:");
    ReadPositionKeys(traceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    readEntries(traceText, "CSC", record.Channels);
    readEntries(traceText, "CSF", record.Levels);
    // Written from the record once all keys are read, so the lines show what was understood and
    // not the file's own text.
    WriteCSParams(state);
}

// A loaded scan is a scan whatever its header's mode line says; its screen sizes the slot.
void showLoadedScan(PlotCore& core)
{
    // The mode is set ahead of the redraw so that the redraw already finds a channel scan.
    core.state().Trace_Mode = ChannelScanKind;
    core.RedrawTrace();
}

} // namespace channelscanrecord

// Resets the record, reads the body and writes the lines last, when every field they show is in
// place.
bool DecodeCS(PlotState& State, QByteArrayView Buffer)
{
    using namespace channelscanrecord;
    CS_Record& record = State.CS_Record = {};
    record.RefLevel = levelCode(Buffer, 57);
    record.ScaleDivision = float(GetUInt32(Buffer, 61) / 1000);
    record.StartFrequency = megahertz(Buffer, 65);
    record.SpanFrequency = megahertz(Buffer, 69);
    record.ChannelStep = GetInt16(Buffer, 73);
    record.ChannelFreqStep = megahertz(Buffer, 75);
    record.ChannelsDisplayed = GetByte(Buffer, 79);
    record.ExternalRefFreq = GetByte(Buffer, 80);
    record.DisplayChanFreq = GetByte(Buffer, 81);
    record.DisplayGraphText = GetByte(Buffer, 82);
    // The field is four bytes wide but the lookup takes a 16-bit number. A value that does not fit
    // leaves the signal standard at its reset value instead of being cut down to another number.
    if (const std::optional<qint16> standard = WholeNumber<qint16>(GetUInt32(Buffer, 83)))
        record.SignalStandard = DecodeMod::SignalStdToText(*standard);
    record.GPSLatitude = GetInt32(Buffer, 87);
    record.GPSLongitude = GetInt32(Buffer, 91);
    record.GPSAltitude = GetInt16(Buffer, 95);
    // Kept in the record but neither written to the lines nor read from them, so it does not
    // survive a save and load.
    record.Reserved97 = GetInt32(Buffer, 97);
    for (int i = 0; i < ChannelScanEntries; ++i)
        record.Channels[std::size_t(i)] = GetInt16(Buffer, FirstEntry + EntryBytes * i);
    // The 2 steps over the channel number at the start of each entry.
    for (int i = 0; i < ChannelScanEntries; ++i)
        record.Levels[std::size_t(i)] = levelCode(Buffer, FirstEntry + 2 + EntryBytes * i);
    WriteCSParams(State);
    State.Trace_Saved = false;
    return true;
}

void ShowChannelScan(PlotCore& Core)
{
    using namespace channelscanrecord;
    PlotState& state = Core.state();
    state.Y_Scale_Min = ScanYMin;
    state.Y_Scale_Max = ScanYMax;
    const qint16 shown = state.CS_Record.ChannelsDisplayed;
    // The count comes from the record and can exceed the entries it holds: 120 sizes the slot to
    // 79, and 0 leaves it empty.
    Core.ResizeSlot(0, std::clamp<int>(shown, 0, ChannelScanEntries));
    state.Record_Header.DataPoints = shown;
    Core.RedrawTrace();
}

void WriteCSParams(PlotState& State)
{
    using namespace channelscanrecord;
    const CS_Record& record = State.CS_Record;
    AddKeyLine(State, "Ref Lvl:", record.RefLevel);
    AddKeyLine(State, "Scale Division:", record.ScaleDivision);
    AddKeyLine(State, "XMax:", record.XMax);
    AddKeyLine(State, "Start Frequency:", record.StartFrequency);
    // The mode is written from the constant, not from the record, and readCSKeys does not read it
    // back.
    AddKeyLine(State, "Mode:", DecodeMod::ModeToText(ChannelScanKind));
    AddKeyLine(State, "Span Frequency:", record.SpanFrequency);
    AddKeyLine(State, "Channel Step:", qint32(record.ChannelStep));
    AddKeyLine(State, "Channel Freq Step:", record.ChannelFreqStep);
    AddKeyLine(State, "No. of Channel Displayed:", qint32(record.ChannelsDisplayed));
    AddKeyLine(State, "External Ref Freq:", record.ExternalRefFreq);
    AddKeyLine(State, "Display Type Chan/Freq:", qint32(record.DisplayChanFreq));
    AddKeyLine(State, "Display Type Graph/Text:", qint32(record.DisplayGraphText));
    AddKeyLine(State, "Signal Standard:", record.SignalStandard);
    AddPositionLines(State, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    writeEntries(State, "CSC", record.Channels);
    writeEntries(State, "CSF", record.Levels);
}

// The checksum result comes from LoadKindText; the two functions passed supply what is particular
// to this kind.
bool LoadCSText(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    using namespace channelscanrecord;
    return LoadKindText(Core, TraceString, TracePath, readCSKeys, showLoadedScan);
}

} // namespace sondrel
