// The coax distance-to-fault transform of one 517-point sweep against scipy's chirp-Z
// transform, timed in the same run: ours per call from dB and degrees to the levels, scipy's
// one-shot czt (its chirps planned per call, as one conversion must) and its precomputed CZT
// object. The sweep goes to the script as JSON; the script's levels and medians come back.
#include "bench_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <AW_DTF.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Points = 517;
constexpr double StartHz = 800e6;
constexpr double StopHz = 1000e6;
constexpr double Velocity = 0.85;
constexpr double StopMetres = 150;
constexpr double LossPerMetre = 0.05;
// Levels above this are compared; below it the floor decides.
constexpr double ComparedAboveDb = -79;

// One input for both sides: CoaxDTF gets it directly, the script as JSON. Both vectors hold Points
// values, matching params.PointCount.
struct BenchSweep
{
    AW_DTF::DtfTransformParams params;
    std::vector<double> magDb;
    std::vector<double> phaseDeg;
};

const BenchSweep& sweep()
{
    static const BenchSweep s = [] {
        BenchSweep made;
        // The fixed seed gives the same sweep on every run, so figures of different runs stay
        // comparable.
        std::mt19937 random(20261215);
        std::uniform_real_distribution<double> level(-40, 0);
        std::uniform_real_distribution<double> phase(-180, 180);
        for (int i = 0; i < Points; ++i) {
            made.magDb.push_back(level(random));
            made.phaseDeg.push_back(phase(random));
        }
        AW_DTF::DtfTransformParams& p = made.params;
        p.StartDistance = 0;
        p.StopDistance = StopMetres;
        // The velocity is a fraction of the speed of light, and the constant is its inverse
        // square: 1 / 0.85² is about 1.384.
        p.DielectricConstant = 1 / (Velocity * Velocity);
        p.StartFrequency = StartHz;
        // 517 points have 516 gaps between them, so 200 MHz gives a step of about 387.6 kHz and
        // the last point falls on StopHz.
        p.FrequencyStep = (StopHz - StartHz) / (Points - 1);
        p.LossPerMetre = LossPerMetre;
        p.PointCount = Points;
        p.FloorDb = -80;
        return made;
    }();
    return s;
}

// A separate, untimed call whose levels are compared with scipy's; the distances and the count are
// not used.
std::vector<double> ourLevels()
{
    std::vector<double> distance(Points), level(Points);
    qint16 count = 0;
    AW_DTF::CoaxDTF(sweep().params, sweep().magDb, sweep().phaseDeg, count, distance, level);
    return level;
}

void BM_DtfTransform_Ours(benchmark::State& state)
{
    // The output vectors are made once, outside the loop, so their allocation here is not timed.
    std::vector<double> distance(Points), level(Points);
    qint16 count = 0;
    for (auto _ : state) {
        AW_DTF::CoaxDTF(sweep().params, sweep().magDb, sweep().phaseDeg, count, distance, level);
        benchmark::DoNotOptimize(level.data());
    }
}
// The unit matters beyond the table: TimeKeeper returns the median in it, and main divides that by
// scipy's microseconds.
BENCHMARK(BM_DtfTransform_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

QJsonArray toJson(const std::vector<double>& values)
{
    QJsonArray array;
    for (const double v : values)
        array.append(v);
    return array;
}

// Runs the script under Debian's own interpreter, not the first python3 on PATH: a per-user one
// can shadow it without scipy. Returns its result object, or an empty one after saying why.
QJsonObject runScipy(const QString& folder)
{
    // The script gets its parameters from the same sweep CoaxDTF is given, so a change to the
    // constants reaches both sides. The key names are its input format.
    const AW_DTF::DtfTransformParams& p = sweep().params;
    const QJsonObject input {
        {QStringLiteral("start_hz"), p.StartFrequency},
        {QStringLiteral("step_hz"), p.FrequencyStep},
        {QStringLiteral("eps"), p.DielectricConstant},
        {QStringLiteral("start_m"), p.StartDistance},
        {QStringLiteral("stop_m"), p.StopDistance},
        {QStringLiteral("loss_db_per_m"), p.LossPerMetre},
        {QStringLiteral("floor_db"), p.FloorDb},
        {QStringLiteral("mag_db"), toJson(sweep().magDb)},
        {QStringLiteral("phase_deg"), toJson(sweep().phaseDeg)},
    };
    const QString inputPath = QDir(folder).filePath(QStringLiteral("dtf-transform-input.json"));
    const QString outputPath = QDir(folder).filePath(QStringLiteral("dtf-transform-scipy.json"));
    QFile inputFile(inputPath);
    if (!inputFile.open(QIODevice::WriteOnly) || inputFile.write(QJsonDocument(input).toJson()) < 0) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(inputPath));
        return {};
    }
    // Closing flushes the buffered data, so the script finds the complete file.
    inputFile.close();
    // Removes the result of an earlier run, which could otherwise be read as this one's if the
    // script wrote nothing.
    QFile::remove(outputPath);

    QProcess script;
    // The script's own output and errors appear on this program's console.
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(DTF_SCIPY_SCRIPT), inputPath, outputPath});
    // Waits up to ten minutes. A script that cannot be started also ends up here, as
    // waitForFinished then returns false. The exit code means something only after a normal exit,
    // so that is checked first.
    if (!script.waitForFinished(600000) || script.exitStatus() != QProcess::NormalExit
        || script.exitCode() != 0) {
        std::fprintf(stderr, "The scipy script did not run (is python3-scipy installed?)\n");
        return {};
    }
    QFile outputFile(outputPath);
    if (!outputFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "The scipy script wrote no %s\n", qPrintable(outputPath));
        return {};
    }
    // Unreadable JSON gives an empty object, whose figures read as 0 and stop main at its check.
    return QJsonDocument::fromJson(outputFile.readAll()).object();
}

