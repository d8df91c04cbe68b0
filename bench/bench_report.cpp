#include "bench_report.h"

#include "SafeSave.h"

#include <QDir>
#include <QJsonDocument>

#include <cstdio>

namespace bench {

void TimeKeeper::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
            milliseconds_[QString::fromStdString(run.run_name.function_name)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
}

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("TALLYRA_ARTIFACTS");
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
