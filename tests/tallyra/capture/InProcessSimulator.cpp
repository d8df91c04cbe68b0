/*
 * Reads the configuration back from the file it has just written, builds the engine on it and puts
 * the engine's ports in place of the system's.
 */
#include "InProcessSimulator.h"

#include "SimulatorProgram.h"

#include <gtest/gtest.h>

void InProcessSimulator::start(const QJsonObject& config, const QDir& folder)
{
    const QString path = Write_Simulator_Config(config, folder);
    ASSERT_FALSE(path.isEmpty());
    const sim::ConfigLoad load = sim::loadSimConfig(path);
    ASSERT_TRUE(load.config) << load.error.toStdString();
    engine_ = std::make_shared<sim::SimEngine>(*load.config);
    ASSERT_TRUE(engine_->transcript().openFile(load.config->transcriptPath))
        << load.config->transcriptPath.toStdString();
    ports_.emplace(engine_);
    factory_.emplace(ports_->factory());
}

void InProcessSimulator::stop()
{
    // Reverse order of start: the scoped factory goes before the ports that made it.
    factory_.reset();
    ports_.reset();
    engine_.reset();
}
