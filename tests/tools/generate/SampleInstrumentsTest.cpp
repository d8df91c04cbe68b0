/*
 * Guards committed sample files against drift by running the generator programs again and
 * comparing bytes. Both tests pass a program, its inputs, the committed folder and an expected
 * file count to one helper, which needs a clean generator exit before it looks at the output. The
 * command passed along goes into the failure text, telling how to regenerate.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened yields empty bytes, so a missing committed file shows up as a
// difference from non-empty output.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a generator into a folder of its own and compares what it wrote with the committed files,
// so that they follow the formats of today.
void expectCommittedAsGenerated(const QString& program, const QStringList& inputs, const QString& committed,
    qsizetype files, const std::string& command)
{
    QTemporaryDir folder;
    QProcess generator;
    generator.start(program, QStringList {folder.path()} + inputs);
    ASSERT_TRUE(generator.waitForFinished(testsupport::ServerStartMs));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    const QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), files);
    for (const QString& name : written) {
        EXPECT_EQ(bytesOf(QDir(committed).filePath(name)), bytesOf(QDir(folder.path()).filePath(name)))
            << name.toStdString() << ": run " << command;
    }
}

TEST(SimulatedFamilies, TheSampleInstrumentsHoldWhatTheGeneratorWrites)
{
    expectCommittedAsGenerated(QStringLiteral(SAMPLE_INSTRUMENTS_PATH), {QStringLiteral(SIGNAL_TABLE_PATH)},
        QStringLiteral(SIMULATOR_SAMPLES_DIR), 13,
        "build/tools/generate/sample-instruments tools/instrument-sim/samples editors/pellaro/Sorvanic.dgc");
}

TEST(SamplesOpen, TheSamplesHoldWhatTheGeneratorWrites)
{
    const QString samples = QStringLiteral(SAMPLES_DIR);
    // The expected count comes from the committed folder itself, so a committed file that the
    // generator no longer writes fails the size check.
    expectCommittedAsGenerated(QStringLiteral(SAMPLE_FILES_PATH), {QStringLiteral(SIMULATOR_SAMPLES_DIR)},
        samples, QDir(samples).entryList(QDir::Files).size(),
        "build/tools/generate/sample-files samples tools/instrument-sim/samples");
}

} // namespace
