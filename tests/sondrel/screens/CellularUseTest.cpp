/*
 * Opens saved CDMA and GSM records through the host's named loaders and switches their views
 * through named menu commands. The checks compare three levels after a step: the plot state, the
 * primitives in the picture boxes and the pixels on screen. Commands act on the file opened
 * earlier in the test, so their order matters, and the bit-reverse setting has to survive a trip
 * to the RF view and back.
 */
#include "CellularFixtures.h"
#include "Color.h"
#include "PlotHostDriver.h"
#include "ScreenPrimitives.h"

#include <QImage>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;

constexpr QSize HostSize(911, 480);

// A control in a plain host window with its panel, driven through its members by name as the
// host's menus and opener call them.
class CellularUse : public CellularScreenTest
{
protected:
    CellularUse() { QLocale::setDefault(QLocale::c()); }

    QImage shot() { return host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The three references below are initialised through one another, from driver to host to the
    // plot's core. Members are built in declaration order, so this order must stay.
    PlotHostDriver driver {HostSize};
    PlotHost& host = driver.host;
    sondrel::PlotState& shown = host.plot->core().state();
    PictureBoxModel& cdmaGraph = host.plot->core().boxes().CDMABox;
};

TEST_F(CellularUse, ACdmaFileSwitchesBetweenItsViews)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const QString path = savedFile(cellularfixtures::cdmaRecord().bytes(), "site9.CDMA");
    ASSERT_TRUE(driver.open(path, "LoadCDMAText"));
    ASSERT_EQ(shown.Trace_Mode, 144);
    ASSERT_TRUE(shown.CDMA_Bit_Reverse);
    EXPECT_TRUE(host.plot->core().boxes().ParamBox.visible());
    EXPECT_GT(driver.pixelsIn(cdmaGraph, QColor(255, 255, 0)), 50) << "traffic bars";

    ASSERT_TRUE(driver.command("menuCDMARFSpec_Click"));
    EXPECT_EQ(shown.CDMA_View, 4);
    EXPECT_GT(driver.pixelsIn(cdmaGraph, QColor(255, 255, 0)), 300) << "the yellow spectrum";
    EXPECT_NE(findText(host.plot->core().boxes().CDMAHolder, QStringLiteral("Freq Error (ppm)")), nullptr);
    // The histogram's dashed markers and grey noise bars must not linger when the spectrum takes
    // over the same box.
    for (const Primitive& line : ofKind(cdmaGraph, Primitive::Kind::Line))
        EXPECT_NE(line.drawStyle, picturebox::DrawStyle::Dash) << "no marker lines";
    EXPECT_EQ(driver.pixelsIn(cdmaGraph, QColor(216, 216, 216)), 0) << "no noise bars";

    ASSERT_TRUE(driver.command("menuCDMAHistogram_Click"));
    EXPECT_NE(shown.CDMA_View, 4);
    EXPECT_TRUE(shown.CDMA_Bit_Reverse);
    // With 128 codes a position has seven bits: 3 is 0000011, reversed 1100000, which is 96. The
    // fixture gives code 96 a level of -10.9 dB.
    EXPECT_FLOAT_EQ(shown.Trace_Slots[0].Y[3], -10.9f) << "position 3 shows code 96";
    EXPECT_GT(driver.pixelsIn(cdmaGraph, QColor(216, 216, 216)), 50);

    ASSERT_TRUE(driver.command("menuCDMABitReverse_Click"));
    EXPECT_FALSE(shown.CDMA_Bit_Reverse);
    EXPECT_FLOAT_EQ(shown.Trace_Slots[0].Y[96], -10.9f);
    // In plain order position 3 is code 3 again, a noise code the fixture sets to -38 - (3 * 5) %
    // 8 = -45 dB.
    EXPECT_FLOAT_EQ(shown.Trace_Slots[0].Y[3], shown.CDMA_Record.CDPPower[3]);
}

TEST_F(CellularUse, AGsmFileOpensInItsSlotViewAndTurnsToTheFrequencyView)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const QString path = savedFile(cellularfixtures::gsmRecord().bytes(), "bts62.GSM");
    ASSERT_TRUE(driver.open(path, "LoadGSMText"));
    PictureBoxModel& graph = host.plot->core().boxes().GSMBox;
    PictureBoxModel& holder = host.plot->core().boxes().GSMHolder;
    // View 2 is the slot view. It has the mask but no span label, and the frequency view below
    // reverses both.
    ASSERT_EQ(shown.GSM_View, 2);
    EXPECT_GT(driver.pixelsIn(graph, QColor(160, 200, 255)), 100) << "the mask";
    EXPECT_EQ(findText(holder, QStringLiteral("Span 500 kHz")), nullptr);
    EXPECT_FALSE(host.plot->core().boxes().ParamBox.visible());

    ASSERT_TRUE(driver.command("menuGSMSpec_Click"));
    EXPECT_EQ(driver.pixelsIn(graph, QColor(160, 200, 255)), 0);
    EXPECT_NE(findText(holder, QStringLiteral("Center 947.400MHz")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("Span 500 kHz")), nullptr);
}

} // namespace
