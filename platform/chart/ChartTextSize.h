#pragma once

#include <QFont>

#include <functional>

class QPaintDevice;

namespace chart {

// The fonts of a chart's texts, all at one size: the normal sizes times a common factor.
struct ChartFonts
{
    QFont title;
    QFont subtitle;
    QFont axis;
    QFont text;
    QFont margin; // fixed pitch: the margin texts pad their columns with blanks

    static const ChartFonts& standard();
    // The fonts at the factor that gives the text font textPixels layout pixels; no font smaller.
    static const ChartFonts& atTextSize(int textPixels);
};

// The text font's size at the normal sizes, and the least that stays readable: about 8 px on a
// screen, about 5 pt on paper (5 pt is 6.7 px of a 96 dpi layout, rounded up).
constexpr int NormalTextPixels = 12;
constexpr int ScreenTextFloor = 8;
constexpr int PaperTextFloor = 7;

// What a surface leaves the layout: the least text size, and the least share of the area each way
// that the plot keeps before rows are left out. A screen keeps the plot at half; on paper nothing
// is left out while the plot can give up space below half, down to a quarter.
struct LayoutRules
{
    int textFloor;
    double leastPlotShare;
};
constexpr double HalfPlotShare = 0.5;
constexpr LayoutRules ScreenRules {ScreenTextFloor, HalfPlotShare};
constexpr LayoutRules PaperRules {PaperTextFloor, 0.25};

// The rules for a device: paper's for one of print resolution (printers, PDF, SVG), else the
// screen's.
LayoutRules layoutRulesFor(const QPaintDevice* device);

// The largest text size from the normal one down to the floor at which fits holds; the floor
// when none does. Every chart is laid out this way, so all its texts shrink together.
int fittingTextSize(int floor, const std::function<bool(int textPixels)>& fits);

} // namespace chart
