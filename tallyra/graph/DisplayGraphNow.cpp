#include "BandwidthTexts.h"
#include "CableAxes.h"
#include "CableSettingLines.h"
#include "CompositionEnd.h"
#include "GraphComposition.h"
#include "GraphDefaults.h"
#include "GraphGlobals.h"
#include "GraphTitles.h"
#include "OverlayLegend.h"
#include "SaDisplayTests.h"
#include "SaMarginBlock.h"
#include "SaSettingLines.h"
#include "SaXAxis.h"
#include "YAxisScale.h"
#include "frmNewPEGraph.h"

#include <QLineEdit>

#include <App_Main.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <MainToolbars.h>
#include <Numbers.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <frmMain.h>

namespace {

constexpr double HiddenLimitValue = -360.0;

// The main window's limit box is enabled while the active window can take a limit value.
bool limitBoxEnabled()
{
    frmMain* main = App_Main::MainWindow();
    return main && main->toolbars().txtLimit && main->toolbars().txtLimit->isEnabled();
}

// RSSI traces never get markers or a limit line from the composition, nor spectrum traces in
// the redraw after an overlay drop.
bool wantsMarkersAndLimit(const TraceHeader& own)
{
    if (own.MeasMode == 59)
        return false;
    const bool droppedSpectrum = own.MeasMode == 9 || own.MeasMode == 10 || own.MeasMode == 11;
    return Overlay_Drop_Flag != 1.0 || !droppedSpectrum;
}

// With no limit line shown, the single limit line waits below every trace for the limit box.
void placeHiddenLimit(chart::ChartControl& chart, const TraceHeader& own)
{
    if (limitBoxEnabled() && own.LimitStatus >= 0 && own.LimitStatus <= 2)
        chart.put(chart::HorzLineAnnotation, 0, HiddenLimitValue);
}

void startSettingLines(chart::ChartControl& chart, GraphComposition& pass)
{
    chart.put(chart::FixedStyle180, 0, -1);
    chart.put(chart::FixedStyle180, 1, -1);
    pass.lineIndex = 0;
}

} // namespace

chart::ChartControl& frmNewPEGraph::Composition_Chart()
{
    return compositionChart_ ? *compositionChart_ : Pegraph->model();
}

void frmNewPEGraph::Use_Composition_Chart(chart::ChartControl* chart)
{
    compositionChart_ = chart;
}

bool frmNewPEGraph::Display_Graph_Now(qint16 the_draw_option)
{
    GraphComposition pass;
    pass.chart = &Composition_Chart();
    pass.keepZoom = (the_draw_option & 1) != 0;

    Compose_Common_Start(pass);
    if (Is_Spectrum_Type(store_->Local_Trace_Header[0].MeasMode))
        Compose_Spectrum_Path(pass);
    else
        Compose_Cable_Path(pass);
    Compose_Common_End(pass);
    return true;
}

void frmNewPEGraph::Compose_Common_Start(GraphComposition& pass)
{
    chart::ChartControl& chart = *pass.chart;
    TraceHeader& own = store_->Local_Trace_Header[0];

    // 1. The zoom window to keep.
    Save_Zoom_Window(chart, pass);
    if (pass.keepZoom && pass.ZoomWasOn)
        graphZoomed_ = true;
    // 2. Full view on request, transmission units.
    DisplayGraph_Sub_Top();
    // 3. Default style; no line of an earlier composition survives it.
    Set_Graph_Defaults(chart, Right_Mouse_Func);
    for (qint16 line = 0; line < settingLinesWritten_; ++line)
        chart.put(chart::SettingLine, line, QString());
    pass.ScaleTop = own.ScaleMax;
    pass.ScaleBottom = own.ScaleMin;
    // 4. Trace data, x values, C/I pairing, extremes and trace date.
    DisplayGraph_Sub3();
    // 5. Main title and sub-title.
    Compose_Graph_Titles(chart, own);
    // 6. The overlay legend, where the right margin holds no reference-level block.
    if (!Has_Spectrum_Margin(own))
        Compose_Overlay_Legend(chart, *store_, pass);
    // 7. Annotation step: sub-title, axis titles, subset line styles.
    DisplayGraph_Sub();
    // 8. Y-axis mode and limits.
    Compose_Y_Axis_Limits(chart, own, pass);
    // 9. Markers and limit line.
    if (wantsMarkersAndLimit(own)) {
        // Markers M1 to M6 of the trace, then its limit line.
        LoadPEMarkers(0);
        LoadPELimitLine(0);
    }
    // 10. Hidden limit line.
    placeHiddenLimit(chart, own);
    // 11. Setting lines start at line 0.
    startSettingLines(chart, pass);
}

