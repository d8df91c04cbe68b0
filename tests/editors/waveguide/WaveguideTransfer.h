/*
 * Joins the editor fixture to a simulated instrument in the same process, so uploads and queries
 * run without a port or real waiting. startInstrument() sets the engine through which tests see
 * what arrived; the cell helpers need start() to have run.
 */
#pragma once

#include "WaveguideFixture.h"

#include <Clock.h>
#include <EditorInstrument.h>
#include <SimConfig.h>
#include <SimEngine.h>
#include <functional>
#include <memory>
#include <vector>

// The waveguide editor against the in-process instrument on virtual time.
class WaveguideTransfer : public WaveguideFrame
{
protected:
    void startInstrument(const char* model, std::vector<sim::SimWaveguide> waveguides = {},
        const std::function<void(sim::SimConfig&)>& change = {})
    {
        sim::SimConfig config;
        // Model names are padded to seven characters, so "R460H" gets two blanks.
        config.model = QByteArray(model).leftJustified(7, ' ');
        config.waveguideList.waveguides = std::move(waveguides);
        if (change)
            change(config);
        engine = instrument.start(std::move(config));
    }

    QList<QByteArray> received(quint8 command) const { return instrument.received(command); }

    void fillRow(int row, const QStringList& texts)
    {
        for (int col = 0; col < texts.size(); ++col)
            cells().setTextMatrix(row, col + 1, texts[col]);
    }

    QString cell(int row, int col) const { return cells().textMatrix(row, col); }
    QString lastMessage() const { return editortests::lastMessage(user); }
    bool shown(const QString& text) const { return editortests::shown(user, text); }

    // Must stand before the scoped clock, which takes a reference to it.
    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    editortests::InProcessInstrument instrument;
    std::shared_ptr<sim::SimEngine> engine;
};
