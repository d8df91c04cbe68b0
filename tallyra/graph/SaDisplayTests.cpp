/*
 * Answers yes-or-no questions about a trace from its mode, instrument family, display flags and
 * firmware, without changing anything.
 */
#include "SaDisplayTests.h"

#include "FirmwareVersion.h"
#include "InstrumentFamilies.h"

#include <OneOf.h>

bool Is_Spectrum_Type(qint16 measMode)
{
    return instrument::isSpectrumMode(measMode);
}

bool Has_Spectrum_Margin(const TraceHeader& own)
{
    // Only mode 9 depends on the family; modes 59, 10 and 11 pass for every family.
    const bool newerSpectrum
        = isOneOf(own.InstrumentFamily, {10, 11, 12, 16, 17, 19, 22, 23, 24, 25, 26}) && own.MeasMode == 9;
    return newerSpectrum || isOneOf(own.MeasMode, {59, 10, 11});
}

bool Linear_Bottom_Holds(const TraceHeader& current)
{
    if (current.LinearDisplay != 1)
        return false;
    // Newer families pass with any firmware, family 11 only from 2.17 on, that version included.
    if (instrument::isNewerSpectrumFamily(current.InstrumentFamily))
        return true;
    return current.InstrumentFamily == 11 && firmware::numberAtLeast(current.FirmwareVersion, 2.17);
}

bool Volts_Style_Holds(const TraceHeader& own)
{
    if (own.LinearUnitVolts != 1 || own.InstrumentFamily == 11 || own.LinearDisplay != 1)
        return false;
    if (instrument::isLinearDisplayFamily(own.InstrumentFamily))
        return true;
    // Family 19 needs firmware above 1.58; 1.58 itself does not pass.
    return own.InstrumentFamily == 19 && firmware::numberAbove(own.FirmwareVersion, 1.58);
}
