#pragma once

#include <QString>

// How the cable editor's cells show numbers: with the user's decimal separator (they read them
// with text::parseUserNumber).
namespace brevik::cablecells {

// "#0.000": velocities and losses.
QString threeDecimals(double value);
// "#0": frequencies in whole MHz.
QString wholeNumber(double value);

} // namespace brevik::cablecells
