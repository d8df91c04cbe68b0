/*
 * Records drawn shapes as compact entries whose scale and text sit in side tables, reached by
 * index. Adding, clearing and erasing mark the Primitive copy stale, and readBack() rebuilds it
 * from the shapes and tables on the next request, so recording does not pay for it.
 */
#include "PrimitiveList.h"

#include <algorithm>

namespace picturebox {
namespace primitive_list {

Primitive readBack(const PrimitiveList& list, const Shape& shape)
{
    Primitive primitive;
    primitive.kind = shape.kind;
    primitive.from = shape.from;
    primitive.to = shape.to;
    primitive.radius = shape.radius;
    primitive.color = shape.color;
    primitive.filled = shape.filled;
    primitive.fillColor = shape.fillColor;
    primitive.drawStyle = shape.drawStyle;
    primitive.drawWidth = shape.drawWidth;
    primitive.persistent = shape.persistent;
    primitive.scale = list.scaleOf(shape);
    if (shape.text >= 0) {
        primitive.font = list.textOf(shape).font;
        primitive.text = list.textOf(shape).text;
    }
    return primitive;
}

} // namespace primitive_list

const std::vector<Primitive>& PrimitiveList::readBack() const
{
    // The returned reference stays valid while the list lives, but a later rebuild replaces the
    // elements behind it.
    if (readBackStale_) {
        readBack_.clear();
        readBack_.reserve(shapes_.size());
        for (const Shape& shape : shapes_)
            readBack_.push_back(primitive_list::readBack(*this, shape));
        readBackStale_ = false;
    }
    return readBack_;
}

// The returned reference holds only until the next shape is added, since the vector may then move
// its elements.
Shape& PrimitiveList::appendText(const QRectF& scale, const FontChoice& font, const QString& text)
{
    texts_.push_back({font, text});
    Shape& shape = append(Primitive::Kind::Text, scale);
    shape.text = qint32(texts_.size() - 1);
    return shape;
}

void PrimitiveList::clear()
{
    readBackStale_ = true;
    shapes_.clear();
    scales_.clear();
    texts_.clear();
}

void PrimitiveList::eraseTemporary()
{
    readBackStale_ = true;
    std::erase_if(shapes_, [](const Shape& shape) { return !shape.persistent; });
    // The side tables keep only what the remaining shapes refer to, so that temporary layers
    // drawn over and over do not make them grow.
    std::vector<QRectF> scales;
    std::vector<ShapeText> texts;
    // Indexes are renumbered in drawing order. With scales A, B, A and all B shapes temporary, the
    // two runs of A meet and share entry 0.
    for (Shape& shape : shapes_) {
        const QRectF& scale = scales_[shape.scale];
        if (scales.empty() || !sameScale(scales.back(), scale))
            scales.push_back(scale);
        shape.scale = quint32(scales.size() - 1);
        if (shape.text >= 0) {
            // Moving works because appendText() gives each text shape an entry of its own, so no
            // later shape in this loop needs it.
            texts.push_back(std::move(texts_[std::size_t(shape.text)]));
            shape.text = qint32(texts.size() - 1);
        }
    }
    scales_ = std::move(scales);
    texts_ = std::move(texts);
}

} // namespace picturebox
