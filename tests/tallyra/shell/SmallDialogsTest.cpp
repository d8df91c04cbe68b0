/*
 * Tests the save-changes box, the file version warning with its tip loader, and the about box with
 * its hidden credits. A modal dialog blocks its caller, so the helpers queue an action with
 * whenIdle first and then open the dialog, whose event loop runs the action that answers it.
 * Outcomes are read from exec's result, from Msgbox_Result or from the settings store. The save
 * box is shared between showings, and the about box can outlive one, so several tests open the
 * same box twice to see what carries over.
 */
#include "ShellFixture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <Msgboxfrm.h>
#include <ProgramInfo.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <ShellState.h>
#include <frmAbout.h>
#include <frmTip.h>

namespace {

struct SaveBoxCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::function<void(Msgboxfrm&)> act;
    int expected;
};

// The letter keys all go to the Yes button, so N has to answer No even while Yes receives the key.
// Escape and closing from the title bar both count as Cancel.
const SaveBoxCase SaveBoxCases[] = {
    {"LowerY", [](Msgboxfrm& box) { QTest::keyClick(box.CmdVbYes, Qt::Key_Y); }, SAVE_YES},
    {"UpperY", [](Msgboxfrm& box) { QTest::keyClick(box.CmdVbYes, Qt::Key_Y, Qt::ShiftModifier); }, SAVE_YES},
    {"LowerN", [](Msgboxfrm& box) { QTest::keyClick(box.CmdVbYes, Qt::Key_N); }, SAVE_NO},
    {"NoToAll", [](Msgboxfrm& box) { QTest::mouseClick(box.CmdNoToAll, Qt::LeftButton); }, SAVE_NO_TO_ALL},
    {"Cancel", [](Msgboxfrm& box) { QTest::mouseClick(box.cmdCancel, Qt::LeftButton); }, SAVE_CANCEL},
    {"Escape", [](Msgboxfrm& box) { QTest::keyClick(&box, Qt::Key_Escape); }, SAVE_CANCEL},
    {"TitleBarClose", [](Msgboxfrm& box) { box.close(); }, SAVE_CANCEL},
};

// Shows the box modally and lets the action answer it.
int showSaveBox(const std::function<void(Msgboxfrm&)>& act)
{
    Msgboxfrm& box = App_Main::SaveChangesBox();
    // Must be queued before exec, which does not return until act has closed the box.
    whenIdle([&box, act] {
        EXPECT_TRUE(box.isVisible());
        act(box);
    });
    return box.exec();
}

// Runs a modal dialog's show with the action inside its exec; records whether one showed.
bool modalShownDuring(const std::function<void()>& show, const std::function<void(QWidget*)>& act)
{
    bool shown = false;
    whenIdle([&shown, act] {
        // Without a modal dialog the action is skipped and shown stays false.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            act(modal);
        }
    });
    show();
    // If show returned without opening a dialog, the queued action is still pending. It has to run
    // here, because it refers to the local variable shown.
    QApplication::processEvents();
    return shown;
}

} // namespace

class SmallDialogs : public ShellTest
{
};

class SmallDialogsSaveBox : public ShellTest, public ::testing::WithParamInterface<SaveBoxCase>
{
};

// Showing the box twice exposes an answer left over from the first time. The two Y cases expect
// the same value as the earlier click, so it is the five No and Cancel cases that would catch a
// stale result.
TEST_P(SmallDialogsSaveBox, AnswerFollowsTheButtonAndNeverAnEarlierShowing)
{
    // An earlier "Yes" must not act again in this showing.
    showSaveBox([](Msgboxfrm& box) { QTest::mouseClick(box.CmdVbYes, Qt::LeftButton); });
    ASSERT_EQ(Msgbox_Result, SAVE_YES);

    EXPECT_EQ(showSaveBox(GetParam().act), GetParam().expected);
    EXPECT_EQ(Msgbox_Result, GetParam().expected);
    EXPECT_FALSE(App_Main::SaveChangesBox().isVisible());
}

// The generator gives names ending in the case, such as /LowerY, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Answers, SmallDialogsSaveBox, ::testing::ValuesIn(SaveBoxCases),
    [](const ::testing::TestParamInfo<SaveBoxCase>& info) { return std::string(info.param.name); });

TEST_F(SmallDialogs, SaveBoxShowsItsTwoLinesAndButtons)
{
    Msgboxfrm& box = App_Main::SaveChangesBox();
    EXPECT_EQ(box.lblMsgbox->text(), QStringLiteral("The contents have changed since the last save."));
    EXPECT_EQ(box.lblMsgbox1->text(), QStringLiteral("Do you want to save the changes?"));
    EXPECT_EQ(box.CmdNoToAll->toolTip(), QStringLiteral("No to All will close the whole program"));
    // The designed 4740 x 1500 twips, grown where the font needs more room.
    EXPECT_GE(box.width(), 316);
    // At 15 twips to a pixel the design is 4740 / 15 = 316 wide and 1500 / 15 = 100 high.
    EXPECT_GE(box.height(), 100);
}

