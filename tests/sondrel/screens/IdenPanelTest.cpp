/*
 * Checks the iDEN parameter panel through the text and line primitives that a drawing leaves in
 * its picture box, not through pixels. The fixture first shows a full demodulation record; a test
 * then edits the live record and calls redraw, so the edit reaches the panel without a record
 * being loaded again. Rows are told apart by their Y, labels by a left edge at 14 and values by a
 * right edge at 336.
 */
#include "IdenScreenTest.h"
#include "Numbers.h"

#include <utility>

namespace {

class IdenPanel : public IdenScreenTest
{
protected:
    IdenPanel() { show(1, idenfixtures::FullDemodulation); }

    PictureBoxModel& panel = boxes.ParamBox;

    // Where a value printed right-aligned ends.
    double rightEnd(const Primitive& p) const { return p.from.x() + panel.textWidth(p.text, p.font); }
};

TEST_F(IdenPanel, EighteenRowsOfLabelsAndValues)
{
    const struct
    {
        const char* label;
        double y;
        const char* value;
    } rows[] = {{"Ch Pwr(dBm):", 10, "-21.5"}, {"Peak Avg Ratio (dB):", 36, "8.5"},
        {"Main Ch OBW (kHz):", 62, "18.13"}, {"Freq Err (Hz):", 114, "-37.0"},
        {"Phase Noise(deg):", 140, "3.0"}, {"Demod-SQE:", 164, "25.0"}, {"SubCh1 EVM: ", 190, "2.0"},
        {"SubCh2 EVM:", 216, "3.0"}, {"SubCh3 EVM:", 242, "4.0"}, {"SubCh4 EVM:", 268, "5.0"},
        {"Ch EVM(%):", 294, "4.1"}, {"Cur Active Slot Pwr(dBm):", 320, "-18.2"},
        {"Avg Duty Cycle:", 346, "6/12"}, {"On/Off Ratio (dB):", 372, "7"},
        {"Signal Standard:", 398, "iDEN 800"}, {"Reference Level:", 424, "-20"}, {"Scale:", 450, "10"}};
    for (const auto& row : rows) {
        const Primitive* label = text(panel, QLatin1String(row.label));
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->from, QPointF(14, row.y)) << row.label;
        // The search gives the first equal text: 3.0 stands on the rows at 140 and 216, and either
        // one must end at 336.
        const Primitive* value = text(panel, QLatin1String(row.value));
        ASSERT_NE(value, nullptr) << row.value << ": " << testsupport::joined(texts(panel));
        EXPECT_NEAR(rightEnd(*value), 336, 1e-9) << row.value;
    }
    QStringList labels;
    for (const Primitive& p : panel.primitives()) {
        if (p.kind == Primitive::Kind::Text && p.from.x() == 14)
            labels << p.text;
    }
    // The 17 rows of the table plus the second Ch Pwr, which a search by text never reaches
    // because it stops at the first.
    EXPECT_EQ(labels.size(), 18);
    EXPECT_EQ(labels.count(QStringLiteral("Ch Pwr(dBm):")), 2) << "rows 1 and 4";
    EXPECT_EQ(text(panel, QStringLiteral("iDEN 800"))->from.y(), 400);
    EXPECT_TRUE(hasLine(panel, QPointF(230, 5), QPointF(230, 473))) << "the column divider";
}

TEST_F(IdenPanel, TheOnOffRatioIsNotMeasuredAtZeroOrTwelve)
{
    for (const auto& [ratio, shown] : {std::pair {0, "N/A"}, std::pair {12, "N/A"}, std::pair {7, "7"}}) {
        record.OnOffRatio = qint16(ratio);
        redraw();
        const Primitive* value = text(panel, QLatin1String(shown));
        ASSERT_NE(value, nullptr) << ratio;
        // The Y ties the text to the On/Off row, wherever else the same text might be printed.
        EXPECT_EQ(value->from.y(), 372) << ratio;
    }
}

TEST_F(IdenPanel, ALongStandardNameIsPrintedSmallerWithinItsCell)
{
    // The name ends in a NUL, and the text looked for below has none, so the panel must cut it off
    // before printing.
    record.SignalStandardName = QStringLiteral("iDEN 800 MHz Enhanced Mobile Radio Band Plan") + QChar(u'\0');
    redraw();
    const Primitive* name = text(panel, QStringLiteral("iDEN 800 MHz Enhanced Mobile Radio Band Plan"));
    ASSERT_NE(name, nullptr) << testsupport::joined(texts(panel));
    EXPECT_LT(name->font.size(), 8.0);
    EXPECT_NEAR(rightEnd(*name), 336, 1e-9);
    // The value cell runs from 186 to 336, so a name that ends at 336 and starts past 186 is
    // narrower than 150.
    EXPECT_GT(name->from.x(), 186);
}

TEST_F(IdenPanel, TheMiddleRowsPrintTheirLabelsFirstAndKeepTheirValuesWhole)
{
    record.DemodSQE = 1.0e18f;
    redraw();
    // The expected text comes from the formatter, as a float holds 1.0e18 only approximately.
    // Lookup before :: skips functions, so this text is the namespace and not the fixture's
    // method.
    const QString sqe = text::formatPicture(1.0e18f, u"##.0#");
    QStringList order;
    for (const Primitive& p : panel.primitives()) {
        if (p.kind == Primitive::Kind::Text && p.from.y() >= 140 && p.from.y() <= 190)
            order << p.text;
    }
    // Three labels, then three values: a wide value that reaches left of its cell is drawn after
    // the labels it meets.
    EXPECT_EQ(order, (QStringList {"Phase Noise(deg):", "Demod-SQE:", "SubCh1 EVM: ", "3.0", sqe, "2.0"}));
    const Primitive* wide = text(panel, sqe);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->font, text(panel, QStringLiteral("Demod-SQE:"))->font) << "not shrunk";
    EXPECT_GT(panel.textWidth(wide->text, wide->font), 150);
}

} // namespace
