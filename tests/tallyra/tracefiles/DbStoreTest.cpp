/*
 * Follows a graph window's trace into a database record, through the save dialog, through
 * Save_Displayed_Plot and as bare header text. The window tests fill the public trace store, open
 * a window marked as modified, save it and compare the record, the caption, the Modified flag and
 * the messages. The last two tests call Header_Buffer_Text, which reads the public store directly,
 * so they need neither window nor database. Header lines are found by position, counted from 0, so
 * a line too many or too few would shift all that follow.
 */
#include "DatabaseFixture.h"

#include <QTest>

#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <DatabaseStore.h>
#include <GraphWindowFactory.h>
#include <MessageBox.h>
#include <MessagePoll.h>
#include <TraceStore.h>
#include <frmNewPEGraph.h>

namespace {

class DbStore : public DatabaseTest
{
protected:
    frmNewPEGraph* openGraph(int traces, const QString& caption)
    {
        frmNewPEGraph* window = App_Main::ShowNewGraphWindow(traces, 1);
        window->setWindowTitle(caption);
        // -1 marks the window as unsaved, so a test can tell a save that cleared the flag to 0
        // from one that left it alone.
        state(window)->Modified = -1;
        return window;
    }
    static DocState* state(const TraceWindow* window)
    {
        // The window's Tag holds its slot number as text, and that number finds the state. This
        // works for windows of the NewPEGraph pool only.
        return App_Main::Pool(WindowKind::NewPEGraph).States(window->Tag.toInt());
    }
};

TEST_F(DbStore, StoresTheActiveGraphWindowAsANewSession)
{
    fillReturnLoss(1);
    Public_Trace_Header[0].MainTitle = QStringLiteral("Return\nLoss");
    Public_Trace_Header[0].SubTitle = QStringLiteral("Sector 2");
    frmNewPEGraph* window = openGraph(1, QStringLiteral("Site 4"));
    const QString path = pathOf(QStringLiteral("store.MDB"));
    ASSERT_EQ(Database::Open_Or_Create(path, QStringLiteral("Create")), -1);

    frmDbSelect* dialog = choose(main_->menus().mnuFile, main_->menus().mnuSaveToDB);
    // The database has no plots, so this click already starts a new session and no option button
    // needs to be pressed.
    clickEntry(dialog, 2);
    QTest::keyClicks(dialog->cboOperator->lineEdit(), QStringLiteral("Ann"));
    QTest::keyClick(dialog->cboOperator->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->txtDescription) << "Enter in the operator box moves on";
    QTest::keyClicks(dialog->txtDescription, QStringLiteral("North mast"));
    // Return in the description does the work of OK: the dialog closes and the plot is stored
    // without a click.
    QTest::keyClick(dialog->txtDescription, Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ui_.messages().size() == 1) << testsupport::joined(shownTexts());
    const harnel::client::Object database = databaseOf(path);
    const QStringList lines = headerLinesOf(loadRecord(database, 1));
    ASSERT_EQ(lines.size(), 74) << "73 lines and the final LF of a load";
    EXPECT_EQ(lines[1], QStringLiteral("Return Loss"));
    // The record keeps the caption the window had when it was saved. Afterwards the window is
    // renamed to the path, four spaces and the subtitle.
    EXPECT_EQ(lines[55], QStringLiteral("Site 4"));
    EXPECT_EQ(window->windowTitle(), path + QStringLiteral("    Sector 2"));
    EXPECT_EQ(state(window)->Modified, 0);
    EXPECT_TRUE(main_->menus().mnuGoDatabase->isEnabled());
    EXPECT_TRUE(Database::Poll_Running());

    // LoadCapture has to come first, as it puts session 1 into the Capture property read next.
    database.call(QStringLiteral("LoadCapture"), {qint32(1)});
    const harnel::client::Object session = database.objectOf(database.get(QStringLiteral("Capture")));
    EXPECT_EQ(session.get(QStringLiteral("Operator")).value.toString(), QStringLiteral("Ann"));
    EXPECT_EQ(session.get(QStringLiteral("Description")).value.toString(), QStringLiteral("North mast"));
}

TEST_F(DbStore, ARefusedStoreLeavesTheWindowUnsaved)
{
    fillReturnLoss(1);
    frmNewPEGraph* window = openGraph(1, QStringLiteral("Site 4"));
    const QString path = pathOf(QStringLiteral("nosession.MDB"));
    ASSERT_EQ(Database::Open_Or_Create(path, QStringLiteral("Create")), -1);
    // The database was created without a session, and this call goes past the dialog that would
    // start one, so the store is refused. Caption and flag must then stay, or unsaved work would
    // look saved.
    Database::Save_Displayed_Plot(path);
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error writing ") + path);
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("Tallyra - Database"));
    EXPECT_EQ(ui_.messages().last().icon, ui::vbExclamation);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Site 4"));
    EXPECT_EQ(state(window)->Modified, -1);
}

