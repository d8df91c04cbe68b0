/*
 * Stores a chart's properties and point data and answers puts and gets by property number. putAt
 * looks up the property's shape in the table and routes the value to the scalars, to an index map
 * or to the x and y arrays. A put that is accepted ends in changed(), which calls the listener; a
 * refused one returns false before anything is stored. Reads fall back on the table's default
 * where nothing was put, and grid spacings are worked out from the axes at each read.
 */
#include "ChartModel.h"

#include "ChartPicture.h"
#include "ChartProperties.h"
#include "ChartPropertyTable.h"
#include "ChartScale.h"

#include <cmath>
#include <limits>

namespace chart {
namespace {

constexpr int MaxSubsets = 64;
constexpr int MaxPointsPerSubset = 100000;
// NaN marks a coordinate that was never written, so getPoint can report it as whatever the empty
// value is at the time of reading.
constexpr double NotGiven = std::numeric_limits<double>::quiet_NaN();

bool matches(double value, double empty)
{
    // Coordinates put as float come back slightly off: an empty value of 0.1 is stored as about
    // 0.10000000149 and would miss the first comparison, so its float form is compared as well.
    return value == empty || value == static_cast<double>(static_cast<float>(empty));
}

} // namespace

ChartModel::ChartModel()
    : emptyPointValue_(DefaultEmptyPointValue)
    , secondEmptyPointValue_(DefaultEmptyPointValue)
{
    // The same defaults answer a get of the two counts before any put, so the counts reported
    // agree with the arrays' size.
    resizeData(
        propertyInfo(SubsetCount)->defaultValue.toInt(), propertyInfo(PointsPerSubset)->defaultValue.toInt());
}

bool ChartModel::putAt(int property, int i, int j, const QVariant& value)
{
    // The points come ten times 550 at a time: they skip the table.
    if (property == XValue || property == YValue || property == XValueDouble)
        return putPoint(property, i, j, value);
    const auto info = propertyInfo(property);
    if (!info)
        return false;
    switch (info->shape) {
    case Shape::ReadOnly:
        return false;
    case Shape::Point:
        return putPoint(property, i, j, value);
    case Shape::Indexed:
        return putIndexed(property, i, value);
    case Shape::Scalar:
        break;
    }
    const auto converted = convertValue(info->kind, value);
    return converted && putScalar(property, *converted);
}

bool ChartModel::putScalar(int property, const QVariant& converted)
{
    // The resize comes before the insert below, so a refused count leaves both the arrays and the
    // stored number as they were.
    switch (property) {
    case SubsetCount:
        if (!resizeData(converted.toInt(), pointCount_))
            return false;
        break;
    case PointsPerSubset:
        if (!resizeData(subsetCount_, converted.toInt()))
            return false;
        break;
    case EmptyPointValue:
        emptyPointValue_ = converted.toDouble();
        break;
    case SecondEmptyPointValue:
        secondEmptyPointValue_ = converted.toDouble();
        break;
    case PEactions:
        // Going to the full view also ends the zoom; both are stored before the listener is called
        // once.
        if (converted.toInt() == ActionFullView)
            scalars_.insert(Zoomed, false);
        break;
    default:
        break;
    }
    scalars_.insert(property, converted);
    changed();
    return true;
}

bool ChartModel::putIndexed(int property, int index, const QVariant& value)
{
    const auto info = propertyInfo(property);
    // Index -1 with the value 0 is a command to empty, not an entry: putting 0 at
    // HorzLineAnnotation -1 removes the lines with their texts, types and colours. Another value,
    // or a property that does not head a kind, is refused.
    if (index == -1) {
        const auto number = convertValue(ValueKind::Real, value);
        return number && number->toDouble() == 0.0 && clearKind(property);
    }
    if (index < 0 || index > MaxIndex)
        return false;
    const auto converted = convertValue(info->kind, value);
    if (!converted)
        return false;
    indexed_[storageKey(property)].insert(index, *converted);
    changed();
    return true;
}

bool ChartModel::clearKind(int property)
{
    // The key is the property that takes the command, the list all the arrays that go with it.
    // HorzLineAnnotationText, for one, is a member but no key, so -1 is refused there.
    static const QHash<int, QList<int>> kinds = {
        {HorzLineAnnotation,
            {HorzLineAnnotation, HorzLineAnnotationText, HorzLineAnnotationType, HorzLineAnnotationColor}},
        {VertLineAnnotation,
            {VertLineAnnotation, VertLineAnnotationText, VertLineAnnotationType, VertLineAnnotationColor}},
        {GraphAnnotationX,
            {GraphAnnotationX, GraphAnnotationY, GraphAnnotationType, GraphAnnotationText,
                GraphAnnotationColor}},
    };
    const auto kind = kinds.constFind(property);
    if (kind == kinds.constEnd())
        return false;
    for (const int member : *kind)
        indexed_.remove(member);
    changed();
    return true;
}

bool ChartModel::putPoint(int property, int subset, int point, const QVariant& value)
{
    if (subset < 0 || subset >= subsetCount_ || point < 0 || point >= pointCount_)
        return false;
    const auto converted = toNumber(value);
    if (!converted)
        return false;
    const double number = *converted;
    // XValue and XValueDouble write the same slot, the first rounded to float, so the later put
    // wins.
    switch (property) {
    case XValue:
        xs_[offset(subset, point)] = static_cast<float>(number);
        break;
    case XValueDouble:
        xs_[offset(subset, point)] = number;
        break;
    default:
        ys_[offset(subset, point)] = static_cast<float>(number);
        break;
    }
    changed();
    return true;
}

// A change of either count discards all points, so both counts must be set before the points are
// put. Putting the present counts again keeps the data. It does not call changed() itself;
// putScalar does.
bool ChartModel::resizeData(int subsets, int points)
{
    if (subsets < 1 || subsets > MaxSubsets || points < 1 || points > MaxPointsPerSubset)
        return false;
    if (subsets == subsetCount_ && points == pointCount_)
        return true;
    subsetCount_ = subsets;
    pointCount_ = points;
    const auto size = static_cast<std::size_t>(subsets) * static_cast<std::size_t>(points);
    xs_.assign(size, NotGiven);
    ys_.assign(size, static_cast<float>(NotGiven));
    return true;
}

QVariant ChartModel::getAt(int property, int i, int j) const
{
    const auto info = propertyInfo(property);
    if (!info)
        return {};
    // These are answered from the live state, ahead of the stored scalars.
    switch (property) {
    case LastMousePixel:
        return lastMousePixel_;
    case XGridMinorSpacing:
        return axesOf(*this).x.minor;
    case XGridMajorSpacing:
        return axesOf(*this).x.major;
    case YGridMinorSpacing:
        return axesOf(*this).y.minor;
    case YGridMajorSpacing:
        return axesOf(*this).y.major;
    default:
        break;
    }
    switch (info->shape) {
    case Shape::Point:
        return getPoint(property, i, j);
    case Shape::Indexed: {
        if (i < 0 || i > MaxIndex)
            return {};
        // An index in range without an entry gives the default, while one out of range gives an
        // invalid QVariant.
        return entries(property).value(i, info->defaultValue);
    }
    case Shape::ReadOnly:
    case Shape::Scalar:
        break;
    }
    return storedScalar(property);
}

QVariant ChartModel::getPoint(int property, int subset, int point) const
{
    if (subset < 0 || subset >= subsetCount_ || point < 0 || point >= pointCount_)
        return {};
    // Each coordinate is judged on its own: a point with just its x written returns that x, and
    // the first empty value for y.
    const double x = xAt(subset, point);
    const double y = yAt(subset, point);
    switch (property) {
    case XValue:
        return static_cast<float>(std::isnan(x) ? emptyPointValue_ : x);
    case XValueDouble:
        return std::isnan(x) ? emptyPointValue_ : x;
    default:
        return static_cast<float>(std::isnan(y) ? emptyPointValue_ : y);
    }
}

bool ChartModel::clearArray(int property)
{
    if (property != LegendTypeArray && property != LegendTextArray && property != LegendColorArray)
        return false;
    indexed_.remove(storageKey(property));
    changed();
    return true;
}

bool ChartModel::copyPicture(int width, int height)
{
    return copyToClipboard(drawingOf(*this), QSize(width, height));
}

bool ChartModel::writePicture(int width, int height, const QString& path)
{
    return writeSvg(drawingOf(*this), path, QSize(width, height));
}

QString ChartModel::text(int property) const
{
    return storedScalar(property).toString();
}

double ChartModel::number(int property) const
{
    return storedScalar(property).toDouble();
}

qint32 ChartModel::integer(int property) const
{
    return storedScalar(property).toInt();
}

bool ChartModel::flag(int property) const
{
    return storedScalar(property).toBool();
}

QVariant ChartModel::storedScalar(int property) const
{
    const auto info = propertyInfo(property);
    // An unknown property gives an invalid QVariant, which text(), number(), integer() and flag()
    // turn into an empty string, 0, 0 and false.
    return info ? scalars_.value(property, info->defaultValue) : QVariant();
}

const QMap<int, QVariant>& ChartModel::entries(int property) const
{
    // The result is a reference, so a property without entries needs a map that outlives the call.
    // A reference to a filled map must not be kept across a put or clear, which may remove it.
    static const QMap<int, QVariant> none;
    const auto found = indexed_.constFind(storageKey(property));
    return found == indexed_.constEnd() ? none : *found;
}

bool ChartModel::hasEntry(int property, int index) const
{
    // Tells an entry put with the default value from one never put, which getAt cannot.
    return entries(property).contains(index);
}

bool ChartModel::isEmptyPoint(double x, double y) const
{
    // One empty coordinate is enough to make the whole point empty, and either of the two empty
    // values counts for x as well as for y.
    return std::isnan(x) || std::isnan(y) || matches(x, emptyPointValue_)
        || matches(x, secondEmptyPointValue_) || matches(y, emptyPointValue_)
        || matches(y, secondEmptyPointValue_);
}

void ChartModel::setLastMousePixel(QPoint pixel)
{
    // Does not call changed(), so recording the mouse position does not notify the listener.
    lastMousePixel_ = pixel;
}

void ChartModel::setChangeListener(std::function<void()> listener)
{
    // There is one listener: a new one replaces the last, and an empty function ends the
    // notifications.
    changeListener_ = std::move(listener);
}

void ChartModel::changed()
{
    // Runs inside the put, after the value is stored, so a listener that reads the model sees the
    // new state.
    if (changeListener_)
        changeListener_();
}

} // namespace chart
