/*
 * Decodes records of kind 147 and follows their fields and four curves through the text lines and
 * the .IDEN file back into the record. testerRecord supplies a filled record, and single tests
 * overwrite a few offsets to reach an edge case. Before a load, another trace is shown, so that
 * values read from the file differ from those already in the core.
 */
#include "IdenRecordFile.h"
#include "KindFileFixture.h"

namespace {

class IdenRecord : public KindFileFixture
{
protected:
    static RecordBytes testerRecord()
    {
        // The curves lie end to end from 231, 1033, 1835 and 2795, followed by the status byte at
        // 3597 and the channel word at 3598. Values read past a curve's end therefore come from
        // its neighbour.
        RecordBytes record = kindRecord(3599, 147);
        record.u32(63, 851000000)
            .u32(67, 50000)
            .u32(71, 230000)
            .u32(75, 10000)
            .u16(79, 12)
            .text(81, "iDEN 800")
            .text(115, "12:01:00Z")
            .s32(127, -150)
            .u32(131, 95)
            .s32(135, -123)
            .s32(155, -605)
            .s32(167, 999)
            .s32(179, 77)
            .u16(195, 98)
            .s32(223, 40)
            .u8(3597, 0x0A)
            .u16(3598, 0xFFFF);
        for (int i = 0; i < 401; ++i) {
            // Each curve has its own slope, so a value shows which curve and index it came from:
            // the second curve holds -49 at index 7, read as -4.9.
            record.u16(231 + 2 * i, quint32(qint16(-i * 3)))
                .u16(1033 + 2 * i, quint32(qint16(-i * 7)))
                .u16(2795 + 2 * i, quint32(qint16(i - 900)));
        }
        for (int i = 0; i < 480; ++i)
            record.u16(1835 + 2 * i, quint32(qint16(i * 50 - 12000)));
        return record;
    }

    const sondrel::iDEN_Record& tester() const { return core_.state().iDEN_Record; }
};

// Three raw bytes from offset 57 and the two values they must decode to; the two fields overlap on
// byte 58.
struct ViewCase
{
    quint32 b57;
    quint32 b58;
    quint32 b59;
    qint16 view;
    float reference;
};

class IdenRecordView : public IdenRecord, public testing::WithParamInterface<ViewCase>
{
};

TEST_P(IdenRecordView, TheViewWordIsFoldedAndTheReferenceTakesTheNextByte)
{
    const ViewCase& c = GetParam();
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().u8(57, c.b57).u8(58, c.b58).u8(59, c.b59).bytes()));
    EXPECT_EQ(tester().ViewMode, c.view);
    EXPECT_EQ(tester().ExternalReferenceFrequency, c.reference);
}

// The reference equals bytes 58 and 59, high byte first, minus 255: bytes 1 and 0 make 256 and
// give 1, bytes 2 and 0 make 512 and give 257, and two zeros give -255. For the view, the word at
// 57 turns 1 into 0, 256 into 1 and 513 into 2.
INSTANTIATE_TEST_SUITE_P(Bytes, IdenRecordView,
    testing::Values(ViewCase {0, 1, 0, 0, 1.0f}, ViewCase {1, 0, 0, 1, -255.0f},
        ViewCase {3, 0, 0, 3, -255.0f}, ViewCase {0, 2, 0, 2, 257.0f}, ViewCase {2, 1, 0, 2, 1.0f}));

TEST_F(IdenRecord, FieldsAndCurvesOfTheRecord)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().bytes()));
    EXPECT_EQ(core_.state().Trace_Mode, 147);
    EXPECT_EQ(tester().ReferenceLevel, -40.0f);
    EXPECT_EQ(tester().ACPRFrequencySpan, 50);
    EXPECT_EQ(tester().CenterFrequency, 851.0f);
    EXPECT_EQ(tester().DemodStatus, 10);
    EXPECT_EQ(tester().Channel, -1.0f);
    EXPECT_EQ(tester().SubchannelSlotChannelPower[0], -12.3f);
    EXPECT_EQ(tester().AdjacentChannelPowerRatio[0], -60.5f);
    // Ratios are four bytes apart from 155, so index 3 falls on offset 167, where the record holds
    // 999. Index 6 falls on 179, where 77 reads as 7.7.
    EXPECT_EQ(tester().AdjacentChannelPowerRatio[3], 0.0f) << "never read";
    EXPECT_EQ(tester().AdjacentChannelPowerRatio[6], 7.7f);
    EXPECT_EQ(tester().SpectrumPower[400], -280.0f);
    // Three of the curves are read with 402 values though only 401 were written, so index 401
    // lands on 231 + 802 = 1033.
    EXPECT_EQ(tester().ACPRSpectrumPower[401], tester().SpectrumPower[0]) << "the next block's first value";
    // Constellation values aren't divided by ten like the other curves: 479 * 50 - 12000 = 11950.
    EXPECT_EQ(tester().DemodConstellation[479], 11950.0f);
    EXPECT_EQ(tester().PowerVsTime[0], -90.0f);
    EXPECT_EQ(tester().PowerVsTime[401], float(qint16(0x0AFF)) / 10.0f)
        << "the status byte and the channel's first";
}

