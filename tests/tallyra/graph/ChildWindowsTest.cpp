/*
 * Checks how the child windows of the main program open, maximise, cascade and hand the toolbars
 * over to each other. The fixture writes trace files into a folder, opens them through the menu
 * and returns the subwindow that became active, so a test holds its windows in opening order. That
 * order also gives the numbers that chooseWindow picks from the Window menu. Tests size the client
 * area first, since the geometry they expect is measured against its viewport. Several also save a
 * picture of the main window as an artifact.
 */
#include "PlotHostFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <DatWriter.h>
#include <GraphWindowFactory.h>
#include <MainToolbars.h>
#include <TraceStore.h>
#include <frmNewPEGraph.h>

namespace {

// The main program with graph and trace-view windows, opened from files as a user opens them.
class TallyraChildWindows : public PlotHostTest
{
protected:
    // The base set-up has to come first, because the main window that the helpers work on belongs
    // to the base fixture.
    void SetUp() override
    {
        PlotHostTest::SetUp();
        App_Main::RegisterGraphWindow();
    }

    // The client area made the given size by sizing the main window around it.
    void sizeArea(QSize size)
    {
        main_->showNormal();
        // The difference between main window and viewport is what frame, menu and toolbars take
        // up. A main window of 1000x800 with a viewport of 980x650 is resized to 1300x1050 to get
        // an area of 1280x900.
        main_->resize(main_->size() - area()->viewport()->size() + size);
        // The viewport gets its new size through layout events, so the size is waited for. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(testsupport::waitFor([&] { return area()->viewport()->size() == size; }));
    }

    QMdiArea* area() const { return main_->mdiArea(); }

    // Goes by way of the public store: fills element 0, writes it to a .dat file and opens that
    // file like any other. The sweep has 201 points, from 1000 to 2000 in steps of 5, with values
    // falling evenly from -10 to -20.
    QMdiSubWindow* openReturnLoss(const QString& name)
    {
        App_Main::ResetPublicHeader();
        TraceHeader& h = Public_Trace_Header[0];
        h.InstrumentFamily = 12;
        h.MeasMode = 0;
        h.TraceCount = 1;
        h.NumPoints = 201;
        h.YUnits = QStringLiteral("dB");
        h.MeasUnit = QStringLiteral("dB");
        h.XUnit = QStringLiteral("MHz");
        h.Designator = name;
        for (int p = 0; p < 201; ++p) {
            Public_Trace_Freq[0][p] = 1000 + 5 * p;
            Public_Trace_Mag[0][p] = -10 - p / 20.0;
        }
        const QString path = folder_.filePath(name + QStringLiteral(".dat"));
        EXPECT_EQ(File_IO::Write_Dat_File(path), 1);
        // The headers are emptied before the file is opened, so that header values in the window
        // cannot be left over from the lines above.
        Public_Trace_Header.fill(TraceHeader {});
        return openFile(path);
    }

    QMdiSubWindow* openTrace(quint8 recordKind, const QString& name)
    {
        const QString path = folder_.filePath(name);
        EXPECT_TRUE(writeTextTrace(controlRecord(recordKind), path));
        return openFile(path);
    }

    // Takes the active subwindow as the one just opened and confirms it by its title, which is the
    // file's path. On a mismatch the first message shown to the user is printed. The result can be
    // null, as EXPECT does not stop the test.
    QMdiSubWindow* openFile(const QString& path)
    {
        openFromMenu(path);
        QMdiSubWindow* active = area()->activeSubWindow();
        EXPECT_TRUE(active && active->widget()->windowTitle() == path)
            << ui_.messages().value(0).text.toStdString();
        return active;
    }

    // The four kinds of a capture: return loss, spectrum, spectrogram and E1.
    QList<QMdiSubWindow*> openFour()
    {
        // A braced list is evaluated from left to right, so the windows open in this order and the
        // E1 window ends up active.
        return {openReturnLoss(QStringLiteral("feeder-a")), openTrace(145, QStringLiteral("Spectrum.GSM")),
            openTrace(SpectrogramRecordKind, QStringLiteral("Sweeps.SPG")),
            openTrace(112, QStringLiteral("Span.ET1"))};
    }

