/*
 * Compares the RSSI upload record, byte by byte, with sequences written out through Golden. The
 * fixture holds one good trace with its levels and GPS offsets; a test changes some fields, and
 * build sets the point count and encodes the record. Byte positions given to at count from 1 and
 * include both ends, so the points start at byte 195, after 194 bytes of header.
 */
#include "UploadGolden.h"

#include <RssiUploadRecord.h>
#include <SaTraceLayout.h>
#include <gtest/gtest.h>

namespace {

class RssiUploadRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Upload_Layout is a global, so it is set afresh and no test depends on what another left
        // in it.
        KorvCapture::Set_SA_Layout(10, Upload_Layout, {});
        latitude.clear();
        longitude.clear();
        trace.InstrumentFamily = 22;
        trace.MeasMode = 59;
        trace.StampDate = "12/31/2006";
        trace.StampTime = "23:59:58";
        trace.CenterFrequency = 881.52;
        trace.ScaleMax = -35;
        trace.ScaleMin = -135;
        trace.RBW = 0.03;
        trace.VBW = 0.01;
        trace.GpsLatitudeDeg = 12.3;
        trace.GpsLongitudeDeg = -33.5;
        trace.RssiLinkType = 2.0;
        levels.fill(-80);
    }

    // Gives no value when a field cannot be encoded. The levels array has room for 550 points, but
    // the record takes at most 401, so the refusal of 402 comes from the record's own limit.
    std::optional<QByteArray> build(qint16 points)
    {
        trace.NumPoints = points;
        return KorvCapture::RSSI_Upload_Record(trace, QStringLiteral("Drive"), levels, latitude, longitude);
    }

    TraceHeader trace;
    std::array<double, 550> levels {};
    GpsOffsetArray latitude;
    GpsOffsetArray longitude;
};

TEST_F(RssiUploadRecordTest, FieldsGoBackWhereTheInstrumentSentThem)
{
    trace.ExtRefFreq = 10;
    trace.SignalStdIndex = 12;
    trace.RssiChannel = 384;
    trace.RssiMin = 160000;
    trace.RssiMax = 250000;
    trace.RssiDuration = 15;
    trace.GpsAltitude = 250;
    trace.GpsLatitudeRaw = -1;
    trace.GpsAltitudeRaw = 250;
    trace.TraceMath = 1;
    trace.DitherStatus = 1;
    latitude.at(0, 0) = 513;
    longitude.at(0, 0) = 7;
    const auto record = build(2);
    ASSERT_TRUE(record);
    // Levels go out as thousandths of a dB above -270, which keeps them positive: the scale top of
    // -35 becomes 235000 and a point of -80 becomes 190000. Frequencies go from MHz to Hz, 881.52
    // to 881520000, and degrees to millionths, 12.3 to 12300000.
    const QByteArray expected = Golden()
                                    .u16(3402)
                                    .u8(59)
                                    .zeros(4)
                                    .text("12/31/2006", 10)
                                    .text("23:59:58", 8)
                                    .text("Drive", 16, '\0')
                                    .u16(2)
                                    .u32(881520000)
                                    .u32(235000)
                                    .u32(10000)
                                    .u32(30000)
                                    .u32(10000)
                                    .u8(1)
                                    .u32(270000)
                                    .u8(10)
                                    .u16(12)
                                    .u16(384)
                                    .u32(160000)
                                    .u32(250000)
                                    .u32(15)
                                    .u32(0)
                                    .s32(12300000)
                                    .s32(-33500000)
                                    .u16(250)
                                    .u8(2)
                                    .s32(-1)
                                    .s32(0)
                                    .u16(250)
                                    .blanks(84)
                                    .u32(190000)
                                    .u16(513)
                                    .u16(7)
                                    .u32(190000)
                                    .u16(0)
                                    .u16(0);
    EXPECT_EQ(record->toHex(' '), expected.toHex(' '));
    // Plain hex, written without Golden's number encoding, pins the byte order: 235000 is 000395F8
    // with the high byte first.
    EXPECT_EQ(at(*record, 48, 51), QByteArray::fromHex("000395F8"));
    EXPECT_EQ(at(*record, 90, 93), QByteArray::fromHex("00BBAEE0"));
}

TEST_F(RssiUploadRecordTest, LengthWordStaysWhateverThePointCount)
{
    for (const qint16 points : {401, 10, 0}) {
        const auto record = build(points);
        ASSERT_TRUE(record) << points;
        EXPECT_EQ(record->size(), 194 + 8 * points);
        // 0D4A is 3402, the size with 401 points (194 + 8 * 401). Ten points make a record of 274
        // bytes, yet its length word still says 3402.
        EXPECT_EQ(at(*record, 1, 2), QByteArray::fromHex("0D4A")) << points;
    }
    EXPECT_EQ(build(401)->size(), 3402);
    EXPECT_EQ(build(10)->size(), 274);
}

TEST_F(RssiUploadRecordTest, PointsCarryTheReferenceOffset)
{
    trace.RefLevelOffset = 10;
    levels[0] = -50;
    const auto record = build(1);
    ASSERT_TRUE(record);
    // The offset is added to the level before encoding: -50 + 10 is -40, sent as 230000. The
    // offset itself goes out in the same form, 10 as 280000.
    EXPECT_EQ(at(*record, 195, 198), Golden().u32(230000).bytes());
    EXPECT_EQ(at(*record, 65, 68), Golden().u32(280000).bytes());
}

TEST_F(RssiUploadRecordTest, WhatCannotBeEncodedStopsTheRecord)
{
    EXPECT_FALSE(build(402));
    // This field has one byte in the record, so 256 is the first value that does not fit.
    trace.ExtRefFreq = 256;
    EXPECT_FALSE(build(1));
    // Put back in range, so that the next refusal can come only from the link type.
    trace.ExtRefFreq = 0;
    trace.RssiLinkType = -1;
    EXPECT_FALSE(build(1));
}

TEST_F(RssiUploadRecordTest, TwoByteFieldsOutOfRangeGoOutAsZeros)
{
    trace.RssiChannel = 65536;
    trace.RssiMin = -5;
    const auto record = build(1);
    ASSERT_TRUE(record);
    // Bytes 72 and 73 are the channel, 74 to 77 the lowest RSSI. Unlike the external reference
    // above, values out of range here become zeros and the record is still built.
    EXPECT_EQ(at(*record, 72, 77), Golden().zeros(6).bytes());
}

} // namespace
