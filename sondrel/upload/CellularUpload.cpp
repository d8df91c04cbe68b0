/*
 * Holds what the cellular builders share: writers for groups of text-trace fields, the version
 * rules, and the choice between decoding a raw file and copying it. The Put functions write into
 * the caller's writer, at fixed positions or at ones the caller passes, and leave the bytes
 * between to the caller. DecodeNewerRawFile returns either a decoded state or nullptr, and the
 * caller picks its route by that.
 */
#include "CellularUpload.h"

#include "CellularLevels.h"
#include "Numbers.h"
#include "ParamValues.h"
#include "RecordEntry.h"
#include "RecordHeader.h"
#include "SettingVocabulary.h"
#include "TextFields.h"

#include <QFile>

namespace DecodeMod {
namespace cellularupload {

constexpr qint32 VersionPos = 12;
constexpr qint32 VersionWidth = 4;

} // namespace cellularupload

// Leaves 54, 68 and 74 to the caller; the CDMA builder puts measurement length, display type and
// PN increment there.
void PutCodeDomainSettingsText(TextUploadWriter& w)
{
    const auto key = [](const char* text) { return QLatin1StringView(text).toString(); };
    w.long32(46, key("Center Frequency:"), 1000000);
    w.long32(50, key("External Reference Frequency:"));
    w.int16(55, key("PN Offset 0:"));
    w.byte(57, key("Status Byte 1:"));
    w.byte(58, key("Status Byte 2:"));
    w.byte(59, key("Status Byte 3:"));
    for (int j = 0; j < sondrel::CodeMarkers; ++j)
        w.byte(60 + j, sondrel::IndexedKey("Marker Position ", j, true));
    w.put(66, 2, IntToBytes(TextToSignalStd(w.value(key("Signal Standard:")))));
    w.byte(69, key("Display Units:"));
    w.long32(70, key("Power Offset:"), 1000, 270000);
    w.put(75, 2, IntToBytes(TextToChannel(w.value(key("Channel:")))));
    w.code(77, TextToSearchMode(w.value(key("Search Mode:"))));
    w.put(78, 2, IntToBytes(TextToSignalStatus(w.value(key("Signal Status:")))));
    w.code(80, TextToMeasStatus(w.value(key("Measurement Status:"))));
}

// Powers take four bytes and PNs two, so PNPos must be at least PowerPos + 4 x Entries: 7 entries
// from 169 put it at 197.
void PutPilotScanText(TextUploadWriter& w, int Entries, qint32 PowerPos, qint32 PNPos, qint32 L)
{
    for (int n = 0; n < Entries; ++n) {
        w.long32(PowerPos + 4 * n, sondrel::IndexedKey("Pilot Scan Power ", n, true), 250, L);
        w.int16(PNPos + 2 * n, sondrel::IndexedKey("Pilot Scan PN ", n, true));
    }
}

void PutMultipathText(TextUploadWriter& w, qint32 TauPos, qint32 L)
{
    w.long32(TauPos, QStringLiteral("Tau:"), 10, 300);
    w.long32(TauPos + 4, QStringLiteral("Noise Floor:"), 250, L);
    w.long32(TauPos + 8, QStringLiteral("Pilot Dominance:"), 250, L);
    w.long32(TauPos + 12, QStringLiteral("Multipath Power:"), 250, L);
}

qint32 LevelOffset(double FirmwareVersion)
{
    return qint32(sondrel::CellularLevelOffset(FirmwareVersion));
}

bool NewerCellularLayout(double FirmwareVersion)
{
    return FirmwareVersion >= sondrel::FirstVersionOfCellularLayout;
}

void PutCalStatus(UploadWriter& Writer, qint32 Pos, const QString& Status)
{
    const double value = text::parseNumber(Status).value_or(0);
    Writer.byte(Pos, "RefLelOffsetCalStatus", value);
}

// 0 lies below both version limits, so a trace without a version gets the older layout and the
// level offset 60000.
double TextFirmwareVersion(const QString& TraceText)
{
    return sondrel::TextTraceVersion(TraceText).value_or(0);
}

std::unique_ptr<sondrel::PlotState> DecodeNewerRawFile(const QString& Path)
{
    using namespace cellularupload;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        FailUpload(Path + QStringLiteral(" cannot be read: ") + file.errorString());
    const QByteArray record = file.readAll();
    // The version is read straight from the bytes before any decoding, so an older file is turned
    // away without being decoded. A version text that is no number counts as 0, and so as older.
    const double version
        = sondrel::FirmwareVersionNumber(BytesToString(record, VersionPos, VersionWidth)).value_or(0);
    if (!NewerCellularLayout(version))
        return nullptr;
    auto state = std::make_unique<sondrel::PlotState>();
    if (!sondrel::DecodeRecord(*state, record))
        FailUpload(Path + QStringLiteral(" holds no record that can be decoded"));
    return state;
}

} // namespace DecodeMod
