#include "StoredUiDriver.h"

#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <DownloadTreeFill.h>
#include <FrmDownloadDialogKV6.h>
#include <MessageBox.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <UiService.h>
#include <frmCapTrace.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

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
        Capture_State = CAPTURE_BUSY;
        Save_Selected_As_Dat = 0;
        Instrument_Family_Text = QStringLiteral("23");
    }
    void TearDown() override { Capture_State = CAPTURE_IDLE; }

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
        table = std::make_unique<SavedTraceTable>();
        for (int k = 0; k < plain.size(); ++k) {
            (*table)[size_t(k + 1)] = plain[k];
        }
        count = qint16(plain.size());
        if (autoSaves) {
            for (int slot = 0; slot < 5; ++slot) {
                Saved_Trace_Entry& e = (*table)[size_t(500 + slot)];
                e = storedEntry(100, "09:00:0", "");
                e.Time_Text += QString::number(slot);
                e.Title = QStringLiteral("Auto Save %1").arg(slot);
            }
            KorvCapture::Fill_Download_Dialog_All(*dialog, *table, count, {}, {}, 0);
        } else {
            KorvCapture::Fill_Download_Dialog(*dialog, *table, count, {}, {}, 0);
        }
        selection.assign(size_t(count) + 1, 0);
        return dialog;
    }

    // Runs the selection with the script acting on the shown dialog.
    LinkResult select(FrmDownloadDialogKV6& dialog, std::function<void(FrmDownloadDialogKV6&)> script)
    {
        storedui::whenShown<FrmDownloadDialogKV6>(std::move(script));
        return dialog.Trace_Select_KV6(selection, count);
    }

    static QTreeWidgetItem* day(FrmDownloadDialogKV6& d, int index = 0)
    {
        return d.OrgTree->topLevelItem(index);
    }
    static QTreeWidgetItem* trace(FrmDownloadDialogKV6& d, int index, int dayIndex = 0)
    {
        return day(d, dayIndex)->child(index);
    }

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
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(dialog.CmdOK->isVisible(), c.okShown);
        EXPECT_EQ(dialog.cmdSaveall->isVisible(), c.saveShown);
        EXPECT_EQ(dialog.cmdSaveall->text(), QLatin1String(c.saveCaption));
    }
}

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
                      EXPECT_EQ(d.tree().selection(), std::vector<qint16>(3, 0));
                      storedui::clickItem(d.OrgTree, day(d));
                      imagesAfterClicks.push_back(d.tree().days()[0].image);
                      storedui::click(d.CmdOK);
                  }),
        LINK_OK);
    EXPECT_EQ(imagesAfterClicks, (std::vector<int> {6, 5}));
    EXPECT_TRUE(selectedSlots().empty());
}

TEST_F(SelectionDialogs, RefusalsPerDestination)
{
    struct Case
    {
        double toStore, toDatFiles;
        qint16 mode;
        bool selectable;
    };
    for (const Case& c :
        {Case {0, 0, 200, false}, Case {0, 0, 145, true}, Case {0, 0, 100, true}, Case {1, 0, 147, false},
            Case {1, 0, 57, true}, Case {1, 0, 100, false}, Case {1, 1, 100, false}, Case {1, 1, 57, true},
            Case {1, 1, 65, true}, Case {1, 1, 148, true}, Case {1, 1, 0, true}, Case {1, 1, 96, false}}) {
        announce(c.toStore, c.toDatFiles);
        auto dialog = filledDialog({storedEntry(c.mode, "10:00:00", "Auto Save 1")});
        select(*dialog, [](FrmDownloadDialogKV6& d) {
            storedui::clickItem(d.OrgTree, trace(d, 0));
            storedui::click(d.CmdOK->isVisible() ? d.CmdOK : d.cmdSaveall);
        });
        EXPECT_EQ(selectedSlots(), c.selectable ? std::vector<int> {1} : std::vector<int> {})
            << "mode " << c.mode << " to store " << c.toStore << " to files " << c.toDatFiles;
    }
}

TEST_F(SelectionDialogs, AutoSavedSpectrogramMarksItsSlot)
{
    announce(0, 0);
    auto dialog = filledDialog({storedEntry(0, "08:00:00", "Plain")}, true);
    ASSERT_EQ(count, 505);
    select(*dialog, [](FrmDownloadDialogKV6& d) {
        // The day lists "Plain" first, then the slots 0 to 4 by time.
        storedui::clickItem(d.OrgTree, trace(d, 4));
        EXPECT_TRUE(trace(d, 4)->text(0).endsWith(QStringLiteral("Auto Save 3")));
        storedui::click(d.CmdOK);
    });
    EXPECT_EQ(selectedSlots(), std::vector<int> {503});
}

