/*
 * Prints open windows to a PDF and checks where each chart or picture lands, on which page and, in
 * some tests, with which pixels. Tests open windows, drive the print dialog, and compare the
 * recorded items with rectangles calculated here from the printable area. Positions are in pixels
 * at 300 dpi from the corner of that area, whereas the rendered pages are at 96 dpi and include
 * the margin, so pixel checks convert between the two. Charts are placed first in the order they
 * were opened, and picture windows follow them.
 */
#include "PrintFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <ChartPicture.h>
#include <CurrentPrinter.h>
#include <DatWriter.h>
#include <TraceStore.h>
#include <frmPrintDial.h>

namespace {

using ui::PrintedItem;

// The printable area of the PDF printer: A4 portrait at 300 dpi, 6 mm short of each edge.
constexpr int W = 2339;
// 297 mm less two margins of 6 mm is 285 mm, and 285 / 25.4 * 300 gives 3366. The width follows in
// the same way from 198 mm, 2338.6 rounded up.
constexpr int H = 3366;
// The pixels between charts, down the page and across.
constexpr int Gap = 50;

// A percentage of the printable width or height in pixels, rounded as the placement rounds it.
constexpr int percentOf(int percent, int pixels)
{
    // Adding a half before the cut to int rounds to the nearest pixel for positive values: 48 % of
    // 3366 is 1615.68, which gives 1616.
    return int(percent * pixels / 100.0 + 0.5);
}

// The tops of charts of that height stacked down a page.
QList<int> stacked(int count, int height)
{
    // Each top lies one chart and one gap below the last: two charts of 1616 pixels start at 0 and
    // 1666.
    QList<int> tops;
    for (int i = 0; i < count; ++i)
        tops.append(i * (height + Gap));
    return tops;
}

// The bounding box of the pixels of a shade.
QRect colourBounds(const QImage& image, const std::function<bool(QColor)>& shade)
{
    // Starts as a null rectangle, which takes the first matching pixel as it is. With no match it
    // stays empty, and callers have to test for that.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (shade(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// One layout with the windows to open and the items expected on each page. The fields across, down
// and multiple are applied to the dialog only for style 5, the custom layout.
struct StackCase
{
    const char* name;
    int style;
    int windows;
    int across;
    int down;
    bool multiple;
    QList<QList<PrintedItem>> pages;
};

// Builds the expected items of one page, all at the left edge. The number first names the top
// chart and counts up from there, so a second page that begins with the third window passes 3.
QList<PrintedItem> chartsOnPage(int page, int first, QList<int> tops, int width, int height)
{
    QList<PrintedItem> items;
    for (int top : tops)
        items.append(item(page, QRectF(0, top, width, height), QStringLiteral("Sweep %1").arg(first++)));
    return items;
}

class PrintStacked : public PrintTest, public testing::WithParamInterface<StackCase>
{
};

TEST_P(PrintStacked, ChartsGoDownThePageAndOntoNewPages)
{
    const StackCase& c = GetParam();
    // The windows are opened in number order, which is the order the expected pages rely on.
    for (int n = 1; n <= c.windows; ++n)
        openSweep(n);
    inPrintDialog([&](frmPrintDial& dialog) {
        dialog.OptPrintStyle[c.style]->click();
        if (c.style == 5) {
            dialog.PnHScroll->setValue(c.across);
            dialog.PnVScroll->setValue(c.down);
            // A click toggles the box, so it is clicked only when its state differs from the one
            // the case asks for.
            if (dialog.PnChkMultiPt->isChecked() != c.multiple)
                dialog.PnChkMultiPt->click();
        }
        dialog.PnCmOK->click();
    });
    expectPages(QString::fromLatin1(c.name), c.pages);
}

// Page breaks follow from the heights. In "2plots" a third chart would start at 3332 and run past
// 3366, so it moves to page 2. In "custom60x40" two charts of 1346 pixels would fit on a page, but
// with multiple off each gets its own. "custom100x100" has multiple on, yet a chart of full height
// leaves no room for another.
INSTANTIATE_TEST_SUITE_P(Styles, PrintStacked,
    testing::Values(StackCase {"2plots", 1, 3, 100, 48, true,
                        {chartsOnPage(1, 1, stacked(2, percentOf(48, H)), W, percentOf(48, H)),
                            chartsOnPage(2, 3, {0}, W, percentOf(48, H))}},
        StackCase {"3plots", 2, 4, 100, 32, true,
            {chartsOnPage(1, 1, stacked(3, percentOf(32, H)), W, percentOf(32, H)),
                chartsOnPage(2, 4, {0}, W, percentOf(32, H))}},
        StackCase {"4plots", 3, 5, 100, 23, true,
            {chartsOnPage(1, 1, stacked(4, percentOf(23, H)), W, percentOf(23, H)),
                chartsOnPage(2, 5, {0}, W, percentOf(23, H))}},
        StackCase {"fullpage", 0, 2, 100, 100, false,
            {chartsOnPage(1, 1, {0}, W, H), chartsOnPage(2, 2, {0}, W, H)}},
        StackCase {"custom60x40", 5, 2, 60, 40, false,
            {chartsOnPage(1, 1, {0}, percentOf(60, W), percentOf(40, H)),
                chartsOnPage(2, 2, {0}, percentOf(60, W), percentOf(40, H))}},
        StackCase {"custom100x100", 5, 2, 100, 100, true,
            {chartsOnPage(1, 1, {0}, W, H), chartsOnPage(2, 2, {0}, W, H)}}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

class PrintQuarters : public PrintTest
{
};

TEST_F(PrintQuarters, ChartsFillTheQuartersThenPicturesTheirCells)
{
    for (int n = 1; n <= 5; ++n)
        openSweep(n);
    frmNewPESmith* smith = openSmithOf(40, [](int i) { return 0.02 * i; });
    // A title of its own lets the printed item be recognised below.
    smith->setWindowTitle(QStringLiteral("Smith"));
    openPicture(WindowKind::NewPECDMA, Qt::red);
    openPicture(WindowKind::E1T1Graph, Qt::darkGreen);
    printWithStyle(4);

    // A quarter is 1123 by 1616 pixels, so with the gap the right column starts at 1173 and the
    // lower row at 1666.
    const QSizeF quarter(percentOf(48, W), percentOf(48, H));
    const double right = quarter.width() + Gap;
    const double lower = quarter.height() + Gap;
    const QList<PrintedItem> page1 {item(1, QRectF(QPointF(0, 0), quarter), "Sweep 1"),
        item(1, QRectF(QPointF(right, 0), quarter), "Sweep 2"),
        item(1, QRectF(QPointF(0, lower), quarter), "Sweep 3"),
        item(1, QRectF(QPointF(right, lower), quarter), "Sweep 4")};
    // The fifth sweep and the Smith chart share page 2. Its lower quarters stay empty, because the
    // pictures begin on a page of their own.
    const QList<PrintedItem> page2 {
        item(2, QRectF(QPointF(0, 0), quarter), "Sweep 5"), item(2, QRectF(QPointF(right, 0), quarter))};
    // 45 % boxes from (10 %, 10 %) and (55 %, 10 %), the 600 x 300 pictures at their full width.
    const double box = 0.45 * W;
    // 45 % of 2339 is about 1053 pixels. The pictures are twice as wide as high, so each is half
    // of that high and does not fill its box downwards.
    const QList<PrintedItem> page3 {
        item(3, QRectF(0.1 * W, 0.1 * H, box, box / 2)), item(3, QRectF(0.55 * W, 0.1 * H, box, box / 2))};
    expectPages("quarters", {page1, page2, page3});
    EXPECT_EQ(printed()[5].item, QStringLiteral("Smith"));
    // The Smith chart's circles are drawn in its quarter.
    const QImage page = pdf().page(2, 96);
    // Cuts the upper right quarter out of the page at 96 dpi: 1173 * 96 / 300 is 375, and the
    // margin of about 23 pixels brings its left edge to 398.
    const QRect ink = testsupport::inkBounds(page.copy(QRect(400, 0, 394, 540)));
    EXPECT_GT(ink.width(), 200);
}

class PrintPictures : public PrintTest
{
};

TEST_F(PrintPictures, PicturesFollowTheChartsDownTheListAndKeepTheirProportions)
{
    openSweep(1);
    PictureWindow* cdma = openPicture(WindowKind::NewPECDMA, Qt::red);
    // The sizes fix the proportions expected below: 200 / 800 is a quarter of the width and 300 /
    // 1000 is 0.3 of it.
    cdma->pictureSize = QSize(800, 200);
    PictureWindow* gsm = openPicture(WindowKind::GSMGraph, Qt::darkGreen);
    gsm->pictureSize = QSize(1000, 300);
    printWithStyle(1);

    // The chart and the gap below it end short of 50 % down: the CDMA picture starts there, the
    // full width of its 100 x 48 % box and a quarter of that high; the GSM picture, 5 % across
    // and cut at the right edge, starts page 2.
    const QList<PrintedItem> page1 {
        item(1, QRectF(0, 0, W, percentOf(48, H)), "Sweep 1"), item(1, QRectF(0, 0.5 * H, W, W / 4.0))};
    // 95 % of 2339 is about 2222 pixels, which makes the picture about 667 high.
    const double gsmWidth = 0.95 * W;
    const QList<PrintedItem> page2 {item(2, QRectF(0.05 * W, 0, gsmWidth, gsmWidth * 0.3))};
    expectPages("pictures", {page1, page2});

    // Each picture is its window's picture scaled into its box.
    const QImage printedPage = pdf().page(1, 96);
    // Half of the printable height is 538 pixels at 96 dpi. Of the 40 added, about 23 are the
    // margin, so the sample lies some 17 pixels inside the red picture.
    const QColor inside = printedPage.pixelColor(400, int(0.5 * H * 96 / 300) + 40);
    EXPECT_GT(inside.red(), 240);
    EXPECT_LT(inside.green() + inside.blue(), 20);
}

class PrintSinglePlot : public PrintTest
{
};

TEST_F(PrintSinglePlot, TheActiveChartAloneAtTheTopOfOnePage)
{
    openSweep(1);
    openSweep(2);
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[5]->click();
        dialog.PnHScroll->setValue(100);
        dialog.PnVScroll->setValue(48);
        // Chooses the single plot, which leaves out all but the active window; that is the sweep
        // opened last.
        dialog.PnOpt1Pt->click();
        dialog.PnCmOK->click();
    });
    expectPages("single-chart", {{item(1, QRectF(0, 0, W, percentOf(48, H)), "Sweep 2")}});
}

TEST_F(PrintSinglePlot, ATraceViewWindowPrintsItsOwnJobTenPercentDown)
{
    openPicture(WindowKind::EvDOGraph, Qt::magenta);
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[5]->click();
        dialog.PnHScroll->setValue(50);
        dialog.PnVScroll->setValue(50);
        dialog.PnOpt1Pt->click();
        dialog.PnCmOK->click();
    });
    // Half the width is about 1170 pixels, and a picture twice as wide as high takes 0.25 * W
    // downwards. The 50 % set for the height does not stretch it.
    expectPages("single-picture", {{item(1, QRectF(0, 0.1 * H, 0.5 * W, 0.25 * W))}});
}

