#pragma once

#include "Primitive.h"

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

namespace picturebox {

// One recorded shape as it is kept: plain numbers, with its text and its scale in side tables.
// A screen records tens of thousands of these on every redraw and each paint reads them all, so
// they stay small and need no destruction.
struct Shape
{
    QPointF from;
    QPointF to;
    double radius = 0.0;
    qint32 color = 0;
    qint32 fillColor = 0;
    quint32 scale = 0; // index of the scale table
    qint32 text = -1; // index of the text table; -1 for shapes without text
    quint16 drawWidth = 1;
    Primitive::Kind kind = Primitive::Kind::Line;
    DrawStyle drawStyle = DrawStyle::Solid;
    bool filled = false;
    bool persistent = true;
};

struct ShapeText
{
    FontChoice font;
    QString text;
};

// What a picture box has drawn since its last Cls, in drawing order, kept compact for painting.
// It also reads back as Primitives, built when first asked for after a change: that is what
// tests and the information texts look at, never the paint path.
class PrimitiveList
{
public:
    std::size_t size() const { return shapes_.size(); }
    bool empty() const { return shapes_.empty(); }
    const std::vector<Primitive>& readBack() const;

    // Appends a shape drawn in the given scale; the caller fills in what its kind needs.
    Shape& append(Primitive::Kind kind, const QRectF& scale)
    {
        if (scales_.empty() || !sameScale(scales_.back(), scale))
            scales_.push_back(scale);
        readBackStale_ = true;
        Shape& shape = shapes_.emplace_back();
        shape.kind = kind;
        shape.scale = quint32(scales_.size() - 1);
        return shape;
    }
    // Appends a text shape with its font and text.
    Shape& appendText(const QRectF& scale, const FontChoice& font, const QString& text);

    // Everything goes, or only what was drawn while AutoRedraw was off.
    void clear();
    void eraseTemporary();

    // For painting: the shapes in order, and what they refer to.
    const std::vector<Shape>& shapes() const { return shapes_; }
    const QRectF& scaleOf(const Shape& shape) const { return scales_[shape.scale]; }
    const ShapeText& textOf(const Shape& shape) const { return texts_[std::size_t(shape.text)]; }

    // Scales are copied, never computed, so they compare exactly (QRectF's == is fuzzy).
    static bool sameScale(const QRectF& first, const QRectF& second)
    {
        return first.x() == second.x() && first.y() == second.y() && first.width() == second.width()
            && first.height() == second.height();
    }

private:
    std::vector<Shape> shapes_;
    // Runs of shapes share one scale: a new entry only when the scale changed.
    std::vector<QRectF> scales_;
    std::vector<ShapeText> texts_;
    mutable std::vector<Primitive> readBack_;
    mutable bool readBackStale_ = false;
};

} // namespace picturebox
