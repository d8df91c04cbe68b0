/*
 * Checks the plot information dialog from two sides: the text and controls of the real window, and
 * the summary built straight from a trace header. Window tests open a graph or trace view, then
 * pass a callback to inPlotInfo, which triggers the menu, runs the callback while the dialog is
 * modal and closes it. Summary cases skip the dialog and call PlotInfoSummary on a header they
 * reset themselves. Both sides break the tabbed text into label and value pairs. The dialog keeps
 * static state that outlives a window, so the fixture resets it before each test.
 */
#include "PrintFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <DatOpenRoad.h>
#include <DatReader.h>
#include <DatWriter.h>
#include <GraphWindowFactory.h>
#include <Numbers.h>
#include <TraceStore.h>
#include <frmPlotInfo.h>

namespace {

// A line of the aligned text: the label with its padding trimmed, and the value.
struct InfoLine
{
    QString label;
    QString value;
};

// Only the first tab divides a line, and the value keeps its trailing blanks: "Domain:  \tX "
// gives "Domain:" and "X ". A line without a tab becomes an untrimmed label with an empty value.
// Empty lines are kept, so text ending in two line breaks yields two empty entries at the end.
QList<InfoLine> infoLines(const QString& text)
{
    QList<InfoLine> lines;
    for (const QString& line : text.split("\r\n")) {
        const qsizetype tab = line.indexOf('\t');
        lines.append(tab < 0 ? InfoLine {line, {}} : InfoLine {line.left(tab).trimmed(), line.mid(tab + 1)});
    }
    return lines;
}

QStringList labels(const QString& text)
{
    QStringList out;
    for (const InfoLine& line : infoLines(text))
        out.append(line.label);
    return out;
}

QString valueOf(const QString& text, const QString& label)
{
    for (const InfoLine& line : infoLines(text)) {
        if (line.label == label)
            return line.value;
    }
    return QStringLiteral("<none>");
}

class PlotInfo : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        frmPlotInfo::Subset_Count = 0;
        frmPlotInfo::shownBefore = false;
    }

    // Opens the window with View > Plot Information, runs the action on it and closes it.
    void inPlotInfo(const std::function<void(frmPlotInfo&)>& action)
    {
        // The menu trigger does not return until the modal dialog is gone, so the checks and the
        // closing click have to run from the callback. A failed ASSERT_TRUE returns from this
        // helper only: the calling test goes on, with the variables its action should have filled
        // still at their initial values.
        ASSERT_TRUE(whileModalShown<frmPlotInfo>([this] { main_->menus().mnuViewPlotInfo->trigger(); },
            [&](frmPlotInfo& window) {
                action(window);
                window.CmdClose->click();
            }))
            << "the plot information did not open";
    }

    // Element 0 as a family-12 return-loss sweep of the instrument model, opened in a window.
    frmNewPEGraph* openReturnLoss(const QString& model)
    {
        loadSweep(0, 50, [](int i) { return -12.0 - i % 7; });
        // The header is filled after the sweep is loaded and before the window opens, so that the
        // window starts with these values.
        TraceHeader& h = Public_Trace_Header[0];
        h.InstrumentFamily = 12;
        h.Model = model;
        h.FirmwareVersion = QStringLiteral("2.07");
        h.SerialNumber = 4711;
        h.ProgramVersion = 1;
        h.YUnits = QStringLiteral("dB");
        h.YStyle = -1;
        h.StampDate = QStringLiteral("Mar/04/2026");
        h.StampTime = QStringLiteral("10:11:12");
        h.Designator = QStringLiteral("Sector\0 2").replace(QChar(0), QChar(0));
        h.CalStatus = -1;
        return App_Main::ShowNewGraphWindow(1);
    }
};

