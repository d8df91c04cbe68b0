/*
 * Shows a GPS tester record whose time fields are filled with zero bytes and checks that they
 * decode to empty strings and that no NUL character reaches the panel or the parameter list.
 */
#include "CellularFixtures.h"
#include "ScreenPrimitives.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;

// A GPS tester that sent its fix, lost-fix and UTC times as zero fill, as one without a fix does.
class FixedFieldNuls : public CellularScreenTest
{
protected:
    static QByteArray zeroFilledTimes()
    {
        const std::array<cellularfixtures::GpsEvent, 1> event {{{0, 1}}};
        QByteArray record = cellularfixtures::gpsTesterRecord(event);
        // Bytes 86 to 115 are replaced by as many zeros, so the record keeps its length and the
        // fields after them keep their offsets.
        record.replace(86, 30, QByteArray(30, '\0'));
        return record;
    }
};

TEST_F(FixedFieldNuls, TheGpsTesterPanelDrawsNoNul)
{
    showParams(true);
    ASSERT_TRUE(core_.DisplayTraceB(zeroFilledTimes()));
    const sondrel::GPST_Record& record = state().GPST_Record;
    EXPECT_EQ(record.GPSFixTime, QString());
    EXPECT_EQ(record.LostGPSTime, QString());
    EXPECT_EQ(record.UTCTime, QString());
    const std::vector<Primitive> texts = ofKind(boxes().ParamBox, Primitive::Kind::Text);
    // Without this check an empty panel would let the loop below pass without testing a single
    // text.
    ASSERT_FALSE(texts.empty());
    for (const Primitive& text : texts)
        EXPECT_FALSE(text.text.contains(QChar(0))) << text.text.toStdString();
    for (const QString& line : state().lstParameters)
        EXPECT_FALSE(line.contains(QChar(0))) << line.toStdString();
}

} // namespace
