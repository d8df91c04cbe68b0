/*
 * Connects menu actions to one dialog, built anew on the stack for each use and run by
 * ui::ExecBesideToolWindows. The page to open travels through frmGraphProp's static selected tab,
 * which is set before the dialog is constructed. With no active trace window the actions do
 * nothing.
 */
#include "PlotPropsCommands.h"

#include "frmGraphProp.h"

#include <QAction>

#include <MainMenus.h>
#include <ToolWindow.h>
#include <TraceWindow.h>
#include <array>
#include <frmMain.h>
#include <utility>

namespace plotpropscommands {

namespace {

void showDialog(frmMain& main)
{
    frmGraphProp dialog(main.ActiveForm(), &main);
    ui::ExecBesideToolWindows(dialog);
}

// A popup entry: the chart takes no input while the dialog is open over it.
void showFromPopup(frmMain& main, qint32 tab)
{
    TraceWindow* active = main.ActiveForm();
    if (!active)
        return;
    QWidget* chart = active->chartControl();
    if (chart)
        chart->setEnabled(false);
    frmGraphProp::set_selected_tab(tab);
    showDialog(main);
    // The chart pointer is used again here, so the chart control has to outlive the dialog.
    if (chart)
        chart->setEnabled(true);
}

} // namespace

void Connect_PlotProps_Commands(frmMain& main)
{
    MainMenus& m = main.menus();
    const std::array<std::pair<QAction*, qint32>, 5> entries {{{m.mnuPopUp1Title, 1}, {m.mnuPopUp1Display, 2},
        {m.mnuPopUp1ScaleLimit, 3}, {m.mnuPopUp1Marker, 4}, {m.mnuPopup1Misc, 5}}};
    for (const auto& [entry, tab] : entries) {
        // The tab is captured by value because the loop variable is gone when the action fires.
        // With main as context, the connections end with the main window.
        QObject::connect(
            entry, &QAction::triggered, &main, [owner = &main, tab] { showFromPopup(*owner, tab); });
    }
    QObject::connect(m.mnuViewPlotProperties, &QAction::triggered, &main, [owner = &main] {
        if (!owner->ActiveForm())
            return;
        frmGraphProp::set_selected_tab(1);
        showDialog(*owner);
        owner->raise();
        owner->activateWindow();
    });
}

} // namespace plotpropscommands
