/*
 * Writes the side texts of a spectrum trace onto horizontal annotation lines, taking the level and
 * scale from the chart's y limits and the rest from the local trace headers. The value lines come
 * first and can end the block, then the firmware text has to parse before the labels, the offset
 * and cable lines and the overlay list follow. Each stage that returns early leaves what is
 * already written in place. Only the overlay lines also get a colour here.
 */
#include "SaSideBlock.h"

#include "FirmwareVersion.h"
#include "GraphDefaults.h"
#include "GraphTraceStore.h"
#include "InstrumentFamilies.h"
#include "ReadoutUnits.h"
#include "SettingLineNumbers.h"

#include <ChartControl.h>
#include <ChartProperties.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <cmath>

namespace {

constexpr int ReferenceLine = 2;
// Holds the "dB / Div" label on a logarithmic display and the level itself on a linear one.
constexpr int SecondLine = 3;
constexpr int ScaleLine = 4;
// Carries the unit text of a linear display or the offset label.
constexpr int UnitTextLine = 5;
constexpr int CableLine = 6;
// Overlay lines start one after this, as k counts from 1.
constexpr int FirstTraceLine = 10;
constexpr double DivisionsPerAxis = 10;
// In this captured mode a dBm trace without antenna factor is labelled plain "dB".
constexpr double CapturedRelativeMode = 49;

using settingtext::padded;

void putLine(chart::ChartControl& chart, int index, const QString& text)
{
    // The prefix is added here, so callers pass their text without it.
    chart.put(chart::HorzLineAnnotationText, index, QStringLiteral("|L") + text);
}

// Number pictures and padding widths for one unit; the widths apply to the unit text, not to the
// whole line.
struct LevelLines
{
    const char* referencePicture;
    const char* unit;
    int unitWidth;
    const char* scalePicture;
    int scaleUnitWidth;
};

// The reference level and scale lines of the logarithmic units; nullptr for V and W.
const LevelLines* levelLines(qint16 amplitudeUnit)
{
    static const LevelLines dBV {"#0.0  ", "dBV", 19, "0.0# ", 20};
    static const LevelLines dBmV {"#0.0 ", "dBmV", 19, "0.0# ", 19};
    static const LevelLines dBuV {"#0.0  ", "dBuV", 17, "0.0# ", 19};
    // dBm ends in the default as well, but putValueLines has returned for that unit before it
    // asks.
    switch (amplitudeUnit) {
    case KorvMath::UNIT_DBV:
        return &dBV;
    case KorvMath::UNIT_DBMV:
        return &dBmV;
    case KorvMath::UNIT_DBUV:
        return &dBuV;
    default:
        return nullptr;
    }
}

// The value lines; false when the linear reference level has no finite value.
bool putValueLines(chart::ChartControl& chart, TraceHeader& own, double reference, double perDivision)
{
    const bool perMetre = own.AntennaFactorOn == 1;
    if (own.AmplitudeUnit == KorvMath::UNIT_DBM && own.LinearDisplay != 1) {
        // The antenna factor takes precedence: a trace with it on shows "dBm/m" even in the
        // relative mode.
        const char* unit = perMetre ? "dBm/m" : own.CapturedTraceMode == CapturedRelativeMode ? "dB" : "dBm";
        putLine(chart, ReferenceLine,
            settingtext::shownPicture(reference, u"#0.0   ") + padded(QString::fromLatin1(unit), 19));
        putLine(chart, ScaleLine,
            settingtext::shownPicture(perDivision, u"#0.0# ") + padded(QStringLiteral("dB"), 20));
        return true;
    }
    // Only a linear display gets this far with the dBm unit, since the logarithmic case has
    // returned above.
    if (own.AmplitudeUnit == KorvMath::UNIT_DBM) {
        const QString measUnit = own.MeasUnit.trimmed();
        // Stays 0 for a measuring unit other than V or W; 0 is finite, so the lines are still
        // written.
        double level = 0;
        if (measUnit == QLatin1StringView("V")) {
            level = reference;
            ReadoutUnits::AFFunction(own, level);
        } else if (measUnit == QLatin1StringView("W")) {
            level = reference;
            ReadoutUnits::MWReadoutFunctionLinear(own, level);
        }
        // Tested before anything is written, so a failed conversion leaves the block without any
        // new text.
        if (!std::isfinite(level))
            return false;
        putLine(chart, SecondLine, settingtext::shownPicture(level, u"#0.000   ") + own.YUnits);
        const QString label = chart.get(chart::YAxisLabel).toString();
        // The chart's y-axis label serves as the unit text; if it reads as a number it is put in a
        // picture, otherwise it is shown as it stands.
        const auto labelNumber = text::parseNumber(label);
        putLine(chart, UnitTextLine,
            (labelNumber ? settingtext::shownPicture(*labelNumber, u"#0.0# ") : label)
                + QStringLiteral("  "));
        return true;
    }
    if (const LevelLines* lines = levelLines(own.AmplitudeUnit)) {
        const QString unit = QString::fromLatin1(lines->unit) + (perMetre ? QStringLiteral("/m") : QString());
        putLine(chart, ReferenceLine,
            settingtext::shownPicture(reference, QString::fromLatin1(lines->referencePicture))
                + unit.leftJustified(lines->unitWidth));
        putLine(chart, ScaleLine,
            settingtext::shownPicture(perDivision, QString::fromLatin1(lines->scalePicture))
                + padded(QStringLiteral("dB"), lines->scaleUnitWidth));
    }
    // Units without a table entry write no value lines but still let the labels follow.
    return true;
}

bool unitLabelShown(const TraceHeader& own, double firmware)
{
    const qint16 family = own.InstrumentFamily;
    constexpr double LinearFirmwareFamily19 = 1.58;
    const bool linearFamily
        = instrument::isLinearDisplayFamily(family) || (family == 19 && firmware > LinearFirmwareFamily19);
    // Family 11 needs only LinearUnitVolts, whatever its display flag; the other families need a
    // linear display, and family 19 also firmware above 1.58.
    return (own.LinearDisplay == 1 && linearFamily) || (family == 11 && own.LinearUnitVolts == 1);
}

} // namespace

