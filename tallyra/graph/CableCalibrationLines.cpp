/*
 * Writes the resolution line with its calibration and CW parts, then a trace-math line and an
 * operator line when the header calls for them. The resolution line goes to the line index as it
 * stands, and the later lines step the index before they write. Building the text has two side
 * effects: an uncalibrated trace gets a red note on the chart, and a dither state of -1 is
 * rewritten in the header.
 */
#include "CableLineSteps.h"
#include "GraphNote.h"
#include "InstrumentFamilies.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

#include <ChartProperties.h>

namespace cablelines {
namespace {

constexpr qint16 CalibrationOn = -1;
constexpr qint16 NoDitherState = -999;
constexpr qint16 TwoPortCableLoss = 66;

// Families with a calibration kind take their word from the kind table, the others from
// ICalStatus. Kind 3 with CalType 0 gives "FlexCAL:ON(COAX)"; a kind outside the table leaves just
// the bracketed part.
QString calibrationText(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    if (header.CalStatus == CalibrationOn) {
        const QString state = instrument::isCalibrationKindFamily(header.InstrumentFamily)
            ? calibrationKindText(header.CalibrationKind)
            : (header.ICalStatus == -1 ? QStringLiteral("ICAL:ON") : QStringLiteral("CAL:ON"));
        return state + (header.CalType != 0 ? QStringLiteral("(WAVEGUIDE)") : QStringLiteral("(COAX)"));
    }
    if (header.CalStatus == 0 && header.CL2PCal == 0) {
        Place_Red_Graph_Note(lines.chart, QStringLiteral("CALIBRATION OFF"));
        return QStringLiteral("CAL: OFF");
    }
    // Reached when calibration is not on but CalStatus or CL2PCal is nonzero. It can still end in
    // "CAL: OFF", here without the red note.
    return header.CL2PCal == 1 && header.MeasMode != 0 ? QStringLiteral("CL2P-CAL: ON")
                                                       : QStringLiteral("CAL: OFF");
}

QString cwText(TraceHeader& header)
{
    if (instrument::isModel(header.Model, "VK5093") || header.DitherStatus == NoDitherState)
        return {};
    // Stored back in the header, so later readers find 1 as well. The -1 then shows as "CW: OFF",
    // while a state such as 0 shows "CW: ON".
    if (header.DitherStatus == -1)
        header.DitherStatus = 1;
    return header.DitherStatus == 1 ? QStringLiteral("CW: OFF") : QStringLiteral("CW: ON");
}

QString resolutionLine(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    const QString resolution = QStringLiteral("Resolution: ") + settingtext::shownSigned(header.NumPoints);
    if (header.ShowCalStatus != 1)
        return resolution + QStringLiteral("||");
    const QString calibration = calibrationText(lines);
    // Runs before the mode test, so the dither state is rewritten even for mode 66, whose line
    // leaves CW out.
    const QString cw = cwText(header);
    if (header.MeasMode == TwoPortCableLoss)
        return resolution + QLatin1Char('|') + calibration + QLatin1Char('|');
    return resolution + QLatin1Char('|') + calibration + QLatin1Char('|') + cw;
}

// The lines after the resolution line move the index first: it ends on the last line written.
void addAfterResolution(SettingLineContext& lines, const QString& text)
{
    ++lines.pass.lineIndex;
    lines.chart.put(chart::SettingLine, lines.pass.lineIndex, text);
}

} // namespace

// A calibration kind outside the table shows no kind rather than an earlier line's text.
QString calibrationKindText(qint16 kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("CAL:ON");
    case 2:
        return QStringLiteral("ICAL:ON");
    case 3:
        return QStringLiteral("FlexCAL:ON");
    case 4:
        return QStringLiteral("FlexICAL:ON");
    default:
        return {};
    }
}

void addCalibrationLines(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    lines.chart.put(chart::SettingLine, lines.pass.lineIndex, resolutionLine(lines));
    if (header.TraceMath == 1)
        addAfterResolution(lines, QStringLiteral("TraceMath: ON||"));
    if (identitytext::hasOperatorName(header) && header.MeasDomain == 1)
        addAfterResolution(lines,
            QStringLiteral("Operator Name:") + identitytext::operatorName(header) + QStringLiteral("||"));
}

} // namespace cablelines
