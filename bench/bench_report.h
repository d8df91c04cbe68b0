#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <benchmark/benchmark.h>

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

// The build folder's artifacts/, or the folder TALLYRA_ARTIFACTS names; made when missing.
QString artifactsDir();

// Writes the figures to a JSON file of the artifacts folder; false (and a message) on failure.
bool writeFigures(const QString& fileName, const QJsonObject& figures);

} // namespace bench
