/*
 * Supplies the number rules that drawing and dragging the single limit have in common: which
 * limits count as small linear values, how far they stay from the scale's edge, and how their
 * labels read. The linear tests look at element 0 of the public trace store, so their answer
 * changes with the current trace.
 */
#include "LimitLineValues.h"

#include "FirmwareVersion.h"
#include "GraphGlobals.h"
#include "frmNewPEGraph.h"

#include <Numbers.h>
#include <OneOf.h>
#include <TraceStore.h>
#include <array>

namespace LimitLineValues {

namespace {

constexpr double NewerFamilyFirmware = 2.17;
constexpr double OrdinaryMargin = 1e-8;
// Limits in W or V can be smaller than the ordinary margin: 1 nW is 1e-9, which a shift of 1e-8
// would swamp.
constexpr double LinearMargin = 1e-15;

bool isLinearFamily(qint16 family)
{
    return isOneOf(family, {17, 19, 22, 23, 25, 26});
}

} // namespace

bool isFamily11Linear(qint16 family)
{
    const TraceHeader& current = Public_Trace_Header[0];
    return family == 11 && firmware::leadingNumber(current.FirmwareVersion) >= NewerFamilyFirmware
        && current.LinearDisplay == 1;
}

bool isLinearSmallValue()
{
    const TraceHeader& current = Public_Trace_Header[0];
    return (current.LinearDisplay == 1 && isLinearFamily(current.InstrumentFamily))
        || isFamily11Linear(current.InstrumentFamily);
}

double clampMargin()
{
    return isLinearSmallValue() ? LinearMargin : OrdinaryMargin;
}

double readBack(const QString& numberText, double fallback)
{
    return text::parseNumber(numberText).value_or(fallback);
}

ScaledLimit scaledLimit(frmNewPEGraph& window, double value, const QString& scaledPattern)
{
    const QString unit = Public_Trace_Header[0].MeasUnit.trimmed();
    if (unit == QLatin1String("W"))
        value = readBack(text::formatPicture(window.ReadoutFunction5093F_W(value), scaledPattern), value);
    else if (unit == QLatin1String("V"))
        value = readBack(text::formatPicture(window.ReadoutFunction5093F_V(value), scaledPattern), value);
    // The number is cut, not rounded, to five characters including the point: 12.3456 shows as
    // 12.34.
    return {value,
        LabelPrefix + text::toLocaleSeparator(text::plainNumberText(value).left(5)) + Limit_Linear_Unit};
}

double toBaseUnit(double value, const QString& unit)
{
    static const std::array<std::pair<QChar, double>, 5> prefixes {
        {{u'm', 1e-3}, {u'u', 1e-6}, {u'n', 1e-9}, {u'p', 1e-12}, {u'f', 1e-15}}};
    // Needs exactly a prefix and V or W: 2.5 in "mW" gives 0.0025, while "W" and "dBm" return the
    // value untouched.
    if (unit.size() != 2 || (unit[1] != u'V' && unit[1] != u'W'))
        return value;
    for (const auto& [prefix, factor] : prefixes) {
        if (unit[0] == prefix)
            return value * factor;
    }
    return value;
}

QString plainLabel(double value)
{
    return LabelPrefix + text::formatLocalePicture(value, LabelPattern);
}

} // namespace LimitLineValues
