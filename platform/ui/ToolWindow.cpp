#include "ToolWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

#include <utility>
#include <vector>

namespace ui {

namespace {

bool isOrHolds(const QWidget* window, const QWidget* ownerWindow)
{
    for (const QWidget* widget = ownerWindow; widget; widget = widget->parentWidget()) {
        if (widget == window)
            return true;
    }
    return false;
}

// Qt's window modality blocks every window that shares an owner with the dialog, and a tool
// window is transient for the main window so that X keeps it above that window. While the
// dialog is open the other tool windows are let go of their owner, and get it back afterwards.
class FreedToolWindows
{
public:
    explicit FreedToolWindows(const QDialog& dialog)
    {
        const QWidget* ownerWindow = dialog.parentWidget()->window();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget == &dialog || widget->windowType() != Qt::Tool || !widget->isVisible()
                || widget->isModal() || isOrHolds(widget, ownerWindow))
                continue;
            QWindow* window = widget->windowHandle();
            if (!window || !window->transientParent())
                continue;
            freed_.emplace_back(window, window->transientParent());
            window->setTransientParent(nullptr);
        }
    }

    ~FreedToolWindows()
    {
        for (const auto& [window, owner] : freed_) {
            if (window && owner)
                window->setTransientParent(owner);
        }
    }

    FreedToolWindows(const FreedToolWindows&) = delete;
    FreedToolWindows& operator=(const FreedToolWindows&) = delete;

private:
    std::vector<std::pair<QPointer<QWindow>, QPointer<QWindow>>> freed_;
};

} // namespace

int ExecBesideToolWindows(QDialog& dialog)
{
    // Without an owner a window-modal dialog would block nothing at all.
    if (!dialog.parentWidget())
        return dialog.exec();
    dialog.setWindowModality(Qt::WindowModal);
    const FreedToolWindows freed(dialog);
    return dialog.exec();
}

} // namespace ui