// Gives the largest difference in dB over the points where at least one side is clear of the
// floor.
double largestDifference(const std::vector<double>& ours, const QJsonArray& theirs)
{
    double largest = 0;
    for (int k = 0; k < Points && k < theirs.size(); ++k) {
        const double reference = theirs.at(k).toDouble();
        // The limit for scipy's level rises with distance by the loss there and back, 2 * 0.05 *
        // 150 = 15 dB over the sweep: -79 dB at k = 0, -71.5 at 258 and -64 at 516. Our level is
        // tested against a plain -79, so a point counts when either side passes.
        if (reference > ComparedAboveDb + 2 * LossPerMetre * StopMetres * k / (Points - 1)
            || ours[k] > ComparedAboveDb)
            largest = std::max(largest, std::abs(ours[k] - reference));
    }
    // A missing or wrongly sized array gives infinity, which fails the goal instead of passing on
    // the few points compared.
    return theirs.size() == Points ? largest : INFINITY;
}

} // namespace

// Times ours first and starts the script only afterwards, so the two do not compete for the
// processor. Exit code 0 means all three goals are met, 2 that one is missed, and 1 that
// arguments, a figure or the JSON file failed.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    bench::TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();
    // In the benchmark's own unit, microseconds.
    const double ours = keeper.milliseconds(QStringLiteral("BM_DtfTransform_Ours"));

    const QJsonObject scipy = runScipy(bench::artifactsDir());
    const double czt = scipy.value(QStringLiteral("czt_us")).toDouble();
    const double cztObject = scipy.value(QStringLiteral("czt_object_us")).toDouble();
    // Catches a benchmark left out by a filter as well as a failed script, since missing figures
    // read as 0.
    if (ours <= 0.0 || czt <= 0.0 || cztObject <= 0.0) {
        std::fprintf(stderr, "Ours and both scipy figures are needed for the ratios.\n");
        return 1;
    }
    const double difference
        = largestDifference(ourLevels(), scipy.value(QStringLiteral("levels_db")).toArray());
    const double ratioCzt = ours / czt;
    const double ratioObject = ours / cztObject;
    std::printf("ours %.1f us, scipy czt %.1f us, scipy CZT object %.1f us\n", ours, czt, cztObject);
    std::printf("ratio ours / czt %.3f (goal <= 0.25), ours / CZT object %.3f (goal <= 1.0)\n", ratioCzt,
        ratioObject);
    std::printf(
        "largest level difference above %.0f dB: %.3g dB (goal <= 1e-6)\n", ComparedAboveDb, difference);

    // An infinite difference is written as null, as JSON has no infinity.
    const QJsonObject result {
        {QStringLiteral("points"), Points},
        {QStringLiteral("ours_us"), ours},
        {QStringLiteral("scipy_czt_us"), czt},
        {QStringLiteral("scipy_czt_object_us"), cztObject},
        {QStringLiteral("ratio_czt"), ratioCzt},
        {QStringLiteral("ratio_czt_object"), ratioObject},
        {QStringLiteral("largest_difference_db"), difference},
    };
    if (!bench::writeFigures(QStringLiteral("dtf-transform.json"), result))
        return 1;
    return ratioCzt <= 0.25 && ratioObject <= 1.0 && difference <= 1e-6 ? 0 : 2;
}
