#pragma once

#include <QString>

#include <optional>

struct TraceHeader;

// The texts of the limit box: fixed-point numbers in the user's regional format, and the
// plain number form some instruments' linear display uses.
namespace limittext {

// value with the given number of decimals, the user's decimal separator, no group separators.
QString fixed(double value, int decimals);

// The box's number, typed in the user's form or with a point (the linear-display form is
// written with one).
std::optional<double> read(const QString& text);

// The invariant number text with a leading blank for a value that is not negative, cut to 20.
QString linearDisplay(double value);

// True when the record's instrument shows its limit in the linear-display form: family 11,
// firmware 2.17 or later, LinearDisplay 1.
bool usesLinearDisplay(const TraceHeader& record);

} // namespace limittext
