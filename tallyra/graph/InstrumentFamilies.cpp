/*
 * Answers yes-or-no questions about instrument families, measurement modes and models, mostly from
 * a fixed list for each question. No state is kept, and unlisted values answer false. Several
 * lists are equal or nearly so, yet stay separate, so a new family has to be weighed for each
 * question by itself.
 */
#include "InstrumentFamilies.h"

#include "FirmwareVersion.h"

#include <OneOf.h>
#include <algorithm>
#include <initializer_list>

namespace instrument {
namespace {

bool isOneOfModels(const FixedString<10>& model, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&model](const char* name) { return model == name; });
}

} // namespace

bool isSpectrumMode(qint16 mode)
{
    return isOneOf(mode, {9, 59, 10, 11});
}

bool isSpectrumFamily(qint16 family)
{
    return isOneOf(family, {11, 12, 17, 19, 22, 23, 25, 26});
}

// Unlike isNewerSpectrumFamily this leaves out family 19.
bool isLinearDisplayFamily(qint16 family)
{
    return isOneOf(family, {17, 22, 23, 25, 26});
}

bool isNewerSpectrumFamily(qint16 family)
{
    return isOneOf(family, {17, 19, 22, 23, 25, 26});
}

bool isGpsTriggerFamily(qint16 family)
{
    return isOneOf(family, {16, 17, 19, 22, 23, 24, 25, 26});
}

// Has the same families as isOperatorLineSkipFamily, but a change to one list does not reach the
// other.
bool isSeventyFiveOhmOffsetFamily(qint16 family)
{
    return isOneOf(family, {11, 12, 16, 17, 19, 22, 23, 24, 25, 26});
}

bool isSeventyFiveOhmAcprFamily(qint16 family)
{
    return isOneOf(family, {11, 17, 19, 22, 23, 25, 26});
}

bool isOperatorLineSkipFamily(qint16 family)
{
    return isOneOf(family, {11, 12, 16, 17, 19, 22, 23, 24, 25, 26});
}

bool isModelLineSkipFamily(qint16 family)
{
    return isOneOf(family, {12, 13, 17, 22});
}

// Family 19 also depends on its firmware text; the other five listed pass whatever theirs is.
bool passesMeasurementGate(const TraceHeader& header)
{
    return (header.InstrumentFamily == 19 && firmware::textAbove(header.FirmwareVersion, "1.58"))
        || isOneOf(header.InstrumentFamily, {17, 22, 23, 25, 26});
}

bool isSmoothingFamily(qint16 family)
{
    return isOneOf(family, {30, 31});
}

bool isExtremesCableLossFamily(qint16 family)
{
    return isOneOf(family, {6, 7, 12, 13});
}

bool isCableGpsFamily(qint16 family)
{
    return isOneOf(family, {16, 17, 19, 22, 24, 25, 26});
}

// Shares no family with isCableGpsFamily; family 23 counts here and not there.
bool isCableDtfGpsFamily(qint16 family)
{
    return isOneOf(family, {23, 30, 31});
}

bool isNoCableStandardFamily(qint16 family)
{
    return isOneOf(family, {30, 31});
}

bool isCalibrationKindFamily(qint16 family)
{
    return isOneOf(family, {17, 19, 22, 23, 25, 26, 30, 31});
}

bool isModel(const FixedString<10>& model, const char* name)
{
    return model == name;
}

// VK5093H is both in this list and in that of isImpedanceGroupModel, VK5093F only in this one of
// the two.
bool isImpedanceOptionModel(const FixedString<10>& model)
{
    return isOneOfModels(model, {"VK5093F", "VK5093H"});
}

bool isImpedanceGroupModel(const FixedString<10>& model)
{
    return isOneOfModels(model, {"R984H", "VQ3645F", "VK5093H", "VQ3645E"});
}

bool isModelLineSkipModel(const FixedString<10>& model)
{
    return isOneOfModels(
        model, {"VK5093F", "R625FY", "R625F", "VK5093E", "R984F", "VK5093", "VQ3645E", "VQ3645F"});
}

bool isBiasTeeModel(const FixedString<10>& model)
{
    return isOneOfModels(model, {"R740E", "R740F", "R740G", ""});
}

} // namespace instrument
