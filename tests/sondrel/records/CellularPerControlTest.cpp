/*
 * Shows traces in two PlotCore controls that live side by side and checks that neither the record
 * generation nor the view of one reaches the other. One control and the scripted user come from
 * the base fixture, the second control from the class here, and both save through that one user.
 */
#include "CellularTraceTest.h"
#include "PlotCore.h"
#include "RecordFixtures.h"

#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;

class CellularPerControl : public CellularTraceTest
{
protected:
    int savedLines(PlotCore& core, const char* name)
    {
        // Nine line ends are not the kind's own: the checksum line and eight header lines.
        const QString text = SaveShownTrace(core, ui_, dir_.filePath(QLatin1StringView(name)));
        return int(text.count(u'\n')) - 9;
    }

    PlotCore other_;
};

TEST_F(CellularPerControl, EachControlSavesTheGenerationOfItsOwnTrace)
{
    // Each control takes the older record once, so the result cannot hang on which object holds
    // it.
    for (const bool olderFirst : {true, false}) {
        PlotCore& older = olderFirst ? core_ : other_;
        PlotCore& newer = olderFirst ? other_ : core_;
        ASSERT_TRUE(older.DisplayTraceB(cellularRecord(144, "3.14", 1839)));
        ASSERT_TRUE(newer.DisplayTraceB(cellularRecord(144, "3.20", 1839)));
        EXPECT_EQ(savedLines(older, "older"), 565) << olderFirst;
        EXPECT_EQ(savedLines(newer, "newer"), 577) << olderFirst;
    }
}

TEST_F(CellularPerControl, AViewCommandLeavesTheOtherControlsView)
{
    ASSERT_TRUE(core_.DisplayTraceB(cellularRecord(146, "3.20", 4150)));
    ASSERT_TRUE(other_.DisplayTraceB(cellularRecord(146, "3.20", 4150)));
    core_.menuEvDORFSpecIdle_Click();
    EXPECT_FALSE(core_.state().EvDO_CDP_View);
    EXPECT_TRUE(other_.state().EvDO_CDP_View);

    ASSERT_TRUE(other_.DisplayTraceB(cellularRecord(144, "3.20", 1839)));
    other_.menuCDMARFSpec_Click();
    EXPECT_TRUE(core_.state().CDMA_CDP_View) << "the CDMA view is each control's too";
}

} // namespace
