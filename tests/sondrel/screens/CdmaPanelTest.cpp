/*
 * Draws the CDMA parameter panel from built records and compares the recorded primitives with
 * expected positions, colours and texts. show() has the core decode a record and draw it; the
 * helpers then pick boxes and texts out of ParamBox by their coordinates. Some tests change the
 * decoded state afterwards and call RedrawTrace(), so a primitive found before that call belongs
 * to the earlier drawing and must be looked up again.
 */
#include "CellularFixtures.h"
#include "Color.h"
#include "ScreenPrimitives.h"
#include "SystemColors.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using cellularfixtures::cdmaRecord;

constexpr qint32 Grey = picturebox::InactiveCaptionText;

class CdmaPanel : public CellularScreenTest
{
protected:
    // The expected texts have a decimal point, so the process-wide default locale is set before
    // anything is drawn. The panel must also be switched on before show().
    CdmaPanel()
    {
        QLocale::setDefault(QLocale::c());
        showParams(true);
    }

    void show(const RecordBytes& record) { ASSERT_TRUE(core_.DisplayTraceB(record.bytes())); }
    PictureBoxModel& panel() { return boxes().ParamBox; }

    // The bars of the panel, top to bottom.
    std::vector<Primitive> bars()
    {
        std::vector<Primitive> found;
        for (const Primitive& p : ofKind(panel(), Primitive::Kind::FilledBox)) {
            // Bars start at x 91, while the row backgrounds, also filled boxes, start at x 10; the
            // left edge tells them apart.
            if (p.from.x() == 91)
                found.push_back(p);
        }
        // Sorted by top edge, so that an index means a row on the screen and not a place in the
        // drawing order.
        std::sort(found.begin(), found.end(),
            [](const Primitive& a, const Primitive& b) { return a.from.y() < b.from.y(); });
        return found;
    }

    // The rows of the given height that a table fills from its top to the next table.
    int rowsFrom(double top, double rowHeight, double nextTable)
    {
        int rows = 0;
        for (const Primitive& p : ofKind(panel(), Primitive::Kind::FilledBox)) {
            // The range is half open: a row that starts exactly at nextTable counts for the table
            // below, not for this one.
            if (p.from.x() == 10 && p.to.y() - p.from.y() == rowHeight && p.from.y() >= top
                && p.from.y() < nextTable)
                ++rows;
        }
        return rows;
    }

    const Primitive* text(const char* shown) { return findText(panel(), QString::fromUtf8(shown)); }
};

TEST_F(CdmaPanel, TheFirmwareOfTheShownTraceChoosesTheLayout)
{
    show(cdmaRecord("3.15"));
    ASSERT_TRUE(panel().visible());
    EXPECT_EQ(rowsFrom(10, 24, 120), 4) << "three pilot-scan rows under a header";
    EXPECT_EQ(rowsFrom(120, 24, 230), 4);
    const Primitive* heading = text("Pilot Scan Results");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->font.size(), 14 * core_.GetDisplayScale(), 0.5);
    EXPECT_EQ(text("Tau (us)")->from, QPointF(15, 122));
    // Three pilot-scan bars and three multipath bars; the header rows have none.
    EXPECT_EQ(bars().size(), 6u);
    for (const Primitive& bar : bars())
        EXPECT_EQ(bar.color, Red);

    show(cdmaRecord("3.20"));
    // Six pilot-scan rows and a header, in the lower 18-unit rows of this layout.
    EXPECT_EQ(rowsFrom(10, 18, 140), 7);
    EXPECT_EQ(rowsFrom(140, 18, 230), 4);
    heading = text("Pilot Scan Results");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->font.size(), 8 * core_.GetDisplayScale(), 0.5);
    EXPECT_NE(text("Power"), nullptr);
}

TEST_F(CdmaPanel, BarsAreRedForValidEntriesGreyPastThemAndBlueForTheStrongest)
{
    show(cdmaRecord("3.20"));
    ASSERT_EQ(state().CDMA_Record.NoValidPilotScan, 3);
    const std::vector<Primitive> drawn = bars();
    ASSERT_EQ(drawn.size(), 9u);
    // Pilot-scan entries 4..9 (-6 strongest), then multipath entries 1..3 (-4 strongest).
    const qint32 pilotColours[] = {Blue, Red, Red, Grey, Grey, Grey};
    // Three entries are valid, so the first three rows are coloured and the other three are grey.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(drawn[std::size_t(row)].color, pilotColours[row]) << "pilot-scan row " << row + 1;
    EXPECT_EQ(drawn[6].color, Blue);
    EXPECT_EQ(drawn[7].color, Red);
    EXPECT_EQ(drawn[8].color, Red);
    EXPECT_DOUBLE_EQ(drawn[0].to.x(), 240);
    EXPECT_EQ(drawn[0].from.y(), 30);
    EXPECT_EQ(drawn[0].to.y(), 44);
    EXPECT_DOUBLE_EQ(drawn[5].to.x(), 91) << "-35 dB has no length";
    // A bar's full length is 149, from 91 to 240, and covers the 26 dB between the strongest
    // entry, -4, and the floor of -30. An entry 5 dB weaker ends 149 / 26 * 5 = 28.65 short of
    // 240, at about 211.35.
    EXPECT_NEAR(drawn[7].to.x(), 240 + 149.0 / 26 * -5, 1e-4);
}

