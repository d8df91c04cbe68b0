/*
 * Loads synthetic CDMA, GSM and GPS tester records into a plot control and looks for the colours
 * that mark a view. A record goes in through DisplayTraceB, the control is grabbed as an image,
 * and that image is written to the artifacts directory and handed back for the colour checks. The
 * menu handlers then redraw the trace already loaded, so the later shots of a test depend on the
 * load before them.
 */
#include "CellularFixtures.h"
#include "PlotHost.h"
#include "PlotListWindow.h"
#include "ScreenPrimitives.h"
#include "ScreenShots.h"
#include "SystemColors.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using cellularfixtures::GpsEvent;

using screenshots::hasPixel;
using screenshots::ShotSize;

// A control with its panel offscreen in a plain host window, shot once its screen is drawn.
class CellularScreenshots : public CellularScreenTest
{
protected:
    CellularScreenshots() { QLocale::setDefault(QLocale::c()); }

    // A refused record fails the test without ending it, so the picture is still saved for a look
    // at what was drawn.
    QImage shoot(const QByteArray& record, const char* file)
    {
        EXPECT_TRUE(host.plot->DisplayTraceB(record));
        return save(file);
    }

    QImage save(const char* file)
    {
        const QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(file)));
        return image;
    }

    PlotHost host {ShotSize, 0, true};
};

TEST_F(CellularScreenshots, CdmaViews)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    host.plot->setTraceName(QStringLiteral("/home/field/site9.CDMA"));
    const QImage histogram = shoot(cellularfixtures::cdmaRecord().bytes(), "cdma-histogram.png");
    ASSERT_EQ(histogram.size(), ShotSize);
    EXPECT_TRUE(hasPixel(histogram, QColor(255, 255, 0))) << "traffic bars";
    EXPECT_TRUE(hasPixel(histogram, QColor(0, 0, 255))) << "the sync bar and the strongest pilot-scan bars";
    EXPECT_TRUE(hasPixel(histogram, ui::colorFromBgr(picturebox::InactiveCaptionText)));

    host.plot->menuCDMARFSpec_Click();
    EXPECT_TRUE(hasPixel(save("cdma-rf.png"), QColor(255, 255, 0)));

    shoot(cellularfixtures::cdmaRecord("3.15").bytes(), "cdma-panel-315.png");
    // The fixture writes 0 at offset 91. A 1 there marks the same trace invalid: red appears and
    // the yellow traffic bars are gone.
    const QImage invalid = shoot(cellularfixtures::cdmaRecord().u16(91, 1).bytes(), "cdma-invalid.png");
    EXPECT_TRUE(hasPixel(invalid, QColor(255, 0, 0)));
    EXPECT_FALSE(hasPixel(invalid, QColor(255, 255, 0)));
}

TEST_F(CellularScreenshots, GsmViews)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    host.plot->setTraceName(QStringLiteral("BTS 62"));
    EXPECT_TRUE(
        hasPixel(shoot(cellularfixtures::gsmRecord().bytes(), "gsm-slot.png"), QColor(160, 200, 255)));
    host.plot->menuGSMSpec_Click();
    // The light blue belongs to the slot view, so its absence shows that the handler left that
    // view without a reload.
    EXPECT_FALSE(hasPixel(save("gsm-spectrum.png"), QColor(160, 200, 255)));
}

TEST_F(CellularScreenshots, GpsTesterLog)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    // Six events must give six rows. Row 2, counted from 0, is the event with code 2 and state 7,
    // the one checked for red text.
    const std::array<GpsEvent, 6> events {{{0, 1}, {1, 0}, {2, 7}, {0, 0}, {0, 1}, {3, 10}}};
    const QImage image = shoot(cellularfixtures::gpsTesterRecord(events), "gps-tester.png");
    EXPECT_TRUE(hasPixel(image, QColor(0, 255, 0))) << "the list";
    const QListWidget* list = host.plot->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(2)->foreground().color(), QColor(255, 0, 0));
}

} // namespace
