/*
 * Checks how a control picks and builds an upload record: from a named file by its extension or,
 * for RAW, by the kind stored inside, and from the shown trace when it gets a null name. A result
 * has bytes, or is empty without a failure when there is nothing to upload, or is empty with a
 * reason when the build fails. Tests with a null name set up the control's state first, since the
 * record is built from it.
 */
#include "AnalyserRecordBytes.h"
#include "RecordFixtures.h"
#include "UploadFixture.h"

#include <QDir>

namespace {

class UploadDispatch : public UploadTest
{
};

TEST_F(UploadDispatch, FilesByExtensionAndRawKind)
{
    RecordBytes meter(154);
    meter.text(12, "3.20").u8(16, 64).u16(55, 1);
    const QString pm = textFile(meter.bytes(), "x.pm");
    EXPECT_EQ(core_.GetUpLoadTraceB(pm).bytes.size(), 141);
    QFile::copy(pm, path("x.pmon"));
    EXPECT_TRUE(core_.GetUpLoadTraceB(path("x.pmon")).bytes.isEmpty());
    EXPECT_TRUE(core_.GetUpLoadTraceB(writeFile("scan.RAW", monitorRecord(120, 57))).bytes.isEmpty());
    // Ten bytes end before the kind at byte 16, so there is nothing to choose by.
    EXPECT_TRUE(core_.GetUpLoadTraceB(writeFile("tiny.RAW", "0123456789")).bytes.isEmpty());

    // The folder's dots must not be taken for the extension. The size is 314 fixed bytes plus 8
    // for each of the two points.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("dir.1.2")));
    const QString vna = textFile(analyserrecords::vnaRecord(0, 2).bytes(), "dir.1.2/trace.vna");
    const sondrel::UploadRecord record = core_.GetUpLoadTraceB(vna);
    EXPECT_EQ(record.bytes.size(), 314 + 16);
}

TEST_F(UploadDispatch, KindsWithoutAnUploadGiveNoRecord)
{
    for (quint8 kind : {7, 65, 67, 87, 89, 147, 148}) {
        core_.state().Record_Header.Kind = kind;
        const sondrel::UploadRecord record = core_.GetUpLoadTraceB(QString());
        EXPECT_TRUE(record.bytes.isEmpty()) << int(kind);
        EXPECT_FALSE(record.failed()) << int(kind);
    }
}

TEST_F(UploadDispatch, TextAndBytesCarryTheSameRecord)
{
    ASSERT_TRUE(core_.DisplayTraceB(cellularRecord(144, "3.14", CdmaRecordSize)));
    const sondrel::UploadRecord bytes = core_.GetUpLoadTraceB(QString());
    const sondrel::UploadRecordText text = core_.GetUpLoadTrace(QString());
    ASSERT_EQ(bytes.bytes.size(), 1826);
    EXPECT_EQ(text::toCp1252(text.text), bytes.bytes);
    EXPECT_EQ(text.text.size(), 1826);
}

TEST_F(UploadDispatch, FailedBuildGivesItsReasonAndLeavesTheTraceAlone)
{
    ASSERT_TRUE(core_.DisplayTraceB(cellularRecord(145, "3.14", GsmRecordSize)));
    // One refused frame value discards the whole record, and the build must leave the state it
    // reads unchanged.
    core_.state().GSM_Record.Frame[3] = 30;
    const QStringList lines = core_.state().lstParameters;
    const sondrel::UploadRecord record = core_.GetUpLoadTraceB(QString());
    EXPECT_TRUE(record.failed());
    EXPECT_TRUE(record.failure.contains(u"Frame")) << record.failure.toStdString();
    EXPECT_TRUE(record.bytes.isEmpty());
    EXPECT_TRUE(core_.GetUpLoadTrace(QString()).failed());
    EXPECT_EQ(core_.state().lstParameters, lines);
    EXPECT_EQ(core_.state().GSM_Record.Frame[3], 30);

    const sondrel::UploadRecord missing = core_.GetUpLoadTraceB(path("gone.gsm"));
    EXPECT_TRUE(missing.failed());
}

} // namespace
