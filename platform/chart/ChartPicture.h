#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace chart {

class ChartModel;

// Picture units per image pixel: a picture of 10240 x 7680 units is a 1280 x 960 image.
constexpr int PictureUnitsPerPixel = 8;

QImage renderImage(const ChartModel& model, QSize pixels);
// An SVG file whose view box is the given size in picture units, written through a temporary
// file, so a failed write leaves an existing file whole. False when it could not be written.
bool writeSvg(const ChartModel& model, const QString& path, QSize pictureUnits);
// The chart on the clipboard as an image of pictureUnits / 8 pixels, with its SVG beside it.
bool copyToClipboard(const ChartModel& model, QSize pictureUnits);

} // namespace chart
