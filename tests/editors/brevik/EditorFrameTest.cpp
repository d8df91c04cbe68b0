/*
 * Exercises the main frame of the cable editor: document slots, recent files, stored placement,
 * options, conversion and the menus. The tests act through menu commands or frame methods and then
 * look at the slots, the settings store or the recorded messages. Several of them also set or read
 * program-wide variables such as Cable_Platform, which the commands use and change. Menus are not
 * really opened, so aboutToShow is emitted by hand where their entries must be up to date.
 */
#include "BrevikFixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <SettingsStore.h>
#include <WinSeek.h>
#include <gtest/gtest.h>

namespace {

using EditorFrame = BrevikFrame;

QString stored(const QString& app, const QString& section, const QString& key)
{
    return settings::GetSetting(app, section, key);
}

TEST_F(EditorFrame, NewAfterStartUpGivesUntitled2InSlot2)
{
    start();
    ASSERT_NE(document(1), nullptr);
    EXPECT_EQ(document(1)->windowTitle(), "Untitled 1");
    EXPECT_EQ(frame->windowTitle(), "Handheld Cable Editor");

    triggerMenu("mnuFileNew");
    ASSERT_NE(document(2), nullptr);
    EXPECT_EQ(document(2)->windowTitle(), "Untitled 2");
    triggerMenu("mnuFileNew");
    EXPECT_EQ(document(3)->windowTitle(), "Untitled 3");
}

TEST_F(EditorFrame, OpenTakesOverALoneUnchangedUntitledDocumentOnly)
{
    start();
    frame->Open_List_File(writeList("a.lst", {"A"}));
    EXPECT_EQ(frame->documentSlots().count(), 1) << "the pristine start-up document is taken over";
    EXPECT_EQ(document(1)->windowTitle(), path("a.lst"));
    EXPECT_EQ(document(1)->path(), path("a.lst"));

    // Slot 2 is now an untouched untitled document as well, yet the next list goes to slot 3,
    // because taking over needs a document that stands alone.
    triggerMenu("mnuFileNew");
    frame->Open_List_File(writeList("b.lst", {"B"}));
    EXPECT_EQ(frame->documentSlots().count(), 3) << "two documents are open: a slot of its own";
    EXPECT_EQ(document(3)->sheet().cells().textMatrix(1, 1), "B");
}

TEST_F(EditorFrame, AChangedUntitledDocumentIsNotTakenOver)
{
    start();
    // Only the flag is set and the cells stay empty, so it is the flag that decides, not the
    // contents.
    frame->documentSlots().state(1).Modified = true;
    frame->Open_List_File(writeList("a.lst", {"A"}));
    EXPECT_EQ(frame->documentSlots().count(), 2);
    EXPECT_EQ(document(1)->windowTitle(), "Untitled 1");
}

TEST_F(EditorFrame, ClosedSlotsAreReusedLowestFirst)
{
    start();
    triggerMenu("mnuFileNew");
    triggerMenu("mnuFileNew");
    triggerMenu("mnuFileNew");
    // Slot 3 is freed before slot 2, so handing slots out in the order they were freed would give
    // 3 first and fail below.
    for (int slot : {3, 2}) {
        qobject_cast<QMdiSubWindow*>(document(slot)->parentWidget())->close();
        ASSERT_TRUE(frame->documentSlots().state(slot).Free);
    }
    triggerMenu("mnuFileNew");
    // Titles go on counting although slots are reused: Untitled 1 to 4 are spent, so slot 2 gets
    // number 5 and slot 3 number 6, with the slot count still at 4.
    EXPECT_EQ(document(2)->windowTitle(), "Untitled 5");
    triggerMenu("mnuFileNew");
    EXPECT_EQ(document(3)->windowTitle(), "Untitled 6");
    EXPECT_EQ(frame->documentSlots().count(), 4);
}

TEST_F(EditorFrame, SixPushesKeepTheLastFiveAndTheFirstFourStayPut)
{
    start();
    for (int n = 1; n <= 6; ++n)
        frame->Update_Recent_Files(QStringLiteral("/lists/%1.lst").arg(n));
    // The newest file comes first: entry 1 holds 6.lst and entry 5 holds 2.lst, while 1.lst has
    // dropped out.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(stored("Brevik16", "Recent Files", QStringLiteral("RecentFile%1").arg(n)),
            QStringLiteral("/lists/%1.lst").arg(7 - n));

