/*
 * Turns the raw reply of a legacy instrument into element 0 of the public trace store: header
 * fields plus 130 positions, magnitudes and phases. The layout supplies byte positions, bit masks
 * and divisors, while family and firmware choose between variants. The steps must keep their
 * order, because later ones use what earlier ones left in the header or in members: the status
 * bits feed the dither and mode steps, the mode feeds point conversion and titles, and the
 * distance step feeds the points. Each step names itself to the DecodeRun before it reads
 * anything.
 */
#include "ByteArrayConversions.h"
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "TraceDecoders.h"

#include <QLocale>

#include <BigEndianFields.h>
#include <FirmwareVersion.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <TraceStore.h>
#include <cmath>

namespace KorvCapture {

namespace {

// Every trace has this many points, so a distance trace is divided into 129 intervals.
constexpr qint16 LegacyPoints = 130;

using namespace ByteArrayConversions;

// One decode of one reply. It holds references to the reply, the layout and the public header, so
// the first two must outlive it; Decode_Legacy_Trace uses it as a temporary inside a single call.
class LegacyDecode
{
public:
    LegacyDecode(qint16 family, const QByteArray& bytes, const Legacy_Trace_Layout& layout)
        : family_(family)
        , bytes_(bytes)
        , l_(layout)
        , h_(Public_Trace_Header[0])
        , fw_(firmware::leadingNumber(layout.Firmware))
    {
    }

    DecodeOutcome run()
    {
        return run_([this] {
            identity();
            markersAndScale();
            status();
            dither();
            mode();
            distances();
            points();
            titles();
            dielectric();
        });
    }

private:
    // A byte read directly: it must lie in the reply.
    quint8 byteAt(qint16 position) const
    {
        // Layout positions count from 1: position 1 is index 0, and position 0 is refused like one
        // past the end.
        if (position < 1 || position > bytes_.size()) {
            throw DecodeError(
                QStringLiteral("byte %1 lies outside the %2-byte reply").arg(position).arg(bytes_.size()));
        }
        return quint8(bytes_[position - 1]);
    }

    // These readers take the same positions counted from 1 and pass on an offset counted from 0.
    double u4(qint16 position) const { return Bytes4_To_Unsigned(bytes_, position - 1); }
    qint32 u2(qint16 position) const { return Bytes2_To_Unsigned(bytes_, position - 1); }
    bool threeOrFour() const { return family_ == 3 || family_ == 4; }
    bool fourMarkers() const { return family_ >= 2 && family_ <= 4; }

    void identity()
    {
        run_.step("identity");
        h_.InstrumentFamily = family_;
        h_.NumPoints = LegacyPoints;
        h_.TraceCount = 1;
        // Only families 3 and 4 have a date and time read; bytes that give no date or time leave
        // the text "0" in the header.
        if (threeOrFour()) {
            const auto date = Bytes_To_Date(bytes_, l_.Pos_Date - 1);
            h_.StampDate = date ? date->toString(QStringLiteral("M/d/yyyy")) : QStringLiteral("0");
            const auto time = Bytes_To_Time(bytes_, l_.Pos_Time - 1);
            h_.StampTime
                = time ? QLocale::c().toString(*time, QStringLiteral("h:mm:ss AP")) : QStringLiteral("0");
        }
        // Every domain byte other than 1 counts as 0, frequency, so later steps can rely on one of
        // two values.
        h_.MeasDomain = byteAt(l_.Pos_DomainByte) == 1 ? 1 : 0;
        h_.StartFrequency = u4(l_.Pos_StartFreq) / l_.FreqDivisor;
        h_.StopFrequency = u4(l_.Pos_StopFreq) / l_.FreqDivisor;
        h_.MinFreqStepSize = u4(l_.Pos_MinFreqStep) / l_.FreqDivisor;
        h_.FreqMultiplierToHz = l_.FreqMultiplier;
    }

