/*
 * Clicks the main toolbar button of a marker only while the active form reports it off, then reads
 * its status again and returns false at the first one still off.
 */
#include "ToolbarMarkers.h"

#include <QToolBar>

#include <MainToolbars.h>
#include <TestSupport.h>
#include <TraceWindow.h>
#include <frmMain.h>

bool markersOnFromTheToolbar(frmMain& main, int last)
{
    MainToolbars& bars = main.toolbars();
    for (int marker = 1; marker <= last; ++marker) {
        if (!main.ActiveForm()->Get_Marker_Status(marker)) {
            testsupport::clickThroughWindow(
                *bars.Toolbar2->widgetForAction(bars.Toolbar2Button(QStringLiteral("M%1").arg(marker))));
        }
        if (!main.ActiveForm()->Get_Marker_Status(marker))
            return false;
    }
    return true;
}
