#pragma once

#include <QByteArray>
#include <QPointer>
#include <QStringList>

#include <Clock.h>
#include <SerialPort.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <TestSupport.h>
#include <TraceViewHost.h>
#include <TraceWindow.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmMain.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A window of a trace-view control kind that records what the opener hands it.
class RecordingTraceView : public TraceWindow, public TraceViewHost
{
    Q_OBJECT

public:
    explicit RecordingTraceView(qint16 controlType)
        : controlType_(controlType)
    {
    }

    QString traceName;
    std::optional<qint16> traceNum;
    QByteArray payload;
    // The chart members called, in order: "header 1>1", "data 1>1", "draw 0".
    QStringList calls;

    qint16 get_graph_control_type() override { return controlType_; }
    QString TraceName() const override { return traceName; }
    QString TraceFile() const override { return {}; }
    void setTraceName(const QString& name) override { traceName = name; }
    void setTraceNum(qint16 number) override { traceNum = number; }
    bool DisplayTraceB(QByteArray& StringBuffer) override;
    void loadText(QLatin1StringView, const QString&, const QString&) override { }
    bool LoadPowerMeterDat(const QByteArray&) override { return false; }
    bool SaveTrace(QString&) override { return false; }
    bool SaveRawTraceB(const QByteArray&, QString&) override { return false; }
    bool Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index) override;
    bool Display_Graph_Now(qint16 the_draw_option) override;

private:
    qint16 controlType_;
};

// The main window on virtual time with a scripted user: every pool makes recording windows
// except the graph pool, which makes real graph windows; status texts are recorded as shown.
class CaptureWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The windows of a pool that are in use.
    QList<TraceWindow*> openWindows(WindowKind kind);
    RecordingTraceView* onlyRecording(WindowKind kind);

    testsupport::ScopedConfigHome configHome;
    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    ui::ScriptedUi user;
    QPointer<frmMain> main;
    QStringList statusTexts;

private:
    timing::VirtualClock::ListenerId statusListener_ = 0;
};

// A trace kind whose window takes the raw reply, so that no decoder is involved.
inline constexpr quint8 GsmTraceMode = 145;

// The capture against the in-process simulator.
class CurrentPlotTest : public CaptureWindowTest
{
protected:
    void TearDown() override;

    // An instrument of the family whose current trace is record.
    static sim::SimConfig instrument(quint16 family, const QByteArray& firmware, const QByteArray& record);
    // A framed record (length word included) of bodySize bytes after the length word, with the
    // mode byte at frame position 16.
    static QByteArray frame(quint8 mode, int bodySize = 40);

    void startInstrument(sim::SimConfig config);
    // "Capture Current Plot to Screen" from the Capture menu.
    void pressF2();
    // The commands the instrument received, as hex: "45", "C5 04", "21 00".
    QStringList commands() const;
    // Sets the run state to abort (and App_Closing when asked) once the instrument has received
    // a command starting with prefix.
    void abortWhenReceived(const QByteArray& prefix, bool closing = false);
    // The end every capture leaves: idle, menus on, port closed, the hourglass gone.
    void expectIdleEnd() const;

    std::shared_ptr<sim::SimEngine> engine;
    std::optional<sim::SimulatedPortFactory> ports;
    std::optional<serial::ScopedPortFactory> factory;

private:
    std::optional<timing::VirtualClock::ListenerId> abortListener_;
};
