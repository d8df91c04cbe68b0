#include "../graph/DrawnChartTexts.h"
#include "../graph/OverlayByDrop.h"
#include "../graph/ToolbarMarkers.h"
#include "PrintFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <AnnotationPlaces.h>
#include <ChartProperties.h>
#include <ChartTextSize.h>
#include <ChartWidget.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>

namespace {

// A graph window whose right margin holds a block: the spectrum side block, with the overlay's
// per-trace lines, or the overlay legend of a return-loss window.
struct MarginSample
{
    const char* name;
    const char* sample;
    bool overlaid;
};

// The main window's size, how many windows of the sample it holds and the Window command that
// arranges them (none: each at the size it opened at).
struct MarginScreen
{
    const char* name;
    QSize size;
    int windows;
    QAction* MainMenus::*arrange;
};

// A page layout of the print dialog, or none: the window itself is looked at.
struct PageLayout
{
    const char* name;
    int style;
};

const MarginSample MarginSamples[] = {
    {"analyser", "analyser-sweep.dat", false},
    {"analyserOverlaid", "analyser-sweep.dat", true},
    {"returnLossOverlaid", "return-loss.dat", true},
};
const int MarkerCounts[] = {0, 3, 6};
const MarginScreen OpeningSize {"openingSize", {1280, 1024}, 1, nullptr};
const MarginScreen MarginScreens[] = {
    OpeningSize,
    {"threeTiled1280x1024", {1280, 1024}, 3, &MainMenus::mnuWindowTileHorizontal},
    {"sixTiledVertically1280x1024", {1280, 1024}, 6, &MainMenus::mnuWindowTileVertical},
    {"fourTiled800x600", {800, 600}, 4, &MainMenus::mnuWindowTileHorizontal},
};
const PageLayout OnScreen {"window", -1};
const PageLayout PageLayouts[]
    = {{"FullPage", 0}, {"TwoPlots", 1}, {"ThreePlots", 2}, {"FourPlots", 3}, {"TwoByTwo", 4}, {"Custom", 5}};

using MarginCase = std::tuple<MarginSample, int, MarginScreen, PageLayout, const char*>;

// The right-margin texts the composition gave the chart, as the margin shows them: without the
// "|L" and the blanks that pad them.
QStringList marginTextsOf(const chart::ChartModel& model)
{
    QStringList texts;
    for (const QVariant& entry : model.entries(chart::HorzLineAnnotationText)) {
        QString text = entry.toString();
        if (!chart::isMarginText(text))
            continue;
        text = text.mid(2);
        while (text.endsWith(u' '))
            text.chop(1);
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// Where the margin may leave rows out: in a window too small for them even at the floor. On paper
// it may not.
enum class LeavingOut
{
    Refused,
    ShownByAnEllipsis,
};

// Every margin text is drawn whole, all in one size no smaller than the floor, and no two of them
// print over each other (touching is not overlapping). Where rows may be left out, the last one
// shown ends in "…".
void expectWholeMargin(const QStringList& margin, const QList<DrawnText>& drawn, int floor,
    LeavingOut leavingOut, const QString& where)
{
    SCOPED_TRACE(where.toStdString());
    ASSERT_FALSE(margin.isEmpty()) << "the window has a right margin block";
    const QString mark = QStringLiteral(" \u2026");
    QList<DrawnText> left = drawn;
    QList<DrawnText> block;
    QStringList leftOut;
    for (const QString& text : margin) {
        // The margin's font is of fixed pitch: a title of the same text is not.
        const auto found = std::find_if(left.cbegin(), left.cend(), [&](const DrawnText& run) {
            return run.fixedPitch && (run.text == text || run.text == text + mark);
        });
        if (found == left.cend()) {
            leftOut << text;
            continue;
        }
        block.append(*found);
        left.erase(found);
    }
    const bool marked = std::any_of(
        block.cbegin(), block.cend(), [&mark](const DrawnText& run) { return run.text.endsWith(mark); });
    if (leavingOut == LeavingOut::Refused || !marked) {
        for (const QString& text : leftOut)
            ADD_FAILURE() << "left out: \"" << text.toStdString() << "\"";
    }
    for (const DrawnText& run : block) {
        EXPECT_EQ(run.pixelSize, block.first().pixelSize)
            << "\"" << run.text.toStdString() << "\" in another size than \""
            << block.first().text.toStdString() << "\"";
        EXPECT_GE(run.pixelSize, floor) << run.text.toStdString();
    }
    for (qsizetype i = 0; i < block.size(); ++i) {
        for (qsizetype j = i + 1; j < block.size(); ++j) {
            EXPECT_FALSE(block[i].ink.intersects(block[j].ink))
                << "\"" << block[i].text.toStdString() << "\" over \"" << block[j].text.toStdString()
                << "\" at " << block.first().pixelSize << " px";
        }
    }
}

class RightMarginWhole : public PrintTest, public testing::WithParamInterface<MarginCase>
{
protected:
    RightMarginWhole() { App_Main::RegisterGraphWindow(); }

    frmNewPEGraph* openFile(const char* sample)
    {
        ui_.queueFiles({QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(QLatin1String(sample))});
        main_->menus().mnuFileOpen->trigger();
        auto* graph = dynamic_cast<frmNewPEGraph*>(main_->ActiveForm());
        if (graph) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(graph->Pegraph));
        }
        return graph;
    }

    regionalnumbers::LocaleScope locale_ {std::get<4>(GetParam())};
};

TEST_P(RightMarginWhole, EveryTextOnItsLineInOneSize)
{
    const auto& [kind, markers, screen, page, locale] = GetParam();
    main_->showNormal();
    main_->resize(screen.size);
    frmNewPEGraph* graph = openFile(kind.sample);
    ASSERT_NE(graph, nullptr);
    QList<frmNewPEGraph*> others;
    for (int k = 1; k < std::max(screen.windows, kind.overlaid ? 2 : 1); ++k) {
        others.append(openFile(kind.sample));
        ASSERT_NE(others.last(), nullptr);
    }
    if (kind.overlaid) {
        dropChartOnto(*others.first(), *graph);
        ASSERT_EQ(graph->traces().Local_Trace_Header[0].TraceCount, 2);
    }
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(graph->parentWidget()));
    ASSERT_TRUE(markersOnFromTheToolbar(*main_, markers));
    if (screen.arrange)
        choose(*main_, {main_->menus().mnuWindow}, main_->menus().*screen.arrange);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    QCoreApplication::processEvents();
    const QStringList margin = marginTextsOf(graph->Pegraph->model());
    const QString name
        = QStringLiteral("right-margin-%1-%2m-%3-%4-%5")
              .arg(QLatin1String(kind.name))
              .arg(markers)
              .arg(QLatin1String(screen.name), QLatin1String(page.name), QLatin1String(locale));

