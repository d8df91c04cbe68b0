/*
 * Checks which menu items are enabled for a given set of open windows, and what the menus and
 * their shortcuts then do. A table drives one parameterised test, which opens the windows, fills
 * slot 0 of the public trace header, drops one menu down and compares the items it finds by object
 * name. The windows and the header must be in place before the drop-down, because the expected
 * states depend on both. The other tests work on the main window directly, for shortcuts, request
 * values, toolbars, captions and the window list.
 */
#include "ShellFixture.h"

#include <QTest>

#include <RequestValues.h>
#include <TraceStore.h>
#include <map>

namespace {

struct OpenedWindow
{
    WindowKind kind;
    FixtureAnswers answers;
};

// One row of the table. An item that is not listed in expected is not checked, so a row names just
// the items its rule is about.
struct MenuCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold letters
    // and digits only.
    const char* name;
    QList<OpenedWindow> windows; // the last one is active
    // Goes into the trace header and is separate from the mode that a window answers:
    // ViewPublicIden pairs a window of mode 0 with 147 here.
    qint16 publicMode;
    const char* publicXUnit;
    // A pointer to member, because the table is built before any main window exists; the test
    // applies it to the menus of the running one.
    QMenu* MainMenus::*menu;
    std::map<QString, bool> expected; // item name -> enabled
};

// With the defaults, graph(4) answers mode 4, domain 0 and one trace.
FixtureAnswers graph(qint16 mode, qint16 domain = 0, qint16 traces = 1)
{
    return FixtureAnswers {GCT_GRAPH, mode, domain, traces, true};
}

// Unlike graph(), this answers no traces and false in the last field, whatever the kind.
FixtureAnswers host(qint16 kind, qint16 mode)
{
    return FixtureAnswers {kind, mode, 0, 0, false};
}

// Must stay above MenuCases, which copies it while the file's globals are initialised in order.
// Open and Exit are expected to stay enabled even with no window.
const std::map<QString, bool> FileAllOff {{"mnuFileClose", false}, {"mnuFileSave", false},
    {"mnuFileSaveAs", false}, {"mnuFileExport", false}, {"mnuSaveToDB", false}, {"mnuFilePrint", false},
    {"mnuFileOpen", true}, {"mnuFileExit", true}};

