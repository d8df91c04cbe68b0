/*
 * Checks how a path becomes a window or an error, through Open_Trace_File and the File Open
 * command. A .dat file fills a graph or Smith window; a text kind is picked by its extension,
 * accepted by its mode line and passed to a window maker, which some tests replace with a lambda
 * to see what it receives. Results are read from the window pools, the caught messages, the global
 * trace header and the remembered folder, often preset to "/before/" so that an untouched folder
 * can be told from a rewritten one. The maker is shared state and is set back to empty after use.
 */
#include "FileOpsFixture.h"

#include <QFile>
#include <QFileInfo>

#include <OpenTraceFile.h>
#include <TextValues.h>

namespace {

using OpenDatIntoWindow = FileOpsTest;

TEST_F(OpenDatIntoWindow, FourTracesBecomeOneGraphWindowFromFileOpen)
{
    const QString file = writeDat(QStringLiteral("four.dat"), 4);
    ui_.queueFiles({file});
    // Zeroed first, so that the 1 checked below must come from this open.
    Fresh_Trace_Flag = 0;
    chooseOpen();

    const auto open = windows();
    ASSERT_EQ(open.size(), 1u);
    ChartFixtureWindow* window = open.front();
    EXPECT_EQ(window->windowTitle(), file);
    EXPECT_EQ(window->get_num_traces(), 4);
    EXPECT_EQ(window->state().Modified, 0);
    EXPECT_EQ(window->headers[0].FileName.trimmed(), file);
    // One redraw for the whole file, not one for each of its four traces.
    EXPECT_EQ(window->redraws, 1);
    EXPECT_EQ(main_->ActiveForm(), window);
    EXPECT_EQ(lastFolder(), dir_.path() + u'/');
    EXPECT_EQ(Fresh_Trace_Flag, 1.0);
    EXPECT_EQ(Limit_Value_Source, 1.0);
}

TEST_F(OpenDatIntoWindow, LegacyPlainTextFileOpensAGraphWindow)
{
    const QString file = path(QStringLiteral("old.dat"));
    // The copy has the same extension as current files, so the open has to tell the older text
    // layout by its content.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRACEFILES_TEST_DATA "/legacy/two_traces.dat"), file));
    File_IO::Open_Trace_File(file, QStringLiteral("old.dat"), true);

    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(windows().front()->windowTitle(), file);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(OpenDatIntoWindow, SmithFileOfSeveralTracesOpensItsFirstTraceWithoutFileName)
{
    // The third argument is the measurement mode; 3 sends the file to the Smith pool instead of
    // the graph pool.
    const QString file = writeDat(QStringLiteral("smith.dat"), 2, 3);
    File_IO::Open_Trace_File(file, QStringLiteral("smith.dat"), true);

    ASSERT_EQ(windows(WindowKind::NewPESmith).size(), 1u);
    ChartFixtureWindow* window = windows(WindowKind::NewPESmith).front();
    EXPECT_EQ(window->windowTitle(), file);
    EXPECT_EQ(window->get_num_traces(), 1);
    EXPECT_TRUE(window->headers[0].FileName.trimmed().isEmpty());
    // Without an argument windows() lists the graph pool, which must stay empty here.
    EXPECT_TRUE(windows().empty());
}

struct UnreadableCase
{
    const char* name;
    QByteArray content;
    // False leaves the file unwritten, which keeps the missing file apart from the empty one.
    bool create;
};

// FileOpsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OpenDatIntoWindowRefusal : public FileOpsTest, public testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(OpenDatIntoWindowRefusal, ShowsTheErrorOpensNothingAndKeepsTheFolder)
{
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, QStringLiteral("/before/"));
    const QString file = path(QString::fromLatin1(GetParam().name));
    if (GetParam().create)
        writeText(QString::fromLatin1(GetParam().name), GetParam().content);
    File_IO::Open_Trace_File(file, QString::fromLatin1(GetParam().name), true);

    EXPECT_TRUE(windows().empty());
    ASSERT_FALSE(ui_.messages().isEmpty());
    // Only the last message is checked, because the reader may show a box of its own before the
    // open reports its error.
    const ui::ShownMessage& last = ui_.messages().last();
    EXPECT_EQ(last.text, QStringLiteral("Error open file ") + file);
    EXPECT_EQ(last.title, QStringLiteral("File Open Error"));
    EXPECT_EQ(last.icon, ui::vbExclamation);
    EXPECT_EQ(lastFolder(), QStringLiteral("/before/"));
    EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).anyOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenDatIntoWindowRefusal,
    testing::Values(UnreadableCase {"empty.dat", "", true}, UnreadableCase {"missing.dat", "", false}),
    [](const testing::TestParamInfo<UnreadableCase>& info) {
        // The dot is not allowed in a test name, so "empty.dat" becomes "emptydat".
        return QString::fromLatin1(info.param.name).remove(u'.').toStdString();
    });

