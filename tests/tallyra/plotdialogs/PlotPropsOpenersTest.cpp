/*
 * Opens the plot properties dialog from the popup entries, from the View menu and by building it
 * directly, and checks which tab each way lands on. Each test opens a window through the fixture
 * and passes a lambda that runs on the dialog while it is up, so checks after that call see the
 * state once it has closed. The tab shown last is held by the dialog class, not by one dialog, and
 * so carries over from one opening to the next.
 */
#include "PlotPropsFixture.h"

#include <QTabBar>
#include <QTest>

#include <Launcher.h>
#include <MainMenus.h>
#include <TraceStore.h>

namespace {

class PlotPropsOpeners : public PlotPropsTest
{
protected:
    // Tabs count from 1 in these tests but from 0 in the tab bar and in ChoiceFrame: tab 4 is
    // index 3 in both.
    static int tabOf(const frmGraphProp& dialog) { return dialog.TabStrip1->currentIndex() + 1; }
    static bool pageShown(const frmGraphProp& dialog, int tab)
    {
        // isVisible() also needs the parents to be shown, so this holds only while the dialog is
        // on screen.
        return dialog.ChoiceFrame[static_cast<std::size_t>(tab - 1)]->isVisible();
    }
};

TEST_F(PlotPropsOpeners, EachPopupEntryOpensItsTabWithTheChartDisabled)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    MainMenus& m = main_->menus();
    const std::array<std::pair<QAction*, int>, 5> entries {{{m.mnuPopUp1Title, 1}, {m.mnuPopUp1Display, 2},
        {m.mnuPopUp1ScaleLimit, 3}, {m.mnuPopUp1Marker, 4}, {m.mnuPopup1Misc, 5}}};
    for (const auto& [entry, tab] : entries) {
        // The init capture gives the lambda an ordinary variable, as C++17 does not let a lambda
        // capture a structured binding.
        fromPopup(window, entry, [&, tab = tab](frmGraphProp& dialog) {
            EXPECT_EQ(tabOf(dialog), tab);
            EXPECT_TRUE(pageShown(dialog, tab));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Plot Properties"));
            EXPECT_FALSE(window->Pegraph->isEnabled());
        });
        EXPECT_TRUE(window->Pegraph->isEnabled()) << tab;
    }
}

TEST_F(PlotPropsOpeners, ViewOpensTheTitlesAndAnUnsetTabTheLastOne)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    fromPopup(
        window, main_->menus().mnuPopUp1Marker, [](frmGraphProp& dialog) { EXPECT_EQ(tabOf(dialog), 4); });
    fromView([](frmGraphProp& dialog) {
        EXPECT_EQ(tabOf(dialog), 1);
        EXPECT_EQ(dialog.TabStrip1->tabText(0), QStringLiteral("Graph Titles"));
        showTab(dialog, 2);
        EXPECT_TRUE(pageShown(dialog, 2));
    });
    {
        // This dialog is never shown: the constructor alone selects the tab, here the 2 left by
        // showTab in the View opening above.
        frmGraphProp dialog(window, main_);
        EXPECT_EQ(tabOf(dialog), 2) << "the tab shown last";
    }
    // 0 and 7 lie on either side of the tabs 1 to 5, and both must fall back to tab 1.
    for (const qint32 tab : {0, 7}) {
        frmGraphProp::set_selected_tab(tab);
        frmGraphProp dialog(window, main_);
        EXPECT_EQ(tabOf(dialog), 1) << tab;
    }
}

TEST_F(PlotPropsOpeners, HelpKeyAsksForTheTopicOfThePageShown)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    launcher::RecordingLauncher recorder;
    // The recorder is a local of this test, so the launcher has to be reset below before it goes
    // out of scope.
    launcher::setLauncher(&recorder);
    fromPopup(window, main_->menus().mnuPopUp1Marker, [this](frmGraphProp& dialog) {
        EXPECT_EQ(dialog.helpTopic(), 23);
        QTest::keyClick(&dialog, Qt::Key_F1);
        // No help file lies beside the test program: the request ends in the shell's message.
        EXPECT_TRUE(messageTexts().last().startsWith(QStringLiteral("Unable to open the help file")));
        // A table is needed because the topics do not follow the tab number: tab 4 has 23, but tab
        // 5 has 27.
        const std::array<qint32, 5> topics {20, 21, 22, 23, 27};
        for (int tab = 1; tab <= 5; ++tab) {
            showTab(dialog, tab);
            EXPECT_EQ(dialog.helpTopic(), topics[static_cast<std::size_t>(tab - 1)]);
        }
    });
    launcher::setLauncher(nullptr);
}

TEST_F(PlotPropsOpeners, DisplayModeOnASmithWindowDisablesItsSmithChart)
{
    frmNewPESmith* window = openSmith();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(main_->ActiveForm(), window);
    fromShownPopup(main_->menus().mnuPopUp1Display, [&](frmGraphProp& dialog) {
        EXPECT_EQ(tabOf(dialog), 2);
        EXPECT_FALSE(window->Pesmith->isEnabled());
    });
    EXPECT_TRUE(window->Pesmith->isEnabled());
}

} // namespace
