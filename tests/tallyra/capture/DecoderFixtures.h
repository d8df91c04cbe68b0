#pragma once

#include "RecordBytes.h"

#include <QList>

// Hand-made records of the decoders' tests, typed from the record tables; the fuzz target of
// the decoders starts from them too.
namespace decoderfixtures {

// A newer-family cable-and-antenna return-loss record (points from 325), 1000 to 2000 MHz.
RecordBytes cableRecord(const char* firmware = "4.20", int traceMode = 0, int points = 130);
// A family-10 spectrum record of 401 points from 311, 100 to 200 MHz, reference 0 dBm.
RecordBytes familyTenSpectrumRecord();
// A newer-family spectrum record of 11 points from 432, 100 to 200 MHz, no level offset.
RecordBytes newerSpectrumRecord(const char* firmware = "3.00");

// The trace kinds the decoders read.
enum class Kind : quint8
{
    Cable,
    Transmission,
    Spectrum,
    Rssi,
    PowerMeter,
    HighAccuracyPowerMeter,
    E1T1,
    Legacy,
};
inline constexpr int KindCount = 8;

struct Fixture
{
    const char* name;
    Kind kind;
    qint16 family;
    const char* firmware;
    QByteArray record;
};

// One record of every kind.
QList<Fixture> seedFixtures();
// The record of the first fixture of the kind.
QByteArray recordOf(Kind kind);

} // namespace decoderfixtures
