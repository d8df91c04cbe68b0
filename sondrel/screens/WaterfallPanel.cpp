/*
 * Fills the spectrogram's parameter panel from the record held in the shared plot state.
 * DrawSpectroPanel draws the tables first, then turns each setting into text and prints it on its
 * own row, and last makes the box visible. The two bandwidths go through lookup tables, so only
 * listed values get a readable text. Nothing is written back to the record.
 */
#include "Numbers.h"
#include "PanelTables.h"
#include "PlotCore.h"
#include "ScreenTexts.h"
#include "WaterfallScreens.h"

namespace sondrel {
namespace spectropanel {

struct Bandwidth
{
    qint32 hertz;
    const char* text;
};

// The instrument offers no resolution bandwidth below 100 Hz.
constexpr Bandwidth ResolutionBandwidths[]
    = {{100, "100 Hz"}, {300, "300 Hz"}, {1000, "1 kHz"}, {3000, "3 kHz"}, {10000, "10 kHz"},
        {30000, "30 kHz"}, {100000, "100 kHz"}, {300000, "300 kHz"}, {1000000, "1 MHz"}};
// Reaches down to 3 Hz, so 30 is a listed video bandwidth but not a listed resolution bandwidth.
constexpr Bandwidth VideoBandwidths[] = {{3, "3 Hz"}, {10, "10 Hz"}, {30, "30 Hz"}, {100, "100 Hz"},
    {300, "300 Hz"}, {1000, "1 kHz"}, {3000, "3 kHz"}, {10000, "10 kHz"}, {30000, "30 kHz"},
    {100000, "100 kHz"}, {300000, "300 kHz"}, {1000000, "1 MHz"}};

// Takes an exact match only, with no rounding to the nearest row: 3000 gives "3 kHz", while 3001
// falls through to the text the caller passes as other.
template<std::size_t N> QString bandwidthText(const Bandwidth (&table)[N], qint32 hertz, const char* other)
{
    for (const Bandwidth& row : table) {
        if (row.hertz == hertz)
            return QLatin1String(row.text);
    }
    return QLatin1String(other);
}

// The shortest text, a blank ahead when not negative and no 0 before the point (" .5", "-7.5").
QString referenceText(float level)
{
    return text::toLocaleSeparator(text::strText(ShortestDouble(level))) + QStringLiteral(" dBm");
}

} // namespace spectropanel

void DrawSpectroPanel(PlotCore& Core)
{
    using namespace spectropanel;
    const Spectro_Record& r = Core.state().Spectro_Record;
    // 6 and 7 match the two groups of rows below, at 76 to 206 and at 281 to 437, each row 26
    // under the last; adding a row to a group changes its count.
    DrawPanelTables(Core, QStringLiteral("Spectrogram"), 6, 7);
    const GpsPositionTexts position
        = GpsPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude, GpsAbsence::BothMinusOne);
    PrintPanelRows(Core,
        {
            {"Center Freq", LocalePicture(r.CenterFrequency, u"#0") + QStringLiteral(" MHz"), 76},
            {"Span Freq", LocalePicture(r.SpanFrequency, u"#0") + QStringLiteral(" MHz"), 102},
            {"Reference Level", referenceText(r.RefLevel), 128},
            {"Scale", LocalePicture(r.ScaleDivision, u"#0") + QStringLiteral(" dB/Div"), 154},
            {"RBW", bandwidthText(ResolutionBandwidths, r.RBW, "Corrupted"), 180},
            {"VBW", bandwidthText(VideoBandwidths, r.VBW, "---"), 206},
            {"Date Saved", r.Date.toString(QStringLiteral("MM/dd/yyyy")), 281},
            {"Time Saved", r.Time.toString(QStringLiteral("HH:mm:ss")), 307},
            {"Time Span", QString::number(r.TimeSpan) + QStringLiteral(" min."), 333},
            {"Sweep Interval", LocalePicture(r.SweepInterval, u"#0") + QStringLiteral(" sec."), 359},
            {"GPS Latitude", position.Latitude, 385},
            {"GPS Longitude", position.Longitude, 411},
            {"GPS Altitude", position.Altitude, 437},
        });
    Core.boxes().ParamBox.setVisible(true);
}

} // namespace sondrel
