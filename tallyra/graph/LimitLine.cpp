/*
 * Draws the limit of slot 0 of the window's own trace store, either as one horizontal line or as
 * segments made of graph annotation points. LoadPELimitLine wipes the segment points, then lets
 * LimitStatus choose the branch. Draw_Single_Limit settles the value, updates the toolbar box and
 * places the line with its label. Displayed_Limit_Value carries the last single limit from one
 * drawing to the next, which is how a single limit can return after the segmented one is switched
 * off.
 */
#include "GraphGlobals.h"
#include "KorvMath.h"
#include "LimitLineValues.h"
#include "frmNewPEGraph.h"

#include <APIDeclares.h>
#include <App_Main.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <MainToolbars.h>
#include <Numbers.h>
#include <RequestValues.h>
#include <frmMain.h>

using namespace LimitLineValues;

namespace {

constexpr int LimitLine = 0;
constexpr int LimitColor = 255;
constexpr int SegmentCount = 10;
// Segments 0 to 4 are the upper limit, 5 to 9 the lower.
constexpr int UpperSegments = 5;
// Two segments closer than this join into one polyline.
constexpr double JoinTolerance = 0.001;

void clearHorizontalLines(chart::ChartControl& chart)
{
    chart.put(chart::HorzLineAnnotation, -1, 0);
}

// The segment points of an earlier drawing; the notes further up the graph annotations stay.
void clearSegmentPoints(chart::ChartControl& chart)
{
    // Two points belong to each segment, so indices 0 to 19 are emptied and later annotations keep
    // theirs.
    for (int point = 0; point < 2 * SegmentCount; ++point) {
        chart.put(chart::GraphAnnotationType, point, chart::GraphAnnotationNone);
        chart.put(chart::GraphAnnotationText, point, QString());
    }
}

void putSegmentPoint(chart::ChartControl& chart, int point, double x, double y, int type)
{
    chart.put(chart::GraphAnnotationX, point, x);
    chart.put(chart::GraphAnnotationY, point, y);
    chart.put(chart::GraphAnnotationType, point, type);
    chart.put(chart::GraphAnnotationText, point, QString());
    chart.put(chart::GraphAnnotationColor, point, LimitColor);
}

// One polyline per run of touching segments that are on; upper and lower never join.
void drawSegments(chart::ChartControl& chart, const std::array<LimitSegment, 10>& segments)
{
    for (const int first : {0, UpperSegments}) {
        bool startsLine = true;
        for (int i = first; i < first + UpperSegments; ++i) {
            const LimitSegment& segment = segments[static_cast<std::size_t>(i)];
            if (segment.SegmentOn != 1)
                continue;
            // Segment i owns points 2i and 2i + 1, whether or not its neighbours are on: segment 7
            // uses 14 and 15.
            putSegmentPoint(chart, 2 * i, segment.StartFreq, segment.StartAmp,
                startsLine ? chart::GraphAnnotationLineStart : chart::GraphAnnotationLineContinue);
            putSegmentPoint(
                chart, 2 * i + 1, segment.StopFreq, segment.StopAmp, chart::GraphAnnotationLineContinue);
            // Segments that are off are passed over, so the next one that is on decides. After a
            // stop at 900, a start at 900.0005 continues the line and one at 900.01 begins a new
            // one. Amplitudes are not compared, so touching segments of different height are
            // joined by a step.
            for (int j = i + 1; j < first + UpperSegments; ++j) {
                const LimitSegment& next = segments[static_cast<std::size_t>(j)];
                if (next.SegmentOn == 1) {
                    startsLine = next.StartFreq - segment.StopFreq > JoinTolerance;
                    break;
                }
            }
        }
    }
}

// Codes 0 to 3 are the dB units; V (4) and W (5) fall outside.
bool isLogUnit(double unit)
{
    return unit >= double(KorvMath::UNIT_DBM) && unit <= double(KorvMath::UNIT_DBUV);
}

// The single limit after the plot-properties dialog changed the unit into the window's own.
double limitAfterUnitChange(const TraceHeader& own)
{
    // The stored limit stays as it is unless the dialog really changed a dB unit into the unit
    // this window uses.
    if (New_Meas_Units != own.AmplitudeUnit || Old_Meas_Units == New_Meas_Units || !isLogUnit(Old_Meas_Units))
        return own.LimitValue;
    // From dBm to dBmV a limit of -20 becomes -20 + 47 = 27. A target of V or W has no offset, and
    // the limit is kept.
    const auto offset = KorvMath::LevelUnitOffset(
        static_cast<qint16>(Old_Meas_Units), static_cast<qint16>(New_Meas_Units), false);
    return offset ? own.LimitValue + *offset : own.LimitValue;
}

bool isLinearUnit(const TraceHeader& header)
{
    const QString unit = header.MeasUnit.trimmed();
    return unit == QLatin1String("W") || unit == QLatin1String("V");
}

} // namespace

