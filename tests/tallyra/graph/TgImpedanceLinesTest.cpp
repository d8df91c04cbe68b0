/*
 * Composes graphs from trace headers built by hand and compares the setting lines for the tracking
 * generator, the impedance adapter and normalization character by character. The two sweep lines
 * at the end are cut off first. The expected strings hold no line break, so what remains is at
 * most one line, its parts divided by "|". Some tests also set or read values that live outside
 * the header, Amplitude_Unit_Offset and Impedance_Text, to check what one composition takes from
 * or leaves for another.
 */
#include "SettingLinesFixture.h"

#include <GraphGlobals.h>

namespace {

using TgImpedanceLines = SettingLinesTest;

// The lines before the two sweep lines.
std::string closingLines(const ComposedGraph& graph)
{
    // Needs a graph of at least two lines. Exactly two give an empty string; with one the length
    // would be -1, which mid() reads as "to the end".
    return graph.lines.mid(0, graph.lines.size() - 2).join(QLatin1Char('\n')).toStdString();
}

TraceHeader trackingGenerator(qint16 kind, qint16 preamp)
{
    TraceHeader header = spectrumHeader();
    header.MeasMode = 10;
    header.TgType = kind;
    header.PreampOn = preamp;
    // The tests below expect -20 dBm for 250000. Their 260000 stands for -10 dBm, so 1000 steps
    // make one dB.
    header.TgOutputLevel = 250000;
    header.ShowMeasurements = 1;
    return header;
}

TEST_F(TgImpedanceLines, FastTuneWithoutPreampShowsTheOffsetInFullAndTheLevelInDbm)
{
    EXPECT_EQ(closingLines(compose(trackingGenerator(97, 0))),
        "TG Freq Offset: 0.000 MHz|TG Output Level: -20 dBm|");
}

TEST_F(TgImpedanceLines, FastTuneWithPreampRunsTheLevelIntoTheUnit)
{
    // With the preamp on, the offset loses its decimals and the level its space before the unit.
    // The strings pin this spacing, so tidying the format breaks the test.
    EXPECT_EQ(closingLines(compose(trackingGenerator(97, 1))),
        "TG Freq Offset: 0 MHz|TG Output Level: -20dBm|Preamp ON");
}

TEST_F(TgImpedanceLines, GeneratorLevelInTheTraceUnitAtSeventyFiveOhm)
{
    TraceHeader header = trackingGenerator(96, 1);
    header.TgFreqOffset = 1500000;
    header.TgOutputLevel = 260000;
    header.AmplitudeUnit = 2;
    header.MeasUnit = "dBmV";
    header.YUnits = QStringLiteral("dBmV");
    header.ImpedanceCode = 10;
    // The level of -10 dBm plus the unit offset of 48.75 gives 38.75 dBmV, and 1500000 Hz gives
    // 1.500 MHz.
    EXPECT_EQ(
        closingLines(compose(header)), "TG Freq Offset: 1.500 MHz|TG Output Level: 38.75 dBmV|Preamp ON");
    EXPECT_DOUBLE_EQ(Amplitude_Unit_Offset, 48.75);
}

TEST_F(TgImpedanceLines, GeneratorLevelOfAVoltsTraceShowsInDbm)
{
    // Set beforehand to show that the level does not use it: with 47 added, -20 would appear as
    // 27.
    Amplitude_Unit_Offset = 47;
    TraceHeader header = trackingGenerator(96, 0);
    header.AmplitudeUnit = 4;
    header.MeasUnit = "V";
    header.YUnits = QStringLiteral("V");
    EXPECT_EQ(closingLines(compose(header)), "TG Freq Offset: 0 MHz|TG Output Level: -20 dBm|");
}

TEST_F(TgImpedanceLines, SpectrumModeShowsNoGeneratorLine)
{
    TraceHeader header = trackingGenerator(96, 0);
    // Only the mode differs from a header that does show the generator, so the mode alone must
    // suppress the line.
    header.MeasMode = 9;
    EXPECT_EQ(closingLines(compose(header)), "");
}

struct ImpedanceCase
{
    const char* name;
    const char* model;
    const char* firmware;
    qint32 code;
    qint16 normalization;
    qint16 showMeasurements;
    qint16 showImpedance;
    const char* line;
};

// GoogleTest finds this by its name and signature and prints the case's name in its messages
// instead of the raw bytes.
void PrintTo(const ImpedanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class TgImpedanceLinesTable : public SettingLinesTest, public testing::WithParamInterface<ImpedanceCase>
{
};

TEST_P(TgImpedanceLinesTable, ShowsTheAdapterAndNormalization)
{
    const ImpedanceCase& c = GetParam();
    TraceHeader header = spectrumHeader();
    header.Model = c.model;
    header.FirmwareVersion = c.firmware;
    header.InstrumentFamily = 11;
    header.ImpedanceCode = c.code;
    // Set in every case, so a loss part that appears without an adapter would fail the rows that
    // expect none.
    header.ImpedanceLoss = 0.5;
    header.NormalizationOn = c.normalization;
    header.ShowMeasurements = c.showMeasurements;
    header.ShowImpedance = c.showImpedance;
    EXPECT_EQ(closingLines(compose(header)), c.line);
}

// Rows differ in few fields to isolate a rule: the first two only in firmware, where 1.43 shows
// nothing, and OptionOff from the first only in showImpedance. Normalization appears with either
// option on and disappears with both off.
INSTANTIATE_TEST_SUITE_P(Adapters, TgImpedanceLinesTable,
    testing::Values(ImpedanceCase {"Firmware144", "VK5093F", "1.44", 10, 0, 0, 1,
                        "Impedance: 75 Ohm-Velmora-47Q20-88F|Impedance Loss: 0.5 dB|"},
        ImpedanceCase {"Firmware143", "VK5093F", "1.43", 10, 0, 0, 1, ""},
        ImpedanceCase {"OptionOff", "VK5093F", "1.44", 10, 0, 0, 0, ""},
        ImpedanceCase {"NormalizationAtFiftyOhm", "VQ2000", "1.6", 0, 1, 1, 0, "Normalization: ON|"},
        ImpedanceCase {"NormalizationWithAdapter", "VQ2000", "1.6", 11, 1, 0, 1,
            "Impedance: 75 Ohm-Velmora-47Q88F|Impedance Loss: 0.5 dB|Normalization: ON"},
        ImpedanceCase {"NormalizationBothOptionsOff", "VQ2000", "1.6", 0, 1, 0, 0, ""},
        ImpedanceCase {"GroupModelAtFiftyOhm", "R984H", "1.0", 0, 0, 1, 0, ""},
        ImpedanceCase {"GroupModelOtherAdapter", "R984H", "1.0", 12, 0, 1, 0,
            "Impedance: 75 Ohm-Other-Adapter|Impedance Loss: 0.5 dB|"}),
    [](const testing::TestParamInfo<ImpedanceCase>& info) { return std::string(info.param.name); });

TEST_F(TgImpedanceLines, UnknownImpedanceCodeShowsNoAdapterOfAnEarlierTrace)
{
    TraceHeader header = spectrumHeader();
    header.Model = "VK5093F";
    header.FirmwareVersion = "1.44";
    header.InstrumentFamily = 11;
    header.ImpedanceCode = 10;
    header.ImpedanceLoss = 0.5;
    header.ShowImpedance = 1;
    compose(header);
    // Makes sure the first composition left a name behind; otherwise the check below would prove
    // nothing.
    ASSERT_EQ(Impedance_Text, QStringLiteral("75 Ohm-Velmora-47Q20-88F"));

    // A code without a name must clear the adapter's text, while the loss still shows.
    header.ImpedanceCode = 5;
    EXPECT_EQ(closingLines(compose(header)), "Impedance: |Impedance Loss: 0.5 dB|");
}

} // namespace
