/*
 * Follows a 697-byte line tester record through decoding, the histogram slot, the saved .ET1 file
 * and the loading of that file, both as written and edited. testerRecord() gives the common
 * contents, and a test writes over single positions before showing the record, so an expected
 * value comes from there unless the test sets its own. The tests read the fields through tester(),
 * which refers to the control's current state.
 */
#include "E1T1RecordFile.h"
#include "E1T1Vocabulary.h"
#include "KindFileFixture.h"

#include <QRegularExpression>

namespace {

class E1T1Records : public KindFileFixture
{
protected:
    // Kind 112 is the E1 tester and 96 the T1 tester; both are built here with the same layout.
    static RecordBytes testerRecord(quint8 kind = 112)
    {
        RecordBytes record = kindRecord(697, kind);
        record.u8(57, 1)
            .u8(58, 9)
            .u8(63, 2)
            .u8(64, 1)
            .u16(70, 0xFFFE)
            .s32(82, 12)
            .s32(86, 34)
            .s32(106, 2000000000)
            .s32(110, -5)
            .text(118, "08:00:0")
            .text(126, "09:00:00 AM")
            .text(138, " 01:00:00")
            .text(148, "1.0E-07")
            .u32(658, 2048000000)
            .s32(662, 4012345)
            .u16(676, 0x32)
            .u16(680, 0xC9)
            .u16(688, 7)
            .s32(690, 3)
            .s32(694, 4);
        // Each histogram entry is a flags byte and a signed count. The last one starts at 156 +
        // 495 = 651 and ends at 655, right before the Vpp word at 656. The first count is -7, so a
        // reader that drops the sign is noticed.
        for (int i = 0; i < 100; ++i)
            record.u8(156 + 5 * i, quint32(i % 32)).s32(157 + 5 * i, i * 1000 - 7);
        return record;
    }

    const sondrel::E1T1_Record& tester() const { return core_.state().E1T1_Record; }
};

struct VppCase
{
    // Byte 684 of the record. Zero takes the word in tenths, 250 giving 25.0; 1 and 255 give the
    // same other result, so the flag is not compared with 1 alone.
    quint32 scaling;
    float value;
};

class E1T1RecordsVpp : public E1T1Records, public testing::WithParamInterface<VppCase>
{
};

TEST_P(E1T1RecordsVpp, TheVppWordIsScaledByItsFlag)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().u16(656, 0x00FA).u8(684, GetParam().scaling).bytes()));
    EXPECT_EQ(tester().VppValue, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Scalings, E1T1RecordsVpp,
    testing::Values(VppCase {0, 25.0f}, VppCase {1, -10.0f}, VppCase {255, -10.0f}));

TEST_F(E1T1Records, TheRecordFillsItsFieldsAndTheHistogramSlot)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().bytes()));
    EXPECT_EQ(core_.state().Trace_Mode, 112);
    EXPECT_EQ(tester().DS0ReceiveLevel, -20.0f);
    EXPECT_EQ(tester().DS0SendLevel, 20.0f);
    EXPECT_EQ(tester().FramingMode, u"Unknown(09h)");
    EXPECT_EQ(tester().InsertBitError, -2);
    // The record holds millionths of the shown unit: 2048000000 / 1000000 = 2048.
    EXPECT_EQ(tester().ReceiveFrequency, 2048.0f);
    // The seven characters written are padded to the field's width of eight.
    EXPECT_EQ(tester().MeasurementStartTime, u"08:00:0 ");
    EXPECT_EQ(tester().MeasurementStopTime, u"09:00:00 AM");
    EXPECT_EQ(tester().ElapsedTime, u"01:00:00   ") << "NULs dropped, trimmed, padded";
    // Entry 99 holds 99 * 1000 - 7 = 98993, and the flags of entry 33 are 33 % 32 = 1.
    EXPECT_EQ(tester().Histogram[99].Count, 98993);
    EXPECT_EQ(tester().Histogram[33].ErrorFlags, 1);

    const sondrel::TraceSlot& slot = core_.state().Trace_Slots[0];
    ASSERT_EQ(slot.Count, 100) << "whatever DataPoints says";
    // The slot's X counts entries from 1 while the Histogram array counts from 0, so X is index +
    // 1.
    EXPECT_EQ(slot.X[0], 1.0f);
    EXPECT_EQ(slot.Y[0], -7.0f);
    EXPECT_EQ(slot.X[99], 100.0f);
    EXPECT_EQ(slot.Y[99], 98993.0f);
}

