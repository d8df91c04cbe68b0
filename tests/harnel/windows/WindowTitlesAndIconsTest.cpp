/*
 * Shows the frame and then the about box, and checks the caption and icon of both. The box is
 * waited for before its frame and labels are measured, and its picture is saved last.
 */
#include "WindowsTestBase.h"

#include <QLabel>

#include <ProgramIdentityChecks.h>
#include <frmAbout.h>

namespace {

using WindowTitlesAndIcons = HarnelWindowsTest;

TEST_F(WindowTitlesAndIcons, FrameBrowserAndAboutBoxShowTheirCaptionAndTheProgramsIcon)
{
    showForm();
    // The server shows nothing when started on its own, so the menus do not offer it.
    testsupport::expectMainWindowIdentity(frame(), QStringLiteral("Korvane Database"),
        QStringLiteral("harnel"), testsupport::DesktopMenu::Hidden);

    windows_.showAbout();
    harnel::windows::frmAbout* about = windows_.about();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(testsupport::waitFor([about] { return about->isVisible(); }));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Korvane Database"));
    testsupport::expectProgramIcon(*about, QStringLiteral("harnel"));
    testsupport::expectFixedFrame(*about);
    for (const QLabel* text : about->findChildren<QLabel*>()) {
        // Labels that hold a picture are skipped. For a text label, a size hint wider than the
        // label itself means that its text is cut off.
        if (text->pixmap().isNull()) {
            EXPECT_LE(text->sizeHint().width(), text->width()) << text->text().toStdString();
        }
    }
    testsupport::saveScreenshot(*about, QStringLiteral("about-harnel.png"));
}

} // namespace
