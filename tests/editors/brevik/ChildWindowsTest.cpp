/*
 * Drives the MDI area of the cable editor through its menus and checks where the child windows
 * stand and how large they are. Each test starts the frame, brings the area to a known size and
 * only then makes further documents, because the expected geometry depends on that size. The first
 * document already exists by then, so its size is treated apart from the others.
 */
#include "BrevikFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <Twips.h>

namespace {

// The cable editor with its client area sized as a user's screen leaves it.
class BrevikChildWindows : public BrevikFrame
{
protected:
    QMdiArea& area() const { return frame->area(); }

    void sizeArea(QSize size)
    {
        // The frame minus the viewport is what menus and borders take up; adding the wanted size
        // gives the frame that leaves exactly that viewport.
        frame->resize(frame->size() - area().viewport()->size() + size);
        ASSERT_TRUE(testsupport::waitFor([&] { return area().viewport()->size() == size; }));
    }

    QMdiSubWindow* newDocument()
    {
        triggerMenu("mnuFileNew");
        return area().activeSubWindow();
    }

    void chooseWindowEntry(const QString& text)
    {
        auto* window = frame->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        // The menu is not really opened, so the signal is emitted by hand; entries that are filled
        // in on it are then there to be searched.
        emit window->aboutToShow();
        for (QAction* entry : window->actions()) {
            if (entry->text() == text) {
                entry->trigger();
                return;
            }
        }
        ADD_FAILURE() << text.toStdString();
    }
};

using ChildWindowsMaximised = BrevikChildWindows;

TEST_F(ChildWindowsMaximised, ANewCableListOpensMaximisedAndRestoreGivesEachItsOwnSize)
{
    start();
    sizeArea({1280, 900});
    QMdiSubWindow* first = area().activeSubWindow();
    // Taken before maximising, as this is the rectangle that showNormal must bring back.
    const QRect firstNormal = first->geometry();
    first->showMaximized();

    QMdiSubWindow* second = newDocument();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->isMaximized());
    EXPECT_EQ(second->geometry(), area().viewport()->rect());
    EXPECT_TRUE(frame->grab().save(QDir(testsupport::artifactsDir()).filePath("brevik-maximised-new.png")));

    chooseWindowEntry(QStringLiteral("&1 Untitled 1"));
    EXPECT_TRUE(first->isMaximized());
    EXPECT_EQ(first->geometry(), area().viewport()->rect());
    first->showNormal();
    EXPECT_EQ(first->geometry(), firstNormal);
    // Restoring the first window restores the second as well. At 15 twips to the pixel, 8520 x
    // 5715 is 568 x 381 pixels.
    EXPECT_EQ(second->frameGeometry().size(), ui::twipsSize(8520, 5715));
}

using ChildWindowsCascade = BrevikChildWindows;

TEST_F(ChildWindowsCascade, CascadeKeepsTheCableListsAtTheirOpeningSize)
{
    start();
    sizeArea({1280, 900});
    // The first list opened in the frame's smaller designed area, at the size that area held.
    QList<QMdiSubWindow*> children {area().activeSubWindow(), newDocument(), newDocument()};
    QList<QSize> opening;
    for (const QMdiSubWindow* child : children)
        opening.append(child->size());
    // Cascade has to bring this window back from maximised too, or its size would differ from the
    // one noted above.
    children[2]->showMaximized();

    chooseWindowEntry(QStringLiteral("&Cascade"));

    for (int i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->size(), opening[i]) << i;
        // The inner widget's y is the height of the title bar above it, and that is the step: with
        // 30 pixels the windows stand at x = 0, 30 and 60.
        EXPECT_EQ(children[i]->pos().x(), i * children[0]->widget()->y()) << i;
    }
    EXPECT_TRUE(frame->grab().save(QDir(testsupport::artifactsDir()).filePath("brevik-cascade.png")));
}

class ChildWindowsInside : public BrevikChildWindows, public testing::WithParamInterface<QSize>
{
};

TEST_P(ChildWindowsInside, SixCableListsOpenWholeInsideTheArea)
{
    start();
    sizeArea(GetParam());
    QList<QMdiSubWindow*> children {area().activeSubWindow()};
    for (int n = 0; n < 5; ++n)
        children.append(newDocument());
    const QRect viewport = area().viewport()->rect();
    for (const QMdiSubWindow* child : children)
        EXPECT_TRUE(viewport.contains(child->geometry())) << child->windowTitle().toStdString();
    // The first list opened in the frame's smaller designed area; the others at their design,
    // title bar included.
    for (const QMdiSubWindow* child : children.mid(1))
        EXPECT_EQ(child->frameGeometry().size(), ui::twipsSize(8520, 5715))
            << child->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Areas, ChildWindowsInside, testing::Values(QSize(1280, 1024), QSize(800, 600)),
    [](const testing::TestParamInfo<QSize>& info) {
        // Gives names such as 1280x1024; GoogleTest accepts only letters, digits and underscores
        // here, so another separator could be refused.
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace
