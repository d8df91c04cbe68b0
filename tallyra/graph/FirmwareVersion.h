#pragma once

#include <TraceHeader.h>
#include <optional>

// The firmware text of a trace header, read the three ways the setting lines need.
namespace firmware {

// The whole text without blanks as a number; nullopt when it is not one (empty included).
// Callers state what a test on a text that is not a number gives.
std::optional<double> number(const FixedString<10>& version);

// Numeric thresholds of the spectrum gates: a text that is not a number passes them, as the
// instrument's own gates let it.
bool numberAtLeast(const FixedString<10>& version, double threshold);
bool numberAbove(const FixedString<10>& version, double threshold);

// The leading digits and point of the text; a text without them gives 0.
double leadingNumber(const FixedString<10>& version);

// The text without blanks compared character by character with a version text, so "10.2"
// is above "1.13" and "1.100" below it; an empty text is below every version.
bool textAtLeast(const FixedString<10>& version, const char* reference);
bool textAbove(const FixedString<10>& version, const char* reference);

} // namespace firmware
