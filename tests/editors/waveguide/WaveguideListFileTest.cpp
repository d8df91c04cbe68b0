/*
 * Checks how a sheet of waveguides is saved to a sectioned text list and loaded from one, without
 * an editor window. The fixture lays a sheet over a bare grid model, fills or reads the cells, and
 * compares file bytes, return values and the messages caught by the scripted user. Save and load
 * answer -1 on success and 0 on failure, and a failed save must leave the earlier file as it was.
 * The last tests hold the format to the shipped list and to the distance-to-fault reader.
 */
#include "WaveguideListFile.h"

#include "WaveguideFixture.h"

#include <QTemporaryDir>

#include <DtfListFiles.h>
#include <FullDisk.h>
#include <MessageBox.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace {

using waveguide::WaveguideSheet;

// Two waveguides as the editor writes them.
const QByteArray Golden = "[File Information]\r\n"
                          "FileType=Waveguide\r\n"
                          "[WR62]\r\n"
                          "DtfWgCutoffFreq= 9.486\r\n"
                          "dtfWgInsertionLoss= .2\r\n"
                          "Frequency=12.4-18\r\n"
                          "Description=Ku band\r\n"
                          "[WR112]\r\n"
                          "DtfWgCutoffFreq= 5.26\r\n"
                          "dtfWgInsertionLoss= .07\r\n"
                          "Frequency=7.05-10\r\n"
                          "Description=\r\n";

class WaveguideFile : public testing::Test
{
protected:
    void SetUp() override { sheet.buildLayout(); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Texts go in from column 1, since column 0 holds the row number; a list shorter than the
    // columns leaves the remaining cells untouched.
    void fill(int row, const QStringList& texts)
    {
        for (int c = 0; c < texts.size(); ++c)
            cells.setTextMatrix(row, c + 1, texts[c]);
    }

    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 1; c < cells.cols(); ++c)
            texts.append(cells.textMatrix(r, c));
        return texts;
    }

    // Goes through a real file, because the loader takes a path. The write is checked with EXPECT,
    // as an ASSERT cannot stand in a function that returns a value.
    qint16 load(const QByteArray& bytes)
    {
        EXPECT_TRUE(testsupport::writeFileBytes(path("in.lst"), bytes));
        return waveguide::LoadCableList(sheet, path("in.lst"));
    }

    QTemporaryDir dir;
    grid::GridModel cells;
    WaveguideSheet sheet {cells};
    ui::ScriptedUi user;
};

TEST_F(WaveguideFile, TwoRowsAreWrittenAsTypedInTwiceTheSameAndReadBack)
{
    fill(1, {"WR62", "9.486", "0.2", "12.4-18", "Ku band"});
    fill(2, {"WR112", "5.26", "0.07", "7.05-10", ""});
    ASSERT_EQ(waveguide::SaveCableList(sheet, path("a.lst")), -1);
    ASSERT_EQ(waveguide::SaveCableList(sheet, path("b.lst")), -1);
    // Numbers are written with a leading blank and no zero before the point, so 0.07 becomes "
    // .07"; an empty description still gets its line.
    EXPECT_EQ(testsupport::fileBytes(path("a.lst")), Golden);
    EXPECT_EQ(testsupport::fileBytes(path("b.lst")), Golden);

    grid::GridModel again;
    WaveguideSheet reread(again);
    reread.buildLayout();
    ASSERT_EQ(waveguide::LoadCableList(reread, path("a.lst")), -1);
    EXPECT_EQ(again.textMatrix(1, 1), "WR62");
    EXPECT_EQ(again.textMatrix(1, 2), "9.486");
    // Loading pads to three decimals: " .2" in the file comes back as 0.200, not as the 0.2 typed.
    EXPECT_EQ(again.textMatrix(1, 3), "0.200");
    EXPECT_EQ(again.textMatrix(1, 4), "12.4-18");
    EXPECT_EQ(again.textMatrix(2, 5), "");
    EXPECT_EQ(reread.List_Total(), 24);
    EXPECT_EQ(reread.label(), "Total  2 Waveguides") << "the two named of the 24 rows";
    EXPECT_TRUE(user.messages().isEmpty());
}

struct CountCase
{
    const char* name;
    int sections;
    int total;
    QString label;
};

class WaveguideFileCounts : public WaveguideFile, public testing::WithParamInterface<CountCase>
{
};

