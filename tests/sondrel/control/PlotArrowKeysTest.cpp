/*
 * Sends arrow keys to the code graphs of a shown plot and checks that the current marker steps
 * through the points of slot 0. A record is displayed first, since it fills the slot that limits
 * the marker. After a step the marker's point, its readout text and the position kept in the
 * record have to agree. The same test body runs for three graphs, with the differences supplied as
 * functions in the parameter.
 */
#include "CodeMarkerText.h"
#include "PlotHost.h"
#include "PlotTraces.h"

#include <QSignalSpy>
#include <QTest>

#include <PictureBox.h>
#include <gtest/gtest.h>

namespace {

using picturebox::PictureBoxModel;

// Plain function pointers tie a graph to its record, box, markers and readout; the lambdas in the
// table convert to them because they capture nothing.
struct ArrowCase
{
    const char* name;
    QByteArray (*record)();
    PictureBoxModel& (*box)(sondrel::PlotBoxes&);
    sondrel::MarkerSet& (*markers)(sondrel::PlotState&);
    QString (*readout)(sondrel::PlotState&, int);
    quint8 (*storedPosition)(const sondrel::PlotState&, int);
};

class PlotArrowKeys : public testing::TestWithParam<ArrowCase>
{
protected:
    // A failed ASSERT here keeps the test body from running on a plot without a window or a trace.
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
        ASSERT_TRUE(host.plot->DisplayTraceB(GetParam().record()));
    }

    PlotHost host {QSize(554, 484)};
};

TEST_P(PlotArrowKeys, StepTheCurrentMarkerWithinTheCodesAndRewriteItsReadout)
{
    const ArrowCase& c = GetParam();
    sondrel::PlotState& state = host.plot->core().state();
    sondrel::MarkerSet& markers = c.markers(state);
    QWidget* box = host.plot->window(c.box(host.plot->core().boxes()));
    // Counts KeyDown signals of the control itself, so the end of the test can show that keys
    // pressed on the graph were not passed on.
    QSignalSpy controlKeys(host.plot, &sondrel::Plot::KeyDown);
    const int last = int(state.Trace_Slots[0].X.size()) - 1;
    ASSERT_GT(last, 0);

    markers.State[1] = true;
    markers.Current = 1;
    // One short of the end: the first key press reaches the last point and the second has to stay
    // there.
    markers.Point[1] = qint16(last - 1);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(markers.Point[1], last);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(markers.Point[1], last) << "stops at the last point";
    // The readout function takes a state it may change, so it works on a copy and the live state
    // stays as the keys left it.
    sondrel::PlotState copy = state;
    EXPECT_EQ(markers.Text[1], c.readout(copy, 1));

    markers.Point[1] = 1;
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(markers.Point[1], 0) << "stops at 0";
    // Moving the marker must also update the record, which holds the position as an 8-bit number.
    EXPECT_EQ(c.storedPosition(state, 1), 0);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(markers.Point[1], 1);
    EXPECT_EQ(c.storedPosition(state, 1), 1) << "the record keeps the marker's position";
    // Copied again because the marker has moved since the first copy was taken.
    copy = state;
    EXPECT_EQ(markers.Text[1], c.readout(copy, 1));

    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(markers.Point[1], 1) << "other keys do nothing";
    // Switched off while still current: being current is not enough for a marker to move.
    markers.State[1] = false;
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(markers.Point[1], 1) << "a marker that is off stays";
    markers.State[1] = true;
    // An index of -1 stands for no current marker and must not be used to index the arrays.
    markers.Current = -1;
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(markers.Point[1], 1) << "no current marker";
    EXPECT_EQ(controlKeys.count(), 0) << "keys on the graph reach no host";
}

// The two EvDO graphs share one marker set and one record, so a key on either box moves the same
// marker.
INSTANTIATE_TEST_SUITE_P(CodeGraphs, PlotArrowKeys,
    testing::Values(
        ArrowCase {"Cdma", plottraces::cdmaRecord,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.CDMABox; },
            [](sondrel::PlotState& s) -> sondrel::MarkerSet& { return s.CDMA_Markers; },
            sondrel::CDMAMarkerText,
            [](const sondrel::PlotState& s, int i) { return s.CDMA_Record.MarkerPosition[std::size_t(i)]; }},
        ArrowCase {"EvdoTop", plottraces::evdoRecord,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.EvDOTopBox; },
            [](sondrel::PlotState& s) -> sondrel::MarkerSet& { return s.EvDO_Markers; },
            sondrel::EvDOMarkerText,
            [](const sondrel::PlotState& s, int i) { return s.EvDO_Record.MarkerPosition[std::size_t(i)]; }},
        ArrowCase {"EvdoSub", plottraces::evdoRecord,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.EvDOSubBox; },
            [](sondrel::PlotState& s) -> sondrel::MarkerSet& { return s.EvDO_Markers; },
            sondrel::EvDOMarkerText,
            [](const sondrel::PlotState& s, int i) { return s.EvDO_Record.MarkerPosition[std::size_t(i)]; }}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

} // namespace
