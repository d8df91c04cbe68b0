#pragma once

#include <string>

namespace text {

// The decimal digits of a non-negative value: digits without leading or trailing zeros ("" for
// zero) and the number of those digits that stand before the decimal point (may be negative
// or exceed the digit count: 0.005 is "5" with -2, 1200 is "12" with 4).
struct DecimalDigits
{
    std::string digits;
    int integerDigits = 0;

    // The magnitude of a finite value, rounded to significantDigits digits.
    static DecimalDigits of(double value, int significantDigits);

    bool isZero() const { return digits.empty(); }
    // Rounded half away from zero to the given number of digits after the point.
    DecimalDigits roundedTo(int decimals) const;
    // The digits before the point, "" for a value below 1.
    std::string integerPart() const;
    // The first count digits after the point, padded with zeros.
    std::string fractionPart(int count) const;
};

// The stable text of a value without digits: "NaN", "Inf" or "-Inf".
const char* nonFiniteText(double value);

} // namespace text