// Several rows are pairs that differ in one input. FileOnlyCdma expects Export off, and
// FileGraphAndHost expects it on once a graph is opened last. The unit "ns" turns the upload off
// in modes 0 and 4 but not in mode 1, and " ns " shows that blanks around the unit do not matter.
// Mode 4 enables DTF and Smith, while mode 7 leaves only the peak and valley markers.
const MenuCase MenuCases[] = {
    {"FileNoWindow", {}, 0, "", &MainMenus::mnuFile, FileAllOff},
    {"FileOnlyCdma", {{WindowKind::NewPECDMA, host(GCT_CDMA, 144)}}, 0, "", &MainMenus::mnuFile,
        {{"mnuFileClose", true}, {"mnuFileSave", true}, {"mnuFileSaveAs", true}, {"mnuFileExport", false},
            {"mnuSaveToDB", false}, {"mnuFilePrint", true}}},
    {"FileGraphAndHost", {{WindowKind::NewPECDMA, host(GCT_CDMA, 144)}, {WindowKind::NewPEGraph, graph(0)}},
        0, "", &MainMenus::mnuFile, {{"mnuFileExport", true}, {"mnuSaveToDB", true}, {"mnuFilePrint", true}}},
    {"EditNoWindow", {}, 0, "", &MainMenus::mnuEdit,
        {{"mnuEditUndoPlotOverlay", false}, {"mnuEditCopy", false}}},
    {"EditGraphOneTrace", {{WindowKind::NewPEGraph, graph(0)}}, 0, "", &MainMenus::mnuEdit,
        {{"mnuEditUndoPlotOverlay", true}, {"mnuEditCopy", true}}},
    {"EditHostHasNoOverlay", {{WindowKind::GSMGraph, host(GCT_GSM, 145)}}, 0, "", &MainMenus::mnuEdit,
        {{"mnuEditUndoPlotOverlay", false}, {"mnuEditCopy", true}}},
    {"EditPublicRssi", {{WindowKind::NewPEGraph, graph(0, 0, 2)}}, 59, "", &MainMenus::mnuEdit,
        {{"mnuEditUndoPlotOverlay", false}, {"mnuEditCopy", true}}},
    {"ViewGraph", {{WindowKind::NewPEGraph, graph(0)}}, 0, "", &MainMenus::mnuView,
        {{"mnuViewPlotProperties", true}, {"mnuViewPlotInfo", true}}},
    {"ViewHost", {{WindowKind::SpectroGraph, host(GCT_GSM, 145)}}, 0, "", &MainMenus::mnuView,
        {{"mnuViewPlotProperties", false}, {"mnuViewPlotInfo", true}}},
    {"ViewPublicIden", {{WindowKind::NewPEGraph, graph(0)}}, 147, "", &MainMenus::mnuView,
        {{"mnuViewPlotProperties", false}, {"mnuViewPlotInfo", false}}},
    {"UploadGraph", {{WindowKind::NewPEGraph, graph(0)}}, 0, "GHz", &MainMenus::mnuCapture,
        {{"mnuCaptureUploadPlot", true}, {"mnuCaptureMultiple", true}}},
    {"UploadNoWindow", {}, 0, "", &MainMenus::mnuCapture, {{"mnuCaptureUploadPlot", false}}},
    {"UploadNanosecondsMode0", {{WindowKind::NewPEGraph, graph(0)}}, 0, "ns", &MainMenus::mnuCapture,
        {{"mnuCaptureUploadPlot", false}}},
    {"UploadNanosecondsMode4", {{WindowKind::NewPEGraph, graph(4)}}, 4, " ns ", &MainMenus::mnuCapture,
        {{"mnuCaptureUploadPlot", false}}},
    {"UploadNanosecondsMode1", {{WindowKind::NewPEGraph, graph(1)}}, 1, "ns", &MainMenus::mnuCapture,
        {{"mnuCaptureUploadPlot", true}}},
    {"UploadPowerMonitor", {{WindowKind::NewPEGraph, graph(0)}}, 65, "", &MainMenus::mnuCapture,
        {{"mnuCaptureUploadPlot", false}}},
    {"UploadEvdoActive", {{WindowKind::EvDOGraph, host(GCT_EVDO, 146)}}, 0, "", &MainMenus::mnuCapture,
        {{"mnuCaptureUploadPlot", false}}},
    {"UploadPowerMeterActive", {{WindowKind::NewPowerMeter, host(GCT_POWER_METER, 64)}}, 0, "",
        &MainMenus::mnuCapture, {{"mnuCaptureUploadPlot", false}}},
    {"ToolsNoWindow", {}, 0, "", &MainMenus::mnuTools,
        {{"mnuToolsDTF", false}, {"mnuToolsSmith", false}, {"mnuMarkerPeak", false},
            {"mnuMarkerValley", false}, {"mnuToolsMCalc", true}}},
    {"ToolsDistanceDomain", {{WindowKind::NewPEGraph, graph(0, 1)}}, 0, "", &MainMenus::mnuTools,
        {{"mnuToolsDTF", false}, {"mnuToolsSmith", false}, {"mnuMarkerPeak", true},
            {"mnuMarkerValley", true}}},
    {"ToolsReturnLoss", {{WindowKind::NewPEGraph, graph(4)}}, 0, "", &MainMenus::mnuTools,
        {{"mnuToolsDTF", true}, {"mnuToolsSmith", true}, {"mnuMarkerPeak", true}, {"mnuMarkerValley", true}}},
    {"ToolsEvdo", {{WindowKind::EvDOGraph, host(GCT_EVDO, 146)}}, 0, "", &MainMenus::mnuTools,
        {{"mnuToolsDTF", false}, {"mnuToolsSmith", false}, {"mnuMarkerPeak", false},
            {"mnuMarkerValley", false}}},
    {"ToolsGpsTester", {{WindowKind::iDenGPSGraph, host(GCT_E1T1, 148)}}, 0, "", &MainMenus::mnuTools,
        {{"mnuToolsDTF", false}, {"mnuToolsSmith", false}, {"mnuMarkerPeak", false},
            {"mnuMarkerValley", false}}},
    {"ToolsSpectrumMode7", {{WindowKind::NewPEGraph, graph(7)}}, 0, "", &MainMenus::mnuTools,
        {{"mnuToolsDTF", false}, {"mnuToolsSmith", false}, {"mnuMarkerPeak", true},
            {"mnuMarkerValley", true}}},
};

