#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <UiService.h>
#include <functional>
#include <ostream>

namespace testsupport {

// What a file or folder dialog showed the user: its caption, the folder it opened in, its file
// types in order and the one chosen.
struct ShownFileDialog
{
    QString caption;
    QString folder;
    // The folder its last use left it in; for a dialog not shown before, the folder the last
    // dialog shown was left in, or the current folder when none was.
    QString leftIn;
    QStringList filters;
    QString selectedFilter;
    // The dialog as it looked, for people to look at.
    QPixmap picture;
};

void PrintTo(const ShownFileDialog& shown, std::ostream* os);

// Runs the command (a menu command or a button click) with the program's real file and folder
// dialogs, every other question still going to the scripted user; reads every dialog it shows
// and cancels it, in the order shown. The dialogs are kept for the whole process, as the program
// keeps them: a second command's dialog comes up in the one the first left.
QList<ShownFileDialog> fileDialogsShownBy(ui::ScriptedUi& user, const std::function<void()>& command);

// A row of a program's table of dialogs: the dialog a command shows, as the program's user sees
// it. The filters are given as the program passes them ("description|pattern|..."); a folder
// browser has none.
struct ExpectedFileDialog
{
    QString caption;
    QString folder;
    QString filter;
    // 1-based; 0 for a folder browser.
    int filterIndex = 0;
};

// Each difference between the dialog shown and the row, one line each; empty when none.
QStringList differences(const ShownFileDialog& shown, const ExpectedFileDialog& expected);

} // namespace testsupport
