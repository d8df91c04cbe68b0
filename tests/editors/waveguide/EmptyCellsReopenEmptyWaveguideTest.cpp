#include "WaveguideFixture.h"

#include <QDir>

#include <EditorInstrument.h>
#include <ListRoundTrip.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// WR90's cut-off or loss as a list file holds it, as its cell shows it after the open (in "."
// form), and as a save with no edit writes the line again.
struct NumberLineCase
{
    const char* name;
    const char* key;
    int column;
    const char* line; // "" for a file without the key
    const char* shown;
    const char* saved;
};

// Two waveguides in the editor's own form, WR90's line of the key given as the line ("" for none).
QByteArray twoWaveguides(const char* key = "", const char* line = "")
{
    QByteArray wr90;
    for (const auto& [name, value] :
        QList<QPair<QByteArray, QByteArray>> {{"DtfWgCutoffFreq", "DtfWgCutoffFreq= 6.557\r\n"},
            {"dtfWgInsertionLoss", "dtfWgInsertionLoss= .11\r\n"}}) {
        wr90 += name == key ? (*line == '\0' ? QByteArray() : QByteArray(line) + "\r\n") : value;
    }
    const QByteArray wr75 = "[WR75]\r\nDtfWgCutoffFreq= 7.869\r\ndtfWgInsertionLoss= .14\r\n"
                            "Frequency=10-15\r\nDescription=\r\n";
    return "[File Information]\r\nFileType=Waveguide\r\n[WR90]\r\n" + wr90
        + "Frequency=8.2-12.4\r\nDescription=X band\r\n" + wr75;
}

// Open as File > Open does, then File > Save As to another file: the bytes saved.
class WaveguideOpenThenSaveAs : public WaveguideFrame
{
protected:
    QByteArray openThenSaveAs(const QByteArray& list)
    {
        const QString opened = path(u"opened.lst"_s);
        const QString saved = path(u"saved.lst"_s);
        EXPECT_TRUE(testsupport::writeFileBytes(opened, list));
        frame->Open_List_File(opened);
        user.queueFiles({saved});
        triggerMenu("mnuFileSaveAs");
        return testsupport::fileBytes(saved);
    }
};

class EmptyCellsReopenEmptyWaveguide
    : public WaveguideOpenThenSaveAs,
      public testing::WithParamInterface<std::tuple<NumberLineCase, const char*>>
{
};

TEST_P(EmptyCellsReopenEmptyWaveguide, OpenThenSaveAsWithNoEditGivesTheFileBack)
{
    const auto& [c, locale] = GetParam();
    const regionalnumbers::LocaleScope scope(locale);
    start();
    const QByteArray saved = openThenSaveAs(twoWaveguides(c.key, c.line));
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    EXPECT_EQ(cells().textMatrix(1, c.column), editortests::shownDecimal(QLatin1String(c.shown)));
    EXPECT_EQ(saved, twoWaveguides(c.key, c.saved));
    EXPECT_TRUE(frame->grab().save(QDir(testsupport::artifactsDir())
                                       .filePath(QStringLiteral("waveguide-empty-cells-%1-%2.png")
                                                     .arg(QLatin1String(c.name), QLatin1String(locale)))));

    // The file written opens and saves the same again.
    EXPECT_EQ(openThenSaveAs(saved), saved);
    EXPECT_EQ(cells().textMatrix(1, c.column), editortests::shownDecimal(QLatin1String(c.shown)));
}

