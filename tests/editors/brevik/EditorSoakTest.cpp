#include "BrevikFixture.h"
#include "BusyFolder.h"
#include "LiveHeap.h"
#include "RealFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QTest>

#include <GridTyping.h>
#include <GridView.h>
#include <gtest/gtest.h>

namespace {

// The cable editor worked in all day: File > Open of a list, a velocity typed, Ctrl+S and
// File > Close, round after round in one process.
class EditorSoak : public BrevikFrame
{
protected:
    void SetUp() override
    {
        BrevikFrame::SetUp();
        list_ = writeList(QStringLiteral("cables.lst"), {QStringLiteral("RG58"), QStringLiteral("RG213")});
        start();
        // The dialog opens in the current folder, where the user keeps the list; typed too fast
        // for the dialog, a whole path is taken a folder at a time.
        QDir::setCurrent(files.path());
        // The dialogs open beside the active window, as the program's own.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    // File > Open with the list's path typed into the dialog's name box and Enter.
    void openTheList()
    {
        const bool shown = testsupport::whileModalShown([this] { triggerMenu("mnuFileOpen"); },
            [this](QWidget& dialog) {
                auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
                if (!nameBox || !list)
                    return;
                // The folder's listing arrives in the background; the user types once it shows the list.
                const QString name = QFileInfo(list_).fileName();
                testsupport::waitFor([list, &name] {
                    const QModelIndexList shown
                        = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                            name, 1, Qt::MatchExactly);
                    return !shown.isEmpty();
                });
                nameBox->setFocus();
                QTest::keyClicks(nameBox, QFileInfo(list_).fileName());
                QTest::keyClick(nameBox, Qt::Key_Return);
            });
        ASSERT_TRUE(shown) << "no file dialog";
        ASSERT_NE(active(), nullptr) << "the list did not open";
        ASSERT_EQ(active()->path(), list_);
    }

    void round(int n)
    {
        ASSERT_NO_FATAL_FAILURE(openTheList());
        const QString velocity = n % 2 ? QStringLiteral(".7") : QStringLiteral(".65");
        editortests::typeIntoCell(active()->grid(), 1, 2, velocity);
        // The shortcut belongs to the frame's window, which the offscreen platform does not make
        // active again when the dialog has gone, as a window manager does.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(frame->documentSlots().state(active()->slot()).Modified) << "Ctrl+S did not save";
        ASSERT_TRUE(testsupport::fileBytes(list_).contains("PropagationVelocity= " + velocity.toLatin1()));
        triggerMenu("mnuFileClose");
        // What the closed window leaves for the event loop to delete goes now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_TRUE(frame->area().subWindowList().isEmpty()) << "the list did not close";
        ASSERT_TRUE(dialogs_.messages().isEmpty()) << dialogs_.messages().first().text.toStdString();
    }

    void TearDown() override
    {
        BrevikFrame::TearDown();
        QDir::setCurrent(folder_);
    }

    QString folder_ = QDir::currentPath();
    QString list_;
    RealFileDialogs dialogs_;
};

TEST_F(EditorSoak, RoundAfterRoundTheCableEditorKeepsNothing)
{
    // The first rounds make what stays: the file dialog, its icons and listing, the grid's fonts.
    constexpr int WarmUpRounds = 20;
    constexpr int Stretches = 5;
    constexpr int StretchRounds = 30;
    // A round that kept the document window, its grid or its list would keep tens of kilobytes,
    // and one that kept 2 KB measures 2.2 KB here. A round keeps nothing of the program's: Qt
    // keeps 30 to 200 bytes a round of its own records of the file dialog's window, which closing
    // the dialog makes anew (the link to the focus of the window it activated, the test
    // platform's record of the window's drawn area).
    constexpr qint64 BoundPerRound = 1024;
    const testsupport::HeldWorkerThreads workers;
    // The list's folder is busy all the while: the dialog's list reads it whenever it changes.
    const BusyFolder busy(files.path());
    for (int n = 0; n < WarmUpRounds; ++n)
        ASSERT_NO_FATAL_FAILURE(round(n)) << "warm-up round " << n;
    testsupport::HeapRounds heap(StretchRounds);
    for (int n = 0; n < Stretches * StretchRounds; ++n) {
        ASSERT_NO_FATAL_FAILURE(round(n)) << "round " << n;
        heap.roundDone();
    }
    EXPECT_GT(busy.changes(), Stretches * StretchRounds) << "the folder stayed still";
    EXPECT_LT(heap.keptPerRound(), BoundPerRound)
        << heap.keptPerRound() << " bytes kept a round: " << heap.stretches();
}

} // namespace
