/*
 * Runs a simulated instrument inside the test process and reads back what passed between it, the
 * program and the user. Starting it builds an engine, ports on that engine and a factory from
 * those ports; the received commands then come from the engine's transcript. The free functions
 * build a fault rule, read sent commands from a transcript file and search the scripted user's
 * messages.
 */
#include "EditorInstrument.h"

#include <QRegularExpression>

#include <TestSupport.h>
#include <algorithm>

namespace editortests {

std::shared_ptr<sim::SimEngine> InProcessInstrument::start(sim::SimConfig config)
{
    // The factory came from the old ports, so it is dropped before they are replaced.
    factory_.reset();
    engine_ = std::make_shared<sim::SimEngine>(std::move(config));
    ports_.emplace(engine_);
    factory_.emplace(ports_->factory());
    return engine_;
}

QList<QByteArray> InProcessInstrument::received(quint8 command) const
{
    QList<QByteArray> commands = received();
    // The command is the first byte, so an empty entry never matches.
    commands.removeIf([command](const QByteArray& bytes) { return !bytes.startsWith(char(command)); });
    return commands;
}

QList<QByteArray> InProcessInstrument::received() const
{
    QList<QByteArray> commands;
    for (const auto& entry : engine_->transcript().entries()) {
        if (entry.direction == sim::Transcript::Direction::FromPc)
            commands.append(entry.bytes);
    }
    return commands;
}

// The rule applies to one command only, after skip matching ones have passed: skip 2 hits the
// third.
sim::FaultRule faultOnce(quint8 command, sim::FaultKind kind, int bytes, int skip)
{
    return {.command = command,
        .trace = {},
        .skip = skip,
        .count = 1,
        .kind = kind,
        .bytes = bytes,
        .seed = 1,
        .delayMs = 0};
}

QStringList sentCommands(const QString& transcriptPath)
{
    QStringList sent;
    // Captures the text between "> " and the " @" with its number: "7 > AB @12 [" gives "AB".
    // Lines of another form are left out.
    const QRegularExpression fromPc(QStringLiteral("^\\d+ > (\\S.*) @\\d+ \\["));
    for (const QString& line : QString::fromUtf8(testsupport::fileBytes(transcriptPath)).split(u'\n')) {
        if (const auto match = fromPc.match(line); match.hasMatch())
            sent << match.captured(1);
    }
    return sent;
}

QString lastMessage(const ui::ScriptedUi& user)
{
    return user.messages().isEmpty() ? QString() : user.messages().last().text;
}

bool shown(const ui::ScriptedUi& user, const QString& text)
{
    // The whole text must be equal; a part of a message does not count.
    return std::any_of(user.messages().begin(), user.messages().end(),
        [&text](const ui::ShownMessage& message) { return message.text == text; });
}

std::string allMessages(const ui::ScriptedUi& user)
{
    QStringList texts;
    for (const auto& message : user.messages())
        texts << message.text;
    return testsupport::joined(texts);
}

} // namespace editortests