    void markersAndScale()
    {
        run_.step("marker points");
        // These are the frequency positions of the markers; for a distance trace distances() later
        // overwrites markers 1 and 2 with their distance positions.
        h_.MarkerPoint1 = toInt16Field(u2(l_.Pos_MarkerPoint1), "marker point");
        h_.MarkerPoint2 = toInt16Field(u2(l_.Pos_MarkerPoint2), "marker point");
        if (fourMarkers()) {
            h_.MarkerPoint3 = toInt16Field(u2(l_.Pos_MarkerPoint3), "marker point");
            h_.MarkerPoint4 = toInt16Field(u2(l_.Pos_MarkerPoint4), "marker point");
        }
        run_.step("scale");
        // Signedness matters for scales below zero: the bit pattern FF38 reads as -200 in families
        // 2 and 4 but as 65336 in the others.
        const bool signedScale = family_ == 2 || family_ == 4;
        const auto read = [this, signedScale](qint16 position) {
            return signedScale ? double(Bytes2_To_Signed(bytes_, position - 1)) : double(u2(position));
        };
        // The undivided values are kept because titles() starts from them again when it orders,
        // negates and divides the scale ends.
        rawScaleMin_ = read(l_.Pos_ScaleMin);
        rawScaleMax_ = read(l_.Pos_ScaleMax);
        h_.ScaleMin = rawScaleMin_;
        h_.ScaleMax = rawScaleMax_;
        h_.LimitValue = read(l_.Pos_LimitValue);
    }

    void status()
    {
        run_.step("status");
        // Kept in a member because dither() and, for old firmware, mode() test further bits of the
        // same byte.
        s_ = byteAt(l_.Pos_StatusByte);
        h_.CalStatus = (s_ & l_.Mask_CalOn) ? -1 : 0;
        h_.LimitStatus = (s_ & l_.Mask_LimitOn) ? 3 : 0;
        h_.CalType = (family_ == 3 && (s_ & l_.Mask_Waveguide)) ? 1 : 0;
        h_.DtfType = h_.CalType;
        h_.MarkerOn1 = (s_ & l_.Mask_MarkerOn1) ? -1 : 0;
        h_.MarkerOn2 = (s_ & l_.Mask_MarkerOn2) ? -1 : 0;
        metres_ = s_ & l_.Mask_Metres;
        h_.DistanceUnit = metres_ ? 1 : 0;
        if (fourMarkers()) {
            h_.MarkerOn3 = (s_ & l_.Mask_MarkerOn3) ? -1 : 0;
            h_.MarkerOn4 = (s_ & l_.Mask_MarkerOn4) ? -1 : 0;
        }
        if (family_ == 3) {
            // Family 3 has its delta and dither bits in a second byte, which stays in t_ for
            // dither().
            t_ = byteAt(l_.Pos_ModeByte);
            h_.MarkerDeltaRef1 = 0;
            h_.MarkerDeltaRef2 = (t_ & l_.Mask_Delta2) ? 1 : 0;
            h_.MarkerDeltaRef3 = (t_ & l_.Mask_Delta3) ? 1 : 0;
            h_.MarkerDeltaRef4 = (t_ & l_.Mask_Delta4) ? 1 : 0;
        }
    }

