/*
 * Describes each chart property by value kind, index shape and default, and converts incoming
 * values to that kind. Lookups pass through storageKey first, so an engine array number finds the
 * entry of its named property. convertValue rests on toNumber for numbers and on toText for texts,
 * and a value that does not fit comes back as nullopt instead of a substitute. The table is the
 * only state and is constant once built.
 */
#include "ChartPropertyTable.h"

#include "ChartProperties.h"
#include "Numbers.h"

#include <QHash>
#include <QPoint>

#include <cmath>
#include <limits>

namespace chart {
namespace {

// Shorthand for table rows. A function of this name does not hide the text namespace, because
// lookup before "::" ignores functions.
PropertyInfo text(Shape shape = Shape::Scalar)
{
    return {ValueKind::Text, shape, QString()};
}
PropertyInfo real(double defaultValue = 0.0, Shape shape = Shape::Scalar)
{
    return {ValueKind::Real, shape, defaultValue};
}
PropertyInfo integer(qint32 defaultValue = 0, Shape shape = Shape::Scalar)
{
    return {ValueKind::Integer, shape, defaultValue};
}
PropertyInfo boolean(bool defaultValue = false)
{
    return {ValueKind::Boolean, Shape::Scalar, defaultValue};
}

const QHash<int, PropertyInfo>& table()
{
    // Built on the first call and constant afterwards, which keeps the pointers from propertyInfo
    // valid. A number without a row is unknown to the chart, and a repeated number would replace
    // its earlier row. The default's type follows the row's kind except for LastMousePixel, whose
    // default is a QPoint.
    static const QHash<int, PropertyInfo> properties = {
        {EngineHandle, {ValueKind::Integer, Shape::ReadOnly, 1}},
        {LastMousePixel, {ValueKind::Integer, Shape::ReadOnly, QPoint()}},
        {FixedStyle3, boolean()},
        {FixedStyle8, integer(0xFFFFFF)},
        {FixedStyle13, integer()},
        {FixedStyle14, boolean()},
        {FixedStyle17, boolean()},
        {FixedStyle40, integer()},
        {FixedStyle41, integer()},
        {FixedStyle43, integer()},
        {FixedStyle74, boolean()},
        {FixedStyle172, boolean()},
        {FixedStyle173, boolean()},
        {FixedStyle178, integer()},
        {FixedStyle180, integer(0, Shape::Indexed)},
        {FixedStyle184, integer()},
        {FixedStyle216, real()},
        {FixedStyle223, boolean()},
        {FixedStyle256, boolean()},
        {DisplaySwitch, boolean()},
        {AnnotationTextSize, integer(100)},
        {YAxisStyle, integer()},
        {XAxisStyle, integer()},
        {MainTitle, text()},
        {SubTitle, text()},
        {XAxisLabel, text()},
        {YAxisLabel, text()},
        {SettingLine, text(Shape::Indexed)},
        {SubsetCount, integer(1)},
        {PointsPerSubset, integer(550)},
        {XValue, real(0.0, Shape::Point)},
        {YValue, real(0.0, Shape::Point)},
        {XValueDouble, real(0.0, Shape::Point)},
        {XValuesInDouble, boolean()},
        {EmptyPointValue, real(DefaultEmptyPointValue)},
        {SecondEmptyPointValue, real(DefaultEmptyPointValue)},
        {SubsetColor, integer(0, Shape::Indexed)},
        {SubsetLineType, integer(LineNormal, Shape::Indexed)},
        {YScaleMode, integer()},
        {ManualMinY, real()},
        {ManualMaxY, real(1.0)},
        {XScaleMode, integer()},
        {XAxisMinimum, real()},
        {XAxisMaximum, real(1.0)},
        {XGridManual, boolean()},
        {YGridManual, boolean()},
        {XGridMinorSpacing, real()},
        {XGridMajorSpacing, real()},
        {YGridMinorSpacing, real()},
        {YGridMajorSpacing, real()},
        {ZoomStyle, integer()},
        {Zoomed, boolean()},
        {ZoomMinX, real()},
        {ZoomMaxX, real()},
        {ZoomMinY, real()},
        {ZoomMaxY, real()},
        {PEactions, integer()},
        {ShowAnnotations, boolean()},
        {HorzLineAnnotation, real(0.0, Shape::Indexed)},
        {HorzLineAnnotationText, text(Shape::Indexed)},
        {HorzLineAnnotationType, integer(LineThin, Shape::Indexed)},
        {HorzLineAnnotationColor, integer(0, Shape::Indexed)},
        {VertLineAnnotation, real(0.0, Shape::Indexed)},
        {VertLineAnnotationText, text(Shape::Indexed)},
        {VertLineAnnotationType, integer(LineThin, Shape::Indexed)},
        {VertLineAnnotationColor, integer(0, Shape::Indexed)},
        {ShowHorzLineAnnotations, boolean()},
        {ShowVertLineAnnotations, boolean()},
        {GraphAnnotationX, real(0.0, Shape::Indexed)},
        {GraphAnnotationY, real(0.0, Shape::Indexed)},
        {GraphAnnotationType, integer(GraphAnnotationNone, Shape::Indexed)},
        {GraphAnnotationText, text(Shape::Indexed)},
        {GraphAnnotationColor, integer(0, Shape::Indexed)},
        {LegendAnnotationType, integer(0, Shape::Indexed)},
        {LegendAnnotationText, text(Shape::Indexed)},
        {LegendAnnotationColor, integer(0, Shape::Indexed)},
        {RightMarginReserve, text()},
        {Tag, text()},
    };
    return properties;
}

std::optional<QVariant> toText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value;
    case QMetaType::Bool:
        // Handled before the numeric path, where toNumber would turn True into -1 and the text
        // would be that of a number.
        return text::boolText(value.toBool());
    default:
        if (const auto number = toNumber(value))
            return text::numberText(*number);
        return std::nullopt;
    }
}

} // namespace

