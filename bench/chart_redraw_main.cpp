#include "chart_redraw.h"
#include "chart_redraw_data.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Keeps the median time per iteration of each benchmark while the console shows the table.
class TimeKeeper : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                milliseconds_[QString::fromStdString(run.run_name.function_name)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double milliseconds(const QString& name) const { return milliseconds_.value(name); }

private:
    QMap<QString, double> milliseconds_;
};

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("TALLYRA_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::current().absoluteFilePath(QStringLiteral("artifacts"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // Qt Charts draws through widgets
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QDir artifacts(artifactsDir());
    bench::renderOurs(0).save(artifacts.filePath(QStringLiteral("chart-redraw-ours.png")));
    bench::renderQtCharts(0).save(artifacts.filePath(QStringLiteral("chart-redraw-qtcharts.png")));

    TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();

    const double ours = keeper.milliseconds(QStringLiteral("BM_ChartRedraw_Ours"));
    const double qtCharts = keeper.milliseconds(QStringLiteral("BM_ChartRedraw_QtCharts"));
    if (ours <= 0.0 || qtCharts <= 0.0) {
        std::fprintf(stderr, "Both benchmarks must run to give a ratio.\n");
        return 1;
    }
    const double ratio = ours / qtCharts;
    std::printf("ours %.3f ms, Qt Charts %.3f ms, ratio ours / Qt Charts %.3f\n", ours, qtCharts, ratio);

    const QJsonObject result {
        {QStringLiteral("series"), bench::Series},
        {QStringLiteral("points"), bench::Points},
        {QStringLiteral("width"), bench::Width},
        {QStringLiteral("height"), bench::Height},
        {QStringLiteral("ours_ms"), ours},
        {QStringLiteral("qtcharts_ms"), qtCharts},
        {QStringLiteral("ratio"), ratio},
    };
    QSaveFile file(artifacts.filePath(QStringLiteral("chart-redraw.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(result).toJson()) < 0
        || !file.commit()) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return ratio <= 0.5 ? 0 : 2;
}
