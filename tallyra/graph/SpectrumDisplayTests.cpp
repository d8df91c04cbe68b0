/*
 * Answers yes-or-no questions about a trace header: whether its mode counts as a spectrum, whether
 * it gets the spectrum margin, and whether the linear or volts display rules hold. The tests read
 * only the header they are given and combine mode, family, display flags and, for families 11 and
 * 19, the firmware number.
 */
#include "SpectrumDisplayTests.h"

#include <Numbers.h>
#include <algorithm>
#include <initializer_list>

namespace {

bool isOneOf(qint16 value, std::initializer_list<qint16> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A firmware text that is no number makes the test hold, as the instruments' older tools did.
bool firmwareNumberAtLeast(const TraceHeader& header, double threshold)
{
    const auto version = text::parseNumber(header.FirmwareVersion.trimmed());
    return !version || *version >= threshold;
}

bool firmwareNumberAbove(const TraceHeader& header, double threshold)
{
    const auto version = text::parseNumber(header.FirmwareVersion.trimmed());
    return !version || *version > threshold;
}

} // namespace

bool Is_Spectrum_Type(qint16 measMode)
{
    return isOneOf(measMode, {9, 59, 10, 11});
}

bool Has_Spectrum_Margin(const TraceHeader& own)
{
    // Mode 9 needs one of these families, while modes 59, 10 and 11 pass with any family.
    const bool newerSpectrum
        = isOneOf(own.InstrumentFamily, {10, 11, 12, 16, 17, 19, 22, 23, 24, 25, 26}) && own.MeasMode == 9;
    return newerSpectrum || isOneOf(own.MeasMode, {59, 10, 11});
}

bool Linear_Bottom_Holds(const TraceHeader& current)
{
    if (current.LinearDisplay != 1)
        return false;
    if (isOneOf(current.InstrumentFamily, {17, 19, 22, 23, 25, 26}))
        return true;
    return current.InstrumentFamily == 11 && firmwareNumberAtLeast(current, 2.17);
}

bool Volts_Style_Holds(const TraceHeader& own)
{
    if (own.LinearUnitVolts != 1 || own.InstrumentFamily == 11 || own.LinearDisplay != 1)
        return false;
    if (isOneOf(own.InstrumentFamily, {17, 22, 23, 25, 26}))
        return true;
    // The bound is exclusive: firmware 1.58 fails and 1.59 passes.
    return own.InstrumentFamily == 19 && firmwareNumberAbove(own, 1.58);
}
