/*
 * Prepares MDI children for the arrangement tests and judges the result. bringInto opens three
 * children through the caller's function and puts them into a starting state; the caller then runs
 * the arrangement, and expectArranged checks the geometry before it clicks a title bar. Events are
 * processed between the steps, because window changes can still be pending when a call returns.
 */
#include "ArrangedChildren.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace arrangetests {
namespace {

QList<QMdiSubWindow*> children(const QMdiArea& area, bool minimised)
{
    QList<QMdiSubWindow*> shown = area.subWindowList();
    // Keeps the children whose minimised state equals the argument, so two calls split the area's
    // windows into icons and the rest.
    shown.removeIf([minimised](const QMdiSubWindow* child) { return child->isMinimized() != minimised; });
    return shown;
}

QString describe(const QMdiSubWindow& child)
{
    const QRect place = child.geometry();
    return QStringLiteral("\"%1\" at %2,%3 %4x%5%6")
        .arg(child.windowTitle())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(child.isMaximized() ? QStringLiteral(" maximised") : QString());
}

void expectApart(const QList<QMdiSubWindow*>& arranged)
{
    for (qsizetype i = 0; i < arranged.size(); ++i) {
        // Starting at i + 1 compares each pair once and no window with itself. Rectangles that
        // only touch do not intersect, so tiles may lie edge to edge.
        for (qsizetype j = i + 1; j < arranged.size(); ++j) {
            EXPECT_FALSE(arranged[i]->geometry().intersects(arranged[j]->geometry()))
                << describe(*arranged[i]).toStdString() << " over " << describe(*arranged[j]).toStdString();
        }
    }
}

void clickTitleBar(QMdiSubWindow& child)
{
    // The offscreen platform leaves a closed menu the active window, where a window manager gives
    // the frame back its activation.
    child.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(child.window()));
    // The inner widget begins below the title bar, so its y serves as the bar's height. With a
    // width of 300 and a y of 24 the click lands at 100,12, away from the buttons at the right
    // end.
    const int titleBar = child.widget()->y();
    QTest::mouseClick(&child, Qt::LeftButton, {}, QPoint(child.width() / 3, titleBar / 2));
    QCoreApplication::processEvents();
}

} // namespace

// Crosses four arrangements with four states, sixteen cases in all.
QList<ArrangeCase> everyCase()
{
    QList<ArrangeCase> cases;
    for (Arrangement arrangement : {Arrangement::Cascade, Arrangement::TileHorizontal,
             Arrangement::TileVertical, Arrangement::ArrangeIcons}) {
        for (StartingState state :
            {StartingState::Normal, StartingState::Maximised, StartingState::Minimised, StartingState::Mixed})
            cases.append({arrangement, state});
    }
    return cases;
}

QString nameOf(const ArrangeCase& arrangeCase)
{
    // Both tables are indexed by enum value, so their order must follow the enums in the header.
    static const char* const arrangements[] = {"Cascade", "TileHorizontal", "TileVertical", "ArrangeIcons"};
    static const char* const states[] = {"Normal", "Maximised", "Minimised", "Mixed"};
    return QStringLiteral("%1From%2")
        .arg(QLatin1String(arrangements[int(arrangeCase.arrangement)]),
            QLatin1String(states[int(arrangeCase.state)]));
}

// GoogleTest finds this function through the argument's namespace and prints the case by name,
// such as CascadeFromMixed, when a test fails.
void PrintTo(const ArrangeCase& arrangeCase, std::ostream* out)
{
    *out << nameOf(arrangeCase).toStdString();
}

void bringInto(QMdiArea& area, StartingState state, const std::function<void()>& openOne)
{
    // Opens one child and returns the active one, which should be the new one. The count check
    // catches an openOne that did nothing.
    const auto openAnother = [&area, &openOne] {
        const qsizetype before = area.subWindowList().size();
        openOne();
        QCoreApplication::processEvents();
        EXPECT_EQ(area.subWindowList().size(), before + 1) << "nothing opened";
        return area.activeSubWindow();
    };
    QMdiSubWindow* first = openAnother();
    ASSERT_NE(first, nullptr);
    // Must come before the next child opens, because children opened after a maximised one become
    // maximised too.
    if (state == StartingState::Maximised)
        first->showMaximized();
    if (state == StartingState::Mixed)
        first->showMinimized();
    QMdiSubWindow* second = openAnother();
    ASSERT_NE(second, nullptr);
    if (state == StartingState::Mixed)
        second->showMaximized();
    QMdiSubWindow* third = openAnother();
    ASSERT_NE(third, nullptr);
    // Done once all three are open, so the icon cannot affect how the others open.
    if (state == StartingState::Minimised)
        first->showMinimized();
    QCoreApplication::processEvents();
    // The third child is never maximised directly, so this confirms that it took the state over
    // from the one before.
    if (state == StartingState::Maximised || state == StartingState::Mixed) {
        ASSERT_TRUE(third->isMaximized()) << "the last opened maximised";
    }
}

void expectArranged(QMdiArea& area, Arrangement arrangement)
{
    QCoreApplication::processEvents();
    // Child geometry is relative to the viewport, so the two rectangles can be compared directly.
    const QRect inside = area.viewport()->rect();
    const QList<QMdiSubWindow*> icons = children(area, true);
    const QList<QMdiSubWindow*> windows = children(area, false);
    // Arranging icons concerns just the minimised children, the other arrangements just the rest.
    const QList<QMdiSubWindow*> arranged = arrangement == Arrangement::ArrangeIcons ? icons : windows;
    for (const QMdiSubWindow* child : arranged) {
        const std::string seen = describe(*child).toStdString();
        EXPECT_FALSE(child->isMaximized()) << seen;
        EXPECT_TRUE(inside.contains(child->geometry())) << seen;
        if (!child->isMinimized()) {
            // A y of 0 would mean that the content starts at the very top, with no room for a bar.
            EXPECT_GT(child->widget()->y(), 0) << "no title bar: " << seen;
        }
    }
    // Cascaded windows overlap by design, so there only the icons must be apart.
    expectApart(
        arrangement == Arrangement::ArrangeIcons || arrangement == Arrangement::Cascade ? icons : arranged);
    if (arrangement == Arrangement::ArrangeIcons) {
        for (const QMdiSubWindow* icon : icons) {
            EXPECT_EQ(icon->geometry().bottom(), inside.bottom())
                << "off the bottom edge: " << describe(*icon).toStdString();
        }
        return;
    }
    // Switching the active window takes at least two.
    if (arranged.size() < 2)
        return;
    // Picks the first child unless it is already active, else the last, so the click has to change
    // the activation.
    QMdiSubWindow* other
        = arranged.constFirst() == area.activeSubWindow() ? arranged.constLast() : arranged.constFirst();
    clickTitleBar(*other);
    EXPECT_EQ(area.activeSubWindow(), other) << describe(*other).toStdString();
    // Looks at icons as well, since activating a window could bring back an earlier maximised
    // state.
    for (const QMdiSubWindow* child : area.subWindowList()) {
        EXPECT_FALSE(child->isMaximized()) << "the click maximised " << describe(*child).toStdString();
    }
}

} // namespace arrangetests
