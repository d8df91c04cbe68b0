/*
 * Turns a GSM demodulator trace into a GsmRecord, from either the binary body or a text file, and
 * puts one of its three curves on the chart. Both ways in reset the record, fill it, add the
 * parameter lines, size slot 0 and then choose the view from the record's display type, though for
 * a binary body the last two steps are left to ShowGSM. All view changes end in setGsmView, which
 * copies the chosen curve from the record into slot 0. The record therefore has to be filled, and
 * the slot sized, before a view is chosen.
 */
#include "GsmRecords.h"

#include "CellularLevels.h"
#include "ChartMod.h"
#include "ParamValues.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceChecksum.h"

#include <algorithm>

namespace sondrel {
namespace gsmrecords {

// The raw frequency error is unsigned, with this value as its zero: 1000250 reads as 250 and
// 999900 as -100. As a double it makes the subtraction a floating-point one, so results below zero
// stay negative.
constexpr double FrequencyErrorZero = 1000000;
constexpr int SignalStandardWidth = 24;
// The three curve blocks start 802 bytes apart, which is room for 401 two-byte levels in each.
constexpr int FrequencyCurvePos = 157;
constexpr int FramePos = 959;
constexpr int SlotPos = 1761;
constexpr float ViewTop = 10;
constexpr float ViewBottom = -90;

float level(QByteArrayView buffer, qint32 pos, double offset)
{
    // The raw level is an unsigned 16-bit value; the offset depends on the firmware version, so
    // one taken for another version would shift the level.
    return CellularLevel(ChartMod::GetUInt16(buffer, pos), offset);
}

const std::array<float, GsmCurvePoints>& curveOf(const GsmRecord& record, qint16 view)
{
    // An unknown view falls back to the spectrum, as in applyView. The result is a reference into
    // the record, not a copy, so it is valid only as long as the record is.
    switch (view) {
    case GsmFrameView:
        return record.Frame;
    case GsmSlotView:
        return record.Slot;
    default:
        return record.Spectrum;
    }
}

void applyView(PlotCore& core, quint8 displayType)
{
    // Goes through the menu handlers, so a view taken from a trace is set in the same way as one
    // picked from the menu.
    switch (displayType) {
    case GsmFrameView:
        core.menuGSMFrame_Click();
        break;
    case GsmSlotView:
        core.menuGSMSlot_Click();
        break;
    default:
        core.menuGSMSpec_Click();
        break;
    }
}

} // namespace gsmrecords

bool DecodeGSM(PlotState& State, QByteArrayView Buffer)
{
    using namespace gsmrecords;
    // The header must be decoded before the body, because the offset for every level below comes
    // from its version.
    const std::optional<double> version = FirmwareVersionNumber(State.Record_Header.Version);
    if (!version)
        return false;
    State.Trace_Firmware_Version = *version;
    const double offset = CellularLevelOffset(*version);

    GsmRecord& r = State.GSM_Record;
    r = GsmRecord {};
    r.ScaleDivisor = ChartMod::GetInt16(Buffer, 57);
    // Scaled down by a million: a raw 850000000 becomes 850.
    r.CenterFrequency = float(ChartMod::GetUInt32(Buffer, 59) / 1000000);
    r.ExternalReferenceFrequency = float(ChartMod::GetUInt32(Buffer, 63) / 1000000);
    r.DisplayType = ChartMod::GetByte(Buffer, 69);
    r.DisplayUnits = ChartMod::GetByte(Buffer, 70);
    r.PowerOffset = float(ChartMod::GetUInt32(Buffer, 71) / 1000);
    r.Channel = ChartMod::GetInt16(Buffer, 75);
    r.GPSLatitude = ChartMod::GetInt32(Buffer, 77);
    r.GPSLongitude = ChartMod::GetInt32(Buffer, 81);
    r.GPSAltitude = ChartMod::GetInt16(Buffer, 85);
    // The 24 bytes from 90 end just before the calibration status byte at 114.
    QString standard = DecodeMod::BytesToString(Buffer.toByteArray(), 90, SignalStandardWidth);
    r.SignalStandard = ChartMod::TrimAtNull(standard);
    r.RefLevelOffsetCalStatus = QString::number(ChartMod::GetByte(Buffer, 114));
    r.MeasuredChannelPower = level(Buffer, 127, offset);
    r.MeasuredBurstPower = level(Buffer, 129, offset);
    r.FrequencyError = float(ChartMod::GetUInt32(Buffer, 131) - FrequencyErrorZero);
    r.OccupiedBandwidth = float(ChartMod::GetUInt32(Buffer, 135) / 1000);
    r.MeasuredTSC = ChartMod::GetInt16(Buffer, 139);
    // Point i of each curve lies 2 * i bytes into its block, so point 10 of the spectrum is read
    // at 157 + 20 = 177.
    for (int i = 0; i < GsmCurvePoints; ++i) {
        r.Spectrum[i] = level(Buffer, FrequencyCurvePos + 2 * i, offset);
        r.Frame[i] = level(Buffer, FramePos + 2 * i, offset);
        r.Slot[i] = level(Buffer, SlotPos + 2 * i, offset);
    }
    WriteGSMParams(State);
    State.Trace_Saved = false;
    return true;
}

void ShowGSM(PlotCore& Core)
{
    // The slot is sized first because setGsmView copies no more points than the slot already has.
    Core.ResizeSlot(0, GsmCurvePoints);
    gsmrecords::applyView(Core, Core.state().GSM_Record.DisplayType);
}

void WriteGSMParams(PlotState& State)
{
    const GsmRecord& r = State.GSM_Record;
    // LoadGSMText looks these labels up again, without the colon, so a label changed here has to
    // change there too. That includes the spelling "RefLelOffset CalStatus".
    const QStringList lines = {
        ParamLine("Scale Divisor:", IntegerParam(r.ScaleDivisor)),
        ParamLine("Center Frequency:", SingleParam(r.CenterFrequency)),
        ParamLine("External Reference Frequency:", SingleParam(r.ExternalReferenceFrequency)),
        ParamLine("Signal Standard:", r.SignalStandard),
        ParamLine("Display Type:", IntegerParam(r.DisplayType)),
        ParamLine("Display Units:", DecodeMod::DisplayUnitsToText(r.DisplayUnits)),
        ParamLine("Power Offset:", SingleParam(r.PowerOffset)),
        ParamLine("Channel:", DecodeMod::ChannelToText(r.Channel)),
        ParamLine("GPS Latitude:", IntegerParam(r.GPSLatitude)),
        ParamLine("GPS Longitude:", IntegerParam(r.GPSLongitude)),
        ParamLine("GPS Altitude:", IntegerParam(r.GPSAltitude)),
        ParamLine("RefLelOffset CalStatus:", r.RefLevelOffsetCalStatus),
        ParamLine("Measured Channel Power:", SingleParam(r.MeasuredChannelPower)),
        ParamLine("Measured Burst Power:", SingleParam(r.MeasuredBurstPower)),
        ParamLine("Frequency Error:", SingleParam(r.FrequencyError)),
        ParamLine("Occupied Bandwidth:", SingleParam(r.OccupiedBandwidth)),
        ParamLine("Measured TSC:", IntegerParam(r.MeasuredTSC)),
    };
    for (const QString& line : lines)
        AddParam(State, line);
    // One row holds the same point of all three curves, in the order spectrum, frame, slot, with
    // tabs between; the loader relies on that order.
    for (int i = 0; i < GsmCurvePoints; ++i) {
        AddParam(State,
            NumberedKey("", i, 3) + u'\t' + SingleParam(r.Spectrum[i]) + u'\t' + SingleParam(r.Frame[i])
                + u'\t' + SingleParam(r.Slot[i]));
    }
}

bool PlotCore::LoadGSMText(const QString& TraceString, const QString& path)
{
    // The checksum is tested before any state is touched, so a refused file leaves the current
    // trace as it was.
    if (!DecodeMod::VerifyTraceChecksum(TraceString, path))
        return false;
    ParseTextHeader(state_, TraceString);
    GsmRecord& r = state_.GSM_Record;
    r = GsmRecord {};
    // A text without a readable version keeps the record's own default, which is why the reset has
    // to come first.
    r.Version = TextTraceVersion(TraceString).value_or(r.Version);
    state_.Trace_Firmware_Version = r.Version;

    const auto value = [&TraceString](const char* key) {
        return DecodeMod::GetTextValue(TraceString, QLatin1StringView(key).toString());
    };
    ReadParam(TraceString, "Scale Divisor", r.ScaleDivisor);
    ReadParam(TraceString, "Center Frequency", r.CenterFrequency);
    ReadParam(TraceString, "External Reference Frequency", r.ExternalReferenceFrequency);
    r.SignalStandard = value("Signal Standard");
    ReadParam(TraceString, "Display Type", r.DisplayType);
    // Units, like the channel below, are saved as words and converted back. The test for empty
    // text keeps the reset value when the line is absent, instead of converting nothing.
    if (const QString units = value("Display Units"); !units.isEmpty())
        r.DisplayUnits = DecodeMod::TextToDisplayUnits(units);
    ReadParam(TraceString, "Power Offset", r.PowerOffset);
    if (const QString channel = value("Channel"); !channel.isEmpty())
        r.Channel = DecodeMod::TextToChannel(channel);
    ReadParam(TraceString, "GPS Latitude", r.GPSLatitude);
    ReadParam(TraceString, "GPS Longitude", r.GPSLongitude);
    ReadParam(TraceString, "GPS Altitude", r.GPSAltitude);
    r.RefLevelOffsetCalStatus = value("RefLelOffset CalStatus");
    ReadParam(TraceString, "Measured Channel Power", r.MeasuredChannelPower);
    ReadParam(TraceString, "Measured Burst Power", r.MeasuredBurstPower);
    ReadParam(TraceString, "Frequency Error", r.FrequencyError);
    ReadParam(TraceString, "Occupied Bandwidth", r.OccupiedBandwidth);
    ReadParam(TraceString, "Measured TSC", r.MeasuredTSC);
    for (int i = 0; i < GsmCurvePoints; ++i) {
        QStringList values;
        // A result of 2 stands for a row with values at indexes 0 to 2. Other rows are passed
        // over, and their points stay as the reset left them.
        if (DecodeMod::GetTextList(TraceString, NumberedKey("", i, 3), values) != 2)
            continue;
        const std::optional<double> frequencyLevel = FileNumber(values[0]);
        const std::optional<double> frame = FileNumber(values[1]);
        const std::optional<double> slot = FileNumber(values[2]);
        // The three values are taken together or not at all, so one unreadable number leaves this
        // point unset in every curve.
        if (frequencyLevel && frame && slot) {
            r.Spectrum[i] = float(*frequencyLevel);
            r.Frame[i] = float(*frame);
            r.Slot[i] = float(*slot);
        }
    }

    state_.Trace_Mode = state_.Record_Header.Kind;
    // The lines first, so that the view's redraw lists them.
    WriteGSMParams(state_);
    ResizeSlot(0, GsmCurvePoints);
    gsmrecords::applyView(*this, r.DisplayType);
    state_.Trace_Saved = false;
    return true;
}

void PlotCore::menuGSMSpec_Click()
{
    // The three menu handlers differ only in the view they pass on.
    setGsmView(GsmFrequencyView);
}

void PlotCore::menuGSMFrame_Click()
{
    setGsmView(GsmFrameView);
}

void PlotCore::menuGSMSlot_Click()
{
    setGsmView(GsmSlotView);
}

void PlotCore::setGsmView(qint16 View)
{
    // Only the shown view changes here. The record keeps the display type it was read with, and
    // that is the one WriteGSMParams writes.
    state_.GSM_View = View;
    const std::array<float, GsmCurvePoints>& curve = gsmrecords::curveOf(state_.GSM_Record, View);
    TraceSlot& slot = state_.Trace_Slots[0];
    // A slot the host made longer keeps its points past the curve.
    const int points = std::min({int(slot.Count), GsmCurvePoints, int(slot.X.size()), int(slot.Y.size())});
    // Bounded by the sizes of X and Y as well as by Count, so neither array is written past its
    // end. X is the point's index, not a frequency or a time.
    for (int i = 0; i < points; ++i) {
        slot.X[i] = float(i);
        slot.Y[i] = curve[i];
    }
    // All three views share the fixed range from 10 down to -90. It is set before the redraw, with
    // automatic scaling off.
    state_.Y_Scale_Max = gsmrecords::ViewTop;
    state_.Y_Scale_Min = gsmrecords::ViewBottom;
    state_.Auto_Scale_Y = false;
    RedrawTrace();
}

} // namespace sondrel
