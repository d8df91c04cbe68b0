/*
 * Draws the control in a host window with made-up sweeps, saves each picture as a PNG among the
 * test artifacts and looks for a few colours in it. Each test waits for the window, fills the plot
 * state and then calls shoot, which redraws before it grabs. The colour checks prove that
 * something was drawn in that colour, not where.
 */
#include "PlotHost.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr QSize ShotSize(911, 480);

void save(const QImage& image, const char* file)
{
    image.save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(file)));
}

// Compares the whole value, alpha included, so a blended edge pixel doesn't count as a match.
bool hasPixel(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Needs at least two points, because both divisions are by points - 1. The level function gets the
// position along the sweep, from 0 to 1.
void fill(sondrel::TraceSlot& slot, int points, float start, float stop, float (*level)(float))
{
    slot.Count = qint16(points);
    slot.X.resize(points);
    slot.Y.resize(points);
    for (int i = 0; i < points; ++i) {
        slot.X[i] = start + (stop - start) / float(points - 1) * float(i);
        slot.Y[i] = level(float(i) / float(points - 1));
    }
}

// A control offscreen in a plain host window, shot once its screen is drawn.
struct AnalyserScreenshots : testing::Test
{
    QImage shoot(qint16 kind, const char* file)
    {
        s.Trace_Mode = kind;
        host.plot->core().RedrawTrace();
        // The RGB32 format makes each pixel read back with an alpha of 0xFF, which the expected
        // colours rely on.
        QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        save(image, file);
        return image;
    }

    PlotHost host {ShotSize};
    sondrel::PlotState& s = host.plot->core().state();
};

TEST_F(AnalyserScreenshots, AReturnLossSweepWithAnOverlayAndTwoMarkers)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    s.Trace_Name = QStringLiteral("Antenna");
    s.Record_Header.DataPoints = 401;
    s.VNA_Record.StartFrequency = 800;
    s.VNA_Record.StopFrequency = 1000;
    s.VNA_Record.ScaleTop = 0;
    s.VNA_Record.ScaleBottom = 40;
    s.VNA_Record.AveCableLoss = 2.5f;
    s.VNA_Record.SignalStandard = QStringLiteral("GSM 900");
    s.Y_Scale_Max = 0;
    s.Y_Scale_Min = -40;
    // The curve rests near -8 and dips to -8 - 22 = -30 in the middle, inside the range of 0 to
    // -40.
    fill(s.Trace_Slots[0], 401, 800, 1000,
        [](float t) { return -8.0f - 22.0f * std::exp(-std::pow((t - 0.5f) / 0.08f, 2.0f)); });
    fill(s.Trace_Slots[1], 401, 800, 1000, [](float) { return -14.0f; });
    s.VNA_Markers.State = {true, false, true, false, false, false};
    // Point 200 of the 401 lies at 900 MHz and point 300 at 950.
    s.VNA_Markers.Point = {200, 0, 300, 0, 0, 0};
    const QImage image = shoot(0, "vna-screen.png");
    ASSERT_EQ(image.size(), ShotSize);
    EXPECT_TRUE(hasPixel(image, QColor(Qt::yellow).rgb())); // slot 0 in its colour
    EXPECT_TRUE(hasPixel(image, 0xFFFF0000)); // the overlay of slot 1
}

TEST_F(AnalyserScreenshots, ALevelSweepWithItsSettingsGridAndTwoMarkers)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    s.Trace_Name = QStringLiteral("Band");
    s.Record_Header.DataPoints = 401;
    sondrel::SpaRecord& r = s.SPA_Record;
    r.StartFrequency = 890;
    r.StopFrequency = 910;
    r.CenterFrequency = 900;
    r.RefLevel = -20;
    r.ScaleDiv = 10;
    r.RBWSetting = 30000;
    r.VBWSetting = 10000;
    r.Attenuation = 10;
    r.SignalStandard = QStringLiteral("GSM 900");
    r.ChannelSelection = 62;
    s.Y_Scale_Max = -20;
    s.Y_Scale_Min = -120;
    // A peak of about -40 rises from a floor near -100, with a ripple of up to 3 either way, so
    // the curve stays between -120 and -20.
    fill(s.Trace_Slots[0], 401, 890, 910, [](float t) {
        return -100.0f + 60.0f * std::exp(-std::pow((t - 0.5f) / 0.03f, 2.0f)) + 3.0f * std::sin(t * 97.0f);
    });
    s.SPA_Markers.State = {true, true, false, false, false, false};
    // The points are 0.05 MHz apart, which puts the markers at 900 and 903 MHz.
    s.SPA_Markers.Point = {200, 260, 0, 0, 0, 0};
    const QImage image = shoot(48, "spa-screen.png");
    ASSERT_EQ(image.size(), ShotSize);
    EXPECT_TRUE(hasPixel(image, QColor(Qt::yellow).rgb()));
    EXPECT_TRUE(hasPixel(image, 0xFFC8C8C8)); // the dotted grid
}

} // namespace