using DatRefusalPartTextsRestored = OpenDatIntoWindow;

// The reader's own box comes first, then the open's; the folder stays as it was.
TEST_F(DatRefusalPartTextsRestored, ATraceFileOfAnotherFormatGivesTheReadersBoxThenTheOpenError)
{
    QByteArray cut = testsupport::fileBytes(writeDat(QStringLiteral("whole.dat"), 1));
    cut.truncate(cut.size() / 2);
    // Five ways to miss the format: a PNG signature followed by noise, plain noise, the first half
    // of a valid file, words in an .rssi file and a name without extension. The last two show that
    // such names end in the same reader as .dat files.
    const std::pair<const char*, QByteArray> files[]
        = {{"picture.dat", QByteArray("\x89PNG\r\n\x1a\n", 8) + testsupport::noiseBytes(2000)},
            {"noise.dat", testsupport::noiseBytes(3000)}, {"cut.dat", cut},
            {"words.rssi", "just some words\r\n"}, {"noextension", "GRAPH 4.1\r\n"}};
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, QStringLiteral("/before/"));
    for (const auto& [name, content] : files) {
        writeText(QString::fromLatin1(name), content);
        const QString file = path(QString::fromLatin1(name));
        // The message list is not emptied between files, so the two new boxes are found by their
        // position after this count.
        const qsizetype shown = ui_.messages().size();
        ui_.queueFiles({file});
        chooseOpen();
        ASSERT_EQ(ui_.messages().size(), shown + 2) << name;
        EXPECT_EQ(ui_.messages().at(shown).text, file + " : File Format is not valid.") << name;
        const ui::ShownMessage& openError = ui_.messages().at(shown + 1);
        EXPECT_EQ(openError.text, QStringLiteral("Error open file ") + file) << name;
        EXPECT_EQ(openError.title, QStringLiteral("File Open Error"));
        EXPECT_EQ(openError.icon, ui::vbExclamation);
        EXPECT_TRUE(windows().empty()) << name;
        EXPECT_EQ(lastFolder(), QStringLiteral("/before/")) << name;
    }
}

struct TextKindCase
{
    const char* file;
    const char* refusal;
};

// Each kind's file with a text that holds some other kind's mode line.
const TextKindCase TextKinds[] = {
    {"a.gsm", "Selected file is not a GSM data file."},
    {"a.ET1", "Selected file is not an E1/T1 data file."},
    {"a.cdma", "Selected file is not a CDMA data file."},
    {"a.evdo", "Selected file is not a EvDO data file."},
    {"a.CS", "Selected file is not a CS data file."},
    {"a.spg", "Selected file is not a SPG data file."},
    {"a.pm", "Selected file is not a Power Meter data file."},
    {"a.pmet", "Selected file is not a Power Meter data file."},
    {"a.HIPM", "Selected file is not a Power Meter data file."},
    {"a.gpst", "Selected file is not a GPS Tester data file."},
    {"a.iden", "Selected file is not a iDEN file."},
    {"a.PMON", "Selected file is not a Power Meter data file."},
};

class OpenTextTraceKinds : public FileOpsTest, public testing::WithParamInterface<TextKindCase>
{
};

