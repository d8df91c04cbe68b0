/*
 * Takes pictures of the iDEN screen in a real host widget and checks them by counting pixels of
 * known colours in fixed rectangles. A record is displayed, the control asks its host for a width,
 * the host resizes and fits the control, and only then is the picture grabbed.
 */
#include "IdenFixtures.h"
#include "IdenTestHost.h"
#include "ScreenShots.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using idenfixtures::idenRecord;
using screenshots::countPixels;

// A control in its host offscreen, shot once the host has taken the width the trace asks for.
struct IdenScreenshots : testing::Test
{
    void display(const QByteArray& record, int width)
    {
        EXPECT_TRUE(host.plot->DisplayTraceB(record));
        // The control gets its new geometry from the host's resize event, so both widths must
        // arrive before a shot shows the final layout.
        EXPECT_TRUE(
            testsupport::waitFor([&] { return host.width() == width && host.plot->width() == width; }));
    }

    QImage shoot(const QByteArray& record, int width, const char* file)
    {
        display(record, width);
        // A fixed opaque format lets pixels be compared directly with qRgb values.
        QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The file is for looking at; the checks read the image in memory.
        image.save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(file)));
        return image;
    }

    IdenTestHost host {QSize(IdenTestHost::SingleViewWidth, 480)};
};

TEST_F(IdenScreenshots, FourTilesBesideThePanel)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.plot->setTraceName(QStringLiteral("C:\\traces\\north7"));
    const QImage image = shoot(idenRecord(1, idenfixtures::FullDemodulation, 200).bytes(),
        IdenTestHost::TilesWidth, "iden-tiles.png");
    // The rectangles below are in image pixels and hold only at this width, so a mismatch stops
    // the test.
    ASSERT_EQ(image.width(), IdenTestHost::TilesWidth);
    EXPECT_GT(countPixels(image, QRect(0, 0, 560, 480), qRgb(255, 255, 0)), 200) << "traces and traffic";
    EXPECT_GT(countPixels(image, QRect(560, 0, 350, 480), qRgb(172, 255, 255)), 10000) << "the panel";
    // The inside of the fourth tile, so that colours used elsewhere, such as the yellow traces,
    // are not counted as symbols.
    const QRect constellation(318, 300, 204, 141);
    EXPECT_GT(countPixels(image, constellation, qRgb(255, 0, 0)), 0) << "pilot symbols";
    EXPECT_GT(countPixels(image, constellation, qRgb(0, 0, 255)), 0) << "sync symbols";
    EXPECT_GT(countPixels(image, constellation, qRgb(255, 255, 0)), 0) << "traffic symbols";
}

struct SingleShot
{
    int view;
    quint32 span;
    const char* file;
};

class IdenScreenshotsOneView : public IdenScreenshots, public testing::WithParamInterface<SingleShot>
{
};

TEST_P(IdenScreenshotsOneView, OneViewWithoutThePanel)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.plot->setTraceName(QStringLiteral("/home/user/traces/north7.IDEN"));
    const SingleShot& shot = GetParam();
    // From the tiles, so that the host narrows again.
    display(idenRecord(1, idenfixtures::FullDemodulation, 200).bytes(), IdenTestHost::TilesWidth);
    const QImage image = shoot(idenRecord(shot.view, idenfixtures::SingleView, shot.span).bytes(),
        IdenTestHost::SingleViewWidth, shot.file);
    ASSERT_EQ(image.width(), IdenTestHost::SingleViewWidth);
    EXPECT_GT(countPixels(image, QRect(80, 42, 450, 290), qRgb(200, 200, 200)), 100) << "the grid";
    // The last 25 columns of the 580; a panel left over from the tiles shown before would leave
    // its colour here.
    EXPECT_EQ(countPixels(image, QRect(555, 0, 25, 480), qRgb(172, 255, 255)), 0) << "no panel";
}

INSTANTIATE_TEST_SUITE_P(Views, IdenScreenshotsOneView,
    testing::Values(SingleShot {1, 100, "iden-spectrum.png"}, SingleShot {0, 100, "iden-acpr.png"},
        SingleShot {3, 100, "iden-pvt.png"}, SingleShot {2, 100, "iden-demod.png"}));

} // namespace
