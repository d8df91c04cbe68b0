#pragma once

#include <QString>

#include <optional>

// How the cable editor's cells read and write numbers: "." or the user's decimal separator, no
// grouping; values shown with the user's separator.
namespace brevik::cablecells {

std::optional<double> cellNumber(const QString& cell);
// "#0.000": velocities and losses.
QString threeDecimals(double value);
// "#0": frequencies in whole MHz.
QString wholeNumber(double value);

} // namespace brevik::cablecells
