/*
 * Starts the cable editor and hands its frame, with the expected caption and program name, to the
 * shared identity check.
 */
#include "BrevikFixture.h"

#include <ProgramIdentityChecks.h>
#include <gtest/gtest.h>

namespace {

using WindowTitlesAndIcons = BrevikFrame;

TEST_F(WindowTitlesAndIcons, FrameDocumentsAndDialogsShowTheirCaptionAndTheProgramsIcon)
{
    start();
    testsupport::expectEditorFrameIdentity(
        *frame, QStringLiteral("Handheld Cable Editor"), QStringLiteral("brevik"));
}

} // namespace
