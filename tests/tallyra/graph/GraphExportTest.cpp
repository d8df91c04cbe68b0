/*
 * Checks the export of the traces in a GraphTraceStore as text or as an SVG picture, to a file and
 * to the clipboard. Most tests start from the store built by returnLossWithOverlay, and those that
 * need the whole text compare it with golden(), so a change to one has to be matched in the other.
 * Failure tests spoil a single header field, name a folder that does not exist or fill the disk,
 * then check the message shown and that earlier file contents survive.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <ChartModel.h>
#include <Codepage.h>
#include <FullDisk.h>
#include <GraphDataText.h>
#include <GraphExport.h>
#include <GraphGlobals.h>
#include <GraphTraceStore.h>
#include <MessageBox.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace {

// A return-loss trace of 3 points in MHz with one overlay of 2 points.
std::unique_ptr<GraphTraceStore> returnLossWithOverlay()
{
    auto store = std::make_unique<GraphTraceStore>();
    TraceHeader& own = store->Local_Trace_Header[0];
    // The count includes the window's own trace in slot 0, so 2 means that trace and the overlay
    // in slot 1.
    own.TraceCount = 2;
    own.MeasMode = 0;
    own.NumPoints = 3;
    own.XUnit = QStringLiteral("MHz");
    // The subtitle is exported without its outer blanks, as "Site A", while the main title below
    // keeps its trailing blank in the expected text.
    own.SubTitle = QStringLiteral("  Site A  ");
    own.MainTitle = QStringLiteral("Return Loss ");
    own.LimitValue = -15;
    // Marker points count from 0: point 1 is the second one, with magnitude 0 at 1800.5.
    own.MarkerPoint1 = 1;
    own.MarkerFreq1 = 1800.5;
    // M2's own x field kept a value of elsewhere, and M3 to M6 were never placed (as a reopened
    // file leaves them): each marker exports the x where it stands.
    own.MarkerPoint2 = 2;
    // If the export used this field, marker 2 would show 0.000001 instead of 1801.1234567, the x
    // of point 2.
    own.MarkerFreq2 = 0.000001;
    // The point rows show at least two decimals and round the last value to 1801.123457, while the
    // marker lines keep all seven of its decimals.
    const double freqs[] = {1800, 1800.5, 1801.1234567};
    const double mags[] = {-12.3456, 0, 7.5};
    // Phases are exported wrapped by whole turns: 190 - 360 gives -170.0 and -200 + 360 gives
    // 160.0, while 45 stays.
    const double phases[] = {190, -200, 45};
    for (std::size_t j = 0; j < 3; ++j) {
        store->Local_Trace_Freq[0][j] = freqs[j];
        store->Local_Trace_Mag[0][j] = mags[j];
        store->Local_Trace_Phase[0][j] = phases[j];
    }
    TraceHeader& overlay = store->Local_Trace_Header[1];
    overlay.NumPoints = 2;
    overlay.SubTitle = QStringLiteral("Site B");
    overlay.MainTitle = QStringLiteral("Overlay");
    store->Local_Trace_Freq[1][0] = 1;
    store->Local_Trace_Freq[1][1] = 2;
    store->Local_Trace_Mag[1][1] = -1;
    // 540 - 360 gives 180.0, so the upper end of the range stays positive. The overlay's first
    // magnitude and phase are not set here, and golden() expects them as zeros.
    store->Local_Trace_Phase[1][1] = 540;
    return store;
}

// The block that both traces share, with %1 standing for the trace type line. The overlay has no
// limit or markers of its own set, yet its block repeats the -15 and the marker values of the
// first trace. A number that is not negative has a blank in place of the sign, hence two blanks
// before 1800.5 and one before -12.3456.
const QString SharedLines = QStringLiteral("Measurement Mode : dB\r\n"
                                           "%1"
                                           "Single LimitLine Value: -15\r\n"
                                           "\r\n"
                                           "Marker 1 Value:  0\r\n"
                                           "Marker 1 Freq:  1800.5\r\n"
                                           "Marker 2 Value:  7.5\r\n"
                                           "Marker 2 Freq:  1801.1234567\r\n"
                                           "Marker 3 Value: -12.3456\r\n"
                                           "Marker 3 Freq:  1800\r\n"
                                           "Marker 4 Value: -12.3456\r\n"
                                           "Marker 4 Freq:  1800\r\n"
                                           "Marker 5 Value: -12.3456\r\n"
                                           "Marker 5 Freq:  1800\r\n"
                                           "Marker 6 Value: -12.3456\r\n"
                                           "Marker 6 Freq:  1800\r\n"
                                           "\r\n");

// The last row has no line end, which is the form the clipboard gets; the file tests add one. The
// unit is padded to six characters in the column header, and the overlay's header shows MHz
// although only the first trace was given a unit.
QString golden()
{
    return QStringLiteral("Data Subset 1 : Site A\r\n")
        + SharedLines.arg(QStringLiteral("Trace Type : Return Loss \r\n"))
        + QStringLiteral("Frequency(MHz   )\tMagnitude\tPhase\r\n"
                         "1800.00\t-12.346\t-170.0\r\n"
                         "1800.50\t0.00\t160.0\r\n"
                         "1801.123457\t7.50\t45.0\r\n"
                         "\r\n"
                         "Data Subset 2 : Site B\r\n")
        + SharedLines.arg(QStringLiteral("Trace Type : Overlay\r\n"))
        + QStringLiteral("Frequency(MHz   )\tMagnitude\tPhase\r\n"
                         "1.00\t0.00\t0.0\r\n"
                         "2.00\t-1.00\t180.0");
}

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened reads as empty, so a test has to compare with contents that are
    // not empty to notice a missing file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(GraphExport, TextOfAReturnLossTraceWithOneOverlay)
{
    const auto store = returnLossWithOverlay();
    const std::optional<QString> text = Graph_Data_To_Text(*store);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->toStdString(), golden().toStdString());
}

struct LayoutCase
{
    // Only labels the case in failure messages.
    const char* what;
    qint16 mode;
    qint16 domain;
    qint16 family;
    qint16 amplitudeUnit;
    const char* modeLine;
    const char* header;
};

class GraphExportLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(GraphExportLayout, ModeLineAndColumnsFollowTheTrace)
{
    const LayoutCase c = GetParam();
    auto store = returnLossWithOverlay();
    TraceHeader& own = store->Local_Trace_Header[0];
    // Without the overlay there is a single data block, so the mode line and the column header
    // looked up below belong to the trace being varied.
    own.TraceCount = 1;
    own.MeasMode = c.mode;
    own.MeasDomain = c.domain;
    own.InstrumentFamily = c.family;
    own.AmplitudeUnit = c.amplitudeUnit;
    // Set for each case, though only the dB trace over frequency and the VSWR trace are expected
    // to mention it.
    own.Smoothing = 3;
    const QStringList lines = Graph_Data_To_Text(*store)->split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[1], QString::fromLatin1(c.modeLine)) << c.what;
    const int header = static_cast<int>(lines.indexOf(QString::fromLatin1(c.header)));
    ASSERT_GE(header, 0) << c.what;
    // Distance traces (domain 1) and modes 9 and 10 have no phase column, so their rows split into
    // two fields instead of three.
    const int columns = c.domain == 1 || c.mode == 9 || c.mode == 10 ? 2 : 3;
    for (int point = 1; point <= 3; ++point)
        EXPECT_EQ(lines[header + point].split(QLatin1Char('\t')).size(), columns) << c.what;
}

// The distance row still shows MHz because the unit comes from the store, and just the word ahead
// of the bracket changes. Mode 9 is expected as dBmV for amplitude unit 2 and as dBm for unit 5.
INSTANTIATE_TEST_SUITE_P(, GraphExportLayout,
    ::testing::Values(LayoutCase {"smoothing", 0, 0, 30, 0, "Measurement Mode : dB (Smoothing : 3)",
                          "Frequency(MHz   )\tMagnitude\tPhase"},
        LayoutCase {"vswr", 1, 0, 31, 0, "Measurement Mode : VSWR (Smoothing : 3)",
            "Frequency(MHz   )\tMagnitude\tPhase"},
        LayoutCase {"distance", 0, 1, 30, 0, "Measurement Mode : dB", "Distance(MHz   )\tMagnitude"},
        LayoutCase {"spectrum dBmV", 9, 0, 30, 2, "Measurement Mode : dBmV", "Frequency(MHz   )\tMagnitude"},
        LayoutCase {
            "spectrum other unit", 9, 0, 0, 5, "Measurement Mode : dBm", "Frequency(MHz   )\tMagnitude"},
        LayoutCase {
            "milliRho", 4, 0, 0, 0, "Measurement Mode : milliRho", "Frequency(MHz   )\tMagnitude\tPhase"},
        LayoutCase {
            "tracking generator", 10, 0, 0, 0, "Measurement Mode : dB", "Frequency(MHz   )\tMagnitude"}));

TEST(GraphExport, GpsBlockOnlyWithAnAltitude)
{
    // Both texts are set for all three altitudes, so the altitude alone decides whether the block
    // appears.
    GPS_Latitude_Text = QStringLiteral("N 51 30.1");
    GPS_Longitude_Text = QStringLiteral("W 0 7.5");
    for (const double altitude : {0.0, 35536.0, 42.5}) {
        auto store = returnLossWithOverlay();
        store->Local_Trace_Header[0].GpsAltitude = altitude;
        const QString text = *Graph_Data_To_Text(*store);
        const bool shown = altitude == 42.5;
        // The block has a fixed place, after the limit line and before the first marker, with a
        // blank line on either side.
        EXPECT_EQ(text.contains(QStringLiteral("Single LimitLine Value: -15\r\n\r\n"
                                               "GPS Latitude : N 51 30.1\r\n"
                                               "GPS Longitude : W 0 7.5\r\n"
                                               "GPS Altitude :  42.5m\r\n\r\nMarker 1")),
            shown)
            << altitude;
        // Catches a block that is written only in part or in another place, which the longer match
        // above would miss.
        EXPECT_EQ(text.contains(QStringLiteral("GPS")), shown) << altitude;
    }
}

TEST(GraphExport, StoreOutsideItsBoundsGivesNoText)
{
    // Each function spoils one field of a fresh store, so every bound has to be caught by itself:
    // a marker above or below the points, too many points, too many traces.
    for (const auto& spoil : std::initializer_list<std::function<void(TraceHeader&)>> {
             [](TraceHeader& h) { h.MarkerPoint3 = 600; }, [](TraceHeader& h) { h.MarkerPoint6 = -1; },
             [](TraceHeader& h) { h.NumPoints = 551; }, [](TraceHeader& h) { h.TraceCount = 11; }}) {
        auto store = returnLossWithOverlay();
        spoil(store->Local_Trace_Header[0]);
        EXPECT_FALSE(Graph_Data_To_Text(*store));
    }
    // Having no traces is not a failure: the result holds an empty string, whereas the spoiled
    // stores give no value at all.
    auto none = returnLossWithOverlay();
    none->Local_Trace_Header[0].TraceCount = 0;
    EXPECT_EQ(Graph_Data_To_Text(*none), QString());
}

// Gives each test its own temporary folder, which QTemporaryDir removes at the end, a scripted
// user interface whose messages can be read back, and a chart.
class GraphExportFile : public ::testing::Test
{
protected:
    QTemporaryDir dir_;
    ui::ScriptedUi ui_;
    chart::ChartModel chart_;
};

TEST_F(GraphExportFile, TextFileEndsInOneLineEndAndClipboardInNone)
{
    const auto store = returnLossWithOverlay();
    const QString expected = golden();
    const QString path = dir_.filePath(QStringLiteral("trace.txt"));
    // Format 2 writes text, encoded in code page 1252.
    ASSERT_TRUE(exportGraphToFile(*store, chart_, 2, path));
    EXPECT_EQ(fileBytes(path), text::toCp1252(expected + QStringLiteral("\r\n")));

    // The number means something else here than for a file: 1 puts the text on the clipboard,
    // while exportGraphToFile writes the picture for 1.
    ASSERT_TRUE(copyGraphToClipboard(*store, chart_, 1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

using ShownNumbersRegional = GraphExportFile;

// The points are for the user's spreadsheet and take the user's separator; the plain numbers of
// the marker lines keep their ".".
TEST_F(ShownNumbersRegional, TheTextExportWritesThePointsWithTheUsersDecimalSeparator)
{
    const regionalnumbers::LocaleScope german("de_DE");
    const auto store = returnLossWithOverlay();
    const QString path = dir_.filePath(QStringLiteral("trace.txt"));
    ASSERT_TRUE(exportGraphToFile(*store, chart_, 2, path));
    QStringList lines = golden().split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // Only point rows have a tab and start with a digit; the column header has tabs but starts
        // with a letter. So "1800.00\t-12.346\t-170.0" becomes "1800,00\t-12,346\t-170,0", and
        // "Marker 1 Freq:  1800.5" keeps its point.
        if (line.contains(u'\t') && !line.isEmpty() && line.front().isDigit())
            line.replace(u'.', u',');
    }
    EXPECT_EQ(fileBytes(path), text::toCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

TEST_F(GraphExportFile, FailedExportSaysSoAndKeepsTheOldFile)
{
    const QString existing = dir_.filePath(QStringLiteral("old.txt"));
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous contents\r\n");
    }
    auto badMarker = returnLossWithOverlay();
    // An out-of-range marker yields no text, so this export fails although its path can be
    // written.
    badMarker->Local_Trace_Header[0].MarkerPoint1 = 600;
    const auto good = returnLossWithOverlay();
    const QString missingFolder = dir_.filePath(QStringLiteral("no/such/folder/out.txt"));

    struct Failure
    {
        // Not owned: both stores are locals of the test and outlive the loop.
        const GraphTraceStore* store;
        qint16 format;
        QString path;
    };
    for (const Failure& f : {Failure {badMarker.get(), 2, existing}, Failure {good.get(), 2, missingFolder},
             Failure {good.get(), 1, missingFolder}}) {
        // The blanks around the path must not reach the message, which is compared with the bare
        // path below.
        EXPECT_FALSE(exportGraphToFile(
            *f.store, chart_, f.format, QStringLiteral("  ") + f.path + QStringLiteral(" ")));
        ASSERT_FALSE(ui_.messages().isEmpty());
        // Messages add up over the three failures, so the newest one belongs to this case.
        const ui::ShownMessage shown = ui_.messages().last();
        EXPECT_EQ(shown.text, QStringLiteral("Error saving file ") + f.path);
        EXPECT_EQ(shown.title, QStringLiteral("File Save Error"));
        EXPECT_EQ(shown.icon, ui::vbExclamation);
    }
    // The store with the bad marker was aimed at this file, so its contents must have outlived the
    // failed export.
    EXPECT_EQ(fileBytes(existing), QByteArray("previous contents\r\n"));
    EXPECT_FALSE(QFile::exists(missingFolder));
}

// Takes the parameter through WithParamInterface because GraphExportFile already brings the Test
// base class.
class SafeSaveFullDisk : public GraphExportFile, public ::testing::WithParamInterface<qint16>
{
};

TEST_P(SafeSaveFullDisk, ExportKeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    // A text here means the disk could not be set up, and is printed as the reason.
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("graph.out"));
    const QByteArray earlier = "previous contents\r\n";
    // The earlier file has to be written before fill() uses up the space.
    ASSERT_TRUE(testsupport::writeFileBytes(path, earlier));
    ASSERT_TRUE(disk.fill());
    const auto store = returnLossWithOverlay();

    EXPECT_FALSE(exportGraphToFile(*store, chart_, GetParam(), path));
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, QStringLiteral("Error saving file ") + path);
    EXPECT_EQ(ui_.messages()[0].title, QStringLiteral("File Save Error"));
    EXPECT_EQ(fileBytes(path), earlier);
    // Nothing may be left beside the old file, such as a partly written temporary one.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("graph.out")});
}

// Names the cases after the file format: 1 is the picture and 2 the text.
INSTANTIATE_TEST_SUITE_P(Formats, SafeSaveFullDisk, ::testing::Values(qint16(1), qint16(2)),
    [](const ::testing::TestParamInfo<qint16>& info) { return info.param == 1 ? "Picture" : "Text"; });

TEST_F(GraphExportFile, FailedClipboardCopyLeavesItEmptyAndWarns)
{
    // With a text already there, an empty clipboard afterwards shows that the failed copy cleared
    // it and did not merely leave it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    auto store = returnLossWithOverlay();
    store->Local_Trace_Header[0].MarkerPoint1 = 600;
    EXPECT_FALSE(copyGraphToClipboard(*store, chart_, 1));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, QStringLiteral("The graph could not be copied to the clipboard."));
    EXPECT_EQ(ui_.messages()[0].icon, ui::vbExclamation);
}

TEST_F(GraphExportFile, PictureFormatWritesTheChartAsSvg)
{
    const auto store = returnLossWithOverlay();
    const QString path = dir_.filePath(QStringLiteral("graph.svg"));
    ASSERT_TRUE(exportGraphToFile(*store, chart_, 1, path));
    // Looks for the view box alone, so the drawing inside the SVG may change without breaking the
    // test.
    EXPECT_TRUE(fileBytes(path).contains("viewBox=\"0 0 10240 7680\""));
}
