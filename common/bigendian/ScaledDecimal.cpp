/*
 * Does exact decimal arithmetic on strings of digits, so no binary rounding enters. A value is its
 * sign and its digits times ten to the exponent; the digits carry no leading zeros, and an empty
 * string of them is zero. Text and floating-point numbers are both read by fromText, sums and
 * products work digit by digit, and whole finally divides and rounds to a qint64. A value too
 * large or not finite stays marked through the arithmetic, and whole then returns nothing.
 */
#include "ScaledDecimal.h"

#include <Numbers.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Where a double's range ends, with room for the records' scales: a decimal whose leading digit
// stands further above the point is no whole number of any field, one further below reads 0.
constexpr int MostDigitPlaces = 400;

using Wide = unsigned __int128;

// Accepts only 0 to 9, not the digits of other scripts, since fromText narrows each accepted
// character to a char.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitOf(char c)
{
    return c - '0';
}

// Digit strings of one length, most significant first.
std::string addMagnitudes(const std::string& a, const std::string& b)
{
    // One place longer than the operands for the last carry: 95 + 10 gives 105. Without a carry it
    // leaves a leading zero, which plus strips.
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const int digit = digitOf(a[i]) + digitOf(b[i]) + carry;
        sum[i + 1] = char('0' + digit % 10);
        carry = digit / 10;
    }
    sum[0] = char('0' + carry);
    return sum;
}

// a - b, where a is not the smaller.
std::string subtractMagnitudes(const std::string& a, const std::string& b)
{
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (size_t i = a.size(); i-- > 0;) {
        // Works from the last digit with a borrow: in 20 - 1 the units give -1, stored as 9 with a
        // borrow, and the tens 2 - 0 - 1 = 1, giving 19. As a is not the smaller, no borrow is
        // left at the end.
        int digit = digitOf(a[i]) - digitOf(b[i]) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[i] = char('0' + digit + 10 * borrow);
    }
    return difference;
}

// What the fraction of a whole division leaves, against one half.
enum class Remainder
{
    None,
    BelowHalf,
    Half,
    AboveHalf
};

// Needs at least one digit. The first digit decides unless it is 0 or 5, where the rest matters:
// 50 is a half, 50 with more beyond is above it, 05 is below it and 0 alone is nothing.
Remainder remainderOf(const std::string& fractionDigits, bool moreBeyond)
{
    const bool restIsZero = !moreBeyond
        && std::all_of(fractionDigits.begin() + 1, fractionDigits.end(), [](char c) { return c == '0'; });
    const int first = digitOf(fractionDigits.front());
    if (first == 0 && restIsZero)
        return Remainder::None;
    if (first != 5)
        return first < 5 ? Remainder::BelowHalf : Remainder::AboveHalf;
    return restIsZero ? Remainder::Half : Remainder::AboveHalf;
}

} // namespace

