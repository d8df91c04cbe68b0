/*
 * Holds the state of a picture box and records what is drawn on it. Drawing methods append a shape
 * with the scale and settings of the moment, complete it, move the print position and call the
 * draw listener; changes of place, scale or labels call the change listener instead. Conversions
 * between user units and pixels rest on the pixel size, which a contained box works out through
 * its container on each request. A container must therefore outlive the boxes that point to it.
 */
#include "PictureBoxModel.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace picturebox {

PictureBoxModel::PictureBoxModel(QString name)
    : name_(std::move(name))
{
}

void PictureBoxModel::setContainer(const PictureBoxModel* container)
{
    container_ = container;
    changed();
}

void PictureBoxModel::move(double left, double top, double width, double height)
{
    place_ = QRectF(left, top, width, height);
    changed();
}

void PictureBoxModel::setVisible(bool visible)
{
    visible_ = visible;
    changed();
}

void PictureBoxModel::setBorderStyle(int style)
{
    borderStyle_ = style;
    changed();
}

QSize PictureBoxModel::pixelSize() const
{
    // Goes up through the containers by way of toPixels, so a resized container takes effect
    // without a notice. Containers must not form a loop, or this would not return.
    return container_ ? pixelRectInContainer().size() : ownPixelSize_;
}

void PictureBoxModel::setPixelSize(QSize size)
{
    // Takes effect only while there is no container; with one, the size comes from place_.
    ownPixelSize_ = size;
    changed();
}

QRect PictureBoxModel::pixelRectInContainer() const
{
    if (!container_)
        return QRect(QPoint(0, 0), ownPixelSize_);
    // The size is the difference of the rounded corners, not a rounded width: at 1 pixel per unit,
    // boxes from 0 to 10.4 and from 10.4 to 20 become pixels 0 to 10 and 10 to 20.
    const QPointF topLeft = container_->toPixels(place_.topLeft());
    const QPointF bottomRight = container_->toPixels(place_.bottomRight());
    const QPoint first(
        static_cast<int>(std::lround(topLeft.x())), static_cast<int>(std::lround(topLeft.y())));
    const QPoint last(
        static_cast<int>(std::lround(bottomRight.x())), static_cast<int>(std::lround(bottomRight.y())));
    // Corners that land in reverse order on screen give a size of 0, not a negative one.
    return QRect(first, QSize(std::max(0, last.x() - first.x()), std::max(0, last.y() - first.y())));
}

double PictureBoxModel::scaleWidth() const
{
    return userScale_ ? scale_.width() : pixelSize().width();
}

double PictureBoxModel::scaleHeight() const
{
    return userScale_ ? scale_.height() : pixelSize().height();
}

void PictureBoxModel::setScaleLeft(double left)
{
    // Setting one part turns the pixel scale into a user scale with the other parts as they are
    // now: in a box of 200 by 100 pixels, a left of 5 gives (5, 0)-(205, 100).
    setScale(left, scaleTop(), left + scaleWidth(), scaleTop() + scaleHeight());
}

void PictureBoxModel::setScaleTop(double top)
{
    setScale(scaleLeft(), top, scaleLeft() + scaleWidth(), top + scaleHeight());
}

void PictureBoxModel::setScaleWidth(double width)
{
    setScale(scaleLeft(), scaleTop(), scaleLeft() + width, scaleTop() + scaleHeight());
}

void PictureBoxModel::setScaleHeight(double height)
{
    setScale(scaleLeft(), scaleTop(), scaleLeft() + scaleWidth(), scaleTop() + height);
}

void PictureBoxModel::setScale(double x1, double y1, double x2, double y2)
{
    userScale_ = true;
    // The sign of the size carries the direction: (0, 100)-(50, 0) has height -100, so in a box
    // 200 pixels high a unit of y is -2 pixels and y = 75 lies at pixel 50.
    scale_ = QRectF(x1, y1, x2 - x1, y2 - y1);
    changed();
}

void PictureBoxModel::resetScale()
{
    userScale_ = false;
    changed();
}

double PictureBoxModel::pixelsPerUnitX() const
{
    const double width = scaleWidth();
    // A scale without width, such as the pixel scale of a box that has no size yet, gives 0
    // instead of a division by zero.
    return width == 0.0 ? 0.0 : pixelSize().width() / width;
}

double PictureBoxModel::pixelsPerUnitY() const
{
    const double height = scaleHeight();
    return height == 0.0 ? 0.0 : pixelSize().height() / height;
}

QPointF PictureBoxModel::toPixels(QPointF user) const
{
    return QPointF((user.x() - scaleLeft()) * pixelsPerUnitX(), (user.y() - scaleTop()) * pixelsPerUnitY());
}

QPointF PictureBoxModel::toUser(QPointF pixel) const
{
    const QSize size = pixelSize();
    // The reverse of toPixels. A box without pixels has nothing to divide by, so the position
    // falls on the left edge of the scale.
    const double x = size.width() > 0 ? pixel.x() * scaleWidth() / size.width() : 0.0;
    const double y = size.height() > 0 ? pixel.y() * scaleHeight() / size.height() : 0.0;
    return QPointF(scaleLeft() + x, scaleTop() + y);
}

void PictureBoxModel::setBackColor(qint32 color)
{
    backColor_ = color;
    changed();
}

void PictureBoxModel::setDrawWidth(int pixels)
{
    drawWidth_ = std::max(1, pixels);
}

double PictureBoxModel::textWidth(const QString& text) const
{
    return textWidth(text, font_);
}

double PictureBoxModel::textHeight(const QString& text) const
{
    return textHeight(text, font_);
}

