#pragma once

#include "../shell/ShellFixture.h"
#include "UploadSamples.h"

#include <QStringList>

#include <SerialPort.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <memory>
#include <optional>
#include <vector>

// The closing message of an upload that went to its end without a failed setup block.
inline const QString UploadCompleted = QStringLiteral("Plot Upload Completed.");

// A window that holds the traces it was given and answers the copy members with them, and, as a
// trace-view kind, hands over the record it was given.
class HeldTraceWindow : public FixtureWindow
{
    Q_OBJECT

public:
    using FixtureWindow::FixtureWindow;

    std::vector<SampleTrace> traces;
    std::optional<QByteArray> preparedRecord;

    bool Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool GetUpLoadTrace(QByteArray& TraceString) override;
};

// The main window with the upload commands connected, an instrument of the in-process
// simulator on COM1 and virtual time.
class UploadTest : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static sim::SimConfig instrument(quint16 family, const QByteArray& firmware = "1.00");
    void startInstrument(sim::SimConfig config);

    // A window of the pool kind showing the traces, the active one.
    HeldTraceWindow* openTraces(WindowKind kind, std::vector<SampleTrace> traces);
    HeldTraceWindow* openTrace(const SampleTrace& trace)
    {
        return openTraces(WindowKind::NewPEGraph, {trace});
    }

    // "&Upload Current Plot" chosen from the Capture menu.
    void chooseUpload();

    // What the instrument received, one hex text per command ("45", "DD", "13 00").
    QStringList commands() const;
    // The bytes written since the serial-number request, the last command before the upload;
    // -1 before it.
    qsizetype uploadBytesSent() const;
    QStringList messageTexts() const;
    // The title of the progress dialog whenever it changed.
    QStringList progressTitles;

    std::shared_ptr<sim::SimEngine> engine;
    std::optional<sim::SimulatedPortFactory> ports;
    std::optional<serial::ScopedPortFactory> factory;

private:
    timing::VirtualClock::ListenerId titleListener_ = 0;
};

// A spectrum trace of family 23 with three points.
SampleTrace spectrumSample();
// The spectrum trace with its channel-power and adjacent-channel measurements on, whose setups
// follow the record.
SampleTrace spectrumWithMeasurementsSample();
// An RSSI trace of the family with ten points.
SampleTrace rssiSample(qint16 family, const char* firmware);
