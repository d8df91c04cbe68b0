/*
 * Follows trace data from the slots to the screen. The first tests fill, clear and resize slots,
 * where Count and the arrays are kept apart and SetIndex chooses the slot that PlotSlot writes and
 * count reads. The later ones set a mode or a kind directly in a bare core's state, without
 * decoding a record, and check which holder RedrawTrace shows and which name TraceType returns.
 */
#include "Plot.h"

#include <algorithm>
#include <gtest/gtest.h>

using sondrel::Plot;
using sondrel::PlotCore;

namespace {

TEST(PlotSlots, PlotFillsTheSlotChosenBySetIndexAndCountReadsIt)
{
    Plot plot;
    plot.setProperty("SetIndex", 4);
    bool result = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&plot, "PlotSlot", Q_RETURN_ARG(bool, result), Q_ARG(int, 3),
        Q_ARG(QList<float>, (QList<float> {1, 2, 3})), Q_ARG(QList<float>, (QList<float> {-1, -2, -3}))));
    EXPECT_TRUE(result);
    EXPECT_EQ(plot.property("count").toInt(), 3);
    const sondrel::TraceSlot& slot = plot.core().state().Trace_Slots[4];
    EXPECT_EQ(slot.X, (QList<float> {1, 2, 3}));
    EXPECT_EQ(slot.Y, (QList<float> {-1, -2, -3}));
    plot.setSetIndex(0);
    // Slot 0 still holds the 64 points a new plot starts with, so filling slot 4 left it alone.
    EXPECT_EQ(plot.property("count").toInt(), 64);
}

TEST(PlotSlots, ShortArraysOrNoLengthGiveFalseAndCountZero)
{
    Plot plot;
    plot.setSetIndex(2);
    // Fills the slot first, so that the zero count after the next call is a change made by the
    // failure and not the initial state.
    ASSERT_TRUE(plot.PlotSlot(2, {1, 2}, {1, 2}));
    EXPECT_FALSE(plot.PlotSlot(3, {1, 2}, {1, 2}));
    EXPECT_EQ(plot.count().toInt(), 0);
    EXPECT_FALSE(plot.PlotSlot(0, {1}, {1}));
    EXPECT_FALSE(plot.PlotSlot(2, {1, 2}, {1}));
    EXPECT_EQ(plot.count().toInt(), 0);
}

TEST(PlotSlots, ClearZeroesEveryCountAndKeepsTheArrays)
{
    Plot plot;
    plot.setSetIndex(5);
    plot.PlotSlot(2, {7, 8}, {9, 10});
    // Gives the box something to lose, as the last check expects Clear to empty its drawing too.
    plot.core().boxes().VNABox.line(0, 0, 1, 1);
    plot.Clear();
    const auto& traceSlots = plot.core().state().Trace_Slots;
    for (const sondrel::TraceSlot& slot : traceSlots)
        EXPECT_EQ(slot.Count, 0);
    EXPECT_EQ(traceSlots[0].X.size(), 64);
    EXPECT_EQ(traceSlots[5].Y, (QList<float> {9, 10}));
    EXPECT_TRUE(plot.core().boxes().VNABox.primitives().empty());
}

TEST(PlotSlots, ResizeSlotKeepsWhatFitsAndBelowOneGivesAnEmptySlot)
{
    PlotCore core;
    core.ResizeSlot(0, 3);
    EXPECT_EQ(core.state().Trace_Slots[0].Count, 3);
    // Shrinking from 64 to 3 points keeps the start of the damped sine, where X[2] is 2/3.
    EXPECT_FLOAT_EQ(core.state().Trace_Slots[0].X[2], 2.0f / 3.0f);
    core.ResizeSlot(0, 5);
    EXPECT_EQ(core.state().Trace_Slots[0].X.size(), 5);
    // Growing again adds zeros. The old X[4], 4/3, was lost when the slot shrank to 3.
    EXPECT_FLOAT_EQ(core.state().Trace_Slots[0].X[4], 0.0f);
    core.ResizeSlot(1, 0);
    EXPECT_EQ(core.state().Trace_Slots[1].Count, 0);
    EXPECT_TRUE(core.state().Trace_Slots[1].X.isEmpty());
}

