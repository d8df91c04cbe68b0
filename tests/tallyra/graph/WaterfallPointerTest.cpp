#include "PlotHostFixture.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

#include <PictureBox.h>
#include <Plot.h>
#include <PlotCore.h>
#include <optional>

namespace {

using picturebox::PictureBoxModel;
using picturebox::Primitive;

// The spectrogram sample opened from File > Open, its rows clicked with the mouse: a click holds
// the sweep the readout followed to, and only a double click lets it follow again.
class SpectrogramPartTextsRestored : public PlotHostTest
{
protected:
    void SetUp() override
    {
        PlotHostTest::SetUp();
        openFromMenu(
            QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(QStringLiteral("spectrogram.SPG")));
        PlotHostWindow* host = activeHost();
        ASSERT_NE(host, nullptr);
        qobject_cast<QMdiSubWindow*>(host->parentWidget())->showMaximized();
        plot_ = host->findChild<sondrel::Plot*>();
        ASSERT_NE(plot_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(spectro()));
    }

    PictureBoxModel& box() const { return plot_->core().boxes().SpectroBox; }
    QWidget* spectro() const { return plot_->window(box()); }
    // The middle of the row of the sweep, some way into the picture.
    QPoint rowOf(int sweep) const { return box().toPixels(QPointF(100.5, sweep + 0.5)).toPoint(); }

    // The sweep number the readout area shows.
    QString sweepShown() const
    {
        std::optional<Primitive> nearest;
        for (const Primitive& p : plot_->core().boxes().SpectroHolder.primitives()) {
            if (p.kind == Primitive::Kind::Text && p.from.y() == 375 && p.from.x() >= 480
                && (!nearest || p.from.x() < nearest->from.x()))
                nearest = p;
        }
        return nearest ? nearest->text.trimmed() : QStringLiteral("<none>");
    }

    sondrel::Plot* plot_ = nullptr;
};

TEST_F(SpectrogramPartTextsRestored, APressWhileASweepIsHeldChangesNothing)
{
    QTest::mouseMove(spectro(), rowOf(70));
    QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(70));
    EXPECT_EQ(sweepShown(), QStringLiteral("70"));
    for (int sweep : {37, 12, 55}) {
        QTest::mouseMove(spectro(), rowOf(sweep));
        QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(sweep));
        EXPECT_EQ(sweepShown(), QStringLiteral("70")) << "clicked row " << sweep << " while 70 was held";
    }
    EXPECT_TRUE(activeHost()->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("spectrogram-held-sweep.png"))));
}

TEST_F(SpectrogramPartTextsRestored, ADoubleClickReleasesTheHoldUntilTheNextClick)
{
    QTest::mouseMove(spectro(), rowOf(70));
    QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(70));
    // The system's double click: a click, the second press reported as the double click, its release.
    QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(37));
    QTest::mouseDClick(spectro(), Qt::LeftButton, {}, rowOf(37));
    QTest::mouseRelease(spectro(), Qt::LeftButton, {}, rowOf(37));
    for (int sweep : {12, 55}) {
        QTest::mouseMove(spectro(), rowOf(sweep));
        EXPECT_EQ(sweepShown(), QString::number(sweep)) << "the readout follows the pointer again";
    }
    QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(55));
    QTest::mouseMove(spectro(), rowOf(20));
    EXPECT_EQ(sweepShown(), QStringLiteral("55")) << "the next click holds again";
}

} // namespace
