#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// What a window's question before its close answered.
enum class CloseAnswer
{
    Keep, // the close is called off
    Close, // the window closes and resets the main window's limit-and-marker state
    CloseQuietly, // the window closes and leaves the main window as it is ("No to All")
};

// Window kinds as the trace windows report them.
enum GraphControlType : qint16
{
    GCT_GRAPH = 1,
    GCT_SMITH = 2,
    GCT_GSM = 3,
    GCT_CDMA = 4,
    GCT_E1T1 = 5,
    GCT_POWER_METER = 6,
    GCT_EVDO = 7,
};

enum MeasurementDomainValue : qint16
{
    DOMAIN_FREQUENCY = 0,
    DOMAIN_DISTANCE = 1
};

// The limit-line state of a trace (TraceHeader.LimitStatus).
enum LimitStatus : qint16
{
    LIMIT_NONE = 0,
    LIMIT_SINGLE_OFF = 1,
    LIMIT_SEGMENTED_OFF = 2,
    LIMIT_SINGLE_ON = 3,
    LIMIT_SEGMENTED_ON = 4
};

// The distance unit of a distance-domain trace (TraceHeader.DistanceUnit). The amplitude unit
// of a spectrum trace is KorvMath::AmplitudeUnit.
enum DistanceUnit : qint16
{
    DISTANCE_FEET = 0,
    DISTANCE_METRES = 1,
    DISTANCE_TIME = 2
};

// The on/off state of one of the markers M1 to M6 (TraceHeader.MarkerOn1..6); any non-zero
// status handed to a marker member is stored as MARKER_ON.
enum MarkerStatus : qint16
{
    MARKER_ON = -1,
    MARKER_OFF = 0
};

// The members that the main window, the file code and the dialogs call on the active child
// window. Every trace window derives from this class and overrides what its kind supports; the
// defaults answer as a window that lacks the member: nothing happens, values are 0 or false, and
// the members without a result of their own return false ("not done").
class TraceWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TraceWindow(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        // What its control leaves undrawn is the window's own: no window behind shows through.
        setAutoFillBackground(true);
    }

    // The window's slot number in its kind's pool, as decimal text; set by the creator.
    QString Tag;

    // The class name the save, export, print and database callers compare ("frmNewPEGraph" ...).
    QString Name() const { return QString::fromLatin1(metaObject()->className()); }
    // The chart control of a chart window (the popup menus disable it while a modal dialog is
    // open); nullptr for the other kinds.
    virtual QWidget* chartControl() { return nullptr; }

    // Core members.
    virtual bool update_filename_caption(const QString& the_filename);
    virtual qint16 get_num_traces() { return 0; }
    virtual bool undo_overlay() { return false; }
    virtual qint16 get_graph_control_type() = 0;
    virtual qint16 get_measurement_domain() { return 0; }
    virtual qint16 get_measurement_mode() { return 0; }
    virtual bool ShowPlotProps() { return false; }
    virtual bool Copy_Graph_To_Clipboard(qint16 Clipboard_format);
    virtual bool Export_Graph_To_File(qint16 File_format, const QString& infilename);
    virtual bool GetUpLoadTrace(QByteArray& TraceString);

    // Marker members.
    virtual bool set_marker_status(qint16 the_marker_index, bool the_status);
    virtual bool Get_Marker_Status(qint16 the_marker_index);
    virtual bool Update_Toolbar() { return false; }
    // The window became the active child of the main window: it sets the toolbars and menus.
    virtual void Form_Activate() { }

    // Chart-window members.
    virtual bool set_limit_status(qint16 the_status, double the_value);
    virtual qint16 get_limit_status() { return 0; }
    virtual double get_limit_value() { return 0; }
    virtual bool Display_Graph_Now(qint16 the_draw_option);
    virtual bool Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index);
    virtual bool Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index);
    virtual bool Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index);
    virtual bool Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index);
    virtual qint16 ConvertData(qint16 Plotindex, qint16 toType);
    virtual QString ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType);
    virtual double GetFreqGivenArrayPoint(qint16 Plotindex, qint16 arraypoint);
    virtual qint16 GetArrayPointGivenPEGraphFreq(qint16 Plotindex, double Freq_In);
    virtual qint16 LoadPEMarkers(qint16 dontDrawNow);

    // Graph-window member: distance-unit conversion of one trace.
    virtual qint16 ConvertDtfUnits(qint16 Plotindex, qint16 toUnit);

    // Printing. A chart window draws its chart into a rectangle of any painter (false: the window
    // has no chart). The windows that host the trace-view control answer its picture as on the
    // screen, print it as a job of its own and give its trace information.
    virtual bool renderChart(QPainter&, const QRectF&) { return false; }
    virtual QPixmap TracePicture() { return {}; }
    virtual bool PrintTrace(qint16, qint16, qint16, qint16) { return false; }
    virtual QString TraceInfo() { return {}; }

    // The close in two steps, so that the main window's close can ask every child before any
    // goes: mayClose asks the window's question (a Yes saves) and keeps the answer, false when
    // the window stays; the window's close that follows takes the kept answer unasked.
    bool mayClose();
    // The close was called off by another window: the next close asks again.
    void forgetCloseAnswer() { closeAnswer_.reset(); }

    // Public variables of the two chart windows, read through these accessors.
    virtual qint16 Measurement_Mode() { return 0; }
    virtual qint16 domain() { return 0; }
    virtual bool graph_zoomed() { return false; }
    virtual void set_graph_zoomed(bool) { }

protected:
    // The window's question before it closes; a window without one closes unasked.
    virtual CloseAnswer askBeforeClose() { return CloseAnswer::Close; }
    // For the window's close: the answer mayClose kept, else the question asked now.
    CloseAnswer takeCloseAnswer();

private:
    std::optional<CloseAnswer> closeAnswer_;
};
