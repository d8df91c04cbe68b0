/*
 * Checks that the range lines of Plot Information end in the right units for each kind of trace.
 * DecodedKind captures a record from the simulated instrument, reads the lines, saves the trace
 * and opens the file again, so the units are checked on both paths. TraceFileKind starts from
 * sample files instead. Both share PlotInformationUnit, which drives the File menu with queued
 * file names.
 */
#include "../shell/ShellFixture.h"
#include "CaptureWindowFixture.h"
#include "DecoderFixtures.h"
#include "PlotInformationLines.h"

#include <QFile>
#include <QTemporaryDir>

#include <MainMenus.h>
#include <PrintCommands.h>
#include <frmTip.h>

namespace {

using decoderfixtures::Kind;

// Gives the first seed record of the kind, or an empty array if there is none.
QByteArray fixtureOf(Kind kind)
{
    for (const decoderfixtures::Fixture& f : decoderfixtures::seedFixtures()) {
        if (f.kind == kind)
            return f.record;
    }
    return {};
}

// The record with its trace mode byte (position 16 counting from 1) set.
QByteArray withMode(QByteArray record, quint8 mode)
{
    // Needs a record of at least 16 bytes. It is taken by value, so the caller's bytes keep their
    // own mode.
    record[15] = char(mode);
    return record;
}

// Each range line ends in its unit, after a blank.
void expectUnits(const QStringList& ranges, const QStringList& units)
{
    // The counts must agree before the loop, which indexes units by the position in ranges. A
    // failure here leaves this helper but not the calling test.
    ASSERT_EQ(ranges.size(), units.size()) << ranges.join(u'|').toStdString();
    for (qsizetype i = 0; i < ranges.size(); ++i)
        EXPECT_TRUE(ranges[i].endsWith(QLatin1Char(' ') + units[i])) << ranges[i].toStdString();
}

// A trace kind that a decoder makes, on the screen of an instrument of the family.
struct CapturedKind
{
    const char* name;
    // Family and mode work together: the same newer spectrum record is used with family 23 and
    // mode 48, and with family 17 and mode 96.
    quint16 family;
    const char* firmware;
    // The record's trace mode byte, which picks the decoder.
    quint8 mode;
    // A function, so the bytes are built when the test runs and not while the table is set up.
    std::function<QByteArray()> record;
    // How the range lines of Plot Information end, in order, as captured and (when they differ)
    // as read back from the saved file.
    QStringList units;
    // Copies units when a row leaves it out, which works because units is declared, and so
    // initialised, before it.
    QStringList readBackUnits = units;
};

// A trace file that a file reader opens.
struct FileKind
{
    const char* name;
    const char* path;
    QStringList units;
};

// The trace in its window, with the Plot Information the View menu shows for it.
class PlotInformationUnit : public CurrentPlotTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as the connection below needs the main window.
        CurrentPlotTest::SetUp();
        printcommands::Connect_Print_Commands(*main);
    }

    void openThroughMenu(const QString& path)
    {
        // Queued before the menu item is chosen, because the file dialog takes its answer while
        // the command runs.
        user.queueFiles({path});
        choose(*main, {main->menus().mnuFile}, main->menus().mnuFileOpen);
    }
    void saveAsThroughMenu(const QString& path)
    {
        user.queueFiles({path});
        // Saving brings up a tip window that holds the command until its OK is pressed.
        whileModalShown<frmTip>(
            [this] { choose(*main, {main->menus().mnuFile}, main->menus().mnuFileSaveAs); },
            [](frmTip& tip) { tip.cmdOK->click(); });
    }

    QTemporaryDir folder_;
};

class DecodedKind : public PlotInformationUnit, public testing::WithParamInterface<CapturedKind>
{
};