    void dither()
    {
        run_.step("dither");
        const quint8 bits = family_ == 3 ? t_ : s_;
        // The sense is inverted: a set bit gives 0 and a clear bit 1. The cases below use it only
        // for certain firmware and otherwise store a fixed value, which is 1 for family 2 and -999
        // for the rest.
        const qint16 fromBit = (bits & l_.Mask_Dither) ? 0 : 1;
        const QString model = l_.Model.trimmed();
        qint16 dither = -999;
        switch (family_) {
        case 0:
            // The firmware limit depends on the model: at 3.05 an R908 uses its bit, while a model
            // other than R908 and R917 gets -999.
            dither = fw_ > ((model == u"R908" || model == u"R917") ? 3.02 : 3.07) ? fromBit : -999;
            break;
        case 1:
            // The bit counts above 4.02 up to 4.09 and again above 4.14: 4.05 and 4.20 use it,
            // 4.12 gives -999.
            dither = (fw_ <= 4.14 && (fw_ <= 4.02 || fw_ > 4.09)) ? -999 : fromBit;
            break;
        case 2:
            dither = fw_ > 5.05 ? fromBit : 1;
            break;
        case 3:
            dither = fw_ > 6.04 ? fromBit : -999;
            break;
        case 4:
            dither = fw_ > 5.05 ? fromBit : -999;
            break;
        default:
            break;
        }
        h_.DitherStatus = dither;
    }

    void mode()
    {
        run_.step("measurement mode");
        // Below firmware 3.0 the mode byte is not consulted: one status bit chooses between modes
        // 0 and 1, and the other fields get fixed values.
        if (fw_ < 3.0) {
            h_.DtfWindow = 0;
            h_.BiasTeeStatus = -999;
            h_.PowerOutputStatus = 0;
            h_.PowerOutput = -30.0;
            h_.MeasMode = (s_ & l_.Mask_ReturnLoss) ? 0 : 1;
            return;
        }
        const quint8 m = byteAt(family_ == 3 ? l_.Pos_ModeByteAlt : l_.Pos_ModeByte);
        qint16 mode = 0;
        if (family_ == 2 || family_ == 4) {
            // The upper four bits select the mode: 0x25 masks to 0x20 and gives 6. Patterns not
            // listed fall back to 0.
            const int high = m & 0xF0;
            mode = high == 0x00                  ? 1
                : high == 0x10                   ? 0
                : high == 0x20                   ? 6
                : (high == 0x30 || high == 0x40) ? 7
                                                 : 0;
        } else {
            // Only two bits count here, so 0x10 and 0x30 both give 0, and mode 7 cannot arise for
            // these families.
            const int bits = m & 0x30;
            mode = bits == 0x00 ? 1 : bits == 0x20 ? 6 : 0;
        }
        h_.DtfWindow = qint16(m & 3);
        if (family_ == 4) {
            // Set bits lower both values: with bit 4 set the status is 0 instead of -1, and with
            // bit 8 set the output is -30 instead of 6.
            h_.BiasTeeStatus = (m & 4) ? 0 : -1;
            h_.PowerOutputStatus = -1;
            h_.PowerOutput = (m & 8) ? -30.0 : 6.0;
        } else {
            h_.BiasTeeStatus = 0;
            h_.PowerOutputStatus = 0;
        }
        h_.MeasMode = mode;
    }

