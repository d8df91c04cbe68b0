/*
 * Turns swept traces into distance results through the real dialog and checks that the trace can
 * be seen on the chart of the window that opens. A test opens a source with openSample or
 * openSweep, convert fills in the dialog and returns the result window, and expectTraceShown
 * compares that window's trace with its y axis. The window list and the collected messages are
 * shared state: a new window is recognised by the list growing by one, and expectNoErrorCode looks
 * back over the messages gathered so far, so it belongs at the end of a test.
 */
#include "../graph/GraphPictures.h"
#include "DtfFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include <AW_DTF.h>
#include <ChartModel.h>
#include <ChartScale.h>
#include <TraceStore.h>
#include <algorithm>
#include <functional>

namespace {

QString sample(const char* name)
{
    return QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(QLatin1String(name));
}

// The window's trace against its chart's y axis, as the chart draws them.
struct TraceOnAxis
{
    double lowest = 0;
    double highest = 0;
    chart::AxisScale axis;
};

// Reads trace 0 only. When no point holds a value, lowest and highest both stay 0, and the height
// check in expectTraceShown then fails on an axis that has any height.
TraceOnAxis traceOnAxis(const chart::ChartModel& model)
{
    TraceOnAxis seen;
    seen.axis = chart::axesOf(model).y;
    bool first = true;
    for (int p = 0; p < model.pointCount(); ++p) {
        const double y = model.yAt(0, p);
        if (model.isEmptyPoint(model.xAt(0, p), y))
            continue;
        // The first point with a value sets both ends, so the zeros the fields start with never
        // widen the range.
        seen.lowest = first ? y : std::min(seen.lowest, y);
        seen.highest = first ? y : std::max(seen.highest, y);
        first = false;
    }
    return seen;
}

// Every point between the axis' ends, and the trace spread over a good part of the axis: a trace
// on an axis many times its height is a flat line on the axis line.
void expectTraceShown(frmNewPEGraph* window, const std::string& what)
{
    const TraceOnAxis seen = traceOnAxis(window->Pegraph->model());
    EXPECT_GE(seen.lowest, seen.axis.low()) << what;
    EXPECT_LE(seen.highest, seen.axis.high()) << what;
    // A quarter of the axis is the least height accepted: 0.5 on a VSWR axis of 1 .. 3, or 12.5 on
    // an axis of -50 .. 0.
    EXPECT_GE(seen.highest - seen.lowest, (seen.axis.high() - seen.axis.low()) / 4)
        << what << ": trace " << seen.lowest << " .. " << seen.highest << " on an axis " << seen.axis.low()
        << " .. " << seen.axis.high();
}

class DtfResultShowsTrace : public DtfTest
{
protected:
    void SetUp() override
    {
        DtfTest::SetUp();
        installShippedLists();
    }

    frmNewPEGraph* openSample(const char* name)
    {
        const int before = graphWindows().size();
        // The file is queued before the menu command runs, so that the answer is ready when the
        // command asks for a file.
        ui_.queueFiles({sample(name)});
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
        EXPECT_EQ(graphWindows().size(), before + 1) << name;
        return graphWindows().isEmpty() ? nullptr : graphWindows().last();
    }

    // OK in the dialog with the medium, its list entry, the output format and 0 .. 10 m; the
    // window the conversion opened.
    frmNewPEGraph* convert(int coaxOption, const QString& entry, int format)
    {
        // A negative coaxOption selects the waveguide, otherwise it is the index of the coax
        // button and its list. The format is an index into optDataFormat.
        const int before = graphWindows().size();
        runDialog([&](frmDTFParam& d) {
            QRadioButton* medium = coaxOption < 0 ? d.OptDTFMediaWG : d.OptDTFMediaCoaxes[coaxOption];
            medium->click();
            pick(coaxOption < 0 ? d.cboWGType : d.cboCableTypes[coaxOption], entry);
            d.txtStartDistance->setText(QStringLiteral("0"));
            d.txtStopDistance->setText(QStringLiteral("10"));
            d.optDataFormat[format]->click();
            d.cmdOK->click();
        });
        EXPECT_EQ(graphWindows().size(), before + 1) << entry.toStdString() << " format " << format;
        // Null unless exactly one window was added, so an older window is never taken for the
        // result. The expectation above does not stop the test; callers assert on the pointer
        // before they use it.
        return graphWindows().size() == before + 1 ? graphWindows().last() : nullptr;
    }

