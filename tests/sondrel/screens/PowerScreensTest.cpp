/*
 * Checks the screens drawn for record kinds 64, 65 and 67: readouts, scale, bar, limit verdict,
 * status lines and panel rows. Each screen is set up by a lambda that edits the record in the
 * control's state, and the test then reads captions, back colours and drawn primitives from the
 * control's boxes. Readings are set in dB or dBm even where the screen shows watts or percent, so
 * those expected values are conversions. Statuses are texts such as ON, OFF or a number.
 */
#include "MeterFixtures.h"
#include "PlotCore.h"
#include "ScreenPrimitives.h"

#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using sondrel::PlotState;

// The bar is found by this exact colour, while the limit verdict paints its labels in the pure
// green below; the two are not interchangeable.
constexpr qint32 BandGreen = ui::rgb(105, 245, 105);
constexpr qint32 PureGreen = ui::rgb(0, 255, 0);

class PowerScreens : public MeterScreenTest
{
protected:
    // The unit decides how one and the same reading is shown: with 1, -47 stays in dB, with 0 it
    // becomes 19.95 nW. The relative status is written on each call, so a test that does not name
    // it gets OFF.
    void showReading(quint8 kind, float reading, quint8 unit, const char* relative = "OFF")
    {
        show(kind, [&](PlotState& s) {
            s.PM_Record.Reading = reading;
            s.PM_Record.MeterUnit = unit;
            s.PM_Record.PowerRelativeStatus = QLatin1String(relative);
        });
    }

    QString readout() { return boxes().PowerLabel.caption(); }

    // The scale labels under the bar, left to right.
    QStringList scaleLabels()
    {
        // The order is that in which the texts were drawn; nothing here sorts them by x.
        QStringList labels;
        for (const Primitive& p : ofKind(boxes().PMHolder, Primitive::Kind::Text)) {
            // Only the exact height tells a scale label from the holder's other texts, so a scale
            // drawn on another line would give an empty list.
            if (p.from.y() == 304)
                labels << p.text;
        }
        return labels;
    }

    // The green bar's left and right ends in the bar's scale.
    std::pair<double, double> bar()
    {
        const std::vector<Primitive> bars = ofColour(boxes().PowerBar, Primitive::Kind::FilledBox, BandGreen);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void; the fallback
        // below keeps a missing bar from being indexed.
        EXPECT_EQ(bars.size(), 1u);
        return bars.empty() ? std::pair {0.0, 0.0} : std::pair {bars[0].from.x(), bars[0].to.x()};
    }
};

TEST_F(PowerScreens, DbReadingsOverTheirDecadeScale)
{
    // 7.25 lies in the decade 0 to 10, labelled at both ends and the middle. The bar starts one
    // unit below the lower end, at -1, and ends at the reading.
    showReading(64, 7.25f, 1);
    EXPECT_EQ(readout(), u"7.25 dBm");
    EXPECT_EQ(scaleLabels(), QStringList({"0", "5", "10"}));
    EXPECT_EQ(bar().first, -1.0);
    EXPECT_FLOAT_EQ(bar().second, 7.25);

    // Kind 65 shows one decimal less than kind 64, so 7.25 becomes 7.3 over the same scale.
    showReading(65, 7.25f, 1);
    EXPECT_EQ(readout(), u"7.3 dBm");
    EXPECT_EQ(scaleLabels(), QStringList({"0", "5", "10"}));

    // Decades are taken downwards for negative readings too: -23.4 belongs to -30 to -20, and its
    // bar starts at -31.
    showReading(64, -23.4f, 1);
    EXPECT_EQ(scaleLabels(), QStringList({"-30", "-25", "-20"}));
    EXPECT_EQ(bar().first, -31.0);
    showReading(65, -3.0f, 1, "ON");
    EXPECT_EQ(readout(), u"-3.0 dB");
}

TEST_F(PowerScreens, ReadoutsTakeTheUsersDecimalSeparator)
{
    // The default locale is shared by the whole process, so it is put back at the end. The checks
    // between are EXPECTs, which do not return early and skip that.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    showReading(64, 7.25f, 1);
    EXPECT_EQ(readout(), u"7,25 dBm");
    showReading(64, -47.0f, 0);
    EXPECT_EQ(readout(), u"19,95 nW");
    EXPECT_EQ(scaleLabels(), QStringList({"1", "5", "10E-08"}));
    QLocale::setDefault(QLocale::c());
}

