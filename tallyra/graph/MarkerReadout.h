#pragma once

#include <QString>

#include <optional>

struct TraceHeader;

// One marker of the marker pass from its placement to its legend.
struct MarkerReading
{
    int marker = 0; // 1..6
    double value = 0; // the y value, converted in place into the display unit
    double x = 0;
    QString unit; // the unit text of the legend
    QString xUnit;
    QString ownUnit; // the unit the spectrum watt scaling gave the value in this pass
};

// The value and x number patterns of one pass. The value pattern carries over from marker to
// marker: a marker's readout may change it for the following ones.
struct ReadoutFormats
{
    QString value;
    QString x;
};

namespace MarkerReadout {

// What a noise marker subtracts to read per hertz of resolution bandwidth (0 for other
// markers); nullopt when the bandwidth product is negative.
std::optional<double> noiseCorrection(const TraceHeader& own);
// The patterns at the start of a pass, by measurement mode and instrument family.
ReadoutFormats passFormats(const TraceHeader& own);
// Brings the marker's value into the display unit and picks its unit texts; false when a
// conversion leaves no finite value.
bool convert(TraceHeader& own, MarkerReading& reading, ReadoutFormats& formats, double impedance);
// "Mn: value unit @ x xunit", the numbers with the user's decimal separator.
QString plainLegend(const TraceHeader& own, const MarkerReading& reading, const ReadoutFormats& formats);

} // namespace MarkerReadout
