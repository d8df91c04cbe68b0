/*
 * Runs the main window from its set-up to the end of the program. The constructor builds and
 * connects menus and toolbars, and MDIForm_Load then applies the stored placement and toolbar
 * states. Menu drop-downs and shortcut presses recompute which items are enabled from the windows
 * open at that moment. A close passes through MDIForm_QueryUnload, which turns to a running
 * capture or to the child windows, then through MDIForm_Unload and endProgram, which hides the
 * window and emits programEnded. Shared variables such as Capture_State and App_Closing carry the
 * close request between these steps and the running operation.
 */
#include "frmMain.h"

#include "App_Main.h"
#include "ChartCommands.h"
#include "DragIcons.h"
#include "MenuRules.h"
#include "ProgramInfo.h"
#include "RequestValues.h"
#include "ShellState.h"
#include "ToolbarCommands.h"
#include "ToolsHelpWindowCommands.h"
#include "TraceWindow.h"
#include "WindowPools.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <CaptureState.h>
#include <ChartDrag.h>
#include <ChartWidget.h>
#include <ChildWindowLayout.h>
#include <FileCommands.h>
#include <FramedWindows.h>
#include <MessageBox.h>
#include <Placement.h>
#include <ProgramSettings.h>
#include <ProgressDialogAccess.h>
#include <SettingDefaults.h>
#include <SettingValues.h>
#include <SmithChartWidget.h>
#include <TraceStore.h>
#include <Twips.h>
#include <WriteOccasion.h>
#include <algorithm>
#include <frmInProgress.h>

namespace {

// Every action of a menu, its submenus' included.
QList<QAction*> actionsOf(const QMenu* menu)
{
    QList<QAction*> all;
    for (QAction* action : menu->actions()) {
        all.append(action);
        if (const QMenu* submenu = action->menu())
            all.append(actionsOf(submenu));
    }
    return all;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
    , mdiArea_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(App_Main::ProgramTitle);
    resize(ui::twipsToPixels(9210), ui::twipsToPixels(7110));

    mdiArea_->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea_);
    childlayout::addSwitchKeys(mdiArea_);
    // The empty client area sees the charts dragged over it, and refuses their drop.
    mdiArea_->viewport()->setAcceptDrops(true);
    // Every road to another child (the Window menu, a click, Ctrl+F6, closing the one above)
    // ends here.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &frmMain::childActivated);

    menus_ = buildMainMenus(menuBar(), this);
    for (QMenu* menu : menus_.pulldownMenus()) {
        // The group switches all items of the menu off together and, when it is enabled again,
        // leaves off those that were disabled one by one, so the results of the menu rules
        // survive.
        auto* group = new QActionGroup(this);
        // A new group is exclusive by default, which would let only one checkable item be checked
        // at a time; the two toolbar items must be free to be on together.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (QAction* action : actionsOf(menu))
            group->addAction(action);
        menuGroups_[menu] = group;
    }

