#pragma once

#include <TraceHeader.h>

// Amplitude_Unit_Offset: the dB that turn a level held in dBm into the trace's amplitude unit.
// The composition works it out at several steps, each by its own rule; the linear units
// (V and W) have no offset and leave the value as it was.
namespace unitoffset {

// The margin block's rule: worked out again unless Fresh_Trace_Flag says it holds for this
// trace (a fresh trace in dBm with offset 0); Fresh_Trace_Flag is 1.0 afterwards.
void updateForMargin(const TraceHeader& header);
// The interference lines' rule: only while Fresh_Trace_Flag is clear.
void updateWhileNotFresh(const TraceHeader& header);
// The adjacent-channel power line's rule, with its own list of 75-ohm families.
void setForAdjacentChannel(const TraceHeader& header);
// The tracking-generator lines' rule: by the impedance code alone.
void setForTrackingGenerator(const TraceHeader& header);

// A level held in dBm as a line shows it: in the trace's unit with the offset, or, on a trace
// in V or W where no offset applies, in dBm with "dBm" in place of the unit text.
struct ShownLevel
{
    double value = 0;
    QString unit;
};
ShownLevel shownLevel(const TraceHeader& header, double levelDbm, const QString& unitText);

} // namespace unitoffset
