/*
 * Turns a double into a string of decimal digits plus the place of the point, so that later
 * rounding and splitting work on the digits and not on the binary value. The sign is dropped when
 * the digits are made, so a caller has to take it from the original value.
 */
#include "DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace text {
namespace {

void stripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

DecimalDigits DecimalDigits::of(double value, int significantDigits)
{
    // Scientific form "d.ddde+XX" carries exactly the rounded digits and the exponent.
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
        std::chars_format::scientific, significantDigits - 1);
    const std::string_view form(buffer, result.ptr);
    const auto exponentAt = form.find('e');

    DecimalDigits decimal;
    for (const char c : form.substr(0, exponentAt)) {
        if (c != '.')
            decimal.digits.push_back(c);
    }
    stripTrailingZeros(decimal.digits);
    if (!decimal.isZero()) {
        // from_chars accepts '-' but no '+', so a '+' is stepped over. 1200 has exponent 3 and
        // thus 4 integer digits.
        const std::string_view exponentText = form.substr(exponentAt + (form[exponentAt + 1] == '+' ? 2 : 1));
        int exponent = 0;
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        decimal.integerDigits = exponent + 1;
    }
    return decimal;
}

DecimalDigits DecimalDigits::roundedTo(int decimals) const
{
    const int kept = integerDigits + decimals;
    if (kept >= static_cast<int>(digits.size()))
        return *this;
    // Here the first dropped place is a zero ahead of the digits, as in 0.05 to no decimals. With
    // kept at 0 the first digit still decides: 0.5 becomes 1.
    if (kept < 0)
        return {};

    DecimalDigits rounded {digits.substr(0, kept), integerDigits};
    if (digits[kept] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && rounded.digits[i] == '9'; --i)
            rounded.digits[i] = '0';
        if (i >= 0) {
            ++rounded.digits[i];
        } else {
            // The carry ran past the first digit: 9.96 to one decimal keeps "99", which turns to
            // "00" and then "100" with two integer digits, that is 10.
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.integerDigits;
        }
    }
    stripTrailingZeros(rounded.digits);
    if (rounded.isZero())
        rounded.integerDigits = 0;
    return rounded;
}

std::string DecimalDigits::integerPart() const
{
    if (integerDigits <= 0)
        return {};
    std::string part = digits.substr(0, integerDigits);
    part.resize(integerDigits, '0');
    return part;
}

std::string DecimalDigits::fractionPart(int count) const
{
    std::string part;
    for (int i = 0; i < count; ++i) {
        // A negative index is a zero between the point and the first digit: 0.005 gives "005" for
        // a count of 3.
        const int index = integerDigits + i;
        part.push_back(index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0');
    }
    return part;
}

const char* nonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

} // namespace text
