/*
 * Checks the upload records of cellular and spectrum traces at chosen byte positions, counted from
 * 1. A record is built either from a filled structure with a header and a firmware number, or from
 * a saved text file in which some lines were replaced. The firmware decides offsets and which
 * bytes stay blank, so the same values can give different bytes. Input that cannot be encoded, or
 * a text without a line the record needs, ends in UploadFailure.
 */
#include "AnalyserRecordBytes.h"
#include "RecordFixtures.h"
#include "UploadFixture.h"

namespace {

using namespace DecodeMod;

class UploadCellular : public UploadTest
{
protected:
    // Everything but the kind is fixed, so differences between two records of one kind come from
    // the structure and the firmware number.
    static sondrel::PlotRecordHeader header(quint8 kind)
    {
        sondrel::PlotRecordHeader h;
        h.Kind = kind;
        h.Date = QStringLiteral("12/15/2026");
        h.Time = QStringLiteral("16:45:00");
        h.RefName = QStringLiteral("Cell 9");
        h.DataPoints = 401;
        return h;
    }
};

TEST_F(UploadCellular, GsmLevelsTakeTheOffsetOfTheirFirmware)
{
    sondrel::GsmRecord r;
    r.Spectrum[0] = -100;
    r.MeasuredChannelPower = 0;
    r.CenterFrequency = 947.4f;
    r.RefLevelOffsetCalStatus = QStringLiteral("1");
    QByteArray record = UpLoadGSMFromRecord(header(145), r, 3.14);
    ASSERT_EQ(record.size(), 2562);
    // Hex 0A02 is 2562, the record's own size, and 91 is kind 145.
    EXPECT_EQ(bytesAt(record, 1, 3), hex("0A02 91"));
    EXPECT_EQ(bytesAt(record, 46, 4), hex("38782D40"));
    EXPECT_EQ(bytesAt(record, 101, 1), QByteArray(" "));
    EXPECT_EQ(bytesAt(record, 114, 2), hex("EA60"));
    // -100 x 250 + 60000 = 35000, hex 88B8. At 3.15 the offset is 50000, and the same level gives
    // 25000, hex 61A8.
    EXPECT_EQ(bytesAt(record, 144, 2), hex("88B8"));
    EXPECT_EQ(bytesAt(record, 2550, 13), QByteArray(13, ' '));
    record = UpLoadGSMFromRecord(header(145), r, 3.15);
    // This status byte is blank at 3.14 and filled at 3.15.
    EXPECT_EQ(bytesAt(record, 101, 1), hex("01"));
    EXPECT_EQ(bytesAt(record, 144, 2), hex("61A8"));

    // +30 dBm at 60000 would need 67500: refused, not wrapped.
    r.Slot[400] = 30;
    EXPECT_THROW(UpLoadGSMFromRecord(header(145), r, 3.14), UploadFailure);
}

// The centre frequency goes back as the hertz the instrument sent, up to the top of 32 bits.
TEST_F(UploadCellular, GsmCentreFrequencyGoesBackAsTheInstrumentSentIt)
{
    // No single is exactly 1850.2, yet its shortest decimal brings back 1850200000. At the top two
    // singles meet halfway at 4294967041.015625 hertz, so 4294967042 goes up to the one sent as
    // FFFFFFF5 and 4294967041 down to 4294.967, sent as FFFFFED8.
    for (const auto& [hertz, bytes] : {std::pair {1850200000u, "6E47CFC0"},
             std::pair {4294967295u, "FFFFFFF5"}, std::pair {4294967042u, "FFFFFFF5"},
             std::pair {4294967041u, "FFFFFED8"}, std::pair {0u, "00000000"}}) {
        sondrel::GsmRecord r;
        r.CenterFrequency = float(hertz / 1000000.0);
        EXPECT_EQ(
            bytesAt(UpLoadGSMFromRecord(header(145), r, 3.14), 46, 4).toHex().toUpper(), QByteArray(bytes))
            << hertz;
    }
}

TEST_F(UploadCellular, GsmTextLineOfTwoValuesLeavesItsBytesBlank)
{
    const QByteArray gsm = cellularRecord(145, "3.14", GsmRecordSize);
    const QString file = textFile(gsm, "burst.gsm",
        {{QStringLiteral("017:\t-240\t-240\t-240"), QStringLiteral("017:\t-240\t-240")},
            {QStringLiteral("Center Frequency:\t0"), QStringLiteral("Center Frequency:\t947.4")},
            {QStringLiteral("Frequency Error:\t-1000000"), QStringLiteral("Frequency Error:\t0")}});
    const QByteArray record = UpLoadGSMFromText(file);
    ASSERT_EQ(record.size(), 2562);
    EXPECT_EQ(bytesAt(record, 46, 4), hex("38782D40"));
    // An error of 0 goes out as the bare offset, 1000000.
    EXPECT_EQ(bytesAt(record, 118, 4), hex("000F4240"));
    EXPECT_EQ(bytesAt(record, 144, 2), hex("0000"));
    for (int pos : {176, 978, 1780})
        EXPECT_EQ(bytesAt(record, pos, 2), QByteArray("  ")) << pos;
    EXPECT_EQ(bytesAt(record, 2550, 13), QByteArray(13, ' '));

    const QString missing
        = textFile(gsm, "short.gsm", {{QStringLiteral("250:\t"), QStringLiteral("25x:\t")}});
    EXPECT_THROW(UpLoadGSMFromText(missing), UploadFailure);
}

TEST_F(UploadCellular, CdmaTextOfFirmware315WritesLayoutA)
{
    // The renamed Power Offset line does not stop the upload, so that line is optional here.
    const QString file = textFile(cellularRecord(144, "3.15", CdmaRecordSize), "pilot.cdma",
        {{QStringLiteral("Noise Floor:\t-200"), QStringLiteral("Noise Floor:\t-30")},
            {QStringLiteral("Power Offset:"), QStringLiteral("Power Offs:")}});
    const QByteArray record = UpLoadCDMAFromText(file);
    ASSERT_EQ(record.size(), 1826);
    EXPECT_EQ(bytesAt(record, 70, 4), hex("00041EB0"));
    // -30 x 250 + 50000 = 42500, hex A604, in a field of four bytes.
    EXPECT_EQ(bytesAt(record, 215, 4), hex("0000A604"));
    EXPECT_EQ(bytesAt(record, 227, 64), QByteArray(64, ' '));
}

TEST_F(UploadCellular, CdmaLayoutBFromTheShownTrace)
{
    sondrel::CdmaRecord r;
    r.RFSpectrum[383] = -100;
    QByteArray record = UpLoadCDMAFromRecord(header(144), r, 3.2);
    ASSERT_EQ(record.size(), 1826);
    EXPECT_EQ(bytesAt(record, 223, 4), hex("00000BB8"));
    EXPECT_EQ(bytesAt(record, 247, 4), hex("0000012C"));
    // An empty calibration status (a text trace without the line) is 0.
    EXPECT_EQ(bytesAt(record, 273, 1), hex("00"));
    // The same input must give the same bytes again, so nothing may carry over between calls.
    EXPECT_EQ(record, UpLoadCDMAFromRecord(header(144), r, 3.2));

    record = UpLoadCDMAFromRecord(header(144), r, 3.1);
    EXPECT_EQ(bytesAt(record, 223, 4), hex("0000EA60"));
    EXPECT_EQ(bytesAt(record, 238, 53), QByteArray(53, ' '));
    // Element 383 fills the last two of the 1826 bytes: -100 x 250 + 60000 = 35000.
    EXPECT_EQ(bytesAt(record, 1825, 2), hex("88B8"));

    // The status has one byte, so 256 is the first number too large for it.
    r.RefLevelOffsetCalStatus = QStringLiteral("256");
    EXPECT_THROW(UpLoadCDMAFromRecord(header(144), r, 3.2), UploadFailure);
}

TEST_F(UploadCellular, EvdoTextMarkersAndActivityAndItsMacLines)
{
    const QByteArray evdo = cellularRecord(146, "3.15", EvdoRecordSize);
    const QString file = textFile(evdo, "slots.evdo",
        {{QStringLiteral("Data Markers:\t0000 0000"), QStringLiteral("Data Markers:\t0010 0101")},
            {QStringLiteral("Idle Activity:\t0"), QStringLiteral("Idle Activity:\t45.5")},
            {QStringLiteral("CDP Threshold:\t-200"), QStringLiteral("CDP Threshold:\t-20")}});
    const QByteArray record = UpLoadEvDOFromText(file);
    ASSERT_EQ(record.size(), 3139);
    EXPECT_EQ(bytesAt(record, 1, 3), hex("0C43 92"));
    // The eight binary digits pack into one byte: 0010 0101 is hex 25.
    EXPECT_EQ(bytesAt(record, 105, 1), hex("25"));
    // Sent in tenths: 45.5 x 10 = 455, hex 1C7.
    EXPECT_EQ(bytesAt(record, 270, 2), hex("01C7"));
    // -20 x 250 + 50000 = 45000, hex AFC8.
    EXPECT_EQ(bytesAt(record, 274, 4), hex("0000AFC8"));
    EXPECT_EQ(bytesAt(record, 288, 100), QByteArray(100, ' '));

    const QString missing = textFile(
        evdo, "nomac.evdo", {{QStringLiteral("CDP MAC Data 64:"), QStringLiteral("CDP MAC Dat 64:")}});
    EXPECT_THROW(UpLoadEvDOFromText(missing), UploadFailure);
}

TEST_F(UploadCellular, SpaTextNarrowsItsFrequenciesAndCountsItsPoints)
{
    const QByteArray spa = analyserrecords::spaRecord(3).bytes();
    const QString file = textFile(spa, "band.spa",
        {{QStringLiteral("Start Frequency:\t0"), QStringLiteral("Start Frequency:\t842.8")},
            {QStringLiteral("Center Freq:"), QStringLiteral("Centre Frq:")}});
    const QByteArray record = UpLoadSPAFromText(file);
    ASSERT_EQ(record.size(), 2004);
    EXPECT_EQ(bytesAt(record, 1, 3), hex("07D4 30"));
    // 842.8 MHz goes out in hertz, 842800000.
    EXPECT_EQ(bytesAt(record, 44, 4), hex("323C1B80"));
    EXPECT_EQ(bytesAt(record, 52, 4), hex("00000000"));
    EXPECT_EQ(bytesAt(record, 343, 58), QByteArray(58, ' '));
    // Points take four bytes each from 401 on, so three of them end at 412 and the next bytes stay
    // blank.
    EXPECT_EQ(bytesAt(record, 413, 4), QByteArray(4, ' '));

    // The 2004 bytes leave room for (2004 - 400) / 4 = 401 points, so 402 are one too many.
    const QString tooMany
        = textFile(spa, "many.spa", {{QStringLiteral("DataPoints:\t3"), QStringLiteral("DataPoints:\t402")}});
    EXPECT_THROW(UpLoadSPAFromText(tooMany), UploadFailure);
}

} // namespace