TEST_F(IdenRecord, OverflowsLeaveResetValues)
{
    // Each result leaves the signed 16-bit range: -32768 - 255 for the reference, 40000 for the
    // phase noise and 40000000 / 1000 = 40000 for the span.
    ASSERT_TRUE(
        core_.DisplayTraceB(testerRecord().u16(58, 0x8000).s32(191, 40000).u32(67, 40000000).bytes()));
    EXPECT_EQ(tester().ExternalReferenceFrequency, 0.0f);
    EXPECT_EQ(tester().PhaseNoise, 0);
    EXPECT_EQ(tester().ACPRFrequencySpan, 0);
}

TEST_F(IdenRecord, PointsComeBackWholeFromTheFile)
{
    // The lowest 16-bit value is the longest to print, so it tests that neither the whole nor the
    // divided form loses digits in the file.
    ASSERT_TRUE(core_.DisplayTraceB(
        testerRecord().u16(1835, 0x8000).u16(1033 + 14, quint32(qint16(-32768))).bytes()));
    EXPECT_EQ(tester().DemodConstellation[0], -32768.0f);
    EXPECT_EQ(tester().SpectrumPower[7], -3276.8f);
    const sondrel::iDEN_Record decoded = tester();
    const QStringList lines = core_.state().lstParameters;
    // The points are 402 + 402 + 480 + 402 = 1686 lines after 8 header and 42 field lines,
    // numbered from 000 within each curve.
    ASSERT_EQ(lines.size(), 8 + 42 + 1686);
    EXPECT_EQ(lines[8 + 42], u"ACPRSpectrumPower000:0\t");
    EXPECT_TRUE(lines.last().startsWith(u"PointsofPowervsTime401:"));
    EXPECT_TRUE(lines[8 + 42 + 402 + 402 + 479].startsWith(u"PointsofDemodConstellation479:"));
    EXPECT_EQ(lines[8 + 42 + 402 + 7], u"PointsofSpectrumPower007:-3276.8\t");

    const QString file = save(QStringLiteral("iden"));
    EXPECT_TRUE(file.endsWith(u".IDEN"));
    ASSERT_TRUE(core_.DisplayTraceB(kindRecord(3599, 147).u16(195, 5).bytes()));
    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().lstParameters, lines);
    EXPECT_EQ(tester().DemodConstellation[0], -32768.0f);
    EXPECT_EQ(tester().SpectrumPower[7], -3276.8f);
    EXPECT_EQ(tester().PowerVsTime, decoded.PowerVsTime);
    EXPECT_EQ(tester().Rho, 98);
    EXPECT_EQ(tester().SignalStandardName, decoded.SignalStandardName);
}

TEST_F(IdenRecord, MissingLinesGiveResetValues)
{
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().bytes()));
    QString content = fileText(save(QStringLiteral("iden")));
    content.remove(QStringLiteral("Rho:\t98\r\n"));
    // Spaces around a number are accepted, while a word in its place gives 0. Point 9 is left
    // alone to show that a bad line doesn't disturb the next one.
    content.replace(
        QStringLiteral("PointsofSpectrumPower007:-4.9"), QStringLiteral("PointsofSpectrumPower007: -12.5 "));
    content.replace(
        QStringLiteral("PointsofSpectrumPower008:-5.6"), QStringLiteral("PointsofSpectrumPower008:low"));
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord().u16(195, 5).bytes()));
    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.IDEN"), content));
    EXPECT_EQ(tester().Rho, 0) << "not the earlier trace's";
    EXPECT_EQ(tester().SpectrumPower[7], -12.5f);
    EXPECT_EQ(tester().SpectrumPower[8], 0.0f);
    EXPECT_EQ(tester().SpectrumPower[9], -6.3f);
}

} // namespace
