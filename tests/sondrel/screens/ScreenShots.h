#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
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

// How many pixels of the area have the colour.
inline int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

inline int countPixels(const QImage& image, QColor colour)
{
    return countPixels(image, image.rect(), colour.rgb());
}

} // namespace screenshots
