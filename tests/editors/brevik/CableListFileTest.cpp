/*
 * Checks how a cable grid is written to a list file and read back, in the current layout with
 * three pairs of frequency and loss per cable and in the old one with a single pair. A test lays
 * out a sheet, fills its cells or loads a file, and then compares file bytes, cells, counts or the
 * messages the scripted user received. Saving and loading return -1 on success and 0 when the file
 * was refused, not written or not read. A load may switch the sheet to the other layout and sets a
 * global family number, so the fixture resets the globals before each test.
 */
#include "CableListFile.h"

#include "CableGlobals.h"

#include <QTemporaryDir>

#include <FullDisk.h>
#include <IniFile.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace {

using brevik::CableSheet;
using brevik::ListLayout;

// The current list of two cables and the old one of two, as the editor writes them.
const QByteArray CurrentGolden = "[File Information]\r\n"
                                 "FileType=COAX\r\n"
                                 "[LDF4]\r\n"
                                 "PropagationVelocity= .88\r\n"
                                 "Freq 1 (MHz)= 1500\r\n"
                                 "Insert. Loss 1 (dB/m)=0.05\r\n"
                                 "Freq 2 (MHz)=2000\r\n"
                                 "Insert. Loss 2 (dB/m)=0.06\r\n"
                                 "Freq 3 (MHz)=2500\r\n"
                                 "Insert. Loss 3 (dB/m)=0.07\r\n"
                                 "Description=\r\n"
                                 "[RG-58]\r\n"
                                 "PropagationVelocity= .66\r\n"
                                 "Freq 1 (MHz)= 1000\r\n"
                                 "Insert. Loss 1 (dB/m)=0.5\r\n"
                                 "Freq 2 (MHz)=\r\n"
                                 "Insert. Loss 2 (dB/m)=\r\n"
                                 "Freq 3 (MHz)=\r\n"
                                 "Insert. Loss 3 (dB/m)=\r\n"
                                 "Description=\r\n";
// An old list has one loss and one frequency per cable. The second cable has a quote in its
// section name and leaves two values empty, whose keys are written all the same. Several tests
// also use these bytes as the earlier contents that a refused or failed save must leave alone.
const QByteArray OldGolden = "[File Information]\r\n"
                             "FileType=COAX\r\n"
                             "[RG-8]\r\n"
                             "PropagationVelocity= .66\r\n"
                             "InsertionLoss= .1\r\n"
                             "Frequency=1000\r\n"
                             "Description=Generic coax\r\n"
                             "[Heliax 1/2\"]\r\n"
                             "PropagationVelocity= .88\r\n"
                             "InsertionLoss= 1.25\r\n"
                             "Frequency=\r\n"
                             "Description=\r\n";

// A list of count cables in either layout, named "C1", "C2", ...
QByteArray listOf(int count, bool old)
{
    QByteArray list = "[File Information]\r\nFileType=COAX\r\n";
    for (int i = 1; i <= count; ++i) {
        list += "[C" + QByteArray::number(i) + "]\r\nPropagationVelocity= .8\r\n";
        // A current cable gets just its first frequency here, so its other keys are absent from
        // the file. An old cable gets a loss other than zero, because a zero there would make the
        // load take the list for a current one.
        list += old ? "InsertionLoss= .2\r\nFrequency=900\r\nDescription=d\r\n" : "Freq 1 (MHz)= 1000\r\n";
    }
    return list;
}

class CableListFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // These globals outlive a test. A load sets the family to 23 for a current list, and a
        // value left over from an earlier test could pass for the result of this one.
        brevik::Instrument_Family = 0;
        brevik::Convert_Mode = 0;
    }

    // Reset here as well, because a failed ASSERT leaves a test body before the line that would
    // switch the mode off.
    void TearDown() override { brevik::Convert_Mode = 0; }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void fill(int row, const QStringList& texts)
    {
        // The first text is the cable's name and lands in column 1; column 0 is left alone.
        // Columns beyond the given texts keep what they held.
        for (int c = 0; c < texts.size(); ++c)
            cells.setTextMatrix(row, c + 1, texts[c]);
    }

    QStringList row(int r) const
    {
        // Starts at column 1 as fill() does, so index 0 is the name and index 1 the velocity.
        QStringList texts;
        for (int c = 1; c < cells.cols(); ++c)
            texts.append(cells.textMatrix(r, c));
        return texts;
    }

    // A new window's sheet in the given layout, as the document window builds it.
    void newSheet(ListLayout layout) { sheet.buildLayout(layout); }

    qint16 load(const QByteArray& bytes)
    {
        // This is an EXPECT because the ASSERT macros return without a value and do not compile in
        // a function that returns one.
        EXPECT_TRUE(testsupport::writeFileBytes(path("in.lst"), bytes));
        return brevik::LoadCableList(sheet, path("in.lst"));
    }

    QTemporaryDir dir;
    grid::GridModel cells;
    // Constructed from cells, which must therefore stay declared above it.
    CableSheet sheet {cells};
    // Collects the messages shown and gives the answers queued by a test, so that no test waits at
    // a message box.
    ui::ScriptedUi user;
};

// The file has its own number form, whatever was typed: velocities "0.88" and ".66" are both
// written with a space and no zero before the point, while losses keep their zero. The first
// frequency also gets a space, the second and third do not.
TEST_F(CableListFile, CurrentListIsWrittenAsTypedInTwiceTheSameAndReadBack)
{
    newSheet(ListLayout::Current);
    fill(1, {"LDF4", "0.88", "1500", "0.05", "2000", "0.06", "2500", "0.07"});
    fill(2, {"RG-58", ".66", "1000", "0.5"});

    ASSERT_EQ(brevik::SaveCableList(sheet, path("a.lst")), -1);
    ASSERT_EQ(brevik::SaveCableList(sheet, path("b.lst")), -1);
    EXPECT_EQ(testsupport::fileBytes(path("a.lst")), CurrentGolden);
    EXPECT_EQ(testsupport::fileBytes(path("b.lst")), CurrentGolden);
    EXPECT_EQ(sheet.NumCables(), 125) << "a save leaves the count that sized the grid";

    grid::GridModel other;
    // Reading into a second grid makes sure that the cells come from the file and not from what
    // was typed above.
    CableSheet reread(other);
    reread.buildLayout(ListLayout::Current);
    ASSERT_EQ(brevik::LoadCableList(reread, path("a.lst")), -1);
    EXPECT_EQ(other.textMatrix(1, 1), "LDF4");
    EXPECT_EQ(other.textMatrix(1, 2), "0.880");
    EXPECT_EQ(other.textMatrix(1, 3), "1500");
    EXPECT_EQ(other.textMatrix(1, 4), "0.05");
    EXPECT_EQ(other.textMatrix(1, 5), "2000");
    // The file says 0.07 and the cell shows three decimals, as the velocity does, whereas the
    // first loss above keeps its two.
    EXPECT_EQ(other.textMatrix(1, 8), "0.070");
    EXPECT_EQ(other.textMatrix(2, 5), "") << "an empty frequency stays empty";
    EXPECT_EQ(other.textMatrix(2, 6), "") << "a missing loss shows empty";
    EXPECT_EQ(brevik::Instrument_Family, 23);
    EXPECT_TRUE(user.messages().isEmpty());
}