    void distances()
    {
        run_.step("distances");
        if (h_.MeasDomain == 1) {
            h_.StartDistance = u4(l_.Pos_StartDistance) / l_.DistanceDivisor;
            h_.StopDistance = u4(l_.Pos_StopDistance) / l_.DistanceDivisor;
            // Dividing by 129 puts the last point on the stop distance: 0 to 12.9 gives steps of
            // 0.1.
            distanceStep_ = (h_.StopDistance - h_.StartDistance) / (LegacyPoints - 1);
            h_.InsertionLoss = u4(l_.Pos_InsertionLoss);
            h_.MarkerPoint1 = toInt16Field(u2(l_.Pos_DistMarkerPoint1), "marker point");
            h_.MarkerPoint2 = toInt16Field(u2(l_.Pos_DistMarkerPoint2), "marker point");
            if (family_ == 2 || family_ == 3) {
                h_.MarkerPoint3 = toInt16Field(u2(l_.Pos_DistMarkerPoint3), "marker point");
                h_.MarkerPoint4 = toInt16Field(u2(l_.Pos_DistMarkerPoint4), "marker point");
            }
            if (family_ == 3) {
                h_.WaveguideCutoffFreq = u4(l_.Pos_WaveguideCutoff);
                h_.WaveguideInsertLoss = u4(l_.Pos_WaveguideLoss);
            }
        } else {
            h_.StartDistance = 0;
            h_.StopDistance = 0;
            h_.InsertionLoss = 0;
            h_.WaveguideCutoffFreq = 0;
            h_.WaveguideInsertLoss = 0;
        }
        // Shared by both branches, so the values above are still undivided. A zero divisor would
        // give infinity or NaN, which the finite() calls turn into a decode error.
        h_.InsertionLoss /= l_.LossDivisor;
        h_.WaveguideCutoffFreq /= l_.FreqDivisor;
        h_.WaveguideInsertLoss /= l_.LossDivisor;
        finite(h_.InsertionLoss, "insertion loss");
        finite(h_.WaveguideCutoffFreq, "waveguide cut-off");
        finite(h_.WaveguideInsertLoss, "waveguide loss");
        // The offset is held within the reply and at most the remaining bytes, up to four, are
        // taken, so a short reply yields a shorter or empty view instead of an invalid slice.
        const QByteArrayView velocity
            = QByteArrayView(bytes_).sliced(qBound(0, l_.Pos_PropVelocity - 1, int(bytes_.size())));
        h_.PropVelocity
            = SerialComm::Bytes4_To_Unsigned(velocity.first(qMin<qsizetype>(4, velocity.size()))) / 100000;
        // This flag is set here but not cleared, so the header has to be reset before a new trace
        // is decoded.
        if (h_.StartFrequency == h_.StopFrequency && h_.MeasDomain == 0) {
            h_.SingleFrequency = -1;
        }
    }

    static void finite(double value, const char* field)
    {
        if (!std::isfinite(value)) {
            throw DecodeError(QStringLiteral("the %1 has no finite value").arg(QLatin1String(field)));
        }
    }

    void points()
    {
        run_.step("points");
        // A point takes 8 bytes in families 2 and 4 and 4 bytes in the others, magnitude first and
        // phase in the second half. A raw magnitude of 1500 becomes 1.5, a raw phase of -450
        // becomes -45.
        const bool wide = family_ == 2 || family_ == 4;
        for (qint16 i = 0; i < LegacyPoints; ++i) {
            Public_Trace_Freq[0][i] = h_.MeasDomain == 1
                ? i * distanceStep_ + h_.StartDistance
                : KorvMath::SnapPointFrequency(
                    h_.StartFrequency, h_.StopFrequency, h_.MinFreqStepSize, LegacyPoints, i);
            const qsizetype p = l_.Pos_FirstPoint - 1;
            if (wide) {
                // Going through float first limits the raw value to single precision; 16777217,
                // for example, becomes 16777216 before the division.
                Public_Trace_Mag[0][i] = double(float(Bytes4_To_Signed(bytes_, p + 8 * i))) / 1000;
                Public_Trace_Phase[0][i] = double(float(Bytes4_To_Signed(bytes_, p + 8 * i + 4))) / 10;
            } else {
                Public_Trace_Mag[0][i] = double(Bytes2_To_Signed(bytes_, p + 4 * i)) / 1000;
                Public_Trace_Phase[0][i] = double(Bytes2_To_Signed(bytes_, p + 4 * i + 2)) / 10;
            }
            Public_Trace_Mag[0][i] = Cable_Point_Value(h_.MeasMode, Public_Trace_Mag[0][i]);
        }
    }

