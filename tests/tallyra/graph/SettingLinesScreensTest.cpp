/*
 * Renders two fully loaded graphs, a spectrum and a distance-to-fault trace, and checks that text
 * really appears in the picture. Each test composes a header, has the window enlarged, redrawn and
 * saved, and then counts dark pixels in areas placed relative to the plot area. The wording is not
 * checked here, only that the areas beside or below the grid are not blank.
 */
#include "GraphPictures.h"
#include "SettingLinesFixture.h"

namespace {

using SettingLinesScreens = SettingLinesTest;

// Dark pixels (text) inside the rectangle of the picture.
int darkPixels(const QImage& image, const QRect& area)
{
    // The area is first cut to the picture, so one that lies outside gives 0 instead of reading
    // invalid pixels. QRect's right and bottom are the last pixels inside, hence the <= in both
    // loops.
    int dark = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                ++dark;
        }
    }
    return dark;
}

// The window's frame made large, as a user drags it, and the graph composed again.
QImage shoot(frmMain& main, frmNewPEGraph& window, const QString& name)
{
    // The main window grows first, so that the frame of 1100 by 820 has room in it.
    main.resize(1400, 1050);
    // The frame is the window's parent if it has one; resizing the inner window alone would not
    // move that frame.
    QWidget* frame = window.parentWidget() ? window.parentWidget() : &window;
    frame->resize(1100, 820);
    // The new size may reach the chart only after events are processed. Composing earlier would
    // lay the graph out for the old width.
    EXPECT_TRUE(testsupport::waitFor([&window] { return window.Pegraph->width() > 900; }));
    window.Display_Graph_Now(0);
    return savedChartPicture(window, name);
}

TEST_F(SettingLinesScreens, SpectrumGraphWithMarginColumnAndSettingLines)
{
    // Switches on many optional lines at once, so that the margin column and the lines under the
    // grid both have something to show.
    TraceHeader header = spectrumHeader();
    header.ShowModelSerial = 1;
    header.ShowTimeDate = 1;
    header.ShowMeasurements = 1;
    header.OperatorName = "Team A";
    header.GpsLatitudeDeg = 48;
    header.GpsLatitudeMin = 8.25;
    header.GpsLongitudeDeg = 11;
    header.GpsLongitudeMin = 34.5;
    header.GpsAltitude = 520;
    header.SignalStdName = QStringLiteral("GSM900");
    header.SignalStdIndex = 3;
    header.Channel = 62;
    header.TraceMath = 0;
    header.OccBwOn = 1;
    header.OccBwPercent = 99;
    header.MarkerFreq1 = 849.5;
    header.MarkerFreq2 = 850.5;
    header.AntennaFactorOn = 1;
    header.AntennaName = "Dipole 900";
    compose(header);

    const QImage image = shoot(*main_, *window_, QStringLiteral("lines-spectrum.png"));
    // Read after shoot, because resizing the window moves the plot area.
    const QRect plot = window_->Pegraph->plotArea().toRect();
    // From 4 pixels right of the grid to the picture's edge, and only the upper third of the
    // grid's height.
    EXPECT_GT(darkPixels(image,
                  QRect(plot.right() + 4, plot.top(), image.width() - plot.right() - 4, plot.height() / 3)),
        0)
        << "no margin column right of the grid";
    // Starts 30 pixels below the grid, so marks drawn directly under it do not count as setting
    // lines.
    EXPECT_GT(
        darkPixels(image, QRect(0, plot.bottom() + 30, image.width(), image.height() - plot.bottom() - 30)),
        0)
        << "no setting lines under the grid";
}

TEST_F(SettingLinesScreens, DistanceToFaultGraphWithSettingLines)
{
    TraceHeader header = cableHeader();
    header.MeasDomain = 1;
    header.DistanceUnit = 1;
    // compose spreads the points between StartFrequency and StopFrequency, so these carry the same
    // 0 to 50 as the distances. With 101 points that is a step of 0.5.
    header.MainTitle = QStringLiteral("Distance-to-fault");
    header.StartFrequency = 0;
    header.StopFrequency = 50;
    header.StartDistance = 0;
    header.StopDistance = 50;
    header.InsertionLoss = 0.155;
    header.PropVelocity = 0.85;
    header.ShowModelSerial = 1;
    header.ShowTimeDate = 1;
    header.ShowDtfParameters = 1;
    header.ShowCalStatus = 1;
    header.DitherStatus = 1;
    header.TraceMath = 1;
    header.OperatorName = "Team A";
    compose(header, -45, -12);

    const QImage image = shoot(*main_, *window_, QStringLiteral("lines-dtf.png"));
    const QRect plot = window_->Pegraph->plotArea().toRect();
    EXPECT_GT(
        darkPixels(image, QRect(0, plot.bottom() + 30, image.width(), image.height() - plot.bottom() - 30)),
        0)
        << "no setting lines under the grid";
}

} // namespace
