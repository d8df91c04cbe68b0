/*
 * Turns toolbar clicks into commands. connectToolbarCommands links every toolbar action to a
 * handler that receives the action's object name as the key. Toolbar1 keys are passed on to the
 * matching menu item, while Toolbar2 keys act here on the active trace window or the mouse
 * function. Both handlers close the splash screen first and then ignore the click unless
 * Capture_State is idle.
 */
#include "ToolbarCommands.h"

#include "ChartCommands.h"
#include "LimitBox.h"
#include "LimitText.h"
#include "TraceWindow.h"
#include "WindowPools.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <CaptureState.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace toolbarcommands {
namespace {

constexpr qint16 MOUSE_MARKER_LIMIT_ZOOM = 1;
constexpr qint16 MOUSE_PLOT_OVERLAY = 2;

// Compared with what get_limit_status returns and passed to set_limit_status, so the numbers must
// match those the trace window uses.
enum LimitStatus : qint16
{
    LIMIT_NONE = 0,
    LIMIT_SINGLE_OFF = 1,
    LIMIT_MULTI_OFF = 2,
    LIMIT_SINGLE_ON = 3,
    LIMIT_MULTI_ON = 4
};

constexpr int SingleOnDecimals = 15;
constexpr int SingleOffDecimals = 17;

// The menu item whose command a main-toolbar button runs.
QAction* commandOf(MainMenus& m, const QString& key)
{
    const std::pair<const char*, QAction*> table[] = {
        {"Open", m.mnuFileOpen},
        {"Save", m.mnuFileSave},
        {"Copy", m.mnuEditCopy},
        {"MultiCapture", m.mnuCaptureMultiple},
        {"DTF", m.mnuToolsDTF},
        {"Smith", m.mnuToolsSmith},
        {"Calc", m.mnuToolsMCalc},
        {"PlotProp", m.mnuViewPlotProperties},
        {"PlotInfo", m.mnuViewPlotInfo},
        {"Print", m.mnuFilePrint},
        {"GoDatabase", m.mnuGoDatabase},
        {"Help", m.mnuHelpContents},
    };
    for (const auto& [name, item] : table) {
        if (key == QLatin1StringView(name))
            return item;
    }
    // Reached for keys without a command, such as a separator's empty name.
    return nullptr;
}

// Finds the LimitBox that connectToolbarCommands creates on the limit field. limitStep uses the
// result unchecked, so the connecting has to come first.
LimitBox* limitBoxOf(frmMain& main)
{
    return main.toolbars().txtLimit->findChild<LimitBox*>(QString(), Qt::FindDirectChildrenOnly);
}

// One click on the Limit button moves the status one step: none goes to single on, then single on
// and single off alternate (0, 3, 1, 3), as do multi on and multi off (4, 2, 4). Only the single
// steps read a value from the box.
void limitStep(frmMain& main, TraceWindow* window)
{
    QLineEdit* box = main.toolbars().txtLimit;
    switch (window->get_limit_status()) {
    case LIMIT_NONE:
        window->set_limit_status(LIMIT_SINGLE_ON, 0);
        break;
    case LIMIT_SINGLE_OFF: {
        // An empty box counts as a limit of 0.
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
        const std::optional<double> value = limitBoxOf(main)->number(window);
        // Without a usable number the limit status stays as it is.
        if (!value)
            return;
        box->setText(limittext::fixed(*value, SingleOnDecimals));
        window->set_limit_status(LIMIT_SINGLE_ON, *value);
        break;
    }
    case LIMIT_SINGLE_ON: {
        const std::optional<double> value = limitBoxOf(main)->number(window);
        if (!value)
            return;
        // The public record, not the window, decides whether the value is shown in linear form or
        // with fixed decimals.
        box->setText(limittext::usesLinearDisplay(Public_Trace_Header[0])
                ? limittext::linearDisplay(*value)
                : limittext::fixed(*value, SingleOffDecimals));
        window->set_limit_status(LIMIT_SINGLE_OFF, *value);
        break;
    }
    case LIMIT_MULTI_OFF:
        window->set_limit_status(LIMIT_MULTI_ON, 0);
        break;
    case LIMIT_MULTI_ON:
        Redraw_Reset_Flag = 1.0;
        window->set_limit_status(LIMIT_MULTI_OFF, 0);
        break;
    default:
        break;
    }
}

// Swaps the two mouse functions; a value other than 1 goes back to 1. Undo Zoom is enabled only
// for the marker, limit and zoom function, and only while a graph or Smith window is open.
void mouseFunctionStep(frmMain& main)
{
    const MainToolbars& toolbars = main.toolbars();
    QAction* undoZoom = toolbars.Toolbar2Button(QStringLiteral("Undo Zoom"));
    Right_Mouse_Func
        = Right_Mouse_Func == MOUSE_MARKER_LIMIT_ZOOM ? MOUSE_PLOT_OVERLAY : MOUSE_MARKER_LIMIT_ZOOM;
    toolbars.showMouseFunction(Right_Mouse_Func);
    undoZoom->setEnabled(Right_Mouse_Func == MOUSE_MARKER_LIMIT_ZOOM);
    if (App_Main::AnyGraphWindowOpen() != 0 || App_Main::AnySmithWindowOpen() != 0) {
        if (TraceWindow* active = main.ActiveForm())
            active->Display_Graph_Now(1);
    } else {
        undoZoom->setEnabled(false);
    }
}

// The pool states of the kinds whose slots record changes.
DocState* stateOf(TraceWindow* window)
{
    // Only these three control types map to a pool; for others the result is null and the caller
    // records no change. The window's Tag is its slot number in that pool.
    std::optional<WindowKind> kind;
    switch (window->get_graph_control_type()) {
    case GCT_GRAPH:
        kind = WindowKind::NewPEGraph;
        break;
    case GCT_SMITH:
        kind = WindowKind::NewPESmith;
        break;
    case GCT_CDMA:
        kind = WindowKind::NewPECDMA;
        break;
    default:
        return nullptr;
    }
    return App_Main::Pool(*kind).States(window->Tag.toInt());
}

} // namespace

