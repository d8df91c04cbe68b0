/*
 * Builds the 1826-byte CDMA upload record from a decoded record, a raw file or a text trace. The
 * firmware version decides two things separately, the level offset L and the layout of bytes 169
 * to 290: 3.17 pairs the later offset 50000 with the older LayoutA. A raw file of the newer layout
 * is decoded and sent through the record route, while an older one is copied in blocks. The record
 * and text routes state their scales and offsets separately, so a change to one belongs in the
 * other too.
 */
#include "CellularUpload.h"
#include "ParamValues.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"

namespace DecodeMod {
namespace cdmaupload {

// Positions count from 1: the spectrum, the last run, goes from 1059 to 1826 and has room for 384
// points of two bytes.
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
// Each start follows from the sizes before it: 7 powers of four bytes take 169 to 196, 7 PNs of
// two bytes 197 to 210, and the four multipath values 211 to 226.
constexpr Layout LayoutA {OldPilotScanEntries, 197, 211, 227, 237};
// Nine powers fit in 169 to 204 and nine PNs in 205 to 222, which leaves 223 to 246 for the taus
// that LayoutA does not have.
constexpr Layout LayoutB {sondrel::CdmaPilotScanEntries, 205, 247, 263, 273};
constexpr qint32 PilotScanTaus = 223;
constexpr qint32 UtcTime = 274;
constexpr qint32 NoValidPilotScan = 284;

// Returns a reference to one of the two constants, not a copy, because the builders recognise the
// newer layout by comparing addresses.
const Layout& layoutOf(double version)
{
    return NewerCellularLayout(version) ? LayoutB : LayoutA;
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
    PutCodeDomainSettings(w, r, r.StatusByte1);
    // 54, 68 and 74 are gaps that PutCodeDomainSettings leaves for its caller.
    w.code(54, r.MeasurementLength);
    w.code(68, r.DisplayType);
    w.code(74, r.PNIncrement);
    w.code(77, TextToSearchMode(r.SearchMode));
    w.int16(78, TextToSignalStatus(r.SignalStatus));
    w.code(80, TextToMeasStatus(r.MeasurementStatus));
    w.single(141, "MeasuredRho", r.MeasuredRho, 65535);
    w.single(145, "PNOffset", r.PNOffset);
    // The added 1000000 keeps a moderate negative error above zero: -250 is stored as 999750.
    w.single(149, "FrequencyError", r.FrequencyError, 1, 1000000);
    w.single(153, "ChannelPowerRMS", r.ChannelPowerRMS, 250, L);
    w.single(157, "PeakPowerRMS", r.PeakPowerRMS, 250, L);
    w.single(161, "CarrierFeedthrough", r.CarrierFeedthrough, 250, 25000);
    w.single(165, "OccupiedBandwidth", r.OccupiedBandwidth, 1000);
    PutPilotScan(w, r, layout.pilotScanEntries, 169, layout.pilotScanPN, L);
    if (&layout == &LayoutB) {
        for (int n = 0; n < sondrel::CdmaPilotScanTaus; ++n)
            w.single(PilotScanTaus + 4 * n, "PilotScanTau", r.PilotScanTau[n], 100, 3000);
    }
    PutMultipath(w, r, layout.tau, L);
    w.whole32(layout.gps, "GPSLatitude", r.GPSLatitude);
    w.whole32(layout.gps + 4, "GPSLongitude", r.GPSLongitude);
    w.int16(layout.gps + 8, r.GPSAltitude);
    PutCalStatus(w, layout.calStatus, r.RefLevelOffsetCalStatus);
    if (&layout == &LayoutB) {
        w.chars(UtcTime, 10, r.UTCTime);
        w.byte(NoValidPilotScan, "NoValidPilotScan", r.NoValidPilotScan);
    }
    for (int i = 0; i < sondrel::CdmaCodes; ++i) {
        // A power of -12.5 is stored as -12.5 x 1000 + 270000 = 257500. The power, flag and
        // channel type of one code lie in three separate runs.
        w.single(FirstCode + 4 * i, "CDPData", r.CDPPower[i], 1000, 270000);
        w.code(FirstCodeFlag + i, r.CDPCodeFlag[i]);
        w.code(FirstChannelType + i, r.CDPChannelType[i]);
    }
    // With L at 60000 a level of -80 becomes 40000, with 50000 it becomes 30000; an offset of the
    // wrong version would shift the trace by 40 dB.
    for (int j = 0; j < sondrel::CdmaRfPoints; ++j)
        w.scaled16(FirstSpectrumPoint + 2 * j, "RFSpectrumData", r.RFSpectrum[j], 250, L);
    return w.take();
}

QByteArray UpLoadCDMAFromRaw(const QString& Path)
{
    using namespace cdmaupload;
    // Has to come first: the block positions below fit only the older layout.
    if (const auto state = DecodeNewerRawFile(Path))
        return UpLoadCDMAFromRecord(state->Record_Header, state->CDMA_Record, state->Trace_Firmware_Version);
    RawUploadWriter w(Length, Path);
    w.header();
    // The settings, the readouts with the older pilot scan and multipath, and the code domain
    // and spectrum: each a run of the file 13 bytes further on. 81-140 and 227-290 stay blank.
    w.copy(44, 57, 37);
    w.copy(141, 154, 86);
    w.copy(FirstCode, 304, 1536);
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
    PutCodeDomainSettingsText(w);
    w.byte(54, key("Measurement Length:"));
    w.byte(68, key("Display Type:"));
    w.byte(74, key("PN Increment:"));
    w.long32(141, key("Measured Rho:"), 65535);
    w.long32(145, key("PN Offset:"));
    w.long32(149, key("Frequency Error:"), 1, 1000000);
    w.long32(153, key("Channel Power RMS:"), 250, L);
    w.long32(157, key("Peak Power RMS:"), 250, L);
    w.long32(161, key("Carrier Feedthrough:"), 250, 25000);
    w.long32(165, key("Occupied Bandwidth:"), 1000);
    PutPilotScanText(w, layout.pilotScanEntries, 169, layout.pilotScanPN, L);
    if (&layout == &LayoutB) {
        for (int n = 0; n < sondrel::CdmaPilotScanTaus; ++n)
            w.long32(PilotScanTaus + 4 * n, sondrel::IndexedKey("Tau ", n, true), 100, 3000);
    }
    PutMultipathText(w, layout.tau, L);
    for (int i = 0; i < sondrel::CdmaCodes; ++i) {
        const QString line = sondrel::NumberedKey("CDP Data ", i, 3);
        if (!w.text().contains(line))
            FailUpload(line + QStringLiteral(" is missing"));
        QStringList values;
        // GetTextList gives the index of the last value, so 2 means three values. A line with
        // another number of values is skipped and its bytes are not written, whereas an absent
        // line has already failed the upload.
        if (GetTextList(w.text(), line, values) != 2)
            continue;
        w.named(line, [&] {
            w.put(FirstCode + 4 * i, 4, TextToLongBytes(values[0], QString(), 1000, 270000));
            w.put(FirstCodeFlag + i, 1, TextToByte(values[1], QString()));
            w.code(FirstChannelType + i, TextToCodeChannel(values[2]));
        });
    }
    for (int j = 0; j < sondrel::CdmaRfPoints; ++j)
        w.int16(FirstSpectrumPoint + 2 * j, sondrel::NumberedKey("RF Spectrum Data ", j, 3), 250, L);
    return w.take();
}

} // namespace DecodeMod
