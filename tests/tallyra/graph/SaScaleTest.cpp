/*
 * Checks how a spectrum trace's header turns into y-axis limits, x-axis limits, grid spacing and
 * setting texts. Most tests fill slot 0 of a local trace store, run one or more composition steps
 * on a bare chart model, and read back chart properties or fields of the pass. The header has to
 * be complete before a pass starts, because the pass copies the scale limits from it. Tests that
 * compose repeatedly show that nothing computed in one composition leaks into the next. The offset
 * test near the end opens a real graph window instead, and the last one calls a limit check
 * directly.
 */
#include "CompositionFixture.h"

#include <AmplitudeScale.h>
#include <BandwidthTexts.h>
#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <GraphComposition.h>
#include <GraphGlobals.h>
#include <SaXAxis.h>
#include <YAxisScale.h>
#include <memory>

using namespace chart;

namespace {

class SpectrumScale : public CompositionTest
{
protected:
    // A spectrum trace of the family in slot 0 of a store, also the current public trace.
    TraceHeader& spectrumTrace(qint16 family, double start, double stop, const std::vector<double>& values)
    {
        // Only the fields below are written. Whatever else a test put into slot 0 stays there when
        // a loop calls this again, and ScaleMax and ScaleMin are left to the caller.
        // Public_Trace_Header is filled later, in composeAxes.
        TraceHeader& header = store->Local_Trace_Header[0];
        header.MeasMode = 9;
        header.InstrumentFamily = family;
        header.StartFrequency = start;
        header.StopFrequency = stop;
        // The count is narrowed to qint16, so the number of values has to fit one.
        header.NumPoints = static_cast<qint16>(values.size());
        header.TraceCount = 1;
        header.YStyle = 0;
        for (std::size_t p = 0; p < values.size(); ++p)
            store->Local_Trace_Mag[0][p] = values[p];
        // The reference points into the store, so changes made through it reach the next
        // composition without being copied back.
        return header;
    }

    // Starts a fresh pass from the header in slot 0. Call it after ScaleMax and ScaleMin are set,
    // since later header changes do not reach the copies in the pass.
    void startPass()
    {
        // The reset has to come first, because it also wipes the chart pointer and both scale
        // limits.
        pass = GraphComposition {};
        pass.chart = &chart;
        pass.ScaleTop = store->Local_Trace_Header[0].ScaleMax;
        pass.ScaleBottom = store->Local_Trace_Header[0].ScaleMin;
    }

    // The y-axis limits and the x axis as one composition of the store's window sets them.
    void composeAxes()
    {
        // Copied on each composition, so that header fields changed after spectrumTrace are in the
        // public header too.
        Public_Trace_Header[0] = store->Local_Trace_Header[0];
        startPass();
        Compose_Y_Axis_Limits(chart, store->Local_Trace_Header[0], pass);
        Compose_Spectrum_X_Axis(chart, *store, pass);
    }

