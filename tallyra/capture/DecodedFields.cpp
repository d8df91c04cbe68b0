#include "DecodedFields.h"

#include "CaptureGlobals.h"
#include "RecordFields.h"

#include <RequestValues.h>
#include <TraceStore.h>
#include <cmath>

namespace KorvCapture {

namespace {
void degreesAndMinutes(double value, double& degrees, double& minutes)
{
    const qint64 whole = qint64(value);
    degrees = value / 1000000;
    minutes = double(whole % 1000000) / 10000;
}
} // namespace

QString Captured_Trace_Name(const QString& recordName)
{
    if (Current_Plot_Capture == CURRENT_REQUESTED) {
        Current_Plot_Capture = CURRENT_DECODED;
        return QStringLiteral("Current");
    }
    qsizetype end = recordName.size();
    while (end > 0 && recordName.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return recordName.left(end);
}

void Set_Gps_Latitude(TraceHeader& header, double value)
{
    degreesAndMinutes(value, header.GpsLatitudeDeg, header.GpsLatitudeMin);
}

void Set_Gps_Longitude(TraceHeader& header, double value)
{
    degreesAndMinutes(value, header.GpsLongitudeDeg, header.GpsLongitudeMin);
}

void Check_Point_Index(qint32 index)
{
    if (index < 0 || index >= TracePoints) {
        throw DecodeError(
            QStringLiteral("point %1 lies outside the %2 points of the store").arg(index).arg(TracePoints));
    }
}

double Marker_X(qint16 point)
{
    if (point < 0 || point >= TracePoints) {
        throw DecodeError(QStringLiteral("marker point %1 lies outside the %2 points of the store")
                              .arg(point)
                              .arg(TracePoints));
    }
    return Public_Trace_Freq[0][point];
}

double Linked_Trace_Number(double byte)
{
    return byte >= 1 && byte <= 255 ? std::floor(byte) : 0.0;
}

} // namespace KorvCapture
