/*
 * Checks what the .dat writer makes of unusual trace stores: which file layout it picks, how it
 * writes blanks, flags and awkward texts, and which stores it refuses. A test fills the global
 * trace store from a fixture, edits a few header fields, then either inspects the built records by
 * index or sends the store through a file and back. Because that store is global, the test class
 * clears it before and after each test.
 */
#include "DatFixtures.h"
#include "DatReader.h"
#include "DatTestSupport.h"
#include "DatWriter.h"
#include "TraceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Trace 0's N6 (model, firmware, serial, family, operator) and N50 (calibration, dither).
constexpr int ModelRecord = 7;
// A zero-based index that depends on the store: in Family12ChannelPower the record at 20 begins
// with the AcprOn flag instead.
constexpr int CalibrationRecord = 20;

// Clears first, so a name that matches no fixture leaves a cleared store and not the previous one.
void fill(const char* name)
{
    datfixtures::clearStore();
    for (const datfixtures::FixtureStore& store : datfixtures::roundTripStores()) {
        if (QLatin1String(store.name) == QLatin1String(name))
            store.fill();
    }
}

class DatWriterCases : public testing::Test
{
protected:
    void SetUp() override { datfixtures::clearStore(); }
    void TearDown() override { datfixtures::clearStore(); }

    // Writes the store to a file and reads it back into a cleared store.
    void roundTrip()
    {
        const QString path = dir_.filePath(QStringLiteral("trace.dat"));
        ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
        // Without this clear, a field the reader skips would still hold its old value and the test
        // would not notice.
        datfixtures::clearStore();
        ASSERT_EQ(File_IO::Read_Dat_File(path), 1);
    }

    QTemporaryDir dir_;
};

struct FirstLineCase
{
    qint16 family;
    const char* firmware;
    const char* firstLine;
};

class DatWriterCasesFirstLine : public DatWriterCases, public testing::WithParamInterface<FirstLineCase>
{
};

// The header claims three traces on purpose: the short layout still writes a count of 1, the long
// one writes 3.
TEST_P(DatWriterCasesFirstLine, PowerMeterTracesGetTheShortBlock)
{
    datfixtures::fillPowerMeterStore();
    TraceHeader& h = Public_Trace_Header[0];
    h.InstrumentFamily = GetParam().family;
    h.FirmwareVersion = GetParam().firmware;
    h.TraceCount = 3;
    const QStringList records = dattest::records(dattest::builtText());
    ASSERT_FALSE(records.isEmpty());
    EXPECT_EQ(records.front(), QLatin1String(GetParam().firstLine));
    if (QLatin1String(GetParam().firstLine) == QLatin1String("\"GRAPH 9\"")) {
        EXPECT_EQ(records.at(1), QStringLiteral("1"));
        ASSERT_EQ(records.size(), 2 + 12);
        EXPECT_EQ(records.at(2), QStringLiteral("\"Power Meter\""));
        EXPECT_EQ(records.last(), QStringLiteral("33.125,\"dBm\",\"PM 1\""));
        EXPECT_EQ(h.MainTitle, QStringLiteral("Power Meter"));
    } else {
        EXPECT_EQ(records.at(1), QStringLiteral("3"));
        EXPECT_EQ(records.at(2), QStringLiteral("1,1"));
    }
}

// Family 19 is the one decided by firmware here: 1.58 gives the long layout and 1.6 the short one.
// Family 16 stays long even at 4.30, and family 22 is short already at 1.00.
INSTANTIATE_TEST_SUITE_P(Families, DatWriterCasesFirstLine,
    testing::Values(FirstLineCase {23, "4.30", "\"GRAPH 9\""}, FirstLineCase {22, "1.00", "\"GRAPH 9\""},
        FirstLineCase {16, "4.30", "\"GRAPH 4.1\""}, FirstLineCase {19, "1.58", "\"GRAPH 4.1\""},
        FirstLineCase {19, "1.6", "\"GRAPH 9\""}));

TEST_F(DatWriterCases, PowerMeterFileReadsBackWithBlankOperator)
{
    datfixtures::fillPowerMeterStore();
    Public_Trace_Header[0].OperatorName = "Someone";
    roundTrip();
    const TraceHeader& h = Public_Trace_Header[0];
    EXPECT_EQ(File_IO::File_Format_Version, 9.0f);
    EXPECT_EQ(h.MainTitle, QStringLiteral("Power Meter"));
    EXPECT_EQ(h.Designator, QStringLiteral("PM 1"));
    EXPECT_TRUE(h.OperatorName.isBlank());
    EXPECT_EQ(h.PowerReading, 33.125);
    EXPECT_EQ(h.SignalStdName, QStringLiteral("DCS 1800-UL"));
    EXPECT_EQ(h.YUnits, QStringLiteral("dBm"));
}

TEST_F(DatWriterCases, BlankModelIsBlankInItsRecordAndVkAfterwards)
{
    fill("Family11SpectrumTwoPasses");
    Public_Trace_Header[0].Model = QString();
    Public_Trace_Header[0].FirmwareVersion = QString();
    const QStringList records = dattest::records(dattest::builtText());
    EXPECT_TRUE(records.at(ModelRecord).startsWith(QStringLiteral("\"          \",\"          \",")));
    // Building the text also changes the store: the record keeps the blanks, while the header
    // afterwards holds the defaults, padded to ten characters.
    EXPECT_EQ(Public_Trace_Header[0].Model.text(), QStringLiteral("VK        "));
    EXPECT_EQ(Public_Trace_Header[0].FirmwareVersion.text(), QStringLiteral("000       "));
}