TEST_F(PlotInfo, AReturnLossFileReadBackShowsItsLinesInOrder)
{
    QTemporaryDir dir;
    // Closing this window before the file is written leaves the one read back from the file for
    // the dialog to describe.
    openReturnLoss(QStringLiteral("R625G"))->close();
    const QString path = dir.filePath("rl.dat");
    ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
    ASSERT_EQ(File_IO::openDatFileIntoWindow(path), File_IO::OpenOutcome::Opened);
    QString shown;
    inPlotInfo([&](frmPlotInfo& window) {
        EXPECT_EQ(window.windowTitle(), "Plot Infomation");
        shown = window.infoText();
        EXPECT_EQ(window.lblPlotIndex->text(), "Data Subset  1 of  1");
        EXPECT_TRUE(window.FlatScrollBar1->isEnabled());
    });
    // The full list fixes the order as well as the content. Empty labels are the blank lines
    // between groups, and the last two come from the closing pair of line breaks.
    EXPECT_EQ(labels(shown),
        (QStringList {"Main Title:", "Sub-title:", "Date:", "Time:", "Designator:", "",
            "Measured with:", "Firmware Version:", "File Format Version:", "TLRA Version:", "SN:", "",
            "Domain:", "Display Mode:", "Trace Type:", "", "Freq. Range:", "Cal Status:", "Cal Type:", "",
            ""}));
    EXPECT_EQ(valueOf(shown, "SN:"), "00004711");
    EXPECT_EQ(valueOf(shown, "Measured with:"), "R625G");
    // Rules out a version still at 0, which would make the next comparison prove little.
    EXPECT_GT(File_IO::File_Format_Version, 0);
    EXPECT_EQ(valueOf(shown, "File Format Version:"), text::generalSingleText(File_IO::File_Format_Version));
    EXPECT_EQ(valueOf(shown, "Freq. Range:"), "1000.0 - 1245.0 MHz");
    EXPECT_EQ(valueOf(shown, "Domain:"), "Frequency Domain");
    EXPECT_EQ(valueOf(shown, "Display Mode:"), "Return Loss");
    EXPECT_EQ(valueOf(shown, "Cal Status:"), "ON");
    EXPECT_EQ(valueOf(shown, "Cal Type:"), "Coax");
    // No blank is left before a colon, every two-piece line keeps a blank before its tab, and
    // the shown ends with an empty line.
    EXPECT_FALSE(shown.contains(" :"));
    EXPECT_TRUE(shown.endsWith("\r\n\r\n"));
    for (const QString& line : shown.split("\r\n")) {
        if (line.count('\t') == 1 && !line.startsWith("    ")) {
            EXPECT_TRUE(line.contains(" \t")) << line.toStdString();
        }
    }
}

// Summaries of element 0 for header changes, by the lines they must and must not hold.
struct SummaryCase
{
    const char* name;
    std::function<void(TraceHeader&)> change;
    QStringList present;
    QStringList absent;
    QList<std::pair<QString, QString>> values;
};

class PlotInfoSummaries : public PlotInfo, public testing::WithParamInterface<SummaryCase>
{
};

TEST_P(PlotInfoSummaries, TheLinesFollowTheHeader)
{
    // PlotInfoSummary(1) describes element 0, so its argument counts from one. The whole header is
    // replaced first, because a field left by an earlier case could change which lines appear.
    TraceHeader& h = Public_Trace_Header[0];
    h = TraceHeader {};
    h.MainTitle = QStringLiteral("Feeder");
    h.StartFrequency = 800;
    h.StopFrequency = 1000.12345;
    h.FreqUnit = QStringLiteral("MHz");
    h.YUnits = QStringLiteral("dB");
    GetParam().change(h);
    // The raw summary can have a blank before a colon, which the dialog text does not. Removing it
    // lets the cases name the labels as the window shows them.
    const QList<InfoLine> lines = infoLines(PlotInfoSummary(1).replace(" :", ":"));
    QStringList shown;
    for (const InfoLine& line : lines)
        shown.append(line.label);
    for (const QString& label : GetParam().present)
        EXPECT_TRUE(shown.contains(label)) << label.toStdString();
    for (const QString& label : GetParam().absent)
        EXPECT_FALSE(shown.contains(label)) << label.toStdString();
    for (const auto& [label, value] : GetParam().values) {
        const auto found
            = std::find_if(lines.begin(), lines.end(), [&](const InfoLine& l) { return l.label == label; });
        ASSERT_NE(found, lines.end()) << label.toStdString();
        EXPECT_EQ(found->value, value) << label.toStdString();
    }
}

