/*
 * Drives the download tree dialog and the typed plot list through clicks and key presses, and
 * checks which slots come back marked -1. A tree test first sets the destination globals with
 * announce, because the dialog's caption, its buttons and the kinds it refuses depend on them,
 * then builds the dialog with filledDialog. select registers a script, opens the dialog and
 * returns its result once the script has left it; selectedSlots then turns the flags into slot
 * numbers. Message boxes are answered from a queue filled beforehand. The last part checks every
 * kind of the tree against every destination.
 */
#include "StoredUiDriver.h"

#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <DownloadTreeFill.h>
#include <FrmDownloadDialogKV6.h>
#include <MessageBox.h>
#include <ProgramIdentityChecks.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <UiService.h>
#include <frmCapTrace.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The date is fixed, so all entries made here fall under one day of the tree, and day(d) without
// an index finds them. Only the mode, time and title tell them apart.
Saved_Trace_Entry storedEntry(qint16 mode, const char* time, const char* title)
{
    Saved_Trace_Entry entry;
    entry.Mode = mode;
    entry.Date_Text = QStringLiteral("01/15/2024");
    entry.Default_Name = QStringLiteral("S20240115");
    entry.Time_Text = QLatin1String(time);
    entry.Title = QLatin1String(title);
    return entry;
}

class SelectionDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Busy is neither idle nor aborted, so a test can tell a selection that left the state
        // alone from one that aborted the run.
        Capture_State = CAPTURE_BUSY;
        Save_Selected_As_Dat = 0;
        // Family 23 makes mode 96 a T1 trace; the TG row of treeKinds sets 22 instead.
        Instrument_Family_Text = QStringLiteral("23");
    }
    // The state is a global that outlives the fixture, so it goes back to idle for the tests that
    // follow.
    void TearDown() override { Capture_State = CAPTURE_IDLE; }

    // The two flags together name the destination: 0 and 0 is the screen, 1 and 0 the database, 1
    // and 1 the .dat files.
    void announce(double toStore, double toDatFiles)
    {
        Capture_To_Store = toStore;
        Capture_To_Dat_Files = toDatFiles;
    }

    // The dialog for the announced destination, filled with the slots given (1 on) and, when
    // autoSaves, the auto-save slots.
    std::unique_ptr<FrmDownloadDialogKV6> filledDialog(
        const QList<Saved_Trace_Entry>& plain, bool autoSaves = false)
    {
        auto dialog = std::make_unique<FrmDownloadDialogKV6>();
        // Each call replaces the table, so a test that loops over cases does not see the entries
        // of the case before.
        table = std::make_unique<SavedTraceTable>();
        // Slots count from 1: plain[0] goes to slot 1 and slot 0 stays blank.
        for (int k = 0; k < plain.size(); ++k) {
            (*table)[size_t(k + 1)] = plain[k];
        }
        count = qint16(plain.size());
        if (autoSaves) {
            for (int slot = 0; slot < 5; ++slot) {
                // The auto-save slots sit at the fixed places 500 to 504, however few plain traces
                // there are.
                Saved_Trace_Entry& e = (*table)[size_t(500 + slot)];
                e = storedEntry(100, "09:00:0", "");
                // The slot number completes the seconds, so slot 3 gets 09:00:03 and the five sort
                // in slot order within their day.
                e.Time_Text += QString::number(slot);
                e.Title = QStringLiteral("Auto Save %1").arg(slot);
            }
            // This fill raises count, from 1 to 505 in the auto-save test, so that the slots from
            // 500 on are covered.
            KorvCapture::Fill_Download_Dialog_All(*dialog, *table, count, {}, {}, 0);
        } else {
            KorvCapture::Fill_Download_Dialog(*dialog, *table, count, {}, {}, 0);
        }
        // Sized only after the fill, which may have changed count. The extra element lets a slot
        // number serve directly as an index.
        selection.assign(size_t(count) + 1, 0);
        return dialog;
    }

    // Runs the selection with the script acting on the shown dialog.
    LinkResult select(FrmDownloadDialogKV6& dialog, std::function<void(FrmDownloadDialogKV6&)> script)
    {
        // The script has to be registered first, because Trace_Select_KV6 returns only after the
        // dialog has been left.
        storedui::whenShown<FrmDownloadDialogKV6>(std::move(script));
        return dialog.Trace_Select_KV6(selection, count);
    }

    static QTreeWidgetItem* day(FrmDownloadDialogKV6& d, int index = 0)
    {
        return d.OrgTree->topLevelItem(index);
    }
    // The index is the position shown under the day, not the slot number: with auto-saves, child 4
    // can be slot 503.
    static QTreeWidgetItem* trace(FrmDownloadDialogKV6& d, int index, int dayIndex = 0)
    {
        return day(d, dayIndex)->child(index);
    }

    // A flag of -1 means selected; other values are passed over. Flags {0, -1, 0, -1} give slots 1
    // and 3.
    std::vector<int> selectedSlots() const
    {
        std::vector<int> chosen;
        for (size_t i = 1; i < selection.size(); ++i) {
            if (selection[i] == -1) {
                chosen.push_back(int(i));
            }
        }
        return chosen;
    }

    testsupport::ScopedConfigHome configHome;
    // Stands in for the message boxes: it gives the queued answers and records each message for
    // the checks.
    ui::ScriptedUi user;
    std::unique_ptr<SavedTraceTable> table;
    qint16 count = 0;
    std::vector<qint16> selection;
};

} // namespace