TEST_F(SelectionDialogs, ClickInsideASelectedGroupShowsSomeSelected)
{
    announce(0, 0);
    auto dialog = filledDialog(
        {storedEntry(0, "08:00:00", "A"), storedEntry(1, "09:00:00", "B"), storedEntry(2, "10:00:00", "C")});
    select(*dialog, [](FrmDownloadDialogKV6& d) {
        storedui::clickItem(d.OrgTree, day(d));
        storedui::clickItem(d.OrgTree, trace(d, 1));
        EXPECT_EQ(d.tree().days()[0].image, 7);
        EXPECT_EQ(d.tree().days()[0].entries[1].image, 1);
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
    user.queueAnswer(ui::vbNo);
    EXPECT_EQ(select(*dialog,
                  [](FrmDownloadDialogKV6& d) {
                      storedui::clickItem(d.OrgTree, trace(d, 1));
                      storedui::click(d.CmdCancel);
                      EXPECT_TRUE(d.isVisible());
                      storedui::click(d.CmdOK);
                  }),
        LINK_OK);
    EXPECT_EQ(selectedSlots(), std::vector<int> {2});
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("Do you wish to exit?"));
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("Plots Download to Screen"));
    EXPECT_EQ(Capture_State, CAPTURE_BUSY);
}

TEST_F(SelectionDialogs, CloseBoxAndYesLeavesWithTheRunStateAborted)
{
    announce(0, 0);
    auto dialog = filledDialog({storedEntry(0, "08:00:00", "A")});
    selection.assign(selection.size(), 7);
    user.queueAnswer(ui::vbYes);
    EXPECT_EQ(select(*dialog,
                  [](FrmDownloadDialogKV6& d) {
                      storedui::clickItem(d.OrgTree, trace(d, 0));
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
    EXPECT_EQ(Save_Selected_As_Dat, 1.0);
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(selectedSlots(), std::vector<int> {1});
}

namespace {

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

std::vector<int> range(int from, int to)
{
    std::vector<int> plots;
    for (int n = from; n <= to; ++n) {
        plots.push_back(n);
    }
    return plots;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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
    std::vector<qint16> flags(71, 0);
    const QString typed = QString::fromLatin1(GetParam().typed);
    storedui::whenShown<frmCapTrace>([typed](frmCapTrace& d) {
        storedui::typeText(d.txtTraces, typed == QLatin1String("sixty") ? sixtyNumbers() : typed);
        storedui::pressKey(d.txtTraces, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DisplaySelectPlot(QStringLiteral(" KV1 "), QStringLiteral("1.0"), 42, flags), 1);
    EXPECT_EQ(markedPlots(flags), GetParam().plots);
    EXPECT_EQ(dialog.lblSerial->text(), QStringLiteral("00000042"));
    EXPECT_EQ(dialog.lblModel->text(), QStringLiteral("KV1"));
}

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
        storedui::click(d.cmdOK);
        EXPECT_TRUE(d.isVisible());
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
    std::vector<qint16> flags(71, -1);
    storedui::whenShown<frmCapTrace>([](frmCapTrace& d) {
        storedui::typeText(d.txtTraces, QStringLiteral("1-5"));
        storedui::pressKey(d.txtTraces, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DisplaySelectPlot({}, {}, 0, flags), 1);
    EXPECT_TRUE(markedPlots(flags).empty());
}

namespace {

using DatCaptureRefusals = SelectionDialogs;

// Capturing to .dat files refuses the kinds the trace-view control keeps (CDMA, HIPM, GSM, T1,
// E1, PMET, EVDO, iDEN), the auto-saved spectrogram, whose sweeps never reach the trace store
// that a .dat file is written from, and unknown kinds; every other kind can be ticked.
TEST_F(DatCaptureRefusals, ExactlyTheListedKindsCannotBeTicked)
{
    const std::pair<qint16, bool> kinds[] = {{0, true}, {1, true}, {2, true}, {16, true}, {17, true},
        {32, true}, {33, true}, {34, true}, {43, true}, {48, true}, {49, true}, {57, true}, {59, true},
        {64, false}, {65, true}, {66, true}, {67, false}, {80, true}, {96, false}, {97, true}, {100, false},
        {112, false}, {144, false}, {145, false}, {146, false}, {147, false}, {148, true}, {200, false}};
    announce(1, 1);
    for (const auto& [mode, tickable] : kinds) {
        auto dialog = filledDialog({storedEntry(mode, "10:00:00", "Auto Save 1")});
        select(*dialog, [](FrmDownloadDialogKV6& d) {
            storedui::clickItem(d.OrgTree, trace(d, 0));
            storedui::click(d.cmdSaveall);
        });
        EXPECT_EQ(selectedSlots(), tickable ? std::vector<int> {1} : std::vector<int> {}) << "mode " << mode;
    }
}

} // namespace
