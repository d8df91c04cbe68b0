/*
 * Checks the GPS tester screen: the event list, its colours, its save and reload, and the summary
 * panel. Six events go into a record, DisplayTraceB decodes it into the state, and the screen is
 * drawn from that state. Several tests then change the decoded record directly and call
 * RedrawTrace, which draws the changed values without decoding the bytes again. Panel values are
 * found by position, because the labels and values are separate text primitives.
 */
#include "CellularFixtures.h"
#include "Color.h"
#include "ScreenPrimitives.h"

#include <QLocale>

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using cellularfixtures::GpsEvent;
using cellularfixtures::gpsTesterRecord;

// Good, "Tracked 0 satellites", "Tracked 7 satellites", "GPS Status Bad", Good, "Tracked 10 satellites".
const std::array<GpsEvent, 6> SixEvents {{{0, 1}, {1, 0}, {2, 7}, {0, 0}, {0, 1}, {3, 10}}};

class GpsTesterScreen : public CellularScreenTest
{
protected:
    // The expected strings use a decimal point, as in "S3*40.75'", so the default locale is fixed
    // before the test body draws anything.
    GpsTesterScreen() { QLocale::setDefault(QLocale::c()); }

    const sondrel::PlotListBox& list() { return boxes().lstiden; }

    // The state each listed line names, top to bottom, and the rows drawn red.
    std::vector<int> redRows()
    {
        std::vector<int> rows;
        for (std::size_t i = 0; i < list().lines().size(); ++i) {
            if (list().lines()[i].color == Red)
                rows.push_back(int(i));
        }
        return rows;
    }

    // The value the panel printed on the row whose label starts at the given Y.
    QString valueOf(double rowY)
    {
        for (const Primitive& p : ofKind(boxes().ParamBox, Primitive::Kind::Text)) {
            // Values lie right of x 186 and rows are 28 apart. The band is half open, so
            // valueOf(104) accepts y from 104 up to but not including 132, where the next row
            // begins.
            if (p.from.x() > 186 && p.from.y() >= rowY && p.from.y() < rowY + 28)
                return p.text;
        }
        return QStringLiteral("<none>");
    }
};

