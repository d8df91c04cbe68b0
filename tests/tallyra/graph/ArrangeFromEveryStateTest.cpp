/*
 * Checks that the arrange commands of the Window menu lay the child windows out properly from a
 * range of starting states. Each parameter pairs a state with an arrangement: samples are opened
 * through the menu to reach the state, the command is chosen, and the layout is checked. The
 * screenshot is saved before that check, so a picture exists even when the layout fails.
 */
#include "HostPopupFixture.h"

#include <QDir>
#include <QMdiArea>

#include <ArrangedChildren.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <TestSupport.h>
#include <frmMain.h>

namespace {

using arrangetests::ArrangeCase;
using arrangetests::Arrangement;

// The samples opened through File > Open, brought into a state and arranged from the Window menu.
class ArrangeFromEveryState : public HostPopupTest, public testing::WithParamInterface<ArrangeCase>
{
protected:
    // The .dat sample opens in a graph window, registered as the program registers it.
    ArrangeFromEveryState() { App_Main::RegisterGraphWindow(); }

    QAction* command(Arrangement arrangement) const
    {
        const MainMenus& m = main_->menus();
        switch (arrangement) {
        case Arrangement::Cascade:
            return m.mnuWindowCascade;
        case Arrangement::TileHorizontal:
            return m.mnuWindowTileHorizontal;
        case Arrangement::TileVertical:
            return m.mnuWindowTileVertical;
        case Arrangement::ArrangeIcons:
            break;
        }
        // ArrangeIcons leaves the switch to end here, so the function returns a command on every
        // path.
        return m.mnuWindowArrangeIcons;
    }
};

TEST_P(ArrangeFromEveryState, EveryArrangedWindowKeepsItsTitleBar)
{
    main_->resize(1280, 1024);
    const QStringList samples {
        QStringLiteral("analyser-sweep.dat"), QStringLiteral("cdma.CDMA"), QStringLiteral("e1.ET1")};
    qsizetype opened = 0;
    // The callback opens the next sample on each call, so a state may ask for three windows at
    // most. A fatal failure inside the helper ends the test here.
    ASSERT_NO_FATAL_FAILURE(arrangetests::bringInto(
        *main_->mdiArea(), GetParam().state, [&] { openFromMenu(samplePath(samples[opened++])); }));
    choose(*main_, {main_->menus().mnuWindow}, command(GetParam().arrangement));
    const QString picture = QStringLiteral("tallyra-arranged-%1.png").arg(arrangetests::nameOf(GetParam()));
    EXPECT_TRUE(main_->grab().save(QDir(testsupport::artifactsDir()).filePath(picture)));
    arrangetests::expectArranged(*main_->mdiArea(), GetParam().arrangement);
}

INSTANTIATE_TEST_SUITE_P(WindowMenu, ArrangeFromEveryState, testing::ValuesIn(arrangetests::everyCase()),
    [](const testing::TestParamInfo<ArrangeCase>& info) {
        return arrangetests::nameOf(info.param).toStdString();
    });

} // namespace
