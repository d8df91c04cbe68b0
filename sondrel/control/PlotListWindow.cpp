/*
 * Mirrors a list box model into a real list widget laid over the surface window. The constructor
 * creates the widget, registers a change listener and syncs once; each later notification runs the
 * same full copy. The list and the surface are held by reference, so both must outlive this
 * object.
 */
#include "PlotListWindow.h"

#include "Color.h"

#include <QListWidget>
#include <QPalette>

namespace sondrel {

PlotListWindow::PlotListWindow(
    PlotListBox& list, const picturebox::PictureBoxModel& surface, QWidget* surfaceWindow)
    : list_(list)
    , surface_(surface)
    , widget_(new QListWidget(surfaceWindow))
{
    widget_->setFocusPolicy(Qt::NoFocus);
    widget_->setFrameShape(QFrame::Box);
    list_.setChangeListener([this] { sync(); });
    sync();
}

PlotListWindow::~PlotListWindow()
{
    // The listener captures this object, so it is removed before the object goes; a later change
    // would otherwise call into freed memory.
    list_.setChangeListener({});
}

void PlotListWindow::sync()
{
    // The widget has a Qt parent, and the QPointer turns null when that parent deletes it first.
    if (!widget_)
        return;
    const QRectF place = list_.place();
    const QPointF topLeft = surface_.toPixels(place.topLeft());
    const QPointF bottomRight = surface_.toPixels(place.bottomRight());
    widget_->setGeometry(QRectF(topLeft, bottomRight).toRect());
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, ui::colorFromBgr(list_.backColor()));
    widget_->setPalette(palette);
    const std::vector<PlotListBox::Line>& lines = list_.lines();
    // Rows are reused by index. Surplus rows are dropped by clearing the widget, and the loop then
    // refills it from row 0.
    if (widget_->count() > int(lines.size()))
        widget_->clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QListWidgetItem* item = widget_->item(int(i));
        if (!item)
            item = new QListWidgetItem(widget_);
        item->setText(lines[i].text);
        item->setForeground(ui::colorFromBgr(lines[i].color));
    }
    widget_->setVisible(list_.visible());
    widget_->raise();
}

} // namespace sondrel