TEST_F(DbStore, SixTracesAreAnnouncedAndConfirmed)
{
    fillReturnLoss(6);
    openGraph(6, QStringLiteral("Six"));
    const QString path = pathOf(QStringLiteral("six.MDB"));
    createWithSession(path);
    // Setting up may have shown messages already, so the two expected ones are counted from here:
    // one ahead of the save and one after it.
    const qsizetype before = ui_.messages().size();
    Database::Save_Displayed_Plot(path);
    ASSERT_EQ(ui_.messages().size(), before + 2) << testsupport::joined(shownTexts());
    EXPECT_EQ(ui_.messages()[before].text,
        QStringLiteral(
            " Saving process will take around 10 to 15 seconds to complete, press Ok to continue"));
    EXPECT_EQ(ui_.messages()[before + 1].text, QStringLiteral("Saving completed!"));
    for (qsizetype shown = before; shown < before + 2; ++shown)
        EXPECT_EQ(ui_.messages()[shown].icon, ui::vbInformation) << ui_.messages()[shown].text.toStdString();
    // value(56) gives an empty string if the record is too short, so the comparison fails without
    // reading past the list.
    EXPECT_EQ(headerLinesOf(loadRecord(databaseOf(path), 1)).value(56), QStringLiteral("6"));
}

TEST_F(DbStore, HeaderLinesFollowTheRecordLayout)
{
    fillReturnLoss(1);
    TraceHeader& h = Public_Trace_Header[0];
    h.MeasMode = 3;
    h.YStyle = 5;
    // This is more than a signed 32-bit number can hold (2147483647). Treated as signed it would
    // be written as -294967295.
    h.SerialNumber = 4000000001u;
    h.MainTitle = QString(70, QLatin1Char('t'));
    h.StartFrequency = 0.5;
    // CR and LF each become one space, so "A\r\nB" ends up as "A  B" with two spaces and the count
    // stays at 73 lines.
    const QStringList lines = Database::Header_Buffer_Text(QStringLiteral("A\r\nB")).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 73);
    EXPECT_EQ(lines[0], QStringLiteral("GRAPH 2.10"));
    EXPECT_EQ(lines[1], QString(64, QLatin1Char('t')));
    EXPECT_EQ(lines[6], QStringLiteral("0")) << "a Smith trace has no Y style";
    EXPECT_EQ(lines[34], QStringLiteral("2"));
    EXPECT_EQ(lines[26], QStringLiteral("4000000001"));
    EXPECT_EQ(lines[40], QStringLiteral("1.00"));
    EXPECT_EQ(lines[53], QStringLiteral("0.500"));
    EXPECT_EQ(lines[55], QStringLiteral("A  B"));
    // Unused lines are written empty and not left out, so that the lines after them keep their
    // positions.
    for (int empty : {3, 4, 27, 28, 30, 41, 42, 43, 44})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
}

// Lines 21 to 24 give each marker's x where it stands, whatever its own x field kept; only a
// point outside the store leaves the field's value.
TEST_F(DbStore, MarkerFrequenciesAreTheXWhereTheMarkersStand)
{
    fillReturnLoss(1);
    TraceHeader& h = Public_Trace_Header[0];
    h.MarkerPoint1 = 0;
    h.MarkerFreq1 = 800;
    h.MarkerPoint2 = 4;
    h.MarkerPoint3 = 2;
    h.MarkerFreq3 = 123;
    h.MarkerPoint4 = -1;
    h.MarkerFreq4 = 950;
    const QStringList lines = Database::Header_Buffer_Text(QStringLiteral("A")).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 73);
    // Points 0, 2 and 4 stand at 800, 900 and 1000, which is 50 a point. Marker 3 therefore gives
    // 900 in place of its own 123, while marker 4 at point -1 has no x and keeps 950.
    EXPECT_EQ(lines.mid(21, 4), (QStringList {"800", "1000", "900", "950"}));
}

} // namespace
