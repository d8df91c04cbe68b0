/*
 * Draws the EV-DO presentations into a host window, saves a PNG after each view command and checks
 * by pixel count that the expected colours are there. The commands run one after another on the
 * same plot, so an image shows the state left by the steps before it. The last shot needs a second
 * record, built with "3.15", because its red pixels are what is being checked.
 */
#include "EvdoScreenTest.h"
#include "PlotHost.h"
#include "ScreenShots.h"
#include "SystemColors.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace evdoscreenshotstest {

using screenshots::countPixels;
using screenshots::ShotSize;

// The EV-DO views offscreen in a plain host window with the panel, for people to look at.
class EvdoScreenshots : public EvdoScreenTest
{
protected:
    QImage save(const char* file)
    {
        // Converting to RGB32 gives the shots one opaque pixel layout whatever format the platform
        // grabs in, so the colour counts compare like with like.
        const QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(file)));
        return image;
    }

    PlotHost host {ShotSize, 0, true};
};

TEST_F(EvdoScreenshots, EvdoViews)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    host.plot->setTraceName(QStringLiteral("/home/field/site5.EVDO"));
    ASSERT_TRUE(host.plot->DisplayTraceB(evdofixtures::evdoRecord().bytes()));
    const QImage mac = save("evdo-mac.png");
    // The pixel minimums below hold for this size. A grab is in device pixels, so a scaled display
    // stops the test here.
    ASSERT_EQ(mac.size(), ShotSize);
    EXPECT_GT(countPixels(mac, QColor(255, 200, 100)), 20) << "odd active codes";
    EXPECT_GT(countPixels(mac, QColor(255, 0, 0)), 100) << "threshold line and pilot bars";

    host.plot->menuEvDOCDPData_Click();
    const QImage data = save("evdo-data.png");
    EXPECT_GT(countPixels(data, QColor(255, 255, 0)), 200);
    EXPECT_GT(countPixels(data, QColor(255, 180, 100)), 200);

    host.plot->menuEvDOOTA_Click();
    const QImage ota = save("evdo-ota-320.png");
    EXPECT_GT(countPixels(ota, ui::colorFromBgr(picturebox::InactiveCaptionText)), 100);
    EXPECT_GT(countPixels(ota, QColor(0, 0, 255)), 100);

    host.plot->menuEvDORFSpecActive_Click();
    const QImage active = save("evdo-rf-active.png");
    EXPECT_GT(countPixels(active, QColor(0, 255, 0)), 300) << "the green mask";
    EXPECT_GT(countPixels(active, QColor(255, 255, 0)), 300);

    host.plot->menuEvDORFSpecIdle_Click();
    EXPECT_GT(countPixels(save("evdo-rf-idle.png"), QColor(0, 255, 0)), 200);

    ASSERT_TRUE(host.plot->DisplayTraceB(evdofixtures::evdoRecord("3.15").bytes()));
    // The view is chosen again after the load, so the shot does not rely on which view a newly
    // shown record opens in.
    host.plot->menuEvDOOTA_Click();
    EXPECT_GT(countPixels(save("evdo-ota-315.png"), QColor(255, 0, 0)), 300);
}

} // namespace evdoscreenshotstest
