/*
 * Builds toolbar icons from SVG drawings: the text is read by name from the resources and rendered
 * at two sizes, and then serves as the icon itself or as the fallback for a theme icon. Marker
 * flags have their number written into the SVG text before rendering.
 */
#include "ToolbarPictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: they are registered by hand before the first use.
static void registerToolbarPictureResources()
{
    Q_INIT_RESOURCE(ToolbarPictures);
}

namespace toolbarpictures {

namespace {

QByteArray drawingText(const QString& drawing)
{
    // The static initializer registers the resources once, on the first read, before any path
    // under :/toolbar is opened.
    static const bool registered = (registerToolbarPictureResources(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/toolbar/%1.svg").arg(drawing));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon renderDrawing(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QIcon icon;
    // Two pixmaps, Edge and 2 * Edge pixels square, let the icon serve larger sizes without
    // upscaling.
    for (int scale : {1, 2}) {
        QPixmap pixmap(Edge * scale, Edge * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon picture(const QString& drawing, const QString& themeName)
{
    const QIcon drawn = renderDrawing(drawingText(drawing));
    return themeName.isEmpty() ? drawn : QIcon::fromTheme(themeName, drawn);
}

QIcon markerPicture(int marker)
{
    QByteArray svg = drawingText(QStringLiteral("marker"));
    svg.replace("{number}", QByteArray::number(marker));
    return renderDrawing(svg);
}

} // namespace toolbarpictures
