/*
 * Drives the signal editor with clicks, keys and menu commands, then compares the grids, the entry
 * controls, the messages and the table behind them. documentWith loads records into a window, and
 * a standard's sub-bands are the records right after it, so expected indexes follow from the group
 * sizes. One entry box serves both the details and the sub-band grid. Return or Escape closes the
 * box, but several results are read only after another cell has been clicked, because leaving the
 * edited cell is part of the edit.
 */
#include "PellaroFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <GridView.h>
#include <MessageBox.h>
#include <RegionalNumbers.h>

using pellarotest::record;

namespace {

// Each standard has no sub-bands, so count is at once the number of records and the number of
// standards in the list.
pellaro::SignalRecords loneStandards(int count)
{
    pellaro::SignalRecords records;
    for (int i = 0; i < count; ++i)
        records.append(record(QStringLiteral("L%1").arg(i)));
    return records;
}

// X with one sub-band, Y with three.
pellaro::SignalRecords xy()
{
    // Six records: X at index 0, x1 at 1, Y at 2 and its sub-bands at 3 to 5. Each sub-band has an
    // uplink of its own, 901 or 1801 to 1803, so a grid that reads the wrong record shows it.
    pellaro::SignalRecords records {record("X", 1), record("x1", 0, 901), record("Y", 3)};
    for (int i = 1; i <= 3; ++i)
        records.append(record(QStringLiteral("y%1").arg(i), 0, 1800 + i));
    return records;
}

} // namespace

class SignalEditingTest : public PellaroFixture
{
protected:
    // The grids' cells are clicked where a document of the designed size shows them.
    void SetUp() override
    {
        placeMainWindow();
        start();
    }

    // Asks for the active window at each call, as clickDetail and modified do. Once a test has
    // brought up a second document, these helpers speak of that one.
    grid::GridModel& details() { return active()->GridDetails().cells(); }
    void clickDetail(int row) { clickCell(active()->GridDetails(), row, 1); }
    void key(QWidget& widget, Qt::Key key) { QTest::keyClick(&widget, key); }
    bool modified() { return main->documentSlots().state(active()->slot()).Modified; }
};

TEST_F(SignalEditingTest, TheListShowsStandardsAndTheBandsGridTheirSubbands)
{
    pellaro::frmDocument* document = documentWith(xy());
    const grid::GridModel& list = document->GridList().cells();
    // One heading row and two standards. Column 2 carries the index of the standard's record in
    // the table: 0 for X, and 2 for Y because x1 stands between them.
    ASSERT_EQ(list.rows(), 3);
    EXPECT_EQ(list.textMatrix(1, 2), "0");
    EXPECT_EQ(list.textMatrix(2, 2), "2");
    clickListRow(*document, 2);
    EXPECT_EQ(details().textMatrix(0, 1), "Y");
    const grid::GridModel& bands = document->GridBands().cells();
    ASSERT_EQ(bands.rows(), 4);
    // Row i shows record 2 + i, since Y is record 2. Row 3 is therefore Band C, with an uplink of
    // 1803.0000.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(bands.textMatrix(i, 0), QStringLiteral("Band ") + QChar(u'A' + i - 1));
        EXPECT_EQ(bands.textMatrix(i, 1), QStringLiteral("180%1.0000").arg(i)) << "record " << 2 + i;
    }
}

TEST_F(SignalEditingTest, TypingOpensTheEntryBoxThatFiltersKeysAndEscapeRestores)
{
    pellaro::frmDocument* document = documentWith(xy());
    QLineEdit& entry = document->txtEntry();
    clickDetail(4);
    QTest::keyClick(&document->GridDetails(), 'x');
    EXPECT_FALSE(entry.isVisible()) << "a letter opens nothing on a frequency";
    QTest::keyClick(&document->GridDetails(), '7');
    ASSERT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.text(), "7");
    EXPECT_EQ(entry.cursorPosition(), 1);
    // The box already holds 7. The point and the 5 go in, the second point and the a do not, and 1
    // to 6 bring the text to nine characters, so 7, 8 and 9 are dropped.
    typeInto(entry, QStringLiteral(".5.a123456789"));
    EXPECT_EQ(entry.text(), "7.5123456") << "a second point, a letter and a tenth character are dropped";
    EXPECT_EQ(details().textMatrix(4, 1), "7.5123456") << "the cell echoes the box";
    EXPECT_TRUE(modified());
    key(entry, Qt::Key_Escape);
    EXPECT_FALSE(entry.isVisible());
    EXPECT_EQ(details().textMatrix(4, 1), "900.0000");
    EXPECT_TRUE(document->GridDetails().hasFocus());
}

