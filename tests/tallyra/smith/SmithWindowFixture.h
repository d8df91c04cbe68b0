#pragma once

#include "../graph/GraphWindowFixture.h"

#include <frmNewPESmith.h>
#include <functional>

// The main window with Smith windows opened the way their creators open them.
class SmithWindowTest : public GraphWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Public element 0 as a sweep of n points from 1000 MHz in steps of 5 MHz, values and
    // phases by point.
    static void loadSweep(
        qint16 mode, int n, const std::function<double(int)>& value,
        const std::function<double(int)>& phase = [](int) { return 0.0; });
    // A Smith window of public element 0, as a Smith file opens (unmodified).
    frmNewPESmith* openSmith();
    // A Smith trace of reflection magnitudes, opened.
    frmNewPESmith* openSmithOf(
        int n, const std::function<double(int)>& rho,
        const std::function<double(int)>& phase = [](int) { return 0.0; });
    // Tools > Convert to Smith Chart, chosen from the menu; the new window or nullptr.
    frmNewPESmith* convertFromMenu();
    // An overlay of n points of reflection magnitudes in the next free slot.
    static void addOverlay(frmNewPESmith* window, int n, const std::function<double(int)>& rho);

    DocState& smithStateOf(const frmNewPESmith* window);
    static TraceHeader& own(frmNewPESmith* window) { return window->traces().Local_Trace_Header[0]; }
    static chart::SmithChartModel& chartOf(frmNewPESmith* window) { return window->Pesmith->model(); }
    int smithWindowsOpen() const;
};