TEST_F(PrintSinglePlot, LandscapeAfterSetupPrintsALandscapePage)
{
    openSweep(1);
    // The answer is queued beforehand because the click on Setup uses it while the dialog is open.
    ui_.queuePrinterSetup({QStringLiteral("Print to File (PDF)"), ui::PrinterLandscape, std::nullopt, 1});
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.PnCmSetup->click();
        dialog.PnOpt1Pt->click();
        dialog.PnCmOK->click();
    });
    // On the turned page the width and height of the printable area change places.
    expectPages("landscape", {{item(1, QRectF(0, 0, H, W), "Sweep 1")}});
    EXPECT_GT(pdf().pageSize().width(), pdf().pageSize().height());
}

TEST_F(PrintSinglePlot, OnlyAWaterfallWindowInQuartersGivesOnePageWithoutABlankOne)
{
    openPicture(WindowKind::SpectroGraph, Qt::darkCyan);
    printWithStyle(4);
    const double box = 0.45 * W;
    // With no charts to place first, the picture's page is number 1.
    expectPages("waterfall", {{item(1, QRectF(0.1 * W, 0.1 * H, box, box / 2))}});
}

class PrintAsANewUser : public PrintTest
{
};

// Follows the whole path of a user: data files opened from the menu, a Smith chart converted from
// the active sweep, Ctrl+P, and Return on the OK button. The printed page is then compared with
// what the windows draw.
TEST_F(PrintAsANewUser, TwoSweepsAndTheirSmithChartPrintOnTwoPagesAsTheyShow)
{
    QTemporaryDir dir;
    QList<frmNewPEGraph*> graphs;
    for (int n = 1; n <= 2; ++n) {
        // The two sweeps differ in level: the first runs between -14 and -2 and the second between
        // -22 and -10, so both cross the limit line at -12.
        loadSweep(0, 120, [n](int i) { return -8.0 * n - 6.0 * std::cos(i / 9.0); });
        Public_Trace_Header[0].MainTitle = QStringLiteral("Sweep %1").arg(n);
        Public_Trace_Header[0].YUnits = QStringLiteral("dB");
        Public_Trace_Header[0].YStyle = -1;
        Public_Trace_Header[0].LimitStatus = LIMIT_SINGLE_ON;
        Public_Trace_Header[0].LimitValue = -12;
        Public_Trace_Header[0].MarkerOn1 = MARKER_ON;
        const QString path = dir.filePath(QStringLiteral("sweep%1.dat").arg(n));
        ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
        ui_.queueFiles({path});
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
        // The active form is taken as the new graph only after the pool has grown to n windows.
        ASSERT_TRUE(
            testsupport::waitFor([&] { return App_Main::Pool(WindowKind::NewPEGraph).count() == n; }));
        graphs.append(qobject_cast<frmNewPEGraph*>(main_->ActiveForm()));
        ASSERT_NE(graphs.last(), nullptr);
    }
    frmNewPESmith* smith = convertFromMenu();
    ASSERT_NE(smith, nullptr);

    inPrintDialog(
        [](frmPrintDial& dialog) {
            dialog.OptPrintStyle[1]->click();
            dialog.PnCmOK->setFocus();
            QTest::keyClick(dialog.PnCmOK, Qt::Key_Return);
        },
        [this] {
            // The shortcut needs an active window. The key goes to the widget with the focus, or
            // to the main window when there is none.
            QApplication::setActiveWindow(main_);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main_.data(),
                Qt::Key_P, Qt::ControlModifier);
        });

    ASSERT_EQ(printed().size(), 3);
    EXPECT_EQ(printed()[0].page, 1);
    EXPECT_EQ(printed()[1].page, 1);
    EXPECT_EQ(printed()[2].page, 2);
    // Two charts fill page 1, so the Smith chart, as the third item, starts at the top of page 2.
    EXPECT_EQ(printed()[2].rect.top(), 0);
    const testsupport::PrintedPdf file = pdf();
    ASSERT_EQ(file.pageCount(), 2);
    // Each printed chart is the window's picture at the box's size: pixels that differ much from
    // renderImage (or the Smith chart drawn into an image) stay a small part of the box.
    const QList<QImage> pages {
        file.page(1, 96, "print-newuser-1.png"), file.page(2, 96, "print-newuser-2.png")};
    // A box of the printable area (300 dpi) on the page rendered at 96 dpi.
    const double margin = ui::FilePrinterMargin / 25.4 * 96;
    // Scales from 300 to 96 dpi and adds the margin, since the rendered page begins at the paper's
    // edge and the rectangles at the printable area.
    auto onPage = [margin](const QRectF& rect) {
        return QPoint(qRound(rect.x() * 96 / 300 + margin), qRound(rect.y() * 96 / 300 + margin));
    };
    // Returns the share of pixels, from 0 to 1, that differ clearly from the expected picture.
    // Both images are brought to the same format first, and the cut takes the size of the expected
    // one so that the pixels pair up.
    auto differingShare = [&](int index, const QImage& expected) {
        const PrintedItem& placed = printed()[index];
        const QRect box(onPage(placed.rect), expected.size());
        const QImage printedBox = pages[placed.page - 1].copy(box).convertToFormat(QImage::Format_RGB32);
        const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < wanted.height(); ++y) {
            for (int x = 0; x < wanted.width(); ++x) {
                const QColor a(printedBox.pixel(x, y));
                const QColor b(wanted.pixel(x, y));
                // The comparison applies to the whole sum, so each pixel adds 0 or 1. It counts
                // when its three channels together differ by more than 150 of a possible 765,
                // which lets small differences along smoothed edges pass.
                differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                        + std::abs(a.blue() - b.blue())
                    > 150;
            }
        }
        return double(differing) / (wanted.width() * wanted.height());
    };
    // 2339 by 1616 pixels become 748 by 517 at 96 dpi. The size of the first item serves for all
    // three, which share one layout.
    const QSize box = (printed()[0].rect.size() * 96 / 300).toSize();
    // The trace (green) and the limit line (red) lie where the window draws them, within 1 % of
    // the box.
    auto expectSameShapes = [&](int index, const QImage& expected) {
        const PrintedItem& placed = printed()[index];
        const QRect where(onPage(placed.rect), box);
        const QImage printedBox = pages[placed.page - 1].copy(where);
        const auto green = [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; };
        const auto red = [](QColor c) { return c.red() > c.green() + 100 && c.red() > c.blue() + 100; };
        for (const auto& shade : {std::function<bool(QColor)>(green), std::function<bool(QColor)>(red)}) {
            const QRect a = colourBounds(printedBox, shade);
            const QRect b = colourBounds(expected, shade);
            // Without this check two missing shapes would match each other. The assertion leaves
            // only the lambda, not the test.
            ASSERT_FALSE(b.isEmpty());
            EXPECT_NEAR(a.left(), b.left(), box.width() / 100.0);
            EXPECT_NEAR(a.right(), b.right(), box.width() / 100.0);
            EXPECT_NEAR(a.top(), b.top(), box.height() / 100.0);
            EXPECT_NEAR(a.bottom(), b.bottom(), box.height() / 100.0);
        }
    };
    for (int i = 0; i < 2; ++i) {
        const QImage window = chart::renderImage(graphs[i]->Pegraph->model(), box);
        EXPECT_LT(differingShare(i, window), 0.03);
        expectSameShapes(i, window);
    }
    QImage smithImage(box, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white paper has to be painted first.
    smithImage.fill(Qt::white);
    QPainter painter(&smithImage);
    smith->renderChart(painter, QRectF(QPointF(0, 0), box));
    // The painter must finish before the image is read for the comparison.
    painter.end();
    EXPECT_LT(differingShare(2, smithImage), 0.03);
    EXPECT_EQ(printed()[2].item, smith->windowTitle());
}

} // namespace
