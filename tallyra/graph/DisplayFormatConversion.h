#pragma once

#include <QString>

#include <TraceStore.h>
#include <array>
#include <optional>

// The conversions between the display formats of a reflection trace, shared by the graph and
// the Smith chart windows.
namespace displayformat {

constexpr qint16 ModeReturnLoss = 0;
constexpr qint16 ModeVswr = 1;
constexpr qint16 ModeSmithChart = 3;
constexpr qint16 ModeMilliRho = 4;
constexpr qint16 ModeCableLoss = 6;
constexpr qint16 ModeCableLossTwoPort = 66;

using Conversion = double (*)(double);

// The function of the table for a pair of modes, with milliRho read and written as rho (see
// convertedValue); none where the table has none.
std::optional<Conversion> conversionOf(qint16 from, qint16 to);
// The value in mode `to`: f with the milliRho factor 1000 on the side that holds milliRho.
double convertedValue(Conversion f, qint16 from, qint16 to, double value);

// Converts a trace's values (its NumPoints, within the store), limit value, ten limit-segment
// amplitudes and scale bounds (read in single precision, as the files keep them) from mode
// `from` to `to`. The segment amplitudes take the milliRho factor only when scaleSegments is set.
void convertTrace(TraceHeader& header, std::array<double, TracePoints>& values, qint16 from, qint16 to,
    Conversion f, bool scaleSegments);

struct ModeTexts
{
    const char* measUnit;
    const char* yUnits;
};
// The unit texts a conversion into the mode sets; none for a mode that is never a target.
std::optional<ModeTexts> textsOf(qint16 mode);

// The title with the name of the new display format in place of the first occurrence of the
// old one's (letter case ignored); unchanged when either mode has no name or the old name is
// not in it.
QString ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType);

} // namespace displayformat
