/*
 * Checks how markers are drawn as lines and printed as readouts, and how a tiny zoom rectangle is
 * widened. Marker state is set directly in the core's state, a drawing method is called, and the
 * primitives recorded by the box are compared. Drawing also writes back to the marker set, since
 * points outside the slot are corrected there. Marker indices count from 0 while the printed names
 * count from M1.
 */
#include "Color.h"
#include "PlotCore.h"

#include <gtest/gtest.h>

using picturebox::PictureBoxModel;
using picturebox::Primitive;
using sondrel::MarkerSet;
using sondrel::PlotCore;

namespace {

// The graph box gets its own scale, so marker lines are expected from y = 10 to y = -10 and at x
// values taken from the slot.
struct MarkerDrawing : testing::Test
{
    MarkerDrawing()
    {
        core.setPixelSize(QSize(550, 480));
        box.setScale(0, 10, 100, -10); // y upward, 10 at the top
    }

    PlotCore core;
    PictureBoxModel& box = core.boxes().VNABox;
    MarkerSet& markers = core.state().VNA_Markers;
};

TEST_F(MarkerDrawing, DrawsOnlyMarkersThatAreOnAcrossTheBoxWithTheirColours)
{
    // Markers 0, 1 and 3 are on, so three lines are expected. Marker 3 is being dragged and is
    // drawn at its DragX of 12.5, not at the x of its clamped point 0.
    markers.State = {true, true, false, true, false, false};
    markers.Point = {2, 100, 5, -4, 1000, 0};
    markers.Current = 1;
    markers.Dragged = 3;
    markers.DragX[3] = 12.5f;
    core.DrawMarkers(box, markers);

    // Every point is clamped into slot 0 and stored back, on or off.
    EXPECT_EQ(markers.Point, (std::array<qint16, 6> {2, 63, 5, 0, 63, 0}));
    const auto& drawn = box.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    const auto& x = core.state().Trace_Slots[0].X;
    EXPECT_EQ(drawn[0].from, QPointF(x[2], 10));
    EXPECT_EQ(drawn[0].to, QPointF(x[2], -10));
    EXPECT_EQ(drawn[0].color, ui::rgb(180, 255, 255));
    EXPECT_EQ(drawn[1].from.x(), x[63]);
    EXPECT_EQ(drawn[1].color, ui::rgb(255, 185, 185));
    EXPECT_EQ(drawn[2].from, QPointF(12.5, 10));
    EXPECT_EQ(drawn[2].color, ui::rgb(255, 150, 150));
    for (const Primitive& line : drawn)
        EXPECT_EQ(line.drawStyle, picturebox::DrawStyle::Dash);
    // The dash style must not leak into whatever is drawn next in the box.
    EXPECT_EQ(box.drawStyle(), picturebox::DrawStyle::Solid);
}

TEST_F(MarkerDrawing, MarkerValuesPrintSixReadoutsOverABandInTheHoldersColour)
{
    PictureBoxModel& holder = core.boxes().VNAHolder;
    holder.setBackColor(0x808080);
    for (int i = 0; i < 6; ++i)
        markers.Text[i] = QStringLiteral("v%1").arg(i);
    markers.Current = 2;
    core.DrawMarkerValues(markers);

    const auto& drawn = holder.primitives();
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0].kind, Primitive::Kind::FilledBox);
    EXPECT_EQ(drawn[0].from, QPointF(0, 420));
    EXPECT_EQ(drawn[0].to, QPointF(640, 480));
    EXPECT_EQ(drawn[0].color, 0x808080);
    struct Line
    {
        const char* text;
        QPointF at;
        bool bold;
    };
    // Readouts are printed column by column, the odd names at x = 4 and then the even ones at 280,
    // with rows 16 apart from 424. Current = 2 makes M3 the bold one.
    const Line expected[]
        = {{"M1: v0", {4, 424}, false}, {"M3: v2", {4, 440}, true}, {"M5: v4", {4, 456}, false},
            {"M2: v1", {280, 424}, false}, {"M4: v3", {280, 440}, false}, {"M6: v5", {280, 456}, false}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(drawn[i + 1].text, QLatin1String(expected[i].text));
        EXPECT_EQ(drawn[i + 1].from, expected[i].at);
        EXPECT_EQ(drawn[i + 1].font.bold(), expected[i].bold);
        // At 96 dots per inch 10 points are 13.33 pixels; 13 whole pixels give 13 * 0.75 = 9.75
        // points.
        EXPECT_DOUBLE_EQ(drawn[i + 1].font.size(), 9.75); // 10 points on whole pixels
    }
    EXPECT_FALSE(holder.font().bold());
}

TEST_F(MarkerDrawing, MarkerValuesOfTheCodeMarkersGoToTheirHolder)
{
    core.DrawMarkerValues(core.state().CDMA_Markers);
    EXPECT_EQ(core.boxes().CDMAHolder.primitives().size(), 7u);
    EXPECT_EQ(core.boxes().CDMAHolder.primitives()[1].text, QStringLiteral("M1: "));
}

TEST_F(MarkerDrawing, EnforceMinZoomWidensATinyRectangleAndLeavesAWiderOne)
{
    core.state().Y_Scale_Max = 0;
    core.state().Y_Scale_Min = -50;
    // Both spans are too small, so each end moves outwards: x by 0.05, from 100 to 99.95, and y by
    // 0.25, from -20 to -20.25.
    float x1 = 100, x2 = 100.05f, y1 = -20, y2 = -19.8f;
    core.EnforceMinZoom(x1, x2, y1, y2);
    EXPECT_FLOAT_EQ(x1, 99.95f);
    EXPECT_FLOAT_EQ(x2, 100.10f);
    EXPECT_FLOAT_EQ(y1, -20.25f);
    EXPECT_FLOAT_EQ(y2, -19.55f);

    // Spans of 1 and 20 are wide enough; exact comparison shows that the values are not touched at
    // all.
    x1 = 100, x2 = 101, y1 = -30, y2 = -10;
    core.EnforceMinZoom(x1, x2, y1, y2);
    EXPECT_EQ(x1, 100.0f);
    EXPECT_EQ(x2, 101.0f);
    EXPECT_EQ(y1, -30.0f);
    EXPECT_EQ(y2, -10.0f);
}

} // namespace
