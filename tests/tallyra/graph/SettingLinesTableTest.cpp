/*
 * Compares the setting lines under a graph, text by text, with the lines expected for a table of
 * traces. Each row changes a default spectrum or cable header, the fixture composes it in a real
 * window, and the resulting lines must match in number, order and spacing. The rows pin down which
 * model, instrument family and firmware shows which line, and what happens when the firmware text
 * is no number. A second table looks at one rule alone: when the group of identity and date lines
 * runs for families that normally go without it.
 */
#include "GraphPictures.h"
#include "SettingLinesFixture.h"

#include <functional>
#include <vector>

namespace {

// The header is a function, so it is built when its case runs and starts from fresh defaults. A
// change made for one row cannot reach another.
struct SettingLinesRow
{
    const char* name;
    std::function<TraceHeader()> header;
    std::vector<const char*> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failure messages then show the row's name instead of its bytes.
void PrintTo(const SettingLinesRow& row, std::ostream* os)
{
    *os << row.name;
}

// The expected texts for an unchanged spectrumHeader. A bar separates the columns of a line, and
// spaces in front of a bar are part of the comparison.
const char* const Rbw = "RBW: 100 kHz|VBW: 30 kHz|Detection: Pos. Peak";
// The centre is (800 + 900) / 2 = 850 and the span 900 - 800 = 100, with one and two decimals.
const char* const Sweep = "CF: 850.0 MHz   |SPAN: 100.00 MHz   |Attenuation: 10 dB";
// The serial number 7 is padded to eight digits. The closing bar belongs to an empty third column,
// which other rows fill with a preamp, reference or operator text.
const char* const Identity = "Model: VQ2000|Serial #: 00000007|";
const char* const DateTime = "Date: 12/14/2026     |Time: 08:11:01|";
// The group's date line names the operator; the older instruments' date line does not.
const char* const GroupDateLine = "Date: 12/14/2026     |Time: 08:11:01|Operator Name:Team A";

// Applies the change to a copy of the defaults, so a row states only what differs from them.
TraceHeader spectrum(const std::function<void(TraceHeader&)>& change)
{
    TraceHeader header = spectrumHeader();
    change(header);
    return header;
}

TraceHeader cable(const std::function<void(TraceHeader&)>& change)
{
    TraceHeader header = cableHeader();
    change(header);
    return header;
}

// Footer options "Model and Serial #" and "Time/Date" on.
void withIdentity(TraceHeader& header)
{
    header.ShowModelSerial = 1;
    header.ShowTimeDate = 1;
}

// Switches on occupied bandwidth and carrier-to-interference results. With these, family 19 shows
// four extra lines from firmware 1.6 on; 1.58 shows none, and "abc" shows them as well.
void withMeasurements(TraceHeader& header, const char* firmware)
{
    header.FirmwareVersion = firmware;
    header.OccBwOn = 1;
    header.OccBwMethod = 0;
    header.OccBwPercent = 99;
    // The occupied bandwidth shown is the distance between the markers: 850.5 - 849.5 = 1 MHz.
    header.MarkerFreq1 = 849.5;
    header.MarkerFreq2 = 850.5;
    header.LinkedTraceNumber = 2;
    header.CIMeasurement = 1;
    // The ratios are carrier minus interference: -40 - (-70) = 30 dB and -40 - (-60.5) = 20.5 dB.
    // The -200 is treated as no result and gives "N/A" for the ratio and "Error" for the level.
    header.CarrierPower = -40;
    header.InterferenceNB = -70;
    header.InterferenceBB = -60.5;
    header.InterferenceWB = -200;
    header.CarrierType = QStringLiteral("GSM");
}

// Sets family 14 and both footer options. On a VK5093E, firmware 1.40 gives the older lines with
// the operator beside the model; from 1.41 on the operator stands beside the date.
void olderInstrument(TraceHeader& header, const char* model, const char* firmware)
{
    header.Model = model;
    header.FirmwareVersion = firmware;
    header.InstrumentFamily = 14;
    header.OperatorName = "Team A";
    // Makes the bandwidth line end in "Detection: Average" instead of the default "Pos. Peak".
    header.Detection = 1;
    withIdentity(header);
}

void rssi(TraceHeader& header)
{
    header.MeasMode = 59;
    header.CenterFrequency = 1950.5;
    // Shown as -70 and -40 dBm, which fits thousandths of a dB with 270 added: 200000 / 1000 - 270
    // = -70.
    header.RssiMin = 200000;
    header.RssiMax = 230000;
}

// Turns a cable trace into a distance measurement whose velocity and loss are shown with three
// decimals, 0.850 and 0.155dB/m.
void coaxDistance(TraceHeader& header)
{
    header.MeasDomain = 1;
    header.CalType = 0;
    header.PropVelocity = 0.85;
    header.ShowDtfParameters = 1;
    header.DistanceUnit = 1;
    header.InsertionLoss = 0.155;
}

// The impedance line depends on the firmware: 1.43 leaves it out, while 1.44 and a text that is no
// number show it.
void impedanceAdapter(TraceHeader& header, const char* firmware)
{
    header.Model = "VK5093F";
    header.FirmwareVersion = firmware;
    header.InstrumentFamily = 11;
    header.ImpedanceCode = 10;
    header.ImpedanceLoss = 0.5;
    header.ShowImpedance = 1;
}

// The four lines that withMeasurements produces, in the order in which they precede the bandwidth
// line.
const char* const MeasurementLines[] = {
    "Method: Power|Meas % of Power: 99 %|Meas Occ BW: 1. MHz",
    "C/I(NB FHSS):  30.dB|C/I(BB):  20.5dB|C/I(WB FHSS):  N/A",
    "I(NB FHSS):  -70dBm|I(BB):  -60.5dBm|I(WB FHSS):  Error",
    "C Type:  GSM|C:  -40dBm|",
};

const SettingLinesRow Rows[] = {
    {"Vk5093NoGroupLines",
        [] {
            // Both footer options are on, yet this model shows neither an identity nor a date
            // line.
            return spectrum([](TraceHeader& h) {
                h.Model = "VK5093";
                h.InstrumentFamily = 11;
                withIdentity(h);
            });
        },
        {Rbw, Sweep}},
    {"Family11GroupLines",
        [] {
            return spectrum([](TraceHeader& h) {
                h.InstrumentFamily = 11;
                withIdentity(h);
            });
        },
        // The older instruments' model line is not limited to the older families.
        {Identity, DateTime, Identity, Rbw, Sweep}},
    {"Family16SpectrumOlderModelLineOnly",
        [] {
            // Without the group only the older model line remains, so the date is missing although
            // its option is on.
            return spectrum([](TraceHeader& h) {
                h.InstrumentFamily = 16;
                withIdentity(h);
            });
        },
        {Identity, Rbw, Sweep}},
    {"Family16RssiGroupLines",
        [] {
            // The same family as the row before, but the RSSI mode brings the group back. That is
            // why the identity appears twice, once from the group and once from the older model
            // line.
            return spectrum([](TraceHeader& h) {
                h.InstrumentFamily = 16;
                withIdentity(h);
                rssi(h);
            });
        },
        {Identity, DateTime, "Min RSSI: -70 dBm|Max RSSI: -40 dBm|Measure Duration: Manual", Identity, Rbw,
            "CF: 1950.5 Mhz|SPAN: 0 Hz|Attenuation: 10 dB"}},
    {"Vk5093eFirmware140OlderLines",
        [] { return spectrum([](TraceHeader& h) { olderInstrument(h, "VK5093E", "1.40"); }); },
        {"Model: VK5093E|Serial #: 00000007|Operator Name:Team A", DateTime,
            "RBW: 100 kHz|VBW: 30 kHz|Detection: Average", Sweep}},
    {"Vk5093eFirmware141GroupLines",
        [] { return spectrum([](TraceHeader& h) { olderInstrument(h, "VK5093E", "1.41"); }); },
        {"Model: VK5093E|Serial #: 00000007|", "Date: 12/14/2026     |Time: 08:11:01|Operator Name:Team A",
            "RBW: 100 kHz|VBW: 30 kHz|Detection: Average", Sweep}},
    {"Vk5093eFirmwareNotANumberTakesGroup",
        [] { return spectrum([](TraceHeader& h) { olderInstrument(h, "VK5093E", "abc"); }); },
        {"Model: VK5093E|Serial #: 00000007|", "Date: 12/14/2026     |Time: 08:11:01|Operator Name:Team A",
            "RBW: 100 kHz|VBW: 30 kHz|Detection: Average", Sweep}},
    {"Family14OlderInstrumentLines",
        [] { return spectrum([](TraceHeader& h) { olderInstrument(h, "VQ2000", "2.0"); }); },
        {Identity, "Model: VQ2000|Serial #: 00000007|Operator Name:Team A", DateTime,
            "RBW: 100 kHz|VBW: 30 kHz|Detection: Average", Sweep}},
    {"Family14FirmwareNotANumberTakesGroupSkipsOperatorGroup",
        [] { return spectrum([](TraceHeader& h) { olderInstrument(h, "VQ2000", "abc"); }); },
        {Identity, GroupDateLine, Identity, "RBW: 100 kHz|VBW: 30 kHz|Detection: Average", Sweep}},
    {"Family19Firmware158NoMeasurementLines",
        [] { return spectrum([](TraceHeader& h) { withMeasurements(h, "1.58"); }); }, {Rbw, Sweep}},
    {"Family19Firmware16MeasurementLines",
        [] { return spectrum([](TraceHeader& h) { withMeasurements(h, "1.6"); }); },
        {MeasurementLines[0], MeasurementLines[1], MeasurementLines[2], MeasurementLines[3], Rbw, Sweep}},
    {"Family19FirmwareNotANumberComparesAsText",
        [] { return spectrum([](TraceHeader& h) { withMeasurements(h, "abc"); }); },
        {MeasurementLines[0], MeasurementLines[1], MeasurementLines[2], MeasurementLines[3], Rbw, Sweep}},
    {"ExternalReferenceWithoutPreamp",
        [] {
            // The reference takes the third column of the group's model line. The older model line
            // after it keeps that column empty.
            return spectrum([](TraceHeader& h) {
                h.ShowModelSerial = 1;
                h.ExtRefFreq = 10;
            });
        },
        {"Model: VQ2000|Serial #: 00000007|ExtRefFreq: 10MHz", Identity, Rbw, Sweep}},
    {"DynamicAttenuationNamedAsPreamp",
        [] {
            // With both settings on, the dynamic attenuation decides the preamp text: "Preamp:
            // Dynamic" and not "Preamp ON".
            return spectrum([](TraceHeader& h) {
                h.ShowModelSerial = 1;
                h.DynamicAttenuation = 1;
                h.PreampOn = 1;
            });
        },
        {"Model: VQ2000|Serial #: 00000007|Preamp: Dynamic", Identity, Rbw,
            "CF: 850.0 MHz   |SPAN: 100.00 MHz   |Attenuation: Dynamic"}},
    {"PreampBeforeExternalReference",
        [] {
            // The third column holds one text, and the preamp wins over the external reference,
            // which is then not shown at all.
            return spectrum([](TraceHeader& h) {
                h.ShowModelSerial = 1;
                h.PreampOn = 1;
                h.ExtRefFreq = 10;
            });
        },
        {"Model: VQ2000|Serial #: 00000007|Preamp ON", Identity, Rbw, Sweep}},
    {"ExternalReferenceWithoutModel", [] { return spectrum([](TraceHeader& h) { h.ExtRefFreq = 10.5; }); },
        {"ExtRefFreq: 10.5MHz|", Rbw, Sweep}},
    {"AveragingWithDate",
        [] {
            // Averaging takes the place of the operator name in the date line, so "Team A" does
            // not appear.
            return spectrum([](TraceHeader& h) {
                h.ShowTimeDate = 1;
                h.Averaging = 16;
                h.OperatorName = "Team A";
            });
        },
        {"Date: 12/14/2026     |Time: 08:11:01|Average:16", Rbw, Sweep}},
    {"AveragingWithoutDate", [] { return spectrum([](TraceHeader& h) { h.Averaging = 16; }); },
        {"Average: 16|", Rbw, Sweep}},
    {"DynamicAttenuation",
        [] {
            // Moves the sweep as well, so the centre becomes (2400 + 2500) / 2 = 2450 while the
            // span stays 100.
            return spectrum([](TraceHeader& h) {
                h.StartFrequency = 2400;
                h.StopFrequency = 2500;
                h.DynamicAttenuation = 1;
            });
        },
        {Rbw, "CF: 2450.0 MHz   |SPAN: 100.00 MHz   |Attenuation: Dynamic"}},
    {"ImpedanceAdapterFirmware144",
        [] { return spectrum([](TraceHeader& h) { impedanceAdapter(h, "1.44"); }); },
        {"Impedance: 75 Ohm-Velmora-47Q20-88F|Impedance Loss: 0.5 dB|", Rbw, Sweep}},
    {"ImpedanceAdapterFirmware143",
        [] { return spectrum([](TraceHeader& h) { impedanceAdapter(h, "1.43"); }); }, {Rbw, Sweep}},
    {"ImpedanceAdapterFirmwareNotANumber",
        [] { return spectrum([](TraceHeader& h) { impedanceAdapter(h, "abc"); }); },
        {"Impedance: 75 Ohm-Velmora-47Q20-88F|Impedance Loss: 0.5 dB|", Rbw, Sweep}},
    {"CoaxDistanceWithModel",
        [] {
            // The velocity fills the free column of the model line. Without that line, as in the
            // next row, it gets a line of its own with two empty columns in front. The resolution
            // is the number of points, 101.
            return cable([](TraceHeader& h) {
                coaxDistance(h);
                h.ShowModelSerial = 1;
            });
        },
        {"Model: VQ2000|Serial #: 00000007|Prop.Vel:0.850", "||Ins.Loss:0.155dB/m", "Resolution:  101||"}},
    {"CoaxDistanceWithoutModel", [] { return cable([](TraceHeader& h) { coaxDistance(h); }); },
        {"||Prop.Vel:0.850", "||Ins.Loss:0.155dB/m", "Resolution:  101||"}},
    {"Family30CableLossSmoothing",
        [] {
            return cable([](TraceHeader& h) {
                h.InstrumentFamily = 30;
                h.MeasMode = 6;
                h.FirmwareVersion = "1.15";
                h.Smoothing = 3;
                h.ShowModelSerial = 1;
            });
        },
        {"Model: VQ2000|Serial #: 00000007|Smoothing:  3", "Resolution:  101||"}},
    {"Family30FirmwareLeadingDigits",
        [] {
            // The leading digits count, so "1.15b" is taken like 1.15. The model line appears here
            // without its option, because the smoothing text needs a line to stand in.
            return cable([](TraceHeader& h) {
                h.InstrumentFamily = 30;
                h.MeasMode = 6;
                h.FirmwareVersion = "1.15b";
                h.Smoothing = 3;
            });
        },
        {"Model: VQ2000|Serial #: 00000007|Smoothing:  3", "Resolution:  101||"}},
    {"Family30FirmwareWithoutDigits",
        [] {
            // A text without leading digits drops the smoothing line. This differs from the
            // spectrum rows, where such a firmware counts as new enough.
            return cable([](TraceHeader& h) {
                h.InstrumentFamily = 30;
                h.MeasMode = 6;
                h.FirmwareVersion = "abc";
                h.Smoothing = 3;
            });
        },
        {"Resolution:  101||"}},
};

// Adds only the parameter; the window, locale and program values come from the fixture, anew for
// each row.
class SettingLinesTable : public SettingLinesTest, public testing::WithParamInterface<SettingLinesRow>
{
};

TEST_P(SettingLinesTable, ListsTheLinesOfTheTrace)
{
    const ComposedGraph graph = compose(GetParam().header());
    QStringList expected;
    for (const char* line : GetParam().lines)
        expected << QString::fromUtf8(line);
    // Joined into one text, so a failure shows both lists in full and a difference in number or
    // order is caught too.
    EXPECT_EQ(
        graph.lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Traces, SettingLinesTable, testing::ValuesIn(Rows),
    [](const testing::TestParamInfo<SettingLinesRow>& info) { return std::string(info.param.name); });

// A spectrum trace of a model on a family whose traces the group leaves out, with its firmware.
struct GroupGateCase
{
    // The name serves as the test name and as part of the saved picture's file name.
    const char* name;
    const char* model;
    qint16 family;
    const char* firmware;
    bool groupRuns;
};

void PrintTo(const GroupGateCase& c, std::ostream* os)
{
    *os << c.name;
}

// For families 14 and 16 the group runs only if the firmware is no number. An empty text and
// "v1.2" count as such, while "1.40" and "9.9" do not.
const GroupGateCase GroupGateCases[] = {
    {"Vq2000Family14", "VQ2000", 14, "abc", true},
    {"Vk5093eFamily14", "VK5093E", 14, "abc", true},
    {"Vk5093fFamily16", "VK5093F", 16, "abc", true},
    {"R625fFamily16", "R625F", 16, "abc", true},
    {"R984fFamily14", "R984F", 14, "abc", true},
    {"Vq3645eFamily16", "VQ3645E", 16, "v1.2", true},
    {"Vq2000Family14Blank", "VQ2000", 14, "", true},
    {"Vq2000Family14Number", "VQ2000", 14, "1.40", false},
    {"Vk5093fFamily16Number", "VK5093F", 16, "9.9", false},
    // The model that never gets the group keeps it off whatever its firmware.
    {"Vk5093Family14", "VK5093", 14, "abc", false},
};

class SpectrumGroupGate : public SettingLinesTest, public testing::WithParamInterface<GroupGateCase>
{
};

// Judges the group by a single line of its own and leaves the other lines of the graph unchecked.
TEST_P(SpectrumGroupGate, FirmwareNotANumberRunsTheGroupForEveryModel)
{
    const GroupGateCase& c = GetParam();
    const ComposedGraph graph = compose(spectrum([&](TraceHeader& h) {
        olderInstrument(h, c.model, c.firmware);
        // Has to follow olderInstrument, which sets family 14 itself.
        h.InstrumentFamily = c.family;
    }));
    // Only the group's date line carries the operator, so the older instruments' date line cannot
    // be mistaken for it.
    EXPECT_EQ(graph.lines.contains(QLatin1String(GroupDateLine)), c.groupRuns)
        << testsupport::joined(graph.lines);
    savedChartPicture(*window_, QStringLiteral("group-gate-%1.png").arg(QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Models, SpectrumGroupGate, testing::ValuesIn(GroupGateCases),
    [](const testing::TestParamInfo<GroupGateCase>& info) { return std::string(info.param.name); });

} // namespace
