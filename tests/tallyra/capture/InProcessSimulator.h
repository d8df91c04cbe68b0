#pragma once

#include <QDir>
#include <QJsonObject>

#include <Clock.h>
#include <SerialPort.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <memory>
#include <optional>

// The simulator's engine in the test's own process behind every COM port, on virtual time: the
// same configuration as the simulator program's, for the end-to-end tests whose point is not
// the real line. The clock is current while the object lives.
class InProcessSimulator
{
public:
    // Writes config into folder, as the program would read it, and starts the engine on it.
    void start(const QJsonObject& config, const QDir& folder);
    // The COM ports are the system's again.
    void stop();

private:
    timing::VirtualClock clock_;
    timing::ScopedClock scopedClock_ {clock_};
    std::shared_ptr<sim::SimEngine> engine_;
    std::optional<sim::SimulatedPortFactory> ports_;
    std::optional<serial::ScopedPortFactory> factory_;
};
