/*
 * Gathers the figures of the comparison benchmarks and puts them into files. TimeKeeper picks the
 * medians out of the rows the library reports, and a main function reads them after the run and
 * passes its results to writeFigures. timeInTurns gets its medians by itself, from pairs it times
 * inside one benchmark.
 */
#include "bench_report.h"

#include "SafeSave.h"

#include <QDir>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

void TimeKeeper::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // The median row exists only for a benchmark with repetitions; without it milliseconds()
        // gives 0.0 for that name. The time is in the unit the benchmark was registered with.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
            milliseconds_[QString::fromStdString(run.run_name.function_name)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
}

namespace report {

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Works on a copy, as nth_element reorders the values. An even count gives the upper of the two
// middle values: {4, 1, 3, 2} gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace report

PairedFigures timeInTurns(
    benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& reference)
{
    std::vector<double> oursMs;
    std::vector<double> referenceMs;
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool oursFirst = oursMs.size() % 2 == 0;
        const double first = report::millisecondsOf(oursFirst ? ours : reference);
        const double second = report::millisecondsOf(oursFirst ? reference : ours);
        oursMs.push_back(oursFirst ? first : second);
        referenceMs.push_back(oursFirst ? second : first);
        // Pairs of (2, 4), (6, 3) and (3, 5) ms give 0.5, 2 and 0.6, so a median of 0.6; the
        // medians 3 and 4 would give 0.75.
        ratios.push_back(oursMs.back() / referenceMs.back());
    }
    const PairedFigures figures {report::median(oursMs), report::median(referenceMs), report::median(ratios)};
    state.counters["ours_ms"] = figures.oursMs;
    state.counters["reference_ms"] = figures.referenceMs;
    state.counters["ratio"] = figures.ratio;
    return figures;
}

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("TALLYRA_ARTIFACTS");
    // A variable set to nothing counts as not set.
    if (dir.isEmpty())
        dir = QStringLiteral(TALLYRA_BUILD_ARTIFACTS);
    QDir().mkpath(dir);
    return dir;
}

bool writeFigures(const QString& fileName, const QJsonObject& figures)
{
    const QString path = QDir(artifactsDir()).filePath(fileName);
    const files::SaveOutcome outcome = files::saveWhole(path, QJsonDocument(figures).toJson());
    if (!outcome.saved)
        std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(path), qPrintable(outcome.error));
    return outcome.saved;
}

} // namespace bench
