/*
 * Zooms a converted Smith chart with the mouse and checks how the zoom ends or survives. SetUp
 * opens a sample file, converts it, maximises the window and records the whole chart's circle as
 * the reference. The tests then call zoom(), undo it from the popup or the toolbar, and compare
 * with that reference. Window flag, chart model and drawn circle are checked together, because all
 * three have to agree.
 */
#include "SmithWindowFixture.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <MainMenus.h>
#include <MainToolbars.h>

namespace {

// The shipped return-loss sweep opened through File > Open and converted from the Tools menu,
// zoomed with a drag across the chart as a user frames a part of it.
class SmithUndoZoom : public SmithWindowTest
{
protected:
    void SetUp() override
    {
        SmithWindowTest::SetUp();
        main_->resize(1100, 820);
        // Queued before the menu command, which takes its file name from the scripted dialogs.
        ui_.queueFiles(
            {QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(QStringLiteral("return-loss.dat"))});
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
        ASSERT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
        smith_ = convertFromMenu();
        ASSERT_NE(smith_, nullptr);
        ASSERT_EQ(own(smith_).FrequencySpan, 0) << "the sample's sweep carries no span";
        qobject_cast<QMdiSubWindow*>(smith_->parentWidget())->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(smith_->Pesmith));
        // Recorded only after the window is maximised and exposed, since an earlier circle would
        // have another size.
        unzoomed_ = smith_->Pesmith->chartCircle();
    }

    // Drags from the centre a quarter of the circle's width and height to the lower right. A
    // circle 400 wide centred on 300,300 is framed from there to 400,400, a quarter of its width,
    // so it should grow about four times; the check asks for more than three.
    void zoom()
    {
        const QRectF circle = smith_->Pesmith->chartCircle();
        const QPoint from = circle.center().toPoint();
        const QPoint to = (circle.center() + QPointF(circle.width() / 4, circle.height() / 4)).toPoint();
        QTest::mousePress(smith_->Pesmith, Qt::LeftButton, {}, from);
        QTest::mouseMove(smith_->Pesmith, to);
        QTest::mouseRelease(smith_->Pesmith, Qt::LeftButton, {}, to);
        ASSERT_TRUE(smith_->graph_zoomed());
        ASSERT_GT(smith_->Pesmith->chartCircle().width(), unzoomed_.width() * 3);
    }

    // Compares position as well as size, so it fits only while nothing else, such as a marker's
    // legend, has moved the chart. The road names the way of undoing in a failure message.
    void expectUnzoomed(const char* road) const
    {
        EXPECT_FALSE(smith_->graph_zoomed()) << road;
        EXPECT_FALSE(chartOf(smith_).zoomWindow()) << road;
        EXPECT_EQ(smith_->Pesmith->chartCircle(), unzoomed_) << road;
    }

    frmNewPESmith* smith_ = nullptr;
    QRectF unzoomed_;
};

TEST_F(SmithUndoZoom, FromThePopupAndFromTheToolbarTheChartShowsWholeAgain)
{
    zoom();
    const QPoint middle = smith_->Pesmith->chartCircle().center().toPoint();
    // Only the press is sent here, because the popup has to appear before the button is released;
    // the matching release follows the menu click.
    QTest::mousePress(smith_->Pesmith, Qt::RightButton, {}, middle);
    QMenu* popup = main_->menus().mnuPopup1;
    ASSERT_TRUE(testsupport::waitFor([popup] { return popup->isVisible(); }));
    QAction* undoZoom = main_->menus().mnuPopUp1UnZoom;
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(undoZoom).center());
    QTest::mouseRelease(smith_->Pesmith, Qt::RightButton, {}, middle);
    expectUnzoomed("popup");

    // Starts from the whole chart again, so the toolbar has a zoom of its own to undo.
    zoom();
    MainToolbars& bars = main_->toolbars();
    QAction* button = bars.Toolbar2Button(QStringLiteral("Undo Zoom"));
    ASSERT_TRUE(button->isEnabled());
    testsupport::clickThroughWindow(*bars.Toolbar2->widgetForAction(button));
    expectUnzoomed("toolbar");
    EXPECT_TRUE(main_->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("smith-undo-zoom.png"))));
}

// Undo Zoom on a chart that is not zoomed leaves the redraw-reset request standing; a zoom the
// user frames afterwards stays through the redraws that a marker button asks for.
using SmithZoomKeptByMarkers = SmithUndoZoom;

TEST_F(SmithZoomKeptByMarkers, AZoomAfterAnUndoOfNoZoomStaysUntilUndoZoom)
{
    MainToolbars& bars = main_->toolbars();
    QAction* undoZoom = bars.Toolbar2Button(QStringLiteral("Undo Zoom"));
    // The button is enabled although nothing is zoomed yet, which is what makes this order of
    // clicks possible.
    ASSERT_TRUE(undoZoom->isEnabled());
    testsupport::clickThroughWindow(*bars.Toolbar2->widgetForAction(undoZoom));
    expectUnzoomed("undo of no zoom");

    zoom();
    // Copies taken before the marker click, so the redraw it causes cannot change what is
    // compared.
    const QRectF zoomWindow = *chartOf(smith_).zoomWindow();
    const QSizeF zoomedSize = smith_->Pesmith->chartCircle().size();
    QAction* m1 = bars.Toolbar2Button(QStringLiteral("M1"));
    ASSERT_TRUE(m1->isEnabled());
    testsupport::clickThroughWindow(*bars.Toolbar2->widgetForAction(m1));
    ASSERT_TRUE(smith_->Get_Marker_Status(1)) << "M1 is on";
    EXPECT_TRUE(smith_->graph_zoomed());
    ASSERT_TRUE(chartOf(smith_).zoomWindow()) << "the chart keeps its zoom";
    EXPECT_EQ(*chartOf(smith_).zoomWindow(), zoomWindow);
    // The marker's legend may move the chart sideways; its scale stays the zoomed one.
    EXPECT_EQ(smith_->Pesmith->chartCircle().size(), zoomedSize) << "the visible range stays zoomed";
    EXPECT_TRUE(main_->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("smith-zoom-kept-by-m1.png"))));

    testsupport::clickThroughWindow(*bars.Toolbar2->widgetForAction(undoZoom));
    // expectUnzoomed is not used here: M1 is still on and its legend may have shifted the circle,
    // so only the size is compared.
    EXPECT_FALSE(smith_->graph_zoomed());
    EXPECT_FALSE(chartOf(smith_).zoomWindow());
    EXPECT_EQ(smith_->Pesmith->chartCircle().size(), unzoomed_.size()) << "the whole chart again";
}

} // namespace
