#pragma once

#include "SimulatorProgram.h"

#include <QPointer>
#include <QTemporaryDir>

#include <TestSupport.h>
#include <UiService.h>
#include <frmMain.h>
#include <gtest/gtest.h>

// The main window on real time with a scripted user, against the simulator program: a test's
// SetUp connects the commands it drives and shows the window; its files go to folder.
class EndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Connects the stored and current capture commands and shows the window, for a SetUp that
    // drives captures only.
    void showForCaptures();

    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
    QTemporaryDir folder;
    SimulatorProgram simulator;
    QPointer<frmMain> main;
};
