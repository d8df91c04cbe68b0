#include "WholeChartFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

#include <AnnotationPlaces.h>
#include <ChartLayout.h>
#include <ChartPicture.h>
#include <ChartProperties.h>
#include <ChartRenderer.h>
#include <ChartWidget.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <RegionalNumbers.h>
#include <SmithChartLayout.h>
#include <SmithChartWidget.h>
#include <SmithWindowFactory.h>
#include <TestSupport.h>
#include <ToolsHelpWindowCommands.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <frmNewPESmith.h>
#include <tuple>

namespace wholechart {

// The main window's size, how many windows of the kind it holds, and how they are arranged.
struct ScreenSize
{
    enum Arrange
    {
        Opening,
        Maximised,
        TileHorizontal,
        TileVertical,
    };
    const char* name;
    QSize screen;
    int windows;
    Arrange arrange;
};

// Where the chart is drawn: the window, a page layout of the print dialog to a PDF file, the SVG
// export or the clipboard's picture.
struct Output
{
    enum Kind
    {
        Screen,
        Page,
        Svg,
        Clipboard,
    };
    const char* name;
    Kind kind;
    int style = -1;
};

const ScreenSize Sizes[] = {
    {"opening", {1280, 1024}, 1, ScreenSize::Opening},
    {"maximised1280x1024", {1280, 1024}, 1, ScreenSize::Maximised},
    {"maximised800x600", {800, 600}, 1, ScreenSize::Maximised},
    {"twoTiledHorizontally1280x1024", {1280, 1024}, 2, ScreenSize::TileHorizontal},
    {"twoTiledVertically1280x1024", {1280, 1024}, 2, ScreenSize::TileVertical},
    {"threeTiledHorizontally1280x1024", {1280, 1024}, 3, ScreenSize::TileHorizontal},
    {"threeTiledVertically1280x1024", {1280, 1024}, 3, ScreenSize::TileVertical},
    {"sixTiledHorizontally1280x1024", {1280, 1024}, 6, ScreenSize::TileHorizontal},
    {"sixTiledVertically1280x1024", {1280, 1024}, 6, ScreenSize::TileVertical},
    {"twoTiledHorizontally800x600", {800, 600}, 2, ScreenSize::TileHorizontal},
    {"twoTiledVertically800x600", {800, 600}, 2, ScreenSize::TileVertical},
    {"threeTiledHorizontally800x600", {800, 600}, 3, ScreenSize::TileHorizontal},
    {"threeTiledVertically800x600", {800, 600}, 3, ScreenSize::TileVertical},
    {"sixTiledHorizontally800x600", {800, 600}, 6, ScreenSize::TileHorizontal},
    {"sixTiledVertically800x600", {800, 600}, 6, ScreenSize::TileVertical},
};
const Output Outputs[] = {
    {"screen", Output::Screen},
    {"onePlot", Output::Page, 0},
    {"twoPlots", Output::Page, 1},
    {"threePlots", Output::Page, 2},
    {"fourPlots", Output::Page, 3},
    {"svg", Output::Svg},
    {"clipboard", Output::Clipboard},
};
const char* const Locales[] = {"C", "de_DE"};

// The hardest of each list beside the fixture's: the smallest tile the fault was seen in and
// the lowest page cell.
const ScreenSize& HardestSize = Sizes[8];
const Output& HardestPage = Outputs[4];
const ScreenSize& OpeningSize = Sizes[0];
const Output& OnScreen = Outputs[0];

using ChartCase = std::tuple<ChartKind, ScreenSize, Markers, Output, const char*>;

// Every value of each list with the hardest of the others (a Smith chart has no limit line), once.
std::vector<ChartCase> pairwiseCases()
{
    CaseTable<ChartCase> table;
    const auto add
        = [&](const ChartKind& kind, const ScreenSize& size, const Markers& markers, const Output& output) {
              const Markers& shown = markersShownBy(kind, markers);
              for (const char* locale : Locales) {
                  table.add(std::string(kind.name) + size.name + shown.name + output.name + locale,
                      {kind, size, shown, output, locale});
              }
          };
    for (const ChartKind& kind : Kinds) {
        add(kind, HardestSize, HardestMarkers, OnScreen);
        add(kind, OpeningSize, HardestMarkers, HardestPage);
    }
    for (const ScreenSize& size : Sizes) {
        add(HardestKind, size, HardestMarkers, OnScreen);
        add(SmithKind, size, HardestMarkers, OnScreen);
        add(ReturnLossKind, size, WithLimit, OnScreen);
    }
    for (const Markers& markers : MarkerSets) {
        add(HardestKind, HardestSize, markers, OnScreen);
        add(HardestKind, OpeningSize, markers, HardestPage);
    }
    for (const Output& output : Outputs) {
        add(HardestKind, OpeningSize, HardestMarkers, output);
        add(SmithKind, OpeningSize, HardestMarkers, output);
        add(ReturnLossKind, OpeningSize, WithLimit, output);
    }
    return table.cases();
}

// A drawing of the case's chart and where it was drawn: the device's size and resolution and
// the chart's rectangle on it.
struct Drawn
{
    QList<DrawnText> texts;
    QRectF rect;
    int dpi;
};

class WholeChartAtEverySize : public WholeChartTest, public testing::WithParamInterface<ChartCase>
{
protected:
    void arrange(const ScreenSize& size, TraceWindow& window)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        switch (size.arrange) {
        case ScreenSize::Opening:
            break;
        case ScreenSize::Maximised:
            frame->showMaximized();
            break;
        case ScreenSize::TileHorizontal:
            tileFromTheMenu(true);
            break;
        case ScreenSize::TileVertical:
            tileFromTheMenu(false);
            break;
        }
    }