TEST_F(GpsTesterScreen, EventsListNewestFirstWithTheBadOnesRed)
{
    ASSERT_TRUE(core_.DisplayTraceB(gpsTesterRecord(SixEvents)));
    ASSERT_EQ(list().lines().size(), 6u);
    EXPECT_TRUE(list().visible());
    EXPECT_TRUE(list().lines()[0].text.contains(u"Tracked 10 satellites")) << "event 6 first";
    EXPECT_TRUE(list().lines()[5].text.contains(u"GPS Status Good"));
    // Newest first means that row i holds event 6 - i. Row 2 is event 4, the bad GPS status, and
    // row 4 is event 2, the one that tracked 0 satellites.
    EXPECT_EQ(redRows(), (std::vector<int> {2, 4})) << "events 4 and 2";
    EXPECT_EQ(list().lines()[1].color, Black);
    EXPECT_EQ(list().place(), QRectF(10, 30, 530, 450));
    EXPECT_EQ(list().backColor(), ui::rgb(0, 255, 0));
    const Primitive* title = findText(boxes().GPSiDENHolder, QStringLiteral("Events"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, 0xFFFFFF);
    EXPECT_EQ(title->from.y(), 4);
    EXPECT_EQ(boxes().GPSiDENHolder.backColor(), Black);
}

TEST_F(GpsTesterScreen, TheListWalksNoMoreEventsThanTheStoreHolds)
{
    ASSERT_TRUE(core_.DisplayTraceB(gpsTesterRecord(SixEvents)));
    // The count is a field of the record and can disagree with the store. 250 must stop at the 200
    // stored events, and zero or a negative count must give an empty list instead of a wild loop.
    state().GPST_Record.EventCount = 250;
    core_.RedrawTrace();
    EXPECT_EQ(list().lines().size(), 200u);
    state().GPST_Record.EventCount = 0;
    core_.RedrawTrace();
    EXPECT_TRUE(list().lines().empty());
    state().GPST_Record.EventCount = -3;
    core_.RedrawTrace();
    EXPECT_TRUE(list().lines().empty());
}

TEST_F(GpsTesterScreen, ASavedTraceKeepsItsRedLines)
{
    ASSERT_TRUE(core_.DisplayTraceB(gpsTesterRecord(SixEvents)));
    const QString path = dir_.filePath(QStringLiteral("van.GPST"));
    ASSERT_FALSE(SaveShownTrace(core_, ui_, path).isEmpty());

    // A second core has no state from the first, so the lines and colours compared below can come
    // only from the file.
    sondrel::PlotCore other;
    other.setPixelSize(QSize(911, 480));
    other.loadTextFile(path);
    ASSERT_EQ(other.state().Trace_Mode, 148);
    const sondrel::PlotListBox& loaded = other.boxes().lstiden;
    ASSERT_EQ(loaded.lines().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(loaded.lines()[i].text, list().lines()[i].text);
        EXPECT_EQ(loaded.lines()[i].color, list().lines()[i].color) << "line " << i;
    }
}

TEST_F(GpsTesterScreen, AnotherKindHidesTheList)
{
    ASSERT_TRUE(core_.DisplayTraceB(gpsTesterRecord(SixEvents)));
    ASSERT_TRUE(list().visible());
    // The list belongs to this kind of trace, so showing a GSM record has to take it off the
    // screen.
    ASSERT_TRUE(core_.DisplayTraceB(cellularfixtures::gsmRecord().bytes()));
    EXPECT_FALSE(list().visible());
}

TEST_F(GpsTesterScreen, ThePanelSumsUpTheTest)
{
    showParams(true);
    ASSERT_TRUE(core_.DisplayTraceB(gpsTesterRecord(SixEvents)));
    ASSERT_TRUE(boxes().ParamBox.visible());
    EXPECT_NE(findText(boxes().ParamBox, QStringLiteral("GPS Tester")), nullptr);
    EXPECT_EQ(valueOf(104), u"Pass");
    EXPECT_EQ(valueOf(132), u"16:45:00");
    EXPECT_EQ(valueOf(160), u"S3*40.75'");
    EXPECT_EQ(valueOf(188), u"E151*12.34'");
    EXPECT_EQ(valueOf(216), u"58m");
    EXPECT_EQ(valueOf(244), u" 9");
    EXPECT_EQ(valueOf(272), u"16:02:11");
    EXPECT_EQ(valueOf(300), u"N/A");
    EXPECT_EQ(valueOf(328), u" 85 mA");
    for (const Primitive& p : ofKind(boxes().ParamBox, Primitive::Kind::Text)) {
        if (p.from.x() > 186) {
            // Values are right-aligned: the start of the text plus its width must come to 336
            // whatever its length.
            EXPECT_NEAR(p.from.x() + boxes().ParamBox.textWidth(p.text, p.font), 336, 1e-6)
                << p.text.toStdString();
        }
    }

    sondrel::GPST_Record& r = state().GPST_Record;
    // Setting both coordinates to -1 marks the position as missing. The row at 216, which read
    // 58m, turns to N/A as well although its own field is untouched.
    r.GPSLatitude = -1;
    r.GPSLongitude = -1;
    r.MeasurementStatus = 0;
    // The current is printed with a fraction only if it has one: the record's 85 gave " 85 mA" and
    // 85.5 gives " 85.5 mA".
    r.CurrentDraw = 85.5f;
    // The text after the seconds must be dropped, leaving "12:01:02".
    r.LostGPSTime = QStringLiteral("12:01:02.5 lost");
    core_.RedrawTrace();
    EXPECT_EQ(valueOf(104), u"Fail");
    EXPECT_EQ(valueOf(160), u"N/A");
    EXPECT_EQ(valueOf(188), u"N/A");
    EXPECT_EQ(valueOf(216), u"N/A");
    EXPECT_EQ(valueOf(300), u"12:01:02");
    EXPECT_EQ(valueOf(328), u" 85.5 mA");
}

TEST_F(GpsTesterScreen, WithoutThePanelTheScreenLeavesItsBoxAlone)
{
    // The panel was not asked for here, so its box must receive no primitives at all, not merely
    // stay hidden with contents.
    ASSERT_TRUE(core_.DisplayTraceB(gpsTesterRecord(SixEvents)));
    EXPECT_TRUE(boxes().ParamBox.primitives().empty());
    EXPECT_FALSE(boxes().ParamBox.visible());
}

} // namespace
