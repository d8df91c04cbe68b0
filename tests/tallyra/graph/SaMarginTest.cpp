/*
 * Checks the text block in the margin of a spectrum chart and the amplitude unit offset that
 * enters its numbers. A test fills a trace header, composes it through the fixture and compares
 * the exact texts, trailing blanks included, because the blanks are part of the layout. The offset
 * lives in the globals Amplitude_Unit_Offset and Fresh_Trace_Flag, which carry over from one
 * compose() to the next, so the order of traces within a test matters. Detector names need no
 * window and are checked straight through detection::marginText.
 */
#include "SettingLinesFixture.h"

#include <ChartProperties.h>
#include <DetectionText.h>
#include <GraphGlobals.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <TraceStore.h>

namespace {

using SpectrumMargin = SettingLinesTest;

using testsupport::blanks;

TraceHeader linearFamily19(const char* firmware)
{
    TraceHeader header = spectrumHeader();
    header.FirmwareVersion = firmware;
    header.LinearDisplay = 1;
    return header;
}

TEST_F(SpectrumMargin, LinearDisplayLabelMovesToLineTwoAboveFirmware158)
{
    const ComposedGraph below = compose(linearFamily19("1.58"));
    EXPECT_EQ(below.margin[0], QStringLiteral("|LRef Level :") + blanks(16));
    // The label has 13 characters, and 16 blanks bring it to 29.
    EXPECT_EQ(below.margin[0].size(), 29);

    const ComposedGraph above = compose(linearFamily19("1.6"));
    EXPECT_EQ(above.margin[1], QStringLiteral("|LRef Level : "));
    EXPECT_NE(above.margin[0], QStringLiteral("|LRef Level :") + blanks(16));
}

TEST_F(SpectrumMargin, FirmwareThatIsNotANumberCountsAsAboveTheThreshold)
{
    const ComposedGraph graph = compose(linearFamily19("abc"));
    EXPECT_EQ(graph.margin[1], QStringLiteral("|LRef Level : "));
}

TEST_F(SpectrumMargin, OffsetTraceUnderAPublicTraceOfAnotherFamilyGetsTheEmptyGridOnly)
{
    TraceHeader header = spectrumHeader();
    header.RefLevelOffset = 2.5;
    compose(header);
    // The family is changed only after the first compose(), so recompose() meets a public header
    // that no longer agrees with the trace already in the window.
    Public_Trace_Header[0].InstrumentFamily = 16;
    const ComposedGraph graph = recompose();

    const chart::ChartModel& model = window_->Pegraph->model();
    for (int line = 1; line <= 20; ++line) {
        EXPECT_EQ(graph.margin[line - 1], QString()) << "line " << line;
        EXPECT_EQ(model.get(chart::HorzLineAnnotationType, line).toInt(), chart::LineTextOnly)
            << "line " << line;
        EXPECT_EQ(model.get(chart::HorzLineAnnotationColor, line).toInt(), 0) << "line " << line;
    }
    // Half a division apart from just below the top of the 0 to -100 dB axis.
    EXPECT_DOUBLE_EQ(model.get(chart::HorzLineAnnotation, 1).toDouble(), -1e-6);
    EXPECT_DOUBLE_EQ(model.get(chart::HorzLineAnnotation, 2).toDouble(), -5);
    EXPECT_DOUBLE_EQ(model.get(chart::HorzLineAnnotation, 20).toDouble(), -95);
    EXPECT_EQ(model.text(chart::RightMarginReserve), QStringLiteral("reserve space AAAAA"));
}

// The first compose() builds the margin. The recorder then stands in for the chart, so any text
// written while the window is zoomed would show up in firstTexts.
TEST_F(SpectrumMargin, ZoomedWindowKeepsItsMargin)
{
    compose(spectrumHeader());
    window_->set_graph_zoomed(true);
    MarginTextRecorder recorder(window_->Pegraph->model());
    window_->Use_Composition_Chart(&recorder);
    recompose();
    // The recorder is a local object, so the window has to let go of it before the test ends.
    window_->Use_Composition_Chart(nullptr);
    EXPECT_EQ(recorder.firstTexts.join(QString()), QString());
}

// With the antenna factor on, the unit reads dBm/m. The two label lines are 13 characters plus 17
// blanks, hence 30; the value lines have their own widths.
TEST_F(SpectrumMargin, LogarithmicScaleTextsWithAntennaFactor)
{
    TraceHeader header = spectrumHeader();
    header.InstrumentFamily = 11;
    header.AntennaFactorOn = 1;
    const QStringList texts = marginBlockTexts(header);

    const QStringList expected {
        QStringLiteral("|LRef Level :") + blanks(17),
        QStringLiteral("|L0.0  dBm/m") + blanks(12),
        QStringLiteral("|L dB / Div :") + blanks(17),
        QStringLiteral("|L10.0   dB") + blanks(18),
    };
    EXPECT_EQ(texts.mid(0, 4), expected);
    EXPECT_EQ(texts[0].size(), 30);
    EXPECT_EQ(texts[2].size(), 30);
}

// The linear layout starts one line lower: line one stays empty, the reference label moves to line
// two and the unit label stands on line four.
TEST_F(SpectrumMargin, LinearLayoutInVoltsLabelsTheUnit)
{
    TraceHeader header = spectrumHeader();
    header.InstrumentFamily = 11;
    header.FirmwareVersion = "2.17";
    header.LinearDisplay = 1;
    header.LinearUnitVolts = 1;
    header.AmplitudeUnit = 4;
    header.MeasUnit = "V";
    header.YUnits = QStringLiteral("V");
    const QStringList texts = marginBlockTexts(header);
    EXPECT_EQ(texts[0], QString());
    EXPECT_EQ(texts[1], QStringLiteral("|LRef Level : "));
    EXPECT_EQ(texts[3], QStringLiteral("|L UNIT : "));
}

// An offset adds a label and a value line between the reference level and the scale, which moves
// the dB / Div pair from lines three and four to five and six.
TEST_F(SpectrumMargin, OffsetTextsInDbm)
{
    TraceHeader header = spectrumHeader();
    header.RefLevelOffset = 2.5;
    const QStringList texts = marginBlockTexts(header);

    const QStringList expected {
        QStringLiteral("|LRef Level :") + blanks(15),
        QStringLiteral("|L0.0    dBm") + blanks(15),
        QStringLiteral("|L Offset :") + blanks(16),
        QStringLiteral("|L2.5") + blanks(16),
        QStringLiteral("|L dB / Div :") + blanks(16),
        QStringLiteral("|L10.0     dB") + blanks(16),
    };
    EXPECT_EQ(texts.mid(0, 6), expected);
}

// The value is the sum of three parts: 2.5 from the header, 107 for dBuV and 1.75 for the 75 ohm
// code, together 111.25.
TEST_F(SpectrumMargin, OffsetInDbuvAtSeventyFiveOhmAddsTheAdapterOffset)
{
    TraceHeader header = spectrumHeader();
    header.RefLevelOffset = 2.5;
    header.AmplitudeUnit = 3;
    header.MeasUnit = "dBuV";
    header.YUnits = QStringLiteral("dBuV");
    header.ImpedanceCode = 10;
    EXPECT_EQ(marginBlockTexts(header)[3], QStringLiteral("|L111.25") + blanks(27));
}

TEST_F(SpectrumMargin, TextsFollowTheLocaleDecimalSeparator)
{
    // The number is turned into text during compose(), so the default locale has to be in place
    // before that call.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TraceHeader header = spectrumHeader();
    header.RefLevelOffset = 2.5;
    EXPECT_EQ(marginBlockTexts(header)[3], QStringLiteral("|L2,5") + blanks(16));
}

struct OffsetCase
{
    const char* name;
    qint16 family;
    qint32 impedanceCode;
    qint16 amplitudeUnit;
    const char* measUnit;
    double expected;
};

// GoogleTest finds this overload by argument type, so it must stay in the namespace of OffsetCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os)
{
    *os << c.name;
}

// SettingLinesTest already brings the test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SpectrumMarginOffsets : public SettingLinesTest, public testing::WithParamInterface<OffsetCase>
{
};

TEST_P(SpectrumMarginOffsets, WorksTheOffsetOut)
{
    const OffsetCase& c = GetParam();
    TraceHeader header = spectrumHeader();
    header.InstrumentFamily = c.family;
    header.ImpedanceCode = c.impedanceCode;
    header.AmplitudeUnit = c.amplitudeUnit;
    header.MeasUnit = c.measUnit;
    header.YUnits = QString::fromLatin1(c.measUnit);
    compose(header);
    EXPECT_DOUBLE_EQ(Amplitude_Unit_Offset, c.expected);
    // Working out the offset also raises the flag, even where the result is 0, as in the FreshDbm
    // case.
    EXPECT_EQ(Fresh_Trace_Flag, 1.0);
}

// The base offsets are 47 for dBmV, 107 for dBuV and -13 for dBV. The 75 ohm codes add 1.75,
// giving 48.75 and -11.25, but family 10 with code 10 stays at 47.
INSTANTIATE_TEST_SUITE_P(Units, SpectrumMarginOffsets,
    testing::Values(OffsetCase {"DbmvSeventyFiveOhmFamily19", 19, 10, 2, "dBmV", 48.75},
        OffsetCase {"DbmvSeventyFiveOhmFamily10", 10, 10, 2, "dBmV", 47},
        OffsetCase {"DbuvFiftyOhm", 19, 0, 3, "dBuV", 107},
        OffsetCase {"DbvSeventyFiveOhmFamily24", 24, 11, 1, "dBV", -11.25},
        OffsetCase {"FreshDbm", 19, 0, 0, "dBm", 0}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

// Volts have no offset of their own here, so the -13 of the dBV trace must survive the second
// compose(). The assertion in between makes sure there is a value to keep.
TEST_F(SpectrumMargin, VoltsTraceAfterADbvTraceKeepsItsOffset)
{
    TraceHeader dbv = spectrumHeader();
    dbv.AmplitudeUnit = 1;
    dbv.MeasUnit = "dBV";
    dbv.YUnits = QStringLiteral("dBV");
    compose(dbv);
    ASSERT_DOUBLE_EQ(Amplitude_Unit_Offset, -13);

    TraceHeader volts = spectrumHeader();
    volts.AmplitudeUnit = 4;
    volts.MeasUnit = "V";
    volts.YUnits = QStringLiteral("V");
    compose(volts);
    EXPECT_DOUBLE_EQ(Amplitude_Unit_Offset, -13);
}

TEST_F(SpectrumMargin, FreshFlagKeepsTheOffsetOfTheTraceItWasWorkedOutFor)
{
    // Both globals are set by hand to look like an offset already worked out. The header's
    // impedance code must then leave the 0 untouched.
    Amplitude_Unit_Offset = 0;
    Fresh_Trace_Flag = 1.0;
    TraceHeader header = spectrumHeader();
    header.ImpedanceCode = 10;
    compose(header);
    EXPECT_DOUBLE_EQ(Amplitude_Unit_Offset, 0);
}

struct DetectionCase
{
    const char* name;
    const char* model;
    qint16 family;
    qint16 mode;
    qint16 code;
    const char* expected;
};

void PrintTo(const DetectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpectrumMarginDetection : public testing::TestWithParam<DetectionCase>
{
};

TEST_P(SpectrumMarginDetection, NamesTheDetector)
{
    const DetectionCase& c = GetParam();
    TraceHeader header;
    header.Model = c.model;
    header.InstrumentFamily = c.family;
    header.MeasMode = c.mode;
    header.Detection = c.code;
    EXPECT_EQ(detection::marginText(header), QLatin1String(c.expected));
}

// The same code means different things: 3 is a positive peak for VK5093E and for family 12, but
// sampling for another model of family 19. The model is therefore decided before the family.
INSTANTIATE_TEST_SUITE_P(Rules, SpectrumMarginDetection,
    testing::Values(DetectionCase {"Vk5093eAverage", "VK5093E", 19, 9, 1, "Average"},
        DetectionCase {"Vk5093eCode3", "VK5093E", 19, 9, 3, "Pos. Peak"},
        DetectionCase {"Vk5093AlwaysPositive", "VK5093", 19, 9, 2, "Pos. Peak"},
        DetectionCase {"Family19Sampling", "VQ2000", 19, 9, 3, "Sampling Mode"},
        DetectionCase {"Family19Rms", "VQ2000", 19, 9, 1, "RMS Average"},
        DetectionCase {"Family12Code3", "VQ2000", 12, 9, 3, "Pos. Peak"},
        DetectionCase {"Family12Negative", "VQ2000", 12, 9, 2, "Neg. Peak"}),
    [](const testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

struct ScaleLineCase
{
    const char* name;
    qint16 amplitudeUnit;
    int unitWidth; // "dB" and its blanks
};

class SpectrumScaleLine : public SettingLinesTest, public testing::WithParamInterface<ScaleLineCase>
{
};

// The side block's dB-per-division line, as the window's chart shows it: its unit text keeps the
// width of its amplitude unit's column.
TEST_P(SpectrumScaleLine, SideBlockScaleLinesKeepTheirUnitsWidth)
{
    const ScaleLineCase& c = GetParam();
    TraceHeader header = spectrumHeader();
    header.AmplitudeUnit = c.amplitudeUnit;
    // value() gives an empty string when the line does not exist, so the assertion below reports
    // it instead of the index running past the end.
    const QString line = compose(header).margin.value(3);
    const qsizetype unitAt = line.lastIndexOf(QStringLiteral("dB"));
    ASSERT_GT(unitAt, 2) << line.toStdString();
    // mid() runs to the end of the line, so the trailing blanks count: a width of 20 is the two
    // letters and 18 blanks.
    EXPECT_EQ(line.mid(unitAt), QStringLiteral("dB") + blanks(c.unitWidth - 2)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, SpectrumScaleLine,
    testing::Values(ScaleLineCase {"Dbm", 0, 20}, ScaleLineCase {"Dbv", 1, 20}, ScaleLineCase {"Dbmv", 2, 19},
        ScaleLineCase {"Dbuv", 3, 19}),
    [](const testing::TestParamInfo<ScaleLineCase>& info) { return std::string(info.param.name); });

} // namespace