namespace ScaledDecimal {

namespace {

// A finite value's shortest round-trip decimal form, read back as a decimal.
template<std::floating_point Floating> Decimal shortestForm(Floating value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out, and
    // it is always a number that fromText accepts, so the result can be dereferenced.
    char shortest[64];
    const auto end = std::to_chars(std::begin(shortest), std::end(shortest), value).ptr;
    return *Decimal::fromText(QString::fromLatin1(shortest, end - shortest));
}

} // namespace

// Reads an optional sign, digits with an optional point and an optional exponent; anything left
// over gives nothing. 1.50E2 collects the digits 150 with exponent -2, the written 2 brings it to
// 0, and the value is 150. At least one digit is needed, on either side of the point.
std::optional<Decimal> Decimal::fromText(QStringView text)
{
    const QStringView number = text.trimmed();
    qsizetype at = 0;
    Decimal decimal;
    if (at < number.size() && (number[at] == u'+' || number[at] == u'-'))
        decimal.negative_ = number[at++] == u'-';
    std::string digits;
    qint64 exponent = 0;
    for (; at < number.size() && isDigit(number[at]); ++at)
        digits.push_back(char(number[at].unicode()));
    if (at < number.size() && number[at] == u'.') {
        for (++at; at < number.size() && isDigit(number[at]); ++at) {
            digits.push_back(char(number[at].unicode()));
            --exponent;
        }
    }
    if (digits.empty())
        return std::nullopt;
    if (at < number.size() && (number[at] == u'E' || number[at] == u'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < number.size() && (number[at] == u'+' || number[at] == u'-'))
            negativeExponent = number[at++] == u'-';
        if (at == number.size() || !isDigit(number[at]))
            return std::nullopt;
        qint64 written = 0;
        // Capped at 4000, far beyond the range kept, so an exponent of any length cannot overflow;
        // its remaining digits are still consumed.
        for (; at < number.size() && isDigit(number[at]); ++at)
            written = std::min<qint64>(written * 10 + number[at].digitValue(), 10 * MostDigitPlaces);
        exponent += negativeExponent ? -written : written;
    }
    if (at != number.size())
        return std::nullopt;
    // For all zeros the search returns npos, which the minimum turns into the length, leaving no
    // digits.
    const size_t leading = std::min(digits.find_first_not_of('0'), digits.size());
    decimal.digits_ = digits.substr(leading);
    // Where the leading digit stands relative to the point: 3 for 150, -2 for 0.001. Below -400
    // the value becomes a plain zero without its sign; above 400 it is kept but marked not finite.
    const qint64 leadingPlace = exponent + qint64(decimal.digits_.size());
    if (decimal.digits_.empty() || leadingPlace < -MostDigitPlaces)
        return Decimal {};
    decimal.finite_ = leadingPlace <= MostDigitPlaces;
    decimal.exponent_ = int(exponent);
    return decimal;
}

std::optional<Decimal> Decimal::fromUserText(QStringView text)
{
    const std::optional<QString> number = text::userNumberText(text);
    return number ? fromText(*number) : std::nullopt;
}

// Gives the short decimal a reader would write, so 0.1 is exactly 0.1. Infinities and NaN are not
// told apart, only marked not finite with their sign.
Decimal Decimal::of(double value)
{
    if (std::isfinite(value))
        return shortestForm(value);
    Decimal notFinite;
    notFinite.finite_ = false;
    notFinite.negative_ = std::signbit(value);
    return notFinite;
}

// Has its own shortest form: 0.1f reads as 0.1, where going through double would show the float's
// error digits.
Decimal Decimal::of(float value)
{
    return std::isfinite(value) ? shortestForm(value) : of(double(value));
}

// Unlike of, keeps the binary value itself, so 0.1 gets its full expansion beginning
// 0.1000000000000000055.
Decimal Decimal::exactly(double value)
{
    if (!std::isfinite(value) || value == 0)
        return of(value);
    // value = whole x 2^exponent with a whole number of at most 53 bits, its trailing zero bits
    // moved into the exponent.
    constexpr int MantissaBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    // frexp gives a fraction of at least one half and below 1 in magnitude, so 53 binary places
    // make it whole. For 0.75 the loop below reduces it to 3 with exponent -2; shifted to 0.03 and
    // multiplied by 25 it is 0.75 again.
    qint64 whole = qint64(std::ldexp(std::frexp(value, &exponent), MantissaBits));
    exponent -= MantissaBits;
    for (; whole % 2 == 0; whole /= 2)
        ++exponent;
    // Powers of two and of five, a few at a time, within what one whole factor holds; a negative
    // power of two is the power of five over the same power of ten.
    constexpr int PowersAtATime = 25;
    Decimal exact = of(whole);
    // Must come before the multiplications. The powers of five can reach over 700 digits, which
    // unshifted would pass the 400 places and mark the value not finite for good.
    if (exponent < 0)
        exact = exact.shifted(exponent);
    const qint64 base = exponent < 0 ? 5 : 2;
    for (int left = std::abs(exponent); left > 0; left -= PowersAtATime) {
        qint64 factor = 1;
        // Five to the 25th is about 3 x 10^17 and fits a qint64.
        for (int i = 0; i < std::min(left, PowersAtATime); ++i)
            factor *= base;
        exact = exact.times(factor);
    }
    return exact;
}

Decimal Decimal::timesWhole(qint64 factor) const
{
    Decimal product = *this;
    product.negative_ = negative_ != (factor < 0);
    if (!finite_)
        return product;
    // The factor's magnitude, its tens moved into the exponent.
    quint64 multiplier = factor < 0 ? quint64(0) - quint64(factor) : quint64(factor);
    // Zero must leave here: the loop below would never end on it, as 0 % 10 stays 0.
    if (multiplier == 0 || digits_.empty())
        return Decimal {};
    while (multiplier % 10 == 0) {
        multiplier /= 10;
        ++product.exponent_;
    }
    // Digits come out last first and are turned round afterwards. 25 times 12 gives 60, so 0 carry
    // 6, then 24 + 6 = 30, so 0 carry 3, then 3: read backwards, 300. The carry is 128 bits wide
    // because nine times a 64-bit factor does not fit 64.
    std::string reversed;
    Wide carry = 0;
    for (size_t i = digits_.size(); i-- > 0;) {
        carry += Wide(digitOf(digits_[i])) * multiplier;
        reversed.push_back(char('0' + int(carry % 10)));
        carry /= 10;
    }
    for (; carry != 0; carry /= 10)
        reversed.push_back(char('0' + int(carry % 10)));
    product.digits_.assign(reversed.rbegin(), reversed.rend());
    product.finite_ = product.exponent_ + int(product.digits_.size()) <= MostDigitPlaces;
    return product;
}

// Multiplies by a power of ten without touching the digits. Only the upper end is checked; a very
// small value keeps its digits, as exactly needs.
Decimal Decimal::shifted(int places) const
{
    if (digits_.empty())
        return *this;
    Decimal moved = *this;
    moved.exponent_ += places;
    moved.finite_ = finite_ && moved.exponent_ + int(moved.digits_.size()) <= MostDigitPlaces;
    return moved;
}

Decimal Decimal::plus(const Decimal& other) const
{
    if (other.digits_.empty() && other.finite_)
        return *this;
    // With a zero on this side the sum is the other value. If either side is not finite, so is the
    // sum, whatever digits it carries.
    if ((digits_.empty() && finite_) || !other.finite_ || !finite_) {
        Decimal sum = digits_.empty() && finite_ ? other : *this;
        sum.finite_ = finite_ && other.finite_;
        return sum;
    }
    // Both coefficients at the smaller exponent, padded to one length.
    const int exponent = std::min(exponent_, other.exponent_);
    // 1.5 + 0.25 becomes 150 + 025 at exponent -2, and the sum 0175 is 1.75.
    std::string a = digits_ + std::string(size_t(exponent_ - exponent), '0');
    std::string b = other.digits_ + std::string(size_t(other.exponent_ - exponent), '0');
    const size_t length = std::max(a.size(), b.size());
    a.insert(0, length - a.size(), '0');
    b.insert(0, length - b.size(), '0');
    Decimal sum;
    sum.exponent_ = exponent;
    if (negative_ == other.negative_) {
        sum.negative_ = negative_;
        sum.digits_ = addMagnitudes(a, b);
    } else {
        // At equal length, text order is number order, so the larger is always the first operand
        // of the subtraction. Equal values leave only zeros and return as plain zero.
        const bool thisLarger = a.compare(b) >= 0;
        sum.negative_ = thisLarger ? negative_ : other.negative_;
        sum.digits_ = thisLarger ? subtractMagnitudes(a, b) : subtractMagnitudes(b, a);
    }
    const size_t leading = std::min(sum.digits_.find_first_not_of('0'), sum.digits_.size());
    sum.digits_.erase(0, leading);
    if (sum.digits_.empty())
        return Decimal {};
    sum.finite_ = sum.exponent_ + int(sum.digits_.size()) <= MostDigitPlaces;
    return sum;
}

Decimal Decimal::magnitude() const
{
    Decimal positive = *this;
    positive.negative_ = false;
    return positive;
}

// Divides by the divisor and rounds once, on the exact quotient. 7.5 over 3 is 2 with fraction 5,
// a half: Down gives 2, and NearestEven also 2, as 2 is even. For -7.5 Down gives -3.
std::optional<qint64> Decimal::whole(Rounding rule, qint64 divisor) const
{
    if (!finite_ || divisor <= 0)
        return std::nullopt;
    if (digits_.empty())
        return 0;
    // The digits before and after the point; at least one after it, for the rounding to read.
    std::string integer;
    std::string fraction;
    const qint64 below = -qint64(exponent_);
    const qint64 length = qint64(digits_.size());
    // Clamped because the point may lie outside the digits: 15 with exponent 2 is all integer,
    // 1500, and with exponent -4 all fraction, 0015.
    const size_t split = size_t(std::clamp<qint64>(length - below, 0, length));
    integer.append(digits_, 0, split);
    integer.append(size_t(std::max<qint64>(-below, 0)), '0');
    fraction.append(size_t(std::max<qint64>(below - length, 0)), '0');
    fraction.append(digits_, split);
    if (fraction.empty())
        fraction.push_back('0');
    // Long division by the divisor: the whole quotient, its fraction's digits and whether
    // anything is left beyond them.
    constexpr Wide Beyond = Wide(1) << 64;
    Wide quotient = 0;
    Wide rest = 0;
    for (const char digit : integer) {
        rest = rest * 10 + Wide(digitOf(digit));
        quotient = quotient * 10 + rest / Wide(divisor);
        rest %= Wide(divisor);
        // Checked at every digit, since the integer part may have hundreds of them and the
        // quotient would outgrow 128 bits.
        if (quotient >= Beyond)
            return std::nullopt;
    }
    std::string quotientFraction;
    for (const char digit : fraction) {
        rest = rest * 10 + Wide(digitOf(digit));
        // Always a single digit, because the rest is below the divisor before each step.
        quotientFraction.push_back(char('0' + int(rest / Wide(divisor))));
        rest %= Wide(divisor);
    }
    const Remainder remainder = remainderOf(quotientFraction, rest != 0);
    bool awayFromZero = false;
    switch (rule) {
    case Rounding::Down:
        awayFromZero = negative_ && remainder != Remainder::None;
        break;
    case Rounding::NearestEven:
        awayFromZero
            = remainder == Remainder::AboveHalf || (remainder == Remainder::Half && quotient % 2 == 1);
        break;
    }
    const Wide magnitude = quotient + (awayFromZero ? 1 : 0);
    // The negative side reaches one further, to 2^63.
    const Wide most = Wide(std::numeric_limits<qint64>::max()) + (negative_ ? 1 : 0);
    if (magnitude > most)
        return std::nullopt;
    if (!negative_ || magnitude == 0)
        return qint64(magnitude);
    // 2^63 itself does not fit a qint64, so one is taken off before the conversion and again after
    // the negation.
    return -qint64(magnitude - 1) - 1;
}

} // namespace ScaledDecimal
