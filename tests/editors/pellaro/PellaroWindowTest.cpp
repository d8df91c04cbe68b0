/*
 * Exercises the main window from outside: opening, closing and saving tables, the warnings pane,
 * window sizes, stored settings, recent files and help. Answers and file names are queued on the
 * scripted user before the menu action that asks for them, and its recorded messages and requests
 * are checked afterwards. The tests of PellaroWindowTest find the window already started by SetUp;
 * the test of oversized files starts its own, and the last test needs no window. Settings outlive
 * main, so resetting it and calling start() again acts as a restart within one test.
 */
#include "PellaroFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <GridView.h>
#include <MessageBox.h>
#include <SettingsStore.h>
#include <Twips.h>

using pellarotest::record;

namespace {

// The default "absent" tells a key that was not written from one with an empty value.
QString setting(const char* key)
{
    return settings::GetSetting(
        QStringLiteral("Pellaro"), QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("absent"));
}

using OversizedFiles = PellaroFixture;

TEST_F(OversizedFiles, AFiftyMegabyteTableIsRefusedAtOnceAndTheNextTableOpens)
{
    start();
    const QString huge = path(QStringLiteral("huge.sig"));
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "State\r\n", "2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n", 50));
    user.queueFiles({huge});
    triggerMenu("mnuFileOpen");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().first().text,
        "Error loading " + huge
            + "\r\nThe file is too large: 50.0 MB, where a file of its kind is at most 1.0 MB.");
    // The count after the refusal is the baseline: the second file must open without adding a
    // message to it.
    const qsizetype refusal = user.messages().size();

    const QString table
        = writeFile(QStringLiteral("gsm.sig"), "State\r\n2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n");
    user.queueFiles({table});
    triggerMenu("mnuFileOpen");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->windowTitle(), table);
    EXPECT_EQ(user.messages().size(), refusal);
}

} // namespace

class PellaroWindowTest : public PellaroFixture
{
protected:
    void SetUp() override { start(); }

    // The subwindow that holds a document is its parent widget; the cast gives null if the parent
    // is of another type.
    QMdiSubWindow* windowOf(pellaro::frmDocument* document)
    {
        return qobject_cast<QMdiSubWindow*>(document->parentWidget());
    }
};

TEST_F(PellaroWindowTest, StartUpMakesUntitledOneAndNewCountsOnFromTwo)
{
    EXPECT_EQ(main->windowTitle(), "Pellaro");
    ASSERT_EQ(main->documentSlots().count(), 1);
    EXPECT_EQ(document(1)->windowTitle(), "Untitled 1");
    EXPECT_FALSE(main->documentSlots().state(1).Modified);
    for (int n : {2, 3}) {
        triggerMenu("mnuFileNew");
        ASSERT_EQ(main->documentSlots().count(), n);
        EXPECT_EQ(document(n)->windowTitle(), QStringLiteral("Untitled %1").arg(n));
        EXPECT_EQ(active(), document(n));
    }
}

// Four closes of the same window: Cancel at the question, Yes with the file dialog cancelled, Yes
// with a save that fails, and Yes with a save that works. The first three must leave the table
// open, and just the last frees its slot.
TEST_F(PellaroWindowTest, ClosingAModifiedUntitledTableOffersUntitledSigAndKeepsItUnlessSaved)
{
    active()->InsertBlank();
    QMdiSubWindow* window = windowOf(active());

    // Close asks its question before triggerMenu() returns, so the answer has to be waiting
    // already.
    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuFileClose");
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps the window";
    EXPECT_TRUE(user.fileRequests().isEmpty());

    user.queueAnswer(ui::vbYes);
    user.queueCancel();
    triggerMenu("mnuFileClose");
    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests().first().fileName, "untitled.sig");
    EXPECT_EQ(user.messages().last().text,
        QStringLiteral("The contents in [Untitled 1] has changed.\r\nDo you want to save the changes?"));
    EXPECT_EQ(user.messages().last().buttons, ui::vbYesNoCancel);
    EXPECT_TRUE(window->isVisible()) << "a cancelled dialog keeps the window";

    user.queueAnswer(ui::vbYes);
    // The folder does not exist, so the file cannot be created and the save fails after a name was
    // chosen.
    user.queueFiles({path(QStringLiteral("no-such-folder/t.sig"))});
    triggerMenu("mnuFileClose");
    EXPECT_EQ(user.messages().last().title, QStringLiteral("Error Saving File"));
    EXPECT_TRUE(window->isVisible()) << "a failed save keeps the window";
    EXPECT_TRUE(main->documentSlots().state(1).Modified);

    user.queueAnswer(ui::vbYes);
    user.queueFiles({path(QStringLiteral("t.sig"))});
    triggerMenu("mnuFileClose");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("t.sig"))));
    // The slot is looked up by number, since the document's window has been closed.
    EXPECT_TRUE(main->documentSlots().state(1).Free);
}