    void expectNoErrorCode()
    {
        for (const ui::ShownMessage& message : ui_.messages())
            EXPECT_FALSE(message.text.contains(QLatin1String("Returned Code"))) << message.text.toStdString();
    }
};

TEST_F(DtfResultShowsTrace, CoaxResultsInEveryFormatShowTheirTraceFromTheSampleAndAVswrSweep)
{
    // The sample as a user opens it, and a sweep shown as VSWR, whose scale runs 1 .. 3.
    const std::pair<const char*, std::function<void()>> sources[]
        = {{"return-loss.dat", [this] { openSample("return-loss.dat"); }},
            {"a VSWR sweep", [this] { openSweep(1); }}};
    // Each pair holds the index of the output format and the name of its picture; an empty name
    // saves none.
    const std::pair<int, const char*> formats[]
        = {{0, "dtf-result-return-loss.png"}, {1, "dtf-result-vswr.png"}, {4, ""}};
    for (const auto& [source, open] : sources) {
        for (const auto& [format, picture] : formats) {
            for (int option = 0; option < frmDTFParam::CoaxOptions; ++option) {
                // The source is opened again for each conversion, because the previous pass left
                // its result as the last window.
                open();
                frmNewPEGraph* result = convert(option, QStringLiteral("Coax 50-3 Foam"), format);
                ASSERT_NE(result, nullptr);
                const std::string what = std::string(source) + ", format " + std::to_string(format)
                    + ", coax " + std::to_string(option);
                EXPECT_EQ(own(result).MeasDomain, 1) << what;
                expectTraceShown(result, what);
                // One picture per named format is enough, from the sample and the first coax. The
                // comparison is between pointers, which works because source is a copy of the
                // pointer in the array.
                if (*picture && option == 0 && source == sources[0].first)
                    framedChartPicture(*result, QSize(900, 640), QString::fromLatin1(picture));
            }
        }
    }
    expectNoErrorCode();
}

TEST_F(DtfResultShowsTrace, WaveguidesRefuseASweepBelowTheirCutOffAndConvertOneAboveIt)
{
    openSample("return-loss.dat");
    const int windows = graphWindows().size();
    runDialog([&](frmDTFParam& d) {
        d.OptDTFMediaWG->click();
        d.txtStopDistance->setText(QStringLiteral("10"));
        // Entry 0 is Custom, so the loop needs at least one more entry to test anything.
        ASSERT_GT(d.cboWGType->count(), 1);
        // Every shipped waveguide is cut off below 2 GHz, where the sample sweeps.
        for (int entry = 1; entry < d.cboWGType->count(); ++entry) {
            const QString name = d.cboWGType->itemText(entry);
            pick(d.cboWGType, name);
            // A refused OK must leave the dialog open and add exactly one message, so the count is
            // taken anew before each click.
            const qsizetype shown = ui_.messages().size();
            d.cmdOK->click();
            ASSERT_TRUE(d.isVisible()) << name.toStdString();
            ASSERT_EQ(ui_.messages().size(), shown + 1) << name.toStdString();
            EXPECT_TRUE(ui_.messages().last().text.contains(
                QStringLiteral("GHz) is above the start of the sweep (1.000 GHz)")))
                << ui_.messages().last().text.toStdString();
        }
        d.cmdCancel->click();
    });
    EXPECT_EQ(graphWindows().size(), windows);

    // An S-band sweep above WR284's cut-off of 2.078 GHz.
    openSweep(0, 201, 2600, 3950);
    // The sweep starts at 2600 MHz, above 2078 MHz, so the same kind of medium that was refused
    // above now converts.
    frmNewPEGraph* result = convert(-1, QStringLiteral("WR284"), 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(own(result).DtfType, AW_DTF::DTF_MEDIA_WAVEGUIDE);
    expectTraceShown(result, "WR284");
    framedChartPicture(*result, QSize(900, 640), QStringLiteral("dtf-result-waveguide.png"));
    expectNoErrorCode();
}

using WaveguideCutOffPartTextsRestored = DtfResultShowsTrace;

// WR112 is cut off at 5.26 GHz: a sweep that starts there converts.
TEST_F(WaveguideCutOffPartTextsRestored, ASweepStartingAtTheCutOffConverts)
{
    // 5260 MHz is exactly the cut-off, which pins the limit: only a start below it is refused.
    openSweep(0, 201, 5260, 8200);
    frmNewPEGraph* result = convert(-1, QStringLiteral("WR112"), 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(own(result).DtfType, AW_DTF::DTF_MEDIA_WAVEGUIDE);
    EXPECT_EQ(own(result).MeasDomain, 1);
    expectNoErrorCode();
}

TEST_F(DtfResultShowsTrace, TheCableLossAndDistanceSamplesOpenWithTheirTraceShown)
{
    for (const char* name : {"cable-loss.dat", "distance-to-fault.dat"}) {
        frmNewPEGraph* window = openSample(name);
        ASSERT_NE(window, nullptr);
        expectTraceShown(window, name);
    }
}

} // namespace
