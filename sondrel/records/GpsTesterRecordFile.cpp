/*
 * Moves a GPS tester's trace between three forms: the instrument's binary body, the GPST_Record in
 * PlotState, and the labelled parameter lines of a text file. Decoding a body and loading a text
 * both reset the record, fill it and end in the same writer, so the lines come from the record
 * whichever way it was filled. The events form a list whose length the record itself carries, and
 * decoding, reading and writing all bound it through storedEvents. An event also has a ready
 * display line, which is the form the text file stores.
 */
#include "GpsTesterRecordFile.h"

#include "KindTextLines.h"
#include "Numbers.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "TextFields.h"

#include <algorithm>

namespace sondrel {
namespace gpstesterrecord {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;
using ChartMod::GetUInt32;

// The three time texts start ten bytes apart, at 87, 97 and 107, and nine bytes of each are read.
constexpr int TimeWidth = 9;
constexpr int FirstEvent = 119;
// The distance from one event to the next. The last field, the date, starts at 19 and is 12 wide,
// so it ends exactly where the next event begins.
constexpr int EventBytes = 31;
constexpr int EventTimeWidth = 10;
constexpr int EventDateWidth = 12;
// The display line keeps less than the decoded fields hold: 8 of the 10 time characters and 10 of
// the 12 date characters.
constexpr int LineTimeWidth = 8;
constexpr int LineDateWidth = 10;

QString eventKey(int n)
{
    // The number is zero-padded to three digits, so event 7 has the key "GPS Tester Data 007:".
    // Reader and writer both build the key here and so stay in step.
    return QStringLiteral("GPS Tester Data %1:").arg(n, 3, 10, QChar(u'0'));
}

int storedEvents(qint16 count)
{
    // A count of -1 gives 0 events and one above the capacity gives the capacity, so index n - 1
    // stays inside Events. The record keeps the unbounded count, and that is what the parameter
    // line shows.
    return std::clamp<int>(count, 0, GpsTesterEventCapacity);
}

GPSTesterEvent decodeEvent(const QByteArray& bytes, qint32 pos)
{
    GPSTesterEvent event;
    const quint8 code = GetByte(bytes, pos);
    const qint16 status = GetInt16(bytes, pos + 3);
    event.Code = QString::number(code);
    event.Current = QString::number(qint64(GetUInt32(bytes, pos + 5)));
    event.TimeText = DecodeMod::FieldText(bytes, pos + 9, EventTimeWidth);
    event.DateText = DecodeMod::FieldText(bytes, pos + 19, EventDateWidth);
    // The status word has two readings. For codes 1 to 3 it is a number of satellites, so code 2
    // with status 7 gives "Tracked 7 satellites"; for other codes, 0 included, it matters only
    // whether it is zero.
    if (code > 0 && code < 4)
        event.Status = QStringLiteral("Tracked %1 satellites").arg(status);
    else
        event.Status = status != 0 ? QStringLiteral("GPS Status Good") : QStringLiteral("GPS Status Bad");
    event.Line = event.DateText.left(LineDateWidth) + u' ' + event.TimeText.left(LineTimeWidth)
        + QStringLiteral(" - ") + event.Status + QStringLiteral(" (") + event.Current + QStringLiteral("mA)");
    return event;
}

// The state a display line names: between its " - " and its last " (".
QString lineStatus(const QString& line)
{
    // With " - " at 19 and the last " (" at 37, the result is the 15 characters from 22 on, such
    // as "GPS Status Good".
    const qsizetype dash = line.indexOf(u" - ");
    const qsizetype current = line.lastIndexOf(u" (");
    // A missing " (" gives -1, which is below dash + 3 as well, so a line lacking either mark
    // yields an empty status and mid never gets a negative length.
    if (dash < 0 || current < dash + 3)
        return {};
    return line.mid(dash + 3, current - dash - 3);
}

void readFlag(const QString& traceText, bool& flag)
{
    // Text that does not parse as a boolean leaves the flag at the value the reset gave it.
    if (const std::optional<bool> value = text::parseBool(KeyText(traceText, "Auto Save Flag:")))
        flag = *value;
}

void readGpsTesterKeys(PlotState& state, const QString& traceText)
{
    GPST_Record& record = state.GPST_Record = {};
    ReadParam(traceText, "Auto Save Count:", record.AutoSaveCount);
    readFlag(traceText, record.AutoSaveFlag);
    ReadParam(traceText, "Current Draw:", record.CurrentDraw);
    ReadParam(traceText, "GPS Altitude:", record.GPSAltitude);
    ReadParam(traceText, "GPS Latitude:", record.GPSLatitude);
    ReadParam(traceText, "GPS Longitude:", record.GPSLongitude);
    record.GPSFixTime = DecodeMod::CutAtNul(KeyText(traceText, "GPS Fix Time:"));
    ReadParam(traceText, "GPS Quality:", record.GPSQuality);
    ReadParam(traceText, "Hundred Event List:", record.HundredEventList);
    ReadParam(traceText, "Length of Event List:", record.EventCount);
    record.LostGPSTime = DecodeMod::CutAtNul(KeyText(traceText, "Lost GPS Time:"));
    ReadParam(traceText, "Measurement Status:", record.MeasurementStatus);
    ReadParam(traceText, "Measurement Time Duration:", record.MeasurementTimeDuration);
    ReadParam(traceText, "Remaining Measure Time:", record.RemainingMeasureTime);
    ReadParam(traceText, "Tracked GPS Satellites:", record.TrackedSatellites);
    record.UTCTime = DecodeMod::CutAtNul(KeyText(traceText, "UTC Time:"));
    ReadParam(traceText, "View Mode:", record.ViewMode);
    // EventCount has to be read by now, since it sets how many events are looked up. An event from
    // a file gets its Line and Status here; Code, Current, TimeText and DateText keep their reset
    // values.
    for (int n = 1; n <= storedEvents(record.EventCount); ++n) {
        GPSTesterEvent& event = record.Events[std::size_t(n - 1)];
        event.Line = DecodeMod::GetGPSTesterEvent(traceText, eventKey(n)).trimmed();
        event.Status = lineStatus(event.Line);
    }
    WriteGPSTesterParams(state);
}

} // namespace gpstesterrecord

bool DecodeGPSTester(PlotState& State, QByteArrayView Buffer)
{
    using namespace gpstesterrecord;
    const QByteArray bytes = Buffer.toByteArray();
    GPST_Record& record = State.GPST_Record = {};
    record.AutoSaveFlag = GetByte(Buffer, 57) != 0;
    record.AutoSaveCount = GetInt16(Buffer, 58);
    // A float holds every whole number only up to 16777216; a larger 32-bit value is rounded to
    // the nearest one it can hold.
    record.MeasurementTimeDuration = float(GetUInt32(Buffer, 60));
    record.RemainingMeasureTime = float(GetUInt32(Buffer, 64));
    record.ViewMode = GetByte(Buffer, 68);
    record.MeasurementStatus = GetByte(Buffer, 69);
    record.GPSQuality = GetByte(Buffer, 70);
    record.TrackedSatellites = GetInt16(Buffer, 71);
    record.CurrentDraw = float(GetUInt32(Buffer, 73));
    record.GPSLatitude = GetInt32(Buffer, 77);
    record.GPSLongitude = GetInt32(Buffer, 81);
    record.GPSAltitude = GetInt16(Buffer, 85);
    record.GPSFixTime = DecodeMod::FieldText(bytes, 87, TimeWidth);
    record.LostGPSTime = DecodeMod::FieldText(bytes, 97, TimeWidth);
    record.UTCTime = DecodeMod::FieldText(bytes, 107, TimeWidth);
    record.EventCount = GetInt16(Buffer, 117);
    record.HundredEventList = GetInt16(Buffer, 119);
    for (int n = 1; n <= storedEvents(record.EventCount); ++n)
        record.Events[std::size_t(n - 1)] = decodeEvent(bytes, FirstEvent + EventBytes * (n - 1));
    WriteGPSTesterParams(State);
    State.Trace_Saved = false;
    return true;
}

void WriteGPSTesterParams(PlotState& State)
{
    using namespace gpstesterrecord;
    // The labels must stay the same as those readGpsTesterKeys looks up, or a saved value is not
    // found again on loading.
    const GPST_Record& record = State.GPST_Record;
    AddKeyLine(State, "Auto Save Count:", record.AutoSaveCount);
    AddKeyLine(State, "Auto Save Flag:", text::boolText(record.AutoSaveFlag));
    AddKeyLine(State, "Current Draw:", record.CurrentDraw);
    AddKeyLine(State, "GPS Altitude:", qint32(record.GPSAltitude));
    AddKeyLine(State, "GPS Latitude:", record.GPSLatitude);
    AddKeyLine(State, "GPS Longitude:", record.GPSLongitude);
    AddKeyLine(State, "GPS Fix Time:", record.GPSFixTime);
    AddKeyLine(State, "GPS Quality:", qint32(record.GPSQuality));
    AddKeyLine(State, "Hundred Event List:", qint32(record.HundredEventList));
    AddKeyLine(State, "Length of Event List:", qint32(record.EventCount));
    AddKeyLine(State, "Lost GPS Time:", record.LostGPSTime);
    AddKeyLine(State, "Measurement Status:", qint32(record.MeasurementStatus));
    AddKeyLine(State, "Measurement Time Duration:", record.MeasurementTimeDuration);
    AddKeyLine(State, "Remaining Measure Time:", record.RemainingMeasureTime);
    AddKeyLine(State, "Tracked GPS Satellites:", record.TrackedSatellites);
    AddKeyLine(State, "UTC Time:", record.UTCTime);
    AddKeyLine(State, "View Mode:", qint32(record.ViewMode));
    for (int n = 1; n <= storedEvents(record.EventCount); ++n)
        AddParam(State, eventKey(n) + record.Events[std::size_t(n - 1)].Line + u'\t');
}

bool LoadiDen_GPS_Tester_Text(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    return LoadKindText(Core, TraceString, TracePath, gpstesterrecord::readGpsTesterKeys, RedrawRecord);
}

} // namespace sondrel
