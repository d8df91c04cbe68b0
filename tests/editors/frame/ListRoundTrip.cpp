/*
 * Takes a list's bytes through an editor's open and Save As and returns what was written, so that
 * a caller can compare the two. The overload with a section and key runs the first one and looks
 * the value up in its result.
 */
#include "ListRoundTrip.h"

#include <QAction>
#include <QDir>
#include <QLocale>

#include <EditorDocument.h>
#include <EditorFrame.h>
#include <EditorInstrument.h>
#include <IniFile.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace editortests {

QString shownDecimal(const QString& pointForm)
{
    // Under de_DE "1.5" becomes "1,5"; no group separators are added.
    return QString(pointForm).replace(u'.', QLocale().decimalPoint());
}

QByteArray openThenSaveAs(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& folder, const QByteArray& list)
{
    const QString opened = QDir(folder).filePath(QStringLiteral("opened.lst"));
    const QString saved = QDir(folder).filePath(QStringLiteral("saved.lst"));
    EXPECT_TRUE(testsupport::writeFileBytes(opened, list));
    frame.Open_List_File(opened);
    EXPECT_EQ(frame.activeDocument()->path(), opened);
    // The list was opened by a direct call, so this queued file is left for Save As.
    user.queueFiles({saved});
    frame.findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    EXPECT_TRUE(user.messages().isEmpty()) << allMessages(user);
    return testsupport::fileBytes(saved);
}

std::optional<QString> openThenSaveAs(editorframe::EditorFrame& frame, ui::ScriptedUi& user,
    const QString& folder, const QByteArray& list, const QString& section, const QString& key)
{
    return ini::IniFile::fromBytes(openThenSaveAs(frame, user, folder, list)).value(section, key);
}

} // namespace editortests