    // Window > n: the entry of the dropped-down menu, picked.
    void chooseWindow(int n)
    {
        // The entries are read while the menu is down, and the menu is closed before the chosen
        // one is triggered.
        dropDown(*main_, main_->menus().mnuWindow);
        const QList<QAction*> entries = main_->menus().mnuWindow->actions();
        // The blank after the number matters: without it, looking for 1 would also match an entry
        // that starts with "&10".
        const auto entry = std::find_if(entries.cbegin(), entries.cend(),
            [n](const QAction* a) { return a->text().startsWith(QStringLiteral("&%1 ").arg(n)); });
        ASSERT_NE(entry, entries.cend());
        closeMenus(*main_);
        (*entry)->trigger();
    }

    void saveScreen(const QString& file)
    {
        // Pending layout and paint events are delivered first, so that the picture shows the state
        // the test has reached.
        QCoreApplication::processEvents();
        EXPECT_TRUE(main_->grab().save(QDir(testsupport::artifactsDir()).filePath(file)));
    }
};

using ChildWindowsMaximised = TallyraChildWindows;

TEST_F(ChildWindowsMaximised, ANewTraceWindowOpensMaximisedAndRestoreGivesEachItsOwnSize)
{
    sizeArea({1280, 900});
    QMdiSubWindow* first = openReturnLoss(QStringLiteral("feeder-a"));
    // Has to be read before maximising, since geometry() then gives the size of the area.
    const QRect firstNormal = first->geometry();
    first->showMaximized();

    // Opened while the first window is maximised, which is what makes the new one start maximised
    // too.
    QMdiSubWindow* second = openTrace(112, QStringLiteral("Span.ET1"));
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->isMaximized());
    EXPECT_EQ(second->geometry(), area()->viewport()->rect());
    EXPECT_TRUE(second->widget()->isVisible());
    saveScreen(QStringLiteral("windows-maximised-new.png"));

    chooseWindow(1);
    EXPECT_EQ(area()->activeSubWindow(), first);
    EXPECT_TRUE(first->isMaximized());
    EXPECT_EQ(first->geometry(), area()->viewport()->rect());
    first->showNormal();
    EXPECT_EQ(first->geometry(), firstNormal);
    // Only the first window was restored by a call, yet the second is expected at its own framed
    // width and no longer at the 1280 of the area.
    EXPECT_EQ(second->widget()->width(), 932);
}

// A maximised frame shows no border or caption: the chart takes the room they leave, and gets
// its framed size back with the window.
TEST_F(ChildWindowsMaximised, AMaximisedGraphWindowsChartFillsTheArea)
{
    sizeArea({1280, 900});
    QMdiSubWindow* frame = openReturnLoss(QStringLiteral("feeder-a"));
    const QWidget* chart = qobject_cast<frmNewPEGraph*>(frame->widget())->Pegraph;
    const QSize framedChart = chart->size();
    frame->showMaximized();
    QCoreApplication::processEvents();
    const QRect filled = chart->geometry();
    // A pixel of border is tolerated at the left, right and bottom. QRect::right() is left + width
    // - 1, so in a widget 1280 wide a full chart ends at 1279, and 1278 still passes.
    EXPECT_LE(filled.left(), 1);
    EXPECT_EQ(filled.top(), 0);
    EXPECT_GE(filled.right(), frame->widget()->width() - 2);
    EXPECT_GE(filled.bottom(), frame->widget()->height() - 2);
    saveScreen(QStringLiteral("graph-maximised.png"));
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(chart->size(), framedChart);
}

using ChildWindowsCascade = TallyraChildWindows;

TEST_F(ChildWindowsCascade, WindowCascadeKeepsEveryOpeningSize)
{
    sizeArea({1280, 900});
    const QList<QMdiSubWindow*> children = openFour();
    QList<QSize> opening;
    for (const QMdiSubWindow* child : children)
        opening.append(child->size());
    // One child is maximised so that the cascade also has to bring a window back to its framed
    // state.
    children[1]->showMaximized();

    choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowCascade);

    const QRect viewport = area()->viewport()->rect();
    for (int i = 0; i < children.size(); ++i) {
        const QRect frame = children[i]->geometry();
        EXPECT_FALSE(children[i]->isMaximized()) << i;
        // A window may also have exactly the size of the viewport instead of its opening size; any
        // other size counts as a resize by the cascade.
        EXPECT_TRUE(frame.size() == opening[i] || frame.size() == viewport.size()) << i;
        EXPECT_TRUE(viewport.contains(frame)) << i;
    }
    EXPECT_LT(children[0]->geometry().top(), children[1]->geometry().top());
    saveScreen(QStringLiteral("windows-cascade.png"));
}

