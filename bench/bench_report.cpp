#include "bench_report.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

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
    QSaveFile file(QDir(artifactsDir()).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(figures).toJson()) < 0
        || !file.commit()) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace bench
