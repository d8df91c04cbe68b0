/*
 * Edits one point of an antenna in the Edit Factors grid and checks that the entry stored at OK
 * matches what the grid showed. The base fixture loads antenna 1 with two points, and
 * editAntenna() opens the dialog, runs the test's work and presses OK. One suite types a frequency
 * or gain and leaves the cell in different ways; the other pastes a factor. The expected values
 * fit factor = 20 log10(MHz) - gain - 29.78, so 100 MHz and 1 dBi give 40 - 1 - 29.78 = 9.22.
 */
#include "OstraneFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <frmAntennaFactor.h>
#include <gtest/gtest.h>

namespace {

// How the user leaves the cell just typed into.
enum class Leaving
{
    Enter,
    Tab,
    ClickElsewhere,
    Backtab
};

// One way out of a cell, with the values row 2 must then have. Numbers are written with a point
// here and turned into the locale's form by shown().
struct LeavingCase
{
    // Serves as test name and as part of the screenshot's file name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    regionalnumbers::LocaleCase locale;
    Leaving leaving;
    int col; // the cell typed into, on row 2
    const char* typed;
    const char* factor; // row 2's factor once the cell is left, in "." form
    // Row 2's gain after OK; it stays 1 where the frequency is the cell typed into.
    double gain;
};

// Row 2 of antenna 1 holds 100 MHz with a gain of 1 dBi (factor 9.22) when the dialog opens.
class EditFactorsStoresWhatItShows : public OstraneFrame
{
protected:
    void SetUp() override
    {
        start();
        ostrane::frmDocument& doc = *active();
        ostrane::AntennaEntry& horn = doc.Local_Antenna_Header()[1];
        horn.Name = QStringLiteral("Horn");
        horn.Frequency[1] = 50;
        horn.Gain[1] = 3;
        // Computed from 50 MHz and 3 dBi, this factor would be 33.98 - 3 - 29.78 = 1.20. Any
        // recalculation of the untouched point therefore shows up as a change from 0.24.
        horn.Factor[1] = 0.24;
        horn.Frequency[2] = 100;
        horn.Gain[2] = 1;
        horn.Factor[2] = 9.22;
        // The entry was written directly, so the grid has to be refilled before row 1 is chosen
        // for editing.
        doc.Fill_Antenna_Grid();
        doc.grid().cells().setRow(1);
    }

    // Opens Edit Factors on antenna 1, lets the user work in it, and presses OK.
    void editAntenna(const std::function<void(ostrane::frmAntennaFactor&)>& work)
    {
        // OK is pressed here and not in the work, so the dialog closes even when an ASSERT inside
        // the work returns early.
        whenModal<ostrane::frmAntennaFactor>([work](ostrane::frmAntennaFactor& dialog) {
            work(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
        });
        QTest::mouseClick(active()->findChild<QPushButton*>("CmdEditAntenna"), Qt::LeftButton);
    }

    // With a comma as separator "12.72" becomes "12,72"; a number without a point, such as "-2",
    // stays as it is.
    static QString shown(const char* number, QChar separator)
    {
        return QString::fromLatin1(number).replace(u'.', separator);
    }

    // The file a Save As writes.
    QByteArray savedList()
    {
        const QString saved = path(QStringLiteral("saved.ant"));
        user.queueFiles({saved}, 2);
        triggerMenu("mnuFileSaveAs");
        return testsupport::fileBytes(saved);
    }
};

// The factor cell takes no typing, whatever the user tries on it.
void expectNoEditorOn(grid::GridView& view, int row, int col)
{
    const QString before = view.cells().textMatrix(row, col);
    const QRect cell = view.visualRect(view.cells().index(row, col));
    view.cells().select(row, col, row, col);
    view.setFocus();
    QTest::keyClick(&view, '7');
    QTest::keyClick(&view, Qt::Key_F2);
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(editortests::openEditor(view), nullptr) << "an editor on " << row << "," << col;
    // Compared as well, because an editor that opened and closed again would leave nothing behind
    // but a changed text.
    EXPECT_EQ(view.cells().textMatrix(row, col), before);
}

class EditFactorsStoresWhatItShowsLeaving : public EditFactorsStoresWhatItShows,
                                            public testing::WithParamInterface<LeavingCase>
{
protected:
    // Set before SetUp() runs, so the grid is filled and the dialog opened under the case's
    // locale.
    regionalnumbers::LocaleScope locale {GetParam().locale.name};
};

TEST_P(EditFactorsStoresWhatItShowsLeaving, TheFactorFollowsHoweverTheCellIsLeftAndOkKeepsWhatIsShown)
{
    const LeavingCase& c = GetParam();
    const QChar separator = c.locale.separator;
    QStringList shownAtOk;
    editAntenna([&](ostrane::frmAntennaFactor& dialog) {
        grid::GridView& view = dialog.grid();
        view.cells().select(2, c.col, 2, c.col);
        view.setFocus();
        const QString typed = shown(c.typed, separator);
        // The first key goes to the grid and has to open the editor itself; the rest goes to that
        // editor. For "-2" the grid gets "-" and the editor "2".
        QTest::keyClick(&view, typed.front().toLatin1());
        QLineEdit* editor = editortests::openEditor(view);
        // Leaves only this lambda. The test goes on after OK and stops at the size check on
        // shownAtOk, which is still empty then.
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, typed.mid(1));
        switch (c.leaving) {
        case Leaving::Enter:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        case Leaving::Tab:
            QTest::keyClick(editor, Qt::Key_Tab);
            break;
        case Leaving::Backtab:
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Leaving::ClickElsewhere:
            // Row 5 lies outside the edited row, so this click takes the focus away without
            // touching row 2.
            QTest::mouseClick(
                view.viewport(), Qt::LeftButton, {}, view.visualRect(view.cells().index(5, 1)).center());
            break;
        }
        // The cell left opens no other for typing.
        ASSERT_TRUE(testsupport::waitFor([&] { return editortests::openEditor(view) == nullptr; }));
        EXPECT_EQ(view.cells().textMatrix(2, 3), shown(c.factor, separator));
        expectNoEditorOn(view, 2, 3);
        expectNoEditorOn(view, 1, 3);
        // Read after the attempts on the factor cells and last before OK, so the list holds
        // frequency, gain and factor as the user left them.
        for (int col = 1; col <= 3; ++col)
            shownAtOk << view.cells().textMatrix(2, col);
        EXPECT_TRUE(dialog.grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("edit-factors-%1.png").arg(c.name))));
    });

    const ostrane::AntennaEntry& horn = active()->Local_Antenna_Header()[1];
    ASSERT_EQ(shownAtOk.size(), 3);
    EXPECT_EQ(shownAtOk[2], shown(c.factor, separator));
    // The tolerance demands the two-decimal value on screen: for 200 MHz and 1 dBi the formula
    // gives 15.2406, and 15.24 must be stored.
    EXPECT_NEAR(horn.Factor[2], QByteArray(c.factor).toDouble(), 1e-9);
    EXPECT_NEAR(horn.Gain[2], c.gain, 1e-9);
    EXPECT_NEAR(horn.Factor[1], 0.24, 1e-9) << "the point not edited keeps its factor";
    const QByteArray saved = savedList();
    // The file keeps the point form in both locales: a German grid shows "12,72" where the file
    // has "Factor_2= 12.72".
    EXPECT_TRUE(saved.contains("Factor_2= " + QByteArray(c.factor) + "\r\n")) << saved.toStdString();
}

