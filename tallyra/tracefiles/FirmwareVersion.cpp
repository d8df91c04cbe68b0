/*
 * Compares firmware texts in two ways that can disagree: as numbers, where an unreadable text
 * passes the gate, and character by character, where an empty text fails it. Choose the test by
 * how the threshold is meant.
 */
#include "FirmwareVersion.h"

#include <Numbers.h>

namespace firmware {
namespace {

int compareText(const FixedString<10>& version, const char* reference)
{
    return QString::compare(version.trimmed(), QLatin1String(reference), Qt::CaseSensitive);
}

} // namespace

std::optional<double> number(const QString& version)
{
    const QString trimmed = version.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return text::parseNumber(trimmed);
}

bool numberAtLeast(const FixedString<10>& version, double threshold)
{
    const std::optional<double> value = number(version);
    // The test for a missing value must come first: it lets unreadable texts pass and keeps the
    // dereference from touching an empty optional.
    return !value || *value >= threshold;
}

bool numberAbove(const FixedString<10>& version, double threshold)
{
    const std::optional<double> value = number(version);
    return !value || *value > threshold;
}

double leadingNumber(const QString& version)
{
    return text::val(version.trimmed());
}

bool textAtLeast(const FixedString<10>& version, const char* reference)
{
    return compareText(version, reference) >= 0;
}

bool textAbove(const FixedString<10>& version, const char* reference)
{
    return compareText(version, reference) > 0;
}

} // namespace firmware
