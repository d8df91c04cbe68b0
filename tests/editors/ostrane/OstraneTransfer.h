/*
 * Connects the antenna editor to a simulated instrument in the same process and lets a test read
 * back what went over the line. A test calls startInstrument() first, then start(), then fills
 * antennas and triggers a transfer. The engine is shared between the port factory and the fixture,
 * so its transcript and uploads can still be read after the transfer. Time comes from a virtual
 * clock installed for the fixture's whole life.
 */
#pragma once

#include "OstraneFixture.h"

#include <Clock.h>
#include <MessageBox.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The antenna editor against the in-process instrument on virtual time.
class OstraneTransfer : public OstraneFrame
{
protected:
    void startInstrument(const QByteArray& model, const char* firmware,
        std::vector<sim::SimAntenna> antennas = {}, const std::function<void(sim::SimConfig&)>& change = {})
    {
        // Within this function the name hides the fixture's own config member, the settings
        // folder.
        sim::SimConfig config;
        // Pads short model names with spaces to seven characters: "R984H" gets two. A longer name
        // would stay as it is, since leftJustified() does not cut by default.
        config.model = model.leftJustified(7, ' ');
        config.firmware = firmware;
        config.antennaStore.antennas = std::move(antennas);
        // Runs after the defaults are set and before the engine takes the configuration, so a test
        // can override any of them.
        if (change)
            change(config);
        engine = std::make_shared<sim::SimEngine>(std::move(config));
        ports.emplace(engine);
        factory.emplace(ports->factory());
    }

    // The document's antenna n: name and points of MHz and dB.
    void setAntenna(int n, const QString& name, const std::vector<std::pair<double, double>>& points)
    {
        // active() must already return a document, so start() comes first.
        ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[size_t(n)];
        entry.Name = name;
        for (size_t i = 0; i < points.size(); ++i) {
            // Shifted by one, because the entry's points start at index 1: points[0] lands in
            // Frequency[1]. Elements beyond the given points keep their values.
            entry.Frequency[i + 1] = points[i].first;
            entry.Factor[i + 1] = points[i].second;
        }
    }

    // The commands of one kind the instrument received, in order.
    QList<QByteArray> received(quint8 command) const
    {
        QList<QByteArray> commands;
        for (const auto& entry : engine->transcript().entries()) {
            if (entry.direction == sim::Transcript::Direction::FromPc
                && entry.bytes.startsWith(char(command)))
                commands << entry.bytes;
        }
        return commands;
    }

    // Uploads one antenna of one point to a one-slot instrument.
    void uploadOnePoint(const char* model, const char* firmware, double frequencyMHz, double factorDb)
    {
        startInstrument(
            model, firmware, {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 1; });
        start();
        setAntenna(1, QStringLiteral("Dipole"), {{frequencyMHz, factorDb}});
        // Queued before the menu is triggered, because the question comes up while the upload
        // runs.
        user.queueAnswer(ui::vbOK);
        triggerMenu("mnuToolsUpload");
    }

    QList<QByteArray> uploadedRecords() const
    {
        // Taken from the engine's list of uploads, whereas received() filters the raw transcript
        // by direction and first byte.
        QList<QByteArray> records;
        for (const auto& upload : engine->uploads()) {
            if (upload.command == 0x52)
                records << upload.bytes;
        }
        return records;
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const ui::ShownMessage& message : user.messages())
            texts << message.text;
        return texts;
    }

    // The order of these members matters: scopedClock refers to virtualClock, so it must be built
    // after it and destroyed before it.
    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    std::shared_ptr<sim::SimEngine> engine;
    std::optional<sim::SimulatedPortFactory> ports;
    std::optional<serial::ScopedPortFactory> factory;
};