constexpr LeavingCase Cases[] = {
    {"enter_de", regionalnumbers::German, Leaving::Enter, 2, "-2", "12.22", -2},
    {"tab_de", regionalnumbers::German, Leaving::Tab, 2, "-2", "12.22", -2},
    {"tab_c", regionalnumbers::Plain, Leaving::Tab, 2, "-2", "12.22", -2},
    {"click_de", regionalnumbers::German, Leaving::ClickElsewhere, 2, "-2.5", "12.72", -2.5},
    {"click_c", regionalnumbers::Plain, Leaving::ClickElsewhere, 2, "-2.5", "12.72", -2.5},
    // Shift+Tab out of a frequency goes on to the row above: the factor is the row's typed into.
    {"backtab_de", regionalnumbers::German, Leaving::Backtab, 1, "200", "15.24", 1},
    {"backtab_c", regionalnumbers::Plain, Leaving::Backtab, 1, "200", "15.24", 1},
};

INSTANTIATE_TEST_SUITE_P(Roads, EditFactorsStoresWhatItShowsLeaving, testing::ValuesIn(Cases),
    [](const auto& info) { return std::string(info.param.name); });

class EditFactorsStoresWhatItShowsPaste : public EditFactorsStoresWhatItShows,
                                          public testing::WithParamInterface<regionalnumbers::LocaleCase>
{
protected:
    regionalnumbers::LocaleScope locale {GetParam().name};
};

// A pasted factor shows its gain at once, and OK keeps the pair on screen, not a factor computed
// over the pasted one.
TEST_P(EditFactorsStoresWhatItShowsPaste, APastedFactorShowsItsGainAndOkKeepsBoth)
{
    const QChar separator = GetParam().separator;
    QStringList shownAtOk;
    editAntenna([&](ostrane::frmAntennaFactor& dialog) {
        grid::GridView& view = dialog.grid();
        // The tab and carriage return follow the number as cell and row ends would in copied
        // cells; neither may end up in the factor.
        QApplication::clipboard()->setText(shown("30.5", separator) + QStringLiteral("\t\r"));
        view.cells().select(2, 3, 2, 3);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CmdPaste"), Qt::LeftButton);
        for (int col = 1; col <= 3; ++col)
            shownAtOk << view.cells().textMatrix(2, col);
    });
    // The gain follows from the pasted factor: 40 - 30.5 - 29.78 = -20.28. The factor itself stays
    // "30.5" and is not rewritten with two decimals.
    EXPECT_EQ(shownAtOk,
        QStringList({shown("100.00", separator), shown("-20.28", separator), shown("30.5", separator)}));
    const ostrane::AntennaEntry& horn = active()->Local_Antenna_Header()[1];
    EXPECT_NEAR(horn.Factor[2], 30.5, 1e-9);
    EXPECT_NEAR(horn.Gain[2], -20.28, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Locales, EditFactorsStoresWhatItShowsPaste,
    testing::Values(regionalnumbers::German, regionalnumbers::Plain),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