void Toolbar1_ButtonClick(frmMain& main, const QString& key)
{
    App_Main::CloseSplash();
    // Set even when the click is then ignored because of a running capture.
    Fresh_Trace_Flag = 1.0;
    if (Capture_State != CAPTURE_IDLE)
        return;
    QAction* item = commandOf(main.menus(), key);
    if (!item)
        return;
    // Cleared before the signal is emitted, because directly connected slots run inside the emit.
    if (key == QLatin1StringView("MultiCapture"))
        Capture_To_Store = 0;
    // The menu item's command, whatever its enabling at the last drop-down.
    emit item->triggered();
}

void Toolbar2_ButtonClick(frmMain& main, const QString& key)
{
    Limit_Value_Source = 2.0;
    App_Main::CloseSplash();
    if (Capture_State != CAPTURE_IDLE)
        return;
    TraceWindow* active = main.ActiveForm();
    // Undo Zoom and Overlay are handled before the check for an active window, so active can be
    // null here.
    if (key == QLatin1StringView("Undo Zoom")) {
        chartcommands::mnuPopUp1UnZoom_Click(active);
        return;
    }
    if (key == QLatin1StringView("Overlay")) {
        mouseFunctionStep(main);
        return;
    }
    if (!active)
        return;
    if (key == QLatin1StringView("Limit")) {
        limitStep(main, active);
    } else if (key.size() == 2 && key.startsWith(QLatin1Char('M')) && key[1] >= QLatin1Char('1')
        && key[1] <= QLatin1Char('6')) {
        // The key M3 gives marker 3, whose status is then inverted.
        const auto marker = static_cast<qint16>(key[1].digitValue());
        Marker_Button_Clicked = 1.0;
        active->set_marker_status(marker, !active->Get_Marker_Status(marker));
    } else {
        // Other keys, such as those of the embedded widgets, leave before the window is marked as
        // modified.
        return;
    }
    if (DocState* state = stateOf(active))
        state->Modified = -1;
    active->Update_Toolbar();
}

// Puts the toolbars into the state without a usable trace. Disabling and the greyed picture are
// separate steps: index + 1 is the greyed look in these buttons' runs. Open, MultiCapture, Calc,
// GoDatabase and Help are left alone.
void disableAllToolbar2Buttons(const MainToolbars& toolbars)
{
    QAction* limit = toolbars.Toolbar2Button(QStringLiteral("Limit"));
    limit->setEnabled(false);
    toolbars.setImage(limit, Limit_Button_Image + 1);
    limit->setChecked(false);
    for (int n = 1; n <= 6; ++n) {
        QAction* marker = toolbars.Toolbar2Button(QStringLiteral("M%1").arg(n));
        marker->setEnabled(false);
        marker->setChecked(false);
        toolbars.setImage(marker, Marker_Button_Images[n] + 1);
    }
    // Overlay and Undo Zoom have no greyed picture in their runs, so they are only disabled; + 1
    // would show Overlay as pressed.
    toolbars.Toolbar2Button(QStringLiteral("Overlay"))->setEnabled(false);
    toolbars.lblMouseFunc->setEnabled(false);
    toolbars.Toolbar2Button(QStringLiteral("Undo Zoom"))->setEnabled(false);
    toolbars.txtLimit->clear();
    toolbars.txtLimit->setEnabled(false);

    const std::pair<const char*, qint16> traceButtons[] = {
        {"PlotProp", PlotProp_Button_Image},
        {"PlotInfo", PlotInfo_Button_Image},
        {"DTF", DTF_Button_Image},
        {"Smith", Smith_Button_Image},
        {"Print", Print_Button_Image},
        {"Save", Save_Button_Image},
        {"Copy", Copy_Button_Image},
    };
    for (const auto& [key, image] : traceButtons) {
        QAction* button = toolbars.Toolbar1Button(QString::fromLatin1(key));
        button->setEnabled(false);
        toolbars.setImage(button, image + 1);
    }
}

} // namespace toolbarcommands

// Call this once, after the toolbars are built: a second call would run every command twice per
// click, and actions added later would not be connected.
void connectToolbarCommands(frmMain& main)
{
    using namespace toolbarcommands;
    frmMain* owner = &main;
    MainToolbars& toolbars = main.toolbars();
    for (QAction* button : toolbars.Toolbar1->actions()) {
        // The key is copied now, so renaming an action later has no effect on its command. With
        // the window as context, the connection ends when the window is destroyed.
        QObject::connect(button, &QAction::triggered, owner,
            [owner, key = button->objectName()] { Toolbar1_ButtonClick(*owner, key); });
    }
    for (QAction* button : toolbars.Toolbar2->actions()) {
        QObject::connect(button, &QAction::triggered, owner,
            [owner, key = button->objectName()] { Toolbar2_ButtonClick(*owner, key); });
    }
    // Takes a function rather than a window, because the active window changes while the box
    // lives.
    new LimitBox(toolbars.txtLimit, [owner] { return owner->ActiveForm(); });
}
