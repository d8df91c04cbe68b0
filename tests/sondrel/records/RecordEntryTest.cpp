/*
 * Checks the ways into the core and the helpers beneath them: refusing malformed records, reading
 * big-endian numbers, and turning binary or text headers into the eight header lines. Refusals are
 * tested against a core filled with recognisable values, using a snapshot taken beforehand. The
 * header tests call the decoding functions directly on a fresh state of their own, so the core's
 * values play no part there.
 */
#include "PlotCore.h"
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;
using sondrel::PlotState;

// The defaulted comparison of Shown uses this for its header member, so it has to be declared
// first. A field added to the header is ignored until it is listed here.
bool operator==(const sondrel::PlotRecordHeader& a, const sondrel::PlotRecordHeader& b)
{
    return a.RecordLength == b.RecordLength && a.Model == b.Model && a.Version == b.Version
        && a.Kind == b.Kind && a.Date == b.Date && a.Time == b.Time && a.RefName == b.RefName
        && a.DataPoints == b.DataPoints;
}

// What a refused record must leave as it was.
struct Shown
{
    // Members are copied, and the Qt containers detach on write, so later changes to the state do
    // not reach the snapshot.
    explicit Shown(const PlotState& state)
        : header(state.Record_Header)
        , lines(state.lstParameters)
        , mode(state.Trace_Mode)
        , slotCount(state.Trace_Slots[0].Count)
        , slotY(state.Trace_Slots[0].Y)
        , autoScale(state.Auto_Scale_Y)
        , name(state.Trace_Name)
    {
    }

    bool operator==(const Shown&) const = default;

    sondrel::PlotRecordHeader header;
    QStringList lines;
    qint16 mode;
    qint16 slotCount;
    QList<float> slotY;
    bool autoScale;
    QString name;
};

class RecordEntry : public testing::Test
{
protected:
    // The values differ from a fresh state, so a refusal that resets or partly decodes would show
    // up in the comparison.
    RecordEntry()
    {
        PlotState& state = core_.state();
        state.Record_Header.Model = QStringLiteral("KV-1000");
        state.Record_Header.Kind = 145;
        state.lstParameters = {QStringLiteral("Mode:\tGSM")};
        state.Trace_Mode = 145;
        state.Auto_Scale_Y = true;
        state.Trace_Name = QStringLiteral("earlier");
    }

    PlotCore core_;
};

TEST_F(RecordEntry, RefusedRecordsChangeNothing)
{
    const Shown before(core_.state());
    // A 200-byte record would carry 198 here, the bytes after the word, so 203 asks for more than
    // was sent.
    EXPECT_FALSE(core_.ShowTrace(RecordBytes(200).u16(1, 203).u8(16, 65).bytes()))
        << "length word beyond the bytes";
    EXPECT_FALSE(core_.ShowTrace(RecordBytes(200).u16(1, 99).u8(16, 65).bytes())) << "length word below 100";
    EXPECT_FALSE(core_.ShowTrace(monitorRecord(200, 7))) << "a kind without a decoder";
    EXPECT_FALSE(core_.ShowTrace(QByteArray(40000, '\x01'))) << "longer than a record can be";
    EXPECT_FALSE(core_.ShowTrace(QByteArray()));
    // The first character lies above 0xFF and so cannot stand for a single byte of a record.
    EXPECT_FALSE(core_.DisplayTrace(QStringLiteral("\u4E00") + QString(120, u'x')));
    EXPECT_FALSE(core_.DisplayTrace(QString()));
    EXPECT_FALSE(core_.DisplayTraceB(monitorRecord(120, 7)));
    EXPECT_TRUE(Shown(core_.state()) == before);
}

