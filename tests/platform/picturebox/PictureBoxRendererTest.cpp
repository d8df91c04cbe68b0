/*
 * Checks, pixel by pixel, what the renderer paints from a picture box model. Each test draws into
 * a model, paints it onto an image of the same pixel size and compares colours. The scale cases
 * look at the whole image, so they catch paint in the wrong place as well as paint that is absent.
 * The other tests probe single points for layers, scale changes, outlines, borders and labels.
 */
#include "PictureBoxRenderer.h"

#include "PictureBoxModel.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <gtest/gtest.h>

using picturebox::PictureBoxModel;

namespace {

constexpr QRgb Red = 0xFFFF0000; // 0x0000FF in the box's colours
constexpr QRgb White = 0xFFFFFFFF;

QImage rendered(const PictureBoxModel& box)
{
    QImage image(box.pixelSize(), QImage::Format_ARGB32);
    // Black shows up any pixel the renderer leaves unpainted, since the background is expected to
    // be white.
    image.fill(Qt::black);
    QPainter painter(&image);
    picturebox::PictureBoxRenderer(box).render(painter, QRectF(image.rect()));
    return image;
}

struct ScaleCase
{
    const char* name;
    // Applied after the pixel size is set and before anything is drawn.
    std::function<void(PictureBoxModel&)> scale;
    // Built from two points, so the height may be negative; bottom() still returns y2.
    QRectF corners; // the filled box, in user units (x1, y1)-(x2, y2)
    // Left, top, width and height: QRect(10, 20, 40, 40) covers x from 10 to 49.
    QRect pixels; // where it must land
};

class FilledBoxOnAUserScale : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(FilledBoxOnAUserScale, LandsOnTheExpectedPixels)
{
    const ScaleCase& c = GetParam();
    PictureBoxModel box;
    box.setPixelSize(QSize(200, 100));
    c.scale(box);
    box.filledBox(c.corners.left(), c.corners.top(), c.corners.right(), c.corners.bottom(), 0x0000FF);
    const QImage image = rendered(box);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = c.pixels.contains(x, y) ? Red : White;
            // The assertion ends the test at the first wrong pixel; otherwise one shifted box
            // could report thousands.
            ASSERT_EQ(image.pixel(x, y), expected) << c.name << " at " << x << ", " << y;
        }
    }
}

// The box is 200 × 100 pixels, so a scale of 100 × 50 gives two pixels to a unit. With y upward,
// 20 lands at (50 - 20) * 2 = 60 and 10 at 80. An edge at 10.25 falls on 20.5 and goes to 21. The
// oversized box starts at (180, 80) and is cut at the image's edges, leaving 20 × 20.
INSTANTIATE_TEST_SUITE_P(Scales, FilledBoxOnAUserScale,
    testing::Values(ScaleCase {"pixels", [](PictureBoxModel&) {}, QRectF(QPointF(10, 20), QPointF(50, 60)),
                        QRect(10, 20, 40, 40)},
        ScaleCase {"half units", [](PictureBoxModel& b) { b.setScale(0, 0, 100, 50); },
            QRectF(QPointF(10, 10), QPointF(20, 20)), QRect(20, 20, 20, 20)},
        ScaleCase {"y upward", [](PictureBoxModel& b) { b.setScale(0, 50, 100, 0); },
            QRectF(QPointF(10, 10), QPointF(20, 20)), QRect(20, 60, 20, 20)},
        ScaleCase {"negative height property",
            [](PictureBoxModel& b) {
                b.setScale(0, 0, 100, 50);
                // A top of 50 with a height of -50 puts 0 at the bottom, the same upward scale as
                // setScale(0, 50, 100, 0). So y = 40 lies 20 pixels down.
                b.setScaleTop(50);
                b.setScaleHeight(-50);
            },
            QRectF(QPointF(0, 50), QPointF(10, 40)), QRect(0, 0, 20, 20)},
        ScaleCase {"top left corner", [](PictureBoxModel& b) { b.setScale(-100, -50, 100, 50); },
            QRectF(QPointF(-100, -50), QPointF(-50, 0)), QRect(0, 0, 50, 50)},
        ScaleCase {"bottom right corner", [](PictureBoxModel& b) { b.setScale(-100, -50, 100, 50); },
            QRectF(QPointF(50, 0), QPointF(100, 50)), QRect(150, 50, 50, 50)},
        ScaleCase {"half pixels go to the next whole pixel",
            [](PictureBoxModel& b) { b.setScale(0, 0, 100, 50); },
            QRectF(QPointF(10.25, 10.25), QPointF(20.25, 20.25)), QRect(21, 21, 20, 20)},
        ScaleCase {"beyond the edges is clipped", [](PictureBoxModel& b) { b.setScale(0, 0, 100, 50); },
            QRectF(QPointF(90, 40), QPointF(300, 300)), QRect(180, 80, 20, 20)},
        ScaleCase {"reset to pixels",
            [](PictureBoxModel& b) {
                b.setScale(0, 0, 10, 10);
                // One unit is one pixel again. On the 10 × 10 scale, x = 5 would have landed at
                // pixel 100.
                b.resetScale();
            },
            QRectF(QPointF(5, 5), QPointF(15, 25)), QRect(5, 5, 10, 20)}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::to_string(info.index); });