void frmNewPEGraph::Compose_Spectrum_Path(GraphComposition& pass)
{
    chart::ChartControl& chart = *pass.chart;
    TraceHeader& own = store_->Local_Trace_Header[0];

    // 13. Bandwidth and attenuation texts, reference-offset repair.
    Compose_Bandwidth_Texts(own, pass);
    // 14. X axis over the overlays, rounding, margins, grid, XSpan.
    Compose_Spectrum_X_Axis(chart, *store_, pass);
    // 15. Automatic y scale of a single trace.
    Compose_Single_Trace_Scale(chart, *store_);
    // 16. Volts style; unless zoomed, the image and YRange.
    Compose_Volts_Style(chart, own, graphZoomed_, pass);
    // 17. Right-margin block (a zoomed window gets only its y-axis style there).
    Compose_Spectrum_Margin(*this, pass);
    // 18 to 20. Setting lines of the spectrum path.
    Compose_Spectrum_Setting_Lines(*this, pass);
}

void frmNewPEGraph::Compose_Cable_Path(GraphComposition& pass)
{
    // 21. Axis scales of cable-and-antenna traces.
    Compose_Cable_Axes(*pass.chart, *store_);
    // 22 to 25. Setting lines of the cable-and-antenna path.
    Compose_Cable_Setting_Lines(*this, pass);
}

void frmNewPEGraph::Compose_Common_End(GraphComposition& pass)
{
    chart::ChartControl& chart = *pass.chart;
    const TraceHeader& own = store_->Local_Trace_Header[0];

    // 26. RSSI time line, one entry after the running index.
    if (own.MeasMode == 59) {
        ++pass.lineIndex;
        chart.put(chart::SettingLine, pass.lineIndex, Rssi_Time_Line(own.RssiSetting));
    }
    settingLinesWritten_ = static_cast<qint16>(pass.lineIndex + 1);
    measurementMode_ = own.MeasMode;
    domain_ = own.MeasDomain;
    chart.put(chart::PEactions, chart::ActionRebuild);
    if (const auto tolerance = Restore_Zoom_Window(chart, pass))
        Limit_Pick_Tolerance = *tolerance;
    Graph_X_Span = pass.XSpan;
    // Last annotation step: trigger and channel lines, toolbar, one-composition flags.
    DisplayGraph_Sub1();
}

void frmNewPEGraph::DisplayGraph_Sub_Top()
{
    chart::ChartControl& chart = Composition_Chart();
    if (Redraw_Reset_Flag == 1.0 && Units_Combo_Touched != 1.0) {
        if (!chart.put(chart::PEactions, chart::ActionFullView))
            return;
    }
    TraceHeader& own = store_->Local_Trace_Header[0];
    const auto calibration = text::parseNumber(own.TransmissionCal);
    const QString title = own.MainTitle.trimmed();
    const bool transmission = title == QStringLiteral("Transmission Measurement (Uncal)")
        || title == QStringLiteral("Transmission Measurement (Cal)");
    if (!transmission || !calibration || *calibration != 0)
        return;
    for (TraceHeader* header : {&own, &Public_Trace_Header[0]}) {
        header->YUnits = QStringLiteral("dB");
        header->MeasUnit = QStringLiteral("dB");
    }
}
