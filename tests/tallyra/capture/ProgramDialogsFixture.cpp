/*
 * Brings the main program to the states in which its file and folder dialogs can be opened. The
 * openers share one path: start the instrument with stored traces, select the days, capture to the
 * screen, then wait until the window a command needs is there. The database server is separate and
 * started only by tests that call for it.
 */
#include "ProgramDialogsFixture.h"

#include <QDir>

#include <BusNames.h>
#include <DatabaseCommands.h>
#include <DatabaseServer.h>
#include <PrintCommands.h>
#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <frmPowerMeter.h>

void ProgramDialogsTest::SetUp()
{
    // The folder is switched before the base SetUp, so the program comes up with it as current,
    // and TearDown restores the old one last.
    previousCurrent_ = QDir::currentPath();
    ASSERT_TRUE(currentFolder_.isValid());
    QDir::setCurrent(currentFolder_.path());
    StoredCaptureTest::SetUp();
    hosts_.emplace();
    printcommands::Connect_Print_Commands(*main);
    Database::Connect_Database_Commands(*main);
    // The user has seen the file-version note before Save.
    programsettings::saveSettingInt(keys::UseLatestver, 1);
}

void ProgramDialogsTest::TearDown()
{
    // The collection is forgotten while the test's bus still exists; without a started server
    // there is no bus and nothing to forget.
    if (bus_)
        Database::Forget_Collection();
    StoredCaptureTest::TearDown();
    QDir::setCurrent(previousCurrent_);
}

void ProgramDialogsTest::openGraphWindow()
{
    startInstrument(stored(23, "3.20", {returnLoss("Feeder A")}));
    selectDays();
    captureToScreen();
    ASSERT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    // An open window need not be active yet, and commands work on the active one, so the wait lets
    // the event loop catch up.
    ASSERT_TRUE(testsupport::waitFor([this] { return main->ActiveForm() != nullptr; }));
}

void ProgramDialogsTest::openControlWindow()
{
    startInstrument(stored(23, "3.20", {controlKind(145, "Cell GSM")}));
    selectDays();
    captureToScreen();
    ASSERT_EQ(openWindows(WindowKind::GSMGraph).size(), 1);
    ASSERT_TRUE(testsupport::waitFor([this] { return main->ActiveForm() != nullptr; }));
}

void ProgramDialogsTest::openPowerMeterWindow()
{
    // The reading window takes a power-meter trace that answers only the request after its report.
    sim::SimConfig config = stored(23, "3.20", {returnLoss("Feeder A"), powerMeter("Feeder PM")});
    config.faults = {fault(0x21, 2, sim::FaultKind::Silence, 0, 1), fault(0x11, 2, sim::FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();
    ASSERT_TRUE(testsupport::waitFor([] { return ::PowerMeterWindow().isVisible(); }));
}

void ProgramDialogsTest::readyToCapture()
{
    startInstrument(stored(23, "3.20", {returnLoss("Feeder A")}));
    selectDays();
}

void ProgramDialogsTest::startDatabaseServer()
{
    // SetServer is handed this bus's connection, so the bus must be up and checked first.
    bus_.emplace();
    ASSERT_TRUE(bus_->isConnected());
    bus_->endOwnerAtEnd(harnel::bus::ServiceName);
    Database::SetServer(bus_->connection(), QStringLiteral(HARNEL_PROGRAM));
}

QList<testsupport::ShownFileDialog> ProgramDialogsTest::dialogsOf(const std::function<void()>& command)
{
    return testsupport::fileDialogsShownBy(user, command);
}
