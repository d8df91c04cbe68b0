/*
 * Opens samples through the menu, arranges or maximizes their windows and checks that texts stay
 * apart, whole and in their places. For the tiling tests the main window is sized first, the four
 * samples are opened next and the tile command comes last, so that it arranges all of them; the
 * frames are then compared with the rectangles childlayout computes. Graph texts are measured in
 * the chart's own scaled units, the GPS tester's labels in the control's pixels. Each test saves a
 * picture among the artifacts.
 */
#include "ChartTextPlaces.h"
#include "ControlTextPlaces.h"
#include "HostPopupFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <ChartLayout.h>
#include <ChartProperties.h>
#include <ChartRenderer.h>
#include <ChartWidget.h>
#include <ChildWindowLayout.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <PictureBox.h>
#include <Plot.h>
#include <PlotHostWindows.h>
#include <TestSupport.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>

namespace {

// The cellular, E1 and spectrum samples opened through File > Open and arranged with the
// Window menu, as the user arranges them on a small and on a large screen.
class TilesReadable : public HostPopupTest
{
protected:
    // The .dat samples open in graph windows, registered as the program registers them.
    TilesReadable() { App_Main::RegisterGraphWindow(); }

    void openFour(QSize screen)
    {
        main_->resize(screen);
        for (const char* sample : {"iden.IDEN", "cdma.CDMA", "e1.ET1", "analyser-sweep.dat"})
            openFromMenu(samplePath(QString::fromLatin1(sample)));
        // A failure here ends only this helper; the test itself goes on to its own checks.
        ASSERT_EQ(main_->mdiArea()->subWindowList().size(), 4);
    }

    // Gives the first window of the type in the area's order, or null if there is none, so callers
    // assert on it.
    template<typename Window> Window* windowOf() const
    {
        for (QMdiSubWindow* frame : main_->mdiArea()->subWindowList()) {
            if (auto* window = qobject_cast<Window*>(frame->widget()))
                return window;
        }
        return nullptr;
    }

    // Holds only for a window placed directly in its frame; with any other parent the result is
    // null.
    QMdiSubWindow* frameOf(const QWidget* window) const
    {
        return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    }

    // Every text of the graph, titles and axis labels included, apart and whole inside it.
    static void expectGraphReadable(const frmNewPEGraph& graph)
    {
        const chart::ChartWidget& widget = *graph.Pegraph;
        // Dividing by the scale turns widget pixels into the units the layout works in: at a scale
        // of 0.5, 300 pixels are 600 units. The text boxes are compared with this area, so both
        // must be in the same units.
        const double scale = chart::ChartRenderer::scaleFor(&widget);
        const QRectF area(0.0, 0.0, widget.width() / scale, widget.height() / scale);
        const chart::ChartLayout layout(widget.model(), area);
        const QList<ChartTextPlace> places = chartTextPlacesWithTitles(widget);
        EXPECT_EQ(firstOverlap(places), QString()) << widget.width() << " x " << widget.height();
        for (const ChartTextPlace& place : places)
            EXPECT_TRUE(area.contains(place.rect)) << "cut: " << place.text.toStdString();
        // The 1.0 leaves room for rounding: an area 200 high needs a plot of at least 99.
        EXPECT_GE(layout.plot().height(), area.height() / 2.0 - 1.0) << "the trace keeps half the height";
        EXPECT_GE(layout.plot().width(), area.width() / 2.0 - 1.0) << "the trace keeps half the width";
    }
};

TEST_F(TilesReadable, FourWindowsTiledOnAnSmallScreenShowTheirTextsApart)
{
    openFour({800, 600});
    choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileHorizontal);
    frmNewPEGraph* graph = windowOf<frmNewPEGraph>();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    // Makes sure the tile is really small, as the readability check means little on a roomy chart.
    EXPECT_LT(graph->Pegraph->height(), 150) << "a quarter of the small screen";
    expectGraphReadable(*graph);
    const QList<QMdiSubWindow*> frames = main_->mdiArea()->subWindowList();
    // The expected tiles are worked out from the viewport and the number of windows, then matched
    // by index, so they rely on subWindowList() giving the frames in tiling order. The horizontal
    // command corresponds to Stacked, the vertical one to SideBySide.
    const QList<QRect> tiles = childlayout::tiles(
        main_->mdiArea()->viewport()->rect(), int(frames.size()), childlayout::Tiling::Stacked);
    for (qsizetype i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i]->geometry(), tiles[i]) << frames[i]->windowTitle().toStdString();
    EXPECT_TRUE(
        main_->grab().save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("tiles-800x600.png"))));
}

