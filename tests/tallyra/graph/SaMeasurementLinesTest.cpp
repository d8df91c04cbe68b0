/*
 * Checks the measurement lines that a composed spectrum chart lists ahead of its two sweep lines:
 * trigger, signal standard, interference, occupied bandwidth, channel power, RSSI limits and
 * position. A test fills a header, calls compose() and compares either the whole group or one line
 * by its index. In the expected text a bar separates fields and a newline separates lines. Some
 * tests also read globals or the window's own header, because composing writes to them as well.
 * Where one header is composed several times, each step builds on the fields set before it.
 */
#include "SettingLinesFixture.h"

#include <GraphGlobals.h>
#include <RequestSenders.h>
#include <TestSupport.h>

namespace {

// The lines of the measurement group: every line before the two sweep lines.
QStringList groupLines(const ComposedGraph& graph)
{
    // There must be at least two lines. With a single one the length would be -1, which mid()
    // takes as everything up to the end.
    return graph.lines.mid(0, graph.lines.size() - 2);
}

using testsupport::joined;

// Equal start and stop frequencies make the trace a zero span one, and that is what brings up the
// trigger fields. The sweep time is in microseconds.
TraceHeader zeroSpan(double sweepMicroseconds, double type, double position)
{
    TraceHeader header = spectrumHeader();
    header.StartFrequency = 850;
    header.StopFrequency = 850;
    header.MinSweepTime = sweepMicroseconds;
    header.TriggerType = type;
    header.TriggerPosition = position;
    return header;
}

struct TriggerCase
{
    const char* name;
    double sweepMicroseconds;
    double type;
    double position;
    const char* line;
};

void PrintTo(const TriggerCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture supplies the test base and the interface only the parameter, so GoogleTest's base
// class is inherited once.
class SpectrumMeasurementLinesTrigger : public SettingLinesTest,
                                        public testing::WithParamInterface<TriggerCase>
{
};

TEST_P(SpectrumMeasurementLinesTrigger, ShowsTypePositionAndSweepTime)
{
    const TriggerCase& c = GetParam();
    const ComposedGraph graph = compose(zeroSpan(c.sweepMicroseconds, c.type, c.position));
    EXPECT_EQ(joined(groupLines(graph)), c.line);
}

// The time in brackets is the percentage of the sweep: 20% of 50000 microseconds is 10.00ms, and
// it stays in milliseconds even for a 500 microsecond sweep. The sweep time itself changes unit at
// exactly 1000 and 1000000 microseconds. Type 4 has no name, but its field stays in place.
INSTANTIATE_TEST_SUITE_P(ZeroSpan, SpectrumMeasurementLinesTrigger,
    testing::Values(
        TriggerCase {"FreeRun", 50000, 1, 20,
            "Trigger Type: Free Run|Trigger Position: 20% (10.00ms)|Min Sweep Time: 50.00 Milli Sec"},
        TriggerCase {"OneMillisecond", 1000, 0, 20,
            "Trigger Type: Single|Trigger Position: 20% (0.20ms)|Min Sweep Time: 1.00 Milli Sec"},
        TriggerCase {"Microseconds", 500, 3, 50,
            "Trigger Type: External|Trigger Position: 50% (0.25ms)|Min Sweep Time: 500.00 Micro Sec"},
        TriggerCase {"OneSecond", 1000000, 1, 2.5,
            "Trigger Type: Free Run|Trigger Position: 2.5% (25.00ms)|Min Sweep Time: 1.00 Sec"},
        TriggerCase {"UnknownTypeShowsNoType", 50000, 4, 20,
            "Trigger Type: |Trigger Position: 20% (10.00ms)|Min Sweep Time: 50.00 Milli Sec"}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

using SpectrumMeasurementLines = SettingLinesTest;

// A stored level is read as value / 1000 - 270, so 250000 is -20 dBm, and the dBuV offset of 107
// makes it 87. The level is a fourth field, which pushes the sweep time onto a second line.
TEST_F(SpectrumMeasurementLines, VideoTriggerLevelInDbuv)
{
    TraceHeader header = zeroSpan(2500, 2, 10);
    header.VideoTriggerLevel = 250000;
    header.AmplitudeUnit = 3;
    header.MeasUnit = "dBuV";
    header.YUnits = QStringLiteral("dBuV");
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(groupLines(graph)),
        "Trigger Type: Video|Trigger Position: 10% (0.25ms)|Trigger Level: 87dBuV\n"
        "Min Sweep Time: 2.50 Milli Sec|");
    EXPECT_DOUBLE_EQ(Video_Trigger_Level, 87);
}

TEST_F(SpectrumMeasurementLines, UnknownTriggerTypeAfterAVideoTraceShowsNoStaleType)
{
    TraceHeader video = zeroSpan(50000, 2, 20);
    video.VideoTriggerLevel = 250000;
    compose(video);
    // The global must really hold the old name here, otherwise the second half would pass without
    // proving that the name is dropped.
    ASSERT_EQ(Trigger_Type_Text, QStringLiteral("Video"));

    const ComposedGraph graph = compose(zeroSpan(50000, 4, 20));
    EXPECT_EQ(joined(groupLines(graph)),
        "Trigger Type: |Trigger Position: 20% (10.00ms)|Min Sweep Time: 50.00 Milli Sec");
}

// The trigger type is set on purpose: outside zero span it must not bring up any trigger field.
TEST_F(SpectrumMeasurementLines, SweptTraceShowsTheSweepTimeOnly)
{
    TraceHeader header = spectrumHeader();
    header.MinSweepTime = 50000;
    header.TriggerType = 1;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(groupLines(graph)), "Min Sweep Time: 50.00 Milli Sec|");
    EXPECT_DOUBLE_EQ(Marker_Readout_Ref, 100);
}

// 65534 in either channel field stands for no channel. The mode decides which of the two is read:
// mode 59 takes rssiChannel, mode 9 takes channel.
struct StandardCase
{
    const char* name;
    const char* standardName;
    double index;
    double channel;
    qint16 traceMath;
    qint16 mode;
    qint32 rssiChannel;
    const char* line;
};

void PrintTo(const StandardCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpectrumMeasurementLinesStandard : public SettingLinesTest,
                                         public testing::WithParamInterface<StandardCase>
{
};

TEST_P(SpectrumMeasurementLinesStandard, ShowsStandardChannelAndTraceMath)
{
    const StandardCase& c = GetParam();
    TraceHeader header = spectrumHeader();
    header.SignalStdName = QString::fromLatin1(c.standardName);
    header.SignalStdIndex = c.index;
    header.Channel = c.channel;
    header.TraceMath = c.traceMath;
    header.MeasMode = c.mode;
    header.RssiChannel = c.rssiChannel;
    header.RssiMin = 200000;
    header.RssiMax = 230000;
    header.CenterFrequency = 850;
    const ComposedGraph graph = compose(header);
    // In mode 59 another line comes first, so the standard is found at index 1. value() turns a
    // missing line into an empty string, and the whole list is printed on failure.
    EXPECT_EQ(graph.lines.value(c.mode == 59 ? 1 : 0).toStdString(), c.line) << joined(graph.lines);
    // Only the displayed name is trimmed. The global keeps the blanks of " GSM900 " as they are in
    // the header.
    EXPECT_EQ(Standard_Name_Reply, header.SignalStdName);
}

// Trace math 0, 1 and 2 read A, A-B and A+B, 100 drops the field and 7 leaves it without a value.
// Mode 59 shows no trace math even for code 0. Without a standard name the channel is dropped too,
// although 12 is set.
INSTANTIATE_TEST_SUITE_P(Cases, SpectrumMeasurementLinesStandard,
    testing::Values(StandardCase {"NoChannelWithTraceMath", " GSM900 ", 3, 65534, 1, 9, 65534,
                        "Std: GSM900|Trace Math: A-B|"},
        StandardCase {
            "ChannelAndTraceMath", "GSM900", 3, 12, 2, 9, 65534, "Std: GSM900|Channel: 12|Trace Math: A+B"},
        StandardCase {"ChannelWithoutTraceMath", "GSM900", 3, 12, 100, 9, 65534, "Std: GSM900|Channel: 12|"},
        StandardCase {"RssiWithoutItsChannel", "GSM900", 3, 12, 0, 59, 65534, "Std: GSM900|Channel: N/A|"},
        StandardCase {"RssiChannel", "GSM900", 3, 12, 0, 59, 40, "Std: GSM900|Channel: 40|"},
        StandardCase {"NoNameTraceMathOnly", "", 3, 12, 0, 9, 65534, "Trace Math: A|"},
        StandardCase {"UnknownTraceMath", "GSM900", 3, 65534, 7, 9, 65534, "Std: GSM900|Trace Math: |"}),
    [](const testing::TestParamInfo<StandardCase>& info) { return std::string(info.param.name); });

// The three fields appear only while the analysis frequency lies in the span: 1000.04 is inside
// 1000 to 1100, and 999.94 removes the whole group. An unknown standard only blanks its own value.
// The bandwidth of 1250000 is shown in whole MHz, as 1.
TEST_F(SpectrumMeasurementLines, CellStandardOfTheInterferenceAnalysis)
{
    TraceHeader header = spectrumHeader();
    header.StartFrequency = 1000;
    header.StopFrequency = 1100;
    header.ShowMeasurements = 1;
    header.IaFrequency = 1000.04;
    header.IaCellStandard = 1;
    header.IaEstimatedBandwidth = 1250000;
    EXPECT_EQ(joined(groupLines(compose(header))), "CellStd: GSM|Est.BW: 1 MHz|IA Freq: 1000.04 MHz");

    header.IaCellStandard = 7;
    EXPECT_EQ(joined(groupLines(compose(header))), "CellStd: |Est.BW: 1 MHz|IA Freq: 1000.04 MHz");

    header.IaFrequency = 999.94;
    EXPECT_EQ(joined(groupLines(compose(header))), "");
}

// The hold state alone shows nothing until ShowMeasurements is set. The antenna goes ahead of it,
// and that pair ends without a bar, unlike the hold field on its own.
TEST_F(SpectrumMeasurementLines, AntennaAndHoldStates)
{
    TraceHeader header = spectrumHeader();
    header.MaxHold = 1;
    EXPECT_EQ(joined(groupLines(compose(header))), "");

    header.ShowMeasurements = 1;
    EXPECT_EQ(joined(groupLines(compose(header))), "MaxHold: ON|");

    header.AntennaFactorOn = 1;
    header.AntennaName = "  Dipole";
    EXPECT_EQ(joined(groupLines(compose(header))), "Antenna: Dipole|MaxHold: ON");
    // Composing also rewrites the window's own copy of the name: leading blanks are removed and
    // the text is padded at the end.
    EXPECT_EQ(own().AntennaName.text(), QStringLiteral("Dipole          "));
}

TEST_F(SpectrumMeasurementLines, UncalibratedTransmissionGetsTheRedNote)
{
    TraceHeader header = spectrumHeader();
    header.MeasMode = 10;
    header.MainTitle = QStringLiteral("Transmission Measurement (Uncal)");
    header.TransmissionCal = QStringLiteral("0");
    EXPECT_EQ(compose(header).note, QStringLiteral("Trans. Meas Cal Off"));

    // An empty calibration value is not the same as "0": it is replaced by "100" in the window's
    // header, and the note disappears.
    header.TransmissionCal.clear();
    EXPECT_EQ(compose(header).note, QString());
    EXPECT_EQ(own().TransmissionCal, QStringLiteral("100"));
}

// The limits use value / 1000 - 270, so 200000 gives -70 and 230000 gives -40. Without a duration
// the line reads Manual and carries dBm; with one it gives minutes and leaves the unit out.
TEST_F(SpectrumMeasurementLines, RssiLimitsManualAndTimed)
{
    TraceHeader header = spectrumHeader();
    header.MeasMode = 59;
    header.CenterFrequency = 850;
    header.RssiMin = 200000;
    header.RssiMax = 230000;
    EXPECT_EQ(compose(header).lines.value(1).toStdString(),
        "Min RSSI: -70 dBm|Max RSSI: -40 dBm|Measure Duration: Manual");

    header.RssiDuration = 15;
    EXPECT_EQ(
        compose(header).lines.value(1).toStdString(), "Min RSSI: -70|Max RSSI: -40|Measure Duration: 15 min");
}

TraceHeader interference(double carrier, double narrow, double broad, double wide)
{
    TraceHeader header = spectrumHeader();
    header.LinkedTraceNumber = 2;
    header.CIMeasurement = 1;
    header.CarrierPower = carrier;
    header.InterferenceNB = narrow;
    header.InterferenceBB = broad;
    header.InterferenceWB = wide;
    header.CarrierType = QStringLiteral("GSM");
    return header;
}

// Each ratio is the carrier minus the interference level: -40 + 70 = 30 and -40 + 60.5 = 20.5. A
// level of -200 counts as missing, so its ratio reads N/A and the level itself Error. The bare
// point in "30.dB" belongs to the expected format.
TEST_F(SpectrumMeasurementLines, CarrierToInterferenceLines)
{
    const ComposedGraph graph = compose(interference(-40, -70, -60.5, -200));
    EXPECT_EQ(joined(groupLines(graph)),
        "C/I(NB FHSS):  30.dB|C/I(BB):  20.5dB|C/I(WB FHSS):  N/A\n"
        "I(NB FHSS):  -70dBm|I(BB):  -60.5dBm|I(WB FHSS):  Error\n"
        "C Type:  GSM|C:  -40dBm|");
}

TEST_F(SpectrumMeasurementLines, MissingNarrowAndBroadbandLevelsReadNotAvailable)
{
    const ComposedGraph graph = compose(interference(-40, -270, -200, -75.5));
    EXPECT_EQ(graph.lines.value(0).toStdString(), "C/I(NB FHSS):  N/A|C/I(BB):  N/A|C/I(WB FHSS):  35.5dB");
    EXPECT_EQ(graph.lines.value(1).toStdString(), "I(NB FHSS):  Error|I(BB):  Error|I(WB FHSS):  -75.5dBm");
}

// The carrier decides on its own: -131 is too weak, so even the narrowband pair, which would give
// 9 dB, reads N/A.
TEST_F(SpectrumMeasurementLines, WeakCarrierGivesNoRatioAtAll)
{
    const ComposedGraph graph = compose(interference(-131, -140, -150, -160));
    EXPECT_EQ(graph.lines.value(0).toStdString(), "C/I(NB FHSS):  N/A|C/I(BB):  N/A|C/I(WB FHSS):  N/A");
}

TEST_F(SpectrumMeasurementLines, LevelsOfAVoltsTraceShowInDbm)
{
    // The offset is set beforehand to show that it stays out of these lines: adding it would turn
    // -70 into -23. Whole numbers are written in two ways, with a point in the wideband field and
    // without one in the narrowband field.
    Amplitude_Unit_Offset = 47;
    TraceHeader header = interference(-40, -70, -60.5, -80);
    header.AmplitudeUnit = 4;
    header.MeasUnit = "V";
    header.YUnits = QStringLiteral("V");
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(
        graph.lines.value(1).toStdString(), "I(NB FHSS):  -70dBm|I(BB):  -60.5dBm|I(WB FHSS):  -80.dBm");
    EXPECT_EQ(graph.lines.value(2).toStdString(), "C Type:  GSM|C:  -40dBm|");
}

TEST_F(SpectrumMeasurementLines, OccupiedBandwidthByPowerAndByDbDown)
{
    TraceHeader header = spectrumHeader();
    header.OccBwOn = 1;
    header.OccBwPercent = 99;
    header.OccBwDbc = 26;
    header.MarkerFreq1 = 849.5;
    header.MarkerFreq2 = 850.5;
    EXPECT_EQ(compose(header).lines.value(0).toStdString(),
        "Method: Power|Meas % of Power: 99 %|Meas Occ BW: 1. MHz");

    header.OccBwMethod = 2;
    header.MarkerFreq2 = 849.8765432;
    EXPECT_EQ(
        compose(header).lines.value(0).toStdString(), "Method: |dB Value: 26 dB|Meas Occ BW: .376543 MHz");
}

// Only the main channel power takes the dBV offset: -20 - 13 = -33.00. The powers of the
// neighbouring channels are printed as stored, in dB.
TEST_F(SpectrumMeasurementLines, MainChannelPowerOnADbvTrace)
{
    TraceHeader header = spectrumHeader();
    header.AcprOn = -1;
    header.ShowMeasurements = 1;
    header.AmplitudeUnit = 1;
    header.MeasUnit = "dBV";
    header.YUnits = QStringLiteral("dBV");
    header.MainChanPwr = -20;
    header.LowerChanPwr = -30;
    header.UpperChanPwr = -31.5;
    header.MainChanBW = 1.25;
    header.AdjChanBW = 1.25;
    header.ChanSpacing = 1.98;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(groupLines(graph)),
        "Main Chan Pwr: -33.00 dBV|Lower Chan Pwr: -30 dB|Upper Chan Pwr: -31.5 dB\n"
        "Main Chan BW: 1.25 MHz|Adj Chan BW: 1.25 MHz|Chan Spacing: 1.98 MHz");
}

struct ChannelPowerCase
{
    const char* name;
    const char* yUnits;
    const char* powerUnit;
    const char* line;
};

void PrintTo(const ChannelPowerCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpectrumMeasurementLinesChannelPower : public SettingLinesTest,
                                             public testing::WithParamInterface<ChannelPowerCase>
{
};

// The Y unit picks the variant, not the power unit: the first case has mW as its power unit and
// still prints dBm.
TEST_P(SpectrumMeasurementLinesChannelPower, TakesTheVariantOfTheUnit)
{
    const ChannelPowerCase& c = GetParam();
    TraceHeader header = spectrumHeader();
    header.ChanPwrOn = -1;
    header.ShowMeasurements = 1;
    header.YUnits = QString::fromLatin1(c.yUnits);
    header.ChanPwrUnit = QString::fromLatin1(c.powerUnit);
    header.ChanPwrDensityUnit = QStringLiteral("nW");
    header.ChanPwr = -10.1234;
    header.ChanPwrDensity = -70.25;
    header.IntegrationBW = 1.25;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(groupLines(graph)), c.line);
}

// The comparison with "dBm" is exact. With a trailing blank the power drops from four decimals to
// three, though the unit still prints as dBm. In the mW case the header's own power and density
// units are used, each after a blank.
INSTANTIATE_TEST_SUITE_P(Units, SpectrumMeasurementLinesChannelPower,
    testing::Values(ChannelPowerCase {"Dbm", "dBm", "mW",
                        "Chan Pwr: -10.1234dBm|Chan Pwr Density: -70.25dBm/Hz|INT BW:1.25 MHz"},
        ChannelPowerCase {"DbmWithBlankIsLogarithmic", "dBm ", "",
            "Chan Pwr: -10.123dBm|Chan Pwr Density: -70.25dBm/Hz|INT BW:1.25 MHz"},
        ChannelPowerCase {
            "PowerUnit", "mW", "mW", "Chan Pwr: -10.1234 mW|Chan Pwr Density: -70.25 nW/Hz|INT BW:1.25 MHz"}),
    [](const testing::TestParamInfo<ChannelPowerCase>& info) { return std::string(info.param.name); });

// Both measurements are switched on with -1, yet nothing may appear while ShowMeasurements is
// unset.
TEST_F(SpectrumMeasurementLines, PowerMeasurementsNeedTheMeasurementsOption)
{
    TraceHeader header = spectrumHeader();
    header.ChanPwrOn = -1;
    header.AcprOn = -1;
    EXPECT_TRUE(groupLines(compose(header)).isEmpty());
}

// The RSSI fields are filled for every mode, so that mode 59 has a limits line next to the
// position. Negative degrees stand for west, and -45 shows as W45.
TraceHeader withPosition(qint16 mode, double latitude)
{
    TraceHeader header = spectrumHeader();
    header.MeasMode = mode;
    header.CenterFrequency = 850;
    header.RssiMin = 200000;
    header.RssiMax = 230000;
    header.RssiDuration = 5;
    header.GpsLatitudeDeg = latitude;
    header.GpsLatitudeMin = 34.5678;
    header.GpsLongitudeDeg = -45;
    header.GpsLongitudeMin = 1.5;
    header.GpsAltitude = 100;
    return header;
}

// In mode 59 with a non-zero latitude the position qualifies at two places, before and after the
// RSSI limits. It must be listed once, at the earlier place, index 1.
TEST_F(SpectrumMeasurementLines, PositionMeetingBothPlacesIsListedOnce)
{
    const ComposedGraph graph = compose(withPosition(59, 12));
    const QString gps = QStringLiteral(
        "GPS Latitude = N12\u00B034.5678'|GPS Longitude = W45\u00B01.5'|GPS Altitude = 100m");
    EXPECT_EQ(graph.lines.count(gps), 1) << joined(graph.lines);
    EXPECT_EQ(graph.lines.value(1), gps);
    EXPECT_EQ(GPS_Latitude_Text, QStringLiteral("N12\u00B034.5678'"));
}

// A latitude of 0 rules out the first place. Mode 9 then shows no position at all, while mode 59
// still lists it after the limits, with zero degrees written as S0.
TEST_F(SpectrumMeasurementLines, PositionWithoutLatitudeShowsAtTheSecondPlaceOnly)
{
    EXPECT_TRUE(groupLines(compose(withPosition(9, 0))).isEmpty());

    const ComposedGraph rssi = compose(withPosition(59, 0));
    EXPECT_EQ(rssi.lines.value(1), QStringLiteral("Min RSSI: -70|Max RSSI: -40|Measure Duration: 5 min"));
    EXPECT_TRUE(rssi.lines.value(2).startsWith(QStringLiteral("GPS Latitude = S0\u00B034.5678'|")))
        << joined(rssi.lines);
}

// Text order decides here: "10.2" passes because its second character, 0, sorts after the point in
// "1.100", which fails. An empty version sorts below any other text, so it shows no position
// either.
TEST_F(SpectrumMeasurementLines, FirmwareComparedAsTextForThePosition)
{
    TraceHeader header = withPosition(9, 12);
    header.FirmwareVersion = "10.2";
    EXPECT_TRUE(compose(header).lines.value(0).startsWith(QStringLiteral("GPS Latitude")));
    header.FirmwareVersion = "1.100";
    EXPECT_TRUE(groupLines(compose(header)).isEmpty());
    header.FirmwareVersion = "";
    EXPECT_TRUE(groupLines(compose(header)).isEmpty());
}

} // namespace
