/*
 * Prints a trace to a PDF in a temporary directory, rasterises the page and compares the bounds of
 * its ink with those of the picture the control draws itself. The fixture and the failure test
 * both work on the one shared current printer, so they reset it before and after use; settings
 * left behind would reach the next test. The failure test checks that a printer that cannot start
 * reports false and leaves no file.
 */
#include "CurrentPrinter.h"
#include "PlotHost.h"
#include "PlotTraces.h"
#include "PrintJob.h"
#include "PrintedPdf.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int RasterDpi = 96;

struct PrintCase
{
    qint16 xScale;
    qint16 yScale;
    qint16 xPosition;
    qint16 yPosition;
};

class PlotPrint : public testing::TestWithParam<PrintCase>
{
protected:
    void SetUp() override
    {
        ui::currentPrinter().reset();
        // A failed assertion here also keeps the test body from running, so nothing goes to a real
        // device, which would leave no PDF to measure.
        ASSERT_TRUE(ui::currentPrinter().isFilePrinter());
        ui::currentPrinter().setOutputFile(dir.filePath(QStringLiteral("trace.pdf")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
        ASSERT_TRUE(host.plot->DisplayTraceB(plottraces::vnaSweep()));
    }
    void TearDown() override { ui::currentPrinter().reset(); }

    QTemporaryDir dir;
    PlotHost host {QSize(554, 484)};
};

TEST_P(PlotPrint, ThePictureFillsItsBoxOfThePageWithItsProportionsKept)
{
    const PrintCase& c = GetParam();
    const QSize hostSize = host.window.size();
    const QImage picture = host.plot->TracePicture().toImage();
    EXPECT_EQ(host.window.size(), hostSize) << "the host keeps its size";
    EXPECT_EQ(picture.size(), host.plot->size());

    ASSERT_TRUE(host.plot->PrintTrace(c.xScale, c.yScale, c.xPosition, c.yPosition));
    const testsupport::PrintedPdf pdf(ui::currentPrinter().outputFile());
    ASSERT_EQ(pdf.pageCount(), 1);
    const QImage page
        = pdf.page(1, RasterDpi, c.xScale == 100 ? QStringLiteral("plot-print-page.png") : QString());

    // The fit of the picture in its box of the printable area, as a page of that raster measures
    // it: the area begins the file printer's margin into the sheet.
    const double margin = ui::FilePrinterMargin / 25.4 * RasterDpi;
    const double W = page.width() - 2 * margin;
    const double H = page.height() - 2 * margin;
    const double x = margin + c.xPosition / 100.0 * W;
    const double y = margin + c.yPosition / 100.0 * H;
    // The box is filled in one direction and the other shrinks to keep the proportions. A 500 by
    // 400 picture in a 700 by 500 box has e = 560, too high, so f = 625 becomes the width.
    double pw = W * c.xScale / 100.0;
    double ph = c.yScale / 100.0 * H;
    const double e = pw / picture.width() * picture.height();
    if (e < ph)
        ph = e;
    else if (const double f = ph / picture.height() * picture.width(); f < pw)
        pw = f;
    // The picture's own ink, scaled into the fit.
    const QRect ink = testsupport::inkBounds(picture);
    const double sx = pw / picture.width();
    const double sy = ph / picture.height();
    const QRect printed = testsupport::inkBounds(page);
    EXPECT_NEAR(printed.left(), x + ink.left() * sx, 2);
    EXPECT_NEAR(printed.top(), y + ink.top() * sy, 2);
    // QRect::right() and bottom() name the last pixel inside, so one is added to get the edge
    // before scaling.
    EXPECT_NEAR(printed.right() + 1, x + (ink.right() + 1) * sx, 2);
    EXPECT_NEAR(printed.bottom() + 1, y + (ink.bottom() + 1) * sy, 2);
    EXPECT_EQ(host.window.size(), hostSize);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PlotPrint,
    testing::Values(PrintCase {100, 50, 0, 10}, PrintCase {50, 100, 20, 0}),
    [](const testing::TestParamInfo<PrintCase>& info) {
        return "Scale" + std::to_string(info.param.xScale) + "x" + std::to_string(info.param.yScale);
    });

TEST(PlotPrintFailure, APrinterThatCannotStartPrintsNoPage)
{
    QTemporaryDir dir;
    ui::currentPrinter().reset();
    // The directory "missing" is not created, so the file cannot be opened.
    const QString file = dir.filePath(QStringLiteral("missing/trace.pdf"));
    ui::currentPrinter().setOutputFile(file);
    PlotHost host(QSize(554, 484));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    EXPECT_FALSE(host.plot->PrintTrace(100, 100, 0, 10));
    EXPECT_FALSE(QFile::exists(file));
    ui::currentPrinter().reset();
}

} // namespace
