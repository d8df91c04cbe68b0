/*
 * Follows Smith windows through their life: how they come about by conversion, from a file, from a
 * capture or directly, and how they close. The tests compare the window's caption, its Modified
 * state in the pool and its own trace store, which must stay independent of the public store and
 * of the source graph. Modified is -1 for unsaved contents and 0 for saved ones. The closing tests
 * script the answer to the save question and the result of the save.
 */
#include "SmithWindowFixture.h"

#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <DatOpenRoad.h>
#include <DatWriter.h>
#include <GraphCloseQuestion.h>
#include <MessageBox.h>
#include <ProgramSettings.h>
#include <PublicTraceDisplay.h>
#include <ShellState.h>
#include <SmithGlobals.h>
#include <TraceStore.h>
#include <frmSmithVal.h>

namespace {

class SmithWindow : public SmithWindowTest
{
};

TEST_F(SmithWindow, ConvertToSmithChartOpensAnUnsavedWindowAndLeavesTheGraphAsItWas)
{
    loadSweep(1, 101, [](int i) { return 1.2 + i * 0.01; });
    frmNewPEGraph* graph = openGraph(1);
    ASSERT_NE(graph, nullptr);
    // A copy, so the comparison after the conversion is against the old values.
    const auto valuesBefore = graph->traces().Local_Trace_Mag[0];
    const QString titleBefore = graph->traces().Local_Trace_Header[0].MainTitle;

    frmNewPESmith* smith = convertFromMenu();
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->windowTitle(), QStringLiteral("Smith Chart(unsaved)"));
    EXPECT_EQ(smithStateOf(smith).Modified, -1);
    // The conversion reuses the public store and overwrites its title, whereas the graph's own
    // header checked below keeps its title and mode.
    EXPECT_EQ(Public_Trace_Header[0].MainTitle, QStringLiteral("Smith Chart"));
    EXPECT_EQ(own(smith).MeasMode, 3);
    EXPECT_EQ(smith->get_measurement_domain(), 2);
    // Rho is (VSWR - 1) / (VSWR + 1); the first point's 1.2 gives 0.2 / 2.2, about 0.091.
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][0], 0.2 / 2.2, 1e-12);
    EXPECT_EQ(graph->traces().Local_Trace_Mag[0], valuesBefore);
    EXPECT_EQ(graph->traces().Local_Trace_Header[0].MainTitle, titleBefore);
    EXPECT_EQ(graph->traces().Local_Trace_Header[0].MeasMode, 1);

    // The new Smith window is active after the first conversion, so the graph has to be brought
    // back as the source for the second.
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(graph->parentWidget()));
    frmNewPESmith* second = convertFromMenu();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, smith);
    EXPECT_EQ(second->Tag, QStringLiteral("2"));
    EXPECT_EQ(smith->Tag, QStringLiteral("1"));
}

TEST_F(SmithWindow, ASmithFileFromTheWriterOpensCaptionedWithItsPathUnmodified)
{
    loadSweep(
        3, 40, [](int i) { return 0.01 * i; }, [](int i) { return 3.0 * i; });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("antenna.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
    // Empties the headers left by the sweep, so the header values found afterwards come from the
    // file.
    Public_Trace_Header.fill(TraceHeader {});

    ASSERT_EQ(File_IO::openDatFileIntoWindow(path), File_IO::OpenOutcome::Opened);
    auto* smith = qobject_cast<frmNewPESmith*>(main_->ActiveForm());
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->windowTitle(), path);
    EXPECT_EQ(smithStateOf(smith).Modified, 0);
    EXPECT_EQ(own(smith).NumPoints, 40);
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][39], 0.39, 1e-9);
    // The 40 points fill indexes 0 to 39; index 40 is the first that must be null.
    EXPECT_FALSE(chartOf(smith).isNullPoint(0, 39));
    EXPECT_TRUE(chartOf(smith).isNullPoint(0, 40));
}

TEST_F(SmithWindow, ACapturedSmithTraceOpensASmithWindow)
{
    loadSweep(3, 20, [](int i) { return 0.02 * i; });
    QByteArray payload;
    KorvCapture::Display_Public_Trace(QStringLiteral("Smith 1"), 2, payload, QString());
    auto* smith = qobject_cast<frmNewPESmith*>(main_->ActiveForm());
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->windowTitle(), QStringLiteral("Smith 1"));
    // A captured trace is in no file yet, so it counts as unsaved, unlike one opened from a file.
    EXPECT_EQ(smithStateOf(smith).Modified, -1);
    EXPECT_EQ(smith->get_graph_control_type(), GCT_SMITH);
}

struct CloseCase
{
    // Becomes the last part of the test's name.
    const char* name;
    int answer;
    // What the scripted save routine returns; of the values used here only 1 lets the window
    // close. It has no effect when the answer is not Yes.
    qint16 saveResult;
    bool closes;
};

