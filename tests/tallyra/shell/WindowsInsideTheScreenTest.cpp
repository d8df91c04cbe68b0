#include <SettingsStore.h>
#include <TestSupport.h>
#include <VirtualDisplay.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using testsupport::VirtualDisplay;

constexpr int ShowBoundMs = 30000;

std::string described(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The main program as the user starts it, on a display of the test's own with a window manager
// whose work area leaves room for panels at the screen's edges: its windows are looked at as X
// has them, frame and all.
class WindowsInsideTheScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        // Straight to the main window.
        settings::SaveSetting(QStringLiteral("Tallyra"), QStringLiteral("Settings"),
            QStringLiteral("SplashScreen%"), QStringLiteral("0"));
    }

    // Starts the program on the display with the arguments; its main window, 0 when none showed.
    qulonglong start(const VirtualDisplay& display, const QStringList& arguments = {})
    {
        program_.emplace(display);
        if (!program_->start(QStringLiteral(TALLYRA_BIN_DIR "/tallyra"), arguments))
            return 0;
        return program_->windowTitled(QStringLiteral("Tallyra( - .*)?"));
    }

    // Waits until the window manager has framed the window and the condition holds of it; the
    // framing seen last.
    static std::optional<VirtualDisplay::Framed> framedSo(const VirtualDisplay& display, qulonglong window,
        const std::function<bool(const VirtualDisplay::Framed&)>& condition)
    {
        std::optional<VirtualDisplay::Framed> seen;
        testsupport::waitFor(
            [&] {
                seen = display.framed(window);
                return seen && condition(*seen);
            },
            ShowBoundMs);
        return seen;
    }

    // Expects the window framed inside the work area; the picture of the screen is kept.
    static void expectFrameInside(
        const VirtualDisplay& display, qulonglong window, const QRect& area, const QString& picture)
    {
        const auto seen = framedSo(display, window, [&](const auto& f) { return area.contains(f.frame); });
        EXPECT_TRUE(display.saveScreen(testsupport::artifactsDir() + QLatin1Char('/') + picture));
        ASSERT_TRUE(seen) << "the window manager never framed the window";
        EXPECT_TRUE(area.contains(seen->frame))
            << "frame " << described(seen->frame) << " outside " << described(area);
    }

    testsupport::ScopedConfigHome config_;
    std::optional<testsupport::ProgramOnDisplay> program_;
};

TEST_F(WindowsInsideTheScreen, TheMainWindowAfterEveryRestartAtEitherScreenSize)
{
    QRect large;
    {
        VirtualDisplay display({1280, 1024});
        testsupport::WindowManager manager(display);
        ASSERT_TRUE(manager.isRunning());
        large = display.workArea().value_or(QRect());
        // The first start opens maximised; the window is closed there and started again, twice:
        // it comes back where it was, its title bar on the screen.
        for (const char* picture :
            {"main-window-first-start.png", "main-window-restart.png", "main-window-again.png"}) {
            SCOPED_TRACE(picture);
            const qulonglong main = start(display);
            ASSERT_NE(main, 0u);
            expectFrameInside(display, main, large, QString::fromLatin1(picture));
            ASSERT_TRUE(program_->exitFrom(main));
        }
    }
    const float storedWidth = settings::GetSetting(
        QStringLiteral("Tallyra"), QStringLiteral("Settings"), QStringLiteral("MainWidth"), QString())
                                  .toFloat();
    EXPECT_NEAR(storedWidth / 15, large.width(), 1) << "the stored placement is the frame's";

    // On a smaller screen the placement of the larger one fits the screen.
    VirtualDisplay display({800, 600});
    testsupport::WindowManager manager(display);
    ASSERT_TRUE(manager.isRunning());
    const QRect small = display.workArea().value_or(QRect());
    const qulonglong main = start(display);
    ASSERT_NE(main, 0u);
    expectFrameInside(display, main, small, QStringLiteral("main-window-small-screen.png"));
    ASSERT_TRUE(program_->exitFrom(main));
}