// Searches all descendants of the main window, so items in submenus are found too. Gives the first
// match, or nullptr when no action has that name.
QAction* itemNamed(frmMain& main, const QString& name)
{
    for (QAction* action : main.findChildren<QAction*>()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace

// Kept apart from the parameterised fixture, so that the TEST_F tests need no table row.
class MenuRules : public ShellTest
{
};

class MenuRulesTable : public ShellTest, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(MenuRulesTable, DropDownSetsItsItems)
{
    const MenuCase& menuCase = GetParam();
    frmMain& main = startMain();
    // Windows open in table order, which leaves the last one active.
    for (const OpenedWindow& window : menuCase.windows)
        openWindow(window.kind, window.answers);
    // Written after the windows are opened, so that nothing done on opening can replace the row's
    // values.
    Public_Trace_Header[0].MeasMode = menuCase.publicMode;
    Public_Trace_Header[0].XUnit = QString::fromLatin1(menuCase.publicXUnit);

    // The call and the member access bind tighter than the pointer-to-member operator, so
    // menuCase.menu is applied to the result of main.menus() without brackets.
    dropDown(main, main.menus().*menuCase.menu);
    for (const auto& [name, enabled] : menuCase.expected) {
        QAction* item = itemNamed(main, name);
        // Ends the test before the null pointer is used, and names the item that is missing.
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(item->isEnabled(), enabled) << name.toStdString();
    }
    closeMenus(main);
}

// Uses the row's name in place of a number, giving names such as
// Rules/MenuRulesTable.DropDownSetsItsItems/FileNoWindow.
INSTANTIATE_TEST_SUITE_P(Rules, MenuRulesTable, ::testing::ValuesIn(MenuCases),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(MenuRules, FileDropDownSetsTheRequestValues)
{
    frmMain& main = startMain();
    // Both values start away from the expected 1.0, so the checks pass only if the drop-down
    // writes them.
    Fresh_Trace_Flag = 0;
    Limit_Value_Source = 2.0;
    dropDown(main, main.menus().mnuFile);
    EXPECT_EQ(Fresh_Trace_Flag, 1.0);
    EXPECT_EQ(Limit_Value_Source, 1.0);
    closeMenus(main);
}

TEST_F(MenuRules, ShortcutIsJudgedWhenPressedNotAtTheLastDropDown)
{
    frmMain& main = startMain();
    // Dropped down with no window open, which leaves Copy disabled. No menu is dropped down again
    // below, so a shortcut that relied on this old state would not reach the window.
    dropDown(main, main.menus().mnuEdit);
    EXPECT_FALSE(main.menus().mnuEditCopy->isEnabled());
    closeMenus(main);

    FixtureWindow* window = openWindow(WindowKind::NewPEGraph);
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->copyCalls, 1);
    EXPECT_EQ(window->lastClipboardFormat, 0);

    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->undoCalls, 1);
    // The flag reads 1 inside the undo call and 0 afterwards, so it is raised for the length of
    // that call only.
    EXPECT_EQ(window->redrawFlagDuringUndo, 1.0);
    EXPECT_EQ(Redraw_Reset_Flag, 0);
}

TEST_F(MenuRules, DisabledMenusStopTheirShortcutsUntilEnabledAgain)
{
    frmMain& main = startMain();
    FixtureWindow* window = openWindow(WindowKind::NewPEGraph);
    main.disable_pulldown_menus();
    EXPECT_FALSE(main.menus().mnuFile->menuAction()->isEnabled());
    // Help is left out of the disabling.
    EXPECT_TRUE(main.menus().mnuHelp->menuAction()->isEnabled());
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->copyCalls, 0);

    main.enable_pulldown_menus();
    EXPECT_TRUE(main.menus().mnuFileExit->isEnabled());
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
    // Exactly one call shows that the key press made while the menus were disabled was dropped,
    // not kept for later.
    EXPECT_EQ(window->copyCalls, 1);
}

