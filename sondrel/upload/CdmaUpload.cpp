#include "CellularUpload.h"
#include "ParamValues.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"

namespace DecodeMod {
namespace cdmaupload {

constexpr qint32 Length = 1826;
constexpr quint8 Kind = 144;
constexpr int OldPilotScanEntries = 7;
constexpr qint32 FirstCode = 291;
constexpr qint32 FirstCodeFlag = 803;
constexpr qint32 FirstChannelType = 931;
constexpr qint32 FirstSpectrumPoint = 1059;

// Where the fields of bytes 169 to 290 stand in each layout.
struct Layout
{
    int pilotScanEntries;
    qint32 pilotScanPN;
    qint32 tau;
    qint32 gps;
    qint32 calStatus;
};
constexpr Layout LayoutA {OldPilotScanEntries, 197, 211, 227, 237};
constexpr Layout LayoutB {sondrel::CdmaPilotScanEntries, 205, 247, 263, 273};
constexpr qint32 PilotScanTaus = 223;
constexpr qint32 UtcTime = 274;
constexpr qint32 NoValidPilotScan = 284;

const Layout& layoutOf(double version)
{
    return NewerCellularLayout(version) ? LayoutB : LayoutA;
}

QByteArray byteOf(quint8 value)
{
    return QByteArray(1, char(value));
}

} // namespace cdmaupload

QByteArray UpLoadCDMAFromRecord(
    const PlotRecordHeader& Header, const sondrel::CdmaRecord& r, double FirmwareVersion)
{
    using namespace cdmaupload;
    const qint32 L = LevelOffset(FirmwareVersion);
    const Layout& layout = layoutOf(FirmwareVersion);
    UploadWriter w(Length);
    w.header(Header);
    w.scaled16(44, "ScaleDivision", r.ScaleDivision);
    w.single(46, "CenterFrequency", r.CenterFrequency, 1000000);
    w.single(50, "ExternalReferenceFrequency", r.ExternalReferenceFrequency);
    w.put(54, 1, byteOf(r.MeasurementLength));
    w.int16(55, r.PNOffset0);
    w.put(57, 1, byteOf(r.StatusByte1));
    w.put(58, 1, byteOf(r.StatusByte2));
    w.put(59, 1, byteOf(r.StatusByte3));
    for (int j = 0; j < sondrel::CodeMarkers; ++j)
        w.put(60 + j, 1, byteOf(r.MarkerPosition[j]));
    w.int16(66, TextToSignalStd(r.SignalStandard));
    w.put(68, 1, byteOf(r.DisplayType));
    w.put(69, 1, byteOf(r.DisplayUnits));
    w.single(70, "PowerOffset", r.PowerOffset, 1000, 270000);
    w.put(74, 1, byteOf(r.PNIncrement));
    w.int16(75, r.Channel);
    w.put(77, 1, byteOf(TextToSearchMode(r.SearchMode)));
    w.int16(78, TextToSignalStatus(r.SignalStatus));
    w.put(80, 1, byteOf(TextToMeasStatus(r.MeasurementStatus)));
    w.single(141, "MeasuredRho", r.MeasuredRho, 65535);
    w.single(145, "PNOffset", r.PNOffset);
    w.single(149, "FrequencyError", r.FrequencyError, 1, 1000000);
    w.single(153, "ChannelPowerRMS", r.ChannelPowerRMS, 250, L);
    w.single(157, "PeakPowerRMS", r.PeakPowerRMS, 250, L);
    w.single(161, "CarrierFeedthrough", r.CarrierFeedthrough, 250, 25000);
    w.single(165, "OccupiedBandwidth", r.OccupiedBandwidth, 1000);
    for (int n = 0; n < layout.pilotScanEntries; ++n) {
        w.single(169 + 4 * n, "PilotScanPower", r.PilotScanPower[n], 250, L);
        w.int16(layout.pilotScanPN + 2 * n, r.PilotScanPN[n]);
    }
    if (&layout == &LayoutB) {
        for (int n = 0; n < sondrel::CdmaPilotScanTaus; ++n)
            w.single(PilotScanTaus + 4 * n, "PilotScanTau", r.PilotScanTau[n], 100, 3000);
    }
    w.single(layout.tau, "Tau", r.Tau, 10, 300);
    w.single(layout.tau + 4, "NoiseFloor", r.NoiseFloor, 250, L);
    w.single(layout.tau + 8, "PilotDominance", r.PilotDominance, 250, L);
    w.single(layout.tau + 12, "MultipathPower", r.MultipathPower, 250, L);
    w.whole32(layout.gps, "GPSLatitude", r.GPSLatitude);
    w.whole32(layout.gps + 4, "GPSLongitude", r.GPSLongitude);
    w.int16(layout.gps + 8, r.GPSAltitude);
    PutCalStatus(w, layout.calStatus, r.RefLevelOffsetCalStatus);
    if (&layout == &LayoutB) {
        w.chars(UtcTime, 10, r.UTCTime);
        w.byte(NoValidPilotScan, "NoValidPilotScan", r.NoValidPilotScan);
    }
    for (int i = 0; i < sondrel::CdmaCodes; ++i) {
        w.single(FirstCode + 4 * i, "CDPData", r.CDPPower[i], 1000, 270000);
        w.put(FirstCodeFlag + i, 1, byteOf(r.CDPCodeFlag[i]));
        w.put(FirstChannelType + i, 1, byteOf(r.CDPChannelType[i]));
    }
    for (int j = 0; j < sondrel::CdmaRfPoints; ++j)
        w.scaled16(FirstSpectrumPoint + 2 * j, "RFSpectrumData", r.RFSpectrum[j], 250, L);
    return w.take();
}

QByteArray UpLoadCDMAFromRaw(const QString& Path)
{
    using namespace cdmaupload;
    if (const auto state = DecodeNewerRawFile(Path))
        return UpLoadCDMAFromRecord(state->Record_Header, state->CDMA_Record, state->Trace_Firmware_Version);
    RawUploadWriter w(Length, Path);
    w.header();
    const std::pair<qint32, qint16> settings[] = {{44, 2}, {46, 4}, {50, 4}, {54, 1}, {55, 2}, {57, 1},
        {58, 1}, {59, 1}, {60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}, {66, 2}, {68, 1}, {69, 1},
        {70, 4}, {74, 1}, {75, 2}, {77, 1}, {78, 2}, {80, 1}};
    for (const auto& [pos, width] : settings)
        w.copy(pos, pos + 13, width);
    for (int n = 0; n < 14; ++n)
        w.copy(141 + 4 * n, 154 + 4 * n, 4);
    for (int n = 0; n < 7; ++n)
        w.copy(197 + 2 * n, 210 + 2 * n, 2);
    for (int n = 0; n < 4; ++n)
        w.copy(211 + 4 * n, 224 + 4 * n, 4);
    w.copy(FirstCode, 304, 512);
    w.copy(FirstCodeFlag, 816, 128);
    w.copy(FirstChannelType, 944, 128);
    w.copy(FirstSpectrumPoint, 1072, 768);
    return w.take();
}

QByteArray UpLoadCDMAFromText(const QString& Path)
{
    using namespace cdmaupload;
    TextUploadWriter w(Length, Path);
    const double version = TextFirmwareVersion(w.text());
    const qint32 L = LevelOffset(version);
    const Layout& layout = layoutOf(version);
    const auto key = [](const char* text) { return QLatin1StringView(text).toString(); };
    w.header(Kind, TextUploadWriter::Name::BaseName);
    w.int16(44, key("Scale Division:"));
    w.long32(46, key("Center Frequency:"), 1000000);
    w.long32(50, key("External Reference Frequency:"));
    w.byte(54, key("Measurement Length:"));
    w.int16(55, key("PN Offset 0:"));
    w.byte(57, key("Status Byte 1:"));
    w.byte(58, key("Status Byte 2:"));
    w.byte(59, key("Status Byte 3:"));
    for (int j = 0; j < sondrel::CodeMarkers; ++j)
        w.byte(60 + j, sondrel::IndexedKey("Marker Position ", j, true));
    w.put(66, 2, IntToBytes(TextToSignalStd(w.value(key("Signal Standard:")))));
    w.byte(68, key("Display Type:"));
    w.byte(69, key("Display Units:"));
    w.long32(70, key("Power Offset:"), 1000, 270000);
    w.byte(74, key("PN Increment:"));
    w.put(75, 2, IntToBytes(TextToChannel(w.value(key("Channel:")))));
    w.put(77, 1, byteOf(TextToSearchMode(w.value(key("Search Mode:")))));
    w.put(78, 2, IntToBytes(TextToSignalStatus(w.value(key("Signal Status:")))));
    w.put(80, 1, byteOf(TextToMeasStatus(w.value(key("Measurement Status:")))));
    w.long32(141, key("Measured Rho:"), 65535);
    w.long32(145, key("PN Offset:"));
    w.long32(149, key("Frequency Error:"), 1, 1000000);
    w.long32(153, key("Channel Power RMS:"), 250, L);
    w.long32(157, key("Peak Power RMS:"), 250, L);
    w.long32(161, key("Carrier Feedthrough:"), 250, 25000);
    w.long32(165, key("Occupied Bandwidth:"), 1000);
    for (int n = 0; n < layout.pilotScanEntries; ++n) {
        w.long32(169 + 4 * n, sondrel::IndexedKey("Pilot Scan Power ", n, true), 250, L);
        w.int16(layout.pilotScanPN + 2 * n, sondrel::IndexedKey("Pilot Scan PN ", n, true));
    }
    if (&layout == &LayoutB) {
        for (int n = 0; n < sondrel::CdmaPilotScanTaus; ++n)
            w.long32(PilotScanTaus + 4 * n, sondrel::IndexedKey("Tau ", n, true), 100, 3000);
    }
    w.long32(layout.tau, key("Tau:"), 10, 300);
    w.long32(layout.tau + 4, key("Noise Floor:"), 250, L);
    w.long32(layout.tau + 8, key("Pilot Dominance:"), 250, L);
    w.long32(layout.tau + 12, key("Multipath Power:"), 250, L);
    for (int i = 0; i < sondrel::CdmaCodes; ++i) {
        const QString line = sondrel::NumberedKey("CDP Data ", i, 3);
        if (!w.text().contains(line))
            FailUpload(line + QStringLiteral(" is missing"));
        QStringList values;
        if (GetTextList(w.text(), line, values) != 2)
            continue;
        w.named(line, [&] {
            w.put(FirstCode + 4 * i, 4, TextToLongBytes(values[0], QString(), 1000, 270000));
            w.put(FirstCodeFlag + i, 1, TextToByte(values[1], QString()));
            w.put(FirstChannelType + i, 1, byteOf(TextToCodeChannel(values[2])));
        });
    }
    for (int j = 0; j < sondrel::CdmaRfPoints; ++j)
        w.int16(FirstSpectrumPoint + 2 * j, sondrel::NumberedKey("RF Spectrum Data ", j, 3), 250, L);
    return w.take();
}

} // namespace DecodeMod
