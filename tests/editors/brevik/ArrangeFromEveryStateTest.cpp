/*
 * Runs one test for each case that arrangetests::everyCase() lists, a case being a starting state
 * and an arrangement. The shared helper bringInto builds the state and calls back for each list it
 * needs, which goes through the frame's own menu and the scripted file answer. The arrangement is
 * then triggered and checked, and a picture is saved under the case's name.
 */
#include "BrevikFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <ArrangedChildren.h>

namespace {

using arrangetests::ArrangeCase;
using arrangetests::Arrangement;

// Cable lists opened through File > Open in the editors' frame, brought into a state and arranged
// from its Window menu.
class ArrangeFromEveryState : public BrevikFrame, public testing::WithParamInterface<ArrangeCase>
{
protected:
    void chooseWindowEntry(Arrangement arrangement)
    {
        // Indexed by the enumerator's value, so the order must follow Arrangement; the ampersands
        // are part of the text compared.
        static const char* const entries[]
            = {"&Cascade", "Tile &Horizontal", "Tile &Vertical", "&Arrange Icons"};
        auto* window = frame->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        ASSERT_NE(window, nullptr);
        // The menu is never really opened here, so the signal is sent by hand and its slots run
        // before the actions are read.
        emit window->aboutToShow();
        for (QAction* entry : window->actions()) {
            if (entry->text() == QLatin1String(entries[int(arrangement)])) {
                entry->trigger();
                return;
            }
        }
        ADD_FAILURE() << entries[int(arrangement)];
    }
};

TEST_P(ArrangeFromEveryState, EveryArrangedListKeepsItsTitleBar)
{
    start();
    frame->resize(1280, 1024);
    // The list the frame opens with goes first, as a user who opens lists closes it.
    triggerMenu("mnuFileClose");
    ASSERT_TRUE(frame->area().subWindowList().isEmpty());
    int opened = 0;
    ASSERT_NO_FATAL_FAILURE(arrangetests::bringInto(frame->area(), GetParam().state, [&] {
        // The answer is queued before the menu asks for it; the counter gives cables1.lst,
        // cables2.lst and so on.
        user.queueFiles({writeList(QStringLiteral("cables%1.lst").arg(++opened), {QStringLiteral("RG58")})});
        triggerMenu("mnuFileOpen");
    }));
    ASSERT_NO_FATAL_FAILURE(chooseWindowEntry(GetParam().arrangement));
    const QString picture = QStringLiteral("brevik-arranged-%1.png").arg(arrangetests::nameOf(GetParam()));
    EXPECT_TRUE(frame->grab().save(QDir(testsupport::artifactsDir()).filePath(picture)));
    arrangetests::expectArranged(frame->area(), GetParam().arrangement);
    EXPECT_TRUE(user.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WindowMenu, ArrangeFromEveryState, testing::ValuesIn(arrangetests::everyCase()),
    [](const testing::TestParamInfo<ArrangeCase>& info) {
        return arrangetests::nameOf(info.param).toStdString();
    });

} // namespace