TEST_P(DecodedKind, CapturedAndReadBackFromItsFile)
{
    const CapturedKind& kind = GetParam();
    startInstrument(instrument(kind.family, kind.firmware, withMode(kind.record(), kind.mode)));
    pressF2();
    TraceWindow* captured = main->ActiveForm();
    // If no window opened, the first message shown to the user tells why; value(0) gives an empty
    // one if there was none.
    ASSERT_NE(captured, nullptr) << "no window for the trace: "
                                 << user.messages().value(0).text.toStdString();
    const QStringList shown = plotInformationRanges(*main);
    expectUnits(shown, kind.units);

    const QString path = folder_.filePath(QStringLiteral("trace.dat"));
    saveAsThroughMenu(path);
    ASSERT_TRUE(QFile::exists(path));
    openThroughMenu(path);
    // The captured window is still open, so finding it active again would mean that the file gave
    // no window of its own.
    ASSERT_NE(main->ActiveForm(), captured) << "the file did not open";
    expectUnits(plotInformationRanges(*main), kind.readBackUnits);
}

// The cable record with mode 0 has one range line, in MHz; with mode 16 it has two, distance and
// frequency. The distance reads "ft" as captured and "Feet" once read back, so that row alone
// gives its own readBackUnits.
INSTANTIATE_TEST_SUITE_P(EveryKindNamesItsUnit, DecodedKind,
    testing::Values(CapturedKind {"return_loss", 16, "4.20", 0,
                        [] { return decoderfixtures::cableRecord().bytes(); }, {"MHz"}},
        CapturedKind {"distance_to_fault", 16, "4.20", 16,
            [] { return decoderfixtures::cableRecord().bytes(); }, {"ft", "MHz"}, {"Feet", "MHz"}},
        CapturedKind {"transmission", 13, "4.20", 32, [] { return fixtureOf(Kind::Transmission); }, {"MHz"}},
        CapturedKind {"spectrum_family_10", 10, "1.00", 48,
            [] { return decoderfixtures::familyTenSpectrumRecord().bytes(); }, {"MHz"}},
        CapturedKind {"spectrum", 23, "3.00", 48,
            [] { return decoderfixtures::newerSpectrumRecord().bytes(); }, {"MHz"}},
        CapturedKind {"tracking_generator", 17, "3.00", 96,
            [] { return decoderfixtures::newerSpectrumRecord().bytes(); }, {"MHz"}},
        CapturedKind {"legacy", 4, "5.10", 0, [] { return fixtureOf(Kind::Legacy); }, {"MHz"}}),
    [](const testing::TestParamInfo<CapturedKind>& info) { return std::string(info.param.name); });

class TraceFileKind : public PlotInformationUnit, public testing::WithParamInterface<FileKind>
{
};

TEST_P(TraceFileKind, OpenedFromItsFile)
{
    openThroughMenu(QString::fromUtf8(GetParam().path));
    ASSERT_NE(main->ActiveForm(), nullptr) << user.messages().value(0).text.toStdString();
    expectUnits(plotInformationRanges(*main), GetParam().units);
}

// The distance unit depends on the file: one sample ends in "Meter", the legacy one in "Feet".
INSTANTIATE_TEST_SUITE_P(EveryKindNamesItsUnit, TraceFileKind,
    testing::Values(FileKind {"return_loss", SAMPLES_DIR "/return-loss.dat", {"MHz"}},
        FileKind {"cable_loss", SAMPLES_DIR "/cable-loss.dat", {"MHz"}},
        FileKind {"distance_to_fault", SAMPLES_DIR "/distance-to-fault.dat", {"Meter", "MHz"}},
        FileKind {"analyser_sweep", SAMPLES_DIR "/analyser-sweep.dat", {"MHz"}},
        FileKind {"legacy_distance", LEGACY_DAT_DIR "/distance.dat", {"Feet"}},
        FileKind {"legacy_two_traces", LEGACY_DAT_DIR "/two_traces.dat", {"MHz"}}),
    [](const testing::TestParamInfo<FileKind>& info) { return std::string(info.param.name); });

} // namespace
