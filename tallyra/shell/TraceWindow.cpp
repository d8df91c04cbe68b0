/*
 * Holds the two-step close of the trace windows and the default answers of their optional members.
 * mayClose asks and keeps a consenting answer, which takeCloseAnswer later consumes, so the user
 * is asked once. The defaults do nothing and return false, zero or an empty string, so callers can
 * use any window kind without testing it first.
 */
#include "TraceWindow.h"

#include <utility>

bool TraceWindow::mayClose()
{
    // An answer already kept is reused, so a repeated call does not ask again.
    if (!closeAnswer_)
        closeAnswer_ = askBeforeClose();
    // A refusal is not kept: the next attempt to close has to ask afresh.
    if (*closeAnswer_ == CloseAnswer::Keep) {
        closeAnswer_.reset();
        return false;
    }
    return true;
}

CloseAnswer TraceWindow::takeCloseAnswer()
{
    // The exchange empties the kept answer while reading it, so it serves one close only.
    if (const std::optional<CloseAnswer> kept = std::exchange(closeAnswer_, std::nullopt))
        return *kept;
    return askBeforeClose();
}

bool TraceWindow::update_filename_caption(const QString&)
{
    return false;
}

bool TraceWindow::Copy_Graph_To_Clipboard(qint16)
{
    return false;
}

bool TraceWindow::Export_Graph_To_File(qint16, const QString&)
{
    return false;
}

bool TraceWindow::GetUpLoadTrace(QByteArray&)
{
    return false;
}

bool TraceWindow::set_marker_status(qint16, bool)
{
    return false;
}

bool TraceWindow::Get_Marker_Status(qint16)
{
    return false;
}

bool TraceWindow::set_limit_status(qint16, double)
{
    return false;
}

bool TraceWindow::Display_Graph_Now(qint16)
{
    return false;
}

bool TraceWindow::Copy_Trace_Header_To_Public(qint16, qint16)
{
    return false;
}

bool TraceWindow::Copy_Trace_Header_From_Public(qint16, qint16)
{
    return false;
}

bool TraceWindow::Copy_Trace_Data_To_Public(qint16, qint16)
{
    return false;
}

bool TraceWindow::Copy_Trace_Data_From_Public(qint16, qint16)
{
    return false;
}

qint16 TraceWindow::ConvertData(qint16, qint16)
{
    return 0;
}

QString TraceWindow::ConvertGraphTitle(const QString&, qint16, qint16)
{
    return {};
}

double TraceWindow::GetFreqGivenArrayPoint(qint16, qint16)
{
    return 0;
}

qint16 TraceWindow::GetArrayPointGivenPEGraphFreq(qint16, double)
{
    return 0;
}

qint16 TraceWindow::LoadPEMarkers(qint16)
{
    return 0;
}

qint16 TraceWindow::ConvertDtfUnits(qint16, qint16)
{
    return 0;
}
