/*
 * Fills the browser's search form and checks which plots are listed. SetUp stores four plots and
 * opens the query form, so each test starts with empty boxes. In that form the buttons have other
 * jobs than in static mode: Find runs the search, Edit loads all plots, and Display and DisplayAll
 * list the last session. A search that succeeds returns to static mode, and one that finds nothing
 * shows a message and keeps the typed values.
 */
#include "WindowsTestBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

using harnel::windows::frmPlotData;

// Two sessions of two plots, numbered 1 to 4.
class HarnelQueriesBase : public HarnelWindowsTest
{
protected:
    void SetUp() override
    {
        // "Tower one" is the main title of plot 1 and "Tower two" the subtitle of plot 2, so a
        // search for "tower" finds both only if it looks in both fields.
        PlotFields one {
            QStringLiteral("North"), QStringLiteral("Sector A7"), true, QStringLiteral("Tower one")};
        one.feed = QStringLiteral("FeedA");
        PlotFields two {
            QStringLiteral("North"), QStringLiteral("Sector B"), false, {}, QStringLiteral("Tower two")};
        addSession({one, two}, QStringLiteral("O'Brien"), QStringLiteral("roof climb"));
        // The captions of plots 3 and 4 differ after "Cable" in a blank and digit against a
        // hyphen, which lets the caption patterns tell them apart.
        PlotFields three {QStringLiteral("South"), QStringLiteral("Cable 9x"), true};
        three.feed = QStringLiteral("feedb");
        PlotFields four {QStringLiteral("North"), QStringLiteral("Cable-X"), true};
        four.baseline = true;
        four.rx = true;
        addSession({three, four}, QStringLiteral("Ann"));
        shown_ = showForm();
        // The first click on Find opens the query form and searches for nothing yet.
        click(shown_->cmdFind);
    }

    // Reads the plot numbers by row, in list order and without moving the current record, so
    // comparisons check the order too.
    QList<qint32> listedPlots() const
    {
        QList<qint32> numbers;
        for (qint32 i = 0; i < recordCount(); ++i)
            numbers.append(shown_->dtaPlots->Recordset()->valueAt(i, QStringLiteral("PlotID")).toInt());
        return numbers;
    }

    frmPlotData* shown_ = nullptr;
};

struct QueryCase
{
    const char* name;
    // Called with the form in query mode, and only fills in boxes. The test itself starts the
    // search.
    std::function<void(frmPlotData&)> fill;
    QList<qint32> found; // empty: no match
};

class HarnelQueries : public HarnelQueriesBase, public testing::WithParamInterface<QueryCase>
{
};

TEST_P(HarnelQueries, FindsExactlyTheMatchingPlots)
{
    const QueryCase& query = GetParam();
    query.fill(*shown_);
    // Both texts are noted after filling and before the search, to show that a failed search
    // leaves them alone.
    const QString typedCaption = shown_->txtPlotCaption->text();
    const QString typedNumber = shown_->txtPlotID->text();
    click(shown_->cmdFind);
    if (query.found.isEmpty()) {
        ASSERT_EQ(ui_.messages().size(), 1);
        EXPECT_EQ(
            ui_.messages().first().text, QStringLiteral("No matching records found - try another Query"));
        EXPECT_EQ(ui_.messages().first().title, QStringLiteral("Search Failed"));
        EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_QUERY);
        EXPECT_EQ(shown_->txtPlotCaption->text(), typedCaption) << "the values stay as typed";
        EXPECT_EQ(shown_->txtPlotID->text(), typedNumber);
        return;
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(listedPlots(), query.found);
}

