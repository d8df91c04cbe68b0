/*
 * Renders the plot control and its core, then checks single pixels of the result. The
 * parameterised test draws sample settings into the side panel, grabs the widget as an image,
 * saves it and samples the two frames, the lamps and the table. The other tests check that a bare
 * core paints no frame, and that one trace mode shows its holder and graph boxes at their places.
 */
#include "PictureBox.h"
#include "PlotHost.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Grey = 0xFFAFAFAF;

// The panel as a screen fills it: a two-column table of settings and two lamps.
void drawPanel(sondrel::PlotCore& core)
{
    picturebox::PictureBoxModel& panel = core.boxes().ParamBox;
    sondrel::PlotCore::DrawParamTable(10, 20, 4, 24, 150, 0, 0, 0xFFFFAC, 0xC8FFFF, panel);
    const char* const rows[][2]
        = {{"Model:", "Model A"}, {"Date:", "05/11/2026"}, {"Sync:", ""}, {"Lock:", ""}};
    // Rows are 24 apart, so rows 2 and 3 land at 24 + 2 * 24 = 72 and 24 + 3 * 24 = 96, where "On"
    // and "Off" are drawn below.
    for (int row = 0; row < 4; ++row) {
        core.PrintParamText(QString::fromLatin1(rows[row][0]), 20, 24 + row * 24, 10, 0, 0, 0);
        core.PrintParamText(QString::fromLatin1(rows[row][1]), 160, 24 + row * 24, 10, 0, 0, 0);
    }
    core.DrawText(panel, QStringLiteral("On"), 160, 72, 10, false, 0, -1);
    qint16 x = -1;
    qint16 y = -1;
    sondrel::PlotCore::DrawStatusLamp(panel, true, x, y);
    core.DrawText(panel, QStringLiteral("Off"), 160, 96, 10, false, 0, -1);
    // Both go back to -1 so that the second lamp starts from the same arguments as the first.
    x = -1;
    y = -1;
    sondrel::PlotCore::DrawStatusLamp(panel, false, x, y);
}

struct FrameCase
{
    int borderStyle;
    const char* file;
    QRgb topLeft;
    QRgb bottomRight;
};

class PlotFrameScreenshot : public testing::TestWithParam<FrameCase>
{
};

TEST_P(PlotFrameScreenshot, ShowsBothFramesAndThePanel)
{
    const FrameCase& c = GetParam();
    PlotHost host(QSize(915, 484), c.borderStyle, true);
    host.window.setWindowTitle(QStringLiteral("Trace"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    drawPanel(host.plot->core());
    // RGB32 pixels read back with alpha 0xFF, which is why the expected colours are written fully
    // opaque.
    const QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(915, 484));
    // Saved ahead of the pixel checks, so a run that fails them still leaves its picture.
    image.save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(c.file)));

    // Two frames 554 pixels wide: 0 to 553 around the trace and 560 to 913 around the panel. Each
    // has an outer line in the case's colours and a grey line one pixel inside it.
    for (int left : {0, 560}) {
        const int right = left == 0 ? 553 : 913;
        EXPECT_EQ(image.pixel(left, 240), c.topLeft) << left;
        EXPECT_EQ(image.pixel((left + right) / 2, 0), c.topLeft) << left;
        EXPECT_EQ(image.pixel(right, 240), c.bottomRight) << left;
        EXPECT_EQ(image.pixel((left + right) / 2, 483), c.bottomRight) << left;
        EXPECT_EQ(image.pixel(left + 1, 240), Grey) << left;
        EXPECT_EQ(image.pixel(right - 1, 240), Grey) << left;
        EXPECT_EQ(image.pixel((left + right) / 2, 1), Grey) << left;
        EXPECT_EQ(image.pixel((left + right) / 2, 482), Grey) << left;
    }
    // The lamps: green beside "On", red beside "Off"; the table's label column in light cyan.
    bool green = false;
    bool red = false;
    for (int y = 562 - 560; y < 484; ++y) {
        for (int x = 562; x < 915; ++x) {
            green = green || image.pixel(x, y) == 0xFF00FF00;
            red = red || image.pixel(x, y) == 0xFFFF0000;
        }
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(red);
    // The table starts at (10, 20) in the panel, so (12, 22) is just inside its first column.
    // Drawing colours keep red in the low byte: 0xFFFFAC means red AC, green FF, blue FF, which
    // QRgb writes as 0xFFACFFFF.
    EXPECT_EQ(image.pixel(2 + 560 + 12, 2 + 22), 0xFFACFFFF);
}

INSTANTIATE_TEST_SUITE_P(Frames, PlotFrameScreenshot,
    testing::Values(FrameCase {2, "plot-frame-raised.png", White, Black},
        FrameCase {1, "plot-frame-inset.png", Black, White}));

TEST(PlotFrame, AFlatControlDrawsNoFrame)
{
    sondrel::PlotCore core;
    core.setPixelSize(QSize(550, 480));
    core.Paint();
    EXPECT_TRUE(core.boxes().surface.primitives().empty());
}

} // namespace

namespace {

TEST(PlotHolderScreenshot, TheE1T1HolderShowsItsGraphBoxesAndFramedLabels)
{
    PlotHost host(QSize(554, 484), 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    // The mode is set without loading a record, so the redraw has only the mode to choose the
    // holder by.
    host.plot->core().state().Trace_Mode = 112;
    host.plot->core().RedrawTrace();
    const QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("plot-e1t1-holder.png")));
    EXPECT_EQ(image.pixel(2 + 300, 2 + 100), 0xFF000000); // ErrorsBox, black
    EXPECT_EQ(image.pixel(2 + 300, 2 + 300), 0xFF000000); // E1T1Box, black: the histogram view
    EXPECT_EQ(image.pixel(2 + 20, 2 + 20), 0xFF808080); // the holder in the bag's colour
}

} // namespace
