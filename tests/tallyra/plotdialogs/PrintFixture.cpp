/*
 * Prepares the main window for print tests, drives the print dialog and checks the result twice:
 * against the print job's log and against the PDF it wrote. A test opens its windows, prints
 * through inPrintDialog and then calls expectPages. Expected boxes are in device pixels, 300 to
 * the inch, measured from the corner of the printable area; the printfixture helpers carry them to
 * the sheet, in image pixels for ink and in points for words.
 */
#include "PrintFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <CurrentPrinter.h>
#include <GraphWindowFactory.h>
#include <PrintCommands.h>
#include <TraceStore.h>
#include <frmPlotInfo.h>
#include <frmPrintDial.h>

PictureWindow::PictureWindow(WindowKind poolKind, const FixtureAnswers& answers)
    : FixtureWindow(poolKind, answers)
{
}

QPixmap PictureWindow::TracePicture()
{
    QPixmap picture(pictureSize);
    picture.fill(pictureColor);
    return picture;
}

bool PictureWindow::PrintTrace(qint16 XScale, qint16 YScale, qint16 XPosition, qint16 YPosition)
{
    return ui::printPictureAsJob(TracePicture(), XScale, YScale, XPosition, YPosition, windowTitle());
}

QString PictureWindow::TraceInfo()
{
    return QStringLiteral(
        "Trace Type:\tCDMA Code Domain\r\nDesignator:\tSector 2\r\n\r\nModel:\tR625G\r\n"
        "Firmware version:\t1.12\r\nDate:\t03/04/2026\r\nTime:\t10:11:12\r\n\r\nData points:\t64\r\n");
}

void PrintTest::SetUp()
{
    SmithWindowTest::SetUp();
    printcommands::Connect_Print_Commands(*main_);
    ui::currentPrinter().reset();
    // These are static members of the dialog, so a choice made in one test would still stand in
    // the next without this.
    frmPrintDial::CurrentStyle = 0;
    frmPrintDial::HScale = 0;
    frmPrintDial::VScale = 0;
    frmPrintDial::SinglePlot = false;
    frmPrintDial::MultiPerPage = 0;
}

void PrintTest::TearDown()
{
    ui::currentPrinter().reset();
    SmithWindowTest::TearDown();
}

frmNewPEGraph* PrintTest::openSweep(int n)
{
    // Each n lowers the curve by 1, so the windows differ: sweep 1 swings about -6, between -16
    // and 4.
    loadSweep(0, 101, [n](int i) { return -5.0 - n - 10.0 * std::sin(i / 8.0); });
    Public_Trace_Header[0].MainTitle = QStringLiteral("Sweep %1").arg(n);
    Public_Trace_Header[0].YUnits = QStringLiteral("dB");
    Public_Trace_Header[0].YStyle = -1;
    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1);
    window->setWindowTitle(QStringLiteral("Sweep %1").arg(n));
    return window;
}

TraceWindow* PrintTest::openSample(const QString& fileName)
{
    // The answer has to be queued before the trigger, since the open command asks for its file
    // while trigger() runs.
    ui_.queueFiles({QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(fileName)});
    main_->menus().mnuFileOpen->trigger();
    TraceWindow* window = main_->ActiveForm();
    if (window) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
}

PictureWindow* PrintTest::openPicture(WindowKind kind, QColor color)
{
    auto* window = openWindowOf<PictureWindow>(kind, FixtureAnswers {controlTypeOf(kind)});
    window->pictureColor = color;
    window->setWindowTitle(color.name());
    return window;
}

void PrintTest::inPrintDialog(const std::function<void(frmPrintDial&)>& action, std::function<void()> open)
{
    if (!open)
        open = [this] { main_->menus().mnuFilePrint->trigger(); };
    // Queued first, because a print started by the action asks for its file before whileModalShown
    // returns.
    ui_.queueFiles({pdfPath()});
    // A failed assertion returns from this function only; the calling test goes on.
    ASSERT_TRUE(whileModalShown<frmPrintDial>(open, action)) << "the print dialog did not open";
}

void PrintTest::printWithStyle(int style, bool multiple)
{
    inPrintDialog([&](frmPrintDial& dialog) {
        dialog.OptPrintStyle[style]->click();
        // A disabled check box ignores clicks, so its state is left alone then; otherwise it is
        // clicked only when it differs, as a click toggles it.
        if (dialog.PnChkMultiPt->isEnabled() && dialog.PnChkMultiPt->isChecked() != multiple)
            dialog.PnChkMultiPt->click();
        dialog.PnCmOK->click();
    });
}

