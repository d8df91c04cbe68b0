#pragma once

#include "SimConfig.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace sim {

// Counts the occurrences of each faulted command and says which fault hits a reply.
class FaultPlan
{
public:
    explicit FaultPlan(std::vector<FaultRule> rules);

    // The first reply rule that hits this occurrence of the command; every matching rule counts it.
    std::optional<FaultRule> faultFor(quint8 command, std::optional<int> trace);
    // Where the PC pauses inside the command that begins with this byte: after that many bytes.
    std::optional<int> pauseFor(quint8 command);

private:
    std::optional<FaultRule> firstHit(quint8 command, std::optional<int> trace, bool pauses);

    std::vector<FaultRule> rules_;
    std::vector<int> seen_;
};

// The reply as the fault leaves it (for every kind but Cut, whose silence the engine keeps, and
// Late and Slow, whose timing the engine gives).
QByteArray applyFault(const FaultRule& rule, const QByteArray& reply);

} // namespace sim
