#pragma once

#include "GraphTraceStore.h"

#include <ChartWidget.h>
#include <TraceWindow.h>
#include <memory>

struct DocState;

// The frequency/distance trace window: its own trace and up to nine overlays in a store of ten
// slots, shown in the chart Pegraph. It answers the trace-window protocol as GCT_GRAPH.
class frmNewPEGraph : public TraceWindow
{
    Q_OBJECT

public:
    explicit frmNewPEGraph(QWidget* parent = nullptr);
    ~frmNewPEGraph() override;

    GraphTraceStore& traces() { return *store_; }
    const GraphTraceStore& traces() const { return *store_; }

    chart::ChartWidget* Pegraph = nullptr;

    // Fields of the chart's mouse handling.
    bool Chart_Has_Focus = false;
    bool Marker_Drag_Active = false;
    QString Dragged_Marker_Label;
    qint16 Dragged_Marker_Index = 0;
    bool Limit_Drag_Active = false;
    double Limit_Pick_Tolerance = 0;

    QWidget* chartControl() override { return Pegraph; }

    bool update_filename_caption(const QString& the_filename) override;
    qint16 get_num_traces() override;
    bool undo_overlay() override;
    qint16 get_graph_control_type() override { return GCT_GRAPH; }
    qint16 get_measurement_domain() override;
    qint16 get_measurement_mode() override;
    bool ShowPlotProps() override { return true; }
    bool Copy_Graph_To_Clipboard(qint16 Clipboard_format) override;
    bool Export_Graph_To_File(qint16 File_format, const QString& infilename) override;
    bool Update_Toolbar() override;

    bool set_limit_status(qint16 the_status, double the_value) override;
    qint16 get_limit_status() override;
    double get_limit_value() override;
    bool Display_Graph_Now(qint16 the_draw_option) override;
    bool Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index) override;

    qint16 Measurement_Mode() override { return measurementMode_; }
    qint16 domain() override { return domain_; }
    bool graph_zoomed() override { return graphZoomed_; }
    void set_graph_zoomed(bool zoomed) override { graphZoomed_ = zoomed; }

    // The window became the active child of the main window.
    void Form_Activate();

    // Composition of the graph.

    // Markers, readouts and annotation blocks.

    // Limit line, mouse interaction, overlay drop and trace conversions.

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The frame that the main window's client area puts around the window, or the window.
    QWidget* outerWindow();
    DocState* docState() const;
    void Chart_LostFocus();

    std::unique_ptr<GraphTraceStore> store_;
    qint16 measurementMode_ = 0;
    qint16 domain_ = 0;
    bool graphZoomed_ = false;
};
