/*
 * Checks the geometry of the plot control at several sizes, borders and layouts. Each test builds
 * a PlotHost, resizes it where needed, and compares the unit scales and places held by the models
 * with the pixel geometry of the real child windows. Hosts are often sized to exactly one pixel
 * per unit, so one table of rectangles serves both comparisons. The last test follows keyboard
 * events from the focused widget to the control's signals.
 */
#include "PictureBox.h"
#include "PlotHost.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using picturebox::PictureBoxModel;

namespace {

struct SpaceCase
{
    int borderStyle;
    bool showParams;
    bool wide;
    QSizeF space;
};

class PlotLayoutSpace : public testing::TestWithParam<SpaceCase>
{
};

TEST_P(PlotLayoutSpace, TheCoordinateSpaceFollowsTheLayoutAndTheBorder)
{
    const SpaceCase& c = GetParam();
    PlotHost host(QSize(600, 500), c.borderStyle, c.showParams);
    // Set before the resize, so that the layout run by the resize already sees the flag.
    host.plot->core().state().Wide_Layout = c.wide;
    host.resize(QSize(700, 520));
    const PictureBoxModel& surface = host.plot->core().boxes().surface;
    EXPECT_EQ(QSizeF(surface.scaleWidth(), surface.scaleHeight()), c.space);
    // The pixel size follows the host whatever the case, while the unit space above depends only
    // on border and layout.
    EXPECT_EQ(surface.pixelSize(), QSize(700, 520));
}

// A border adds 4 units each way: 550 x 480 becomes 554 x 484, and 1500 x 820 becomes 1504 x 824.
// The parameter panel overrides the wide layout, so both cases with the panel and no border expect
// 911 x 480.
INSTANTIATE_TEST_SUITE_P(Layouts, PlotLayoutSpace,
    testing::Values(SpaceCase {0, false, false, {550, 480}}, SpaceCase {0, true, false, {911, 480}},
        SpaceCase {0, false, true, {1500, 820}}, SpaceCase {0, true, true, {911, 480}},
        SpaceCase {1, false, false, {554, 484}}, SpaceCase {2, true, false, {915, 484}},
        SpaceCase {2, false, true, {1504, 824}}));

struct Place
{
    const char* name;
    QRect rect; // in the holder's units, which are pixels at 1:1
};

const Place InnerPlaces[] = {{"VNABox", {4, 42, 542, 380}}, {"SPABox", {80, 42, 460, 380}},
    {"ErrorsBox", {100, 42, 444, 126}}, {"E1T1Box", {100, 170, 444, 190}}, {"VppBar", {50, 240, 220, 40}},
    {"GSMBox", {80, 42, 450, 290}}, {"idenbox", {80, 42, 450, 290}}, {"idenbox1", {300, 40, 220, 90}},
    {"idenbox2", {40, 300, 220, 90}}, {"idenbox3", {300, 300, 220, 90}}, {"PowerBar", {50, 240, 220, 40}},
    {"CDMABox", {100, 42, 440, 310}}, {"CSBox", {25, 42, 500, 290}}, {"SpectroBox", {75, 42, 450, 290}}};

const Place LabelPlaces[] = {{"VppLabel", {50, 100, 450, 100}}, {"VFFreqLabel", {90, 150, 370, 50}},
    {"VFPowerLabel", {90, 250, 370, 50}}, {"PowerLabel", {50, 100, 450, 100}},
    {"OrlathPowerLabel", {50, 100, 450, 100}}, {"OrlathPowerLabelUnit", {50, 240, 450, 100}}};

class PlotLayoutInset : public testing::TestWithParam<int>
{
};

TEST_P(PlotLayoutInset, EveryBoxStandsAtItsPlaceInsideTheInset)
{
    const int borderStyle = GetParam();
    // The border takes 2 pixels on each side, hence an allowance of 4 in each direction.
    const int inset = borderStyle == 0 ? 0 : 2;
    const int allowance = borderStyle == 0 ? 0 : 4;
    // One pixel per unit: 911 + the border allowance across with the panel shown.
    PlotHost host(QSize(911 + allowance, 480 + allowance), borderStyle, true);
    sondrel::Plot& plot = *host.plot;
    auto& boxes = plot.core().boxes();
    // The holders lie on top of each other at one place, so they share one expected rectangle
    // apart from the spectrogram's height.
    for (PictureBoxModel* holder : boxes.holders()) {
        // With 580 pixels for 480 units, SpectroBox's top of 42 becomes 42 * 580 / 480 = 50.75,
        // rounded to 51, and its height of 290 becomes 350.4, rounded to 350.
        const int height = holder == &boxes.SpectroHolder ? 580 : 480;
        EXPECT_EQ(plot.window(*holder)->geometry(), QRect(inset, inset, 550, height))
            << holder->name().toStdString();
        EXPECT_EQ(QSizeF(holder->scaleWidth(), holder->scaleHeight()), QSizeF(550, 480));
        for (PictureBoxModel* box : boxes.childrenOf(*holder)) {
            // A box without an entry in the table passes unchecked here; the loop over the table
            // further down demands that the listed windows exist.
            for (const Place& place : InnerPlaces) {
                if (box->name() == QLatin1String(place.name)) {
                    EXPECT_EQ(box->place(), QRectF(place.rect)) << place.name;
                }
            }
        }
    }
    for (const Place& place : InnerPlaces) {
        if (QLatin1String(place.name) == QLatin1String("SpectroBox"))
            continue; // its holder is 580 high on a 480 scale: checked below
        const auto* window = plot.findChild<picturebox::PictureBox*>(QLatin1String(place.name));
        ASSERT_NE(window, nullptr) << place.name;
        EXPECT_EQ(window->geometry(), place.rect) << place.name;
    }
    for (const Place& place : LabelPlaces) {
        const picturebox::PictureBoxLabel* label = nullptr;
        // Labels are looked up by name, holder by holder, and the first match is kept.
        for (PictureBoxModel* holder : boxes.holders())
            label = label ? label : holder->label(QLatin1String(place.name));
        ASSERT_NE(label, nullptr) << place.name;
        EXPECT_EQ(label->place(), QRectF(place.rect)) << place.name;
    }
    // The spectrogram's holder is taller while it keeps the 550 x 480 scale.
    EXPECT_EQ(boxes.SpectroBox.pixelRectInContainer(), QRect(75, 51, 450, 350));
    // The panel starts 10 units right of the 550 wide holders, so at 562 with a border.
    EXPECT_EQ(plot.window(boxes.ParamBox)->geometry(), QRect(inset + 560, inset, 350, 480));
    EXPECT_EQ(QSizeF(boxes.ParamBox.scaleWidth(), boxes.ParamBox.scaleHeight()), QSizeF(350, 480));
    EXPECT_TRUE(boxes.ParamBox.visible());
}

INSTANTIATE_TEST_SUITE_P(Borders, PlotLayoutInset, testing::Values(0, 2));

TEST(PlotLayout, TheLargeLabelsFontsFollowTheDisplayScaleAndDoubleWithTheHost)
{
    PlotHost host(QSize(554, 484), 2);
    auto& boxes = host.plot->core().boxes();
    EXPECT_FLOAT_EQ(host.plot->core().GetDisplayScale(), 1.0f);
    EXPECT_DOUBLE_EQ(boxes.VppLabel.font().size(), 60);
    EXPECT_DOUBLE_EQ(boxes.OrlathPowerLabelUnit.font().size(), 60);
    EXPECT_DOUBLE_EQ(boxes.VFFreqLabel.font().size(), 30);

    // Twice 554 x 484, which doubles the display scale; the large labels' fonts follow from the
    // resize alone.
    host.resize(QSize(1108, 968));
    EXPECT_FLOAT_EQ(host.plot->core().GetDisplayScale(), 2.0f);
    // The size passed is for scale 1, so 7.5 is stored as 15 here.
    host.plot->core().SetScaledFont(boxes.EvDOTopBox, 7.5f, true);
    EXPECT_DOUBLE_EQ(boxes.EvDOTopBox.fontSize(), 15);
    EXPECT_TRUE(boxes.EvDOTopBox.font().underline());
    EXPECT_DOUBLE_EQ(boxes.PowerLabel.font().size(), 120);
    EXPECT_DOUBLE_EQ(boxes.VFPowerLabel.font().size(), 60);
    // VNABox's place of (4, 42, 542, 380) in units, doubled to pixels.
    EXPECT_EQ(host.plot->window(boxes.VNABox)->geometry(), QRect(8, 84, 1084, 760));
}

TEST(PlotLayout, AControlOfAFewPixelsKeepsItsLayout)
{
    // Smaller than the 4 pixels the border needs, so the inner area would come out negative if it
    // were not limited.
    PlotHost host(QSize(3, 2), 1);
    host.resize(QSize(0, 0));
    auto& boxes = host.plot->core().boxes();
    // Places are kept in units, so they survive a size of zero; only the pixel size collapses, and
    // it stops at 0.
    EXPECT_EQ(boxes.VNABox.place(), QRectF(4, 42, 542, 380));
    EXPECT_EQ(boxes.VNABox.pixelSize(), QSize(0, 0));
    // QFont accepts only pixel sizes above 0, so the scaled size needs a floor.
    EXPECT_GE(boxes.VppLabel.font().pixelSize(), 1);
}

TEST(PlotLayout, KeysTypedOnTheControlReachTheHostAndKeysOnAGraphBoxDoNot)
{
    PlotHost host(QSize(554, 484), 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    sondrel::Plot& plot = *host.plot;
    QSignalSpy down(&plot, &sondrel::Plot::KeyDown);
    QSignalSpy press(&plot, &sondrel::Plot::KeyPress);
    QSignalSpy up(&plot, &sondrel::Plot::KeyUp);

    plot.setFocus();
    // The key goes to whichever widget holds the focus, so the test stops here if there is none.
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), 'A', Qt::ShiftModifier);
    ASSERT_EQ(down.size(), 2); // Shift, then A
    EXPECT_EQ(down.at(1), (QList<QVariant> {65, 1}));
    ASSERT_EQ(press.size(), 1);
    EXPECT_EQ(press.at(0).at(0).toInt(), 65);
    ASSERT_EQ(up.size(), 2);
    // QTest releases A before Shift, so the first key up is A's, with the shift state still 1.
    EXPECT_EQ(up.at(0), (QList<QVariant> {65, 1}));

    // A trace of kind 0 shows the network-analyser holder; a click gives its graph box the keys.
    plot.core().state().Trace_Mode = 0;
    plot.core().RedrawTrace();
    picturebox::PictureBox* graph = plot.window(plot.core().boxes().VNABox);
    ASSERT_TRUE(graph->isVisible());
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_TRUE(graph->hasFocus());
    // Drops the key downs counted for Shift and A, so that the count below belongs to the arrow
    // key alone.
    down.clear();
    QTest::keyClick(graph, Qt::Key_Right);
    EXPECT_EQ(down.size(), 0);
}

} // namespace
