#include "../graph/DrawnChartTexts.h"
#include "../shell/ShellFixture.h"
#include "EveryDayCapture.h"
#include "NewDatabaseCapture.h"
#include "SimulatorProgram.h"
#include "StoredCaptureFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DatReader.h>
#include <DatabaseLoad.h>
#include <DatabaseServer.h>
#include <MainMenus.h>
#include <PlotPropsCommands.h>
#include <PrivateSessionBus.h>
#include <ProgramSettings.h>
#include <TraceReplies.h>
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

// The graph windows of a capture and those opened after it, with the traces' own scales.
class GraphsAfterACapture : public StoredCaptureTest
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

    // Saves the window's trace with File > Save As into path.
    void saveAs(frmNewPEGraph* window, const QString& path)
    {
        activate(window);
        storedui::whenShown<frmTip>([](frmTip& tip) { storedui::click(tip.cmdOK); });
        user.queueFiles({path});
        choose(*main, {main->menus().mnuFile}, main->menus().mnuFileSaveAs);
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
};

// A family-23 instrument stores return loss, a spectrum and an E1 test, whose kind 112 is a
// cable-and-antenna kind only in other families: captured with manual scales, every graph
// drawn after it keeps its own title and scale.
class CaptureKindStaysWithItsTrace : public GraphsAfterACapture,
                                     public ::testing::WithParamInterface<NextDrawing>
{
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
        const QString path = folder.filePath(QStringLiteral("sector.dat"));
        saveAs(spectrumWindow, path);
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

// What a window shows of its trace's kind: its title and scale, and whether its chart draws the
// reference-level column of a spectrum's right margin.
struct Drawn
{
    Shown shown;
    bool referenceLevelDrawn = false;

    bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& drawn, std::ostream* out)
{
    PrintTo(drawn.shown, out);
    *out << (drawn.referenceLevelDrawn ? ", \"Ref Level\" drawn" : ", no \"Ref Level\"");
}

Drawn drawnBy(frmNewPEGraph* window)
{
    const QList<DrawnText> texts = textsDrawnBy(*window->Pegraph);
    const bool drawn = std::any_of(
        texts.cbegin(), texts.cend(), [](const DrawnText& text) { return text.text.contains(u"Ref Level"); });
    return {shownBy(window), drawn};
}

enum class LineTest
{
    E1,
    T1,
};

// The road by which the window after the capture opens.
enum class NextWindow
{
    OpenDatFile, // File > Open of the analyser's sweep
    CurrentCapture, // the instrument's current plot, its spectrum
    DatabaseDisplay, // the spectrum stored in a database
};

struct SpecialKindCase
{
    quint16 family;
    LineTest test;
    NextWindow next;
};

void PrintTo(const SpecialKindCase& c, std::ostream* out)
{
    *out << "family " << c.family << (c.test == LineTest::E1 ? ", E1" : ", T1") << ", road " << int(c.next);
}

// The E1 sample analyser as an instrument of the family (its return loss, its spectrum as the
// current plot, then its line test): families 17 and 22 read the kind 112 of an E1 test as a
// cable-and-antenna kind, family 23 does not and stores its T1 tests under 96.
sim::SimConfig sampleAnalyser(quint16 family, std::optional<LineTest> test)
{
    const auto load = [](const char* sample) {
        const sim::ConfigLoad loaded = sim::loadSimConfig(Simulator_Sample_Path(QString::fromLatin1(sample)));
        EXPECT_TRUE(loaded.config) << loaded.error.toStdString();
        return loaded.config.value_or(sim::SimConfig {});
    };
    sim::SimConfig config = load("family23-e1.json");
    config.family = family;
    config.currentTrace = 2;
    // Its auto-save slot holds no spectrogram, which the capture would report.
    config.autosaveSlots = {};
    if (!test) {
        config.traces.resize(2);
    } else if (*test == LineTest::T1) {
        config.traces.at(2).record = load("e1-t1-tester.json").traces.at(1).record;
    }
    return config;
}

// Return loss, a spectrum and an E1 or T1 test captured from the instrument's store, the line
// test read last: the window opened next shows its own trace as it does before the capture, and
// so does the file it is saved to, once reopened.
class SpecialKindStaysWithItsTrace : public GraphsAfterACapture,
                                     public ::testing::WithParamInterface<SpecialKindCase>
{
protected:
    void TearDown() override
    {
        if (bus)
            Database::Forget_Collection();
        GraphsAfterACapture::TearDown();
    }

    // The analyser's return loss and spectrum captured into a new database; its path.
    QString captureIntoNewDatabase()
    {
        const QString path = folder.filePath(QStringLiteral("captures.MDB"));
        return Capture_Every_Day_Into_New_Database(*main, user, bus, path) ? path : QString();
    }

    // Opens the window by the road; nullptr when none opened.
    frmNewPEGraph* openNext(NextWindow next, const QString& database)
    {
        switch (next) {
        case NextWindow::OpenDatFile:
            return open(QStringLiteral(SAMPLES_DIR "/analyser-sweep.dat"));
        case NextWindow::CurrentCapture:
            pressF2();
            return activeGraph();
        case NextWindow::DatabaseDisplay: {
            const harnel::client::Object stored
                = Database::Item_Of(Database::Database_Collection(), database);
            // As the database program does before it asks for the display of its active plot.
            stored.call(QStringLiteral("LoadCapture"), {qint32(1)});
            stored.call(QStringLiteral("LoadPlot"), {qint32(2)});
            EXPECT_EQ(Database::Load_Plot(database, 2), -1);
            return activeGraph();
        }
        }
        return nullptr;
    }

    std::optional<testsupport::PrivateSessionBus> bus;
};

TEST_P(SpecialKindStaysWithItsTrace, TheNextWindowAndItsFileKeepTheirOwnTitleScaleAndColumns)
{
    const SpecialKindCase& c = GetParam();
    QString database;
    if (c.next == NextWindow::DatabaseDisplay) {
        startInstrument(sampleAnalyser(c.family, std::nullopt));
        database = captureIntoNewDatabase();
        ASSERT_FALSE(database.isEmpty());
    }
    startInstrument(sampleAnalyser(c.family, c.test));
    frmNewPEGraph* before = openNext(c.next, database);
    ASSERT_NE(before, nullptr);
    const Drawn expected = drawnBy(before);
    ASSERT_EQ(expected.shown.scaleMode, chart::ScaleFixedLimits) << "a spectrum scaled by hand";
    ASSERT_TRUE(expected.referenceLevelDrawn);

    Tick_Every_Day_Then(&FrmDownloadDialogKV6::CmdOK);
    captureToScreen();
    ASSERT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
    const RecordingTraceView* lineTest = onlyRecording(WindowKind::E1T1Graph);
    ASSERT_NE(lineTest, nullptr);
    EXPECT_EQ(lineTest->traceName.trimmed().left(7),
        c.test == LineTest::E1 ? QStringLiteral("Span E1") : QStringLiteral("Span T1"));

    frmNewPEGraph* after = openNext(c.next, database);
    ASSERT_NE(after, nullptr);
    ASSERT_NE(after, before);
    EXPECT_EQ(drawnBy(after), expected);
    after->grab().save(QDir(testsupport::artifactsDir())
                           .filePath(QStringLiteral("window-after-a-line-test-%1.png").arg(int(c.next))));

    const QString path = folder.filePath(QStringLiteral("after.dat"));
    saveAs(after, path);
    ASSERT_EQ(File_IO::Read_Dat_File(path), 1);
    EXPECT_EQ(Public_Trace_Header[0].MainTitle.trimmed(), expected.shown.title) << "what the file holds";
    frmNewPEGraph* reopened = open(path);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened, after);
    EXPECT_EQ(drawnBy(reopened), expected);
}

