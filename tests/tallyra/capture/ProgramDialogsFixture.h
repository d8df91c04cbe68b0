#pragma once

#include "../graph/ScopedPlotHostWindows.h"
#include "StoredCaptureFixture.h"

#include <QList>

#include <PrivateSessionBus.h>
#include <ShownFileDialog.h>
#include <functional>
#include <optional>

// The main program with the windows and commands its file and folder dialogs come from, as it
// starts, against the in-process instrument whose stored plots make the windows.
class ProgramDialogsTest : public StoredCaptureTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The graph window of a captured return-loss trace, active.
    void openGraphWindow();
    // The trace-view window of a captured GSM trace, active.
    void openControlWindow();
    // The power meter's reading window, showing a captured reading, over a graph window.
    void openPowerMeterWindow();
    // An instrument with a stored plot, for a capture to .dat files.
    void readyToCapture();
    // The trace database server, on a bus of the test's own, for the database commands.
    void startDatabaseServer();
    // The file and folder dialogs the command shows, each cancelled.
    QList<testsupport::ShownFileDialog> dialogsOf(const std::function<void()>& command);

    std::optional<ScopedPlotHostWindows> hosts_;
    std::optional<testsupport::PrivateSessionBus> bus_;

private:
    // A current folder of the test's own, apart from the program's folder, so that a dialog that
    // stays where it was left cannot pass for one sent to the program's folder.
    QTemporaryDir currentFolder_;
    QString previousCurrent_;
};