TEST_F(SignalEditingTest, AnEditKeepsTheDisplayModeAndModulationAndClearsTheOtherStateBits)
{
    pellaro::SignalRecords records {record("Flagged"), record("Bits")};
    // 130 is 128 + 2 and has to come through the edit unchanged. 6 is 4 + 2 and loses the 4, which
    // leaves 2.
    records[0].State = QStringLiteral("130");
    records[1].State = QStringLiteral("6");
    pellaro::frmDocument* document = documentWith(records);
    for (int row : {1, 2}) {
        clickListRow(*document, row);
        clickDetail(4);
        QTest::keyClick(&document->GridDetails(), '8');
        key(document->txtEntry(), Qt::Key_Return);
        // Return only ends the typing. Moving to row 5 leaves the edited cell before the next
        // standard is selected and the table is read.
        clickDetail(5);
    }
    EXPECT_EQ(document->table().SS_Table[0].State, "130");
    EXPECT_EQ(document->table().SS_Table[0].UplinkStartFreq, 8);
    EXPECT_EQ(document->table().SS_Table[1].State, "2");
}

TEST_F(SignalEditingTest, ChoosingAnotherModulationMarksTheDocumentAndReachesTheState)
{
    pellaro::frmDocument* document = documentWith({record("G")});
    clickDetail(3);
    QComboBox& chooser = document->cmboModType();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.currentText(), "GSM");
    // Opening the chooser must not count as an edit; the flag goes up only when the key below
    // changes the choice.
    EXPECT_FALSE(modified());
    QTest::keyClick(&chooser, Qt::Key_Up);
    EXPECT_TRUE(modified());
    clickDetail(4);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(details().textMatrix(3, 1), "CDMA");
    EXPECT_EQ(document->table().SS_Table[0].State, "1");
}

TEST_F(SignalEditingTest, TheSpinnerAddsAndRemovesOneSubbandAtATime)
{
    pellaro::frmDocument* document = documentWith(xy());
    clickDetail(1);
    ASSERT_TRUE(document->txtEntry().isVisible());
    ASSERT_TRUE(document->spinUp().isVisible());
    // The count cannot be typed, so the number of sub-bands changes only together with the
    // records, through the spin buttons.
    EXPECT_TRUE(document->txtEntry().isReadOnly());
    QTest::mouseClick(&document->spinUp(), Qt::LeftButton);
    // A reference, so the expectations further down see the table as it stands after each click.
    const pellaro::SignalTable& table = document->table();
    // The new blank record goes in at index 2, at the end of X's group, and pushes Y from 2 to 3.
    // Inserted anywhere past Y it would count as a sub-band of the wrong standard.
    ASSERT_EQ(table.SS_Count, 7);
    EXPECT_EQ(table.SS_Table[0].Subbands, 2);
    EXPECT_EQ(table.SS_Table[2].UplinkStartFreq, 0);
    EXPECT_EQ(table.SS_Table[3].Name, "Y");
    EXPECT_EQ(document->GridBands().cells().rows(), 3);
    key(document->txtEntry(), Qt::Key_Escape);
    EXPECT_EQ(table.SS_Table[2].Name, "X(B)") << "named by the check when the box closed";
    EXPECT_EQ(details().textMatrix(1, 1), "2") << "Escape keeps the count the records have";

    // The count's cell is still the current one: a double click opens it again.
    grid::GridView& view = document->GridDetails();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(details().index(1, 1)).center());
    ASSERT_TRUE(document->spinDown().isVisible());
    QTest::mouseClick(&document->spinDown(), Qt::LeftButton);
    // Taking a sub-band away removes its record as well, so Y moves back from index 3 to 2.
    EXPECT_EQ(table.SS_Count, 6);
    EXPECT_EQ(table.SS_Table[0].Subbands, 1);
    EXPECT_EQ(table.SS_Table[2].Name, "Y");
}

TEST_F(SignalEditingTest, TheSpinnerRefusesASubbandAt199Records)
{
    // X, its sub-band and 197 lone standards make 199 records. The spinner already refuses here,
    // one record before the 200 that a paste can fill.
    pellaro::SignalRecords records {record("X", 1), record("x")};
    records.append(loneStandards(197));
    pellaro::frmDocument* document = documentWith(records);
    clickDetail(1);
    QTest::mouseClick(&document->spinUp(), Qt::LeftButton);
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text,
        QStringLiteral(
            "You have reached the maximum number of records in the Signal Standard table. Cannot add "
            "another sub-band."));
    EXPECT_EQ(user.messages().last().title, QStringLiteral("Warning:  Size limit reached."));
    EXPECT_EQ(document->table().SS_Count, 199);
    EXPECT_EQ(document->txtEntry().text(), "1");
}

