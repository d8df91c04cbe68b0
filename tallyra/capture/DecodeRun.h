#pragma once

#include "DecodeOutcome.h"
#include "RecordFields.h"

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
