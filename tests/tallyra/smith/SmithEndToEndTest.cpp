/*
 * Captures a sweep from the simulator, converts it through the Tools menu and checks the resulting
 * Smith window. Each step works on the active window, so the test waits for the graph to become
 * active before it opens the menu, and for the Smith window before it reads the traces.
 */
#include "../shell/ShellFixture.h"
#include "SmithEndToEndFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMdiSubWindow>

#include <frmNewPESmith.h>

namespace {

TEST_F(SmithWindowEndToEnd, ACapturedSweepConvertsFromTheToolsMenu)
{
    QJsonObject config = Simulator_Sample(QStringLiteral("family26-return-loss.json"));
    // The sample goes into the folder before the simulator is started on it.
    QFile::copy(Simulator_Sample_Path(QStringLiteral("return-loss-26.hex")),
        folder.filePath(QStringLiteral("return-loss-26.hex")));
    simulator.start(config, QDir(folder.path()));
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();
    ASSERT_EQ(App_Main::Pool(WindowKind::NewPEGraph).count(), 1);
    ASSERT_TRUE(testsupport::waitFor([this] { return main->ActiveForm() != nullptr; }));

    choose(*main, {main->menus().mnuTools}, main->menus().mnuToolsSmith);
    ASSERT_TRUE(testsupport::waitFor([this] { return qobject_cast<frmNewPESmith*>(main->ActiveForm()); }));
    auto* smith = qobject_cast<frmNewPESmith*>(main->ActiveForm());
    EXPECT_EQ(smith->windowTitle(), QStringLiteral("Smith Chart(unsaved)"));
    EXPECT_EQ(smith->traces().Local_Trace_Header[0].NumPoints, 130);
    // The sweep has 130 points, so index 129 is the last and must be drawn.
    EXPECT_FALSE(smith->Pesmith->model().isNullPoint(0, 129));
    EXPECT_TRUE(user.messages().isEmpty());
    if (auto* frame = qobject_cast<QMdiSubWindow*>(smith->parentWidget()))
        frame->showMaximized();
    EXPECT_TRUE(
        main->grab().save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("smith-captured.png"))));
}

} // namespace
