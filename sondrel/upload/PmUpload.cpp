/*
 * Builds the 141-byte upload record of a power meter trace from the decoded record, a raw
 * instrument file or a text trace. All three put a header and the same 21 fields at the same
 * positions, so a field added or moved needs the change in each builder. No value here depends on
 * the firmware version, which is why no builder asks for it.
 */
#include "SettingVocabulary.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"
#include "UploadWriter.h"

namespace DecodeMod {
namespace pmupload {

constexpr qint32 Length = 141;
// Only the text road uses this; the record road writes the header it is given.
constexpr quint8 Kind = 64;
constexpr qint32 RawBodyOffset = 13;

quint8 onOff(const QString& text)
{
    return TextToOnOff(text);
}

} // namespace pmupload

QByteArray UpLoadPMFromRecord(const PlotRecordHeader& Header, const sondrel::PM_Record& r)
{
    using namespace pmupload;
    UploadWriter w(Length);
    w.header(Header);
    w.byte(44, "PowerMeterMode", r.MeterMode);
    w.byte(45, "PowerMeterUnit", r.MeterUnit);
    // Frequencies go from megahertz to hertz: 850.5 becomes 850500000.
    w.single(46, "StartFrequency", r.StartFrequency, 1000000);
    w.single(50, "StopFrequency", r.StopFrequency, 1000000);
    w.single(54, "CenterFreq", r.CenterFreq, 1000000);
    w.single(58, "FreqSpan", r.FreqSpan, 1000000);
    // The decoded record holds the status as text too, so it takes the same step from word to code
    // as the text road, and equal words give equal bytes.
    w.code(62, onOff(r.PowerOffsetStatus));
    w.single(63, "PowerOffset", r.PowerOffset, 1000);
    w.code(67, onOff(r.PowerRelativeStatus));
    w.single(68, "PowerRelative", r.PowerRelative, 1000);
    w.code(72, TextToAveraging(r.AveragingLevel));
    w.code(73, onOff(r.PowerZeroStatus));
    w.code(74, onOff(r.ExternalRefStatus));
    w.single(75, "ExternalRefFreq", r.ExternalRefFreq, 1000000);
    w.int16(79, TextToSignalStd(r.SignalStandard));
    w.int16(81, r.ChannelSelection);
    w.whole32(93, "GPSLatitude", r.GPSLatitude);
    w.whole32(97, "GPSLongitude", r.GPSLongitude);
    w.int16(101, r.GPSAltitude);
    w.code(103, TextToLinkType(r.SignalStandardLinkType));
    // No offset is added, so a reading of -12.345 gives -12345. Its four bytes, 138 to 141, end
    // the record.
    w.single(138, "PowerMeterReading", r.Reading, 1000);
    return w.take();
}

QByteArray UpLoadPMFromRaw(const QString& Path)
{
    using namespace pmupload;
    RawUploadWriter w(Length, Path);
    w.header();
    // Record position and width; each lies 13 bytes further on in the file.
    const std::pair<qint32, qint16> pieces[]
        = {{44, 1}, {45, 1}, {46, 4}, {50, 4}, {54, 4}, {58, 4}, {62, 1}, {63, 4}, {67, 1}, {68, 4}, {72, 1},
            {73, 1}, {74, 1}, {75, 4}, {79, 2}, {81, 2}, {93, 4}, {97, 4}, {101, 2}, {103, 1}, {138, 4}};
    for (const auto& [pos, width] : pieces)
        w.copy(pos, pos + RawBodyOffset, width);
    return w.take();
}

QByteArray UpLoadPMFromText(const QString& Path)
{
    using namespace pmupload;
    TextUploadWriter w(Length, Path);
    w.header(Kind, TextUploadWriter::Name::BaseName);
    const auto code = [&w](qint32 pos, quint8 value) { w.code(pos, value); };
    w.byte(44, QStringLiteral("Power Meter Mode:"));
    w.byte(45, QStringLiteral("Power Meter Unit:"));
    w.long32(46, QStringLiteral("Start Frequency:"), 1000000);
    w.long32(50, QStringLiteral("Stop Frequency:"), 1000000);
    w.long32(54, QStringLiteral("Center Freq:"), 1000000);
    w.long32(58, QStringLiteral("Freq Span:"), 1000000);
    code(62, onOff(w.value(QStringLiteral("Power Offset Status:"))));
    w.long32(63, QStringLiteral("Power Offset:"), 1000);
    code(67, onOff(w.value(QStringLiteral("Power Relative Status:"))));
    w.long32(68, QStringLiteral("Power Relative:"), 1000);
    code(72, TextToAveraging(w.value(QStringLiteral("RMS Averaging Level:"))));
    code(73, onOff(w.value(QStringLiteral("Power Zero Status:"))));
    code(74, onOff(w.value(QStringLiteral("External Ref Status:"))));
    w.long32(75, QStringLiteral("External Ref Freq:"), 1000000);
    w.put(79, 2, IntToBytes(TextToSignalStd(w.value(QStringLiteral("Signal Standard:")))));
    // The text may name the channel in words, so it is turned into a number first and then into
    // two bytes; the decoded record already holds the number.
    w.put(81, 2, IntToBytes(TextToChannel(w.value(QStringLiteral("Channel Selection:")))));
    w.long32(93, QStringLiteral("GPS Latitude:"));
    w.long32(97, QStringLiteral("GPS Longitude:"));
    w.int16(101, QStringLiteral("GPS Altitude:"));
    code(103, TextToLinkType(w.value(QStringLiteral("Signal Standard Link Type:"))));
    w.long32(138, QStringLiteral("Power Meter Reading:"), 1000);
    return w.take();
}

} // namespace DecodeMod