    Drawn draw(const Output& output, TraceWindow& window, const QString& name)
    {
        const auto render = [&window](const QRectF& rect) {
            return [&window, rect](QPainter& painter) { window.renderChart(painter, rect); };
        };
        switch (output.kind) {
        case Output::Screen: {
            QWidget& chart = *window.chartControl();
            main_->grab().save(QDir(testsupport::artifactsDir()).filePath(name + QStringLiteral(".png")));
            return {textsDrawnBy(chart), QRectF(QPointF(0, 0), chart.size()), chart.logicalDpiX()};
        }
        case Output::Page: {
            printWithStyle(output.style);
            const testsupport::PrintedPdf file = pdf();
            EXPECT_GE(file.pageCount(), 1);
            if (printed().isEmpty())
                return {};
            const ui::PrintedItem& item = printed().first();
            file.page(item.page, 100, name + QStringLiteral(".png"));
            constexpr int PageDpi = 300;
            const QRectF box(QPointF(0, 0), item.rect.size());
            return {textsDrawnOn(box.size().toSize(), PageDpi, render(box)), box, PageDpi};
        }
        case Output::Svg: {
            const QRectF units(0, 0, 10240, 7680);
            return {textsDrawnOn(units.size().toSize(), 96 * chart::PictureUnitsPerPixel, render(units)),
                units, 96 * chart::PictureUnitsPerPixel};
        }
        case Output::Clipboard: {
            // The clipboard's image, as the copy draws it: a screen's resolution.
            const QSize pixels(10240 / chart::PictureUnitsPerPixel, 7680 / chart::PictureUnitsPerPixel);
            const QRectF rect(QPointF(0, 0), pixels);
            chart::renderImage(
                [&window](QPainter& painter, const QRectF& box) { window.renderChart(painter, box); }, pixels)
                .save(QDir(testsupport::artifactsDir()).filePath(name + QStringLiteral(".png")));
            return {textsDrawnOn(pixels, 96, render(rect)), rect, 96};
        }
        }
        return {};
    }

    regionalnumbers::LocaleScope locale_ {std::get<4>(GetParam())};
};

