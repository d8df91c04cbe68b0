/*
 * Follows one EV-DO trace from a saved file through the view commands and checks what the user
 * would see after each. The record is written to disk, opened through a loader given by name, then
 * switched to data, idle spectrum and over-the-air views by command name. Titles are looked up as
 * text in the holder box, traces are judged by pixel counts in the graph boxes, and the slot is
 * read from the parameter panel.
 */
#include "EvdoScreenTest.h"
#include "PlotHostDriver.h"

#include <QTest>

#include <gtest/gtest.h>

namespace evdousetest {

using namespace screenprimitives;

// A control in a plain host window with its panel, opened on a file its own save wrote and
// switched through its view commands by name, as the host's menus call them.
class EvdoUse : public EvdoScreenTest
{
protected:
    PlotHostDriver driver {QSize(911, 480)};
    // This reference and the two after it reach into the driver's host, so the driver must stay
    // declared above them: members are initialised in declaration order.
    PlotHost& host = driver.host;
    sondrel::PlotState& shown = host.plot->core().state();
    sondrel::PlotBoxes& shownBoxes = host.plot->core().boxes();
};

TEST_F(EvdoUse, AnEvdoFileSwitchesPresentationSlotAndView)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const QString path = savedFile(evdofixtures::evdoRecord().bytes(), "site5.EVDO");
    // The loader is found by its name, so renaming that method breaks this call at run time and
    // not at compile time.
    ASSERT_TRUE(driver.open(path, "LoadEvDOText_v320_above"));
    ASSERT_EQ(shown.Trace_Mode, 146);
    // The opener names the window after the file.
    host.plot->setTraceName(path);
    PictureBoxModel& holder = shownBoxes.EvDOHolder;
    PictureBoxModel& graph = shownBoxes.EvDOTopBox;
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO(MAC)")), nullptr);
    EXPECT_GT(driver.pixelsIn(graph, QColor(255, 255, 255)), 50) << "the pilot and MAC codes";
    EXPECT_GT(driver.pixelsIn(graph, QColor(255, 0, 0)), 50) << "the threshold line";
    EXPECT_TRUE(shownBoxes.ParamBox.visible());
    EXPECT_EQ(textAt(shownBoxes.ParamBox, 62), QStringLiteral("Idle Data"));

    ASSERT_TRUE(driver.command("menuEvDOCDPData_Click"));
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO(Data)")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("Active Data (dBm)")), nullptr);
    EXPECT_GT(driver.pixelsIn(shownBoxes.EvDOSubBox, QColor(255, 180, 100)), 50) << "the Q bars";
    // The panel row at 62 is read after three steps to prove that it follows the slot both ways:
    // Idle Data after opening, Active Data here, Idle Data again after the idle spectrum command.
    EXPECT_EQ(textAt(shownBoxes.ParamBox, 62), QStringLiteral("Active Data"));

    ASSERT_TRUE(driver.command("menuEvDORFSpecIdle_Click"));
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO(Idle)")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("On/Off Ratio (dB)")), nullptr);
    EXPECT_GT(driver.pixelsIn(graph, QColor(255, 255, 0)), 200) << "the spectrum";
    EXPECT_GT(driver.pixelsIn(shownBoxes.EvDOSubBox, QColor(0, 255, 0)), 100) << "the mask";
    EXPECT_EQ(textAt(shownBoxes.ParamBox, 62), QStringLiteral("Idle Data"));

    ASSERT_TRUE(driver.command("menuEvDOOTA_Click"));
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("Pilot Dominance (dB)")), nullptr);
    // This view does without the upper graph, so its window has to be hidden; otherwise the
    // previous spectrum would stay on top of the new readouts.
    EXPECT_FALSE(host.plot->window(graph)->isVisible());
    EXPECT_NE(findText(shownBoxes.ParamBox, QStringLiteral("Tau(us)")), nullptr);
}

} // namespace evdousetest