TEST_F(E1T1Records, TheT1TesterMeasuresVppAtOneHundredOhms)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord(112).u8(686, 1).bytes()));
    // Held as a copy, because tester() refers to the live state and the next record replaces the
    // text there.
    const QString e1Impedance = tester().VppImpedance;
    EXPECT_EQ(e1Impedance, DecodeMod::VppImpedanceToText(1));
    // The same code 1 as before: for kind 96 the text is fixed and does not follow the code.
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord(96).u8(686, 1).bytes()));
    EXPECT_EQ(tester().VppImpedance, u"100 Ohms");
    EXPECT_NE(e1Impedance, u"100 Ohms");
}

TEST_F(E1T1Records, AlarmsWithoutANameAreNone)
{
    for (quint32 code : {0u, 4u, 255u}) {
        ASSERT_TRUE(core_.DisplayTraceB(testerRecord().u8(81, code).bytes()));
        EXPECT_EQ(tester().RxAlarms, u"None") << code;
    }
}

TEST_F(E1T1Records, ALevelBelowTheSixteenBitRangeKeepsTheResetValue)
{
    // As a signed 16-bit word 0x8000 is -32768, the lowest there is. Both levels stay at 0, and
    // the record is shown all the same.
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().u16(676, 0x8000).u16(680, 0x8000).bytes()));
    EXPECT_EQ(tester().DS0SendLevel, 0.0f);
    EXPECT_EQ(tester().DS0ReceiveLevel, 0.0f);
}

TEST_F(E1T1Records, TheFileHoldsTheHistogramLinesAndReadsBackEveryField)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().u16(656, 123).bytes()));
    const QStringList decoded = core_.state().lstParameters;
    const QString file = save(QStringLiteral("line"));
    EXPECT_TRUE(file.endsWith(u".ET1"));
    const QStringList lines = fileText(file).split(QStringLiteral("\r\n"));
    // Splitting at each line end leaves an empty last element, which is the final 1. With the
    // checksum line at index 0 and the header at 1 to 8, the kind's line n, counted from 1, is at
    // index 8 + n.
    ASSERT_EQ(lines.size(), 1 + 8 + 153 + 1)
        << "the checksum line, the header, the kind's lines, the last line end";
    EXPECT_TRUE(lines[8 + 39].startsWith(u"Data(1):\t0\t-7")) << lines[8 + 39].toStdString();
    EXPECT_EQ(lines[8 + 138], u"Data(100):\t3\t98993");
    EXPECT_EQ(lines[8 + 25], u"Severely Error Seconds:\t3");
    EXPECT_EQ(lines[8 + 7], QStringLiteral("Loop Code:\t") + DecodeMod::LoopCodeToText(2));

    // An otherwise blank T1 record comes in between, so that nothing left over from the first
    // record can pass for a loaded value, the kind included.
    ASSERT_TRUE(core_.DisplayTraceB(kindRecord(697, 96).bytes()));
    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().Trace_Mode, 112);
    EXPECT_EQ(core_.state().lstParameters, decoded);
    EXPECT_EQ(tester().LoopCode, 2);
    EXPECT_EQ(tester().LoopType, 1);
    // The word 123 was scaled to 12.3 when the record was decoded; scaling again on load would
    // give 1.23.
    EXPECT_EQ(tester().VppValue, 12.3f) << "loaded as written, not scaled again";
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 100);
    EXPECT_EQ(core_.state().Trace_Slots[0].Y[99], 98993.0f);
}

