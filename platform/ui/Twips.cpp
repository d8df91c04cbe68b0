/*
 * Converts between twips and whole pixels at a fixed 15 to 1.
 */
#include "Twips.h"

#include <cmath>

namespace ui {

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}

QSize twipsSize(int width, int height)
{
    return {twipsToPixels(width), twipsToPixels(height)};
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded by itself: a width of 22 twips gives 1 pixel, 23 give 2, wherever the
    // left edge lies.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace ui
