#include "HostPopupFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <GraphWindowFactory.h>
#include <LiveHeap.h>
#include <TestSupport.h>
#include <frmMain.h>

namespace {

// The samples opened, tiled, cascaded and closed round after round through the main window's
// menus, as a user who works all day in the program does.
class OpenCloseSoak : public PlotHostTest
{
protected:
    OpenCloseSoak() { App_Main::RegisterGraphWindow(); }

    void round()
    {
        for (const QString& sample : samples_)
            openFromMenu(sample);
        ASSERT_EQ(main_->mdiArea()->subWindowList().size(), samples_.size()) << ui_.messages().size();
        choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileHorizontal);
        choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileVertical);
        choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowCascade);
        for (qsizetype open = samples_.size(); open > 0; --open)
            choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileClose);
        // What a closed window leaves for the event loop to delete goes now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_TRUE(main_->mdiArea()->subWindowList().isEmpty());
        ASSERT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
        // The test's own record of the dialogs shown would grow with every round.
        ui_.forgetShown();
    }

    QStringList samples_ = [] {
        QStringList paths;
        for (const QString& name : traceSamples())
            paths << samplePath(name);
        return paths;
    }();
};

TEST_F(OpenCloseSoak, RoundAfterRoundTheHeapStaysLevel)
{
    ASSERT_EQ(samples_.size(), 16);
    // The first rounds fill the caches that stay (fonts, glyphs, pictures of the toolbars and
    // the control's screens); from then on a round keeps nothing.
    constexpr int WarmUpRounds = 20;
    // Readings thirty rounds apart swing by up to 170 KB either way, as what the caches hold at
    // their limits changes from round to round: only the growth over the whole run tells a round
    // that keeps something from that swing.
    constexpr int Stretches = 1;
    constexpr int StretchRounds = 180;
    // A round that kept one trace window, one sample's record or one screen's picture would keep
    // tens of kilobytes; what is left over is Qt's own bookkeeping.
    constexpr qint64 BoundPerRound = 2 * 1024;
    const testsupport::HeldWorkerThreads workers;
    for (int n = 0; n < WarmUpRounds; ++n)
        ASSERT_NO_FATAL_FAILURE(round());
    testsupport::HeapRounds heap(StretchRounds);
    for (int n = 0; n < Stretches * StretchRounds; ++n) {
        ASSERT_NO_FATAL_FAILURE(round()) << "round " << n;
        heap.roundDone();
    }
    EXPECT_LT(heap.keptPerRound(), BoundPerRound)
        << heap.keptPerRound() << " bytes kept a round: " << heap.stretches();
}

} // namespace
