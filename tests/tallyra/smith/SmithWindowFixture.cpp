/*
 * Prepares the global state that Smith windows depend on and gives the tests their ways of opening
 * them. Data starts in element 0 of the public store, is copied into a window's own store, and is
 * drawn from there. openSmith does this by hand, while convertFromMenu goes through the real menu
 * command. Pool slots count from 1, and a window's Tag holds its slot, which is how its document
 * state is found.
 */
#include "SmithWindowFixture.h"

#include <QTest>

#include <RequestValues.h>
#include <SmithGlobals.h>
#include <SmithWindowFactory.h>
#include <ToolsHelpWindowCommands.h>
#include <TraceStore.h>

void SmithWindowTest::SetUp()
{
    GraphWindowTest::SetUp();
    App_Main::RegisterSmithWindow();
    // These flags are globals that tests change, so they are zeroed before a test starts.
    Smith_Drag_Over_Flag = 0;
    Smith_From_Conversion = 0;
    Fresh_Trace_Flag = 0;
    Redraw_Reset_Flag = 0;
}

void SmithWindowTest::TearDown()
{
    // The hook is global too; it is emptied so that it does not outlast this fixture.
    toolscommands::mnuToolsSmith_Convert = {};
    GraphWindowTest::TearDown();
}

void SmithWindowTest::loadSweep(
    qint16 mode, int n, const std::function<double(int)>& value, const std::function<double(int)>& phase)
{
    TraceHeader& header = Public_Trace_Header[0];
    // Drops whatever an earlier sweep or test left, so callers must set extra header fields after
    // this call.
    header = TraceHeader {};
    header.MeasMode = mode;
    header.TraceCount = 1;
    header.NumPoints = static_cast<qint16>(n);
    header.StartFrequency = 1000;
    // The last point lies n - 1 steps up: 101 points end at 1500 MHz.
    header.StopFrequency = 1000 + 5.0 * (n - 1);
    header.FrequencySpan = header.StopFrequency - header.StartFrequency;
    header.XUnit = QStringLiteral("MHz");
    header.FreqUnit = QStringLiteral("MHz");
    header.MainTitle = QStringLiteral("Feeder VSWR sweep");
    header.SubTitle = QStringLiteral("Site A");
    // Runs through the whole array and zeroes the points from n on, so a shorter sweep keeps no
    // tail of a longer one. The callbacks are asked only for points below n.
    for (int i = 0; i < TracePoints; ++i) {
        const auto p = static_cast<std::size_t>(i);
        Public_Trace_Freq[0][p] = i < n ? 1000 + 5.0 * i : 0;
        Public_Trace_Mag[0][p] = i < n ? value(i) : 0;
        Public_Trace_Phase[0][p] = i < n ? phase(i) : 0;
    }
}

frmNewPESmith* SmithWindowTest::openSmith()
{
    const qint16 slot = App_Main::AllocateWindowSlot_NewPESmith();
    auto* window = qobject_cast<frmNewPESmith*>(App_Main::Pool(WindowKind::NewPESmith).Forms(slot));
    if (!window)
        return nullptr;
    // Must come before smithStateOf, which finds the state through the Tag.
    window->Tag = QString::number(slot);
    window->setWindowTitle(QStringLiteral("smith.dat"));
    smithStateOf(window).Modified = 0;
    // Header and data both have to be in the window's store before the draw.
    window->Copy_Trace_Header_From_Public(0, 0);
    window->Copy_Trace_Data_From_Public(0, 0);
    window->Display_Graph_Now(0);
    main_->showChild(window);
    return window;
}

frmNewPESmith* SmithWindowTest::openSmithOf(
    int n, const std::function<double(int)>& rho, const std::function<double(int)>& phase)
{
    loadSweep(3, n, rho, phase);
    return openSmith();
}

frmNewPESmith* SmithWindowTest::convertFromMenu()
{
    const int before = smithWindowsOpen();
    choose(*main_, {main_->menus().mnuTools}, main_->menus().mnuToolsSmith);
    // Waits for the count to grow, because an already open Smith window would otherwise pass for
    // the new one.
    if (!testsupport::waitFor([this, before] { return smithWindowsOpen() > before; }))
        return nullptr;
    return qobject_cast<frmNewPESmith*>(main_->ActiveForm());
}

// Writes into the window's store without redrawing; callers call Display_Graph_Now afterwards.
void SmithWindowTest::addOverlay(frmNewPESmith* window, int n, const std::function<double(int)>& rho)
{
    GraphTraceStore& store = window->traces();
    // With one trace the overlay goes to slot 1 and the count becomes 2. Once the slots are full,
    // the last one is overwritten and the count stays the same.
    const int slot = std::clamp<int>(store.Local_Trace_Header[0].TraceCount, 1, TraceSlots - 1);
    const auto k = static_cast<std::size_t>(slot);
    store.Local_Trace_Header[k] = store.Local_Trace_Header[0];
    store.Local_Trace_Header[k].NumPoints = static_cast<qint16>(n);
    for (int i = 0; i < n; ++i) {
        store.Local_Trace_Freq[k][static_cast<std::size_t>(i)] = 1000 + 5.0 * i;
        store.Local_Trace_Mag[k][static_cast<std::size_t>(i)] = rho(i);
        store.Local_Trace_Phase[k][static_cast<std::size_t>(i)] = 150 - 3.0 * i;
    }
    store.Local_Trace_Header[0].TraceCount = static_cast<qint16>(slot + 1);
}

DocState& SmithWindowTest::smithStateOf(const frmNewPESmith* window)
{
    // Needs a window whose Tag is already a valid slot, since the result is dereferenced
    // unchecked.
    return *App_Main::Pool(WindowKind::NewPESmith).States(window->Tag.toInt());
}

int SmithWindowTest::smithWindowsOpen() const
{
    WindowPool& pool = App_Main::Pool(WindowKind::NewPESmith);
    int open = 0;
    for (int slot = 1; slot <= pool.count(); ++slot) {
        // A slot counts only if it is taken and also holds a form.
        if (pool.States(slot)->Free == 0 && pool.existingForm(slot))
            ++open;
    }
    return open;
}