// A readable text of the wrong kind gives a single information box and still stores the folder.
// That differs from an unreadable file, which gives an exclamation box and leaves the folder
// alone.
TEST_P(OpenTextTraceKinds, TextWithoutTheMarkerIsRefusedAndTheFolderRemembered)
{
    const QString name = QString::fromLatin1(GetParam().file);
    writeText(name, "Model:\tX\r\nMode:\tUnknown Mode\r\n");
    File_IO::Open_Trace_File(path(name), name, true);

    ASSERT_EQ(ui_.messages().size(), 1);
    const ui::ShownMessage& shown = ui_.messages().first();
    EXPECT_EQ(shown.text, QString::fromLatin1(GetParam().refusal));
    EXPECT_EQ(shown.icon, ui::vbInformation);
    EXPECT_EQ(shown.buttons, ui::vbOKOnly);
    EXPECT_EQ(shown.title, QStringLiteral("Tallyra"));
    EXPECT_EQ(lastFolder(), dir_.path() + u'/');
    // Looks through the pool of each window kind, so a window opened under a wrong kind would show
    // up as well.
    for (WindowKind kind : AllWindowKinds)
        EXPECT_EQ(App_Main::Pool(kind).anyOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenTextTraceKinds, testing::ValuesIn(TextKinds),
    [](const testing::TestParamInfo<TextKindCase>& info) {
        // Drops the leading "a." and keeps the extension as the test name, for example "ET1".
        return QString::fromLatin1(info.param.file).remove(0, 2).toStdString();
    });

struct MarkerCase
{
    const char* file;
    QByteArray text;
    bool accepted;
    // Mode expected in header 0 after the open. It is not used for refused files other than .et1,
    // so the 0 in those rows has no effect.
    qint16 measMode;
};

// An accepted text reaches the window maker; refused ones show the kind's message.
const MarkerCase Markers[] = {
    {"lower.gsm", "Mode:\tgsm\r\n", false, 0},
    {"middle.GSM", "Site 4 Mode:\tGSM\r\n", true, 145},
    {"high.pmet", "Mode:\tHigh Accuracy Power Meter Mode\r\n", false, 0},
    {"plain.hipm", "Mode:\tPower Meter Mode\r\n", false, 0},
    {"noblank.et1", "Mode:\tE1\r\n", false, 0},
    {"both.et1", "Mode:\tT1 \r\nMode:\tE1 \r\n", true, 112},
    {"t1.et1", "Mode:\tT1 x\r\n", true, 96},
    {"cdma320.cdma", "Mode:\tCDMA\r\nVersion:\t3.20\r\n", true, 144},
};

class OpenTextTraceKindsMarker : public FileOpsTest, public testing::WithParamInterface<MarkerCase>
{
};

// The marker is matched with its case, so "gsm" is refused, but it may stand in the middle of a
// line. E1 and T1 need a blank after them. If both occur, E1 wins although T1 comes first:
// both.et1 expects 112, while T1 alone gives 96.
TEST_P(OpenTextTraceKindsMarker, MarkerDecidesAndSetsTheMode)
{
    int made = 0;
    // Counts the calls and reports success in one expression, so no window is needed for an
    // accepted text.
    File_IO::SetTextTraceWindowMaker([&made](const File_IO::TextTraceOpen&) { return ++made > 0; });
    Public_Trace_Header[0].MeasMode = 9;
    const QString name = QString::fromLatin1(GetParam().file);
    writeText(name, GetParam().text);
    File_IO::Open_Trace_File(path(name), name, true);
    // The stored lambda refers to the local made, so it must be removed before the function ends.
    // No ASSERT may be placed in between, as it would return early and leave the reference
    // dangling.
    File_IO::SetTextTraceWindowMaker({});

    EXPECT_EQ(made, GetParam().accepted ? 1 : 0);
    EXPECT_EQ(ui_.messages().isEmpty(), GetParam().accepted);
    // The mode starts at 9 and a refused file leaves it there, except for .et1, which changes it
    // even on refusal: noblank.et1 ends with 0. The || binds before the ?:, so both conditions
    // together choose measMode.
    EXPECT_EQ(Public_Trace_Header[0].MeasMode,
        GetParam().accepted || name.endsWith(u"et1") ? GetParam().measMode : 9);
}

INSTANTIATE_TEST_SUITE_P(Texts, OpenTextTraceKindsMarker, testing::ValuesIn(Markers),
    [](const testing::TestParamInfo<MarkerCase>& info) {
        return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString();
    });

using OpenTextTraceKindsWindow = FileOpsTest;

TEST_F(OpenTextTraceKindsWindow, MakerGetsLoaderTraceNameAndFirmwareVersion)
{
    struct Case
    {
        const char* file;
        QByteArray text;
        const char* loader;
        const char* traceName;
    };
    // The version selects the CDMA loader: 3.20 takes the one for 3.20 and above, 3.1 the older
    // one. Extensions are matched in either case, and the trace name is the file name without its
    // extension.
    const Case cases[] = {
        {"new.cdma", "Mode:\tCDMA\r\nVersion:\t3.20\r\n", "LoadCDMAText_v320_above", "new"},
        {"old.CDMA", "Mode:\tCDMA\r\nVersion:\t3.1\r\n", "LoadCDMAText", "old"},
        {"ev.evdo", "Mode:\tEVDO\r\nVersion:\t4.0\r\n", "LoadEvDOText_v320_above", "ev"},
        {"run5.PMET", "Mode:\tPower Meter Mode\r\n", "LoadPowerMeterText", "run5"},
        {"x.SPG", "Mode:\tSpectro Mode\r\n", "LoadSpectroText", "x"},
        {"y.pmon", "Mode:\tPower Monitor\r\n", "LoadPowerMonitorText", "y"},
        {"z.pm", "Mode:\tPower Meter Mode\r\n", "LoadPowerMeterText", "z"},
    };
    for (const Case& c : cases) {
        // New empty strings in each pass, so a maker that is not called fails the comparison
        // instead of passing on the previous result.
        QString loader;
        QString traceName;
        // Set anew in each pass, because the lambda refers to strings that end with that pass.
        File_IO::SetTextTraceWindowMaker([&](const File_IO::TextTraceOpen& open) {
            loader = open.loader;
            traceName = open.traceName;
            return true;
        });
        const QString name = QString::fromLatin1(c.file);
        writeText(name, c.text);
        File_IO::Open_Trace_File(path(name), name, true);
        EXPECT_EQ(loader, QLatin1StringView(c.loader)) << c.file;
        EXPECT_EQ(traceName, QLatin1StringView(c.traceName)) << c.file;
    }
    File_IO::SetTextTraceWindowMaker({});
    // ev.evdo is the last case with a version line; the four after it leave the header's version
    // as it was. The field is padded with blanks to ten characters.
    EXPECT_EQ(Public_Trace_Header[0].FirmwareVersion.text(), QStringLiteral("4.0       "));
    EXPECT_TRUE(ui_.messages().isEmpty());
}

// noversion.cdma has the right mode line, so it is not refused as the wrong kind but fails later,
// for want of a version. Such failures end in the open error and, unlike a refusal, do not store
// the folder.
TEST_F(OpenTextTraceKindsWindow, FailuresGoToTheErrorHandlerAndCreateNoFile)
{
    struct Case
    {
        const char* file;
        QByteArray text;
        bool create;
    };
    // No version line; a file that does not exist.
    const Case cases[] = {
        {"noversion.cdma", "Mode:\tCDMA\r\n", true},
        {"missing.gsm", "", false},
    };
    for (const Case& c : cases) {
        settings::SaveSetting(
            keys::AppTitle, keys::Settings, keys::LastOpenFileDir, QStringLiteral("/before/"));
        const QString name = QString::fromLatin1(c.file);
        if (c.create)
            writeText(name, c.text);
        File_IO::Open_Trace_File(path(name), name, true);
        ASSERT_FALSE(ui_.messages().isEmpty()) << c.file;
        EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error open file ") + path(name));
        EXPECT_EQ(ui_.messages().last().title, QStringLiteral("File Open Error"));
        EXPECT_EQ(lastFolder(), QStringLiteral("/before/")) << c.file;
        // Trying to open a missing file must not create it, as opening it for writing would.
        EXPECT_EQ(QFile::exists(path(name)), c.create) << c.file;
    }
    for (WindowKind kind : AllWindowKinds)
        EXPECT_EQ(App_Main::Pool(kind).anyOpen(), 0);
}

struct TextValueCase
{
    const char* name;
    const char* text;
    const char* key;
    const char* value;
};

// A key on the very first line is not found, although the same key after a line break is. The
// value runs from the tab to the end of the line or text and keeps its blanks. In NoTabOnKeyLine
// the tab of the following line must not be taken, so the result is empty.
const TextValueCase TextValues[] = {
    {"MissingKey", "Mode:\tGSM\r\nModel:\tX\r\n", "Version", ""},
    {"FirstLineNotFound", "Version:\t3.2\r\n", "Version", ""},
    {"LastLineWithoutCr", "Mode:\tCDMA\r\nVersion:\t3.20", "Version", "3.20"},
    {"BlanksKept", "x\r\nName:\t  a b  \r\n", "Name", "  a b  "},
    {"NoTabOnKeyLine", "x\r\nVersion: 3.2\r\nOther:\tvalue\r\n", "Version", ""},
    {"FirstOccurrence", "x\nVersion:\t1\nVersion:\t2\n", "Version", "1"},
};

class OpenTextTraceKindsGetTextValue : public testing::TestWithParam<TextValueCase>
{
};

TEST_P(OpenTextTraceKindsGetTextValue, FindsTheValueOfItsOwnLine)
{
    EXPECT_EQ(
        File_IO::GetTextValue(QString::fromLatin1(GetParam().text), QString::fromLatin1(GetParam().key)),
        QString::fromLatin1(GetParam().value));
}

// The name field is used unchanged as the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, OpenTextTraceKindsGetTextValue, testing::ValuesIn(TextValues),
    [](const testing::TestParamInfo<TextValueCase>& info) { return std::string(info.param.name); });

} // namespace
