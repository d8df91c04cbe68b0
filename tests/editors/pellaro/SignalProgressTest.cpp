/*
 * Drives the editor's progress dialog and About box through their widgets, as a user would. SetUp
 * starts the editor and shows the dialog, whose child widgets the helpers look up afresh by object
 * name. Answers to the Abort question are queued before the click that asks it, and the outcome is
 * read from the main window's Abort_Flag.
 */
#include "PellaroFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <MessageBox.h>
#include <frmInProgress.h>

class SignalProgress : public PellaroFixture
{
protected:
    void SetUp() override
    {
        start();
        progress().show();
        progress().Set_on_top(-1);
    }

    frmInProgress& progress() { return main->InProgress(); }
    QProgressBar& bar() { return *progress().findChild<QProgressBar*>("ProgressBar1"); }
    QString prompt() { return progress().findChild<QLabel*>("LblPrompt")->text(); }
    void clickAbort() { QTest::mouseClick(progress().findChild<QPushButton*>("CmdAbort"), Qt::LeftButton); }
};

TEST_F(SignalProgress, ValuesAreClampedToTheRangeAndARefusedBoundIsSkipped)
{
    EXPECT_EQ(progress().windowTitle(), "Uploading Signal Standards");
    EXPECT_EQ(progress().size(), QSize(294, 74));
    const struct
    {
        int value;
        int shown;
    } values[] = {{150, 100}, {-5, 0}, {40, 40}};
    for (const auto& v : values) {
        progress().set_prog_bar_value(v.value);
        EXPECT_EQ(bar().value(), v.shown) << v.value;
    }

    // A minimum above the maximum is refused and skipped; the maximum is then taken.
    progress().set_prog_bar_range(200, 300);
    // The range ended at 100 before this call, so 200 is refused as a minimum and 0 stays; 300
    // then passes as the maximum.
    EXPECT_EQ(bar().minimum(), 0);
    EXPECT_EQ(bar().maximum(), 300);
    // A maximum below the minimum is refused and skipped.
    progress().set_prog_bar_range(50, 10);
    EXPECT_EQ(bar().minimum(), 50);
    EXPECT_EQ(bar().maximum(), 300);
}

TEST_F(SignalProgress, AbortAsksAndOnlyYesSetsTheFlagWhileTheDialogStays)
{
    progress().set_Label("Downloading Signal Standards...");
    main->Abort_Flag() = 0;
    user.queueAnswer(ui::vbNo);
    clickAbort();
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, "Interrupting the current process?");
    EXPECT_EQ(user.messages()[0].title, "Uploading Signal Standards");
    EXPECT_EQ(main->Abort_Flag(), 0);
    EXPECT_EQ(prompt(), "Downloading Signal Standards...");
    EXPECT_TRUE(progress().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    user.queueAnswer(ui::vbYes);
    // Closing the window asks the same question as the button. Yes sets the flag to -1 and changes
    // the prompt, yet the dialog stays visible.
    progress().close();
    EXPECT_EQ(main->Abort_Flag(), -1);
    EXPECT_EQ(prompt(), "Aborting...");
    EXPECT_TRUE(progress().isVisible());
}

TEST_F(SignalProgress, TheAboutBoxNamesTheVersionAndEscClosesIt)
{
    progress().hide();
    QString version;
    QString title;
    bool closed = false;
    // The menu call returns only when the modal box has closed, so the checks are queued first and
    // run in the box's own event loop. An ASSERT in here leaves only the lambda; closed then stays
    // false and fails the test below.
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        version = about->findChild<QLabel*>("lblVersion")->text();
        ASSERT_TRUE(about->grab().save(QDir(testsupport::artifactsDir()).filePath("pellaro-about.png")));
        QTest::keyClick(about, Qt::Key_Escape);
        closed = !about->isVisible();
    });
    triggerMenu("mnuHelpAbout");
    EXPECT_EQ(title, "About ");
    EXPECT_EQ(version, "32-bit Version 1.00");
    EXPECT_TRUE(closed);
}
