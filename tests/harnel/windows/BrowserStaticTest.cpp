/*
 * Drives the browser window of one database through clicks and keys and checks what it shows in
 * its static, edit and query modes. SetUp stores two sessions before any window exists; showForm
 * then loads the browser, which lists the records of the last session only. Positions count from 0
 * while the navigator's captions count from 1, so position 1 reads " Record 2". Boxes and beeps go
 * to the scripted user in ui_, where the tests count them or check that none came.
 */
#include "WindowsTestBase.h"
#include "frmAbout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <Twips.h>

namespace {

using harnel::windows::frmPlotData;

// The older session exists so that a browser listing every record, or the wrong session, would
// show a count other than 2.
class HarnelBrowserStatic : public HarnelWindowsTest
{
protected:
    void SetUp() override
    {
        addSession({{QStringLiteral("Old")}});
        lastSession_ = addSession({{QStringLiteral("North"), QStringLiteral("first")},
            {QStringLiteral("South"), QStringLiteral("second")}});
    }
    // CaptureID of the second session, set by SetUp.
    qint32 lastSession_ = 0;
};

TEST_F(HarnelBrowserStatic, OpensOnTheLastSessionAtItsLastRecord)
{
    EXPECT_EQ(db_->Message, QString()) << "nothing is loaded before ShowForm";
    frmPlotData* shown = showForm(true, QStringLiteral("Last"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), db_->Key);
    EXPECT_EQ(shown->height(), ui::twipsToPixels(6000));
    EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 2"));
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(shown->txtPlotCaption->text(), QStringLiteral("second"));
    EXPECT_EQ(shown->txtCaptureID->text(), QString::number(lastSession_));
    EXPECT_EQ(db_->Message, QStringLiteral("Idling"));
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(ui_.messages().isEmpty());
}

// The second call passes through the window that is already open, so the state of the buttons must
// be set on each ShowForm and not just when the window is made.
TEST_F(HarnelBrowserStatic, DisplayButtonsFollowWhetherTheMainProgramRuns)
{
    frmPlotData* shown = showForm(false);
    EXPECT_FALSE(shown->cmdDisplay->isEnabled());
    EXPECT_FALSE(shown->cmdDisplayAll->isEnabled());
    showForm(true);
    EXPECT_TRUE(shown->cmdDisplay->isEnabled());
    EXPECT_TRUE(shown->cmdDisplayAll->isEnabled());
}

// Query mode empties the fields, so leaving it has to fill them again from the current record. The
// move to the first record beforehand shows that reopening without "Last" keeps the position.
TEST_F(HarnelBrowserStatic, ASecondShowFormReusesTheWindowAndLeavesQueryMode)
{
    frmPlotData* shown = showForm();
    browser().moveRecord(frmPlotData::RecordMove::First);
    click(shown->cmdFind);
    ASSERT_EQ(shown->Mode(), harnel::windows::MODE_QUERY);
    EXPECT_EQ(showForm(), shown);
    EXPECT_EQ(windows_.browsers().size(), 1);
    EXPECT_EQ(shown->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 1"));
    EXPECT_EQ(shown->txtPlotCaption->text(), QStringLiteral("first"));
}

TEST_F(HarnelBrowserStatic, OnlyLastInExactCaseMovesToTheLastSession)
{
    showForm();
    // A wrong case, a number and an invalid variant must all leave the position alone. Each turn
    // goes back to the first record, because a move made by an earlier value would otherwise hide
    // in the next one.
    for (const QVariant& missing :
        {QVariant(QStringLiteral("last")), QVariant(QStringLiteral("LAST")), QVariant(7), QVariant()}) {
        browser().moveRecord(frmPlotData::RecordMove::First);
        showForm(true, missing);
        EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 1")) << missing.toString().toStdString();
    }
    showForm(true, QStringLiteral("Last"));
    EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 2"));
}

// With two records, positions 0 and 1 are the ends. Up and Left both go back, Down and Right both
// go forward, and a step past an end is ignored without wrapping. The keys are sent to a text
// field, so the browser has to take them before the field uses them to move its cursor.
TEST_F(HarnelBrowserStatic, AltArrowsMoveAndStopAtTheEnds)
{
    frmPlotData* shown = showForm();
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(position(), 0);
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 1"));
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(position(), 1);
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(position(), 1);
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_Left);
    EXPECT_EQ(position(), 1) << "without Alt the arrows stay in the field";
}

TEST_F(HarnelBrowserStatic, EveryKeyBeepsInStaticModeOnly)
{
    frmPlotData* shown = showForm();
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_A);
    QTest::keyClick(shown->txtSessionDescription, Qt::Key_B);
    EXPECT_EQ(ui_.beeps(), 2);
    EXPECT_EQ(shown->txtPlotCaption->text(), QStringLiteral("second")) << "the field stays read-only";
    click(shown->cmdEdit);
    QTest::keyClick(shown->txtPlotCaption, Qt::Key_C);
    // The count adds up over the whole test, so a total still at 2 means that the key in edit mode
    // made no beep.
    EXPECT_EQ(ui_.beeps(), 2);
}

