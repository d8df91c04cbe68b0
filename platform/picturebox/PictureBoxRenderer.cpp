#include "PictureBoxRenderer.h"

#include "Color.h"
#include "PictureBoxModel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace picturebox {
namespace boxpaint {

// std::round (halves away from zero) in line and with additions only: as a call (the library's
// included), with a branch on the fraction, or through a conversion to an integer, it is the larger
// part of placing a box. Adding and taking away 2^52 rounds a magnitude below 2^51 to the nearest
// whole number, ties to even; a tie that went down goes up. Larger values take the conversion,
// exact below 2^52, and from there on values are whole.
inline double roundToWhole(double value)
{
    constexpr double HalfRange = 2251799813685248.0; // 2^51
    constexpr double Whole = 4503599627370496.0; // 2^52
    const double magnitude = std::abs(value);
    if (magnitude < HalfRange) {
        double rounded = (magnitude + Whole) - Whole;
        if (rounded - magnitude == -0.5)
            rounded += 1.0;
        return std::copysign(rounded, value);
    }
    if (!(magnitude < Whole))
        return value;
    return double(static_cast<qint64>(value + std::copysign(0.49999999999999994, value)));
}

// User units of a scale of the model (left, top, width, height) to device coordinates of the
// target rectangle.
class DeviceMap
{
public:
    DeviceMap(const PictureBoxModel& model, const QRectF& scale, const QRectF& rect)
        : rect_(rect)
        , scale_(scale)
        , left_(scale.left())
        , top_(scale.top())
        , perUnitX_(scale.width() == 0.0 ? 0.0 : rect.width() / scale.width())
        , perUnitY_(scale.height() == 0.0 ? 0.0 : rect.height() / scale.height())
        , deviceScale_(model.pixelSize().width() > 0 ? rect.width() / model.pixelSize().width() : 1.0)
    {
    }
    // The model's scale now.
    DeviceMap(const PictureBoxModel& model, const QRectF& rect)
        : DeviceMap(
            model, QRectF(model.scaleLeft(), model.scaleTop(), model.scaleWidth(), model.scaleHeight()), rect)
    {
    }
    const QRectF& scale() const { return scale_; }

