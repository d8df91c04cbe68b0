#pragma once

#include "PictureBoxModel.h"
#include "PlotBoxes.h"

#include <QListWidget>
#include <QPointer>
#include <QWidget>

namespace sondrel {

// A list box of the control on screen: a list window over the control's surface that shows the
// list's lines in their colours, at its place in the surface's user units.
class PlotListWindow
{
public:
    PlotListWindow(PlotListBox& list, const picturebox::PictureBoxModel& surface, QWidget* surfaceWindow);
    ~PlotListWindow();
    PlotListWindow(const PlotListWindow&) = delete;
    PlotListWindow& operator=(const PlotListWindow&) = delete;

    QListWidget* widget() const { return widget_; }
    // Takes the list's lines, colours, place and visibility.
    void sync();

private:
    PlotListBox& list_;
    const picturebox::PictureBoxModel& surface_;
    QPointer<QListWidget> widget_;
};

} // namespace sondrel
