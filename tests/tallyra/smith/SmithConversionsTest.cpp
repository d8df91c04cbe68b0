/*
 * Converts a window's trace between display modes and checks that magnitudes, limit, scale bounds,
 * segment amplitudes and unit texts follow. The modes converted here are 0 for return loss, 1 for
 * VSWR, 3 for rho and 4 for milli-rho. Apart from the title test, the tests open a window with
 * openAs, convert slot 0 in place and read its header and values back. The conversion methods
 * return -1 when they have changed the slot and 0 when they leave it alone.
 */
#include "SmithWindowFixture.h"

namespace {

class SmithConversions : public SmithWindowTest
{
protected:
    // A Smith window whose slot 0 holds values of a display mode, every value, the limit, both
    // scale bounds and every segment amplitude set to `value`.
    frmNewPESmith* openAs(qint16 mode, double value)
    {
        frmNewPESmith* smith = openSmithOf(3, [value](int) { return value; });
        TraceHeader& h = own(smith);
        // The numbers are already loaded; this only changes what they are taken to mean.
        h.MeasMode = mode;
        h.LimitValue = value;
        h.ScaleMin = value;
        h.ScaleMax = value;
        for (LimitSegment& segment : h.LimitSegments) {
            segment.StartAmp = value;
            segment.StopAmp = value;
        }
        // Cleared last, so a later -1 comes from the conversion and not from the preparation.
        smithStateOf(smith).Modified = 0;
        return smith;
    }
};

TEST_F(SmithConversions, VswrToMilliRhoAndBack)
{
    frmNewPESmith* smith = openAs(1, 3);
    TraceHeader& h = own(smith);
    // VSWR 3 is rho (3 - 1) / (3 + 1) = 0.5, shown as 500 milli-rho.
    ASSERT_EQ(smith->ConvertData(0, 4), -1);
    EXPECT_EQ(h.MeasMode, 4);
    EXPECT_EQ(h.MeasUnit.text(), QStringLiteral("mRho  "));
    EXPECT_EQ(h.YUnits, QStringLiteral("milliRho"));
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][2], 500, 1e-9);
    EXPECT_NEAR(h.LimitValue, 500, 1e-9);
    EXPECT_NEAR(h.ScaleMin, 500, 1e-9);
    EXPECT_NEAR(h.ScaleMax, 500, 1e-9);
    // Segment amplitudes stay in plain rho in mode 4, without the factor 1000 that the limit and
    // scale bounds carry. The way back has to treat them differently too, or 0.5 would not return
    // to 3.
    EXPECT_NEAR(h.LimitSegments[0].StartAmp, 0.5, 1e-9);
    EXPECT_NEAR(h.LimitSegments[9].StopAmp, 0.5, 1e-9);
    EXPECT_EQ(smithStateOf(smith).Modified, -1);

    ASSERT_EQ(smith->ConvertData(0, 1), -1);
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][0], 3, 1e-9);
    EXPECT_NEAR(h.LimitValue, 3, 1e-9);
    EXPECT_NEAR(h.ScaleMax, 3, 1e-9);
    EXPECT_NEAR(h.LimitSegments[5].StartAmp, 3, 1e-9);
    // The slot is already in mode 1, so nothing is converted.
    EXPECT_EQ(smith->ConvertData(0, 1), 0);
}

TEST_F(SmithConversions, ReturnLossToVswr)
{
    frmNewPESmith* smith = openAs(0, -10);
    ASSERT_EQ(smith->ConvertData(0, 1), -1);
    // -10 dB is rho 10^(-10 / 20) = 0.3162, and 1.3162 / 0.6838 = 1.925.
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][1], 1.925, 0.0005);
    EXPECT_EQ(own(smith).YUnits, QStringLiteral("VSWR"));
}

