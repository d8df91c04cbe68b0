#pragma once

#include "BrevikFixture.h"

#include <Clock.h>
#include <EditorInstrument.h>
#include <SimConfig.h>
#include <SimEngine.h>
#include <functional>
#include <memory>
#include <vector>

// A cable with one frequency and loss for all three points, as the instrument holds it.
sim::SimCable simCable(const char* name, quint32 velocity, quint32 frequency, quint32 loss);
// "Cable 1" to "Cable n" at 1000 MHz.
std::vector<sim::SimCable> numberedCables(int count);

// The cable editor against the in-process instrument on virtual time.
class BrevikTransfer : public BrevikFrame
{
protected:
    void SetUp() override;

    void startInstrument(const char* model, const char* firmware, std::vector<sim::SimCable> cables = {},
        const std::function<void(sim::SimConfig&)>& change = {});
    int commandsReceived(quint8 command) const { return int(instrument.received(command).size()); }
    // The bytes of the one cable-list upload the instrument received.
    QByteArray uploadedList() const;
    void fillRow(int row, const QStringList& cells);
    // The active list in layout, with the family a new list of that layout leaves for the upload.
    void buildList(brevik::ListLayout layout);
    QString cell(int row, int col) const { return active()->sheet().cells().textMatrix(row, col); }
    QString lastMessage() const { return editortests::lastMessage(user); }
    bool shown(const QString& text) const { return editortests::shown(user, text); }

    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    editortests::InProcessInstrument instrument;
    std::shared_ptr<sim::SimEngine> engine;
};
