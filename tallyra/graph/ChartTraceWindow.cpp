/*
 * Gives chart windows their common base: it owns the trace store, forwards copies to and from the
 * public store, and answers mode and domain from slot 0. The window's record in the pool of its
 * kind is looked up by Tag on each use and may be absent, so callers test it first. The record's
 * Modified field is 0 after a new file name and -1 after a change.
 */
#include "ChartTraceWindow.h"

#include <QMdiSubWindow>

#include <App_Main.h>
#include <Twips.h>

ChartTraceWindow::ChartTraceWindow(WindowKind kind, QWidget* parent)
    : TraceWindow(parent)
    , store_(std::make_unique<GraphTraceStore>())
    , kind_(kind)
{
}

ChartTraceWindow::~ChartTraceWindow() = default;

bool ChartTraceWindow::update_filename_caption(const QString& the_filename)
{
    // The name goes into the trace header as well as the title, so the two agree.
    store_->Local_Trace_Header[0].FileName = the_filename;
    setWindowTitle(the_filename);
    if (DocState* state = docState())
        state->Modified = 0;
    return true;
}

qint16 ChartTraceWindow::get_measurement_domain()
{
    return store_->Local_Trace_Header[0].MeasDomain;
}

qint16 ChartTraceWindow::get_measurement_mode()
{
    return store_->Local_Trace_Header[0].MeasMode;
}

bool ChartTraceWindow::Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index)
{
    return store_->copyHeaderToPublic(Pub_index, local_index);
}

bool ChartTraceWindow::Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index)
{
    return store_->copyHeaderFromPublic(Pub_index, local_index);
}

bool ChartTraceWindow::Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index)
{
    return store_->copyDataToPublic(Pub_index, local_index);
}

bool ChartTraceWindow::Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index)
{
    return store_->copyDataFromPublic(Pub_index, local_index);
}

QWidget* ChartTraceWindow::outerWindow()
{
    // Inside the main window's client area the parent is a QMdiSubWindow; with another parent, or
    // none, the cast gives nullptr and the window stands for itself.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame ? static_cast<QWidget*>(frame) : this;
}

QSizeF ChartTraceWindow::outerSizeInTwips(const QSizeF& decoration)
{
    const QWidget* frame = outerWindow();
    // The first test leaves out a window that has no separate frame, which is measured by its own
    // frame geometry even when maximised.
    if (frame != this && frame->isMaximized())
        return QSizeF(ui::pixelsToTwips(width()), ui::pixelsToTwips(height())) + decoration;
    const QRect outer = frame->frameGeometry();
    return {ui::pixelsToTwips(outer.width()), ui::pixelsToTwips(outer.height())};
}

DocState* ChartTraceWindow::docState() const
{
    return App_Main::Pool(kind_).States(Tag.toInt());
}

void ChartTraceWindow::Mark_Modified()
{
    // Without a record the change is not noted anywhere, and the call has no effect.
    if (DocState* state = docState())
        state->Modified = -1;
}
