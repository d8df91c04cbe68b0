/*
 * Drives the antenna factor dialog through keys, button clicks, the clipboard and direct cell
 * writes, then checks its grid, the recorded messages and the global antenna table. A test may
 * first fill position 4 of the table, then opens the dialog on that position and acts on it. OK is
 * what carries the grid into the table, so several tests of a refusal or a cancel also check that
 * the table kept its old values. Table entries must be set before open(), and an answer must be
 * queued before the action that asks the question.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <AntennaTable.h>
#include <GridView.h>
#include <MessageBox.h>
#include <UiService.h>
#include <frmAntennaFactor.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ostrane::Public_Antenna_Header;

class AntennaFactorDialog : public ::testing::Test
{
protected:
    // The table is global and outlives a test, so it is emptied first. Position 4's gains are
    // zeroed as well because the dialog shows a stored nonzero gain as it stands: one left by an
    // earlier test would hide the gain worked out from the factor.
    void SetUp() override
    {
        ostrane::Clear_Antenna_Table(Public_Antenna_Header);
        Public_Antenna_Header[4].Gain.fill(0);
    }

    // A second call in one test replaces the dialog: the new one is built from the table as it
    // then stands, and the old one is destroyed after that. A failed ASSERT returns from this
    // helper, not from the test that called it.
    void open(int n = 4)
    {
        dialog = std::make_unique<ostrane::frmAntennaFactor>(n, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Fetched afresh on each call, because open() may have replaced the dialog and its grid since
    // the last one.
    grid::GridModel& cells() { return dialog->grid().cells(); }

    // Types into a cell as a user does: the first key opens the cell's editor, Enter ends it.
    void type(int row, int col, const QString& keys)
    {
        grid::GridView& view = dialog->grid();
        cells().select(row, col, row, col);
        view.setFocus();
        // The first character goes to the grid and the rest to the editor it opens, so keys must
        // hold at least one character.
        QTest::keyClick(&view, keys.at(0).toLatin1());
        auto* editor = view.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, keys.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // The closed editor is deleted later: until then the next cell's editor would not be the
        // grid's only line edit.
        const QPointer<QLineEdit> closing(editor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    }

    void click(const char* button)
    {
        // Buttons are found by object name. The click is delivered before the call returns, so the
        // lines after it can check the result at once.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    // Declared before the dialog and so destroyed after it: the scripted answers and recorded
    // messages outlast the window. Messages add up over a test, which is why later checks expect a
    // size of 2.
    ui::ScriptedUi user;
    std::unique_ptr<ostrane::frmAntennaFactor> dialog;
};

// Row 1 has no stored gain, so it is derived: 20 log10(50) - 29.78 - 5 = 33.98 - 34.78 = -0.80.
// Row 2 stores 1.5, which is shown as it is. Row 3 has no frequency and stays blank rather than
// showing zeros.
TEST_F(AntennaFactorDialog, ShowsTheGainTheFactorGivesWhereNoGainIsStored)
{
    Public_Antenna_Header[4].Name = QStringLiteral("Horn");
    Public_Antenna_Header[4].Frequency[1] = 50;
    Public_Antenna_Header[4].Factor[1] = 5;
    Public_Antenna_Header[4].Frequency[2] = 100;
    Public_Antenna_Header[4].Factor[2] = 12.22;
    Public_Antenna_Header[4].Gain[2] = 1.5;
    open();
    EXPECT_EQ(dialog->findChild<QLineEdit*>("txtName")->text(), "Horn");
    EXPECT_EQ(cells().textMatrix(1, 1), "50.00");
    EXPECT_EQ(cells().textMatrix(1, 2), "-0.80");
    EXPECT_EQ(cells().textMatrix(1, 3), "5.00");
    EXPECT_EQ(cells().textMatrix(2, 2), "1.50");
    EXPECT_EQ(cells().textMatrix(3, 1), "");
    EXPECT_EQ(cells().textMatrix(0, 3), "Antenna Factor (dB)");
    EXPECT_EQ(cells().textMatrix(60, 0), "60");
}

TEST_F(AntennaFactorDialog, TypedFrequencyAndGainGiveTheFactor)
{
    open();
    // The frequency column drops the letter and the minus sign as they are typed, leaving 200,
    // while the gain column below accepts a minus. The factor is then 46.02 - 29.78 + 1 = 17.24.
    type(1, 1, QStringLiteral("2x-00"));
    type(1, 2, QStringLiteral("-1"));
    EXPECT_EQ(cells().textMatrix(1, 1), "200");
    EXPECT_EQ(cells().textMatrix(1, 3), "17.24");
    type(2, 1, QStringLiteral("100"));
    type(2, 2, QStringLiteral("10.02"));
    // 40 - 29.78 - 10.02 = 0.20, shown without the zero before the point.
    EXPECT_EQ(cells().textMatrix(2, 3), ".20");
    EXPECT_TRUE(dialog->Edits_Made());
    // The factor column takes no typing.
    cells().select(2, 3, 2, 3);
    QTest::keyClick(&dialog->grid(), '7');
    EXPECT_EQ(dialog->grid().findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(cells().textMatrix(2, 3), ".20");
}

TEST_F(AntennaFactorDialog, AValueOfMoreThanNineCharactersIsRefused)
{
    open();
    // Ten characters, one over the limit. The editor still closes, so type() can finish, but the
    // cell keeps its earlier empty text.
    type(1, 1, QStringLiteral("1234567890"));
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, " Invalid Data");
    EXPECT_EQ(cells().textMatrix(1, 1), "");
}

TEST_F(AntennaFactorDialog, SortPutsThePointsFirstInAscendingFrequency)
{
    open();
    // Rows 2 and 4 are left empty to show that sorting closes gaps. The "F" ties each factor text
    // to its frequency, so a sort that moved one column alone would be caught.
    for (auto [row, frequency] : {std::pair {1, "300"}, {3, "30"}, {5, "100"}}) {
        cells().setTextMatrix(row, 1, QString::fromLatin1(frequency));
        cells().setTextMatrix(row, 3, QString::fromLatin1(frequency) + QStringLiteral("F"));
    }
    click("CmdSort");
    EXPECT_EQ(cells().textMatrix(1, 1), "30");
    EXPECT_EQ(cells().textMatrix(1, 3), "30F");
    EXPECT_EQ(cells().textMatrix(2, 1), "100");
    EXPECT_EQ(cells().textMatrix(3, 1), "300");
    EXPECT_EQ(cells().textMatrix(4, 1), "");
    EXPECT_EQ(cells().textMatrix(5, 3), "");
    // Column 0 holds the row numbers, which must stay in place while the points move.
    for (int r = 1; r <= 60; ++r)
        EXPECT_EQ(cells().textMatrix(r, 0), QString::number(r));
    // Three points in rows 1 to 3 give 4, the row after the last point, so the result must not be
    // read as the number of points.
    EXPECT_EQ(dialog->Count_Filled_Rows(), 4);
}

TEST_F(AntennaFactorDialog, CopyTakesAnUpwardSelectionAndPasteStopsAtTheLastRow)
{
    open();
    cells().setTextMatrix(1, 1, QStringLiteral("10"));
    cells().setTextMatrix(2, 1, QStringLiteral("20"));
    // The selection runs from row 2 up to row 1, yet the text comes out in grid order. Each cell
    // is followed by a tab and each row by a carriage return, the form the paste tests use too.
    cells().select(2, 1, 1, 1);
    click("CmdCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "10\t\r20\t\r");
    // Two rows are pasted at row 60, the last one: the first lands there and the second is
    // dropped, without wrapping or moving up to row 59.
    cells().select(60, 1, 60, 1);
    click("CmdPaste");
    EXPECT_EQ(cells().textMatrix(60, 1), "10");
    EXPECT_EQ(cells().textMatrix(59, 1), "");
    EXPECT_TRUE(dialog->Edits_Made());
}

TEST_F(AntennaFactorDialog, APastedGainShowsItsFactorAndOkRefusesANonNumber)
{
    open();
    cells().setTextMatrix(1, 1, QStringLiteral("100"));
    QApplication::clipboard()->setText(QStringLiteral("-5\t\r"));
    cells().select(1, 2, 1, 2);
    click("CmdPaste");
    // 40 - 29.78 + 5 = 15.22, worked out by the paste itself before OK is clicked.
    EXPECT_EQ(cells().textMatrix(1, 3), "15.22") << "shown as OK will keep it";
    QApplication::clipboard()->setText(QStringLiteral("abc\t\r"));
    cells().select(3, 2, 3, 2);
    click("CmdPaste");
    // The current cell is moved away from the bad one, so finding it at row 3, column 2 afterwards
    // proves that OK moved it there.
    cells().select(1, 1, 1, 1);
    click("CmdOK");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, " Invalid Data");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cells().row(), 3);
    EXPECT_EQ(cells().col(), 2);
    // Row 1 held a valid frequency of 100, so a 0 here shows that one bad row keeps the good rows
    // from being written as well.
    EXPECT_EQ(Public_Antenna_Header[4].Frequency[1], 0);
}

TEST_F(AntennaFactorDialog, OkWritesEveryRowAndTheDescriptionOnOneLine)
{
    // The point is loaded into row 7 and blanked before OK. The stored 999 must become 0, so empty
    // rows have to be written too, not skipped.
    Public_Antenna_Header[4].Frequency[7] = 999;
    open();
    dialog->findChild<QLineEdit*>("txtName")->setText(QStringLiteral(" Dipole"));
    dialog->findChild<QPlainTextEdit*>("txtDescription")
        ->setPlainText(QStringLiteral("two\nlines") + QString(80, u'x'));
    cells().setTextMatrix(1, 1, QStringLiteral("100"));
    cells().setTextMatrix(1, 2, QStringLiteral("-2"));
    cells().setTextMatrix(1, 3, QStringLiteral("12.22"));
    cells().setTextMatrix(7, 1, QString());
    click("CmdOK");
    EXPECT_FALSE(dialog->isVisible());
    const ostrane::AntennaEntry& entry = Public_Antenna_Header[4];
    EXPECT_EQ(entry.Name, " Dipole");
    // The line break becomes a space, and the 89 characters are cut to 70. The name, by contrast,
    // keeps its leading space.
    EXPECT_EQ(entry.Description, (QStringLiteral("two lines") + QString(80, u'x')).left(70));
    EXPECT_EQ(entry.Frequency[1], 100);
    EXPECT_EQ(entry.Gain[1], -2);
    EXPECT_EQ(entry.Factor[1], 12.22);
    EXPECT_EQ(entry.Frequency[7], 0);
}

// A changed name alone does not raise the question: the dialog closes and the name is dropped.
// After a typed cell it asks, answering Cancel keeps the dialog open, and Escape takes the same
// path as the button.
TEST_F(AntennaFactorDialog, CancelAsksOnlyAfterTheGridChanged)
{
    open();
    dialog->findChild<QLineEdit*>("txtName")->setText(QStringLiteral("Renamed"));
    click("CmdCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(Public_Antenna_Header[4].Name, "");

    open();
    type(1, 1, QStringLiteral("5"));
    user.queueAnswer(ui::vbCancel);
    click("CmdCancel");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, "Discard all changes?");
    EXPECT_EQ(user.messages()[0].title, "Antenna Factors Edit");
    EXPECT_TRUE(dialog->isVisible());
    user.queueAnswer(ui::vbOK);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Public_Antenna_Header[4].Frequency[1], 0);
}

// A point is set by its frequency: one not above 0 is refused where it enters the grid, and at OK.
struct FrequencyCase
{
    // Used as the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    QString typed;
    // True when the typed frequency must raise the message and leave the cell empty; false when
    // the text must stay exactly as typed.
    bool refused;
};

class ZeroFrequencyPointRefusedTyped : public AntennaFactorDialog,
                                       public ::testing::WithParamInterface<FrequencyCase>
{
};

TEST_P(ZeroFrequencyPointRefusedTyped, WhenItsCellIsLeft)
{
    const FrequencyCase& c = GetParam();
    open();
    // The gain goes in first, while the row has no frequency, so a refusal can be seen to clear
    // the frequency cell alone.
    type(2, 2, QStringLiteral("-5"));
    // The case "0.0000009" is nine characters long, so its length is allowed and its value is what
    // refuses it: 0.9 Hz holds no whole hertz.
    type(2, 1, c.typed);
    if (!c.refused) {
        EXPECT_TRUE(user.messages().isEmpty());
        EXPECT_EQ(cells().textMatrix(2, 1), c.typed);
        return;
    }
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, " Invalid Data");
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(cells().textMatrix(2, 1), "");
    EXPECT_EQ(cells().textMatrix(2, 2), "-5") << "the gain stays for the frequency to come";
    EXPECT_EQ(cells().row(), 2);
    EXPECT_EQ(cells().col(), 1);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, ZeroFrequencyPointRefusedTyped,
    ::testing::Values(FrequencyCase {"zero", QStringLiteral("0"), true},
        FrequencyCase {"zero_with_decimals", QStringLiteral("0.000"), true},
        FrequencyCase {"zeros", QStringLiteral("000"), true},
        FrequencyCase {"a_thousandth", QStringLiteral("0.001"), false},
        FrequencyCase {"nine_characters", QStringLiteral("99999.999"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The point goes out in whole hertz: a frequency below 1 Hz would go out as none.
INSTANTIATE_TEST_SUITE_P(ChecksOnTheValueSent, ZeroFrequencyPointRefusedTyped,
    ::testing::Values(FrequencyCase {"below_a_hertz", QStringLiteral("0.0000009"), true},
        FrequencyCase {"a_hertz", QStringLiteral("0.000001"), false}),
    [](const auto& info) { return std::string(info.param.name); });

using ZeroFrequencyPointRefused = AntennaFactorDialog;

TEST_F(ZeroFrequencyPointRefused, APasteBringingOneIsTakenBackWhole)
{
    open();
    cells().setTextMatrix(1, 1, QStringLiteral("30"));
    cells().setTextMatrix(1, 2, QStringLiteral("1"));
    // The first text has a good row before the bad one: 40 and 2 reach row 1 before the 0 for row
    // 2, and row 1 must still return to 30 and 1. The second fails in its first row.
    for (const QString& pasted : {QStringLiteral("40\t2\t\r0\t-5\t\r"), QStringLiteral("-30\t\r")}) {
        // Clears the messages of the previous pass, so that each pass can expect exactly one.
        user.forgetShown();
        QApplication::clipboard()->setText(pasted);
        cells().select(1, 1, 1, 1);
        click("CmdPaste");
        ASSERT_EQ(user.messages().size(), 1) << pasted.toStdString();
        EXPECT_EQ(user.messages()[0].text, " Invalid Data");
        EXPECT_EQ(cells().textMatrix(1, 1), "30");
        EXPECT_EQ(cells().textMatrix(1, 2), "1");
        EXPECT_EQ(cells().textMatrix(2, 1), "");
        EXPECT_EQ(cells().textMatrix(2, 2), "");
        // In both texts the bad frequency is in the last pasted row. Pasting starts at row 1, so
        // the number of carriage returns is that row's number: 2, then 1.
        EXPECT_EQ(cells().row(), pasted.count(u'\r'));
        EXPECT_EQ(cells().col(), 1);
    }
}

TEST_F(ZeroFrequencyPointRefused, OkRefusesOneWithItsCellMadeCurrent)
{
    // A hand-edited file may hold a negative frequency; the grid may be given a 0.
    Public_Antenna_Header[4].Frequency[1] = 30;
    Public_Antenna_Header[4].Factor[1] = 1;
    Public_Antenna_Header[4].Frequency[2] = -5;
    Public_Antenna_Header[4].Factor[2] = 2;
    open();
    cells().select(1, 2, 1, 2);
    click("CmdOK");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, " Invalid Data");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cells().row(), 2);
    EXPECT_EQ(cells().col(), 1);
    EXPECT_EQ(Public_Antenna_Header[4].Frequency[2], -5) << "nothing written";

    // Writing to the model directly goes round the checks made on typing and pasting, so the 0 in
    // row 3 reaches OK. Row 2 is now valid, and the search goes on to row 3.
    cells().setTextMatrix(2, 1, QStringLiteral("40"));
    cells().setTextMatrix(3, 1, QStringLiteral("0"));
    cells().setTextMatrix(3, 2, QStringLiteral("-5"));
    click("CmdOK");
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(cells().row(), 3);
    EXPECT_TRUE(dialog->isVisible());

    cells().setTextMatrix(3, 1, QStringLiteral("50"));
    click("CmdOK");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Public_Antenna_Header[4].Frequency[3], 50);
    EXPECT_EQ(Public_Antenna_Header[4].Gain[3], -5);
}

} // namespace
