#include "FramedWindows.h"

#include "Placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace ui {
namespace {

// The frame the window manager gave a window last: the best guess for a window not framed yet.
QMargins& lastFrameMargins()
{
    static QMargins margins;
    return margins;
}

QRect availableAreaAround(const QWidget& window, const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    return screen ? screen->availableGeometry() : frame;
}

// Watches one top-level window: each time it is shown or restored, once the window manager has
// framed it, the frame is put inside the available area (on the rectangle asked for, when one
// was). The frame is known only then: before it, the window's own place leaves it out.
class FrameKeeper : public QObject
{
public:
    static FrameKeeper& of(QWidget& window)
    {
        for (QObject* child : window.children()) {
            if (auto* keeper = dynamic_cast<FrameKeeper*>(child))
                return *keeper;
        }
        return *new FrameKeeper(window);
    }

    void want(const QRect& frame)
    {
        wanted_ = frame;
        arm();
    }

    void arm(bool untilResized = false)
    {
        armed_ = true;
        untilResized_ = untilResized;
        watchHandle();
        if (window_.isVisible() && !untilResized_)
            settleSoon();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == &window_)
                arm();
            break;
        // The state changes before the window manager gives the window its new size.
        case QEvent::WindowStateChange:
            if (watched == &window_)
                arm(!window_.isMaximized() && !window_.isMinimized());
            break;
        case QEvent::Resize:
            untilResized_ = false;
            [[fallthrough]];
        case QEvent::Expose:
        case QEvent::Move:
            if (armed_ && !untilResized_)
                settleSoon();
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit FrameKeeper(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
    }

    // The native window is made anew when the window changes its owner.
    void watchHandle()
    {
        QWindow* handle = window_.windowHandle();
        if (handle && handle != handle_) {
            handle->installEventFilter(this);
            handle_ = handle;
        }
    }

    // After the event at hand, which is when the window's frame has been taken in.
    void settleSoon()
    {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                settle();
            });
        }
    }

    void settle()
    {
        const QWindow* handle = window_.windowHandle();
        if (!armed_ || !handle || !handle->isExposed())
            return;
        if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
            armed_ = false;
            wanted_.reset();
            return;
        }
        // Without a window manager's frame there is nothing to take in: the place stands.
        const QMargins margins = handle->frameMargins();
        if (margins.isNull())
            return;
        lastFrameMargins() = margins;
        armed_ = false;
        const QRect frame = handle->frameGeometry();
        const QRect wanted = wanted_.value_or(frame);
        wanted_.reset();
        const QRect placed = keptInside(wanted, availableAreaAround(window_, wanted));
        if (placed == frame)
            return;
        window_.move(placed.topLeft());
        window_.resize(placed.size().shrunkBy(margins));
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    std::optional<QRect> wanted_;
    bool armed_ = false;
    bool untilResized_ = false;
    bool pending_ = false;
};

bool keepsOnScreen(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    switch (widget.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// Gives every top-level window its keeper as it is first shown.
class WindowsOnScreen : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && keepsOnScreen(*widget))
                FrameKeeper::of(*widget).arm();
        }
        return false;
    }
};

} // namespace

void placeFrame(QWidget& window, const QRect& frame)
{
    const QWindow* handle = window.windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    const QMargins margins = known.isNull() ? lastFrameMargins() : known;
    // A window's position is that of its frame; placed before the window exists, the window
    // manager is asked to put the frame there.
    window.move(frame.topLeft());
    window.resize(frame.size().shrunkBy(margins));
    FrameKeeper::of(window).want(frame);
}

void KeepWindowsOnScreen()
{
    static QPointer<WindowsOnScreen> filter;
    if (filter || !qApp)
        return;
    filter = new WindowsOnScreen;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace ui
