#pragma once

#include <QVariant>

#include <optional>

namespace chart {

enum class ValueKind
{
    Text,
    Real,
    Integer,
    Boolean
};
enum class Shape
{
    Scalar, // indices ignored
    Indexed, // one index, 0 .. MaxIndex
    Point, // (subset, point)
    ReadOnly, // the engine's values
};

struct PropertyInfo
{
    ValueKind kind;
    Shape shape;
    QVariant defaultValue;
};

constexpr int MaxIndex = 4095;

// What the chart knows of a property number; null for a number it does not have.
const PropertyInfo* propertyInfo(int property);

// The number under which a property is kept: an engine array and its named property share
// one store.
int storageKey(int property);

// A finite number from a number, a flag (True is -1) or a text read with "."; else nullopt.
std::optional<double> toNumber(const QVariant& value);

// The value converted to the property's kind; nullopt when it cannot be (a text that is not
// a number for a number property, a number outside the 32-bit range, a type without a text).
std::optional<QVariant> convertValue(ValueKind kind, const QVariant& value);

} // namespace chart
