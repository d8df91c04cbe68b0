#pragma once

#include "DecodeOutcome.h"
#include "RecordFields.h"

#include <TraceStore.h>
#include <utility>

// Runs a decode as a sequence of named steps: a DecodeError raised inside ends it with a
// failure naming the step that was running; what the steps wrote before stays written.
class DecodeRun
{
public:
    void step(const char* name) { step_ = QLatin1String(name); }

    template<typename Body> DecodeOutcome operator()(Body&& body)
    {
        try {
            body();
            return DecodeOutcome::success();
        } catch (const DecodeError& error) {
            return DecodeOutcome::failure(step_, error.reason());
        }
    }

private:
    QString step_ = QStringLiteral("start");
};

// What the decode of one trace record into public header 0 works on: the instrument family, the
// record's fields (taken out of the reply), the layout that places them, the header, and the run
// of named steps.
template<typename Layout> class RecordDecoding
{
public:
    RecordDecoding(
        qint16 family, QByteArray& reply, RecordFields::MissingByte missingByte, const Layout& layout)
        : family_(family)
        , r_(std::exchange(reply, {}), missingByte)
        , l_(layout)
        , h_(Public_Trace_Header[0])
    {
    }

protected:
    qint16 family_;
    RecordFields r_;
    const Layout& l_;
    TraceHeader& h_;
    DecodeRun run_;
};

// A decode of the record taken out of reply into public header 0: body reads the record's
// fields into the header and names its steps on the run.
template<typename Body>
DecodeOutcome Run_Record_Decode(QByteArray& reply, RecordFields::MissingByte missingByte, Body&& body)
{
    const RecordFields record(std::exchange(reply, {}), missingByte);
    DecodeRun run;
    return run([&] { body(record, Public_Trace_Header[0], run); });
}
