#pragma once

#include <QRectF>

class QPainter;
class QPaintDevice;

namespace chart {

class ChartModel;

// Draws a chart model into any painter and rectangle: screen, image, SVG or printer. The
// drawing is laid out in pixels of a 96 dpi screen and scaled to the device, so a page or a
// picture looks like the window, with the texts' floor of paper on a device of print resolution.
// The painter's state is as before afterwards.
class ChartRenderer
{
public:
    explicit ChartRenderer(const ChartModel& model)
        : model_(model)
    {
    }

    void render(QPainter& painter, const QRectF& rect) const;

    // Saves the painter and sets it up for a layout in 96 dpi pixels inside rect, clipped to it;
    // returns the layout's area. The caller restores the painter when done.
    static QRectF beginLayout(QPainter& painter, const QRectF& rect);
    // Device pixels per layout pixel: 1 on screens and images, more on printers and SVG.
    static double scaleFor(const QPaintDevice* device);

private:
    const ChartModel& model_;
};

} // namespace chart
