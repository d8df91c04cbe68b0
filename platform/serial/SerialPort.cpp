/*
 * Keeps one process-wide port factory, which makePort() consults on each call, so a change affects
 * only ports made later.
 */
#include "SerialPort.h"

#include "TermiosPort.h"

namespace serial {

namespace {

PortFactory& currentFactory()
{
    static PortFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<SerialPort> makePort()
{
    if (currentFactory()) {
        return currentFactory()();
    }
    return std::make_unique<TermiosPort>();
}

void setPortFactory(PortFactory factory)
{
    currentFactory() = std::move(factory);
}

ScopedPortFactory::ScopedPortFactory(PortFactory factory)
    : previous_(currentFactory())
{
    setPortFactory(std::move(factory));
}

// Scopes must end in the reverse order of their start, since each puts back the factory it found.
ScopedPortFactory::~ScopedPortFactory()
{
    setPortFactory(std::move(previous_));
}

} // namespace serial
