/*
 * Checks the calls by which the program talks to a graph window: trace copies, limit state,
 * caption, undo, size and closing with Esc. The public arrays are filled first, because opening a
 * window copies element 0 into the window's own store. Changes made to the public arrays
 * afterwards do not alter that copy by themselves, and the tests make such changes on purpose to
 * prove it.
 */
#include "GraphWindowFixture.h"

#include <QMdiSubWindow>
#include <QTest>

#include <ChartProperties.h>
#include <GraphWindowFactory.h>
#include <Twips.h>

using GraphWindowProtocol = GraphWindowTest;

TEST_F(GraphWindowProtocol, AnswersFromItsOwnTrace)
{
    // Set before the window opens. openGraph writes only mode, domain and count, so limit and
    // designator pass unchanged into the new window.
    Public_Trace_Header[0].LimitStatus = LIMIT_SINGLE_ON;
    Public_Trace_Header[0].LimitValue = -7.5;
    Public_Trace_Header[0].Designator = QStringLiteral("Antenna 3");
    frmNewPEGraph* window = openGraph(4, DOMAIN_DISTANCE);
    ASSERT_NE(window, nullptr);
    // The public store moves on; the window keeps its own copy.
    Public_Trace_Header[0] = TraceHeader {};

    EXPECT_EQ(main_->ActiveForm(), window);
    EXPECT_EQ(window->Name(), QStringLiteral("frmNewPEGraph"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Antenna 3"));
    EXPECT_EQ(window->Tag, QStringLiteral("1"));
    EXPECT_EQ(window->get_graph_control_type(), GCT_GRAPH);
    EXPECT_EQ(window->get_num_traces(), 1);
    EXPECT_EQ(window->get_measurement_mode(), 4);
    EXPECT_EQ(window->get_measurement_domain(), DOMAIN_DISTANCE);
    EXPECT_EQ(window->Measurement_Mode(), 4);
    EXPECT_EQ(window->domain(), DOMAIN_DISTANCE);
    EXPECT_TRUE(window->ShowPlotProps());
    EXPECT_EQ(window->get_limit_status(), LIMIT_SINGLE_ON);
    EXPECT_DOUBLE_EQ(window->get_limit_value(), -7.5);
    EXPECT_EQ(window->chartControl(), window->Pegraph);
    // Drawing gave the chart its ten subsets of 550 points.
    EXPECT_EQ(window->Pegraph->model().subsetCount(), 10);
    EXPECT_EQ(window->Pegraph->model().pointCount(), 550);
}

TEST_F(GraphWindowProtocol, CopiesMoveWholeTracesAndIgnoreSlotsOutsideTheStore)
{
    // Each point gets a value of its own, so a copy that stops short or shifts shows up at the
    // last one: point 549 holds 549, -549 and 274.5.
    for (int point = 0; point < TracePoints; ++point) {
        Public_Trace_Freq[2][point] = point;
        Public_Trace_Mag[2][point] = -point;
        Public_Trace_Phase[2][point] = point / 2.0;
    }
    Public_Trace_Header[2].NumPoints = 3;
    Public_Trace_Header[2].SubTitle = QStringLiteral("overlay");
    frmNewPEGraph* window = openGraph();
    ASSERT_TRUE(window->Copy_Trace_Header_From_Public(2, 5));
    // The data copy has to take all points although NumPoints is 3: the checks below read index
    // 549.
    ASSERT_TRUE(window->Copy_Trace_Data_From_Public(2, 5));
    // Changed after the copy, so that a window that only referred to the public trace would fail.
    Public_Trace_Header[2].SubTitle = QStringLiteral("changed");
    Public_Trace_Mag[2][549] = 1;
    const GraphTraceStore& store = window->traces();
    EXPECT_EQ(store.Local_Trace_Header[5].SubTitle, QStringLiteral("overlay"));
    EXPECT_EQ(store.Local_Trace_Header[5].NumPoints, 3);
    EXPECT_DOUBLE_EQ(store.Local_Trace_Freq[5][549], 549);
    EXPECT_DOUBLE_EQ(store.Local_Trace_Mag[5][549], -549);
    EXPECT_DOUBLE_EQ(store.Local_Trace_Phase[5][549], 274.5);

    ASSERT_TRUE(window->Copy_Trace_Header_To_Public(9, 5));
    ASSERT_TRUE(window->Copy_Trace_Data_To_Public(9, 5));
    EXPECT_EQ(Public_Trace_Header[9].SubTitle, QStringLiteral("overlay"));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[9][549], -549);

    const TraceHeader before = Public_Trace_Header[0];
    // Elements 0 to 9 are valid on both sides. Each pair puts one index just outside, at 10 or -1,
    // and leaves the other valid.
    for (const auto& [pub, local] :
        {std::pair {10, 0}, std::pair {0, 10}, std::pair {-1, 0}, std::pair {0, -1}}) {
        EXPECT_FALSE(window->Copy_Trace_Header_To_Public(pub, local));
        EXPECT_FALSE(window->Copy_Trace_Data_To_Public(pub, local));
        EXPECT_FALSE(window->Copy_Trace_Header_From_Public(pub, local));
        EXPECT_FALSE(window->Copy_Trace_Data_From_Public(pub, local));
    }
    EXPECT_EQ(Public_Trace_Header[0].SubTitle, before.SubTitle);
    EXPECT_EQ(window->traces().Local_Trace_Header[0].SubTitle, before.SubTitle);
}

struct ProtocolLimitCase
{
    qint16 publicStatus;
    qint16 request;
    qint16 expected;
};

class GraphWindowProtocolLimit : public GraphWindowTest,
                                 public ::testing::WithParamInterface<ProtocolLimitCase>
{
};

// The public header at the time of the request decides, not the window's own. With
// LIMIT_SEGMENTED_ON there, a request for LIMIT_SINGLE_ON leaves the window at LIMIT_SINGLE_OFF,
// where it opened; with LIMIT_SINGLE_ON there, the same request goes through. The limit value is
// taken over either way, and the call returns true even when the state is refused.
TEST_P(GraphWindowProtocolLimit, SegmentedLineOfTheWorkingCopyRefusesOtherStates)
{
    const ProtocolLimitCase c = GetParam();
    Public_Trace_Header[0].LimitStatus = LIMIT_SINGLE_OFF;
    frmNewPEGraph* window = openGraph();
    Public_Trace_Header[0].LimitStatus = c.publicStatus;
    // Spoiled on purpose: only a redraw brings the count back to 10.
    window->Pegraph->model().put(chart::SubsetCount, 1);
    ASSERT_TRUE(window->set_limit_status(c.request, 12.5));
    EXPECT_EQ(window->get_limit_status(), c.expected);
    EXPECT_DOUBLE_EQ(window->get_limit_value(), 12.5);
    // Redrawn: the style of every drawing was given again.
    EXPECT_EQ(window->Pegraph->model().subsetCount(), 10);
}

INSTANTIATE_TEST_SUITE_P(, GraphWindowProtocolLimit,
    ::testing::Values(ProtocolLimitCase {LIMIT_SEGMENTED_ON, LIMIT_SINGLE_ON, LIMIT_SINGLE_OFF},
        ProtocolLimitCase {LIMIT_SEGMENTED_ON, LIMIT_NONE, LIMIT_SINGLE_OFF},
        ProtocolLimitCase {LIMIT_SEGMENTED_ON, LIMIT_SEGMENTED_OFF, LIMIT_SEGMENTED_OFF},
        ProtocolLimitCase {LIMIT_SEGMENTED_ON, LIMIT_SEGMENTED_ON, LIMIT_SEGMENTED_ON},
        ProtocolLimitCase {LIMIT_SINGLE_ON, LIMIT_SINGLE_ON, LIMIT_SINGLE_ON},
        ProtocolLimitCase {LIMIT_NONE, LIMIT_SEGMENTED_ON, LIMIT_SEGMENTED_ON}));

TEST_F(GraphWindowProtocol, SavedNameIsCutInTheHeaderButShownWhole)
{
    frmNewPEGraph* window = openGraph();
    stateOf(window).Modified = -1;
    const QString path = QStringLiteral("/data/") + QString(294, QLatin1Char('p'));
    // The folder has 6 characters and the name 294. The header keeps the first 255 of the 300,
    // while the caption shows them all.
    ASSERT_EQ(path.size(), 300);
    window->update_filename_caption(path);
    EXPECT_EQ(window->traces().Local_Trace_Header[0].FileName.text(), path.left(255));
    EXPECT_EQ(window->windowTitle(), path);
    EXPECT_EQ(stateOf(window).Modified, 0);
}

TEST_F(GraphWindowProtocol, UndoOverlayShowsTheOwnTraceOnly)
{
    Public_Trace_Header[0].TraceCount = 3;
    // Called directly, since openGraph would put TraceCount back to 1.
    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(3);
    ASSERT_EQ(window->get_num_traces(), 3);
    window->undo_overlay();
    EXPECT_EQ(window->get_num_traces(), 1);
}

TEST_F(GraphWindowProtocol, OpensAtItsDesignedSize)
{
    const frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1);
    EXPECT_EQ(window->size(), QSize(ui::twipsToPixels(7410), ui::twipsToPixels(6270)));
}

