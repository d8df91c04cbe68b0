/*
 * Rebuilds a trace's axis title and units from the mode, domain, unit codes and ranges in its
 * header, and writes them back into that header. setDatAxisTexts first has setModeUnits pick the Y
 * and measurement units; when that declines, the header is left exactly as it came in. Otherwise
 * the X title is put together from the start and stop values of the active domain, with rangeText
 * supplying the part in brackets.
 */
#include "AxisTexts.h"

#include "Numbers.h"

namespace File_IO {
namespace {

constexpr qint16 DistanceDomain = 1;

// YUnits of a spectrum trace by its amplitude unit; empty for the linear units and beyond.
QString amplitudeUnitText(qint16 amplitudeUnit)
{
    switch (amplitudeUnit) {
    case 0:
        return QStringLiteral("dBm");
    case 1:
        return QStringLiteral("dBV");
    case 2:
        return QStringLiteral("dBmV");
    case 3:
        return QStringLiteral("dBuV");
    default:
        return {};
    }
}

void setUnits(TraceHeader& header, const QString& yUnits, const QString& measUnit)
{
    header.YUnits = yUnits;
    header.MeasUnit = measUnit;
}

// Mode 9 keeps both units equal, while modes 10 and 11 take only YUnits from AmplitudeUnit. With
// AmplitudeUnit 2, mode 9 ends with dBmV in both fields, but mode 10 ends with YUnits dBmV and
// MeasUnit dBm.
void setSpectrumUnits(TraceHeader& header)
{
    const QString unit = amplitudeUnitText(header.AmplitudeUnit);
    const bool linearUnitRead = header.MeasUnit.rightTrimmed() == QLatin1String("V")
        || header.MeasUnit.rightTrimmed() == QLatin1String("W");
    if (header.MeasMode == 9) {
        // AmplitudeUnit 0 yields dBm only when the header does not already say V or W, so a trace
        // read with 0 and "V" keeps its linear unit. Codes outside 0 to 3 have no text and leave
        // both units alone too.
        if (unit.isEmpty() || (header.AmplitudeUnit == 0 && linearUnitRead))
            return;
        setUnits(header, unit, unit);
        return;
    }
    if (!unit.isEmpty())
        header.YUnits = unit;
    header.MeasUnit = "dBm";
}

// The units by mode; false for a mode whose titles stay as they were.
bool setModeUnits(TraceHeader& header, bool distance)
{
    // Modes 0, 66, 1 and 4 get units in either domain. The others listed return false for a
    // distance trace before writing anything, so the caller can stop without undoing a half-made
    // change.
    switch (header.MeasMode) {
    case 0:
    case 66:
        setUnits(header, QStringLiteral("dB"), QStringLiteral("dB"));
        return true;
    case 1:
        setUnits(header, QStringLiteral("VSWR"), QString());
        return true;
    case 4:
        setUnits(header, QStringLiteral("milliRho"), QStringLiteral("mRho"));
        return true;
    case 6:
    case 7:
        if (distance)
            return false;
        setUnits(header, QStringLiteral("dB"), QStringLiteral("dB"));
        return true;
    case 3:
        if (distance)
            return false;
        setUnits(header, QString(), QString());
        return true;
    case 9:
    case 10:
    case 11:
        if (distance)
            return false;
        setSpectrumUnits(header);
        return true;
    default:
        return false;
    }
}

// The distance word of a DistanceUnit: 0 "Feet", 2 "ns", any other "Meter".
QString distanceWord(qint16 distanceUnit)
{
    switch (distanceUnit) {
    case 0:
        return QStringLiteral("Feet");
    case 2:
        return QStringLiteral("ns");
    default:
        return QStringLiteral("Meter");
    }
}

} // namespace

QString rangeText(double start, double stop, QStringView picture, const QString& word)
{
    // With a point as decimal separator, 1.5 and 30.25 in DistancePicture with the word Feet give
    // "1.5 - 30.25 Feet".
    return text::formatLocalePicture(start, picture) + QStringLiteral(" - ")
        + text::formatLocalePicture(stop, picture) + QLatin1Char(' ') + word;
}

void setDatAxisTexts(TraceHeader& header)
{
    const QString frequencyWord = header.FreqUnit.trimmed();
    const bool distance = header.MeasDomain == DistanceDomain;
    if (!setModeUnits(header, distance))
        return;
    if (distance) {
        const QString word = distanceWord(header.DistanceUnit);
        header.XAxisTitle = QStringLiteral("Distance (")
            + rangeText(header.StartDistance, header.StopDistance, DistancePicture, word) + QLatin1Char(')');
        header.XUnit = word;
    } else {
        header.XAxisTitle = QStringLiteral("Frequency (")
            + rangeText(header.StartFrequency, header.StopFrequency, FrequencyPicture, frequencyWord)
            + QLatin1Char(')');
        header.XUnit = frequencyWord;
    }
}

} // namespace File_IO