// Captions match anywhere and without regard to case. A question mark stands for one character, #
// for a digit, * for any run and [!-] for one character that is not a hyphen. So "#x" finds "Cable
// 9x" but not "Cable-X", and "Cable[!-]" accepts the blank of plot 3 and refuses the hyphen of
// plot 4. A percent sign has no special meaning. The operator text with quotes would match all
// plots if it were joined into the statement, and it finds none. An empty form also counts as no
// match.
INSTANTIATE_TEST_SUITE_P(Searches, HarnelQueries,
    testing::Values(QueryCase {"SiteAndTx",
                        [](frmPlotData& b) {
                            // The site alone would give plots 1, 2 and 4. Plot 2 has no TX, so the
                            // two conditions together leave 1 and 4.
                            b.cboSite->setEditText(QStringLiteral("North"));
                            b.chkTX->setChecked(true);
                        },
                        {1, 4}},
        QueryCase {
            "FeedInOtherCase", [](frmPlotData& b) { b.cboFeed->setEditText(QStringLiteral("FEEDA")); }, {1}},
        QueryCase {"OperatorWithAQuote",
            [](frmPlotData& b) { b.cboOperator->setEditText(QStringLiteral("O'Brien")); }, {1, 2}},
        QueryCase {"QuoteDoesNotReachTheStatement",
            [](frmPlotData& b) { b.cboOperator->setEditText(QStringLiteral("x' OR '1'='1")); }, {}},
        QueryCase {"CaptionAnyOne",
            [](frmPlotData& b) { b.txtPlotCaption->setText(QStringLiteral("Sector ?")); }, {1, 2}},
        QueryCase {
            "CaptionDigit", [](frmPlotData& b) { b.txtPlotCaption->setText(QStringLiteral("#x")); }, {3}},
        QueryCase {"CaptionRun", [](frmPlotData& b) { b.txtPlotCaption->setText(QStringLiteral("cable*x")); },
            {3, 4}},
        QueryCase {"CaptionNotInSet",
            [](frmPlotData& b) { b.txtPlotCaption->setText(QStringLiteral("Cable[!-]")); }, {3}},
        QueryCase {"CaptionPercentIsLiteral",
            [](frmPlotData& b) { b.txtPlotCaption->setText(QStringLiteral("%")); }, {}},
        QueryCase {"MainTitleOrSubtitle",
            [](frmPlotData& b) { b.txtPlotDescription->setPlainText(QStringLiteral("tower")); }, {1, 2}},
        QueryCase {"SessionDescription",
            [](frmPlotData& b) { b.txtSessionDescription->setPlainText(QStringLiteral("climb")); }, {1, 2}},
        QueryCase {
            "SessionNumber", [](frmPlotData& b) { b.txtCaptureID->setText(QStringLiteral("2")); }, {3, 4}},
        QueryCase {"PlotNumber", [](frmPlotData& b) { b.txtPlotID->setText(QStringLiteral("3")); }, {3}},
        QueryCase {"BaselineAndRx",
            [](frmPlotData& b) {
                // Only plot 4 has these two boxes set.
                b.chkBaseline->setChecked(true);
                b.chkRX->setChecked(true);
            },
            {4}},
        QueryCase {
            "PlotNumberNotWhole", [](frmPlotData& b) { b.txtPlotID->setText(QStringLiteral("12a")); }, {}},
        QueryCase {"EmptyForm", [](frmPlotData&) {}, {}},
        QueryCase {"NothingMatches",
            [](frmPlotData& b) {
                // Each value has matches of its own, plot 3 for the site and plots 1 and 2 for the
                // caption. All conditions must hold at once, so nothing is found.
                b.cboSite->setEditText(QStringLiteral("South"));
                b.txtPlotCaption->setText(QStringLiteral("Sector"));
            },
            {}}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

using HarnelQueriesLists = HarnelQueriesBase;

TEST_F(HarnelQueriesLists, LoadAllListsEveryPlot)
{
    // In query mode this button loads all plots and does not start editing.
    click(shown_->cmdEdit);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(listedPlots(), (QList<qint32> {1, 2, 3, 4}));
}

TEST_F(HarnelQueriesLists, LastSessionAndDisplayAllShowTheLastSession)
{
    // In query mode Display chooses the last session, where in static mode it would hand a plot
    // over.
    click(shown_->cmdDisplay);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(listedPlots(), (QList<qint32> {3, 4}));
    // The form is static here, so this enters edit mode and the next click leaves it. Find then
    // opens the query form anew, and DisplayAll must have its query meaning again.
    click(shown_->cmdEdit);
    click(shown_->cmdCancel);
    click(shown_->cmdFind);
    click(shown_->cmdDisplayAll);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(listedPlots(), (QList<qint32> {3, 4}));
    EXPECT_EQ(db_->Message, QStringLiteral("Idling")) << "nothing was handed over";
}

TEST_F(HarnelQueriesLists, EnterRunsTheSearchAndTheSurfaceAsksForValues)
{
    // The point lies near the corner of the form's surface, where the hint is the general one.
    QTest::mouseMove(shown_->widget(), QPoint(2, 2));
    EXPECT_EQ(shown_->txtInfoBar->text(), QStringLiteral("Enter search values in the form"));
    shown_->txtPlotCaption->setText(QStringLiteral("Cable"));
    QTest::keyClick(shown_->txtPlotCaption, Qt::Key_Return);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(listedPlots(), (QList<qint32> {3, 4}));
}

TEST_F(HarnelQueriesLists, LoadAllWithoutPlotsDoesNothing)
{
    execute(QStringLiteral("DELETE FROM Plots"));
    // With no plots to list the form stays in query mode, and no message appears.
    click(shown_->cmdEdit);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_QUERY);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

} // namespace

using FindTypedSite = HarnelQueriesBase;

// A stored plot's site holds a blank until someone gives it one; the box shows no sign of it, so
// a site typed after it, and then typed into the search, still finds the plot.
TEST_F(FindTypedSite, ASiteTypedIntoTheBoxFindsItsPlot)
{
    execute(QStringLiteral("UPDATE Plots SET Site = ' ' WHERE PlotID = 2"));
    // Real keystrokes and focus changes follow, so the frame has to be the active window first.
    frame().activateWindow();
    ASSERT_TRUE(testsupport::waitFor([this] { return frame().isActiveWindow(); }));
    // Loads all four plots, so that First and Next lead to plot 2.
    click(shown_->cmdEdit);
    ASSERT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    browser().moveRecord(frmPlotData::RecordMove::First);
    browser().moveRecord(frmPlotData::RecordMove::Next);
    ASSERT_EQ(shown_->txtPlotID->text(), QStringLiteral("2"));
    click(shown_->cmdEdit);
    ASSERT_EQ(shown_->Mode(), harnel::windows::MODE_EDIT);
    shown_->cboSite->setFocus();
    // End puts the cursor behind the stored blank, so the typed text follows it and " Site 12" is
    // saved.
    QTest::keyClick(shown_->cboSite, Qt::Key_End);
    QTest::keyClicks(shown_->cboSite, QStringLiteral("Site 12"));
    click(shown_->cmdDone);
    ASSERT_EQ(value(QStringLiteral("SELECT Site FROM Plots WHERE PlotID = 2")), QStringLiteral(" Site 12"));

    click(shown_->cmdFind);
    ASSERT_EQ(shown_->Mode(), harnel::windows::MODE_QUERY);
    shown_->cboSite->setFocus();
    // The search text has no leading blank, although the stored site has one.
    QTest::keyClicks(shown_->cboSite, QStringLiteral("Site 12"));
    // Tab moves the focus out of the box before the search, as a user would do.
    QTest::keyClick(shown_->cboSite, Qt::Key_Tab);
    click(shown_->cmdFind);
    EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(listedPlots(), QList<qint32> {2});
}
