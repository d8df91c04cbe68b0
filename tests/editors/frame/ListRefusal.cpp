/*
 * Gives an editor files or names it has to refuse and checks what the refusal leaves behind. The
 * checks note the message and window counts before the command and compare them afterwards, so
 * they can follow one another on the same frame and scripted user. expectRefusedUnread also
 * measures how many bytes the process reads while the command runs.
 */
#include "ListRefusal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>

#include <EditorFrame.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace editortests {

void expectOpenRefused(editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& path,
    const QByteArray& content, const QString& message)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content to disk before the editor opens the same path.
    file.close();
    const qsizetype shown = user.messages().size();
    const qsizetype windows = frame.findChild<QMdiArea*>()->subWindowList().size();
    user.queueFiles({path}, 2);
    frame.findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    // Fatal, because the next line takes the last message and an empty list has none.
    ASSERT_EQ(user.messages().size(), shown + 1) << path.toStdString();
    EXPECT_EQ(user.messages().last().text, message);
    EXPECT_EQ(frame.findChild<QMdiArea*>()->subWindowList().size(), windows) << path.toStdString();
    // The menu text is compared as it stands, without the ampersand handling of recentFilesShown,
    // so the path should hold no ampersand.
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("mnuRecentFile(1)"))->text(), path)
        << "the recent list takes what was asked for, also a refused file";
}

void expectMissingNameRecorded(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& path, const QString& title)
{
    // An existing file would be opened, and the test would then check another case.
    ASSERT_FALSE(QFile::exists(path));
    const qsizetype shown = user.messages().size();
    const qsizetype windows = frame.findChild<QMdiArea*>()->subWindowList().size();
    user.queueFiles({path}, 2);
    frame.findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_EQ(user.messages().size(), shown + 1) << path.toStdString();
    EXPECT_EQ(user.messages().last().text, QStringLiteral("Can't open file: ") + path);
    EXPECT_EQ(user.messages().last().title, title);
    EXPECT_EQ(frame.findChild<QMdiArea*>()->subWindowList().size(), windows);
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("mnuRecentFile(1)"))->text(), path);
}

namespace {

// What this process has read so far through the system, from files and pipes alike.
qint64 bytesReadSoFar()
{
    // This counter is Linux's; where it cannot be opened, the result is -1.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // From "rchar: 5120", dropping the six characters of the label and trimming leaves 5120.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Hidden entries are listed too, so a temporary or backup file left beside the list shows up as a
// difference.
QStringList folderEntries(const QString& path)
{
    return QFileInfo(path).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

void expectRefusedUnread(QWidget& frame, ui::ScriptedUi& user, const QString& path,
    const std::function<void()>& road, const QString& message)
{
    // Far less than any oversized list: what a refusal reads of settings and the like.
    constexpr qint64 MostBytesRead = 256 * 1024;
    // A write would change the size or the time of the last change; reading the file to compare
    // its bytes would cost more than the refusal.
    const QFileInfo before(path);
    const QStringList beside = folderEntries(path);
    const qsizetype shown = user.messages().size();
    const qsizetype windows = frame.findChild<QMdiArea*>()->subWindowList().size();
    // Taken right around the road, so that the setup's reads are not counted; the road must finish
    // its work before it returns.
    const qint64 readBefore = bytesReadSoFar();
    road();
    const qint64 read = bytesReadSoFar() - readBefore;
    ASSERT_EQ(user.messages().size(), shown + 1) << path.toStdString();
    EXPECT_EQ(user.messages().last().text, message);
    EXPECT_EQ(frame.findChild<QMdiArea*>()->subWindowList().size(), windows)
        << "no window, no empty document";
    // Without the counter both readings are -1 and their difference is 0, which would pass the
    // limit below.
    EXPECT_GE(readBefore, 0);
    EXPECT_LT(read, MostBytesRead) << "the file was read before it was refused";
    EXPECT_EQ(folderEntries(path), beside);
    const QFileInfo after(path);
    EXPECT_EQ(after.size(), before.size()) << "the file keeps its bytes";
    EXPECT_EQ(after.lastModified(), before.lastModified()) << "the file keeps its bytes";
}

// Sizes are whole megabytes and the ".0" is fixed text: 70 and 64 give "70.0 MB" and "64.0 MB".
// The path goes in first, so it must not itself contain a place marker such as %2.
QString tooLargeMessage(const QString& path, int megabytes, int mostMegabytes)
{
    return QStringLiteral(
        "Error loading %1\r\nThe file is too large: %2.0 MB, where a file of its kind is at "
        "most %3.0 MB.")
        .arg(path)
        .arg(megabytes)
        .arg(mostMegabytes);
}

} // namespace editortests
