/*
 * Checks the merging of a unit's signal standards with the user's, from the bare function up to a
 * complete upload. The first tests call mergeTables on small tables and at the limit of 200
 * records. The next ones merge one open document into the active window and work the options
 * dialog, whose choices come back through three flags. The last ones run an append against a
 * simulated unit and read back what it holds. Unit and User give their records different
 * frequencies, so a result shows which side each record came from.
 */
#include "PellaroUnitFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <GridView.h>
#include <MessageBox.h>
#include <SignalBlock.h>
#include <TableMerge.h>
#include <frmUploadOptns.h>

using pellarotest::record;

namespace {

// A table as GetTable delivers it: the records, then empty places up to 200.
pellaro::SignalRecords exchangeOf(const pellaro::SignalRecords& records)
{
    // Unit's three records thus arrive with 197 empty places behind them, so the tests also cover
    // that such places do not end up between merged records.
    return pellarotest::tableOf(records).GetTable();
}

// Each record's name and its uplink frequency, which tells whose copy it is.
QStringList namesAndFrequencies(const pellaro::SignalTable& table)
{
    QStringList shown;
    for (const pellaro::SignalStandardEntry& entry : table.records())
        shown.append(QStringLiteral("%1 %2").arg(entry.Name).arg(entry.UplinkStartFreq));
    return shown;
}

// The unit's table is the first argument and the user's the second; the order decides whose
// records lead in the result. The truncated flag is dropped here, so the overflow test calls
// mergeTables itself.
pellaro::SignalTable merged(
    const pellaro::SignalRecords& unit, const pellaro::SignalRecords& user, bool replaceMatching)
{
    pellaro::SignalTable table;
    table.SetTable(pellaro::mergeTables(exchangeOf(unit), exchangeOf(user), replaceMatching).exchange);
    return table;
}

// The unit's X and Y with one sub-band (a fresh download: the sub-band carries Y's plain name),
// the user's Y with two sub-bands and Z. Unit records sit at 100 MHz, the user's at 200 MHz.
const pellaro::SignalRecords Unit {record("X", 0, 100), record("Y", 1, 100), record("Y", 0, 101)};
// The last digit tells the place within a group: 200 is Y itself, 201 and 202 are its sub-bands.
const pellaro::SignalRecords User {
    record("Y", 2, 200), record("Y(A)", 0, 201), record("Y(B)", 0, 202), record("Z", 0, 200)};

} // namespace

TEST(SignalMerge, ReplaceTakesTheUsersGroupAndWithoutItTheUnitsStays)
{
    // With replace, the unit's two Y records give way to the user's three at the same place and Z
    // goes to the end: 1 + 3 + 1 = 5. Without it the user's Y is left out along with its
    // sub-bands, and only Z is added: 3 + 1 = 4.
    EXPECT_EQ(namesAndFrequencies(merged(Unit, User, true)),
        QStringList({"X 100", "Y 200", "Y(A) 201", "Y(B) 202", "Z 200"}));
    EXPECT_EQ(
        namesAndFrequencies(merged(Unit, User, false)), QStringList({"X 100", "Y 100", "Y 101", "Z 200"}));
}

TEST(SignalMerge, MatchesByTheTextBeforeTheFirstBracketOnly)
{
    // The cut is made at the first bracket and trims nothing, so "PCS (B)" keeps its blank. A
    // bracket in the first place does not cut, so "(A)" stays whole and is not reduced to an empty
    // base.
    const struct
    {
        const char* name;
        const char* base;
    } cases[] = {
        {"PCS(B)", "PCS"}, {"PCS (B)", "PCS "}, {"(A)", "(A)"}, {"GSM", "GSM"}, {"", ""}, {"A(B)(C)", "A"}};
    for (const auto& c : cases)
        EXPECT_EQ(pellaro::Base_Name(QLatin1String(c.name)), QLatin1String(c.base)) << c.name;

    const pellaro::SignalRecords unit {record("PCS", 0, 100)};
    EXPECT_EQ(
        namesAndFrequencies(merged(unit, {record("PCS(B)", 0, 200)}, true)), QStringList({"PCS(B) 200"}));
    // "PCS " with the blank differs from "PCS", so this is no match and both records stay, the
    // unit's first.
    EXPECT_EQ(namesAndFrequencies(merged(unit, {record("PCS (B)", 0, 200)}, true)),
        QStringList({"PCS 100", "PCS (B) 200"}));
}

TEST(SignalMerge, AnEmptyTableMergesToTheOther)
{
    EXPECT_EQ(merged({}, {}, true).SS_Count, 0);
    // The flags are the ones that could do harm: replacing must not remove unit records when the
    // user has none, and keeping the unit's must not hold back user records when the unit has
    // none.
    EXPECT_EQ(namesAndFrequencies(merged(Unit, {}, true)), namesAndFrequencies(pellarotest::tableOf(Unit)));
    EXPECT_EQ(namesAndFrequencies(merged({}, User, false)), namesAndFrequencies(pellarotest::tableOf(User)));
}

