/*
 * Checks the upload records of the VNA, E1/T1, power meter and channel scanner, built from a
 * filled struct, a saved text file or a raw download. Each test sets a few telling values, builds
 * the record and reads bytes back at 1-based positions. Header values sit 13 bytes earlier than in
 * the download, so the point count moves from 55 to 42. Measured values are stored as scaled whole
 * numbers.
 */
#include "AnalyserRecordBytes.h"
#include "UploadFixture.h"

namespace {

using namespace DecodeMod;

class UploadKinds : public UploadTest
{
protected:
    // The length given here is the download's; the builders write their own, so 4460 comes out as
    // 4450.
    static sondrel::PlotRecordHeader header(quint8 kind, qint16 length, qint16 points)
    {
        sondrel::PlotRecordHeader h;
        h.Kind = kind;
        h.RecordLength = length;
        h.DataPoints = points;
        h.Date = QStringLiteral("12/15/2026");
        h.Time = QStringLiteral("16:45:00");
        h.RefName = QStringLiteral("Site 4");
        return h;
    }
};

TEST_F(UploadKinds, VnaRecordIsTenShorterThanTheDownloadAndEndsWithItsLastPoint)
{
    sondrel::VnaRecord r;
    r.StartFrequency = 900.5f;
    r.GPSLatitude = -1;
    // Index 516 is the last of 517 points: 314 + 516 * 8 is 4442, so its pair fills the final
    // eight bytes. Y is stored times 10000, 15000 or 3A98, and X times 10, 25 or 19.
    r.Y[516] = 1.5f;
    r.X[516] = 2.5f;
    const QByteArray record = UpLoadVNAFromRecord(header(0, 4460, 517), r);
    ASSERT_EQ(record.size(), 4450);
    EXPECT_EQ(bytesAt(record, 1, 2), hex("1162"));
    EXPECT_EQ(bytesAt(record, 44, 4), hex("35AC8A20"));
    EXPECT_EQ(bytesAt(record, 189, 4), hex("FFFFFFFF"));
    EXPECT_EQ(bytesAt(record, 199, 116), QByteArray(116, ' '));
    EXPECT_EQ(bytesAt(record, 4443, 8), hex("00003A98 00000019"));

    EXPECT_EQ(UpLoadVNAFromRecord(header(0, 1364, 130), r).size(), 1354);
    // A count of 602 or of zero is refused even though the struct itself is filled.
    EXPECT_THROW(UpLoadVNAFromRecord(header(0, 4460, 602), r), UploadFailure);
    EXPECT_THROW(UpLoadVNAFromRecord(header(0, 206, 0), r), UploadFailure);
}

TEST_F(UploadKinds, VnaTextFileCarriesItsPointLinesAsThePairsOfTheOtherRoads)
{
    // Kind 1 shows a point as VSWR: a reflection of 0.5 is 3.
    RecordBytes vna = analyserrecords::vnaRecord(1, 3);
    // The second point, as the download's pairs start at 325 and take 8 bytes. 5000 is the
    // reflection 0.5, whose VSWR is 1.5 / 0.5 = 3, stored as 30000 (7530) at 323.
    vna.u32(57, 900500000).s32(325 + 8, 5000).s32(329 + 8, 25);
    const QByteArray record = UpLoadVNAFromText(textFile(vna.bytes(), "cable.vna"));
    ASSERT_EQ(record.size(), 338);
    EXPECT_EQ(bytesAt(record, 1, 3), hex("0152 01"));
    // The name as the file writes it, without the record's zero fill, padded as a text field.
    EXPECT_EQ(bytesAt(record, 26, 16), QByteArray("Band") + QByteArray(12, ' '));
    EXPECT_EQ(bytesAt(record, 44, 4), hex("35AC8A20"));
    EXPECT_EQ(bytesAt(record, 323, 8), hex("00007530 00000019"));
}

TEST_F(UploadKinds, VnaRawFileCopiesItsPartsIntoTheFixedRecord)
{
    RecordBytes vna = analyserrecords::vnaRecord(16, 2);
    vna.u32(17, 0x01020304).s32(325, 7).s32(333, 9);
    // The start of the record moves down 13 bytes, 17 to 4, but the points only ten, 325 to 315.
    // Two points still give the full 4450 bytes, blank from 331 on.
    const QByteArray record = UpLoadVNAFromRaw(writeFile("dtf.RAW", vna.bytes()));
    ASSERT_EQ(record.size(), 4450);
    EXPECT_EQ(bytesAt(record, 1, 7), hex("1162 10 01020304"));
    EXPECT_EQ(bytesAt(record, 315, 12), hex("00000007 00000000 00000009"));
    EXPECT_EQ(bytesAt(record, 331, 4), QByteArray(4, ' '));
    EXPECT_THROW(UpLoadVNAFromRaw(writeFile("bad.RAW", vna.u16(55, 4096).bytes())), UploadFailure);
}

TEST_F(UploadKinds, E1T1VppFollowsItsScalingAndTheTextModeGivesTheKind)
{
    sondrel::E1T1_Record r;
    r.VppValue = 1.5f;
    r.VppScaling = 1;
    r.DS0ReceiveLevel = -20;
    r.DS0SendLevel = -10;
    r.ReceiveFrequency = 1.544f;
    r.MeasurementStartTime = QStringLiteral("08:00");
    QByteArray record = UpLoadE1T1FromRecord(header(112, 750, 1), r);
    ASSERT_EQ(record.size(), 737);
    EXPECT_EQ(bytesAt(record, 643, 2), hex("016D"));
    EXPECT_EQ(bytesAt(record, 645, 4), hex("00178F40"));
    EXPECT_EQ(bytesAt(record, 663, 2), hex("0014"));
    EXPECT_EQ(bytesAt(record, 667, 2), hex("00C9"));
    EXPECT_EQ(bytesAt(record, 105, 8), QByteArray("08:00") + QByteArray(3, '\0'));
    EXPECT_EQ(bytesAt(record, 674, 64), QByteArray(64, '\0'));
    // The same 1.5 was 365 (16D) with scaling 1; with scaling 0 it is ten times the value, 15.
    r.VppScaling = 0;
    record = UpLoadE1T1FromRecord(header(112, 750, 1), r);
    EXPECT_EQ(bytesAt(record, 643, 2), hex("000F"));

    RecordBytes t1(750);
    t1.text(12, "3.20").u8(16, 96).text(39, "C:\\t1\\line7.ET1").u16(55, 1).s32(114, 0xABCDEF);
    const QString file = textFile(t1.bytes(), "line7.et1");
    record = UpLoadE1T1FromText(file);
    EXPECT_EQ(bytesAt(record, 1, 3), hex("02E1 60"));
    EXPECT_EQ(bytesAt(record, 26, 16), QByteArray("line7") + QByteArray(11, '\0'));
    EXPECT_EQ(bytesAt(record, 101, 4), hex("00ABCDEF"));

    // Renaming a single data key must fail the build, not leave a gap in the record.
    const QString broken
        = textFile(t1.bytes(), "broken.et1", {{QStringLiteral("Data(7):"), QStringLiteral("Data(x):")}});
    EXPECT_THROW(UpLoadE1T1FromText(broken), UploadFailure);
}

TEST_F(UploadKinds, PowerMeterRecordIs141BytesWithTheReadingAtItsEnd)
{
    sondrel::PM_Record r;
    r.Reading = -0.5f;
    r.PowerOffsetStatus = QStringLiteral("ON");
    // The size does not follow the point count: 1 and 500 both give 141 bytes.
    for (qint16 points : {1, 500}) {
        const QByteArray record = UpLoadPMFromRecord(header(64, 154, points), r);
        ASSERT_EQ(record.size(), 141);
        EXPECT_EQ(bytesAt(record, 62, 1), hex("01"));
        EXPECT_EQ(bytesAt(record, 83, 10), QByteArray(10, ' '));
        EXPECT_EQ(bytesAt(record, 138, 4), hex("FFFFFE0C"));
    }
    // Times 1000 this is exactly -12345, although a float cannot hold -12.345 itself.
    r.Reading = -12.345f;
    EXPECT_EQ(bytesAt(UpLoadPMFromRecord(header(64, 154, 1), r), 138, 4), hex("FFFFCFC7"));
}

TEST_F(UploadKinds, PowerMeterTextWithoutAChannelGivesMinusOne)
{
    RecordBytes meter(154);
    // Channel FFFF at byte 94 has to survive the text file and return as FFFF at 81.
    meter.text(12, "3.20")
        .u8(16, 64)
        .text(39, "C:\\pm\\reading.PM")
        .u16(55, 1)
        .s32(151, -500)
        .u16(94, 0xFFFF);
    const QByteArray record = UpLoadPMFromText(textFile(meter.bytes(), "reading.pm"));
    ASSERT_EQ(record.size(), 141);
    EXPECT_EQ(bytesAt(record, 1, 3), hex("008D 40"));
    EXPECT_EQ(bytesAt(record, 26, 16), QByteArray("reading") + QByteArray(9, '\0'));
    EXPECT_EQ(bytesAt(record, 81, 2), hex("FFFF"));
    EXPECT_EQ(bytesAt(record, 138, 4), hex("FFFFFE0C"));
}

TEST_F(UploadKinds, ChannelScannerCutsItsChannelsDownAndRoundsItsReference)
{
    sondrel::CS_Record r;
    r.RefLevel = -20;
    // Rounds to the even neighbour, 2, in its single byte at 67.
    r.ExternalRefFreq = 2.5f;
    // Channels round down and not toward zero: 19.7 gives 19 (13) and -3.5 gives -4 (FFFC).
    r.Channels[0] = 19.7f;
    r.Channels[1] = -3.5f;
    r.Levels[0] = -85.5f;
    // Twenty channels of six bytes from 138 end at byte 257, so a twenty-first has no place.
    r.Channels[20] = 99;
    const QByteArray record = UpLoadCSFromRecord(header(57, 270, 20), r);
    ASSERT_EQ(record.size(), 257);
    EXPECT_EQ(bytesAt(record, 1, 3), hex("0101 39"));
    EXPECT_EQ(bytesAt(record, 44, 4), hex("0003D090"));
    EXPECT_EQ(bytesAt(record, 67, 1), hex("02"));
    EXPECT_EQ(bytesAt(record, 86, 52), QByteArray(52, ' '));
    EXPECT_EQ(bytesAt(record, 138, 6), hex("0013 0002D0B4"));
    EXPECT_EQ(bytesAt(record, 144, 2), hex("FFFC"));
    // One more than a byte can count, so the build must refuse it.
    r.ChannelsDisplayed = 256;
    EXPECT_THROW(UpLoadCSFromRecord(header(57, 270, 20), r), UploadFailure);
}

} // namespace
