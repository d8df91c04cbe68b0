/*
 * Checks the conversion between a signal table and the byte block the instrument exchanges, in
 * both directions and without a window. A block is a header word and a record count, two bytes
 * each with the high byte first, followed by 48 bytes per record. The encoding tests compare bytes
 * at fixed offsets, where 4 skips the header and count. The decoding tests build their input by
 * hand with wireRecord() and wireBlock(), so they do not lean on the encoder, except for the round
 * trip at the end.
 */
#include "PellaroFixture.h"

#include <SignalBlock.h>

using pellarotest::record;
namespace block = pellaro::signalblock;

namespace {

pellaro::SignalStandardEntry pcs()
{
    return {QStringLiteral("1"), 0, QStringLiteral("PCS"), 1850.2, 1930.2, 25, 1175, 1.25, 0.05, 1};
}

// One record as the instrument keeps it.
QByteArray wireRecord(quint8 state, quint8 subbands, const QByteArray& name, quint32 uplinkHz = 0)
{
    QByteArray bytes;
    bytes.append(char(state));
    bytes.append(char(subbands));
    // The true makes a longer name be cut to 24 bytes, which keeps the uplink at offset 26.
    bytes += name.leftJustified(24, '\0', true);
    bytes += block::SingleToFourBytes(uplinkHz);
    // State, sub-bands, name and uplink take 30 bytes; 18 zeros fill the record to 48.
    bytes += QByteArray(48 - bytes.size(), '\0');
    return bytes;
}

// The count is given apart from the records, so a test can announce a number that differs from
// what decoding should yield.
QByteArray wireBlock(quint16 header, quint16 count, const QList<QByteArray>& records)
{
    QByteArray bytes = block::Word_To_2Bytes(header) + block::Word_To_2Bytes(count);
    for (const QByteArray& one : records)
        bytes += one;
    return bytes;
}

} // namespace

TEST(SignalTransferBlock, OneStandardGoesAsHeaderCountAndItsRecord)
{
    const block::EncodedBlock encoded = block::encodeBlock(pellarotest::tableOf({pcs()}), 100);
    ASSERT_EQ(encoded.error, "");
    // After the name come uplink and downlink in hertz (6e 47 cf c0 is 1850200000), start and stop
    // channel (00 19 is 25, 04 97 is 1175), bandwidth, spacing (c3 50 is 50000 Hz for 0.05 MHz)
    // and step.
    EXPECT_EQ(encoded.bytes.toHex(' '),
        "00 64 00 01 01 00 50 43 53 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
        "6e 47 cf c0 73 0c 83 c0 00 19 04 97 00 13 12 d0 00 00 c3 50 00 01");
}

TEST(SignalTransferBlock, TheHeaderWordGoesBackAndZeroGoesAsOneHundred)
{
    EXPECT_EQ(block::encodeBlock({}, 0).bytes, testsupport::bytes({0x00, 0x64, 0x00, 0x00}));
    EXPECT_EQ(block::encodeBlock({}, 0x9000).bytes, testsupport::bytes({0x90, 0x00, 0x00, 0x00}));
}

TEST(SignalTransferBlock, NamesGoInTheFilesCodePageCutAtTwentyFourBytes)
{
    EXPECT_EQ(block::Text_To_Bytes("GSM 9", 24), QByteArray("GSM 9") + QByteArray(19, '\0'));
    EXPECT_EQ(block::Text_To_Bytes(QString(30, u'N'), 24), QByteArray(24, 'N'));
    // The euro sign is 0x80 in Windows-1252; a character that code page lacks becomes a question
    // mark, and a zero fills the fourth byte.
    EXPECT_EQ(
        block::Text_To_Bytes(QStringLiteral("\u20ACx\u4E2D"), 4), testsupport::bytes({0x80, 'x', '?', 0}));
    // Reading back skips the control byte 0x07 and stops at the zero, so C is not reached.
    EXPECT_EQ(block::Bytes_To_Text(testsupport::bytes({0x80, 'A', 0x07, 'B', 0, 'C'}), 24),
        QStringLiteral("\u20ACAB"));
    EXPECT_EQ(block::Bytes_To_Text(QByteArray(30, 'x'), 24).size(), 24);
}

TEST(SignalTransferBlock, HertzDropTheirFraction)
{
    pellaro::SignalStandardEntry entry = pcs();
    entry.UplinkStartFreq = 824.04;
    // Half a hertz, which goes as 0 instead of being rounded up.
    entry.DownlinkFreq = 0.0000005;
    const QByteArray bytes = block::encodeBlock(pellarotest::tableOf({entry}), 100).bytes;
    EXPECT_EQ(block::Bytes4_To_Unsigned(bytes.mid(4 + 26, 4)), 824040000);
    EXPECT_EQ(block::Bytes4_To_Unsigned(bytes.mid(4 + 30, 4)), 0);
}

// The table's megahertz as their decimals, scaled exactly: a hair below the next hertz stays below.
TEST(ExactDecimalEncodersBlock, TheTablesDecimalsKeepTheirWholeHertz)
{
    pellaro::SignalStandardEntry entry = pcs();
    // This is 1000000000.9995 Hz and must go as 1000000000. The downlink is 18149999.999999 Hz, so
    // arithmetic that rounds on the way to hertz could reach 18150000.
    entry.UplinkStartFreq = 1000.0000009995;
    entry.DownlinkFreq = 18.149999999999;
    entry.Bandwidth = 1.49999999999999;
    entry.Spacing = 0.00000100000000001;
    const QByteArray bytes = block::encodeBlock(pellarotest::tableOf({entry}), 100).bytes;
    EXPECT_EQ(block::Bytes4_To_Unsigned(bytes.mid(4 + 26, 4)), 1000000000);
    EXPECT_EQ(block::Bytes4_To_Unsigned(bytes.mid(4 + 30, 4)), 18149999);
    EXPECT_EQ(block::Bytes4_To_Unsigned(bytes.mid(4 + 38, 4)), 1499999);
    EXPECT_EQ(block::Bytes4_To_Unsigned(bytes.mid(4 + 42, 4)), 1);
}

