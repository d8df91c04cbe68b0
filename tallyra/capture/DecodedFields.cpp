/*
 * Holds small conversions that trace decoders share: reading a record's count, stamp and name into
 * a TraceHeader, turning a cable ratio into the shown quantity, splitting GPS values and guarding
 * point indexes. The count, date and time are read as optionals, so an absent one leaves its
 * header field untouched, while an index outside the store throws DecodeError. Two functions lean
 * on shared state: the name uses up Current_Plot_Capture, and the marker lookup reads public trace
 * 0.
 */
#include "DecodedFields.h"

#include "CaptureGlobals.h"
#include "RecordFields.h"

#include <KorvMath.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <cmath>

namespace KorvCapture {

namespace {
void degreesAndMinutes(double value, double& degrees, double& minutes)
{
    // The remainder needs an integer and takes the sign of the dividend: -33512345 leaves -512345,
    // hence -51.2345 minutes.
    const qint64 whole = qint64(value);
    degrees = value / 1000000;
    minutes = double(whole % 1000000) / 10000;
}
} // namespace

QString Captured_Trace_Name(const QString& recordName)
{
    // The request works once: marking it decoded here makes the next call use the record's own
    // name, so call this once per trace.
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

void Read_Count_And_Stamp(const RecordFields& record, double countPosition, double datePosition,
    double timePosition, TraceHeader& header)
{
    if (const auto count = record.u16(countPosition)) {
        header.NumPoints = toInt16Field(*count, "point count");
    }
    if (const auto date = record.text(datePosition, 10)) {
        header.StampDate = *date;
    }
    if (const auto time = record.text(timePosition, 8)) {
        header.StampTime = *time;
    }
}

void Read_Mode_Record_Identity(
    const RecordFields& record, const SA_Trace_Layout& layout, TraceHeader& header, qint16 family)
{
    header.InstrumentFamily = family;
    header.MeasDomain = 0;
    Read_Count_And_Stamp(record, layout.Pos_NumPoints, layout.Pos_Date, layout.Pos_Time, header);
    // An absent name becomes an empty one instead of keeping the reset value. The call may also
    // use up the pending current-plot request.
    header.Designator = Captured_Trace_Name(record.text(layout.Pos_Designator, 16).value_or(QString()));
    if (const auto mode = record.u8(layout.Pos_TraceMode)) {
        header.MeasMode = qint16(*mode);
    }
}

double Cable_Point_Value(qint16 measMode, double ratio)
{
    switch (measMode) {
    case 0:
    case 66:
        return KorvMath::RhoToRL(ratio);
    case 1:
        return KorvMath::RhoToVSWR(ratio);
    case 6:
        return KorvMath::RhoToCableLoss(ratio);
    case 7:
        return KorvMath::ScaledRatioToGain(ratio);
    default:
        return ratio;
    }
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
    // Trace 0 must already hold its x values when this runs.
    return Public_Trace_Freq[0][point];
}

double Linked_Trace_Number(double byte)
{
    // NaN fails both comparisons and gives 0; 12.7 gives 12, and 255.5 gives 0.
    return byte >= 1 && byte <= 255 ? std::floor(byte) : 0.0;
}

} // namespace KorvCapture