TEST_F(CableListFile, OldListIsWrittenAsTypedInTwiceTheSameAndReadBack)
{
    newSheet(ListLayout::Old);
    fill(1, {"RG-8", "0.66", "0.1", "1000", "Generic coax"});
    fill(2, {"Heliax 1/2\"", "0.880", "1.25"});
    sheet.setNumCables(2);

    ASSERT_EQ(brevik::SaveCableList(sheet, path("a.lst")), -1);
    ASSERT_EQ(brevik::SaveCableList(sheet, path("a2.lst")), -1);
    EXPECT_EQ(testsupport::fileBytes(path("a.lst")), OldGolden);
    EXPECT_EQ(testsupport::fileBytes(path("a2.lst")), OldGolden);

    grid::GridModel other;
    CableSheet reread(other);
    // Starts in the current layout on purpose: the load has to recognise the old list and rebuild
    // the grid with fewer columns, 49 cable rows and the header row.
    reread.buildLayout(ListLayout::Current);
    ASSERT_EQ(brevik::LoadCableList(reread, path("a.lst")), -1);
    EXPECT_EQ(other.cols(), brevik::OldColumns);
    EXPECT_EQ(other.rows(), 50);
    EXPECT_EQ(reread.NumCables(), 49);
    EXPECT_EQ(reread.label(), "Total  2 Cables") << "the two named of the 49 rows";
    EXPECT_EQ(other.textMatrix(0, 3), "Insert. Loss(dB/m)");
    EXPECT_EQ(other.textMatrix(1, 3), "0.100");
    EXPECT_EQ(other.textMatrix(1, 5), "Generic coax");
    EXPECT_EQ(brevik::Instrument_Family, 0);
}

TEST_F(CableListFile, EachSheetWritesItsOwnLayoutWhateverTheFamily)
{
    newSheet(ListLayout::Old);
    fill(1, {"RG-8", "0.66", "0.1", "1000", "Generic coax"});
    // This is the family that loading a current list leaves behind, set here against the sheet's
    // own layout. If the save went by the global, an old list would be written with the wrong
    // keys.
    brevik::Instrument_Family = 23;
    ASSERT_EQ(brevik::SaveCableList(sheet, path("old.lst")), -1);
    EXPECT_TRUE(testsupport::fileBytes(path("old.lst")).contains("InsertionLoss= .1\r\n"));
    EXPECT_FALSE(testsupport::fileBytes(path("old.lst")).contains("Freq 1"));
}

// The number of cables follows the file, while the grid keeps the 126 rows it was laid out with,
// header included. The cursor ends in the first cable's name cell.
TEST_F(CableListFile, ThirtyCurrentCablesGiveThirtyRowsAndTheFilesLabel)
{
    newSheet(ListLayout::Current);
    ASSERT_EQ(load(listOf(30, false)), -1);
    EXPECT_EQ(sheet.NumCables(), 30);
    EXPECT_EQ(sheet.label(), "Total  30 Cables");
    EXPECT_EQ(cells.rows(), 126) << "the window's rows stay";
    EXPECT_EQ(cells.textMatrix(30, 1), "C30");
    EXPECT_EQ(cells.row(), 1);
    EXPECT_EQ(cells.col(), 1);
}

// The count does not fall below 24 for a current list: ten cables give 24, thirty give 30. The
// label goes by the cables in the file instead.
TEST_F(CableListFile, TenCurrentCablesShowAtLeast24Rows)
{
    newSheet(ListLayout::Current);
    ASSERT_EQ(load(listOf(10, false)), -1);
    EXPECT_EQ(sheet.NumCables(), 24);
    EXPECT_EQ(sheet.label(), "Total  10 Cables") << "the rows beyond the ten are room to type";
}

// The old layout has 49 cable rows, so C50 to C60 are left out. The load still returns -1, so a
// caller cannot tell from the result that the list was cut.
TEST_F(CableListFile, AnOldListOverFortyNineCablesShowsTheFirst49AndSaysSo)
{
    newSheet(ListLayout::Current);
    ASSERT_EQ(load(listOf(60, true)), -1);
    EXPECT_EQ(sheet.NumCables(), 49);
    EXPECT_EQ(cells.rows(), 50);
    EXPECT_EQ(cells.textMatrix(49, 1), "C49");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text,
        "Only the first 49 cables of " + path("in.lst") + " are shown; saving keeps only these.");
    EXPECT_EQ(user.messages().first().icon, ui::vbInformation);
}

