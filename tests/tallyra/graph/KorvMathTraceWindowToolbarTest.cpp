/*
 * Checks which toolbar and menu items are available once a trace window takes over the main
 * toolbars. The test first puts the controls into the opposite state, makes one call and then
 * reads them back, so that a control the call forgets is noticed.
 */
#include "GraphWindowFixture.h"

#include <KorvMath.h>
#include <MainMenus.h>
#include <MainToolbars.h>
#include <ToolbarImages.h>

using KorvMathTraceWindowToolbar = GraphWindowTest;

TEST_F(KorvMathTraceWindowToolbar, HostWindowsGetFileButtonsAndNoLimitOrMarkers)
{
    MainToolbars& bars = main_->toolbars();
    // Everything is switched on first; otherwise a button that was already off would pass the
    // disabled checks below.
    for (QAction* action : bars.Toolbar1->actions())
        action->setEnabled(true);
    for (QAction* action : bars.Toolbar2->actions())
        action->setEnabled(true);
    bars.setText1Visible(false);
    bars.lblMouseFunc->setEnabled(true);
    main_->menus().mnuSaveToDB->setEnabled(true);
    QAction* save = bars.Toolbar1Button(QStringLiteral("Save"));
    // A different picture, so that the later comparison proves the call restored the normal one.
    bars.setImage(save, Save_Button_Image + 1);

    KorvMath::SetTraceWindowToolbar();

    for (const char* key : {"Save", "Copy", "PlotInfo", "Print"})
        EXPECT_TRUE(bars.Toolbar1Button(QString::fromLatin1(key))->isEnabled()) << key;
    for (const char* key : {"DTF", "Smith", "PlotProp"})
        EXPECT_FALSE(bars.Toolbar1Button(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(bars.Toolbar1Button(QStringLiteral("Open"))->isEnabled());
    EXPECT_EQ(MainToolbars::image(save), Save_Button_Image);
    for (const char* key : {"Limit", "M1", "M6", "Undo Zoom", "Overlay"})
        EXPECT_FALSE(bars.Toolbar2Button(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_FALSE(bars.txtLimit->isEnabled());
    EXPECT_FALSE(bars.lblMouseFunc->isEnabled());
    EXPECT_TRUE(bars.Text1->isEnabled());
    // Visibility is polled, so the box may also appear a little after the call. isVisibleTo does
    // not need the main window itself to be on screen.
    EXPECT_TRUE(testsupport::waitFor([&] { return bars.Text1->isVisibleTo(bars.Toolbar2); }));
    EXPECT_FALSE(main_->menus().mnuSaveToDB->isEnabled());
}