TEST_F(SmithConversions, TitlesTakeTheNewFormatsName)
{
    frmNewPESmith* smith = openAs(1, 2);
    // The new mode comes before the old one: here VSWR (1) becomes return loss (0).
    EXPECT_EQ(smith->ConvertGraphTitle(QStringLiteral("Feeder VSWR sweep"), 0, 1),
        QStringLiteral("Feeder Return Loss sweep"));
    EXPECT_EQ(smith->ConvertGraphTitle(QStringLiteral("Smith Chart"), 0, 3), QStringLiteral("Smith Chart"));
    // The upper-case name is replaced, and the second occurrence stays as it was.
    EXPECT_EQ(smith->ConvertGraphTitle(QStringLiteral("RETURN LOSS and return loss"), 1, 0),
        QStringLiteral("VSWR and return loss"));
}

TEST_F(SmithConversions, IntoTheSmithModeValuesBecomeRho)
{
    // -6.0206 dB is rho 10^(-6.0206 / 20) = 0.5.
    frmNewPESmith* smith = openAs(0, -6.0206);
    ASSERT_EQ(smith->ConvertData(0, 3), -1);
    const TraceHeader& h = own(smith);
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][0], 0.5, 1e-5);
    EXPECT_NEAR(h.LimitValue, 0.5, 1e-5);
    EXPECT_NEAR(h.ScaleMin, 0.5, 1e-5);
    EXPECT_NEAR(h.LimitSegments[0].StartAmp, 0.5, 1e-5);
    EXPECT_EQ(h.MeasUnit.text(), QStringLiteral("Ohms  "));
    EXPECT_EQ(h.YUnits, QStringLiteral("dBm"));

    frmNewPESmith* milli = openAs(4, 250);
    // openAs stored 250 here, but a mode 4 segment is held in plain rho, so it is set to 0.25 and
    // must come through unchanged.
    milli->traces().Local_Trace_Header[0].LimitSegments[0].StartAmp = 0.25;
    ASSERT_EQ(milli->ConvertData(0, 3), -1);
    EXPECT_NEAR(milli->traces().Local_Trace_Mag[0][0], 0.25, 1e-12);
    EXPECT_NEAR(own(milli).LimitSegments[0].StartAmp, 0.25, 1e-12);
}

TEST_F(SmithConversions, IntoAModeOutsideTheTableOnlyTheModeChanges)
{
    frmNewPESmith* smith = openAs(1, 2);
    const QString unit = own(smith).MeasUnit.text();
    ASSERT_EQ(smith->ConvertData(0, 2), -1);
    EXPECT_EQ(own(smith).MeasMode, 2);
    EXPECT_EQ(own(smith).MeasUnit.text(), unit);
    EXPECT_DOUBLE_EQ(smith->traces().Local_Trace_Mag[0][0], 2);
    EXPECT_DOUBLE_EQ(own(smith).LimitValue, 2);
    // Slots run from 0 to 9, so slot 10 is refused.
    EXPECT_EQ(smith->ConvertData(10, 1), 0);
}

TEST_F(SmithConversions, ToRhoConvertsValuesAndLimitButRefusesModeFifteen)
{
    frmNewPESmith* smith = openAs(1, 2);
    ASSERT_EQ(smith->ConvertDataToRho(0), -1);
    EXPECT_NEAR(smith->traces().Local_Trace_Mag[0][0], 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(own(smith).LimitValue, 1.0 / 3.0, 1e-12);
    EXPECT_EQ(own(smith).MeasMode, 3);

    frmNewPESmith* returnLoss = openAs(0, -20);
    ASSERT_EQ(returnLoss->ConvertDataToRho(0), -1);
    EXPECT_NEAR(own(returnLoss).LimitValue, 0.1, 1e-12);

    // A refused mode leaves the header as it was and does not mark the window modified.
    frmNewPESmith* other = openAs(15, 7);
    EXPECT_EQ(other->ConvertDataToRho(0), 0);
    EXPECT_EQ(own(other).MeasMode, 15);
    EXPECT_EQ(smithStateOf(other).Modified, 0);
}

} // namespace