ui::PrintedItem item(int page, QRectF rect, const QString& title)
{
    return {page, rect, title, true};
}

namespace printfixture {

// The device has 300 pixels to the inch: a box 600 wide is 192 image pixels at 96 dpi and 144
// points.
constexpr double PagePixelsAt96 = 96.0 / 300.0;
constexpr double PointsPerPixel = 72.0 / 300.0;
// Where the printable area begins on the sheet, across and down, in device pixels.
constexpr double MarginPixels = ui::FilePrinterMargin / 25.4 * 300;

// A box of the printable area (device pixels) on the sheet, scaled.
QRectF onSheet(const QRectF& device, double scale)
{
    // The margin is in device pixels too, so it is added before scaling; width and height are only
    // scaled.
    return {(device.x() + MarginPixels) * scale, (device.y() + MarginPixels) * scale, device.width() * scale,
        device.height() * scale};
}

QRectF at96(const QRectF& device)
{
    return onSheet(device, PagePixelsAt96);
}

// Pixels that are not white and lie outside every box (grown by 3 pixels).
int inkOutside(const QImage& page, const QList<QRectF>& boxes)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    int outside = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask drops the alpha byte. Pure white alone counts as paper, so a faint edge
            // pixel is ink too; with no boxes, a single such pixel makes the count non-zero.
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                continue;
            const bool inside = std::any_of(boxes.begin(), boxes.end(),
                [x, y](const QRectF& box) { return box.adjusted(-3, -3, 3, 3).contains(QPointF(x, y)); });
            outside += inside ? 0 : 1;
        }
    }
    return outside;
}

// The PDF gives its text word by word, so "Sweep 1" has to be found as "Sweep" followed directly
// by "1", both inside the box. A match outside the box does not end the search.
bool titleInside(const QList<testsupport::PdfWord>& words, const QString& title, const QRectF& points)
{
    const QStringList parts = title.split(' ');
    for (qsizetype i = 0; i + parts.size() <= words.size(); ++i) {
        bool match = true;
        for (qsizetype k = 0; k < parts.size() && match; ++k)
            match = words[i + k].text == parts[k] && points.contains(words[i + k].box);
        if (match)
            return true;
    }
    return false;
}

} // namespace printfixture

void PrintTest::expectPages(const QString& name, const QList<QList<ui::PrintedItem>>& pages)
{
    QList<ui::PrintedItem> expected;
    for (const QList<ui::PrintedItem>& page : pages)
        expected += page;
    // Stops before the loop below indexes the log past its end. The pages are joined in order, so
    // the log must list its items in that order too.
    ASSERT_EQ(printed().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        EXPECT_EQ(printed()[i].page, expected[i].page);
        EXPECT_NEAR(printed()[i].rect.x(), expected[i].rect.x(), 1);
        EXPECT_NEAR(printed()[i].rect.y(), expected[i].rect.y(), 1);
        EXPECT_NEAR(printed()[i].rect.width(), expected[i].rect.width(), 1);
        EXPECT_NEAR(printed()[i].rect.height(), expected[i].rect.height(), 1);
        EXPECT_TRUE(printed()[i].painterKept);
        if (!expected[i].item.isEmpty()) {
            EXPECT_EQ(printed()[i].item, expected[i].item);
        }
    }
    const testsupport::PrintedPdf file = pdf();
    ASSERT_EQ(file.pageCount(), pages.size());
    const QSizeF size = file.pageSize();
    // A4 is 595 by 842 points; which side is the width depends on the orientation, and either is
    // accepted.
    const bool landscape = size.width() > size.height();
    EXPECT_NEAR(landscape ? size.height() : size.width(), 595, 1);
    EXPECT_NEAR(landscape ? size.width() : size.height(), 842, 1);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        const QImage image
            = file.page(int(p + 1), 96, QStringLiteral("print-%1-%2.png").arg(name).arg(p + 1));
        QList<QRectF> boxes;
        for (const ui::PrintedItem& placed : pages[p])
            boxes.append(printfixture::at96(placed.rect));
        EXPECT_EQ(printfixture::inkOutside(image, boxes), 0);
        const QList<testsupport::PdfWord> words = file.words(int(p + 1));
        for (const ui::PrintedItem& placed : pages[p]) {
            if (placed.item.isEmpty())
                continue;
            const QRectF points = printfixture::onSheet(placed.rect, printfixture::PointsPerPixel);
            EXPECT_TRUE(printfixture::titleInside(words, placed.item, points)) << placed.item.toStdString();
        }
    }
}
