/*
 * Opens each sample file through the menu, arranges its sub-window in a small main window and
 * checks that the control's texts are neither cut nor run into. Each test gets its frames from
 * openSample, lays them out and hands one to expectTextsFit. That method measures the texts
 * through controlTextPlaces and saves a picture of the whole main window.
 */
#include "ControlTextPlaces.h"
#include "PlotHostFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <Plot.h>

namespace {

// Every screen of the trace-view control, opened from its sample through File > Open in a main
// window of 800 x 600, maximised and tiled four.
class ControlScreensTextsFit : public PlotHostTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        PlotHostTest::SetUp();
        // The window goes back to its normal state first, since a size set on a maximised window
        // would not be the one it shows.
        main_->showNormal();
        main_->resize(800, 600);
    }

    QMdiSubWindow* openSample()
    {
        openFromMenu(QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(QLatin1String(GetParam())));
        QMdiSubWindow* frame = main_->mdiArea()->activeSubWindow();
        // A method that returns a value cannot use ASSERT, so a failed open is reported here with
        // the first message shown, and the null goes back to the caller, which must stop on it.
        EXPECT_NE(frame, nullptr) << ui_.messages().value(0).text.toStdString();
        return frame;
    }

    void expectTextsFit(QMdiSubWindow* frame, const QString& picture)
    {
        // Layout and paint events still waiting must run before the texts are measured, or the
        // places would be those of the earlier size.
        QCoreApplication::processEvents();
        const auto* plot = frame->widget()->findChild<sondrel::Plot*>();
        ASSERT_NE(plot, nullptr);
        const QList<ControlTextPlace> texts = controlTextPlaces(*plot);
        // With no texts found both checks below would pass on nothing, so an empty list fails by
        // itself.
        EXPECT_FALSE(texts.isEmpty());
        EXPECT_EQ(firstCut(texts), QString()) << GetParam() << " " << picture.toStdString();
        EXPECT_EQ(firstCovered(texts), QString()) << GetParam() << " " << picture.toStdString();
        const QString name = QFileInfo(QLatin1String(GetParam())).completeBaseName();
        EXPECT_TRUE(main_->grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("%1-%2.png").arg(picture, name))));
    }
};

TEST_P(ControlScreensTextsFit, MaximisedAt800x600)
{
    QMdiSubWindow* frame = openSample();
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    expectTextsFit(frame, QStringLiteral("800x600-maximised"));
}

TEST_P(ControlScreensTextsFit, TiledFourAt800x600)
{
    QList<QMdiSubWindow*> frames;
    // The same sample is opened four times. A failed open leaves a null in the list, which the
    // check below catches before any tiling.
    for (int i = 0; i < 4; ++i)
        frames << openSample();
    ASSERT_FALSE(frames.contains(nullptr));
    choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileHorizontal);
    expectTextsFit(frames.first(), QStringLiteral("800x600-tiled"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlScreensTextsFit,
    testing::Values("cdma.CDMA", "channel-scan.CS", "e1.ET1", "t1.ET1", "evdo.EVDO", "gps-tester.GPST",
        "gsm.GSM", "high-accuracy-power.HIPM", "power-meter.PMET", "power-monitor.PMON", "iden.IDEN",
        "spectrogram.SPG"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Test names may hold only letters, digits and underscores, so "channel-scan.CS" becomes
        // "channel_scan". The base names must stay distinct, as "e1" and "t1" are, since the
        // suffix is dropped.
        return QFileInfo(QLatin1String(info.param)).completeBaseName().replace(u'-', u'_').toStdString();
    });

} // namespace
