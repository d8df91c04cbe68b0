#pragma once

#include <QByteArray>

#include <TraceHeader.h>
#include <array>

// A family-16 return-loss trace of 130 points (firmware "4.20", frequency multiplier 10) and the
// record the instrument expects for it, typed from the record's tables.
struct SampleTrace
{
    TraceHeader header;
    std::array<double, 550> magnitudes {};
    std::array<double, 550> phases {};
};

SampleTrace returnLossSample();
QByteArray returnLossSampleRecord();

// A CDMA record of firmware 3.14 as the instrument sends it, its channel power at 0 dBm.
QByteArray controlCdmaRecord();

// Puts a sample into element slot of the public store.
void putInPublicStore(const SampleTrace& sample, int slot = 0);
