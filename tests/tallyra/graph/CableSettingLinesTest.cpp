/*
 * Checks the footer lines that a cable trace's settings produce under its graph, and the values
 * the composing writes back. A test fills a trace header, passes it to compose and compares the
 * returned lines, whose parts are separated by vertical bars; recompose draws the same window
 * again after the globals have changed. The own() header shows what the window stored, which can
 * differ from the printed text. Several tests set the public trace header apart from the own one
 * to show which of the two a redraw uses.
 */
#include "SettingLinesFixture.h"

#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <TestSupport.h>
#include <TraceStore.h>

namespace {

using CableSettingLines = SettingLinesTest;

using testsupport::joined;

// A coax distance-to-fault trace in metres with date, time and its loss in the footer.
TraceHeader coaxDistance(double loss)
{
    // DistanceUnit 1 prints the loss per metre and 0 per foot. CalType and DtfType stay as
    // cableHeader() sets them, so tests about the medium set them themselves.
    TraceHeader header = cableHeader();
    header.MeasDomain = 1;
    header.DistanceUnit = 1;
    header.InsertionLoss = loss;
    header.ShowTimeDate = 1;
    header.ShowDtfParameters = 1;
    return header;
}

TEST_F(CableSettingLines, CapturedDistanceTraceInMetresShowsItsLoss)
{
    // The loss is the third part of the second line. QStringList::value returns an empty string
    // for an absent line, so a shorter footer fails the comparison instead of breaking the index.
    const ComposedGraph graph = compose(coaxDistance(0.155));
    EXPECT_EQ(graph.lines.value(1).toStdString(), "Date: 12/14/2026     |Time: 08:11:01|Ins.Loss:0.155dB/m");
    EXPECT_EQ(Dtf_Loss_Unit, QStringLiteral("dB/m"));
}

TEST_F(CableSettingLines, LossFollowsTheLocaleDecimalSeparator)
{
    // The default locale must be set before compose, which formats the number. Only the loss takes
    // the comma; the date and time keep their form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ComposedGraph graph = compose(coaxDistance(0.155));
    EXPECT_EQ(graph.lines.value(1).toStdString(), "Date: 12/14/2026     |Time: 08:11:01|Ins.Loss:0,155dB/m");
}

// The printed number keeps about five characters and is then padded to three decimals: 123.456 is
// cut to 123.4 and shown as 123.400, while 0.1234567 becomes 0.123. The stored loss must keep its
// full precision, or later redraws would work from the cut value.
TEST_F(CableSettingLines, LossIsCutForTheLineOnly)
{
    EXPECT_TRUE(
        compose(coaxDistance(123.456)).lines.value(1).endsWith(QStringLiteral("|Ins.Loss:123.400dB/m")));
    EXPECT_DOUBLE_EQ(own().InsertionLoss, 123.456);

    EXPECT_TRUE(
        compose(coaxDistance(0.1234567)).lines.value(1).endsWith(QStringLiteral("|Ins.Loss:0.123dB/m")));
    EXPECT_DOUBLE_EQ(own().InsertionLoss, 0.1234567);
}

// The public element is shared between windows, so a loss found there may belong to another one.
// It replaces the own loss only once DTF_Params_Entered marks it as entered for this window: the
// first redraw keeps 0.05, the second takes over 0.9 and stores it.
TEST_F(CableSettingLines, RedrawUnderAnotherWindowsPublicTraceKeepsTheOwnLoss)
{
    TraceHeader header = coaxDistance(0.05);
    header.DistanceUnit = 0;
    compose(header);
    Public_Trace_Header[0].InsertionLoss = 0.9;

    EXPECT_TRUE(recompose().lines.value(1).endsWith(QStringLiteral("|Ins.Loss:0.050dB/ft")));
    EXPECT_DOUBLE_EQ(own().InsertionLoss, 0.05);

    // The distance-to-fault dialog stored this window's new loss in the public element.
    DTF_Params_Entered = 1;
    EXPECT_TRUE(recompose().lines.value(1).endsWith(QStringLiteral("|Ins.Loss:0.900dB/ft")));
    EXPECT_DOUBLE_EQ(own().InsertionLoss, 0.9);
}

TEST_F(CableSettingLines, DistanceDialogLossInFeetIsTakenPerFoot)
{
    compose(coaxDistance(0.05));
    Public_Trace_Header[0].DistanceUnit = 0;
    Public_Trace_Header[0].InsertionLoss = 0.5;
    // The dialog code lets the redraw take the loss from the public header; this test does not set
    // DTF_Params_Entered. The value is stored as well as printed.
    Last_Dialog_Code = 5;
    EXPECT_TRUE(recompose().lines.value(1).endsWith(QStringLiteral("|Ins.Loss:0.152dB/m")));
    EXPECT_DOUBLE_EQ(own().InsertionLoss, 0.152);
}

// Without the date the first two parts stay empty but their bars remain, so the loss keeps its
// place as the third part.
TEST_F(CableSettingLines, LossWithoutDateKeepsTheOwnLossUnderAnotherWindowsPublicTrace)
{
    TraceHeader header = coaxDistance(0.05);
    header.ShowTimeDate = 0;
    compose(header);
    Public_Trace_Header[0].InsertionLoss = 0.9;
    EXPECT_EQ(recompose().lines.value(1).toStdString(), "||Ins.Loss:0.050dB/m");
}

TEST_F(CableSettingLines, WaveguideLossWithoutDateComesFromItsOwnWaveguideLoss)
{
    TraceHeader header = coaxDistance(0.05);
    header.ShowTimeDate = 0;
    header.CalType = 1;
    header.DtfType = 1;
    // The two loss fields differ, 0.05 against 0.1, so the printed number tells which was read.
    // The label changes from Ins.Loss to Loss with the medium.
    header.WaveguideInsertLoss = 0.1;
    EXPECT_EQ(compose(header).lines.value(1).toStdString(), "||Loss:0.100dB/m");
}

struct MediumCase
{
    const char* name;
    qint16 calibration; // CalType: 0 coax, 1 waveguide
    qint16 medium; // DtfType of the conversion: 0 coax, 1 waveguide
    qint16 dated;
    // The expected end of the line, from the bar before the loss onwards; undated cases have two
    // bars because the date and time parts are empty.
    const char* line;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages, instead of the bytes of the struct.
void PrintTo(const MediumCase& c, std::ostream* os)
{
    *os << c.name;
}

class DtfLossByMedium : public SettingLinesTest, public testing::WithParamInterface<MediumCase>
{
};

// The loss shown is the one of the conversion's medium, whatever the sweep was calibrated for:
// the other medium's loss field holds a value from an earlier conversion.
TEST_P(DtfLossByMedium, TheConversionsMediumChoosesTheLoss)
{
    const MediumCase& c = GetParam();
    // The coax loss is 0.2 and the waveguide loss 0.5 in each case, so the number alone shows
    // which field was chosen, apart from the label.
    TraceHeader header = coaxDistance(0.2);
    header.ShowTimeDate = c.dated;
    header.CalType = c.calibration;
    header.DtfType = c.medium;
    header.WaveguideInsertLoss = 0.5;
    const QString line = compose(header).lines.value(1);
    EXPECT_TRUE(line.endsWith(QString::fromLatin1(c.line))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Footer, DtfLossByMedium,
    testing::Values(MediumCase {"CoaxOverWaveguideCalibration", 1, 0, 1, "|Ins.Loss:0.200dB/m"},
        MediumCase {"CoaxOverWaveguideCalibrationUndated", 1, 0, 0, "||Ins.Loss:0.200dB/m"},
        MediumCase {"WaveguideOverCoaxCalibration", 0, 1, 1, "|Loss:0.500dB/m"},
        MediumCase {"WaveguideOverCoaxCalibrationUndated", 0, 1, 0, "||Loss:0.500dB/m"},
        MediumCase {"CoaxOverCoax", 0, 0, 1, "|Ins.Loss:0.200dB/m"},
        MediumCase {"WaveguideOverWaveguide", 1, 1, 1, "|Loss:0.500dB/m"}),
    [](const testing::TestParamInfo<MediumCase>& info) { return std::string(info.param.name); });

struct AverageLossCase
{
    const char* name;
    qint16 family;
    qint16 mode;
    double recorded;
    const char* ending;
};

void PrintTo(const AverageLossCase& c, std::ostream* os)
{
    *os << c.name;
}

class CableSettingLinesAverageLoss : public SettingLinesTest,
                                     public testing::WithParamInterface<AverageLossCase>
{
};

// The two extra arguments of compose, -3.1 and -2.5, have their middle at -2.80, which is the
// value expected when the recorded average is not used.
TEST_P(CableSettingLinesAverageLoss, ShowsTheAverageCableLoss)
{
    const AverageLossCase& c = GetParam();
    TraceHeader header = cableHeader();
    header.InstrumentFamily = c.family;
    header.MeasMode = c.mode;
    header.AvgCableLoss = c.recorded;
    header.ShowTimeDate = 1;
    const ComposedGraph graph = compose(header, -3.1, -2.5);
    EXPECT_EQ(
        graph.lines.value(0).toStdString(), std::string("Date: 12/14/2026     |Time: 08:11:01") + c.ending);
}

// Mode 6 of family 13 shows the middle value even though 1.5 is recorded, while family 19 does so
// only when the record is 0. Mode 66 shows the record for family 13 too. Recorded values are
// printed with a space before dB and without a leading zero, as in .50 dB; the middle value has no
// such space.
INSTANTIATE_TEST_SUITE_P(Families, CableSettingLinesAverageLoss,
    testing::Values(AverageLossCase {"Family13MidValue", 13, 6, 1.5, "|Avg.CableLoss: -2.80dB"},
        AverageLossCase {"NotRecordedMidValue", 19, 6, 0, "|Avg.CableLoss: -2.80dB"},
        AverageLossCase {"Recorded", 19, 6, 1.234, "|Avg.CableLoss: 1.23 dB"},
        AverageLossCase {"TwoPort", 13, 66, 0.5, "|Avg.CableLoss: .50 dB"}),
    [](const testing::TestParamInfo<AverageLossCase>& info) { return std::string(info.param.name); });

struct BiasTeeCase
{
    const char* name;
    const char* model;
    qint16 status;
    double power;
    const char* line;
};

void PrintTo(const BiasTeeCase& c, std::ostream* os)
{
    *os << c.name;
}

class CableSettingLinesBiasTee : public SettingLinesTest, public testing::WithParamInterface<BiasTeeCase>
{
};

TEST_P(CableSettingLinesBiasTee, ShowsBiasTeeAndOutputPower)
{
    const BiasTeeCase& c = GetParam();
    TraceHeader header = cableHeader();
    header.Model = c.model;
    header.ShowBiasTee = 1;
    header.BiasTeeStatus = c.status;
    header.PowerOutput = c.power;
    const QStringList lines = compose(header).lines;
    // The last line is left out of the comparison, so a case that shows no bias tee line leaves an
    // empty string.
    EXPECT_EQ(joined(lines.mid(0, lines.size() - 1)), c.line);
}

// Status -1 means on and 0 off; another value such as 5 drops the whole line, output power
// included. A power of -999 leaves the number blank but keeps its label. An empty model counts
// among the models that have the line, VQ2000 does not.
INSTANTIATE_TEST_SUITE_P(Models, CableSettingLinesBiasTee,
    testing::Values(BiasTeeCase {"On", "R740F", -1, 6, "Bias Tee: ON|Output Power: 6.00 dBm|"},
        BiasTeeCase {"OffWithoutPower", "R740E", 0, -999, "BiasTee: OFF|Output Power: |"},
        BiasTeeCase {"EmptyModel", "", -1, -3.5, "Bias Tee: ON|Output Power: -3.50 dBm|"},
        BiasTeeCase {"UnknownState", "R740G", 5, 6, ""}, BiasTeeCase {"OtherModel", "VQ2000", -1, 6, ""}),
    [](const testing::TestParamInfo<BiasTeeCase>& info) { return std::string(info.param.name); });

// The name is printed straight after the colon, so the space in the first result comes from the
// name itself. Two question marks in front of the name, or family 31 with a plain name, remove the
// line and leave the resolution line as the first.
TEST_F(CableSettingLines, StandardLineUnlessTheNameIsUnknown)
{
    TraceHeader header = cableHeader();
    header.SignalStdIndex = 1;
    header.Channel = 5;
    header.TraceMath = 0;
    header.SignalStdName = QStringLiteral(" GSM900");
    EXPECT_EQ(compose(header).lines.value(0).toStdString(), "Std: GSM900|Channel: N/A|");

    header.SignalStdName = QStringLiteral("??GSM900");
    EXPECT_EQ(joined(compose(header).lines), "Resolution:  101||");

    header.SignalStdName = QStringLiteral("GSM900");
    header.InstrumentFamily = 31;
    EXPECT_EQ(joined(compose(header).lines), "Resolution:  101||");
}

struct CalibrationCase
{
    const char* name;
    qint16 family;
    qint16 mode;
    const char* model;
    // In calStatus and instant, -1 stands for on and 0 for off.
    qint16 calStatus;
    qint16 instant;
    qint16 kind;
    qint16 calType;
    qint16 twoPort;
    // 0 prints CW: ON, while 1 and -1 both print CW: OFF.
    qint16 dither;
    const char* line;
};

void PrintTo(const CalibrationCase& c, std::ostream* os)
{
    *os << c.name;
}

class CableSettingLinesCalibration : public SettingLinesTest,
                                     public testing::WithParamInterface<CalibrationCase>
{
};

TEST_P(CableSettingLinesCalibration, ShowsResolutionCalibrationAndCw)
{
    const CalibrationCase& c = GetParam();
    TraceHeader header = cableHeader();
    header.InstrumentFamily = c.family;
    header.MeasMode = c.mode;
    header.Model = c.model;
    header.NumPoints = 130;
    header.ShowCalStatus = 1;
    header.CalStatus = c.calStatus;
    header.ICalStatus = c.instant;
    header.CalibrationKind = c.kind;
    header.CalType = c.calType;
    header.CL2PCal = c.twoPort;
    header.DitherStatus = c.dither;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines), c.line);
    // TwoPortCalibrationInReturnLoss prints CAL: OFF and still gets no note: its CL2PCal is 1,
    // whereas CalibrationOffGetsTheRedNote sets it to 0.
    EXPECT_EQ(graph.note, QString());
}

// Family 14 takes the label from the instant flag, giving ICAL or CAL. Families 19 and 30 go by
// the kind, so kind 2 gives ICAL although the instant flag is 0, and kind 7 has no label and
// leaves just the medium. A two-port calibration is reported in mode 66 but not in mode 0, where
// calStatus 0 prints CAL: OFF.
INSTANTIATE_TEST_SUITE_P(States, CableSettingLinesCalibration,
    testing::Values(CalibrationCase {"InstantOverWaveguide", 14, 0, "VQ2000", -1, -1, 0, 1, 0, 0,
                        "Resolution:  130|ICAL:ON(WAVEGUIDE)|CW: ON"},
        CalibrationCase {
            "StandardOverCoax", 14, 0, "VQ2000", -1, 0, 0, 0, 0, 1, "Resolution:  130|CAL:ON(COAX)|CW: OFF"},
        CalibrationCase {
            "FlexibleKind", 19, 0, "VQ2000", -1, 0, 3, 0, 0, 1, "Resolution:  130|FlexCAL:ON(COAX)|CW: OFF"},
        CalibrationCase {"UnknownKindKeepsOnlyTheMedium", 30, 0, "VQ2000", -1, 0, 7, 1, 0, 0,
            "Resolution:  130|(WAVEGUIDE)|CW: ON"},
        CalibrationCase {"DitherMinusOneIsOff", 19, 0, "VQ2000", -1, 0, 2, 0, 0, -1,
            "Resolution:  130|ICAL:ON(COAX)|CW: OFF"},
        CalibrationCase {
            "Vk5093HasNoCw", 14, 0, "VK5093", -1, 0, 0, 0, 0, 0, "Resolution:  130|CAL:ON(COAX)|"},
        CalibrationCase {
            "TwoPortCalibration", 19, 66, "VQ2000", 0, 0, 1, 0, 1, 0, "Resolution:  130|CL2P-CAL: ON|"},
        CalibrationCase {"TwoPortCalibrationInReturnLoss", 19, 0, "VQ2000", 0, 0, 1, 0, 1, 0,
            "Resolution:  130|CAL: OFF|CW: ON"}),
    [](const testing::TestParamInfo<CalibrationCase>& info) { return std::string(info.param.name); });

TEST_F(CableSettingLines, DitherMinusOneIsStoredAsOne)
{
    TraceHeader header = cableHeader();
    header.ShowCalStatus = 1;
    header.DitherStatus = -1;
    compose(header);
    // Composing normalizes the flag in the window's own header, so later readers of that header
    // see 1 instead of -1.
    EXPECT_EQ(own().DitherStatus, 1);
}

TEST_F(CableSettingLines, CalibrationOffGetsTheRedNote)
{
    TraceHeader header = cableHeader();
    header.ShowCalStatus = 1;
    header.CalStatus = 0;
    header.CL2PCal = 0;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines), "Resolution:  101|CAL: OFF|");
    EXPECT_EQ(graph.note, QStringLiteral("CALIBRATION OFF"));
    const chart::ChartModel& model = window_->Pegraph->model();
    // The colour value holds red in its lowest byte, so 255 is pure red. 120 is the index of the
    // annotation that carries the note.
    EXPECT_EQ(model.get(chart::GraphAnnotationColor, 120).toInt(), 255);
    const double top = model.get(chart::ManualMaxY).toDouble();
    const double bottom = model.get(chart::ManualMinY).toDouble();
    // The note sits a twenty-fifth of the axis height below the top: on an axis from 0 down to -50
    // that is -2.
    EXPECT_DOUBLE_EQ(model.get(chart::GraphAnnotationY, 120).toDouble(), top - (top - bottom) / 25);
}

