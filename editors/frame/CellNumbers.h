#pragma once

#include <QString>
#include <QStringView>

// How the list editors' cells show numbers: with the user's decimal separator (they read them
// with text::parseUserNumber).
namespace editorframe::cellnumbers {

// Velocities and losses: at least three decimals ("0.660"), and every further decimal of the
// value's 15 significant digits ("0.8523", "0.999999"), so that a value read from a file or the
// instrument goes back as it came.
QString atLeastThreeDecimals(double value);
// The same with at least the given decimals.
QString atLeastDecimals(double value, int least);
// A velocity, loss or cut-off as a list file holds it: an empty value stays an empty cell, as the
// file was written from one; any other text shows its leading number (0 for none) as above.
QString fileNumber(QStringView value);
// Every decimal the value holds, no trailing zeros ("1500.5", "1000"): frequencies in MHz as the
// instrument keeps them in Hz or 10 Hz, where rounding would change what goes back to it.
QString allDecimals(double value);

} // namespace editorframe::cellnumbers
