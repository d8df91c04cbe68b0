#pragma once

#include "GraphTraceStore.h"

#include <TraceWindow.h>
#include <WindowPools.h>
#include <memory>

// What the frequency/distance and the Smith chart windows share: the store of ten trace slots
// (slot 0 the window's own trace), its copies to and from the public store, the file caption,
// the own trace's mode and domain, and the window's record in its kind's pool.
class ChartTraceWindow : public TraceWindow
{
    Q_OBJECT

public:
    ChartTraceWindow(WindowKind kind, QWidget* parent);
    ~ChartTraceWindow() override;

    GraphTraceStore& traces() { return *store_; }
    const GraphTraceStore& traces() const { return *store_; }

    bool update_filename_caption(const QString& the_filename) override;
    qint16 get_measurement_domain() override;
    qint16 get_measurement_mode() override;
    bool Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index) override;

protected:
    // The frame that the main window's client area puts around the window, or the window.
    QWidget* outerWindow();
    // The outer size, in twips, that the window's resize rules start from, which take off
    // decoration for the frame. A maximised frame shows no border or caption: it counts as the
    // client area plus that decoration, so that the content fills it.
    QSizeF outerSizeInTwips(const QSizeF& decoration);
    // The window's slot record (by its Tag), or nullptr.
    DocState* docState() const;
    void Mark_Modified();

    std::unique_ptr<GraphTraceStore> store_;

private:
    WindowKind kind_;
};
