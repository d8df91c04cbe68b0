#include "../graph/ScopedPlotHostWindows.h"
#include "PrintFixture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtUiService.h>

#include <CurrentPrinter.h>
#include <PlotHostWindows.h>
#include <frmPrintDial.h>

namespace {

constexpr int Dpi = 100;
constexpr double MillimetresPerInch = 25.4;

// The printable area of an A4 page rendered at Dpi: the sheet less the file printer's margin.
QRectF printableAreaAt(const QSize& page)
{
    const double margin = ui::FilePrinterMargin / MillimetresPerInch * Dpi;
    return QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
}

// Graph windows and the trace-view windows of the shipped samples, printed to PDF from the
// program's own print dialog and measured on the pages poppler renders.
class PrintedPagesHaveMargins : public PrintTest
{
protected:
    // Every page's ink lies inside the printable area; the pages are kept as
    // margins-<name>-<page>.png. The ink of each page, in pixels at Dpi.
    QList<QRect> inkInsideThePrintableArea(const QString& name)
    {
        QList<QRect> inks;
        const testsupport::PrintedPdf file = pdf();
        for (int p = 1; p <= file.pageCount(); ++p) {
            SCOPED_TRACE(testing::Message() << "page " << p);
            const QImage page = file.page(p, Dpi, QStringLiteral("margins-%1-%2.png").arg(name).arg(p));
            const QRect ink = testsupport::inkBounds(page);
            EXPECT_FALSE(ink.isEmpty()) << "a blank page";
            const QRectF area = printableAreaAt(page.size());
            // A pixel of rounding either way.
            EXPECT_GE(ink.left(), area.left() - 1);
            EXPECT_GE(ink.top(), area.top() - 1);
            EXPECT_LE(ink.right(), area.right() + 1);
            EXPECT_LE(ink.bottom(), area.bottom() + 1);
            inks.append(ink);
        }
        return inks;
    }

    ScopedPlotHostWindows hosts_;
};

struct LayoutCase
{
    const char* name;
    int style;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageLayouts : public PrintedPagesHaveMargins, public testing::WithParamInterface<LayoutCase>
{
};

TEST_P(PageLayouts, PlaceEveryPlotInsideThePrintableAreaAndLeaveTheActiveWindowActive)
{
    openSweep(1);
    openSweep(2);
    ASSERT_NE(openSample(QStringLiteral("e1.ET1")), nullptr);
    ASSERT_NE(openSample(QStringLiteral("cdma.CDMA")), nullptr);
    TraceWindow* active = openSample(QStringLiteral("power-meter.PMET"));
    ASSERT_NE(active, nullptr);
    TraceWindow* chosen = openSweep(3);
    ASSERT_EQ(main_->ActiveForm(), chosen);

    printWithStyle(GetParam().style);

    ASSERT_GE(pdf().pageCount(), 1);
    inkInsideThePrintableArea(QLatin1StringView(GetParam().name));
    EXPECT_EQ(main_->ActiveForm(), chosen) << "the print run left another window active";
}

INSTANTIATE_TEST_SUITE_P(Styles, PageLayouts,
    testing::Values(LayoutCase {"FullPage", 0}, LayoutCase {"TwoPlots", 1}, LayoutCase {"ThreePlots", 2},
        LayoutCase {"FourPlots", 3}, LayoutCase {"TwoByTwo", 4}, LayoutCase {"Custom", 5}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// "Full Page" of one trace-view window prints its picture at the printable area's full width,
// a tenth of it down, in the picture's own proportions: a screen wider than the page is tall
// takes the page's upper part.
TEST_F(PrintedPagesHaveMargins, FullPageOfATraceViewTakesThePrintableWidthInItsProportions)
{
    TraceWindow* cdma = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(cdma, nullptr);
    const QSize picture = cdma->TracePicture().size();
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[0]->click();
        dialog.PnOpt1Pt->click();
        dialog.PnCmOK->click();
    });
    ASSERT_EQ(pdf().pageCount(), 1);
    const QList<QRect> inks = inkInsideThePrintableArea(QStringLiteral("full-page-trace-view"));
    ASSERT_EQ(inks.size(), 1);
    const QRect ink = inks.first();
    const QRectF area = printableAreaAt(pdf().page(1, Dpi).size());
    EXPECT_NEAR(ink.left(), area.left(), 4);
    EXPECT_NEAR(ink.width(), area.width(), 6);
    EXPECT_NEAR(ink.top(), area.top() + 0.1 * area.height(), 4);
    EXPECT_NEAR(double(ink.height()) / ink.width(), double(picture.height()) / picture.width(), 0.02);
}

// The file chosen in the printer set-up (the program's real set-up dialog) takes the next print
// without another question; the print after it asks again.
TEST_F(PrintedPagesHaveMargins, TheFileChosenInPrinterSetupTakesThePrint)
{
    openSweep(1);
    const QString chosen = folder_.filePath(QStringLiteral("chosen in setup.pdf"));
    ui::QtUiService realDialogs;
    bool typed = false;
    inPrintDialog([&](frmPrintDial& dialog) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* setup = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!setup)
                return;
            poll.stop();
            auto* file = setup->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (file && file->isEnabled()) {
                file->selectAll();
                QTest::keyClicks(file, chosen);
                typed = true;
            }
            setup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        poll.start(10);
        ui::setUiService(&realDialogs);
        dialog.PnCmSetup->click();
        ui::setUiService(&ui_);
        dialog.PnCmOK->click();
    });
    ASSERT_TRUE(typed) << "the set-up dialog offered no file";
    EXPECT_TRUE(ui_.fileRequests().isEmpty()) << "the print asked for a file again";
    EXPECT_EQ(testsupport::PrintedPdf(chosen).pageCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdfPath()));

    printWithStyle(0);
    EXPECT_EQ(ui_.fileRequests().size(), 1);
    ASSERT_FALSE(ui_.fileRequests().isEmpty());
    EXPECT_EQ(ui_.fileRequests().first().fileName, chosen) << "the question starts from the chosen file";
    EXPECT_EQ(pdf().pageCount(), 1);
}

} // namespace