    toolbars_ = std::make_unique<MainToolbars>(this);
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    // The hidden "SEND" button: the upload command connects to it as to its menu item.
    auto* command1 = new QPushButton(QStringLiteral("SEND"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->hide();

    // These come last because they connect to what was built above: connectMenus, for one,
    // dereferences toolbars_.
    connectMenus();
    connectFileCommands(*this);
    connectToolsHelpWindowCommands(*this);
    connectToolbarCommands(*this);
    connectChartCommands(*this);
    // Shortcut presses and the clicks that close the splash screen, on any widget of the window.
    qApp->installEventFilter(this);
}

frmMain::~frmMain() = default;

void frmMain::MDIForm_Load()
{
    toolbars_->setText1Visible(false);

    const float left = programsettings::getSettingSingle(keys::MainLeft, defaults::MainLeft);
    const float top = programsettings::getSettingSingle(keys::MainTop, defaults::MainTop);
    const float width = programsettings::getSettingSingle(keys::MainWidth, defaults::MainWidth);
    const float height = programsettings::getSettingSingle(keys::MainHeight, defaults::MainHeight);

    // Both settings store hidden, not shown, so they are inverted for the toolbar and its menu
    // item. setChecked does not emit triggered, so the toolbar needs its own setVisible call.
    const bool mainHidden = programsettings::getSettingBool(keys::ToolSetting, defaults::ToolSetting);
    toolbars_->Toolbar1->setVisible(!mainHidden);
    menus_.mnuViewToolbarMain->setChecked(!mainHidden);
    // A missing "ToolSetting1" follows "ToolSetting".
    const bool limitHidden = programsettings::getSettingBool(keys::ToolSetting1, mainHidden);
    toolbars_->Toolbar2->setVisible(!limitHidden);
    menus_.mnuViewToolbarLimitMarkers->setChecked(!limitHidden);

    // The comparison is exact and needs all four to match: the defaults open the window maximized,
    // while one differing value is enough to use the stored rectangle.
    if (left == defaults::MainLeft && top == defaults::MainTop && width == defaults::MainWidth
        && height == defaults::MainHeight) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // The stored placement is the outer one, the window manager's frame included.
        ui::placeFrame(*this,
            ui::placedOnScreens(QRect(ui::twipsToPixels(left), ui::twipsToPixels(top),
                                    ui::twipsToPixels(width), ui::twipsToPixels(height)),
                ui::availableScreenAreas()));
    }

    const auto designImageOf
        = [](QAction* button) { return static_cast<qint16>(MainToolbars::designImage(button)); };
    Limit_Button_Image = designImageOf(toolbars_->Toolbar2Button(QStringLiteral("Limit")));
    for (int n = 1; n <= 6; ++n)
        Marker_Button_Images[n] = designImageOf(toolbars_->Toolbar2Button(QStringLiteral("M%1").arg(n)));
    Overlay_Button_Image = designImageOf(toolbars_->Toolbar2Button(QStringLiteral("Overlay")));
    Save_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("Save")));
    Copy_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("Copy")));
    DTF_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("DTF")));
    Smith_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("Smith")));
    PlotProp_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("PlotProp")));
    PlotInfo_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("PlotInfo")));
    Print_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("Print")));
    GoDatabase_Button_Image = designImageOf(toolbars_->Toolbar1Button(QStringLiteral("GoDatabase")));

    QAction* goDatabase = toolbars_->Toolbar1Button(QStringLiteral("GoDatabase"));
    // The button starts with the image right after its design image, together with the disabled
    // state; a design image of 7 would give 8.
    toolbars_->setImage(goDatabase, GoDatabase_Button_Image + 1);
    goDatabase->setEnabled(false);
    disable_all_toolbar2_buttons();

    toolbars_->showMouseFunction(Right_Mouse_Func);
}

TraceWindow* frmMain::ActiveForm() const
{
    // currentSubWindow still names the child while the application is in the background, where
    // activeSubWindow gives null. A child holding another kind of widget yields nullptr, so
    // callers have to test the result.
    const QMdiSubWindow* active = mdiArea_->currentSubWindow();
    return active ? qobject_cast<TraceWindow*>(active->widget()) : nullptr;
}

void frmMain::showChild(TraceWindow* window)
{
    childlayout::openChild(mdiArea_, window);
}

void frmMain::childActivated(QMdiSubWindow* child)
{
    if (child) {
        if (auto* window = qobject_cast<TraceWindow*>(child->widget()))
            window->Form_Activate();
        return;
    }
    // The main window losing the focus also leaves no active child; once the closing child has
    // gone, only an empty area takes the last window's hint away.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // This runs on a later pass of the event loop, and is dropped if the main window is
            // destroyed first, since the call is bound to it. A hidden child can still be in the
            // list, so visibility is what counts; an empty list passes the test as well.
            const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
            if (std::none_of(children.cbegin(), children.cend(),
                    [](const QMdiSubWindow* c) { return c->isVisible(); })) {
                toolbars_->resetHint();
                toolbars_->setText1Visible(false);
            }
        },
        Qt::QueuedConnection);
}

