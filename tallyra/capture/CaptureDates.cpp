/*
 * Joins the two separately parsed halves into one QDateTime, but only once both have read.
 */
#include "CaptureDates.h"

namespace KorvCapture {

QDateTime Capture_Date_Value(QStringView date, QStringView time)
{
    const auto day = Parse_Capture_Date(date);
    const auto clock = Parse_Capture_Time(time);
    if (!day || !clock) {
        return {};
    }
    return QDateTime(*day, *clock);
}

} // namespace KorvCapture