using CascadeKeepsActiveOnTop = TallyraChildWindows;

TEST_F(CascadeKeepsActiveOnTop, TheWindowAtWorkEndsInFrontWithTheOthersBehindIt)
{
    sizeArea({1280, 900});
    const QList<QMdiSubWindow*> children = openFour();
    // Neither choice is the window opened last, so the active one has to be lifted from its place
    // in the opening order. The second round starts from windows that are already cascaded.
    for (int chosen : {2, 1}) {
        chooseWindow(chosen);
        QMdiSubWindow* active = children[chosen - 1];
        ASSERT_EQ(area()->activeSubWindow(), active);

        choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowCascade);

        EXPECT_EQ(area()->activeSubWindow(), active) << chosen;
        // StackingOrder lists the windows from bottom to top, so the last one is in front.
        EXPECT_EQ(area()->subWindowList(QMdiArea::StackingOrder).constLast(), active) << chosen;
        // In front, and its title bar is the lowest of the cascade: nothing covers any of it.
        for (const QMdiSubWindow* other : children) {
            if (other != active) {
                EXPECT_LT(other->geometry().top(), active->geometry().top()) << chosen;
            }
        }
    }
    saveScreen(QStringLiteral("windows-cascade-active-on-top.png"));
}

TEST_F(ChildWindowsMaximised, AMaximisedIdenWindowShowsNothingOfTheWindowBehindIt)
{
    sizeArea({1280, 900});
    QMdiSubWindow* behind = openTrace(145, QStringLiteral("Spectrum.GSM"));
    behind->showMaximized();
    QMdiSubWindow* iden = openTrace(147, QStringLiteral("Cell.IDEN"));
    ASSERT_TRUE(iden->isMaximized());
    QCoreApplication::processEvents();
    // Both pictures are brought to one pixel format, so that the comparison below depends on
    // colours alone.
    const QImage idenAlone = iden->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage onScreen = area()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveScreen(QStringLiteral("windows-maximised-iden.png"));
    // What the area shows where the window is, is the window's own picture.
    const QPoint at = iden->widget()->mapTo(area()->viewport(), QPoint(0, 0));
    // Only the right quarter is compared: for a picture 1280 wide, the columns from 960 on.
    // Translated by the widget's position, the same strip is cut out of the picture of the area.
    const QRect right(idenAlone.width() * 3 / 4, 0, idenAlone.width() / 4, idenAlone.height());
    EXPECT_EQ(onScreen.copy(right.translated(at)), idenAlone.copy(right));
}

// One size of the client area, and whether the toolbar then has room for the full hint.
struct InsideCase
{
    QSize area;
    // Wide enough for the whole zoom hint; a narrower window shows its beginning, elided.
    bool wholeHint;
};

class ChildWindowsInside : public TallyraChildWindows, public testing::WithParamInterface<InsideCase>
{
};

TEST_P(ChildWindowsInside, FourCapturedTracesOpenInsideTheArea)
{
    const QSize size = GetParam().area;
    sizeArea(size);
    const QRect viewport = area()->viewport()->rect();
    for (const QMdiSubWindow* child : openFour())
        EXPECT_TRUE(viewport.contains(child->geometry())) << child->widget()->windowTitle().toStdString();
    // The E1 window, active last, shows the zoom hint on the second toolbar.
    const QLineEdit* hint = main_->toolbars().Text1;
    ASSERT_TRUE(hint->isVisible());
    EXPECT_LE(hint->geometry().right(), main_->toolbars().Toolbar2->contentsRect().right());
    // The hint counts as whole when its field is at least 4 pixels wider than its text: a text of
    // 196 pixels needs a field of 200. Comparing with the flag makes the test fail in both
    // directions, also when the narrow window unexpectedly has room.
    EXPECT_EQ(hint->width() >= hint->fontMetrics().horizontalAdvance(hint->text()) + 4, GetParam().wholeHint)
        << hint->width();
    saveScreen(QStringLiteral("windows-inside-%1x%2.png").arg(size.width()).arg(size.height()));
}

