/*
 * Builds the VNA upload record from one of three sources: a decoded record, a raw record file or a
 * text trace. The three share one layout, with the header at 1 to 43, settings from 44 and 8-byte
 * points from 315. The decoded and text builders encode field by field with the same positions and
 * scales, while the raw builder copies blocks of bytes. Each settles the record length before
 * creating its writer, because the buffer does not grow, and checks the point count before writing
 * points.
 */
#include "Numbers.h"
#include "ParamFields.h"
#include "TextFields.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"
#include "UploadWriter.h"

namespace DecodeMod {
namespace vnaupload {

// Room for 517 points: 314 bytes ahead of the first point plus 517 x 8 make 4450.
constexpr qint32 RawLength = 4450;
constexpr qint32 HeaderLengthDifference = 10;
constexpr qint32 MinHeaderLength = 207;
constexpr qint32 FirstPoint = 315;
constexpr qint32 PointSize = 8;
constexpr qint32 MaxPoints = sondrel::VnaPointCapacity;
// The largest count whose byte total fits the qint16 that copy takes: 4095 x 8 = 32760, while 4096
// x 8 = 32768 would not.
constexpr qint32 MaxRawPoints = 4095;

void checkPoints(qint32 points)
{
    // Bounds the count from above only; zero and negative counts pass, and the point loops then do
    // not run.
    if (points > MaxPoints)
        FailUpload(QStringLiteral("%1 points are more than the record's %2").arg(points).arg(MaxPoints));
}

} // namespace vnaupload

QByteArray UpLoadVNAFromRecord(const PlotRecordHeader& Header, const sondrel::VnaRecord& r)
{
    using namespace vnaupload;
    // A length of 207 gives a buffer of 197 bytes, the least in which the last settings field, at
    // 197, still starts. A shorter one would make that write fail on its position.
    if (Header.RecordLength < MinHeaderLength)
        FailUpload(
            QStringLiteral("a record length of %1 is too short for the settings").arg(Header.RecordLength));
    checkPoints(Header.DataPoints);
    UploadWriter w(Header.RecordLength - HeaderLengthDifference);
    w.header(Header);
    // The scale sets the largest value that fits: x 1000000 into 32 bits allows up to 4294.967295,
    // and anything that rounds higher ends the build with the field's name.
    w.single(44, "StartFrequency", r.StartFrequency, 1000000);
    w.single(48, "StopFrequency", r.StopFrequency, 1000000);
    w.single(52, "MinFreqStepSize", r.MinFreqStepSize, 1000000);
    w.single(56, "ScaleTop", r.ScaleTop, 1000);
    w.single(60, "ScaleBottom", r.ScaleBottom, 1000);
    for (int i = 0; i < 6; ++i)
        w.int16(64 + 2 * i, r.FreqMarker[i]);
    w.whole32(76, "SingleLimit", r.SingleLimit);
    for (int n = 0; n < 5; ++n) {
        const sondrel::VnaLimitSegment& seg = r.LimitSeg[n];
        // A segment takes 14 bytes (1 + 1 + 4 + 2 + 4 + 2), so the five start at 80, 94, 108, 122
        // and 136 and end at 149, just before StartDistance.
        const qint32 at = 80 + 14 * n;
        w.byte(at, "MultLimitSeg", seg.Segment);
        w.byte(at + 1, "MultLimitSegStatus", seg.Status);
        w.single(at + 2, "MultLimitStartX", seg.StartX);
        w.int16(at + 6, seg.StartY);
        w.single(at + 8, "MultLimitEndX", seg.EndX);
        w.int16(at + 12, seg.EndY);
    }
    w.single(150, "StartDistance", r.StartDistance);
    w.single(154, "StopDistance", r.StopDistance);
    for (int i = 0; i < 6; ++i)
        w.int16(158 + 2 * i, r.DistanceMarker[i]);
    w.single(170, "RelPropVelocity", r.RelPropVelocity, 100000);
    w.single(174, "CableLoss", r.CableLoss, 100000);
    w.single(178, "AveCableLoss", r.AveCableLoss, 1000);
    for (int i = 0; i < 5; ++i)
        w.byte(182 + i, "StatusByte", r.StatusByte[i]);
    w.int16(187, TextToSignalStd(r.SignalStandard));
    w.whole32(189, "GPSLatitude", r.GPSLatitude);
    w.whole32(193, "GPSLongitude", r.GPSLongitude);
    w.int16(197, r.GPSAltitude);
    // A record without points may end before 315; one that claims points must at least reach the
    // first.
    if (Header.DataPoints > 0 && FirstPoint > w.buffer().size())
        FailUpload(QStringLiteral("the points would start past the record's end"));
    for (qint32 i = 0; i < Header.DataPoints; ++i) {
        const qint32 at = FirstPoint + PointSize * i;
        // Stops at the buffer's end, since a write that starts past it would throw. Points that do
        // not fit are left out, though the header keeps the full count.
        if (at > w.buffer().size())
            break;
        w.single(at, "PointValue", r.Y[i], 10000);
        // The second value may start past the end even when the first did not, so it needs its own
        // check.
        if (at + 4 <= w.buffer().size())
            w.single(at + 4, "PointSecondValue", r.X[i], 10);
    }
    return w.take();
}

QByteArray UpLoadVNAFromRaw(const QString& Path)
{
    using namespace vnaupload;
    RawUploadWriter w(RawLength, Path);
    w.header();
    // Fills 44 to 214 from file positions 57 to 227, still 13 ahead of the record. Positions 215
    // to 314 keep their blanks.
    w.copy(44, 57, 171);
    // The count is read back from record positions 42 and 43, high byte first, so the header must
    // be copied before this. The quint8 casts keep a byte above 127 from turning negative: bytes 2
    // and 5 give 517.
    const qint32 points = quint8(w.buffer()[41]) * 256 + quint8(w.buffer()[42]);
    if (points > MaxRawPoints)
        FailUpload(QStringLiteral("a point count of %1 is beyond what the record can hold").arg(points));
    // The points lie 10 ahead of the record, not 13. Points past the buffer's end are dropped by
    // PutField, and those missing from the file become zeros.
    if (points > 0)
        w.copy(FirstPoint, 325, qint16(PointSize * points));
    return w.take();
}

QByteArray UpLoadVNAFromText(const QString& Path)
{
    using namespace vnaupload;
    // The file is read here for its point count, which the writer's length depends on, and again
    // by the writer itself.
    const QString text = ReadWholeFile(Path);
    const qint64 points
        = text::roundHalfEven(text::readNumber(GetTextValue(text, QStringLiteral("DataPoints:"))));
    checkPoints(qint32(points));
    // 100 points give 314 + 800 = 1114 bytes; a negative count is taken as none.
    TextUploadWriter w(FirstPoint - 1 + PointSize * qint32(std::max<qint64>(points, 0)), Path);
    w.header(TextToMode(w.value(QStringLiteral("Mode:"))), TextUploadWriter::Name::AsWritten);
    w.long32(44, QStringLiteral("Start Frequency:"), 1000000);
    w.long32(48, QStringLiteral("Stop Frequency:"), 1000000);
    w.long32(52, QStringLiteral("Min Freq Step Size:"), 1000000);
    w.long32(56, QStringLiteral("Scale Top:"), 1000);
    w.long32(60, QStringLiteral("Scale Bottom:"), 1000);
    for (int i = 0; i < 6; ++i)
        w.int16(64 + 2 * i, sondrel::NumberedKey("Freq Marker %1:", i + 1));
    w.long32(76, QStringLiteral("Single Limit:"));
    for (int n = 0; n < 5; ++n) {
        const qint32 at = 80 + 14 * n;
        w.byte(at, sondrel::NumberedKey("Mult Limit Seg %1:", n + 1));
        w.byte(at + 1, sondrel::NumberedKey("Mult Limit Seg Status %1:", n + 1));
        w.long32(at + 2, sondrel::NumberedKey("Mult Limit Start X %1:", n + 1));
        w.int16(at + 6, sondrel::NumberedKey("Mult Limit Start Y %1:", n + 1));
        w.long32(at + 8, sondrel::NumberedKey("Mult Limit End X %1:", n + 1));
        w.int16(at + 12, sondrel::NumberedKey("Mult Limit End Y %1:", n + 1));
    }
    w.long32(150, QStringLiteral("Start Distance:"));
    w.long32(154, QStringLiteral("Stop Distance:"));
    for (int i = 0; i < 6; ++i)
        w.int16(158 + 2 * i, sondrel::NumberedKey("Distance Marker %1:", i + 1));
    w.long32(170, QStringLiteral("Rel Prop Velocity:"), 100000);
    w.long32(174, QStringLiteral("Cable Loss:"), 100000);
    w.long32(178, QStringLiteral("Ave Cable Loss:"), 1000);
    for (int i = 0; i < 5; ++i)
        w.byte(182 + i, sondrel::NumberedKey("Status Byte %1:", i + 1));
    // Written with put because this writer's int16 expects a key, and here the text must first
    // become a code.
    w.put(187, 2, IntToBytes(TextToSignalStd(w.value(QStringLiteral("VNA Signal Std:")))));
    w.long32(189, QStringLiteral("GPS Latitude:"));
    w.long32(193, QStringLiteral("GPS Longitude:"));
    w.int16(197, QStringLiteral("GPS Altitude:"));
    for (qint32 i = 0; i < points; ++i) {
        QStringList values;
        // Point keys count from 0, unlike the numbered settings above, which start at 1.
        const QString key = QStringLiteral("Data point %1:").arg(i);
        // A point without a list in the text is skipped, and its 8 bytes stay blank; later points
        // keep their places.
        if (GetTextList(w.text(), key, values) != 1)
            continue;
        const qint32 at = FirstPoint + PointSize * i;
        w.named(key, [&] {
            // The empty label makes the encoder read the list item itself, and named supplies the
            // point's key for a failure.
            w.put(at, 4, TextToLongBytes(values[0], QString(), 10000, 0));
            w.put(at + 4, 4, TextToLongBytes(values[1], QString(), 10, 0));
        });
    }
    return w.take();
}

} // namespace DecodeMod
