#pragma once

#include "SimulatorProgram.h"

#include <QPointer>
#include <QTemporaryDir>

#include <TestSupport.h>
#include <UiService.h>
#include <frmMain.h>
#include <gtest/gtest.h>

// The main window with the test's windows state reset, made and ended as every end-to-end test
// has it.
QPointer<frmMain> Open_End_To_End_Main();
// Connects the stored and current capture commands and shows the window.
void Show_For_Captures(frmMain& main);
// Closes the capture's windows, the main window and the port.
void Close_End_To_End_Main(QPointer<frmMain>& main);

// The main window with a scripted user, against a simulator: a test's SetUp connects the
// commands it drives and shows the window; its files go to folder.
template<typename Simulator> class EndToEndOn : public ::testing::Test
{
protected:
    void SetUp() override { main = Open_End_To_End_Main(); }
    void TearDown() override
    {
        Close_End_To_End_Main(main);
        simulator.stop();
    }
    // Connects the stored and current capture commands and shows the window, for a SetUp that
    // drives captures only.
    void showForCaptures() { Show_For_Captures(*main); }

    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
    QTemporaryDir folder;
    Simulator simulator;
    QPointer<frmMain> main;
};

// On real time, the simulator program over a pseudo-terminal: the real port code end to end.
using EndToEndTest = EndToEndOn<SimulatorProgram>;
