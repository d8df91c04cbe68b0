/*
 * Drives the iDEN screen with level ranges that are empty, huge, zoomed or automatic, and checks
 * the axes, grids and dots that result. Each test shows a fixture record, overrides fields of the
 * record or the state, and redraws. The overrides have to follow show, since it loads a record
 * afresh. Both presentations are covered: the one view, drawn in idenbox, and the tiles, spread
 * over four boxes.
 */
#include "IdenScreenTest.h"

#include <QElapsedTimer>

namespace {

class IdenRanges : public IdenScreenTest
{
protected:
    void emptySlotZero() { core.ResizeSlot(0, 0); }
};

// The parameter is the view to show alone; a negative one stands for the tiles, which are shown
// with view 1.
class IdenRangesEmpty : public IdenRanges, public testing::WithParamInterface<int>
{
};

// A record that scales its levels over no height leaves the level graphs empty; everything else
// is drawn and the host is still asked for its width.
TEST_P(IdenRangesEmpty, AnEmptyLevelRangeLeavesOnlyTheLevelGraphsEmpty)
{
    const bool tiles = GetParam() < 0;
    show(tiles ? 1 : GetParam(), tiles ? idenfixtures::FullDemodulation : idenfixtures::SingleView);
    emptySlotZero();
    record.ScalePerDivision = 0;
    // Showing the record may already have asked for a width; clearing the list makes the check
    // below count the redraw's request alone.
    widthRequests.clear();
    redraw();
    // The fourth tile, idenbox3, is left out: it holds the constellation, which does not hang on
    // the level scale and is expected in full below.
    const std::vector<PictureBoxModel*> levelBoxes = tiles
        ? std::vector<PictureBoxModel*> {&boxes.idenbox, &boxes.idenbox1, &boxes.idenbox2}
        : std::vector<PictureBoxModel*> {&boxes.idenbox};
    for (const PictureBoxModel* box : levelBoxes) {
        EXPECT_TRUE(verticalGrid(*box).empty()) << box->name().toStdString();
        EXPECT_TRUE(horizontalGrid(*box).empty()) << box->name().toStdString();
        EXPECT_TRUE(traceOf(*box).empty()) << box->name().toStdString();
    }
    // At 15 twips to the pixel these are 932 and 580 pixels, and the request must come exactly
    // once.
    EXPECT_EQ(widthRequests, std::vector<double> {tiles ? 13980.0 : 8700.0});
    if (tiles) {
        EXPECT_EQ(dotsOf(boxes.idenbox3).size(), 240u);
        EXPECT_NE(text(holder, QStringLiteral("-31.2")), nullptr) << "the sub-channel table";
        EXPECT_NE(text(holder, QStringLiteral("-48.0")), nullptr) << "the ACPR cells";
        EXPECT_NE(text(holder, QStringLiteral("0(ms)")), nullptr);
        EXPECT_TRUE(boxes.ParamBox.visible());
    } else {
        EXPECT_NE(text(holder, QStringLiteral("-31.2")), nullptr) << "the sub-channel table";
        EXPECT_NE(text(holder, QStringLiteral("-21.50")), nullptr) << "the readouts";
        EXPECT_NE(text(holder, QStringLiteral("Channel=1023(0x3FF)")), nullptr);
        EXPECT_FALSE(holder.autoRedraw()) << "the drawing finished";
    }
}

INSTANTIATE_TEST_SUITE_P(Presentations, IdenRangesEmpty, testing::Values(1, -1));

TEST_F(IdenRanges, AnEmptyRangeStillShowsTheConstellationOfTheOneView)
{
    show(2, idenfixtures::SingleView);
    emptySlotZero();
    record.ScalePerDivision = 0;
    redraw();
    EXPECT_EQ(dotsOf(boxes.idenbox).size(), 240u);
}

TEST_F(IdenRanges, AHugeReferenceLevelEndsItsGridWithinABound)
{
    for (quint8 status : {idenfixtures::SingleView, idenfixtures::FullDemodulation}) {
        show(1, status);
        emptySlotZero();
        // Near 1e8 neighbouring floats lie 8 apart, so taking 1 from this level in float gives the
        // same level back. A grid loop that stepped that way would never reach its end.
        record.ReferenceLevel = 1e8f;
        record.ScalePerDivision = 1;
        QElapsedTimer timer;
        timer.start();
        redraw();
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_LE(horizontalGrid(boxes.idenbox).size(), 12u) << int(status);
        EXPECT_FALSE(horizontalGrid(boxes.idenbox).empty());
    }
}

TEST_F(IdenRanges, AZoomLeftByAnotherKindChangesOnlyTheLevels)
{
    show(1, idenfixtures::SingleView);
    state.Zoom_Mode = true;
    state.Zoom_X1 = 850;
    state.Zoom_X2 = 960;
    state.Zoom_Y1 = -60;
    state.Zoom_Y2 = -10;
    redraw();
    const PictureBoxModel& graph = boxes.idenbox;
    EXPECT_DOUBLE_EQ(graph.scaleLeft(), 0);
    // The zoom's X range of 850 to 960 is passed over; the axis keeps its 400 units and half a
    // percent of margin, 402 in all.
    EXPECT_DOUBLE_EQ(graph.scaleWidth(), 400 * 1.005);
    EXPECT_DOUBLE_EQ(graph.scaleTop(), -10);
    // The zoom's Y range does apply: the top is Zoom_Y2, -10, and the height is -60 - (-10) = -50,
    // negative because levels grow upward.
    EXPECT_DOUBLE_EQ(graph.scaleHeight(), -50);
    EXPECT_EQ(verticalGrid(graph), (std::vector<double> {-67, 23, 113, 203, 293, 383}));
    EXPECT_EQ(state.Y_Scale_Max, -20.0f) << "the reference level";
    // Ten divisions of 10 below the reference level of -20; the zoom leaves these limits alone.
    EXPECT_EQ(state.Y_Scale_Min, -120.0f);
}

TEST_F(IdenRanges, AnAutomaticYAxisTakesSlotZerosRoundedExtents)
{
    show(3, idenfixtures::SingleView);
    state.Auto_Scale_Y = true;
    core.ResizeSlot(0, 3);
    state.Trace_Slots[0].X = {0, 1, 2};
    state.Trace_Slots[0].Y = {-43.5f, -12.2f, -30};
    redraw();
    // The extents -12.2 and -43.5 are rounded outward to -10 and -50, which gives a height of -40.
    EXPECT_NEAR(boxes.idenbox.scaleTop(), -10, 1e-4);
    EXPECT_NEAR(boxes.idenbox.scaleHeight(), -40, 1e-4);

    // Changed in the live record, so the points in slot 0 and the automatic scale stay; the same
    // extents now run the other way, from -50 down the box to -10.
    record.ViewMode = 2;
    redraw();
    EXPECT_NEAR(boxes.idenbox.scaleTop(), -50, 1e-4) << "the quadrature axis too";
    EXPECT_NEAR(boxes.idenbox.scaleHeight(), 40, 1e-4);
}

} // namespace