TEST_F(CdmaPanel, TheStrongestEntryIsBlueWhereverItStands)
{
    // Levels are four bytes each from byte 182, so index 7 is entry 8. The rows start at entry 4,
    // which puts it in row 5, drawn[4]; its -1 dB beats the -6 of entry 4, which turns red.
    show(cdmaRecord("3.20").u32(182 + 4 * 7, cellularfixtures::levelCode(-1)));
    const std::vector<Primitive> drawn = bars();
    EXPECT_EQ(drawn[4].color, Blue) << "entry 8 in row 5";
    EXPECT_EQ(drawn[0].color, Red);
}

TEST_F(CdmaPanel, ValuesStandInTheirColumns)
{
    show(cdmaRecord("3.20"));
    const Primitive* delay = text("19.94");
    ASSERT_NE(delay, nullptr) << "a multipath value of 98";
    EXPECT_EQ(delay->from, QPointF(14, 200));
    EXPECT_NE(text("9.97"), nullptr);
    EXPECT_NE(text("120"), nullptr) << "entry 4's PN offset";
    const Primitive* missing = text("---");
    ASSERT_NE(missing, nullptr) << "a delay of exactly -30";
    // The column is right-aligned: the left edge plus the measured width has to meet the column's
    // edge at 280, whatever the font's metrics are.
    EXPECT_EQ(missing->from.x() + panel().textWidth(missing->text, missing->font), 280);
    EXPECT_EQ(missing->from.y(), 70);
    const Primitive* power = text("-6.00");
    ASSERT_NE(power, nullptr);
    EXPECT_NEAR(power->from.x() + panel().textWidth(power->text, power->font), 335, 1e-9);
    EXPECT_NE(text("Ec/lo"), nullptr);
    EXPECT_NE(text("-7.00 dB"), nullptr);
    EXPECT_NE(text("1230 kHz"), nullptr);
    EXPECT_NE(text("2.5 us"), nullptr);

    // Ec/Io is the peak power less the channel power: -9.25 - (-2.0) = -7.25 dB. It is worked out
    // at drawing time, so a redraw without a new decode is enough to change it.
    state().CDMA_Record.PeakPowerRMS = -9.25f;
    state().CDMA_Record.ChannelPowerRMS = -2.0f;
    core_.RedrawTrace();
    const Primitive* ecio = text("-7.25 dB");
    ASSERT_NE(ecio, nullptr);
    EXPECT_EQ(ecio->from.y(), 232);
}

TEST_F(CdmaPanel, WithoutTheOptionTheTablesHaveNoValues)
{
    show(cdmaRecord("3.20").u8(72, 0));
    EXPECT_EQ(texts(panel()).count(QStringLiteral("N/A")), 9 + 3) << "nine rows, then the summary";
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(text("-6.00"), nullptr);
    const Primitive* dominance = text("Pilot Dominance");
    ASSERT_NE(dominance, nullptr);
    const std::vector<Primitive> written = ofKind(panel(), Primitive::Kind::Text);
    // Finds the value written on a summary row: the first text at that height to the right of x
    // 196, which skips the label. A row without a value gives an empty string and fails the
    // comparison.
    const auto valueAt = [&](double y) {
        for (const Primitive& p : written) {
            if (p.from.y() == y && p.from.x() > 196)
                return p.text;
        }
        return QString();
    };
    EXPECT_EQ(valueAt(400), u"N/A");
    EXPECT_EQ(valueAt(424), u"N/A");
    EXPECT_EQ(valueAt(448), u"N/A") << "no RF option either";
}

TEST_F(CdmaPanel, UntriggeredHidesTheFirstColumnButKeepsTheBars)
{
    show(cdmaRecord("3.15").u8(90, 4));
    // Three rows in each of the two tables lose their first value; the powers, and so the bars, do
    // not depend on the trigger.
    EXPECT_EQ(texts(panel()).count(QStringLiteral("N/A")), 6);
    EXPECT_EQ(bars().size(), 6u);
    EXPECT_EQ(texts(panel()).count(QStringLiteral("Untriggered")), 2) << "PN Search and Tau";
}

TEST_F(CdmaPanel, ATableWithoutAScaleDrawsNoBarsButItsTexts)
{
    RecordBytes record = cdmaRecord("3.15");
    // With every pilot-scan power at the -30 floor, the span from the floor to the strongest is
    // zero and there is nothing to scale bars by.
    for (int i = 0; i < 3; ++i)
        record.u32(182 + 4 * i, cellularfixtures::levelCode(-30));
    show(record);
    EXPECT_EQ(bars().size(), 3u) << "only the multipath table";
    EXPECT_EQ(texts(panel()).count(QStringLiteral("-30.00")), 3);
    EXPECT_NE(text("Meas Occ BW"), nullptr);
}

TEST_F(CdmaPanel, APowerThatIsNotANumberDrawsNoBarButThePanel)
{
    show(cdmaRecord("3.20"));
    // Put straight into the decoded state, then redrawn. One of the nine bars goes, and the text
    // below the tables shows that drawing ran on past the bad value.
    state().CDMA_Record.PilotScanPower[4] = std::nanf("");
    core_.RedrawTrace();
    EXPECT_EQ(bars().size(), 8u);
    EXPECT_NE(text("Meas Occ BW"), nullptr);
}

} // namespace
