/*
 * Starts the frame and hands it, a one-entry waveguide list and a numbered file name pattern to
 * the check of recent files shared between editors.
 */
#include "WaveguideFixture.h"

#include <RecentFilesShown.h>
#include <gtest/gtest.h>

namespace {

const QByteArray WaveguideList
    = "[File Information]\r\nFileType=Waveguide\r\n[WR90]\r\nDtfWgCutoffFreq= 6.557\r\n";

using PartTextsRestoredAgain = WaveguideFrame;

TEST_F(PartTextsRestoredAgain, TheWaveguideEditorKeepsFourOfTheSharedRecentFiles)
{
    start();
    editortests::expectFourOfFiveOpened(
        *frame, user, path(QStringLiteral("waveguides-%1.lst")), WaveguideList, QStringLiteral("Brevik16"));
}

} // namespace
