/*
 * Turns power-meter and power-monitor records, or text files of the same traces, into the state's
 * PM_Record, and turns that record into parameter lines. The decoders read fixed byte positions
 * and the key readers look up line keys, but both ways end in the same writer for the kind,
 * WritePMETParams or WritePMONParams. The header must be in the state first: writing its lines
 * replaces the whole parameter list, and DecodePMET takes the firmware version from it. The
 * monitor kind reads and writes no frequencies, external reference or signal standard.
 */
#include "PowerMeterRecord.h"

#include "KindTextLines.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"

namespace sondrel {
namespace powermeterrecord {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;
using ChartMod::GetUInt32;

// From this firmware on the signal standard comes as its name, not as an index.
constexpr double NamedStandardVersion = 3.15;
// A divisor word of this or more gives frequencies in units of 10 Hz.
constexpr qint16 FineFrequencyWord = 10;
// The name takes bytes 117 to 140 of the record, directly after the link type at 116.
constexpr int StandardNameWidth = 24;

// The fields both kinds carry at the same places.
void decodeCommon(PM_Record& record, QByteArrayView buffer)
{
    record.MeterMode = GetByte(buffer, 57);
    record.MeterUnit = GetByte(buffer, 58);
    record.PowerOffsetStatus = DecodeMod::OnOffToText(GetByte(buffer, 75));
    // GetUInt32 returns a double, so the whole-number divisor still keeps the fraction: a raw 1500
    // gives 1.5.
    record.PowerOffset = float(GetUInt32(buffer, 76) / 1000);
    record.PowerRelativeStatus = DecodeMod::OnOffToText(GetByte(buffer, 80));
    // GetInt32 returns an integer, so the divisor has to be 1000.0: a raw -2500 gives -2.5, while
    // dividing by 1000 would cut it to -2.
    record.PowerRelative = float(GetInt32(buffer, 81) / 1000.0);
    record.PowerZeroStatus = DecodeMod::OnOffToText(GetByte(buffer, 86));
    // The position stays in the record's raw integers; the writers hand it to AddPositionLines
    // unscaled.
    record.GPSLatitude = GetInt32(buffer, 106);
    record.GPSLongitude = GetInt32(buffer, 110);
    record.GPSAltitude = GetInt16(buffer, 114);
    record.Reading = float(GetInt32(buffer, 151) / 1000.0);
}

// The offset and relative settings and the statuses that both kinds' files carry.
void addOffsetLines(PlotState& state)
{
    const PM_Record& record = state.PM_Record;
    AddKeyLine(state, "Power Offset Status:", record.PowerOffsetStatus);
    AddKeyLine(state, "Power Offset:", record.PowerOffset);
    AddKeyLine(state, "Power Relative Status:", record.PowerRelativeStatus);
    AddKeyLine(state, "Power Relative:", record.PowerRelative);
}

// The averaging level is looked up for a monitor file too, although WritePMONParams writes no such
// line.
void readOffsetKeys(PM_Record& record, const QString& traceText)
{
    record.PowerOffsetStatus = KeyText(traceText, "Power Offset Status");
    // The colon is part of the key here and for "Power Relative:", which keeps it apart from the
    // longer "Power Offset Status" key.
    ReadParam(traceText, "Power Offset:", record.PowerOffset);
    record.PowerRelativeStatus = KeyText(traceText, "Power Relative Status");
    ReadParam(traceText, "Power Relative:", record.PowerRelative);
    record.AveragingLevel = KeyText(traceText, "RMS Averaging Level");
    record.PowerZeroStatus = KeyText(traceText, "Power Zero Status");
}

// TrimAtNull cuts its argument in place and so needs a named string; what follows the first NUL is
// dropped, then the blanks around the rest.
QString standardName(QByteArrayView buffer)
{
    QString name = DecodeMod::BytesToString(buffer.toByteArray(), 117, StandardNameWidth);
    return ChartMod::TrimAtNull(name);
}

void readPowerMeterKeys(PlotState& state, const QString& traceText)
{
    // The assignment yields the state's own record, so this line both clears what an earlier trace
    // left there and binds the reference that the reads below fill.
    PM_Record& record = state.PM_Record = {};
    ReadParam(traceText, "Power Meter Mode", record.MeterMode);
    ReadParam(traceText, "Power Meter Unit", record.MeterUnit);
    ReadParam(traceText, "Start Frequency", record.StartFrequency);
    ReadParam(traceText, "Stop Frequency", record.StopFrequency);
    ReadParam(traceText, "Center Freq", record.CenterFreq);
    ReadParam(traceText, "Freq Span", record.FreqSpan);
    readOffsetKeys(record, traceText);
    record.ExternalRefStatus = KeyText(traceText, "External Ref Status");
    ReadParam(traceText, "External Ref Freq", record.ExternalRefFreq);
    // With its colon the key stays apart from "Signal Standard Link Type:".
    record.SignalStandard = KeyText(traceText, "Signal Standard:");
    // A channel written as "N/A" reads back as none.
    record.ChannelSelection = DecodeMod::TextToChannel(KeyText(traceText, "Channel Selection"));
    ReadPositionKeys(traceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    record.SignalStandardLinkType = KeyText(traceText, "Signal Standard Link Type:");
    ReadParam(traceText, "Power Meter Reading", record.Reading);
    WritePMETParams(state);
}

// Counterpart of readPowerMeterKeys with the monitor's own key names for mode, unit and reading,
// so neither reader can stand in for the other.
void readPowerMonitorKeys(PlotState& state, const QString& traceText)
{
    PM_Record& record = state.PM_Record = {};
    ReadParam(traceText, "Power Monitor Mode", record.MeterMode);
    ReadParam(traceText, "Power Monitor Unit", record.MeterUnit);
    readOffsetKeys(record, traceText);
    ReadPositionKeys(traceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    ReadParam(traceText, "Power Monitor Reading", record.Reading);
    WritePMONParams(state);
}

} // namespace powermeterrecord

bool DecodePMET(PlotState& State, QByteArrayView Buffer)
{
    using namespace powermeterrecord;
    // A version text that is no number leaves the state's earlier Trace_Firmware_Version in place,
    // and that value then decides how the signal standard is read.
    if (const std::optional<double> version = FirmwareVersionNumber(State.Record_Header.Version))
        State.Trace_Firmware_Version = *version;
    PM_Record& record = State.PM_Record = {};
    decodeCommon(record, Buffer);
    // The word at 96 sets the unit of all four frequencies: a raw 90000000 gives 900.0 when the
    // word is 10 or more, and 90.0 when it is less.
    const double divisor = GetInt16(Buffer, 96) >= FineFrequencyWord ? 100000.0 : 1000000.0;
    record.StartFrequency = float(GetUInt32(Buffer, 59) / divisor);
    record.StopFrequency = float(GetUInt32(Buffer, 63) / divisor);
    record.CenterFreq = float(GetUInt32(Buffer, 67) / divisor);
    record.FreqSpan = float(GetUInt32(Buffer, 71) / divisor);
    record.AveragingLevel = DecodeMod::AveragingToText(GetByte(Buffer, 85));
    record.ExternalRefStatus = DecodeMod::OnOffToText(GetByte(Buffer, 87));
    record.ExternalRefFreq = float(GetUInt32(Buffer, 88) / 1000000);
    // Version "3.20" reads the name at 117, version "3.10" turns the index at 92 into text.
    record.SignalStandard = State.Trace_Firmware_Version < NamedStandardVersion
        ? DecodeMod::SignalStdToText(GetInt16(Buffer, 92))
        : standardName(Buffer);
    record.ChannelSelection = GetInt16(Buffer, 94);
    record.SignalStandardLinkType = DecodeMod::LinkTypeToText(GetByte(Buffer, 116));
    const quint8 calibration = GetByte(Buffer, 155);
    record.CalFlag = QString::number(calibration);
    // Has to follow decodeCommon, which sets the on/off text replaced here, and precede the
    // writer, so that "CAL ON" reaches the "Power Offset Status:" line.
    if (calibration == 1)
        record.PowerOffsetStatus = QStringLiteral("CAL ON");
    WritePMETParams(State);
    State.Trace_Saved = false;
    return true;
}

// Fields that decodeCommon does not set, such as the averaging level, keep their reset values.
bool DecodePMON(PlotState& State, QByteArrayView Buffer)
{
    PM_Record& record = State.PM_Record = {};
    powermeterrecord::decodeCommon(record, Buffer);
    WritePMONParams(State);
    State.Trace_Saved = false;
    return true;
}

// readPowerMeterKeys finds each value by its key, so a key changed here has to change there as
// well.
void WritePMETParams(PlotState& State)
{
    const PM_Record& record = State.PM_Record;
    AddKeyLine(State, "Power Meter Mode:", qint32(record.MeterMode));
    AddKeyLine(State, "Power Meter Unit:", qint32(record.MeterUnit));
    AddKeyLine(State, "Start Frequency:", record.StartFrequency);
    AddKeyLine(State, "Stop Frequency:", record.StopFrequency);
    AddKeyLine(State, "Center Freq:", record.CenterFreq);
    AddKeyLine(State, "Freq Span:", record.FreqSpan);
    powermeterrecord::addOffsetLines(State);
    AddKeyLine(State, "RMS Averaging Level:", record.AveragingLevel);
    AddKeyLine(State, "Power Zero Status:", record.PowerZeroStatus);
    AddKeyLine(State, "External Ref Status:", record.ExternalRefStatus);
    AddKeyLine(State, "External Ref Freq:", record.ExternalRefFreq);
    AddKeyLine(State, "Signal Standard:", record.SignalStandard);
    AddKeyLine(State, "Signal Standard Link Type:", record.SignalStandardLinkType);
    // ChannelToText here and TextToChannel in the reader have to stay a matching pair.
    AddKeyLine(State, "Channel Selection:", DecodeMod::ChannelToText(record.ChannelSelection));
    AddPositionLines(State, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    AddKeyLine(State, "Power Meter Reading:", record.Reading);
}

// The keys have to agree with readPowerMonitorKeys and readOffsetKeys in the same way.
void WritePMONParams(PlotState& State)
{
    const PM_Record& record = State.PM_Record;
    AddKeyLine(State, "Power Monitor Mode:", qint32(record.MeterMode));
    AddKeyLine(State, "Power Monitor Unit:", qint32(record.MeterUnit));
    powermeterrecord::addOffsetLines(State);
    AddKeyLine(State, "Power Zero Status:", record.PowerZeroStatus);
    AddPositionLines(State, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    AddKeyLine(State, "Power Monitor Reading:", record.Reading);
}

bool LoadPowerMeterText(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    return LoadKindText(Core, TraceString, TracePath, powermeterrecord::readPowerMeterKeys, RedrawRecord);
}

bool LoadPowerMonitorText(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    return LoadKindText(Core, TraceString, TracePath, powermeterrecord::readPowerMonitorKeys, RedrawRecord);
}

} // namespace sondrel
