/*
 * Chooses the number pattern of a marker readout from the unit, the measurement mode or the
 * frequency span. The three procedures differ only in that choice and write both outputs through
 * setBoth.
 */
#include "MarkerReadoutFormats.h"

#include "Numbers.h"
#include "TraceStore.h"

namespace {

void setBoth(const char* pattern, QString& x_format, QString& y_format)
{
    x_format = QString::fromLatin1(pattern);
    y_format = x_format;
}

} // namespace

namespace KorvCapture {

void Get_Distance_Readout_Format(const QString& x_unit, QString& x_format, QString& y_format)
{
    const QString start = x_unit.left(2).toUpper();
    setBoth(start == u"ME" || start == u"FE" ? "#.0##" : "##.0", x_format, y_format);
}

void Get_Amplitude_Readout_Format(qint16 measurement_mode, QString& x_format, QString& y_format)
{
    setBoth(measurement_mode == 1 || measurement_mode == 4 ? "#.0##" : "#.00", x_format, y_format);
}

void Get_Frequency_Readout_Format(qint16 measurement_mode, QString& x_format, QString& y_format)
{
    if (measurement_mode < 9 || measurement_mode > 11) {
        setBoth("#.00", x_format, y_format);
        return;
    }
    const TraceHeader& current = Public_Trace_Header[0];
    // Formatting and reading back rounds the span before the comparison: 0.000104 becomes 0.0001
    // and still gets five decimals, which the unrounded value would not.
    const double span
        = text::val(text::formatPicture(current.StopFrequency - current.StartFrequency, u"##.#####"));
    setBoth(span <= 0.0001 ? "#.00000" : "#.0##", x_format, y_format);
}

} // namespace KorvCapture
