#pragma once

#include <TraceHeader.h>
#include <optional>

// An instrument's firmware text (a trace header's, or the identified instrument's), read the
// ways the program compares versions.
namespace firmware {

// The whole text without blanks as a number; nullopt when it is not one (empty included).
// Callers state what a test on a text that is not a number gives.
std::optional<double> number(const QString& version);
inline std::optional<double> number(const FixedString<10>& version)
{
    return number(version.text());
}

// Numeric thresholds of the spectrum gates: a text that is not a number passes them, as the
// instrument's own gates let it.
bool numberAtLeast(const FixedString<10>& version, double threshold);
bool numberAbove(const FixedString<10>& version, double threshold);

// The leading digits and point of the text; a text without them gives 0.
double leadingNumber(const QString& version);
inline double leadingNumber(const FixedString<10>& version)
{
    return leadingNumber(version.text());
}

// The text without blanks compared character by character with a version text, so "10.2"
// is above "1.13" and "1.100" below it; an empty text is below every version.
bool textAtLeast(const FixedString<10>& version, const char* reference);
bool textAbove(const FixedString<10>& version, const char* reference);

} // namespace firmware
