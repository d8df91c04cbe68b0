/*
 * Checks the build's bin folder: two programs and two cable lists must stand there side by side,
 * and brevik, started from there as a separate process, must keep running until it is killed.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

TEST(ProgramPlacement, TheProgramsAndTheDefaultListsStandTogetherInBin)
{
    const QDir bin(QStringLiteral(TALLYRA_BIN_DIR));
    for (const char* file : {"tallyra", "brevik", "AllFreqCable.lst", "CABLES-R4x0H.LST"})
        EXPECT_TRUE(QFile::exists(bin.filePath(QString::fromLatin1(file)))) << file;
}

TEST(ProgramPlacement, BrevikStartedAsAProcessRunsUntilEndedByItsHandle)
{
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Settings go to a temporary folder, so the run neither reads nor changes those of whoever
    // runs the test.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess brevik;
    brevik.setProcessEnvironment(environment);
    brevik.start(QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("brevik")), {});
    ASSERT_TRUE(brevik.waitForStarted(testsupport::ServerStartMs));

    // waitForFinished returns false when the two seconds pass with the process still running, so
    // false is the wanted result.
    EXPECT_FALSE(brevik.waitForFinished(2000))
        << "it ended on its own: " << brevik.readAllStandardError().toStdString();
    EXPECT_EQ(brevik.state(), QProcess::Running);
    brevik.kill();
    EXPECT_TRUE(brevik.waitForFinished(testsupport::ServerEndMs));
}

} // namespace
