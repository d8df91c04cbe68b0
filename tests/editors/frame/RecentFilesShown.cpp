/*
 * Opens lists through the File menu and reads the recent files back from two places, the menu
 * itself and the settings store. expectFourOfFiveOpened joins them to check that both keep four
 * entries after five files.
 */
#include "RecentFilesShown.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <EditorFrame.h>
#include <SettingsStore.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace editortests {

void openEach(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QStringList& paths, const QByteArray& list)
{
    for (const QString& path : paths) {
        QFile file(path);
        // A failure leaves this function only; expectFourOfFiveOpened wraps the call to stop as
        // well.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(list);
        file.close();
        user.queueFiles({path}, 2);
        frame.findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    }
}

QStringList recentFilesShown(const editorframe::EditorFrame& frame)
{
    QStringList shown;
    for (const QAction* entry : frame.findChild<QMenu*>(QStringLiteral("mnuFile"))->actions()) {
        // Hidden entries are skipped, and "&&" is how Qt writes a plain ampersand in a menu text.
        if (entry->objectName().startsWith(QLatin1String("mnuRecentFile(")) && entry->isVisible())
            shown << QString(entry->text()).replace(QLatin1String("&&"), QLatin1String("&"));
    }
    return shown;
}

QStringList recentFileKeys(const QString& app)
{
    QStringList keys;
    for (const auto& [key, value] : settings::GetAllSettings(app, QStringLiteral("Recent Files")))
        keys << key;
    return keys;
}

void expectFourOfFiveOpened(editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& name,
    const QByteArray& list, const QString& app)
{
    QStringList paths;
    // The name needs a %1: "list%1.lst" gives list1.lst to list5.lst.
    for (int n = 1; n <= 5; ++n)
        paths << name.arg(n);
    ASSERT_NO_FATAL_FAILURE(openEach(frame, user, paths, list));
    ASSERT_TRUE(user.messages().isEmpty()) << user.messages().first().text.toStdString();
    // paths[4] was opened last and comes first; paths[0] has dropped out.
    EXPECT_EQ(recentFilesShown(frame), (QStringList {paths[4], paths[3], paths[2], paths[1]}));
    EXPECT_EQ(
        recentFileKeys(app), (QStringList {"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"}));
}

} // namespace editortests
