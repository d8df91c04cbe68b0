#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace chart {

class ChartModel;

// Picture units per image pixel: a picture of 10240 x 7680 units is a 1280 x 960 image.
constexpr int PictureUnitsPerPixel = 8;

// Draws one chart into a painter's rectangle, as a chart's renderer does.
using ChartDrawing = std::function<void(QPainter&, const QRectF&)>;

// The graph chart's drawing.
ChartDrawing drawingOf(const ChartModel& model);

QImage renderImage(const ChartDrawing& drawing, QSize pixels);
QImage renderImage(const ChartModel& model, QSize pixels);
// An SVG file whose view box is the given size in picture units, written through a temporary
// file, so a failed write leaves an existing file whole. False when it could not be written.
bool writeSvg(const ChartDrawing& drawing, const QString& path, QSize pictureUnits);
// The chart on the clipboard as an image of pictureUnits / 8 pixels, with its SVG beside it.
bool copyToClipboard(const ChartDrawing& drawing, QSize pictureUnits);

} // namespace chart