TEST(PictureBoxRender, ALineDrawnWithAutoRedrawOffGoesAtClsAndThePersistentBoxStays)
{
    PictureBoxModel box;
    box.setPixelSize(QSize(100, 100));
    box.setAutoRedraw(true);
    box.filledBox(10, 10, 30, 30, 0x0000FF);
    box.setAutoRedraw(false);
    // Black, and probed at x = 70, clear of the red box, which ends at 29.
    box.line(0, 50, 99, 50, 0);
    EXPECT_EQ(rendered(box).pixel(70, 50), 0xFF000000);
    box.cls();
    const QImage image = rendered(box);
    EXPECT_EQ(image.pixel(70, 50), White);
    EXPECT_EQ(image.pixel(20, 20), Red);
}

TEST(PictureBoxRender, WhatWasDrawnStaysWhereItWasWhenTheScaleChanges)
{
    PictureBoxModel box;
    box.setPixelSize(QSize(100, 100));
    box.filledBox(10, 10, 30, 30, 0x0000FF); // in pixels
    // The first box keeps the pixel scale it was drawn on. On the new scale the second one covers
    // pixels 50 to 99 both ways, which leaves (40, 75) white between them.
    box.setScale(1000, 10, 1010, 0); // a graph's scale, y upward
    box.filledBox(1005, 5, 1010, 0, 0x0000FF);
    const QImage image = rendered(box);
    EXPECT_EQ(image.pixel(20, 20), Red);
    EXPECT_EQ(image.pixel(75, 75), Red);
    EXPECT_EQ(image.pixel(40, 75), White);
}

TEST(PictureBoxRender, ABoxOutlineCoversTheEdgePixelsOfItsArea)
{
    PictureBoxModel box;
    box.setPixelSize(QSize(50, 50));
    box.box(10, 10, 20, 20, 0x0000FF);
    const QImage image = rendered(box);
    // The far corner 20 is exclusive, so the outline's last pixels are at 19. The inside stays
    // white because no fill style was set.
    EXPECT_EQ(image.pixel(10, 10), Red);
    EXPECT_EQ(image.pixel(19, 19), Red);
    EXPECT_EQ(image.pixel(15, 15), White);
    EXPECT_EQ(image.pixel(20, 20), White);
}

TEST(PictureBoxRender, LabelsAndBorderArePaintedOverTheDrawing)
{
    PictureBoxModel box;
    box.setPixelSize(QSize(100, 60));
    box.setBorderStyle(1);
    picturebox::PictureBoxLabel& label = box.addLabel(QStringLiteral("Caption"));
    label.setBackColor(0x0000FF);
    label.move(20, 20, 30, 10);
    const QImage image = rendered(box);
    EXPECT_EQ(image.pixel(0, 30), 0xFF000000);
    EXPECT_EQ(image.pixel(99, 59), 0xFF000000);
    // The label covers x from 20 to 49 and y from 20 to 29, so this point is in its lowest row.
    EXPECT_EQ(image.pixel(21, 29), Red);
    label.setVisible(false);
    // Hiding the label is enough to bring the white background back at the next rendering; nothing
    // has to be drawn again.
    EXPECT_EQ(rendered(box).pixel(21, 29), White);
}

} // namespace
