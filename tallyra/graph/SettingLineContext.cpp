/*
 * Binds slot 0's header to the composition's chart, or to the window's own when pass.chart is
 * null.
 */
#include "SettingLineContext.h"

#include "frmNewPEGraph.h"

SettingLineContext settingLineContext(frmNewPEGraph& window, GraphComposition& pass)
{
    chart::ChartControl& chart = pass.chart ? *pass.chart : window.Pegraph->model();
    return SettingLineContext {pass, window.traces().Local_Trace_Header[0], chart};
}
