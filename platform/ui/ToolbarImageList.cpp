/*
 * Builds toolbar icons from a source picture. addRun makes one icon for each look through iconOf,
 * which renders the look at both scales and adds a greyed image for the disabled state. All looks
 * start from imageAt, which fits the picture into a square canvas.
 */
#include "ToolbarImageList.h"

#include <QPainter>
#include <QPixmap>

namespace toolbarlooks {

using Look = ToolbarImageList::Look;

QImage greyed(QImage image)
{
    // This format has 32 bits per pixel, as the QRgb cast needs, and colour not multiplied by
    // alpha, so the two can change separately.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes the grey into 110 to 230: black becomes 110 and white 230. Opaque alpha 255
            // falls to 191.
            const int light = 110 + qGray(line[x]) * 120 / 255;
            line[x] = qRgba(light, light, light, qAlpha(line[x]) * 3 / 4);
        }
    }
    return image;
}

// The picture a little smaller and one step down and right, on a lit plate with a dark rim.
QImage pressed(const QIcon& picture, int edge)
{
    const qreal unit = edge / qreal(ToolbarImageList::Edge);
    QImage plate(edge, edge, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter painter(&plate);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 100, 160), unit));
    painter.setBrush(QColor(196, 218, 246));
    // The half-unit inset keeps the rim, one unit wide, inside the image.
    painter.drawRoundedRect(QRectF(0.5 * unit, 0.5 * unit, edge - unit, edge - unit), 3 * unit, 3 * unit);
    // At edge 24 the picture is 20 wide and starts at 3; centred it would start at 2.
    const int inner = qRound(20 * unit);
    painter.drawImage(QPoint(qRound(3 * unit), qRound(3 * unit)), ToolbarImageList::imageAt(picture, inner));
    return plate;
}

QImage lookAt(const QIcon& picture, Look look, int edge)
{
    switch (look) {
    case Look::Greyed:
        return greyed(ToolbarImageList::imageAt(picture, edge));
    case Look::Pressed:
        return pressed(picture, edge);
    case Look::Normal:
        break;
    }
    return ToolbarImageList::imageAt(picture, edge);
}

QIcon iconOf(const QIcon& picture, Look look)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        const QImage image = lookAt(picture, look, ToolbarImageList::Edge * scale);
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
        // A greyed look is used as it is, since a second pass would fade it again, from alpha 191
        // to 143.
        icon.addPixmap(QPixmap::fromImage(look == Look::Greyed ? image : greyed(image)), QIcon::Disabled);
    }
    return icon;
}

} // namespace toolbarlooks

int ToolbarImageList::addRun(const QIcon& picture, const QList<Look>& run)
{
    // The 1-based index that the next appended icon will get, so it must be read before the loop.
    const int first = count() + 1;
    for (Look look : run)
        images_.append(toolbarlooks::iconOf(picture, look));
    return first;
}

QIcon ToolbarImageList::image(int index) const
{
    if (index < 1 || index > count())
        return {};
    return images_[index - 1];
}

QImage ToolbarImageList::imageAt(const QIcon& picture, int edge)
{
    QImage canvas(edge, edge, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QImage drawn = picture.pixmap(QSize(edge, edge), 1.0).toImage();
    // Makes the drawing below count in device pixels.
    drawn.setDevicePixelRatio(1.0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only larger pictures are scaled; a 16-pixel one in a 24-pixel square stays as it is and
    // starts at 4.
    if (drawn.width() > edge || drawn.height() > edge)
        drawn = drawn.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint((edge - drawn.width()) / 2, (edge - drawn.height()) / 2), drawn);
    return canvas;
}
