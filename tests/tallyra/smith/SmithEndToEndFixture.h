#pragma once

#include "../capture/EndToEndFixture.h"

#include <CurrentPlotCommands.h>
#include <SmithWindowFactory.h>
#include <ToolsHelpWindowCommands.h>

// A user captures the instrument's current sweep from the simulator program over a
// pseudo-terminal and converts it from the Tools menu.
class SmithWindowEndToEnd : public EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        App_Main::RegisterSmithWindow();
        KorvCapture::Connect_Current_Commands(*main);
        main->resize(1024, 760);
        main->show();
    }
    void TearDown() override
    {
        toolscommands::mnuToolsSmith_Convert = {};
        EndToEndTest::TearDown();
    }
};
