/*
 * Converts limit values to and from the box's text and decides which records use the
 * linear-display form.
 */
#include "LimitText.h"

#include <QLocale>

#include <FirmwareVersion.h>
#include <Numbers.h>
#include <TraceHeader.h>

namespace limittext {
namespace {

constexpr qint16 LinearDisplayFamily = 11;
constexpr double LinearDisplayFirmware = 2.17;
constexpr qsizetype BoxLength = 20;

QLocale regional()
{
    QLocale locale;
    // Without this, 1234.5 could come out with a separator between the thousands.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString fixed(double value, int decimals)
{
    return regional().toString(value, 'f', decimals);
}

std::optional<double> read(const QString& text)
{
    return text::parseUserNumber(text);
}

QString linearDisplay(double value)
{
    const QString number = text::numberText(value);
    // The blank stands where a negative number has its minus, as in " 12.5" and "-12.5", and
    // counts towards the 20 characters.
    return (value < 0 ? number : QLatin1Char(' ') + number).left(BoxLength);
}

bool usesLinearDisplay(const TraceHeader& record)
{
    // A firmware version that gives no number yields nullopt, and the record then does not use the
    // linear form.
    const std::optional<double> version = firmware::number(record.FirmwareVersion);
    return record.InstrumentFamily == LinearDisplayFamily && version && *version >= LinearDisplayFirmware
        && record.LinearDisplay == 1;
}

} // namespace limittext