std::optional<double> toNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return text::parseNumber(value.toString());
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0; // True is -1, as the graph code counts
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: {
        const double number = value.toDouble();
        // NaN and the infinities are refused here, so they reach neither the range check nor the
        // number texts.
        if (std::isfinite(number))
            return number;
        return std::nullopt;
    }
    default:
        // Other types, an invalid QVariant or a QPoint among them, have no number.
        return std::nullopt;
    }
}

const PropertyInfo* propertyInfo(int property)
{
    // Translating first lets 2625 find the row of 181. constFind adds nothing for an unknown
    // number.
    const auto found = table().constFind(storageKey(property));
    return found == table().constEnd() ? nullptr : &*found;
}

int storageKey(int property)
{
    // Numbers other than the three arrays come back unchanged, unknown ones too, so the result
    // does not show that a property exists.
    switch (property) {
    case LegendTypeArray:
        return LegendAnnotationType;
    case LegendTextArray:
        return LegendAnnotationText;
    case LegendColorArray:
        return LegendAnnotationColor;
    default:
        return property;
    }
}

std::optional<QVariant> convertValue(ValueKind kind, const QVariant& value)
{
    switch (kind) {
    case ValueKind::Text:
        return toText(value);
    case ValueKind::Real:
        if (const auto number = toNumber(value))
            return *number;
        return std::nullopt;
    case ValueKind::Integer: {
        const auto number = toNumber(value);
        // Checked while still a double, since a value such as 1e300 has no 64-bit integer to round
        // to. The half on each side admits values that may still round into range: 2147483647.4
        // passes and becomes 2147483647.
        if (!number || *number < std::numeric_limits<qint32>::min() - 0.5
            || *number > std::numeric_limits<qint32>::max() + 0.5)
            return std::nullopt;
        const qint64 rounded = text::roundHalfEven(*number);
        // Catches a value the first check admits but rounding carries out of range, as when
        // 2147483647.5 goes up to 2147483648.
        if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return static_cast<qint32>(rounded);
    }
    case ValueKind::Boolean:
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        // Texts are judged by parseBool alone; one it refuses is not tried again as a number.
        if (value.typeId() == QMetaType::QString) {
            if (const auto flag = text::parseBool(value.toString()))
                return *flag;
            return std::nullopt;
        }
        // Tested without rounding, so 0.2 is true here although the Integer kind would round it to
        // 0.
        if (const auto number = toNumber(value))
            return *number != 0.0;
        return std::nullopt;
    }
    // Reached only by a kind outside the enumerators, as each case above returns.
    return std::nullopt;
}

} // namespace chart
