#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

// Number keys of the list files as a list's readers must take them, whatever their length: from one
// significant digit to the fifteen the writers keep, with sign, leading point and exponent, texts of
// 14, 15, 16 and 20 characters and longer, and texts that begin with a number and go on.
namespace listnumbers {

struct NumberCase
{
    const char* name;
    QByteArray file; // the key's text in the file
    double number; // what a reader reads it as
    bool whole = true; // the whole text is a number
};

inline QByteArray longExponentForm()
{
    // 0.85 written with 150 zeros after the point and an exponent that brings them back.
    return '.' + QByteArray(150, '0') + "85E+150";
}

inline const std::vector<NumberCase>& cases()
{
    static const std::vector<NumberCase> all {
        {"one_digit", "5", 5},
        {"sign_and_leading_point", "-.25", -0.25},
        {"plus_sign", "+.66", 0.66},
        {"exponent", "8.4257E-1", 0.84257},
        {"small_exponent_with_sign", "-7.5e+2", -750},
        {"nine_digits_fifteen_characters", "-9.87654321E+10", -9.87654321E+10},
        {"thirteen_digits_fourteen_characters", ".1234567890123", 0.1234567890123},
        {"fourteen_digits_fourteen_characters", "12345678901234", 12345678901234.0},
        {"fourteen_digits_fifteen_characters", "1000.0000009995", 1000.0000009995},
        {"fifteen_digits_fifteen_characters", "123456789012345", 123456789012345.0},
        {"fifteen_digits_sixteen_characters", ".123456789012345", 0.123456789012345},
        {"exponent_sixteen_characters", "1.2345678901E-10", 1.2345678901E-10},
        {"fifteen_digits_twenty_characters", "-.000123456789012345", -0.000123456789012345},
        {"fifteen_digits_exponent_twenty_characters", "-9.87654321098765E-5", -9.87654321098765E-5},
        {"five_digits_twenty_eight_characters", "0.00000000000000000000012345", 1.2345E-22},
        {"two_digits_one_hundred_fifty_eight_characters", longExponentForm(), 0.85},
        // Not a number: its leading number, as the readers have always taken it.
        {"leading_number_then_text", "0.8525 c", 0.8525, false},
        {"fifteen_digits_then_text", "0.123456789012345 of c", 0.123456789012345, false},
        {"no_number", "none", 0, false},
    };
    return all;
}

// The cases a key takes: a velocity is above 0 and at most 1 (at the instrument's 0.00001 steps),
// an old list's loss is not 0 (0 marks the current layout), a kept-as-typed key holds a number.
inline bool velocity(const NumberCase& c)
{
    return c.number >= 0.00001 && c.number <= 1;
}
inline bool notZero(const NumberCase& c)
{
    return c.number != 0;
}
inline bool wholeNumber(const NumberCase& c)
{
    return c.whole;
}
inline bool any(const NumberCase&)
{
    return true;
}

inline std::vector<NumberCase> casesWhere(const std::function<bool(const NumberCase&)>& takes)
{
    std::vector<NumberCase> taken;
    for (const NumberCase& c : cases()) {
        if (takes(c))
            taken.push_back(c);
    }
    return taken;
}

// A saved number text as a number (leading and trailing blanks allowed); NaN when it is none.
inline double savedNumber(const QString& saved)
{
    bool ok = false;
    const double value = saved.trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace listnumbers
