/*
 * Checks that the GPS position given for several plot kinds is the one recorded in the sample
 * file. The expected text is built here from the file's raw bytes: fileValue reads the numbers,
 * coordinate formats them and recordedPosition joins the lines, so the program's own reading is
 * not checked against itself. That text is compared with the popup's message box, with the
 * clipboard and, where the kind offers it, with Plot Information. A last test zeroes the position
 * in a sample and expects N/A and an unchanged clipboard.
 */
#include "../graph/HostPopupFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <MainMenus.h>
#include <MessageBox.h>
#include <Plot.h>
#include <PrintCommands.h>
#include <frmPlotInfo.h>

namespace {

using sondrel::PlotBoxes;

struct PositionCase
{
    const char* name;
    const char* sample;
    // The control whose popup is opened, which differs from kind to kind.
    ControlPlace place;
    bool offersPlotInformation; // View > Plot Information is offered for the kind
};

// GoogleTest finds this overload through the namespace of the type and uses it to show the
// parameter; otherwise it would print the raw bytes of the struct.
void PrintTo(const PositionCase& c, std::ostream* os)
{
    *os << c.name;
}

// The value of the file's line "key:" TAB value, as the instrument wrote it; 0 when it has none.
qint64 fileValue(const QByteArray& file, const char* key)
{
    // The leading line break ties the key to the start of a line, so the key cannot be on the
    // file's first line. The key goes into the pattern as it is and must not hold special
    // characters.
    const QRegularExpression line(QStringLiteral("\n%1:\t(-?\\d+)").arg(QLatin1StringView(key)));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(file));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// Degrees x 1000000 + minutes x 10000, the sign the hemisphere: "N33° 12.340'".
QString coordinate(qint64 value, char positive, char negative)
{
    // The sign is dropped before the division, as the letter carries it: -117456789 gives 117
    // degrees and 456789 / 10000 minutes, so W117° 45.679'. A value of 0 takes the positive
    // letter.
    const qint64 absolute = value < 0 ? -value : value;
    return QStringLiteral("%1%2\u00B0 %3'")
        .arg(QLatin1Char(value >= 0 ? positive : negative))
        .arg(absolute / 1000000)
        .arg(double(absolute % 1000000) / 10000.0, 0, 'f', 3);
}

// The three lines of the position the file records, latitude first.
QString recordedPosition(const QByteArray& file)
{
    return QStringLiteral("GPS Latitude:\t") + coordinate(fileValue(file, "GPS Latitude"), 'N', 'S')
        + QStringLiteral("\r\nGPS Longitude:\t") + coordinate(fileValue(file, "GPS Longitude"), 'E', 'W')
        + QStringLiteral("\r\nGPS Altitude:\t%1 m").arg(fileValue(file, "GPS Altitude"));
}

// Longitude comes first here, unlike in recordedPosition. The texts are compared whole, so the
// order counts.
const QString NoPosition = QStringLiteral("GPS Longitude:\tN/A\r\nGPS Latitude:\tN/A\r\nGPS Altitude:\tN/A");

class SpectrogramGpsLines : public HostPopupTest, public testing::WithParamInterface<PositionCase>
{
protected:
    void SetUp() override
    {
        HostPopupTest::SetUp();
        printcommands::Connect_Print_Commands(*main_);
    }

    // The popup's GPS Coordinates: the box's text, the clipboard holding what it copied.
    QString gpsBox(PlotHostWindow& host, ControlPlace place)
    {
        // Exactly one new box must appear. Otherwise the empty result makes the caller's
        // comparison fail, and last() is not called on a list that may be empty.
        const qsizetype before = ui_.messages().size();
        pick(host, place, QStringLiteral("menuGPSCoords"));
        EXPECT_EQ(ui_.messages().size(), before + 1);
        if (ui_.messages().size() != before + 1)
            return {};
        EXPECT_EQ(ui_.messages().last().title, QStringLiteral("GPS Position"));
        return ui_.messages().last().text;
    }

    // View > Plot Information, as the dialog shows it, its lines ending in LF.
    QString plotInformation()
    {
        QString shown;
        EXPECT_TRUE(whileModalShown<frmPlotInfo>(
            [this] { choose(*main_, {main_->menus().mnuView}, main_->menus().mnuViewPlotInfo); },
            [&shown](frmPlotInfo& info) {
                shown = info.infoText();
                info.CmdClose->click();
            }));
        // Blanks before a tab are dropped as well as the CRs, so that padded keys match the "key:"
        // TAB form built by recordedPosition.
        shown.remove(QLatin1Char('\r'));
        shown.replace(QRegularExpression(QStringLiteral(" +\t")), QStringLiteral("\t"));
        return shown;
    }
};

TEST_P(SpectrogramGpsLines, GpsCoordinatesAndPlotInformationGiveThePositionTheFileRecords)
{
    const PositionCase& c = GetParam();
    const QByteArray file = testsupport::fileBytes(samplePath(QString::fromLatin1(c.sample)));
    // fileValue also gives 0 for a missing key, so without this check a sample with no position
    // would be compared with made-up zeros.
    ASSERT_NE(fileValue(file, "GPS Latitude"), 0) << "the sample records a position";
    const QString position = recordedPosition(file);
    PlotHostWindow* host = openSample(QString::fromLatin1(c.sample));
    ASSERT_NE(host, nullptr);

    // Emptied first, so that the text found afterwards must come from this popup.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(gpsBox(*host, c.place), position + QStringLiteral("\r\n\r\n(copied to clipboard)"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), position);
    if (c.offersPlotInformation) {
        // remove() changes the string in place, hence the copy.
        QString lines = position;
        EXPECT_TRUE(plotInformation().contains(lines.remove(QLatin1Char('\r'))));
    }
}

INSTANTIATE_TEST_SUITE_P(SpectrogramGpsLines, SpectrogramGpsLines,
    testing::Values(PositionCase {"Spectrogram", "spectrogram.SPG", at<&PlotBoxes::SpectroHolder>, true},
        PositionCase {"PowerMonitor", "power-monitor.PMON", at<&PlotBoxes::ParamBox>, true},
        PositionCase {"GpsTester", "gps-tester.GPST", at<&PlotBoxes::ParamBox>, false}),
    [](const testing::TestParamInfo<PositionCase>& info) { return info.param.name; });

// A plain TEST_F on the parameterised fixture has no parameter, so GetParam() must not be called
// here and the place is given directly.
TEST_F(SpectrogramGpsLines, AHighAccuracyTraceWithoutAPositionSaysSoAndCopiesNothing)
{
    // The meter records no position as 0 and 0, as its panel reads them.
    PlotHostWindow* host = openEdited(
        QStringLiteral("high-accuracy-power.HIPM"), QStringLiteral("no-position.HIPM"), [](QByteArray& file) {
            // replace() leaves the bytes alone when the text is not found, so these must match the
            // sample digit for digit; otherwise the box would still show a position.
            file.replace("GPS Latitude:\t33123400", "GPS Latitude:\t0");
            file.replace("GPS Longitude:\t-117456789", "GPS Longitude:\t0");
        });
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->control().core().state().Trace_Mode, 67);

    // A known text on the clipboard shows that it is neither overwritten nor cleared.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    EXPECT_EQ(gpsBox(*host, at<&PlotBoxes::ParamBox>), NoPosition);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

} // namespace
