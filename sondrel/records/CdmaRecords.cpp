/*
 * Turns a CDMA record, from a download or a text file, into the shared CDMA_Record and draws it
 * through slot 0. A download goes through DecodeCDMA and then ShowCDMA, while a text file goes
 * through loadCdmaText, which reads and shows in one call. Both paths meet in takeRecord, which
 * derives the markers, the code order and the parameter lines, and in showView, which picks the
 * histogram or the RF spectrum. The record must be complete before takeRecord runs, and
 * Record_Header must be set before either, because its DataPoints decides the order and the number
 * of codes drawn.
 */
#include "CdmaRecords.h"

#include "CellularLevels.h"
#include "ChartMod.h"
#include "CodeMarkerText.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "ParamValues.h"
#include "PilotScanLines.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceChecksum.h"
#include "TraceKinds.h"
#include "WalshCodes.h"

#include <algorithm>

namespace sondrel {
namespace cdmarecords {

// This step lies below the 3.20 layout change, so firmware 3.17 has the old layout but already
// sends the signal standard as a name.
constexpr double FirstVersionOfSignalStandardName = 3.15;
// Both views use this fixed range, so a value under -50, such as the -270 of an empty code, falls
// below the scale.
constexpr float ViewTop = 0;
constexpr float ViewBottom = -50;
constexpr int SignalStandardWidth = 24;
constexpr int UtcTimeWidth = 10;

// Where the fields that moved in 3.20 stand.
struct Layout
{
    // Besides moving the offsets, this flag makes decodeBody read the tau values, UTC time and
    // valid-scan byte that the old layout lacks.
    bool v320;
    // This bounds both pilot loops, so the powers from 182 must end where pilotScanPN begins: 182
    // + 4 * 7 = 210 in the old layout and 182 + 4 * 9 = 218 in the newer one.
    int pilotScanEntries;
    int pilotScanPN;
    int tau;
    int noiseFloor;
    int pilotDominance;
    int multipathPower;
    int gpsLatitude;
    int gpsLongitude;
    int gpsAltitude;
    int calStatus;
};
// The values follow the order of the members in Layout; adding or moving a member there means
// changing both of these lists.
constexpr Layout OldLayout {false, pilotscan::OldEntries, 210, 224, 228, 232, 236, 240, 244, 248, 250};
constexpr Layout V320Layout {true, CdmaPilotScanEntries, 218, 260, 264, 268, 272, 276, 280, 284, 286};
// These newer fields fill the gaps of V320Layout: the tau values run from 236 up to tau at 260,
// and the ten characters of UTC time from 287 end at 297, where the valid-scan byte stands.
constexpr int V320PilotScanTau = 236;
constexpr int V320UtcTime = 287;
constexpr int V320NoValidPilotScan = 297;

// Takes a fixed-width field as text and cuts it at the null, so that the filler after a short name
// does not reach the parameter lines.
QString fixedText(QByteArrayView buffer, int pos, int width)
{
    QString text = DecodeMod::BytesToString(buffer.toByteArray(), pos, width);
    return ChartMod::TrimAtNull(text);
}

// Fills the record from fixed byte positions. Fields that kept their place are read by literal
// offset and those that moved through layout, while version separately settles the level offset
// and the form of the signal standard.
void decodeBody(PlotState& state, QByteArrayView b, const Layout& layout, double version)
{
    const double offset = CellularLevelOffset(version);
    // Binding the offset here gives the levels below the same zero point; the code powers and the
    // feedthrough have fixed zero points and do not go through it.
    const auto level = [&b, offset](int pos) { return CellularLevel(ChartMod::GetUInt32(b, pos), offset); };
    CdmaRecord& r = state.CDMA_Record;
    // Entries the chosen layout does not fill, such as the tau values of an old record, keep their
    // reset values instead of those of the previous trace.
    r = CdmaRecord {};
    r.ScaleDivision = ChartMod::GetInt16(b, 57);
    r.CenterFrequency = float(ChartMod::GetUInt32(b, 59) / 1000000);
    r.ExternalReferenceFrequency = float(ChartMod::GetUInt32(b, 63));
    r.MeasurementLength = ChartMod::GetByte(b, 67);
    r.PNOffset0 = ChartMod::GetInt16(b, 68);
    r.StatusByte1 = ChartMod::GetByte(b, 70);
    r.StatusByte2 = ChartMod::GetByte(b, 71);
    r.StatusByte3 = ChartMod::GetByte(b, 72);
    for (int j = 0; j < CodeMarkers; ++j)
        r.MarkerPosition[j] = ChartMod::GetByte(b, 73 + j);
    // Older firmware sends a number at 79 that is looked up as text; from 3.15 the name itself
    // stands at 94. Either way the record holds text.
    r.SignalStandard = version < FirstVersionOfSignalStandardName
        ? DecodeMod::SignalStdToText(ChartMod::GetInt16(b, 79))
        : fixedText(b, 94, SignalStandardWidth);
    r.DisplayType = ChartMod::GetByte(b, 81);
    r.DisplayUnits = ChartMod::GetByte(b, 82);
    r.PowerOffset = CodePower(ChartMod::GetUInt32(b, 83));
    r.PNIncrement = ChartMod::GetByte(b, 87);
    r.Channel = ChartMod::GetInt16(b, 88);
    r.SearchMode = DecodeMod::SearchModeToText(ChartMod::GetByte(b, 90));
    r.SignalStatus = DecodeMod::SignalStatusToText(ChartMod::GetInt16(b, 91));
    r.MeasurementStatus = DecodeMod::MeasStatusToText(ChartMod::GetByte(b, 93));
    // The code is a fraction of 65535, so 65535 reads as 1.
    r.MeasuredRho = float(ChartMod::GetUInt32(b, 154) / 65535);
    r.PNOffset = float(ChartMod::GetUInt32(b, 158));
    // The code is centred on 1000000 so that an unsigned field can carry a negative error: 999500
    // reads as -500.
    r.FrequencyError = float(ChartMod::GetUInt32(b, 162) - 1000000);
    r.ChannelPowerRMS = level(166);
    r.PeakPowerRMS = level(170);
    r.CarrierFeedthrough = Feedthrough(ChartMod::GetUInt32(b, 174));
    r.OccupiedBandwidth = float(ChartMod::GetUInt32(b, 178) / 1000);
    // Powers and PN numbers are two separate arrays, four and two bytes an entry. Entry 1 of an
    // old record has its power at 186 and its PN at 212.
    for (int i = 0; i < layout.pilotScanEntries; ++i) {
        r.PilotScanPower[i] = level(182 + 4 * i);
        r.PilotScanPN[i] = ChartMod::GetInt16(b, layout.pilotScanPN + 2 * i);
    }
    if (layout.v320) {
        // Each code is in hundredths and shifted by 30, so 3000 reads as 0 and 2500 as -5. The
        // single tau below has its own scale, where 300 reads as 0.
        for (int i = 0; i < CdmaPilotScanTaus; ++i)
            r.PilotScanTau[i] = float(ChartMod::GetUInt32(b, V320PilotScanTau + 4 * i) / 100 - 30);
        r.UTCTime = fixedText(b, V320UtcTime, UtcTimeWidth);
        r.NoValidPilotScan = ChartMod::GetByte(b, V320NoValidPilotScan);
    }
    r.Tau = float((ChartMod::GetUInt32(b, layout.tau) - 300) / 10);
    r.NoiseFloor = level(layout.noiseFloor);
    r.PilotDominance = level(layout.pilotDominance);
    r.MultipathPower = level(layout.multipathPower);
    r.GPSLatitude = ChartMod::GetInt32(b, layout.gpsLatitude);
    r.GPSLongitude = ChartMod::GetInt32(b, layout.gpsLongitude);
    r.GPSAltitude = ChartMod::GetInt16(b, layout.gpsAltitude);
    r.RefLevelOffsetCalStatus = QString::number(ChartMod::GetByte(b, layout.calStatus));
    // The three arrays lie end to end with 128 entries each: 304 + 4 * 128 = 816, 816 + 128 = 944
    // and 944 + 128 = 1072, where the RF spectrum starts.
    for (int i = 0; i < CdmaCodes; ++i) {
        r.CDPPower[i] = CodePower(ChartMod::GetUInt32(b, 304 + 4 * i));
        r.CDPCodeFlag[i] = ChartMod::GetByte(b, 816 + i);
        r.CDPChannelType[i] = ChartMod::GetByte(b, 944 + i);
    }
    // RF points are two-byte codes, unlike the four-byte levels above, but share their offset and
    // scale.
    for (int i = 0; i < CdmaRfPoints; ++i)
        r.RFSpectrum[i] = CellularLevel(ChartMod::GetUInt16(b, 1072 + 2 * i), offset);
}

// The markers, the order and the lines that a decode and a load both set from the record.
void takeRecord(PlotState& state, bool v320)
{
    const CdmaRecord& r = state.CDMA_Record;
    // A full set of 128 codes starts in bit-reversed order and any other count does not. This also
    // drops the order chosen by menu for the trace before.
    state.CDMA_Bit_Reverse = state.Record_Header.DataPoints == CdmaCodes;
    for (int j = 0; j < CodeMarkers; ++j) {
        state.CDMA_Markers.Point[j] = r.MarkerPosition[j];
        // Marker 0 has the top bit and later markers the bits below it, so a status byte of 0xA0
        // switches on markers 0 and 2.
        state.CDMA_Markers.State[j] = (r.StatusByte2 >> (7 - j)) & 1;
        // CDMAMarkerText is given the whole state, so the marker's point and state and the code
        // order are set before it is called.
        state.CDMA_Markers.Text[j] = CDMAMarkerText(state, j);
    }
    if (v320)
        WriteCDMAParams_v320_above(state);
    else
        WriteCDMAParams(state);
    state.Trace_Saved = false;
}

// A failed measurement is told once, as the trace is shown.
void reportStatus(const CdmaRecord& r)
{
    // The record holds these as text, so they are turned back into numbers; that lets one test
    // serve decoded and loaded records. A signal status counts as failed above zero, a measurement
    // status at anything but zero. The message does not stop showView from drawing.
    if (DecodeMod::TextToSignalStatus(r.SignalStatus) > 0
        || DecodeMod::TextToMeasStatus(r.MeasurementStatus) != 0) {
        ui::MsgBox(QStringLiteral("Cannot display the CDMA Trace.\r\nSignal Status: ") + r.SignalStatus
                + QStringLiteral("\r\nMeasurement Status: ") + r.MeasurementStatus,
            ui::vbInformation);
    }
}

// Opens the trace in the view the instrument had. The menu handlers do the work, so a first
// showing and a later menu choice fill the slot in the same way.
void showView(PlotCore& core)
{
    PlotState& state = core.state();
    state.CDMA_View = state.CDMA_Record.DisplayType;
    reportStatus(state.CDMA_Record);
    if (state.CDMA_View == CdmaRfView)
        core.menuCDMARFSpec_Click();
    else
        core.menuCDMAHistogram_Click();
}

// Writes the record as keyed lines, which are also what readLines looks for. A key changed here
// must be changed there too, or its value is lost when a file is loaded.
void writeLines(PlotState& state, bool v320)
{
    const CdmaRecord& r = state.CDMA_Record;
    const auto add
        = [&state](const char* key, const QString& value) { AddParam(state, ParamLine(key, value)); };
    add("Scale Division:", SingleParam(r.ScaleDivision));
    add("Center Frequency:", SingleParam(r.CenterFrequency));
    add("External Reference Frequency:", SingleParam(r.ExternalReferenceFrequency));
    add("Measurement Length:", IntegerParam(r.MeasurementLength));
    add("PN Offset 0:", IntegerParam(r.PNOffset0));
    add("Status Byte 1:", IntegerParam(r.StatusByte1));
    add("Status Byte 2:", IntegerParam(r.StatusByte2));
    add("Status Byte 3:", IntegerParam(r.StatusByte3));
    // Derived from status byte 3 and not read back; a load takes the byte itself.
    add("Options:", DecodeMod::CDMAOptionsToText(r.StatusByte3));
    for (int j = 0; j < CodeMarkers; ++j)
        AddParam(
            state, ParamLine(IndexedKey("Marker Position ", j, true), IntegerParam(r.MarkerPosition[j])));
    add("Signal Standard:", r.SignalStandard);
    add("Display Type:", IntegerParam(r.DisplayType));
    add("Display Units:", IntegerParam(r.DisplayUnits));
    add("Power Offset:", SingleParam(r.PowerOffset));
    add("PN Increment:", IntegerParam(r.PNIncrement));
    add("Channel:", DecodeMod::ChannelToText(r.Channel));
    // readLines looks for this exact spelling, so the two must stay alike.
    add("RefLelOffset CalStatus:", r.RefLevelOffsetCalStatus);
    add("Search Mode:", r.SearchMode);
    add("Signal Status:", r.SignalStatus);
    add("Measurement Status:", r.MeasurementStatus);
    add("Measured Rho:", SingleParam(r.MeasuredRho));
    add("PN Offset:", SingleParam(r.PNOffset));
    add("Frequency Error:", SingleParam(r.FrequencyError));
    add("Channel Power RMS:", SingleParam(r.ChannelPowerRMS));
    add("Peak Power RMS:", SingleParam(r.PeakPowerRMS));
    add("Carrier Feedthrough:", SingleParam(r.CarrierFeedthrough));
    add("Occupied Bandwidth:", SingleParam(r.OccupiedBandwidth));
    pilotscan::writeScan(state, r, v320);
    pilotscan::writeMultipath(state, r);
    add("GPS Latitude:", IntegerParam(r.GPSLatitude));
    add("GPS Longitude:", IntegerParam(r.GPSLongitude));
    add("GPS Altitude:", IntegerParam(r.GPSAltitude));
    // The pilot scan lines and this UTC part are what the two layouts write differently; the other
    // lines are common to both.
    if (v320)
        pilotscan::writeUtc(state, r);
    // One line holds a key and three values parted by tabs: power, flag and channel type.
    // readLines relies on this order and count.
    for (int i = 0; i < CdmaCodes; ++i) {
        AddParam(state,
            NumberedKey("CDP Data ", i, 3) + u'\t' + SingleParam(r.CDPPower[i]) + u'\t'
                + IntegerParam(r.CDPCodeFlag[i]) + u'\t' + DecodeMod::CodeChannelToText(r.CDPChannelType[i]));
    }
    for (int i = 0; i < CdmaRfPoints; ++i)
        AddParam(state, NumberedKey("RF Spectrum Data ", i, 3) + u'\t' + SingleParam(r.RFSpectrum[i]));
}

// Fills a record that the caller has just reset. Text fields are assigned straight from the file,
// while the guarded numbers further down keep their reset value when a line is missing or
// malformed.
void readLines(CdmaRecord& r, const QString& t, bool v320)
{
    const auto value
        = [&t](const char* key) { return DecodeMod::GetTextValue(t, QLatin1StringView(key).toString()); };
    ReadParam(t, "Scale Division", r.ScaleDivision);
    ReadParam(t, "Center Frequency", r.CenterFrequency);
    ReadParam(t, "External Reference Frequency", r.ExternalReferenceFrequency);
    ReadParam(t, "Measurement Length", r.MeasurementLength);
    ReadParam(t, "PN Offset 0", r.PNOffset0);
    ReadParam(t, "Status Byte 1", r.StatusByte1);
    ReadParam(t, "Status Byte 2", r.StatusByte2);
    ReadParam(t, "Status Byte 3", r.StatusByte3);
    for (int j = 0; j < CodeMarkers; ++j)
        ReadParam(t, IndexedKey("Marker Position ", j), r.MarkerPosition[j]);
    r.SignalStandard = value("Signal Standard");
    ReadParam(t, "Display Type", r.DisplayType);
    ReadParam(t, "Display Units", r.DisplayUnits);
    ReadParam(t, "Power Offset", r.PowerOffset);
    ReadParam(t, "PN Increment", r.PNIncrement);
    // The colon keeps this key apart from "Channel Power RMS". An empty value leaves the reset
    // channel instead of converting an empty text.
    if (const QString channel = value("Channel:"); !channel.isEmpty())
        r.Channel = DecodeMod::TextToChannel(channel);
    r.SearchMode = value("Search Mode");
    r.RefLevelOffsetCalStatus = value("RefLelOffset CalStatus");
    r.SignalStatus = value("Signal Status:");
    r.MeasurementStatus = value("Measurement Status:");
    ReadParam(t, "Measured Rho", r.MeasuredRho);
    // The colon is needed because "PN Offset 0" begins with the same words.
    ReadParam(t, "PN Offset:", r.PNOffset);
    ReadParam(t, "Frequency Error", r.FrequencyError);
    ReadParam(t, "Channel Power RMS", r.ChannelPowerRMS);
    ReadParam(t, "Peak Power RMS", r.PeakPowerRMS);
    ReadParam(t, "Carrier Feedthrough", r.CarrierFeedthrough);
    ReadParam(t, "Occupied Bandwidth", r.OccupiedBandwidth);
    pilotscan::read(r, t, v320);
    ReadParam(t, "GPS Latitude", r.GPSLatitude);
    ReadParam(t, "GPS Longitude", r.GPSLongitude);
    ReadParam(t, "GPS Altitude", r.GPSAltitude);
    for (int i = 0; i < CdmaCodes; ++i) {
        QStringList values;
        // The result is the index of the last value, so 2 means the three values used below. A
        // line with another count is skipped whole, which also keeps the indexing within the list.
        if (DecodeMod::GetTextList(t, NumberedKey("CDP Data ", i, 3), values) != 2)
            continue;
        const std::optional<double> power = FileNumber(values[0]);
        const std::optional<double> flag = FileNumber(values[1]);
        if (power)
            r.CDPPower[i] = float(*power);
        // The range is tested before the conversion, because a number outside 0 to 255 does not
        // fit the byte. A flag of 300 is dropped while the power on the same line is still taken.
        if (flag && *flag >= 0 && *flag <= 255)
            r.CDPCodeFlag[i] = quint8(text::roundHalfEven(*flag));
        r.CDPChannelType[i] = DecodeMod::TextToCodeChannel(values[2]);
    }
    for (int i = 0; i < CdmaRfPoints; ++i) {
        const QString key = NumberedKey("RF Spectrum Data ", i, 3);
        if (const std::optional<double> level = FileNumber(DecodeMod::GetTextValue(t, key)))
            r.RFSpectrum[i] = float(*level);
    }
}

} // namespace cdmarecords

// The version is settled first because the layout, the level offset and the form of the signal
// standard all depend on it. Version 3.10 gives the old layout with offset 60000, 3.17 the old
// layout with offset 50000, and 3.20 the newer layout with offset 50000.
bool DecodeCDMA(PlotState& State, QByteArrayView Buffer)
{
    using namespace cdmarecords;
    const std::optional<double> version = FirmwareVersionNumber(State.Record_Header.Version);
    if (!version)
        return false;
    State.Trace_Firmware_Version = *version;
    const bool v320 = *version >= FirstVersionOfCellularLayout;
    decodeBody(State, Buffer, v320 ? V320Layout : OldLayout, *version);
    takeRecord(State, v320);
    return true;
}

// Settles the code count before drawing, since the histogram sizes its slot by it. The comparison
// with -270 is exact: an empty code is stored as 0, and CodePower(0) is -270000 / 1000.
void ShowCDMA(PlotCore& Core)
{
    PlotState& state = Core.state();
    // A record without a code count has 64 codes when the last one is empty.
    if (state.Record_Header.DataPoints == 0)
        state.Record_Header.DataPoints
            = state.CDMA_Record.CDPPower[CdmaCodes - 1] == -270.0f ? 64 : CdmaCodes;
    cdmarecords::showView(Core);
}

// Writes the lines of firmware before 3.20; takeRecord chooses between this and the next function.
void WriteCDMAParams(PlotState& State)
{
    cdmarecords::writeLines(State, false);
}

void WriteCDMAParams_v320_above(PlotState& State)
{
    cdmarecords::writeLines(State, true);
}

// The checksum is tested before the state is touched, so a failed file leaves the current trace in
// place. A file without a readable version is read in the old layout.
bool PlotCore::LoadCDMAText(const QString& TraceString, const QString& path)
{
    if (!DecodeMod::VerifyTraceChecksum(TraceString, path))
        return false;
    const std::optional<double> version = TextTraceVersion(TraceString);
    if (version && *version >= FirstVersionOfCellularLayout)
        return loadCdmaText(TraceString, true);
    return loadCdmaText(TraceString, false);
}

// Reads the newer layout whatever version the file states. The && keeps loadCdmaText from running
// when the checksum fails.
bool PlotCore::LoadCDMAText_v320_above(const QString& TraceString, const QString& path)
{
    return DecodeMod::VerifyTraceChecksum(TraceString, path) && loadCdmaText(TraceString, true);
}

// Expects a text whose checksum has passed. The header is parsed first, as Trace_Mode, the code
// order and the histogram size all come from Record_Header; takeRecord follows readLines because
// it derives its results from the finished record.
bool PlotCore::loadCdmaText(const QString& TraceString, bool V320)
{
    ParseTextHeader(state_, TraceString);
    CdmaRecord& r = state_.CDMA_Record;
    r = CdmaRecord {};
    // A file without a version keeps the record's default, which then becomes the trace's firmware
    // version too.
    r.Version = TextTraceVersion(TraceString).value_or(r.Version);
    state_.Trace_Firmware_Version = r.Version;
    cdmarecords::readLines(r, TraceString, V320);
    state_.Trace_Mode = state_.Record_Header.Kind;
    cdmarecords::takeRecord(state_, V320);
    cdmarecords::showView(*this);
    return true;
}

void PlotCore::menuCDMAHistogram_Click()
{
    state_.CDMA_CDP_View = true;
    const quint8 displayType = state_.CDMA_Record.DisplayType;
    // A record taken in the RF view has no histogram type to return to, so view 1 stands in for
    // it; other records keep their own type.
    state_.CDMA_View = displayType == CdmaRfView ? 1 : displayType;
    // The record holds 128 codes; a larger count shows them all and no more.
    const int codes = std::clamp(int(state_.Record_Header.DataPoints), 0, CdmaCodes);
    ResizeSlot(0, codes);
    TraceSlot& slot = state_.Trace_Slots[0];
    for (int c = 0; c < codes; ++c) {
        slot.X[c] = float(c);
        // X keeps the place on the axis and only the source of Y is mapped, so a change of order
        // moves the powers along the axis and leaves the record as it was stored.
        const qint32 code = MapWalshCode(state_.CDMA_Bit_Reverse, state_.Record_Header.DataPoints, c);
        slot.Y[c] = state_.CDMA_Record.CDPPower[code];
    }
    state_.Y_Scale_Max = cdmarecords::ViewTop;
    state_.Y_Scale_Min = cdmarecords::ViewBottom;
    RedrawTrace();
}

// Fills the slot with the stored spectrum against the point index, not a frequency. The view flags
// and the range are set before the redraw so that it finds them complete.
void PlotCore::menuCDMARFSpec_Click()
{
    state_.CDMA_View = CdmaRfView;
    ResizeSlot(0, CdmaRfPoints);
    TraceSlot& slot = state_.Trace_Slots[0];
    for (int i = 0; i < CdmaRfPoints; ++i) {
        slot.X[i] = float(i);
        slot.Y[i] = state_.CDMA_Record.RFSpectrum[i];
    }
    state_.Y_Scale_Max = cdmarecords::ViewTop;
    state_.Y_Scale_Min = cdmarecords::ViewBottom;
    state_.CDMA_CDP_View = false;
    RedrawTrace();
}

// The order is applied while the slot is filled, so a redraw alone would not show the change.
// Calling the histogram handler also leaves the RF view if that was on show. The choice lasts
// until the next record is taken.
void PlotCore::menuCDMABitReverse_Click()
{
    state_.CDMA_Bit_Reverse = !state_.CDMA_Bit_Reverse;
    menuCDMAHistogram_Click();
}

} // namespace sondrel
