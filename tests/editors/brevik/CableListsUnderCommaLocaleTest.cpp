/*
 * Works the cable editor's window under a locale with a decimal comma and checks that cells show
 * and take commas while the saved files keep points. A test opens a list through the frame, types
 * into cells or marks the document as changed, saves through the menu and then compares the bytes
 * of the file. The shipped lists are opened as copies, so a save does not touch the originals. The
 * last test switches between locales, because a comma counts as a decimal sign in one of them and
 * not in the other.
 */
#include "BrevikFixture.h"

#include <QDir>
#include <QFile>

#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleScope;

// The cable editor with a list of its own, typed into as a user types.
class CableGridTyping : public BrevikFrame
{
protected:
    // A copy of a shipped list, opened through the frame as File > Open opens it.
    void openCopyOf(const QString& shipped)
    {
        // Kept in a member because the tests read the file at this path again after the save.
        copied_ = path(QFileInfo(shipped).fileName());
        ASSERT_TRUE(QFile::copy(shipped, copied_));
        start();
        frame->Open_List_File(copied_);
        ASSERT_EQ(active()->path(), copied_);
    }

    // Types into a cell as the user does: the first key opens the cell's editor, Enter ends it.
    void typeIntoCell(int row, int col, const QString& typed)
    {
        editortests::typeIntoCell(active()->grid(), row, col, typed);
    }

    QString copied_;
};

// The cable editor under a locale that writes "," for the decimal point.
class FilesUnderCommaLocale : public CableGridTyping
{
protected:
    // As a fixture member it is in force before the test body opens the window and loads a list,
    // so the cells are filled under it too.
    LocaleScope german_ {"de_DE"};
};

// Every cable list the suite ships: the editor's default lists and those of the
// distance-to-fault dialog beside the programs.
QStringList shippedCableLists()
{
    QStringList lists;
    for (const char* name : {"AllFreqCable.lst", "CABLES-R4x0H.LST"})
        lists << QStringLiteral(BREVIK_LISTS_DIR "/") + QLatin1String(name);
    for (const char* name :
        {"cables1000Mhz.lst", "cables2000Mhz.lst", "cables2500Mhz.lst", "cables6000Mhz.lst"})
        lists << QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QLatin1String(name));
    return lists;
}

class ShippedCableList : public FilesUnderCommaLocale, public testing::WithParamInterface<QString>
{
};

