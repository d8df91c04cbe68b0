/*
 * Captures a spectrum from a simulated analyser, saves it to a file and opens that file again,
 * comparing the range line of the plot information before and after. Each step acts on the active
 * window, so the order of capture, save and open decides which graph is read. The run is repeated
 * under two locales.
 */
#include "../shell/ShellFixture.h"
#include "CaptureWindowFixture.h"
#include "PlotInformationLines.h"
#include "SimulatorProgram.h"
#include "StoredUiDriver.h"

#include <QTemporaryDir>

#include <MainMenus.h>
#include <PrintCommands.h>
#include <RegionalNumbers.h>
#include <SimConfig.h>
#include <frmNewPEGraph.h>
#include <frmTip.h>

namespace {

// The spectrum on the simulated analyser's screen, captured with F2 into a graph window under
// the case's locale.
class SpectrumPlotInformationUnit : public CurrentPlotTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        CurrentPlotTest::SetUp();
        printcommands::Connect_Print_Commands(*main);
        sim::ConfigLoad load = sim::loadSimConfig(Simulator_Sample_Path(QStringLiteral("family23.json")));
        // Asserted, not expected, because the lines below dereference the loaded configuration.
        ASSERT_TRUE(load.config) << load.error.toStdString();
        // The analyser's screen shows its second stored trace, the spectrum.
        ASSERT_EQ(load.config->traces.size(), 2);
        load.config->currentTrace = 2;
        startInstrument(*load.config);
    }

    QString rangeLine() { return plotInformationRanges(*main).value(0); }

    // Null when no window is active or the active one is of another kind, which is why callers
    // check it.
    frmNewPEGraph* activeGraph() const { return qobject_cast<frmNewPEGraph*>(main->ActiveForm()); }

    // A member, so the locale is in force before SetUp runs and until the test object is
    // destroyed.
    regionalnumbers::LocaleScope locale_ {GetParam()};
    QTemporaryDir folder_;
};

TEST_P(SpectrumPlotInformationUnit, IsTheTracesFrequencyUnitCapturedAndReadBack)
{
    pressF2();
    frmNewPEGraph* captured = activeGraph();
    ASSERT_NE(captured, nullptr) << "no graph window for the spectrum";
    ASSERT_EQ(captured->traces().Local_Trace_Header[0].MeasMode, 9);
    const QString shown = rangeLine();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(" MHz"))) << shown.toStdString();

    // Saved as a .dat file and opened again, the range keeps its unit.
    const QString path = folder_.filePath(QStringLiteral("sector.dat"));
    // Registered before the save is chosen, so that the tip is answered when it appears.
    storedui::whenShown<frmTip>([](frmTip& tip) { storedui::click(tip.cmdOK); });
    user.queueFiles({path});
    choose(*main, {main->menus().mnuFile}, main->menus().mnuFileSaveAs);
    ASSERT_TRUE(QFileInfo::exists(path));
    user.queueFiles({path});
    choose(*main, {main->menus().mnuFile}, main->menus().mnuFileOpen);
    frmNewPEGraph* reopened = activeGraph();
    ASSERT_NE(reopened, nullptr);
    // If opening failed, the captured graph could still be active and the comparisons below would
    // pass against itself.
    ASSERT_NE(reopened, captured) << "the file did not open";
    EXPECT_EQ(reopened->traces().Local_Trace_Header[0].FreqUnit.text().trimmed(), QStringLiteral("MHz"));
    EXPECT_EQ(rangeLine(), shown);
}

INSTANTIATE_TEST_SUITE_P(Locales, SpectrumPlotInformationUnit, testing::Values("C", "de_DE"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