TEST(SignalMerge, MoreThanTwoHundredPlacesAreCutAtTwoHundred)
{
    // The U and D names never match, so the sizes simply add up: 150 + 50 fills the 200 places
    // exactly, 150 + 51 is one too many.
    pellaro::SignalRecords unit;
    for (int n = 0; n < 150; ++n)
        unit.append(record(QStringLiteral("U%1").arg(n)));
    pellaro::SignalRecords user;
    for (int n = 0; n < 51; ++n)
        user.append(record(QStringLiteral("D%1").arg(n)));

    const pellaro::MergedTable full
        = pellaro::mergeTables(exchangeOf(unit), exchangeOf(user.first(50)), true);
    EXPECT_FALSE(full.truncated);
    EXPECT_EQ(full.exchange.size(), 200);
    EXPECT_EQ(full.exchange[199].Name, "D49");

    const pellaro::MergedTable over = pellaro::mergeTables(exchangeOf(unit), exchangeOf(user), true);
    EXPECT_TRUE(over.truncated);
    EXPECT_EQ(over.exchange.size(), 200);
    // D49 is still the last record, so it is the surplus D50 at the end that was dropped.
    EXPECT_EQ(over.exchange[199].Name, "D49");
}

class SignalMergeWindow : public PellaroFixture
{
protected:
    void SetUp() override { start(); }
};

TEST_F(SignalMergeWindow, TheMergedTableGoesIntoTheActiveWindowAndAnOverflowIsTold)
{
    pellaro::SignalRecords users;
    for (int n = 0; n < 120; ++n)
        users.append(record(QStringLiteral("D%1").arg(n)));
    pellaro::frmDocument* mine = documentWith(users);
    // The second window is opened after mine, so that it is the active one when Merge_Tables runs.
    // The merge writes there, while its argument only supplies records. 120 + 81 = 201 passes the
    // limit by one.
    triggerMenu("mnuFileNew");
    pellaro::SignalRecords units;
    for (int n = 0; n < 81; ++n)
        units.append(record(QStringLiteral("U%1").arg(n)));
    pellaro::frmDocument* downloaded = documentWith(units);

    main->Merge_Tables(*mine);
    EXPECT_EQ(downloaded->table().SS_Count, 200);
    // One row more than the records, for the heading.
    EXPECT_EQ(downloaded->GridList().cells().rows(), 201);
    EXPECT_EQ(mine->table().SS_Count, 120);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text,
        "There were too many records to merge tables.\r\nThe Merged table has been truncated at 200 "
        "records.");
    EXPECT_EQ(user.messages()[0].title, "Table Merge");
    EXPECT_EQ(user.messages()[0].icon, ui::vbInformation);
}

class SignalMergeDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog.show();
        // The simulated clicks and keys need a visible dialog. A fatal failure in SetUp also keeps
        // the test body from running.
        ASSERT_TRUE(testsupport::waitFor([this] { return dialog.isVisible(); }));
    }

    // 5 is neither of the values the dialog writes, 0 and -1, so a flag it left alone can be
    // recognized. The flags are declared before the dialog because members are built in that order
    // and the dialog's constructor takes them.
    qint16 abortFlag = 5;
    qint16 append = 5;
    qint16 replace = 5;
    pellaro::frmUploadOptns dialog {abortFlag, append, replace, nullptr};
};