TEST_F(PowerScreens, ADamagedReadingKeepsItsScaleWithinSixteenBits)
{
    // The decade stops at 32000, as its upper label 32010 still fits a signed 16-bit number, whose
    // limit is 32767.
    showReading(64, 1e9f, 1);
    EXPECT_EQ(scaleLabels(), QStringList({"32000", "32005", "32010"}));
    // A reading that is no number gets no bar, but the scale still has its three labels.
    showReading(64, std::numeric_limits<float>::quiet_NaN(), 1);
    EXPECT_TRUE(ofColour(boxes().PowerBar, Primitive::Kind::FilledBox, BandGreen).empty());
    EXPECT_EQ(scaleLabels().size(), 3);
}

TEST_F(PowerScreens, WattReadingsShowTheMantissaOfTheirDecade)
{
    // -47 dBm is 10^-4.7 mW, about 1.995E-08 W. The readout gives this as 19.95 nW, the scale
    // names the decade E-08, and the bar ends at the rounded mantissa 2.0, not at 1.995.
    showReading(64, -47.0f, 0);
    EXPECT_EQ(readout(), u"19.95 nW");
    EXPECT_EQ(scaleLabels(), QStringList({"1", "5", "10E-08"}));
    EXPECT_FLOAT_EQ(bar().second, 2.0);
    showReading(65, -47.0f, 0);
    EXPECT_EQ(readout(), u"20.0 nW");

    // 33 dBm is about 1.995 W, so the decade is E+00.
    showReading(64, 33.0f, 0);
    EXPECT_EQ(readout(), u"2.00 W");
    EXPECT_EQ(scaleLabels(), QStringList({"1", "5", "10E+00"}));

    // With zeroing on, the scale starts at 0 instead of 1. The readout of 0.01 uW matches a bar of
    // 1 on the E-02 scale.
    show(64, [](PlotState& s) {
        s.PM_Record.Reading = -23.0f;
        s.PM_Record.MeterUnit = 0;
        s.PM_Record.PowerZeroStatus = QStringLiteral("ON");
    });
    EXPECT_EQ(readout(), u"0.01 uW");
    EXPECT_EQ(scaleLabels(), QStringList({"0", "5", "10E-02"}));
    EXPECT_FLOAT_EQ(bar().second, 1.0);
}

TEST_F(PowerScreens, AFaintReadingShowsItsOwnConversionNotAnotherControls)
{
    // A second control converts -10 dBm to 100 uW first, so a conversion result shared between
    // controls would turn up in the check on this one.
    sondrel::PlotCore other;
    ASSERT_TRUE(other.DisplayTraceB(meterfixtures::kindRecord(64)));
    other.state().PM_Record.Reading = -10.0f;
    other.state().PM_Record.MeterUnit = 0;
    other.RedrawTrace();
    EXPECT_EQ(other.boxes().PowerLabel.caption(), u"100.00 uW");

    // -125 dBm is about 3E-07 nW, far below the two decimals shown, and must read as zero rather
    // than keep an earlier value.
    showReading(64, -125.0f, 0);
    EXPECT_EQ(readout(), u"0.00 nW");
}

TEST_F(PowerScreens, ARelativeMonitorInWattsShowsItsShareOfTheReference)
{
    // A relative reading in dB becomes a power ratio: 10^(3/10) is 1.995, hence 199.5 %, and -10
    // dB is a tenth.
    showReading(65, 3.0f, 0, "ON");
    EXPECT_EQ(readout(), u"199.5 %");
    showReading(65, -10.0f, 0, "ON");
    EXPECT_EQ(readout(), u"10.0 %");
}

