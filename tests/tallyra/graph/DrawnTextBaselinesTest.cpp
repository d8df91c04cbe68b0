/*
 * Opens sample traces and captures stored plots in the main window, then compares the texts those
 * windows draw with baseline files, once for each pairing of a sample or instrument with a locale.
 * Each of these cases brings its windows up first, hands them to drawnAtEverySize to be resized
 * and read, and passes the result to expectBaseline under the name that baselineName builds. The
 * fixtures differ in how the windows come about: opened from a file, marked, converted to a Smith
 * chart, or captured from a simulated instrument. The last tests need no window: they check how
 * baseline files are read, written and compared.
 */
#include "../capture/CaptureTestState.h"
#include "../capture/EndToEndFixture.h"
#include "../capture/EveryDayCapture.h"
#include "DrawnTextBaselineCase.h"
#include "HostPopupFixture.h"
#include "ScopedPlotHostWindows.h"
#include "TextBaseline.h"
#include "ToolbarMarkers.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <RegionalNumbers.h>
#include <SimConfig.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <SmithWindowFactory.h>
#include <StoredCaptureCommands.h>
#include <TestSupport.h>
#include <ToolsHelpWindowCommands.h>
#include <frmMain.h>
#include <tuple>

namespace {

using LocaleCase = std::tuple<QString, const char*>;

// "<name>_<locale>", as ctest lists a case.
std::string localeCaseName(const testing::TestParamInfo<LocaleCase>& info)
{
    // GoogleTest accepts only letters, digits and underscores in a case name, hence no hyphen and
    // no suffix: "return-loss.dat" under "de_DE" becomes "return_loss_de_DE". Two samples that
    // differ in nothing but their suffix would end up with the same name, which GoogleTest
    // refuses.
    const QString name = QFileInfo(std::get<0>(info.param)).completeBaseName().replace(u'-', u'_');
    return (name + u'_' + QLatin1String(std::get<1>(info.param))).toStdString();
}

// "<prefix>-<name>-<locale>", the case's baseline file. A spectrogram's file is named after the
// waterfall screen that draws it, as that screen's code and tests are.
QString baselineName(const char* prefix, const LocaleCase& param)
{
    // Hyphens stay here, unlike in the case name: "return-loss.dat" with the prefix "smith" under
    // "C" gives "smith-return-loss-C". The prefix keeps apart the fixtures that use the same
    // sample, so a new fixture needs a prefix of its own.
    const QString name = QFileInfo(std::get<0>(param))
                             .completeBaseName()
                             .replace(QStringLiteral("spectrogram"), QStringLiteral("waterfall"));
    return QStringLiteral("%1-%2-%3").arg(QLatin1String(prefix), name, QLatin1String(std::get<1>(param)));
}

// Every sample file opened through File > Open under the case's locale.
class SampleDrawnTextBaselines : public PlotHostTest, public testing::WithParamInterface<LocaleCase>
{
protected:
    // The .dat samples open in graph windows, registered as the program registers them.
    SampleDrawnTextBaselines() { App_Main::RegisterGraphWindow(); }

