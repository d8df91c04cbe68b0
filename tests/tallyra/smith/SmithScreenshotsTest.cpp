/*
 * Builds one fully dressed Smith window and saves two pictures of it. A VSWR sweep goes into the
 * public store, is shown as a graph, converted from the menu, given an overlay and redrawn.
 * Legend, symbol and footer are checked before the first picture; a click on a trace point then
 * opens the value box, which is painted into the second.
 */
#include "SmithWindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTest>

#include <RequestValues.h>
#include <cmath>
#include <frmSmithVal.h>

namespace {

class SmithScreenshots : public SmithWindowTest
{
};

// A sweep of an antenna that matches best in the middle of its band.
double antennaVswr(int i)
{
    // Point 55 gives the minimum of 1.15. Point 85 has an offset of 1 and gives 3.35, and point 0
    // gives about 8.54.
    const double offset = (i - 55) / 30.0;
    return 1.15 + 2.2 * offset * offset;
}

TEST_F(SmithScreenshots, ConvertedSweepWithOverlayMarkersAndValueBox)
{
    main_->resize(1100, 820);
    loadSweep(1, 101, antennaVswr, [](int i) { return 170.0 - 3.3 * i; });
    // Edited after loadSweep, which resets this header, and before openGraph, so that the windows
    // open with these values.
    TraceHeader& header = Public_Trace_Header[0];
    header.Model = QStringLiteral("R740E");
    header.SerialNumber = 20471;
    header.StampDate = QStringLiteral("03/14/2026");
    header.StampTime = QStringLiteral("09:41:07");
    header.ShowModelSerial = 1;
    header.ShowTimeDate = 1;
    header.ShowCalStatus = 1;
    header.ShowBiasTee = 1;
    header.BiasTeeStatus = 0;
    header.PowerOutput = -999;
    header.InstrumentFamily = 17;
    header.CalibrationKind = 1;
    header.CalStatus = -1;
    header.DitherStatus = 1;
    header.MarkerOn1 = -1;
    header.MarkerPoint1 = 20;
    header.MarkerOn2 = -1;
    frmNewPEGraph* graph = openGraph(1);
    ASSERT_NE(graph, nullptr);
    Fresh_Trace_Flag = 1.0;
    frmNewPESmith* smith = convertFromMenu();
    ASSERT_NE(smith, nullptr);
    addOverlay(smith, 101, [](int i) { return 0.15 + 0.5 * std::abs(std::sin(i / 15.0)); });
    // Set before the redraw below, after which annotation 1 must carry the peak symbol.
    Smith_Peak_Request[2] = 2;
    smith->Display_Graph_Now(0);
    auto* frame = qobject_cast<QMdiSubWindow*>(smith->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->resize(760, 640);
    frame->move(20, 20);
    QCoreApplication::processEvents();

    const QStringList legend = [smith] {
        QStringList lines;
        for (const auto& line : chartOf(smith).LegendAnnotations)
            lines << line.Text;
        return lines;
    }();
    EXPECT_TRUE(legend.value(0).startsWith(QStringLiteral("M1: r=")));
    EXPECT_TRUE(legend.value(1).startsWith(QStringLiteral("M2: r=")));
    EXPECT_EQ(chartOf(smith).GraphAnnotations[1].Type, chart::SmithSymbolPeak);
    EXPECT_EQ(chartOf(smith).MultiBottomTitles[0], QStringLiteral("Model: R740E|Serial #: 00020471|"));

    const QString folder = testsupport::artifactsDir();
    // Taken while no value box is open; the same image is reused as the background of the second
    // picture.
    QImage window = main_->grab().toImage();
    EXPECT_TRUE(window.save(QDir(folder).filePath(QStringLiteral("smith-window.png"))));

    const QPoint pixel
        = smith->Pesmith->impedanceToPixel(chartOf(smith).XData(0, 40), chartOf(smith).YData(0, 40))
              ->toPoint();
    QTest::mouseClick(smith->Pesmith, Qt::LeftButton, {}, pixel);
    frmSmithVal* box = frmSmithVal::loaded();
    ASSERT_NE(box, nullptr);
    box->move(main_->mapToGlobal(QPoint(800, 140)));
    QCoreApplication::processEvents();
    // The label counts from 1, so the clicked point 40 reads 41.
    EXPECT_EQ(box->LbDataPt->text(), QStringLiteral("41"));
    QPainter painter(&window);
    // The box is a window of its own and does not appear in a grab of the main window, so it is
    // drawn in at its screen position.
    painter.drawPixmap(main_->mapFromGlobal(box->frameGeometry().topLeft()), box->grab());
    painter.end();
    EXPECT_TRUE(window.save(QDir(folder).filePath(QStringLiteral("smith-values.png"))));
    delete box;
}

} // namespace
