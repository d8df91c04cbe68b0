/*
 * Builds trace headers with known defaults, composes them in a real graph window and reads back
 * the texts that landed on the chart. A test changes a default header and passes it to compose,
 * which fills the public trace, opens the window and returns the result; recompose then redraws
 * that same window. To see margin texts before later steps complete the column, a recorder is put
 * between the window and its chart for one redraw. Program-wide values and the default locale are
 * shared state, so they are set up anew for each test.
 */
#include "SettingLinesFixture.h"

#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <GraphWindowFactory.h>
#include <RequestSenders.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace {

// The number of margin lines read back, which is also the length of the recorder's list.
constexpr int MarginLines = 20;
constexpr int PointCount = 101;

// The part both kinds of trace share. Mode, units, title and scale are added by the two functions
// that call it.
TraceHeader commonHeader()
{
    TraceHeader header;
    header.Model = "VQ2000";
    header.SerialNumber = 7;
    header.FirmwareVersion = "1.6";
    header.InstrumentFamily = 19;
    header.NumPoints = PointCount;
    header.StartFrequency = 800;
    header.StopFrequency = 900;
    header.FreqMultiplierToHz = 1000000;
    header.FreqUnit = "MHz";
    header.XUnit = "MHz";
    header.StampDate = "12/14/2026";
    header.StampTime = "08:11:01";
    header.OperatorName = "-";
    header.TraceCount = 1;
    // A test switches one of these settings on by overwriting its value, as the spectrum picture
    // does with Channel 62 and TraceMath 0.
    header.SignalStdIndex = 65534;
    header.Channel = 65534;
    header.RssiChannel = 65534;
    header.TraceMath = 100;
    header.IaCellStandard = 255;
    header.DitherStatus = -999;
    header.PowerOutput = -999;
    header.BiasTeeStatus = 5;
    header.TransmissionCal = QStringLiteral("1");
    return header;
}

// These are globals that outlive a window, so without the reset a test's result could depend on
// the tests run before it. Fresh_Trace_Flag is the one value that does not start at zero or empty.
void resetProgramValues()
{
    Amplitude_Unit_Offset = 0;
    Fresh_Trace_Flag = 1.0;
    Limit_Value_Source = 0;
    Redraw_Reset_Flag = 0;
    Overlay_Drop_Flag = 0;
    Last_Dialog_Code = 0;
    DTF_Params_Entered = 0;
    Props_DTF_Edited = 0;
    Trigger_Type_Text.clear();
    Min_Sweep_Text.clear();
    Impedance_Text.clear();
    Dtf_Loss_Unit.clear();
    Chan_Pwr_Text.clear();
    Standard_Name_Reply.clear();
    GPS_Latitude_Text.clear();
    GPS_Longitude_Text.clear();
}

} // namespace

TraceHeader spectrumHeader()
{
    TraceHeader header = commonHeader();
    header.MeasMode = 9;
    header.MeasUnit = "dBm";
    header.YUnits = QStringLiteral("dBm");
    header.MainTitle = QStringLiteral("Spectrum Analyzer");
    // Bandwidths are in MHz like the frequencies, so 0.1 is shown as 100 kHz and 0.03 as 30 kHz.
    header.RBW = 0.1;
    header.VBW = 0.03;
    header.Attenuation = 10;
    header.ScaleMax = 0;
    header.ScaleMin = -100;
    return header;
}

TraceHeader cableHeader()
{
    TraceHeader header = commonHeader();
    header.MeasMode = 0;
    header.MeasUnit = "dB";
    header.YUnits = QStringLiteral("dB");
    header.MainTitle = QStringLiteral("Return Loss");
    header.ScaleMax = 0;
    header.ScaleMin = -60;
    header.CalStatus = -1;
    header.CalibrationKind = 1;
    return header;
}

void SettingLinesTest::SetUp()
{
    GraphWindowTest::SetUp();
    // Has to be read before the default changes, because TearDown puts it back.
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale::c());
    resetProgramValues();
}

void SettingLinesTest::TearDown()
{
    QLocale::setDefault(previousLocale_);
    GraphWindowTest::TearDown();
}

// Opens a new window on each call and keeps it in window_, where recompose and composed find it.
ComposedGraph SettingLinesTest::compose(const TraceHeader& header, double low, double high)
{
    Public_Trace_Header[0] = header;
    // At least two points, so that the division by points - 1 below cannot be a division by zero.
    const int points = std::max<int>(header.NumPoints, 2);
    for (int point = 0; point < points; ++point) {
        // Runs from 0 at the first point to 1 at the last. With 101 points from 800 to 900 and
        // levels from -60 to -20, point 50 has share 0.5 and lies at 850 with level -40.
        const double share = static_cast<double>(point) / (points - 1);
        Public_Trace_Freq[0][point]
            = header.StartFrequency + share * (header.StopFrequency - header.StartFrequency);
        Public_Trace_Mag[0][point] = low + share * (high - low);
    }
    window_ = App_Main::ShowNewGraphWindow(1);
    EXPECT_NE(window_, nullptr);
    return composed();
}

// Needs a window from an earlier compose, since window_ starts as null.
ComposedGraph SettingLinesTest::recompose()
{
    window_->Display_Graph_Now(0);
    return composed();
}

ComposedGraph SettingLinesTest::composed() const
{
    const chart::ChartModel& model = window_->Pegraph->model();
    ComposedGraph graph;
    // The lines of the setting-line steps follow each other from line 0; the RSSI time line of
    // the composition's end stands apart after them.
    const QMap<int, QVariant>& lines = model.entries(chart::SettingLine);
    // Stops at the first missing or empty entry, so an entry after a gap is not collected.
    for (int index = 0; lines.contains(index) && !lines.value(index).toString().isEmpty(); ++index)
        graph.lines << lines.value(index).toString();
    // Chart lines count from 1 and the list from 0. A line without text still adds an element,
    // which keeps the positions fixed.
    for (int line = 1; line <= MarginLines; ++line)
        graph.margin << model.get(chart::HorzLineAnnotationText, line).toString();
    graph.note = model.get(chart::GraphAnnotationText, 120).toString();
    return graph;
}

bool MarginTextRecorder::putAt(int property, int i, int j, const QVariant& value)
{
    // Filled on the first put of any property, so the list stays empty if the chart is never
    // written to.
    if (firstTexts.isEmpty())
        firstTexts = QStringList(MarginLines, QString());
    // The range check has to stand before the list access. An empty text leaves the place free, so
    // a later text can still be the first one kept.
    if (property == chart::HorzLineAnnotationText && i >= 1 && i <= MarginLines
        && firstTexts[i - 1].isEmpty())
        firstTexts[i - 1] = value.toString();
    // Passed on in every case, so the recorded composition draws the same chart as an unrecorded
    // one.
    return chart_.putAt(property, i, j, value);
}

QStringList SettingLinesTest::marginBlockTexts(const TraceHeader& header)
{
    // The first composition only opens the window, since the recorder can be attached only to a
    // window that exists.
    compose(header);
    MarginTextRecorder recorder(window_->Pegraph->model());
    window_->Use_Composition_Chart(&recorder);
    recompose();
    // Detached before the function returns, because the recorder is a local object and the window
    // would keep a pointer to it.
    window_->Use_Composition_Chart(nullptr);
    return recorder.firstTexts;
}