TEST_P(WaveguideFileCounts, TheListTotalIsTheEntriesReadAtLeast24AtMost175)
{
    const CountCase& c = GetParam();
    ASSERT_EQ(load(waveguideListOf(c.sections)), -1);
    EXPECT_EQ(sheet.List_Total(), c.total);
    EXPECT_EQ(sheet.label(), c.label);
    // The list stops at 175: with 200 sections the last row checked is 175, holding W175, and row
    // 176 must read as empty. With three sections the checks fall on rows 3 and 4, although the
    // total is 24.
    const int read = std::min(c.sections, 175);
    EXPECT_EQ(cells.textMatrix(read, 1), QStringLiteral("W%1").arg(read));
    EXPECT_EQ(cells.textMatrix(read, 2), "6.500");
    EXPECT_EQ(cells.textMatrix(read + 1, 1), "");
    EXPECT_EQ(cells.textMatrix(read, 0), QString::number(read));
}

INSTANTIATE_TEST_SUITE_P(WaveguideFile, WaveguideFileCounts,
    testing::Values(CountCase {"three", 3, 24, "Total  3 Waveguides"},
        CountCase {"thirty", 30, 30, "Total  30 Waveguides"},
        CountCase {"hundred_twenty", 120, 120, "Total  120 Waveguides"},
        CountCase {"two_hundred", 200, 175, "Total  175 Waveguides"}),
    [](const auto& info) { return std::string(info.param.name); });

using SafeSaveFullDisk = WaveguideFile;

TEST_F(SafeSaveFullDisk, WaveguideListKeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString kept = disk.filePath(QStringLiteral("old.lst"));
    // The old file has to be written before the disk is filled, or there would be no room for it.
    ASSERT_TRUE(testsupport::writeFileBytes(kept, Golden));
    ASSERT_TRUE(disk.fill());
    fill(1, {"WR90", "6.557"});

    EXPECT_EQ(waveguide::SaveCableList(sheet, kept), 0);
    EXPECT_EQ(testsupport::fileBytes(kept), Golden);
    // A single name in the folder shows that the failed save left no partial file beside the old
    // one.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("old.lst")});
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Error saving " + kept + "\r\nThe file could not be written.");
}

// A long number is read whole, a long text cut to its width.
TEST_F(WaveguideFile, AnySectionedTextLoadsMissingValuesStayEmptyAndLongTextsAreCut)
{
    const QByteArray list = "[File Information]\r\nFileType=COAX\r\n"
                            "[file information]\r\n"
                            "  [ WR 90 ]  \r\n"
                            "DtfWgCutoffFreq=12345678901234567890\r\n"
                            "dtfWgInsertionLoss=abc\r\nDescription="
        + QByteArray(300, 'd')
        + "\r\n"
          "[RG-58]\r\nPropagationVelocity= .66\r\n";
    // A FileType other than Waveguide does not stop the load.
    ASSERT_EQ(load(list), -1);
    // Its values are looked up in the first section of that name, the header.
    EXPECT_EQ(row(1), (QStringList {"file information", "", "", "", ""}));
    // Blanks inside the brackets belong to the name, those around them do not. The 20-digit
    // cut-off keeps 15 significant digits, text that is no number becomes 0.000, and the 300
    // letters are cut to 254.
    EXPECT_EQ(row(2), (QStringList {" WR 90 ", "12345678901234600000.000", "0.000", "", QString(254, u'd')}));
    // The section has none of the keys this list uses, so its cells stay empty instead of showing
    // 0.000.
    EXPECT_EQ(row(3), (QStringList {"RG-58", "", "", "", ""}));
    EXPECT_EQ(cells.row(), 1);
    EXPECT_EQ(cells.col(), 1);
}

TEST_F(WaveguideFile, AFileThatCannotBeReadSaysSo)
{
    EXPECT_EQ(waveguide::LoadCableList(sheet, path("missing.lst")), 0);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Error loading " + path("missing.lst"));
}

// Rows without a name are no waveguides; names are the sections as the cells hold them.
TEST_F(WaveguideFile, UnnamedRowsAreLeftOutAndNamesKeepTheirBrackets)
{
    fill(1, {"A", "1", "", "", ""});
    fill(2, {"   ", "2", "0.5"});
    fill(4, {"[x=y]", "3.5", " 0 . 2 5"});
    fill(5, {"two\nlines"});
    // Rows 2 and 3 have no name and drop out, though row 2 holds numbers. Blanks inside a number
    // vanish, so " 0 . 2 5" is written as .25, and a line break in a name becomes a blank, as it
    // would split the section line.
    ASSERT_EQ(waveguide::SaveCableList(sheet, path("gaps.lst")), -1);
    const QByteArray saved = testsupport::fileBytes(path("gaps.lst"));
    EXPECT_EQ(saved,
        "[File Information]\r\nFileType=Waveguide\r\n"
        "[A]\r\nDtfWgCutoffFreq= 1\r\ndtfWgInsertionLoss=\r\nFrequency=\r\nDescription=\r\n"
        "[[x=y]]\r\nDtfWgCutoffFreq= 3.5\r\ndtfWgInsertionLoss= .25\r\nFrequency=\r\nDescription=\r\n"
        "[two lines]\r\nDtfWgCutoffFreq=\r\ndtfWgInsertionLoss=\r\nFrequency=\r\nDescription=\r\n");
    // The gaps are not kept: the three saved sections fill rows 1 to 3, so what was typed in row 4
    // returns in row 2. Just the outer bracket pair is taken off its name.
    ASSERT_EQ(load(saved), -1);
    EXPECT_EQ(cells.textMatrix(2, 1), "[x=y]");
    EXPECT_EQ(cells.textMatrix(2, 3), "0.250");
    EXPECT_EQ(cells.textMatrix(3, 1), "two lines");
}

