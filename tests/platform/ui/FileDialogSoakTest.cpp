#include "FileDialog.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Where the focus is when the name arrives: in the name box, or still elsewhere in the dialog (its
// file type box), as when the dialog is slow to give its name box the focus.
enum class Focus
{
    NameBox,
    Elsewhere
};

// File > Open or File > Save round after round, the file dialog answered with a file's name and
// Enter, in a program's window that owns the dialog.
class FileDialogRounds : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const QTemporaryDir* folder : {&folder_, &otherFolder_}) {
            ASSERT_TRUE(folder->isValid());
            QFile file(folder->filePath(QStringLiteral("trace.dat")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    static FileDialogRequest openRequest(const QTemporaryDir& folder)
    {
        FileDialogRequest request;
        request.title = QStringLiteral("Open File");
        request.filter = QStringLiteral("Data Files (*.dat)|*.dat|All Files (*.*)|*.*");
        request.filterIndex = 1;
        request.initialDir = folder.path();
        request.flags = cdlOFNFileMustExist;
        return request;
    }

    // The files the dialog returned once answered with the name, or "(no dialog)" or
    // "(cancelled)": an answer that went into a folder leaves the dialog open, and it is cancelled.
    QStringList answer(const FileDialogRequest& request, QFileDialog::AcceptMode mode, const QString& name,
        Focus focus = Focus::NameBox)
    {
        FileDialogResult result;
        const bool shown = testsupport::whileModalShown(
            [&] { result = mode == QFileDialog::AcceptOpen ? ShowOpen(request) : ShowSave(request); },
            [&](QWidget& dialog) {
                auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
                auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!list || !nameBox)
                    return;
                // The folder's listing arrives in the background; the user types once it shows.
                testsupport::waitFor([list] { return list->model()->rowCount(list->rootIndex()) == 1; });
                if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    types && focus == Focus::Elsewhere)
                    types->setFocus();
                nameBox->setText(name);
                QTest::keyClick(nameBox, Qt::Key_Return);
            });
        if (!shown)
            return {QStringLiteral("(no dialog)")};
        return result.cancelled ? QStringList {QStringLiteral("(cancelled)")} : result.files;
    }

    QStringList openTrace(Focus focus = Focus::NameBox)
    {
        return answer(openRequest(folder_), QFileDialog::AcceptOpen, QStringLiteral("trace.dat"), focus);
    }

    QTemporaryDir folder_;
    QTemporaryDir otherFolder_;
    QMainWindow window_;
};

using OpenCloseSoak = FileDialogRounds;
using KeptFileDialog = FileDialogRounds;

TEST_F(OpenCloseSoak, TheFileDialogOpenedDayLongKeepsNothing)
{
    const QStringList trace {folder_.filePath(QStringLiteral("trace.dat"))};
    // The first openings make what stays: the dialog itself, its icons and the folder's listing.
    constexpr int WarmUp = 20;
    constexpr int Measured = 300;
    // A dialog made anew each time kept about 18 KB an opening; the one kept from the last time
    // leaves about 200 bytes of Qt's own bookkeeping of the windows it activated.
    constexpr qint64 BoundPerOpening = 1024;
    for (int n = 0; n < WarmUp; ++n)
        ASSERT_EQ(openTrace(), trace) << "opening " << n;
    const qint64 warm = testsupport::heapInUse();
    for (int n = 0; n < Measured; ++n)
        ASSERT_EQ(openTrace(), trace) << "opening " << n;
    const qint64 growth = testsupport::heapInUse() - warm;
    EXPECT_LT(growth, BoundPerOpening * Measured) << growth / Measured << " bytes kept an opening";
}

TEST_F(KeptFileDialog, ANameArrivingBeforeTheBoxHasTheFocusOpensTheFileAndNotItsFolder)
{
    // The last use's name, emptied for this one, must not leave the folder chosen beside the new one.
    const QStringList trace {folder_.filePath(QStringLiteral("trace.dat"))};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(openTrace(Focus::Elsewhere), trace) << "opening " << n;
}

TEST_F(KeptFileDialog, EachUseStartsFromItsOwnRequest)
{
    EXPECT_EQ(openTrace(), QStringList {folder_.filePath(QStringLiteral("trace.dat"))});

    // Another folder, and a save with a name proposed: the last folder and name are gone.
    FileDialogRequest save = openRequest(otherFolder_);
    save.title = QStringLiteral("Save As");
    save.flags = 0;
    save.fileName = QStringLiteral("copy.dat");
    EXPECT_EQ(answer(save, QFileDialog::AcceptSave, QStringLiteral("copy.dat"), Focus::Elsewhere),
        QStringList {otherFolder_.filePath(QStringLiteral("copy.dat"))});

    // Back to opening in the first folder, the name typed with the focus elsewhere.
    EXPECT_EQ(openTrace(Focus::Elsewhere), QStringList {folder_.filePath(QStringLiteral("trace.dat"))});
}

} // namespace
