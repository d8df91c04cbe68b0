/*
 * Loads the list in the program folder and the one in the source folder into two separate sheets
 * and compares them cell by cell. It then saves the first sheet to a temporary folder and compares
 * the bytes with the file it was loaded from.
 */
#include <QDir>
#include <QTemporaryDir>

#include <TestSupport.h>
#include <UiService.h>
#include <WaveguideListFile.h>
#include <WaveguideSheet.h>
#include <gtest/gtest.h>

namespace {

// The waveguide list of the distance-to-fault dialog that the build writes beside the programs
// holds the shipped list's waveguides as the editor saves them.
TEST(DtfListsShipped, TheWaveguideEditorOpensAndSavesItUnchanged)
{
    const QString shipped = QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("wvguides.lst"));
    ui::ScriptedUi user;
    grid::GridModel cells;
    waveguide::WaveguideSheet sheet(cells);
    sheet.buildLayout();
    // The test takes -1 as success, for the loads and for the save.
    ASSERT_EQ(waveguide::LoadCableList(sheet, shipped), -1);

    grid::GridModel original;
    waveguide::WaveguideSheet originalSheet(original);
    originalSheet.buildLayout();
    ASSERT_EQ(
        waveguide::LoadCableList(originalSheet, QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst")),
        -1);
    // Row 0 and column 0 hold headers and row numbers, so the comparison starts at 1.
    for (int r = 1; r < original.rows(); ++r) {
        for (int c = 1; c < original.cols(); ++c)
            EXPECT_EQ(cells.textMatrix(r, c), original.textMatrix(r, c)) << r << "," << c;
    }

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.lst"));
    ASSERT_EQ(waveguide::SaveCableList(sheet, saved), -1);
    // Comparing bytes also catches changes in blanks, key order or line ends, which the cells
    // would not show.
    EXPECT_EQ(testsupport::fileBytes(saved), testsupport::fileBytes(shipped));
    EXPECT_TRUE(user.messages().isEmpty());
}

} // namespace
