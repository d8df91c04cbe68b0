/*
 * Turns one raw power-meter record into trace header fields and into the texts of the reading
 * window. Both entry points pass Run_Record_Decode a lambda that fills the header first and ends
 * with fillWindow, which formats the labels from that header into the shared Power_Meter_Readout.
 * Order matters: the unit code must be set before the reading is converted, and the status codes
 * before the labels are chosen. Filling the window is not passive, since it may ask the instrument
 * for a signal-standard name and may read the power offset from the record again.
 */
#include "AmplitudeUnits.h"
#include "CaptureGlobals.h"
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "PowerMeterReadout.h"
#include "TraceDecoders.h"

#include <APIDeclares.h>
#include <GraphGlobals.h>
#include <Numbers.h>
#include <RequestSenders.h>
#include <TraceStore.h>

namespace KorvCapture {

namespace {

constexpr int ReadingPauseMs = 100;

enum class Meter
{
    Standard,
    HighAccuracy
};

// A field the record lacks leaves the header value as it was, so a default set earlier survives; a
// present one is stored after division, such as 1500 with divisor 1000 as 1.5.
void setIf(std::optional<double> value, double& field, double divisor = 1)
{
    if (value) {
        field = *value / divisor;
    }
}

// What both meters' records open with; a record without a reading is not a meter's.
void identity(const RecordFields& r, const SA_Trace_Layout& l, TraceHeader& h, qint16 family)
{
    // Called only for its exception: the position itself is not used here, but a layout without
    // one ends the decode before the identity is read.
    RecordFields::required(l.Pos_PowerReading, "reading");
    Read_Mode_Record_Identity(r, l, h, family);
}

// The reading in dBm x 1000, to two decimals, in watts where the unit code asks for them.
void reading(const RecordFields& r, const SA_Trace_Layout& l, TraceHeader& h)
{
    // The rounding to two decimals happens in dBm, before the conversion, so a value in watts
    // derives from the rounded figure. A raw -20500 becomes -20.5 dBm. With unit code 0
    // PowerReading is then replaced in place, and later code must treat it as watts.
    h.PowerReading = text::val(text::formatPicture(r.s32(l.Pos_PowerReading).value_or(0) / 1000, u"##0.##"));
    if (h.PowerMeterUnit == 0 && !Scale_dBm_To_Watts(h.PowerReading)) {
        throw DecodeError(QStringLiteral("the reading has no value in watts"));
    }
}

QString dbText(double value)
{
    return text::formatLocalePicture(value, u"##.00") + QStringLiteral(" dB");
}

// With the offset on, the record is read again as signed thousandths and the result replaces what
// the decoder stored: 1500 becomes 1.5 and shows as "1.50 dB". This also replaces the undivided
// 16-bit value the HIPM decoder puts there.
void offsetLabel(const RecordFields& r, const SA_Trace_Layout& l, TraceHeader& h, PowerMeterReadout& out)
{
    if (h.PowerOffsetStatus == 0) {
        out.lblPowerOffset = QStringLiteral("OFF");
        return;
    }
    setIf(r.s32(l.Pos_PowerOffset), h.PowerOffset, 1000);
    out.lblPowerOffset = dbText(h.PowerOffset);
}

void readingLabels(const RecordFields& r, const SA_Trace_Layout& l, TraceHeader& h, PowerMeterReadout& out)
{
    // Unit code 1 means dBm, or dB when relative; unit code 0 means watts, or percent when
    // relative. Any other pair of codes matches no branch, and the offset, unit and reading labels
    // then keep their previous text.
    const bool relative = h.PowerRelativeStatus == 1;
    if (h.PowerMeterUnit == 1 && (relative || h.PowerRelativeStatus == 0)) {
        offsetLabel(r, l, h, out);
        out.lblPMR = text::formatLocalePicture(h.PowerReading, u"#0.00")
            + (relative ? QStringLiteral(" dB") : QStringLiteral(" dBm"));
        out.lblUnits = relative ? QStringLiteral("dB") : QStringLiteral("dBm");
    } else if (h.PowerMeterUnit == 0 && h.PowerRelativeStatus == 0) {
        offsetLabel(r, l, h, out);
        out.lblUnits = QStringLiteral("Watt");
        out.lblPMR = text::formatLocalePicture(h.PowerReading, u"#0.00") + h.YUnits;
    } else if (h.PowerMeterUnit == 0 && relative) {
        offsetLabel(r, l, h, out);
        out.lblUnits = QStringLiteral("%");
        // The reference matters only when the zero status is not 0, because only then is it the
        // divisor. With zero status 0 the reading is simply multiplied by 100, so 0.5 shows as
        // "50.00%".
        if (h.PowerZeroStatus != 0 && h.PowerRelative == 0) {
            // A zero reference has no percentage.
            out.lblPMR = QStringLiteral("----");
        } else {
            const double percent
                = h.PowerZeroStatus == 0 ? h.PowerReading * 100 : h.PowerReading / h.PowerRelative;
            out.lblPMR = text::formatLocalePicture(percent, u"#0.00") + QStringLiteral("%");
        }
    }
}

void standardName(TraceHeader& h)
{
    const double number = h.SignalStdIndex;
    const qint16 family = h.InstrumentFamily;
    const bool queries
        = family == 17 || family == 19 || family == 22 || family == 23 || family == 25 || family == 26;
    // These cases keep whatever name the header already has, and nothing is sent to the
    // instrument.
    if (number == 0 || number == 65534 || !queries) {
        return;
    }
    // The reply is a global that the request fills, so it is emptied first; otherwise the name of
    // an earlier trace could be taken for this one. A number above 255, such as 300, sends no
    // request and therefore ends with an empty name.
    Standard_Name_Reply.clear();
    if (number >= 0 && number <= 255) {
        Signal_Std_Query_Index = quint16(number);
        SerialComm::Get_Standard_Name(Comm_Control, qint16(Signal_Std_Query_Index));
    }
    h.SignalStdName = Standard_Name_Reply;
}

// Must run after the header is complete, as nearly every label is formatted from it. Labels are
// written straight into the shared readout, so if a later step throws, those already set stay.
void fillWindow(const RecordFields& r, const SA_Trace_Layout& l, TraceHeader& h, DecodeRun& run)
{
    PowerMeterReadout& out = Power_Meter_Readout;
    run.step("reading window");
    out.lblPZS = h.PowerZeroStatus == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
    out.lblPRV = h.PowerRelativeStatus == 1 ? dbText(h.PowerRelative) : QStringLiteral("OFF");
    readingLabels(r, l, h, out);
    const int averaging = int(h.RmsAveraging);
    out.lblRMSAvg = averaging == 1 ? QStringLiteral("Low")
        : averaging == 2           ? QStringLiteral("Medium")
        : averaging == 3           ? QStringLiteral("High")
                                   : QStringLiteral("OFF");
    // The name query talks to the instrument, so it runs under a step name of its own, and the
    // window step is named again afterwards.
    run.step("signal-standard name");
    standardName(h);
    run.step("reading window");
    // Padded with zeros to eight digits: 1234 shows as "00001234".
    out.lblSNo = text::formatPicture(h.SerialNumber, u"00000000");
    h.Model = h.Model.trimmed();
    out.lblmodel = h.Model.trimmed();
    out.lblDate = h.StampDate.text();
    out.lblTime = h.StampTime.text();
    const auto mhz = [](double value, QStringView picture) {
        return text::formatLocalePicture(value, picture) + QStringLiteral(" MHz");
    };
    out.lblStartF = mhz(h.StartFrequency, u"##.00");
    out.lblStopF = mhz(h.StopFrequency, u"##.00");
    out.lblCenterF = mhz(h.CenterFrequency, u"##.00");
    out.lblSpan = mhz(h.FrequencySpan, u"##.000");
    out.lblSignalStd = h.SignalStdName;
    // 65534 stands for no channel here, just as standardName takes it for no standard.
    out.lblselectchan = h.Channel == 65534 ? QStringLiteral("----") : text::numberText(h.Channel);
    out.caption = h.Designator;
}

} // namespace

// Reads the meter whose record carries its own unit code and all four frequencies. Single bytes
// past the end of a short record read as 0 instead of failing the decode.
DecodeOutcome Decode_PowerMeter_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& l)
{
    return Run_Record_Decode(reply, RecordFields::MissingByte::ReadsZero,
        [&](const RecordFields& r, TraceHeader& h, DecodeRun& run) {
            run.step("identity");
            identity(r, l, h, family);
            // A stored factor of 0 counts as 1.
            if (const auto v = r.u16(l.Pos_FreqScaleFactor)) {
                h.FreqScaleFactor = *v == 0 ? 1 : *v;
            }
            setIf(r.u8(l.Pos_PowerMeterUnit), h.PowerMeterUnit);
            run.step("frequencies");
            // Any factor above 1 makes the frequencies ten times larger, whatever its size,
            // because the divisor shrinks to a tenth. With a FreqDivisor of 1000, a raw 5000 gives
            // 5 at factor 1 and 50 at factor 2.
            const double scale = h.FreqScaleFactor > 1 ? 10 : 1;
            setIf(r.u32(l.Pos_CenterFreq), h.CenterFrequency, l.FreqDivisor / scale);
            setIf(r.u32(l.Pos_FreqSpan), h.FrequencySpan, l.FreqDivisor / scale);
            setIf(r.u32(l.Pos_StartFreq), h.StartFrequency, l.FreqDivisor / scale);
            setIf(r.u32(l.Pos_StopFreq), h.StopFrequency, l.FreqDivisor / scale);
            run.step("settings");
            setIf(r.u8(l.Pos_PowerOffsetStatus), h.PowerOffsetStatus);
            // With the offset off, the record's offset value is ignored and the header keeps its
            // own.
            if (h.PowerOffsetStatus != 0) {
                setIf(r.s32(l.Pos_PowerOffset), h.PowerOffset, 1000);
            }
            setIf(r.u8(l.Pos_PowerRelativeStatus), h.PowerRelativeStatus);
            setIf(r.s32(l.Pos_PowerRelative), h.PowerRelative, 1000);
            setIf(r.u8(l.Pos_RmsAveraging), h.RmsAveraging);
            setIf(r.u8(l.Pos_PowerZeroStatus), h.PowerZeroStatus);
            setIf(r.u8(l.Pos_ExtRefStatus), h.ExtRefStatus);
            setIf(r.u8(l.Pos_ExtRefFreq), h.ExtRefFreq);
            setIf(r.u16(l.Pos_SignalStdIndex), h.SignalStdIndex);
            setIf(r.u16(l.Pos_Channel), h.Channel);
            APIDeclares::Wait_ms(ReadingPauseMs);
            run.step("reading");
            reading(r, l, h);
            fillWindow(r, l, h, run);
        });
}

