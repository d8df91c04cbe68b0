#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The GPS tester's trace (kind 148) as the control holds it for its screen and files: the
// measurement's settings and results and its list of events. A new record is the reset state
// every decode and load starts from.
namespace sondrel {

constexpr int GpsTesterEventCapacity = 200;

struct GPSTesterEvent
{
    QString Code; // the code byte in decimal
    QString Status; // the state text
    QString Current; // mA, in decimal
    QString TimeText; // 10 characters as sent
    QString DateText; // 12 characters as sent
    QString Line; // what the screen lists and the file holds
};

struct GPST_Record
{
    bool AutoSaveFlag = false;
    float AutoSaveCount = 0.0f;
    float MeasurementTimeDuration = 0.0f;
    float RemainingMeasureTime = 0.0f;
    qint16 ViewMode = 0;
    qint16 MeasurementStatus = 0; // 1 or more: passed
    qint16 GPSQuality = 0;
    float TrackedSatellites = 0.0f;
    float CurrentDraw = 0.0f; // mA
    qint32 GPSLatitude = 0; // -1 with the longitude: no position
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    QString GPSFixTime;
    QString LostGPSTime;
    QString UTCTime;
    qint16 EventCount = 0;
    qint16 HundredEventList = 0;
    std::array<GPSTesterEvent, GpsTesterEventCapacity> Events; // event n at n - 1
};

} // namespace sondrel
