/*
 * Turns a chart drawing into an image, an SVG file or clipboard content. Each output hands a
 * painter and a full-size rectangle to the same ChartDrawing, so they differ only in device and
 * scale. Images are sized in pixels, SVG in picture units; writeSvg and copyToClipboard refuse a
 * bad size before anything is drawn.
 */
#include "ChartPicture.h"

#include "ChartRenderer.h"
#include "SafeSave.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace chart {
namespace {

constexpr int ScreenDpi = 96;
constexpr int MaxImageSide = 16384;

bool validPicture(QSize pictureUnits)
{
    // Integer division leaves a little room at the top: 131079 / 8 is 16384 and passes, 131080 / 8
    // is 16385 and fails.
    return pictureUnits.width() >= PictureUnitsPerPixel && pictureUnits.height() >= PictureUnitsPerPixel
        && pictureUnits.width() / PictureUnitsPerPixel <= MaxImageSide
        && pictureUnits.height() / PictureUnitsPerPixel <= MaxImageSide;
}

QByteArray svgOf(const ChartDrawing& drawing, QSize pictureUnits)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(pictureUnits);
    generator.setViewBox(QRect(QPoint(0, 0), pictureUnits));
    // Eight units per pixel: the renderer lays the chart out as on a screen and scales it.
    generator.setResolution(ScreenDpi * PictureUnitsPerPixel);
    QPainter painter(&generator);
    drawing(painter, QRectF(QPointF(0, 0), pictureUnits));
    // The generator completes the document when painting ends, so the buffer is read only after
    // this.
    painter.end();
    return buffer.data();
}

} // namespace

ChartDrawing drawingOf(const ChartModel& model)
{
    // Holds a reference, so the model must outlive the returned drawing.
    return [&model](QPainter& painter, const QRectF& rect) { ChartRenderer(model).render(painter, rect); };
}

QImage renderImage(const ChartModel& model, QSize pixels)
{
    return renderImage(drawingOf(model), pixels);
}

QImage renderImage(const ChartDrawing& drawing, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and a drawing need not cover them all.
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing(painter, QRectF(image.rect()));
    painter.end();
    return image;
}

bool writeSvg(const ChartDrawing& drawing, const QString& path, QSize pictureUnits)
{
    if (!validPicture(pictureUnits))
        return false;
    const QByteArray svg = svgOf(drawing, pictureUnits);
    return !svg.isEmpty() && files::saveWhole(path, svg).saved;
}

bool copyToClipboard(const ChartDrawing& drawing, QSize pictureUnits)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !validPicture(pictureUnits))
        return false;
    auto data = std::make_unique<QMimeData>();
    data->setImageData(renderImage(drawing, pictureUnits / PictureUnitsPerPixel));
    data->setData(QStringLiteral("image/svg+xml"), svgOf(drawing, pictureUnits));
    // The clipboard takes ownership of the data.
    clipboard->setMimeData(data.release());
    return true;
}

} // namespace chart