void frmMain::disable_all_toolbar2_buttons()
{
    toolbarcommands::disableAllToolbar2Buttons(*toolbars_);
}

void frmMain::disable_pulldown_menus()
{
    // The menu action greys the title in the menu bar, the group switches the items. at() throws
    // for a menu without a group, so pulldownMenus has to give the same menus here as in the
    // constructor.
    for (QMenu* menu : menus_.pulldownMenus()) {
        menu->menuAction()->setEnabled(false);
        menuGroups_.at(menu)->setEnabled(false);
    }
}

void frmMain::enable_pulldown_menus()
{
    for (QMenu* menu : menus_.pulldownMenus()) {
        menu->menuAction()->setEnabled(true);
        menuGroups_.at(menu)->setEnabled(true);
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The window is only ever hidden: the program ends through programEnded, never because
    // its last window went away.
    event->ignore();
    // After the end, a further close must not ask again or emit programEnded a second time.
    if (ended_)
        return;
    if (MDIForm_QueryUnload())
        MDIForm_Unload();
}

bool frmMain::MDIForm_QueryUnload()
{
    // A running capture is not cut off here. The request goes through the stop door, directly or
    // by way of the progress dialog, and this close is refused either way, so the children are not
    // closed under the capture.
    if (Capture_State == CAPTURE_BUSY) {
        frmInProgress* progress = App_Main::InProgress();
        const StopDoor door = closeDoor(progress);
        if (progress)
            progress->requestStop(door);
        else
            door.ask();
        return false;
    }
    // Set before the children are asked, so that it holds while their close code runs, and put
    // back to 0 when one of them refuses.
    App_Closing = -1;
    if (!closeEveryChild()) {
        App_Closing = 0;
        return false;
    }
    // Only a close that no window cancelled lets the database server go: a cancelled one keeps
    // the browser and its databases as they were.
    App_Main::RunCloseRequestHooks();
    return true;
}

// Gives two ways to deal with the request: the first asks the user, the second records the close
// without a question. Neither closes the window; they only set shared state, and a No leaves that
// unchanged.
StopDoor frmMain::closeDoor(frmInProgress* progress)
{
    // The dialog can be destroyed while the message box runs its own event loop, so it is held
    // weakly and tested before each use.
    const QPointer<frmInProgress> dialog(progress);
    return {[this, dialog] {
                if (dialog)
                    dialog->hide();
                const int answer = ui::MsgBox(QStringLiteral("Interrupting the current process?"),
                    ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, windowTitle());
                if (answer == ui::vbYes) {
                    Capture_State = CAPTURE_ABORT;
                    App_Closing = -1;
                    if (dialog)
                        dialog->set_Label(QStringLiteral("Aborting process..."));
                }
                if (dialog)
                    dialog->show();
            },
        // Not asked: the close goes on once the running operation has ended.
        [] { App_Closing = -1; }, true};
}

bool frmMain::closeEveryChild()
{
    // A snapshot of weak pointers, because closing one child changes the area's list and can
    // destroy entries. Hidden children do not count as open and are not asked.
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
        if (child->isVisible())
            children.append(child);
    }
    // Null for a child that has gone and for one that holds no TraceWindow; the latter is not
    // asked beforehand but can still refuse in close().
    const auto traceWindowOf = [](const QPointer<QMdiSubWindow>& child) {
        return child ? qobject_cast<TraceWindow*>(child->widget()) : nullptr;
    };
    // Used by both loops: the trace windows still there drop the answers they gave, and the false
    // is handed straight on as the method's result.
    const auto callOff = [&] {
        for (const QPointer<QMdiSubWindow>& child : std::as_const(children)) {
            if (TraceWindow* window = traceWindowOf(child))
                window->forgetCloseAnswer();
        }
        return false;
    };
    // Every child is asked before any goes, so that a Cancel keeps them all.
    for (const QPointer<QMdiSubWindow>& child : std::as_const(children)) {
        TraceWindow* window = traceWindowOf(child);
        if (window && !window->mayClose())
            return callOff();
    }
    for (const QPointer<QMdiSubWindow>& child : std::as_const(children)) {
        // An earlier close can take this child along, so it is checked again. close() sends the
        // child its own close event, which can still refuse.
        if (child && child->isVisible() && !child->close())
            return callOff();
    }
    return true;
}

