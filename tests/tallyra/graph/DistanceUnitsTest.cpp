/*
 * Checks how ConvertDtfUnits moves a distance trace between feet, metres and time.
 * openDistanceTrace builds a three-point trace in the public slot and opens it; the tests then
 * compare stop distance, point positions, unit text and axis title in the window's copy. Refused
 * conversions must return 0 and leave unit, stop and the Modified flag alone.
 */
#include "InteractionFixture.h"

#include <MessageBox.h>
#include <ProgramInfo.h>

namespace {

// Values of the header's DistanceUnit, also passed to ConvertDtfUnits as the target.
constexpr qint16 Feet = 0;
constexpr qint16 Meters = 1;
constexpr qint16 Time = 2;

} // namespace

class DistanceUnitsWindow : public InteractionTest
{
protected:
    // Opens a trace with points at 0, stop / 2 and stop, so the last position should follow
    // StopDistance through a conversion. The header is edited after loadTrace and before
    // openTrace, so that the window opens with these values.
    frmNewPEGraph* openDistanceTrace(qint16 unit, double stop, double pv)
    {
        loadTrace(
            0, 3, 0, stop / 2, [](int i) { return -10.0 - i; }, 1);
        TraceHeader& current = Public_Trace_Header[0];
        current.DistanceUnit = unit;
        current.StartDistance = 0;
        current.StopDistance = stop;
        current.PropVelocity = pv;
        current.XUnit = unit == Meters ? QStringLiteral("Meter") : QStringLiteral("Feet");
        return openTrace(0, 1);
    }
};

TEST_F(DistanceUnitsWindow, MetresToFeetAndBackWithTheSameFactor)
{
    frmNewPEGraph* window = openDistanceTrace(Meters, 50, 0.8);
    ASSERT_NE(window, nullptr);
    TraceHeader& own = window->traces().Local_Trace_Header[0];
    ASSERT_EQ(window->ConvertDtfUnits(0, Feet), -1);
    // The factor is 3.28084 in single precision, which is why 50 m gives 164.04199600219727 and
    // not 164.042. The same factor on the way back gives 50 again.
    EXPECT_DOUBLE_EQ(own.StopDistance, 164.04199600219727);
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][2], 164.04199600219727);
    EXPECT_EQ(own.StartDistance, 0);
    EXPECT_EQ(own.XUnit.text(), QStringLiteral("Feet  "));
    // The public header's unit text must follow the window's own copy.
    EXPECT_EQ(Public_Trace_Header[0].XUnit.text(), QStringLiteral("Feet  "));
    EXPECT_EQ(own.XAxisTitle, QStringLiteral("Distance (0.0 - 164.04 Feet  )"));
    EXPECT_EQ(own.DistanceUnit, Feet);
    EXPECT_EQ(stateOf(window).Modified, -1);
    ASSERT_EQ(window->ConvertDtfUnits(0, Meters), -1);
    EXPECT_DOUBLE_EQ(own.StopDistance, 50);
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][1], 25);
}

TEST_F(DistanceUnitsWindow, MetresToTimeRoundsTheStopAndTitlesTheAxis)
{
    frmNewPEGraph* window = openDistanceTrace(Meters, 60, 0.8);
    ASSERT_NE(window, nullptr);
    TraceHeader& own = window->traces().Local_Trace_Header[0];
    ASSERT_EQ(window->ConvertDtfUnits(0, Time), -1);
    // 60 m at 0.8 of light speed, taken as 0.3 m per ns, is 60 / 0.24 = 250 ns, and the middle
    // point at 30 m is 125 ns.
    EXPECT_DOUBLE_EQ(own.StopDistance, 250);
    EXPECT_EQ(own.XAxisTitle, QStringLiteral("Time (0.0 - 250.0 ns    )"));
    EXPECT_NEAR(window->traces().Local_Trace_Freq[0][1], 125, 1e-9);
}

TEST_F(DistanceUnitsWindow, TimeAtPropagationVelocityBackToMetres)
{
    frmNewPEGraph* window = openDistanceTrace(Meters, 30, 0.66);
    ASSERT_NE(window, nullptr);
    TraceHeader& own = window->traces().Local_Trace_Header[0];
    ASSERT_EQ(window->ConvertDtfUnits(0, Time), -1);
    // 30 / (0.66 * 0.3) is 151.515..., expected rounded to two decimals. Back again, 151.52 *
    // 0.198 is 30.00096, so the exact 30 below holds only if that result is rounded too.
    EXPECT_DOUBLE_EQ(own.StopDistance, 151.52);
    ASSERT_EQ(window->ConvertDtfUnits(0, Meters), -1);
    EXPECT_DOUBLE_EQ(own.StopDistance, 30.0);
}

TEST_F(DistanceUnitsWindow, ZeroVelocityIsRefusedWithItsMessage)
{
    // Time is distance divided by speed, so a velocity of 0 has no result and must be refused.
    frmNewPEGraph* window = openDistanceTrace(Meters, 60, 0);
    ASSERT_NE(window, nullptr);
    stateOf(window).Modified = 0;
    // Counted before the call, since opening the trace may have shown messages already; exactly
    // one more is expected.
    const int shown = ui_.messages().size();
    EXPECT_EQ(window->ConvertDtfUnits(0, Time), 0);
    ASSERT_EQ(ui_.messages().size(), shown + 1);
    const ui::ShownMessage& message = ui_.messages().last();
    EXPECT_EQ(message.text, QStringLiteral(" Invalid propagation velocity, Can't proceed further!"));
    EXPECT_EQ(message.icon, ui::vbCritical);
    EXPECT_EQ(message.title, App_Main::ProgramTitle);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.DistanceUnit, Meters);
    EXPECT_EQ(own.StopDistance, 60);
    EXPECT_EQ(stateOf(window).Modified, 0);
}

TEST_F(DistanceUnitsWindow, SameOrUnknownUnitChangesNothing)
{
    frmNewPEGraph* window = openDistanceTrace(Feet, 100, 0.8);
    ASSERT_NE(window, nullptr);
    stateOf(window).Modified = 0;
    // The list holds the unit already set and one code on either side of the range 0 to 2. The
    // casts give all elements one type, without which the list's type could not be deduced.
    for (const qint16 unit : {Feet, qint16(3), qint16(-1)}) {
        EXPECT_EQ(window->ConvertDtfUnits(0, unit), 0) << unit;
        EXPECT_EQ(window->traces().Local_Trace_Header[0].DistanceUnit, Feet);
        EXPECT_EQ(window->traces().Local_Trace_Header[0].StopDistance, 100);
        EXPECT_EQ(stateOf(window).Modified, 0);
    }
}