TEST_F(SignalMergeDialog, ReplaceStaysTickedAndDisabledUnderOverwriteAndAppendEnablesIt)
{
    EXPECT_EQ(dialog.windowTitle(), "Upload Options");
    EXPECT_TRUE(dialog.optnReplace().isChecked());
    EXPECT_TRUE(dialog.chkReplace().isChecked());
    EXPECT_FALSE(dialog.chkReplace().isEnabled());

    QTest::mouseClick(&dialog.optnAppend(), Qt::LeftButton);
    EXPECT_TRUE(dialog.chkReplace().isEnabled());
    QTest::mouseClick(&dialog.chkReplace(), Qt::LeftButton);
    EXPECT_FALSE(dialog.chkReplace().isChecked());
    // Goes back to overwrite and then to append again, to see that the removed tick is remembered
    // while the box is disabled.
    QTest::mouseClick(&dialog.optnReplace(), Qt::LeftButton);
    EXPECT_FALSE(dialog.chkReplace().isEnabled());
    QTest::mouseClick(&dialog.optnAppend(), Qt::LeftButton);
    EXPECT_TRUE(dialog.chkReplace().isEnabled());
    EXPECT_FALSE(dialog.chkReplace().isChecked());

    QTest::mouseClick(&dialog.bttnUpload(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The flags use -1 for true and 0 for false: not aborted, append chosen, replace not ticked.
    EXPECT_EQ(abortFlag, 0);
    EXPECT_EQ(append, -1);
    EXPECT_EQ(replace, 0);
}

TEST_F(SignalMergeDialog, EnterUploadsAsOverwriteWithReplaceTicked)
{
    // The key goes to the dialog and not to a button, so this also needs Upload to be what Enter
    // sets off. The tick is reported as -1 although its box is disabled under overwrite.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(abortFlag, 0);
    EXPECT_EQ(append, 0);
    EXPECT_EQ(replace, -1);
}

TEST_F(SignalMergeDialog, EscCancels)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(abortFlag, -1);
    // Cancelling sets the abort flag alone; append keeps its starting 5.
    EXPECT_EQ(append, 5);
}

TEST_F(SignalMergeDialog, Screenshot)
{
    // Append is chosen so that the picture shows the check box enabled.
    QTest::mouseClick(&dialog.optnAppend(), Qt::LeftButton);
    for (QWidget* control : std::initializer_list<QWidget*> {&dialog.optnReplace(), &dialog.optnAppend(),
             &dialog.chkReplace(), &dialog.bttnUpload(), &dialog.bttnCancel()}) {
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << control->objectName().toStdString();
        // A control narrower than its size hint could cut off its text.
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
    }
    ASSERT_TRUE(dialog.grab().save(QDir(testsupport::artifactsDir()).filePath("pellaro-upload-options.png")));
}

// An append over the simulator: the unit's table is downloaded into a new window, the user's is
// merged into it there and the merged table is sent.
class SignalMergeAppend : public PellaroUnit
{
protected:
    // What the unit holds after the append, each record as its sub-band count and its uplink
    // frequency, which tells whose copy it is (the names of sub-bands follow the window's check).
    QStringList unitTable() const
    {
        // Decoded from the block the simulated unit holds, not from a window, so it shows what
        // arrived. The user's Y reads "2@200".
        QStringList shape;
        for (const pellaro::SignalStandardEntry& entry :
            pellaro::signalblock::decodeBlock(engine->signalStandards()).table.records())
            shape.append(QStringLiteral("%1@%2").arg(entry.Subbands).arg(entry.UplinkStartFreq));
        return shape;
    }
};

TEST_F(SignalMergeAppend, TheMergedTableGoesToTheUnitAndTheUsersDocumentStays)
{
    const std::pair<bool, QStringList> cases[] {
        {true, {"0@100", "2@200", "0@201", "0@202", "0@200"}},
        {false, {"0@100", "1@100", "0@101", "0@200"}},
    };
    for (const auto& [replace, expected] : cases) {
        // Each pass builds its own unit and program and ends with TearDown by hand. GoogleTest
        // calls TearDown once more after the last pass, so it has to stand a second call.
        startUnit("R470H", "3.10", pellarotest::unitBlock(Unit));
        start();
        pellaro::frmDocument* mine = documentWith(User);
        // Arranged before the menu is triggered, because the test has no step between the trigger
        // and the checks.
        chooseAppend(replace);
        triggerMenu("mnuToolsUpload");
        EXPECT_EQ(unitTable(), expected) << "replace " << replace;
        EXPECT_EQ(mine->table().records(), pellarotest::tableOf(User).records());
        EXPECT_EQ(mine->windowTitle(), "Untitled 1");
        // The download opened a window of its own and left it active, while the user's document
        // kept its title.
        EXPECT_EQ(active()->windowTitle(), "Untitled(Query)  1");
        TearDown();
    }
}

TEST_F(SignalMergeAppend, AnAbortedOrLateDownloadSendsNothing)
{
    for (const bool abort : {true, false}) {
        // Only the late case gets the silent fault; in the abort case the unit answers normally
        // and the user's cancel ends the process.
        startUnit("R470H", "3.10", pellarotest::unitBlock(Unit), [abort](sim::SimConfig& config) {
            if (!abort)
                config.faults = {{0x4F, std::nullopt, 0, -1, sim::FaultKind::Silence}};
        });
        start();
        pellaro::frmDocument* mine = documentWith(User);
        chooseAppend(true);
        if (abort)
            abortWhenProgressShows();
        triggerMenu("mnuToolsUpload");
        EXPECT_FALSE(commands().contains("4E")) << "abort " << abort;
        // Looks at the unit's side as well: its table must still equal the block it started with.
        EXPECT_EQ(engine->signalStandards(), pellarotest::unitBlock(Unit));
        EXPECT_EQ(mine->table().records(), pellarotest::tableOf(User).records());
        EXPECT_EQ(main->statusPanel(1),
            abort ? QStringLiteral("Process canceled by user.")
                  : QStringLiteral("The instrument's table did not arrive completely."));
        TearDown();
    }
}