    void titles()
    {
        run_.step("titles");
        const double k = l_.ScaleDivisor;
        const bool distance = h_.MeasDomain == 1;
        // Distance traces in other modes leave here, with no titles set and the scale still
        // undivided.
        if (distance && h_.MeasMode != 0 && h_.MeasMode != 1) {
            return;
        }
        const QString unit
            = distance ? (metres_ ? QStringLiteral("Meter") : QStringLiteral("Feet")) : l_.FreqUnitName;
        const double start = distance ? h_.StartDistance : h_.StartFrequency;
        const double stop = distance ? h_.StopDistance : h_.StopFrequency;
        const QString range = text::formatLocalePicture(start, u"0.0##") + QStringLiteral(" - ")
            + text::formatLocalePicture(stop, u"0.0##") + QLatin1Char(' ') + unit;
        h_.XAxisTitle
            = (distance ? QStringLiteral("Distance (") : QStringLiteral("Frequency (")) + range + u')';
        h_.XUnit = distance ? (metres_ ? QStringLiteral("m") : QStringLiteral("ft")) : l_.FreqUnitName;
        h_.FreqUnit = l_.FreqUnitName;
        const bool vswr = h_.MeasMode == 1;
        h_.YUnits = vswr ? QStringLiteral("VSWR") : QStringLiteral("dB");
        h_.MeasUnit = vswr ? QString() : QStringLiteral("dB");
        // Indexed by MeasMode. mode() yields only 0, 1, 6 or 7, so the index stays within the
        // eight entries and never meets an empty one.
        const char* frequencyTitles[]
            = {"Return Loss", "VSWR", "", "", "", "", "Cable/Waveguide Loss", "Gain/Insertion Loss"};
        h_.MainTitle
            = distance ? QStringLiteral("Distance-to-fault") : QLatin1String(frequencyTitles[h_.MeasMode]);
        // Distance VSWR keeps the raw order, modes 0 and 6 negate and so exchange the two ends,
        // and the remaining cases exchange them without a sign change. With a divisor of 100, raw
        // ends 200 and 5400 in mode 0 become -54 and -2.
        if (distance && vswr) {
            h_.ScaleMin = rawScaleMin_ / k;
            h_.ScaleMax = rawScaleMax_ / k;
            h_.LimitValue /= k;
        } else if (h_.MeasMode == 0 || h_.MeasMode == 6) {
            h_.ScaleMin = -rawScaleMax_ / k;
            h_.ScaleMax = -rawScaleMin_ / k;
            h_.LimitValue = -h_.LimitValue / k;
        } else {
            h_.ScaleMin = rawScaleMax_ / k;
            h_.ScaleMax = rawScaleMin_ / k;
            h_.LimitValue /= k;
        }
        finite(h_.ScaleMin, "scale");
        finite(h_.ScaleMax, "scale");
        finite(h_.LimitValue, "limit");
    }

    // Only files carry this value; it is worked out as the instruments' software always did.
    void dielectric()
    {
        run_.step("dielectric constant");
        const double divisor = l_.DielectricDivisor;
        double value = (h_.MeasDomain == 1 ? u4(l_.Pos_InsertionLoss) : 1.0) / divisor;
        finite(value, "dielectric value");
        // A zero would make the division below yield infinity, so a tiny value takes its place.
        if (value == 0) {
            value = 0.000001;
        }
        // The divisor acts a second time here: a raw 8000 with divisor 100 gives 80, then 0.8, and
        // the constant is 1 / 0.64 = 1.5625.
        const double constant = 1 / std::pow(value / divisor, 2);
        finite(constant, "dielectric constant");
        h_.DielectricConstant = constant;
    }

    qint16 family_;
    const QByteArray& bytes_;
    const Legacy_Trace_Layout& l_;
    TraceHeader& h_;
    DecodeRun run_;
    double fw_;
    quint8 s_ = 0;
    // Filled by status() for family 3 alone and left at zero for the others.
    quint8 t_ = 0;
    bool metres_ = false;
    double distanceStep_ = 0;
    double rawScaleMin_ = 0;
    double rawScaleMax_ = 0;
};

} // namespace

DecodeOutcome Decode_Legacy_Trace(qint16 family, QByteArray& bytes, const Legacy_Trace_Layout& layout)
{
    return LegacyDecode(family, bytes, layout).run();
}

} // namespace KorvCapture