// ShowCalStatus is not set here, so a calibration that is off leaves neither the CAL part nor the
// note.
TEST_F(CableSettingLines, CalibrationStatusOptionOff)
{
    TraceHeader header = cableHeader();
    header.CalStatus = 0;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines), "Resolution:  101||");
    EXPECT_EQ(graph.note, QString());
}

TEST_F(CableSettingLines, TraceMathAndOperatorFollowTheResolutionLine)
{
    TraceHeader header = cableHeader();
    header.MeasDomain = 1;
    header.TraceMath = 1;
    header.OperatorName = "Team A";
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines), "Resolution:  101||\nTraceMath: ON||\nOperator Name:Team A||");
}

// The operator fills the third part of the dated line and also gets a line of its own after the
// resolution; without the date, only the latter appears.
TEST_F(CableSettingLines, OperatorOfADistanceTraceIsShownTwiceWithTheDate)
{
    TraceHeader header = cableHeader();
    header.MeasDomain = 1;
    header.ShowTimeDate = 1;
    header.OperatorName = "Team A";
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines),
        "Date: 12/14/2026     |Time: 08:11:01|Operator Name:Team A\nResolution:  101||\nOperator Name:Team "
        "A||");
}

TEST_F(CableSettingLines, BlankOperatorBecomesADash)
{
    TraceHeader header = cableHeader();
    // Twenty null characters count as blank. The printed part stays empty and the dash goes into
    // the stored header; trimming keeps the comparison free of padding.
    header.OperatorName = QString(20, QChar(0));
    header.ShowTimeDate = 1;
    EXPECT_EQ(compose(header).lines.value(0).toStdString(), "Date: 12/14/2026     |Time: 08:11:01|");
    EXPECT_EQ(own().OperatorName.trimmed(), QStringLiteral("-"));
}

