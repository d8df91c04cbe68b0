/*
 * Reads the leading number of a text and tells a real zero from a number too large for a double.
 * Only a zero from text::val needs the second, wider parse; the result of that parse serves as a
 * range test and is never returned.
 */
#include "CheckedNumber.h"

#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace File_IO {

std::optional<double> checkedLeadingNumber(QStringView text)
{
    const double value = text::val(text);
    if (value != 0)
        return value;

    // text::val gives 0 for a number beyond the double's range too; a wider parse tells it
    // from a real zero or an underflow.
    QStringView rest = text;
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    while (!rest.isEmpty() && (rest.front() == QLatin1Char(' ') || rest.front() == QLatin1Char('\t')))
        rest = rest.sliced(1);
    if (rest.startsWith(QLatin1Char('+')))
        rest = rest.sliced(1);
    const QStringView unsignedPart = rest.startsWith(QLatin1Char('-')) ? rest.sliced(1) : rest;
    // Without a digit or point here there is no number to check; this also keeps words such as
    // "inf", which std::from_chars would accept, from counting as overflow.
    if (unsignedPart.isEmpty()
        || !(unsignedPart.front().isDigit() || unsignedPart.front() == QLatin1Char('.')))
        return value;

    const std::string ascii = rest.toLatin1().toStdString();
    long double wide = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wide);
    // An out-of-range error covers both ends of the scale, so the sign of the exponent decides:
    // 1e-9999 stays 0, 1e9999 gives nullopt.
    if (error == std::errc::result_out_of_range) {
        const std::string number(ascii.data(), end);
        const bool underflow
            = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        return underflow ? std::optional<double>(value) : std::nullopt;
    }
    // Where long double is wider than double, 1e400 parses without an error and is caught here.
    if (error == std::errc() && std::fabs(wide) > std::numeric_limits<double>::max())
        return std::nullopt;
    return value;
}

} // namespace File_IO