TEST_F(PellaroWindowTest, WarningsFillThePaneAndAClickSelectsTheStandard)
{
    // Each uplink of -1 yields one warning, so three records give three lines in the pane.
    pellaro::frmDocument* document
        = documentWith({record("A", 0, -1), record("B", 0, -1), record("C", 0, -1)});
    document->Check_Table();
    QListWidget& list = main->lstWarnings();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(main->statusPanel(2), " 3 warnings.");
    // Item 1 is the second warning, as the list counts from 0. It belongs to record B, which is
    // grid row 2 because row 0 is the heading.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(main->statusPanel(2), " 2 of 3 warnings.");
    EXPECT_EQ(document->GridList().cells().row(), 2);
    EXPECT_EQ(document->GridDetails().cells().textMatrix(0, 1), "B");

    // An empty text with row -1 empties the pane and sets the count back to 0.
    main->Warnings(QString(), -1);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(main->statusPanel(2), " 0 warnings.");
}

// One bad record among two gives one warning. The pane shows the warnings of the active document,
// so a new window empties it and going back to the first brings its warning back with the row
// selected.
TEST_F(PellaroWindowTest, TheTableCheckFillsThePaneAndActivationSelectsTheFirstWarning)
{
    pellaro::SignalRecords records {record("Bad", 0, -1), record("Good")};
    pellaro::frmDocument* document = documentWith(records);
    document->Check_Table();
    ASSERT_EQ(main->lstWarnings().count(), 1);
    triggerMenu("mnuFileNew");
    EXPECT_EQ(main->lstWarnings().count(), 0) << "the new window has its own, empty, warnings";
    main->area().setActiveSubWindow(windowOf(document));
    ASSERT_EQ(main->lstWarnings().count(), 1);
    EXPECT_EQ(main->lstWarnings().currentRow(), 0);
}

// Drops the splitter at four heights, one after another. Each drop starts from the pane height the
// previous one left, so their order matters.
TEST_F(PellaroWindowTest, ThePaneIsDraggedWithinItsLimits)
{
    // Sized by the user once the window is on screen, not before it was first placed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QTest::qWait(0);
    main->resize(900, 700);
    QLabel& splitter = main->lblSplitter();
    QWidget& pane = main->WarningHolder();
    // Right of the document window, over the free document area or the list.
    const int x = main->width() - 20;
    // Measured in the main window's coordinates, so that it compares directly with the drop
    // positions.
    const auto paneBottom = [&] { return pane.mapTo(main.get(), QPoint(0, pane.height())).y(); };
    const int bottom = paneBottom();
    const auto dropAt = [&](int mainY) {
        QTest::mousePress(&splitter, Qt::LeftButton, {}, splitter.rect().center());
        QTest::mouseRelease(&splitter, Qt::LeftButton, {}, splitter.mapFrom(main.get(), QPoint(x, mainY)));
        // Read right after the release, before the layout runs; the wait below then lets things
        // settle for the next drop.
        const int height = pane.height();
        // The pane keeps its bottom edge once the window has laid it out again, and the list
        // follows at the pane's next layout.
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return paneBottom() == bottom && main->lstWarnings().height() == pane.height() - 3; }));
        return height;
    };
    // The height is the distance from the drop to the pane's bottom edge: 150 pixels above it
    // gives 150.
    EXPECT_EQ(dropAt(bottom - 150), 150);
    EXPECT_EQ(dropAt(main->menuBar()->height() / 2), 150) << "a drop on the menu bar moves nothing";
    // One pixel above the bottom would leave a pane of height 1, so the lower limit applies, twice
    // the status bar's height.
    EXPECT_EQ(dropAt(bottom - 1), 2 * main->statusBar()->height());
    // A drop near the top of the document area asks for more than the upper limit, a third of the
    // main window's height.
    EXPECT_EQ(dropAt(main->area().mapTo(main.get(), QPoint(0, 5)).y()), main->height() / 3);
}

