/*
 * Starts a simulated instrument from one JSON configuration, either through pty_ or, on the
 * virtual line, by writing the file, loading it back and handing the result to inProcess_.
 */
#include "SimulatorOnLine.h"

#include <SimConfig.h>

namespace editortests {

SimulatorOnLine::SimulatorOnLine(Line line)
    : line_(line)
{
    if (line_ == Line::Virtual) {
        clock_.emplace();
        // Dereferences clock_, which must therefore be filled first; being the later member,
        // scopedClock_ is also destroyed before it.
        scopedClock_.emplace(*clock_);
    }
}

bool SimulatorOnLine::start(const QString& program, const QString& configPath, const QJsonObject& config)
{
    if (line_ == Line::PseudoTerminal)
        return pty_.start(program, configPath, config);
    if (!testsupport::writeSimulatorConfig(configPath, config, error_))
        return false;
    const sim::ConfigLoad load = sim::loadSimConfig(configPath);
    if (!load.config) {
        error_ = load.error;
        return false;
    }
    if (!inProcess_.start(*load.config)->transcript().openFile(load.config->transcriptPath)) {
        error_ = load.config->transcriptPath;
        return false;
    }
    return true;
}

QString SimulatorOnLine::error() const
{
    return line_ == Line::PseudoTerminal ? pty_.error() : error_;
}

} // namespace editortests
