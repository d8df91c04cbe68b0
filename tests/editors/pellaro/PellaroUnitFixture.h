#pragma once

#include "PellaroFixture.h"

#include <Clock.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <functional>
#include <optional>

namespace pellarotest {

// The block the unit would hold for the records: the editor's own encoder under the header word.
QByteArray unitBlock(const pellaro::SignalRecords& records, quint16 headerWord = 100);

} // namespace pellarotest

// Pellaro against the in-process instrument on virtual time.
class PellaroUnit : public PellaroFixture
{
protected:
    void startUnit(const char* model, const char* firmware, const QByteArray& block = {},
        const std::function<void(sim::SimConfig&)>& change = {});

    // Answers the upload options, which the upload asks modally: Overwrite, or Append with
    // Replace as given; or Esc.
    void chooseOverwrite() { answerOptions(false, true, false); }
    void chooseAppend(bool replace) { answerOptions(true, replace, false); }
    void cancelOptions() { answerOptions(false, true, true); }
    // Clicks the progress dialog's Abort as soon as it shows, the question answered Yes.
    void abortWhenProgressShows();

    // Every byte the editor wrote, in order.
    QByteArray written() const;
    // The command bytes the unit received, each as the transcript notes it ("45", "4E", ...).
    QStringList commands() const;
    bool shown(const QString& text) const;

    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    std::shared_ptr<sim::SimEngine> engine;
    std::optional<sim::SimulatedPortFactory> ports;
    std::optional<serial::ScopedPortFactory> factory;

private:
    void answerOptions(bool append, bool replace, bool escape);
};
