#include "EndToEndFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QMdiSubWindow>

#include <App_Main.h>
#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <CurrentPlotCommands.h>
#include <GraphTraceStore.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <gtest/gtest.h>

namespace {

class CurrentPlotEndToEnd : public EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        KorvCapture::Connect_Current_Commands(*main);
        main->resize(1024, 700);
        main->show();
    }

    // The sample with its transcript written into the test's folder.
    QJsonObject sampleConfig()
    {
        QJsonObject config = Simulator_Sample(QStringLiteral("family26-return-loss.json"));
        config.insert(QStringLiteral("transcript"), transcriptPath());
        QFile::copy(Simulator_Sample_Path(QStringLiteral("return-loss-26.hex")),
            folder.filePath(QStringLiteral("return-loss-26.hex")));
        return config;
    }

    QString transcriptPath() const { return folder.filePath(QStringLiteral("transcript.txt")); }

    void startSimulator() { simulator.start(sampleConfig(), QDir(folder.path())); }
};

TEST_F(CurrentPlotEndToEnd, F2CapturesTheReturnLossTraceOverARealPort)
{
    startSimulator();
    QElapsedTimer elapsed;
    elapsed.start();
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();
    EXPECT_LT(elapsed.elapsed(), 30000);

    WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
    ASSERT_EQ(pool.count(), 1) << (user.messages().isEmpty() ? std::string()
                                                             : user.messages()[0].text.toStdString());
    auto* window = qobject_cast<frmNewPEGraph*>(pool.existingForm(1));
    ASSERT_NE(window, nullptr);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.NumPoints, 130);
    EXPECT_EQ(own.Designator, QStringLiteral("Current"));
    EXPECT_EQ(own.SerialNumber, 26001234u);
    // The sample sweeps 1000 to 2000 MHz.
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][0], 1000.0);
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][129], 2000.0);
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);

    EXPECT_EQ(Sent_Commands(transcriptPath()), (QStringList {"45", "DD", "C5 04", "21 00", "C5 00", "FF"}));

    if (QMdiSubWindow* frame = main->mdiArea()->subWindowList().value(0))
        frame->showMaximized();
    EXPECT_TRUE(main->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("current-plot-capture.png"))));
}

} // namespace
