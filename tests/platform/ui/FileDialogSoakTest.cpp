#include "FileDialog.h"
#include "TestSupport.h"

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

// File > Open round after round, the file dialog answered with the file's name and Enter.
class OpenCloseSoak : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        QFile file(folder_.filePath(QStringLiteral("trace.dat")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        request_.title = QStringLiteral("Open File");
        request_.filter = QStringLiteral("Data Files (*.dat)|*.dat|All Files (*.*)|*.*");
        request_.filterIndex = 1;
        request_.initialDir = folder_.path();
        request_.flags = cdlOFNFileMustExist;
        // File > Open is chosen in a program's window, which owns the dialog.
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // One File > Open answered with the file; false when no dialog showed.
    bool openOnce()
    {
        FileDialogResult result;
        const bool shown = testsupport::whileModalShown([&] { result = ShowOpen(request_); },
            [](QWidget& dialog) {
                auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
                auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!list || !name)
                    return;
                // The folder's listing arrives in the background; the user types once it shows.
                testsupport::waitFor([list] { return list->model()->rowCount(list->rootIndex()) == 1; });
                name->setText(QStringLiteral("trace.dat"));
                QTest::keyClick(name, Qt::Key_Return);
            });
        return shown && !result.cancelled && result.files == QStringList {folder_.filePath("trace.dat")};
    }

    QTemporaryDir folder_;
    QMainWindow window_;
    FileDialogRequest request_;
};

TEST_F(OpenCloseSoak, TheFileDialogOpenedDayLongKeepsNothing)
{
    // The first openings make what stays: the dialog itself, its icons and the folder's listing.
    constexpr int WarmUp = 20;
    constexpr int Measured = 300;
    // A dialog made anew each time kept about 18 KB an opening; the one kept from the last time
    // leaves about 200 bytes of Qt's own bookkeeping of the windows it activated.
    constexpr qint64 BoundPerOpening = 1024;
    for (int n = 0; n < WarmUp; ++n)
        ASSERT_TRUE(openOnce()) << "opening " << n;
    const qint64 warm = testsupport::heapInUse();
    for (int n = 0; n < Measured; ++n)
        ASSERT_TRUE(openOnce()) << "opening " << n;
    const qint64 growth = testsupport::heapInUse() - warm;
    EXPECT_LT(growth, BoundPerOpening * Measured) << growth / Measured << " bytes kept an opening";
}

} // namespace
