#include "BrevikFixture.h"
#include "RealFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The kernel's watches of this process on the folder, from the record of each inotify instance
// the process holds: what any file system watcher of the process watches.
int inotifyWatchesOn(const QString& folder)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return -1;
    const QByteArray inode = "ino:" + QByteArray::number(qulonglong(status.st_ino), 16) + ' ';
    int watches = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
        if (!QFileInfo(descriptors.filePath(descriptor)).symLinkTarget().contains(QLatin1String("inotify")))
            continue;
        QFile record(QStringLiteral("/proc/self/fdinfo/") + descriptor);
        if (!record.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : record.readAll().split('\n'))
            watches += line.startsWith("inotify wd:") && line.contains(inode) ? 1 : 0;
    }
    return watches;
}

QStringList namesUnder(const QAbstractItemModel& model, const QModelIndex& folder)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(folder); ++row)
        names.append(model.index(row, 0, folder).data().toString());
    names.sort();
    return names;
}

// The cable editor's File > Open through the real dialog, then the folder changed while the
// dialog, kept for the next time, is hidden.
class HiddenFileDialogWatchesNothing : public BrevikFrame
{
protected:
    void SetUp() override
    {
        BrevikFrame::SetUp();
        list_ = writeList(QStringLiteral("cables.lst"), {QStringLiteral("RG58")});
        start();
        // The dialog opens in the current folder, where the user keeps the list.
        QDir::setCurrent(files.path());
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    void TearDown() override
    {
        BrevikFrame::TearDown();
        QDir::setCurrent(folder_);
    }

    // File > Open; once the dialog lists every one of the names, act runs on its name box.
    void inTheDialog(const QStringList& listed, const std::function<void(QLineEdit&)>& act)
    {
        const bool shown = testsupport::whileModalShown([this] { triggerMenu("mnuFileOpen"); },
            [&](QWidget& dialog) {
                auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
                if (!nameBox || !list)
                    return;
                EXPECT_TRUE(testsupport::waitFor([&] {
                    return namesUnder(*list->model(), list->rootIndex()) == listed;
                })) << namesUnder(*list->model(), list->rootIndex()).join(u' ').toStdString();
                nameBox->setFocus();
                act(*nameBox);
            });
        ASSERT_TRUE(shown) << "no file dialog";
    }

    QString folder_ = QDir::currentPath();
    QString list_;
    RealFileDialogs dialogs_;
};

TEST_F(HiddenFileDialogWatchesNothing, ItReadsNoFolderWhileHiddenAndListsTheFolderAfreshWhenShown)
{
    const QString listName = QFileInfo(list_).fileName();
    const QString folder = QFileInfo(files.path()).absoluteFilePath();
    // A new dialog opens in the folder the process's dialogs went to last, which an earlier test
    // may have left elsewhere: here it is the list's.
    QFileDialog().setDirectory(folder);
    ASSERT_NO_FATAL_FAILURE(inTheDialog({listName}, [&](QLineEdit& nameBox) {
        QTest::keyClicks(&nameBox, listName);
        QTest::keyClick(&nameBox, Qt::Key_Return);
    }));
    ASSERT_NE(active(), nullptr) << "the list did not open";
    auto* dialog = frame->findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr) << "the dialog is kept";
    ASSERT_FALSE(dialog->isVisible());
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);

    EXPECT_EQ(inotifyWatchesOn(files.path()), 0) << "the hidden dialog watches the folder";
    int reads = 0;
    const auto inFolder
        = [model, folder](const QModelIndex& parent) { return model->filePath(parent) == folder; };
    // The dialog outlives the test: the listening ends with it.
    const QObject listening;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &listening,
        [&](const QString& path) { reads += path == folder ? 1 : 0; });
    QObject::connect(model, &QFileSystemModel::rowsInserted, &listening,
        [&](const QModelIndex& parent) { reads += inFolder(parent) ? 1 : 0; });
    QObject::connect(model, &QFileSystemModel::rowsRemoved, &listening,
        [&](const QModelIndex& parent) { reads += inFolder(parent) ? 1 : 0; });

    // A list of the test's own watches the folder as the dialog did: once it shows the last
    // change, a dialog still watching would have read every one.
    QFileSystemModel witness;
    const QModelIndex watched = witness.setRootPath(folder);
    ASSERT_TRUE(testsupport::waitFor([&] { return namesUnder(witness, watched) == QStringList {listName}; }));
    for (int n = 0; n < 20; ++n) {
        QFile made(path(QStringLiteral("made-%1.lst").arg(n)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.close();
        if (n > 0) {
            ASSERT_TRUE(QFile::remove(path(QStringLiteral("made-%1.lst").arg(n - 1))));
        }
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("made-19.lst"))));
    writeList(QStringLiteral("fresh.lst"), {QStringLiteral("RG213")});
    const QStringList now {listName, QStringLiteral("fresh.lst")};
    ASSERT_TRUE(testsupport::waitFor([&] { return namesUnder(witness, watched) == now; }))
        << namesUnder(witness, watched).join(u' ').toStdString();
    EXPECT_EQ(reads, 0) << "the hidden dialog read the folder";

    // Shown again, in the folder it showed last, it lists the folder as it is now.
    ASSERT_NO_FATAL_FAILURE(inTheDialog(now, [&](QLineEdit& nameBox) {
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
        QTest::keyClick(&nameBox, Qt::Key_Escape);
    }));
    // Where the program's next new dialog opens stays the folder the user went to.
    EXPECT_EQ(QFileDialog().directory().absolutePath(), folder);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

} // namespace