TEST_P(WholeChartAtEverySize, NoTextOverAnotherThePlotKeptAndEveryTextReadable)
{
    const auto& [kind, size, markers, output, locale] = GetParam();
    TraceWindow* window = openAmong(size.screen, size.windows, kind, markers);
    ASSERT_NE(window, nullptr);
    arrange(size, *window);
    ASSERT_TRUE(testsupport::waitFor([window] { return window->chartControl()->isVisible(); }));

    const QString name
        = QStringLiteral("whole-chart-%1-%2-%3-%4-%5")
              .arg(QLatin1String(kind.name), QLatin1String(size.name), QLatin1String(markers.name),
                  QLatin1String(output.name), QLatin1String(locale));
    const Drawn drawn = draw(output, *window, name);
    ASSERT_FALSE(drawn.texts.isEmpty()) << "nothing drawn";
    SCOPED_TRACE(QStringLiteral("%1 x %2 at %3 dpi")
                     .arg(drawn.rect.width())
                     .arg(drawn.rect.height())
                     .arg(drawn.dpi)
                     .toStdString());

    EXPECT_EQ(firstInkOverlap(drawn.texts), QString()) << "texts over each other";

    const auto [plot, area] = plotOf(*window, drawn.rect.size(), drawn.dpi);
    // A chart lower than this has not the room for its x axis' labels (or its title) and a plot
    // of half its height even at the floor (six tiled across at 800 x 600): it keeps a plot of
    // what is left, every row may go, and the title that tells so stays.
    constexpr double LeastHeightForTheAxis = 60.0;
    if (kind.smith) {
        if (area.height() >= LeastHeightForTheAxis) {
            EXPECT_GE(plot.width(), std::min(area.width(), area.height()) / 2.0 - 1.0)
                << "the circle crushed";
        }
    } else {
        EXPECT_GE(plot.width(), area.width() / 2.0 - 1.0) << "the plot crushed across";
        if (area.height() >= LeastHeightForTheAxis) {
            EXPECT_GE(plot.height(), area.height() / 2.0 - 1.0) << "the plot crushed down";
        }
        EXPECT_GE(plot.height(), 1.0);
    }

    const bool paper = drawn.dpi > 100;
    EXPECT_EQ(belowTheFloor(drawn.texts, paper ? chart::PaperTextFloor : chart::ScreenTextFloor), QString());

    const QString missing = missingFrom(drawn.texts, wholeTextsOf(*window));
    if (output.kind == Output::Page) {
        EXPECT_EQ(missing, QString()) << "left out on paper";
    } else if (!missing.isEmpty() && area.height() >= LeastHeightForTheAxis) {
        // A window too small for every row shows that rows were left out.
        EXPECT_TRUE(anyEndsInAnEllipsis(drawn.texts))
            << "left out without a \"…\": " << missing.toStdString();
    }
}

// A press on M1's line in the window takes the marker at every size, as the drawing placed it.
TEST_P(WholeChartAtEverySize, APressOnAMarkerLineTakesIt)
{
    const auto& [kind, size, markers, output, locale] = GetParam();
    if (kind.smith || markers.last == 0 || output.kind != Output::Screen)
        GTEST_SKIP() << "a graph window with markers on the screen";
    const Markers withoutLimit {markers.name, markers.last, false};
    auto* graph = dynamic_cast<frmNewPEGraph*>(openAmong(size.screen, size.windows, kind, withoutLimit));
    ASSERT_NE(graph, nullptr);
    arrange(size, *graph);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    expectAPressOnM1TakesIt(*graph);
}

std::string chartCaseName(const testing::TestParamInfo<ChartCase>& info)
{
    const auto& [kind, size, markers, output, locale] = info.param;
    return std::string(kind.name) + "_" + size.name + "_" + markers.name + "_" + output.name + "_"
        + (QLatin1String(locale) == QLatin1String("de_DE") ? "de_DE" : "C");
}

INSTANTIATE_TEST_SUITE_P(Pairwise, WholeChartAtEverySize, testing::ValuesIn(pairwiseCases()), chartCaseName);

} // namespace wholechart
