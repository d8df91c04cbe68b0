#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <SimEngine.h>
#include <SimulatedPort.h>
#include <UiService.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// What the list editors' transfer tests share: the instrument in-process, the simulator's
// transcript, and looks at what the user was shown.
namespace editortests {

// The in-process instrument behind the port interface, answering on the test's clock.
class InProcessInstrument
{
public:
    std::shared_ptr<sim::SimEngine> start(sim::SimConfig config);
    // Every command of the code the instrument received, in order.
    QList<QByteArray> received(quint8 command) const;
    // Every command the instrument received, in order.
    QList<QByteArray> received() const;
    // The COM ports are the system's again.
    void unplug() { factory_.reset(); }

private:
    std::shared_ptr<sim::SimEngine> engine_;
    std::optional<sim::SimulatedPortFactory> ports_;
    std::optional<serial::ScopedPortFactory> factory_;
};

// A fault on one occurrence of the command, the first skip let through.
sim::FaultRule faultOnce(quint8 command, sim::FaultKind kind, int bytes, int skip);

// What the PC sent, as the simulator's transcript file lists it.
QStringList sentCommands(const QString& transcriptPath);

// The text of the last message the user was shown, and whether any had the text.
QString lastMessage(const ui::ScriptedUi& user);
bool shown(const ui::ScriptedUi& user, const QString& text);
std::string allMessages(const ui::ScriptedUi& user);

} // namespace editortests
