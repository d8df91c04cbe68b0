#pragma once

#include <ChartTraceWindow.h>
#include <SmithChartWidget.h>
#include <optional>

// The Smith chart window: a reflection trace (magnitude and phase at each frequency) and up to
// nine overlays in a store of ten slots, shown as normalised impedance in the chart Pesmith. It
// answers the trace-window protocol as GCT_SMITH.
class frmNewPESmith : public ChartTraceWindow
{
    Q_OBJECT

public:
    explicit frmNewPESmith(QWidget* parent = nullptr);
    ~frmNewPESmith() override;

    chart::SmithChartWidget* Pesmith = nullptr;

    QWidget* chartControl() override { return Pesmith; }

    // Life cycle and the simple members.
    qint16 get_num_traces() override;
    bool undo_overlay() override;
    qint16 get_graph_control_type() override { return GCT_SMITH; }
    bool ShowPlotProps() override { return true; }
    bool set_limit_status(qint16, double) override { return true; }
    qint16 get_limit_status() override { return 0; }
    double get_limit_value() override { return 0; }
    qint16 Measurement_Mode() override { return measurementMode_; }
    qint16 domain() override { return domain_; }
    bool graph_zoomed() override { return graphZoomed_; }
    void set_graph_zoomed(bool zoomed) override { graphZoomed_ = zoomed; }
    // The window became the active child of the main window.
    void Form_Activate() override;

    // Composition.
    bool Display_Graph_Now(qint16 the_draw_option) override;

    // Markers.
    qint16 LoadPEMarkers(qint16 dontDrawNow) override;
    bool set_marker_status(qint16 the_marker_index, bool the_status) override;
    bool Get_Marker_Status(qint16 the_marker_index) override;

    // Conversions.
    qint16 ConvertData(qint16 Plotindex, qint16 toType) override;
    QString ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType) override;
    qint16 ConvertDataToRho(qint16 Plotindex);

    // Point lookup.
    double GetFreqGivenArrayPoint(qint16 Plotindex, qint16 arraypoint) override;
    qint16 GetArrayPointGivenPEGraphFreq(qint16 Plotindex, double Freq_In) override;
    // Clamps arraypoint into the trace; the values always come from the window's own trace.
    void GetSmithValuesGivenArrayPoint(qint16 Plotindex, qint16& arraypoint, qint16& Num_data_pt,
        double& Out_Freq, double& out_rho, double& out_phase, QString& Freq_label);

    // Copy and export.
    bool Copy_Graph_To_Clipboard(qint16 Clipboard_format) override;
    bool renderChart(QPainter& painter, const QRectF& rect) override;
    bool Export_Graph_To_File(qint16 File_format, const QString& infilename) override;

    // Toolbars.
    bool Update_Toolbar() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    CloseAnswer askBeforeClose() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The point of largest and smallest reflection magnitude of the own trace, as the last
    // composition found them.
    struct Extreme
    {
        qint16 point;
        double r;
        double x;
    };

    void Set_Graph_Defaults();
    // Points 0 .. n - 1 of the slot as (r, x), the rest of the subset null.
    void Load_Trace_Points(int slot, int n);
    void Find_Extremes();
    void Connect_Chart_Events();
    void Chart_MouseDown(int button);
    void Chart_ZoomIn();
    void Chart_DataHotSpot(int point);
    void Chart_DragOver(const QString& sourceTag, int state);
    void Chart_DragDrop(const QString& sourceTag);

    qint16 measurementMode_ = 0;
    qint16 domain_ = 0;
    bool graphZoomed_ = false;
    std::optional<Extreme> peak_;
    std::optional<Extreme> valley_;
};
