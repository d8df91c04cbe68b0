/*
 * Checks in narrow chart windows that texts keep clear of each other and that a shortened text can
 * still be read in full. The tests compose windows from a trace header or a filled store, size
 * them, wait for the resize or for the chart to show, and redraw with Display_Graph_Now before
 * they measure. Some places are read from the widget, others from a ChartLayout built anew from
 * the chart's model and size. That layout counts in unscaled units, so widget pixels are divided
 * by the renderer's scale on the way in.
 */
#include "ChartTextPlaces.h"
#include "GraphPictures.h"
#include "MarkerFixtures.h"
#include "SettingLinesFixture.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>

#include <AnnotationPlaces.h>
#include <ChartLayout.h>
#include <ChartRenderer.h>
#include <ChartWidget.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <TestSupport.h>

namespace {

// Four windows of one trace tiled side by side in a 1280 px wide main window, as Window > Tile
// Vertical places them, under a locale with a point and one with a comma.
class FooterTextsFit : public SettingLinesTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        SettingLinesTest::SetUp();
        // The default locale is set before a test composes its windows, as their number texts take
        // their decimal sign from it.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }

    // The header is taken by value, so the options switched on here do not reach the caller's
    // copy.
    std::vector<frmNewPEGraph*> tiledFour(TraceHeader header)
    {
        header.ShowModelSerial = 1;
        header.ShowTimeDate = 1;
        header.ShowMeasurements = 1;
        std::vector<frmNewPEGraph*> windows;
        for (int i = 0; i < 4; ++i) {
            compose(header);
            // Each compose puts its new window into window_, so the pointer is kept before the
            // next round replaces it.
            windows.push_back(window_);
        }
        main_->resize(1280, 1024);
        choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileVertical);
        for (frmNewPEGraph* window : windows) {
            EXPECT_TRUE(testsupport::waitFor([window] { return window->Pegraph->isVisible(); }));
            // The redraw comes after tiling, so the texts are placed for the tile's width and not
            // for the size the window opened at.
            window->Display_Graph_Now(0);
        }
        return windows;
    }

    void expectApart(const std::vector<frmNewPEGraph*>& windows, const QString& picture)
    {
        for (frmNewPEGraph* window : windows) {
            // Four tiles across 1280 px get at most 320 px each, so a chart of 330 px or more
            // means that the windows were not tiled.
            EXPECT_LT(window->Pegraph->width(), 330) << "four across 1280 px";
            const QList<ChartTextPlace> places = chartTextPlaces(*window->Pegraph);
            // An empty or nearly empty list would pass the overlap check without testing anything.
            EXPECT_GT(places.size(), 10);
            EXPECT_EQ(firstOverlap(places), QString()) << window->windowTitle().toStdString();
        }
        const QString path
            = QDir(testsupport::artifactsDir())
                  .filePath(picture + u'-' + QString::fromLatin1(GetParam()) + QStringLiteral(".png"));
        EXPECT_TRUE(main_->grab().save(path)) << path.toStdString();
    }
};

TEST_P(FooterTextsFit, FourReturnLossWindowsSideBySide)
{
    expectApart(tiledFour(cableHeader()), QStringLiteral("tiled-four-graph"));
}

TEST_P(FooterTextsFit, FourSpectrumWindowsSideBySide)
{
    expectApart(tiledFour(spectrumHeader()), QStringLiteral("tiled-four-spectrum"));
}

