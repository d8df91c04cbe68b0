// What taking a record costs the control beyond decoding it: a refused record must change
// nothing, so the record is decoded beside the shown state and committed once accepted. Each
// record is timed decoded alone (into a state made beforehand) and decoded and committed as the
// control does it; the overhead is the commit's share over the decode.
#include "PlotCore.h"
#include "RecordEntry.h"
#include "RecordFixtures.h"
#include "bench_report.h"

#include <QApplication>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr quint8 CdmaKind = 144;
constexpr int CdmaRecordSize = 1839;

QByteArray cdmaRecord()
{
    return cellularRecord(CdmaKind, "3.20", CdmaRecordSize);
}

// A control that has shown one record of every kind the benchmark uses, so that the state is as
// full as a user's after a few traces.
sondrel::PlotCore& filledControl()
{
    static sondrel::PlotCore core;
    static const bool filled = core.ShowTrace(cdmaRecord()) && core.ShowTrace(spectrogramRecord());
    if (!filled)
        std::fprintf(stderr, "The benchmark's records were refused.\n");
    return core;
}

void decodeAlone(benchmark::State& state, const QByteArray& record)
{
    sondrel::PlotState scratch = filledControl().state();
    for (auto _ : state)
        benchmark::DoNotOptimize(sondrel::DecodeRecord(scratch, record));
}

void decodeAndCommit(benchmark::State& state, const QByteArray& record)
{
    sondrel::PlotState shown = filledControl().state();
    for (auto _ : state)
        benchmark::DoNotOptimize(sondrel::DecodeAndCommit(shown, record));
}

void BM_Cdma_Decode(benchmark::State& state)
{
    decodeAlone(state, cdmaRecord());
}
void BM_Cdma_DecodeAndCommit(benchmark::State& state)
{
    decodeAndCommit(state, cdmaRecord());
}
void BM_Spectrogram_Decode(benchmark::State& state)
{
    decodeAlone(state, spectrogramRecord());
}
void BM_Spectrogram_DecodeAndCommit(benchmark::State& state)
{
    decodeAndCommit(state, spectrogramRecord());
}

constexpr int Repetitions = 5;
BENCHMARK(BM_Cdma_Decode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Cdma_DecodeAndCommit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Spectrogram_Decode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Spectrogram_DecodeAndCommit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the control's drawing surfaces measure text
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();

    QJsonObject result;
    bool withinGoal = true;
    for (const char* record : {"Cdma", "Spectrogram"}) {
        const QString name = QString::fromLatin1(record);
        const double decode = keeper.milliseconds(QStringLiteral("BM_%1_Decode").arg(name));
        const double committed = keeper.milliseconds(QStringLiteral("BM_%1_DecodeAndCommit").arg(name));
        if (decode <= 0.0 || committed <= 0.0) {
            std::fprintf(stderr, "Both %s benchmarks must run to give the overhead.\n", record);
            return 1;
        }
        const double overhead = committed / decode - 1.0;
        std::printf("%s: decode %.1f us, decode and commit %.1f us, commit overhead %.1f %%\n", record,
            decode * 1000.0, committed * 1000.0, overhead * 100.0);
        result.insert(name.toLower() + QStringLiteral("_decode_us"), decode * 1000.0);
        result.insert(name.toLower() + QStringLiteral("_commit_us"), committed * 1000.0);
        result.insert(name.toLower() + QStringLiteral("_overhead"), overhead);
        withinGoal = withinGoal && overhead <= 0.10;
    }
    if (!bench::writeFigures(QStringLiteral("show-trace.json"), result))
        return 1;
    return withinGoal ? 0 : 2;
}