TEST_F(SelectionDialogs, CaptionAndButtonsFollowTheDestination)
{
    struct Case
    {
        double toStore, toDatFiles;
        const char* caption;
        bool okShown, saveShown;
        const char* saveCaption;
    };
    for (const Case& c : {Case {0, 0, "Plots Download to Screen", true, false, "&Save All as .dat file"},
             Case {1, 0, "Plots Download to Database", true, false, "&Save All as .dat file"},
             Case {1, 1, "Plots Download to .dat files", false, true, "&OK"}}) {
        announce(c.toStore, c.toDatFiles);
        FrmDownloadDialogKV6 dialog;
        // A child widget reports itself visible only while its window is shown, so the button
        // checks need this call.
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(dialog.CmdOK->isVisible(), c.okShown);
        EXPECT_EQ(dialog.cmdSaveall->isVisible(), c.saveShown);
        // The caption is checked for the hidden button too, since text() does not depend on
        // visibility.
        EXPECT_EQ(dialog.cmdSaveall->text(), QLatin1String(c.saveCaption));
    }
}

// With the database as destination both GSM traces are refused. The day's picture still toggles
// between 6 and 5 on each click, while no slot is ever marked, so the picture must not be taken
// for the selection.
TEST_F(SelectionDialogs, DayOfRefusedEntriesShowsAllSelectedYetSelectsNothing)
{
    announce(1, 0);
    auto dialog = filledDialog({storedEntry(145, "10:00:00", "G1"), storedEntry(145, "11:00:00", "G2")});
    std::vector<int> imagesAfterClicks;
    EXPECT_EQ(select(*dialog,
                  [&](FrmDownloadDialogKV6& d) {
                      storedui::clickItem(d.OrgTree, day(d));
                      imagesAfterClicks.push_back(d.tree().days()[0].image);
                      EXPECT_EQ(d.tree().days()[0].tag, 2);
                      // Three flags: the unused slot 0 and the two entries, all still clear
                      // although the day carries tag 2.
                      EXPECT_EQ(d.tree().selection(), std::vector<qint16>(3, 0));
                      storedui::clickItem(d.OrgTree, day(d));
                      imagesAfterClicks.push_back(d.tree().days()[0].image);
                      storedui::click(d.CmdOK);
                  }),
        LINK_OK);
    EXPECT_EQ(imagesAfterClicks, (std::vector<int> {6, 5}));
    EXPECT_TRUE(selectedSlots().empty());
}

// The same mode can be taken by one destination and refused by another: 57 is refused for the
// database but goes to .dat files, and 145 is taken for the screen.
TEST_F(SelectionDialogs, RefusalsPerDestination)
{
    struct Case
    {
        double toStore, toDatFiles;
        qint16 mode;
        bool selectable;
    };
    for (const Case& c : {Case {0, 0, 200, false}, Case {0, 0, 145, true}, Case {0, 0, 100, true},
             Case {1, 0, 147, false}, Case {1, 0, 57, false}, Case {1, 0, 0, true}, Case {1, 0, 100, false},
             Case {1, 1, 100, false}, Case {1, 1, 57, true}, Case {1, 1, 65, true}, Case {1, 1, 148, true},
             Case {1, 1, 0, true}, Case {1, 1, 96, false}}) {
        announce(c.toStore, c.toDatFiles);
        auto dialog = filledDialog({storedEntry(c.mode, "10:00:00", "Auto Save 1")});
        select(*dialog, [](FrmDownloadDialogKV6& d) {
            storedui::clickItem(d.OrgTree, trace(d, 0));
            // For .dat files CmdOK is hidden and cmdSaveall leaves the dialog, so the script
            // presses whichever is shown.
            storedui::click(d.CmdOK->isVisible() ? d.CmdOK : d.cmdSaveall);
        });
        // There is one entry, in slot 1, so the outcome is either slot 1 or nothing.
        EXPECT_EQ(selectedSlots(), c.selectable ? std::vector<int> {1} : std::vector<int> {})
            << "mode " << c.mode << " to store " << c.toStore << " to files " << c.toDatFiles;
    }
}

