/*
 * Brings up the editor's main window, its default list and its about box, checks their texts and
 * layout, and writes a picture of each to the artifacts folder. Pending events are run before
 * anything is measured, so the layout has settled when labels and pictures are looked at.
 */
#include "WaveguideFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using WaveguideScreens = WaveguideFrame;

void save(QWidget& window, const char* name)
{
    const QString file = QDir(testsupport::artifactsDir()).filePath(QString::fromLatin1(name));
    EXPECT_TRUE(window.grab().save(file)) << name;
}

// Every child stands inside the window that holds it.
void expectInside(QWidget& window)
{
    // geometry() is in the parent's coordinates, so the comparison holds just for direct children
    // of the window; deeper ones are skipped.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisible() && child->parentWidget() == &window) {
            EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
        }
    }
}

TEST_F(WaveguideScreens, MainFrame)
{
    start();
    frame->resize(1100, 600);
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    // Lets the queued resize and layout events run; the label's width below could otherwise be the
    // one from before maximizing.
    QTest::qWait(0);
    QStringList menus;
    for (QAction* menu : frame->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList {"&File", "&Edit", "&View", "&Tools", "&Settings", "&Window", "&Help"}));
    auto* label = active()->findChild<QLabel*>("Label1");
    EXPECT_EQ(label->text(), "Total:  0 Waveguides");
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the label is not cut off";
    QStringList tips;
    int pictured = 0;
    for (QAction* button : frame->findChild<QToolBar*>("ToolBar")->actions()) {
        pictured += !button->isSeparator() && !button->icon().isNull();
        tips << button->toolTip();
    }
    EXPECT_EQ(pictured, 8);
    EXPECT_TRUE(tips.contains("Upload Waveguide List"));
    EXPECT_TRUE(tips.contains("Query Waveguide List"));
    EXPECT_EQ(frame->findChild<QAction*>("mnuToolsUpload")->text(), "&Upload Waveguide List");
    EXPECT_EQ(frame->findChild<QAction*>("mnuToolsQuery")->text(), "&Query Waveguide List");
    expectInside(*active());
    save(*frame, "waveguide-main.png");
}

TEST_F(WaveguideScreens, DefaultList)
{
    start();
    frame->resize(1100, 600);
    triggerMenu("mnudefaultcable");
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    QTest::qWait(0);
    // A loaded list is labelled without the colon that a new one has.
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total  12 Waveguides");
    EXPECT_EQ(cells().textMatrix(7, 1), "WR90");
    save(*frame, "waveguide-default.png");
}

TEST_F(WaveguideScreens, AboutBox)
{
    start();
    // The about box is modal and triggerMenu() does not return until it closes, so the check is
    // queued first and runs from the box's own event loop. The close() at its end is what lets the
    // test finish.
    QTimer::singleShot(0, frame.get(), [this] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        QTest::qWait(0);
        EXPECT_EQ(about->findChild<QLabel*>("lblVersion")->text(), "32-bit Version 2.03");
        expectInside(*about);
        save(*about, "waveguide-about.png");
        about->close();
    });
    triggerMenu("mnuHelpAbout");
}

} // namespace