TEST_P(FooterTextsFit, AShortenedFooterTextShowsWholeInItsTooltip)
{
    TraceHeader header = cableHeader();
    header.ShowModelSerial = 1;
    header.ShowTimeDate = 1;
    compose(header);
    // Narrow enough that a footer text by itself is wider than its row even at the least text
    // size: only then is it shortened, not wrapped.
    window_->parentWidget()->resize(80, 600);
    ASSERT_TRUE(testsupport::waitFor([this] { return window_->Pegraph->width() < 80; }));
    window_->Display_Graph_Now(0);
    const double scale = chart::ChartRenderer::scaleFor(window_->Pegraph);
    // At a scale of 2, for example, a chart 70 px wide would be laid out 35 units wide.
    const chart::ChartLayout layout(window_->Pegraph->model(),
        QRectF(0.0, 0.0, window_->Pegraph->width() / scale, window_->Pegraph->height() / scale));
    const QList<chart::RowText> texts = layout.settingTexts();
    const auto shortened
        = std::find_if(texts.begin(), texts.end(), [](const chart::RowText& text) { return text.elided(); });
    ASSERT_NE(shortened, texts.end()) << "a 120 px window shortens a footer text";
    EXPECT_TRUE(shortened->shown.endsWith(QChar(0x2026)));
    // The rectangle is in layout units, so it is multiplied by the scale to give the widget's
    // pixels that a mouse position would have.
    const QPoint at = (shortened->rect.center() * scale).toPoint();
    QHelpEvent help(QEvent::ToolTip, at, window_->Pegraph->mapToGlobal(at));
    // The event is sent straight to the chart, so the test depends neither on the real pointer nor
    // on the tooltip delay.
    QCoreApplication::sendEvent(window_->Pegraph, &help);
    EXPECT_TRUE(testsupport::waitFor([&] { return QToolTip::text() == shortened->full; }));
}

INSTANTIATE_TEST_SUITE_P(Locales, FooterTextsFit, testing::Values("C", "de_DE"));

// A return-loss window without calibration, markers 1 to 6 on its first fifth, where the
// warning stands.
class CalibrationWarningClearOfMarkers : public MarkerWindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(CalibrationWarningClearOfMarkers, TheWarningMeetsNoMarkerLabel)
{
    // The header is changed in the store and then copied to the public trace, both before the
    // window is made, so that the window starts from the finished settings.
    auto store = std::make_unique<GraphTraceStore>();
    fillReturnLoss(*store);
    TraceHeader& header = store->Local_Trace_Header[0];
    header.ScaleMax = 0;
    header.ScaleMin = -40;
    header.CalStatus = 0;
    header.CL2PCal = 0;
    header.ShowCalStatus = 1;
    // The markers stand 12 points apart, from point 0 for the first to point 60 for the sixth,
    // which crowds their labels together.
    for (int n = 1; n <= 6; ++n)
        markerOnAt(header, n, 12 * (n - 1));
    store->copyHeaderToPublic(0, 0);
    store->copyDataToPublic(0, 0);
    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1);
    ASSERT_NE(window, nullptr);
    // The main window is kept 60 px wider than the chart window, 380 for 320, to leave room for it
    // at the width under test.
    main_->resize(GetParam() + 60, 800);
    window->parentWidget()->resize(GetParam(), 700);
    ASSERT_TRUE(testsupport::waitFor([window] { return window->Pegraph->isVisible(); }));
    window->Display_Graph_Now(0);

    const chart::ChartModel& model = window->Pegraph->model();
    const double scale = chart::ChartRenderer::scaleFor(window->Pegraph);
    const chart::ChartLayout layout(
        model, QRectF(0.0, 0.0, window->Pegraph->width() / scale, window->Pegraph->height() / scale));
    const QList<chart::PlacedNote> labels = chart::verticalLineLabels(model, layout);
    // Both counts are fixed before the comparison: with no labels the loop below would pass
    // unseen, and front() needs a note to return.
    ASSERT_EQ(labels.size(), 6);
    const QList<chart::PlacedNote> notes = chart::graphNotes(model, layout);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front().text.full, QStringLiteral("CALIBRATION OFF"));
    for (const chart::PlacedNote& label : labels)
        EXPECT_FALSE(label.text.rect.intersects(notes.front().text.rect)) << label.text.full.toStdString();
    // One picture is enough, and the three widths would otherwise write to the same file name.
    if (GetParam() == 600)
        savedChartPicture(*window, QStringLiteral("calibration-warning-markers.png"));
}

INSTANTIATE_TEST_SUITE_P(Widths, CalibrationWarningClearOfMarkers, testing::Values(320, 600, 1000));

} // namespace