TEST_F(WindowsInsideTheScreen, TheHelpWindowOnASmallScreen)
{
    VirtualDisplay display({800, 600});
    testsupport::WindowManager manager(display);
    ASSERT_TRUE(manager.isRunning());
    const QRect area = display.workArea().value_or(QRect());
    const qulonglong main = start(display);
    ASSERT_NE(main, 0u);
    ASSERT_TRUE(display.focus(main));
    ASSERT_TRUE(display.keys({QStringLiteral("alt+h"), QStringLiteral("c")}));
    const qulonglong help = program_->windowTitled(QStringLiteral("Tallyra Help"));
    ASSERT_NE(help, 0u);
    expectFrameInside(display, help, area, QStringLiteral("help-window-small-screen.png"));
}

// "Trace Information" shows the parameters docked at the right of the work area over its whole
// height, the frame and its title bar on the screen.
TEST_F(WindowsInsideTheScreen, TraceParametersDockAtTheRightOfTheWorkArea)
{
    VirtualDisplay display({1280, 1024});
    testsupport::WindowManager manager(display);
    ASSERT_TRUE(manager.isRunning());
    const QRect area = display.workArea().value_or(QRect());
    const qulonglong main = start(display, {QStringLiteral(TALLYRA_BIN_DIR "/samples/power-meter.PMET")});
    ASSERT_NE(main, 0u);
    // The trace's window fills the main window's area, where the right button opens its menu,
    // whose first item is "Trace Information".
    ASSERT_TRUE(display.focus(main));
    ASSERT_TRUE(display.keys({QStringLiteral("alt+w"), QStringLiteral("h")}));
    const auto mainFramed = framedSo(display, main, [](const auto&) { return true; });
    ASSERT_TRUE(mainFramed);
    const QPoint middle = mainFramed->inside.center();
    ASSERT_TRUE(display.xdotool({QStringLiteral("mousemove"), QString::number(middle.x()),
        QString::number(middle.y()), QStringLiteral("click"), QStringLiteral("3")}));
    ASSERT_TRUE(display.keys({QStringLiteral("Down"), QStringLiteral("Return")}));
    const qulonglong parameters = program_->windowTitled(QStringLiteral("Trace Parameters"));
    ASSERT_NE(parameters, 0u);

    const auto docked = framedSo(display, parameters, [&](const auto& f) {
        return f.frame.right() == area.right() && f.frame.top() == area.top()
            && f.frame.height() == area.height();
    });
    EXPECT_TRUE(
        display.saveScreen(testsupport::artifactsDir() + QStringLiteral("/trace-parameters-docked.png")));
    ASSERT_TRUE(docked);
    EXPECT_EQ(docked->frame.right(), area.right()) << described(docked->frame);
    EXPECT_EQ(docked->frame.top(), area.top()) << described(docked->frame);
    EXPECT_EQ(docked->frame.height(), area.height()) << described(docked->frame);

    // Shown again, it docks in the same place.
    ASSERT_TRUE(display.keys({QStringLiteral("Escape")}));
    ASSERT_TRUE(testsupport::waitFor(
        [&] {
            // The search fails once no such window is shown.
            return display
                .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Trace Parameters$")})
                .value_or(QString())
                .isEmpty();
        },
        ShowBoundMs));
    ASSERT_TRUE(display.xdotool({QStringLiteral("mousemove"), QString::number(middle.x()),
        QString::number(middle.y()), QStringLiteral("click"), QStringLiteral("3")}));
    ASSERT_TRUE(display.keys({QStringLiteral("Down"), QStringLiteral("Return")}));
    const qulonglong again = program_->windowTitled(QStringLiteral("Trace Parameters"));
    ASSERT_NE(again, 0u);
    const auto redocked = framedSo(display, again, [&](const auto& f) { return f.frame == docked->frame; });
    ASSERT_TRUE(redocked);
    EXPECT_EQ(described(redocked->frame), described(docked->frame));
}

} // namespace
