#include "ListRefusal.h"

#include <QAction>
#include <QFile>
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
    file.close();
    const qsizetype shown = user.messages().size();
    const qsizetype windows = frame.findChild<QMdiArea*>()->subWindowList().size();
    user.queueFiles({path}, 2);
    frame.findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_EQ(user.messages().size(), shown + 1) << path.toStdString();
    EXPECT_EQ(user.messages().last().text, message);
    EXPECT_EQ(frame.findChild<QMdiArea*>()->subWindowList().size(), windows) << path.toStdString();
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("mnuRecentFile(1)"))->text(), path)
        << "the recent list takes what was asked for, also a refused file";
}

void expectMissingNameRecorded(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& path, const QString& title)
{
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

} // namespace editortests
