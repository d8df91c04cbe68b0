/*
 * Runs both chart benchmarks and judges the ratio of their medians. It first saves one picture of
 * each chart, then runs the benchmarks through a TimeKeeper, and writes the figures as JSON. The
 * exit code is 0 when ours takes at most half the time of Qt Charts, 2 when it takes longer, and 1
 * when arguments, a median or the JSON file fail.
 */
#include "bench_report.h"
#include "chart_redraw.h"
#include "chart_redraw_data.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // Qt Charts draws through widgets
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QDir artifacts(bench::artifactsDir());
    bench::renderOurs(0).save(artifacts.filePath(QStringLiteral("chart-redraw-ours.png")));
    bench::renderQtCharts(0).save(artifacts.filePath(QStringLiteral("chart-redraw-qtcharts.png")));

    bench::TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();

    const double ours = keeper.milliseconds(QStringLiteral("BM_ChartRedraw_Ours"));
    const double qtCharts = keeper.milliseconds(QStringLiteral("BM_ChartRedraw_QtCharts"));
    // A benchmark left out by a filter has no median and reads as 0.0, which would make the ratio
    // meaningless.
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
    if (!bench::writeFigures(QStringLiteral("chart-redraw.json"), result))
        return 1;
    return ratio <= 0.5 ? 0 : 2;
}