TEST_F(RecordEntry, ByteReadersAreBigEndianAndZeroPastTheEnd)
{
    const QByteArray high = testsupport::bytes({0x80, 0x00, 0x00, 0x00});
    EXPECT_EQ(ChartMod::GetInt16(high, 1), -32768);
    EXPECT_EQ(ChartMod::GetUInt16(high, 1), 32768);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // spelled as one negated literal.
    EXPECT_EQ(ChartMod::GetInt32(high, 1), -2147483647 - 1);
    // The expected value is a double, since it is one more than a signed 32-bit integer can hold.
    EXPECT_EQ(ChartMod::GetUInt32(high, 1), 2147483648.0);
    const QByteArray ones = testsupport::bytes({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ChartMod::GetInt16(ones, 1), -1);
    EXPECT_EQ(ChartMod::GetUInt32(ones, 1), 4294967295.0);
    EXPECT_EQ(ChartMod::GetByte(ones, 4), 0xFF);
    // A field that lies partly past the end gives 0 as a whole, not 0xFF00 from the byte that
    // exists.
    EXPECT_EQ(ChartMod::GetUInt16(ones, 4), 0) << "the second byte lies past the end";
    EXPECT_EQ(ChartMod::GetInt32(ones, 2), 0);
    // Positions start at 1, so position 0 is outside the data and reads as 0 too.
    EXPECT_EQ(ChartMod::GetByte(ones, 0), 0);
}

TEST_F(RecordEntry, NameAndTextHelpers)
{
    // The base name ends at the first dot, not the last, and either kind of slash ends the folder
    // part.
    EXPECT_EQ(ChartMod::BaseFileName(QStringLiteral("t/abc.x.y")), u"abc");
    EXPECT_EQ(ChartMod::BaseFileName(QStringLiteral("C:\\t\\abc.x.y")), u"abc");
    EXPECT_EQ(ChartMod::BaseFileName(QStringLiteral("plain")), u"plain");
    // The argument is changed as well: it is cut at the null but keeps its outer blanks, while the
    // returned text is trimmed.
    QString padded = QStringLiteral(" /tmp/a.gsm ") + QChar(0) + QStringLiteral("rest");
    EXPECT_EQ(ChartMod::TrimAtNull(padded), u"/tmp/a.gsm");
    EXPECT_EQ(padded, u" /tmp/a.gsm ");
    EXPECT_EQ(ChartMod::FormatMaxLen(12.345, u"#0.00", 4), u"12.3");
}

TEST_F(RecordEntry, HeaderBytesBecomeTheEightHeaderLines)
{
    PlotState state;
    QByteArray record = monitorRecord(120);
    // QByteArray offsets count from 0, so 38 is record position 39, the start of the 16-byte
    // reference field.
    record.replace(38, 16, QByteArray("TEST") + QByteArray(12, '\0'));
    sondrel::DecodeHeader(state, record);
    EXPECT_EQ(state.lstParameters,
        (QStringList {QStringLiteral("Trace length:\t118"), QStringLiteral("Model:\tKV-2000"),
            QStringLiteral("Version:\t1.05"), QStringLiteral("Mode:\tPower Monitor Mode"),
            QStringLiteral("Date:\t12/15/2026"), QStringLiteral("Time:\t16:45:00"),
            QStringLiteral("Ref Number:\tTEST"), QStringLiteral("DataPoints:\t1")}))
        << "the field's zero fill is cut";

    // Five bytes hold a complete length word, 0x0064 or 100, but just the first byte of the
    // seven-character model. That lone A is dropped and the model becomes seven blanks.
    sondrel::DecodeHeader(state, testsupport::bytes({0x00, 0x64, 0, 0, 'A'}));
    EXPECT_EQ(state.Record_Header.Model, u"       ") << "a short record gives blank texts";
    EXPECT_EQ(state.Record_Header.RecordLength, 100);
}

TEST_F(RecordEntry, TextHeadersStartFromAnEmptyHeader)
{
    PlotState state;
    state.Record_Header.DataPoints = 401;
    state.Record_Header.RecordLength = 2000;
    const QString text = QStringLiteral("CHECKSUM=0000000000\r\n"
                                        "Trace length:\t120\r\n"
                                        "Model:\tKV-2000-LONG\r\n"
                                        "Mode:\tGSM\r\n"
                                        "Ref Number:\tC:\\traces\\site4.x\r\n");
    sondrel::ParseTextHeader(state, text);
    EXPECT_EQ(state.Record_Header.RecordLength, 120);
    EXPECT_EQ(state.Record_Header.DataPoints, 0) << "a missing key keeps nothing of the earlier trace";
    // Text headers keep the binary field widths: the model is cut to seven characters, and the
    // missing version becomes four blanks.
    EXPECT_EQ(state.Record_Header.Model, u"KV-2000");
    EXPECT_EQ(state.Record_Header.Version, u"    ");
    EXPECT_EQ(state.Record_Header.Kind, 145);
    EXPECT_EQ(state.Trace_Name, u"site4");
    // The text has four header keys, yet all eight lines are listed, so the positions of the lines
    // stay fixed.
    EXPECT_EQ(state.lstParameters.size(), 8);
    EXPECT_EQ(state.lstParameters[3], u"Mode:\tGSM");
}

TEST_F(RecordEntry, FirmwareVersionsReadAsNumbers)
{
    // Trailing zeros and blanks make no difference, which lets versions be compared as numbers.
    EXPECT_EQ(sondrel::FirmwareVersionNumber(QStringLiteral("3.20")), 3.2);
    EXPECT_EQ(sondrel::FirmwareVersionNumber(QStringLiteral("3.2 ")), 3.2);
    EXPECT_EQ(sondrel::FirmwareVersionNumber(QStringLiteral("3.19")), 3.19);
    EXPECT_FALSE(sondrel::FirmwareVersionNumber(QStringLiteral("v3.2")));
}

} // namespace
