/*
 * Brings the main window and the smaller dialogs to a known state, checks their texts, counts and
 * geometry, and writes a picture of each to the artifacts folder. The pictures are saved but not
 * compared with a reference; the checks are what can fail. Cable_Platform and Upload_Mode are
 * globals that the dialog buttons write, so the dialog tests set them before the click and read
 * them after it.
 */
#include "BrevikFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <WinSeek.h>
#include <frmDisplay.h>
#include <frmUploadDialog.h>
#include <gtest/gtest.h>

namespace {

using BrevikScreens = BrevikFrame;

void save(QWidget& window, const char* name)
{
    // A picture that cannot be written fails the test under its own name but lets the remaining
    // checks run.
    const QString file = QDir(testsupport::artifactsDir()).filePath(QString::fromLatin1(name));
    EXPECT_TRUE(window.grab().save(file)) << name;
}

TEST_F(BrevikScreens, CurrentLayoutFrame)
{
    start();
    frame->resize(1100, 600);
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    // One pass of the event loop lets the resizing reach the layouts before anything is pictured.
    QTest::qWait(0);
    EXPECT_EQ(frame->menuBar()->actions().size(), 7);
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  0 cables");
    EXPECT_EQ(active()->sheet().cells().textMatrix(0, 1), "Cable Name");
    EXPECT_EQ(active()->sheet().cells().textMatrix(0, 9), "Description");
    EXPECT_FALSE(frame->findChild<QLabel*>("sbDate")->text().isEmpty());
    EXPECT_FALSE(frame->findChild<QLabel*>("sbTime")->text().isEmpty());
    int pictured = 0;
    // The condition adds 0 or 1, so separators and buttons without an icon do not count.
    for (QAction* button : frame->findChild<QToolBar*>("ToolBar")->actions())
        pictured += !button->isSeparator() && !button->icon().isNull();
    EXPECT_EQ(pictured, 8);
    save(*frame, "brevik-current.png");
}

TEST_F(BrevikScreens, OldLayoutFrame)
{
    // Set before start(), because the list that is open when it returns already has its columns.
    brevik::Cable_Platform = 1;
    start();
    frame->resize(900, 560);
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    QTest::qWait(0);
    EXPECT_EQ(active()->sheet().cells().textMatrix(0, 3), "Insert. Loss(dB/m)");
    EXPECT_EQ(active()->sheet().cells().textMatrix(0, 5), "Descriptions");
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  0 cables");
    save(*frame, "brevik-old.png");
}

TEST_F(BrevikScreens, PlatformQuestion)
{
    brevik::frmDisplay question;
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    EXPECT_EQ(question.windowTitle(), "Select Platform");
    for (QLabel* text : question.findChildren<QLabel*>())
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->objectName().toStdString();
    save(question, "brevik-platform.png");

    // Starts at 0 so that the 1 found after the click can only come from the button.
    brevik::Cable_Platform = 0;
    question.findChild<QPushButton*>("cmdOld")->click();
    EXPECT_EQ(brevik::Cable_Platform, 1);
    EXPECT_FALSE(question.isVisible());
}

TEST_F(BrevikScreens, UploadChoice)
{
    brevik::frmUploadDialog choice;
    choice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&choice));
    EXPECT_EQ(choice.windowTitle(), "Upload Dialog");
    // heightForWidth gives the height the text needs at the label's present width; a lower label
    // would cut it off.
    for (QLabel* text : choice.findChildren<QLabel*>())
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
    save(choice, "brevik-upload.png");

    brevik::Upload_Mode = 0;
    choice.findChild<QPushButton*>("cmdAppend")->click();
    EXPECT_EQ(brevik::Upload_Mode, 1);
    EXPECT_FALSE(choice.isVisible());
    // The global outlives this test, so it is put back.
    brevik::Upload_Mode = 0;
}

TEST_F(BrevikScreens, ConversionBrowser)
{
    start();
    // The temporary closes at the end of the statement and leaves an empty file in the folder the
    // browser is sent to.
    QFile(path("old.lst")).open(QIODevice::WriteOnly);
    triggerMenu("mnuconvert");
    auto* browser = frame->findChild<brevik::WinSeek*>();
    ASSERT_NE(browser, nullptr);
    browser->setFolder(files.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
    EXPECT_EQ(browser->windowTitle(), "WinSeek");
    for (QWidget* child : browser->findChildren<QWidget*>()) {
        // A widget's geometry is relative to its parent, so only direct children can be compared
        // with the browser's own rectangle.
        if (child->isVisible() && child->parentWidget() == browser) {
            EXPECT_TRUE(browser->rect().contains(child->geometry())) << child->objectName().toStdString();
        }
    }
    save(*browser, "brevik-winseek.png");
}

} // namespace
