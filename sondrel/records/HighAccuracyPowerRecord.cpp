/*
 * Fills a HIPM_Record with a power meter's single reading and its settings, from the binary body
 * or from a text file, and writes it out as parameter lines. Decoding and loading both start from
 * a reset record and finish in WriteHIPMParams, which sets the labels the loader has to find
 * again. Many settings are kept as text, so the decoder turns their bytes and numbers into words
 * or digits, while the loader takes most of them over as they stand in the file.
 */
#include "HighAccuracyPowerRecord.h"

#include "KindTextLines.h"
#include "Numbers.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"

namespace sondrel {
namespace highaccuracypower {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;

constexpr int UtcTimeWidth = 8;

float hundredths(QByteArrayView buffer, qint32 pos)
{
    // The raw value is signed, so -1234 gives -12.34, and the range is -327.68 to 327.67. Dividing
    // by 100.0 keeps the fraction that an integer division would drop.
    return float(GetInt16(buffer, pos) / 100.0);
}

// A number of averages reads back as the text of its number, "8.0" as "8".
void readAverages(const QString& traceText, QString& field)
{
    // Text that is not a number leaves the field alone, so the caller has to store the raw text
    // beforehand.
    if (const std::optional<double> number = FileNumber(KeyText(traceText, "RAN Value:")))
        field = text::generalSingleText(float(*number));
}

void readHipmKeys(PlotState& state, const QString& traceText)
{
    HIPM_Record& record = state.HIPM_Record = {};
    ReadParam(traceText, "Center Freq", record.CenterFreq);
    ReadParam(traceText, "Power Meter Reading", record.Reading);
    record.MaxHold = KeyText(traceText, "MaxHold");
    record.PowerOffsetStatus = KeyText(traceText, "Power Offset Status");
    // The colon is part of the key. Without it the key would also be the beginning of "Power
    // Offset Status:", which is written earlier in the file; "Power Relative:" and "Signal
    // Standard:" have such longer neighbours too.
    ReadParam(traceText, "Power Offset:", record.PowerOffset);
    record.MeasOffsetStatus = KeyText(traceText, "Meas Offset Status:");
    ReadParam(traceText, "Meas Offset:", record.MeasOffset);
    ReadParam(traceText, "Power Relative:", record.PowerRelative);
    record.PowerRelativeStatus = KeyText(traceText, "Power Relative Status");
    // The text goes in as it stands, and readAverages then replaces it only when it is a number,
    // so an entry in words survives loading.
    record.RANValue = KeyText(traceText, "RAN Value:");
    readAverages(traceText, record.RANValue);
    record.SignalStandard = KeyText(traceText, "Signal Standard:");
    record.SignalStandardLinkType = KeyText(traceText, "Signal Standard Link Type:");
    record.PowerZeroStatus = KeyText(traceText, "Power Zero Status:");
    record.LimitStatusMask = KeyText(traceText, "Limit Status Mask:");
    ReadParam(traceText, "Upper Limit dBm:", record.UpperLimit);
    ReadParam(traceText, "Lower Limit dBm:", record.LowerLimit);
    ReadParam(traceText, "Limit Unit Display:", record.LimitUnitDisplay);
    // Unlike the averages, a status that is not a number is dropped and the field keeps its reset
    // value.
    if (const std::optional<double> status = FileNumber(KeyText(traceText, "Error Mes Status:")))
        record.ErrorMesStatus = text::generalSingleText(float(*status));
    record.UTCTime = KeyText(traceText, "UTC Time:");
    ReadPositionKeys(traceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    // The lines are built again from the record, so they show what was understood of the file and
    // not its original text.
    WriteHIPMParams(state);
}

} // namespace highaccuracypower

bool DecodeHIPM(PlotState& State, QByteArrayView Buffer)
{
    using namespace highaccuracypower;
    // A version that is not a number does not reject the record, since no position or scale below
    // depends on it; the earlier Trace_Firmware_Version then stays in force.
    if (const std::optional<double> version = FirmwareVersionNumber(State.Record_Header.Version))
        State.Trace_Firmware_Version = *version;
    HIPM_Record& record = State.HIPM_Record = {};
    // Scaled down by a thousand: a raw 850000 becomes 850.
    record.CenterFreq = float(ChartMod::GetUInt32(Buffer, 57) / 1000);
    record.Reading = hundredths(Buffer, 61);
    record.MaxHold = DecodeMod::OnOffToText(GetByte(Buffer, 63));
    record.PowerOffsetStatus = DecodeMod::OnOffToText(GetByte(Buffer, 64));
    record.PowerOffset = hundredths(Buffer, 65);
    record.MeasOffsetStatus = DecodeMod::OnOffToText(GetByte(Buffer, 67));
    record.MeasOffset = hundredths(Buffer, 68);
    record.PowerRelative = hundredths(Buffer, 70);
    record.PowerRelativeStatus = DecodeMod::OnOffToText(GetByte(Buffer, 72));
    // The field is text, so the number is stored as its digits: 8 becomes "8", the same form
    // readAverages gives a loaded file.
    record.RANValue = QString::number(GetInt16(Buffer, 73));
    record.SignalStandard = DecodeMod::SignalStdToText(GetInt16(Buffer, 75));
    record.SignalStandardLinkType = QString::number(GetInt16(Buffer, 77));
    // Reading goes on at 101 after the link type at 77; the bytes from 79 to 100 are not taken
    // into the record.
    record.PowerZeroStatus = DecodeMod::OnOffToText(GetByte(Buffer, 101));
    record.LimitStatusMask = DecodeMod::OnOffToText(GetByte(Buffer, 102));
    record.UpperLimit = hundredths(Buffer, 103);
    record.LowerLimit = hundredths(Buffer, 105);
    record.LimitUnitDisplay = GetByte(Buffer, 107);
    record.ErrorMesStatus = QString::number(GetByte(Buffer, 108));
    record.GPSLatitude = GetInt32(Buffer, 109);
    record.GPSLongitude = GetInt32(Buffer, 113);
    record.GPSAltitude = GetInt16(Buffer, 117);
    // The time is the last field read, eight bytes from 119, straight after the two-byte altitude
    // at 117.
    record.UTCTime = DecodeMod::FieldText(Buffer.toByteArray(), 119, UtcTimeWidth);
    WriteHIPMParams(State);
    State.Trace_Saved = false;
    return true;
}

void WriteHIPMParams(PlotState& State)
{
    // Status lines carry the words the decoder made of the bytes, and readHipmKeys stores those
    // words unchanged, so saving and loading does not alter them.
    const HIPM_Record& record = State.HIPM_Record;
    AddKeyLine(State, "Center Freq:", record.CenterFreq);
    AddKeyLine(State, "Power Meter Reading:", record.Reading);
    AddKeyLine(State, "MaxHold:", record.MaxHold);
    AddKeyLine(State, "Power Offset Status:", record.PowerOffsetStatus);
    AddKeyLine(State, "Power Offset:", record.PowerOffset);
    AddKeyLine(State, "Meas Offset Status:", record.MeasOffsetStatus);
    AddKeyLine(State, "Meas Offset:", record.MeasOffset);
    AddKeyLine(State, "Power Relative:", record.PowerRelative);
    AddKeyLine(State, "Power Relative Status:", record.PowerRelativeStatus);
    AddKeyLine(State, "RAN Value:", record.RANValue);
    AddKeyLine(State, "Signal Standard:", record.SignalStandard);
    AddKeyLine(State, "Signal Standard Link Type:", record.SignalStandardLinkType);
    AddKeyLine(State, "Power Zero Status:", record.PowerZeroStatus);
    AddKeyLine(State, "Limit Status Mask:", record.LimitStatusMask);
    AddKeyLine(State, "Upper Limit dBm:", record.UpperLimit);
    AddKeyLine(State, "Lower Limit dBm:", record.LowerLimit);
    AddKeyLine(State, "Limit Unit Display:", record.LimitUnitDisplay);
    AddKeyLine(State, "Error Mes Status:", record.ErrorMesStatus);
    AddPositionLines(State, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    // The link type goes out a second time under a shorter label. Loading takes it from the
    // "Signal Standard Link Type:" line above.
    AddKeyLine(State, "Signal Std Link Type:", record.SignalStandardLinkType);
    AddKeyLine(State, "UTC Time:", record.UTCTime);
}

bool LoadPowerMeter_Orlath_Text(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    // Only the key reader is particular to this kind; it is handed to the loader shared with other
    // kinds, together with the redraw to use.
    return LoadKindText(Core, TraceString, TracePath, highaccuracypower::readHipmKeys, RedrawRecord);
}

} // namespace sondrel
