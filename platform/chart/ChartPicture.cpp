#include "ChartPicture.h"

#include "ChartRenderer.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace chart {
namespace {

constexpr int ScreenDpi = 96;
constexpr int MaxImageSide = 16384;

bool validPicture(QSize pictureUnits)
{
    return pictureUnits.width() >= PictureUnitsPerPixel && pictureUnits.height() >= PictureUnitsPerPixel
        && pictureUnits.width() / PictureUnitsPerPixel <= MaxImageSide
        && pictureUnits.height() / PictureUnitsPerPixel <= MaxImageSide;
}

QByteArray svgOf(const ChartModel& model, QSize pictureUnits)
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
    ChartRenderer(model).render(painter, QRectF(QPointF(0, 0), pictureUnits));
    painter.end();
    return buffer.data();
}

} // namespace

QImage renderImage(const ChartModel& model, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartRenderer(model).render(painter, QRectF(image.rect()));
    painter.end();
    return image;
}

bool writeSvg(const ChartModel& model, const QString& path, QSize pictureUnits)
{
    if (!validPicture(pictureUnits))
        return false;
    const QByteArray svg = svgOf(model, pictureUnits);
    QSaveFile file(path);
    if (svg.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(svg) == svg.size() && file.commit();
}

bool copyToClipboard(const ChartModel& model, QSize pictureUnits)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !validPicture(pictureUnits))
        return false;
    auto data = std::make_unique<QMimeData>();
    data->setImageData(renderImage(model, pictureUnits / PictureUnitsPerPixel));
    data->setData(QStringLiteral("image/svg+xml"), svgOf(model, pictureUnits));
    clipboard->setMimeData(data.release());
    return true;
}

} // namespace chart
