#include "ChildWindowLayout.h"

#include "Placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

#include <optional>

namespace childlayout {
namespace {

// The frame's size when it opened, which the cascade gives back.
constexpr const char* OpeningSizeProperty = "openingSize";

bool canMaximise(const QMdiSubWindow* child)
{
    return child->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)
        && child->minimumSize() != child->maximumSize();
}

// The size a new child window opens at: that of its inside, or that of its whole frame.
struct OpeningSize
{
    QSize size;
    bool framed = false;
};

// The frame sized around its inside, or to its own opening size, and moved into the area.
void settle(QMdiArea* area, QMdiSubWindow* child, std::optional<OpeningSize> opening)
{
    if (opening && opening->framed)
        child->resize(opening->size);
    else if (opening && child->widget())
        child->resize(child->size() - child->widget()->size() + opening->size);
    // A widget given its new frame fits the area; a frame shown as it is keeps its size.
    const QRect viewport = area->viewport()->rect();
    child->setGeometry(
        opening ? ui::keptInside(child->geometry(), viewport) : ui::movedInside(child->geometry(), viewport));
    child->setProperty(OpeningSizeProperty, child->size());
}

// Runs the step with the area maximising no child it activates. While the active child is
// maximised the area maximises each child that becomes active, and showing or restoring a child
// makes it active.
template<typename Step> void withoutMaximiseOnActivation(QMdiArea* area, Step step)
{
    const bool keepsNormal = area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    step();
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, keepsNormal);
}

// Every child of an arrangement in its normal state, with its own title bar: one restored while
// another is still maximised would come back maximised, inside its place and without a title bar.
void restoreAll(QMdiArea* area, const QList<QMdiSubWindow*>& children)
{
    withoutMaximiseOnActivation(area, [&children] {
        for (QMdiSubWindow* child : children)
            child->showNormal();
    });
}

void show(QMdiArea* area, QMdiSubWindow* child, std::optional<OpeningSize> opening)
{
    if (child->mdiArea() != area)
        area->addSubWindow(child);
    const bool shownBefore = child->testAttribute(Qt::WA_WState_ExplicitShowHide) && !child->isHidden();
    if (shownBefore) {
        area->setActiveSubWindow(child);
        return;
    }
    // A hidden area has neither its size nor the frames' margins: it places the child when it shows.
    if (!area->isVisible()) {
        child->show();
        area->setActiveSubWindow(child);
        return;
    }
    const QMdiSubWindow* active = area->activeSubWindow();
    const bool maximised = active && active->isMaximized();
    // Shown normal first, so that the size it is given is the one a restore brings back.
    withoutMaximiseOnActivation(area, [child] { child->show(); });
    settle(area, child, opening);
    area->setActiveSubWindow(child);
    if (maximised && canMaximise(child))
        child->showMaximized();
}

// The frame's borders and title bar as the style draws them, for a frame not shown yet.
QSize frameMargins(const QMdiSubWindow* child)
{
    const int border = child->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, child);
    const int title = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
    return {2 * border, title + border};
}

// A new frame around the widget; as the area's own frames, closing it deletes it with its widget.
QMdiSubWindow* frameAround(QWidget* widget)
{
    auto* child = new QMdiSubWindow;
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWidget(widget);
    return child;
}

int titleBarHeight(const QMdiSubWindow* child)
{
    const QWidget* inside = child->widget();
    if (inside && !child->isMaximized() && inside->y() > 0)
        return inside->y();
    return child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
}

QList<QMdiSubWindow*> visibleChildren(const QMdiArea* area, bool minimised)
{
    QList<QMdiSubWindow*> children = area->subWindowList();
    children.removeIf([minimised](const QMdiSubWindow* child) {
        return !child->isVisible() || child->isMinimized() != minimised;
    });
    return children;
}

void tile(QMdiArea* area, Tiling tiling)
{
    const QList<QMdiSubWindow*> children = visibleChildren(area, false);
    const QList<QRect> places = tiles(area->viewport()->rect(), int(children.size()), tiling);
    restoreAll(area, children);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setProperty(KeepsTileProperty, true);
        children[i]->setGeometry(places[i]);
    }
}

} // namespace

QMdiSubWindow* openChild(QMdiArea* area, QWidget* widget)
{
    const QSize inside = widget->size();
    QMdiSubWindow* child = frameAround(widget);
    child->resize(inside + frameMargins(child));
    show(area, child, OpeningSize {inside});
    return child;
}

QMdiSubWindow* openFramedChild(QMdiArea* area, QWidget* widget, QSize frame, QSize leastFrame)
{
    QMdiSubWindow* child = frameAround(widget);
    child->setMinimumSize(leastFrame);
    child->resize(frame);
    show(area, child, OpeningSize {frame, true});
    return child;
}