TEST_F(E1T1Records, MissingAndMalformedLinesGiveResetValues)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().bytes()));
    QString content = fileText(save(QStringLiteral("line")));
    // The five edits cover different failures: a value too many, a value that is no number, two
    // missing lines and a number out of range. A line with the wrong number of values is dropped
    // whole, while a bad value in a well-formed line costs only itself.
    content.replace(QStringLiteral("Data(7):\t6\t5993"), QStringLiteral("Data(7):\t6\t5993\t1"));
    content.replace(QStringLiteral("Data(8):\t7\t6993"), QStringLiteral("Data(8):\tx\t6993"));
    content.remove(QStringLiteral("CRC Error Count:\t34\r\n"));
    content.remove(QStringLiteral("Loop Code:\t") + DecodeMod::LoopCodeToText(2) + QStringLiteral("\r\n"));
    // 3000000000 is above 2147483647, the largest signed 32-bit value.
    content.replace(QStringLiteral("Bit Count:\t2000000000"), QStringLiteral("Bit Count:\t3000000000"));

    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.ET1"), content));
    EXPECT_EQ(tester().Histogram[6].Count, 0) << "a line with three values";
    EXPECT_EQ(tester().Histogram[6].ErrorFlags, 0);
    EXPECT_EQ(tester().Histogram[7].ErrorFlags, 0) << "a value that is no number";
    EXPECT_EQ(tester().Histogram[7].Count, 6993);
    EXPECT_EQ(tester().Histogram[8].Count, 7993);
    EXPECT_EQ(tester().CRCErrorCount, 0);
    EXPECT_EQ(tester().BPVErrorCount, 12);
    EXPECT_EQ(tester().LoopCode, 0);
    EXPECT_EQ(tester().BitCount, 0) << "beyond a Long";
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 100);
    // Two lines were taken out of the file, yet the list has its full length, so it is not simply
    // the file's lines.
    EXPECT_EQ(core_.state().lstParameters.size(), 8 + 153);
}

using TextTracesReadEitherDecimalSignRecords = E1T1Records;

// The content with the key's value written anew.
QString withValue(QString content, const char* key, const char* value)
{
    // The pattern stops before the carriage return, so the line end survives. The key is put into
    // the pattern as it stands and must hold no characters with a meaning in regular expressions.
    return content.replace(QRegularExpression(QLatin1String(key) + QStringLiteral(":\t[^\r]*")),
        QLatin1String(key) + QStringLiteral(":\t") + QLatin1String(value));
}

// A tester's file written where "," is the decimal sign reads its values as one written with ".";
// a value with neither stays refused.
TEST_F(TextTracesReadEitherDecimalSignRecords, TheTestersLevelAndFrequencyReadWithAComma)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().bytes()));
    const QString written = fileText(save(QStringLiteral("line")));
    // "2,048" has to give 2.048: the comma is a decimal sign here and not a thousands separator.
    core_.loadTextFile(writeChecksummed(QStringLiteral("comma.ET1"),
        withValue(withValue(written, "T1E1 Receive Freq", "2,048"), "DS0/E0 Receive Level", "-40,1")));
    EXPECT_EQ(tester().ReceiveFrequency, 2.048f);
    EXPECT_EQ(tester().DS0ReceiveLevel, -40.1f);

    // The control still holds 2.048 from the file before, so the 0 shows that a refused value is
    // reset rather than kept.
    core_.loadTextFile(
        writeChecksummed(QStringLiteral("neither.ET1"), withValue(written, "T1E1 Receive Freq", "2;048")));
    EXPECT_EQ(tester().ReceiveFrequency, 0.0f) << "no number: the reset value";
}

} // namespace
