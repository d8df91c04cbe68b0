/*
 * Brings the main window, the factor dialog and the calculator into a known state, checks layout,
 * menus and one computed value, and saves a picture of each to the artifacts folder. The main
 * window and the calculator need start(), while the dialog is built on its own from the global
 * antenna table. The checks come before the picture, so a failed ASSERT leaves no new picture.
 */
#include "OstraneFixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <frmAntennaFactor.h>
#include <frmMeasCalc.h>
#include <gtest/gtest.h>

namespace {

using OstraneScreens = OstraneFrame;

void save(QWidget& window, const char* name)
{
    // The picture's name is fixed, so a later run writes to the same file. A failed save is
    // reported but does not stop the test.
    const QString file = QDir(testsupport::artifactsDir()).filePath(QString::fromLatin1(name));
    EXPECT_TRUE(window.grab().save(file)) << name;
}

TEST_F(OstraneScreens, FrameWithTheAntennaDocument)
{
    start();
    frame->resize(1000, 560);
    ostrane::frmDocument& doc = *active();
    doc.Local_Antenna_Header()[1].Name = QStringLiteral("Biconical");
    doc.Local_Antenna_Header()[1].Description = ostrane::fittedDescription(QStringLiteral("30 to 300 MHz"));
    // The header was written directly, behind the grid's back; without this call the picture would
    // lack the new antenna.
    doc.Fill_Antenna_Grid();
    qobject_cast<QMdiSubWindow*>(doc.parentWidget())->showMaximized();
    // Lets pending events run, so that the geometry read below is that of the maximized window.
    QTest::qWait(0);
    QStringList menus;
    for (QAction* menu : frame->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList {"&File", "&Edit", "&View", "&Tools", "&Settings", "&Window", "&Help"}));
    // Separators and actions without an icon are left out, so the positions below count only
    // buttons with a picture: index 6 is the seventh and constLast() the ninth.
    QList<QAction*> pictured;
    for (QAction* button : frame->findChild<QToolBar*>("ToolBar")->actions()) {
        if (!button->isSeparator() && !button->icon().isNull())
            pictured << button;
    }
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(pictured.size(), 9);
    EXPECT_EQ(pictured.constLast()->toolTip(), "Measurement Calculator");
    EXPECT_EQ(pictured[6]->toolTip(), "Upload Antenna Factors");
    // Both buttons stand inside the window at its lower right, below the grid.
    for (const char* name : {"CmdEditAntenna", "CmdClearAnenna"}) {
        const QRect button = doc.findChild<QPushButton*>(QString::fromLatin1(name))->geometry();
        EXPECT_TRUE(doc.rect().contains(button)) << name;
        EXPECT_GT(button.top(), doc.grid().geometry().bottom()) << name;
        EXPECT_GT(button.left(), doc.width() / 2) << name;
    }
    save(*frame, "ostrane-main.png");
}

TEST_F(OstraneScreens, EditFactorsDialog)
{
    // This table is global and not part of the fixture, so entries of an earlier test could
    // otherwise show up in the dialog.
    ostrane::Clear_Antenna_Table(ostrane::Public_Antenna_Header);
    ostrane::AntennaEntry& entry = ostrane::Public_Antenna_Header[1];
    entry.Name = QStringLiteral("Biconical");
    entry.Description = ostrane::fittedDescription(QStringLiteral("Broadband biconical, 30 to 300 MHz"));
    // Points are filled from index 1: 30 MHz with 12.0 goes to element 1, 300 MHz with 18.5 to
    // element 3.
    for (auto [i, frequency, factor] : {std::tuple {1, 30.0, 12.0}, {2, 100.0, 10.5}, {3, 300.0, 18.5}}) {
        entry.Frequency[size_t(i)] = frequency;
        entry.Factor[size_t(i)] = factor;
    }
    ostrane::frmAntennaFactor dialog(1, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"CmdSort", "CmdCopy", "CmdCut", "CmdPaste", "CmdOK", "CmdCancel"}) {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_TRUE(dialog.rect().contains(button->geometry())) << name;
    }
    save(dialog, "ostrane-factors.png");
}

TEST_F(OstraneScreens, CalculatorAfterAConversion)
{
    start();
    triggerMenu("mnuToolsCalculator");
    auto* calc = frame->findChild<ostrane::frmMeasCalc*>();
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
    calc->findChild<QLineEdit*>("txtFREQ")->setText(QStringLiteral("900"));
    calc->findChild<QLineEdit*>("txtfactor")->setText(QStringLiteral("20"));
    calc->calculate();
    // Agrees with the usual 50-ohm relation, gain = 20 log10(MHz) - factor - 29.78: 59.08 - 20 -
    // 29.78 = 9.30.
    EXPECT_EQ(calc->findChild<QLineEdit*>("txtGain")->text(), "9.30");
    save(*calc, "ostrane-calculator.png");
}

} // namespace