INSTANTIATE_TEST_SUITE_P(Areas, ChildWindowsInside,
    testing::Values(InsideCase {QSize(1280, 1024), true}, InsideCase {QSize(800, 600), false}),
    [](const testing::TestParamInfo<InsideCase>& info) {
        // Names the cases by their area, such as 1280x1024; test names have to be unique and may
        // not hold blanks.
        return std::to_string(info.param.area.width()) + "x" + std::to_string(info.param.area.height());
    });

using ToolbarFollowsActive = TallyraChildWindows;

TEST_F(ToolbarFollowsActive, WindowOneAfterASpectrogramAndAnE1TraceSetsTheReturnLossToolbar)
{
    openReturnLoss(QStringLiteral("feeder-a"));
    openTrace(SpectrogramRecordKind, QStringLiteral("Sweeps.SPG"));
    openTrace(112, QStringLiteral("Span.ET1"));
    MainToolbars& bars = main_->toolbars();
    // Confirms the starting state: the button is off for the E1 window, so finding it on later
    // shows that the switch did it.
    EXPECT_FALSE(bars.Toolbar1Button(QStringLiteral("DTF"))->isEnabled());

    chooseWindow(1);

    for (const char* key : {"DTF", "Smith", "PlotProp", "PlotInfo", "Save"})
        EXPECT_TRUE(bars.Toolbar1Button(QLatin1String(key))->isEnabled()) << key;
    for (const char* key : {"Limit", "M1", "M6", "Overlay"})
        EXPECT_TRUE(bars.Toolbar2Button(QLatin1String(key))->isEnabled()) << key;
    EXPECT_EQ(bars.txtLimit->text(), QStringLiteral("0.0"));
    // The toolbar hides the hint at its next layout.
    EXPECT_TRUE(testsupport::waitFor([&] { return !bars.Text1->isVisible(); }));
    // The state of the menu entry is checked while the Tools menu is down.
    dropDown(*main_, main_->menus().mnuTools);
    EXPECT_TRUE(main_->menus().mnuToolsDTF->isEnabled());
    closeMenus(*main_);
}

TEST_F(ToolbarFollowsActive, CtrlF6SetsTheToolbarOfEachWindowInTurn)
{
    openReturnLoss(QStringLiteral("feeder-a"));
    QMdiSubWindow* sweeps = openTrace(SpectrogramRecordKind, QStringLiteral("Sweeps.SPG"));
    MainToolbars& bars = main_->toolbars();
    EXPECT_EQ(bars.Text1->text(), QStringLiteral("Click trace to select a sweep"));

    main_->activateWindow();
    // Without an active window there is no focus widget, and the key presses below would have no
    // receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(bars.Toolbar1Button(QStringLiteral("DTF"))->isEnabled());
    EXPECT_TRUE(bars.Toolbar2Button(QStringLiteral("M1"))->isEnabled());
    // The toolbar hides the hint at its next layout.
    EXPECT_TRUE(testsupport::waitFor([&] { return !bars.Text1->isVisible(); }));
    // With two windows open, the second press comes round to the spectrogram, whose toolbar state
    // and hint have to return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(area()->activeSubWindow(), sweeps);
    EXPECT_FALSE(bars.Toolbar1Button(QStringLiteral("DTF"))->isEnabled());
    EXPECT_EQ(bars.Text1->text(), QStringLiteral("Click trace to select a sweep"));
}

TEST_F(ToolbarFollowsActive, ClosingTheWindowAboveSetsTheToolbarOfTheOneBelowAndTakesItsHint)
{
    openReturnLoss(QStringLiteral("feeder-a"));
    QMdiSubWindow* sweeps = openTrace(SpectrogramRecordKind, QStringLiteral("Sweeps.SPG"));
    MainToolbars& bars = main_->toolbars();
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_));

    sweeps->close();
    // The remaining window may become active only after the close has been processed, so the
    // toolbar is checked once there is one.
    ASSERT_TRUE(testsupport::waitFor([&] { return area()->activeSubWindow() != nullptr; }));
    EXPECT_TRUE(bars.Toolbar1Button(QStringLiteral("DTF"))->isEnabled());
    EXPECT_TRUE(bars.Toolbar2Button(QStringLiteral("M1"))->isEnabled());
    // The toolbar hides the hint at its next layout.
    EXPECT_TRUE(testsupport::waitFor([&] { return !bars.Text1->isVisible(); }));
}

} // namespace
