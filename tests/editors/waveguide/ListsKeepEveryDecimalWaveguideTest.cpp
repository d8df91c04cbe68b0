/*
 * Follows one number of a one-waveguide list from the file to the grid cell and back to a newly
 * saved file. Each case replaces the text of one key in an otherwise fixed list, then checks both
 * what the cell shows and what the save writes. The two differ on purpose: the cell pads to three
 * decimals, the file does not.
 */
#include "WaveguideFixture.h"

#include <EditorInstrument.h>
#include <ListRoundTrip.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using regionalnumbers::LocaleScope;

// One number of a waveguide list file: the text the file holds, as the cell shows it (in "."
// form), and as a save with no edit writes it back (as read, without the blank ahead).
struct FileNumberCase
{
    const char* name;
    const char* key;
    // Grid column that shows the key: 2 for the cutoff, 3 for the loss.
    int column;
    const char* file;
    const char* shown;
    const char* saved;
};

QByteArray listWith(const FileNumberCase& c)
{
    QByteArray list = "[File Information]\r\nFileType=Waveguide\r\n[WR90]\r\n";
    for (const auto& [key, value] : QList<QPair<QByteArray, QByteArray>> {
             {"DtfWgCutoffFreq", " 6.557"}, {"dtfWgInsertionLoss", " .11"}, {"Frequency", "8.2-12.4"}}) {
        // The key is a QByteArray, so it is compared with c.key by its characters, not by pointer.
        list += key + '=' + (key == c.key ? QByteArray(c.file) : value) + "\r\n";
    }
    return list + "Description=X band\r\n";
}

class ListsKeepEveryDecimalWaveguideFile
    : public WaveguideFrame,
      public testing::WithParamInterface<std::tuple<FileNumberCase, const char*>>
{
};

TEST_P(ListsKeepEveryDecimalWaveguideFile, OpenThenSaveAsWithNoEditGivesTheFilesValueBack)
{
    const auto& [c, locale] = GetParam();
    const LocaleScope scope(locale);
    start();
    EXPECT_EQ(editortests::openThenSaveAs(
                  *frame, user, files.path(), listWith(c), u"WR90"_s, QString::fromLatin1(c.key)),
        QLatin1String(c.saved));
    // The expected text is given with a point, and shownDecimal turns it into the form the cell
    // has under the current locale.
    EXPECT_EQ(cells().textMatrix(1, c.column), editortests::shownDecimal(QLatin1String(c.shown)));
}

// Eight numbers by two locales give 16 tests. "12" shows as "12.000" yet is saved as "12", and "
// .1" shows as "0.100" yet is saved as ".1", so neither the padding nor the added zero may reach
// the file.
INSTANTIATE_TEST_SUITE_P(Fields, ListsKeepEveryDecimalWaveguideFile,
    testing::Combine(
        testing::Values(FileNumberCase {"cutoff_four", "DtfWgCutoffFreq", 2, " 6.5575", "6.5575", "6.5575"},
            FileNumberCase {"cutoff_whole", "DtfWgCutoffFreq", 2, "12", "12.000", "12"},
            // As many decimals as 14 kept characters hold.
            FileNumberCase {
                "cutoff_twelve", "DtfWgCutoffFreq", 2, "6.557500000001", "6.557500000001", "6.557500000001"},
            FileNumberCase {"cutoff_zero", "DtfWgCutoffFreq", 2, "0", "0.000", "0"},
            // An empty number stays empty.
            FileNumberCase {"cutoff_empty", "DtfWgCutoffFreq", 2, "", "", ""},
            FileNumberCase {"loss_one", "dtfWgInsertionLoss", 3, " .1", "0.100", ".1"},
            FileNumberCase {"loss_five", "dtfWgInsertionLoss", 3, ".01234", "0.01234", ".01234"},
            FileNumberCase {"loss_many", "dtfWgInsertionLoss", 3, "99.999999", "99.999999", "99.999999"}),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    editortests::withLocale<FileNumberCase>);

} // namespace