struct RefusalCase
{
    const char* name;
    QStringList row1;
    QStringList row2;
    QString reason;
};

class WaveguideFileRefusal : public WaveguideFile, public testing::WithParamInterface<RefusalCase>
{
};

// Names are compared without regard to case or trailing blanks, so "wr90 " in row 2 clashes with
// "WR90" in row 1, and the later row is the one named. The header's name is refused in other
// letter case too, since such a section would have its values looked up in the header.
TEST_P(WaveguideFileRefusal, NamesTheRowAndLeavesTheOldFileWhole)
{
    const RefusalCase& c = GetParam();
    EXPECT_TRUE(testsupport::writeFileBytes(path("old.lst"), Golden));
    fill(1, c.row1);
    fill(2, c.row2);
    EXPECT_EQ(waveguide::SaveCableList(sheet, path("old.lst")), 0);
    EXPECT_EQ(testsupport::fileBytes(path("old.lst")), Golden);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Error saving " + path("old.lst") + "\r\n" + c.reason);
    EXPECT_EQ(user.messages().first().icon, ui::vbCritical);
}

INSTANTIATE_TEST_SUITE_P(WaveguideFile, WaveguideFileRefusal,
    testing::Values(RefusalCase {"same_name_other_case", {"WR90", "6.557"}, {"wr90 ", "7"},
                        "Row 2, Waveguide Name: the same name as row 1."},
        RefusalCase {"header_name", {"file information"}, {},
            "Row 1, Waveguide Name: \"File Information\" is the name of the file's header."},
        RefusalCase {
            "loss_no_number", {"A", "1", "0.1"}, {"B", "2", "0.1x"}, "Row 2, WG Loss(dB/m): not a number."},
        RefusalCase {"cutoff_no_number", {"A", "1..2"}, {}, "Row 1, WG Cutoff Freq.(GHz): not a number."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveguideFile, TheShippedListLoadsAndSavesUnchanged)
{
    const QString shipped = QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst");
    ASSERT_EQ(waveguide::LoadCableList(sheet, shipped), -1);
    EXPECT_EQ(cells.textMatrix(7, 1), "WR90");
    EXPECT_EQ(cells.textMatrix(7, 2), "6.557");
    ASSERT_EQ(waveguide::SaveCableList(sheet, path("again.lst")), -1);
    EXPECT_EQ(testsupport::fileBytes(path("again.lst")), testsupport::fileBytes(shipped));
}

// The distance-to-fault dialog lists every section but the header and reads the chosen one's
// cut-off (GHz) and loss (dB/m).
TEST_F(WaveguideFile, TheDistanceToFaultDialogReadsTheSavedList)
{
    fill(1, {"WR62", "9.486", "0.2"});
    fill(3, {"WR112", "5.26", "0.07"});
    // Row 2 is empty, so the two names must come back next to each other. The keys passed below
    // are the ones the saver writes; the dialog's reader finds its values by them.
    ASSERT_EQ(waveguide::SaveCableList(sheet, path("wvguides.lst")), -1);
    EXPECT_EQ(dtflists::readEntries(path("wvguides.lst")), (QStringList {"WR62", "WR112"}));
    EXPECT_DOUBLE_EQ(dtflists::entryValue(path("wvguides.lst"), "WR62", "DtfWgCutoffFreq"), 9.486);
    EXPECT_DOUBLE_EQ(dtflists::entryValue(path("wvguides.lst"), "WR62", "dtfWgInsertionLoss"), 0.2);
    EXPECT_DOUBLE_EQ(dtflists::entryValue(path("wvguides.lst"), "WR112", "DtfWgCutoffFreq"), 5.26);
    EXPECT_DOUBLE_EQ(dtflists::entryValue(path("wvguides.lst"), "WR112", "dtfWgInsertionLoss"), 0.07);
}

} // namespace