TEST_F(DatWriterCases, DitherOnIsWrittenAsOneInEitherForm)
{
    for (const auto& [dither, written] : {std::pair {-1, "1"}, std::pair {1, "1"}, std::pair {0, "0"}}) {
        // Refilled on each pass, since building can alter the header it reads.
        fill("Family13Distance");
        Public_Trace_Header[0].DitherStatus = static_cast<qint16>(dither);
        const QStringList values = dattest::records(dattest::builtText()).at(CalibrationRecord).split(',');
        EXPECT_EQ(values.at(2), QLatin1String(written)) << dither;
    }
}

// Line breaks and null characters come back as one space for each character, so the CR LF in the
// title becomes two spaces. Quotes and commas return unchanged.
TEST_F(DatWriterCases, TextsWithRecordCharactersReadBack)
{
    fill("Family13Distance");
    TraceHeader& h = Public_Trace_Header[0];
    h.MainTitle = QStringLiteral("Feed, \"north\"\r\nsector");
    h.SubTitle = QStringLiteral("a\"b,c");
    h.Designator = QStringLiteral("Trace") + QChar(0) + QStringLiteral("7");
    h.OperatorName = "LEE, K.";
    h.DtfCableType = "LMR-400, \"low loss\"";
    roundTrip();
    // h refers to slot 0 of the store, so after the round trip it shows what was read from the
    // file.
    EXPECT_EQ(h.MainTitle, QStringLiteral("Feed, \"north\"  sector"));
    EXPECT_EQ(h.SubTitle, QStringLiteral("a\"b,c"));
    EXPECT_EQ(h.Designator, QStringLiteral("Trace 7"));
    EXPECT_EQ(h.OperatorName.trimmed(), QStringLiteral("LEE, K."));
    EXPECT_EQ(h.DtfCableType.trimmed(), QStringLiteral("LMR-400, \"low loss\""));
    // Above 2147483647, so it would not survive being read as a signed 32-bit number.
    EXPECT_EQ(h.SerialNumber, 4000000000u);
}

TEST_F(DatWriterCases, FirmwareThatIsNoNumberSavesAndReads)
{
    fill("Family12ChannelPower");
    Public_Trace_Header[0].FirmwareVersion = "2.17b";
    roundTrip();
    EXPECT_EQ(Public_Trace_Header[0].FirmwareVersion.trimmed(), QStringLiteral("2.17b"));
    EXPECT_EQ(Public_Trace_Header[0].AcprOn, -1);
}

TEST_F(DatWriterCases, TruthValuesAreWrittenForMinusOneOnly)
{
    fill("Family12ChannelPower");
    const int acprRecord = ModelRecord + 13;
    Public_Trace_Header[0].AcprOn = -1;
    EXPECT_TRUE(dattest::records(dattest::builtText()).at(acprRecord).startsWith(QStringLiteral("#TRUE#,")));
    Public_Trace_Header[0].AcprOn = 1;
    // Unlike the dither flag, where 1 also counts as on, this one is written as true for -1 and
    // not for 1.
    EXPECT_TRUE(dattest::records(dattest::builtText()).at(acprRecord).startsWith(QStringLiteral("#FALSE#,")));
}

struct RefusedStoreCase
{
    const char* name;
    void (*edit)();
};

class DatWriterCasesRefusedStore : public DatWriterCases, public testing::WithParamInterface<RefusedStoreCase>
{
};

TEST_P(DatWriterCasesRefusedStore, GivesFourAndNoFile)
{
    fill("ThreeTraces");
    GetParam().edit();
    QString text;
    EXPECT_EQ(File_IO::Build_Dat_Text(text), 0);
    const QString path = dir_.filePath(QStringLiteral("refused.dat"));
    EXPECT_EQ(File_IO::Write_Dat_File(path), 4);
    EXPECT_FALSE(QFile::exists(path));
}

// The two point limits differ: 402 points are refused together with mode 59, while the plain limit
// is tested with 551. Lambdas without captures convert to the plain function pointer in the
// struct, and the case names become the test suffixes.
INSTANTIATE_TEST_SUITE_P(Stores, DatWriterCasesRefusedStore,
    testing::Values(RefusedStoreCase {"CountZero", [] { Public_Trace_Header[0].TraceCount = 0; }},
        RefusedStoreCase {"CountEleven", [] { Public_Trace_Header[0].TraceCount = 11; }},
        RefusedStoreCase {"RssiAsTraceOne", [] { Public_Trace_Header[1].MeasMode = 59; }},
        RefusedStoreCase {"RssiBeyond401Points",
            [] {
                Public_Trace_Header[0].MeasMode = 59;
                Public_Trace_Header[0].NumPoints = 402;
            }},
        RefusedStoreCase {"Points551", [] { Public_Trace_Header[2].NumPoints = 551; }}),
    [](const testing::TestParamInfo<RefusedStoreCase>& info) { return std::string(info.param.name); });

} // namespace
