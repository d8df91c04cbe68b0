/*
 * Plays mouse gestures on the graph box of a network-analyser trace and checks what the plot makes
 * of them: dragging a marker, reading coordinates, changing the pointer shape and zooming. The
 * tests give positions in the box's own units; the fixture turns them into widget pixels, and the
 * outcome is read from the marker set, the plot state and the box's drawing list. The fixture
 * loads the sweep first and places the markers before switching them on.
 */
#include "Color.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "PlotHost.h"
#include "PlotTraces.h"
#include "PopupMenuDriver.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using picturebox::MousePointer;
using picturebox::PictureBoxModel;
using picturebox::Primitive;

constexpr qint32 DragLineColor = ui::rgb(255, 200, 200);

// A network-analyser sweep of 401 points in a host, markers 3 and 5 on at 900 and 900.5 MHz.
class PlotMouse : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
        ASSERT_TRUE(plot.DisplayTraceB(plottraces::vnaSweep()));
        // Marker indexes start at 0, so marker 3 is entry 2. The two markers sit on neighbouring
        // points, close enough for one press to reach both.
        markers.Point[2] = 200;
        markers.Point[4] = 201;
        plot.MarkerOn(2);
        plot.MarkerOn(4);
        ASSERT_FLOAT_EQ(plot.core().state().Trace_Slots[0].X[200], 900.0f);
    }

    // Rounds to a whole pixel, so a value read back can differ slightly from the one asked for;
    // the checks therefore allow a tolerance.
    QPoint at(double x, double y) const { return box.toPixels(QPointF(x, y)).toPoint(); }

    // Finds the temporary line by its colour and gives null when there is none. Call it again
    // after a redraw instead of keeping the pointer.
    const Primitive* dragLine() const
    {
        for (const Primitive& p : box.primitives()) {
            if (p.kind == Primitive::Kind::Line && p.color == DragLineColor)
                return &p;
        }
        return nullptr;
    }

    // Declared first because the members below are initialised from it in order, and refer to
    // parts of its plot.
    PlotHost host {QSize(554, 484)};
    sondrel::Plot& plot = *host.plot;
    PictureBoxModel& box = plot.core().boxes().VNABox;
    QWidget* boxWindow = plot.window(box);
    picturebox::PictureBoxLabel& coords = *box.label(QStringLiteral("VNACoords"));
    sondrel::MarkerSet& markers = plot.core().state().VNA_Markers;
};

TEST_F(PlotMouse, APressNearTwoMarkersPicksTheLowerAndTheDropLandsRightOfTheDrag)
{
    // By value 900.3 is nearer to the marker at 900.5, but with both in reach the lower index
    // wins, not the shorter distance.
    QTest::mousePress(boxWindow, Qt::LeftButton, {}, at(900.3, -20));
    EXPECT_EQ(markers.Current, 2);
    EXPECT_EQ(markers.Dragged, 2);
    EXPECT_FALSE(coords.visible());

    QTest::mouseMove(boxWindow, at(950.2, -25));
    const Primitive* line = dragLine();
    ASSERT_NE(line, nullptr) << "the temporary line follows the drag";
    EXPECT_EQ(line->drawStyle, picturebox::DrawStyle::Dash);
    EXPECT_DOUBLE_EQ(line->from.x(), line->to.x());
    EXPECT_NEAR(line->from.x(), 950.2, 0.5);
    // The line is vertical and spans the whole scale of the box.
    EXPECT_DOUBLE_EQ(line->from.y(), box.scaleTop());
    EXPECT_DOUBLE_EQ(line->to.y(), box.scaleTop() + box.scaleHeight());

    QTest::mouseRelease(boxWindow, Qt::LeftButton, {}, at(950.2, -25));
    const float dragX = markers.DragX[2];
    const QList<float>& x = plot.core().state().Trace_Slots[0].X;
    // The marker lands on the first point beyond the drag and not on the nearest: between points
    // at 950 and 950.5, a drag to 950.2 gives 950.5.
    ASSERT_GT(x[markers.Point[2]], dragX);
    EXPECT_LE(x[markers.Point[2] - 1], dragX) << "the first point right of the drag";
    // The text keeps the position of the drag, not the X of the point the marker landed on.
    EXPECT_EQ(markers.Text[2], text::formatPicture(dragX, u"#0.000"));
    EXPECT_EQ(markers.Dragged, -1);
    EXPECT_EQ(dragLine(), nullptr) << "the redraw clears the temporary line";
    EXPECT_EQ(markers.Point[4], 201);
}

