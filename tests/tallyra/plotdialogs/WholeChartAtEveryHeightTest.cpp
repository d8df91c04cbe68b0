#include "WholeChartFixture.h"

#include <QDir>
#include <QFontMetricsF>

#include <ChartRenderer.h>
#include <ChartTextSize.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <TraceWindow.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <tuple>

namespace wholechart {

// The main window's size, and how many windows it tiles which way: one above the other (Tile
// Horizontal) or side by side (Tile Vertical).
struct Tiles
{
    QSize screen;
    int windows;
    bool horizontally;

    std::string name() const
    {
        return std::to_string(windows) + (horizontally ? "TiledHorizontally" : "TiledVertically")
            + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    }
};

std::vector<Tiles> everyTiling()
{
    std::vector<Tiles> tilings;
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
        for (int windows = 2; windows <= 14; ++windows) {
            for (const bool horizontally : {true, false})
                tilings.push_back({screen, windows, horizontally});
        }
    }
    return tilings;
}

// The lowest charts of each screen (fourteen one above the other), and six side by side at
// 1280 x 1024, where long setting lines are narrowest.
const Tiles FourteenLow {{1280, 1024}, 14, true};
const Tiles FourteenLowSmall {{800, 600}, 14, true};
const Tiles FourteenNarrowSmall {{800, 600}, 14, false};
const Tiles SixNarrow {{1280, 1024}, 6, false};

using HeightCase = std::tuple<ChartKind, Markers, Tiles>;

// Every tiling with the hardest kind; every kind and marker set in the lowest and narrowest.
std::vector<HeightCase> heightCases()
{
    CaseTable<HeightCase> table;
    const auto add = [&](const ChartKind& kind, const Markers& markers, const Tiles& tiles) {
        const Markers& shown = markersShownBy(kind, markers);
        table.add(std::string(kind.name) + shown.name + tiles.name(), {kind, shown, tiles});
    };
    for (const Tiles& tiles : everyTiling())
        add(HardestKind, HardestMarkers, tiles);
    for (const ChartKind& kind : Kinds) {
        for (const Tiles* tiles : {&FourteenLow, &FourteenLowSmall, &FourteenNarrowSmall, &SixNarrow})
            add(kind, HardestMarkers, *tiles);
    }
    for (const Markers& markers : MarkerSets) {
        for (const Tiles* tiles : {&FourteenLow, &SixNarrow})
            add(HardestKind, markers, *tiles);
        for (const Tiles* tiles : {&FourteenLow, &FourteenLowSmall, &SixNarrow})
            add(ReturnLossKind, markers, *tiles);
    }
    return table.cases();
}

class WholeChartAtEveryHeight : public WholeChartTest, public testing::WithParamInterface<HeightCase>
{
protected:
    regionalnumbers::LocaleScope locale_ {"de_DE"};
};

TEST_P(WholeChartAtEveryHeight, NoTextOverAnotherNoValueCutAndRowsWrappedBeforeShortened)
{
    const auto& [kind, markers, tiles] = GetParam();
    TraceWindow* window = openAmong(tiles.screen, tiles.windows, kind, markers);
    ASSERT_NE(window, nullptr);
    tileFromTheMenu(tiles.horizontally);
    QWidget& chart = *window->chartControl();
    ASSERT_TRUE(testsupport::waitFor([&chart] { return chart.isVisible(); }));
    main_->grab().save(QDir(testsupport::artifactsDir())
                           .filePath(QStringLiteral("whole-chart-height-%1-%2-%3.png")
                                         .arg(QLatin1String(kind.name), QLatin1String(markers.name),
                                             QString::fromStdString(tiles.name()))));

    const QList<DrawnText> texts = textsDrawnBy(chart);
    SCOPED_TRACE(QStringLiteral("chart %1 x %2").arg(chart.width()).arg(chart.height()).toStdString());
    EXPECT_EQ(firstInkOverlap(texts), QString()) << "texts over each other";
    if (qobject_cast<frmNewPEGraph*>(window)) {
        const QRectF plot = plotOf(*window, chart.size(), chart.logicalDpiX()).first;
        EXPECT_EQ(acrossTheFrame(texts, plot), QString()) << "a text across the plot's frame";
    }
    EXPECT_EQ(cutInsideAValue(texts, wholeTextsOf(*window)), QString()) << "cut inside a value";
    const double scale = chart::ChartRenderer::scaleFor(&chart);
    EXPECT_EQ(shortenedThoughItFits(texts, settingItemsOf(*window), chart.width() / scale), QString())
        << "shortened where it would have wrapped";
    EXPECT_EQ(belowTheFloor(texts, chart::ScreenTextFloor), QString());
    const QString missing = missingFrom(texts, wholeTextsOf(*window));
    // A window too small for every row shows that rows were left out, where it has the height
    // of a title at the floor to show it in.
    const double title
        = QFontMetricsF(chart::ChartFonts::atTextSize(chart::ScreenTextFloor).title).lineSpacing();
    if (!missing.isEmpty() && chart.height() / scale >= 2.0 * title) {
        EXPECT_TRUE(anyEndsInAnEllipsis(texts)) << "left out without a \"…\": " << missing.toStdString();
    }
    if (auto* graph = qobject_cast<frmNewPEGraph*>(window); graph && markers.last > 0)
        expectAPressOnM1TakesIt(*graph);
}

std::string heightCaseName(const testing::TestParamInfo<HeightCase>& info)
{
    const auto& [kind, markers, tiles] = info.param;
    return std::string(kind.name) + "_" + markers.name + "_" + tiles.name();
}

INSTANTIATE_TEST_SUITE_P(Pairwise, WholeChartAtEveryHeight, testing::ValuesIn(heightCases()), heightCaseName);

} // namespace wholechart
