#include "Codepage.h"
#include "EvdoScreenTest.h"
#include "PictureBox.h"
#include "PlotHost.h"

#include <QFile>
#include <QMetaObject>
#include <QTest>

#include <gtest/gtest.h>

namespace evdousetest {

using namespace screenprimitives;

// A control in a plain host window with its panel, opened on a file its own save wrote and
// switched through its view commands by name, as the host's menus call them.
class EvdoUse : public EvdoScreenTest
{
protected:
    QString savedFile(const QByteArray& bytes, const char* name)
    {
        EXPECT_TRUE(core_.DisplayTraceB(bytes));
        const QString path = dir_.filePath(QLatin1StringView(name));
        EXPECT_FALSE(SaveShownTrace(core_, ui_, path).isEmpty());
        return path;
    }

    bool open(const QString& path, const char* loader)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return QMetaObject::invokeMethod(
            host.plot, loader, Q_ARG(QString, text::fromCp1252(file.readAll())), Q_ARG(QString, path));
    }

    bool command(const char* member) { return QMetaObject::invokeMethod(host.plot, member); }

    // Pixels of the colour in a box's window as the user sees it.
    int pixelsIn(const PictureBoxModel& box, QColor colour)
    {
        const QImage image = host.plot->window(box)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int found = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                found += image.pixel(x, y) == colour.rgb();
        }
        return found;
    }

    PlotHost host {QSize(911, 480), 0, true};
    sondrel::PlotState& shown = host.plot->core().state();
    sondrel::PlotBoxes& shownBoxes = host.plot->core().boxes();
};

TEST_F(EvdoUse, AnEvdoFileSwitchesPresentationSlotAndView)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const QString path = savedFile(evdofixtures::evdoRecord().bytes(), "site5.EVDO");
    ASSERT_TRUE(open(path, "LoadEvDOText_v320_above"));
    ASSERT_EQ(shown.Trace_Mode, 146);
    // The opener names the window after the file.
    host.plot->setTraceName(path);
    PictureBoxModel& holder = shownBoxes.EvDOHolder;
    PictureBoxModel& graph = shownBoxes.EvDOTopBox;
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO(MAC)")), nullptr);
    EXPECT_GT(pixelsIn(graph, QColor(255, 255, 255)), 50) << "the pilot and MAC codes";
    EXPECT_GT(pixelsIn(graph, QColor(255, 0, 0)), 50) << "the threshold line";
    EXPECT_TRUE(shownBoxes.ParamBox.visible());
    EXPECT_EQ(textAt(shownBoxes.ParamBox, 62), QStringLiteral("Idle Data"));

    ASSERT_TRUE(command("menuEvDOCDPData_Click"));
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO(Data)")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("Active Data (dBm)")), nullptr);
    EXPECT_GT(pixelsIn(shownBoxes.EvDOSubBox, QColor(255, 180, 100)), 50) << "the Q bars";
    EXPECT_EQ(textAt(shownBoxes.ParamBox, 62), QStringLiteral("Active Data"));

    ASSERT_TRUE(command("menuEvDORFSpecIdle_Click"));
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO(Idle)")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("On/Off Ratio (dB)")), nullptr);
    EXPECT_GT(pixelsIn(graph, QColor(255, 255, 0)), 200) << "the spectrum";
    EXPECT_GT(pixelsIn(shownBoxes.EvDOSubBox, QColor(0, 255, 0)), 100) << "the mask";
    EXPECT_EQ(textAt(shownBoxes.ParamBox, 62), QStringLiteral("Idle Data"));

    ASSERT_TRUE(command("menuEvDOOTA_Click"));
    EXPECT_NE(findText(holder, QStringLiteral("EvDO-site5.EVDO")), nullptr);
    EXPECT_NE(findText(holder, QStringLiteral("Pilot Dominance (dB)")), nullptr);
    EXPECT_FALSE(host.plot->window(graph)->isVisible());
    EXPECT_NE(findText(shownBoxes.ParamBox, QStringLiteral("Tau(us)")), nullptr);
}

} // namespace evdousetest