TEST_F(SelectionDialogs, AutoSavedSpectrogramMarksItsSlot)
{
    announce(0, 0);
    auto dialog = filledDialog({storedEntry(0, "08:00:00", "Plain")}, true);
    // Later steps index slots from 500 on, so the test stops here if the fill did not extend
    // count.
    ASSERT_EQ(count, 505);
    select(*dialog, [](FrmDownloadDialogKV6& d) {
        // The day lists "Plain" first, then the slots 0 to 4 by time.
        storedui::clickItem(d.OrgTree, trace(d, 4));
        EXPECT_TRUE(trace(d, 4)->text(0).endsWith(QStringLiteral("Auto Save 3")));
        storedui::click(d.CmdOK);
    });
    // Child 0 is the plain trace and children 1 to 5 are auto-save slots 0 to 4, so child 4 is
    // slot 3, kept at 500 + 3.
    EXPECT_EQ(selectedSlots(), std::vector<int> {503});
}

TEST_F(SelectionDialogs, ClickInsideASelectedGroupShowsSomeSelected)
{
    announce(0, 0);
    auto dialog = filledDialog(
        {storedEntry(0, "08:00:00", "A"), storedEntry(1, "09:00:00", "B"), storedEntry(2, "10:00:00", "C")});
    select(*dialog, [](FrmDownloadDialogKV6& d) {
        // The day click ticks all three traces; the next click clears B alone, which leaves the
        // day partly selected.
        storedui::clickItem(d.OrgTree, day(d));
        storedui::clickItem(d.OrgTree, trace(d, 1));
        EXPECT_EQ(d.tree().days()[0].image, 7);
        EXPECT_EQ(d.tree().days()[0].entries[1].image, 1);
        // Collapsing swaps the day's partly selected picture from 7 to 10 and leaves the selection
        // as it was, as the final slots 1 and 3 show.
        d.OrgTree->collapseItem(day(d));
        EXPECT_EQ(d.tree().days()[0].image, 10);
        storedui::click(d.CmdOK);
    });
    EXPECT_EQ(selectedSlots(), (std::vector<int> {1, 3}));
}

TEST_F(SelectionDialogs, CancelThenNoKeepsTheDialogAndOkReturnsTheSelection)
{
    announce(0, 0);
    auto dialog = filledDialog({storedEntry(0, "08:00:00", "A"), storedEntry(1, "09:00:00", "B")});
    // The answer is queued before the dialog opens, since the question comes up in the middle of
    // the script, during the Cancel press.
    user.queueAnswer(ui::vbNo);
    EXPECT_EQ(select(*dialog,
                  [](FrmDownloadDialogKV6& d) {
                      storedui::clickItem(d.OrgTree, trace(d, 1));
                      storedui::click(d.CmdCancel);
                      // After No the dialog must stay open with its tick kept, so that the OK
                      // press below still returns slot 2.
                      EXPECT_TRUE(d.isVisible());
                      storedui::click(d.CmdOK);
                  }),
        LINK_OK);
    EXPECT_EQ(selectedSlots(), std::vector<int> {2});
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("Do you wish to exit?"));
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("Plots Download to Screen"));
    // Refusing to exit must not touch the run state, which is still the busy value from SetUp.
    EXPECT_EQ(Capture_State, CAPTURE_BUSY);
}

TEST_F(SelectionDialogs, CloseBoxAndYesLeavesWithTheRunStateAborted)
{
    announce(0, 0);
    auto dialog = filledDialog({storedEntry(0, "08:00:00", "A")});
    // The value 7 is neither clear nor selected. If it is still there afterwards, the aborted
    // dialog wrote nothing to the caller's flags, although a trace was ticked.
    selection.assign(selection.size(), 7);
    user.queueAnswer(ui::vbYes);
    EXPECT_EQ(select(*dialog,
                  [](FrmDownloadDialogKV6& d) {
                      storedui::clickItem(d.OrgTree, trace(d, 0));
                      // Closing the window asks the same kind of question as Cancel and takes the
                      // queued Yes.
                      d.close();
                  }),
        LINK_ABORTED);
    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
    EXPECT_EQ(selection, std::vector<qint16>(2, 7));
}