    // The list now reads 6, 5, 4, 3, 2, so 4.lst is entry 3 and 2.lst is entry 5.
    frame->Update_Recent_Files("/lists/4.lst");
    EXPECT_EQ(stored("Brevik16", "Recent Files", "RecentFile1"), "/lists/6.lst")
        << "entry 3 stays where it is";
    frame->Update_Recent_Files("/lists/2.lst");
    EXPECT_EQ(stored("Brevik16", "Recent Files", "RecentFile1"), "/lists/2.lst")
        << "entry 5 moves to the top";
    QAction* first = frame->findChild<QAction*>("mnuRecentFile(1)");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), "/lists/2.lst");
}

TEST_F(EditorFrame, PlacementIsWrittenOnClosingUnlessMinimised)
{
    // Placement is stored in twips, 15 to the pixel: 1500 puts the frame at x = 100, and later 150
    // is written as 2250 and a width of 600 as 9000. The value must be there before start() for
    // the frame to open with it.
    settings::SaveSetting("Brevik", "Settings", "MainLeft", "1500");
    start();
    EXPECT_EQ(frame->pos().x(), 100);
    frame->move(150, 120);
    frame->resize(600, 450);
    frame->close();
    EXPECT_EQ(stored("Brevik", "Settings", "MainLeft"), "2250");
    EXPECT_EQ(stored("Brevik", "Settings", "MainWidth"), "9000");
    frame.reset();

    start();
    frame->showMinimized();
    // Had this move been stored, MainLeft would read 4500; it keeps the 2250 of the first close.
    frame->move(300, 300);
    frame->close();
    EXPECT_EQ(stored("Brevik", "Settings", "MainLeft"), "2250");
    frame.reset();
}

TEST_F(EditorFrame, OptionsOkWritesTheCommPortToBreviksSettings)
{
    start();
    // The Options window is modal, so triggerMenu does not return until it closes. The clicks are
    // therefore queued beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        QWidget* options = QApplication::activeModalWidget();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->windowTitle(), "Options");
        options->findChild<QRadioButton*>("optCom4")->click();
        for (QPushButton* button : options->findChildren<QPushButton*>()) {
            if (button->text() == "OK")
                button->click();
        }
    });
    triggerMenu("mnuViewOptions");
    EXPECT_EQ(frame->commPort(), 4);
    EXPECT_EQ(stored("Brevik", "Settings", "CommPort"), "4");
    EXPECT_TRUE(settings::settingsFilePath("Brevik").endsWith("/Brevik.ini"));
    EXPECT_TRUE(QFile::exists(settings::settingsFilePath("Brevik")));
}

TEST_F(EditorFrame, FileMenuEntriesFollowWhetherADocumentIsOpen)
{
    start();
    qobject_cast<QMdiSubWindow*>(document(1)->parentWidget())->close();
    ASSERT_FALSE(frame->documentSlots().Any_Document_Open());
    QMenu* file = frame->findChild<QMenu*>("mnuFile");
    emit file->aboutToShow();
    EXPECT_FALSE(frame->findChild<QAction*>("mnuFileSave")->isEnabled());
    triggerMenu("mnuFileSave");
    EXPECT_TRUE(user.fileRequests().isEmpty()) << "Save with nothing open does nothing";
}

