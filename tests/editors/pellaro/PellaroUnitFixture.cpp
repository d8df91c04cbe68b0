/*
 * Puts a simulated instrument behind the editor's serial port and reads back what passed between
 * them. startUnit() builds the engine, a port factory on that engine and the scope that installs
 * the factory, in that order. The helpers for dialogs are timers owned by the main window, so
 * start() must have run, and they must be armed before the upload is triggered. Afterwards
 * written() reads the port's events, and commands() the engine's transcript.
 */
#include "PellaroUnitFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <HexBytes.h>
#include <MessageBox.h>
#include <SignalBlock.h>
#include <frmInProgress.h>
#include <frmUploadOptns.h>

namespace pellarotest {

QByteArray unitBlock(const pellaro::SignalRecords& records, quint16 headerWord)
{
    return pellaro::signalblock::encodeBlock(tableOf(records), headerWord).bytes;
}

} // namespace pellarotest

void PellaroUnit::startUnit(const char* model, const char* firmware, const QByteArray& block,
    const std::function<void(sim::SimConfig&)>& change)
{
    sim::SimConfig config;
    // The model fills seven characters: "R470H" gets two trailing spaces.
    config.model = QByteArray(model).leftJustified(7, ' ');
    config.firmware = firmware;
    if (!block.isEmpty())
        config.signalStandards = block;
    // The caller's change runs last, so it can override the model, firmware and block set above.
    if (change)
        change(config);
    engine = std::make_shared<sim::SimEngine>(std::move(config));
    ports.emplace(engine);
    factory.emplace(ports->factory());
}

void PellaroUnit::answerOptions(bool append, bool replace, bool escape)
{
    auto* watch = new QTimer(main.get());
    QObject::connect(watch, &QTimer::timeout, watch, [watch, append, replace, escape] {
        auto* options = qobject_cast<pellaro::frmUploadOptns*>(QApplication::activeModalWidget());
        if (!options)
            return;
        // Stopping comes before the clicks, so that one dialog is answered once.
        watch->deleteLater();
        if (escape) {
            QTest::keyClick(options, Qt::Key_Escape);
            return;
        }
        if (append)
            QTest::mouseClick(&options->optnAppend(), Qt::LeftButton);
        // A click toggles the box, so it is clicked just when its state differs from the one
        // wanted.
        if (options->chkReplace().isChecked() != replace)
            QTest::mouseClick(&options->chkReplace(), Qt::LeftButton);
        QTest::mouseClick(&options->bttnUpload(), Qt::LeftButton);
    });
    watch->start(0);
}

void PellaroUnit::abortWhenProgressShows()
{
    auto* watch = new QTimer(main.get());
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch] {
        frmInProgress& progress = main->InProgress();
        if (!progress.isVisible())
            return;
        watch->deleteLater();
        // The answer is queued first because the question comes up while the click is being
        // handled.
        user.queueAnswer(ui::vbYes);
        QTest::mouseClick(progress.findChild<QPushButton*>("CmdAbort"), Qt::LeftButton);
    });
    watch->start(0);
}

QByteArray PellaroUnit::written() const
{
    QByteArray bytes;
    for (const sim::SimulatedPort::Event& event : ports->events())
        if (event.kind == sim::SimulatedPort::EventKind::Write)
            bytes += event.bytes;
    return bytes;
}

QStringList PellaroUnit::commands() const
{
    QStringList sent;
    // The first byte of an entry is its command; the rest is left out.
    for (const auto& entry : engine->transcript().entries())
        if (entry.direction == sim::Transcript::Direction::FromPc && !entry.bytes.isEmpty())
            sent << sim::hexText(entry.bytes.left(1));
    return sent;
}

bool PellaroUnit::shown(const QString& text) const
{
    return std::any_of(user.messages().begin(), user.messages().end(),
        [&text](const ui::ShownMessage& message) { return message.text == text; });
}
