#pragma once

#include <QString>

#include <functional>

class QWidget;

// Checks of what a program's windows show the desktop: titles, icons, frames and desktop entry.
namespace testsupport {

// The platform appends nothing to a window's title: no display name was given to the process.
void expectTitlesStayAsSet();
// The window shows the program's own icon (":/icons/<program>.svg"), never a missing or Qt's icon.
void expectProgramIcon(const QWidget& window, const QString& program);
// Whether the desktop menus list the program, or it is only started by another.
enum class DesktopMenu
{
    Listed,
    Hidden
};
// build/bin/share/applications/<program>.desktop starts build/bin/<program>, names an icon
// that is there and is listed in the menus or not.
void expectDesktopEntry(const QString& program, DesktopMenu menu = DesktopMenu::Listed);
// A fixed frame: no minimise or maximise button, a close button, and a size the user cannot change.
void expectFixedFrame(const QWidget& window);
// The program's main window shows its caption and, like each of its child windows, the
// program's icon; the platform appends nothing to the titles; the desktop entry is there.
void expectMainWindowIdentity(const QWidget& main, const QString& caption, const QString& program,
    DesktopMenu menu = DesktopMenu::Listed);
// Runs open(), which shows a window (modal or not), and checks that window as it shows: its
// caption, the program's icon and a fixed frame; saves its picture as build/artifacts/<screenshot>
// and closes it.
void expectDialogIdentity(const std::function<void()>& open, const QString& caption, const QString& program,
    const QString& screenshot);
// A list editor's frame: its main-window identity, and its about box ("About ") and port
// dialog ("Options") as their menu entries open them (pictures about-<program>.png and
// options-<program>.png).
void expectEditorFrameIdentity(QWidget& frame, const QString& caption, const QString& program);
// Saves the window's picture as build/artifacts/<name> for people to look at.
void saveScreenshot(QWidget& window, const QString& name);

} // namespace testsupport