void frmMain::MDIForm_Unload()
{
    // A slot still in use means a window did not release it: its settings are not saved, but
    // the program still ends.
    const bool slotInUse = App_Main::AnyTraceWindowOpen() != 0 || App_Main::AnySmithWindowOpen() != 0
        || App_Main::AnyGraphWindowOpen() != 0;
    if (!slotInUse)
        savePlacementAndToolbars();
    endProgram();
}

void frmMain::savePlacementAndToolbars()
{
    settings::WriteOccasion exit;
    // A minimized window is not measured, so the placement stored earlier stays; the settings
    // further down are saved all the same.
    if (!isMinimized()) {
        // MDIForm_Load places the outer frame, so the outer frame is what has to be stored; the
        // inner geometry would shift the window by its frame on each start.
        const QRect outer = frameGeometry();
        programsettings::saveSettingSingle(keys::MainLeft, static_cast<float>(ui::pixelsToTwips(outer.x())));
        programsettings::saveSettingSingle(keys::MainTop, static_cast<float>(ui::pixelsToTwips(outer.y())));
        programsettings::saveSettingSingle(
            keys::MainWidth, static_cast<float>(ui::pixelsToTwips(outer.width())));
        programsettings::saveSettingSingle(
            keys::MainHeight, static_cast<float>(ui::pixelsToTwips(outer.height())));
    }
    programsettings::saveSettingInt(keys::RightMouseFunc, Right_Mouse_Func);
    programsettings::saveSettingBool(keys::ToolSetting, !menus_.mnuViewToolbarMain->isChecked());
    programsettings::saveSettingBool(keys::ToolSetting1, !menus_.mnuViewToolbarLimitMarkers->isChecked());
}