void Compose_Spectrum_Side_Block(chart::ChartControl& chart, GraphTraceStore& store)
{
    TraceHeader& own = store.Local_Trace_Header[0];
    const double bottom = chart.get(chart::ManualMinY).toDouble();
    const double top = chart.get(chart::ManualMaxY).toDouble();
    if (!putValueLines(chart, own, top, (top - bottom) / DivisionsPerAxis))
        return;

    // The firmware is compared as a number for every trace, so a text that is not one ends the
    // block here.
    const auto firmware = firmware::number(own.FirmwareVersion);
    if (!firmware)
        return;
    if (unitLabelShown(own, *firmware))
        putLine(chart, ScaleLine, QStringLiteral(" UNIT :  "));
    else
        putLine(chart, SecondLine, padded(QStringLiteral(" dB / Div :"), 28));

    // This test takes the firmware text itself, not the number parsed above.
    if (firmware::textAtLeast(own.FirmwareVersion, "3.12") && own.SaStatusFlag == 1) {
        putLine(chart, UnitTextLine, padded(QStringLiteral(" Offset :"), 26));
        putLine(chart, CableLine, padded(QStringLiteral(" Cable"), 24));
    }

    const int traces = own.TraceCount;
    // A single trace needs no list, and the upper bound keeps the index within the trace slots.
    if (traces < 2 || traces > TraceSlots)
        return;
    for (int k = 1; k <= traces; ++k) {
        const int line = FirstTraceLine + k;
        const TraceHeader& trace = store.Local_Trace_Header[static_cast<std::size_t>(k - 1)];
        putLine(
            chart, line, settingtext::withoutTrailingBlanks(trace.SubTitle) + QString(14, QLatin1Char(' ')));
        chart.put(chart::HorzLineAnnotationColor, line, SubsetColours[static_cast<std::size_t>(k - 1)]);
    }
}
