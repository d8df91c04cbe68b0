/*
 * Loads each of four cable lists from the bin folder into a sheet, checks the layout and a few
 * rows, then saves the sheet to a temporary file and compares the two files byte by byte.
 */
#include <QDir>
#include <QTemporaryDir>

#include <CableListFile.h>
#include <CableSheet.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace {

// The cable lists of the distance-to-fault dialog that the build writes beside the programs.
class DtfListsShipped : public testing::TestWithParam<const char*>
{
};

TEST_P(DtfListsShipped, TheCableEditorOpensAndSavesEachUnchanged)
{
    const QString shipped = QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QLatin1String(GetParam()));
    ui::ScriptedUi user;
    grid::GridModel cells;
    brevik::CableSheet sheet(cells);
    sheet.buildLayout(brevik::ListLayout::Old);
    // Load and save both report success as -1, so a plain truth test would not do here.
    ASSERT_EQ(brevik::LoadCableList(sheet, shipped), -1);
    EXPECT_EQ(sheet.layout(), brevik::ListLayout::Old) << "the layout the dialog reads";
    EXPECT_EQ(cells.textMatrix(1, 1), QStringLiteral("Coax 50-3 Foam"));
    EXPECT_EQ(cells.textMatrix(12, 1), QStringLiteral("Coax 75-6 Foam"));
    // Row 12 is the last one filled; text in row 13 would mean that the list had grown.
    EXPECT_TRUE(cells.textMatrix(13, 1).isEmpty());

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.lst"));
    ASSERT_EQ(brevik::SaveCableList(sheet, saved), -1);
    EXPECT_EQ(testsupport::fileBytes(saved), testsupport::fileBytes(shipped));
    EXPECT_TRUE(user.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, DtfListsShipped,
    testing::Values("cables1000Mhz.lst", "cables2000Mhz.lst", "cables2500Mhz.lst", "cables6000Mhz.lst"));

} // namespace
