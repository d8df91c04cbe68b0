/*
 * Checks that an installed recording launcher receives the calls, gives the preset answer and
 * keeps a list of what it was asked to open or start.
 */
#include "Launcher.h"

#include <gtest/gtest.h>

namespace {

TEST(Launcher, InstalledLauncherReceivesEveryCallUntilRemoved)
{
    launcher::RecordingLauncher recording;
    launcher::setLauncher(&recording);
    recording.setAnswer(false);
    EXPECT_FALSE(launcher::current().openUrl(QStringLiteral("https://example.invalid/a")));
    recording.setAnswer(true);
    EXPECT_TRUE(launcher::current().startProgram(QStringLiteral("/opt/tallyra/brevik")));
    // The call answered with false is recorded too.
    EXPECT_EQ(recording.openedUrls(), QList<QString> {QStringLiteral("https://example.invalid/a")});
    EXPECT_EQ(recording.startedPrograms(), QList<QString> {QStringLiteral("/opt/tallyra/brevik")});

    // The recorder is a local, so it is taken out before it is destroyed.
    launcher::setLauncher(nullptr);
    EXPECT_NE(&launcher::current(), &recording);
}

} // namespace
