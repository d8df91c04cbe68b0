/*
 * Runs the distance-to-fault conversion directly, without its dialog. A sweep is placed in element
 * 0 of the public store; the conversion reads it there, writes its result back to the same element
 * and opens a new graph window for it. It returns -1 on success and 0 on failure, so the tests
 * check that value first, then the header, the points and the messages shown. Failed conversions
 * must leave both the store and the set of windows as they were.
 */
#include "DtfFixture.h"

#include <DialogValues.h>
#include <DistanceToFault.h>
#include <Numbers.h>
#include <ProgramSettings.h>
#include <TraceStore.h>
#include <cmath>

namespace {

using namespace AW_DTF;

class DtfConversion : public DtfTest
{
};

struct FormatRow
{
    qint16 format;
    const char* measUnit;
    const char* yUnits;
};

TEST_F(DtfConversion, ConvertsWithEveryWindowAndFormatIntoANewWindow)
{
    // The expected units follow the format: dB, VSWR without a measuring unit, and milliRho. With
    // four window functions this makes twelve conversions, each from a newly opened sweep.
    const FormatRow formats[] = {{0, "dB", "dB"}, {1, "", "VSWR"}, {4, "mRho", "milliRho"}};
    const char* const suffixes[] = {"(Rectangular Windowing)", "(Nominal Side Lobe Windowing)",
        "(Low Side Lobe Windowing)", "(Minimum Side Lobe Windowing)"};
    for (const FormatRow& row : formats) {
        for (qint16 window = 0; window < 4; ++window) {
            frmNewPEGraph* source = openSweep();
            // Copied and not referenced, so the later comparison is with the state before the
            // conversion.
            const TraceHeader sourceHeader = own(source);
            const double sourceY = source->traces().Local_Trace_Mag[0][10];
            // The conversion takes no window as an argument but works on element 0, so the
            // source's header and data both have to be there before the call.
            source->Copy_Trace_Header_To_Public(0, 0);
            source->Copy_Trace_Data_To_Public(0, 0);
            const int windowsBefore = graphWindows().size();

            // The arguments after the format are start, stop, dielectric constant, loss, cut-off,
            // window and medium. 1 / 0.64 is the dielectric constant of a cable with a propagation
            // velocity of 0.8, since 1 / 0.8² = 1.5625.
            ASSERT_EQ(DistanceToFault(row.format, 5, 12.25, 1 / 0.64, 0.1, 1e9, window, DTF_MEDIA_COAX), -1);
            ASSERT_EQ(graphWindows().size(), windowsBefore + 1);
            frmNewPEGraph* result = graphWindows().last();
            EXPECT_EQ(result->windowTitle(), QStringLiteral("Distance-To-Fault Plot(unsaved)"));
            EXPECT_EQ(stateOf(result).Modified, -1);
            const TraceHeader& h = own(result);
            EXPECT_EQ(h.NumPoints, 201);
            EXPECT_EQ(h.TraceCount, 1);
            EXPECT_EQ(h.MeasDomain, 1);
            EXPECT_EQ(h.MeasMode, row.format);
            EXPECT_EQ(h.StartDistance, 5);
            EXPECT_EQ(h.StopDistance, 12.25);
            EXPECT_EQ(h.DistanceUnit, 1);
            EXPECT_EQ(h.XUnit.trimmed(), QStringLiteral("M"));
            EXPECT_EQ(h.MeasUnit.trimmed(), QString::fromLatin1(row.measUnit));
            EXPECT_EQ(h.YUnits, QString::fromLatin1(row.yUnits));
            EXPECT_EQ(h.DtfWindow, window);
            EXPECT_EQ(h.DtfType, DTF_MEDIA_COAX);
            EXPECT_DOUBLE_EQ(h.DielectricConstant, 1 / 0.64);
            EXPECT_EQ(h.DtfCableType.text(), QString(20, QChar(0)));
            // The markers are moved to the ends of the new range: point 0 lies at 5 m and point
            // 200, the last of 201, at 12.25 m.
            EXPECT_EQ(h.MarkerFreq1, 5);
            EXPECT_EQ(h.MarkerFreq2, 5);
            EXPECT_EQ(h.MarkerFreq6, 12.25);
            EXPECT_EQ(h.MarkerPoint2, 0);
            EXPECT_EQ(h.MarkerPoint3, 200);
            EXPECT_EQ(h.MarkerOn1, 0);
            EXPECT_EQ(h.LimitStatus, 0);
            EXPECT_EQ(h.MainTitle, QStringLiteral("Distance-to-fault"));
            EXPECT_EQ(h.SubTitle, QStringLiteral("Feeder 3 ") + QString::fromLatin1(suffixes[window]));
            EXPECT_EQ(h.XAxisTitle, QStringLiteral("Distance (5.0 - 12.25 Meters)"));
            EXPECT_TRUE(h.FileName.isBlank());
            // Scaled to its own trace, not to the sweep it came from.
            EXPECT_EQ(h.YStyle, -1);
            // The 201 points have 200 steps between them, here (12.25 - 5) / 200 = 0.03625 m each,
            // so the last point falls on the stop distance.
            EXPECT_NEAR(result->traces().Local_Trace_Freq[0][200], 12.25, 1e-9);
            EXPECT_EQ(result->traces().Local_Trace_Phase[0][3], 0);
            // The source keeps its frequency trace.
            EXPECT_EQ(own(source).MeasDomain, 0);
            EXPECT_EQ(own(source).NumPoints, sourceHeader.NumPoints);
            EXPECT_EQ(source->traces().Local_Trace_Mag[0][10], sourceY);
        }
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(DtfConversion, FeetLandOnTheHundredth)
{
    // 0 selects feet and has to be set before the conversion, which takes the unit from this
    // global and not from an argument.
    DTF_Distance_Unit = 0;
    openSweep();
    ASSERT_EQ(DistanceToFault(0, 0, 300, 1 / 0.64, 0.03, 1e9, 0, DTF_MEDIA_COAX), -1);
    const TraceHeader& h = Public_Trace_Header[0];
    EXPECT_EQ(h.XUnit.trimmed(), QStringLiteral("ft"));
    EXPECT_EQ(h.DistanceUnit, 0);
    EXPECT_EQ(h.XAxisTitle, QStringLiteral("Distance (0.0 - 300.0 Feet)"));
    // 300 ft over 200 steps is 1.5 ft a point, or 150 hundredths. Rounding both sides lets
    // floating-point residue pass.
    for (int k = 0; k < 201; ++k)
        EXPECT_EQ(std::round(Public_Trace_Freq[0][k] * 100), std::round(150.0 * k)) << k;
}

TEST_F(DtfConversion, FailuresAreReportedAndLeaveElementZero)
{
    struct Case
    {
        int points;
        double startMHz;
        qint16 media;
        double cutoff;
        const char* code;
    };
    // A single point gives -401. The sweep from 1500 to 1700 MHz lies wholly below the 6200 MHz
    // cut-off and gives -400, as does one that starts at 0 Hz even when the cut-off is 0.
    const Case table[] = {
        {1, 1500, DTF_MEDIA_COAX, 1e9, "-401"},
        {201, 1500, DTF_MEDIA_WAVEGUIDE, 6200, "-400"}, // below the cut-off
        {201, 0, DTF_MEDIA_WAVEGUIDE, 0, "-400"}, // 0 Hz
    };
    for (const Case& c : table) {
        openSweep(1, c.points, c.startMHz, c.startMHz + 200);
        // Taken after the sweep is opened and before the call, so a conversion that wrote part of
        // its result before failing would show up below.
        const TraceHeader before = Public_Trace_Header[0];
        const double y = Public_Trace_Mag[0][0];
        const int windows = graphWindows().size();
        const qsizetype shown = ui_.messages().size();
        EXPECT_EQ(DistanceToFault(0, 0, 10, 1.5, 0.1, c.cutoff, 0, c.media), 0);
        ASSERT_EQ(ui_.messages().size(), shown + 1);
        EXPECT_EQ(ui_.messages().last().text,
            QStringLiteral("Error occurred during conversion.\nReturned Code: ")
                + QString::fromLatin1(c.code));
        EXPECT_EQ(ui_.messages().last().title, QStringLiteral("Tallyra"));
        EXPECT_EQ(graphWindows().size(), windows);
        EXPECT_EQ(Public_Trace_Header[0].MeasDomain, before.MeasDomain);
        EXPECT_EQ(Public_Trace_Header[0].NumPoints, before.NumPoints);
        EXPECT_EQ(Public_Trace_Mag[0][0], y);
    }
}

TEST_F(DtfConversion, AdvisesALowerLossOnlyForLevelsAboveZeroAwayFromTheStart)
{
    // A loss of 0 keeps every level at or below the sweep's own: no advice.
    openSweep(0);
    ASSERT_EQ(DistanceToFault(0, 0, 100, 1.5, 0, 1e9, 0, DTF_MEDIA_COAX), -1);
    EXPECT_TRUE(ui_.messages().isEmpty());

    // 0.5 dB per metre over 100 m lifts the far levels far above 0 dB.
    openSweep(0);
    ASSERT_EQ(DistanceToFault(0, 0, 100, 1.5, 0.5, 1e9, 0, DTF_MEDIA_COAX), -1);
    // The result is now in element 0. The highest level and its distance are found again here,
    // because the advised loss is worked out from them.
    double highest = -1000;
    double at = 0;
    for (int k = 0; k < 201; ++k) {
        if (Public_Trace_Mag[0][k] > highest) {
            highest = Public_Trace_Mag[0][k];
            at = Public_Trace_Freq[0][k];
        }
    }
    ASSERT_GT(highest, 0);
    ASSERT_EQ(ui_.messages().size(), 1);
    const QStringList lines = ui_.messages().first().text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[5], QStringLiteral("the insertion loss is approximately"));
    // The excess is spread over the way there and back, hence twice the distance. A peak of 60 dB
    // at 100 m would lower the loss of 0.5 by 60 / 200 to 0.2 dB/m.
    EXPECT_EQ(
        lines[6], text::formatPictureWithPoint(0.5 - highest / (2 * at), u"##.###") + " dB/m (or less).");
    // The picture ##.### prints no leading zero, so a loss below 1 starts with the point.
    EXPECT_FALSE(lines[6].startsWith(QLatin1Char('0')));
    EXPECT_EQ(lines[9], QStringLiteral("trying again with the new insertion loss."));
}

TEST_F(DtfConversion, RepeatedFrequenciesWarnOnceAndConvert)
{
    openSweep();
    Public_Trace_Freq[0][5] = Public_Trace_Freq[0][4];
    Public_Trace_Freq[0][9] = Public_Trace_Freq[0][8];
    // With a loss of 0 there is no advice on insertion loss, so the one message counted below is
    // the warning, given once although two pairs of points repeat.
    ASSERT_EQ(DistanceToFault(0, 0, 10, 1.5, 0, 1e9, 0, DTF_MEDIA_COAX), -1);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_TRUE(ui_.messages().first().text.startsWith(
        QStringLiteral("Not all of the measurement points were at\nunique frequencies.  Fault find\n")));
}

} // namespace
