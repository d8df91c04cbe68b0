#pragma once

#include <QString>

// How the list editors' cells show numbers: with the user's decimal separator (they read them
// with text::parseUserNumber).
namespace editorframe::cellnumbers {

// "#0.000": velocities and losses.
QString threeDecimals(double value);
// "#0": frequencies in whole MHz.
QString wholeNumber(double value);

} // namespace editorframe::cellnumbers