void frmMain::endProgram()
{
    // The close may run inside a running operation's wait: nothing is destroyed here, the
    // windows are hidden and the event loop ends once control is back in it.
    ended_ = true;
    App_Main::CloseSplash();
    if (frmInProgress* progress = App_Main::InProgress())
        progress->hide();
    hide();
    // Emitted last, so that receivers find ended_ set and the main window and progress dialog
    // hidden.
    emit programEnded();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Qt sends this event before it looks up the shortcut, so an item enabled or disabled here
    // already counts for the same key press.
    case QEvent::ShortcutOverride: {
        // A shortcut is judged by the enabling rules of this moment, not of the last drop-down.
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Widgets inside the MDI children count too, since their window() is the main window; a
        // separate dialog is left alone.
        if (widget && widget->window() == this && isMenuShortcut(static_cast<QKeyEvent*>(event))) {
            // These three are enough, as the items in isMenuShortcut come from the File, Edit and
            // Capture menus; the View and Tools rules are refreshed by their drop-downs.
            applyFileRules();
            applyEditRules();
            applyCaptureRules();
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (watched == mdiArea_->viewport() || watched == statusBar())
            App_Main::CloseSplash();
        break;
    case QEvent::DragEnter:
        if (watched == mdiArea_->viewport())
            MDIForm_DragOver(*static_cast<QDragEnterEvent*>(event));
        break;
    default:
        break;
    }
    // No case swallows its event: with the filter on the application, returning true would keep
    // the event from its widget.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::MDIForm_DragOver(const QDragEnterEvent& event)
{
    if (mdiArea_->viewport()->childAt(event.position().toPoint()) != nullptr)
        return;
    QWidget* source = chart::chartDragSource(event.mimeData());
    // qobject_cast of null gives null, so a drag without a chart source passes both tests without
    // effect.
    if (auto* graph = qobject_cast<chart::ChartWidget*>(source))
        graph->setDragIcon(imlDragIcons(2));
    else if (auto* smith = qobject_cast<chart::SmithChartWidget*>(source))
        smith->setDragIcon(imlDragIcons(2));
}

bool frmMain::isMenuShortcut(const QKeyEvent* key) const
{
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* item : {menus_.mnuFileOpen, menus_.mnuFileSave, menus_.mnuFilePrint,
             menus_.mnuEditUndoPlotOverlay, menus_.mnuEditCopy, menus_.mnuCaptureCurrentPlottoScreen}) {
        if (item->shortcut() == pressed)
            return true;
    }
    return false;
}

void frmMain::connectMenus()
{
    // aboutToShow comes before the menu appears, so the item states are right by the time the user
    // sees them.
    connect(menus_.mnuFile, &QMenu::aboutToShow, this, &frmMain::mnuFile_Click);
    connect(menus_.mnuEdit, &QMenu::aboutToShow, this, &frmMain::mnuEdit_Click);
    connect(menus_.mnuView, &QMenu::aboutToShow, this, &frmMain::mnuView_Click);
    connect(menus_.mnuCapture, &QMenu::aboutToShow, this, &frmMain::mnuCapture_Click);
    connect(menus_.mnuTools, &QMenu::aboutToShow, this, &frmMain::mnuTools_Click);
    connect(menus_.mnuWindow, &QMenu::aboutToShow, this, &frmMain::mnuWindow_Click);
    for (QMenu* menu : {menus_.mnuSettings, menus_.mnuHelp})
        connect(menu, &QMenu::aboutToShow, this, &App_Main::CloseSplash);

    connect(menus_.mnuFileClose, &QAction::triggered, this, &frmMain::mnuFileClose_Click);
    // Exit takes the same road as the title bar's close button, through closeEvent, and can be
    // refused in the same way.
    connect(menus_.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(menus_.mnuEditUndoPlotOverlay, &QAction::triggered, this, &frmMain::mnuEditUndoPlotOverlay_Click);
    connect(menus_.mnuUndoPlotOverlay1, &QAction::triggered, this, &frmMain::mnuEditUndoPlotOverlay_Click);
    connect(menus_.mnuEditCopy, &QAction::triggered, this, &frmMain::mnuEditCopy_Click);
    connect(menus_.mnuViewToolbarMain, &QAction::triggered, toolbars_->Toolbar1, &QWidget::setVisible);
    connect(
        menus_.mnuViewToolbarLimitMarkers, &QAction::triggered, toolbars_->Toolbar2, &QWidget::setVisible);
    connect(menus_.mnuViewStatusBar, &QAction::triggered, statusBar(), &QWidget::setVisible);
}

void frmMain::mnuFile_Click()
{
    App_Main::CloseSplash();
    // The shortcut path in eventFilter calls applyFileRules directly and so leaves these two
    // variables as they are.
    Fresh_Trace_Flag = 1.0;
    Limit_Value_Source = 1.0;
    applyFileRules();
}

void frmMain::mnuEdit_Click()
{
    App_Main::CloseSplash();
    applyEditRules();
}

void frmMain::mnuView_Click()
{
    App_Main::CloseSplash();
    applyViewRules();
}

void frmMain::mnuCapture_Click()
{
    App_Main::CloseSplash();
    applyCaptureRules();
}

void frmMain::mnuTools_Click()
{
    App_Main::CloseSplash();
    applyToolsRules();
}

void frmMain::mnuWindow_Click()
{
    App_Main::CloseSplash();
    // Deleting an action also takes it out of the menu, so the old entries and their separator go
    // before new ones are added. The menu's fixed items are not in windowList_ and stay.
    qDeleteAll(windowList_);
    windowList_.clear();
    QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
    children.removeIf([](const QMdiSubWindow* child) { return !child->isVisible(); });
    if (children.isEmpty())
        return;
    windowList_.append(menus_.mnuWindow->addSeparator());
    int number = 0;
    for (QMdiSubWindow* child : children) {
        // A second child titled Trace becomes "&2 Trace", with 2 as its access key. The title is
        // filled in last, so that a %1 within it is not taken for a placeholder.
        QAction* entry
            = menus_.mnuWindow->addAction(QStringLiteral("&%1 %2").arg(++number).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == mdiArea_->currentSubWindow());
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            // The child may have gone since the list was made, and setActiveSubWindow with null
            // would deactivate the current window.
            if (child)
                mdiArea_->setActiveSubWindow(child);
        });
        windowList_.append(entry);
    }
}

