#include "../shell/ShellFixture.h"
#include "StoredCaptureFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DatReader.h>
#include <MainMenus.h>
#include <PlotPropsCommands.h>
#include <ProgramSettings.h>
#include <TraceStore.h>
#include <frmGraphProp.h>
#include <frmNewPEGraph.h>
#include <frmTip.h>

namespace {

// What a graph window shows of its trace's kind: its title and how its y axis is scaled.
struct Shown
{
    QString title;
    int scaleMode = 0;
    double minY = 0;
    double maxY = 0;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << '"' << shown.title.toStdString() << "\" mode " << shown.scaleMode << " from " << shown.minY
         << " to " << shown.maxY;
}

Shown shownBy(frmNewPEGraph* window)
{
    const auto& model = window->Pegraph->model();
    return {model.get(chart::MainTitle).toString(), model.get(chart::YScaleMode).toInt(),
        model.get(chart::ManualMinY).toDouble(), model.get(chart::ManualMaxY).toDouble()};
}

// The way a trace is next drawn after the capture.
enum class NextDrawing
{
    PlotPropertiesOk, // Plot Properties on the spectrum, answered OK
    OpenDatFile, // File > Open of a .dat file the capture has nothing to do with
    SaveAndReopen, // the spectrum saved as a .dat file, then opened again
};

// A family-23 instrument stores return loss, a spectrum and an E1 test, whose kind 112 is a
// cable-and-antenna kind only in other families: captured with manual scales, every graph
// drawn after it keeps its own title and scale.
class CaptureKindStaysWithItsTrace : public StoredCaptureTest,
                                     public ::testing::WithParamInterface<NextDrawing>
{
protected:
    void SetUp() override
    {
        StoredCaptureTest::SetUp();
        plotpropscommands::Connect_PlotProps_Commands(*main);
        Default_Scaling = 1;
    }

    void TearDown() override
    {
        Default_Scaling = 0;
        StoredCaptureTest::TearDown();
    }

    frmNewPEGraph* activeGraph() const { return qobject_cast<frmNewPEGraph*>(main->ActiveForm()); }

    void activate(frmNewPEGraph* window)
    {
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        ASSERT_EQ(activeGraph(), window);
    }

    // Opens the file with File > Open; the window it opened in.
    frmNewPEGraph* open(const QString& path)
    {
        user.queueFiles({path});
        choose(*main, {main->menus().mnuFile}, main->menus().mnuFileOpen);
        return activeGraph();
    }

    // What a window opened on the file shows, from the file's own first trace.
    static Shown storedIn(const QString& path)
    {
        EXPECT_EQ(File_IO::Read_Dat_File(path), 1) << path.toStdString();
        const TraceHeader& header = Public_Trace_Header[0];
        EXPECT_EQ(header.YStyle, 0) << "the file's trace is scaled by hand";
        return {header.MainTitle.trimmed(), chart::ScaleFixedLimits, header.ScaleMin, header.ScaleMax};
    }
};

TEST_P(CaptureKindStaysWithItsTrace, EveryGraphDrawnAfterTheCaptureKeepsItsTitleAndManualScale)
{
    startInstrument(
        stored(23, "3.20", {returnLoss("Feeder A"), spectrum("Sector 2"), controlKind(112, "Span E1")}));
    selectDays();
    captureToScreen();
    ASSERT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
    ASSERT_EQ(onlyRecording(WindowKind::E1T1Graph)->traceName.trimmed(), QStringLiteral("Span E1"));
    frmNewPEGraph* spectrumWindow = nullptr;
    for (TraceWindow* window : openWindows(WindowKind::NewPEGraph)) {
        auto* graph = qobject_cast<frmNewPEGraph*>(window);
        ASSERT_NE(graph, nullptr);
        const TraceHeader& own = graph->traces().Local_Trace_Header[0];
        EXPECT_EQ(own.YStyle, 0) << "captured with manual scales";
        EXPECT_EQ(shownBy(graph).scaleMode, chart::ScaleFixedLimits) << own.MainTitle.toStdString();
        if (own.MainTitle.trimmed() != QStringLiteral("Return Loss"))
            spectrumWindow = graph;
    }
    ASSERT_NE(spectrumWindow, nullptr);
    const Shown captured = shownBy(spectrumWindow);

    switch (GetParam()) {
    case NextDrawing::PlotPropertiesOk: {
        activate(spectrumWindow);
        storedui::whenShown<frmGraphProp>([](frmGraphProp& dialog) { storedui::click(dialog.cmdOK); });
        main->menus().mnuViewPlotProperties->trigger();
        EXPECT_EQ(shownBy(spectrumWindow), captured);
        spectrumWindow->grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("spectrum-after-plot-properties.png")));
        break;
    }
    case NextDrawing::OpenDatFile: {
        const QString path = QStringLiteral(SAMPLES_DIR "/return-loss.dat");
        const Shown expected = storedIn(path);
        frmNewPEGraph* opened = open(path);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(shownBy(opened), expected);
        break;
    }
    case NextDrawing::SaveAndReopen: {
        activate(spectrumWindow);
        const QString path = folder.filePath(QStringLiteral("sector.dat"));
        storedui::whenShown<frmTip>([](frmTip& tip) { storedui::click(tip.cmdOK); });
        user.queueFiles({path});
        choose(*main, {main->menus().mnuFile}, main->menus().mnuFileSaveAs);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(storedIn(path), captured) << "what the file holds";
        frmNewPEGraph* reopened = open(path);
        ASSERT_NE(reopened, nullptr);
        ASSERT_NE(reopened, spectrumWindow);
        EXPECT_EQ(shownBy(reopened), captured);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(NextDrawings, CaptureKindStaysWithItsTrace,
    ::testing::Values(NextDrawing::PlotPropertiesOk, NextDrawing::OpenDatFile, NextDrawing::SaveAndReopen),
    [](const ::testing::TestParamInfo<NextDrawing>& info) {
        switch (info.param) {
        case NextDrawing::PlotPropertiesOk:
            return std::string("plot_properties_ok");
        case NextDrawing::OpenDatFile:
            return std::string("open_dat_file");
        case NextDrawing::SaveAndReopen:
            return std::string("save_and_reopen");
        }
        return std::string();
    });

} // namespace
