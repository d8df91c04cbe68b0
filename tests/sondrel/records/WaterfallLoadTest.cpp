#include "Clock.h"
#include "MessageBox.h"
#include "OpeningPlotsProgress.h"
#include "Plot.h"
#include "RecordFixtures.h"
#include "StopDoors.h"
#include "TestSupport.h"
#include "UiService.h"
#include "frmInProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The processor time the process has used since the timer was made, not the time on the clock:
// a bound on what the work costs holds however busy the machine is.
class CpuTimer
{
public:
    CpuTimer()
        : startNs_(processNs())
    {
    }
    qint64 elapsedMs() const { return (processNs() - startNs_) / 1000000; }

private:
    static qint64 processNs()
    {
        timespec now {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    qint64 startNs_;
};

// What the user sees of the progress form at one moment of a load.
struct FormView
{
    bool visible;
    QString caption;
    QString prompt;
    int bar;
    QString sweep;
};

class SpectrogramLoad : public testing::Test
{
protected:
    FormView view() const
    {
        const frmInProgress& form = sondrel::OpeningPlotsForm();
        return {form.isVisible(), form.windowTitle(), form.findChild<QLabel*>("LblPrompt")->text(),
            form.findChild<QProgressBar*>("ProgressBar1")->value(), form.Label2()->text()};
    }

    // Saves a downloaded spectrogram; the file's path.
    QString savedSpectrogram()
    {
        EXPECT_TRUE(plot_.DisplayTraceB(spectrogramRecord()));
        QString file = dir_.filePath(QStringLiteral("sweeps.SPG"));
        plot_.core().state().Trace_Saved = true;
        const CpuTimer timer;
        EXPECT_TRUE(plot_.SaveTrace(file));
        std::cout << "save of the full spectrogram: " << timer.elapsedMs() << " ms of processor time\n";
        EXPECT_LT(timer.elapsedMs(), 1000);
        return file;
    }

    // Loads the file while the virtual clock notes the form at every sweep's wait.
    QList<FormView> loadWatched(const QString& file, int escAtSweep = 0)
    {
        QList<FormView> seen;
        const auto id = clock_.onAdvance([&](qint64) {
            seen.append(view());
            if (seen.size() == escAtSweep) {
                ui_.queueAnswer(ui::vbYes);
                QTest::keyClick(&sondrel::OpeningPlotsForm(), Qt::Key_Escape);
            }
        });
        const CpuTimer timer;
        plot_.loadTextFile(file);
        std::cout << "load of the full spectrogram: " << timer.elapsedMs() << " ms of processor time\n";
        EXPECT_LT(timer.elapsedMs(), 1000);
        clock_.removeAdvanceListener(id);
        return seen;
    }

    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    timing::VirtualClock clock_;
    timing::ScopedClock scopedClock_ {clock_};
    QTemporaryDir dir_;
    sondrel::Plot plot_;
};

TEST_F(SpectrogramLoad, ShowsEachSweepOnTheOpeningPlotsForm)
{
    const QString file = savedSpectrogram();
    const QList<FormView> seen = loadWatched(file);

    ASSERT_EQ(seen.size(), 80);
    const QString prompt = QStringLiteral("Getting Saved Plot Info from the file. Please wait... ");
    for (int s = 1; s <= 80; ++s) {
        const FormView& v = seen[s - 1];
        EXPECT_TRUE(v.visible) << s;
        EXPECT_EQ(v.caption, u"Opening Plots");
        EXPECT_EQ(v.prompt, prompt);
        EXPECT_EQ(v.bar, s);
        EXPECT_EQ(v.sweep, QStringLiteral("Capturing Sweep:%1/80").arg(s));
    }
    EXPECT_FALSE(view().visible);
    EXPECT_EQ(view().bar, 100);
    EXPECT_EQ(plot_.core().state().Trace_Mode, 89);
    EXPECT_EQ(plot_.core().state().Spectro_Levels.Level(0, 80, 401), (80 * 7 + 401) % 256);
}

TEST_F(SpectrogramLoad, AnAbortAnsweredYesOnlyChangesThePrompt)
{
    const QString file = savedSpectrogram();
    const QList<FormView> seen = loadWatched(file, 10);

    ASSERT_EQ(seen.size(), 80) << "the load goes on to its last sweep";
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, u"Interrupt the current process?");
    EXPECT_EQ(ui_.messages()[0].title, u"Opening Plots");
    EXPECT_EQ(seen[10].prompt, u"Aborting process, please wait.");
    EXPECT_EQ(seen[79].sweep, u"Capturing Sweep:80/80");
    EXPECT_TRUE(seen[79].visible);
    EXPECT_FALSE(view().visible);
    EXPECT_EQ(plot_.core().state().Trace_Mode, 89);
    EXPECT_EQ(plot_.core().state().Spectro_Levels.Level(0, 80, 401), (80 * 7 + 401) % 256);
}

using Door = testsupport::StopDoorKind;

// The library's form in loads of a saved spectrogram, several in one process: its flag is one
// no load reads, so each load runs to its end, and Esc and the close box ask at every press of
// every load. The Abort button does nothing once the flag holds a Yes.
struct LoadsCase
{
    const char* name;
    Door door;
    int loads;
};

void PrintTo(const LoadsCase& c, std::ostream* os)
{
    *os << c.name;
}

class DoorsAsTheirPartsGiveInTheLibrary : public SpectrogramLoad,
                                          public testing::WithParamInterface<LoadsCase>
{
protected:
    // Loads the file, pressing the door at the sweeps given; the prompt at the last sweep.
    QString loadPressing(const QString& file, Door door, const QList<int>& atSweeps)
    {
        int sweep = 0;
        QString lastPrompt;
        frmInProgress& form = sondrel::OpeningPlotsForm();
        const auto id = clock_.onAdvance([&](qint64) {
            ++sweep;
            if (atSweeps.contains(sweep))
                testsupport::pressProgressDoor(form, door);
            lastPrompt = form.findChild<QLabel*>(QStringLiteral("LblPrompt"))->text();
        });
        plot_.loadTextFile(file);
        clock_.removeAdvanceListener(id);
        EXPECT_EQ(sweep, 80) << "the load goes on to its last sweep";
        EXPECT_FALSE(form.isVisible());
        return lastPrompt;
    }
};

TEST_P(DoorsAsTheirPartsGiveInTheLibrary, EscAndTheCloseBoxAskInEveryLoad)
{
    const LoadsCase& c = GetParam();
    const QString file = savedSpectrogram();
    // A Yes in the first load, by Esc, so that the flag holds it whatever ran before.
    ui_.queueAnswer(ui::vbYes);
    EXPECT_EQ(loadPressing(file, Door::Esc, {5}), u"Aborting process, please wait.");
    ASSERT_EQ(ui_.messages().size(), 1);

    for (int load = 2; load <= c.loads; ++load) {
        // Three presses after the Yes, answered Yes, No, Yes: each asks and changes nothing more.
        ui_.queueAnswer(ui::vbYes);
        ui_.queueAnswer(ui::vbNo);
        ui_.queueAnswer(ui::vbYes);
        const QString prompt = loadPressing(file, c.door, {10, 20, 30});
        EXPECT_EQ(prompt,
            c.door == Door::AbortButton
                ? QStringLiteral("Getting Saved Plot Info from the file. Please wait... ")
                : QStringLiteral("Aborting process, please wait."));
    }

    const int asked = c.door == Door::AbortButton ? 0 : 3 * (c.loads - 1);
    ASSERT_EQ(ui_.messages().size(), 1 + asked);
    for (const ui::ShownMessage& message : ui_.messages()) {
        EXPECT_EQ(message.text, u"Interrupt the current process?");
        EXPECT_EQ(message.title, u"Opening Plots");
    }
    EXPECT_EQ(plot_.core().state().Trace_Mode, 89);
    EXPECT_EQ(plot_.core().state().Spectro_Levels.Level(0, 80, 401), (80 * 7 + 401) % 256);
}

INSTANTIATE_TEST_SUITE_P(Loads, DoorsAsTheirPartsGiveInTheLibrary,
    testing::Values(LoadsCase {"EscTwoLoads", Door::Esc, 2}, LoadsCase {"EscThreeLoads", Door::Esc, 3},
        LoadsCase {"CloseBoxTwoLoads", Door::CloseBox, 2},
        LoadsCase {"CloseBoxThreeLoads", Door::CloseBox, 3},
        LoadsCase {"AbortTwoLoads", Door::AbortButton, 2},
        LoadsCase {"AbortThreeLoads", Door::AbortButton, 3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