TEST_F(SelectionDialogs, SaveButtonMarksTheSelectionForFilesWithoutAQuestion)
{
    announce(1, 1);
    auto dialog = filledDialog({storedEntry(0, "08:00:00", "A")});
    EXPECT_EQ(select(*dialog,
                  [](FrmDownloadDialogKV6& d) {
                      storedui::clickItem(d.OrgTree, trace(d, 0));
                      storedui::click(d.cmdSaveall);
                  }),
        LINK_OK);
    // SetUp cleared this global, so the 1 comes from the save button. The marked slots are
    // returned in the usual way besides.
    EXPECT_EQ(Save_Selected_As_Dat, 1.0);
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(selectedSlots(), std::vector<int> {1});
}

namespace {

// The text typed into the box and the plots it must mark, in rising order. The word "sixty" is a
// key for a list too long to write out.
struct PlotListCase
{
    const char* typed;
    std::vector<int> plots;
};

class SelectionDialogsPlotNumbers : public ::testing::TestWithParam<PlotListCase>
{
protected:
    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
};

// Reads flags as selectedSlots does, but from a vector the test owns, because the plot list dialog
// fills the flags it is given.
std::vector<int> markedPlots(const std::vector<qint16>& flags)
{
    std::vector<int> plots;
    for (size_t i = 1; i < flags.size(); ++i) {
        if (flags[i] == -1) {
            plots.push_back(int(i));
        }
    }
    return plots;
}

// Both ends are included, so 5 to 12 gives eight plots; a start above the end gives an empty list.
std::vector<int> range(int from, int to)
{
    std::vector<int> plots;
    for (int n = from; n <= to; ++n) {
        plots.push_back(n);
    }
    return plots;
}

// The first list is taken by value, so the caller's own list is not extended.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Ten numbers more than the 50 the dialog is expected to take from one list.
QString sixtyNumbers()
{
    QStringList numbers;
    for (int n = 1; n <= 60; ++n) {
        numbers << QString::number(n);
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace

TEST_P(SelectionDialogsPlotNumbers, TypedListMarksItsPlots)
{
    frmCapTrace dialog;
    // Index 0 is unused, so 71 flags make 70 the highest plot that can be marked.
    std::vector<qint16> flags(71, 0);
    const QString typed = QString::fromLatin1(GetParam().typed);
    storedui::whenShown<frmCapTrace>([typed](frmCapTrace& d) {
        // The key is replaced by the long list here; any other text is typed exactly as given.
        storedui::typeText(d.txtTraces, typed == QLatin1String("sixty") ? sixtyNumbers() : typed);
        // Return in the text box accepts the list, so this test never presses the OK button.
        storedui::pressKey(d.txtTraces, Qt::Key_Return);
    });
    // The model is passed with blanks around it and the serial as a bare 42; the labels must show
    // the model trimmed and the serial padded to eight digits.
    EXPECT_EQ(dialog.DisplaySelectPlot(QStringLiteral(" KV1 "), QStringLiteral("1.0"), 42, flags), 1);
    EXPECT_EQ(markedPlots(flags), GetParam().plots);
    EXPECT_EQ(dialog.lblSerial->text(), QStringLiteral("00000042"));
    EXPECT_EQ(dialog.lblModel->text(), QStringLiteral("KV1"));
}

// Ranges may run either way and are cut to 1 to 70: "100-5" marks 5 to 70, "0-2" marks 1 and 2,
// and "80-90" marks nothing. "3--5" marks 1 to 3, as a range down to minus 5 cut at 1 would.
// Blanks, empty pieces, words and numbers out of range are skipped without spoiling the rest, and
// of sixty numbers the first 50 count.
INSTANTIATE_TEST_SUITE_P(SelectionDialogs, SelectionDialogsPlotNumbers,
    ::testing::Values(PlotListCase {"1,3,5-12", joined({1, 3}, range(5, 12))},
        PlotListCase {"12-5", range(5, 12)}, PlotListCase {"5-100", range(5, 70)},
        PlotListCase {"100-5", range(5, 70)}, PlotListCase {"75-65", range(65, 70)}, PlotListCase {"75", {}},
        PlotListCase {"70", {70}}, PlotListCase {"80-90", {}}, PlotListCase {"90-80", {}},
        PlotListCase {"0-2", {1, 2}}, PlotListCase {"3--5", {1, 2, 3}},
        PlotListCase {" 3 , 4 ,, 7 ", {3, 4, 7}}, PlotListCase {"abc,99999,4", {4}},
        PlotListCase {"sixty", range(1, 50)}));

TEST_F(SelectionDialogs, EmptyPlotListIsRefusedThenTwoIsTaken)
{
    frmCapTrace dialog;
    std::vector<qint16> flags(71, 0);
    storedui::whenShown<frmCapTrace>([this](frmCapTrace& d) {
        // Pressing OK on an empty list brings up a message and keeps the dialog open, so the same
        // script can type a number and press again.
        storedui::click(d.cmdOK);
        EXPECT_TRUE(d.isVisible());
        // The count is asserted first because the next lines read messages()[0].
        ASSERT_EQ(user.messages().size(), 1);
        EXPECT_EQ(user.messages()[0].text, QStringLiteral("No traces defined."));
        EXPECT_EQ(user.messages()[0].title, QStringLiteral("Select Plots"));
        EXPECT_EQ(user.messages()[0].icon, ui::vbExclamation);
        storedui::typeText(d.txtTraces, QStringLiteral("2"));
        storedui::click(d.cmdOK);
    });
    EXPECT_EQ(dialog.DisplaySelectPlot({}, {}, 0, flags), 1);
    EXPECT_EQ(markedPlots(flags), std::vector<int> {2});
}

TEST_F(SelectionDialogs, EscapeCancelsThePlotList)
{
    frmCapTrace dialog;
    // All flags start as selected, so the empty result proves that Escape clears them rather than
    // leaving them alone. The tree dialog differs: on an abort it keeps the caller's flags.
    std::vector<qint16> flags(71, -1);
    storedui::whenShown<frmCapTrace>([](frmCapTrace& d) {
        storedui::typeText(d.txtTraces, QStringLiteral("1-5"));
        storedui::pressKey(d.txtTraces, Qt::Key_Escape);
    });
    // Cancelling still returns 1, so the result alone does not tell a cancelled list from an
    // accepted one; the missing marks do.
    EXPECT_EQ(dialog.DisplaySelectPlot({}, {}, 0, flags), 1);
    EXPECT_TRUE(markedPlots(flags).empty());
}

namespace {

// A kind of the download tree and whether each destination lets it be ticked.
struct TreeKind
{
    qint16 mode;
    const char* tag;
    // The expected answer for each destination; a DestinationCase picks one of the three columns.
    bool screen, database, datFiles;
    const char* family = "23"; // 96 is T1 or TG by the identified family
};

// The kinds the trace-view control keeps (CDMA, HIPM, GSM, T1, E1, PMET, EVDO, iDEN) and the
// auto-saved spectrogram never reach the trace store that the database and .dat files are written
// from; the channel scanner, power monitor and GPS tester reach .dat files as the control's text
// files, but the database holds only what the trace store holds. Unknown kinds go nowhere.
const TreeKind treeKinds[] = {{0, "RL", true, true, true}, {1, "SWR", true, true, true},
    {2, "CL", true, true, true}, {16, "DTF", true, true, true}, {17, "DTF", true, true, true},
    {32, "TM", true, true, true}, {33, "IL", true, true, true}, {34, "IG", true, true, true},
    {43, "SS", true, true, true}, {48, "SA", true, true, true}, {49, "TM", true, true, true},
    {57, "CS", true, false, true}, {59, "RSSI", true, true, true}, {64, "PMET", true, false, false},
    {65, "PMON", true, false, true}, {66, "CL2P", true, true, true}, {67, "HIPM", true, false, false},
    {80, "RFS", true, true, true}, {96, "T1", true, false, false}, {96, "TG", true, true, true, "22"},
    {97, "TGF", true, true, true}, {100, "SPG", true, false, false}, {112, "E1", true, false, false},
    {144, "CDMA", true, false, false}, {145, "GSM", true, false, false}, {146, "EVDO", true, false, false},
    {147, "iDEN", true, false, false}, {148, "GPS-Test", true, false, true},
    {200, "???", false, false, false}};

struct DestinationCase
{
    const char* name;
    double toStore, toDatFiles;
    // Points at a column of TreeKind, which lets one test body serve all destinations.
    bool TreeKind::*tickable;
    // Empty for the screen, where only the unknown kind is refused and its message names no
    // destination.
    const char* refusedAs; // how the refusal names the destination
};

class DatabaseCaptureKinds : public SelectionDialogs, public testing::WithParamInterface<DestinationCase>
{
protected:
    void SetUp() override
    {
        // This override hides the base version, so the shared globals are set only through this
        // explicit call.
        SelectionDialogs::SetUp();
        announce(GetParam().toStore, GetParam().toDatFiles);
    }

    static QString refusalOf(const TreeKind& kind)
    {
        // An unknown kind gets one fixed message whatever the destination. The others name the
        // kind and the destination, such as "GSM plots can't be stored in a database." and then
        // the advice.
        if (QLatin1String(kind.tag) == QLatin1String("???"))
            return QStringLiteral("This mode trace can't be Displayed");
        return QStringLiteral(
            "%1 plots can't be %2. Capture them to the screen and save them from their window.")
            .arg(QLatin1String(kind.tag), QLatin1String(GetParam().refusedAs));
    }

    // The dialog's instruction after a press, and the slots it leaves selected on leaving.
    // With a picture's name, the dialog after the press is kept for people to look at.
    std::pair<QString, std::vector<int>> pressed(
        const QList<Saved_Trace_Entry>& entries, bool onDay, const QString& picture = {})
    {
        auto dialog = filledDialog(entries);
        QString instruction;
        select(*dialog, [&](FrmDownloadDialogKV6& d) {
            storedui::clickItem(d.OrgTree, onDay ? day(d) : trace(d, 0));
            // Read between the tick and the leaving press, while the label still shows the answer
            // to the tick.
            instruction = d.lblInstruction1->text();
            if (!picture.isEmpty())
                testsupport::saveScreenshot(d, picture);
            storedui::click(d.CmdOK->isVisible() ? d.CmdOK : d.cmdSaveall);
        });
        return {instruction, selectedSlots()};
    }
};

// Every kind the tree lists, ticked alone and with its day beside a return-loss trace: a kind the
// destination cannot take stays clear and the instruction says why; the others are taken.
TEST_P(DatabaseCaptureKinds, EveryKindOfTheTreeIsTakenOrRefusedAtTheTick)
{
    const QString instruction = QLatin1String(GetParam().toDatFiles == 1.0 ? "save as .dat file" : "capture");
    for (const TreeKind& kind : treeKinds) {
        SCOPED_TRACE(std::string(kind.tag) + " (mode " + std::to_string(kind.mode) + ")");
        // Set before the dialog is filled, since the family decides whether mode 96 is listed as
        // T1 or TG. Every row sets it, so the 22 of one row does not carry over to the next.
        Instrument_Family_Text = QLatin1String(kind.family);
        // The .* operator binds last here, so the column is fetched from the parameter first and
        // then read from this kind.
        const bool tickable = kind.*GetParam().tickable;
        const auto [alone, aloneSlots] = pressed({storedEntry(kind.mode, "10:00:00", "Auto Save 1")}, false);
        EXPECT_EQ(aloneSlots, tickable ? std::vector<int> {1} : std::vector<int> {});
        if (tickable) {
            EXPECT_TRUE(alone.contains(instruction)) << alone.toStdString();
        } else {
            EXPECT_EQ(alone, refusalOf(kind));
        }

        // The second trace is a return-loss one, which every destination takes. Ticking the day
        // must therefore give slots 1 and 2, or slot 2 alone when the kind is refused.
        const auto [daily, daySlots] = pressed(
            {storedEntry(kind.mode, "10:00:00", "Auto Save 1"), storedEntry(0, "11:00:00", "Feeder")}, true,
            kind.mode == 148 ? QStringLiteral("download-%1-gps-tester.png").arg(GetParam().name) : QString());
        EXPECT_EQ(daySlots, tickable ? (std::vector<int> {1, 2}) : std::vector<int> {2});
        if (!tickable) {
            // The refusal must show even though the day's other trace was taken.
            EXPECT_EQ(daily, refusalOf(kind));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Destinations, DatabaseCaptureKinds,
    testing::Values(DestinationCase {"Screen", 0, 0, &TreeKind::screen, ""},
        DestinationCase {"Database", 1, 0, &TreeKind::database, "stored in a database"},
        DestinationCase {"DatFiles", 1, 1, &TreeKind::datFiles, "saved as .dat files"}),
    [](const testing::TestParamInfo<DestinationCase>& info) { return std::string(info.param.name); });

} // namespace
