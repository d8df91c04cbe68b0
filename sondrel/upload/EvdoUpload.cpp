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
constexpr qint32 FirstMac = 388;
constexpr qint32 MacSize = 5;
constexpr qint32 FirstI = 708;
constexpr qint32 FirstQ = 772;
constexpr qint32 FirstRf = 836;
constexpr qint32 FirstIdle = 1604;
constexpr qint32 FirstActive = 2372;
constexpr qint32 StandardNameWidth = 24;

QByteArray byteOf(quint8 value)
{
    return QByteArray(1, char(value));
}

// The levels of 219 to 266 (after the tau at 215), each × 250 + L.
struct Level
{
    qint32 pos;
    const char* key;
    float sondrel::EvdoRecord::*field;
};
const Level Levels[] = {
    {219, "Noise Floor:", &sondrel::EvdoRecord::NoiseFloor},
    {223, "Pilot Dominance:", &sondrel::EvdoRecord::PilotDominance},
    {227, "Multipath Power:", &sondrel::EvdoRecord::MultipathPower},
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
    w.single(46, "CenterFrequency", r.CenterFrequency, 1000000);
    w.single(50, "ExternalReferenceFrequency", r.ExternalReferenceFrequency);
    w.put(54, 1, byteOf(r.MeasurementSpeed));
    w.int16(55, r.PNOffset0);
    w.put(57, 1, byteOf(r.EvDO_Flags));
    w.put(58, 1, byteOf(r.StatusByte2));
    w.put(59, 1, byteOf(r.StatusByte3));
    for (int j = 0; j < sondrel::CodeMarkers; ++j)
        w.put(60 + j, 1, byteOf(r.MarkerPosition[j]));
    w.int16(66, TextToSignalStd(r.SignalStandard));
    w.put(68, 1, byteOf(r.DisplayType));
    w.put(69, 1, byteOf(r.DisplayUnits));
    w.single(70, "PowerOffset", r.PowerOffset, 1000, 270000);
    w.put(74, 1, byteOf(r.DataModulation));
    w.int16(75, r.Channel);
    w.put(77, 1, byteOf(r.SearchMode));
    w.int16(78, r.SignalStatus);
    w.put(80, 1, byteOf(r.MeasurementStatus));
    w.chars(81, StandardNameWidth, r.SignalStandardName);
    w.put(105, 1, byteOf(r.DataMarkers));
    w.single(141, "RhoPilot", r.RhoPilot, 65535);
    w.single(145, "RhoOverall1", r.RhoOverall1, 65535);
    w.single(149, "RhoOverall2", r.RhoOverall2, 65535);
    w.single(153, "PNOffset", r.PNOffset);
    w.single(157, "FrequencyError", r.FrequencyError, 1, 1000000);
    w.single(161, "ChannelPowerRMS", r.ChannelPowerRMS, 250, L);
    w.single(165, "CarrierFeedthrough", r.CarrierFeedthrough, 250, 25000);
    w.single(169, "OccupiedBandwidth", r.OccupiedBandwidth, 1000);
    for (int n = 0; n < PilotScanEntries; ++n) {
        w.single(173 + 4 * n, "PilotScanPower", r.PilotScanPower[n], 250, L);
        w.int16(201 + 2 * n, r.PilotScanPN[n]);
    }
    w.single(215, "Tau", r.Tau, 10, 300);
    for (const Level& level : Levels)
        w.single(level.pos, level.key, r.*level.field, 250, L);
    w.scaled16(267, "EVM", r.EVM, 100);
    w.put(269, 1, byteOf(r.MeasuredDataModulation));
    w.scaled16(270, "IdleActivity", r.IdleActivity, 10);
    w.scaled16(272, "ActiveActivity", r.ActiveActivity, 10);
    w.single(274, "CDPThreshold", r.CDPThreshold, 250, L);
    w.whole32(278, "GPSLatitude", r.GPSLatitude);
    w.whole32(282, "GPSLongitude", r.GPSLongitude);
    w.int16(286, r.GPSAltitude);
    for (int i = 0; i < MacCodes; ++i) {
        w.put(FirstMac + MacSize * i, 1, byteOf(r.MACChannelType[i]));
        w.single(FirstMac + 1 + MacSize * i, "CDPMACData", r.MACLevel[i], 1000, 270000);
    }
    for (int i = 0; i < sondrel::EvdoDataPoints; ++i) {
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
    if (const auto state = DecodeNewerRawFile(Path))
        return UpLoadEvDOFromRecord(state->Record_Header, state->EvDO_Record, state->Trace_Firmware_Version);
    RawUploadWriter w(Length, Path);
    w.header();
    const std::pair<qint32, qint16> fields[] = {{44, 2}, {46, 4}, {50, 4}, {54, 1}, {55, 2}, {57, 1}, {58, 1},
        {59, 1}, {60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}, {66, 2}, {68, 1}, {69, 1}, {70, 4},
        {74, 1}, {75, 2}, {77, 1}, {78, 2}, {80, 1}, {81, 24}, {105, 1}, {267, 2}, {269, 1}, {270, 2},
        {272, 2}, {274, 4}, {278, 4}, {282, 4}, {286, 2}, {288, 100}, {FirstMac, 320}, {FirstI, 128},
        {FirstRf, 768}, {FirstIdle, 768}, {FirstActive, 768}};
    for (const auto& [pos, width] : fields)
        w.copy(pos, pos + 13, width);
    for (int n = 0; n < 15; ++n)
        w.copy(141 + 4 * n, 154 + 4 * n, 4);
    for (int n = 0; n < 7; ++n)
        w.copy(201 + 2 * n, 214 + 2 * n, 2);
    for (int n = 0; n < 13; ++n)
        w.copy(215 + 4 * n, 228 + 4 * n, 4);
    return w.take();
}

QByteArray UpLoadEvDOFromText(const QString& Path)
{
    using namespace evdoupload;
    TextUploadWriter w(Length, Path);
    const qint32 L = LevelOffset(TextFirmwareVersion(w.text()));
    const auto key = [](const char* text) { return QLatin1StringView(text).toString(); };
    w.header(Kind, TextUploadWriter::Name::BaseName);
    w.int16(44, key("Scale Division:"), 1000);
    w.long32(46, key("Center Frequency:"), 1000000);
    w.long32(50, key("External Reference Frequency:"));
    w.byte(54, key("Measurement Speed:"));
    w.int16(55, key("PN Offset 0:"));
    w.byte(57, key("Status Byte 1:"));
    w.byte(58, key("Status Byte 2:"));
    w.byte(59, key("Status Byte 3:"));
    for (int j = 0; j < sondrel::CodeMarkers; ++j)
        w.byte(60 + j, sondrel::IndexedKey("Marker Position ", j, true));
    w.put(66, 2, IntToBytes(TextToSignalStd(w.value(key("Signal Standard:")))));
    w.put(68, 1, byteOf(TextToEvDODisplayType(w.value(key("Display Type:")))));
    w.byte(69, key("Display Units:"));
    w.long32(70, key("Power Offset:"), 1000, 270000);
    w.put(74, 1, byteOf(TextToDataModulation(w.value(key("Data Modulation:")))));
    w.put(75, 2, IntToBytes(TextToChannel(w.value(key("Channel:")))));
    w.put(77, 1, byteOf(TextToSearchMode(w.value(key("Search Mode:")))));
    w.put(78, 2, IntToBytes(TextToSignalStatus(w.value(key("Signal Status:")))));
    w.put(80, 1, byteOf(TextToMeasStatus(w.value(key("Measurement Status:")))));
    w.zeros(81, StandardNameWidth);
    w.chars(81, StandardNameWidth, key("Signal Standard Name:"));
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
    for (int n = 0; n < PilotScanEntries; ++n) {
        w.long32(173 + 4 * n, sondrel::IndexedKey("Pilot Scan Power ", n, true), 250, L);
        w.int16(201 + 2 * n, sondrel::IndexedKey("Pilot Scan PN ", n, true));
    }
    w.long32(215, key("Tau:"), 10, 300);
    for (const Level& level : Levels)
        w.long32(level.pos, key(level.key), 250, L);
    w.int16(267, key("EVM:"), 100);
    w.put(269, 1, byteOf(TextToDataModulation(w.value(key("Measured Data Modulation Type:")))));
    w.int16(270, key("Idle Activity:"), 10);
    w.int16(272, key("Active Activity:"), 10);
    w.long32(274, key("CDP Threshold:"), 250, L);
    w.exact32(278, key("GPS Latitude:"));
    w.exact32(282, key("GPS Longitude:"));
    w.int16(286, key("GPS Altitude:"));
    for (int i = 0; i < MacCodes; ++i) {
        const QString line = sondrel::NumberedKey("CDP MAC Data ", i, 2);
        QStringList values;
        if (GetTextList(w.text(), line, values) < 1)
            FailUpload(line + QStringLiteral(" is missing or has no second field"));
        w.named(line, [&] {
            w.put(FirstMac + MacSize * i, 1, byteOf(TextToCodeChannel(values[1])));
            w.put(FirstMac + 1 + MacSize * i, 4, TextToLongBytes(values[0], QString(), 1000, 270000));
        });
    }
    for (int i = 0; i < sondrel::EvdoDataPoints; ++i) {
        w.long32(FirstI + 4 * i, sondrel::NumberedKey("CDP Data I", i, 2), 1000, 270000);
        w.long32(FirstQ + 4 * i, sondrel::NumberedKey("CDP Data Q", i, 2), 1000, 270000);
    }
    for (int j = 0; j < sondrel::EvdoCurvePoints; ++j) {
        w.int16(FirstRf + 2 * j, sondrel::NumberedKey("RF Spectrum Data ", j, 3), 250, L);
        w.int16(FirstIdle + 2 * j, sondrel::NumberedKey("Idle Power/Time ", j, 3), 250, L);
        w.int16(FirstActive + 2 * j, sondrel::NumberedKey("Active Power/Time ", j, 3), 250, L);
    }
    return w.take();
}

} // namespace DecodeMod