TEST_F(PowerScreens, StatusLinesAndTheHiddenPanel)
{
    show(64, [](PlotState& s) {
        s.PM_Record.PowerRelativeStatus = QStringLiteral("OFF");
        s.PM_Record.PowerOffsetStatus = QStringLiteral("CAL ON");
        s.PM_Record.ChannelSelection = -1;
        s.PM_Record.CenterFreq = 881.5f;
    });
    for (const char* line : {"Relative:OFF", "Offset:CAL ON", "Channel=N/A", "Center=881.50 MHz"})
        EXPECT_NE(findText(boxes().PMHolder, QLatin1String(line)), nullptr) << line;
    EXPECT_FALSE(boxes().ParamBox.visible());

    // Switching the flag is followed by a redraw before the panel's visibility is read, in both
    // directions.
    showParams(true);
    core_.RedrawTrace();
    EXPECT_TRUE(boxes().ParamBox.visible());
    showParams(false);
    core_.RedrawTrace();
    EXPECT_FALSE(boxes().ParamBox.visible());

    showReading(65, 0.0f, 1);
    EXPECT_EQ(findText(boxes().PMHolder, QStringLiteral("Relative:OFF")), nullptr) << "the monitor has none";
    EXPECT_NE(findText(boxes().PMHolder, QStringLiteral("Power Monitor")), nullptr);
}

class HipmAndPanels : public MeterScreenTest
{
protected:
    void showHipm(float reading, const char* limits = "ON", const char* status = "0")
    {
        // The limits are fixed at -30 and -20, so the reading alone decides between pass and fail;
        // the error status "0" lets the verdict be written.
        show(67, [&](PlotState& s) {
            s.HIPM_Record.Reading = reading;
            s.HIPM_Record.LowerLimit = -30.0f;
            s.HIPM_Record.UpperLimit = -20.0f;
            s.HIPM_Record.LimitStatusMask = QLatin1String(limits);
            s.HIPM_Record.ErrorMesStatus = QLatin1String(status);
        });
    }

    qint32 upperBack() { return boxes().OrlathPowerLabel.backColor(); }
    qint32 lowerBack() { return boxes().OrlathPowerLabelUnit.backColor(); }
};

TEST_F(HipmAndPanels, TheLimitTestColoursBothLabels)
{
    // Both limits belong to the passing range, so the two end values are tried along with one
    // inside.
    for (float reading : {-25.0f, -30.0f, -20.0f}) {
        showHipm(reading);
        EXPECT_EQ(upperBack(), PureGreen) << reading;
        EXPECT_EQ(lowerBack(), PureGreen) << reading;
        EXPECT_NE(findText(boxes().OrlathHolder, QStringLiteral("PASS")), nullptr) << reading;
    }
    showHipm(-31.0f);
    EXPECT_EQ(upperBack(), Red);
    EXPECT_EQ(lowerBack(), Red);
    const Primitive* fail = findText(boxes().OrlathHolder, QStringLiteral("FAIL"));
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->from, QPointF(250, 210));

    showHipm(-25.0f, "OFF");
    EXPECT_EQ(upperBack(), 0xFFFFFF) << "an earlier verdict does not stay";
    EXPECT_EQ(lowerBack(), 0xFFFFFF);
    EXPECT_EQ(findText(boxes().OrlathHolder, QStringLiteral("PASS")), nullptr);
}

TEST_F(HipmAndPanels, ASensorWarningTakesTheVerdictsPlace)
{
    // The warning replaces only the PASS text; the labels stay green because -25 is still within
    // the limits.
    showHipm(-25.0f, "ON", "8");
    const Primitive* warning
        = findText(boxes().OrlathHolder, QStringLiteral("Warning! Specified temperature range exceeded."));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->color, Red);
    EXPECT_EQ(warning->from, QPointF(56, 210));
    EXPECT_EQ(findText(boxes().OrlathHolder, QStringLiteral("PASS")), nullptr);
    EXPECT_EQ(upperBack(), PureGreen);

    showHipm(-25.0f, "ON", "");
    EXPECT_EQ(findText(boxes().OrlathHolder, QStringLiteral("PASS")), nullptr)
        << "an empty status is no verdict";
}

