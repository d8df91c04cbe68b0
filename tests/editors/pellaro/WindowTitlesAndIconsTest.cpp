/*
 * Starts the editor and checks the main window's caption and icon, then those of the About box,
 * which the check opens through the callback it is given.
 */
#include "PellaroFixture.h"

#include <ProgramIdentityChecks.h>
#include <gtest/gtest.h>

namespace {

using WindowTitlesAndIcons = PellaroFixture;

TEST_F(WindowTitlesAndIcons, MainWindowDocumentsAndAboutBoxShowTheirCaptionAndTheProgramsIcon)
{
    start();
    testsupport::expectMainWindowIdentity(*main, QStringLiteral("Pellaro"), QStringLiteral("pellaro"));
    testsupport::expectDialogIdentity([this] { triggerMenu("mnuHelpAbout"); }, QStringLiteral("About "),
        QStringLiteral("pellaro"), QStringLiteral("about-pellaro.png"));
}

} // namespace