TEST_F(SignalEditingTest, CopiedStandardsPasteWithTheirSubbandsIntoAnotherWindow)
{
    pellaro::frmDocument* first
        = documentWith({record("A", 3), record("a"), record("a"), record("a"), record("B"), record("C")});
    // The click on row 1 and the Shift click on row 2 select A and B. A brings its three sub-bands
    // along, so the clipboard gets 4 + 1 = 5 records and C stays out.
    clickListRow(*first, 1);
    QTest::mouseClick(first->GridList().viewport(), Qt::LeftButton, Qt::ShiftModifier,
        first->GridList().visualRect(first->GridList().cells().index(2, 1)).center());
    triggerMenu("mnuEditCopy");
    ASSERT_EQ(main->shared().SS_Clipboard.size(), 5);

    triggerMenu("mnuFileNew");
    pellaro::frmDocument* second = documentWith({record("P"), record("Q")});
    ASSERT_NE(second, first);
    // Q is selected, and the pasted records go in before the selected standard, between P and Q.
    clickListRow(*second, 2);
    triggerMenu("mnuEditPaste");
    QStringList names;
    for (const pellaro::SignalStandardEntry& entry : second->table().records())
        names.append(entry.Name);
    EXPECT_EQ(names, (QStringList {"P", "A", "A(A)", "A(B)", "A(C)", "B", "Q"}))
        << "the check named the sub-bands in the first window when its cells were left";
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_TRUE(main->documentSlots().state(second->slot()).Modified);
}

TEST_F(SignalEditingTest, PastingBeyondTwoHundredRecordsAsksFirst)
{
    pellaro::frmDocument* document = documentWith(
        {record("A", 3), record("a"), record("a"), record("a"), record("B", 2), record("b"), record("b")});
    clickListRow(*document, 1);
    triggerMenu("mnuEditCopy");
    documentWith(loneStandards(197));
    // The answer must be waiting before the paste, which asks while the command runs. A with its
    // sub-bands is four records, and 197 + 4 = 201 is one too many; Cancel then pastes nothing at
    // all, not a shortened list.
    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuEditPaste");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text,
        QStringLiteral("Too many bands are on the clipboard.  The list will be truncated."));
    EXPECT_EQ(user.messages().first().buttons, ui::vbOKCancel);
    EXPECT_EQ(document->table().SS_Count, 197);

    documentWith(
        {record("A", 3), record("a"), record("a"), record("a"), record("B", 2), record("b"), record("b")});
    // Row 2 of the list is B, which with its two sub-bands makes three records. 197 + 3 = 200 just
    // fits.
    clickListRow(*document, 2);
    triggerMenu("mnuEditCopy");
    ASSERT_EQ(main->shared().SS_Clipboard.size(), 3);
    documentWith(loneStandards(197));
    triggerMenu("mnuEditPaste");
    // The messages add up over the whole test, so one message still means that the second paste
    // asked nothing.
    EXPECT_EQ(user.messages().size(), 1) << "three records fit";
    EXPECT_EQ(document->table().SS_Count, 200);
}

TEST_F(SignalEditingTest, NewStandardGoesLastAndIsRefusedAtTwoHundred)
{
    pellaro::frmDocument* document = documentWith({record("A"), record("B")});
    triggerMenu("menuEditNewPellaro");
    const grid::GridModel& list = document->GridList().cells();
    // The heading, A, B and the new standard.
    ASSERT_EQ(list.rows(), 4);
    EXPECT_EQ(list.textMatrix(3, 1), "[New Standard]");
    EXPECT_EQ(list.row(), 1) << "the selection stays";

    documentWith(loneStandards(200));
    triggerMenu("menuEditNewPellaro");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().title, QStringLiteral("Warning:  Maximum size reached."));
    EXPECT_EQ(document->table().SS_Count, 200);
}

TEST_F(SignalEditingTest, TheDeleteKeyRemovesTheSelectedStandardWithItsSubbands)
{
    pellaro::frmDocument* document = documentWith(xy());
    clickListRow(*document, 1);
    QTest::keyClick(&document->GridList(), Qt::Key_Delete);
    // X and x1 go together, 6 - 2 = 4. Left behind, x1 would stand at the head of the table with
    // no standard before it.
    EXPECT_EQ(document->table().SS_Count, 4);
    EXPECT_EQ(document->table().SS_Table[0].Name, "Y");
    EXPECT_EQ(document->GridList().cells().rows(), 2);
    EXPECT_TRUE(modified());
}

