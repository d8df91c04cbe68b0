/*
 * Opens sample traces in graph windows, switches marker 1 on from the toolbar and compares the
 * texts the chart paints with those its model holds. Two readers give the model's side, one for
 * the right margin and one for the labels of the vertical lines; the painted side is a single list
 * that both comparisons search. At either screen size no painted texts may overlap, and a margin
 * label that is drawn must have its value drawn too. The untiled size also demands every text the
 * readers return, while in tiles a label may be left out.
 */
#include "DrawnChartTexts.h"
#include "HostPopupFixture.h"
#include "OverlayByDrop.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <AnnotationPlaces.h>
#include <ChartProperties.h>
#include <ChartWidget.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <MainToolbars.h>
#include <TestSupport.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>

namespace {

// A graph window of the samples as a user brings it up: a sample opened, or a second one opened
// and its chart dropped on the first as an overlay; then marker 1 switched on from the toolbar.
struct SideBlockCase
{
    // Goes into the test's name and the picture's file name, so it must stay unique among the
    // cases.
    const char* name;
    const char* sample;
    bool overlaid;
};

// The main window's size and whether its windows are tiled.
struct Screen
{
    const char* name;
    QSize size;
    // Also sets how strict the test is: only an untiled screen requires every text to be drawn.
    bool tiled;
};

const SideBlockCase Cases[] = {
    {"analyser", "analyser-sweep.dat", false},
    {"analyserOverlaid", "analyser-sweep.dat", true},
    {"returnLoss", "return-loss.dat", false},
    {"distanceToFault", "distance-to-fault.dat", false},
};
const Screen Screens[] = {{"openingSize", {1280, 1024}, false}, {"tiled800x600", {800, 600}, true}};

// The labels of the chart's vertical lines (the markers' labels) that are shown.
QStringList lineLabelsOf(const chart::ChartWidget& chart)
{
    QStringList labels;
    // With the flag off the entries are ignored, so labels that are set but hidden are not
    // demanded of the drawing.
    if (!chart.model().flag(chart::ShowVertLineAnnotations))
        return labels;
    const auto& entries = chart.model().entries(chart::VertLineAnnotationText);
    for (const QVariant& label : entries) {
        if (!label.toString().trimmed().isEmpty())
            labels << label.toString().trimmed();
    }
    return labels;
}

// The right-margin texts the composition set, shown part only, by line, as the chart holds them.
QMap<int, QString> marginTextsOf(const chart::ChartWidget& chart)
{
    QMap<int, QString> texts;
    const auto& entries = chart.model().entries(chart::HorzLineAnnotationText);
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
        const QString text = entry.value().toString();
        if (text.startsWith(QLatin1String("|L")) && !text.mid(2).trimmed().isEmpty())
            texts.insert(entry.key(), text.mid(2).trimmed());
    }
    return texts;
}

// The drawn run must equal the text as a whole, so a value inside a longer run does not count.
// Only the run is trimmed here; the two readers above have already trimmed what they return.
bool drawn(const QList<DrawnText>& texts, const QString& text)
{
    return std::any_of(
        texts.cbegin(), texts.cend(), [&text](const DrawnText& run) { return run.text.trimmed() == text; });
}

class SideBlockValuesAtOpeningSize : public HostPopupTest,
                                     public testing::WithParamInterface<std::tuple<SideBlockCase, Screen>>
{
protected:
    SideBlockValuesAtOpeningSize() { App_Main::RegisterGraphWindow(); }

    frmNewPEGraph* openGraph(const char* sample)
    {
        openFromMenu(samplePath(QString::fromLatin1(sample)));
        // The window just opened is taken to be the active one. A form of another type gives null,
        // which the caller must assert on, since a fatal assertion cannot be used in a function
        // that returns a value.
        auto* graph = dynamic_cast<frmNewPEGraph*>(main_->ActiveForm());
        if (graph) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(graph->Pegraph));
        }
        return graph;
    }
};

TEST_P(SideBlockValuesAtOpeningSize, EveryLabelShowsItsValueAndNoTextsMeet)
{
    const auto& [kind, screen] = GetParam();
    main_->resize(screen.size);
    frmNewPEGraph* graph = openGraph(kind.sample);
    ASSERT_NE(graph, nullptr);
    if (kind.overlaid) {
        frmNewPEGraph* second = openGraph(kind.sample);
        ASSERT_NE(second, nullptr);
        dropChartOnto(*second, *graph);
        ASSERT_EQ(graph->traces().Local_Trace_Header[0].TraceCount, 2);
        // The second graph was opened last. The first is made active again so that the click on M1
        // reaches the graph that holds the overlay, as the marker status below confirms.
        main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(graph->parentWidget()));
    }
    MainToolbars& bars = main_->toolbars();
    testsupport::clickThroughWindow(
        *bars.Toolbar2->widgetForAction(bars.Toolbar2Button(QStringLiteral("M1"))));
    ASSERT_TRUE(graph->Get_Marker_Status(1));
    if (screen.tiled)
        choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileHorizontal);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    // Events still pending after the marker and the tiling are handled before the picture and the
    // texts are taken.
    QCoreApplication::processEvents();

    const QString picture = QStringLiteral("side-block-%1-%2.png").arg(kind.name, screen.name);
    EXPECT_TRUE(main_->grab().save(QDir(testsupport::artifactsDir()).filePath(picture)));
    const QList<DrawnText> texts = textsDrawnBy(*graph->Pegraph);
    const QMap<int, QString> margin = marginTextsOf(*graph->Pegraph);
    const QString size = QStringLiteral("%1 x %2").arg(graph->Pegraph->width()).arg(graph->Pegraph->height());
    EXPECT_EQ(firstInkOverlap(texts), QString()) << size.toStdString();
    for (auto line = margin.constBegin(); line != margin.constEnd(); ++line) {
        // A label ends with a colon; its value stands on the next line.
        if (line.value().endsWith(u':') && margin.contains(line.key() + 1) && drawn(texts, line.value())) {
            EXPECT_TRUE(drawn(texts, margin.value(line.key() + 1)))
                << line.value().toStdString() << " without " << margin.value(line.key() + 1).toStdString()
                << " at " << size.toStdString();
        }
        if (!screen.tiled) {
            EXPECT_TRUE(drawn(texts, line.value()))
                << "left out at the opening size: " << line.value().toStdString() << " at "
                << size.toStdString();
        }
    }
    if (!screen.tiled) {
        const QStringList labels = lineLabelsOf(*graph->Pegraph);
        // Without this check an empty list would let the loop below pass with nothing compared.
        EXPECT_FALSE(labels.isEmpty()) << "marker 1 is labelled";
        for (const QString& label : labels)
            EXPECT_TRUE(drawn(texts, label)) << "left out at the opening size: " << label.toStdString();
    }
}

// Four samples on two screens make eight runs, named like "analyser_openingSize".
INSTANTIATE_TEST_SUITE_P(Samples, SideBlockValuesAtOpeningSize,
    testing::Combine(testing::ValuesIn(Cases), testing::ValuesIn(Screens)),
    [](const testing::TestParamInfo<std::tuple<SideBlockCase, Screen>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
