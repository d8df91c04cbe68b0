/*
 * Checks how the browser hands plots to the database object that the server shares with it.
 * Display passes on the current plot under its own number, while DisplayAll passes on the whole
 * list under places counted from one. Both then set ActivePlot and Message, and the tests compare
 * the buffer of each plot with the stored points.
 */
#include "HeaderRecord.h"
#include "WindowsTestBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using harnel::windows::frmPlotData;

class HarnelHandOver : public HarnelWindowsTest
{
protected:
    void SetUp() override
    {
        // "North" occurs in both sessions with other sites between, so a search for it gives a
        // list that is neither one session nor a run of neighbours.
        addSession({{QStringLiteral("North")}, {QStringLiteral("South")}, {QStringLiteral("North")}});
        addSession({{QStringLiteral("East")}, {QStringLiteral("North")}});
    }
};

TEST_F(HarnelHandOver, DisplayHandsTheCurrentPlotOverUnderItsNumber)
{
    frmPlotData* shown = showForm();
    browser().moveRecord(frmPlotData::RecordMove::First);
    const qint32 plotID = shown->txtPlotID->text().toInt();
    // The form opens on the latest session, so its first record is the first plot of session 2.
    ASSERT_EQ(plotID, plotsOf(2).first());
    click(shown->cmdDisplay);
    EXPECT_EQ(db_->ActivePlot, plotID);
    EXPECT_EQ(db_->Message, QStringLiteral("Display"));
    const std::shared_ptr<harnel::Plot> plot = db_->Plots()->ItemByKey(harnel::record::plotKey(plotID));
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->PointsBuffer, pointsOf(plotID));
}

TEST_F(HarnelHandOver, DisplayAllHandsTheListedRecordsOverInListOrder)
{
    frmPlotData* shown = showForm();
    click(shown->cmdFind);
    shown->cboSite->setEditText(QStringLiteral("North"));
    click(shown->cmdFind);
    ASSERT_EQ(recordCount(), 3);
    // The matches are the first and third plot of session 1 and the second plot of session 2.
    const QList<qint32> listed {plotsOf(1).at(0), plotsOf(1).at(2), plotsOf(2).at(1)};
    click(shown->cmdDisplayAll);
    EXPECT_EQ(db_->ActivePlot, 3);
    EXPECT_EQ(db_->Message, QStringLiteral("Displayall"));
    ASSERT_EQ(db_->Plots()->Count(), 3);
    // Keys 1 to 3 are places in the list. Place 2, for instance, holds the third plot of session
    // 1.
    for (qint32 i = 1; i <= 3; ++i) {
        const std::shared_ptr<harnel::Plot> plot = db_->Plots()->ItemByKey(harnel::record::plotKey(i));
        ASSERT_NE(plot, nullptr) << i;
        EXPECT_EQ(plot->PointsBuffer, pointsOf(listed.at(i - 1))) << i;
    }
}

TEST_F(HarnelHandOver, DisplayAllOnAnEmptyListSetsNothing)
{
    execute(QStringLiteral("DELETE FROM Plots"));
    frmPlotData* shown = showForm();
    // A known text is set first, so an unwanted write to Message would show.
    db_->Message = QStringLiteral("Idling");
    click(shown->cmdDisplayAll);
    EXPECT_EQ(db_->ActivePlot, 0);
    EXPECT_EQ(db_->Message, QStringLiteral("Idling"));
    EXPECT_EQ(db_->Plots()->Count(), 0);
}

TEST_F(HarnelHandOver, ASecondDisplayReplacesThePlotHandedOverBefore)
{
    frmPlotData* shown = showForm();
    click(shown->cmdDisplay);
    // Resetting the text proves that the second click writes "Display" again. Both clicks use the
    // same key, and the count of one shows that the plot was replaced.
    db_->Message = QStringLiteral("Idling");
    click(shown->cmdDisplay);
    EXPECT_EQ(db_->Message, QStringLiteral("Display"));
    EXPECT_EQ(db_->Plots()->Count(), 1);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

} // namespace