TEST_F(GraphWindowProtocol, WindowTooLowIsMadeMinimumHeight)
{
    frmNewPEGraph* window = openGraph();
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // 1000 twips is below the minimum of 1920, so the window has to enlarge its frame again; that
    // may come with a later event, hence the wait.
    frame->resize(frame->width(), ui::twipsToPixels(1000));
    EXPECT_TRUE(testsupport::waitFor([&] { return frame->height() == ui::twipsToPixels(1920); }))
        << frame->height();
    // The chart fills the window but for the margins the window keeps.
    EXPECT_NEAR(window->Pegraph->geometryInTwips().height(), 1920 - 480, ui::TwipsPerPixel);
}

TEST_F(GraphWindowProtocol, EscClosesTheWindowAndFreesItsSlot)
{
    frmNewPEGraph* window = openGraph();
    QTest::keyClick(window->Pegraph, Qt::Key_Escape);
    // The pool is asked instead of the window, whose object may be deleted once Esc has closed it.
    EXPECT_TRUE(
        testsupport::waitFor([&] { return App_Main::Pool(WindowKind::NewPEGraph).States(1)->Free == -1; }));
    EXPECT_EQ(main_->ActiveForm(), nullptr);
    EXPECT_EQ(App_Main::AnyGraphWindowOpen(), 0);
}