TEST_F(CableSettingLines, IdentityWithWaveguideCutoff)
{
    TraceHeader header = cableHeader();
    header.MeasDomain = 1;
    header.CalType = 1;
    header.WaveguideCutoffFreq = 908.4;
    header.SerialNumber = 42;
    header.ShowModelSerial = 1;
    header.ShowDtfParameters = 1;
    // The serial number is padded with zeros to eight digits, so 42 becomes 00000042.
    EXPECT_EQ(compose(header).lines.value(0).toStdString(),
        "Model: VQ2000|Serial #: 00000042|Cutoff Freq:908.4MHz");
}

// The sign of the degrees turns into the hemisphere letter and the number is printed without it:
// -12 gives S12 and 45 gives E45. The position may be added at two places of the footer, and a
// header that fits both must not list it twice.
TEST_F(CableSettingLines, PositionMeetingBothPlacesIsListedOnce)
{
    TraceHeader header = cableHeader();
    header.InstrumentFamily = 30;
    header.MainTitle = QStringLiteral("Distance-to-fault");
    header.GpsLatitudeDeg = -12;
    header.GpsLatitudeMin = 30;
    header.GpsLongitudeDeg = 45;
    header.GpsLongitudeMin = 15.25;
    header.GpsAltitude = 250;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines),
        "GPS Latitude = S12\u00B030'|GPS Longitude = E45\u00B015.25'|GPS Altitude = 250m\nResolution:  "
        "101||");
}

TEST_F(CableSettingLines, DistanceTraceWithoutLatitudeGetsThePositionAtTheLaterPlace)
{
    TraceHeader header = cableHeader();
    header.InstrumentFamily = 30;
    header.MeasDomain = 1;
    header.ShowModelSerial = 1;
    header.MainTitle = QStringLiteral("Distance-to-fault");
    // Only the altitude is set. Zero degrees is not above zero, so the position reads S0 and W0,
    // and it follows the model line instead of opening the footer.
    header.GpsAltitude = 250;
    const ComposedGraph graph = compose(header);
    EXPECT_EQ(joined(graph.lines),
        "Model: VQ2000|Serial #: 00000007|\nGPS Latitude = S0\u00B00'|GPS Longitude = W0\u00B00'|GPS "
        "Altitude = 250m\n"
        "Resolution:  101||");
}

} // namespace
