/*
 * Sends each named store through the writer and the reader and checks that nothing is lost. The
 * store is written to a temporary file, cleared, read back and turned into text again, and the two
 * texts are compared record by record. That covers the carried fields without naming them, but
 * cannot cover values the reader works out itself, so those are compared with a table. One more
 * test changes a store by hand to check gigahertz and a sweep of one frequency.
 */
#include "DatFixtures.h"
#include "DatReader.h"
#include "DatTestSupport.h"
#include "DatWriter.h"
#include "ProgramSettings.h"
#include "TraceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the reader rebuilds for one trace: it is not in the file.
struct Derived
{
    const char* xAxisTitle;
    const char* yUnits;
    // Compared after trimming, since the header pads its short texts with blanks.
    const char* measUnit;
    const char* xUnit;
    qint16 singleFrequency;
    qint16 showMeasurements;
};

struct RoundTripCase
{
    const char* store;
    // One entry per trace in file order; the number of entries is also the trace count the test
    // expects.
    std::vector<Derived> traces;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.store;
}

// Built from the start and stop that fillCommon gives trace 0. Later traces move up by 0.5 each,
// hence the separate titles in the last case.
const char* const Frequency = "Frequency (800.25 - 960.125 MHz)";

// The Y unit and the measurement unit are separate results: family 12 gets "dBmV" for its Y axis
// while the "dBm" from the file is kept.
const RoundTripCase RoundTripCases[] = {
    {"Family11SpectrumTwoPasses", {{Frequency, "dBV", "dBV", "MHz", 0, 0}}},
    {"Family12ChannelPower", {{Frequency, "dBmV", "dBm", "MHz", 0, 0}}},
    {"Family13Distance", {{"Distance (1.5 - 30.25 Feet)", "dB", "dB", "Feet", 0, 0}}},
    // Mode 59 keeps its titles; the "Measurements" footer default applies to family 16.
    {"Family16Rssi401Points", {{"", "", "dBm", "0", 0, 1}}},
    // A linear unit read from the file stays.
    {"Family17LinearUnit", {{Frequency, "", "W", "MHz", 0, 1}}},
    {"Family19Firmware150", {{Frequency, "dBuV", "dBm", "MHz", 0, 0}}},
    {"Family23Spectrum", {{Frequency, "dBuV", "dBuV", "MHz", 0, 0}}},
    {"Family30Firmware115", {{Frequency, "VSWR", "", "MHz", 0, 0}}},
    {"ModelTestFirmware150Rbw3", {{Frequency, "dB", "dB", "MHz", 0, 0}}},
    {"ThreeTraces",
        {{Frequency, "dB", "dB", "MHz", 0, 0}, {"Frequency (800.75 - 960.625 MHz)", "VSWR", "", "MHz", 0, 0},
            {"Frequency (801.25 - 961.125 MHz)", "milliRho", "mRho", "MHz", 0, 0}}},
};

void fillStore(const char* name)
{
    // The builders only overwrite, so fields of an earlier store would remain without this. A name
    // that matches no entry leaves the store cleared.
    datfixtures::clearStore();
    for (const datfixtures::FixtureStore& store : datfixtures::roundTripStores()) {
        if (QLatin1String(store.name) == QLatin1String(name))
            store.fill();
    }
}

class DatRoundTrip : public testing::TestWithParam<RoundTripCase>
{
protected:
    void SetUp() override { Footer_ACPR_Status = 1; }
    void TearDown() override { datfixtures::clearStore(); }

    QTemporaryDir dir_;
};

// Every carried field comes back: the text written again from what was read is the text of the
// file, record by record; the fields the reader rebuilds are checked one by one.
TEST_P(DatRoundTrip, GivesBackEveryCarriedFieldAndPoint)
{
    const RoundTripCase& c = GetParam();
    fillStore(c.store);
    const QString path = dir_.filePath(QStringLiteral("trace.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
    const QString written = dattest::fileText(path);

    // From here on the values can only come from the file. The version is set to 0 so that the 4.1
    // below proves the read stored it.
    datfixtures::clearStore();
    File_IO::File_Format_Version = 0;
    ASSERT_EQ(File_IO::Read_Dat_File(path), 1);
    EXPECT_EQ(File_IO::File_Format_Version, 4.1f);

    const QString rewritten = dattest::builtText();
    // An empty string means that no differing record was found.
    EXPECT_EQ(dattest::firstDifference(written, rewritten), QString());

    ASSERT_EQ(Public_Trace_Header[0].TraceCount, static_cast<qint16>(c.traces.size()));
    for (std::size_t i = 0; i < c.traces.size(); ++i) {
        SCOPED_TRACE(i);
        const TraceHeader& h = Public_Trace_Header[i];
        const Derived& d = c.traces[i];
        EXPECT_EQ(h.XAxisTitle, QLatin1String(d.xAxisTitle));
        EXPECT_EQ(h.YUnits, QLatin1String(d.yUnits));
        EXPECT_EQ(h.MeasUnit.trimmed(), QLatin1String(d.measUnit));
        EXPECT_EQ(h.XUnit.trimmed(), QLatin1String(d.xUnit));
        EXPECT_EQ(h.FreqUnit.text(), QStringLiteral("MHz   "));
        EXPECT_EQ(h.FreqMultiplierToHz, 1e6F);
        EXPECT_EQ(h.SingleFrequency, d.singleFrequency);
        EXPECT_EQ(h.ShowMeasurements, d.showMeasurements);
        EXPECT_EQ(h.DitherStatus, -1);
        EXPECT_EQ(h.TraceCount, static_cast<qint16>(c.traces.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, DatRoundTrip, testing::ValuesIn(RoundTripCases),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.store); });

TEST(DatRoundTripUnits, GigahertzAndSingleFrequencyAreRebuilt)
{
    datfixtures::clearStore();
    fillStore("Family13Distance");
    // The reference stays valid through clearing and reading, so the checks at the end see the
    // values from the file.
    TraceHeader& h = Public_Trace_Header[0];
    // The fixture is a distance trace; domain 0 makes the reader build the title from the
    // frequencies.
    h.MeasDomain = 0;
    // Lower case on purpose, while the multiplier in the store is still 1e6. Getting "GHz" and 1e9
    // back shows that both were rebuilt from the unit.
    h.FreqUnit = "ghz";
    h.StartFrequency = 1.5;
    h.StopFrequency = 1.5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ghz.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
    datfixtures::clearStore();
    ASSERT_EQ(File_IO::Read_Dat_File(path), 1);
    EXPECT_EQ(h.FreqUnit.text(), QStringLiteral("GHz   "));
    EXPECT_EQ(h.FreqMultiplierToHz, 1e9F);
    EXPECT_EQ(h.SingleFrequency, -1);
    EXPECT_EQ(h.XAxisTitle, QStringLiteral("Frequency (1.5 - 1.5 GHz)"));
    datfixtures::clearStore();
}

} // namespace
