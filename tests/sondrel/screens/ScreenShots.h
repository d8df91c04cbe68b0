#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// The size of a control with its panel, and what a shot of it shows.
namespace screenshots {

constexpr QSize ShotSize(911, 480);

inline bool hasPixel(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                return true;
        }
    }
    return false;
}

} // namespace screenshots
