#pragma once

#include <QString>

// How a decode ended: done, or failed at a named step for a reason. Fields written before a
// failure stay written; the caller decides what to deliver.
struct DecodeOutcome
{
    bool done = true;
    QString step;
    QString reason;

    static DecodeOutcome success() { return {}; }
    static DecodeOutcome failure(QString step, QString reason)
    {
        return {false, std::move(step), std::move(reason)};
    }

    explicit operator bool() const { return done; }
};