namespace {

// Y with three sub-bands on channels 1-124, 200-300 and 400-500.
pellaro::SignalRecords threeApart()
{
    pellaro::SignalRecords records {record("Y", 3)};
    // The channel ranges leave gaps between them, so a test can bring about an overlap by moving a
    // single bound. The first channel also sets the uplink, which gives 1801, 2000 and 2200.
    for (const auto& [first, last] : {std::pair {1, 124}, {200, 300}, {400, 500}}) {
        pellaro::SignalStandardEntry band = record(QStringLiteral("y"), 0, 1800 + first);
        band.StartChannel = first;
        band.StopChannel = last;
        records.append(band);
    }
    return records;
}

QStringList warningLines(pellaro::frmMain& main)
{
    QStringList lines;
    for (int row = 0; row < main.lstWarnings().count(); ++row)
        lines << main.lstWarnings().item(row)->text();
    return lines;
}

} // namespace

class SignalTableChecks : public SignalEditingTest
{
protected:
    // Double-clicks the sub-band cell, types over it and leaves it for another cell.
    void retypeBandCell(pellaro::frmDocument& document, int row, int col, const QString& keys)
    {
        grid::GridView& bands = document.GridBands();
        clickCell(bands, row, col);
        QTest::mouseDClick(
            bands.viewport(), Qt::LeftButton, {}, bands.visualRect(bands.cells().index(row, col)).center());
        ASSERT_TRUE(document.txtEntry().isVisible());
        typeInto(document.txtEntry(), keys);
        key(document.txtEntry(), Qt::Key_Return);
        // The cell clicked must lie in another column than the edited one, or the edited cell
        // would not be left. Column 1 serves for all columns but itself.
        clickCell(bands, row, col == 1 ? 2 : 1);
    }
};

TEST_F(SignalTableChecks, ARegionalCommaTypedIntoASpacingIsItsDecimalPoint)
{
    regionalnumbers::LocaleScope german(regionalnumbers::German.name);
    pellaro::frmDocument* document = documentWith(threeApart());
    for (const QString& typed : {QStringLiteral("0,025"), QStringLiteral("0.5")}) {
        clickDetail(9);
        // The first character goes to the grid and opens the box, and the rest goes to the box:
        // 0,025 is typed as 0 and then ,025.
        typeInto(document->GridDetails(), typed.left(1));
        ASSERT_TRUE(document->txtEntry().isVisible());
        typeInto(document->txtEntry(), typed.mid(1));
        EXPECT_EQ(document->txtEntry().text(), typed);
        key(document->txtEntry(), Qt::Key_Return);
        clickDetail(4);
        const double expected = typed.startsWith(QStringLiteral("0,")) ? 0.025 : 0.5;
        EXPECT_DOUBLE_EQ(document->table().SS_Table[0].Spacing, expected) << typed.toStdString();
        // The spacing is typed once, on the standard. Record 3 is its last sub-band, so the value
        // has to reach the end of the group.
        EXPECT_DOUBLE_EQ(document->table().SS_Table[3].Spacing, expected) << "the sub-bands take it";
    }
    EXPECT_TRUE(warningLines(*main).isEmpty());
}

TEST_F(SignalTableChecks, SubbandsWhoseChannelsOverlapAreWarnedAbout)
{
    pellaro::frmDocument* document = documentWith(threeApart());
    EXPECT_TRUE(warningLines(*main).isEmpty()) << "sub-bands apart";
    // Column 3 is the start channel. Y(C) now runs from 250 to 500 and meets Y(B), which ends at
    // 300.
    retypeBandCell(*document, 3, 3, QStringLiteral("250"));
    EXPECT_EQ(
        warningLines(*main), QStringList {QStringLiteral("Warning:\tY(C)\tChannels overlap those of Y(B).")});
    // Column 4 is the stop channel. Y(A) now runs from 1 to 600 and covers both others, while the
    // earlier overlap stays. Warnings stand under the later sub-band of a pair, B before C.
    retypeBandCell(*document, 1, 4, QStringLiteral("600"));
    EXPECT_EQ(warningLines(*main),
        (QStringList {QStringLiteral("Warning:\tY(B)\tChannels overlap those of Y(A)."),
            QStringLiteral("Warning:\tY(C)\tChannels overlap those of Y(A)."),
            QStringLiteral("Warning:\tY(C)\tChannels overlap those of Y(B).")}));
    // An overlap is only warned of; the value typed is kept.
    EXPECT_EQ(document->table().SS_Table[1].StopChannel, 600);
}
