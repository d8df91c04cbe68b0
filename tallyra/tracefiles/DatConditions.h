#pragma once

#include "TraceHeader.h"

#include <QString>

#include <OneOf.h>

// The tests on a trace's family, mode, model and firmware that decide which records of the
// .dat layout a trace carries; the writer and the reader share them.
namespace File_IO::conditions {

// The firmware text trimmed at both ends, for the character-by-character comparisons.
QString firmwareText(const TraceHeader& header);

// Traces from the model that carries the adjacent-channel block whatever its mode.
bool isAcprModelTrace(const TraceHeader& header);

// A lone power-meter trace, written as the short power-meter block.
bool isPowerMeterTrace(const TraceHeader& header);

// The stand-ins a blank model and a blank firmware get before the family tests see them.
void fillBlankModelAndFirmware(TraceHeader& header);

bool isSpectrumMode(const TraceHeader& header);
inline constexpr qint16 RssiMode = 59;
inline constexpr qint16 PowerMeterMode = 64;

} // namespace File_IO::conditions
