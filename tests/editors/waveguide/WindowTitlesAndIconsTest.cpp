/*
 * Calls the fixture's start() before passing its frame and two names to a shared check of caption
 * and icon.
 */
#include "WaveguideFixture.h"

#include <ProgramIdentityChecks.h>
#include <gtest/gtest.h>

namespace {

using WindowTitlesAndIcons = WaveguideFrame;

TEST_F(WindowTitlesAndIcons, FrameDocumentsAndDialogsShowTheirCaptionAndTheProgramsIcon)
{
    start();
    testsupport::expectEditorFrameIdentity(*frame, QStringLiteral("Dravel"), QStringLiteral("waveguide"));
}

} // namespace