TEST_F(TilesReadable, TheIdenWindowTakesItsShareOfVerticalTilesAndScrolls)
{
    openFour({1280, 1024});
    choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileVertical);
    frmNewPEGraph* graph = windowOf<frmNewPEGraph>();
    frmiDenGraph* iden = windowOf<frmiDenGraph>();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(iden, nullptr);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    // The control's later drawings ask again for its width: the tile holds.
    QCoreApplication::processEvents();
    // A second round handles what the first one's drawings posted, so the geometry compared below
    // is the settled one.
    QCoreApplication::processEvents();

    const QList<QMdiSubWindow*> frames = main_->mdiArea()->subWindowList();
    const QList<QRect> tiles = childlayout::tiles(
        main_->mdiArea()->viewport()->rect(), int(frames.size()), childlayout::Tiling::SideBySide);
    for (qsizetype i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i]->geometry(), tiles[i]) << frames[i]->windowTitle().toStdString();

    auto* bar = iden->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible()) << "the wide screen scrolls inside its tile";
    EXPECT_LE(bar->geometry().right(), iden->width());
    sondrel::Plot& control = iden->control();
    // The control must be wider than its window, or scrolling to the end would have nothing to
    // move.
    EXPECT_GT(control.width(), iden->width());
    bar->setValue(bar->maximum());
    // QRect::right() is the last pixel inside, hence the + 1: a control 400 wide moved to x -100
    // in a window 300 wide has its right at 299.
    EXPECT_EQ(control.geometry().right() + 1, iden->width()) << "scrolled to its right edge";
    EXPECT_FALSE(frameOf(iden)->windowTitle().isEmpty());

    expectGraphReadable(*graph);
    const chart::ChartWidget& widget = *graph->Pegraph;
    const double scale = chart::ChartRenderer::scaleFor(&widget);
    const chart::ChartLayout layout(
        widget.model(), QRectF(0, 0, widget.width() / scale, widget.height() / scale));
    // The layout's text is compared with the model's, so a shortened title fails even if it fits
    // without overlap.
    EXPECT_EQ(layout.xLabel().text, widget.model().text(chart::XAxisLabel)) << "the x axis title whole";
    // Back to the left edge for the picture; nothing is measured after this.
    bar->setValue(0);
    EXPECT_TRUE(main_->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("tiles-1280-vertical-iden.png"))));
}

// The GPS tester's labels stand inside their cells, on the large screen as on the small one.
TEST_F(TilesReadable, GpsTesterLabelsStayInTheirCells)
{
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
        main_->resize(screen);
        PlotHostWindow* host = openSample(QStringLiteral("gps-tester.GPST"));
        ASSERT_NE(host, nullptr);
        frameOf(host)->showMaximized();
        QCoreApplication::processEvents();
        sondrel::Plot& control = host->control();
        const picturebox::PictureBoxModel& panel = control.core().boxes().ParamBox;
        const QWidget* panelWidget = control.window(panel);
        // The label column runs from 12 to 198 of the panel's scale.
        const auto pixelOf = [&](double x) {
            // Turns an x of the panel's scale into a pixel of the control. For a panel starting at
            // pixel 50, 400 pixels wide, with a scale from 0 to 200, an x of 198 gives 50 + 396 =
            // 446.
            return panelWidget->mapTo(&control, QPoint(0, 0)).x()
                + (x - panel.scaleLeft()) * panelWidget->width() / panel.scaleWidth();
        };
        // Set once the label turns up; without it a panel that draws no such label would pass
        // unmeasured.
        bool found = false;
        for (const ControlTextPlace& text : controlTextPlaces(control)) {
            if (text.place.text.trimmed() != QLatin1String("Tracked Satellites:"))
                continue;
            found = true;
            EXPECT_LE(text.place.rect.right(), pixelOf(198.0)) << screen.width();
            EXPECT_GE(text.place.rect.left(), pixelOf(12.0)) << screen.width();
        }
        EXPECT_TRUE(found);
        EXPECT_TRUE(
            host->grab().save(QDir(testsupport::artifactsDir())
                                  .filePath(QStringLiteral("gps-tester-panel-%1.png").arg(screen.width()))));
        // Closes this round's window, so the next size starts with the sample opened anew.
        frameOf(host)->close();
    }
}

} // namespace
