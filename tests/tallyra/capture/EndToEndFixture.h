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

    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
    QTemporaryDir folder;
    SimulatorProgram simulator;
    QPointer<frmMain> main;
};
