// What taking a record costs the control beyond decoding it: a refused record must change
// nothing, so the record is decoded beside the shown state and committed once accepted. Each
// record is timed decoded alone (into a state made beforehand) and decoded and committed as the
// control does it, the two in turns; the overhead is the commit's share over the decode.
#include "PlotCore.h"
#include "RecordEntry.h"
#include "RecordFixtures.h"
#include "bench_report.h"

#include <QApplication>
#include <QJsonObject>

#include <array>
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

// The decode and commit against the decode alone, in turns.
bench::PairedFigures timeCommit(benchmark::State& state, const QByteArray& record)
{
    sondrel::PlotState scratch = filledControl().state();
    sondrel::PlotState shown = filledControl().state();
    return bench::timeInTurns(
        state, [&] { benchmark::DoNotOptimize(sondrel::DecodeAndCommit(shown, record)); },
        [&] { benchmark::DoNotOptimize(sondrel::DecodeRecord(scratch, record)); });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the control's drawing surfaces measure text
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    struct Timed
    {
        const char* name;
        QByteArray record;
        int pairs; // some seconds of each
        bench::PairedFigures figures;
    };
    std::array records {
        Timed {"Cdma", cdmaRecord(), 4000, {}}, Timed {"Spectrogram", spectrogramRecord(), 100, {}}};
    for (Timed& timed : records) {
        benchmark::RegisterBenchmark(timed.name,
            [&timed](benchmark::State& state) { timed.figures = timeCommit(state, timed.record); })
            ->Iterations(timed.pairs)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QJsonObject result;
    bool withinGoal = true;
    for (const Timed& timed : records) {
        const double decode = timed.figures.referenceMs;
        const double committed = timed.figures.oursMs;
        if (decode <= 0.0 || committed <= 0.0) {
            std::fprintf(stderr, "Both %s timings must run to give the overhead.\n", timed.name);
            return 1;
        }
        const double overhead = timed.figures.ratio - 1.0;
        std::printf("%s: decode %.1f us, decode and commit %.1f us, commit overhead %.1f %%\n", timed.name,
            decode * 1000.0, committed * 1000.0, overhead * 100.0);
        const QString name = QString::fromLatin1(timed.name).toLower();
        result.insert(name + QStringLiteral("_decode_us"), decode * 1000.0);
        result.insert(name + QStringLiteral("_commit_us"), committed * 1000.0);
        result.insert(name + QStringLiteral("_overhead"), overhead);
        withinGoal = withinGoal && overhead <= 0.10;
    }
    if (!bench::writeFigures(QStringLiteral("show-trace.json"), result))
        return 1;
    return withinGoal ? 0 : 2;
}
