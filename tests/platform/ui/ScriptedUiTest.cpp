#include "FileDialog.h"
#include "InputBox.h"
#include "MessageBox.h"
#include "UiService.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace ui;

class UiServiceScripted : public testing::Test
{
protected:
    // The display name belongs to the whole application. It is what a message or input box without
    // a title must show.
    void SetUp() override { QGuiApplication::setApplicationDisplayName("Tallyra"); }

    // Made anew for each test, so queues and records start out empty.
    ScriptedUi script;
};

TEST_F(UiServiceScripted, ScriptedAnswerIsReturnedAndTheMessageRecorded)
{
    script.queueAnswer(vbRetry);
    // The bare carriage return must be recorded unchanged; the script keeps the text as the caller
    // passed it.
    EXPECT_EQ(MsgBox("Plot Capture cannot continue.\rPlease check your COM port settings.",
                  vbRetryCancel + vbCritical + vbMsgBoxSetForeground, "Communications Error"),
        vbRetry);
    ASSERT_EQ(script.messages().size(), 1);
    const ShownMessage& shown = script.messages().first();
    EXPECT_EQ(shown.text, "Plot Capture cannot continue.\rPlease check your COM port settings.");
    // The style is a sum, recorded here in its parts: button group, icon, default button and the
    // foreground flag. With no default given, the first button is recorded.
    EXPECT_EQ(shown.buttons, vbRetryCancel);
    EXPECT_EQ(shown.icon, vbCritical);
    EXPECT_EQ(shown.defaultButton, vbDefaultButton1);
    EXPECT_EQ(shown.title, "Communications Error");
    EXPECT_TRUE(shown.foreground);
}

TEST_F(UiServiceScripted, AnswersAreTakenInOrderAndAnEmptyTitleShowsTheApplicationName)
{
    script.queueAnswer(vbNo);
    script.queueAnswer(vbCancel);
    EXPECT_EQ(MsgBox("first", vbYesNoCancel), vbNo);
    EXPECT_EQ(MsgBox("second", vbYesNoCancel), vbCancel);
    // Both queued answers are used up, so this call gets the default button of its group, which is
    // Yes.
    EXPECT_EQ(MsgBox("third", vbYesNoCancel), vbYes);
    ASSERT_EQ(script.messages().size(), 3);
    EXPECT_EQ(script.messages()[2].text, "third");
    EXPECT_EQ(script.messages()[0].title, "Tallyra");
    EXPECT_FALSE(script.messages()[0].foreground);
}

// One combined style, the parts it must be recorded as, and the answer when nothing is queued.
struct StyleCase
{
    int style;
    int buttons;
    int icon;
    int defaultButton;
    int unscriptedAnswer;
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << "style " << c.style;
}

class UiServiceUnscriptedBox : public testing::TestWithParam<StyleCase>
{
};

TEST_P(UiServiceUnscriptedBox, AnswersItsDefaultButton)
{
    const StyleCase& c = GetParam();
    ScriptedUi script;
    EXPECT_EQ(MsgBox("text", c.style, "title"), c.unscriptedAnswer);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages().first().buttons, c.buttons);
    EXPECT_EQ(script.messages().first().icon, c.icon);
    EXPECT_EQ(script.messages().first().defaultButton, c.defaultButton);
}

// For example, vbYesNoCancel + vbExclamation + vbDefaultButton2 is 3 + 48 + 256 = 307 and must
// split into the same three parts, with No as the second button. When the default lies beyond the
// last button, the answer changes to the first one but the record still holds the default that was
// asked for.
INSTANTIATE_TEST_SUITE_P(Styles, UiServiceUnscriptedBox,
    testing::Values(StyleCase {vbOKOnly, vbOKOnly, vbNoIcon, vbDefaultButton1, vbOK},
        StyleCase {vbInformation + vbMsgBoxSetForeground, vbOKOnly, vbInformation, vbDefaultButton1, vbOK},
        StyleCase {vbYesNoCancel + vbExclamation + vbDefaultButton2, vbYesNoCancel, vbExclamation,
            vbDefaultButton2, vbNo},
        StyleCase {
            vbAbortRetryIgnore + vbDefaultButton3, vbAbortRetryIgnore, vbNoIcon, vbDefaultButton3, vbIgnore},
        StyleCase {vbRetryCancel + vbQuestion + vbDefaultButton2, vbRetryCancel, vbQuestion, vbDefaultButton2,
            vbCancel},
        // A default beyond the last button falls back to the first.
        StyleCase {vbOKCancel + vbDefaultButton3, vbOKCancel, vbNoIcon, vbDefaultButton3, vbOK},
        StyleCase {vbYesNo + vbCritical, vbYesNo, vbCritical, vbDefaultButton1, vbYes}));