class SmithWindowClose : public SmithWindowTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(SmithWindowClose, OnlyASaveThatSucceededOrNoClosesAModifiedWindow)
{
    const CloseCase& c = GetParam();
    frmNewPESmith* smith = openSmithOf(10, [](int i) { return 0.05 * i; });
    ASSERT_NE(smith, nullptr);
    // Set by hand because openSmith leaves the window unmodified, and the question is about
    // changed contents.
    smithStateOf(smith).Modified = -1;
    Unsaved_Prompt = 1;
    int saves = 0;
    // Counts the calls and writes no file, so the outcome depends only on the case.
    setGraphSaveRoutine([&saves, &c] {
        ++saves;
        return c.saveResult;
    });
    // Stands for a program that is being closed; a window that stays open must set it back to 0
    // and so call the closing off.
    App_Closing = -1;
    // Queued before close(), which asks the question.
    ui_.queueAnswer(c.answer);
    // Closing may destroy the window, and the guarded pointer then turns null instead of dangling.
    QPointer<frmNewPESmith> watched(smith);
    smith->parentWidget()->close();
    QCoreApplication::processEvents();

    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text,
        QStringLiteral("The contents have changed since the last save.\r\nDo you want to save the changes?"));
    EXPECT_EQ(ui_.messages().last().buttons, ui::vbYesNoCancel);
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("smith.dat"));
    EXPECT_EQ(saves, c.answer == ui::vbYes ? 1 : 0);
    // Destroyed and merely hidden both count as closed.
    EXPECT_EQ(watched.isNull() || !watched->isVisible(), c.closes);
    if (!c.closes) {
        // Reached only if the window stayed open, so the plain pointer is still valid. A failed or
        // cancelled save must leave the contents marked as changed.
        EXPECT_EQ(smithStateOf(smith).Modified, -1);
        EXPECT_EQ(App_Closing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SmithWindow, SmithWindowClose,
    ::testing::Values(CloseCase {"YesSaved", ui::vbYes, 1, true},
        CloseCase {"YesFailed", ui::vbYes, 0, false}, CloseCase {"YesNotBuilt", ui::vbYes, 4, false},
        CloseCase {"YesCancelled", ui::vbYes, 2, false}, CloseCase {"No", ui::vbNo, 1, true},
        CloseCase {"Cancel", ui::vbCancel, 1, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(SmithWindow, AMaximisedSmithChartFillsItsWindow)
{
    frmNewPESmith* window = openSmithOf(11, [](int i) { return i / 10.0; });
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    QCoreApplication::processEvents();
    const QRect filled = window->Pesmith->geometry();
    EXPECT_EQ(filled.topLeft(), QPoint(0, 0));
    // QRect's right edge is left + width - 1, so a full fit in 800 pixels gives 799; the check
    // also accepts 798, a gap of one pixel.
    EXPECT_GE(filled.right(), window->width() - 2);
    EXPECT_GE(filled.bottom(), window->height() - 2);
}

TEST_F(SmithWindow, TheValueBoxClosesWithItsOwnWindowOnly)
{
    frmNewPESmith* first = openSmithOf(10, [](int i) { return 0.05 * i; });
    frmNewPESmith* second = openSmithOf(10, [](int i) { return 0.05 * i; });
    ASSERT_NE(second, nullptr);
    // Ties the box to the first window, although the second was opened last.
    frmSmithVal::load().ShowSmithValues(*first, 3);
    QPointer<frmSmithVal> box(frmSmithVal::loaded());
    ASSERT_TRUE(box);

    second->parentWidget()->close();
    QCoreApplication::processEvents();
    // The other window's closing must leave the box alone.
    EXPECT_TRUE(box && box->isVisible());

    QPointer<frmNewPESmith> closing(first);
    first->parentWidget()->close();
    // Closing may finish later through the event loop, so the test waits before it looks at the
    // box.
    EXPECT_TRUE(testsupport::waitFor([&closing] { return closing.isNull() || !closing->isVisible(); }));
    EXPECT_TRUE(box.isNull() || !box->isVisible());
}

TEST_F(SmithWindow, TheNumberOfTracesIsOneUntilADragPassedOverASmithChart)
{
    frmNewPESmith* smith = openSmithOf(5, [](int i) { return 0.1 * i; });
    addOverlay(smith, 5, [](int i) { return 0.1 * i; });
    // Three in the public store against two in the window's own store: the result of 2 below shows
    // that the window's count is used.
    Public_Trace_Header[0].TraceCount = 3;
    EXPECT_EQ(smith->get_num_traces(), 1);
    Smith_Drag_Over_Flag = 1;
    EXPECT_EQ(smith->get_num_traces(), 2);
    EXPECT_EQ(smith->get_limit_status(), 0);
    EXPECT_EQ(smith->get_limit_value(), 0);
}

} // namespace
