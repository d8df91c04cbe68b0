/*
 * Fills E1T1_Record from a download or a text file, writes its parameter lines and draws its
 * histogram in slot 0. Coded settings are turned into text while decoding, so most of the record
 * already holds what the lines show; the loop code and loop type stay numbers and are converted
 * when written and read. DecodeE1T1 and readE1T1Keys both reset the record, fill it and end with
 * WriteE1T1Params. The drawing uses the record alone, so it serves both sources.
 */
#include "E1T1RecordFile.h"

#include "E1T1Vocabulary.h"
#include "KindTextLines.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "TextFields.h"

#include <QStringList>

#include <limits>
#include <optional>

namespace sondrel {
namespace e1t1recordfile {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;

constexpr quint8 T1Kind = 96;
// The decoder and the text reader share these widths, so a time or rate has the same length from
// either source.
constexpr int StartTimeWidth = 8;
constexpr int StopTimeWidth = 11;
constexpr int ElapsedTimeWidth = 11;
constexpr int ErrorRateWidth = 8;
// The histogram runs from here to the Vpp reading at 656: 500 bytes, room for 100 entries of five
// bytes.
constexpr int HistogramStart = 156;
constexpr int HistogramEntryBytes = 5;
// The Vpp reading's offset when the instrument scales it.
constexpr float VppScaledOffset = 350.0f;

// Gives back exactly width characters: nulls are trimmed, a short text is padded with spaces on
// the right and a longer one is cut. A five-character time in a field of eight gets three spaces.
QString fixedText(QByteArrayView buffer, qint32 pos, int width)
{
    return DecodeMod::TrimNulls(DecodeMod::BytesToString(buffer.toByteArray(), pos, width))
        .leftJustified(width, u' ', true);
}

// A signed 16-bit level less its offset; none when the difference leaves the 16-bit range.
std::optional<qint16> levelLess(QByteArrayView buffer, qint32 pos, qint32 offset)
{
    // The subtraction is done in 32 bits so that it cannot wrap. The offsets passed are positive,
    // so the result can leave the 16-bit range at the bottom alone: -32760 less 30 is -32790,
    // which gives none.
    const qint32 level = GetInt16(buffer, pos) - offset;
    if (level < std::numeric_limits<qint16>::min())
        return std::nullopt;
    return qint16(level);
}

// Shared by the writer and the reader so that the key has one form, "Data(1):" for the first
// interval.
QString histogramKey(int interval)
{
    return QStringLiteral("Data(%1):").arg(interval);
}

// Works on a record already reset, so an interval whose line is missing or malformed stays at its
// reset values and the rest are still read.
void readHistogram(E1T1_Record& record, const QString& traceText)
{
    for (int i = 0; i < E1T1HistogramLength; ++i) {
        QStringList values;
        // The result is the index of the last value, so 1 means a flag and a count. Testing it
        // first keeps the two indexed reads below within the list.
        if (DecodeMod::GetTextList(traceText, histogramKey(i + 1), values) != 1)
            continue;
        E1T1HistogramEntry& entry = record.Histogram[std::size_t(i)];
        // Flag and count are checked apart, so a flag that is no whole number or does not fit a
        // byte does not cost the interval its count.
        if (const std::optional<quint8> flags = WholeNumber<quint8>(FileNumber(values[0])))
            entry.ErrorFlags = *flags;
        if (const std::optional<qint32> count = WholeNumber<qint32>(FileNumber(values[1])))
            entry.Count = *count;
    }
}

// Rebuilds the record from keyed lines. The keys repeat those of WriteE1T1Params, some without the
// colon, and a key changed in one place must be changed in the other.
void readE1T1Keys(PlotState& state, const QString& traceText)
{
    // The reference is bound to the state's own record after the reset, so the assignments below
    // go straight into the state.
    E1T1_Record& record = state.E1T1_Record = {};
    // Pads or cuts to the field's width as the decoder does, because spaces at the end of a value
    // may not come back from a text line.
    const auto fixed = [&traceText](const char* key, int width) {
        return KeyText(traceText, key).leftJustified(width, u' ', true);
    };
    record.ReceiveInput = KeyText(traceText, "Receive Input");
    record.FramingMode = KeyText(traceText, "Framing Mode");
    record.LineCoding = KeyText(traceText, "Line Coding");
    record.TxLevel = KeyText(traceText, "Tx Level");
    record.ClockSource = KeyText(traceText, "Clock Source");
    record.ErrorInsertType = KeyText(traceText, "Error Insert Type");
    // The file holds words for the loop code and type while the record holds numbers, so these two
    // are converted back; the writer does the opposite.
    record.LoopCode = DecodeMod::TextToLoopCode(KeyText(traceText, "Loop Code"));
    record.LoopType = DecodeMod::TextToLoopType(KeyText(traceText, "Loop Type"));
    record.CRCMethod = KeyText(traceText, "CRC Method");
    record.DisplayType = KeyText(traceText, "Display Type");
    record.Impedance = KeyText(traceText, "Impedance:");
    // The colon keeps this key apart from "Pattern Invert Status" and "Pattern Sync Status".
    record.Pattern = KeyText(traceText, "Pattern:");
    record.PatternInvertStatus = KeyText(traceText, "Pattern Invert Status");
    ReadParam(traceText, "Insert Bit Error", record.InsertBitError);
    ReadParam(traceText, "Insert BPV Error", record.InsertBPVError);
    ReadParam(traceText, "Insert Frame Error", record.InsertFrameError);
    record.MeasurementDuration = KeyText(traceText, "Measurement Duration");
    record.HistogramResolution = KeyText(traceText, "Histogram Resolution");
    record.FrameSyncStatus = KeyText(traceText, "Frame Sync Status");
    record.PatternSyncStatus = KeyText(traceText, "Pattern Sync Status");
    record.CarrierStatus = KeyText(traceText, "Carrier Status");
    record.RxAlarms = KeyText(traceText, "Rx Alarms:");
    ReadParam(traceText, "BPV Error Count", record.BPVErrorCount);
    ReadParam(traceText, "CRC Error Count", record.CRCErrorCount);
    // The key differs from the field's name but matches the line the writer makes, which is what
    // counts for finding it.
    ReadParam(traceText, "Severely Error Seconds", record.SeverelyErroredSeconds);
    ReadParam(traceText, "Unavailable Seconds", record.UnavailableSeconds);
    ReadParam(traceText, "Degraded Minutes", record.DegradedMinutes);
    ReadParam(traceText, "Frame Error Count", record.FrameErrorCount);
    ReadParam(traceText, "LOF Error Count", record.LOFErrorCount);
    ReadParam(traceText, "E_Bit Error Count", record.EBitErrorCount);
    ReadParam(traceText, "Errored Seconds", record.ErroredSeconds);
    ReadParam(traceText, "Bit Count:", record.BitCount);
    ReadParam(traceText, "Bit Errors:", record.BitErrors);
    ReadParam(traceText, "User Defined Pattern", record.UserDefinedPattern);
    record.MeasurementStartTime = fixed("Measurement Start Time", StartTimeWidth);
    record.MeasurementStopTime = fixed("Measurement Stop Time", StopTimeWidth);
    record.ElapsedTime = fixed("Elapsed Time", ElapsedTimeWidth);
    record.BitErrorRate = fixed("Bit Error Rate", ErrorRateWidth);
    readHistogram(record, traceText);
    // The file holds the finished reading. The offset and the division by ten were applied when
    // the record was decoded and must not be applied again here, whatever the scaling flag says.
    ReadParam(traceText, "VPP/dBdsx", record.VppValue);
    ReadParam(traceText, "VPP Scaling", record.VppScaling);
    record.VppRxConfig = KeyText(traceText, "VPP Rx Config");
    record.VppImpedance = KeyText(traceText, "VPP Impedance");
    ReadParam(traceText, "T1E1 Receive Freq", record.ReceiveFrequency);
    ReadPositionKeys(traceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    ReadParam(traceText, "DS0/E0 Channel Insert State", record.DS0ChannelInsertState);
    ReadParam(traceText, "DS0/E0 Channel Number", record.DS0ChannelNumber);
    ReadParam(traceText, "DS0/E0 Audio Monitor Volume", record.DS0AudioMonitorVolume);
    ReadParam(traceText, "DS0/E0 Send Level", record.DS0SendLevel);
    ReadParam(traceText, "DS0/E0 Send Frequency", record.DS0SendFrequency);
    ReadParam(traceText, "DS0/E0 Receive Level", record.DS0ReceiveLevel);
    ReadParam(traceText, "DS0/E0 Receive Frequency", record.DS0ReceiveFrequency);
    // Comes last, so that the lines are made from the complete record.
    WriteE1T1Params(state);
}

} // namespace e1t1recordfile

// Reads the body from fixed byte positions, mostly in the order of the record. The Vpp reading is
// the exception: it stands at 656, but its scaling flag comes at 684, so it is held back and
// finished at the end. The return value is true on every path.
bool DecodeE1T1(PlotState& State, QByteArrayView Buffer)
{
    using namespace e1t1recordfile;
    E1T1_Record& record = State.E1T1_Record = {};
    record.ReceiveInput = DecodeMod::ReceiveInputToText(GetByte(Buffer, 57));
    record.FramingMode = DecodeMod::FramingModeToText(GetByte(Buffer, 58));
    record.LineCoding = DecodeMod::LineCodingToText(GetByte(Buffer, 59));
    record.TxLevel = DecodeMod::TxLevelToText(GetByte(Buffer, 60));
    record.ClockSource = DecodeMod::ClockSourceToText(GetByte(Buffer, 61));
    record.ErrorInsertType = DecodeMod::ErrorInsertTypeToText(GetByte(Buffer, 62));
    // Kept as numbers, unlike the settings around them; the writer turns them into words.
    record.LoopCode = GetByte(Buffer, 63);
    record.LoopType = GetByte(Buffer, 64);
    record.CRCMethod = DecodeMod::CRCMethodToText(GetByte(Buffer, 65));
    record.DisplayType = DecodeMod::E1T1DisplayTypeToText(GetByte(Buffer, 66));
    record.Impedance = DecodeMod::ImpedanceToText(GetByte(Buffer, 67));
    record.Pattern = DecodeMod::PatternToText(GetByte(Buffer, 68));
    record.PatternInvertStatus = DecodeMod::PatternInvertToText(GetByte(Buffer, 69));
    record.InsertBitError = GetInt16(Buffer, 70);
    record.InsertBPVError = GetInt16(Buffer, 72);
    record.InsertFrameError = GetInt16(Buffer, 74);
    record.MeasurementDuration = DecodeMod::MeasDurationToText(GetByte(Buffer, 76));
    record.HistogramResolution = DecodeMod::HistResolutionToText(GetByte(Buffer, 77));
    record.FrameSyncStatus = DecodeMod::SyncStatusToText(GetByte(Buffer, 78));
    record.PatternSyncStatus = DecodeMod::SyncStatusToText(GetByte(Buffer, 79));
    record.CarrierStatus = DecodeMod::SyncStatusToText(GetByte(Buffer, 80));
    record.RxAlarms = DecodeMod::RxAlarmsToText(GetByte(Buffer, 81));
    record.BPVErrorCount = GetInt32(Buffer, 82);
    record.CRCErrorCount = GetInt32(Buffer, 86);
    record.FrameErrorCount = GetInt32(Buffer, 90);
    record.LOFErrorCount = GetInt32(Buffer, 94);
    record.EBitErrorCount = GetInt32(Buffer, 98);
    record.ErroredSeconds = GetInt32(Buffer, 102);
    record.BitCount = GetInt32(Buffer, 106);
    record.BitErrors = GetInt32(Buffer, 110);
    record.UserDefinedPattern = GetInt32(Buffer, 114);
    // The four texts lie end to end, and their widths account for the offsets: 118 + 8 = 126, 126
    // + 11 = 137, 137 + 11 = 148 and 148 + 8 = 156, where the histogram begins. Changing a width
    // without the offsets would read into the next field.
    record.MeasurementStartTime = fixedText(Buffer, 118, StartTimeWidth);
    record.MeasurementStopTime = fixedText(Buffer, 126, StopTimeWidth);
    record.ElapsedTime = fixedText(Buffer, 137, ElapsedTimeWidth);
    record.BitErrorRate = fixedText(Buffer, 148, ErrorRateWidth);
    for (int i = 0; i < E1T1HistogramLength; ++i) {
        const qint32 pos = HistogramStart + HistogramEntryBytes * i;
        // Each entry is a flag byte followed by a four-byte count, so the second one has its flags
        // at 161 and its count at 162. The braces fill the entry in member order, flags first.
        record.Histogram[std::size_t(i)] = {GetByte(Buffer, pos), GetInt32(Buffer, pos + 1)};
    }
    // Held raw until the scaling flag has been read.
    const float vpp = GetInt16(Buffer, 656);
    record.ReceiveFrequency = float(ChartMod::GetUInt32(Buffer, 658) / 1000000);
    record.GPSLatitude = GetInt32(Buffer, 662);
    record.GPSLongitude = GetInt32(Buffer, 666);
    record.GPSAltitude = GetInt16(Buffer, 670);
    record.DS0ChannelInsertState = GetByte(Buffer, 672);
    record.DS0ChannelNumber = GetByte(Buffer, 673);
    record.DS0AudioMonitorVolume = GetInt16(Buffer, 674);
    // The code is the level plus 30, so 30 reads as 0 and 20 as -10. A difference that does not
    // fit leaves the reset level in place.
    if (const std::optional<qint16> send = levelLess(Buffer, 676, 30))
        record.DS0SendLevel = *send;
    record.DS0SendFrequency = GetInt16(Buffer, 678);
    // The receive level is in tenths about 401, so 401 reads as 0 and 351 as -5. Dividing as a
    // float keeps the tenth, so 396 gives -0.5.
    if (const std::optional<qint16> receive = levelLess(Buffer, 680, 401))
        record.DS0ReceiveLevel = float(*receive) / 10.0f;
    record.DS0ReceiveFrequency = GetInt16(Buffer, 682);
    record.VppScaling = GetByte(Buffer, 684);
    record.VppRxConfig = DecodeMod::VppRxConfigToText(GetByte(Buffer, 685));
    record.VppImpedance = DecodeMod::VppImpedanceToText(GetByte(Buffer, 686));
    // The byte at 687 is not read; the minutes start at 688.
    record.DegradedMinutes = GetInt16(Buffer, 688);
    record.SeverelyErroredSeconds = GetInt32(Buffer, 690);
    record.UnavailableSeconds = GetInt32(Buffer, 694);
    // For this kind the impedance is fixed and replaces the text decoded from byte 686. It has to
    // come after that decode and before the lines are written.
    if (State.Record_Header.Kind == T1Kind)
        record.VppImpedance = QStringLiteral("100 Ohms");
    // The scaling flag decides whether the offset is taken off before the division: a raw 400
    // gives 5 with scaling and 40 without.
    record.VppValue = record.VppScaling != 0 ? (vpp - VppScaledOffset) / 10.0f : vpp / 10.0f;
    WriteE1T1Params(State);
    State.Trace_Saved = false;
    return true;
}

// Draws the counts against interval numbers that start at 1, matching the numbers in the parameter
// lines. The error flags are not plotted. The slot is sized first because the loop writes it by
// index.
void ShowE1T1Histogram(PlotCore& Core)
{
    Core.ResizeSlot(0, E1T1HistogramLength);
    TraceSlot& slot = Core.state().Trace_Slots[0];
    const auto& histogram = Core.state().E1T1_Record.Histogram;
    for (int i = 0; i < E1T1HistogramLength; ++i) {
        slot.X[i] = float(i + 1);
        // A float holds whole numbers exactly up to 16777216; a larger count may be rounded in the
        // plot, while the parameter line keeps it exact.
        slot.Y[i] = float(histogram[std::size_t(i)].Count);
    }
    Core.RedrawTrace();
}

// Writes the record as keyed lines for both a decode and a load. The record must be complete,
// because nothing is worked out here beyond turning the loop code and loop type into words.
void WriteE1T1Params(PlotState& State)
{
    const E1T1_Record& record = State.E1T1_Record;
    AddKeyLine(State, "Receive Input:", record.ReceiveInput);
    AddKeyLine(State, "Framing Mode:", record.FramingMode);
    AddKeyLine(State, "Line Coding:", record.LineCoding);
    AddKeyLine(State, "Tx Level:", record.TxLevel);
    AddKeyLine(State, "Clock Source:", record.ClockSource);
    AddKeyLine(State, "Error Insert Type:", record.ErrorInsertType);
    // Converted on the way out; readE1T1Keys turns the words back into the numbers the record
    // keeps.
    AddKeyLine(State, "Loop Code:", DecodeMod::LoopCodeToText(record.LoopCode));
    AddKeyLine(State, "Loop Type:", DecodeMod::LoopTypeToText(record.LoopType));
    AddKeyLine(State, "CRC Method:", record.CRCMethod);
    AddKeyLine(State, "Display Type:", record.DisplayType);
    AddKeyLine(State, "Impedance:", record.Impedance);
    AddKeyLine(State, "Pattern:", record.Pattern);
    AddKeyLine(State, "Pattern Invert Status:", record.PatternInvertStatus);
    AddKeyLine(State, "Insert Bit Error:", qint32(record.InsertBitError));
    AddKeyLine(State, "Insert BPV Error:", qint32(record.InsertBPVError));
    AddKeyLine(State, "Insert Frame Error:", qint32(record.InsertFrameError));
    AddKeyLine(State, "Measurement Duration:", record.MeasurementDuration);
    AddKeyLine(State, "Histogram Resolution:", record.HistogramResolution);
    AddKeyLine(State, "Frame Sync Status:", record.FrameSyncStatus);
    AddKeyLine(State, "Pattern Sync Status:", record.PatternSyncStatus);
    AddKeyLine(State, "Carrier Status:", record.CarrierStatus);
    AddKeyLine(State, "Rx Alarms:", record.RxAlarms);
    AddKeyLine(State, "BPV Error Count:", record.BPVErrorCount);
    AddKeyLine(State, "CRC Error Count:", record.CRCErrorCount);
    // readE1T1Keys looks for this spelling, so correcting it here alone would lose the value on
    // load.
    AddKeyLine(State, "Severely Error Seconds:", record.SeverelyErroredSeconds);
    AddKeyLine(State, "Unavailable Seconds:", record.UnavailableSeconds);
    AddKeyLine(State, "Degraded Minutes:", qint32(record.DegradedMinutes));
    AddKeyLine(State, "Frame Error Count:", record.FrameErrorCount);
    AddKeyLine(State, "LOF Error Count:", record.LOFErrorCount);
    AddKeyLine(State, "E_Bit Error Count:", record.EBitErrorCount);
    AddKeyLine(State, "Errored Seconds:", record.ErroredSeconds);
    AddKeyLine(State, "Bit Count:", record.BitCount);
    AddKeyLine(State, "Bit Errors:", record.BitErrors);
    AddKeyLine(State, "User Defined Pattern:", record.UserDefinedPattern);
    AddKeyLine(State, "Measurement Start Time:", record.MeasurementStartTime);
    AddKeyLine(State, "Measurement Stop Time:", record.MeasurementStopTime);
    AddKeyLine(State, "Elapsed Time:", record.ElapsedTime);
    AddKeyLine(State, "Bit Error Rate:", record.BitErrorRate);
    for (int i = 0; i < E1T1HistogramLength; ++i) {
        const E1T1HistogramEntry& entry = record.Histogram[std::size_t(i)];
        // The key, the flags and the count are parted by tabs. readHistogram expects exactly two
        // values after the key, so a further column would make it skip the line.
        AddParam(State,
            e1t1recordfile::histogramKey(i + 1) + u'\t' + QString::number(entry.ErrorFlags) + u'\t'
                + QString::number(entry.Count));
    }
    // The reading goes out already scaled, and the scaling flag on the next line goes along as
    // information for the reader.
    AddKeyLine(State, "VPP/dBdsx:", record.VppValue);
    AddKeyLine(State, "VPP Scaling:", qint32(record.VppScaling));
    AddKeyLine(State, "VPP Rx Config:", record.VppRxConfig);
    AddKeyLine(State, "VPP Impedance:", record.VppImpedance);
    AddKeyLine(State, "T1E1 Receive Freq:", record.ReceiveFrequency);
    // Pairs with ReadPositionKeys on loading, so the three position values are handled by shared
    // helpers in both directions.
    AddPositionLines(State, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    AddKeyLine(State, "DS0/E0 Channel Insert State:", qint32(record.DS0ChannelInsertState));
    AddKeyLine(State, "DS0/E0 Channel Number:", qint32(record.DS0ChannelNumber));
    AddKeyLine(State, "DS0/E0 Audio Monitor Volume:", qint32(record.DS0AudioMonitorVolume));
    AddKeyLine(State, "DS0/E0 Send Level:", record.DS0SendLevel);
    AddKeyLine(State, "DS0/E0 Send Frequency:", qint32(record.DS0SendFrequency));
    AddKeyLine(State, "DS0/E0 Receive Level:", record.DS0ReceiveLevel);
    AddKeyLine(State, "DS0/E0 Receive Frequency:", qint32(record.DS0ReceiveFrequency));
}

// Hands LoadKindText the reader and the drawing step for this kind. A loaded trace is drawn by
// ShowE1T1Histogram itself, with no variant of its own as the channel scan has.
bool LoadE1T1Text(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    return LoadKindText(Core, TraceString, TracePath, e1t1recordfile::readE1T1Keys, ShowE1T1Histogram);
}

} // namespace sondrel
