/*
 * Checks the legend text the marker pass writes for plain and delta markers: value, unit, x
 * position and the reference they are measured from. Each test starts from the return-loss trace,
 * changes the header or single values, switches markers on and reads the legends back by slot
 * after runPass. Slots count from 0 in drawing order, so marker 4 can stand in slot 1. Where a
 * test copies the whole header to Public_Trace_Header, it does so before placing the markers.
 */
#include "MarkerFixtures.h"

#include <ChartProperties.h>
#include <KorvMath.h>
#include <MarkerFields.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <cmath>

namespace {

class MarkerLegends : public MarkerChartTest
{
protected:
    void SetUp() override
    {
        MarkerChartTest::SetUp();
        fillReturnLoss(*store);
    }

    // A family-17 spectrum trace in dBm shown in watts, 1930 to 1990 MHz in 0.15 MHz steps.
    void makeSpectrumWatts()
    {
        // The points keep the default of -20 dBm until a test sets its own values.
        fillTrace(*store, 401, 1930, 0.15);
        own().InstrumentFamily = 17;
        own().MeasMode = 9;
        own().SaOptionFlag = 1;
        own().LinearDisplay = 1;
        own().YUnits = QStringLiteral("dBm");
        own().MeasUnit = QStringLiteral("dBm");
        own().XUnit = QStringLiteral("MHz");
        // Copied last, so that the current trace's header gets the units and flags set above.
        Public_Trace_Header[0] = own();
    }
    void setValue(int point, double value) { store->Local_Trace_Mag[0][point] = value; }
};

TEST_F(MarkerLegends, PlainAndDeltaLegendsOfAReturnLossTrace)
{
    markerOnAt(own(), 1, 40);
    // Point 60 is -9.5 dB at 1800 MHz and point 40 is -18.25 dB at 1700 MHz, so the delta is 8.75
    // dB over 100 MHz.
    markerOnAt(own(), 4, 60, 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: -18.25 dB @ 1700.00 MHz"));
    EXPECT_EQ(legend(1), QStringLiteral("M4 - M1: 8.75 dB , 100.0 MHz"));
}

TEST_F(MarkerLegends, ShownWithTheUsersDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    markerOnAt(own(), 1, 40);
    markerOnAt(own(), 4, 60, 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: -18,25 dB @ 1700,00 MHz"));
    EXPECT_EQ(legend(1), QStringLiteral("M4 - M1: 8,75 dB , 100,0 MHz"));
}

TEST_F(MarkerLegends, AVswrDeltaHasNoUnitText)
{
    own().MeasMode = 1;
    own().YUnits = QStringLiteral("VSWR");
    setValue(10, 1.35);
    setValue(15, 1.5);
    markerOnAt(own(), 1, 10);
    markerOnAt(own(), 2, 15, 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: 1.35  @ 1550.00 MHz"));
    // 1.5 - 1.35 = 0.15, and five steps of 5 MHz make 25. The empty unit leaves two spaces before
    // the comma.
    EXPECT_EQ(legend(1), QStringLiteral("M2 - M1: .15  , 25.0 MHz"));
}

TEST_F(MarkerLegends, ASpectrumDeltaInDbmReadsInDb)
{
    fillTrace(*store, 401, 1930, 0.15, -40);
    own().MeasMode = 9;
    own().YUnits = QStringLiteral("dBm");
    own().XUnit = QStringLiteral("MHz");
    setValue(100, -33.5);
    Public_Trace_Header[0] = own();
    markerOnAt(own(), 1, 0);
    markerOnAt(own(), 2, 100, 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: -40.00 dBm @ 1930.0 MHz"));
    // -33.5 - (-40) = 6.5, and 100 steps of 0.15 MHz are 15 MHz. The difference of two dBm levels
    // is a ratio, hence dB.
    EXPECT_EQ(legend(1), QStringLiteral("M2 - M1: 6.50 dB , 15.0 MHz"));
}

TEST_F(MarkerLegends, AntennaFactorLevelsReadInVoltsPerMetre)
{
    own().AntennaFactorOn = 1;
    own().YUnits = QStringLiteral("dBuV");
    Public_Trace_Header[0].AmplitudeUnit = KorvMath::UNIT_DBUV;
    // 60 dBuV is 10^(60 / 20) = 1000 uV, which reads as 1 mV.
    setValue(20, 60);
    setValue(30, 60);
    markerOnAt(own(), 1, 20);
    markerOnAt(own(), 2, 30, 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: 1. mV/m @ 1600.00 MHz"));
    // A difference of exactly 0 V stays in volts.
    EXPECT_EQ(legend(1), QStringLiteral("M2 - M1: . V/m , 50.0 MHz"));
}

TEST_F(MarkerLegends, LinearWattsScaleEachMarkerAndCarryTheFormatOn)
{
    own().LinearDisplay = 1;
    own().MeasUnit = QStringLiteral("W");
    own().YUnits = QStringLiteral("W");
    setValue(10, 0.00234);
    setValue(20, 0.5);
    markerOnAt(own(), 1, 10);
    markerOnAt(own(), 2, 20);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: 2.34 mW @ 1550.00 MHz"));
    EXPECT_EQ(legend(1), QStringLiteral("M2: 500. mW @ 1600.00 MHz"));
    EXPECT_EQ(own().MeasUnit.trimmed(), QStringLiteral("W")) << "the trace's own unit is kept";
    // Scaling leaves its prefix in YUnits: 0.00234 W became 2.34 mW and 0.5 W became 500 mW.
    EXPECT_EQ(own().YUnits, QStringLiteral("mW"));
}

TEST_F(MarkerLegends, TheValueFormatCarriesOverFromMarkerToMarker)
{
    makeSpectrumWatts();
    setValue(0, 0); // 1 mW: the format becomes "#.####"
    setValue(10, -32); // 631 nW, then shown with three decimals
    markerOnAt(own(), 1, 0);
    markerOnAt(own(), 2, 10);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: 1. mW @ 1930.000 MHz"));
    // -32 dBm is 10^-3.2 mW = 0.000630957 mW.
    EXPECT_EQ(legend(1), QStringLiteral("M2: 630.957 nW @ 1931.500 MHz"));
}

TEST_F(MarkerLegends, SpectrumWattDeltasComeBackToWattsFirst)
{
    makeSpectrumWatts();
    setValue(0, 0);
    // This level is 4 mW, so less marker 1's 1 mW the delta is 3 mW; subtracting the dBm values
    // would give about 6.02 instead.
    setValue(10, 10 * std::log10(4.0));
    setValue(20, 0);
    markerOnAt(own(), 1, 0);
    markerOnAt(own(), 2, 10, 1);
    markerOnAt(own(), 3, 20, 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(1), QStringLiteral("M2 - M1: 3. mW , 1.5 MHz"));
    // An exact zero reads in fW here, unlike the volt delta above, which stays in V.
    EXPECT_EQ(legend(2), QStringLiteral("M3 - M1: 0 fW , 3.0 MHz"));
}

TEST_F(MarkerLegends, TimeOfMarkerOneIsRoundedToTwoPlaces)
{
    own().XUnit = QStringLiteral("ns");
    store->Local_Trace_Freq[0][10] = 12.3456;
    store->Local_Trace_Freq[0][11] = 0.5;
    markerOnAt(own(), 1, 10);
    markerOnAt(own(), 2, 10);
    markerOnAt(own(), 3, 11);
    ASSERT_TRUE(runPass());
    EXPECT_TRUE(legend(0).endsWith(QStringLiteral("@ 12.35 ns"))) << legend(0).toStdString();
    EXPECT_TRUE(legend(1).endsWith(QStringLiteral("@ 12.35 ns"))) << legend(1).toStdString();
    EXPECT_TRUE(legend(2).endsWith(QStringLiteral("@ .50 ns"))) << legend(2).toStdString();
    // The same x of 0.5 reads .50 on marker 3 but 0.5 on marker 1, which shows the rounded number
    // itself instead of a fixed two decimals.
    markerFields(own(), 1).point = 11;
    ASSERT_TRUE(runPass());
    EXPECT_TRUE(legend(0).endsWith(QStringLiteral("@ 0.5 ns"))) << legend(0).toStdString();
}

TEST_F(MarkerLegends, InvalidOrSwitchedOffReferencesMakeAPlainMarker)
{
    // Marker 2 refers to itself, then to a number past the six markers, then to marker 3, which is
    // off.
    for (const int reference : {2, 7, 3}) {
        SCOPED_TRACE(reference);
        fillReturnLoss(*store);
        own().MarkerOn3 = MARKER_OFF;
        // Set again in each round, because the pass before has cleared the reference to 0.
        markerOnAt(own(), 2, 40, reference);
        ASSERT_TRUE(runPass());
        EXPECT_EQ(legend(0), QStringLiteral("M2: -18.25 dB @ 1700.00 MHz"));
        EXPECT_EQ(own().MarkerDeltaRef2, 0);
    }
}

TEST_F(MarkerLegends, TheReferenceNamedByTheCurrentTraceIsSwitchedOnUnlessAButtonWasClicked)
{
    markerOnAt(own(), 1, 20);
    markerOnAt(own(), 2, 40, 1);
    Public_Trace_Header[0].MarkerDeltaRef2 = 4;
    Marker_Button_Clicked = 1.0;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerOn4, MARKER_OFF) << "the click decides";

    // The pass clears the click flag itself, so the second run switches marker 4 on without the
    // test changing anything.
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerOn4, MARKER_ON);
    EXPECT_EQ(lineText(2), QStringLiteral("M4")) << "marker 4 comes after marker 2: drawn in the same pass";
}

TEST_F(MarkerLegends, ANormalizationDeltaWithoutDigitsReadsAsZero)
{
    fillTrace(*store, 401, 1930, 0.15, -40);
    own().InstrumentFamily = 19;
    own().MeasMode = 9;
    own().SaOptionFlag = 1;
    own().NormalizationOn = 1;
    own().YUnits = QStringLiteral("dBm");
    own().XUnit = QStringLiteral("MHz");
    Public_Trace_Header[0] = own();
    // Marker 1 is plain and the other five refer to it. The points all read -40, so each delta is
    // 0 and its picture shows only the decimal point.
    for (int n = 1; n <= 6; ++n)
        markerOnAt(own(), n, 10 * n, n == 1 ? 0 : 1);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(legend(0), QStringLiteral("M1: -40. dBm @ 1931.5 MHz"));
    for (int slot = 1; slot < 6; ++slot)
        EXPECT_TRUE(legend(slot).startsWith(QStringLiteral("M%1 - M1: . dBm , ").arg(slot + 1))) << slot;
}

} // namespace