TEST(SignalTransferBlock, AValueTheInstrumentCannotTakeRefusesTheWholeBlock)
{
    // Each case spoils one field of a valid record. The bad record stands second, after a good
    // one, so an empty result shows that the good one is not sent alone either.
    const struct
    {
        void (*change)(pellaro::SignalStandardEntry&);
        const char* field;
    } cases[] = {{[](auto& e) { e.StartChannel = 70000; }, "Start Channel"},
        {[](auto& e) { e.StopChannel = -1; }, "Stop Channel"},
        {[](auto& e) { e.Step = 65536; }, "Channel Step"},
        {[](auto& e) { e.UplinkStartFreq = 5000; }, "Uplink Start Frequency"},
        {[](auto& e) { e.DownlinkFreq = -0.5; }, "Downlink Start Frequency"},
        {[](auto& e) { e.Bandwidth = 4294.967296; }, "Occupied Bandwidth"},
        {[](auto& e) { e.Spacing = -1; }, "Channel Spacing"},
        {[](auto& e) { e.State = "256"; }, "Modulation Type and Display Mode"},
        {[](auto& e) { e.Subbands = 256; }, "Sub-bands"}};
    for (const auto& c : cases) {
        pellaro::SignalStandardEntry bad = record("R&D");
        c.change(bad);
        const block::EncodedBlock encoded
            = block::encodeBlock(pellarotest::tableOf({record("GSM"), bad}), 100);
        EXPECT_TRUE(encoded.bytes.isEmpty()) << c.field;
        EXPECT_EQ(encoded.error,
            QStringLiteral("Record 2 (R&D): %1 is out of range for the instrument.")
                .arg(QLatin1String(c.field)));
    }
    // Values at the limit are accepted: 65535 for a channel and 4294967295 Hz for a frequency.
    // State -129 goes as 129, without its sign, in the record's first byte.
    pellaro::SignalStandardEntry edge = record("Edge");
    edge.StartChannel = 65535;
    edge.State = "-129";
    edge.UplinkStartFreq = 4294.967295;
    const block::EncodedBlock encoded = block::encodeBlock(pellarotest::tableOf({edge}), 100);
    EXPECT_EQ(encoded.error, "");
    EXPECT_EQ(quint8(encoded.bytes[4]), 129);
}

TEST(SignalTransferBlock, ADownloadKeepsTheHeaderWordAndTwoHundredRecordsAtMost)
{
    QList<QByteArray> records;
    for (int n = 0; n < 250; ++n)
        records.append(wireRecord(2, 0, "N" + QByteArray::number(n)));
    const block::DecodedBlock decoded = block::decodeBlock(wireBlock(0x9000, 250, records));
    EXPECT_EQ(decoded.headerWord, 0x9000);
    // The block announces and holds 250 records; the table takes the first 200, N0 to N199.
    EXPECT_EQ(decoded.table.SS_Count, 200);
    EXPECT_EQ(decoded.table.SS_Table[199].Name, "N199");

    const block::DecodedBlock empty = block::decodeBlock(wireBlock(0x1234, 0, {}));
    EXPECT_EQ(empty.headerWord, 0x1234);
    EXPECT_EQ(empty.table.SS_Count, 0);
    // The largest count a word can hold gives 3145684 bytes, far beyond 16 bits.
    EXPECT_EQ(block::blockLength(65535), 4 + 48 * 65535);
}

// The fourth record's state byte is 0xFF, so three remain; E behind it is dropped although the
// count says 5.
TEST(SignalTransferBlock, ARecordBeginningWithFFEndsTheTable)
{
    const block::DecodedBlock decoded = block::decodeBlock(wireBlock(100, 5,
        {wireRecord(1, 0, "A"), wireRecord(1, 0, "B"), wireRecord(1, 0, "C"), wireRecord(0xFF, 0, "D"),
            wireRecord(1, 0, "E")}));
    EXPECT_EQ(decoded.table.SS_Count, 3);
}

// GSM announces two sub-bands, so the next two records take its name in place of "junk" and
// "more", and the fourth starts a standard of its own.
TEST(SignalTransferBlock, SubbandsTakeTheirStandardsNameAndTheValuesComeBackAsSent)
{
    const block::DecodedBlock decoded = block::decodeBlock(wireBlock(100, 4,
        {wireRecord(129, 2, "GSM", 890000000), wireRecord(0, 0, "junk", 900000000), wireRecord(0, 0, "more"),
            wireRecord(2, 0, "DCS")}));
    ASSERT_EQ(decoded.table.SS_Count, 4);
    EXPECT_EQ(decoded.table.SS_Table[0].State, "129");
    EXPECT_EQ(decoded.table.SS_Table[1].Name, "GSM");
    EXPECT_EQ(decoded.table.SS_Table[1].UplinkStartFreq, 900);
    EXPECT_EQ(decoded.table.SS_Table[2].Name, "GSM");
    EXPECT_EQ(decoded.table.SS_Table[3].Name, "DCS");

    // The sub-band carries its standard's name here, since decoding would replace a different one
    // and the records would no longer match.
    const pellaro::SignalTable sent
        = pellarotest::tableOf({pcs(), record("\u20AC 900", 1), record("\u20AC 900")});
    const block::DecodedBlock back = block::decodeBlock(block::encodeBlock(sent, 100).bytes);
    EXPECT_EQ(back.table.records(), sent.records());
}
