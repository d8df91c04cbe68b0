/*
 * Drives the marker commands of the plot control and records the MarkerChanged signals they raise.
 * The fixture's handler notes, with each event, how many marker lines the spectrum box holds at
 * that moment, which shows whether the signal came before or after the redraw. The tests cover
 * switching by index, indexes that name no marker, trace kinds that treat markers differently, and
 * switching through the popup menu.
 */
#include "Color.h"
#include "PlotHost.h"
#include "PlotTraces.h"
#include "PopupMenuDriver.h"
#include "TestSupport.h"

#include <QTest>

#include <PictureBox.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

using picturebox::Primitive;

constexpr qint32 OtherMarkerColor = ui::rgb(180, 255, 255);

// Counts by colour and kind, so the number tells how many markers in this colour are currently
// drawn in the box.
std::size_t markerLines(const picturebox::PictureBoxModel& box)
{
    std::size_t count = 0;
    for (const Primitive& p : box.primitives())
        count += p.kind == Primitive::Kind::Line && p.color == OtherMarkerColor;
    return count;
}

struct Event
{
    int index;
    bool value;
    // Taken inside the signal handler, not when the test reads the event.
    std::size_t markerLinesThen;
};

class PlotMarkerCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
        // A connection to a lambda without a context object is direct, so the handler runs inside
        // the emit, before the command continues.
        QObject::connect(host.plot, &sondrel::Plot::MarkerChanged, [this](int index, bool value) {
            events.push_back({index, value, markerLines(host.plot->core().boxes().SPABox)});
        });
    }

    PlotHost host {QSize(554, 484)};
    std::vector<Event> events;
};

TEST_F(PlotMarkerCommands, MarkerOnTellsTheHostBeforeTheRedrawThatShowsIt)
{
    sondrel::Plot& plot = *host.plot;
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::spaSweep()));
    const picturebox::PictureBoxModel& box = plot.core().boxes().SPABox;
    ASSERT_EQ(markerLines(box), 0u);

    plot.MarkerOn(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 1);
    EXPECT_TRUE(events[0].value);
    EXPECT_EQ(events[0].markerLinesThen, 0u) << "the host hears it before the redraw";
    EXPECT_EQ(markerLines(box), 1u);
    EXPECT_TRUE(plot.MarkerState(1));
    EXPECT_TRUE(plot.DisplayMarkerValues());

    // Index 9 stands for the marker readouts and not for a marker, so it changes
    // DisplayMarkerValues and raises no event.
    plot.MarkerOff(9);
    EXPECT_FALSE(plot.DisplayMarkerValues());
    plot.MarkerOn(9);
    EXPECT_TRUE(plot.DisplayMarkerValues());
    EXPECT_EQ(events.size(), 1u) << "toggling the readouts is no marker change";

    plot.MarkerOff(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].value);
    // The line is still there when the signal arrives, because the redraw that removes it comes
    // later.
    EXPECT_EQ(events[1].markerLinesThen, 1u);
    EXPECT_TRUE(plot.DisplayMarkerValues()) << "switching a marker off still shows the readouts";
}

TEST_F(PlotMarkerCommands, IndexesThatAreNoCommandChangeNothingAndRaiseNothing)
{
    sondrel::Plot& plot = *host.plot;
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::spaSweep()));
    // Gives the test a marker and visible readouts to lose; the event it raises is cleared so that
    // the list starts empty.
    plot.MarkerOn(0);
    events.clear();
    const auto drawn = plot.core().boxes().SPABox.primitives().size();
    const sondrel::MarkerSet before = plot.core().state().SPA_Markers;
    // Markers use 0 to 5 and the readouts 9, so these indexes match neither.
    for (qint16 index : {6, 8, -1, 10}) {
        plot.MarkerOn(index);
        plot.MarkerOff(index);
        EXPECT_FALSE(plot.MarkerState(index)) << index;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(plot.core().state().SPA_Markers.State, before.State);
    EXPECT_TRUE(plot.DisplayMarkerValues());
    EXPECT_EQ(plot.core().boxes().SPABox.primitives().size(), drawn);

    plot.MarkerOn(3);
    plot.ClearMarkers();
    EXPECT_FALSE(plot.MarkerState(0));
    EXPECT_FALSE(plot.MarkerState(3));
    EXPECT_FALSE(plot.DisplayMarkerValues());
    // The one event comes from MarkerOn(3).
    EXPECT_EQ(events.size(), 1u) << "clearing raises no event";
}

TEST_F(PlotMarkerCommands, StateOfASpectrogramIsItsFirstMarkerAndAKindWithoutMarkersHasNone)
{
    sondrel::Plot& plot = *host.plot;
    sondrel::PlotState& state = plot.core().state();
    // Only the first flag is set, yet indexes 3 and 5 must also answer true: in this mode the
    // first flag speaks for indexes 0 to 5.
    state.Spectro_Markers.State = {true, false, false, false, false, false};
    state.Trace_Mode = 87;
    for (qint16 index : {0, 3, 5})
        EXPECT_TRUE(plot.MarkerState(index)) << index;
    EXPECT_FALSE(plot.MarkerState(6));

    state.Trace_Mode = 57;
    // Fills another kind's markers, to show that a kind without markers does not fall back on
    // them.
    state.VNA_Markers.State.fill(true);
    plot.MarkerOn(2);
    EXPECT_FALSE(plot.MarkerState(2));
    EXPECT_TRUE(events.empty());
}

TEST_F(PlotMarkerCommands, MarkerItemsOfThePopupSwitchTheirMarker)
{
    sondrel::Plot& plot = *host.plot;
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::spaSweep()));
    QWidget* holder = plot.window(plot.core().boxes().SPAHolder);
    // The same item is clicked twice: round 0 switches marker 1 on and round 1 switches it off.
    for (int round = 0; round < 2; ++round) {
        PopupMenuDriver driver([](QMenu& menu) { clickItem(menu, QStringLiteral("menuMarkers(1)")); });
        // SPABox begins at (80, 42) in its holder, so (5, 5) hits the bare holder.
        QTest::mouseClick(holder, Qt::RightButton, {}, QPoint(5, 5));
        ASSERT_TRUE(testsupport::waitFor([&driver] { return driver.opened() > 0; }));
        ASSERT_TRUE(testsupport::waitFor([this, round] { return events.size() == std::size_t(round + 1); }));
        EXPECT_EQ(plot.MarkerState(1), round == 0) << "a checked item switches its marker off";
        EXPECT_EQ(events.back().index, 1);
    }
}

} // namespace
