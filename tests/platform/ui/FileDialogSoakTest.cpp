#include "FileDialog.h"
#include "LiveHeap.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// A name as long as the users give their traces: every letter typed is one step of the name box's
// undo history.
const QString TraceName = QStringLiteral("antenna-feeder-return-loss.dat");

// Where the focus is when the name arrives: in the name box, or still elsewhere in the dialog (its
// file type box), as when the dialog is slow to give its name box the focus.
enum class Focus
{
    NameBox,
    Elsewhere
};

// Buttons with icons on them, as the desktop themes draw a dialog's buttons; the offscreen
// platform's own theme draws none.
class IconsOnDialogButtons : public QProxyStyle
{
public:
    IconsOnDialogButtons()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* answer) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// File > Open or File > Save round after round, the file dialog answered with a file's name typed
// and Enter, in a program's window that owns the dialog.
class FileDialogRounds : public testing::Test
{
protected:
    void SetUp() override
    {
        previousStyle_ = QApplication::style()->name();
        QApplication::setStyle(new IconsOnDialogButtons);
        for (const QTemporaryDir* folder : {&folder_, &otherFolder_}) {
            ASSERT_TRUE(folder->isValid());
            QFile file(folder->filePath(TraceName));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void TearDown() override { QApplication::setStyle(previousStyle_); }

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

    // The files the dialog returned once the name is typed (none: the name it proposes) and Enter
    // pressed, or "(no dialog)" or "(cancelled)": an answer that went into a folder leaves the
    // dialog open, and it is cancelled.
    QStringList answer(const FileDialogRequest& request, QFileDialog::AcceptMode mode, const QString& typed,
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
                QTest::keyClicks(nameBox, typed);
                QTest::keyClick(nameBox, Qt::Key_Return);
            });
        if (!shown)
            return {QStringLiteral("(no dialog)")};
        return result.cancelled ? QStringList {QStringLiteral("(cancelled)")} : result.files;
    }

    QStringList openTrace(Focus focus = Focus::NameBox)
    {
        return answer(openRequest(folder_), QFileDialog::AcceptOpen, TraceName, focus);
    }

    QString previousStyle_;
    QTemporaryDir folder_;
    QTemporaryDir otherFolder_;
    QMainWindow window_;
};

using OpenCloseSoak = FileDialogRounds;
using KeptFileDialog = FileDialogRounds;

TEST_F(OpenCloseSoak, TheFileDialogOpenedDayLongKeepsNothing)
{
    const QStringList trace {folder_.filePath(TraceName)};
    // The first openings make what stays: the dialog itself, its icons and the folder's listing.
    constexpr int WarmUp = 20;
    constexpr int Stretches = 5;
    constexpr int StretchOpenings = 60;
    // A dialog made anew each time kept about 18 KB an opening, a kept one that made its buttons
    // anew 4.6 KB, and one whose name box kept its undo history 1.6 KB; the kept dialog leaves
    // about 150 bytes of Qt's own records of its window, which closing the dialog makes anew.
    constexpr qint64 BoundPerOpening = 1024;
    const testsupport::HeldWorkerThreads workers;
    for (int n = 0; n < WarmUp; ++n)
        ASSERT_EQ(openTrace(), trace) << "opening " << n;
    testsupport::HeapRounds heap(StretchOpenings);
    for (int n = 0; n < Stretches * StretchOpenings; ++n) {
        ASSERT_EQ(openTrace(), trace) << "opening " << n;
        heap.roundDone();
    }
    EXPECT_LT(heap.keptPerRound(), BoundPerOpening)
        << heap.keptPerRound() << " bytes kept an opening: " << heap.stretches();
}

TEST_F(KeptFileDialog, ANameArrivingBeforeTheBoxHasTheFocusOpensTheFileAndNotItsFolder)
{
    // The last use's name, emptied for this one, must not leave the folder chosen beside the new one.
    const QStringList trace {folder_.filePath(TraceName)};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(openTrace(Focus::Elsewhere), trace) << "opening " << n;
}

TEST_F(KeptFileDialog, EachUseStartsFromItsOwnRequest)
{
    EXPECT_EQ(openTrace(), QStringList {folder_.filePath(TraceName)});

    // Another folder, and a save with a name proposed: the last folder and name are gone.
    FileDialogRequest save = openRequest(otherFolder_);
    save.title = QStringLiteral("Save As");
    save.flags = 0;
    save.fileName = QStringLiteral("copy.dat");
    EXPECT_EQ(answer(save, QFileDialog::AcceptSave, QString(), Focus::Elsewhere),
        QStringList {otherFolder_.filePath(QStringLiteral("copy.dat"))});

    // Back to opening in the first folder, the name typed with the focus elsewhere.
    EXPECT_EQ(openTrace(Focus::Elsewhere), QStringList {folder_.filePath(TraceName)});
}

} // namespace