TEST_F(SmallDialogs, WarningIsSkippedWhenTheUserAskedForItNoMore)
{
    // "1" is what a click on the warning's check box stores, as the check box test below shows.
    // The close action only matters if the warning does appear: it keeps the test from hanging in
    // exec.
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::UseLatestver, QStringLiteral("1"));
    EXPECT_FALSE(modalShownDuring(
        [] { App_Main::ShowFileVersionWarning(nullptr); }, [](QWidget* modal) { modal->close(); }));
}

TEST_F(SmallDialogs, WarningIsSkippedWhenTipsAreSwitchedOff)
{
    // This switch lives under another application key and section than UseLatestver, which stays
    // unset here, so the tips switch alone must suppress the warning.
    settings::SaveSetting(keys::ProgramFileApp, keys::Options, keys::ShowTipsAtStartup, QStringLiteral("0"));
    EXPECT_FALSE(modalShownDuring(
        [] { App_Main::ShowFileVersionWarning(nullptr); }, [](QWidget* modal) { modal->close(); }));
}

TEST_F(SmallDialogs, WarningCheckBoxWritesItsStateOnEveryClick)
{
    QString labelText;
    const bool shown = modalShownDuring([] { App_Main::ShowFileVersionWarning(nullptr); },
        [&labelText](QWidget* modal) {
            auto* tip = qobject_cast<frmTip*>(modal);
            ASSERT_NE(tip, nullptr);
            // Copied out while the dialog is open, so the text can be compared after it has
            // closed.
            labelText = tip->Label[1]->text();
            EXPECT_EQ(tip->windowTitle(), QStringLiteral("Warning!"));
            QTest::mouseClick(tip->chkLoadTipsAtStartup, Qt::LeftButton);
            // Read between the clicks to show that the value is written at once and not when the
            // dialog closes. The second click then takes it back to "0".
            EXPECT_EQ(settings::GetSetting(keys::AppTitle, keys::Settings, keys::UseLatestver),
                QStringLiteral("1"));
            QTest::mouseClick(tip->chkLoadTipsAtStartup, Qt::LeftButton);
            QTest::keyClick(tip, Qt::Key_Return);
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(labelText,
        QStringLiteral("The file you are saving now can only be opened by Tallyra V1.0 or later."));
    EXPECT_EQ(settings::GetSetting(keys::AppTitle, keys::Settings, keys::UseLatestver), QStringLiteral("0"));
}

TEST_F(SmallDialogs, TipFileShowsOneOfItsLines)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TIPOFDAY.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Byte E9 is an e with acute accent in Latin-1 but not valid UTF-8 by itself, so this line
    // only matches below if the file is read in a single-byte encoding. The space after it also
    // ends the hex escape.
    file.write("First tip\r\nCaf\xe9 tip\r\nThird tip\r\n");
    file.close();

    frmTip tip;
    const QString designed = tip.lblTipText->text();
    // A missing file and an empty path both return 0, and the label keeps its text. A file that
    // can be read returns -1.
    EXPECT_EQ(tip.LoadTips(folder.filePath(QStringLiteral("missing.txt"))), 0);
    EXPECT_EQ(tip.lblTipText->text(), designed);
    EXPECT_EQ(tip.LoadTips(QString()), 0);

    QStringList seen;
    // Repeats the load because one call shows a single line. The test asks only that each text
    // seen is a whole line of the file, not that all three turn up.
    for (int round = 0; round < 40; ++round) {
        ASSERT_EQ(tip.LoadTips(path), -1);
        seen.append(tip.lblTipText->text());
    }
    seen.removeDuplicates();
    for (const QString& line : seen) {
        EXPECT_TRUE(QStringList({"First tip", QStringLiteral("Caf\u00e9 tip"), "Third tip"}).contains(line))
            << line.toStdString();
    }
}

TEST_F(SmallDialogs, EmptyTipFileLeavesTheLabelAsDesigned)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TIPOFDAY.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    frmTip tip;
    // An empty file still counts as loaded, unlike a missing one, and the label ends up empty.
    EXPECT_EQ(tip.LoadTips(path), -1);
    EXPECT_TRUE(tip.lblTipText->text().isEmpty());
}