TEST_F(PellaroWindowTest, ADocumentIsNeverSmallerThan5200By2800Twips)
{
    QMdiSubWindow* window = windowOf(active());
    // The designed size, or what the small area of this main window holds of it.
    EXPECT_EQ(window->size(), ui::twipsSize(9500, 5600).boundedTo(main->area().viewport()->size()));
    // Both sides are below the minimum, so 4000 by 2000 comes out as 5200 by 2800.
    window->resize(ui::twipsSize(4000, 2000));
    EXPECT_EQ(window->size(), ui::twipsSize(5200, 2800));
}

TEST_F(PellaroWindowTest, ExitWritesThePlacementUnlessMinimisedAndTheBaudRateUnchanged)
{
    settings::SaveSetting(QStringLiteral("Pellaro"), QStringLiteral("Settings"), QStringLiteral("BaudRate"),
        QStringLiteral("19200"));
    settings::SaveSetting(QStringLiteral("Pellaro"), QStringLiteral("Settings"), QStringLiteral("CommPort"),
        QStringLiteral("COM2"));
    // The window from SetUp has to go, so that the next start reads the port and baud rate stored
    // above.
    main.reset();
    start();
    EXPECT_EQ(main->commPort(), 1) << "a port that is no number reads 1";
    main->setGeometry(QRect(QPoint(30, 40), ui::twipsSize(9000, 6000)));
    triggerMenu("mnuFileExit");
    EXPECT_EQ(setting("MainState"), "0");
    // The width is stored in twips, so the 9000 set above comes back after its trip through
    // pixels.
    EXPECT_EQ(setting("MainWidth"), "9000");
    EXPECT_EQ(setting("BaudRate"), "19200");
    // The fallback is written back on exit: the stored "COM2" was read as 1 and is replaced by it.
    EXPECT_EQ(setting("CommPort"), "1");
    main.reset();

    // The first exit stored a state; with it deleted, "absent" after the minimised exit proves
    // that nothing was written.
    settings::DeleteSetting(
        QStringLiteral("Pellaro"), QStringLiteral("Settings"), QStringLiteral("MainState"));
    start();
    main->showMinimized();
    triggerMenu("mnuFileExit");
    EXPECT_EQ(setting("MainState"), "absent");
    main.reset();
}

TEST_F(PellaroWindowTest, AnOpenedTableEntersTheRecentFilesAndReopensFromThem)
{
    const QString table
        = writeFile(QStringLiteral("gsm.sig"), "State\r\n2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n");
    user.queueFiles({table});
    triggerMenu("mnuFileOpen");
    EXPECT_EQ(user.fileRequests().first().filterIndex, 2);
    auto* recent = main->findChild<QAction*>(QStringLiteral("mnuRecentFile(1)"));
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(settings::GetSetting(
                  QStringLiteral("Pellaro"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")),
        table);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->windowTitle(), table);
    EXPECT_EQ(main->documentSlots().count(), 1) << "the untouched Untitled 1 took the table";

    triggerMenu("mnuFileNew");
    recent->trigger();
    EXPECT_EQ(active()->windowTitle(), table);
    // The table opened first, the new untitled one and the reopened table make three: reopening
    // takes a slot of its own although the file is already open.
    EXPECT_EQ(main->documentSlots().count(), 3);
}

// Each of the two help entries reports the missing file once, naming its path up to pellaro.qch.
TEST_F(PellaroWindowTest, HelpMissingFileSaysSo)
{
    triggerMenu("mnuHelpContents");
    triggerMenu("mnuHelpSearch");
    ASSERT_EQ(user.messages().size(), 2);
    for (const ui::ShownMessage& shown : user.messages()) {
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Unable to open the help file ")));
        EXPECT_TRUE(shown.text.endsWith(QStringLiteral("/pellaro.qch.")));
    }
}

TEST(PellaroProgram, StandsBesideTheMainProgramWithItsFactoryTable)
{
    // The main program's Tools > Pellaro starts the program of that name in its own folder.
    const QDir bin(QStringLiteral(TALLYRA_BIN_DIR));
    for (const char* file : {"tallyra", "pellaro", "Sorvanic.dgc"})
        EXPECT_TRUE(QFile::exists(bin.filePath(QString::fromLatin1(file)))) << file;
}
