/*
 * Checks that saving a waveguide list writes every named row, including one typed far below the
 * row count taken from the loaded file. SetUp writes and opens a three-entry list; the tests type
 * further rows through the grid, save or close through the menu and read the file's bytes back.
 * Answers for the scripted user are queued before the menu command that asks. Each test runs once
 * per locale: the cells take the locale's separator, while the file keeps the point.
 */
#include "WaveguideFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <EditorInstrument.h>
#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

// The numbers have a blank after the equals sign and no zero before the point, the same form the
// first test expects of a newly saved row.
const QByteArray ThreeWaveguides = "[File Information]\r\nFileType=Waveguide\r\n"
                                   "[WR90]\r\nDtfWgCutoffFreq= 6.557\r\ndtfWgInsertionLoss= .11\r\n"
                                   "[WR75]\r\nDtfWgCutoffFreq= 7.869\r\ndtfWgInsertionLoss= .14\r\n"
                                   "[WR62]\r\nDtfWgCutoffFreq= 9.486\r\ndtfWgInsertionLoss= .2\r\n";

// A loaded list of three waveguides counts 24 rows; the user types on below them, in the
// decimal form of the locale.
class EveryFilledRowSavedWaveguide : public WaveguideFrame,
                                     public testing::WithParamInterface<regionalnumbers::LocaleCase>
{
protected:
    void SetUp() override
    {
        WaveguideFrame::SetUp();
        list = path(QStringLiteral("three.lst"));
        ASSERT_TRUE(testsupport::writeFileBytes(list, ThreeWaveguides));
        start();
        frame->Open_List_File(list);
        // The tests depend on this count: row 5 lies inside it and row 30 below it, so a save that
        // stopped at row 24 would lose WR30.
        ASSERT_EQ(active()->sheet().List_Total(), 24);
    }

    // A number as the user types it under the test's locale.
    QString typed(const char* number) const
    {
        // With a comma as separator "5.26" becomes "5,26"; text without a point stays as it is.
        return QString::fromLatin1(number).replace(u'.', GetParam().separator);
    }

    // An empty name leaves column 1 untouched, which is how a test makes a row of values without a
    // name.
    void typeRow(int row, const QString& name, const char* cutoff, const char* loss)
    {
        grid::GridView& view = active()->grid();
        if (!name.isEmpty())
            editortests::typeIntoCell(view, row, 1, name);
        editortests::typeIntoCell(view, row, 2, typed(cutoff));
        editortests::typeIntoCell(view, row, 3, typed(loss));
    }

    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }
    QByteArray saved() const { return testsupport::fileBytes(list); }

    // As a member the scope is constructed before SetUp runs and lives through the test body, so
    // the frame starts and the numbers are typed inside it.
    regionalnumbers::LocaleScope locale {GetParam().name};
    QString list;
};

TEST_P(EveryFilledRowSavedWaveguide, ARowTypedBelowTheLoadedCountIsCountedAskedAboutAndSaved)
{
    typeRow(30, QStringLiteral("WR30"), "5.26", "0.3");
    // Three loaded names and the one in row 30 make four; the blank rows between them do not
    // count.
    EXPECT_EQ(label(), "Total  4 Waveguides");
    EXPECT_TRUE(
        frame->grab().save(QDir(testsupport::artifactsDir())
                               .filePath(QStringLiteral("waveguide-row-30-%1.png").arg(GetParam().name))));

    // Closing asks, and Yes writes the row typed below the count.
    user.queueAnswer(ui::vbYes);
    triggerMenu("mnuFileClose");
    ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
    EXPECT_TRUE(user.messages()[0].text.startsWith("The contents in ["));
    EXPECT_EQ(frame->activeDocument(), nullptr) << "the save succeeded and the window closed";
    // "0.3" is written as " .3", and the two columns left blank still get their keys, with nothing
    // after the equals sign.
    EXPECT_TRUE(saved().endsWith("[WR30]\r\nDtfWgCutoffFreq= 5.26\r\ndtfWgInsertionLoss= .3\r\n"
                                 "Frequency=\r\nDescription=\r\n"))
        << saved().toStdString();

    // Opened again, the row is one of the list's.
    frame->Open_List_File(list);
    // Blank rows leave no trace in the file, so the waveguide typed in row 30 comes back in row 4,
    // right after the three loaded ones.
    EXPECT_EQ(cells().textMatrix(4, 1), "WR30");
    EXPECT_EQ(cells().textMatrix(4, 2), typed("5.260"));
    EXPECT_EQ(label(), "Total  4 Waveguides");
}

TEST_P(EveryFilledRowSavedWaveguide, ARowWithValuesButNoNameIsAskedAboutBeforeTheSave)
{
    // The two rows use different cutoffs on purpose: "5.26" stands only in the unnamed row, so
    // finding it in the saved file would mean that row was written.
    typeRow(5, QString(), "5.26", "0.3");
    typeRow(30, QStringLiteral("WR30"), "4.3", "0.25");
    const QByteArray before = saved();
    const QString question = "Row 5 holds values but no name: rows without a name are not saved.";

    // Cancel keeps the file and the document's changes: nothing is lost without a word.
    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuFileSave");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, question);
    EXPECT_EQ(user.messages()[0].icon, ui::vbExclamation);
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);

    // OK saves every named row and leaves the unnamed one out, as the question said.
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuFileSave");
    // Messages accumulate over the test, so the second question is at index 1.
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(user.messages()[1].text, question);
    EXPECT_FALSE(frame->documentSlots().state(1).Modified);
    EXPECT_TRUE(saved().contains("[WR30]\r\nDtfWgCutoffFreq= 4.3\r\n")) << saved().toStdString();
    EXPECT_FALSE(saved().contains("5.26")) << saved().toStdString();
    // A row saved without its name would show up as a section with empty brackets.
    EXPECT_FALSE(saved().contains("[]")) << saved().toStdString();
}

TEST_P(EveryFilledRowSavedWaveguide, NamedRowsAloneSaveWithoutAQuestion)
{
    typeRow(30, QStringLiteral("WR30"), "5.26", "0.3");
    triggerMenu("mnuFileSave");
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    EXPECT_TRUE(saved().contains("[WR30]")) << saved().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryFilledRowSavedWaveguide,
    testing::Values(regionalnumbers::German, regionalnumbers::Plain),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