// Unlike the old layout, the current one grows beyond its first 126 rows, up to 1000 cables and
// the header row. Of these 1003 sections the last three are dropped.
TEST_F(CableListFile, MoreThanAThousandSectionsLoadTheFirstThousandAndSaySo)
{
    newSheet(ListLayout::Current);
    ASSERT_EQ(load(listOf(1003, false)), -1);
    EXPECT_EQ(sheet.NumCables(), 1000);
    EXPECT_EQ(cells.rows(), 1001);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages().first().text.startsWith("Only the first 1000 cables of "));
}

// The layout is chosen for the file as a whole: a zero loss in the second cable turns the first
// one into a current cable too.
TEST_F(CableListFile, OneZeroInsertionLossMakesTheListCurrent)
{
    QByteArray list = listOf(3, true);
    // The section line is part of the replaced text, so C2 alone changes and its neighbours keep
    // their loss of .2.
    list.replace("[C2]\r\nPropagationVelocity= .8\r\nInsertionLoss= .2",
        "[C2]\r\nPropagationVelocity= .8\r\nInsertionLoss=0");
    newSheet(ListLayout::Old);
    ASSERT_EQ(load(list), -1);
    EXPECT_EQ(cells.cols(), brevik::CurrentColumns);
    EXPECT_EQ(cells.textMatrix(0, 3), "Freq 1 (MHz)");
    // Index 2 and 3 are the first frequency and its loss, since row() begins with the name in
    // column 1.
    EXPECT_EQ(row(1).mid(2, 2), (QStringList {"", ""})) << "the current keys, which the file lacks";
    EXPECT_EQ(brevik::Instrument_Family, 23);
}

TEST_F(CableListFile, ConversionCopiesTheOldPointIntoAllThreePairs)
{
    // The mode has to be set before the load, because that is where an old list is turned into a
    // current one.
    brevik::Convert_Mode = 1;
    newSheet(ListLayout::Current);
    ASSERT_EQ(load(listOf(2, true)), -1);
    // The old cable's 900 and .2 fill each pair, between the velocity and the description.
    EXPECT_EQ(row(1), (QStringList {"C1", "0.800", "900", "0.200", "900", "0.200", "900", "0.200", "d"}));
    EXPECT_EQ(brevik::Instrument_Family, 23);

    // With the mode off again, the save shows that the sheet itself has become a current one and
    // no longer depends on the global.
    brevik::Convert_Mode = 0;
    ASSERT_EQ(brevik::SaveCableList(sheet, path("converted.lst")), -1);
    EXPECT_TRUE(testsupport::fileBytes(path("converted.lst"))
                    .contains("[C1]\r\nPropagationVelocity= .8\r\nFreq 1 (MHz)= 900\r\n"));
}

TEST_F(CableListFile, TheShippedDefaultListsAreCurrentListsThatSaveUnchanged)
{
    for (const char* name : {"AllFreqCable.lst", "CABLES-R4x0H.LST"}) {
        const QString shipped = QStringLiteral(BREVIK_LISTS_DIR "/") + QString::fromLatin1(name);
        // One sheet serves both files, so it is laid out anew before each load.
        newSheet(ListLayout::Current);
        ASSERT_EQ(brevik::LoadCableList(sheet, shipped), -1) << name;
        EXPECT_EQ(sheet.layout(), ListLayout::Current) << name;
        EXPECT_EQ(cells.textMatrix(1, 1), "Coax 50-3 Foam") << name;
        // Widens the count to every row below the header, so that the empty rows after the last
        // cable are in range too and must add nothing to the file.
        sheet.setNumCables(qint16(cells.rows() - 1));
        ASSERT_EQ(brevik::SaveCableList(sheet, path("resaved.lst")), -1) << name;
        EXPECT_EQ(testsupport::fileBytes(path("resaved.lst")).toStdString(),
            testsupport::fileBytes(shipped).toStdString())
            << name;
    }
}

