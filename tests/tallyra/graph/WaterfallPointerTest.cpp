#include "PlotHostFixture.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

#include <Color.h>
#include <PictureBox.h>
#include <Plot.h>
#include <PlotCore.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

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

using SpectrogramStripFollowsReadout = SpectrogramPartTextsRestored;

// The sweeps whose levels the yellow trace in the strip under the rows follows (the sample
// repeats some sweeps): the trace drawn last, over any earlier one.
QList<int> sweepsInStrip(const sondrel::Plot& plot)
{
    constexpr qsizetype Points = 401;
    const sondrel::PlotState& state = plot.core().state();
    QList<QPointF> strip;
    for (const Primitive& p : plot.core().boxes().SpectroBox.primitives()) {
        if (p.kind == Primitive::Kind::Line && p.color == ui::rgb(255, 255, 0) && p.from.y() <= 0)
            strip << p.from;
    }
    strip = strip.mid(std::max<qsizetype>(strip.size() - Points, 0));
    QList<int> sweeps;
    for (int sweep = 1; sweep <= 80; ++sweep) {
        const bool follows
            = strip.size() == Points && std::all_of(strip.begin(), strip.end(), [&](QPointF at) {
                  const int point = int(at.x()) + 1;
                  const std::optional<quint8> level
                      = state.Spectro_Levels.Level(state.Trace_Num, sweep, point);
                  return level && at.y() == -*level / 10.0;
              });
        if (follows)
            sweeps << sweep;
    }
    return sweeps;
}

// A click holds sweep 42; every redraw of the window after it shows sweep 42 in the readout and
// in the strip alike.
TEST_F(SpectrogramStripFollowsReadout, TheStripShowsTheReadoutsSweepAfterEveryRedraw)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(activeHost()->parentWidget());
    frame->showNormal();
    ASSERT_TRUE(testsupport::waitFor([&] { return !frame->isMaximized() && spectro()->isVisible(); }));
    const QList<int> opening = sweepsInStrip(*plot_);
    ASSERT_TRUE(opening.contains(1) && !opening.contains(42)) << "the sample's sweeps 1 and 42 differ";
    QTest::mouseMove(spectro(), rowOf(42));
    QTest::mouseClick(spectro(), Qt::LeftButton, {}, rowOf(42));
    ASSERT_EQ(sweepShown(), QStringLiteral("42"));
    ASSERT_TRUE(sweepsInStrip(*plot_).contains(42));

    const std::pair<const char*, std::function<void()>> redraws[] = {
        {"maximised", [frame] { frame->showMaximized(); }},
        {"restored", [frame] { frame->showNormal(); }},
        {"made smaller", [frame] { frame->resize(frame->width() - 60, frame->height() - 40); }},
        {"refreshed", [this] { plot_->Refresh(); }},
    };
    for (const auto& [redraw, act] : redraws) {
        const QSize before = spectro()->size();
        act();
        QCoreApplication::processEvents();
        EXPECT_EQ(sweepShown(), QStringLiteral("42")) << redraw;
        const QList<int> strip = sweepsInStrip(*plot_);
        EXPECT_TRUE(strip.contains(42) && !strip.contains(1)) << redraw;
        if (redraw == std::string_view("maximised")) {
            EXPECT_NE(spectro()->size(), before) << "the window did not grow";
            EXPECT_TRUE(
                activeHost()->grab().save(QDir(testsupport::artifactsDir())
                                              .filePath(QStringLiteral("spectrogram-strip-maximised.png"))));
        }
    }
}

} // namespace
