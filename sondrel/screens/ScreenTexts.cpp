/*
 * Turns values from the trace records into the texts that titles and panels print. The functions
 * keep no state, and parsing and number forms come from the text helpers.
 */
#include "ScreenTexts.h"

#include "Numbers.h"

#include <cmath>
#include <cstdlib>

namespace sondrel {
namespace screentexts {

constexpr qint64 MicroDegrees = 1000000;
constexpr double MinuteUnits = 10000.0;

// The hemisphere letter, whole degrees, "*", the minutes in their shortest form and "'".
QString coordinateText(qint32 value, QChar positive, QChar negative)
{
    // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const qint64 magnitude = std::llabs(qint64(value));
    // Degrees and minutes are packed into one number: 33123400 splits into 33 degrees and 123400 /
    // 10000 = 12.34 minutes.
    const QString minutes = text::plainNumberText(double(magnitude % MicroDegrees) / MinuteUnits);
    return (value > 0 ? positive : negative) + QString::number(magnitude / MicroDegrees) + u'*'
        + text::toLocaleSeparator(minutes) + u'\'';
}

} // namespace screentexts

QString ShownTraceName(const QString& TraceName)
{
    // The prefix itself holds a separator, so lastIndexOf finds one in either branch.
    if (TraceName.startsWith(QLatin1String("C:\\")))
        return TraceName.mid(TraceName.lastIndexOf(u'\\') + 1);
    if (TraceName.startsWith(u'/'))
        return TraceName.mid(TraceName.lastIndexOf(u'/') + 1);
    return TraceName;
}

double CalibrationStatusValue(const QString& Status)
{
    return text::parseNumber(Status).value_or(0.0);
}

QString LocalePicture(double Value, QStringView Picture)
{
    return text::formatLocalePicture(Value, Picture);
}

bool StatusIsOn(const QString& Status)
{
    return Status == QLatin1String("ON");
}

double ShortestDouble(float Value)
{
    // A direct cast would carry the single's binary error along, turning 23.4 into about
    // 23.3999996.
    return std::isfinite(Value) ? text::singleText(Value).toDouble() : double(Value);
}

QString PictureOfText(const QString& Text, QStringView Picture)
{
    const std::optional<double> number = text::parseNumber(Text);
    return number ? LocalePicture(*number, Picture) : Text;
}

QString PpmText(double FrequencyErrorHz, double CenterFrequencyMHz)
{
    if (CenterFrequencyMHz == 0.0)
        return QStringLiteral("---");
    // Hertz over megahertz is already parts per million: 95 Hz at 1900 MHz gives 0.05.
    return LocalePicture(FrequencyErrorHz / CenterFrequencyMHz, u"#0.00");
}

QString SignedSingleText(float Value)
{
    const QString number = text::toLocaleSeparator(text::singleText(Value));
    return Value < 0 ? number : u' ' + number;
}

GpsPositionTexts GpsPosition(qint32 Latitude, qint32 Longitude, qint16 Altitude, GpsAbsence Absence)
{
    // Both coordinates must match; -1 in just one of them is a real position. The altitude plays
    // no part in the test.
    const bool absent = (Latitude == -1 && Longitude == -1)
        || (Absence == GpsAbsence::BothMinusOneOrZero && Latitude == 0 && Longitude == 0);
    if (absent) {
        const QString none = QStringLiteral("N/A");
        return {none, none, none};
    }
    return {screentexts::coordinateText(Latitude, u'N', u'S'),
        screentexts::coordinateText(Longitude, u'E', u'W'),
        text::formatLocalePicture(Altitude, u"#0") + u'm'};
}

} // namespace sondrel