    QPointF point(QPointF user) const
    {
        return QPointF(
            rect_.left() + (user.x() - left_) * perUnitX_, rect_.top() + (user.y() - top_) * perUnitY_);
    }
    // The device rectangle between two corners, in whole device pixels.
    QRectF box(QPointF first, QPointF second) const
    {
        const QPointF a = point(first);
        const QPointF b = point(second);
        return QRectF(QPointF(roundToWhole(std::min(a.x(), b.x())), roundToWhole(std::min(a.y(), b.y()))),
            QPointF(roundToWhole(std::max(a.x(), b.x())), roundToWhole(std::max(a.y(), b.y()))));
    }
    double length(double unitsOfX) const { return std::abs(unitsOfX * perUnitX_); }
    // Device pixels per pixel of the box.
    double deviceScale() const { return deviceScale_; }
    const QRectF& rect() const { return rect_; }

private:
    QRectF rect_;
    QRectF scale_;
    double left_;
    double top_;
    double perUnitX_;
    double perUnitY_;
    double deviceScale_;
};

Qt::PenStyle penStyle(DrawStyle style)
{
    switch (style) {
    case DrawStyle::Dash:
        return Qt::DashLine;
    case DrawStyle::Dot:
        return Qt::DotLine;
    case DrawStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Sets pen, brush and font only when they change: a panel draws thousands of boxes in a few
// colours.
class PaintState
{
public:
    PaintState(QPainter& painter, double deviceScale)
        : painter_(painter)
        , deviceScale_(deviceScale)
    {
    }

    void pen(qint32 color, DrawStyle style, int width)
    {
        if (hasPen_ && color == penColor_ && style == penStyle_ && width == penWidth_)
            return;
        QPen pen(ui::colorFromBgr(color), width * deviceScale_, boxpaint::penStyle(style));
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        hasPen_ = true;
        penColor_ = color;
        penStyle_ = style;
        penWidth_ = width;
    }

    void font(const FontChoice& font)
    {
        if (hasFont_ && font == font_)
            return;
        painter_.setFont(font.toQFont(deviceScale_));
        ascent_ = painter_.fontMetrics().ascent();
        hasFont_ = true;
        font_ = font;
    }
    // Of the font set last.
    int ascent() const { return ascent_; }

private:
    QPainter& painter_;
    double deviceScale_;
    bool hasPen_ = false;
    qint32 penColor_ = 0;
    DrawStyle penStyle_ = DrawStyle::Solid;
    int penWidth_ = 1;
    bool hasFont_ = false;
    FontChoice font_;
    int ascent_ = 0;
};

// The outline of a filled area: its outermost device pixels.
QRectF outlineOf(const QRectF& area, double deviceScale)
{
    return area.adjusted(0.0, 0.0, -deviceScale, -deviceScale);
}

// In line in the loop over the record: a call per shape costs more than placing it.
[[gnu::always_inline]] inline void paintShape(
    QPainter& painter, PaintState& state, const DeviceMap& map, const PrimitiveList& list, const Shape& shape)
{
    switch (shape.kind) {
    case Primitive::Kind::Line:
        state.pen(shape.color, shape.drawStyle, shape.drawWidth);
        painter.drawLine(map.point(shape.from), map.point(shape.to));
        break;
    case Primitive::Kind::Box:
    case Primitive::Kind::FilledBox: {
        const QRectF area = map.box(shape.from, shape.to);
        if (shape.filled)
            painter.fillRect(area, ui::colorFromBgr(shape.fillColor));
        if (shape.kind == Primitive::Kind::Box) {
            state.pen(shape.color, shape.drawStyle, shape.drawWidth);
            painter.drawRect(outlineOf(area, map.deviceScale()));
        }
        break;
    }
    case Primitive::Kind::Circle: {
        const double radius = map.length(shape.radius);
        const QPointF centre = map.point(shape.from);
        state.pen(shape.color, shape.drawStyle, shape.drawWidth);
        painter.setBrush(shape.filled ? QBrush(ui::colorFromBgr(shape.fillColor)) : QBrush());
        painter.drawEllipse(centre, radius, radius);
        painter.setBrush(QBrush());
        break;
    }
    case Primitive::Kind::Point:
        painter.fillRect(QRectF(map.point(shape.from), QSizeF(map.deviceScale(), map.deviceScale())),
            ui::colorFromBgr(shape.color));
        break;
    case Primitive::Kind::Text: {
        const ShapeText& text = list.textOf(shape);
        state.font(text.font);
        state.pen(shape.color, DrawStyle::Solid, 1);
        const QPointF topLeft = map.point(shape.from);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + state.ascent()), text.text);
        break;
    }
    }
}

void paintLabel(QPainter& painter, PaintState& state, const DeviceMap& map, const PictureBoxLabel& label)
{
    const QRectF area = map.box(label.place().topLeft(), label.place().bottomRight());
    painter.fillRect(area, ui::colorFromBgr(label.backColor()));
    state.font(label.font());
    state.pen(label.foreColor(), DrawStyle::Solid, 1);
    int alignment = Qt::AlignTop | Qt::AlignLeft;
    if (label.alignment() == LabelAlignment::Right)
        alignment = Qt::AlignTop | Qt::AlignRight;
    else if (label.alignment() == LabelAlignment::Center)
        alignment = Qt::AlignTop | Qt::AlignHCenter;
    painter.drawText(area, alignment, label.caption());
    if (label.borderStyle() != 0) {
        state.pen(0, DrawStyle::Solid, 1);
        painter.drawRect(outlineOf(area, map.deviceScale()));
    }
}

} // namespace boxpaint

void PictureBoxRenderer::render(QPainter& painter, const QRectF& rect) const
{
    const boxpaint::DeviceMap map(model_, rect);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QBrush());
    painter.fillRect(rect, ui::colorFromBgr(model_.backColor()));
    boxpaint::PaintState state(painter, map.deviceScale());
    // Each primitive in the scale it was drawn in (the box's scale now when it had no size yet);
    // screens draw long runs in one scale.
    boxpaint::DeviceMap drawnMap = map;
    const PrimitiveList& list = model_.record();
    const QRectF* drawnScale = nullptr;
    for (const Shape& shape : list.shapes()) {
        // Shapes of one run share their scale entry: the map changes only between runs.
        const QRectF& scale = list.scaleOf(shape);
        if (&scale != drawnScale) {
            drawnScale = &scale;
            drawnMap = boxpaint::DeviceMap(
                model_, scale.width() == 0.0 || scale.height() == 0.0 ? map.scale() : scale, rect);
        }
        boxpaint::paintShape(painter, state, drawnMap, list, shape);
    }
    for (const PictureBoxLabel& label : model_.labels()) {
        if (label.visible())
            boxpaint::paintLabel(painter, state, map, label);
    }
    if (model_.borderStyle() != 0) {
        state.pen(0, DrawStyle::Solid, 1);
        painter.drawRect(boxpaint::outlineOf(rect, map.deviceScale()));
    }
    painter.restore();
}

} // namespace picturebox
