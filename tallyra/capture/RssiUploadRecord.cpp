/*
 * Builds the byte record for sending an RSSI trace back, scaling header values and levels into
 * integers in the field order the record needs. The order of the out calls is the record layout,
 * so moving, adding or resizing one shifts what follows it. Encoding errors gather in the
 * UploadRecordBytes object and are looked at once, after the last point.
 */
#include "RssiUploadRecord.h"

#include "UploadExchange.h"
#include "UploadLevels.h"
#include "UploadRecordBytes.h"
#include "UploadRecordHeader.h"

#include <SaTraceLayout.h>
#include <cmath>

namespace KorvCapture {

namespace {

constexpr quint16 RssiLengthWord = 3402; // a record of 401 points
constexpr quint8 ModeRssi = 59;
constexpr int SpareBlanks = 84;

using ScaledDecimal::Decimal;

} // namespace

std::optional<QByteArray> RSSI_Upload_Record(const TraceHeader& trace, const QString& name,
    std::span<const double> levels, const GpsOffsetArray& latitudeOffsets,
    const GpsOffsetArray& longitudeOffsets)
{
    const qint16 points = trace.NumPoints;
    // The sign test comes first, so the cast to size_t only sees values from 0 up. Zero points
    // pass and give a record that ends after the blanks.
    if (points < 0 || points > GpsOffsetPoints || size_t(points) > levels.size()) {
        return std::nullopt;
    }
    const qint64 F = qint64(Upload_Layout.FreqDivisor);
    const qint64 L = qint64(Upload_Layout.LevelDivisor);
    UploadRecordBytes out;
    out.raw(UpLoadRecordHeader(UploadRecordKind::Rssi, RssiLengthWord, ModeRssi, trace, name));
    Set_Upload_Progress(5);
    out.u32(Decimal::of(trace.CenterFrequency).times(F));
    out.u32(Decimal::of(trace.ScaleMax).times(L).plus(LevelOffsetZero));
    // A tenth of the scale span, the reverse of the decoder's ten divisions: 0 down to -100 gives
    // 10, then times L.
    out.u32(Decimal::of(trace.ScaleMax).minus(Decimal::of(trace.ScaleMin)).shifted(-1).times(L));
    Set_Upload_Progress(10);
    out.u32(Decimal::of(trace.RBW).times(F));
    out.u32(Decimal::of(trace.VBW).times(F));
    Set_Upload_Progress(15);
    const bool traceMath = trace.DitherStatus != 0 && (trace.TraceMath == 1 || trace.TraceMath == 2);
    out.u8(traceMath ? trace.TraceMath : 0);
    out.u32(Decimal::of(trace.RefLevelOffset).times(1000).plus(LevelOffsetZero));
    out.u8(Decimal::of(trace.ExtRefFreq));
    out.u16(Decimal::of(trace.SignalStdIndex));
    out.u16(trace.RssiChannel);
    out.u32(trace.RssiMin);
    out.u32(trace.RssiMax);
    out.u32(trace.RssiDuration);
    out.u32(trace.RssiSetting);
    // Signed, because degrees can be negative; they are scaled by the frequency divisor F.
    out.s32(Decimal::of(trace.GpsLatitudeDeg).times(F));
    out.s32(Decimal::of(trace.GpsLongitudeDeg).times(F));
    out.u16(Decimal::of(trace.GpsAltitude));
    out.u8(Decimal::of(std::trunc(trace.RssiLinkType)));
    out.s32(trace.GpsLatitudeRaw);
    out.s32(trace.GpsLongitudeRaw);
    out.u16(trace.GpsAltitudeRaw);
    out.blanks(SpareBlanks);
    for (int i = 0; i < points; ++i) {
        // Adds back the reference offset that the decoder subtracted: -60 with an offset of 5 and
        // L of 1000 gives -55000 plus LevelOffsetZero.
        out.u32(Decimal::of(levels[size_t(i)])
                    .plus(Decimal::of(trace.RefLevelOffset))
                    .times(L)
                    .plus(LevelOffsetZero));
        out.u16(Decimal::of(latitudeOffsets.at(0, i)));
        out.u16(Decimal::of(longitudeOffsets.at(0, i)));
    }
    if (out.failed()) {
        return std::nullopt;
    }
    return out.bytes();
}

} // namespace KorvCapture
