#include "../graph/DrawnChartTexts.h"
#include "../graph/ToolbarMarkers.h"
#include "PrintFixture.h"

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
#include <set>
#include <tuple>

// Named, so that its lists do not meet the like-named ones of the margin test in a unity build.
namespace wholechart {

// A chart kind, as a user gets it: a sample opened with File > Open, converted to VSWR as the
// plot properties convert it, or to a Smith chart with Tools > Convert to Smith Chart.
struct ChartKind
{
    const char* name;
    const char* sample;
    bool vswr = false;
    bool smith = false;
};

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

struct Markers
{
    const char* name;
    int last;
    bool limit;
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

const ChartKind Kinds[] = {
    {"returnLoss", "return-loss.dat"},
    {"vswr", "return-loss.dat", true},
    {"cableLoss", "cable-loss.dat"},
    {"distanceToFault", "distance-to-fault.dat"},
    {"spectrum", "analyser-sweep.dat"},
    {"smith", "return-loss.dat", false, true},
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
const Markers MarkerSets[] = {
    {"noMarkers", 0, false},
    {"M1toM3", 3, false},
    {"M1toM6", 6, false},
    {"M1toM3WithLimit", 3, true},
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

// The hardest of each list: the kind with the most texts, the smallest tile that the issue was
// seen in, the most markers and the lowest page cell.
const ChartKind& HardestKind = Kinds[4];
const ScreenSize& HardestSize = Sizes[8];
const Markers& HardestMarkers = MarkerSets[2];
const Output& HardestPage = Outputs[4];
const ScreenSize& OpeningSize = Sizes[0];
const Output& OnScreen = Outputs[0];
// The Smith chart beside it, and the return loss with its limit line.
const ChartKind& SmithKind = Kinds[5];
const ChartKind& ReturnLossKind = Kinds[0];
const Markers& WithLimit = MarkerSets[3];

using ChartCase = std::tuple<ChartKind, ScreenSize, Markers, Output, const char*>;

// Every value of each list with the hardest of the others (a Smith chart has no limit line), once.
std::vector<ChartCase> pairwiseCases()
{
    std::vector<ChartCase> cases;
    std::set<std::string> seen;
    const auto add = [&](const ChartKind& kind, const ScreenSize& size, const Markers& markers,
                         const Output& output) {
        const Markers& shown = kind.smith && markers.limit ? HardestMarkers : markers;
        for (const char* locale : Locales) {
            const std::string key = std::string(kind.name) + size.name + shown.name + output.name + locale;
            if (seen.insert(key).second)
                cases.emplace_back(kind, size, shown, output, locale);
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
    return cases;
}

// A drawing of the case's chart and where it was drawn: the device's size and resolution and
// the chart's rectangle on it.
struct Drawn
{
    QList<DrawnText> texts;
    QRectF rect;
    int dpi;
};

// The texts that must be shown whole: each column of the setting or footer rows, each legend
// line (the readouts) and each right-margin text.
QStringList wholeTextsOf(TraceWindow& window)
{
    QStringList texts;
    const auto addColumns = [&texts](const QString& row) {
        for (const QString& column : row.split(u'|')) {
            if (!column.trimmed().isEmpty())
                texts << column.trimmed();
        }
    };
    if (auto* smith = qobject_cast<frmNewPESmith*>(&window)) {
        const chart::SmithChartModel& model = smith->Pesmith->model();
        for (const QString& row : model.MultiBottomTitles)
            addColumns(row);
        if (model.ShowAnnotations) {
            for (const chart::SmithLegendAnnotation& line : model.LegendAnnotations) {
                if (!line.Text.trimmed().isEmpty())
                    texts << line.Text.trimmed();
            }
        }
        return texts;
    }
    const chart::ChartModel& model = static_cast<frmNewPEGraph&>(window).Pegraph->model();
    for (const QVariant& row : model.entries(chart::SettingLine))
        addColumns(row.toString());
    for (const QVariant& row : model.entries(chart::LegendAnnotationText)) {
        if (!row.toString().trimmed().isEmpty())
            texts << row.toString().trimmed();
    }
    if (model.flag(chart::ShowHorzLineAnnotations)) {
        for (const QVariant& entry : model.entries(chart::HorzLineAnnotationText)) {
            if (chart::isMarginText(entry.toString()) && !chart::shownMarginText(entry.toString()).isEmpty())
                texts << chart::shownMarginText(entry.toString()).trimmed();
        }
    }
    return texts;
}

// The plot as the layout of the drawing placed it, and the area it had, in layout pixels.
std::pair<QRectF, QRectF> plotOf(TraceWindow& window, const Drawn& drawn)
{
    const double scale = drawn.dpi / 96.0 < 1.05 ? 1.0 : drawn.dpi / 96.0;
    const QRectF area(QPointF(0, 0), drawn.rect.size() / scale);
    const int floor = scale > 1.0 ? chart::PaperTextFloor : chart::ScreenTextFloor;
    if (auto* smith = qobject_cast<frmNewPESmith*>(&window))
        return {chart::SmithChartLayout(smith->Pesmith->model(), area, floor).plot(), area};
    return {
        chart::ChartLayout(static_cast<frmNewPEGraph&>(window).Pegraph->model(), area, floor).plot(), area};
}

class WholeChartAtEverySize : public PrintTest, public testing::WithParamInterface<ChartCase>
{
protected:
    WholeChartAtEverySize()
    {
        App_Main::RegisterGraphWindow();
        App_Main::RegisterSmithWindow();
    }

    void TearDown() override
    {
        toolscommands::mnuToolsSmith_Convert = {};
        PrintTest::TearDown();
    }

    TraceWindow* openKind(const ChartKind& kind)
    {
        TraceWindow* window = openSample(QLatin1String(kind.sample));
        if (!window)
            return nullptr;
        if (kind.vswr) {
            constexpr qint16 Vswr = 1;
            window->ConvertData(0, Vswr);
            window->Display_Graph_Now(1);
        }
        return kind.smith ? convertFromMenu() : window;
    }

    // A limit line at a third of the value axis from its top, as a single limit is set.
    static void limitOn(frmNewPEGraph& graph)
    {
        const chart::ChartModel& model = graph.Pegraph->model();
        const double top = model.number(chart::ManualMaxY);
        const double bottom = model.number(chart::ManualMinY);
        TraceHeader& own = graph.traces().Local_Trace_Header[0];
        own.LimitStatus = LIMIT_SINGLE_ON;
        own.LimitValue = static_cast<float>(std::round(top - (top - bottom) / 3.0));
        graph.LoadPELimitLine(0);
    }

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
            choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileHorizontal);
            break;
        case ScreenSize::TileVertical:
            choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileVertical);
            break;
        }
        QCoreApplication::processEvents();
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
    main_->showNormal();
    main_->resize(size.screen);
    ASSERT_TRUE(testsupport::waitFor([&] { return main_->size() == size.screen; }));
    const ChartKind others = kind.smith ? ReturnLossKind : kind;
    for (int k = 1; k < size.windows; ++k)
        ASSERT_NE(openKind(others), nullptr);
    TraceWindow* window = openKind(kind);
    ASSERT_NE(window, nullptr);
    if (markers.last > 0) {
        ASSERT_TRUE(markersOnFromTheToolbar(*main_, markers.last));
    }
    if (markers.limit)
        limitOn(*static_cast<frmNewPEGraph*>(window));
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

    const auto [plot, area] = plotOf(*window, drawn);
    // A chart lower than this has not the room for its x axis' labels and a plot of half its
    // height even at the floor (six tiled across at 800 x 600): it keeps a plot of what is left,
    // and every title and row may go.
    constexpr double LeastHeightForTheAxis = 60.0;
    if (kind.smith) {
        EXPECT_GE(plot.width(), std::min(area.width(), area.height()) / 2.0 - 1.0) << "the circle crushed";
    } else {
        EXPECT_GE(plot.width(), area.width() / 2.0 - 1.0) << "the plot crushed across";
        if (area.height() >= LeastHeightForTheAxis) {
            EXPECT_GE(plot.height(), area.height() / 2.0 - 1.0) << "the plot crushed down";
        }
        EXPECT_GE(plot.height(), 1.0);
    }

    const bool paper = drawn.dpi > 100;
    const int floor = paper ? chart::PaperTextFloor : chart::ScreenTextFloor;
    for (const DrawnText& text : drawn.texts)
        EXPECT_GE(text.pixelSize, floor) << "below the floor: \"" << text.text.toStdString() << "\"";

    QStringList shown;
    for (const DrawnText& text : drawn.texts)
        shown << text.text.trimmed();
    QStringList missing;
    for (const QString& text : wholeTextsOf(*window)) {
        if (!shown.contains(text))
            missing << text;
    }
    if (output.kind == Output::Page) {
        EXPECT_EQ(missing.join(u'\n'), QString()) << "left out on paper";
    } else if (!missing.isEmpty() && area.height() >= LeastHeightForTheAxis) {
        // A window too small for every row shows that rows were left out.
        EXPECT_TRUE(std::any_of(
            shown.cbegin(), shown.cend(), [](const QString& text) { return text.endsWith(QChar(0x2026)); }))
            << "left out without a \"…\": " << missing.join(QStringLiteral(" / ")).toStdString();
    }
}

// A press on M1's line in the window takes the marker at every size, as the drawing placed it.
TEST_P(WholeChartAtEverySize, APressOnAMarkerLineTakesIt)
{
    const auto& [kind, size, markers, output, locale] = GetParam();
    if (kind.smith || markers.last == 0 || output.kind != Output::Screen)
        GTEST_SKIP() << "a graph window with markers on the screen";
    main_->showNormal();
    main_->resize(size.screen);
    ASSERT_TRUE(testsupport::waitFor([&] { return main_->size() == size.screen; }));
    for (int k = 1; k < size.windows; ++k)
        ASSERT_NE(openKind(kind), nullptr);
    auto* graph = dynamic_cast<frmNewPEGraph*>(openKind(kind));
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(markersOnFromTheToolbar(*main_, markers.last));
    arrange(size, *graph);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    const chart::ChartModel& model = graph->Pegraph->model();
    ASSERT_TRUE(model.hasEntry(chart::VertLineAnnotation, 0));
    const double x = model.entries(chart::VertLineAnnotation).value(0).toDouble();
    const QPoint at(qRound(graph->Pegraph->graphToPixel(QPointF(x, 0.0)).x()),
        qRound(graph->Pegraph->plotArea().center().y()));
    QTest::mousePress(graph->Pegraph, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(graph->Marker_Drag_Active) << "at " << at.x() << ", " << at.y();
    QTest::mouseRelease(graph->Pegraph, Qt::LeftButton, Qt::NoModifier, at);
}

std::string chartCaseName(const testing::TestParamInfo<ChartCase>& info)
{
    const auto& [kind, size, markers, output, locale] = info.param;
    return std::string(kind.name) + "_" + size.name + "_" + markers.name + "_" + output.name + "_"
        + (QLatin1String(locale) == QLatin1String("de_DE") ? "de_DE" : "C");
}

INSTANTIATE_TEST_SUITE_P(Pairwise, WholeChartAtEverySize, testing::ValuesIn(pairwiseCases()), chartCaseName);

} // namespace wholechart
