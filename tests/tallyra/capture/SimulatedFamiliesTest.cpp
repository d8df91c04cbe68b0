#include "../graph/ScopedPlotHostWindows.h"
#include "EndToEndFixture.h"
#include "EveryDayCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <CaptureState.h>
#include <StoredCaptureCommands.h>
#include <TestSupport.h>
#include <TraceWindow.h>
#include <frmMain.h>

namespace {

// Every sample instrument of the simulator program, captured over a real pseudo-terminal as a
// user does: Capture > stored plots to the screen with every day chosen.
class SimulatedFamilies : public EndToEndTest, public testing::WithParamInterface<QString>
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
    }

    ScopedPlotHostWindows hosts_;
};

TEST_P(SimulatedFamilies, EveryStoredPlotOpensInItsWindow)
{
    const QJsonObject config = Simulator_Sample(GetParam());
    // An auto-save slot holds a plot when a spectrogram file fills it; the few bytes typed into
    // the others leave the slot unused, and it is reported, not shown.
    int plots = int(config.value(QStringLiteral("traces")).toArray().size());
    for (const QJsonValue& slot : config.value(QStringLiteral("autosaveSlots")).toArray())
        plots += slot.toObject().contains(QStringLiteral("hexFile")) ? 1 : 0;
    simulator.start(Simulator_Sample_With_Full_Paths(config), QDir(folder.path()));
    Capture_Every_Day_To_Screen(*main);

    QStringList shown;
    for (const ui::ShownMessage& message : user.messages())
        shown << message.text;
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    const QList<QMdiSubWindow*> frames = main->mdiArea()->subWindowList();
    ASSERT_EQ(frames.size(), plots);
    const QString base = QFileInfo(GetParam()).completeBaseName();
    for (int i = 0; i < frames.size(); ++i) {
        auto* window = dynamic_cast<TraceWindow*>(frames[i]->widget());
        ASSERT_NE(window, nullptr) << i;
        EXPECT_FALSE(frames[i]->windowTitle().trimmed().isEmpty()) << i;
        frames[i]->showMaximized();
        EXPECT_TRUE(frames[i]->grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(QStringLiteral("simulated-%1-%2.png").arg(base).arg(i + 1))));
    }
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

INSTANTIATE_TEST_SUITE_P(Samples, SimulatedFamilies, testing::ValuesIn(Simulator_Sample_Configs()),
    [](const testing::TestParamInfo<QString>& info) {
        return QFileInfo(info.param)
            .completeBaseName()
            .replace(QLatin1Char('-'), QLatin1Char('_'))
            .toStdString();
    });

} // namespace
