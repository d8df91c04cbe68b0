/*
 * Plays one long user session on a network analyser trace: switching markers on, dragging them,
 * zooming, changing the subtitle and saving. Input goes through mouse events and popup menus,
 * while answers to dialogs are queued in a scripted UI before the command that asks for them. The
 * steps build on each other, so the zoom has to enclose the dragged markers and the save comes
 * after the renaming. Results are read from the plot's state, its recorded primitives and the file
 * on disk.
 */
#include "Codepage.h"
#include "Color.h"
#include "PlotHost.h"
#include "PlotTraces.h"
#include "PopupMenuDriver.h"
#include "TestSupport.h"
#include "TraceChecksum.h"
#include "UiService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <PictureBox.h>
#include <gtest/gtest.h>

namespace {

using picturebox::Primitive;

constexpr qint32 CurrentMarkerLine = ui::rgb(255, 185, 185);
constexpr qint32 OtherMarkerLine = ui::rgb(180, 255, 255);

// Finds markers by line colour alone, so the current marker and the others are told apart without
// reading the marker set.
std::vector<double> markerLinesAt(const picturebox::PictureBoxModel& box, qint32 color)
{
    std::vector<double> xs;
    for (const Primitive& p : box.primitives()) {
        if (p.kind == Primitive::Kind::Line && p.color == color)
            xs.push_back(p.from.x());
    }
    return xs;
}

TEST(PlotAsUser, MarkersZoomSubtitleAndSaveOfANetworkAnalyserTrace)
{
    testsupport::ScopedConfigHome config;
    ui::ScriptedUi ui;
    QTemporaryDir dir;
    PlotHost host(QSize(554, 484));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    sondrel::Plot& plot = *host.plot;
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::vnaSweep()));
    const QString traceName = plot.TraceName();
    picturebox::PictureBoxModel& box = plot.core().boxes().VNABox;
    QWidget* holder = plot.window(plot.core().boxes().VNAHolder);
    QWidget* graph = plot.window(box);
    // Converts with the box's scale at the moment of the call, so the same data point gives other
    // pixels once the plot is zoomed.
    const auto at = [&box](double x, double y) { return box.toPixels(QPointF(x, y)).toPoint(); };
    const auto command = [&](const char* item) {
        // The driver has to exist before the click, as it picks the item from the popup that the
        // click opens. The ASSERT below leaves just this lambda; the test goes on after a failure.
        PopupMenuDriver driver([item](QMenu& menu) { clickItem(menu, QLatin1String(item)); });
        QTest::mouseClick(holder, Qt::RightButton, {}, QPoint(4, 4));
        ASSERT_TRUE(testsupport::waitFor([&driver] { return driver.opened() > 0; })) << item;
    };

    // The menu index counts from 0, so these two commands switch on markers 1 and 3.
    command("menuMarkers(0)");
    command("menuMarkers(2)");
    ASSERT_TRUE(plot.MarkerState(0));
    ASSERT_TRUE(plot.MarkerState(2));

    // Both stand on the first point: the press picks marker 1, which the user drags away
    // first, then marker 3.
    for (double to : {870.0, 930.0}) {
        // Press, a move halfway, a move to the target and a release make up the drag. The first
        // pass takes marker 1 to 870, which leaves marker 3 alone at the start for the second.
        QTest::mousePress(graph, Qt::LeftButton, {}, at(800.2, -20));
        QTest::mouseMove(graph, at((800.2 + to) / 2, -20));
        QTest::mouseMove(graph, at(to, -20));
        QTest::mouseRelease(graph, Qt::LeftButton, {}, at(to, -20));
    }
    const sondrel::MarkerSet& markers = plot.core().state().VNA_Markers;
    EXPECT_EQ(markers.Current, 2);
    // A marker rests on a point of the sweep, so its x may differ a little from where the mouse
    // was released.
    EXPECT_NEAR(plot.core().state().Trace_Slots[0].X[markers.Point[0]], 870, 1);
    EXPECT_NEAR(plot.core().state().Trace_Slots[0].X[markers.Point[2]], 930, 1);

    // The double click comes before the drag that draws the zoom rectangle; its x range of 850 to
    // 950 then becomes the scale of the box.
    QTest::mouseDClick(graph, Qt::LeftButton, {}, at(850, -5));
    QTest::mousePress(graph, Qt::LeftButton, {}, at(850, -5));
    QTest::mouseMove(graph, at(900, -30));
    QTest::mouseMove(graph, at(950, -45));
    QTest::mouseRelease(graph, Qt::LeftButton, {}, at(950, -45));
    ASSERT_TRUE(plot.core().state().Zoom_Mode);
    EXPECT_NEAR(box.scaleLeft(), 850, 1);
    EXPECT_NEAR(box.scaleLeft() + box.scaleWidth(), 950, 1);

    // Queued before the command, because the input is requested while the command runs.
    ui.queueInput(QStringLiteral("Feeder 2"));
    command("menuSubTitle");
    ASSERT_EQ(ui.inputRequests().size(), 1);
    EXPECT_EQ(ui.inputRequests()[0].title, u"Sub-title Entry");
    EXPECT_EQ(ui.inputRequests()[0].prompt, u"Enter a subtitle for this plot.");
    EXPECT_EQ(ui.inputRequests()[0].defaultText, traceName);
    EXPECT_EQ(plot.TraceName(), u"Feeder 2");
    ui.queueInput(QString());
    command("menuSubTitle");
    EXPECT_EQ(plot.TraceName(), u"Feeder 2") << "an empty answer changes nothing";

    const std::vector<double> current = markerLinesAt(box, CurrentMarkerLine);
    const std::vector<double> other = markerLinesAt(box, OtherMarkerLine);
    // Both markers lie inside the zoomed range, so one line in each colour is expected.
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NEAR(current[0], 930, 1) << "marker 3, picked last, is the current one";
    EXPECT_NEAR(other[0], 870, 1);
    plot.grab().save(testsupport::artifactsDir() + QStringLiteral("/plot-vna-markers-zoom.png"));

    ui.queueCancel();
    command("menuSave2File");
    EXPECT_EQ(plot.TraceName(), u"Feeder 2") << "a cancelled dialog keeps the name";
    // The chosen path has no extension; the file written gets .vna added.
    ui.queueFiles({dir.filePath(QStringLiteral("feeder"))}, 2);
    command("menuSave2File");
    const QString written = dir.filePath(QStringLiteral("feeder.vna"));
    EXPECT_EQ(plot.TraceName(), written) << "the trace takes the path of the file written";
    EXPECT_EQ(plot.core().state().Trace_File, written);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes are turned into text by the Windows-1252 code page before the checksum is
    // verified.
    EXPECT_TRUE(DecodeMod::VerifyTraceChecksum(text::fromCp1252(file.readAll()), written));
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
