#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <benchmark/benchmark.h>
#include <functional>

// What the comparison benchmarks share: the console table with the median of each benchmark
// kept, and the folder and file their figures go to.
namespace bench {

class TimeKeeper : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    double milliseconds(const QString& name) const { return milliseconds_.value(name); }

private:
    QMap<QString, double> milliseconds_;
};

// Two ways of doing the same work timed in turns, one pair to each of the benchmark's iterations
// and each going first every other time, so that a slow spell of the machine falls on both alike.
// Times are the medians; the ratio is the median of the pairs' ratios, ours over the reference's.
struct PairedFigures
{
    double oursMs = 0.0;
    double referenceMs = 0.0;
    double ratio = 0.0;
};
PairedFigures timeInTurns(
    benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& reference);

// The build folder's artifacts/, or the folder TALLYRA_ARTIFACTS names; made when missing.
QString artifactsDir();

// Writes the figures to a JSON file of the artifacts folder; false (and a message) on failure.
bool writeFigures(const QString& fileName, const QJsonObject& figures);

} // namespace bench