TEST_F(PlotMouse, APressAwayFromTheMarkersShowsTheCoordinatesUntilTheRelease)
{
    QTest::mousePress(boxWindow, Qt::LeftButton, {}, at(820, -30));
    // -1 means that the press picked no marker.
    EXPECT_EQ(markers.Current, -1);
    EXPECT_TRUE(coords.visible());
    EXPECT_EQ(box.mousePointer(), MousePointer::Cross);
    // The label is placed by the size of its last caption.
    QTest::mouseMove(boxWindow, at(830, -30));
    // Stepping to -30.5 and back makes the last move a real change of position, made when the
    // label already has a caption of similar length to be placed by.
    QTest::mouseMove(boxWindow, at(830, -30.5));
    QTest::mouseMove(boxWindow, at(830, -30));
    const QRegularExpressionMatch caption
        = QRegularExpression(QStringLiteral("^(\\d+\\.\\d{3}), (-\\d+\\.\\d{3})$")).match(coords.caption());
    ASSERT_TRUE(caption.hasMatch()) << coords.caption().toStdString();
    EXPECT_NEAR(caption.captured(1).toDouble(), 830, 0.5);
    EXPECT_NEAR(caption.captured(2).toDouble(), -30, 0.1);
    // Room on the right: the label stands right of the pointer; room above: above it.
    EXPECT_GT(coords.place().left(), 829.0);
    // Y grows upwards in this box, so standing above the pointer means a top that is larger by the
    // label's height.
    EXPECT_NEAR(coords.place().top(), -30 + coords.place().height(), 0.1);

    QTest::mouseMove(boxWindow, at(999, -1));
    EXPECT_LT(coords.place().left(), 999.0) << "at the right edge it moves to the left of the pointer";
    EXPECT_NEAR(coords.place().top(), -1 - coords.place().height(), 0.1) << "and below it at the top";

    QTest::mouseRelease(boxWindow, Qt::LeftButton, {}, at(999, -1));
    EXPECT_FALSE(coords.visible());
    EXPECT_EQ(box.mousePointer(), MousePointer::Arrow);
}

TEST_F(PlotMouse, ThePointerSizesNearTheFirstMarkerThatIsOn)
{
    QTest::mouseMove(boxWindow, at(900.1, -20));
    EXPECT_EQ(box.mousePointer(), MousePointer::SizeWE);
    // The shape set on the model must also reach the real widget's cursor.
    EXPECT_EQ(boxWindow->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(boxWindow, at(960, -20));
    EXPECT_EQ(box.mousePointer(), MousePointer::Arrow);
}

TEST_F(PlotMouse, ADoubleClickZoomsADragAndUndoZoomGivesTheFullViewBack)
{
    const double fullLeft = box.scaleLeft();
    const double fullWidth = box.scaleWidth();
    QTest::mouseDClick(boxWindow, Qt::LeftButton, {}, at(870, -20));
    EXPECT_TRUE(plot.core().state().Zoom_Mode);
    EXPECT_EQ(box.mousePointer(), MousePointer::Cross);
    EXPECT_DOUBLE_EQ(box.scaleLeft(), fullLeft) << "a double click without a move keeps the full view";

    // Drags from the upper right to the lower left. The corners must still be stored in order: X
    // from 850 to 960 and Y from -40 to -10.
    QTest::mousePress(boxWindow, Qt::LeftButton, {}, at(960, -10));
    QTest::mouseMove(boxWindow, at(850, -40));
    QTest::mouseRelease(boxWindow, Qt::LeftButton, {}, at(850, -40));
    const sondrel::PlotState& state = plot.core().state();
    EXPECT_LE(state.Zoom_X1, state.Zoom_X2);
    EXPECT_LE(state.Zoom_Y1, state.Zoom_Y2);
    EXPECT_NEAR(state.Zoom_X1, 850, 1);
    EXPECT_NEAR(state.Zoom_X2, 960, 1);
    EXPECT_NEAR(state.Zoom_Y1, -40, 0.5);
    EXPECT_NEAR(state.Zoom_Y2, -10, 0.5);
    EXPECT_GT(box.scaleLeft(), fullLeft + 40) << "the screen shows the box";
    EXPECT_LT(std::abs(box.scaleWidth()), std::abs(fullWidth));

    // The driver has to exist before the right click, since the menu opens inside it.
    PopupMenuDriver driver([](QMenu& menu) { clickItem(menu, QStringLiteral("menuUndoZoom")); });
    QTest::mouseClick(boxWindow, Qt::RightButton, {}, at(900, -20));
    ASSERT_TRUE(testsupport::waitFor([&driver] { return driver.opened() > 0; }));
    // The state is held by reference, so the wait sees the change made by the menu item.
    ASSERT_TRUE(testsupport::waitFor([&state] { return !state.Zoom_Mode; }));
    EXPECT_DOUBLE_EQ(box.scaleLeft(), fullLeft);
    EXPECT_DOUBLE_EQ(box.scaleWidth(), fullWidth);
}

} // namespace