TEST_F(UiServiceScripted, FileDialogAnswersReturnFilesAndFilterIndexInOrder)
{
    // Opening and saving draw on the same queue: the first call gets the files, the second the
    // cancel, and the third finds nothing and cancels too.
    script.queueFiles({"/data/a.dat", "/data/b.dat"}, 3);
    script.queueCancel();
    FileDialogRequest request;
    request.title = "Open File";
    request.filter = "All Files (*.*)|*.*|Data Files(*.dat)|*.dat";
    request.filterIndex = 2;
    request.initialDir = "/data";
    request.flags = cdlOFNAllowMultiselect | cdlOFNFileMustExist;

    const FileDialogResult chosen = ShowOpen(request);
    EXPECT_FALSE(chosen.cancelled);
    EXPECT_EQ(chosen.files, QStringList({"/data/a.dat", "/data/b.dat"}));
    // The index comes back as queued, although the request's filter holds only two pairs.
    EXPECT_EQ(chosen.filterIndex, 3);
    EXPECT_EQ(chosen.flags, request.flags);

    EXPECT_TRUE(ShowSave(request).cancelled);
    const FileDialogResult unscripted = ShowOpen(request);
    EXPECT_TRUE(unscripted.cancelled);
    EXPECT_TRUE(unscripted.files.isEmpty());

    // Cancelled and unscripted calls are recorded as well, not just the one that returned files.
    ASSERT_EQ(script.fileRequests().size(), 3);
    EXPECT_EQ(script.fileRequests().first().title, "Open File");
    EXPECT_EQ(script.fileRequests().first().filter, request.filter);
    EXPECT_EQ(script.fileRequests().first().initialDir, "/data");
    EXPECT_EQ(script.fileRequests().first().flags, request.flags);
}

// The name the user picks, the name the call returns, and whether the result is flagged as having
// another extension than the default.
struct DefaultExtCase
{
    QString chosen;
    QString returned;
    bool extensionDifferent;
};

void PrintTo(const DefaultExtCase& c, std::ostream* os)
{
    *os << c.chosen.toStdString();
}

class UiServiceDefaultExt : public testing::TestWithParam<DefaultExtCase>
{
};

TEST_P(UiServiceDefaultExt, IsAddedToANameWithoutExtensionAndADifferentOneIsFlagged)
{
    const DefaultExtCase& c = GetParam();
    ScriptedUi script;
    script.queueFiles({c.chosen});
    FileDialogRequest request;
    // Given without a dot; the dot is added together with the extension.
    request.defaultExt = "MDB";
    request.flags = cdlOFNExplorer | cdlOFNFileMustExist | cdlOFNHideReadOnly;
    const FileDialogResult result = ShowSave(request);
    EXPECT_EQ(result.files, QStringList {c.returned});
    EXPECT_EQ((result.flags & cdlOFNExtensionDifferent) != 0, c.extensionDifferent);
    // Apart from that one flag, the request's flags must come back unchanged.
    EXPECT_EQ(result.flags & ~cdlOFNExtensionDifferent, request.flags);
}

// An added extension keeps the case of the default, and an existing one is compared without regard
// to case, so ".mdb" stays and is not flagged. The dot in the folder name "/db.old" doesn't count
// as an extension of the file.
INSTANTIATE_TEST_SUITE_P(Names, UiServiceDefaultExt,
    testing::Values(DefaultExtCase {"/db/traces", "/db/traces.MDB", false},
        DefaultExtCase {"/db/traces.MDB", "/db/traces.MDB", false},
        DefaultExtCase {"/db/traces.mdb", "/db/traces.mdb", false},
        DefaultExtCase {"/db/traces.txt", "/db/traces.txt", true},
        DefaultExtCase {"/db.old/traces", "/db.old/traces.MDB", false}));

TEST_F(UiServiceScripted, FolderPickerAnswersInTurnAndCancelsWhenUnscripted)
{
    script.queueFolder("/data/captures");
    // An empty path stands for a cancel and is also what an unscripted call returns, so the last
    // two calls give the same result.
    script.queueFolder(QString());
    EXPECT_EQ(ShowFolder({"Choose a folder", "/data"}), "/data/captures");
    EXPECT_EQ(ShowFolder({}), QString());
    EXPECT_EQ(ShowFolder({}), QString());
    ASSERT_EQ(script.folderRequests().size(), 3);
    EXPECT_EQ(script.folderRequests()[0].title, "Choose a folder");
    EXPECT_EQ(script.folderRequests()[0].initialDir, "/data");
    // Folder requests have a record of their own and must not turn up among the file requests.
    EXPECT_TRUE(script.fileRequests().isEmpty());
}

TEST_F(UiServiceScripted, InputBoxAnswersInTurnRecordsTheRequestAndCancelsWhenUnscripted)
{
    script.queueInput("Tower 7");
    // A cancelled input gives no value, which keeps it apart from an empty text the user
    // confirmed.
    script.queueInputCancel();
    EXPECT_EQ(InputBox("Enter a subtitle for this plot.", "Sub-title Entry", "Site"), "Tower 7");
    EXPECT_EQ(InputBox("Again?"), std::nullopt);
    EXPECT_EQ(InputBox("Unscripted"), std::nullopt);
    ASSERT_EQ(script.inputRequests().size(), 3);
    EXPECT_EQ(script.inputRequests()[0].prompt, "Enter a subtitle for this plot.");
    EXPECT_EQ(script.inputRequests()[0].title, "Sub-title Entry");
    EXPECT_EQ(script.inputRequests()[0].defaultText, "Site");
    // The second call passed no title, so the application's display name is recorded in its place.
    EXPECT_EQ(script.inputRequests()[1].title, "Tallyra");
    EXPECT_TRUE(script.messages().isEmpty());
}

} // namespace
