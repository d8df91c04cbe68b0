/*
 * Starts the built antenna editor as a process of its own, expects it to keep running for two
 * seconds, then ends it.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

// The main program's Tools > Antenna Editor starts bin/ostrane beside it.
TEST(OstranePlacement, TheAntennaEditorStandsInBinAndRunsUntilEnded)
{
    const QDir bin(QStringLiteral(TALLYRA_BIN_DIR));
    ASSERT_TRUE(QFile::exists(bin.filePath(QStringLiteral("ostrane"))));
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, and the temporary config folder keeps the user's
    // own settings out of the run.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess ostrane;
    ostrane.setProcessEnvironment(environment);
    ostrane.start(bin.filePath(QStringLiteral("ostrane")), {});
    ASSERT_TRUE(ostrane.waitForStarted(testsupport::ServerStartMs));
    // Here the timeout is the good result: false means that the program was still running after
    // 2000 ms.
    EXPECT_FALSE(ostrane.waitForFinished(2000))
        << "it ended on its own: " << ostrane.readAllStandardError().toStdString();
    ostrane.kill();
    EXPECT_TRUE(ostrane.waitForFinished(testsupport::ServerEndMs));
}

} // namespace
