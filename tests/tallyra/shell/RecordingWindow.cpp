/*
 * Logs the calls made on a chart-like window as text, in the order they come, so that a test can
 * compare both the calls and their sequence.
 */
#include "RecordingWindow.h"

#include <RequestValues.h>

bool RecordingWindow::set_marker_status(qint16 the_marker_index, bool the_status)
{
    calls.append(QStringLiteral("set_marker_status(%1,%2)").arg(the_marker_index).arg(the_status));
    // The index must be 0 to 6, since markers has seven entries.
    markers[the_marker_index] = the_status;
    return true;
}

bool RecordingWindow::Update_Toolbar()
{
    calls.append(QStringLiteral("Update_Toolbar"));
    return true;
}

bool RecordingWindow::set_limit_status(qint16 the_status, double the_value)
{
    calls.append(QStringLiteral("set_limit_status(%1,%2)").arg(the_status).arg(the_value));
    // Taken during the call, because the flag may have changed by the time a test looks.
    redrawFlagAtLimitCall.append(Redraw_Reset_Flag);
    return acceptsLimit;
}

bool RecordingWindow::Display_Graph_Now(qint16 the_draw_option)
{
    calls.append(QStringLiteral("Display_Graph_Now(%1)").arg(the_draw_option));
    return true;
}
