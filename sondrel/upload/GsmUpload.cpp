/*
 * Builds the 2562-byte upload record of a GSM trace from the decoded record, a raw instrument file
 * or a text trace. The first and the last scale each value into its fixed place, while the raw
 * road copies runs of bytes without decoding them. Levels are stored as value × 250 + L, with L
 * taken from the trace's firmware version. Only the record road writes the standard's name at 77
 * and the calibration status at 101.
 */
#include "CellularUpload.h"
#include "Numbers.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"

namespace DecodeMod {
namespace gsmupload {

constexpr qint32 Length = 2562;
constexpr quint8 Kind = 145;
// The three curves adjoin, each with 802 bytes for 401 two-byte points: 144 + 802 = 946 and 946 +
// 802 = 1748.
constexpr qint32 FirstSpectrum = 144;
constexpr qint32 FirstFrame = 946;
constexpr qint32 FirstSlot = 1748;
constexpr qint32 StandardNameWidth = 24;
constexpr double FirstVersionOfCalStatus = 3.15;

// Point numbers are padded to three digits, as the text trace is searched for them: 7 gives "007:"
// and 401 gives "401:".
QString dataLine(int n)
{
    return QStringLiteral("%1:").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace gsmupload

QByteArray UpLoadGSMFromRecord(
    const PlotRecordHeader& Header, const sondrel::GsmRecord& r, double FirmwareVersion)
{
    using namespace gsmupload;
    const qint32 L = LevelOffset(FirmwareVersion);
    UploadWriter w(Length);
    // A level goes to the encoder as the text the text trace holds, so both roads agree.
    const auto putLevel = [&w, L](qint32 pos, const char* field, float value) {
        w.named(QLatin1StringView(field),
            [&] { w.put(pos, 2, TextToIntBytes(text::singleText(value), QString(), 250, L)); });
    };
    w.header(Header);
    w.int16(44, r.ScaleDivisor);
    // Scaled from the megahertz the record holds, as every frequency: a product rounded to a single
    // first would be another value, and past 32 bits at the top of the range the instrument sends.
    w.single(46, "CenterFrequency", r.CenterFrequency, 1000000);
    w.single(50, "ExternalReferenceFrequency", r.ExternalReferenceFrequency, 1000000);
    // The standard goes in twice, as a two-byte code here and as its name at 77.
    w.int16(54, TextToSignalStd(r.SignalStandard));
    w.code(56, r.DisplayType);
    w.code(57, r.DisplayUnits);
    w.single(58, "PowerOffset", r.PowerOffset, 1000);
    w.int16(62, r.Channel);
    w.whole32(64, "GPSLatitude", r.GPSLatitude);
    w.whole32(68, "GPSLongitude", r.GPSLongitude);
    w.int16(72, r.GPSAltitude);
    w.chars(77, StandardNameWidth, r.SignalStandard);
    // Version 3.15 itself already counts; for an older trace these bytes are left unwritten.
    if (FirmwareVersion >= FirstVersionOfCalStatus)
        PutCalStatus(w, 101, r.RefLevelOffsetCalStatus);
    putLevel(114, "MeasuredChannelPower", r.MeasuredChannelPower);
    putLevel(116, "MeasuredBurstPower", r.MeasuredBurstPower);
    // Adding 1000000 keeps negative errors above zero: -250 gives 999750.
    w.single(118, "FrequencyError", r.FrequencyError, 1, 1000000);
    w.single(122, "OccupiedBandwidth", r.OccupiedBandwidth, 1000);
    w.int16(126, r.MeasuredTSC);
    for (int i = 0; i < sondrel::GsmCurvePoints; ++i) {
        putLevel(FirstSpectrum + 2 * i, "Spectrum", r.Spectrum[i]);
        putLevel(FirstFrame + 2 * i, "Frame", r.Frame[i]);
        putLevel(FirstSlot + 2 * i, "Slot", r.Slot[i]);
    }
    return w.take();
}

QByteArray UpLoadGSMFromRaw(const QString& Path)
{
    using namespace gsmupload;
    RawUploadWriter w(Length, Path);
    w.header();
    // The settings, the measurements and the three curves: each a run of the file 13 bytes
    // further on. The standard's name and the calibration status (74-113) are not carried.
    w.copy(44, 57, 30);
    w.copy(114, 127, 14);
    // One run is enough for all three curves: 3 × 802 = 2406 bytes, from 144 to 2549.
    w.copy(FirstSpectrum, 157, 2406);
    return w.take();
}

QByteArray UpLoadGSMFromText(const QString& Path)
{
    using namespace gsmupload;
    TextUploadWriter w(Length, Path);
    // This must come before the power fields and the curves, which all add L.
    const qint32 L = LevelOffset(TextFirmwareVersion(w.text()));
    const auto key = [](const char* text) { return QLatin1StringView(text).toString(); };
    w.header(Kind, TextUploadWriter::Name::BaseName);
    w.int16(44, key("Scale Divisor:"));
    w.long32(46, key("Center Frequency:"), 1000000);
    w.long32(50, key("External Reference Frequency:"), 1000000);
    w.put(54, 2, IntToBytes(TextToSignalStd(w.value(key("Signal Standard:")))));
    w.code(56, TextToGSMDisplayType(w.value(key("Display Type:"))));
    w.code(57, TextToDisplayUnits(w.value(key("Display Units:"))));
    w.long32(58, key("Power Offset:"), 1000);
    w.put(62, 2, IntToBytes(TextToChannel(w.value(key("Channel:")))));
    w.long32(64, key("GPS Latitude:"));
    w.long32(68, key("GPS Longitude:"));
    w.int16(72, key("GPS Altitude:"));
    w.int16(114, key("Measured Channel Power:"), 250, L);
    w.int16(116, key("Measured Burst Power:"), 250, L);
    w.long32(118, key("Frequency Error:"), 1, 1000000);
    w.long32(122, key("Occupied Bandwidth:"), 1000);
    w.int16(126, key("Measured TSC:"));
    for (int n = 1; n <= sondrel::GsmCurvePoints; ++n) {
        const QString line = dataLine(n);
        // A missing line ends the build, whereas a line that is there without exactly three values
        // is passed over below and its three points stay unwritten.
        if (!w.text().contains(line))
            FailUpload(line + QStringLiteral(" is missing"));
        QStringList values;
        // The result is used as the index of the last value, so 2 stands for three values:
        // spectrum, frame and slot. Without this check values[2] might not exist.
        if (GetTextList(w.text(), line, values) != 2)
            continue;
        w.named(line, [&] {
            w.put(FirstSpectrum + 2 * (n - 1), 2, TextToIntBytes(values[0], QString(), 250, L));
            w.put(FirstFrame + 2 * (n - 1), 2, TextToIntBytes(values[1], QString(), 250, L));
            w.put(FirstSlot + 2 * (n - 1), 2, TextToIntBytes(values[2], QString(), 250, L));
        });
    }
    return w.take();
}

} // namespace DecodeMod