    // As a member, the scope begins before the constructor's body and SetUp and ends after
    // TearDown, so the windows are opened, drawn and closed under the one locale.
    regionalnumbers::LocaleScope locale_ {std::get<1>(GetParam())};
};

TEST_P(SampleDrawnTextBaselines, MatchAtEverySize)
{
    const QString sample = std::get<0>(GetParam());
    // The file goes through the menu, so a failure to open shows up as a message of the scripted
    // user interface, which the next check turns into the test's failure text.
    openFromMenu(samplePath(sample));
    ASSERT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
    QMdiSubWindow* frame = main_->mdiArea()->activeSubWindow();
    // drawnAtEverySize dereferences the frame without a check, so the test has to stop here when
    // no window is active.
    ASSERT_NE(frame, nullptr);
    // The sample's full file name heads the sections, while the file name drops the suffix:
    // "return-loss.dat | opening | C" stands in "sample-return-loss-C".
    expectBaseline(baselineName("sample", GetParam()),
        drawnAtEverySize(*main_, {{sample, frame}}, QLatin1String(std::get<1>(GetParam()))));
}

// Combine pairs each sample with both locales. "C" writes a decimal point and "de_DE" a comma, so
// the number texts differ and each locale has its own baseline.
INSTANTIATE_TEST_SUITE_P(Files, SampleDrawnTextBaselines,
    testing::Combine(testing::ValuesIn(traceSamples()), testing::Values("C", "de_DE")), localeCaseName);

// The samples that open in graph windows, whose markers the toolbar switches.
QStringList graphSamples()
{
    // The pattern is tied to the end of the name and its dot is escaped, so a name with "dat"
    // elsewhere in it does not match.
    return traceSamples().filter(QRegularExpression(QStringLiteral("\\.dat$")));
}

// Every graph sample opened through File > Open with the six markers on: their lines, labels
// and readouts under the plot.
class MarkedSampleDrawnTextBaselines : public SampleDrawnTextBaselines
{
};

// Deriving from the sample fixture takes over its registration and locale but not its TEST_P, as
// GoogleTest binds a test to the fixture it names. The unmarked comparison is therefore not run a
// second time here.
TEST_P(MarkedSampleDrawnTextBaselines, MatchAtEverySize)
{
    const QString sample = std::get<0>(GetParam());
    openFromMenu(samplePath(sample));
    ASSERT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
    QMdiSubWindow* frame = main_->mdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    // The markers go on before the first look, so that the "opening" section holds their texts
    // too.
    ASSERT_TRUE(markersOnFromTheToolbar(*main_));
    expectBaseline(baselineName("markers", GetParam()),
        drawnAtEverySize(*main_, {{sample, frame}}, QLatin1String(std::get<1>(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Files, MarkedSampleDrawnTextBaselines,
    testing::Combine(testing::ValuesIn(graphSamples()), testing::Values("C", "de_DE")), localeCaseName);

// The return-loss sample converted with Tools > Convert to Smith Chart.
class SmithDrawnTextBaselines : public PlotHostTest, public testing::WithParamInterface<LocaleCase>
{
protected:
    SmithDrawnTextBaselines()
    {
        App_Main::RegisterGraphWindow();
        App_Main::RegisterSmithWindow();
    }

    void TearDown() override
    {
        // This variable lives in a namespace and not in the fixture, so a value left in it would
        // reach the tests that follow in the same process. It is emptied before the base takes
        // down its part.
        toolscommands::mnuToolsSmith_Convert = {};
        PlotHostTest::TearDown();
    }

    regionalnumbers::LocaleScope locale_ {std::get<1>(GetParam())};
};

TEST_P(SmithDrawnTextBaselines, MatchAtEverySize)
{
    const QString sample = std::get<0>(GetParam());
    openFromMenu(samplePath(sample));
    // The graph is remembered so that the wait below can tell the converted window from the one it
    // came from.
    TraceWindow* graph = main_->ActiveForm();
    ASSERT_NE(graph, nullptr);
    choose(*main_, {main_->menus().mnuTools}, main_->menus().mnuToolsSmith);
    // Choosing the command does not prove that the chart has opened. The wait ends once another
    // form is active and reports control type 2; only then is the active subwindow the one to
    // measure.
    ASSERT_TRUE(testsupport::waitFor([&] {
        return main_->ActiveForm() != graph && main_->ActiveForm()->get_graph_control_type() == 2;
    })) << "no Smith chart";
    QMdiSubWindow* frame = main_->mdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    expectBaseline(baselineName("smith", GetParam()),
        drawnAtEverySize(
            *main_, {{QStringLiteral("Smith of ") + sample, frame}}, QLatin1String(std::get<1>(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Files, SmithDrawnTextBaselines,
    testing::Combine(testing::Values(QStringLiteral("return-loss.dat")), testing::Values("C", "de_DE")),
    localeCaseName);

// Capture > stored plots to the screen from the instrument the test started, and the windows it
// opened, named by their order, class and title, against the case's baseline.
void expectCapturedBaseline(frmMain& main, const ui::ScriptedUi& user, const LocaleCase& param)
{
    // The instrument has to be reachable before this call. An ASSERT in this helper leaves the
    // helper alone and not the test, which is why the callers have nothing left to do after it.
    Capture_Every_Day_To_Screen(main);
    ASSERT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
    QList<NamedWindow> windows;
    const QList<QMdiSubWindow*> frames = main.mdiArea()->subWindowList();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        // The number, counted from 1 in the order the windows were created, keeps headings
        // distinct when two windows share class and title. Class and title are filled in by one
        // arg call, so a "%1" inside a title is not taken for a placeholder.
        windows.append({QStringLiteral("%1 %2 \"%3\"")
                            .arg(i + 1)
                            .arg(QLatin1String(frames[i]->widget()->metaObject()->className()),
                                frames[i]->windowTitle().trimmed()),
            frames[i]});
    }
    // Without windows there would be no sections, and a run that writes baselines would store an
    // empty one.
    ASSERT_FALSE(windows.isEmpty());
    expectBaseline(
        baselineName("stored", param), drawnAtEverySize(main, windows, QLatin1String(std::get<1>(param))));
}

// The instrument whose stored plots travel over a real pseudo-terminal; the others' are captured
// from the in-process simulator on virtual time, which spares their real-time waits.
const QString PtyInstrument = QStringLiteral("cellular-tester.json");

QStringList inProcessInstruments()
{
    // The list is taken from the simulator's samples, so a new instrument joins the in-process
    // cases by itself, and its baselines have to be written for both locales.
    QStringList names = Simulator_Sample_Configs();
    names.removeAll(PtyInstrument);
    return names;
}

// Every sample instrument of the simulator, its stored plots captured to the screen under the
// case's locale, once for all sizes.
class StoredPlotDrawnTextBaselines : public PlotHostTest, public testing::WithParamInterface<LocaleCase>
{
protected:
    StoredPlotDrawnTextBaselines() { App_Main::RegisterGraphWindow(); }

    void SetUp() override
    {
        // The base sets up first, and the capture state is reset before the commands are
        // connected, so that a case does not start from what the last one captured.
        PlotHostTest::SetUp();
        Reset_Capture_Test_State();
        KorvCapture::Connect_Stored_Commands(*main_);
    }

    void TearDown() override
    {
        // The capture windows are closed while the base's set-up still stands, the reverse of the
        // order in SetUp.
        Close_Capture_Windows();
        PlotHostTest::TearDown();
    }

    regionalnumbers::LocaleScope locale_ {std::get<1>(GetParam())};
};

TEST_P(StoredPlotDrawnTextBaselines, MatchAtEverySize)
{
    // A configuration that does not load ends the test with the loader's error, before it is
    // dereferenced for the engine.
    const sim::ConfigLoad load = sim::loadSimConfig(Simulator_Sample_Path(std::get<0>(GetParam())));
    ASSERT_TRUE(load.config) << load.error.toStdString();
    const auto engine = std::make_shared<sim::SimEngine>(*load.config);
    sim::SimulatedPortFactory ports(engine);
    // The factory needs a name, as a temporary would end its scope before the capture. Being
    // declared last, it goes first, ahead of the ports and the engine it leads to.
    const serial::ScopedPortFactory factory(ports.factory());
    expectCapturedBaseline(*main_, ui_, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Instruments, StoredPlotDrawnTextBaselines,
    testing::Combine(testing::ValuesIn(inProcessInstruments()), testing::Values("C", "de_DE")),
    localeCaseName);

// The same over a pseudo-terminal, with the simulator program on real time.
class PtyStoredPlotDrawnTextBaselines : public EndToEndTest, public testing::WithParamInterface<LocaleCase>
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
    }

    regionalnumbers::LocaleScope locale_ {std::get<1>(GetParam())};
    ScopedPlotHostWindows hosts_;
};

TEST_P(PtyStoredPlotDrawnTextBaselines, MatchAtEverySize)
{
    // The simulator program is started before the capture, since expectCapturedBaseline begins by
    // asking the instrument for its plots.
    simulator.start(
        Simulator_Sample_With_Full_Paths(Simulator_Sample(std::get<0>(GetParam()))), QDir(folder.path()));
    expectCapturedBaseline(*main, user, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Instruments, PtyStoredPlotDrawnTextBaselines,
    testing::Combine(testing::Values(PtyInstrument), testing::Values("C", "de_DE")), localeCaseName);

// A baseline file that cannot be read fails with its name, its line and what writes it anew.
class DrawnTextBaselinesFile : public testing::TestWithParam<std::pair<const char*, const char*>>
{
};

// The start of the error gives file, line and cause, and its end gives the hint. One bad line
// discards the whole file: the sections stay empty even where a complete section came before it.
TEST_P(DrawnTextBaselinesFile, ThatIsMalformedNamesItsLineAndTheScript)
{
    const auto [text, where] = GetParam();
    const textbaseline::ReadResult read
        = textbaseline::read(QString::fromUtf8(text), QStringLiteral("cdma-C.txt"));
    EXPECT_TRUE(read.sections.isEmpty());
    EXPECT_TRUE(read.error.startsWith(QLatin1String(where))) << read.error.toStdString();
    EXPECT_TRUE(read.error.endsWith(textbaseline::RewriteHint)) << read.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, DrawnTextBaselinesFile,
    testing::Values(std::pair {"", "cdma-C.txt:1: no section"},
        std::pair {"# only a header\n", "cdma-C.txt:1: no section"},
        std::pair {"chart 1 2 3 4 \"text before a section\"\n", "cdma-C.txt:1: not a section"},
        std::pair {"[a | opening | C]\nchart 1 2 3 4 \"x\"\n", "cdma-C.txt:2: not a section"},
        std::pair {"[a | opening | C]\nsize 10 10\nchart 1 2 3 \"x\"\n", "cdma-C.txt:3: not a section"},
        std::pair {
            "[a | opening | C]\nsize 10 10\nchart 1 2 3 4 \"unclosed\n", "cdma-C.txt:3: not a section"},
        std::pair {"[a | opening | C]\nsize 10 10\n[a | opening | C]\nsize 10 10\n",
            "cdma-C.txt:3: a second section"},
        std::pair {"[a | opening | C]\nsize 10 10\n[b | opening | C]\n",
            "cdma-C.txt:4: the last section has no size"}));

TEST(DrawnTextBaselinesFileMissing, NamesTheFileAndTheScript)
{
    // Here the error starts with the full path, not just with a case's file name, so the reader
    // sees where the file was looked for.
    const QString path
        = QDir(QStringLiteral(DRAWN_TEXT_BASELINES_DIR)).filePath(QStringLiteral("no-such-case.txt"));
    const textbaseline::ReadResult read = textbaseline::readFile(path);
    EXPECT_TRUE(read.sections.isEmpty());
    EXPECT_TRUE(read.error.startsWith(path)) << read.error.toStdString();
    EXPECT_TRUE(read.error.endsWith(textbaseline::RewriteHint)) << read.error.toStdString();
}

// What a baseline holds reads back as written, and every kind of difference is named.
TEST(DrawnTextBaselinesFileCompare, ReadsBackWhatItWroteAndNamesEachDifference)
{
    // The texts are chosen to strain the quoting: a leading blank, a comma, quotation marks and a
    // backslash all have to survive writing and reading.
    const BaselineSection written {QStringLiteral("analyser-sweep.dat | opening | de_DE"), {500, 440},
        {{QStringLiteral("chart"), {400, 60, 70, 14}, QStringLiteral(" dB / Div :")},
            {QStringLiteral("chart"), {400, 74, 50, 14}, QStringLiteral("10,0 dB \"quoted\" \\")},
            {QStringLiteral("ParamBox"), {12, 30, 80, 12}, QStringLiteral("Ref Level :")}}};
    const textbaseline::ReadResult read
        = textbaseline::read(textbaseline::write({written}), QStringLiteral("x.txt"));
    ASSERT_EQ(read.error, QString());
    ASSERT_EQ(read.sections.size(), 1);
    EXPECT_EQ(read.sections[0].heading, written.heading);
    EXPECT_TRUE(textbaseline::differences(written, read.sections[0]).isEmpty());

    BaselineSection drawn = written;
    drawn.size = {500, 441};
    // The text moves by exactly the tolerance on both axes and the window is one pixel higher, and
    // neither counts as a difference.
    drawn.texts[0].rect.translate(textbaseline::Tolerance, -textbaseline::Tolerance);
    EXPECT_TRUE(textbaseline::differences(written, drawn).isEmpty()) << "within the tolerance";

    // One pixel more passes the limit. With the tolerance of 2, x becomes 400 + 2 + 1 = 403 and y
    // stays at 60 - 2 = 58, as the message below shows.
    drawn.texts[0].rect.translate(1, 0);
    drawn.texts[1].text = QStringLiteral("10 dB");
    // The last text goes and another comes at a different place, so the two are reported as
    // missing and new. The text altered in place above counts as one change instead.
    drawn.texts.removeLast();
    drawn.texts.append({QStringLiteral("chart"), {0, 0, 30, 14}, QStringLiteral("new")});
    const QStringList found = textbaseline::differences(written, drawn);
    ASSERT_EQ(found.size(), 4) << found.join(u'\n').toStdString();
    EXPECT_EQ(
        found[0], QStringLiteral("moved: chart 403 58 70 14 \" dB / Div :\", the baseline's 400 60 70 14"));
    // Messages quote texts with the marks and the backslash escaped.
    EXPECT_EQ(found[1],
        QStringLiteral(
            "changed: chart 400 74 50 14 \"10 dB\", the baseline's \"10,0 dB \\\"quoted\\\" \\\\\""));
    EXPECT_EQ(found[2], QStringLiteral("missing: ParamBox 12 30 80 12 \"Ref Level :\""));
    EXPECT_EQ(found[3], QStringLiteral("new: chart 0 0 30 14 \"new\""));
}

} // namespace