INSTANTIATE_TEST_SUITE_P(Lines, EmptyCellsReopenEmptyWaveguide,
    testing::Combine(
        testing::Values(
            NumberLineCase {"cutoff_empty", "DtfWgCutoffFreq", 2, "DtfWgCutoffFreq=", "", "DtfWgCutoffFreq="},
            NumberLineCase {
                "cutoff_blanks", "DtfWgCutoffFreq", 2, "DtfWgCutoffFreq=   ", "", "DtfWgCutoffFreq="},
            NumberLineCase {"cutoff_missing", "DtfWgCutoffFreq", 2, "", "", "DtfWgCutoffFreq="},
            NumberLineCase {
                "cutoff_zero", "DtfWgCutoffFreq", 2, "DtfWgCutoffFreq= 0", "0.000", "DtfWgCutoffFreq= 0"},
            NumberLineCase {"cutoff_value", "DtfWgCutoffFreq", 2, "DtfWgCutoffFreq= 6.557", "6.557",
                "DtfWgCutoffFreq= 6.557"},
            // A text with no leading number still reads as 0.
            NumberLineCase {"cutoff_no_number", "DtfWgCutoffFreq", 2, "DtfWgCutoffFreq=GHz", "0.000",
                "DtfWgCutoffFreq= 0"},
            NumberLineCase {
                "loss_empty", "dtfWgInsertionLoss", 3, "dtfWgInsertionLoss=", "", "dtfWgInsertionLoss="},
            NumberLineCase {"loss_missing", "dtfWgInsertionLoss", 3, "", "", "dtfWgInsertionLoss="},
            NumberLineCase {"loss_zero", "dtfWgInsertionLoss", 3, "dtfWgInsertionLoss=0", "0.000",
                "dtfWgInsertionLoss= 0"},
            NumberLineCase {"loss_value", "dtfWgInsertionLoss", 3, "dtfWgInsertionLoss= .11", "0.110",
                "dtfWgInsertionLoss= .11"}),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    editortests::withLocale<NumberLineCase>);

const QByteArray ThreeFullWaveguides = twoWaveguides()
    + "[WR62]\r\nDtfWgCutoffFreq= 9.486\r\ndtfWgInsertionLoss= .2\r\n"
      "Frequency=12.4-18\r\nDescription=Ku band\r\n";

// A list file with a section of the empty name, as a list saved with empty rows may hold.
struct EmptyNameCase
{
    const char* name;
    const char* keys; // the empty-name section's
    const char* cutoff; // row 4's cells, in "." form
    const char* loss;
    const char* question; // the save's, "" for none
};

class EmptyCellsReopenEmptyWaveguideUnnamed
    : public WaveguideOpenThenSaveAs,
      public testing::WithParamInterface<std::tuple<EmptyNameCase, const char*>>
{
};

TEST_P(EmptyCellsReopenEmptyWaveguideUnnamed, ItsEntryHasTheNumbersItsKeysHold)
{
    const auto& [c, locale] = GetParam();
    const regionalnumbers::LocaleScope scope(locale);
    start();
    const bool asks = *c.question != '\0';
    if (asks)
        user.queueAnswer(ui::vbOK);
    const QByteArray saved = openThenSaveAs(ThreeFullWaveguides + "[]\r\n" + c.keys);
    EXPECT_EQ(cells().textMatrix(3, 1), "WR62");
    EXPECT_EQ(cells().textMatrix(4, 1), "");
    EXPECT_EQ(cells().textMatrix(4, 2), editortests::shownDecimal(QLatin1String(c.cutoff)));
    EXPECT_EQ(cells().textMatrix(4, 3), editortests::shownDecimal(QLatin1String(c.loss)));
    if (!asks)
        EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    else
        EXPECT_EQ(editortests::lastMessage(user), QLatin1String(c.question));
    // Rows without a name are no waveguides.
    EXPECT_EQ(saved, ThreeFullWaveguides);
}

INSTANTIATE_TEST_SUITE_P(Sections, EmptyCellsReopenEmptyWaveguideUnnamed,
    testing::Combine(
        testing::Values(
            EmptyNameCase {"empty_keys",
                "DtfWgCutoffFreq=\r\ndtfWgInsertionLoss=\r\nFrequency=\r\nDescription=\r\n", "", "", ""},
            EmptyNameCase {"no_keys", "", "", "", ""},
            EmptyNameCase {"numbers", "DtfWgCutoffFreq= 1\r\ndtfWgInsertionLoss= 0\r\n", "1.000", "0.000",
                "Row 4 holds values but no name: rows without a name are not saved."}),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    editortests::withLocale<EmptyNameCase>);

} // namespace
