#pragma once

#include <QRect>
#include <QSize>

#include <TraceViewHost.h>

class QScrollBar;
#include <TraceWindow.h>
#include <WindowPools.h>

namespace sondrel {
class Plot;
}

// How one class of the family differs from the others: its row of the design tables.
struct PlotHostDesign
{
    const char* caption;
    const char* controlName;
    WindowKind kind;
    qint16 controlType; // the GraphControlType
    qint16 measurementMode;
    QSize windowTwips; // as designed
    QRect controlTwips; // left and top are the margins the control keeps
    bool storesShowParams; // false: the control's default stays
    bool buttonFaceBackground; // else white
    QSize loadPixels; // the opening size; a width of 0 keeps the designed width
    bool hidesHintOnActivate;
};

// A window whose only content is one trace-view control: it answers the trace-window protocol
// for the control's trace, sets the main toolbars for a control window, keeps the control sized
// with equal margins and gives its pool slot back when it closes. The nine classes derive from it
// with their row of the design tables.
class PlotHostWindow : public TraceWindow, public TraceViewHost
{
    Q_OBJECT

public:
    PlotHostWindow(const PlotHostDesign& design, QWidget* parent = nullptr);
    ~PlotHostWindow() override;

    sondrel::Plot& control() { return *plot_; }
    const PlotHostDesign& design() const { return design_; }

    bool update_filename_caption(const QString& the_filename) override;
    qint16 get_graph_control_type() override { return design_.controlType; }
    qint16 get_measurement_mode() override { return design_.measurementMode; }
    bool Copy_Graph_To_Clipboard(qint16 FormatIgnored) override;
    bool Export_Graph_To_File(qint16 formatFlag, const QString& outFilename) override;
    bool GetUpLoadTrace(QByteArray& TraceString) override;
    QPixmap TracePicture() override;
    bool PrintTrace(qint16 XScale, qint16 YScale, qint16 XPosition, qint16 YPosition) override;
    QString TraceInfo() override;

    QString TraceName() const override;
    QString TraceFile() const override;
    void setTraceName(const QString& name) override;
    void setTraceNum(qint16 number) override;
    bool DisplayTraceB(QByteArray& StringBuffer) override;
    void loadText(QLatin1StringView loader, const QString& text, const QString& path) override;
    bool LoadPowerMeterDat(const QByteArray& raw) override;
    bool SaveTrace(QString& path) override;
    bool SaveRawTraceB(const QByteArray& payload, QString& path) override;

protected:
    // The control's marker Index on or off, and its state.
    bool switchControlMarker(qint16 Index, bool OnOff);
    bool controlMarkerState(qint16 Index) const;
    // M1 .. M(count) of the limit-and-markers toolbar from the control's markers 0 .. count - 1.
    bool showControlMarkers(int count);

    // The steps after the common ones of the window's first showing and of its activation.
    virtual void loadExtras() { }
    void Form_Activate() override;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    CloseAnswer askBeforeClose() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Form_Load at the window's first showing or activation, whichever comes first.
    void loadOnce();
    void Form_Load();
    void fitControl();
    // The control asked this window for a width: inside the main window's client area the frame
    // around the window has to grow or shrink for it, as far as the area reaches. A tiled frame
    // keeps its tile: the control keeps its width and scrolls.
    void passWidthToFrame();
    DocState* docState() const;

    const PlotHostDesign& design_;
    sondrel::Plot* plot_;
    QScrollBar* scroll_;
    int scrolledWidth_ = 0; // the width the control keeps in a narrower tile; 0 when it fits
    bool loaded_ = false;
};