TEST_F(MenuRules, ViewItemsToggleToolbarsAndStatusBar)
{
    frmMain& main = startMain();
    // The list is the path of menus to open, ending with the submenu that holds the item. Choosing
    // the same item twice must hide the toolbar and then bring it back.
    choose(main, {main.menus().mnuView, main.menus().mnuViewToolbar}, main.menus().mnuViewToolbarMain);
    EXPECT_FALSE(main.toolbars().Toolbar1->isVisible());
    EXPECT_FALSE(main.menus().mnuViewToolbarMain->isChecked());
    choose(main, {main.menus().mnuView, main.menus().mnuViewToolbar}, main.menus().mnuViewToolbarMain);
    EXPECT_TRUE(main.toolbars().Toolbar1->isVisible());
    choose(main, {main.menus().mnuView}, main.menus().mnuViewStatusBar);
    EXPECT_FALSE(main.sbStatusBar()->isVisible());
    EXPECT_FALSE(main.menus().mnuViewStatusBar->isChecked());
}

TEST_F(MenuRules, MenuTreeKeepsItsCaptionsAndShortcuts)
{
    frmMain& main = startMain();
    const MainMenus& m = main.menus();
    QStringList bar;
    for (QAction* top : main.menuBar()->actions())
        bar << top->text();
    // The ampersands mark the access keys and are part of the text compared, so moving one fails
    // the test as a changed word would.
    EXPECT_EQ(
        bar, QStringList({"&File", "&Edit", "&View", "&Capture", "&Tools", "&Settings", "&Window", "&Help"}));
    EXPECT_EQ(m.mnuFileExportMetafile->text(), QStringLiteral("to &SVG Picture"));
    // The blank at the end belongs to the caption.
    EXPECT_EQ(m.mnuPopUp1ScaleLimit->text(), QStringLiteral("&Scale / Limit "));
    EXPECT_EQ(m.mnuCaptureCurrentPlottoScreen->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(m.mnuFilePrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* recent : m.mnuRecentFile)
        EXPECT_FALSE(recent->isVisible());
    // The index stands inside the object name, before "peak", and not at its end.
    EXPECT_EQ(m.mnuMpeak[6]->objectName(), QStringLiteral("mnuM6peak"));
    EXPECT_EQ(m.mnuMValley[1]->text(), QStringLiteral("M&1"));
}

TEST_F(MenuRules, WindowMenuListsTheOpenWindowsAndActivatesTheChosenOne)
{
    frmMain& main = startMain();
    FixtureWindow* first = openWindow(WindowKind::NewPEGraph);
    FixtureWindow* second = openWindow(WindowKind::GSMGraph);
    ASSERT_EQ(main.ActiveForm(), second);

    dropDown(main, main.menus().mnuWindow);
    QStringList entries;
    QAction* firstEntry = nullptr;
    for (QAction* action : main.menus().mnuWindow->actions()) {
        // Keeps the window entries and passes over the menu's fixed items: an entry starts with
        // its numbered access key and carries the window's caption.
        if (action->text().startsWith(QLatin1Char('&')) && action->text().contains(QStringLiteral("Trace"))) {
            entries << action->text();
            // Holds on to the first match, which is the entry of the window opened first.
            firstEntry = firstEntry ? firstEntry : action;
        }
    }
    // Both windows have the caption "Trace 1", so only the leading number tells the entries apart.
    EXPECT_EQ(entries, QStringList({"&1 Trace 1", "&2 Trace 1"}));
    ASSERT_NE(firstEntry, nullptr);
    QMenu* menu = main.menus().mnuWindow;
    // The menu is still open from the drop-down above, so the geometry of its entry can be used to
    // click it as a user would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(firstEntry).center());
    EXPECT_EQ(main.ActiveForm(), first);
}
