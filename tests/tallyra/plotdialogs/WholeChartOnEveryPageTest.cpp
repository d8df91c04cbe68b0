#include "WholeChartFixture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <ChartTextSize.h>
#include <CurrentPrinter.h>
#include <PrintJob.h>
#include <RegionalNumbers.h>
#include <frmNewPEGraph.h>
#include <frmPrintDial.h>
#include <tuple>

namespace wholechart {

struct Orientation
{
    const char* name;
    int printer;
};

// A page layout of the print dialog, by its button; Custom with its sizes across and down in
// percent of the printable area. In the smallest Custom cell a chart's texts at the floor may
// need more than the three quarters of it that its plot leaves: only there rows may go.
struct PageLayout
{
    const char* name;
    int style;
    int across = 0;
    int down = 0;
    bool mayLeaveRows = false;
};

const Orientation Orientations[] = {{"portrait", ui::PrinterPortrait}, {"landscape", ui::PrinterLandscape}};
constexpr int CustomStyle = 5;
const PageLayout Layouts[] = {
    {"fullPage", 0},
    {"twoPlots", 1},
    {"threePlots", 2},
    {"fourPlots", 3},
    {"twoByTwo", 4},
    {"custom20x20", CustomStyle, 20, 20, true},
    {"custom20x48", CustomStyle, 20, 48},
    {"custom20x100", CustomStyle, 20, 100},
    {"custom48x20", CustomStyle, 48, 20},
    {"custom48x48", CustomStyle, 48, 48},
    {"custom48x100", CustomStyle, 48, 100},
    {"custom100x20", CustomStyle, 100, 20},
    {"custom100x48", CustomStyle, 100, 48},
    {"custom100x100", CustomStyle, 100, 100},
    {"custom40x20", CustomStyle, 40, 20},
    {"custom35x20", CustomStyle, 35, 20},
    {"custom30x25", CustomStyle, 30, 25},
    {"custom25x25", CustomStyle, 25, 25},
};
// The cells the faults were seen in: "4 Plots" on a landscape page, and the smallest and the
// lowest Custom sizes.
const Orientation& Landscape = Orientations[1];
const PageLayout& FourPlots = Layouts[3];
const PageLayout& SmallestCustom = Layouts[5];
const PageLayout& LowestCustom = Layouts[11];
const PageLayout& NarrowestCustom = Layouts[7];

using PageCase = std::tuple<ChartKind, Markers, Orientation, PageLayout, const char*>;

// Every orientation and layout with the hardest kind, and with it and the return loss (its note
// "CALIBRATION OFF") carrying every marker and a limit; every kind and marker set in the cells
// the faults were seen in.
std::vector<PageCase> pageCases()
{
    CaseTable<PageCase> table;
    const auto add = [&](const ChartKind& kind, const Markers& markers, const Orientation& orientation,
                         const PageLayout& layout, const char* locale) {
        const Markers& shown = markersShownBy(kind, markers);
        table.add(std::string(kind.name) + shown.name + orientation.name + layout.name + locale,
            {kind, shown, orientation, layout, locale});
    };
    for (const Orientation& orientation : Orientations) {
        for (const PageLayout& layout : Layouts) {
            add(HardestKind, HardestMarkers, orientation, layout, "de_DE");
            for (const ChartKind* kind : {&HardestKind, &ReturnLossKind})
                add(*kind, AllMarkersWithLimit, orientation, layout, "de_DE");
        }
    }
    add(HardestKind, HardestMarkers, Landscape, FourPlots, "C");
    for (const ChartKind& kind : Kinds) {
        for (const PageLayout* layout : {&FourPlots, &SmallestCustom, &LowestCustom, &NarrowestCustom})
            add(kind, HardestMarkers, Landscape, *layout, "de_DE");
        add(kind, HardestMarkers, Orientations[0], LowestCustom, "de_DE");
    }
    for (const Markers& markers : MarkerSets) {
        for (const PageLayout* layout : {&FourPlots, &SmallestCustom, &LowestCustom, &NarrowestCustom})
            add(HardestKind, markers, Landscape, *layout, "de_DE");
    }
    for (const Orientation& orientation : Orientations) {
        for (const PageLayout* layout : {&FourPlots, &SmallestCustom, &LowestCustom, &NarrowestCustom})
            add(ReturnLossKind, WithLimit, orientation, *layout, "de_DE");
    }
    return table.cases();
}

// Charts printed to PDF as a user prints them, and what the print run drew into each box.
class PaperTest : public WholeChartTest
{
protected:
    // Prints the open windows to PDF in the orientation, chosen through Setup, and the layout.
    void print(const Orientation& orientation, const PageLayout& layout)
    {
        ui_.queuePrinterSetup({QStringLiteral("Print to File (PDF)"), orientation.printer, std::nullopt, 1});
        inPrintDialog([&](frmPrintDial& dialog) {
            dialog.PnCmSetup->click();
            dialog.OptPrintStyle[layout.style]->click();
            if (layout.style == CustomStyle) {
                dialog.PnHScroll->setValue(layout.across);
                dialog.PnVScroll->setValue(layout.down);
            }
            dialog.PnCmOK->click();
        });
    }