    if (page.style < 0) {
        EXPECT_TRUE(main_->grab().save(QDir(testsupport::artifactsDir()).filePath(name + ".png")));
        expectWholeMargin(margin, textsDrawnBy(*graph->Pegraph), chart::ScreenTextFloor,
            LeavingOut::ShownByAnEllipsis,
            QStringLiteral("window %1 x %2").arg(graph->Pegraph->width()).arg(graph->Pegraph->height()));
        return;
    }

    printWithStyle(page.style);
    const testsupport::PrintedPdf file = pdf();
    ASSERT_GE(file.pageCount(), 1);
    ASSERT_FALSE(printed().isEmpty());
    const QSizeF sheet = file.pageSize() / 72.0 * 300.0;
    for (const ui::PrintedItem& item : printed()) {
        const QImage picture
            = file.page(item.page, 100, QStringLiteral("%1-page%2.png").arg(name).arg(item.page));
        EXPECT_FALSE(picture.isNull());
        // The page's drawing as the print run made it: the window's chart into the item's box.
        const QList<DrawnText> drawn = textsDrawnOn(
            sheet.toSize(), 300, [&](QPainter& painter) { graph->renderChart(painter, item.rect); });
        expectWholeMargin(margin, drawn, chart::PaperTextFloor, LeavingOut::Refused,
            QStringLiteral("page %1, box %2 x %3")
                .arg(item.page)
                .arg(item.rect.width())
                .arg(item.rect.height()));
        // And the paper holds every word of them.
        const QList<testsupport::PdfWord> words = file.words(item.page);
        for (const QString& text : margin) {
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(std::any_of(words.cbegin(), words.cend(),
                    [&word](const testsupport::PdfWord& printedWord) { return printedWord.text == word; }))
                    << "not on page " << item.page << ": " << word.toStdString();
            }
        }
    }
}

std::string marginCaseName(const testing::TestParamInfo<MarginCase>& info)
{
    const auto& [kind, markers, screen, page, locale] = info.param;
    return std::string(kind.name) + "_M" + std::to_string(markers) + "_" + screen.name + "_" + page.name + "_"
        + (QLatin1String(locale) == QLatin1String("de_DE") ? "de_DE" : "C");
}

INSTANTIATE_TEST_SUITE_P(Windows, RightMarginWhole,
    testing::Combine(testing::ValuesIn(MarginSamples), testing::ValuesIn(MarkerCounts),
        testing::ValuesIn(MarginScreens), testing::Values(OnScreen), testing::Values("C", "de_DE")),
    marginCaseName);

INSTANTIATE_TEST_SUITE_P(Pages, RightMarginWhole,
    testing::Combine(testing::ValuesIn(MarginSamples), testing::ValuesIn(MarkerCounts),
        testing::Values(OpeningSize), testing::ValuesIn(PageLayouts), testing::Values("C", "de_DE")),
    marginCaseName);

} // namespace
