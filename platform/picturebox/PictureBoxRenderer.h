#pragma once

#include <QRectF>

class QPainter;

namespace picturebox {

class PictureBoxModel;

// Paints a picture box model into any painter and rectangle: its background, every recorded
// primitive in order, its labels and its border, clipped to the rectangle. The rectangle
// stands for the box's pixels; a larger one (a printer, a bigger picture) scales fonts and
// line widths with it. The painter's state is as before afterwards.
class PictureBoxRenderer
{
public:
    explicit PictureBoxRenderer(const PictureBoxModel& model)
        : model_(model)
    {
    }

    void render(QPainter& painter, const QRectF& rect) const;

private:
    const PictureBoxModel& model_;
};

} // namespace picturebox