// Differs from the other decoder in that the unit is fixed before reading() runs, so no conversion
// to watts takes place, and in that only the centre frequency is read. The start, stop and span
// labels therefore show what the header already held.
DecodeOutcome Decode_HIPM_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& l)
{
    return Run_Record_Decode(reply, RecordFields::MissingByte::ReadsZero,
        [&](const RecordFields& r, TraceHeader& h, DecodeRun& run) {
            run.step("identity");
            identity(r, l, h, family);
            // The record has no unit byte: its reading is in dBm.
            h.PowerMeterUnit = 1;
            setIf(r.u32(l.Pos_CenterFreq), h.CenterFrequency, l.FreqDivisor);
            run.step("reading");
            reading(r, l, h);
            run.step("settings");
            // The layout's mask entry serves as a byte position here, and the whole byte is stored
            // without testing single bits; Mask_LimitOn below is used the same way.
            setIf(r.u8(l.Mask_MaxHold), h.MaxHold);
            setIf(r.u8(l.Pos_PowerOffsetStatus), h.PowerOffsetStatus);
            setIf(r.u16(l.Pos_PowerOffset), h.PowerOffset);
            setIf(r.s32(l.Pos_PowerRelative), h.PowerRelative, 1000);
            setIf(r.u8(l.Pos_PowerRelativeStatus), h.PowerRelativeStatus);
            // Counterpart of setIf for 32-bit integer fields, which cannot bind to its double
            // reference.
            const auto setLong = [](std::optional<double> v, qint32& field) {
                if (v) {
                    field = qint32(*v);
                }
            };
            setLong(r.u16(l.Pos_HipmSetting1), h.HipmSetting1);
            setIf(r.u16(l.Pos_SignalStdIndex), h.SignalStdIndex);
            setIf(r.u8(l.Pos_PowerZeroStatus), h.PowerZeroStatus);
            if (const auto v = r.u8(l.Mask_LimitOn)) {
                h.HipmSetting6 = qint16(*v);
            }
            setLong(r.u16(l.Pos_HipmSetting2), h.HipmSetting2);
            setLong(r.u16(l.Pos_HipmSetting3), h.HipmSetting3);
            setLong(r.u8(l.Pos_HipmSetting4), h.HipmSetting4);
            setLong(r.u8(l.Pos_HipmSetting5), h.HipmSetting5);
            run.step("GPS");
            // The raw signed value goes to the setter unscaled, and an absent position skips the
            // call altogether.
            if (const auto v = r.s32(l.Pos_GpsLatitude)) {
                Set_Gps_Latitude(h, *v);
            }
            if (const auto v = r.s32(l.Pos_GpsLongitude)) {
                Set_Gps_Longitude(h, *v);
            }
            setIf(r.u16(l.Pos_GpsAltitude), h.GpsAltitude);
            APIDeclares::Wait_ms(ReadingPauseMs);
            setLong(r.u8(l.Pos_HipmStatus), h.HipmStatus);
            fillWindow(r, l, h, run);
        });
}

} // namespace KorvCapture
