/*
 * Keeps track of the server's windows and decides when the process ends. SetProductCaptions has to
 * run before a browser is loaded, since browsers go into the frame it makes. Windows are
 * remembered in load order through guarded pointers, which turn null when a window is deleted. A
 * closing browser reports here first and, if it was the last, asks for the end of the process.
 */
#include "ServerWindows.h"

#include "MDIForm1.h"
#include "frmAbout.h"
#include "frmPlotData.h"

#include <QMdiArea>

#include <FramedWindows.h>
#include <ProgramIdentity.h>

namespace harnel::windows {
namespace server_windows {

ServerWindows* currentWindows = nullptr;

} // namespace server_windows

ServerWindows::ServerWindows(EndProcess endProcess)
    : endProcess_(std::move(endProcess))
{
    server_windows::currentWindows = this;
}

ServerWindows::~ServerWindows()
{
    // Set first, so that a call to endProcess during the teardown does nothing. The current
    // pointer is cleared last, so windows can still reach this object while they are destroyed.
    ending_ = true;
    delete about_;
    frame_.reset();
    server_windows::currentWindows = nullptr;
}

ServerWindows& ServerWindows::current()
{
    return *server_windows::currentWindows;
}

void ServerWindows::SetProductCaptions()
{
    ui::SetProgramIdentity(window_texts::ProgramTitle, QStringLiteral("harnel"));
    ui::KeepWindowsOnScreen();
    frame_ = std::make_unique<MDIForm1>();
    loaded(frame_.get());
    frame_->setWindowTitle(window_texts::FrameCaption);
    loadAbout();
}

frmAbout* ServerWindows::about() const
{
    return about_;
}

void ServerWindows::loadAbout()
{
    // The about box deletes itself on close, which nulls this pointer; the next call then builds a
    // new one.
    if (about_)
        return;
    about_ = new frmAbout();
    loaded(about_);
    about_->Label1->setText(window_texts::ProductLabel);
}

void ServerWindows::showAbout()
{
    loadAbout();
    about_->show();
}

frmPlotData* ServerWindows::loadBrowser(const std::shared_ptr<KVDatabase>& database, const QString& caption)
{
    auto* browser = new frmPlotData(database, caption);
    frame_->mdiArea()->addSubWindow(browser);
    loaded(browser);
    return browser;
}

QList<frmPlotData*> ServerWindows::browsers() const
{
    QList<frmPlotData*> found;
    for (const QPointer<QWidget>& window : loadOrder_) {
        if (auto* browser = qobject_cast<frmPlotData*>(window.data()))
            found.append(browser);
    }
    return found;
}

QList<QWidget*> ServerWindows::loadedWindows() const
{
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : loadOrder_) {
        if (window)
            windows.append(window);
    }
    return windows;
}

bool ServerWindows::browserUnloading(frmPlotData* browser)
{
    // The browser still exists while it closes, so it must leave the list before the remaining
    // ones are counted.
    loadOrder_.removeAll(browser);
    return browsers().isEmpty();
}

void ServerWindows::endProcess()
{
    if (ending_)
        return;
    // Set before the hook runs, so a call made from within the hook returns at once.
    ending_ = true;
    if (endProcess_)
        endProcess_();
}

void ServerWindows::loaded(QWidget* window)
{
    // Drops the entries of windows deleted since the last load, so the list does not grow with
    // every reopening.
    loadOrder_.removeAll(nullptr);
    loadOrder_.append(window);
}

} // namespace harnel::windows
