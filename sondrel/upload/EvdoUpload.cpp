/*
 * Builds the 3139-byte upload record of an EvDO trace by three roads: from the decoded record,
 * from a raw instrument file and from a text trace. They share one layout, with positions counted
 * from 1, so a field moved in one must move in the others. Levels are stored as value × 250 + L,
 * where L follows the trace's firmware version and has to be known before the first level is
 * written. The raw road first tries to decode the file and hands the result to the record road;
 * only when that yields nothing does it copy the file's bytes.
 */
#include "CellularUpload.h"
#include "ParamValues.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"

namespace DecodeMod {
namespace evdoupload {

constexpr qint32 Length = 3139;
constexpr quint8 Kind = 146;
constexpr int PilotScanEntries = 7;
constexpr int MacCodes = 64;
// Each MAC code takes five bytes, one for the channel type and four for the level. The 64 codes
// from 388 on end at 707, right before FirstI.
constexpr qint32 FirstMac = 388;
constexpr qint32 MacSize = 5;
constexpr qint32 FirstI = 708;
constexpr qint32 FirstQ = 772;
// Each curve has 768 bytes, room for 384 two-byte values: 836 + 768 = 1604, 1604 + 768 = 2372, and
// 2372 + 768 - 1 = 3139, the last byte of the record.
constexpr qint32 FirstRf = 836;
constexpr qint32 FirstIdle = 1604;
constexpr qint32 FirstActive = 2372;
constexpr qint32 StandardNameWidth = 24;

// The MAC, pilot and data powers of 231 to 266, each × 250 + L.
struct Level
{
    qint32 pos;
    const char* key;
    float sondrel::EvdoRecord::*field;
};
// The record road and the text road both walk this table. The key labels the field in the first
// and is the line looked up in the second, so its wording has to match the text trace, colon
// included.
const Level Levels[] = {
    {231, "Pilot MAC Power Average:", &sondrel::EvdoRecord::PilotMACPowerAverage},
    {235, "Pilot MAC Power Active:", &sondrel::EvdoRecord::PilotMACPowerActive},
    {239, "Pilot MAC Power Idle:", &sondrel::EvdoRecord::PilotMACPowerIdle},
    {243, "Pilot Power Average:", &sondrel::EvdoRecord::PilotPowerAverage},
    {247, "Pilot Power Active:", &sondrel::EvdoRecord::PilotPowerActive},
    {251, "Pilot Power Idle:", &sondrel::EvdoRecord::PilotPowerIdle},
    {255, "Data Power Average:", &sondrel::EvdoRecord::DataPowerAverage},
    {259, "Data Power Active:", &sondrel::EvdoRecord::DataPowerActive},
    {263, "Data Power Idle:", &sondrel::EvdoRecord::DataPowerIdle},
};

} // namespace evdoupload

QByteArray UpLoadEvDOFromRecord(
    const PlotRecordHeader& Header, const sondrel::EvdoRecord& r, double FirmwareVersion)
{
    using namespace evdoupload;
    const qint32 L = LevelOffset(FirmwareVersion);
    UploadWriter w(Length);
    w.header(Header);
    w.scaled16(44, "ScaleDivision", r.ScaleDivision, 1000);
    PutCodeDomainSettings(w, r, r.EvDO_Flags);
    w.code(54, r.MeasurementSpeed);
    w.code(68, r.DisplayType);
    w.code(74, r.DataModulation);
    w.code(77, r.SearchMode);
    w.int16(78, r.SignalStatus);
    w.code(80, r.MeasurementStatus);
    w.chars(81, StandardNameWidth, r.SignalStandardName);
    w.code(105, r.DataMarkers);
    w.single(141, "RhoPilot", r.RhoPilot, 65535);
    w.single(145, "RhoOverall1", r.RhoOverall1, 65535);
    w.single(149, "RhoOverall2", r.RhoOverall2, 65535);
    w.single(153, "PNOffset", r.PNOffset);
    w.single(157, "FrequencyError", r.FrequencyError, 1, 1000000);
    w.single(161, "ChannelPowerRMS", r.ChannelPowerRMS, 250, L);
    // This offset is fixed and does not follow the firmware: -40 gives -40 × 250 + 25000 = 15000.
    w.single(165, "CarrierFeedthrough", r.CarrierFeedthrough, 250, 25000);
    w.single(169, "OccupiedBandwidth", r.OccupiedBandwidth, 1000);
    // Seven entries fit exactly: 173 to 200 gives each four bytes, 201 to 214 gives each two, and
    // the multipath block starts at 215.
    PutPilotScan(w, r, PilotScanEntries, 173, 201, L);
    PutMultipath(w, r, 215, L);
    for (const Level& level : Levels)
        w.single(level.pos, level.key, r.*level.field, 250, L);
    w.scaled16(267, "EVM", r.EVM, 100);
    w.code(269, r.MeasuredDataModulation);
    w.scaled16(270, "IdleActivity", r.IdleActivity, 10);
    w.scaled16(272, "ActiveActivity", r.ActiveActivity, 10);
    w.single(274, "CDPThreshold", r.CDPThreshold, 250, L);
    w.whole32(278, "GPSLatitude", r.GPSLatitude);
    w.whole32(282, "GPSLongitude", r.GPSLongitude);
    w.int16(286, r.GPSAltitude);
    // Code 0 has its type at 388 and its level at 389 to 392; code 63 has its type at 703 and ends
    // at 707.
    for (int i = 0; i < MacCodes; ++i) {
        w.code(FirstMac + MacSize * i, r.MACChannelType[i]);
        w.single(FirstMac + 1 + MacSize * i, "CDPMACData", r.MACLevel[i], 1000, 270000);
    }
    for (int i = 0; i < sondrel::EvdoDataPoints; ++i) {
        // Adding 270000 keeps levels down to -270 from going negative: -31.5 gives 238500.
        w.single(FirstI + 4 * i, "CDPDataI", r.DataI[i], 1000, 270000);
        w.single(FirstQ + 4 * i, "CDPDataQ", r.DataQ[i], 1000, 270000);
    }
    for (int j = 0; j < sondrel::EvdoCurvePoints; ++j) {
        w.scaled16(FirstRf + 2 * j, "RFSpectrumData", r.RFSpectrum[j], 250, L);
        w.scaled16(FirstIdle + 2 * j, "IdlePowerTime", r.IdlePowerTime[j], 250, L);
        w.scaled16(FirstActive + 2 * j, "ActivePowerTime", r.ActivePowerTime[j], 250, L);
    }
    return w.take();
}

QByteArray UpLoadEvDOFromRaw(const QString& Path)
{
    using namespace evdoupload;
    // A file that decodes is scaled afresh with its own firmware version. The copy below does no
    // scaling, so there the levels keep the numbers the file holds.
    if (const auto state = DecodeNewerRawFile(Path))
        return UpLoadEvDOFromRecord(state->Record_Header, state->EvDO_Record, state->Trace_Firmware_Version);
    RawUploadWriter w(Length, Path);
    w.header();
    // The settings with the standard's name and the markers, then everything from the readouts
    // on: each a run of the file 13 bytes further on. 106-140 stay blank.
    w.copy(44, 57, 62);
    // 141 + 2999 - 1 = 3139, so this run fills the record to its last byte.
    w.copy(141, 154, 2999);
    return w.take();
}

QByteArray UpLoadEvDOFromText(const QString& Path)
{
    using namespace evdoupload;
    TextUploadWriter w(Length, Path);
    // The version is read from the text itself, as there is no decoded trace here to supply it.
    const qint32 L = LevelOffset(TextFirmwareVersion(w.text()));
    const auto key = [](const char* text) { return QLatin1StringView(text).toString(); };
    w.header(Kind, TextUploadWriter::Name::BaseName);
    w.int16(44, key("Scale Division:"), 1000);
    PutCodeDomainSettingsText(w);
    w.byte(54, key("Measurement Speed:"));
    w.code(68, TextToEvDODisplayType(w.value(key("Display Type:"))));
    w.code(74, TextToDataModulation(w.value(key("Data Modulation:"))));
    // The 24 bytes are zeroed before the name goes in; the other way round the name would be
    // wiped.
    w.zeros(81, StandardNameWidth);
    w.chars(81, StandardNameWidth, key("Signal Standard Name:"));
    // The text holds the markers as a string of bits, which becomes a number and then the single
    // byte at 105.
    w.named(key("Data Markers:"),
        [&] { w.put(105, 1, ValueToByte(double(BitStringToValue(w.value(key("Data Markers:")))))); });
    w.long32(141, key("Rho Pilot:"), 65535);
    w.long32(145, key("Rho Overall 1:"), 65535);
    w.long32(149, key("Rho Overall 2:"), 65535);
    w.long32(153, key("PN Offset:"));
    w.long32(157, key("Frequency Error:"), 1, 1000000);
    w.long32(161, key("Channel Power RMS:"), 250, L);
    w.long32(165, key("Carrier Feedthrough:"), 250, 25000);
    w.long32(169, key("Occupied Bandwidth:"), 1000);
    PutPilotScanText(w, PilotScanEntries, 173, 201, L);
    PutMultipathText(w, 215, L);
    for (const Level& level : Levels)
        w.long32(level.pos, key(level.key), 250, L);
    w.int16(267, key("EVM:"), 100);
    w.code(269, TextToDataModulation(w.value(key("Measured Data Modulation Type:"))));
    w.int16(270, key("Idle Activity:"), 10);
    w.int16(272, key("Active Activity:"), 10);
    w.long32(274, key("CDP Threshold:"), 250, L);
    w.long32(278, key("GPS Latitude:"));
    w.long32(282, key("GPS Longitude:"));
    w.int16(286, key("GPS Altitude:"));
    for (int i = 0; i < MacCodes; ++i) {
        const QString line = sondrel::NumberedKey("CDP MAC Data ", i, 2);
        QStringList values;
        // The result is used as the index of the last value, so 1 or more means that values[0] and
        // values[1] both exist. The check has to stay ahead of the reads below, and one bad line
        // fails the whole build.
        if (GetTextList(w.text(), line, values) < 1)
            FailUpload(line + QStringLiteral(" is missing or has no second field"));
        w.named(line, [&] {
            // The line gives the level first and the channel type second, the reverse of their
            // order in the record.
            w.code(FirstMac + MacSize * i, TextToCodeChannel(values[1]));
            w.put(FirstMac + 1 + MacSize * i, 4, TextToLongBytes(values[0], QString(), 1000, 270000));
        });
    }
    for (int i = 0; i < sondrel::EvdoDataPoints; ++i) {
        w.long32(FirstI + 4 * i, sondrel::NumberedKey("CDP Data I", i, 2), 1000, 270000);
        w.long32(FirstQ + 4 * i, sondrel::NumberedKey("CDP Data Q", i, 2), 1000, 270000);
    }
    // Point j lies 2 × j bytes into each curve, so j = 10 goes to 856, 1624 and 2392.
    for (int j = 0; j < sondrel::EvdoCurvePoints; ++j) {
        w.int16(FirstRf + 2 * j, sondrel::NumberedKey("RF Spectrum Data ", j, 3), 250, L);
        w.int16(FirstIdle + 2 * j, sondrel::NumberedKey("Idle Power/Time ", j, 3), 250, L);
        w.int16(FirstActive + 2 * j, sondrel::NumberedKey("Active Power/Time ", j, 3), 250, L);
    }
    return w.take();
}

} // namespace DecodeMod
