/*
 * Opens files named after one pattern in the antenna editor and expects its recent list to hold
 * four of the five.
 */
#include "OstraneFixture.h"

#include <RecentFilesShown.h>
#include <gtest/gtest.h>

namespace {

using PartTextsRestoredAgain = OstraneFrame;

TEST_F(PartTextsRestoredAgain, TheAntennaEditorKeepsFourRecentFiles)
{
    start();
    editortests::expectFourOfFiveOpened(*frame, user, path(QStringLiteral("antennas-%1.ant")),
        "[Biconical]\r\nDescription=Wide\r\n", QStringLiteral("Ostrane"));
}

} // namespace
