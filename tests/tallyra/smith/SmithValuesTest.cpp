/*
 * Drives the Smith value box by calls, arrow buttons, typed frequencies and chart clicks, and
 * reads the result from its text fields. The traces come from openPoints, whose simple steps let a
 * frequency or a rho be traced back to its point. Points are counted from 0 in the code and from 1
 * in the box's label. The box is a single shared object, so TearDown removes it between tests.
 */
#include "SmithWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <frmSmithVal.h>

namespace {

class SmithValues : public SmithWindowTest
{
protected:
    void TearDown() override
    {
        // Removed before the base fixture takes down the main window; loaded() gives null when a
        // test opened no box.
        if (frmSmithVal* box = frmSmithVal::loaded())
            delete box;
        SmithWindowTest::TearDown();
    }
    // A trace of n points at 200, 205, 210 ... with rho 0.01 per point.
    frmNewPESmith* openPoints(int n)
    {
        loadSweep(
            3, n, [](int i) { return 0.01 * i; }, [](int i) { return 10.0 * i; });
        // Replaces only the point frequencies; the header keeps loadSweep's range from 1000 MHz. A
        // lookup of 207.5 can therefore find point 2 only from the points themselves.
        for (int i = 0; i < n; ++i)
            Public_Trace_Freq[0][static_cast<std::size_t>(i)] = 200 + 5.0 * i;
        return openSmith();
    }
};

struct NearestCase
{
    double frequency;
    int points;
    qint16 index;
};

// Covers halfway values, frequencies outside the sweep and traces of no or one point.
class SmithValuesNearest : public SmithValues, public ::testing::WithParamInterface<NearestCase>
{
};

TEST_P(SmithValuesNearest, ATypedFrequencySelectsTheNearestPoint)
{
    const NearestCase& c = GetParam();
    frmNewPESmith* smith = openPoints(c.points);
    EXPECT_EQ(smith->GetArrayPointGivenPEGraphFreq(0, c.frequency), c.index);
}

// Halfway values go to the even index: 202.5 lies 0.5 steps up and gives 0, 207.5 lies 1.5 steps
// up and gives 2. 199 and 900 are held at the first and last point, and an empty trace gives 0.
INSTANTIATE_TEST_SUITE_P(SmithValues, SmithValuesNearest,
    ::testing::Values(NearestCase {202.5, 10, 0}, NearestCase {207.5, 10, 2}, NearestCase {205, 10, 1},
        NearestCase {199, 10, 0}, NearestCase {900, 10, 9}, NearestCase {210, 0, 0},
        NearestCase {300, 1, 0}));

TEST_F(SmithValues, TheBoxShowsTheClampedPointsValues)
{
    frmNewPESmith* smith = openPoints(10);
    smith->traces().Local_Trace_Mag[0][0] = 0;
    smith->traces().Local_Trace_Phase[0][0] = 0;
    frmSmithVal& box = frmSmithVal::load();
    // A negative index is held at the first point, and 600 below at the last of ten.
    box.ShowSmithValues(*smith, -3);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Smith Chart Values"));
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("1"));
    EXPECT_EQ(box.txtFreq->text(), QStringLiteral("200.00"));
    EXPECT_EQ(box.txtFUnit->text(), QStringLiteral("MHz"));
    EXPECT_EQ(box.txtRho->text(), QStringLiteral("0.000"));
    EXPECT_EQ(box.txtPhase->text(), QStringLiteral("0.0 deg"));
    // A rho of 0 has no finite return loss; the box shows -60.00 dB for it.
    EXPECT_EQ(box.txtRL->text(), QStringLiteral("-60.00 dB"));
    EXPECT_EQ(box.txtSWR->text(), QStringLiteral("1.00"));
    EXPECT_EQ(box.txtR->text(), QStringLiteral("1.00"));
    EXPECT_EQ(box.txtX->text(), QStringLiteral("0.00"));
    EXPECT_EQ(box.get_current_smith_tag(), smith->Tag.toInt());

    box.ShowSmithValues(*smith, 600);
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("10"));
}

// Of 25 points, three steps of ten from index 0 reach 10, 20 and then 24 instead of 30, shown as
// 25. A plain click on the down arrow goes back by one.
TEST_F(SmithValues, ShiftAndTheUpArrowStepTenAndStopAtTheLastPoint)
{
    frmNewPESmith* smith = openPoints(25);
    frmSmithVal& box = frmSmithVal::load();
    box.ShowSmithValues(*smith, 0);
    QTest::mouseClick(box.UpDown2Up, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("11"));
    EXPECT_EQ(box.txtFreq->text(), QStringLiteral("250.00"));
    QTest::mouseClick(box.UpDown2Up, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(box.UpDown2Up, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("25"));
    QTest::mouseClick(box.UpDown2Down, Qt::LeftButton);
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("24"));
}

TEST_F(SmithValues, ATypedFrequencyJumpsAndTextThatIsNoNumberChangesNothing)
{
    frmNewPESmith* smith = openPoints(10);
    frmSmithVal& box = frmSmithVal::load();
    box.ShowSmithValues(*smith, 0);
    box.txtFreq->setText(QStringLiteral("231"));
    QTest::keyClick(box.txtFreq, Qt::Key_Return);
    // 231 lies 6.2 steps above 200, so index 6 is nearest; the field is rewritten to that point's
    // 230.00.
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("7"));
    EXPECT_EQ(box.txtFreq->text(), QStringLiteral("230.00"));

    box.txtFreq->setText(QStringLiteral("abc"));
    QTest::mouseClick(box.SmithCmOK, Qt::LeftButton);
    EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("7"));
    // The rejected text stays in the field as typed.
    EXPECT_EQ(box.txtFreq->text(), QStringLiteral("abc"));
}

TEST_F(SmithValues, AClickOnAnOverlaysPointShowsTheOwnTracesPoint)
{
    frmNewPESmith* smith = openPoints(20);
    addOverlay(smith, 20, [](int i) { return 0.9 - 0.02 * i; });
    // addOverlay only fills the store; without this redraw the chart has no overlay point to
    // click.
    smith->Display_Graph_Now(0);
    QCoreApplication::processEvents();
    const chart::SmithChartModel& chart = chartOf(smith);
    const QPoint pixel = smith->Pesmith->impedanceToPixel(chart.XData(1, 12), chart.YData(1, 12))->toPoint();
    QTest::mouseClick(smith->Pesmith, Qt::LeftButton, {}, pixel);
    frmSmithVal* box = frmSmithVal::loaded();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LbDataPt->text(), QStringLiteral("13"));
    // Own point 12 has rho 0.12 and the overlay's has 0.66, so this tells the traces apart. The
    // overlay's point lies at 1060 MHz, far above the own trace, which shows that the index is
    // carried over and not the frequency.
    EXPECT_EQ(box->txtRho->text(), QStringLiteral("0.120"));
    EXPECT_TRUE(box->isVisible());
}

} // namespace
