/*
 * Builds the text of a graph as blocks of tab-separated lines, one block for each trace counted in
 * slot 0. The lines on mode, limit, position and markers are worked out once from slot 0 and
 * repeated in every block; the titles and the point rows come from the block's own slot. Counts
 * and marker points are checked before they serve as indexes, and one that is out of range gives
 * up the whole text instead of a part of it.
 */
#include "GraphDataText.h"

#include "AmplitudeUnitConversion.h"
#include "GraphGlobals.h"
#include "GraphTraceStore.h"
#include "KorvMath.h"

#include <QStringList>

#include <MarkerX.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <TraceWindow.h>
#include <array>

namespace {

// A header altitude of exactly this value counts like 0: the blocks then have no GPS lines.
constexpr double NoAltitude = 35536;
const QString Tab = QStringLiteral("\t");

// The header's numbers keep the invariant "."; only the points below them take the user's
// separator.
QString plainNumber(double value)
{
    // A value from zero up gets a blank where a negative one has its minus sign, so numbers of
    // either sign start their digits in the same column.
    const QString number = text::numberText(value);
    return value >= 0 ? QLatin1Char(' ') + number : number;
}

QString unitText(const TraceHeader& own)
{
    switch (own.MeasMode) {
    case measmode::Vswr:
        return QStringLiteral("VSWR");
    case measmode::MilliRho:
        return QStringLiteral("milliRho");
    case measmode::Spectrum:
        // Linear traces are listed under dBm, the unit their values are kept in.
        return own.AmplitudeUnit == KorvMath::UNIT_V || own.AmplitudeUnit == KorvMath::UNIT_W
            ? QStringLiteral("dBm")
            : amplitudeUnitText(own.AmplitudeUnit);
    default:
        return QStringLiteral("dB");
    }
}

// Once into -180..180.
double shownPhase(double phase)
{
    // One turn is enough for values within -540..540: 190 becomes -170 and -200 becomes 160, while
    // 180 and -180 stay as they are.
    if (phase > 180)
        return phase - 360;
    if (phase < -180)
        return phase + 360;
    return phase;
}

// The lines every block repeats: they describe the window's own trace.
struct OwnTraceLines
{
    QStringList limitGpsAndMarkers;
    QString modeLine;
    QString columnHeader;
    bool frequencyLayout = true;
};

std::optional<OwnTraceLines> ownTraceLines(const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    OwnTraceLines lines;
    // Decides both the smoothing suffix and the Phase heading, and Graph_Data_To_Text reads it
    // again for the rows, so that heading and rows have the same number of columns.
    lines.frequencyLayout = own.MeasDomain != DOMAIN_DISTANCE && own.MeasMode != measmode::Spectrum
        && own.MeasMode != measmode::TrackingGenerator;

    lines.modeLine = QStringLiteral("Measurement Mode : ") + unitText(own);
    if (lines.frequencyLayout && (own.InstrumentFamily == 30 || own.InstrumentFamily == 31))
        lines.modeLine += QStringLiteral(" (Smoothing :") + plainNumber(own.Smoothing) + QLatin1Char(')');

    QStringList& block = lines.limitGpsAndMarkers;
    block << QStringLiteral("Single LimitLine Value: ") + plainNumber(own.LimitValue) << QString();
    if (own.GpsAltitude != 0 && own.GpsAltitude != NoAltitude) {
        block << QStringLiteral("GPS Latitude : ") + GPS_Latitude_Text
              << QStringLiteral("GPS Longitude : ") + GPS_Longitude_Text
              << QStringLiteral("GPS Altitude : ") + plainNumber(own.GpsAltitude) + QLatin1Char('m')
              << QString();
    }
    const std::array<qint16, 6> points {own.MarkerPoint1, own.MarkerPoint2, own.MarkerPoint3,
        own.MarkerPoint4, own.MarkerPoint5, own.MarkerPoint6};
    const std::array<double, 6> freqs {
        own.MarkerFreq1, own.MarkerFreq2, own.MarkerFreq3, own.MarkerFreq4, own.MarkerFreq5, own.MarkerFreq6};
    for (std::size_t n = 0; n < points.size(); ++n) {
        // The check comes before the cast to an unsigned index and covers all six markers, shown
        // or not: a single point outside 0..TracePoints - 1 makes the whole text fail.
        if (points[n] < 0 || points[n] >= TracePoints)
            return std::nullopt;
        block << QStringLiteral("Marker %1 Value: ").arg(n + 1)
                + plainNumber(store.Local_Trace_Mag[0][static_cast<std::size_t>(points[n])])
              << QStringLiteral("Marker %1 Freq: ").arg(n + 1)
                + plainNumber(markerX(store.Local_Trace_Freq[0], points[n], freqs[n]));
    }
    block << QString();

    const QString xTitle
        = (own.MeasDomain == DOMAIN_FREQUENCY ? QStringLiteral("Frequency(") : QStringLiteral("Distance("))
        + own.XUnit.text() + QLatin1Char(')');
    lines.columnHeader = xTitle + Tab + QStringLiteral("Magnitude");
    if (lines.frequencyLayout)
        lines.columnHeader += Tab + QStringLiteral("Phase");
    return lines;
}

} // namespace

std::optional<QString> Graph_Data_To_Text(const GraphTraceStore& store)
{
    const qint16 traceCount = store.Local_Trace_Header[0].TraceCount;
    // No trace is a valid, empty text, told apart from nullopt; it is answered before the marker
    // points are looked at.
    if (traceCount <= 0)
        return QString();
    if (traceCount > TraceSlots)
        return std::nullopt;
    const std::optional<OwnTraceLines> own = ownTraceLines(store);
    if (!own)
        return std::nullopt;

    QStringList lines;
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(traceCount); ++slot) {
        const TraceHeader& header = store.Local_Trace_Header[slot];
        // Zero points are allowed and give a block that ends at its column header; a bad count in
        // a later slot discards the blocks already built.
        if (header.NumPoints < 0 || header.NumPoints > TracePoints)
            return std::nullopt;
        if (slot > 0)
            lines << QString();
        lines << QStringLiteral("Data Subset %1 : ").arg(slot + 1) + header.SubTitle.trimmed()
              << own->modeLine << QStringLiteral("Trace Type : ") + header.MainTitle
              << own->limitGpsAndMarkers << own->columnHeader;
        for (std::size_t point = 0; point < static_cast<std::size_t>(header.NumPoints); ++point) {
            // The pictures keep two to six decimals for the x value and two to three for the
            // magnitude.
            QString line = text::formatLocalePicture(store.Local_Trace_Freq[slot][point], u"0.00####") + Tab
                + text::formatLocalePicture(store.Local_Trace_Mag[slot][point], u"0.00#");
            if (own->frequencyLayout)
                line += Tab
                    + text::formatLocalePicture(shownPhase(store.Local_Trace_Phase[slot][point]), u"0.0");
            lines << line;
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}
