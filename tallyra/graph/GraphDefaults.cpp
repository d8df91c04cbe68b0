/*
 * Sets a chart's mouse behaviour and base style as chains of puts joined by &&, so that the first
 * refused put stops the chain and nothing after it is tried. The base style begins with the mouse
 * mode, which can also be set alone.
 */
#include "GraphDefaults.h"

#include <ChartControl.h>
#include <ChartProperties.h>
#include <ProgramSettings.h>

namespace {

// Written to both empty-point properties so that they agree.
constexpr qint32 EmptyPoint = -99999;

// Relies on SubsetCount having been put: the ten colours address subsets 0 to 9, so a longer array
// needs a higher count as well.
bool putSubsetColours(chart::ChartControl& chart)
{
    for (std::size_t subset = 0; subset < SubsetColours.size(); ++subset) {
        if (!chart.put(chart::SubsetColor, static_cast<int>(subset), SubsetColours[subset]))
            return false;
    }
    return true;
}

} // namespace

bool Set_Mouse_Mode(chart::ChartControl& chart, qint16 rightMouseFunc)
{
    // A mode other than Right_Mouse_Marker_Limit_Zoom gives ZoomStyle 0 instead of 3.
    const bool markerLimitZoom = rightMouseFunc == Right_Mouse_Marker_Limit_Zoom;
    return chart.put(chart::FixedStyle173, markerLimitZoom) && chart.put(chart::FixedStyle172, false)
        && chart.put(chart::ZoomStyle, markerLimitZoom ? 3 : 0) && chart.put(chart::FixedStyle184, 0)
        && chart.put(chart::FixedStyle223, false);
}

bool Set_Graph_Defaults(chart::ChartControl& chart, qint16 rightMouseFunc)
{
    // The subset counts come before any subset's own property.
    return Set_Mouse_Mode(chart, rightMouseFunc) && chart.put(chart::FixedStyle13, 3)
        && chart.put(chart::FixedStyle256, false) && chart.put(chart::FixedStyle40, 1)
        && chart.put(chart::XAxisStyle, 0) && chart.put(chart::FixedStyle41, 1)
        && chart.put(chart::YAxisStyle, 0) && chart.put(chart::FixedStyle178, 60)
        && chart.put(chart::FixedStyle216, 0.8) && chart.put(chart::FixedStyle14, false)
        && chart.put(chart::FixedStyle74, false) && chart.put(chart::FixedStyle17, false)
        && chart.put(chart::FixedStyle8, 0xFFFFFF) && chart.put(chart::EmptyPointValue, EmptyPoint)
        && chart.put(chart::SecondEmptyPointValue, EmptyPoint) && chart.put(chart::SubsetCount, 10)
        && chart.put(chart::PointsPerSubset, 550) && putSubsetColours(chart)
        && chart.put(chart::FixedStyle3, true) && chart.put(chart::ShowAnnotations, true)
        && chart.put(chart::DisplaySwitch, true);
}