void frmMain::applyFileRules()
{
    const menurules::FileItems items = menurules::fileItems(menurules::openWindows());
    menus_.mnuFileClose->setEnabled(items.close);
    menus_.mnuFileSave->setEnabled(items.save);
    menus_.mnuFileSaveAs->setEnabled(items.saveAs);
    // Export is a submenu, so its menu action is what gets disabled; the states of its own items
    // are not touched.
    menus_.mnuFileExport->menuAction()->setEnabled(items.exportItem);
    menus_.mnuSaveToDB->setEnabled(items.saveToDb);
    menus_.mnuFilePrint->setEnabled(items.print);
}

void frmMain::applyEditRules()
{
    const menurules::EditItems items
        = menurules::editItems(menurules::openWindows(), ActiveForm(), Public_Trace_Header[0]);
    menus_.mnuEditUndoPlotOverlay->setEnabled(items.undoPlotOverlay);
    menus_.mnuEditCopy->setEnabled(items.copy);
}

void frmMain::applyViewRules()
{
    const menurules::ViewItems items
        = menurules::viewItems(menurules::openWindows(), ActiveForm(), Public_Trace_Header[0]);
    menus_.mnuViewPlotProperties->setEnabled(items.plotProperties);
    menus_.mnuViewPlotInfo->setEnabled(items.plotInfo);
}

void frmMain::applyCaptureRules()
{
    menus_.mnuCaptureUploadPlot->setEnabled(
        menurules::uploadEnabled(menurules::openWindows(), ActiveForm(), Public_Trace_Header[0]));
}

void frmMain::applyToolsRules()
{
    const menurules::ToolsItems items = menurules::toolsItems(menurules::openWindows(), ActiveForm());
    menus_.mnuToolsDTF->setEnabled(items.distanceToFault);
    menus_.mnuToolsSmith->setEnabled(items.smith);
    menus_.mnuMarkerPeak->menuAction()->setEnabled(items.markerPeak);
    menus_.mnuMarkerValley->menuAction()->setEnabled(items.markerValley);
}

void frmMain::mnuFileClose_Click()
{
    if (!menurules::openWindows().any())
        return;
    if (QMdiSubWindow* active = mdiArea_->currentSubWindow())
        active->close();
}

void frmMain::mnuEditUndoPlotOverlay_Click()
{
    TraceWindow* active = ActiveForm();
    if (!active)
        return;
    // The flag is up only while undo_overlay runs; without an active window it is not touched at
    // all. A return added between setting and resetting it would leave it up.
    Redraw_Reset_Flag = 1.0;
    active->undo_overlay();
    Redraw_Reset_Flag = 0;
}

void frmMain::mnuEditCopy_Click()
{
    TraceWindow* active = ActiveForm();
    if (menurules::openWindows().any() && active)
        active->Copy_Graph_To_Clipboard(Clipboard_Format);
}
