#include "PictureBoxRenderer.h"

#include "Color.h"
#include "PictureBoxModel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace picturebox {
namespace boxpaint {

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
        return QRectF(QPointF(std::round(std::min(a.x(), b.x())), std::round(std::min(a.y(), b.y()))),
            QPointF(std::round(std::max(a.x(), b.x())), std::round(std::max(a.y(), b.y()))));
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
        hasFont_ = true;
        font_ = font;
    }

private:
    QPainter& painter_;
    double deviceScale_;
    bool hasPen_ = false;
    qint32 penColor_ = 0;
    DrawStyle penStyle_ = DrawStyle::Solid;
    int penWidth_ = 1;
    bool hasFont_ = false;
    FontChoice font_;
};

// The outline of a filled area: its outermost device pixels.
QRectF outlineOf(const QRectF& area, double deviceScale)
{
    return area.adjusted(0.0, 0.0, -deviceScale, -deviceScale);
}

void paintPrimitive(QPainter& painter, PaintState& state, const DeviceMap& map, const Primitive& primitive)
{
    switch (primitive.kind) {
    case Primitive::Kind::Line:
        state.pen(primitive.color, primitive.drawStyle, primitive.drawWidth);
        painter.drawLine(map.point(primitive.from), map.point(primitive.to));
        break;
    case Primitive::Kind::Box:
    case Primitive::Kind::FilledBox: {
        const QRectF area = map.box(primitive.from, primitive.to);
        if (primitive.filled)
            painter.fillRect(area, ui::colorFromBgr(primitive.fillColor));
        if (primitive.kind == Primitive::Kind::Box) {
            state.pen(primitive.color, primitive.drawStyle, primitive.drawWidth);
            painter.drawRect(outlineOf(area, map.deviceScale()));
        }
        break;
    }
    case Primitive::Kind::Circle: {
        const double radius = map.length(primitive.radius);
        const QPointF centre = map.point(primitive.from);
        state.pen(primitive.color, primitive.drawStyle, primitive.drawWidth);
        painter.setBrush(primitive.filled ? QBrush(ui::colorFromBgr(primitive.fillColor)) : QBrush());
        painter.drawEllipse(centre, radius, radius);
        painter.setBrush(QBrush());
        break;
    }
    case Primitive::Kind::Point:
        painter.fillRect(QRectF(map.point(primitive.from), QSizeF(map.deviceScale(), map.deviceScale())),
            ui::colorFromBgr(primitive.color));
        break;
    case Primitive::Kind::Text: {
        state.font(primitive.font);
        state.pen(primitive.color, DrawStyle::Solid, 1);
        const QPointF topLeft = map.point(primitive.from);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent()), primitive.text);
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
    for (const Primitive& primitive : model_.primitives()) {
        const QRectF& scale = primitive.scale.width() == 0.0 || primitive.scale.height() == 0.0
            ? map.scale()
            : primitive.scale;
        if (scale != drawnMap.scale())
            drawnMap = boxpaint::DeviceMap(model_, scale, rect);
        boxpaint::paintPrimitive(painter, state, drawnMap, primitive);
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
