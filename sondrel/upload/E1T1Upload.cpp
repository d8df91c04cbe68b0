/*
 * Builds the 737-byte upload record that E1 and T1 traces share, from a decoded record, a raw file
 * or a text trace. Two tables pair a position with a text key and a record member, so the record
 * and text routes take the coded settings and the counters from the same rows; the other fields
 * are written out in each route and have to be kept in step by hand. These two routes go through
 * the coded settings twice, before and after the histogram. The raw route copies the body in one
 * block and uses neither table.
 */
#include "E1T1Vocabulary.h"
#include "Numbers.h"
#include "TextFields.h"
#include "UploadBuilders.h"
#include "UploadWriter.h"

namespace DecodeMod {
namespace e1t1upload {

constexpr qint32 Length = 737;
constexpr quint8 E1Kind = 112;
// Only the text route chooses between the two kinds; the record route writes the header it is
// given.
constexpr quint8 T1Kind = 96;
// Also divides CodedSettings into the rows written before the histogram and those written after
// it. No row stands at 143 itself, so the two passes together cover each row once.
constexpr qint32 FirstBin = 143;
// One byte of error flags and a four-byte count; the run from 143 to 642 has room for 100 bins.
constexpr qint32 BinSize = 5;
// Added after the value is multiplied by 10, so -35 becomes 0 and -12.5 becomes 225.
constexpr qint32 VppOffset = 350;

// The settings the record holds as texts, at 44 to 56 and 63 to 68, with their code functions.
using TextToCode = quint8 (*)(const QString&);
// One row serves two routes: the record route reads the member through field, the text route looks
// the value up by key, and both pass the text they get to code.
struct CodedSetting
{
    qint32 pos;
    const char* key;
    TextToCode code;
    QString sondrel::E1T1_Record::*field;
};
// Loop code and loop type, at 50 and 51, are written apart: the record holds them as numbers,
// while a text trace holds texts that need converting. The last two rows lie behind the histogram.
const CodedSetting CodedSettings[] = {
    {44, "Receive Input:", TextToReceiveInput, &sondrel::E1T1_Record::ReceiveInput},
    {45, "Framing Mode:", TextToFramingMode, &sondrel::E1T1_Record::FramingMode},
    {46, "Line Coding:", TextToLineCoding, &sondrel::E1T1_Record::LineCoding},
    {47, "Tx Level:", TextToTxLevel, &sondrel::E1T1_Record::TxLevel},
    {48, "Clock Source:", TextToClockSource, &sondrel::E1T1_Record::ClockSource},
    {49, "Error Insert Type:", TextToErrorInsertType, &sondrel::E1T1_Record::ErrorInsertType},
    {52, "CRC Method:", TextToCRCMethod, &sondrel::E1T1_Record::CRCMethod},
    {53, "Display Type:", TextToE1T1DisplayType, &sondrel::E1T1_Record::DisplayType},
    {54, "Impedance:", TextToImpedance, &sondrel::E1T1_Record::Impedance},
    {55, "Pattern:", TextToPattern, &sondrel::E1T1_Record::Pattern},
    {56, "Pattern Invert Status:", TextToPatternInvert, &sondrel::E1T1_Record::PatternInvertStatus},
    {63, "Measurement Duration:", TextToMeasDuration, &sondrel::E1T1_Record::MeasurementDuration},
    {64, "Histogram Resolution:", TextToHistResolution, &sondrel::E1T1_Record::HistogramResolution},
    {65, "Frame Sync Status:", TextToSyncStatus, &sondrel::E1T1_Record::FrameSyncStatus},
    {66, "Pattern Sync Status:", TextToSyncStatus, &sondrel::E1T1_Record::PatternSyncStatus},
    {67, "Carrier Status:", TextToSyncStatus, &sondrel::E1T1_Record::CarrierStatus},
    {68, "Rx Alarms:", TextToRxAlarms, &sondrel::E1T1_Record::RxAlarms},
    {672, "VPP Rx Config:", TextToVppRxConfig, &sondrel::E1T1_Record::VppRxConfig},
    {673, "VPP Impedance:", TextToVppImpedance, &sondrel::E1T1_Record::VppImpedance},
};

// The counters at 69 to 104, 32-bit integers of the record.
struct Counter
{
    qint32 pos;
    // Looked up in a text trace, and passed to the writer as the field's name in the record route.
    const char* key;
    qint32 sondrel::E1T1_Record::*field;
};
// Nine four-byte counters without gaps, so they end at 104, just before the texts.
const Counter Counters[] = {
    {69, "BPV Error Count:", &sondrel::E1T1_Record::BPVErrorCount},
    {73, "CRC Error Count:", &sondrel::E1T1_Record::CRCErrorCount},
    {77, "Frame Error Count:", &sondrel::E1T1_Record::FrameErrorCount},
    {81, "LOF Error Count:", &sondrel::E1T1_Record::LOFErrorCount},
    {85, "E_Bit Error Count:", &sondrel::E1T1_Record::EBitErrorCount},
    {89, "Errored Seconds:", &sondrel::E1T1_Record::ErroredSeconds},
    {93, "Bit Count:", &sondrel::E1T1_Record::BitCount},
    {97, "Bit Errors:", &sondrel::E1T1_Record::BitErrors},
    {101, "User Defined Pattern:", &sondrel::E1T1_Record::UserDefinedPattern},
};

// Bins count from 1 in the text and from 0 in the record, so Histogram[0] goes with "Data(1):".
// The closing bracket keeps bin 1 from matching "Data(10):".
QString histogramKey(int bin)
{
    return QStringLiteral("Data(%1):").arg(bin);
}

qint32 vppAdd(bool scaling)
{
    return scaling ? VppOffset : 0;
}

} // namespace e1t1upload

QByteArray UpLoadE1T1FromRecord(const PlotRecordHeader& Header, const sondrel::E1T1_Record& r)
{
    using namespace e1t1upload;
    UploadWriter w(Length);
    w.header(Header);
    for (const CodedSetting& setting : CodedSettings) {
        if (setting.pos < FirstBin)
            w.code(setting.pos, setting.code(r.*setting.field));
    }
    w.byte(50, "LoopCode", r.LoopCode);
    w.byte(51, "LoopType", r.LoopType);
    w.int16(57, r.InsertBitError);
    w.int16(59, r.InsertBPVError);
    w.int16(61, r.InsertFrameError);
    for (const Counter& counter : Counters)
        w.whole32(counter.pos, counter.key, r.*counter.field);
    // The 38 bytes are exactly those of the four texts, 8 + 11 + 11 + 8. Clearing must come first,
    // or it would wipe them.
    w.zeros(105, 38);
    w.chars(105, 8, TrimNulls(r.MeasurementStartTime));
    w.chars(113, 11, PadLeftToLength(r.MeasurementStopTime));
    w.chars(124, 11, TrimNulls(r.ElapsedTime));
    w.chars(135, 8, TrimNulls(r.BitErrorRate));
    for (int i = 0; i < sondrel::E1T1HistogramLength; ++i) {
        w.byte(FirstBin + BinSize * i, "HistogramCode", r.Histogram[i].ErrorFlags);
        w.whole32(FirstBin + 1 + BinSize * i, "HistogramCount", r.Histogram[i].Count);
    }
    w.scaled16(643, "VppDbdsx", r.VppValue, 10, vppAdd(r.VppScaling != 0));
    w.single(645, "T1E1ReceiveFreq", r.ReceiveFrequency, 1000000);
    w.whole32(649, "GPSLatitude", r.GPSLatitude);
    w.whole32(653, "GPSLongitude", r.GPSLongitude);
    w.int16(657, r.GPSAltitude);
    w.byte(659, "DS0E0ChannelInsertState", r.DS0ChannelInsertState);
    w.byte(660, "DS0E0ChannelNumber", r.DS0ChannelNumber);
    w.int16(661, r.DS0AudioMonitorVolume);
    w.scaled16(663, "DS0E0SendLevel", r.DS0SendLevel, 1, 30);
    w.int16(665, r.DS0SendFrequency);
    // The offset 401 puts -40.1 at 0; a level of -20 becomes 201.
    w.scaled16(667, "DS0E0ReceiveLevel", r.DS0ReceiveLevel, 10, 401);
    w.int16(669, r.DS0ReceiveFrequency);
    w.byte(671, "VppScaling", r.VppScaling);
    for (const CodedSetting& setting : CodedSettings) {
        if (setting.pos > FirstBin)
            w.code(setting.pos, setting.code(r.*setting.field));
    }
    w.zeros(674, 64);
    return w.take();
}

QByteArray UpLoadE1T1FromRaw(const QString& Path)
{
    RawUploadWriter w(e1t1upload::Length, Path);
    w.header();
    // Moves the whole body, histogram included, from 57 in the file to 44 in the record, up to its
    // last byte, 737.
    w.copy(44, 57, 694);
    return w.take();
}

QByteArray UpLoadE1T1FromText(const QString& Path)
{
    using namespace e1t1upload;
    TextUploadWriter w(Length, Path);
    // Any mode text that does not start with E1 counts as T1.
    const quint8 kind = w.value(QStringLiteral("Mode:")).startsWith(u"E1") ? E1Kind : T1Kind;
    w.header(kind, TextUploadWriter::Name::BaseName);
    const auto code = [&w](const CodedSetting& setting) {
        w.code(setting.pos, setting.code(w.value(QLatin1StringView(setting.key))));
    };
    for (const CodedSetting& setting : CodedSettings) {
        if (setting.pos < FirstBin)
            code(setting);
    }
    w.code(50, TextToLoopCode(w.value(QStringLiteral("Loop Code:"))));
    w.code(51, TextToLoopType(w.value(QStringLiteral("Loop Type:"))));
    const std::pair<qint32, const char*> inserts[]
        = {{57, "Insert Bit Error:"}, {59, "Insert BPV Error:"}, {61, "Insert Frame Error:"}};
    for (const auto& insert : inserts) {
        const QString key = QLatin1StringView(insert.second).toString();
        const std::optional<double> number = text::parseNumber(w.value(key));
        // A text that is no number fails the upload instead of being sent as 0.
        if (!number)
            FailUpload(key + QStringLiteral(" holds no number"));
        const qint32 pos = insert.first;
        w.named(key, [&] { w.put(pos, 2, ScaledIntBytes(*number, 1, 0)); });
    }
    for (const Counter& counter : Counters)
        w.long32(counter.pos, QLatin1StringView(counter.key));
    w.chars(105, 8, QStringLiteral("Measurement Start Time:"));
    w.chars(113, 11, QStringLiteral("Measurement Stop Time:"));
    w.chars(124, 11, QStringLiteral("Elapsed Time:"));
    w.chars(135, 8, QStringLiteral("Bit Error Rate:"));
    for (int i = 0; i < sondrel::E1T1HistogramLength; ++i) {
        QStringList values;
        const QString key = histogramKey(i + 1);
        const qint32 last = GetTextList(w.text(), key, values);
        if (!w.text().contains(key))
            FailUpload(key + QStringLiteral(" is missing"));
        // 1 is the index of the last value, so exactly two are wanted. A bin whose line holds
        // another number of values is skipped, while a bin with no line at all fails the upload.
        if (last != 1)
            continue;
        w.named(key, [&] {
            w.put(FirstBin + BinSize * i, 1, TextToByte(values[0], QString()));
            w.put(FirstBin + 1 + BinSize * i, 4, TextToLongBytes(values[1], QString(), 1, 0));
        });
    }
    // Needed before the value at 643, although its own byte comes later, at 671: 12.5 is stored as
    // 475 with scaling on and as 125 with it off.
    const bool scaling = text::readNumber(w.value(QStringLiteral("VPP Scaling:"))) != 0;
    w.int16(643, QStringLiteral("VPP/dBdsx:"), 10, vppAdd(scaling));
    w.long32(645, QStringLiteral("T1E1 Receive Freq:"), 1000000);
    w.long32(649, QStringLiteral("GPS Latitude:"));
    w.long32(653, QStringLiteral("GPS Longitude:"));
    w.int16(657, QStringLiteral("GPS Altitude:"));
    w.byte(659, QStringLiteral("DS0/E0 Channel Insert State:"));
    w.byte(660, QStringLiteral("DS0/E0 Channel Number:"));
    w.int16(661, QStringLiteral("DS0/E0 Audio Monitor Volume:"));
    w.int16(663, QStringLiteral("DS0/E0 Send Level:"), 1, 30);
    w.int16(665, QStringLiteral("DS0/E0 Send Frequency:"));
    w.int16(667, QStringLiteral("DS0/E0 Receive Level:"), 10, 401);
    w.int16(669, QStringLiteral("DS0/E0 Receive Frequency:"));
    w.byte(671, QStringLiteral("VPP Scaling:"));
    for (const CodedSetting& setting : CodedSettings) {
        if (setting.pos > FirstBin)
            code(setting);
    }
    w.zeros(674, 64);
    return w.take();
}

} // namespace DecodeMod