std::vector<SpecialKindCase> specialKindCases()
{
    // Only the families that store T1 tests under 96 list them.
    const std::pair<quint16, LineTest> instruments[] {
        {17, LineTest::E1}, {22, LineTest::E1}, {23, LineTest::E1}, {23, LineTest::T1}};
    std::vector<SpecialKindCase> cases;
    for (const auto& [family, test] : instruments) {
        for (const NextWindow next :
            {NextWindow::OpenDatFile, NextWindow::CurrentCapture, NextWindow::DatabaseDisplay})
            cases.push_back({family, test, next});
    }
    return cases;
}

std::string specialKindCaseName(const ::testing::TestParamInfo<SpecialKindCase>& info)
{
    static const std::array<const char*, 3> roads {"open_dat_file", "current_capture", "database_display"};
    return "family" + std::to_string(info.param.family) + (info.param.test == LineTest::E1 ? "_e1_" : "_t1_")
        + roads.at(size_t(info.param.next));
}

INSTANTIATE_TEST_SUITE_P(
    Families, SpecialKindStaysWithItsTrace, ::testing::ValuesIn(specialKindCases()), specialKindCaseName);

struct CurrentKindCase
{
    quint16 family;
    quint8 kind;
    const char* title;
};

void PrintTo(const CurrentKindCase& c, std::ostream* out)
{
    *out << "family " << c.family << ", kind " << int(c.kind);
}

class SpecialKindStaysWithItsTraceOfTheCurrentPlot : public GraphsAfterACapture,
                                                     public ::testing::WithParamInterface<CurrentKindCase>
{
};

// The current plot of a cable-and-antenna kind is drawn as that kind, in its own window only:
// the sweep opened next is drawn as its file says.
TEST_P(SpecialKindStaysWithItsTraceOfTheCurrentPlot, TitlesItsOwnWindowAndNoneAfterIt)
{
    const CurrentKindCase& c = GetParam();
    sim::SimConfig config = sampleAnalyser(c.family, std::nullopt);
    config.currentTrace = 1;
    config.traces.at(0).record[KorvCapture::ModeBytePosition - 1] = char(c.kind);
    startInstrument(config);
    pressF2();
    frmNewPEGraph* current = activeGraph();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(shownBy(current).title, QString::fromLatin1(c.title));

    const QString sweep = QStringLiteral(SAMPLES_DIR "/analyser-sweep.dat");
    const Drawn expected {storedIn(sweep), true};
    frmNewPEGraph* opened = open(sweep);
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, current);
    EXPECT_EQ(drawnBy(opened), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialKindStaysWithItsTraceOfTheCurrentPlot,
    ::testing::Values(CurrentKindCase {17, 112, "INCIDENT"}, CurrentKindCase {22, 113, "REFLECTED"},
        CurrentKindCase {17, 114, "REFLECTED/INCIDENT"}, CurrentKindCase {22, 239, "I/F VOLTAGE TEST"}),
    [](const ::testing::TestParamInfo<CurrentKindCase>& info) {
        return "family" + std::to_string(info.param.family) + "_kind" + std::to_string(info.param.kind);
    });

} // namespace
