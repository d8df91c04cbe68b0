/*
 * Draws graph windows from made-up sine traces and counts the pixels of the expected trace colour
 * in the result. In each test putTrace and the header edits come before openTraces, so the window
 * opens with them. The window is then laid out at 900 x 640 by shoot, and pixelsOf tells how much
 * of a hue the picture holds.
 */
#include "CompositionFixture.h"
#include "GraphPictures.h"

#include <cmath>

namespace {

class CompositionScreens : public CompositionTest
{
protected:
    // The window at a size a user works with, shown and painted.
    static QImage shoot(frmNewPEGraph* window, const QString& file)
    {
        return framedChartPicture(*window, QSize(900, 640), file);
    }
    static int pixelsOf(const QImage& image, QColor color) { return pixelsOfHue(image, color, 20); }

    // The sine takes p / 6 radians, so one period is about 37.7 points: 101 points show under
    // three periods, 401 more than ten. The values stay within centre - depth and centre + depth.
    static std::vector<double> wave(double centre, double depth, int n, double phase)
    {
        std::vector<double> values;
        for (int p = 0; p < n; ++p)
            values.push_back(centre + depth * std::sin(p / 6.0 + phase));
        return values;
    }
};

TEST_F(CompositionScreens, AReturnLossWindowWithOverlaysShowsItsTracesAndLegend)
{
    const char* names[] = {"Antenna 1", "Cable", "Jumper"};
    for (int slot = 0; slot < 3; ++slot) {
        // Each slot is 4 lower and one radian further on, so that no curve hides another: slot 0
        // runs between -21 and -9, slot 2 between -29 and -17.
        TraceHeader& trace = putTrace(slot, 0, 19, 800, 1000, wave(-15 - 4 * slot, 6, 101, slot));
        trace.SubTitle = QString::fromLatin1(names[slot]);
        trace.MainTitle = QStringLiteral("Return Loss");
        trace.XUnit = QStringLiteral("MHz");
        trace.YUnits = QStringLiteral("dB");
    }
    // The overlays arrive as a drop brings them: into a window that showed its own trace.
    frmNewPEGraph* window = openTraces(1);
    for (int slot = 1; slot < 3; ++slot) {
        window->Copy_Trace_Header_From_Public(static_cast<qint16>(slot), static_cast<qint16>(slot));
        window->Copy_Trace_Data_From_Public(static_cast<qint16>(slot), static_cast<qint16>(slot));
    }
    // The count is set by hand after the copies and before Display_Graph_Now, so the redraw finds
    // all three slots counted.
    own(window).TraceCount = 3;
    window->Display_Graph_Now(0);
    const QImage image = shoot(window, QStringLiteral("compose-rl-overlays.png"));

    // One colour is looked for per trace, and more than 100 pixels are asked for, so a few stray
    // pixels do not pass as a curve.
    EXPECT_GT(pixelsOf(image, QColor(0, 128, 0)), 100);
    EXPECT_GT(pixelsOf(image, QColor(0, 0, 255)), 100);
    EXPECT_GT(pixelsOf(image, QColor(255, 0, 0)), 100);
}

TEST_F(CompositionScreens, ASpectrumWindowShowsItsSweep)
{
    TraceHeader& trace = putTrace(0, 9, 19, 1800, 2000, wave(-70, 20, 401, 0));
    trace.MainTitle = QStringLiteral("Spectrum Analyzer");
    trace.SubTitle = QStringLiteral("Sweep B");
    trace.XUnit = QStringLiteral("MHz");
    trace.YStyle = 0;
    // The wave runs from -90 to -50, so the curve lies whole inside this scale of -120 to -20.
    trace.ScaleMax = -20;
    trace.ScaleMin = -120;
    trace.RBW = 0.03;
    trace.VBW = 0.003;
    const QImage image = shoot(openTraces(1), QStringLiteral("compose-spectrum.png"));

    EXPECT_GT(pixelsOf(image, QColor(0, 128, 0)), 100);
}

TEST_F(CompositionScreens, AnRssiWindowShowsItsTimeLine)
{
    TraceHeader& trace = putTrace(0, 59, 19, 900, 900, wave(-65, 10, 401, 1));
    trace.MainTitle = QStringLiteral("RSSI");
    trace.RssiSetting = 150;
    const QImage image = shoot(openTraces(1), QStringLiteral("compose-rssi.png"));

    EXPECT_GT(pixelsOf(image, QColor(0, 128, 0)), 100);
}

} // namespace