// The cases pin the choices made from the header. An empty model drops the three instrument lines,
// and an empty stamp prints N/A. Mode 9 has no calibration lines but mode 11 keeps them, and both
// take the trace type from MeasUnit. Trailing blanks in the expected values count, since the
// comparison is exact.
INSTANTIATE_TEST_SUITE_P(Headers, PlotInfoSummaries,
    testing::Values(SummaryCase {"NoModel", [](TraceHeader&) {}, {"Designator:", "Domain:"},
                        {"Measured with:", "Firmware Version:", "SN:"}, {{"Date:", "N/A"}, {"Time:", "N/A"}}},
        SummaryCase {"DistanceWithoutStartFrequency",
            [](TraceHeader& h) {
                h.MeasDomain = DOMAIN_DISTANCE;
                h.StartFrequency = 0;
                h.StartDistance = 0;
                h.StopDistance = 30.5;
                h.XUnit = QStringLiteral("m");
            },
            {"Distance Range:"}, {"Frequency Range:", "Freq. Range:"},
            {{"Distance Range:", "0.0 - 30.5 m     "}, {"Domain:", "Time Domain (Distance-to-fault)"}}},
        SummaryCase {"Smith", [](TraceHeader& h) { h.MeasMode = 3; }, {"Freq. Range:"}, {"Distance Range:"},
            {{"Display Mode:", "Smith Chart"}, {"Domain:", "Frequency Domain"}}},
        SummaryCase {"FamilyThirtyFiveDecimals", [](TraceHeader& h) { h.InstrumentFamily = 30; }, {}, {},
            {{"Freq. Range:", "800.00000 - 1000.12345 MHz   "}}},
        SummaryCase {"InternalCalibration",
            [](TraceHeader& h) {
                h.CalStatus = -1;
                h.ICalStatus = -1;
                h.CalType = 1;
            },
            {}, {}, {{"Cal Status:", "ICAL ON"}, {"Cal Type:", "Waveguide"}}},
        SummaryCase {"UnknownCalibration", [](TraceHeader& h) { h.CalStatus = 2; }, {}, {},
            {{"Cal Status:", "N/A"}, {"Cal Type:", "N/A"}}},
        SummaryCase {"Analyser",
            [](TraceHeader& h) {
                h.MeasMode = 9;
                h.MeasUnit = QStringLiteral("dBm");
            },
            {}, {"Cal Status:", "Cal Type:"},
            {{"Trace Type:", "dBm"}, {"Display Mode:", "Spectrum Analyzer"}}},
        SummaryCase {"TrackingGenerator",
            [](TraceHeader& h) {
                h.MeasMode = 11;
                h.MeasUnit = QStringLiteral("dBm");
            },
            {"Cal Status:", "Cal Type:"}, {}, {{"Trace Type:", "dBm"}}},
        SummaryCase {"Rssi", [](TraceHeader& h) { h.MeasMode = 59; }, {"Display Mode:"},
            {"Freq. Range:", "Distance Range:", "Cal Status:"}, {{"Domain:", "Time Domain"}}}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST_F(PlotInfo, TheBarStepsThroughTheOverlays)
{
    frmNewPEGraph* window = openReturnLoss(QStringLiteral("R625G"));
    // The window's own headers are changed after it has opened, and the dialog has to read those.
    // The count is set before the copies are made, so both overlays carry 3 as well.
    window->traces().Local_Trace_Header[0].TraceCount = 3;
    window->traces().Local_Trace_Header[1] = window->traces().Local_Trace_Header[0];
    window->traces().Local_Trace_Header[1].MainTitle = QStringLiteral("Overlay one");
    window->traces().Local_Trace_Header[2] = window->traces().Local_Trace_Header[0];
    window->traces().Local_Trace_Header[2].MainTitle = QStringLiteral("Overlay two");
    inPlotInfo([](frmPlotInfo& info) {
        EXPECT_EQ(info.FlatScrollBar1->minimum(), 1);
        EXPECT_EQ(info.FlatScrollBar1->maximum(), 3);
        // Positions count from one and headers from zero, so the step from 1 to 2 shows header 1,
        // "Overlay one".
        info.FlatScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(info.lblPlotIndex->text(), "Data Subset  2 of  3");
        EXPECT_EQ(valueOf(info.infoText(), "Main Title:"), "Overlay one");
        EXPECT_EQ(frmPlotInfo::Subset_Count, 3);
        info.resize(info.size());
        QDir().mkpath(testsupport::artifactsDir());
        EXPECT_TRUE(info.grab().save(QDir(testsupport::artifactsDir()).filePath("plot-info.png")));
        // The values start together, after 40 % of the box.
        const QFontMetricsF metrics(info.txtInfo->font());
        // Padding with whole blanks can stop just under one blank short of the column, and the
        // extra pixel absorbs rounding. In a box 500 pixels wide the column is 200; with a blank
        // of 4 pixels, the text before the tab has to measure at least 195.
        const double column = 0.4 * info.txtInfo->width();
        for (const QString& line : info.infoText().split("\r\n")) {
            const qsizetype tab = line.indexOf('\t');
            if (tab > 0 && line.count('\t') == 1) {
                EXPECT_GE(
                    metrics.horizontalAdvance(line.left(tab)) + metrics.horizontalAdvance(' '), column - 1)
                    << line.toStdString();
            }
        }
    });
}

TEST_F(PlotInfo, ATraceViewWindowShowsItsAlignedTraceInformation)
{
    openPicture(WindowKind::NewPECDMA, Qt::red);
    inPlotInfo([](frmPlotInfo& info) {
        EXPECT_EQ(valueOf(info.infoText(), "Trace Type:"), "CDMA Code Domain");
        EXPECT_EQ(valueOf(info.infoText(), "Data points:"), "64");
        EXPECT_EQ(info.lblPlotIndex->text(), "Data Subset  1 of  1");
        // A trace view cannot be stepped through, while a graph window has the bar enabled even
        // with one subset.
        EXPECT_FALSE(info.FlatScrollBar1->isEnabled());
    });
}

TEST_F(PlotInfo, TheSecondOpeningIsWhereTheFirstClosed)
{
    openReturnLoss(QString());
    QPoint closedAt;
    inPlotInfo([&](frmPlotInfo& info) {
        info.move(info.pos() + QPoint(30, 45));
        // Read back rather than computed, since the window system may adjust a move. The helper
        // closes the dialog right after this, so it is the closing position.
        closedAt = info.pos();
    });
    inPlotInfo([&](frmPlotInfo& info) { EXPECT_EQ(info.pos(), closedAt); });
}

} // namespace