    // These live as long as one test, so repeated compositions within a test work on the same
    // chart and see what the previous one left there.
    std::unique_ptr<GraphTraceStore> store = std::make_unique<GraphTraceStore>();
    ChartModel chart;
    GraphComposition pass;
};

// One stored scale of 0 to -100 dBm and the limits expected after the unit offset is added.
struct UnitCase
{
    const char* name;
    qint16 unit;
    qint32 impedanceCode;
    qint16 family;
    qint16 antennaFactor;
    double top;
    double bottom;
};

class SpectrumScaleUnits : public SpectrumScale, public ::testing::WithParamInterface<UnitCase>
{
};

// Runs the unit step alone, without the axis steps, so the limits read back are the stored ones
// plus the offset.
TEST_P(SpectrumScaleUnits, MoveTheStoredDbmScaleByTheUnitOffset)
{
    const UnitCase& c = GetParam();
    TraceHeader& own = spectrumTrace(c.family, 800, 1000, ramp(-90, -20, 11));
    own.AmplitudeUnit = c.unit;
    own.ImpedanceCode = c.impedanceCode;
    own.AntennaFactorOn = c.antennaFactor;
    own.ScaleMax = 0;
    own.ScaleMin = -100;
    startPass();

    // Asserted rather than expected, because the limits mean nothing if the step reports failure.
    ASSERT_TRUE(Service_SA_Data_Units(chart, own, pass));

    EXPECT_NEAR(chart.number(ManualMaxY), c.top, 1e-9);
    EXPECT_NEAR(chart.number(ManualMinY), c.bottom, 1e-9);
}

// The offset moves both ends equally, so the range stays 100: 0 + 47 = 47 and -100 + 47 = -53.
// Impedance code 1 adds another 1.75 on family 19 (48.75) but not on family 16. In the dBV and dBm
// cases the antenna factor is on and changes nothing.
INSTANTIATE_TEST_SUITE_P(SpectrumScale, SpectrumScaleUnits,
    ::testing::Values(UnitCase {"DbmVFiftyOhm", 2, 0, 19, 0, 47, -53},
        UnitCase {"DbmVSeventyFiveOhmFamily19", 2, 1, 19, 0, 48.75, -51.25},
        UnitCase {"DbmVSeventyFiveOhmAdapterFamily16", 2, 1, 16, 0, 47, -53},
        UnitCase {"DbuVWithAntennaFactor", 3, 0, 19, 1, 115.76, 15.76},
        UnitCase {"DbVSeventyFiveOhmIgnoresAntennaFactor", 1, 1, 11, 1, -11.25, -111.25},
        UnitCase {"Dbm", 0, 0, 19, 1, 0, -100}),
    [](const auto& info) { return std::string(info.param.name); });

// A top limit in the header's unit, the conversion set in the program's globals, and the top
// expected on the chart.
struct LinearCase
{
    const char* name;
    qint16 unit;
    double convFrom;
    double convTo;
    double scaleMax;
    double expectedTop;
};

class SpectrumScaleLinear : public SpectrumScale, public ::testing::WithParamInterface<LinearCase>
{
};

// Guards against converting twice. If the converted limit were written back to the header, the
// second composition would start from 0.0001 instead of -10 and give a different top.
TEST_P(SpectrumScaleLinear, ConvertTheScaleForThisCompositionOnlyAndKeepTheHeader)
{
    const LinearCase& c = GetParam();
    TraceHeader& own = spectrumTrace(19, 800, 1000, ramp(0, 0.001, 11));
    own.AmplitudeUnit = c.unit;
    own.ImpedanceCode = 1;
    own.LinearDisplay = 1;
    own.ScaleMax = c.scaleMax;
    own.ScaleMin = 0;
    SA_Linear_Unit = 5;
    Impedance_Ohms = 75;
    Units_Conv_From = c.convFrom;
    Units_Conv_To = c.convTo;

    for (int composition = 0; composition < 3; ++composition) {
        composeAxes();
        EXPECT_NEAR(chart.number(ManualMaxY), c.expectedTop, c.expectedTop * 1e-9) << composition;
        EXPECT_EQ(chart.number(ManualMinY), 0) << composition;
    }
    EXPECT_EQ(own.ScaleMax, c.scaleMax);
    EXPECT_EQ(own.ScaleMin, 0);
}

// Watts with no conversion keep 0.002. In the other case -10 dBm is 0.1 mW, which is 0.0001 W.
INSTANTIATE_TEST_SUITE_P(SpectrumScale, SpectrumScaleLinear,
    ::testing::Values(LinearCase {"Watts", 5, 0, 0, 0.002, 0.002},
        LinearCase {"DbmShownLinearAfterAConversion", 0, 0, 5, -10, 0.0001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpectrumScale, Family11GetsTheLinearBottomFromFirmware217)
{
    // The limit lies between 2.16 and 2.17, and a firmware text that is no number counts as new
    // enough. The stored bottom of -100 makes a chart bottom of 0 attributable to the linear rule.
    for (const auto& [firmware, linearBottom] : {std::pair {"2.16", false}, std::pair {"2.17", true},
             std::pair {"3.0", true}, std::pair {"beta", true}}) {
        TraceHeader& own = spectrumTrace(11, 800, 1000, ramp(-90, -20, 11));
        own.LinearDisplay = 1;
        own.FirmwareVersion = QString::fromLatin1(firmware);
        own.ScaleMax = 0;
        own.ScaleMin = -100;
        composeAxes();
        EXPECT_EQ(chart.number(ManualMinY) == 0, linearBottom) << firmware;
    }
}

TEST_F(SpectrumScale, ASingleAutomaticTraceGetsATenthOfItsRangeAsMargin)
{
    // The values run from -80 to -20, a range of 60, so the margin is 6 on each side: -20 + 6 =
    // -14 and -80 - 6 = -86.
    spectrumTrace(19, 800, 1000, {-50, -80, -20, -60}).YStyle = -1;
    Compose_Single_Trace_Scale(chart, *store);

    EXPECT_DOUBLE_EQ(chart.number(ManualMaxY), -14);
    EXPECT_DOUBLE_EQ(chart.number(ManualMinY), -86);
    EXPECT_EQ(chart.integer(YScaleMode), 3);
}

TEST_F(SpectrumScale, TwoTracesKeepTheirLimits)
{
    TraceHeader& own = spectrumTrace(19, 800, 1000, {-50, -80, -20, -60});
    own.YStyle = -1;
    own.TraceCount = 2;
    // Values the step would not compute from this trace, so finding them afterwards shows that a
    // trace count of 2 left the limits alone.
    chart.put(ManualMaxY, 7);
    chart.put(ManualMinY, -7);
    Compose_Single_Trace_Scale(chart, *store);

    EXPECT_EQ(chart.number(ManualMaxY), 7);
    EXPECT_EQ(chart.number(ManualMinY), -7);
}

TEST_F(SpectrumScale, OverlaysWidenTheXAxisAndSetTheGrid)
{
    TraceHeader& own = spectrumTrace(19, 1800, 2000, ramp(-90, -20, 11));
    own.TraceCount = 2;
    own.ScaleMax = 0;
    own.ScaleMin = -100;
    // The overlay starts below the own trace and stops inside it. The axis therefore takes its
    // minimum from the overlay and its maximum from the own trace: 1700 to 2000, a span of 300.
    store->Local_Trace_Header[1].StartFrequency = 1700;
    store->Local_Trace_Header[1].StopFrequency = 1900;
    composeAxes();

    EXPECT_EQ(chart.number(XAxisMinimum), 1700);
    EXPECT_EQ(chart.number(XAxisMaximum), 2000);
    EXPECT_EQ(pass.XSpan, 300);
    // A major step is a tenth of the span and a minor step a fifth of that: 300 gives 30 and 6,
    // and the y range of 100 gives 10 and 2.
    EXPECT_EQ(chart.number(XGridMajorSpacing), 30);
    EXPECT_EQ(chart.number(XGridMinorSpacing), 6);
    EXPECT_EQ(chart.number(YGridMajorSpacing), 10);
    EXPECT_EQ(chart.number(YGridMinorSpacing), 2);
}

TEST_F(SpectrumScale, ALimitWithMoreThanNineDecimalsIsRounded)
{
    // The stop has ten decimals and is cut to six, 850.123457. The span is taken from the rounded
    // limit, not from the header's value.
    spectrumTrace(19, 800, 850.1234567891, ramp(-90, -20, 11));
    composeAxes();

    EXPECT_EQ(chart.number(XAxisMaximum), 850.123457);
    EXPECT_EQ(chart.number(XAxisMinimum), 800);
    EXPECT_DOUBLE_EQ(pass.XSpan, 50.123457);
}

TEST_F(SpectrumScale, AReversedRangeWidensByAFiftiethOnEachSide)
{
    spectrumTrace(19, 1000, 500, ramp(-90, -20, 11));
    composeAxes();

    // The span keeps its sign, and a fiftieth of it is -10. Subtracting that from the start gives
    // 1010 and adding it to the stop gives 490, so the axis still grows outwards although it runs
    // backwards.
    EXPECT_EQ(pass.XSpan, -500);
    EXPECT_EQ(chart.number(XAxisMinimum), 1010);
    EXPECT_EQ(chart.number(XAxisMaximum), 490);
}

TEST_F(SpectrumScale, AZeroSpanSweepKeepsTheAxisAndHasNoSpan)
{
    // Put on the chart beforehand, so that the test can tell an axis left untouched from one
    // written with zeros.
    chart.put(XAxisMinimum, 5);
    chart.put(XAxisMaximum, 7);
    chart.put(XGridMajorSpacing, 0.5);
    spectrumTrace(19, 900, 900, ramp(-90, -20, 11));
    composeAxes();

    EXPECT_EQ(chart.number(XAxisMinimum), 5);
    EXPECT_EQ(chart.number(XAxisMaximum), 7);
    EXPECT_EQ(chart.number(XGridMajorSpacing), 0.5);
    EXPECT_EQ(pass.XSpan, 0);
}

TEST_F(SpectrumScale, PowerModelsInAutomaticModeGetAWideMinorGrid)
{
    // Both the model and the automatic style are needed for the wide grid. Otherwise the range of
    // 4 gives a major step of 0.4 and a minor one of 0.08. The wide case runs first, so the next
    // one also shows that its 10 does not stay on the chart.
    for (const auto& [model, style, minor] : {std::tuple {"VK5093F", -1, 10.0},
             std::tuple {"VK5093E", 0, 0.08}, std::tuple {"VK1000", -1, 0.08}}) {
        TraceHeader& own = spectrumTrace(19, 800, 1000, ramp(-4, 0, 11));
        own.Model = QString::fromLatin1(model);
        own.YStyle = static_cast<qint16>(style);
        own.ScaleMax = 0;
        own.ScaleMin = -4;
        composeAxes();
        EXPECT_DOUBLE_EQ(chart.number(YGridMinorSpacing), minor) << model;
    }
}

TEST_F(SpectrumScale, ALinearTraceKeepsItsMinorGridOverCompositions)
{
    TraceHeader& own = spectrumTrace(19, 800, 1000, ramp(0, 0.001, 11));
    own.LinearDisplay = 1;
    own.AmplitudeUnit = 5;
    own.ScaleMax = 0.002;
    own.ScaleMin = 0;
    SA_Linear_Unit = 5;
    Impedance_Ohms = 50;
    composeAxes();
    // The first composition is the reference. A spacing derived from the previous result would
    // drift in the following ones.
    const double first = chart.number(YGridMinorSpacing);

    for (int composition = 0; composition < 3; ++composition) {
        composeAxes();
        EXPECT_DOUBLE_EQ(chart.number(YGridMinorSpacing), first);
    }
    // Without this check a spacing that stayed 0 would pass the comparisons above.
    EXPECT_GT(first, 0);
}

struct BandwidthCase
{
    double mhz;
    const char* rbw;
    const char* vbw;
};

class SpectrumScaleBandwidths : public SpectrumScale, public ::testing::WithParamInterface<BandwidthCase>
{
};

// Uses one number for both bandwidths, because the two texts accept different sets of values and
// mark an unknown one differently.
TEST_P(SpectrumScaleBandwidths, HaveATextOnlyWhereTheInstrumentsOfferThem)
{
    const BandwidthCase& c = GetParam();
    TraceHeader& own = spectrumTrace(19, 800, 1000, ramp(-90, -20, 11));
    // Makes the bandwidths count in MHz, so 0.003 is 3000 Hz and reads "3 kHz".
    own.FreqMultiplierToHz = 1000000;
    own.RBW = c.mhz;
    own.VBW = c.mhz;
    Compose_Bandwidth_Texts(own, pass);

    EXPECT_EQ(pass.RbwText, QString::fromLatin1(c.rbw));
    EXPECT_EQ(pass.VbwText, QString::fromLatin1(c.vbw));
}

// 30 Hz and 3 Hz are valid only as VBW. 2.5 kHz and 0 are valid as neither, which gives
// "Corrupted" for RBW and "---" for VBW.
INSTANTIATE_TEST_SUITE_P(SpectrumScale, SpectrumScaleBandwidths,
    ::testing::Values(BandwidthCase {1, "1 MHz", "1 MHz"}, BandwidthCase {0.003, "3 kHz", "3 kHz"},
        BandwidthCase {0.0001, "100 Hz", "100 Hz"}, BandwidthCase {0.00003, "Corrupted", "30 Hz"},
        BandwidthCase {0.000003, "Corrupted", "3 Hz"}, BandwidthCase {0.0025, "Corrupted", "---"},
        BandwidthCase {0, "Corrupted", "---"}));

TEST_F(SpectrumScale, TheAttenuationIsShownInWholeDecibels)
{
    // 0.5 becomes 1, so a half is rounded up and not to the nearest even number.
    for (const auto& [attenuation, shown] :
        {std::pair {12.6, "13 dB"}, std::pair {10.0, "10 dB"}, std::pair {0.5, "1 dB"}}) {
        TraceHeader& own = spectrumTrace(19, 800, 1000, ramp(-90, -20, 11));
        own.Attenuation = attenuation;
        Compose_Bandwidth_Texts(own, pass);
        EXPECT_EQ(pass.AttenText, QString::fromLatin1(shown)) << attenuation;
    }
}

TEST_F(SpectrumScale, AnUnrecordedOffsetBecomesZeroInTheWindow)
{
    // Only exactly -270 is replaced. The neighbouring -270.5 is kept, so this is a match on one
    // value and not a lower limit.
    for (const auto& [offset, kept] :
        {std::pair {-270.0, 0.0}, std::pair {-270.5, -270.5}, std::pair {5.0, 5.0}}) {
        putTrace(0, 9, 19, 800, 1000, ramp(-90, -20, 11)).RefLevelOffset = offset;
        frmNewPEGraph* window = openTraces(1);
        EXPECT_EQ(own(window).RefLevelOffset, kept) << offset;
    }
}

TEST_F(SpectrumScale, CheckDataFormatLimitsRaisesVswrBelowOne)
{
    for (const auto& [mode, value, limited] : {std::tuple {1, 0.95, 1.0}, std::tuple {0, 0.95, 0.95},
             std::tuple {1, 1.0, 1.0}, std::tuple {1, 1.5, 1.5}}) {
        // The check changes its argument in place, so it gets a copy of the table's value. Mode 1
        // raises 0.95 to 1, while mode 0 leaves it.
        double checked = value;
        Check_DataFormat_Limits(static_cast<qint16>(mode), checked);
        EXPECT_EQ(checked, limited) << mode << " " << value;
    }
}

} // namespace
