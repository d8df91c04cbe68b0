/*
 * Moves EV-DO traces between a tester's binary record, the record in PlotState, its parameter
 * lines and text files, and puts them on screen. A decode picks a byte layout by firmware version,
 * fills EvDO_Record, then derives the markers and lines from it; ShowEvDO afterwards draws the
 * view the record asks for. A load checks the checksum, reads the lines back into a reset record,
 * and opens a view before writing the lines again. The view routines write their choice back into
 * the record's display type and status bits, so record, view and later lines agree.
 */
#include "EvdoRecords.h"

#include "CellularLevels.h"
#include "ChartMod.h"
#include "CodeMarkerText.h"
#include "MessageBox.h"
#include "ParamValues.h"
#include "PilotScanLines.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceChecksum.h"
#include "TraceKinds.h"

namespace sondrel {
namespace evdorecords {

// Y scale limits for both the code domain and the RF spectrum view.
constexpr float ViewTop = 0;
constexpr float ViewBottom = -50;
// Text widths in bytes. They fit the neighbouring positions: the name at 94 ends at 118, where the
// data markers stand, and the UTC time at 338 ends at 348, the position of NoValidPilotScan.
constexpr int SignalStandardWidth = 24;
constexpr int UtcTimeWidth = 10;
constexpr int OldMacCodes = 64;
// Pilot-scan entries 1 to 6 stand together; entry 7 and, from 3.20, 8 and 9 elsewhere.
constexpr int FirstPilotScanGroup = 6;
// This is 2^32 - 1, not 2^32, so subtracting it turns the word 4294967295 into 0 rather than -1.
constexpr double TauWrap = 4294967295.0;
// Compared with the scaled value, not the raw word: a word above 10300 scales to more than (10300
// - 300) / 10 = 1000 and is taken as a wrapped negative.
constexpr double TauWrapLimit = 1000;

// Where the fields that moved in 3.20 stand.
struct Layout
{
    // Also tells the decoder that the pilot-scan Taus, the UTC time and NoValidPilotScan are
    // present.
    bool v320;
    int pilotScanEntries;
    int pilotScanPower; // entries 1 to 6
    int pilotScanPowerRest; // entry 7 on
    int pilotScanPN;
    int pilotScanPNRest;
    int tau;
    int noiseFloor; // then dominance, multipath and the nine pilot, MAC and data powers
    int evm; // then the measured modulation and the two activities
    int cdpThreshold; // then the GPS fields and the calibration status
    int macCodes;
    int mac;
    int dataI;
    int dataQ;
    int rfLevels;
    int idlePowerTime;
    int activePowerTime;
};
constexpr Layout OldLayout {false, pilotscan::OldEntries, 186, 210, 214, 226, 228, 232, 280, 287, OldMacCodes,
    401, 721, 785, 849, 1617, 2385};
// Here the later entries stand before the first six: powers at 186, 190 and 194, then the group
// from 198; PNs at 222, 224 and 226, then the group from 228.
constexpr Layout V320Layout {true, CdmaPilotScanEntries, 198, 186, 228, 222, 264, 268, 316, 323, EvdoMacCodes,
    1079, 1719, 1783, 1847, 2615, 3383};
// These three are read only under the 3.20 layout; the older one has no counterpart for them.
constexpr int V320PilotScanTau = 240;
constexpr int V320UtcTime = 338;
constexpr int V320NoValidPilotScan = 348;

// The field has a fixed width, so whatever follows the text's null is cut off before it reaches
// the record.
QString fixedText(QByteArrayView buffer, int pos, int width)
{
    QString text = DecodeMod::BytesToString(buffer.toByteArray(), pos, width);
    return ChartMod::TrimAtNull(text);
}

// Entry counts from zero, so index 6 is entry 7. With the 3.20 powers, index 5 is at 198 + 4 * 5 =
// 218, while index 6 jumps back to 186.
int groupedPosition(int first, int rest, int width, int entry)
{
    return entry < FirstPilotScanGroup ? first + width * entry : rest + width * (entry - FirstPilotScanGroup);
}

// Raw words become scaled values here, so the lines and views can use the record without knowing
// the layout. Version serves only for the level offset; the positions come from the layout, and
// both must belong to the same firmware.
void decodeBody(EvdoRecord& r, QByteArrayView b, const Layout& layout, double version)
{
    // The offset is worked out once and captured by both readers, so 32-bit and 16-bit levels of
    // one trace are converted alike.
    const double offset = CellularLevelOffset(version);
    const auto level = [&b, offset](int pos) { return CellularLevel(ChartMod::GetUInt32(b, pos), offset); };
    const auto level16 = [&b, offset](int pos) { return CellularLevel(ChartMod::GetUInt16(b, pos), offset); };
    // The reset matters for the older layout, which leaves the pilot-scan Taus, the UTC time and
    // the MAC codes from 64 up untouched; without it they would keep values of the previous trace.
    r = EvdoRecord {};
    // Sent in thousandths: 10000 becomes 10.
    r.ScaleDivision = float(ChartMod::GetInt16(b, 57) / 1000.0);
    r.CenterFrequency = float(ChartMod::GetUInt32(b, 59) / 1000000);
    r.ExternalReferenceFrequency = float(ChartMod::GetUInt32(b, 63));
    r.MeasurementSpeed = ChartMod::GetByte(b, 67);
    r.PNOffset0 = ChartMod::GetInt16(b, 68);
    r.EvDO_Flags = ChartMod::GetByte(b, 70);
    r.StatusByte2 = ChartMod::GetByte(b, 71);
    r.StatusByte3 = ChartMod::GetByte(b, 72);
    for (int j = 0; j < CodeMarkers; ++j)
        r.MarkerPosition[j] = ChartMod::GetByte(b, 73 + j);
    r.SignalStandard = DecodeMod::SignalStdToText(ChartMod::GetInt16(b, 79));
    r.DisplayType = ChartMod::GetByte(b, 81);
    r.DisplayUnits = ChartMod::GetByte(b, 82);
    r.PowerOffset = CodePower(ChartMod::GetUInt32(b, 83));
    r.DataModulation = ChartMod::GetByte(b, 87);
    r.Channel = ChartMod::GetInt16(b, 88);
    r.SearchMode = ChartMod::GetByte(b, 90);
    r.SignalStatus = ChartMod::GetInt16(b, 91);
    r.MeasurementStatus = ChartMod::GetByte(b, 93);
    r.SignalStandardName = fixedText(b, 94, SignalStandardWidth);
    r.DataMarkers = ChartMod::GetByte(b, 118);
    // Rho is a fraction of 65535, so a full word of 65535 gives 1.
    r.RhoPilot = float(ChartMod::GetUInt32(b, 154) / 65535);
    r.RhoOverall1 = float(ChartMod::GetUInt32(b, 158) / 65535);
    r.RhoOverall2 = float(ChartMod::GetUInt32(b, 162) / 65535);
    r.PNOffset = float(ChartMod::GetUInt32(b, 166));
    // The error is sent with 1000000 added: a word of 1000250 means 250.
    r.FrequencyError = float(ChartMod::GetUInt32(b, 170) - 1000000);
    r.ChannelPowerRMS = level(174);
    r.CarrierFeedthrough = Feedthrough(ChartMod::GetUInt32(b, 178));
    r.OccupiedBandwidth = float(ChartMod::GetUInt32(b, 182) / 1000);
    // Powers are four bytes wide and PNs two, but both follow the same split after the sixth
    // entry.
    for (int i = 0; i < layout.pilotScanEntries; ++i) {
        r.PilotScanPower[i] = level(groupedPosition(layout.pilotScanPower, layout.pilotScanPowerRest, 4, i));
        r.PilotScanPN[i]
            = ChartMod::GetInt16(b, groupedPosition(layout.pilotScanPN, layout.pilotScanPNRest, 2, i));
    }
    // Tau is sent in tenths with a bias of 300: 450 gives (450 - 300) / 10 = 15. A 3.20 word of
    // 4294967290 first scales far above the limit, so the wrap is taken off and (-5 - 300) / 10
    // gives -30.5.
    const double tau = (ChartMod::GetUInt32(b, layout.tau) - 300) / 10;
    // The newer firmware sends negative Tau values as 32-bit two's complement, one off.
    r.Tau = float(
        layout.v320 && tau > TauWrapLimit ? (ChartMod::GetUInt32(b, layout.tau) - TauWrap - 300) / 10 : tau);
    if (layout.v320) {
        for (int i = 0; i < CdmaPilotScanTaus; ++i) {
            const double word = ChartMod::GetUInt32(b, V320PilotScanTau + 4 * i);
            // The same scaling as Tau's in another form: 450 / 10 - 30 is 15 too.
            const double t = word / 10 - 30;
            r.PilotScanTau[i] = float(t > TauWrapLimit ? (word - TauWrap) / 10 - 30 : t);
        }
        r.UTCTime = fixedText(b, V320UtcTime, UtcTimeWidth);
        r.NoValidPilotScan = ChartMod::GetByte(b, V320NoValidPilotScan);
    }
    // Twelve 32-bit levels in a row, 48 bytes, which end where the EVM begins: 232 + 48 = 280 in
    // the older layout and 268 + 48 = 316 in the newer.
    const int powers = layout.noiseFloor;
    r.NoiseFloor = level(powers);
    r.PilotDominance = level(powers + 4);
    r.MultipathPower = level(powers + 8);
    r.PilotMACPowerAverage = level(powers + 12);
    r.PilotMACPowerActive = level(powers + 16);
    r.PilotMACPowerIdle = level(powers + 20);
    r.PilotPowerAverage = level(powers + 24);
    r.PilotPowerActive = level(powers + 28);
    r.PilotPowerIdle = level(powers + 32);
    r.DataPowerAverage = level(powers + 36);
    r.DataPowerActive = level(powers + 40);
    r.DataPowerIdle = level(powers + 44);
    // The floating divisors keep the fraction of the integer words: 875 gives an EVM of 8.75, and
    // 455 an activity of 45.5.
    r.EVM = float(ChartMod::GetInt16(b, layout.evm) / 100.0);
    r.MeasuredDataModulation = ChartMod::GetByte(b, layout.evm + 2);
    r.IdleActivity = float(ChartMod::GetInt16(b, layout.evm + 3) / 10.0);
    r.ActiveActivity = float(ChartMod::GetInt16(b, layout.evm + 5) / 10.0);
    r.CDPThreshold = level(layout.cdpThreshold);
    r.GPSLatitude = ChartMod::GetInt32(b, layout.cdpThreshold + 4);
    r.GPSLongitude = ChartMod::GetInt32(b, layout.cdpThreshold + 8);
    r.GPSAltitude = ChartMod::GetInt16(b, layout.cdpThreshold + 12);
    // Kept as text because a loaded file puts its line into the same field without conversion.
    r.RefLevelOffsetCalStatus = QString::number(ChartMod::GetByte(b, layout.cdpThreshold + 14));
    // Each entry is a type byte followed by a 32-bit power, hence the step of five. In the older
    // layout code 10 has its type at 401 + 50 = 451 and its power at 452.
    for (int i = 0; i < layout.macCodes; ++i) {
        r.MACChannelType[i] = ChartMod::GetByte(b, layout.mac + 5 * i);
        r.MACLevel[i] = CodePower(ChartMod::GetUInt32(b, layout.mac + 1 + 5 * i));
    }
    for (int i = 0; i < EvdoDataPoints; ++i) {
        r.DataI[i] = CodePower(ChartMod::GetUInt32(b, layout.dataI + 4 * i));
        r.DataQ[i] = CodePower(ChartMod::GetUInt32(b, layout.dataQ + 4 * i));
    }
    // Curve points are 16-bit words, unlike the 32-bit levels above, so they need the other reader
    // and a step of two.
    for (int i = 0; i < EvdoCurvePoints; ++i) {
        r.RFSpectrum[i] = level16(layout.rfLevels + 2 * i);
        r.IdlePowerTime[i] = level16(layout.idlePowerTime + 2 * i);
        r.ActivePowerTime[i] = level16(layout.activePowerTime + 2 * i);
    }
}

// The markers that a decode and a load both set from the record.
void takeMarkers(PlotState& state)
{
    const EvdoRecord& r = state.EvDO_Record;
    for (int j = 0; j < CodeMarkers; ++j) {
        state.EvDO_Markers.Point[j] = r.MarkerPosition[j];
        // The two bytes number the markers from opposite ends, and the second is inverted.
        // StatusByte2 of 0xA0 turns on markers 0 and 2, counted from the top bit. DataMarkers of
        // 0x02 clears Aux for marker 1, counted from the bottom bit, and sets it for the others.
        state.EvDO_Markers.State[j] = (r.StatusByte2 >> (7 - j)) & 1;
        state.EvDO_Markers.Aux[j] = ((r.DataMarkers >> j) & 1) == 0;
        // Built last because it is given the whole state, in which this marker's other fields are
        // by now up to date.
        state.EvDO_Markers.Text[j] = EvDOMarkerText(state, j);
    }
}

// Decode, load and the two public writers share this routine. Its keys and text forms are the file
// format that readLines takes back, so a key or conversion changed here has to change there as
// well.
void writeLines(PlotState& state, bool v320)
{
    const EvdoRecord& r = state.EvDO_Record;
    const auto add
        = [&state](const QString& key, const QString& value) { AddParam(state, ParamLine(key, value)); };
    add("Scale Division:", SingleParam(r.ScaleDivision));
    add("Center Frequency:", SingleParam(r.CenterFrequency));
    add("External Reference Frequency:", SingleParam(r.ExternalReferenceFrequency));
    add("Measurement Speed:", IntegerParam(r.MeasurementSpeed));
    add("PN Offset 0:", IntegerParam(r.PNOffset0));
    // This byte holds the bits that choose data or MAC and active or idle slots, so it lets a
    // saved file reopen in the same view.
    add("Status Byte 1:", IntegerParam(r.EvDO_Flags));
    add("Status Byte 2:", IntegerParam(r.StatusByte2));
    add("Status Byte 3:", IntegerParam(r.StatusByte3));
    for (int j = 0; j < CodeMarkers; ++j)
        add(IndexedKey("Marker Position ", j, true), IntegerParam(r.MarkerPosition[j]));
    add("Signal Standard:", r.SignalStandard);
    add("Display Type:", DecodeMod::EvDODisplayTypeToText(r.DisplayType));
    add("Display Units:", IntegerParam(r.DisplayUnits));
    add("Power Offset:", SingleParam(r.PowerOffset));
    add("Data Modulation:", DecodeMod::DataModulationToText(r.DataModulation));
    add("Channel:", DecodeMod::ChannelToText(r.Channel));
    // The spelling of this key is part of the format: readLines looks for the same one, and
    // correcting only one side would lose the status on load.
    add("RefLelOffset CalStatus:", r.RefLevelOffsetCalStatus);
    add("Search Mode:", DecodeMod::SearchModeToText(r.SearchMode));
    add("Signal Status:", DecodeMod::SignalStatusToText(r.SignalStatus));
    add("Measurement Status:", DecodeMod::MeasStatusToText(r.MeasurementStatus));
    add("Signal Standard Name:", r.SignalStandardName);
    add("Data Markers:", DecodeMod::ValueToBitString(r.DataMarkers));
    add("Rho Pilot:", SingleParam(r.RhoPilot));
    add("Rho Overall 1:", SingleParam(r.RhoOverall1));
    add("Rho Overall 2:", SingleParam(r.RhoOverall2));
    add("PN Offset:", SingleParam(r.PNOffset));
    add("Frequency Error:", SingleParam(r.FrequencyError));
    add("Channel Power RMS:", SingleParam(r.ChannelPowerRMS));
    add("Carrier Feedthrough:", SingleParam(r.CarrierFeedthrough));
    add("Occupied Bandwidth:", SingleParam(r.OccupiedBandwidth));
    pilotscan::writeScan(state, r, v320);
    if (v320)
        pilotscan::writeUtc(state, r);
    pilotscan::writeMultipath(state, r);
    add("Pilot MAC Power Average:", SingleParam(r.PilotMACPowerAverage));
    add("Pilot MAC Power Active:", SingleParam(r.PilotMACPowerActive));
    add("Pilot MAC Power Idle:", SingleParam(r.PilotMACPowerIdle));
    add("Pilot Power Average:", SingleParam(r.PilotPowerAverage));
    add("Pilot Power Active:", SingleParam(r.PilotPowerActive));
    add("Pilot Power Idle:", SingleParam(r.PilotPowerIdle));
    add("Data Power Average:", SingleParam(r.DataPowerAverage));
    add("Data Power Active:", SingleParam(r.DataPowerActive));
    add("Data Power Idle:", SingleParam(r.DataPowerIdle));
    add("EVM:", SingleParam(r.EVM));
    add("Measured Data Modulation Type:", DecodeMod::DataModulationToText(r.MeasuredDataModulation));
    add("Idle Activity:", SingleParam(r.IdleActivity));
    add("Active Activity:", SingleParam(r.ActiveActivity));
    add("CDP Threshold:", SingleParam(r.CDPThreshold));
    add("GPS Latitude:", IntegerParam(r.GPSLatitude));
    add("GPS Longitude:", IntegerParam(r.GPSLongitude));
    add("GPS Altitude:", IntegerParam(r.GPSAltitude));
    // Follows the layout rather than the array: an older trace fills only the first 64 codes, and
    // the rest hold reset values that do not belong in its lines.
    const int codes = v320 ? EvdoMacCodes : OldMacCodes;
    for (int i = 0; i < codes; ++i) {
        // Level and channel type share one line, parted by a tab; readLines expects them in this
        // order.
        add(NumberedKey("CDP MAC Data ", i, 2),
            SingleParam(r.MACLevel[i]) + u'\t' + DecodeMod::CodeChannelToText(r.MACChannelType[i]));
    }
    for (int i = 0; i < EvdoDataPoints; ++i) {
        add(NumberedKey("CDP Data I", i, 2), SingleParam(r.DataI[i]));
        add(NumberedKey("CDP Data Q", i, 2), SingleParam(r.DataQ[i]));
    }
    for (int i = 0; i < EvdoCurvePoints; ++i) {
        add(NumberedKey("RF Spectrum Data ", i, 3), SingleParam(r.RFSpectrum[i]));
        add(NumberedKey("Idle Power/Time ", i, 3), SingleParam(r.IdlePowerTime[i]));
        add(NumberedKey("Active Power/Time ", i, 3), SingleParam(r.ActivePowerTime[i]));
    }
}

// A coded field from its text; a missing line keeps the field.
template<typename Code>
void readCode(const QString& t, const char* key, Code& field, Code (*fromText)(const QString&))
{
    // Code is deduced from the field and from the converter, so a converter must return exactly
    // the field's type or the call does not compile.
    if (const QString value = DecodeMod::GetTextValue(t, QLatin1StringView(key).toString()); !value.isEmpty())
        field = fromText(value);
}

// Expects a freshly reset record, since coded fields and MAC codes without a line are left as they
// are. V320 must match the writer's, as it sets how many MAC codes are looked up.
void readLines(EvdoRecord& r, const QString& t, bool v320)
{
    const auto value
        = [&t](const char* key) { return DecodeMod::GetTextValue(t, QLatin1StringView(key).toString()); };
    ReadParam(t, "Scale Division", r.ScaleDivision);
    ReadParam(t, "Center Frequency", r.CenterFrequency);
    ReadParam(t, "External Reference Frequency", r.ExternalReferenceFrequency);
    ReadParam(t, "Measurement Speed", r.MeasurementSpeed);
    ReadParam(t, "PN Offset 0", r.PNOffset0);
    ReadParam(t, "Status Byte 1", r.EvDO_Flags);
    ReadParam(t, "Status Byte 2", r.StatusByte2);
    ReadParam(t, "Status Byte 3", r.StatusByte3);
    for (int j = 0; j < CodeMarkers; ++j)
        ReadParam(t, IndexedKey("Marker Position ", j), r.MarkerPosition[j]);
    // The plain texts are assigned outright, without the check for an empty value that readCode
    // makes.
    r.SignalStandard = value("Signal Standard");
    readCode(t, "Display Type", r.DisplayType, DecodeMod::TextToEvDODisplayType);
    ReadParam(t, "Display Units", r.DisplayUnits);
    ReadParam(t, "Power Offset", r.PowerOffset);
    readCode(t, "Data Modulation", r.DataModulation, DecodeMod::TextToDataModulation);
    // The colon keeps this key from also being the beginning of "Channel Power RMS:".
    readCode(t, "Channel:", r.Channel, DecodeMod::TextToChannel);
    readCode(t, "Search Mode", r.SearchMode, DecodeMod::TextToSearchMode);
    r.RefLevelOffsetCalStatus = value("RefLelOffset CalStatus");
    readCode(t, "Signal Status:", r.SignalStatus, DecodeMod::TextToSignalStatus);
    readCode(t, "Measurement Status:", r.MeasurementStatus, DecodeMod::TextToMeasStatus);
    r.SignalStandardName = value("Signal Standard Name:");
    if (const QString markers = value("Data Markers:"); !markers.isEmpty()) {
        // The bit string has to fit the byte: a value above 255 is dropped and the field stays as
        // reset, rather than being cut to its low bits.
        if (const qint64 bits = DecodeMod::BitStringToValue(markers); bits <= 0xFF)
            r.DataMarkers = quint8(bits);
    }
    ReadParam(t, "Rho Pilot", r.RhoPilot);
    ReadParam(t, "Rho Overall 1", r.RhoOverall1);
    ReadParam(t, "Rho Overall 2", r.RhoOverall2);
    // With the colon this differs from "PN Offset 0:", which is a field of its own.
    ReadParam(t, "PN Offset:", r.PNOffset);
    ReadParam(t, "Frequency Error", r.FrequencyError);
    ReadParam(t, "Channel Power RMS", r.ChannelPowerRMS);
    ReadParam(t, "Carrier Feedthrough", r.CarrierFeedthrough);
    ReadParam(t, "Occupied Bandwidth", r.OccupiedBandwidth);
    pilotscan::read(r, t, v320);
    ReadParam(t, "Pilot MAC Power Average", r.PilotMACPowerAverage);
    ReadParam(t, "Pilot MAC Power Active", r.PilotMACPowerActive);
    ReadParam(t, "Pilot MAC Power Idle", r.PilotMACPowerIdle);
    ReadParam(t, "Pilot Power Average", r.PilotPowerAverage);
    ReadParam(t, "Pilot Power Active", r.PilotPowerActive);
    ReadParam(t, "Pilot Power Idle", r.PilotPowerIdle);
    ReadParam(t, "Data Power Average", r.DataPowerAverage);
    ReadParam(t, "Data Power Active", r.DataPowerActive);
    ReadParam(t, "Data Power Idle", r.DataPowerIdle);
    ReadParam(t, "EVM:", r.EVM);
    readCode(t, "Measured Data Modulation Type", r.MeasuredDataModulation, DecodeMod::TextToDataModulation);
    ReadParam(t, "Idle Activity", r.IdleActivity);
    ReadParam(t, "Active Activity", r.ActiveActivity);
    ReadParam(t, "CDP Threshold", r.CDPThreshold);
    ReadParam(t, "GPS Latitude", r.GPSLatitude);
    ReadParam(t, "GPS Longitude", r.GPSLongitude);
    ReadParam(t, "GPS Altitude", r.GPSAltitude);
    const int codes = v320 ? EvdoMacCodes : OldMacCodes;
    for (int i = 0; i < codes; ++i) {
        QStringList values;
        // Any result but 1 skips the code, leaving its level and type at their reset values.
        if (DecodeMod::GetTextList(t, NumberedKey("CDP MAC Data ", i, 2), values) != 1)
            continue;
        // Level and type are taken separately: a level that is not a number keeps the reset value,
        // while the type is still read.
        if (const std::optional<double> level = FileNumber(values[0]))
            r.MACLevel[i] = float(*level);
        r.MACChannelType[i] = DecodeMod::TextToCodeChannel(values[1]);
    }
    for (int i = 0; i < EvdoDataPoints; ++i) {
        ReadParam(t, NumberedKey("CDP Data I", i, 2), r.DataI[i]);
        ReadParam(t, NumberedKey("CDP Data Q", i, 2), r.DataQ[i]);
    }
    for (int i = 0; i < EvdoCurvePoints; ++i) {
        ReadParam(t, NumberedKey("RF Spectrum Data ", i, 3), r.RFSpectrum[i]);
        ReadParam(t, NumberedKey("Idle Power/Time ", i, 3), r.IdlePowerTime[i]);
        ReadParam(t, NumberedKey("Active Power/Time ", i, 3), r.ActivePowerTime[i]);
    }
}

// A failed measurement in a loaded file is told once, as the trace is shown.
void reportStatus(const EvdoRecord& r)
{
    // The two tests differ: any nonzero measurement status counts, but only a positive signal
    // status, so -1 with a measurement status of 0 stays silent. The message does not stop the
    // load; the view is still chosen afterwards.
    if (r.MeasurementStatus != 0 || r.SignalStatus > 0) {
        ui::MsgBox(QStringLiteral("Cannot display the EvDO Trace.\r\nSignal Status: ")
                + QString::number(r.SignalStatus) + QStringLiteral("\r\nMeasurement Status: ")
                + QString::number(r.MeasurementStatus),
            ui::vbInformation);
    }
}

// The view of a loaded file: the first row that fits.
void chooseLoadedView(PlotCore& core)
{
    // EvDO_View must already hold the record's display type. The status bits then pick between the
    // paired views, and the handler called writes the same bit again, so it does not change. A
    // display type that fits no row ends in the MAC view, which also replaces that type in the
    // record and clears the data bit.
    const PlotState& state = core.state();
    const quint8 flags = state.EvDO_Record.EvDO_Flags;
    if (state.EvDO_View == EvdoOverTheAirView)
        core.menuEvDOOTA_Click();
    else if (state.EvDO_View == EvdoRfView && (flags & EvdoActiveSlotsBit))
        core.menuEvDORFSpecActive_Click();
    else if (state.EvDO_View == EvdoRfView)
        core.menuEvDORFSpecIdle_Click();
    else if (state.EvDO_View == 2 && (flags & EvdoDataDisplayBit))
        core.menuEvDOCDPData_Click();
    else
        core.menuEvDOCDPMAC_Click();
}

// Sets, clears or leaves a bit of the status byte by the view routine's word.
void applyWord(quint8& flags, quint8 bit, const QString& mode, const char* setWord, const char* clearWord)
{
    // The mode is compared in capitals, so setWord and clearWord must be passed in capitals. An
    // empty or unknown mode matches neither and leaves the bit, which is how ShowEvDO keeps the
    // tester's own choice.
    const QString word = mode.toUpper();
    if (word == QLatin1StringView(setWord))
        flags |= bit;
    else if (word == QLatin1StringView(clearWord))
        flags &= quint8(~bit);
}

} // namespace evdorecords

// Needs the record header parsed beforehand, as the version comes from there. A version that is no
// number returns false before anything in the state is changed. Markers and lines are derived from
// the record, so the body is decoded first.
bool DecodeEvDO(PlotState& State, QByteArrayView Buffer)
{
    using namespace evdorecords;
    const std::optional<double> version = FirmwareVersionNumber(State.Record_Header.Version);
    if (!version)
        return false;
    State.Trace_Firmware_Version = *version;
    // One comparison settles both the byte positions and the set of lines, which must not be
    // mixed.
    const bool v320 = *version >= FirstVersionOfCellularLayout;
    decodeBody(State.EvDO_Record, Buffer, v320 ? V320Layout : OldLayout, *version);
    takeMarkers(State);
    writeLines(State, v320);
    State.Trace_Saved = false;
    return true;
}

// Meant to follow a decode, whose display type it takes over. Every type other than over-the-air
// and RF falls to the code domain view, which then writes its own type into the record.
void ShowEvDO(PlotCore& Core)
{
    PlotState& state = Core.state();
    state.EvDO_View = state.EvDO_Record.DisplayType;
    if (state.EvDO_View == EvdoOverTheAirView)
        Core.menuEvDOOTA_Click();
    else if (state.EvDO_View == EvdoRfView)
        Core.SetEvDORFSpectrumView(QString());
    else
        Core.SetEvDOCDPView(QString());
}

// Writes the older set of lines: 64 MAC codes and no UTC part, whatever firmware version the state
// holds.
void WriteEvDOParams(PlotState& State)
{
    evdorecords::writeLines(State, false);
}

// The 3.20 set, with the UTC part and EvdoMacCodes MAC codes.
void WriteEvDOParams_v320_above(PlotState& State)
{
    evdorecords::writeLines(State, true);
}

// The && stops at a failed checksum, so loadEvdoText does not run and the current trace stays. The
// caller picks the format by choosing this method or the 3.20 one; the version in the text does
// not decide it.
bool PlotCore::LoadEvDOText(const QString& TraceString, const QString& path)
{
    return DecodeMod::VerifyTraceChecksum(TraceString, path) && loadEvdoText(TraceString, false);
}

bool PlotCore::LoadEvDOText_v320_above(const QString& TraceString, const QString& path)
{
    return DecodeMod::VerifyTraceChecksum(TraceString, path) && loadEvdoText(TraceString, true);
}

// Called only after the checksum has passed, and always returns true: missing lines leave defaults
// instead of failing the load.
bool PlotCore::loadEvdoText(const QString& TraceString, bool V320)
{
    ParseTextHeader(state_, TraceString);
    EvdoRecord& r = state_.EvDO_Record;
    // r refers to the record inside state_, so this resets it in place, and the helpers that take
    // the state see the same record.
    r = EvdoRecord {};
    // Text without a version keeps the default of the reset record.
    r.Version = TextTraceVersion(TraceString).value_or(r.Version);
    // Has to be set before the view opens, because SetEvDOCDPView may fall back on it for the
    // number of codes.
    state_.Trace_Firmware_Version = r.Version;
    evdorecords::readLines(r, TraceString, V320);
    state_.Trace_Mode = state_.Record_Header.Kind;
    state_.EvDO_View = r.DisplayType;
    // Done before the view is chosen, since each view ends in a redraw and would otherwise draw
    // with the previous trace's markers.
    evdorecords::takeMarkers(state_);
    evdorecords::reportStatus(r);
    // The view writes its display type into the record, so the lines come after it.
    evdorecords::chooseLoadedView(*this);
    evdorecords::writeLines(state_, V320);
    state_.Trace_Saved = false;
    return true;
}

// Mode only sets or clears the data display bit; slot 0 is filled with the MAC levels either way.
void PlotCore::SetEvDOCDPView(const QString& Mode)
{
    EvdoRecord& r = state_.EvDO_Record;
    evdorecords::applyWord(r.EvDO_Flags, EvdoDataDisplayBit, Mode, "MAC", "DATA");
    // View and display type change together; the lines are written from the second, so a file
    // saved from them reopens here.
    state_.EvDO_View = EvdoCodeDomainView;
    r.DisplayType = EvdoCodeDomainView;
    // The header's count wins if it is 64 or 128. A count of 500, for example, gives 64 codes for
    // firmware before 3.20 and EvdoMacCodes from then on.
    const qint16 points = state_.Record_Header.DataPoints;
    // A count the layouts do not know takes the one of the trace's generation.
    const int codes = points == 64 || points == 128
        ? points
        : (state_.Trace_Firmware_Version >= FirstVersionOfCellularLayout ? EvdoMacCodes
                                                                         : evdorecords::OldMacCodes);
    // The slot is sized before it is filled, as the loop writes X and Y by index.
    ResizeSlot(0, codes);
    TraceSlot& slot = state_.Trace_Slots[0];
    for (int i = 0; i < codes; ++i) {
        slot.X[i] = float(i);
        slot.Y[i] = r.MACLevel[i];
    }
    state_.Y_Scale_Max = evdorecords::ViewTop;
    state_.Y_Scale_Min = evdorecords::ViewBottom;
    // True only for this view; the RF and over-the-air views clear it. It is set before the redraw
    // so that the drawing sees the new view.
    state_.EvDO_CDP_View = true;
    RedrawTrace();
}

// Works like the code domain view, with the active-slots bit in place of the data bit. The number
// of points is fixed, so the header's count plays no part.
void PlotCore::SetEvDORFSpectrumView(const QString& Mode)
{
    EvdoRecord& r = state_.EvDO_Record;
    evdorecords::applyWord(r.EvDO_Flags, EvdoActiveSlotsBit, Mode, "ACTIVE", "IDLE");
    state_.EvDO_View = EvdoRfView;
    r.DisplayType = EvdoRfView;
    ResizeSlot(0, EvdoCurvePoints);
    TraceSlot& slot = state_.Trace_Slots[0];
    for (int i = 0; i < EvdoCurvePoints; ++i) {
        // X is the index of the point, not a frequency.
        slot.X[i] = float(i);
        slot.Y[i] = r.RFSpectrum[i];
    }
    state_.Y_Scale_Max = evdorecords::ViewTop;
    state_.Y_Scale_Min = evdorecords::ViewBottom;
    state_.EvDO_CDP_View = false;
    RedrawTrace();
}

void PlotCore::menuEvDOCDPMAC_Click()
{
    // The words are the reverse of the captions: "Data" clears the data display's bit.
    SetEvDOCDPView(QStringLiteral("Data"));
}

// "MAC" is the word that sets EvdoDataDisplayBit, so the data display is switched on here.
void PlotCore::menuEvDOCDPData_Click()
{
    SetEvDOCDPView(QStringLiteral("MAC"));
}

// Leaves slot 0, the Y scale and the status bits as they were; only the view, the display type and
// the code domain flag change.
void PlotCore::menuEvDOOTA_Click()
{
    state_.EvDO_View = EvdoOverTheAirView;
    state_.EvDO_Record.DisplayType = EvdoOverTheAirView;
    state_.EvDO_CDP_View = false;
    RedrawTrace();
}

// Unlike the code domain pair, the words here agree with the handlers: "Idle" clears the
// active-slots bit and "Active" sets it.
void PlotCore::menuEvDORFSpecIdle_Click()
{
    SetEvDORFSpectrumView(QStringLiteral("Idle"));
}

void PlotCore::menuEvDORFSpecActive_Click()
{
    SetEvDORFSpectrumView(QStringLiteral("Active"));
}

} // namespace sondrel
