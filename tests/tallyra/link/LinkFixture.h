/*
 * Connects the real serial code to a simulated instrument through a port factory and lets tests
 * inspect what was sent. SetUp starts a default instrument; a test may start another with its own
 * configuration, then opens the port. The link keeps its state in globals, so starting and tearing
 * down reset part of it.
 */
#pragma once

#include "CaptureState.h"
#include "Clock.h"
#include "Identification.h"
#include "PortTransport.h"
#include "ProgramSettings.h"
#include "SerialPort.h"
#include "SimEngine.h"
#include "SimulatedPort.h"
#include "TestSupport.h"
#include "TraceStore.h"
#include "UiService.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The link against the in-process simulator on virtual time, with a scripted user.
class LinkFixture : public ::testing::Test
{
protected:
    static sim::SimConfig defaultConfig()
    {
        sim::SimConfig config;
        config.family = 25;
        config.model = "MX210  ";
        config.firmware = "2.31";
        config.serial = 1234;
        return config;
    }

    void SetUp() override { startInstrument(defaultConfig()); }

    void TearDown() override
    {
        // The port and its handle are globals that outlive the fixture, so they must not stay
        // bound to a simulator about to be destroyed.
        Comm_Control.close();
        Comm_Handle = nullptr;
    }

    void startInstrument(sim::SimConfig config)
    {
        // Closes the port before the engine and ports behind it are replaced. Open it again
        // afterwards.
        Comm_Control.close();
        engine = std::make_shared<sim::SimEngine>(std::move(config));
        ports.emplace(engine);
        factory.emplace(ports->factory());
        Comm_Port = 1;
        Capture_State = CAPTURE_BUSY;
        Identify_Retry_Stage = 2.0;
        Public_Trace_Header[0] = TraceHeader {};
    }

    // A failed ASSERT leaves only this helper; the calling test runs on.
    void openPort() { ASSERT_EQ(SerialComm::Open_Port(Comm_Control, 1, 9600, -1), LINK_OK); }

    const sim::SimulatedPort::EventLog& events() const { return ports->events(); }

    // Every byte written to the instrument, in order.
    QByteArray written()
    {
        QByteArray bytes;
        for (const auto& event : events()) {
            if (event.kind == sim::SimulatedPort::EventKind::Write) {
                bytes += event.bytes;
            }
        }
        return bytes;
    }

    // The transcript entries the PC sent whose command byte is the given one.
    int commandsReceived(quint8 command)
    {
        int count = 0;
        for (const auto& entry : engine->transcript().entries()) {
            if (entry.direction == sim::Transcript::Direction::FromPc && !entry.bytes.isEmpty()
                && quint8(entry.bytes[0]) == command) {
                ++count;
            }
        }
        return count;
    }

    // Order matters: members are destroyed in reverse, so the factory goes before the ports and
    // the scoped clock before the clock it refers to.
    testsupport::ScopedConfigHome configHome;
    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    ui::ScriptedUi user;
    std::shared_ptr<sim::SimEngine> engine;
    std::optional<sim::SimulatedPortFactory> ports;
    std::optional<serial::ScopedPortFactory> factory;
};
