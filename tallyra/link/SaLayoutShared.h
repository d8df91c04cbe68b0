#pragma once

#include "SaTraceLayout.h"

// What the spectrum layouts share with the setters of the other kinds of this record.
namespace sa_layout {

// Positions of the record header that every kind's record begins with.
void writeRecordHeader(SA_Trace_Layout& layout);
// Frequencies to MHz, levels in thousandths.
void writeScaleConstants(SA_Trace_Layout& layout);
// The whole spectrum layout of the families without a table of their own.
void writeOtherFamiliesSpectrum(SA_Trace_Layout& layout);

} // namespace sa_layout
