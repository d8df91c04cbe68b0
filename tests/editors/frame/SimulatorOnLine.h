#pragma once

#include "EditorInstrument.h"

#include <QJsonObject>
#include <QString>

#include <Clock.h>
#include <PtySimulator.h>
#include <optional>

namespace editortests {

// Where a cell's instrument answers: the simulator program over a pseudo-terminal on real time,
// for a cell whose point is the line itself (a record cut, a pause), or its engine in-process on
// virtual time, for one whose point is what is asked, the ending or what the instrument stored.
enum class Line
{
    PseudoTerminal,
    Virtual,
};

// One configuration, as the simulator program reads it, on either line; on the virtual one the
// clock is the virtual one while the object lives.
class SimulatorOnLine
{
public:
    explicit SimulatorOnLine(Line line);

    // Writes the configuration to configPath and starts the instrument on it; false, with the
    // complaint in error(), when it could not.
    bool start(const QString& program, const QString& configPath, const QJsonObject& config);
    QString error() const;

private:
    Line line_;
    testsupport::PtySimulator pty_;
    std::optional<timing::VirtualClock> clock_;
    std::optional<timing::ScopedClock> scopedClock_;
    InProcessInstrument inProcess_;
    QString error_;
};

} // namespace editortests