TEST_F(CableListFile, AFileThatCannotBeReadSaysSo)
{
    newSheet(ListLayout::Current);
    // Nothing was written under this name in the new temporary folder, so the load fails on
    // opening and must return 0.
    EXPECT_EQ(brevik::LoadCableList(sheet, path("missing.lst")), 0);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Error loading " + path("missing.lst"));
}

// The rows go into the grid from row 1 down, and the reason is the second line of the message,
// below the one that names the file.
struct RefusalCase
{
    const char* name;
    QList<QStringList> rows;
    QString reason;
};

class CableListRefusal : public CableListFile, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(CableListRefusal, NamesTheCellAndLeavesTheOldFileWhole)
{
    // A complete list already stands at the target. In the case with the bad velocity row 1 is
    // valid and row 2 is not, so a save that checked while writing would have damaged this file
    // before it stopped.
    ASSERT_TRUE(testsupport::writeFileBytes(path("kept.lst"), OldGolden));
    newSheet(ListLayout::Current);
    for (int r = 0; r < GetParam().rows.size(); ++r)
        fill(r + 1, GetParam().rows[r]);

    EXPECT_EQ(brevik::SaveCableList(sheet, path("kept.lst")), 0);
    EXPECT_EQ(testsupport::fileBytes(path("kept.lst")), OldGolden);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Error saving " + path("kept.lst") + "\r\n" + GetParam().reason);
    EXPECT_EQ(user.messages().first().icon, ui::vbCritical);
}

