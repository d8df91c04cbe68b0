#pragma once

#include <QString>

namespace chart {

// The two picture methods every chart offers: the chart on the clipboard, and the chart as an
// SVG file. Width and height are in picture units (eight per pixel of the clipboard image).
class PictureControl
{
public:
    virtual ~PictureControl() = default;

    virtual bool copyPicture(int width, int height) = 0;
    virtual bool writePicture(int width, int height, const QString& path) = 0;
};

} // namespace chart
