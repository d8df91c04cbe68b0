// How close a capture of stored plots comes to the time its conversation needs: ten stored
// traces of a family-23 instrument at 115200 baud, captured to .dat files against the in-process
// simulator that paces its bytes at the line speed, on virtual time. The reference is the wire
// time of the instrument's bytes plus the waits the capture must make.
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <CaptureState.h>
#include <Clock.h>
#include <DecoderFixtures.h>
#include <FrmDownloadDialogKV6.h>
#include <Identification.h>
#include <PortTransport.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <SerialPort.h>
#include <ShellState.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <StoredPlotCapture.h>
#include <UiService.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int StoredTraces = 10;

QByteArray stamped(RecordBytes record, int n)
{
    const QByteArray name = QByteArray("Trace ") + QByteArray::number(n);
    const QByteArray time = QByteArray("10:") + QByteArray::number(10 + n) + ":00";
    record.text(21, "01/15/2024")
        .text(31, time.constData())
        .text(39, name.leftJustified(16, ' ').constData());
    return record.bytes();
}

sim::SimConfig instrument()
{
    sim::SimConfig config;
    config.family = 23;
    config.model = "KV2310 ";
    config.firmware = "3.20";
    config.serial = 305419896u;
    config.pacing = true;
    // The ordinary list: the query is made, its answer keeps the auto-save slots out.
    config.autosaveSupport = 1300;
    for (int n = 1; n <= StoredTraces; ++n) {
        RecordBytes record = n % 2 == 1 ? decoderfixtures::cableRecord("3.20")
                                        : decoderfixtures::newerSpectrumRecord("3.20");
        if (n % 2 == 0) {
            record.u8(16, 48);
        }
        config.traces.push_back(sim::StoredTrace {stamped(record, n), {}, {}, {}});
    }
    return config;
}

// Clicks every day node of the download dialog, then its OK, once it is shown.
void selectEverythingWhenShown()
{
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* dialog = qobject_cast<FrmDownloadDialogKV6*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        for (int day = 0; day < dialog->OrgTree->topLevelItemCount(); ++day) {
            QTreeWidgetItem* item = dialog->OrgTree->topLevelItem(day);
            const QPointF at = dialog->OrgTree->visualItemRect(item).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, dialog->OrgTree->viewport()->mapToGlobal(at),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dialog->OrgTree->viewport(), &press);
        }
        dialog->cmdSaveall->click();
    });
    timer->start();
}

// The time the conversation needs: every byte of the instrument on the wire at the speed in
// force, 2 ms after each byte written, and the waits the capture makes by design.
double referenceMs(const sim::Transcript& transcript)
{
    double ms = 0;
    int speedSwitches = 0;
    int traceReads = 0;
    int nameQueries = 0;
    for (const sim::Transcript::Entry& entry : transcript.entries()) {
        if (entry.direction == sim::Transcript::Direction::ToPc) {
            ms += entry.bytes.size() * 10000.0 / entry.baud;
            continue;
        }
        ms += 2.0 * entry.bytes.size();
        const quint8 command = entry.bytes.isEmpty() ? 0 : quint8(entry.bytes[0]);
        speedSwitches += command == 0xC5 ? 1 : 0;
        traceReads += command == 0x21 ? 1 : 0;
        nameQueries += (command == 0x59 || command == 0xA5) ? 1 : 0;
    }
    const double identification = 2000 + 2000;
    const double autoSavePause = 4000;
    const double directory = 500 + 1000;
    return ms + identification + 300.0 * speedSwitches + autoSavePause + directory + 1000.0 * traceReads
        + 2000.0 * nameQueries;
}

void BM_CaptureStoredPlotsToDatFiles(benchmark::State& state)
{
    for (auto _ : state) {
        timing::VirtualClock clock;
        timing::ScopedClock scoped(clock);
        auto engine = std::make_shared<sim::SimEngine>(instrument());
        sim::SimulatedPortFactory ports(engine);
        serial::ScopedPortFactory factory(ports.factory());
        ui::ScriptedUi user;
        QTemporaryDir folder;
        user.queueFolder(folder.path());
        Comm_Port = 1;
        Transfer_Baud = 115200;
        Initial_Baud = 9600;
        Identify_Retry_Stage = 2.0;
        Capture_State = CAPTURE_IDLE;
        Capture_To_Store = 1.0;
        Capture_To_Dat_Files = 1.0;
        Save_Selected_As_Dat = 0;

        selectEverythingWhenShown();
        qint16 toDatabase = 0;
        KorvCapture::Capture_Plots(toDatabase);

        const double captureMs = double(clock.nowMs());
        const double reference = referenceMs(engine->transcript());
        state.counters["capture_ms"] = captureMs;
        state.counters["reference_ms"] = reference;
        state.counters["ratio"] = captureMs / reference;
        state.counters["files"] = double(QDir(folder.path()).entryList({QStringLiteral("*.dat")}).size());
    }
}

BENCHMARK(BM_CaptureStoredPlotsToDatFiles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
