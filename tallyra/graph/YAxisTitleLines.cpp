#include "YAxisTitleLines.h"

#include "GraphGlobals.h"

#include <QStringList>

#include <ChartControl.h>
#include <ChartProperties.h>
#include <MeasModes.h>
#include <TraceStore.h>
#include <algorithm>

namespace {

constexpr int LastSubset = 10;
constexpr qint16 TrackingGenerator = 96;
constexpr qint16 TrackingGeneratorFast = 97;

// Unit texts the readout scalings write; while one is the y unit, the label shows MeasUnit.
bool isScaledUnit(const QString& unit)
{
    static const QStringList scaled {QStringLiteral("milliRho"), QStringLiteral("VSWR"), QStringLiteral("W"),
        QStringLiteral("mW"), QStringLiteral("uW"), QStringLiteral("nW"), QStringLiteral("pW"),
        QStringLiteral("fW"), QStringLiteral("V"), QStringLiteral("mV"), QStringLiteral("uV"),
        QStringLiteral("nV")};
    return scaled.contains(unit);
}

QString yAxisLabel(chart::ChartControl& chart, const TraceHeader& own)
{
    // The antenna factor is tested first, so its "/m" label wins whatever YUnits holds.
    if (own.AntennaFactorOn == 1)
        return own.MeasUnit.trimmed() + QStringLiteral("/m");
    if (!isScaledUnit(own.YUnits))
        return own.YUnits;
    // The label is put and read back to see whether the chart holds a text: YUnits "mW" with
    // MeasUnit "dBm" gives "dBm", while an empty result falls back to YUnits.
    chart.put(chart::YAxisLabel, own.MeasUnit.trimmed());
    const QString shown = chart.get(chart::YAxisLabel).toString();
    return shown.isEmpty() ? own.YUnits.trimmed() : shown;
}

bool isOverlayRedraw()
{
    return Overlay_Drop_Flag == 1.0;
}

// The last line to blank for the footer options of a "VK5093E" trace; -1 for none. The options
// make three bits (measurements, model and serial, time and date: set for 1, clear for 0); any
// other value of an option sets bit 3, which no row matches.
int vk5093eLastLine(const TraceHeader& own)
{
    // Measurements 1, model and serial 0, time and date 1 give 4 | 0 | 1, which is row 0b101. A 2
    // in one of them adds 8, and the switch falls to its default.
    const int options = (own.ShowMeasurements == 1          ? 4
                                : own.ShowMeasurements == 0 ? 0
                                                            : 8)
        | (own.ShowModelSerial == 1        ? 2
                : own.ShowModelSerial == 0 ? 0
                                           : 8)
        | (own.ShowTimeDate == 1        ? 1
                : own.ShowTimeDate == 0 ? 0
                                        : 8);
    if (own.AntennaFactorOn == 1) {
        switch (options) {
        case 0b111:
            return 4;
        case 0b110:
        case 0b101:
            return 3;
        case 0b100:
            return 2;
        default:
            return -1;
        }
    }
    if (own.AntennaFactorOn == 0) {
        switch (options) {
        case 0b111:
            // ChanPwrOn is asked before AcprOn, so with both at -1 the answer is 4, not 5.
            return own.ChanPwrOn == -1 ? 4 : own.AcprOn == -1 ? 5 : 3;
        case 0b000:
            return 1;
        case 0b101:
            return own.ChanPwrOn == -1 ? 3 : 4;
        case 0b001:
            return 2;
        default:
            return -1;
        }
    }
    return -1;
}

int modelLastLine(const TraceHeader& own)
{
    // The untrimmed text is compared with names padded to ten characters, the trimmed one with
    // bare names.
    const QString m10 = own.Model.text();
    const QString m = own.Model.rightTrimmed();
    if (isOverlayRedraw()
        && (m10 == QLatin1StringView("R984F     ") || m10 == QLatin1StringView("VK5093E   ")))
        return -1;
    if (m10 == QLatin1StringView("VK5093E   "))
        return vk5093eLastLine(own);
    if (m == QLatin1StringView("VK5093"))
        return 4;
    if (isOverlayRedraw())
        return -1;
    if (m == QLatin1StringView("R984G"))
        return 4;
    const bool spectrumWithoutMeasurements = own.MeasMode == measmode::Spectrum && own.ShowMeasurements == 0;
    if (spectrumWithoutMeasurements
        && (m == QLatin1StringView("VQ3645E") || m == QLatin1StringView("R984H")
            || m == QLatin1StringView("VK5093H")))
        return 6;
    return 4;
}

int footerLastLine(const TraceHeader& own)
{
    const bool tg = own.TgType == TrackingGenerator || own.TgType == TrackingGeneratorFast;
    // With measurements shown outside an overlay redraw, the generator rules below are not
    // reached.
    if (!isOverlayRedraw() && own.ShowMeasurements == 1)
        return 4;
    if ((own.InstrumentFamily == 11 && own.ShowTimeDate == 0 && own.TgType == TrackingGenerator)
        || (own.TgType == TrackingGeneratorFast && own.ShowModelSerial == 0))
        return 2;
    if (!isOverlayRedraw() && own.InstrumentFamily == 11 && tg && own.ShowModelSerial == 0)
        return 4;
    if (isOverlayRedraw() && tg && own.ShowTimeDate == 0)
        return 4;
    return -1;
}

} // namespace

void Compose_YAxis_Title_And_Model_Lines(chart::ChartControl& chart, TraceHeader& own)
{
    // The public header decides whether the sub title shows; its text comes from the window's own
    // trace.
    chart.put(chart::SubTitle, Public_Trace_Header[0].ShowSubtitle != 0 ? own.SubTitle.trimmed() : QString());
    chart.put(chart::XAxisLabel, own.XAxisTitle.trimmed());
    const bool thick = own.ThickLines == -1;
    for (int subset = 0; subset <= LastSubset; ++subset) {
        int type = chart::LineNormal;
        if (thick && subset == 0)
            type = chart::LineThick;
        else if (thick && subset == 1)
            type = chart::LineMediumSolid;
        // Every subset is put, including the normal ones, so that no thick type from an earlier
        // composition remains.
        chart.put(chart::SubsetLineType, subset, type);
    }
    // Has to precede yAxisLabel, which would otherwise return the empty unit as the label. The
    // filled unit stays in the header.
    if (own.YUnits.isEmpty())
        own.YUnits = own.MeasUnit.rightTrimmed();
    chart.put(chart::YAxisLabel, yAxisLabel(chart, own));

    const int lastBlank = std::max(modelLastLine(own), footerLastLine(own));
    for (int line = 0; line <= lastBlank; ++line)
        chart.put(chart::SettingLine, line, QString());
}