qint16 frmNewPEGraph::LoadPELimitLine(qint16 dontDrawNow)
{
    chart::ChartControl& chart = Composition_Chart();
    TraceHeader& own = traces().Local_Trace_Header[0];
    Limit_Line_Shown = Limit_Drag_Active ? 0 : 1;
    clearSegmentPoints(chart);

    switch (own.LimitStatus) {
    case LIMIT_SINGLE_OFF:
        // With two or more traces in the window the horizontal lines are left alone.
        if (own.TraceCount < 2)
            clearHorizontalLines(chart);
        break;
    case LIMIT_SEGMENTED_OFF:
        // A single limit drawn before comes back on, unless the plot-properties dialog's copy
        // keeps the segmented line on, which set_limit_status would refuse to leave.
        if (own.TraceCount >= 2)
            break;
        if (Displayed_Limit_Value == 0 || Public_Trace_Header[0].LimitStatus == LIMIT_SEGMENTED_ON) {
            clearHorizontalLines(chart);
            break;
        }
        // Status and value go into the header first, because Draw_Single_Limit may take the limit
        // from there instead of from Displayed_Limit_Value.
        own.LimitStatus = LIMIT_SINGLE_ON;
        own.LimitValue = Displayed_Limit_Value;
        Draw_Single_Limit(chart);
        break;
    case LIMIT_SINGLE_ON:
        Draw_Single_Limit(chart);
        break;
    case LIMIT_SEGMENTED_ON:
        drawSegments(chart, own.LimitSegments);
        break;
    default:
        break;
    }

    // An argument of -1 leaves the redraw to the caller.
    if (dontDrawNow != -1)
        chart.put(chart::PEactions, chart::ActionRedrawAnnotations);
    return -1;
}

void frmNewPEGraph::Draw_Single_Limit(chart::ChartControl& chart)
{
    TraceHeader& own = traces().Local_Trace_Header[0];
    double v = 0;
    // The limit has three possible sources. After a unit change it is the header's value,
    // converted where needed; otherwise Limit_Value_Source picks the displayed value (0) or the
    // header's.
    if (Units_Combo_Touched == 1.0) {
        if (isLogUnit(own.AmplitudeUnit))
            own.LimitValue = Displayed_Limit_Value;
        v = limitAfterUnitChange(own);
    } else {
        v = Limit_Value_Source == 0 ? Displayed_Limit_Value : own.LimitValue;
    }
    // Recorded before the edge correction below, so that the shift of 1e-8 reaches neither the
    // toolbar box nor the next drawing.
    Displayed_Limit_Value = v;

    const bool ownLinear = isFamily11Linear(own.InstrumentFamily);
    if (frmMain* main = App_Main::MainWindow()) {
        const QString& pattern = ownLinear || isLinearUnit(own) ? LinearPattern : BoxPattern;
        main->toolbars().txtLimit->setText(text::formatLocalePicture(v, pattern));
    }

    // A line exactly on the scale's edge would not show; the rounding to the position's three
    // decimals must not put it back there.
    const double bottom = chart.get(chart::ManualMinY).toDouble();
    const double top = chart.get(chart::ManualMaxY).toDouble();
    if (v == bottom)
        v += 1e-8;
    if (v == top)
        v -= 1e-8;
    const double position = readBack(text::formatPicture(v, ownLinear ? LinearPattern : PositionPattern), v);
    // With the bottom at -100, a limit of -100 has become -99.99999999, which three decimals turn
    // back into -100. In that case the unrounded value is used.
    chart.put(chart::HorzLineAnnotation, LimitLine, position == bottom || position == top ? v : position);
    chart.put(chart::HorzLineAnnotationColor, LimitLine, LimitColor);

    QString label;
    // The label follows element 0 of the public store, whose unit scaledLimit uses, while the box
    // and position above follow the window's own family.
    if (isFamily11Linear(Public_Trace_Header[0].InstrumentFamily)) {
        v = readBack(text::formatPicture(v, LinearPattern), v);
        label = scaledLimit(*this, v, ScaledPattern).label;
        APIDeclares::Wait_ms(5);
    } else {
        label = plainLabel(v);
    }
    chart.put(chart::HorzLineAnnotationText, LimitLine, label);
    chart.put(chart::ShowHorzLineAnnotations, true);
    chart.put(
        chart::HorzLineAnnotationType, LimitLine, own.ThickLines == -1 ? chart::LineThick : chart::LineThin);
}
