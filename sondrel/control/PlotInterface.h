#pragma once

#include <QtGlobal>

#include <span>

namespace sondrel {

// The control's dispatch interface: each member under the name hosts call it by, its fixed
// dispatch id, and the property or method of Plot that answers it.
struct PlotMember
{
    const char* name;
    quint32 dispid;
    const char* qtName;
    bool property;
};

std::span<const PlotMember> plotInterface();

// The Plot member answering a name of the interface; nullptr for a name it does not have.
const PlotMember* findPlotMember(const char* name);

} // namespace sondrel
