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

} // namespace

std::optional<QByteArray> RSSI_Upload_Record(const TraceHeader& trace, const QString& name,
    std::span<const double> levels, const GpsOffsetArray& latitudeOffsets,
    const GpsOffsetArray& longitudeOffsets)
{
    const qint16 points = trace.NumPoints;
    if (points < 0 || points > GpsOffsetPoints || size_t(points) > levels.size()) {
        return std::nullopt;
    }
    const double F = Upload_Layout.FreqDivisor;
    const double L = Upload_Layout.LevelDivisor;
    UploadRecordBytes out;
    out.raw(UpLoadRecordHeader(UploadRecordKind::Rssi, RssiLengthWord, ModeRssi, trace, name));
    Set_Upload_Progress(5);
    out.u32(trace.CenterFrequency * F);
    out.u32(trace.ScaleMax * L + LevelOffsetZero);
    out.u32((trace.ScaleMax - trace.ScaleMin) / 10 * L);
    Set_Upload_Progress(10);
    out.u32(trace.RBW * F);
    out.u32(trace.VBW * F);
    Set_Upload_Progress(15);
    const bool traceMath = trace.DitherStatus != 0 && (trace.TraceMath == 1 || trace.TraceMath == 2);
    out.u8(traceMath ? trace.TraceMath : 0);
    out.u32(trace.RefLevelOffset * 1000 + LevelOffsetZero);
    out.u8(trace.ExtRefFreq);
    out.u16(trace.SignalStdIndex);
    out.u16(trace.RssiChannel);
    out.u32(trace.RssiMin);
    out.u32(trace.RssiMax);
    out.u32(trace.RssiDuration);
    out.u32(trace.RssiSetting);
    out.s32(trace.GpsLatitudeDeg * F);
    out.s32(trace.GpsLongitudeDeg * F);
    out.u16(trace.GpsAltitude);
    out.u8(std::trunc(trace.RssiLinkType));
    out.s32(trace.GpsLatitudeRaw);
    out.s32(trace.GpsLongitudeRaw);
    out.u16(trace.GpsAltitudeRaw);
    out.blanks(SpareBlanks);
    for (int i = 0; i < points; ++i) {
        out.u32((levels[size_t(i)] + trace.RefLevelOffset) * L + LevelOffsetZero);
        out.u16(latitudeOffsets.at(0, i));
        out.u16(longitudeOffsets.at(0, i));
    }
    if (out.failed()) {
        return std::nullopt;
    }
    return out.bytes();
}

} // namespace KorvCapture