TEST_F(SmallDialogs, AboutBoxShowsTitleAndVersion)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tallyra"));
    EXPECT_EQ(about.LblSWTitle->text(), QStringLiteral("Tallyra"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("32-bit Version 1.00"));
    EXPECT_EQ(App_Main::VersionLine(), QStringLiteral("32-bit Version 1.00"));
}

namespace {

struct CreditCase
{
    const char* name;
    // One entry for each click, holding the modifier keys down at that click.
    QList<Qt::KeyboardModifiers> releases;
    bool creditsShown;
};

constexpr Qt::KeyboardModifiers AllThree = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Four clicks with all three keys are needed. A fourth click with none or only two of them does
// not count, and a fifth does not hide the credits again.
const CreditCase CreditCases[] = {
    {"FourSecretClicks", {AllThree, AllThree, AllThree, AllThree}, true},
    {"ThreeSecretAndOnePlain", {AllThree, AllThree, AllThree, Qt::NoModifier}, false},
    {"ThreeSecretAndShiftCtrl", {AllThree, AllThree, AllThree, Qt::ShiftModifier | Qt::ControlModifier},
        false},
    {"FiveSecretClicks", {AllThree, AllThree, AllThree, AllThree, AllThree}, true},
};

} // namespace

class SmallDialogsCredits : public ShellTest, public ::testing::WithParamInterface<CreditCase>
{
};

TEST_P(SmallDialogsCredits, SecretClicksOnTheArtworkShowTheCredits)
{
    frmAbout about;
    // The box must be shown, since a child of a hidden window never reports itself visible.
    about.show();
    for (Qt::KeyboardModifiers modifiers : GetParam().releases)
        QTest::mouseClick(about.Image1, Qt::LeftButton, modifiers);
    const bool expectShown = GetParam().creditsShown;
    EXPECT_EQ(about.PictCredit->isVisible(), expectShown);
    EXPECT_EQ(about.credit_timer.isActive(), expectShown);
    EXPECT_EQ(about.LblSWTitle->isVisible(), !expectShown);
}

INSTANTIATE_TEST_SUITE_P(Releases, SmallDialogsCredits, ::testing::ValuesIn(CreditCases),
    [](const ::testing::TestParamInfo<CreditCase>& info) { return std::string(info.param.name); });

TEST_F(SmallDialogs, CreditsScrollUpAndStop)
{
    frmAbout about;
    about.show();
    // Clicks on the credit text count just like clicks on Image1.
    for (int n = 0; n < 4; ++n)
        QTest::mouseClick(about.lblCredit1, Qt::LeftButton, AllThree, QPoint(1, 1));
    ASSERT_TRUE(about.credit_timer.isActive());
    const int start = about.lblCredit1->y();
    // The text starts right below the visible area of PictCredit, so a smaller y means it has
    // moved up into view.
    EXPECT_EQ(start, about.PictCredit->height());
    EXPECT_TRUE(testsupport::waitFor([&] { return about.lblCredit1->y() < start; }));
    // A plain click while the counter is 4 starts again from the bottom.
    QTest::mouseClick(about.Image1, Qt::LeftButton);
    EXPECT_EQ(about.lblCredit1->y(), start);
}

TEST_F(SmallDialogs, EscapeOnOkOnlyHidesTheAboutBoxAndItComesBackAsItWas)
{
    // Turns null when the box is destroyed, which lets the test tell hiding from deleting.
    QPointer<frmAbout> firstBox;
    modalShownDuring([] { App_Main::ShowAbout(nullptr); },
        [&firstBox](QWidget* modal) {
            firstBox = qobject_cast<frmAbout*>(modal);
            ASSERT_NE(firstBox, nullptr);
            // Two of the four clicks are made now. The count must still be 2 at the next showing,
            // which proves that the same box came back with its state.
            QTest::mouseClick(firstBox->Image1, Qt::LeftButton, AllThree);
            QTest::mouseClick(firstBox->Image1, Qt::LeftButton, AllThree);
            firstBox->OK->setFocus();
            QTest::keyClick(firstBox->OK, Qt::Key_Escape);
        });
    ASSERT_FALSE(firstBox.isNull());
    EXPECT_FALSE(firstBox->isVisible());
    EXPECT_EQ(App_Main::AboutBox(), firstBox);

    modalShownDuring([] { App_Main::ShowAbout(nullptr); },
        [&firstBox](QWidget* modal) {
            EXPECT_EQ(modal, firstBox);
            EXPECT_EQ(firstBox->clickCount(), 2);
            QTest::mouseClick(firstBox->OK, Qt::LeftButton);
        });
    // OK, unlike Escape, destroys the box, so AboutBox no longer returns one.
    EXPECT_TRUE(firstBox.isNull());
    EXPECT_EQ(App_Main::AboutBox(), nullptr);
}