TEST_F(HipmAndPanels, RelativeAndZeroingReadouts)
{
    // The difference -20.5 - (-23) is 2.5 dB, and 10^0.25 gives 177.83 % for the lower label.
    show(67, [](PlotState& s) {
        s.HIPM_Record.Reading = -20.5f;
        s.HIPM_Record.PowerRelative = -23.0f;
        s.HIPM_Record.PowerRelativeStatus = QStringLiteral("ON");
    });
    EXPECT_EQ(boxes().OrlathPowerLabel.caption(), u"2.50 dB");
    EXPECT_EQ(boxes().OrlathPowerLabelUnit.caption(), u"177.83 %");

    // -20 dBm is 10 uW: the lower label keeps that power while zeroing makes the upper one read
    // 0.0.
    show(67, [](PlotState& s) {
        s.HIPM_Record.Reading = -20.0f;
        s.HIPM_Record.PowerRelativeStatus = QStringLiteral("OFF");
        s.HIPM_Record.PowerZeroStatus = QStringLiteral("ON");
    });
    EXPECT_EQ(boxes().OrlathPowerLabel.caption(), u"0.0 uW");
    EXPECT_EQ(boxes().OrlathPowerLabelUnit.caption(), u"10.00 uW");
    EXPECT_TRUE(boxes().OrlathHolder.font().bold());
}

struct UnitsCase
{
    quint8 unit;
    const char* relative;
    const char* shown;
};

class HipmAndPanelsUnits : public HipmAndPanels, public testing::WithParamInterface<UnitsCase>
{
};

TEST_P(HipmAndPanelsUnits, TheMonitorPanelNamesTheUnitShown)
{
    showParams(true);
    show(65, [](PlotState& s) {
        s.PM_Record.MeterUnit = GetParam().unit;
        s.PM_Record.PowerRelativeStatus = QLatin1String(GetParam().relative);
    });
    EXPECT_EQ(valueOf(104), QLatin1String(GetParam().shown));
}

// Unit 1 changes its name with the relative status, from dBm to dB.
INSTANTIATE_TEST_SUITE_P(Combinations, HipmAndPanelsUnits,
    testing::Values(UnitsCase {1, "OFF", "dBm"}, UnitsCase {1, "ON", "dB"}, UnitsCase {0, "OFF", "Watts"},
        UnitsCase {2, "ON", "%"}));

TEST_F(HipmAndPanels, OffsetsAndPositionsOfThePanels)
{
    showParams(true);
    // Positions hold degrees times 1000000 plus minutes times 10000, with the sign as hemisphere:
    // -3407500 is 3 degrees and 407500 / 10000 = 40.75 minutes south.
    show(65, [](PlotState& s) {
        s.PM_Record.PowerOffsetStatus = QStringLiteral("ON");
        s.PM_Record.PowerOffset = 2.75f;
        s.PM_Record.GPSLatitude = -3407500;
        s.PM_Record.GPSLongitude = 151123400;
        s.PM_Record.GPSAltitude = 58;
    });
    EXPECT_EQ(valueOf(160), u"2.75dB(ON)");
    EXPECT_EQ(valueOf(360), u"S3*40.75'");
    EXPECT_EQ(valueOf(388), u"E151*12.34'");
    EXPECT_EQ(valueOf(416), u"58m");

    // Latitude and longitude both at -1 mean no position, which blanks the altitude as well; a
    // negative channel also reads N/A.
    show(64, [](PlotState& s) {
        s.PM_Record.GPSLatitude = -1;
        s.PM_Record.GPSLongitude = -1;
        s.PM_Record.ChannelSelection = -4;
    });
    EXPECT_EQ(valueOf(264), u"N/A");
    for (double y : {390, 418, 446})
        EXPECT_EQ(valueOf(y), u"N/A") << y;
    EXPECT_EQ(valueOf(298), u"KV-2000");

    // For kind 67 a position of 0, 0 counts as absent too, and the time is withheld although the
    // record has one.
    show(67, [](PlotState& s) {
        s.HIPM_Record.PowerOffsetStatus = QStringLiteral("ON");
        s.HIPM_Record.PowerOffset = 0.5f;
        s.HIPM_Record.GPSLatitude = 0;
        s.HIPM_Record.GPSLongitude = 0;
        s.HIPM_Record.UTCTime = QStringLiteral("12:34:58");
    });
    EXPECT_EQ(valueOf(124), u"0.50 dB");
    EXPECT_EQ(valueOf(264), u"N/A") << "no position, no time of it";
    EXPECT_EQ(valueOf(446), u"N/A");
    show(67, [](PlotState& s) { s.HIPM_Record.PowerOffsetStatus = QStringLiteral("OFF"); });
    EXPECT_EQ(valueOf(124), u"OFF");
}

} // namespace
