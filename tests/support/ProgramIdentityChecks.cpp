/*
 * Checks a program's windows and desktop entry through gtest expectations. The editor frame check
 * builds on the main window and dialog checks, which in turn combine the smaller ones. A failed
 * ASSERT leaves only the function it stands in, so its caller goes on to the remaining checks.
 * Dialogs are checked from a timer, because the call that opens one may block until it is closed.
 */
#include "ProgramIdentityChecks.h"

#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

void expectTitlesStayAsSet()
{
    // Without a display name of its own, Qt answers the application's name, which follows it.
    const QString name = QCoreApplication::applicationName();
    // A display name set explicitly would not follow this rename, so the comparison would fail.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"))
        << "a display name was set, and the platform appends it to every title";
    // The name is shared by the whole process, so it is put back for the code that runs next.
    QCoreApplication::setApplicationName(name);
}

void expectProgramIcon(const QWidget& window, const QString& program)
{
    const QIcon own(QStringLiteral(":/icons/%1.svg").arg(program));
    // Two missing icons would give equal null images, so both are tested before the pictures are
    // compared.
    ASSERT_FALSE(own.pixmap(32).isNull()) << "the program's icon is built in";
    const QIcon shown = window.windowIcon();
    ASSERT_FALSE(shown.isNull()) << window.windowTitle().toStdString();
    EXPECT_EQ(shown.pixmap(32).toImage(), own.pixmap(32).toImage()) << window.windowTitle().toStdString();
}

void expectDesktopEntry(const QString& program, DesktopMenu menu)
{
    const QDir bin(QStringLiteral(TALLYRA_BIN_DIR));
    const QString entryPath = bin.filePath(QStringLiteral("share/applications/%1.desktop").arg(program));
    ASSERT_TRUE(QFileInfo::exists(entryPath)) << entryPath.toStdString();
    QSettings entry(entryPath, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    // The whole value is compared, so an Exec line with arguments after the path fails too.
    EXPECT_EQ(entry.value(QStringLiteral("Exec")).toString(), bin.filePath(program));
    const QString icon = entry.value(QStringLiteral("Icon")).toString();
    EXPECT_TRUE(QFileInfo::exists(icon)) << icon.toStdString();
    EXPECT_EQ(QFileInfo(icon).fileName(), program + QStringLiteral(".svg"));
    // A missing key reads as false, which counts as listed.
    EXPECT_EQ(entry.value(QStringLiteral("NoDisplay"), false).toBool(), menu == DesktopMenu::Hidden);
}

void expectFixedFrame(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    const std::string name = window.windowTitle().toStdString();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
    // Without a close button the window manager is told nothing and offers every button.
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
    // Equal limits leave the window one possible size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << name;
}

void expectMainWindowIdentity(
    const QWidget& main, const QString& caption, const QString& program, DesktopMenu menu)
{
    expectTitlesStayAsSet();
    EXPECT_EQ(main.windowTitle(), caption);
    expectProgramIcon(main, program);
    for (const QMdiSubWindow* child : main.findChildren<QMdiSubWindow*>())
        expectProgramIcon(*child, program);
    expectDesktopEntry(program, menu);
}

// The poll starts before open(), since a modal dialog's exec() returns only once the dialog is
// closed. The timer then fires inside the dialog's own event loop, and check closes the dialog,
// which lets open() return.
void expectDialogIdentity(const std::function<void()>& open, const QString& caption, const QString& program,
    const QString& screenshot)
{
    QWidget* shown = nullptr;
    const auto check = [&] {
        // A modal window is taken whatever its title, so a wrong caption fails the comparison
        // below. One that is not modal is found by its caption alone, so with a wrong caption it
        // is never found and the wait at the end fails.
        shown = QApplication::activeModalWidget();
        if (!shown) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->windowTitle() == caption)
                    shown = window;
            }
        }
        if (!shown)
            return false;
        EXPECT_EQ(shown->windowTitle(), caption);
        expectProgramIcon(*shown, program);
        expectFixedFrame(*shown);
        saveScreenshot(*shown, screenshot);
        // The picture is taken before this point, while the window is still up; reject() also ends
        // a dialog's exec().
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
        else
            shown->close();
        return true;
    };
    bool checked = false;
    QTimer poll;
    // An interval of 0 fires whenever the event loop has no other events left to handle.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!checked && check()) {
            checked = true;
            poll.stop();
        }
    });
    poll.start();
    open();
    // A window that is not modal is still up when open() returns.
    EXPECT_TRUE(checked || waitFor([&] { return checked; })) << caption.toStdString();
}

void expectEditorFrameIdentity(QWidget& frame, const QString& caption, const QString& program)
{
    expectMainWindowIdentity(frame, caption, program);
    // Actions are found by object name, so the frame must contain one with the name given.
    const auto choose
        = [&frame](const char* name) { frame.findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    expectDialogIdentity([&] { choose("mnuHelpAbout"); }, QStringLiteral("About "), program,
        QStringLiteral("about-%1.png").arg(program));
    expectDialogIdentity([&] { choose("mnuViewOptions"); }, QStringLiteral("Options"), program,
        QStringLiteral("options-%1.png").arg(program));
}

// The widget is painted into a pixmap of its own rather than copied from the screen; a failed save
// is reported without stopping the caller.
void saveScreenshot(QWidget& window, const QString& name)
{
    EXPECT_TRUE(window.grab().save(QDir(artifactsDir()).filePath(name))) << name.toStdString();
}

} // namespace testsupport
