/*
 * Checks how child windows are placed in an MDI area, first through cascadePlaces, which computes
 * rectangles without any window, then with real windows. The window tests share a fixture that
 * shows an 800 by 600 area and opens children through openChild. They cover opening sizes, the
 * maximised state passing between children, the keyboard switch and the cascade, and they need a
 * platform on which windows are really exposed.
 */
#include "ChildWindowLayout.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CascadePlaces, KeepsEachSizeOffsetByTheStep)
{
    const QList<QRect> places
        = childlayout::cascadePlaces(QRect(0, 0, 1000, 800), {{400, 300}, {500, 200}}, 24);
    EXPECT_EQ(places, (QList<QRect> {QRect(0, 0, 400, 300), QRect(24, 24, 500, 200)}));
}

TEST(CascadePlaces, CutsWhatDoesNotFitAndBeginsAgainPastHalfTheArea)
{
    // With a step of 50 the fourth window starts at 150 and is cut to 600 - 150 = 450 by 400 - 150
    // = 250. The fifth starts at 200, exactly half the height, which is still allowed; a sixth at
    // 250 would be past it, so it begins again at the corner.
    const QList<QSize> sizes {{900, 900}, {500, 300}, {500, 300}, {500, 300}, {500, 300}, {500, 300}};
    const QList<QRect> places = childlayout::cascadePlaces(QRect(0, 0, 600, 400), sizes, 50);
    EXPECT_EQ(places,
        (QList<QRect> {QRect(0, 0, 600, 400), QRect(50, 50, 500, 300), QRect(100, 100, 500, 300),
            QRect(150, 150, 450, 250), QRect(200, 200, 400, 200), QRect(0, 0, 500, 300)}));
}

// A client area with children opened through the layer, each holding a label of a given size.
class ChildWindowArea : public testing::Test
{
protected:
    // The area must be on screen before children open, because the tests compare their geometry
    // with its viewport.
    void SetUp() override
    {
        area.resize(800, 600);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    // The label is sized before it is handed over, since openChild takes the inner size of the
    // child from it. Pending events are then processed so that the layout has settled when the
    // caller measures.
    QMdiSubWindow* open(QSize inside)
    {
        auto* label = new QLabel(QStringLiteral("child"));
        label->resize(inside);
        QMdiSubWindow* child = childlayout::openChild(&area, label);
        QCoreApplication::processEvents();
        return child;
    }

    QMdiArea area;
};

using ChildWindowsMaximised = ChildWindowArea;

TEST_F(ChildWindowsMaximised, NewChildOpensMaximisedAndRestoreGivesEachItsOwnSize)
{
    QMdiSubWindow* first = open({300, 200});
    QMdiSubWindow* second = open({320, 220});
    // Taken before anything is maximised, as this is the place that first must return to.
    const QRect firstNormal = first->geometry();
    second->showMaximized();

    QMdiSubWindow* third = open({340, 240});
    EXPECT_EQ(area.activeSubWindow(), third);
    EXPECT_TRUE(third->isMaximized());
    EXPECT_EQ(third->geometry(), area.viewport()->rect());

    area.setActiveSubWindow(first);
    EXPECT_TRUE(first->isMaximized());
    EXPECT_EQ(first->geometry(), area.viewport()->rect());
    first->showNormal();
    EXPECT_EQ(first->geometry(), firstNormal);
    // Neither of these two was restored directly: restoring the first child takes the others out
    // of the maximised state as well.
    EXPECT_EQ(third->widget()->size(), QSize(340, 240));
    EXPECT_EQ(second->widget()->size(), QSize(320, 220));
}

TEST_F(ChildWindowArea, ChildrenOpenWholeInsideTheArea)
{
    for (int i = 0; i < 6; ++i) {
        QMdiSubWindow* child = open({480, 330});
        EXPECT_EQ(child->widget()->size(), QSize(480, 330));
        EXPECT_TRUE(area.viewport()->rect().contains(child->geometry())) << i;
    }
    // Larger than the 800 by 600 area in both directions, so the child is cut to the viewport.
    QMdiSubWindow* large = open({1200, 900});
    EXPECT_EQ(large->geometry(), area.viewport()->rect());
}

TEST_F(ChildWindowArea, SizeBelowTheMinimumIsRaised)
{
    auto* label = new QLabel(QStringLiteral("child"));
    label->setMinimumSize(200, 150);
    label->resize(20, 10);
    QMdiSubWindow* child = childlayout::openChild(&area, label);
    EXPECT_GE(child->widget()->width(), 200);
    EXPECT_GE(child->widget()->height(), 150);
}

TEST_F(ChildWindowArea, CtrlF6ActivatesTheNextChild)
{
    childlayout::addSwitchKeys(&area);
    QMdiSubWindow* first = open({300, 200});
    open({300, 200});
    // The key goes to the widget inside the active child, so it must work from there. With two
    // children, the next one after the second is the first again.
    QTest::keyClick(area.activeSubWindow()->widget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(area.activeSubWindow(), first);
}

using ChildWindowsCascade = ChildWindowArea;

TEST_F(ChildWindowsCascade, KeepsOpeningSizesOffsetByATitleBar)
{
    QMdiSubWindow* first = open({300, 200});
    QMdiSubWindow* second = open({420, 260});
    // The opening sizes are noted before tiling and maximising change them; cascade has to bring
    // them back from both.
    const QSize firstSize = first->size();
    const QSize secondSize = second->size();
    childlayout::tileVertically(&area);
    second->showMaximized();

    childlayout::cascade(&area);
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(first->geometry(), QRect(QPoint(0, 0), firstSize));
    // The height of the inner widget within its frame gives the step, so the test does not depend
    // on the title bar height of a particular style.
    const int titleBar = first->widget()->y();
    EXPECT_GT(titleBar, 0);
    EXPECT_EQ(second->geometry(), QRect(QPoint(titleBar, titleBar), secondSize));
}

} // namespace
