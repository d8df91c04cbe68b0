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

// The spectrogram sample opened from File > Open, its rows clicked with the mouse.
class SpectrogramPointerEveryClick : public PlotHostTest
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

TEST_F(SpectrogramPointerEveryClick, EachClickOnARowSelectsItsSweepAndHoldsIt)
{
    for (int sweep : {70, 37, 12, 55}) {
        QTest::mouseMove(spectro(), rowOf(sweep));
        QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(sweep));
        EXPECT_EQ(sweepShown(), QString::number(sweep)) << "clicked row " << sweep;
        // Held: the pointer passes over other rows without changing it.
        QTest::mouseMove(spectro(), rowOf(sweep > 40 ? sweep - 20 : sweep + 20));
        EXPECT_EQ(sweepShown(), QString::number(sweep)) << "after row " << sweep;
    }
    EXPECT_TRUE(activeHost()->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("spectrogram-every-click.png"))));
}

} // namespace
