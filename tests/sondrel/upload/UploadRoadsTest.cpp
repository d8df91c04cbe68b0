/*
 * Compares the roads to an upload record: from the trace a control shows, from its saved text and
 * from a raw file. The text at byte 12, 3.14 or 3.20, goes with the older or newer layout. Older
 * raw files are copied with their parts 13 bytes earlier, while newer ones must match the record
 * of the same trace when shown. The last tests cover the copy of the record left as Up.dmp in the
 * current folder.
 */
#include "RecordFixtures.h"
#include "UploadFixture.h"

#include <QDir>

namespace {

using namespace DecodeMod;

class UploadRoads : public UploadTest
{
};

TEST_F(UploadRoads, EachControlBuildsTheLayoutOfItsOwnTrace)
{
    // A second control alive beside core_, so that a layout kept outside the controls would show
    // up.
    sondrel::PlotCore older;
    // Layout A holds the multipath power at 223, here 0 dBm (L = 60000); layout B the first
    // pilot's delay, here 0.
    ASSERT_TRUE(older.DisplayTraceB(
        RecordBytes(CdmaRecordSize).text(12, "3.14").u8(16, 144).u32(236, 60000).bytes()));
    ASSERT_TRUE(
        core_.DisplayTraceB(RecordBytes(CdmaRecordSize).text(12, "3.20").u8(16, 144).u32(236, 3000).bytes()));
    // The builds alternate, and the second round shows that building for one control does not
    // switch the layout of the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(bytesAt(older.GetUpLoadTraceB(QString()).bytes, 223, 4), hex("0000EA60"));
        EXPECT_EQ(bytesAt(core_.GetUpLoadTraceB(QString()).bytes, 223, 4), hex("00000BB8"));
    }
}

TEST_F(UploadRoads, TextLatitudeIsReadExactly)
{
    // A 32-bit float would turn 40123457 into 40123456, since floats of this size are 4 apart.
    const QString file = textFile(cellularRecord(145, "3.14", GsmRecordSize), "gps.gsm",
        {{QStringLiteral("GPS Latitude:\t0"), QStringLiteral("GPS Latitude:\t40123457")}});
    EXPECT_EQ(bytesAt(UpLoadGSMFromText(file), 64, 4), hex("02643C41"));
}

TEST_F(UploadRoads, NewerRawFilesGiveTheRecordOfTheSameTraceShown)
{
    const QByteArray records[]
        = {cellularRecord(144, "3.20", CdmaRecordSize), cellularRecord(146, "3.20", EvdoV320RecordSize)};
    for (const QByteArray& raw : records) {
        const QString file = writeFile("newer.RAW", raw);
        ASSERT_TRUE(core_.DisplayTraceB(raw));
        const sondrel::UploadRecord shown = core_.GetUpLoadTraceB(QString());
        const sondrel::UploadRecord fromFile = core_.GetUpLoadTraceB(file);
        ASSERT_FALSE(shown.bytes.isEmpty()) << shown.failure.toStdString();
        EXPECT_EQ(fromFile.bytes, shown.bytes);
    }
}

TEST_F(UploadRoads, OlderRawFilesAreCopiedThirteenBytesOn)
{
    RecordBytes cdma(CdmaRecordSize);
    // The values sit where the shift can be traced: 17 goes to 4, 166 to 153 and the last two
    // bytes, 1838, to 1825.
    cdma.text(12, "3.14").u8(16, 144).u32(17, 0x01020304).u32(166, 0xAABBCCDD).u16(1838, 0x1234);
    QByteArray record = UpLoadCDMAFromRaw(writeFile("cdma.RAW", cdma.bytes()));
    ASSERT_EQ(record.size(), 1826);
    EXPECT_EQ(bytesAt(record, 1, 7), hex("0722 90 01020304"));
    EXPECT_EQ(bytesAt(record, 81, 60), QByteArray(60, ' '));
    EXPECT_EQ(bytesAt(record, 153, 4), hex("AABBCCDD"));
    EXPECT_EQ(bytesAt(record, 227, 64), QByteArray(64, ' '));
    EXPECT_EQ(bytesAt(record, 1825, 2), hex("1234"));

    RecordBytes evdo(EvdoRecordSize);
    evdo.text(12, "3.14").u8(16, 146).u8(118, 0x25).u8(301, 7).u8(400, 9);
    record = UpLoadEvDOFromRaw(writeFile("evdo.RAW", evdo.bytes()));
    ASSERT_EQ(record.size(), 3139);
    EXPECT_EQ(bytesAt(record, 105, 1), hex("25"));
    EXPECT_EQ(bytesAt(record, 106, 35), QByteArray(35, ' '));
    EXPECT_EQ(bytesAt(record, 288, 1), hex("07"));
    EXPECT_EQ(bytesAt(record, 387, 1), hex("09"));

    RecordBytes gsm(GsmRecordSize);
    gsm.text(12, "3.14").u8(16, 145).text(39, "A\0B").text(90, "GSM 900").u16(2561, 0x88B8);
    // This record keeps its 2562 bytes, so after the shift the last 13 are blank. The text at 90
    // would land at 77, but that field is left blank too.
    record = UpLoadGSMFromRaw(writeFile("gsm.RAW", gsm.bytes()));
    ASSERT_EQ(record.size(), 2562);
    EXPECT_EQ(bytesAt(record, 77, 25), QByteArray(25, ' '));
    EXPECT_EQ(bytesAt(record, 2548, 2), hex("88B8"));
    EXPECT_EQ(bytesAt(record, 2550, 13), QByteArray(13, ' '));
}

class UploadRoadsDump : public UploadRoads
{
protected:
    void SetUp() override
    {
        // The current folder belongs to the whole process, so it is kept here and put back in
        // TearDown for the tests that follow.
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        raw_ = writeFile("band.RAW",
            RecordBytes(2035).text(12, "3.20").u8(16, 48).u16(55, 401).u32(57, 800000000).bytes());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QString previous_;
    QString raw_;
};

TEST_F(UploadRoadsDump, DumpIsExactlyTheRecordWhereALongerFileStood)
{
    // The old file is longer than the 2004 bytes of the record, so a dump written over it without
    // truncation would keep a tail of x.
    writeFile("Up.dmp", QByteArray(3000, 'x'));
    const QByteArray record = UpLoadSPAFromRaw(raw_);
    ASSERT_EQ(record.size(), 2004);
    EXPECT_EQ(bytesAt(record, 44, 4), hex("2FAF0800"));
    QFile dump(path("Up.dmp"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_EQ(dump.readAll(), record);
}

TEST_F(UploadRoadsDump, FolderThatTakesNoDumpStillGivesTheRecord)
{
    // A folder in the way of the file stands for a current folder that cannot take it.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Up.dmp")));
    // The dump is a side product: failing to write it must not cost the caller the record.
    EXPECT_EQ(UpLoadSPAFromRaw(raw_).size(), 2004);
}

} // namespace
