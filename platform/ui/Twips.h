#pragma once

#include <QRect>
#include <QSize>

namespace ui {

// Window sizes and places are given in twips: 1440 per inch, 15 per pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QSize twipsSize(int width, int height);
QRect twipsRect(int left, int top, int width, int height);

} // namespace ui
