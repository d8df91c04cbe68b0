/*
 * Builds the text report on the shown trace: key and value pairs split by a tab, one pair to a
 * CRLF line. TraceInfo writes the header lines, adds the lines of the record that belongs to the
 * trace kind, and ends with the text of GPSLocation, which can also be called alone. The state is
 * only read. The kind lines are chosen by Record_Header.Kind and the position by Trace_Mode, so
 * the two have to agree for the report to describe one trace.
 */
#include "Numbers.h"
#include "PlotCore.h"
#include "SettingVocabulary.h"
#include "TraceKinds.h"

#include <cstdlib>

namespace sondrel {
namespace plottraceinfo {

const QString LineEnd = QStringLiteral("\r\n");
constexpr qint32 NoPosition = -1;

// Position fields copied out of a record, so that one test and one formatter serve all the record
// types. The default values mean no position.
struct GpsFields
{
    qint32 latitude = NoPosition;
    qint32 longitude = NoPosition;
    qint16 altitude = -1;
    // The high-accuracy meter writes 0 and 0 for no position, as its panel reads them.
    bool zeroMeansNone = false;

    // Both coordinates have to hold the marker value: latitude -1 with longitude 5000000 still
    // counts as a position. Altitude takes no part in the test.
    bool absent() const
    {
        return (latitude == NoPosition && longitude == NoPosition)
            || (zeroMeansNone && latitude == 0 && longitude == 0);
    }
};

// Fits a record type that has the three GPS fields under these names. The braces fill GpsFields by
// position, so the order of its members must not change without this line.
template<typename Record> GpsFields gpsOf(const Record& record, bool zeroMeansNone = false)
{
    return {record.GPSLatitude, record.GPSLongitude, record.GPSAltitude, zeroMeansNone};
}

GpsFields gpsFieldsOfMode(const PlotState& state)
{
    switch (state.Trace_Mode) {
    case 0:
    case 1:
    case 2:
    case 7:
    case 16:
    case 17:
        return gpsOf(state.VNA_Record);
    case 48:
        return gpsOf(state.SPA_Record);
    case 57:
        return gpsOf(state.CS_Record);
    // Every kind whose record holds a position gives it, as its panel shows it: the power
    // monitor, the spectrogram loaded from its file and the GPS tester too.
    case 64:
    case 65:
        return gpsOf(state.PM_Record);
    case 67:
        return gpsOf(state.HIPM_Record, true);
    case 87:
    case 89:
        return gpsOf(state.Spectro_Record);
    case 148:
        return gpsOf(state.GPST_Record);
    case 96:
    case 112:
        return gpsOf(state.E1T1_Record);
    case 144:
        return gpsOf(state.CDMA_Record);
    case 145:
        return gpsOf(state.GSM_Record);
    case 146:
        return gpsOf(state.EvDO_Record);
    // A mode without a case, such as 147 or the initial -1, gives the default fields, which
    // GPSLocation prints as N/A.
    default:
        return {};
    }
}

// "N33° 51.234'": the hemisphere letter, whole degrees and minutes of degrees × 1000000 +
// minutes × 10000.
QString coordinateText(qint32 value, QChar positive, QChar negative)
{
    // Widened to 64 bits first, since the lowest qint32 has no positive counterpart in 32 bits.
    // Worked through, -33512340 gives the negative letter, 33512340 / 1000000 = 33 degrees and the
    // remainder 512340 / 10000 = 51.234 minutes; a value of 0 takes the positive letter.
    const qint64 absolute = std::llabs(qint64(value));
    return QString(value >= 0 ? positive : negative)
        + text::formatLocalePicture(double(absolute / 1000000), u"#0") + QStringLiteral("\u00B0 ")
        + text::formatLocalePicture(double(absolute % 1000000) / 10000.0, u"#0.000") + u'\'';
}

QString line(const QString& key, const QString& value)
{
    return key + u'\t' + value;
}

QString mhz(float value)
{
    return text::formatLocalePicture(value, u"#0.000 MHz");
}

QString dbm(float value)
{
    return text::formatLocalePicture(value, u"#0.00 dBm");
}

// Bit 0 is the only one read, so a status byte with other bits set can be passed whole.
QString polarity(quint8 flags)
{
    return (flags & 1) != 0 ? QStringLiteral("Rising Edge") : QStringLiteral("Falling Edge");
}

QStringList evdoLines(const EvdoRecord& r)
{
    const quint8 flags = r.EvDO_Flags;
    // Flag value 8 replaces both Rho Overall values and the EVM by Idle, while 16 alone does so
    // just for Rho Overall 2.
    const bool idle = (flags & 8) != 0;
    const bool untriggered = r.SearchMode == 4;
    QString modulation = DecodeMod::DataModulationToText(r.MeasuredDataModulation);
    // A nonzero setting marks the modulation as manual and keeps the measured one inside the
    // brackets.
    if (r.DataModulation != 0)
        modulation = QStringLiteral("Manual (") + modulation + u')';
    QString pnOffset = text::formatLocalePicture(r.PNOffset, u"#0.0");
    // Search mode 4 replaces the number, and further down Tau as well; modes 1 and 3 replace only
    // the offset, and other modes keep the number.
    if (untriggered)
        pnOffset = QStringLiteral("Untriggererd");
    else if (r.SearchMode == 1 || r.SearchMode == 3)
        pnOffset = QStringLiteral("Manual");
    // No centre frequency gives no ppm figure.
    const QString ppm = r.CenterFrequency == 0.0f
        ? QStringLiteral("--- ppm)")
        : text::formatLocalePicture(r.FrequencyError / r.CenterFrequency, u"#0.00 ppm)");
    // The Frequency Error value is made of two pieces: the first opens the bracket and ppm closes
    // it. Hz divided by MHz is already parts per million, so 190 Hz at 1900 MHz reads 0.10 ppm.
    return {
        line(QStringLiteral("Display Type:"), DecodeMod::EvDODisplayTypeToText(r.DisplayType)),
        line(QStringLiteral("Trigger Polarity:"), polarity(flags)),
        line(QStringLiteral("Pilot/MAC Power:"), dbm(r.PilotMACPowerAverage)),
        line(QStringLiteral("Pilot Power:"), dbm(r.PilotPowerAverage)),
        line(QStringLiteral("Active Data:"), dbm(r.DataPowerAverage)),
        line(QStringLiteral("Channel Power (rms):"), dbm(r.ChannelPowerRMS)),
        line(QStringLiteral("Frequency Error:"),
            text::formatLocalePicture(r.FrequencyError, u"#0 Hz (") + ppm),
        line(QStringLiteral("Data Modulation:"), modulation),
        line(QStringLiteral("PN Offset:"), pnOffset),
        line(QStringLiteral("Tau (us):"),
            untriggered ? QStringLiteral("Untriggererd") : text::formatLocalePicture(r.Tau, u"#0.0")),
        line(QStringLiteral("Rho Pilot:"), text::formatLocalePicture(r.RhoPilot, u"#0.000")),
        line(QStringLiteral("Rho Overall 1:"),
            idle ? QStringLiteral("Idle") : text::formatLocalePicture(r.RhoOverall1, u"#0.000")),
        line(QStringLiteral("Rho Overall 2:"),
            (flags & (8 | 16)) != 0 ? QStringLiteral("Idle")
                                    : text::formatLocalePicture(r.RhoOverall2, u"#0.000")),
        line(QStringLiteral("Overall EVM:"),
            idle ? QStringLiteral("Idle") : text::formatLocalePicture(r.EVM, u"#0.0") + u'%'),
        line(QStringLiteral("Carrier FT:"), text::formatLocalePicture(r.CarrierFeedthrough, u"#0.0 dB")),
    };
}

QStringList frequencyLines(float start, float stop)
{
    return {line(QStringLiteral("Start Frequency:"), mhz(start)),
        line(QStringLiteral("Stop Frequency:"), mhz(stop))};
}

QStringList spanLines(float start, float stop, float center, float span)
{
    return frequencyLines(start, stop)
        + QStringList {line(QStringLiteral("Center Frequency:"), mhz(center)),
            line(QStringLiteral("Frequency Span:"), mhz(span))};
}

QString powerLine(float reading)
{
    return line(QStringLiteral("Power:"), text::formatLocalePicture(reading, u"#0.000 dB"));
}

QStringList kindLines(const PlotState& s)
{
    // Kinds without a case, such as 57 or 148, return an empty list, so the report goes from the
    // header block straight to the position.
    switch (s.Record_Header.Kind) {
    case 0:
    case 1:
    case 2:
    case 16:
    case 17:
        return frequencyLines(s.VNA_Record.StartFrequency, s.VNA_Record.StopFrequency);
    case 48:
        return spanLines(s.SPA_Record.StartFrequency, s.SPA_Record.StopFrequency,
            s.SPA_Record.CenterFrequency, s.SPA_Record.FrequencySpan);
    case 145:
        return {
            line(QStringLiteral("Display Type:"), DecodeMod::GSMDisplayTypeToText(s.GSM_Record.DisplayType))};
    case 144:
        return {line(QStringLiteral("Display Type:"),
                    DecodeMod::CDMADisplayTypeToText(s.CDMA_Record.DisplayType)),
            line(QStringLiteral("Trigger Polarity:"), polarity(s.CDMA_Record.StatusByte1))};
    case 146:
        return evdoLines(s.EvDO_Record);
    case 96:
    case 112:
        return {line(QStringLiteral("Clock Source:"), s.E1T1_Record.ClockSource),
            line(QStringLiteral("Framing Mode:"), s.E1T1_Record.FramingMode),
            line(QStringLiteral("Pattern:"), s.E1T1_Record.Pattern)};
    case 64:
        return spanLines(s.PM_Record.StartFrequency, s.PM_Record.StopFrequency, s.PM_Record.CenterFreq,
                   s.PM_Record.FreqSpan)
            + QStringList {powerLine(s.PM_Record.Reading)};
    case 67:
        return {line(QStringLiteral("Center Frequency:"), mhz(s.HIPM_Record.CenterFreq)),
            powerLine(s.HIPM_Record.Reading)};
    default:
        return {};
    }
}

} // namespace plottraceinfo

QString PlotCore::TraceInfo() const
{
    using namespace plottraceinfo;
    const PlotRecordHeader& header = state_.Record_Header;
    QStringList lines {
        line(QStringLiteral("Trace Type:"), DecodeMod::ModeToText(header.Kind)),
        line(QStringLiteral("Designator:"), state_.Trace_Name),
        QString(),
        line(QStringLiteral("Model:"), header.Model),
        line(QStringLiteral("Firmware version:"), header.Version),
        line(QStringLiteral("Date:"), header.Date),
        line(QStringLiteral("Time:"), header.Time),
        QString(),
        line(QStringLiteral("Data points:"), text::formatLocalePicture(header.DataPoints, u"#0")),
        QString(),
    };
    // The join puts line ends only between items, so one more closes the last; as that item is
    // empty, a blank line follows Data points.
    QString info = lines.join(LineEnd) + LineEnd;
    for (const QString& kindLine : kindLines(state_))
        info += kindLine + LineEnd;
    // Each kind line has already closed itself, so this extra line end makes the blank line before
    // the position. The report itself stops without a line end.
    return info + LineEnd + GPSLocation();
}

QString PlotCore::GPSLocation() const
{
    using namespace plottraceinfo;
    const GpsFields gps = gpsFieldsOfMode(state_);
    // Returning here also skips the UTC time, so a trace of mode 144 without a position shows no
    // time line.
    if (gps.absent()) {
        return QStringList {line(QStringLiteral("GPS Longitude:"), QStringLiteral("N/A")),
            line(QStringLiteral("GPS Latitude:"), QStringLiteral("N/A")),
            line(QStringLiteral("GPS Altitude:"), QStringLiteral("N/A"))}
            .join(LineEnd);
    }
    QString location = line(QStringLiteral("GPS Latitude:"), coordinateText(gps.latitude, u'N', u'S'))
        + LineEnd + line(QStringLiteral("GPS Longitude:"), coordinateText(gps.longitude, u'E', u'W'))
        + LineEnd + line(QStringLiteral("GPS Altitude:"), text::formatLocalePicture(gps.altitude, u"#0 m"));
    if (state_.Trace_Mode == 144)
        location += LineEnd + line(QStringLiteral("UTC Time:"), state_.CDMA_Record.UTCTime);
    return location;
}

} // namespace sondrel
