/*
 * Decodes a tracking-generator reply into frequency, level and phase arrays of public trace 0,
 * with the layout supplying each field's position, bit mask and unit divisor. The work is one
 * callback run by Run_Record_Decode, and run.step names the stage before each group of reads.
 * Order matters: the point count fixes the frequency step, the step places the points, and the
 * marker points must be read before Marker_X turns them into frequencies. Optional fields that are
 * absent leave the header as it was, while the point data has to be there.
 */
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "TraceDecoders.h"

#include <Numbers.h>
#include <TraceStore.h>

namespace KorvCapture {

namespace {

// A transmission level: the instrument's 10000 - dB x 100.
double gainOf(double raw)
{
    // The scale runs downwards, so a larger raw value is a lower level: 10000 gives 0 dB, 12500
    // gives -25 dB and 9000 gives +10 dB.
    return (10000 - raw) / 100;
}

} // namespace

DecodeOutcome Decode_Transmission_Trace(qint16 family, QByteArray& reply, const CA_Trace_Layout& l)
{
    return Run_Record_Decode(
        reply, RecordFields::MissingByte::Fails, [&](const RecordFields& r, TraceHeader& h, DecodeRun& run) {
            run.step("identity");
            // The point offset is demanded before any header field is written, because the points
            // loop has no fallback for a layout without one.
            const qint64 first = RecordFields::required(l.Pos_FirstPoint, "first point");
            h.InstrumentFamily = family;
            h.MeasMode = 10;
            h.MeasDomain = 0;
            Read_Count_And_Stamp(r, l.Pos_NumPoints, l.Pos_Date, l.Pos_Time, h);
            if (const auto name = r.text(l.Pos_Designator, 16)) {
                h.Designator = *name;
            }
            // A count of 0 or 1 is replaced by 130, which also keeps the divisor n - 1 of the
            // frequency step above zero.
            if (h.NumPoints <= 1) {
                h.NumPoints = 130;
            }
            const qint16 n = h.NumPoints;

            run.step("frequencies");
            if (const auto v = r.u32(l.Pos_StartFreq)) {
                h.StartFrequency = *v / l.FreqDivisor;
            }
            if (const auto v = r.u32(l.Pos_StopFreq)) {
                h.StopFrequency = *v / l.FreqDivisor;
            }
            if (const auto v = r.u32(l.Pos_MinFreqStep)) {
                h.MinFreqStepSize = *v / l.FreqDivisor;
            }
            // The n points include both ends of the range, so they span n - 1 intervals: 130
            // points make 129 steps, and the last point lands on the stop frequency.
            const double step = (h.StopFrequency - h.StartFrequency) / (n - 1);

            run.step("scale and markers");
            // The raw scale ends stay optional here and are converted only in the titles step, so
            // an absent one never reaches gainOf.
            const auto scaleMax = r.u32(l.Pos_ScaleMax);
            const auto scaleMin = r.u32(l.Pos_ScaleMin);
            const qint16 positions[6] = {l.Pos_MarkerPoint1, l.Pos_MarkerPoint2, l.Pos_MarkerPoint3,
                l.Pos_MarkerPoint4, l.Pos_MarkerPoint5, l.Pos_MarkerPoint6};
            qint16* points[6] = {&h.MarkerPoint1, &h.MarkerPoint2, &h.MarkerPoint3, &h.MarkerPoint4,
                &h.MarkerPoint5, &h.MarkerPoint6};
            for (int k = 0; k < 6; ++k) {
                // An absent marker field leaves its header point untouched; a present one has to
                // pass the 16-bit conversion.
                if (const auto v = r.u16(positions[k])) {
                    *points[k] = toInt16Field(*v, "marker point");
                }
            }

            run.step("limit line");
            // The single limit lies where the same families' cable-and-antenna records keep it.
            const auto limit = r.u32(l.Pos_LimitValue > 0 ? l.Pos_LimitValue : l.Pos_LimitSegments);

            run.step("marker flags");
            const quint8 m = r.flags(l.Pos_MarkerOnByte);
            const qint16 onMasks[6] = {l.Mask_MarkerOn1, l.Mask_MarkerOn2, l.Mask_MarkerOn3, l.Mask_MarkerOn4,
                l.Mask_MarkerOn5, l.Mask_MarkerOn6};
            qint16* on[6]
                = {&h.MarkerOn1, &h.MarkerOn2, &h.MarkerOn3, &h.MarkerOn4, &h.MarkerOn5, &h.MarkerOn6};
            for (int k = 0; k < 6; ++k) {
                // Only set bits are written, as -1 for on; a clear bit leaves the header's value
                // alone.
                if (m & onMasks[k]) {
                    *on[k] = -1;
                }
            }
            const quint8 t = r.flags(l.Pos_DeltaByte);
            // Marker 1 has no delta mask in the layout, so its flag is set to 0 and the five masks
            // serve markers 2 to 6.
            h.MarkerDeltaRef1 = 0;
            const qint16 deltaMasks[5]
                = {l.Mask_Delta2, l.Mask_Delta3, l.Mask_Delta4, l.Mask_Delta5, l.Mask_Delta6};
            qint16* delta[5] = {&h.MarkerDeltaRef2, &h.MarkerDeltaRef3, &h.MarkerDeltaRef4,
                &h.MarkerDeltaRef5, &h.MarkerDeltaRef6};
            for (int k = 0; k < 5; ++k) {
                if (t & deltaMasks[k]) {
                    *delta[k] = 1;
                }
            }
            const quint8 s = r.flags(l.Pos_SettingsByte);
            if (s & l.Mask_LimitOn) {
                h.LimitStatus = 3;
            }
            // Calibration is written in both cases, unlike the limit status above, which changes
            // only when its bit is set.
            h.CalStatus = (s & l.Mask_CalOn) ? -1 : 0;

            run.step("points");
            for (qint32 i = 0; i < n; ++i) {
                // The index is checked before the three array writes that use it.
                Check_Point_Index(i);
                Public_Trace_Freq[0][i] = h.StartFrequency + i * step;
                // Levels are signed 4-byte values lying end to end, so point 2 starts 8 bytes
                // after the first. Taking value() without a test relies on MissingByte::Fails: a
                // truncated reply must not yield a made-up level.
                Public_Trace_Mag[0][i] = gainOf(r.s32(double(first + 4 * qint64(i))).value());
                Public_Trace_Phase[0][i] = 0;
            }

            run.step("marker values");
            // With equal ends the step is 0 and all points share one frequency, which this flag
            // records.
            if (h.StartFrequency == h.StopFrequency) {
                h.SingleFrequency = -1;
            }
            h.MarkerFreq1 = Marker_X(h.MarkerPoint1);
            h.MarkerFreq2 = Marker_X(h.MarkerPoint2);
            h.MarkerFreq3 = Marker_X(h.MarkerPoint3);
            h.MarkerFreq4 = Marker_X(h.MarkerPoint4);
            h.MarkerFreq5 = Marker_X(h.MarkerPoint5);
            h.MarkerFreq6 = Marker_X(h.MarkerPoint6);

            run.step("titles");
            h.YUnits = QStringLiteral("dB");
            h.XAxisTitle = QStringLiteral("Frequency (%1 - %2 %3)")
                               .arg(text::formatLocalePicture(h.StartFrequency, u"0.0##"),
                                   text::formatLocalePicture(h.StopFrequency, u"0.0##"), l.FreqUnitName);
            h.XUnit = l.FreqUnitName;
            // Plot Information and a saved file name the range's unit from this field.
            h.FreqUnit = l.FreqUnitName;
            h.MainTitle = QStringLiteral("Tracking Generator");
            h.MeasUnit = QStringLiteral("dB");
            if (scaleMax) {
                h.ScaleMax = gainOf(*scaleMax);
            }
            if (scaleMin) {
                h.ScaleMin = gainOf(*scaleMin);
            }
            if (limit) {
                h.LimitValue = gainOf(*limit);
            }
            h.SubTitle = h.Designator;
            h.FreqMultiplierToHz = float(l.FreqMultiplier);
            h.TraceCount = 1;
        });
}

} // namespace KorvCapture