TEST_P(ShippedCableList, OpensAndSavesByteForByte)
{
    openCopyOf(GetParam());
    // Set by hand because nothing was typed: the save has to go through a full write, and any
    // difference in the bytes then comes from loading and saving alone.
    frame->documentSlots().state(1).Modified = true;
    triggerMenu("mnuFileSave");
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
    EXPECT_EQ(
        testsupport::fileBytes(copied_).toStdString(), testsupport::fileBytes(GetParam()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(FilesUnderCommaLocale, ShippedCableList, testing::ValuesIn(shippedCableLists()),
    [](const testing::TestParamInfo<QString>& info) {
        // GoogleTest allows letters, digits and underscores in these names, so "CABLES-R4x0H.LST"
        // becomes "CABLES_R4x0H".
        return QFileInfo(info.param).completeBaseName().replace(u'-', u'_').toStdString();
    });

TEST_F(FilesUnderCommaLocale, ARowShowsEveryNumberWithACommaAndTypedCommasAreWrittenAsPoints)
{
    openCopyOf(QStringLiteral(BREVIK_LISTS_DIR "/AllFreqCable.lst"));
    const grid::GridModel& cells = active()->sheet().cells();
    // Velocity, loss 1, loss 2 and loss 3 of the first cable, however the file keeps them.
    EXPECT_EQ(cells.textMatrix(1, 2), "0,820");
    EXPECT_EQ(cells.textMatrix(1, 4), "0,22");
    EXPECT_EQ(cells.textMatrix(1, 6), "0,32");
    EXPECT_EQ(cells.textMatrix(1, 8), "0,360");
    // Taken before the typing below, so the picture shows the list as it was loaded.
    EXPECT_TRUE(
        frame->grab().save(QDir(testsupport::artifactsDir()).filePath("cable-list-comma-locale.png")));

    // Row 1 gets numbers in both forms, two with the comma and one with the point. Row 2 gets a
    // loss that merely begins with a number; a loss may be free text, which the save writes as it
    // stands.
    typeIntoCell(1, 2, QStringLiteral("0,75"));
    typeIntoCell(1, 4, QStringLiteral("0,25"));
    typeIntoCell(1, 8, QStringLiteral("0.5"));
    typeIntoCell(2, 6, QStringLiteral("1,5 at 20 C"));
    // The cell keeps the comma as typed, so the change to a point happens in the save.
    ASSERT_EQ(cells.textMatrix(1, 2), "0,75");
    triggerMenu("mnuFileSave");

    const QByteArray saved = testsupport::fileBytes(copied_);
    EXPECT_TRUE(saved.contains("[Coax 50-3 Foam]\r\nPropagationVelocity= .75\r\n"))
        << saved.left(300).toStdString();
    EXPECT_TRUE(saved.contains("Insert. Loss 1 (dB/m)=0.25\r\n"));
    EXPECT_TRUE(saved.contains("Insert. Loss 3 (dB/m)=0.5\r\n"));
    EXPECT_TRUE(saved.contains("Insert. Loss 2 (dB/m)=1,5 at 20 C\r\n")) << "a text that is no number stays";
    // Looks for a comma after a zero and not for commas as such, because "1,5 at 20 C" is in the
    // file on purpose.
    EXPECT_FALSE(saved.contains("0,")) << "no number of the file has a comma";
}

TEST_F(FilesUnderCommaLocale, ACommaThatAnOlderBuildWroteIsReadAsTheReaderReadsItAndWrittenBackWithAPoint)
{
    const QString older = path("older.lst");
    // The first and third losses have a comma and the second has a point, so one file holds both
    // forms.
    ASSERT_TRUE(testsupport::writeFileBytes(older,
        "[File Information]\r\nFileType=COAX\r\n[LDF4]\r\nPropagationVelocity= .88\r\nFreq 1 (MHz)= 1000\r\n"
        "Insert. Loss 1 (dB/m)=0,22\r\nFreq 2 (MHz)=2000\r\nInsert. Loss 2 (dB/m)=0.32\r\nFreq 3 "
        "(MHz)=2500\r\n"
        "Insert. Loss 3 (dB/m)=0,360\r\n"));
    start();
    frame->Open_List_File(older);
    const grid::GridModel& cells = active()->sheet().cells();
    // In the grid "0,22" from the file's comma and "0,32" from its point look alike. The saved
    // bytes below show that both were treated as numbers.
    EXPECT_EQ(cells.textMatrix(1, 4), "0,22");
    EXPECT_EQ(cells.textMatrix(1, 6), "0,32");
    EXPECT_EQ(cells.textMatrix(1, 8), "0,360") << "kept as the text it is";
    frame->documentSlots().state(1).Modified = true;
    triggerMenu("mnuFileSave");
    const QByteArray saved = testsupport::fileBytes(older);
    EXPECT_TRUE(saved.contains("Insert. Loss 1 (dB/m)=0.22\r\n")) << saved.toStdString();
    // The trailing zero stays: "0,360" becomes "0.360" and not "0.36".
    EXPECT_TRUE(saved.contains("Insert. Loss 3 (dB/m)=0.360\r\n"));
}

using TypedNumbersEitherForm = CableGridTyping;

TEST_F(TypedNumbersEitherForm, AVelocityCellTakesTheUsersFormAndThePointForm)
{
    struct Case
    {
        const char* locale;
        const char* typed;
        bool taken;
    };
    // The point form is taken under both locales and the comma form under the German one alone.
    // Two commas make no number even there.
    const Case table[] = {
        {"de_DE", "0,7", true},
        {"de_DE", "0.7", true},
        {"C", "0.7", true},
        {"C", "0,7", false},
        {"de_DE", "0,7,1", false},
    };
    start();
    int n = 0;
    for (const Case& c : table) {
        // Ends with the pass, so a list is opened, typed into and saved under its own case's
        // locale, while the frame started above serves all the cases.
        const LocaleScope locale(c.locale);
        // A new file name for each case lets the check on the active path prove that this list,
        // and not the one of the pass before, is in front.
        const QString list = writeList(QStringLiteral("typed%1.lst").arg(++n), {QStringLiteral("LDF4")});
        frame->Open_List_File(list);
        ASSERT_EQ(active()->path(), list);
        // Messages add up over the passes, so a case compares with the count taken just before its
        // typing.
        const qsizetype before = user.messages().size();
        typeIntoCell(1, 2, QString::fromLatin1(c.typed));
        triggerMenu("mnuFileSave");
        const std::string what = std::string(c.locale) + " " + c.typed;
        const QByteArray saved = testsupport::fileBytes(list);
        if (c.taken) {
            EXPECT_EQ(user.messages().size(), before) << what;
            EXPECT_TRUE(saved.contains("PropagationVelocity= .7\r\n")) << what;
        } else {
            // The cell refuses the text and keeps its number.
            ASSERT_EQ(user.messages().size(), before + 1) << what;
            // The message starts with the column's heading, which is read from row 0 of the grid.
            EXPECT_EQ(
                user.messages().last().text, active()->sheet().cells().textMatrix(0, 2) + ": not a number.")
                << what;
            // The list was written with a velocity of .8, and the save after the refusal must
            // write that again, not the rejected text or an empty value.
            EXPECT_TRUE(saved.contains("PropagationVelocity= .8\r\n")) << what << ": the number it held";
        }
    }
}

} // namespace