void showChild(QMdiArea* area, QMdiSubWindow* child)
{
    show(area, child, std::nullopt);
}

QList<QRect> cascadePlaces(const QRect& area, const QList<QSize>& sizes, int step)
{
    QList<QRect> places;
    int offset = 0;
    for (const QSize& size : sizes) {
        if (2 * offset > area.width() || 2 * offset > area.height())
            offset = 0;
        const QSize fitting = size.boundedTo(area.size() - QSize(offset, offset));
        places.append(QRect(area.topLeft() + QPoint(offset, offset), fitting));
        offset += step;
    }
    return places;
}

void cascade(QMdiArea* area)
{
    QMdiSubWindow* active = area->activeSubWindow();
    QList<QMdiSubWindow*> children = visibleChildren(area, false);
    // The window at work comes last, on top of the others with its title bar free.
    if (children.removeOne(active))
        children.append(active);
    restoreAll(area, children);
    QList<QSize> sizes;
    for (QMdiSubWindow* child : children) {
        child->setProperty(KeepsTileProperty, false);
        const QVariant opening = child->property(OpeningSizeProperty);
        sizes.append(opening.isValid() ? opening.toSize() : child->size());
    }
    if (children.isEmpty())
        return;
    const QList<QRect> places
        = cascadePlaces(area->viewport()->rect(), sizes, titleBarHeight(children.first()));
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setGeometry(places[i]);
        children[i]->raise();
    }
    if (active)
        area->setActiveSubWindow(active);
}

void addSwitchKeys(QMdiArea* area)
{
    const auto key = [area](QKeySequence sequence, void (QMdiArea::*step)()) {
        auto* shortcut = new QShortcut(sequence, area, area, step);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_F6), &QMdiArea::activateNextSubWindow);
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), &QMdiArea::activatePreviousSubWindow);
}

QList<QRect> tiles(const QRect& area, int count, Tiling tiling)
{
    QList<QRect> places;
    if (count <= 0)
        return places;
    const bool stacked = tiling == Tiling::Stacked;
    const int length = stacked ? area.height() : area.width();
    const int step = length / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        const int size = i == count - 1 ? length - start : step;
        places.append(stacked ? QRect(area.left(), area.top() + start, area.width(), size)
                              : QRect(area.left() + start, area.top(), size, area.height()));
    }
    return places;
}

QList<QPoint> iconRow(const QRect& area, QSize iconSize, int count)
{
    QList<QPoint> places;
    const int perRow = qMax(1, area.width() / qMax(1, iconSize.width()));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        places.append(QPoint(
            area.left() + column * iconSize.width(), area.bottom() + 1 - (row + 1) * iconSize.height()));
    }
    return places;
}

void tileHorizontally(QMdiArea* area)
{
    tile(area, Tiling::Stacked);
}

void tileVertically(QMdiArea* area)
{
    tile(area, Tiling::SideBySide);
}

void arrangeIcons(QMdiArea* area)
{
    const QList<QMdiSubWindow*> icons = visibleChildren(area, true);
    if (icons.isEmpty())
        return;
    const QList<QPoint> places = iconRow(area->viewport()->rect(), icons.first()->size(), int(icons.size()));
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(places[i]);
}

void addWindowMenuEntries(QMenu& window, QMdiArea* area)
{
    addSwitchKeys(area);
    QObject::connect(
        window.addAction(QStringLiteral("&Cascade")), &QAction::triggered, area, [area] { cascade(area); });
    QObject::connect(window.addAction(QStringLiteral("Tile &Horizontal")), &QAction::triggered, area,
        [area] { tileHorizontally(area); });
    QObject::connect(window.addAction(QStringLiteral("Tile &Vertical")), &QAction::triggered, area,
        [area] { tileVertically(area); });
    QObject::connect(window.addAction(QStringLiteral("&Arrange Icons")), &QAction::triggered, area,
        [area] { arrangeIcons(area); });
    QAction* windowList = window.addSeparator();
    QMenu* menu = &window;
    QObject::connect(menu, &QMenu::aboutToShow, area, [menu, area, windowList] {
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = actions.indexOf(windowList) + 1; i < actions.size(); ++i)
            delete actions[i];
        const QList<QMdiSubWindow*> children = area->subWindowList();
        windowList->setVisible(!children.isEmpty());
        for (int i = 0; i < children.size(); ++i) {
            QMdiSubWindow* child = children[i];
            QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
            entry->setCheckable(true);
            entry->setChecked(child == area->activeSubWindow());
            QObject::connect(
                entry, &QAction::triggered, area, [area, child] { area->setActiveSubWindow(child); });
        }
    });
}

} // namespace childlayout