double PictureBoxModel::textWidth(const QString& text, const FontChoice& font) const
{
    // The ratio is negative where the scale runs backwards, but a text size must not be: 30 pixels
    // at 2 or -2 pixels per unit measure 15 units.
    const double perUnit = std::abs(pixelsPerUnitX());
    return perUnit == 0.0 ? 0.0 : QFontMetricsF(font.toQFont()).horizontalAdvance(text) / perUnit;
}

double PictureBoxModel::textHeight(const QString& text, const FontChoice& font) const
{
    const double perUnit = std::abs(pixelsPerUnitY());
    // An empty text counts as one line, so printing it with a line end still moves down.
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    return perUnit == 0.0 ? 0.0 : lines * QFontMetricsF(font.toQFont()).height() / perUnit;
}

void PictureBoxModel::print(const QString& text, bool lineEnd)
{
    const double width = textWidth(text);
    // Text brings its font and string, so it enters through appendText rather than begin, and
    // shares setUp for the rest.
    Shape& shape = primitives_.appendText(currentScale(), font_, text);
    setUp(shape, QPointF(currentX_, currentY_), {}, foreColor_);
    if (lineEnd) {
        currentX_ = scaleLeft();
        // Down the box, also where y grows upward.
        currentY_ += scaleHeight() < 0 ? -textHeight(text) : textHeight(text);
    } else {
        currentX_ += width;
    }
    drawn();
}

[[gnu::always_inline]] QRectF PictureBoxModel::currentScale() const
{
    return QRectF(scaleLeft(), scaleTop(), scaleWidth(), scaleHeight());
}

[[gnu::always_inline]] Shape& PictureBoxModel::begin(
    Primitive::Kind kind, QPointF from, QPointF to, std::optional<qint32> color)
{
    // The scale goes into the record because the renderer places the shape by it, even after a
    // later setScale; only a scale with a zero side gives way to the current one.
    Shape& shape = primitives_.append(kind, currentScale());
    setUp(shape, from, to, color);
    return shape;
}

[[gnu::always_inline]] void PictureBoxModel::setUp(
    Shape& shape, QPointF from, QPointF to, std::optional<qint32> color) const
{
    shape.from = from;
    shape.to = to;
    shape.color = color.value_or(foreColor_);
    shape.drawStyle = drawStyle_;
    // The record holds 16 bits: a width above 65535 is cut to that instead of wrapping round.
    shape.drawWidth = quint16(std::min(drawWidth_, int(std::numeric_limits<quint16>::max())));
    // Fixed at drawing time, so switching AutoRedraw later does not alter shapes already recorded.
    shape.persistent = autoRedraw_;
}

[[gnu::always_inline]] void PictureBoxModel::endAt(double x, double y)
{
    currentX_ = x;
    currentY_ = y;
    // Comes last, so that the listener finds both the shape and the print position complete.
    drawn();
}

void PictureBoxModel::line(double x1, double y1, double x2, double y2, std::optional<qint32> color)
{
    begin(Primitive::Kind::Line, QPointF(x1, y1), QPointF(x2, y2), color);
    endAt(x2, y2);
}

void PictureBoxModel::box(double x1, double y1, double x2, double y2, std::optional<qint32> color)
{
    Shape& shape = begin(Primitive::Kind::Box, QPointF(x1, y1), QPointF(x2, y2), color);
    // Fill style and colour are copied now; changing them later affects only new shapes.
    shape.filled = fillStyle_ == FillStyle::Solid;
    shape.fillColor = fillColor_;
    endAt(x2, y2);
}

void PictureBoxModel::filledBox(double x1, double y1, double x2, double y2, std::optional<qint32> color)
{
    Shape& shape = begin(Primitive::Kind::FilledBox, QPointF(x1, y1), QPointF(x2, y2), color);
    shape.filled = true;
    // The shape's colour already has the fore colour put in when none was given; fillStyle_ and
    // fillColor_ play no part here.
    shape.fillColor = shape.color;
    endAt(x2, y2);
}

void PictureBoxModel::circle(double x, double y, double radius, std::optional<qint32> color)
{
    Shape& shape = begin(Primitive::Kind::Circle, QPointF(x, y), QPointF(x, y), color);
    shape.radius = radius;
    shape.filled = fillStyle_ == FillStyle::Solid;
    shape.fillColor = fillColor_;
    endAt(x, y);
}

void PictureBoxModel::pset(double x, double y, std::optional<qint32> color)
{
    begin(Primitive::Kind::Point, QPointF(x, y), QPointF(x, y), color);
    endAt(x, y);
}

void PictureBoxModel::cls()
{
    if (autoRedraw_)
        primitives_.clear();
    else
        primitives_.eraseTemporary();
    // The upper left corner in user units: after setScale(0, 100, 50, 0) printing starts at y =
    // 100.
    currentX_ = scaleLeft();
    currentY_ = scaleTop();
    drawn();
}

void PictureBoxModel::setMousePointer(MousePointer pointer)
{
    mousePointer_ = pointer;
    changed();
}

PictureBoxLabel& PictureBoxModel::addLabel(const QString& name)
{
    // A deque leaves its elements in place when one is added at the end, so label references
    // handed out earlier stay valid.
    PictureBoxLabel& label = labels_.emplace_back(*this, name);
    changed();
    return label;
}

PictureBoxLabel* PictureBoxModel::label(const QString& name)
{
    // Names are compared with case, and the label added first wins where two share a name.
    for (PictureBoxLabel& label : labels_) {
        if (label.name() == name)
            return &label;
    }
    return nullptr;
}

void PictureBoxModel::changed() const
{
    // Calling an empty std::function throws, and the listener is empty while no window is
    // attached.
    if (listener_)
        listener_();
}

[[gnu::always_inline]] void PictureBoxModel::drawn() const
{
    if (drawListener_)
        drawListener_();
}

} // namespace picturebox