struct RedrawCase
{
    qint16 mode;
    const char* holder; // "" for none
};

class PlotRedraw : public testing::TestWithParam<RedrawCase>
{
};

TEST_P(PlotRedraw, ShowsExactlyTheHolderOfTheKindAndDrawsItsScreen)
{
    const RedrawCase& c = GetParam();
    PlotCore core;
    core.state().Trace_Mode = c.mode;
    core.RedrawTrace();
    sondrel::PlotBoxes& boxes = core.boxes();
    for (picturebox::PictureBoxModel* holder : boxes.holders()) {
        const bool ofTheKind = holder->name() == QLatin1String(c.holder);
        EXPECT_EQ(holder->visible(), ofTheKind) << holder->name().toStdString();
        // The kind's screen draws on its holder or the boxes in it, and nothing else is drawn.
        std::vector<picturebox::PictureBoxModel*> drawable = boxes.childrenOf(*holder);
        // childrenOf gives the boxes inside the holder, so the holder itself is added to cover a
        // screen that draws straight on it.
        drawable.push_back(holder);
        const bool drawn = std::any_of(drawable.cbegin(), drawable.cend(),
            [](const picturebox::PictureBoxModel* box) { return !box->primitives().empty(); });
        EXPECT_EQ(drawn, ofTheKind) << holder->name().toStdString();
    }
    // The list belongs to mode 148, whose holder is GPSiDENHolder, and stays hidden in mode 147,
    // although that mode shows idenHolder.
    EXPECT_EQ(boxes.lstiden.visible(), c.mode == 148);
}

// Several modes share a holder, as 0, 7 and 17 do. Modes -1 and 200 match no kind, so each holder
// must stay hidden and undrawn.
INSTANTIATE_TEST_SUITE_P(Kinds, PlotRedraw,
    testing::Values(RedrawCase {-1, ""}, RedrawCase {0, "VNAHolder"}, RedrawCase {7, "VNAHolder"},
        RedrawCase {17, "VNAHolder"}, RedrawCase {48, "SPAHolder"}, RedrawCase {57, "CSHolder"},
        RedrawCase {64, "PMHolder"}, RedrawCase {65, "PMHolder"}, RedrawCase {67, "OrlathHolder"},
        RedrawCase {87, "SpectroHolder"}, RedrawCase {89, "SpectroHolder"}, RedrawCase {96, "E1T1Holder"},
        RedrawCase {112, "E1T1Holder"}, RedrawCase {144, "CDMAHolder"}, RedrawCase {145, "GSMHolder"},
        RedrawCase {146, "EvDOHolder"}, RedrawCase {147, "idenHolder"}, RedrawCase {148, "GPSiDENHolder"},
        RedrawCase {200, ""}));

struct TypeCase
{
    quint8 kind;
    const char* type;
};

class PlotTraceType : public testing::TestWithParam<TypeCase>
{
};

TEST_P(PlotTraceType, NamesTheKindOfTheRecord)
{
    PlotCore core;
    // Only the header's kind is set: the type comes from there and not from Trace_Mode, which
    // RedrawTrace goes by.
    core.state().Record_Header.Kind = GetParam().kind;
    EXPECT_EQ(core.TraceType(), QLatin1String(GetParam().type));
}

// Kinds 57 and 147 have a holder to show but no type name, so the text is empty.
INSTANTIATE_TEST_SUITE_P(Kinds, PlotTraceType,
    testing::Values(TypeCase {0, "RL"}, TypeCase {1, "SWR"}, TypeCase {17, "SWR"}, TypeCase {2, "CL"},
        TypeCase {16, "CL"}, TypeCase {48, "SPA"}, TypeCase {64, "PM"}, TypeCase {65, "PMON"},
        TypeCase {112, "E1"}, TypeCase {96, "T1"}, TypeCase {145, "GSM"}, TypeCase {144, "CDMA"},
        TypeCase {146, "EVDO"}, TypeCase {57, ""}, TypeCase {147, ""}));

} // namespace