    // The window's chart as the print run drew it into the item's box, on a device of the
    // page's resolution: every text at or above the floor and clear of the others, none cut
    // inside a value, the plot at its quarter at least, and every setting line, readout and margin
    // row whole, or, where the layout may leave rows, left out only once the plot has given up
    // what it can and with a "…"; every limit text and graph note whole too, or cut or left out
    // only with rows.
    static void expectWholeOnPaper(TraceWindow& window, const ui::PrintedItem& item, bool mayLeaveRows)
    {
        constexpr int PageDpi = 300;
        const QRectF box(QPointF(0, 0), item.rect.size());
        const QList<DrawnText> texts = textsDrawnOn(
            box.size().toSize(), PageDpi, [&](QPainter& painter) { window.renderChart(painter, box); });
        ASSERT_FALSE(texts.isEmpty()) << "nothing drawn";
        SCOPED_TRACE(QStringLiteral("%1, %2 x %3 device pixels")
                         .arg(window.windowTitle())
                         .arg(box.width())
                         .arg(box.height())
                         .toStdString());

        EXPECT_EQ(firstInkOverlap(texts), QString()) << "texts over each other";
        EXPECT_EQ(cutInsideAValue(texts, wholeTextsOf(window)), QString()) << "cut inside a value";
        EXPECT_EQ(belowTheFloor(texts, chart::PaperTextFloor), QString());
        const QStringList inPlot = plotTextsOf(window);
        QStringList rows = wholeTextsOf(window);
        for (const QString& text : inPlot)
            rows.removeOne(text);
        const QString missing = missingFrom(texts, rows);
        const auto [plot, area] = plotOf(window, box.size(), PageDpi);
        const double share = chart::PaperRules.leastPlotShare;
        const double line
            = QFontMetricsF(chart::ChartFonts::atTextSize(chart::PaperTextFloor).text).lineSpacing();
        const bool rowsLeftOut = mayLeaveRows && !missing.isEmpty();
        if (rowsLeftOut) {
            // Rows go a setting line at a time: one wrapped onto three rows at most.
            EXPECT_LT(plot.height(), area.height() * share + 3.0 * line)
                << "rows left out while the plot kept more than its quarter";
            EXPECT_TRUE(anyEndsInAnEllipsis(texts)) << "left out without a \"…\": " << missing.toStdString();
        } else {
            EXPECT_EQ(missing, QString()) << "left out on paper";
        }
        // A text in the plot goes under the rule that lets rows go: only with rows gone.
        const QString missingInPlot = missingFrom(texts, inPlot);
        EXPECT_TRUE(missingInPlot.isEmpty() || rowsLeftOut)
            << "left out of a plot of " << plot.width() << " x " << plot.height() << " in " << area.width()
            << " x " << area.height() << ": " << missingInPlot.toStdString();
        if (qobject_cast<frmNewPEGraph*>(&window)) {
            EXPECT_GE(plot.width(), area.width() * share - 1.0) << "the plot crushed across";
            EXPECT_GE(plot.height(), area.height() * share - 1.0) << "the plot crushed down";
        } else {
            EXPECT_GE(plot.width(), std::min(area.width(), area.height()) * share - 1.0)
                << "the circle crushed";
        }
    }
};

class WholeChartOnEveryPage : public PaperTest, public testing::WithParamInterface<PageCase>
{
protected:
    regionalnumbers::LocaleScope locale_ {std::get<4>(GetParam())};
};

TEST_P(WholeChartOnEveryPage, EveryLineReadoutAndLimitPrintedAtOrAboveTheFloor)
{
    const auto& [kind, markers, orientation, layout, locale] = GetParam();
    TraceWindow* window = openAmong({1280, 1024}, 1, kind, markers);
    ASSERT_NE(window, nullptr);
    print(orientation, layout);
    const testsupport::PrintedPdf file = pdf();
    ASSERT_GE(file.pageCount(), 1);
    ASSERT_FALSE(printed().isEmpty());
    EXPECT_EQ(
        file.pageSize().width() > file.pageSize().height(), orientation.printer == ui::PrinterLandscape);
    file.page(printed().first().page, 100,
        QStringLiteral("whole-chart-page-%1-%2-%3-%4-%5.png")
            .arg(QLatin1String(kind.name), QLatin1String(markers.name), QLatin1String(orientation.name),
                QLatin1String(layout.name), QLatin1String(locale)));
    expectWholeOnPaper(*window, printed().first(), layout.mayLeaveRows);
}

// The analyser, return-loss, cable-loss and distance-to-fault samples with M1 to M6, printed
// "4 Plots" on a landscape page as a user prints them: each chart keeps every line.
class WholeChartOnEveryPageOfFour : public PaperTest
{
protected:
    regionalnumbers::LocaleScope locale_ {"de_DE"};
};

TEST_F(WholeChartOnEveryPageOfFour, FourChartsOnALandscapePageKeepEveryLine)
{
    QList<TraceWindow*> windows;
    for (const ChartKind* kind : {&HardestKind, &ReturnLossKind, &Kinds[2], &Kinds[3]}) {
        TraceWindow* window = openAmong({1280, 1024}, 1, *kind, HardestMarkers);
        ASSERT_NE(window, nullptr);
        windows << window;
    }
    print(Landscape, FourPlots);
    ASSERT_EQ(printed().size(), windows.size());
    pdf().page(1, 150, QStringLiteral("whole-chart-page-four-plots-landscape.png"));
    for (const ui::PrintedItem& item : printed()) {
        const auto window = std::find_if(windows.cbegin(), windows.cend(),
            [&item](TraceWindow* open) { return open->windowTitle() == item.item; });
        ASSERT_NE(window, windows.cend()) << item.item.toStdString();
        EXPECT_EQ(item.page, 1);
        expectWholeOnPaper(**window, item, false);
    }
}

std::string pageCaseName(const testing::TestParamInfo<PageCase>& info)
{
    const auto& [kind, markers, orientation, layout, locale] = info.param;
    return std::string(kind.name) + "_" + markers.name + "_" + orientation.name + "_" + layout.name + "_"
        + (QLatin1String(locale) == QLatin1String("de_DE") ? "de_DE" : "C");
}

INSTANTIATE_TEST_SUITE_P(Pairwise, WholeChartOnEveryPage, testing::ValuesIn(pageCases()), pageCaseName);

} // namespace wholechart
