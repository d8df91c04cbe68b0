#pragma once

#include "ChartTraceWindow.h"

#include <ChartWidget.h>

struct GraphComposition;

// The frequency/distance trace window: its own trace and up to nine overlays in a store of ten
// slots, shown in the chart Pegraph. It answers the trace-window protocol as GCT_GRAPH.
class frmNewPEGraph : public ChartTraceWindow
{
    Q_OBJECT

public:
    explicit frmNewPEGraph(QWidget* parent = nullptr);
    ~frmNewPEGraph() override;

    chart::ChartWidget* Pegraph = nullptr;

    // Fields of the chart's mouse handling.
    bool Chart_Has_Focus = false;
    bool Marker_Drag_Active = false;
    QString Dragged_Marker_Label;
    qint16 Dragged_Marker_Index = 0;
    bool Limit_Drag_Active = false;
    double Limit_Pick_Tolerance = 0;

    QWidget* chartControl() override { return Pegraph; }

    qint16 get_num_traces() override;
    bool undo_overlay() override;
    qint16 get_graph_control_type() override { return GCT_GRAPH; }
    bool ShowPlotProps() override { return true; }
    bool Copy_Graph_To_Clipboard(qint16 Clipboard_format) override;
    bool renderChart(QPainter& painter, const QRectF& rect) override;
    bool Export_Graph_To_File(qint16 File_format, const QString& infilename) override;
    bool Update_Toolbar() override;

    bool set_limit_status(qint16 the_status, double the_value) override;
    qint16 get_limit_status() override;
    double get_limit_value() override;
    bool Display_Graph_Now(qint16 the_draw_option) override;

    qint16 Measurement_Mode() override { return measurementMode_; }
    qint16 domain() override { return domain_; }
    bool graph_zoomed() override { return graphZoomed_; }
    void set_graph_zoomed(bool zoomed) override { graphZoomed_ = zoomed; }

    // The window became the active child of the main window.
    void Form_Activate() override;

    // Composition of the graph.
    void DisplayGraph_Sub_Top();
    void DisplayGraph_Sub3();
    // The chart the composition puts into: Pegraph's own unless another one was handed in.
    chart::ChartControl& Composition_Chart();
    void Use_Composition_Chart(chart::ChartControl* chart);

    // Markers, readouts and annotation blocks.
    qint16 LoadPEMarkers(qint16 dontDrawNow) override;
    bool set_marker_status(qint16 the_marker_index, bool the_status) override;
    bool Get_Marker_Status(qint16 the_marker_index) override;
    qint16 DereferenceMarker(qint16 the_marker_index);
    qint16 GetArrayPointGivenPEGraphFreq(qint16 Plotindex, double Freq_In) override;
    double GetFreqGivenArrayPoint(qint16 Plotindex, qint16 arraypoint) override;
    void DisplayGraph_Sub();
    void DisplayGraph_Sub1();
    void DisplayGraph_Sub2();
    // Readout conversions: the value is converted in place (the result is always 0) and the
    // unit text goes to YUnits of the window's own trace; the two limit conversions return the
    // scaled value and set Limit_Linear_Unit.
    double MWReadoutFunction(double& mkr_value);
    double MWReadoutFunctionLinear(double& mkr_value);
    double MWReadoutDeltaFunction(double& theValue);
    double AFFunction(double& mkr_value, double impedval);
    double AFDELTAFunction(double& mkr_value, double impedval);
    double AFConvertUnit(double& mkr_value, double impedval);
    double MWReadoutUnit(double& mkr_value);
    double ReadoutFunction5093F_W(double limit);
    double ReadoutFunction5093F_V(double limit);

    // Limit line, mouse interaction, overlay drop and trace conversions.
    qint16 LoadPELimitLine(qint16 dontDrawNow);
    qint16 ConvertData(qint16 Plotindex, qint16 toType) override;
    QString ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType) override;
    qint16 ConvertDtfUnits(qint16 Plotindex, qint16 toUnit) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    CloseAnswer askBeforeClose() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Chart_LostFocus();

    // Limit line, mouse interaction, overlay drop and trace conversions.
    void Draw_Single_Limit(chart::ChartControl& chart);
    void Connect_Chart_Mouse();
    void Chart_MouseDown(int button);
    void Chart_MouseMove();
    void Chart_MouseUp();
    void Chart_ZoomCompleted();
    void Chart_VerticalLinePicked(int index);
    void Chart_LimitPicked();
    void Chart_DragOver(const QString& sourceTag);
    void Chart_DragDrop(const QString& sourceTag);
    bool Is_Narrow_Span() const;
    void Undo_Narrow_Zoom();
    QPointF Cursor_Graph_Position() const;
    qint16 Nearest_Point(double fx);
    void Show_Cursor_Readout(qint16 point);
    void Show_Gps_Readout(qint16 point, double y, const QString& yFormat);
    void Apply_Pointer_Rule(double fy);
    void Drag_Limit(double fy);
    void Drag_Marker(qint16 point);
    void Drop_Drags(double fy, qint16 point);
    bool customPointer_ = false;

    // Composition of the graph.
    void Compose_Common_Start(GraphComposition& pass);
    void Compose_Spectrum_Path(GraphComposition& pass);
    void Compose_Cable_Path(GraphComposition& pass);
    void Compose_Common_End(GraphComposition& pass);
    chart::ChartControl* compositionChart_ = nullptr;
    // The C/I pair comes from the public store in the first composition only.
    bool composedBefore_ = false;
    // Setting lines the last composition wrote, emptied by the next one.
    qint16 settingLinesWritten_ = 0;

    qint16 measurementMode_ = 0;
    qint16 domain_ = 0;
    bool graphZoomed_ = false;
};
