/*
 * Puts the vertical edge lines, the trigger line and the horizontal video trigger line of a
 * spectrum trace onto the chart. Both entry points use the same drawing helpers, which take their
 * positions from the trace header. The end of a redraw works out the band and adjacent-channel
 * edges, stores them in the header and draws them; the marker pass only reads them, so it shows
 * whatever the last redraw stored. The redraw end also resets a set of shared globals, and one of
 * them decides whether the adjacent-channel edges are redrawn, so the reset has to follow that
 * test.
 */
#include "ReferenceLines.h"

#include "GraphGlobals.h"
#include "OffsetLevel.h"
#include "SettingLineNumbers.h"

#include <CaptureGlobals.h>
#include <ChartControl.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <MeasModes.h>
#include <OneOf.h>
#include <RequestValues.h>
#include <TraceHeader.h>
#include <array>

namespace ReferenceLines {
namespace {

constexpr int TriggerLine = 82;
constexpr int VideoTriggerLine = 10;
constexpr qint32 Magenta = 0xFF00FF;
constexpr qint32 DarkRed = 0xDB;
constexpr qint32 Red = 0xFF;
constexpr qint32 Teal = 0x808000;
constexpr double VideoTriggerType = 2.0;
// Trigger positions from 0 percent upwards map to 0 or more sweep points, so -25 lies to the left
// of all of them.
constexpr double TriggerLineHiddenAt = -25.0;
// The trigger position is a percentage of the 401-point sweep.
constexpr double SweepPoints = 401;

bool isTriggerFamily(int family)
{
    return isOneOf(family, {17, 19, 22, 23, 25, 26});
}

void showVerticalLines(chart::ChartControl& chart)
{
    chart.put(chart::ShowVertLineAnnotations, true);
    chart.put(chart::ShowAnnotations, true);
}

// One edge line with its position as its label, or no label.
void drawEdge(chart::ChartControl& chart, int index, double position, qint32 color, int type, bool labelled)
{
    chart.put(chart::VertLineAnnotation, index, position);
    chart.put(chart::VertLineAnnotationColor, index, color);
    chart.put(chart::VertLineAnnotationType, index, type);
    // An unlabelled edge gets an empty text instead of no put, so a label from an earlier draw of
    // the same line number does not stay behind.
    chart.put(chart::VertLineAnnotationText, index,
        labelled ? settingtext::shownPicture(position, u"###00.0##") : QString());
    showVerticalLines(chart);
}

void drawAcprEdge(chart::ChartControl& chart, const TraceHeader& own, int index)
{
    // The measurement flag is -1 when on. Any other value leaves the chart untouched: a line
    // already drawn under this number is not removed here.
    if (own.AcprOn != -1)
        return;
    switch (index) {
    case 26:
        drawEdge(chart, index, own.MainChanLowEdge, Magenta, chart::LineThin, true);
        break;
    case 27:
        drawEdge(chart, index, own.MainChanHighEdge, Magenta, chart::LineThin, true);
        break;
    case 28:
        drawEdge(chart, index, own.LowerChanLowEdge, DarkRed, chart::LineDash, true);
        break;
    case 29:
        drawEdge(chart, index, own.LowerChanHighEdge, DarkRed, chart::LineDash,
            own.LowerChanHighEdge != own.MainChanLowEdge);
        break;
    case 30:
        drawEdge(chart, index, own.UpperChanLowEdge, DarkRed, chart::LineDash,
            own.UpperChanLowEdge != own.MainChanHighEdge);
        break;
    default:
        drawEdge(chart, index, own.UpperChanHighEdge, DarkRed, chart::LineDash, true);
        break;
    }
}

void drawBandEdge(chart::ChartControl& chart, const TraceHeader& own, int index)
{
    if (own.ChanPwrOn == -1)
        drawEdge(
            chart, index, index == 32 ? own.IntBandLowEdge : own.IntBandHighEdge, Red, chart::LineThin, true);
}

void drawTriggerLine(chart::ChartControl& chart, const TraceHeader& own, bool hidden, bool moveZeroAside)
{
    // Hiding parks the line at 0 with colour 0 and no text. The show switches stay as they are,
    // because the other vertical lines depend on them too.
    if (hidden) {
        chart.put(chart::VertLineAnnotation, TriggerLine, 0.0);
        chart.put(chart::VertLineAnnotationColor, TriggerLine, 0);
        chart.put(chart::VertLineAnnotationText, TriggerLine, QString());
        return;
    }
    // Percent to sweep points: a trigger at 50 percent lands at 50 / 100 * 401 = 200.5.
    chart.put(chart::VertLineAnnotation, TriggerLine, own.TriggerPosition / 100 * SweepPoints);
    // The position is read back from the chart, so the test is on the value the chart holds and
    // not on the computed one. Only the marker pass asks for this move.
    if (moveZeroAside && chart.get(chart::VertLineAnnotation, TriggerLine).toDouble() == 0)
        chart.put(chart::VertLineAnnotation, TriggerLine, TriggerLineHiddenAt);
    chart.put(chart::VertLineAnnotationColor, TriggerLine, Teal);
    chart.put(chart::VertLineAnnotationType, TriggerLine, chart::LineThin);
    if (own.TriggerPosition != 0) {
        chart.put(chart::VertLineAnnotationText, TriggerLine,
            QStringLiteral("Trig:") + settingtext::shown(own.TriggerPosition) + QLatin1Char('%'));
    }
    showVerticalLines(chart);
}

// The level line needs the video trigger type, a mode other than RSSI and a trigger family; in all
// other cases it is parked at 0 with colour 0.
void drawVideoTriggerLine(chart::ChartControl& chart, const TraceHeader& own)
{
    if (own.TriggerType == VideoTriggerType && own.MeasMode != measmode::Rssi
        && isTriggerFamily(own.InstrumentFamily)) {
        chart.put(chart::HorzLineAnnotation, VideoTriggerLine, offsetLevelDbm(own.VideoTriggerLevel));
        chart.put(chart::HorzLineAnnotationColor, VideoTriggerLine, Teal);
        chart.put(chart::HorzLineAnnotationType, VideoTriggerLine, chart::LineThin);
        chart.put(chart::HorzLineAnnotationText, VideoTriggerLine, QStringLiteral("Video Trig."));
        chart.put(chart::ShowHorzLineAnnotations, true);
        chart.put(chart::ShowAnnotations, true);
        return;
    }
    chart.put(chart::HorzLineAnnotation, VideoTriggerLine, 0.0);
    chart.put(chart::HorzLineAnnotationColor, VideoTriggerLine, 0);
}

// The video trigger type hides the vertical line because that trigger is shown as a horizontal
// level instead. Any non-zero range value, negative ones included, hides it as well.
bool triggerHidden(const TraceHeader& own, double rangeValue)
{
    return rangeValue != 0 || !isTriggerFamily(own.InstrumentFamily) || own.TriggerType == VideoTriggerType;
}

// The band lies symmetrically about the centre: centre 100 and bandwidth 5 give 97.5 and 102.5.
// Both fields must be in the same unit.
void computeBandEdges(TraceHeader& own)
{
    own.IntBandLowEdge = own.CenterDisplayFreq - own.IntegrationBW / 2;
    own.IntBandHighEdge = own.IntegrationBW / 2 + own.CenterDisplayFreq;
}

double acprEdge(const TraceHeader& own, int index)
{
    const double center = own.CenterDisplayFreq;
    switch (index) {
    case 26:
        return center - own.MainChanBW / 2;
    case 27:
        return own.MainChanBW / 2 + center;
    case 28:
        return center - own.ChanSpacing - own.AdjChanBW / 2;
    case 29:
        return center - own.ChanSpacing + own.AdjChanBW / 2;
    case 30:
        return own.ChanSpacing + center - own.AdjChanBW / 2;
    default:
        return own.ChanSpacing + center + own.AdjChanBW / 2;
    }
}

// Returns a reference into the header, so assigning to the result stores the edge. The array order
// must match the line numbers in the two switches above, and an index outside 26 to 31 would reach
// past the array.
double& storedAcprEdge(TraceHeader& own, int index)
{
    std::array<double*, 6> edges {&own.MainChanLowEdge, &own.MainChanHighEdge, &own.LowerChanLowEdge,
        &own.LowerChanHighEdge, &own.UpperChanLowEdge, &own.UpperChanHighEdge};
    return *edges[static_cast<std::size_t>(index - 26)];
}

// These globals hold for one composition only. The caller must have finished with them,
// Overlay_Drop_Flag above all, before this runs.
void clearOneCompositionValues()
{
    Last_Dialog_Code = 0;
    DTF_Params_Entered = 0;
    Overlay_Drop_Flag = 0;
    Redraw_Reset_Flag = 0;
    Units_Combo_Touched = 0;
    Chan_Pwr_Text = QStringLiteral("off");
    ACPR_Text = QStringLiteral("Off");
    Capture_Trace_Number_2 = 0;
    Capture_Trace_Number = 0;
    Captured_Mode_Special = 0;
    Limit_Line_Shown = 0;
    Delta_Ref_Marker_On = 0;
}

} // namespace

// The header is const here: no edge is computed, so the stored ones must already belong to this
// trace.
void drawAfterMarkers(chart::ChartControl& chart, const TraceHeader& own)
{
    for (int index = 26; index <= 31; ++index)
        drawAcprEdge(chart, own, index);
    drawTriggerLine(chart, own, triggerHidden(own, Marker_Readout_Ref), true);
    drawVideoTriggerLine(chart, own);
    drawBandEdge(chart, own, 32);
    drawBandEdge(chart, own, 33);
}

void drawAtRedrawEnd(chart::ChartControl& chart, TraceHeader& own)
{
    drawTriggerLine(chart, own, triggerHidden(own, Graph_X_Span) || own.MeasMode == measmode::Rssi, false);
    drawVideoTriggerLine(chart, own);
    // Must come before the two band lines, which read the edges from the header.
    computeBandEdges(own);
    drawBandEdge(chart, own, 32);
    drawBandEdge(chart, own, 33);
    // After an overlay drop the stored adjacent-channel edges are kept as they are and not drawn
    // here.
    if (Overlay_Drop_Flag != 1.0 && own.Model.rightTrimmed() != QLatin1StringView("VK5093")) {
        for (int index = 26; index <= 31; ++index) {
            // Stored first because drawAcprEdge reads the header. The edge is stored even when the
            // measurement is off, since that is tested only inside the drawing call.
            storedAcprEdge(own, index) = acprEdge(own, index);
            drawAcprEdge(chart, own, index);
        }
    }
    // Has to stay below the overlay test, because it sets Overlay_Drop_Flag to 0.
    clearOneCompositionValues();
    // The kind the trace was captured as draws the first composition of its window only.
    own.CapturedSpecialKind = 0;
    chart.put(chart::ShowVertLineAnnotations, true);
    chart.put(chart::ShowAnnotations, true);
    chart.put(chart::DisplaySwitch, true);
    Props_DTF_Edited = 0;
}

} // namespace ReferenceLines
