/*
 * Checks the command that saves the active trace and then offers a text copy, with queued answers
 * standing in for the file dialogs. The fixture moves the application data folder into a temporary
 * directory, fills the public trace arrays with one three-point trace and opens its graph. Answers
 * must be queued before the command runs, trace file first and copy second; the tests then inspect
 * the recorded requests, files and messages.
 */
#include "CaptureWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <GraphWindowFactory.h>
#include <PublicTraceDisplay.h>
#include <SaveWithTextCopy.h>
#include <TraceStore.h>

namespace {

class SaveWithTextCopyTest : public CaptureWindowTest
{
protected:
    void SetUp() override
    {
        CaptureWindowTest::SetUp();
        // A dot in a folder name must not be taken for the start of an extension.
        qputenv("XDG_DATA_HOME", QDir(folder.path()).filePath(QStringLiteral("data.old")).toLocal8Bit());
        // Asked only after the variable is set, because Qt derives this path from XDG_DATA_HOME.
        // The closing slash matters, as the folder offered by the dialog is compared with this
        // exact string.
        dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/RazKVTLfiles/");
        tracePath = QDir(folder.path()).filePath(QStringLiteral("trace.dat"));
    }

    void TearDown() override
    {
        qunsetenv("XDG_DATA_HOME");
        CaptureWindowTest::TearDown();
    }

    void openGraphOf(const QString& designator)
    {
        App_Main::ResetPublicHeader();
        Public_Trace_Header[0].Designator = designator;
        Public_Trace_Header[0].NumPoints = 3;
        Public_Trace_Header[0].TraceCount = 1;
        for (int point = 0; point < 3; ++point) {
            Public_Trace_Freq[0][point] = 1000.0 + point;
            Public_Trace_Mag[0][point] = -10.0 - point;
        }
        // A fatal assertion here leaves only this helper, so the calling test would still run on.
        ASSERT_NE(App_Main::ShowNewGraphWindow(1), nullptr);
    }

    QTemporaryDir folder;
    QString dataFolder;
    QString tracePath;
};

struct SavedNameCase
{
    const char* designator;
    const char* suggested;
};

class SaveWithTextCopyNames : public SaveWithTextCopyTest, public ::testing::WithParamInterface<SavedNameCase>
{
};

TEST_P(SaveWithTextCopyNames, TextCopyIsOfferedInTheDataFolder)
{
    openGraphOf(QString::fromLatin1(GetParam().designator));
    user.queueFiles({tracePath});
    user.queueCancel();
    KorvCapture::Save_Active_Trace_With_Text();

    ASSERT_EQ(user.fileRequests().size(), 2);
    const ui::FileDialogRequest& offer = user.fileRequests()[1];
    EXPECT_EQ(offer.initialDir, dataFolder);
    EXPECT_EQ(offer.fileName, QString::fromLatin1(GetParam().suggested));
    EXPECT_EQ(offer.filter, QStringLiteral("All Files (*.*)|*.*|text files(*.txt)|*.txt"));
    EXPECT_TRUE(QDir(dataFolder).exists());
    // Cancelling the copy keeps the trace file and writes nothing else.
    EXPECT_TRUE(QFile::exists(tracePath));
    EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(user.messages().isEmpty());
}

// A later dot ends the name, so run.A1 gives run.txt, but a leading dot is just dropped, so
// .profile gives profile.txt. Slash, backslash and colon become underscores, and a blank
// designator falls back to Untitled.
INSTANTIATE_TEST_SUITE_P(Designators, SaveWithTextCopyNames,
    ::testing::Values(SavedNameCase {"Current", "Current.txt"}, SavedNameCase {"run.A1", "run.txt"},
        SavedNameCase {"", "Untitled.txt"}, SavedNameCase {"  ", "Untitled.txt"},
        SavedNameCase {"../x:y", "_x_y.txt"}, SavedNameCase {"a/b\\c", "a_b_c.txt"},
        SavedNameCase {".profile", "profile.txt"}));

using SaveWithTextCopy = SaveWithTextCopyTest;

TEST_F(SaveWithTextCopy, ChosenCopyIsWrittenBesideTheTraceFile)
{
    openGraphOf(QStringLiteral("Current"));
    const QString copyPath = QDir(folder.path()).filePath(QStringLiteral("copy.txt"));
    user.queueFiles({tracePath});
    user.queueFiles({copyPath});
    KorvCapture::Save_Active_Trace_With_Text();

    EXPECT_TRUE(QFile::exists(tracePath));
    QFile copy(copyPath);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Looks only for a tab, so the test does not depend on the exact layout of the text.
    EXPECT_TRUE(copy.readAll().contains("\t"));
    EXPECT_TRUE(user.messages().isEmpty());
}

TEST_F(SaveWithTextCopy, CancelledTraceFileStillOffersTheCopy)
{
    openGraphOf(QStringLiteral("Current"));
    user.queueCancel();
    user.queueCancel();
    KorvCapture::Save_Active_Trace_With_Text();

    // Both requests must appear: cancelling the first dialog skips the trace file, not the rest of
    // the command.
    EXPECT_EQ(user.fileRequests().size(), 2);
    EXPECT_FALSE(QFile::exists(tracePath));
}

TEST_F(SaveWithTextCopy, WindowOfAnotherKindGetsNoCopy)
{
    // A chart window is open, but the active window hosts the trace-view control.
    openGraphOf(QStringLiteral("Current"));
    Public_Trace_Header[0].MeasMode = 145;
    QByteArray payload("gsm");
    KorvCapture::Display_Public_Trace(QStringLiteral("0Capture "), 1, payload, QString());
    // Guards the premise: with a chart still active, the empty request list below would not test
    // the refusal.
    ASSERT_EQ(main->ActiveForm()->get_graph_control_type(), GCT_GSM);
    KorvCapture::Save_Active_Trace_With_Text();

    EXPECT_TRUE(user.fileRequests().isEmpty());
    EXPECT_TRUE(user.messages().isEmpty());
}

} // namespace