// The browser holds a shared reference of its own. After the reset it is the last one, and closing
// the window must drop it at once, since no events are processed before the final check. The
// pointer from lock() lives only to the end of its statement and does not extend the object's
// life.
TEST_F(HarnelBrowserStatic, ALoadedBrowserKeepsItsDatabaseObjectAlive)
{
    frmPlotData* shown = showForm();
    const std::weak_ptr<harnel::KVDatabase> held = db_;
    db_.reset();
    EXPECT_FALSE(held.expired());
    click(shown->cmdDisplay);
    EXPECT_EQ(held.lock()->Message, QStringLiteral("Display"));
    shown->close();
    EXPECT_TRUE(held.expired());
}

// With no current record, Edit and Display stay visible but do nothing: the mode remains static
// and ActivePlot remains 0.
TEST_F(HarnelBrowserStatic, AnEmptyListEntersStaticModeWithoutAMessage)
{
    execute(QStringLiteral("DELETE FROM Plots"));
    frmPlotData* shown = showForm();
    EXPECT_EQ(shown->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(recordCount(), 0);
    EXPECT_EQ(navigatorCaption(), QString());
    EXPECT_TRUE(shown->cmdEdit->isVisible());
    click(shown->cmdEdit);
    click(shown->cmdDisplay);
    EXPECT_EQ(shown->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(db_->ActivePlot, 0);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

// The new object has neither created nor opened a file. Showing it must behave like an empty list,
// without an error box.
TEST_F(HarnelBrowserStatic, ADatabaseObjectWithoutAFileShowsAnEmptyBrowser)
{
    db_ = std::make_shared<harnel::KVDatabase>();
    frmPlotData* shown = showForm();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(recordCount(), 0);
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_FALSE(windows_.about()->isVisible()) << "the about box is loaded hidden";
}

// The field is read-only in static mode but still receives the double click, which serves as a
// second way in besides the Edit button.
TEST_F(HarnelBrowserStatic, ADoubleClickOnATextFieldStartsEditing)
{
    frmPlotData* shown = showForm();
    QTest::mouseDClick(shown->txtPlotCaption, Qt::LeftButton);
    EXPECT_EQ(shown->Mode(), harnel::windows::MODE_EDIT);
}

// What each mode shows: a button's caption, its left edge in twips (0 when hidden), and whether it
// is shown; the locked and enabled states of the fields; the frame's Records menu.
struct ModeLayout
{
    const char* name;
    // Brings a freshly opened browser into the mode. A plain function pointer is enough because
    // the lambdas capture nothing.
    void (*enter)(frmPlotData&);
    std::array<const char*, 6> captions; // DisplayAll, Display, Edit, Find, Done, Cancel
    // As 0 means hidden, a shown button at the very left edge could not be described here. The
    // caption of a hidden button is not compared.
    std::array<int, 6> lefts; // 0: hidden
    bool textsLocked;
    // Kept apart from textsLocked because edit mode frees the texts but not PlotID and CaptureID;
    // query mode frees both.
    bool numbersLocked;
    bool combosEnabled;
    bool checksEnabled;
    bool navigatorShown;
    bool infoBarShown;
    // One flag for two states: the menu is both enabled and visible, or neither.
    bool recordsMenu;
};

class HarnelBrowserStaticModes : public HarnelBrowserStatic, public testing::WithParamInterface<ModeLayout>
{
};

// The buttons share one row at 5040 twips, so only the left edge varies by mode. The date field is
// disabled in all three modes and has no flag for that reason.
TEST_P(HarnelBrowserStaticModes, ShowsTheButtonsAndFieldsOfTheMode)
{
    const ModeLayout& mode = GetParam();
    frmPlotData* shown = showForm();
    mode.enter(*shown);
    const std::array<QPushButton*, 6> buttons {shown->cmdDisplayAll, shown->cmdDisplay, shown->cmdEdit,
        shown->cmdFind, shown->cmdDone, shown->cmdCancel};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Adds the button's name to a failure inside the loop, which would otherwise give only the
        // same line for all six.
        SCOPED_TRACE(buttons[i]->objectName().toStdString());
        EXPECT_EQ(buttons[i]->isVisible(), mode.lefts[i] != 0);
        if (mode.lefts[i] == 0)
            continue;
        EXPECT_EQ(buttons[i]->text(), QString::fromLatin1(mode.captions[i]));
        EXPECT_EQ(buttons[i]->x(), ui::twipsToPixels(mode.lefts[i]));
        EXPECT_EQ(buttons[i]->y(), ui::twipsToPixels(5040));
        EXPECT_TRUE(buttons[i]->isEnabled());
    }
    EXPECT_EQ(shown->txtPlotCaption->isReadOnly(), mode.textsLocked);
    EXPECT_EQ(shown->txtSessionDescription->isReadOnly(), mode.textsLocked);
    EXPECT_EQ(shown->txtPlotDescription->isReadOnly(), mode.textsLocked);
    EXPECT_EQ(shown->txtPlotID->isReadOnly(), mode.numbersLocked);
    EXPECT_EQ(shown->txtCaptureID->isReadOnly(), mode.numbersLocked);
    EXPECT_FALSE(shown->txtDateTime->isEnabled());
    for (QComboBox* combo : {shown->cboSite, shown->cboSector, shown->cboFeed, shown->cboOperator})
        EXPECT_EQ(combo->isEnabled(), mode.combosEnabled) << combo->objectName().toStdString();
    for (QCheckBox* check : {shown->chkTX, shown->chkRX, shown->chkBaseline})
        EXPECT_EQ(check->isEnabled(), mode.checksEnabled) << check->objectName().toStdString();
    EXPECT_EQ(shown->dtaPlots->isVisible(), mode.navigatorShown);
    EXPECT_EQ(shown->txtInfoBar->isVisible(), mode.infoBarShown);
    EXPECT_EQ(frame().mnuRecords->isEnabled(), mode.recordsMenu);
    EXPECT_EQ(frame().mnuRecords->menuAction()->isVisible(), mode.recordsMenu);
}

// Shown buttons stand on a grid of 1080 twips starting at 120. Query mode reuses the static
// buttons under other captions and in another order: Find moves from 3360 to 1200 and becomes
// Query, Display moves to 2280 as Last Session, and Edit moves to 3360 as Load All. Cancel is the
// same button as Delete. The names from the last argument become part of the test names, so they
// must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(Modes, HarnelBrowserStaticModes,
    testing::Values(ModeLayout {"Static", [](frmPlotData&) {},
                        {"Display ALL", "&Display", "&Edit", "&Find", "", "Dele&te"},
                        {120, 1200, 2280, 3360, 0, 4440}, true, true, false, false, true, false, true},
        ModeLayout {"Edit", [](frmPlotData& b) { b.cmdEdit->click(); }, {"", "", "", "", "&Done", "Cancel"},
            {0, 0, 0, 0, 2280, 3360}, false, true, true, true, true, false, true},
        ModeLayout {"Query", [](frmPlotData& b) { b.cmdFind->click(); },
            {"Display ALL", "  &Last Session", "  Load          &All", "&Query", "", "Cancel"},
            {120, 2280, 3360, 1200, 0, 4440}, false, false, true, true, false, true, false}),
    [](const testing::TestParamInfo<ModeLayout>& info) { return std::string(info.param.name); });

// The browser opens on the second record, yet Cancel lands on "first": the saved position is not
// simply the record that was shown when Find was clicked. The fields and the site list's text are
// filled again from the record at that position.
TEST_F(HarnelBrowserStatic, QueryModeEmptiesTheFieldsAndCancelReturnsToTheSavedPosition)
{
    frmPlotData* shown = showForm();
    click(shown->cmdFind);
    EXPECT_EQ(shown->txtPlotCaption->text(), QString());
    EXPECT_EQ(shown->cboSite->currentText(), QString());
    EXPECT_EQ(shown->txtPlotID->text(), QString());
    // SetUp stored three sites over both sessions: Old, North and South.
    EXPECT_EQ(shown->cboSite->count(), 3) << "the list is refilled";
    // The info bar describes the button under the mouse, and in query mode the Find button carries
    // the search.
    QTest::mouseMove(shown->cmdFind);
    EXPECT_EQ(shown->txtInfoBar->text(), QStringLiteral("Click to search for matching records"));
    QTest::mouseMove(shown->cmdCancel);
    EXPECT_EQ(shown->txtInfoBar->text(), QStringLiteral("Exit query mode"));
    click(shown->cmdCancel);
    EXPECT_EQ(shown->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(position(), shown->SavedPosition());
    EXPECT_EQ(shown->txtPlotCaption->text(), QStringLiteral("first"));
    EXPECT_EQ(shown->cboSite->currentText(), QStringLiteral("North"));
}

} // namespace
