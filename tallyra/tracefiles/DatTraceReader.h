#pragma once

#include "DatRecords.h"

// Reading one trace block of a .dat text into the public store.
namespace File_IO {

struct DatReadContext
{
    float version = 0;
    bool firstPass = true;
    qint16 traceCount = 1;
};

enum class TraceOutcome
{
    Read,
    Failed, // a value did not fit, the points do not fit the store, or the text ended early
    SecondPass // the trace asks for the whole text to be read again in the second pass
};

TraceOutcome readNormalTrace(RecordReader& reader, const DatReadContext& context, int trace);
TraceOutcome readPowerMeterTrace(RecordReader& reader, int trace);

} // namespace File_IO
