#pragma once

#include <QString>

// How the list editors' cells show numbers: with the user's decimal separator (they read them
// with text::parseUserNumber).
namespace editorframe::cellnumbers {

// "#0.000": velocities and losses.
QString threeDecimals(double value);
// Every decimal the value holds, no trailing zeros ("1500.5", "1000"): frequencies in MHz as the
// instrument keeps them in Hz or 10 Hz, where rounding would change what goes back to it.
QString allDecimals(double value);

} // namespace editorframe::cellnumbers
