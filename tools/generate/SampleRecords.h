#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The stored plots of the simulator's sample instruments: one record of every trace kind a
// family-23 unit answers, framed as the unit sends it, with values of a field measurement.
namespace samplerecords {

struct SampleRecord
{
    QString file; // the hex file's name beside the configs
    QByteArray bytes;
};

QList<SampleRecord> all();

} // namespace samplerecords
