/*
 * Starts the antenna editor and passes its frame to the common check of captions and icon, with
 * the names expected for this program.
 */
#include "OstraneFixture.h"

#include <ProgramIdentityChecks.h>
#include <gtest/gtest.h>

namespace {

using WindowTitlesAndIcons = OstraneFrame;

TEST_F(WindowTitlesAndIcons, FrameDocumentsAndDialogsShowTheirCaptionAndTheProgramsIcon)
{
    start();
    testsupport::expectEditorFrameIdentity(*frame, QStringLiteral("Ostrane"), QStringLiteral("ostrane"));
}

} // namespace
