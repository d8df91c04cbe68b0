/*
 * Builds the GPS text line from a trace header. Besides returning the line, buildLine leaves the
 * two position texts in shared variables, so a call replaces those of the trace before.
 */
#include "GpsSettingLine.h"

#include "GraphGlobals.h"
#include "SettingLineNumbers.h"

#include <cmath>

namespace gpsline {
namespace {

constexpr double UnknownAltitude = 35536;

QString positionText(double degrees, double minutes, QChar positive, QChar negative)
{
    // The letter alone carries the sign, so degrees and minutes lose theirs. Degrees are cut to
    // whole numbers: -121.5 contributes W and 121, and the minutes come from their own field.
    return (degrees > 0 ? positive : negative) + settingtext::shown(std::trunc(std::abs(degrees)))
        + QChar(0x00B0) + settingtext::shown(std::abs(minutes)) + QLatin1Char('\'');
}

} // namespace

bool hasAltitude(const TraceHeader& header)
{
    return header.GpsAltitude != UnknownAltitude && header.GpsAltitude != 0;
}

QString buildLine(const TraceHeader& header)
{
    GPS_Latitude_Text
        = positionText(header.GpsLatitudeDeg, header.GpsLatitudeMin, QLatin1Char('N'), QLatin1Char('S'));
    GPS_Longitude_Text
        = positionText(header.GpsLongitudeDeg, header.GpsLongitudeMin, QLatin1Char('E'), QLatin1Char('W'));
    return QStringLiteral("GPS Latitude = ") + GPS_Latitude_Text.trimmed()
        + QStringLiteral("|GPS Longitude = ") + GPS_Longitude_Text.trimmed()
        + QStringLiteral("|GPS Altitude = ") + settingtext::shownPicture(header.GpsAltitude, u"###")
        + QLatin1Char('m');
}

} // namespace gpsline