// A text that merely begins with a number, such as "1 GHz", is refused. Names are compared without
// regard to case: "rg-58" in row 3 repeats "RG-58" in row 1, and "file information" would be taken
// for the header section.
INSTANTIATE_TEST_SUITE_P(Cases, CableListRefusal,
    testing::Values(RefusalCase {"VelocityNoNumber", {{"A", "0.8", "1000"}, {"B", "fast"}},
                        "Row 2, Prop. Vel.: not a number."},
        RefusalCase {"FrequencyNoNumber", {{"A", "0.8", "1 GHz"}}, "Row 1, Freq 1 (MHz): not a number."},
        RefusalCase {"SameNameButCase", {{"RG-58", "0.8"}, {"LDF4"}, {"rg-58"}},
            "Row 3, Cable Name: the same name as row 1."},
        RefusalCase {"HeaderName", {{"file information", "0.8"}},
            "Row 1, Cable Name: \"File Information\" is the name of the file's header."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

using SafeSaveFullDisk = CableListFile;

TEST_F(SafeSaveFullDisk, CableListKeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    // Stops here with the reason if the small disk could not be set up, since the rest would prove
    // nothing.
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString kept = disk.filePath(QStringLiteral("kept.lst"));
    ASSERT_TRUE(testsupport::writeFileBytes(kept, OldGolden));
    // Filled after kept.lst is on the disk, because that write needs room. The row typed below is
    // valid, so the save gets past its checks and fails in the writing.
    ASSERT_TRUE(disk.fill());
    newSheet(ListLayout::Current);
    fill(1, {"LDF4", "0.88", "1500", "0.05"});

    EXPECT_EQ(brevik::SaveCableList(sheet, kept), 0);
    EXPECT_EQ(testsupport::fileBytes(kept), OldGolden);
    // A failed save must not leave a partly written second file beside the earlier one.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("kept.lst")});
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Error saving " + kept + "\r\nThe file could not be written.");
}

TEST_F(CableListFile, NamedRowsBelowAGapAreDroppedOnlyWhenTheUserAgrees)
{
    ASSERT_TRUE(testsupport::writeFileBytes(path("gap.lst"), OldGolden));
    newSheet(ListLayout::Current);
    fill(1, {"A", "0.8"});
    // Row 2 stays without a name, so the list ends after A, and C in row 3 would be lost without a
    // word.
    fill(3, {"C", "0.8"});
    const QString question = "Rows below row 2 are not saved: the list ends at the first row without a name.";

    // Cancel gives 0 like a failed save and leaves both the file and the count as they were.
    user.queueAnswer(ui::vbCancel);
    EXPECT_EQ(brevik::SaveCableList(sheet, path("gap.lst")), 0);
    EXPECT_EQ(testsupport::fileBytes(path("gap.lst")), OldGolden);
    EXPECT_EQ(sheet.NumCables(), 125);

    user.queueAnswer(ui::vbOK);
    EXPECT_EQ(brevik::SaveCableList(sheet, path("gap.lst")), -1);
    ASSERT_EQ(user.messages().size(), 2);
    // Both saves ask, so index 1 is the question that was answered with OK.
    EXPECT_EQ(user.messages().at(1).text, question);
    EXPECT_EQ(user.messages().at(1).buttons, ui::vbOKCancel);
    EXPECT_TRUE(testsupport::fileBytes(path("gap.lst")).contains("[A]"));
    EXPECT_FALSE(testsupport::fileBytes(path("gap.lst")).contains("[C]"));
    EXPECT_EQ(sheet.NumCables(), 125);
}

TEST_F(CableListFile, AFirstRowWithoutANameWritesTheHeaderAlone)
{
    newSheet(ListLayout::Current);
    // An empty list is a valid one: the save succeeds and replaces the cables with nothing but the
    // header section.
    ASSERT_EQ(brevik::SaveCableList(sheet, path("empty.lst")), -1);
    EXPECT_EQ(testsupport::fileBytes(path("empty.lst")), "[File Information]\r\nFileType=COAX\r\n");
    EXPECT_EQ(sheet.NumCables(), 125);
}

// The distance-to-fault dialog reads a list's cables by name with the profile rules and takes
// the leading numbers of "PropagationVelocity" and "InsertionLoss".
TEST_F(CableListFile, BothLayoutsReadBackAsTheDistanceToFaultDialogReadsThem)
{
    ASSERT_TRUE(testsupport::writeFileBytes(path("current.lst"), CurrentGolden));
    ASSERT_TRUE(testsupport::writeFileBytes(path("old.lst"), OldGolden));
    // text::val() takes the number a text begins with, so " .88" gives 0.88, and the empty text of
    // an absent key gives 0.
    const auto dtfValue = [](const QString& file, const QString& cable, const QString& key) {
        return text::val(ini::readString(file, cable, key));
    };
    const QByteArray current = testsupport::fileBytes(path("current.lst"));
    // The header section is not among the names, so a reader does not offer it as a cable.
    EXPECT_EQ(ini::listEntryNames(current), (QStringList {"LDF4", "RG-58"}));
    EXPECT_DOUBLE_EQ(dtfValue(path("current.lst"), "LDF4", "PropagationVelocity"), 0.88);
    EXPECT_EQ(dtfValue(path("current.lst"), "LDF4", "InsertionLoss"), 0)
        << "no such key in the current layout";
    // The eight keys are the velocity, three pairs and the description. Five of them are empty for
    // this cable and still count as keys.
    EXPECT_EQ(ini::IniFile::fromBytes(current).keys(u"RG-58").size(), 8);

    EXPECT_EQ(
        ini::listEntryNames(testsupport::fileBytes(path("old.lst"))), (QStringList {"RG-8", "Heliax 1/2\""}));
    EXPECT_DOUBLE_EQ(dtfValue(path("old.lst"), "Heliax 1/2\"", "PropagationVelocity"), 0.88);
    EXPECT_DOUBLE_EQ(dtfValue(path("old.lst"), "Heliax 1/2\"", "InsertionLoss"), 1.25);
}

} // namespace
