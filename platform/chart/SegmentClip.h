#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace chart {

// The part of a segment inside a rectangle (Liang-Barsky); nullopt when none is. Keeps far
// away points of a zoomed chart out of the painter's fixed-point arithmetic.
std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& rect);

} // namespace chart
