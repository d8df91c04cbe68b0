/*
 * Checks the titles that a graph window stores and sends to its chart when it composes its traces.
 * Each test prepares a trace with putNamedTrace, sets Tower_Info or Current_Plot_Capture where it
 * needs them, and then opens the window, which composes for the first time. A later
 * Display_Graph_Now(0) composes again and shows which effects happen only once.
 */
#include "CompositionFixture.h"

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <PreferenceValues.h>
#include <RequestValues.h>

using namespace chart;

namespace {

class GraphTitles : public CompositionTest
{
protected:
    TraceHeader& putNamedTrace(const char* subTitle)
    {
        TraceHeader& trace = putTrace(0, 0, 19, 800, 1000, ramp(-30, -5, 20));
        // The outer blanks tell the stored title, which keeps them, from the one sent to the
        // chart, which loses them.
        trace.MainTitle = QStringLiteral("  Return Loss  ");
        trace.SubTitle = QString::fromLatin1(subTitle);
        // With 1 the tower text may be added; a test that wants it off changes this through the
        // returned reference before opening the window.
        trace.ShowSubtitle = 1;
        return trace;
    }
};

struct SpecialKindCase
{
    qint16 kind;
    const char* title;
};

class SpecialKindTitles : public GraphTitles, public ::testing::WithParamInterface<SpecialKindCase>
{
};

TEST_P(SpecialKindTitles, NameTheSubKindOfATraceJustCaptured)
{
    // Has to be set before the window opens, because the first composition uses it up and leaves
    // 0.
    putNamedTrace("Sweep B").CapturedSpecialKind = GetParam().kind;
    frmNewPEGraph* window = openTraces(1);

    EXPECT_EQ(chartOf(window).text(MainTitle), QString::fromLatin1(GetParam().title));
    EXPECT_EQ(own(window).MainTitle, QString::fromLatin1(GetParam().title));
    EXPECT_EQ(own(window).CapturedSpecialKind, 0) << "it draws the window's first composition only";
}

INSTANTIATE_TEST_SUITE_P(GraphTitles, SpecialKindTitles,
    ::testing::Values(SpecialKindCase {112, "INCIDENT"}, SpecialKindCase {113, "REFLECTED"},
        SpecialKindCase {114, "REFLECTED/INCIDENT"}, SpecialKindCase {239, "I/F VOLTAGE TEST"}));

TEST_F(GraphTitles, TheMainTitleGoesToTheChartWithoutItsBlanks)
{
    putNamedTrace("Sweep B");
    frmNewPEGraph* window = openTraces(1);

    EXPECT_EQ(chartOf(window).text(MainTitle), QStringLiteral("Return Loss"));
    EXPECT_EQ(own(window).MainTitle, QStringLiteral("  Return Loss  "));
}

TEST_F(GraphTitles, TheTowerTextIsAddedOnceAheadOfTheSubTitle)
{
    putNamedTrace("Sweep B");
    Tower_Info = QStringLiteral("Site 12");
    frmNewPEGraph* window = openTraces(1);
    // A second composition must not give "Site 12 Site 12 Sweep B".
    window->Display_Graph_Now(0);

    EXPECT_EQ(own(window).SubTitle, QStringLiteral("Site 12 Sweep B"));
}

TEST_F(GraphTitles, TheTowerTextIsReadAtEachComposition)
{
    putNamedTrace("Sweep B");
    frmNewPEGraph* window = openTraces(1);
    // Composed without a tower text first, so the prefix below can only come from the second
    // composition.
    ASSERT_EQ(own(window).SubTitle, QStringLiteral("Sweep B"));

    Tower_Info = QStringLiteral("North 7");
    window->Display_Graph_Now(0);

    EXPECT_EQ(own(window).SubTitle, QStringLiteral("North 7 Sweep B"));
}

TEST_F(GraphTitles, NoTowerTextWithThePublicSubTitleOptionOff)
{
    putNamedTrace("Sweep B").ShowSubtitle = 0;
    Tower_Info = QStringLiteral("Site 12");
    frmNewPEGraph* window = openTraces(1);

    EXPECT_EQ(own(window).SubTitle, QStringLiteral("Sweep B"));
}

TEST_F(GraphTitles, ACurrentPlotCaptureEmptiesAnotherSubTitleOnce)
{
    putNamedTrace("Sweep B");
    Current_Plot_Capture = CURRENT_DECODED;
    frmNewPEGraph* window = openTraces(1);

    EXPECT_EQ(own(window).SubTitle, QString());
    EXPECT_EQ(Current_Plot_Capture, CURRENT_NONE);

    // The first composition has reset the capture state to CURRENT_NONE, so a new subtitle
    // survives the next one.
    own(window).SubTitle = QStringLiteral("Renamed");
    window->Display_Graph_Now(0);
    EXPECT_EQ(own(window).SubTitle, QStringLiteral("Renamed"));
}

TEST_F(GraphTitles, ACurrentPlotCaptureKeepsTheCurrentSubTitle)
{
    // Unlike "Sweep B" in the test before, this subtitle is kept, yet the capture state is still
    // reset.
    putNamedTrace("Current");
    Current_Plot_Capture = CURRENT_DECODED;
    frmNewPEGraph* window = openTraces(1);

    EXPECT_EQ(own(window).SubTitle, QStringLiteral("Current"));
    EXPECT_EQ(Current_Plot_Capture, CURRENT_NONE);
}

} // namespace
