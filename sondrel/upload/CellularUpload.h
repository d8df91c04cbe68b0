#pragma once

#include "PlotState.h"
#include "TraceKinds.h"
#include "UploadWriter.h"

#include <QString>

#include <memory>

// What the CDMA, EV-DO and GSM builders share: the level offset and layout of a firmware
// version, the calibration-status byte, and the record files of the newer layout, which are
// built as the same trace shown would be.
namespace DecodeMod {

// The level offset L: 60000 before firmware 3.15, 50000 from it on.
qint32 LevelOffset(double FirmwareVersion);
bool NewerCellularLayout(double FirmwareVersion);

// The calibration status text as one byte: an empty or non-numeric text is 0, a number outside
// 0 to 255 fails.
void PutCalStatus(UploadWriter& Writer, qint32 Pos, const QString& Status);

// The firmware version of a text trace's "Version:" line; 0 when it has none.
double TextFirmwareVersion(const QString& TraceText);

// The code-domain settings that the CDMA and EV-DO records name alike, at 46 to 76: frequencies,
// PN offset, status bytes, markers, standard, display, power offset and channel.
template<typename Record> void PutCodeDomainSettings(UploadWriter& w, const Record& r, quint8 StatusByte1)
{
    w.single(46, "CenterFrequency", r.CenterFrequency, 1000000);
    w.single(50, "ExternalReferenceFrequency", r.ExternalReferenceFrequency);
    w.int16(55, r.PNOffset0);
    w.code(57, StatusByte1);
    w.code(58, r.StatusByte2);
    w.code(59, r.StatusByte3);
    for (int j = 0; j < sondrel::CodeMarkers; ++j)
        w.code(60 + j, r.MarkerPosition[j]);
    w.int16(66, TextToSignalStd(r.SignalStandard));
    w.code(69, r.DisplayUnits);
    w.single(70, "PowerOffset", r.PowerOffset, 1000, 270000);
    w.int16(75, r.Channel);
}
// The same from a text trace, with the search mode and the two statuses at 77 to 80.
void PutCodeDomainSettingsText(TextUploadWriter& w);

// The pilot scan: Entries powers (x 250 + L) from PowerPos and their PNs from PNPos.
template<typename Record>
void PutPilotScan(UploadWriter& w, const Record& r, int Entries, qint32 PowerPos, qint32 PNPos, qint32 L)
{
    for (int n = 0; n < Entries; ++n) {
        w.single(PowerPos + 4 * n, "PilotScanPower", r.PilotScanPower[n], 250, L);
        w.int16(PNPos + 2 * n, r.PilotScanPN[n]);
    }
}
void PutPilotScanText(TextUploadWriter& w, int Entries, qint32 PowerPos, qint32 PNPos, qint32 L);

// Tau (x 10 + 300), then noise floor, pilot dominance and multipath power (x 250 + L).
template<typename Record> void PutMultipath(UploadWriter& w, const Record& r, qint32 TauPos, qint32 L)
{
    w.single(TauPos, "Tau", r.Tau, 10, 300);
    w.single(TauPos + 4, "NoiseFloor", r.NoiseFloor, 250, L);
    w.single(TauPos + 8, "PilotDominance", r.PilotDominance, 250, L);
    w.single(TauPos + 12, "MultipathPower", r.MultipathPower, 250, L);
}
void PutMultipathText(TextUploadWriter& w, qint32 TauPos, qint32 L);

// A record file of firmware 3.20 or later decoded into a state of its own (never the shown
// one); nullptr for an older file. A newer file that does not decode fails.
std::unique_ptr<sondrel::PlotState> DecodeNewerRawFile(const QString& Path);

} // namespace DecodeMod
