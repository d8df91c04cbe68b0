#pragma once

#include <QStringView>
#include <QtGlobal>

#include <concepts>
#include <optional>
#include <string>

// A decimal scaled into a record's whole units must be scaled in its digits: in binary, 18.15 x
// 100 is 1814.999… and 1000.0000009995 x 10^6 lies a hair from its whole hertz, and no tolerance
// tells every such product from a value truly that close. The encoders take the decimal the user
// or the file gave (or, for a computed value, its shortest round-trip form), scale it exactly
// and apply their rounding rule to the exact result, ties included.
namespace ScaledDecimal {

enum class Rounding
{
    Down,
    NearestEven
};

class Decimal
{
public:
    // The number a text spells in the fixed form: an optional sign, digits with an optional "."
    // fraction, an optional "E" exponent ("-12.5", "1.015", ".5", "4.1E+06"); nullopt for anything
    // else. A value beyond the range of a double reads as the double reading does: too large is
    // no whole number at all, too small is 0.
    static std::optional<Decimal> fromText(QStringView text);
    // What the user typed into a cell or box, with "." or the user's decimal separator.
    static std::optional<Decimal> fromUserText(QStringView text);
    // A computed value: its shortest round-trip decimal form. A value that is not finite is no
    // whole number at all.
    static Decimal of(double value);
    static Decimal of(float value);
    // A binary value's own decimal, every digit of it: where a field must take what a value is
    // rather than what it was written as. A value that is not finite is no whole number at all.
    static Decimal exactly(double value);
    template<std::integral Integer> static Decimal of(Integer value) { return of(double(value)); }

    // Whole factors only: a fractional one would be a binary product again.
    template<std::integral Integer> Decimal times(Integer factor) const { return timesWhole(qint64(factor)); }
    // The value x 10^places: its point moved in the digits.
    Decimal shifted(int places) const;
    Decimal plus(const Decimal& other) const;
    template<std::integral Integer> Decimal plus(Integer addend) const { return plus(of(addend)); }
    Decimal minus(const Decimal& other) const { return plus(other.times(-1)); }
    Decimal magnitude() const;

    // The value divided by divisor (above 0), rounded to a whole number by the rule; nullopt when
    // that lies outside the 64-bit range or the value is not finite.
    std::optional<qint64> whole(Rounding rule, qint64 divisor = 1) const;

private:
    Decimal timesWhole(qint64 factor) const;

    bool negative_ = false;
    // The coefficient's digits, most significant first, without leading zeros ("" for zero).
    std::string digits_;
    // The value is the coefficient x 10^exponent_.
    int exponent_ = 0;
    bool finite_ = true;
};

} // namespace ScaledDecimal