// The test program's folder holds no default list, so the command says which file it missed.
TEST_F(EditorFrame, DefaultCableOpensTheListOfTheProgramFolderForTheCurrentPlatform)
{
    start();
    QMenu* file = frame->findChild<QMenu*>("mnuFile");
    // The platform has to be set before aboutToShow is emitted, because the entry is enabled or
    // disabled on that signal.
    brevik::Cable_Platform = 1;
    emit file->aboutToShow();
    EXPECT_FALSE(frame->findChild<QAction*>("mnuCurrentCable")->isEnabled()) << "none for the old platform";

    brevik::Cable_Platform = 0;
    emit file->aboutToShow();
    triggerMenu("mnuCurrentCable");
    const QString list = QDir(QCoreApplication::applicationDirPath()).filePath("AllFreqCable.lst");
    // A precondition: if the file existed, the command would open it and there would be no message
    // to check.
    ASSERT_FALSE(QFile::exists(list));
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Can't open file: " + list);
    EXPECT_EQ(user.messages().last().title, "Brevik");
    // The command leaves the platform at 2, not the 0 set above, even though no list could be
    // opened.
    EXPECT_EQ(brevik::Cable_Platform, 2);
    EXPECT_EQ(brevik::Skip_Platform_Prompt, 0);
}

struct ConvertCase
{
    const char* name;
    QString file;
    bool opened;
};

class EditorFrameConvert : public BrevikFrame, public ::testing::WithParamInterface<ConvertCase>
{
};

// Only the exact name of the current default list is taken as current already.
TEST_P(EditorFrameConvert, ConvertOpensTheChosenOldListInTheCurrentLayout)
{
    const ConvertCase& c = GetParam();
    // The same old-layout contents are written under each name, so a refusal can only come from
    // the name.
    QFile list(path(c.file));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[File Information]\r\nFileType=COAX\r\n[RG58]\r\nPropagationVelocity= .66\r\n"
               "InsertionLoss= .2\r\nFrequency= 1000\r\n");
    // Closing flushes the buffered bytes, so the whole list is on disk before the conversion reads
    // it.
    list.close();
    start();
    brevik::WinSeek* browser = convertTheOneFile();
    ASSERT_NE(browser, nullptr);

    if (!c.opened) {
        // On a refusal the browser stays open for another choice and the start-up document is left
        // as it was.
        ASSERT_EQ(user.messages().size(), 1);
        EXPECT_EQ(user.messages()[0].text, " This cable list is in current format");
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(active()->windowTitle(), "Untitled 1");
        return;
    }
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(active()->windowTitle(), files.path() + "/" + c.file);
    EXPECT_EQ(active()->sheet().layout(), brevik::ListLayout::Current);
    EXPECT_EQ(active()->sheet().cells().textMatrix(1, 1), "RG58");
    // Both variables must be 0 again after a conversion, or they would still affect lists opened
    // later.
    EXPECT_EQ(brevik::Convert_Mode, 0);
    EXPECT_EQ(brevik::Skip_Platform_Prompt, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, EditorFrameConvert,
    ::testing::Values(ConvertCase {"current_default", "AllFreqCable.lst", false},
        ConvertCase {"other_case", "allfreqcable.lst", true}, ConvertCase {"old_list", "old.lst", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorFrame, WindowMenuListsTheDocumentsAndActivatesTheChosenOne)
{
    start();
    triggerMenu("mnuFileNew");
    QMenu* window = frame->findChild<QMenu*>("mnuWindow");
    emit window->aboutToShow();
    QStringList entries;
    for (QAction* entry : window->actions())
        entries << entry->text();
    // The empty text is the separator between the four arranging commands and the documents.
    EXPECT_EQ(entries,
        (QStringList {"&Cascade", "Tile &Horizontal", "Tile &Vertical", "&Arrange Icons", "", "&1 Untitled 1",
            "&2 Untitled 2"}));
    // Entries 0 to 3 are commands and 4 is the separator, so 5 is the first document. The second
    // one was made last and is active until this runs.
    window->actions().at(5)->trigger();
    EXPECT_EQ(active(), document(1));
}

} // namespace
