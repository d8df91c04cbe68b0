/*
 * Captures the plots of each sample instrument to the screen, to files, to a new database or as
 * the current plot, and compares what arrives with the bytes the simulator served. instrumentOf()
 * decodes the same JSON config that starts the simulator into SimulatorRecords, which serve as the
 * expected values. The parameterised test then triggers the matching menu action and passes each
 * window, file or database plot to an expect function for its kind. Dialog answers and folders
 * must be queued before the action is triggered. Files and database plots are read back through
 * the global Public_Trace arrays, so each must be checked before the next is loaded.
 */
#include "../graph/ScopedPlotHostWindows.h"
#include "EndToEndFixture.h"
#include "EveryDayCapture.h"
#include "NewDatabaseCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <CaptureDateTexts.h>
#include <CaptureState.h>
#include <Codepage.h>
#include <CurrentPlotCommands.h>
#include <DatReader.h>
#include <DatabaseLoad.h>
#include <DatabaseServer.h>
#include <FrmDownloadDialogKV6.h>
#include <Plot.h>
#include <PlotHostWindow.h>
#include <PlotState.h>
#include <PrivateSessionBus.h>
#include <SavedTraceEntry.h>
#include <TraceStore.h>
#include <algorithm>
#include <frmCapTraceError.h>
#include <frmNewPEGraph.h>
#include <optional>

namespace {

// One plot the simulator holds, its fields read from the bytes it serves, as the instrument lays
// them out: the record header (model at 5, firmware at 12, kind at 16, date at 21, time at 31, name
// at 39, points at 55, start and stop in Hz at 57 and 61), or an auto-saved spectrogram's date at
// 1, time at 11 and centre in Hz at 19.
struct SimulatorRecord
{
    // The texts are kept trimmed, so the checks trim the program's side too.
    QString name;
    QString model;
    QString firmware;
    QString date;
    QString time;
    int kind = 0;
    int points = 0;
    // For an auto-saved spectrogram this is the centre frequency, while points and lastMHz stay 0.
    double firstMHz = 0;
    double lastMHz = 0;
};

// Takes a position counted from 1. Zero bytes become blanks before trimming, so a field padded
// with either compares equal; blanks inside the text are kept.
QString textAt(const QByteArray& bytes, int position, int width)
{
    return text::fromCp1252(bytes.mid(position - 1, width)).replace(QChar(0), u' ').trimmed();
}

// Reads a big-endian number of up to four bytes at a position counted from 1. For example, 01 91
// gives 401 points, and 00 98 96 80 gives 10000000 Hz, which the callers turn into 10 MHz. The
// record must reach the last byte asked for, as there is no bounds check.
quint32 numberAt(const QByteArray& bytes, int position, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(position - 1 + i));
    return value;
}

// Needs at least 64 bytes, since the stop frequency fills positions 61 to 64. The kind is read at
// index 15, which is position 16.
SimulatorRecord storedRecord(const QByteArray& bytes)
{
    return {textAt(bytes, 39, 16), textAt(bytes, 5, 7), textAt(bytes, 12, 4), textAt(bytes, 21, 10),
        textAt(bytes, 31, 8), quint8(bytes.at(15)), int(numberAt(bytes, 55, 2)), numberAt(bytes, 57, 4) / 1e6,
        numberAt(bytes, 61, 4) / 1e6};
}

// A spectrogram's bytes give no name, model or firmware here, so the name is built from the slot
// number, which is also the title expected of its window. The kind comes from the program's own
// constant.
SimulatorRecord autoSavedRecord(int slot, const QByteArray& bytes)
{
    return {QStringLiteral("Auto Save %1").arg(slot), {}, {}, textAt(bytes, 1, 10), textAt(bytes, 11, 8),
        AutoSaveSpectrogramMode, 0, numberAt(bytes, 19, 4) / 1e6, 0};
}

// The bytes a config entry holds ("hex", or "hexFile" by full path).
QByteArray entryBytes(const QJsonObject& entry)
{
    // "hex" wins when both keys are present. fromHex skips characters that are not hex digits, so
    // blanks and line breaks between the bytes do no harm.
    if (entry.contains(QStringLiteral("hex")))
        return QByteArray::fromHex(entry.value(QStringLiteral("hex")).toString().toLatin1());
    QFile file(entry.value(QStringLiteral("hexFile")).toString());
    // A file that cannot be opened gives an empty array, which storedRecord() cannot take; its
    // path must therefore be complete.
    return file.open(QIODevice::ReadOnly) ? QByteArray::fromHex(file.readAll()) : QByteArray();
}

// An empty array counts as all zeros too.
bool allZeros(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return byte == '\0'; });
}

// What the simulator is started with, together with what a capture from it should deliver.
struct Instrument
{
    QJsonObject config;
    QList<SimulatorRecord> plots; // the stored traces in their order, then the filled auto-save slots
    QStringList unusedSlots; // the listed auto-save slots that answer zeros
    // Empty when the config names no current trace.
    std::optional<SimulatorRecord> current;
};

// Builds the expected plots from the config. Their order matters: the database check pairs plot
// numbers with the stored traces by position.
Instrument instrumentOf(const QJsonObject& config)
{
    Instrument instrument {config, {}, {}, std::nullopt};
    for (const QJsonValue& trace : config.value(QStringLiteral("traces")).toArray())
        instrument.plots << storedRecord(entryBytes(trace.toObject()));
    // The number counts from 1, and 0 or a missing key means no current plot. It is resolved
    // before the slots are appended, so it can only pick a stored trace.
    const int current = config.value(QStringLiteral("currentTrace")).toInt();
    if (current > 0)
        instrument.current = instrument.plots.value(current - 1);
    for (const QJsonValue& value : config.value(QStringLiteral("autosaveSlots")).toArray()) {
        const QJsonObject slot = value.toObject();
        const int number = slot.value(QStringLiteral("slot")).toInt();
        const QByteArray bytes = entryBytes(slot);
        // A slot that answers zeros delivers no plot; the screen capture is expected to report it
        // instead.
        if (allZeros(bytes))
            instrument.unusedSlots << QStringLiteral("Auto Save %1").arg(number);
        else
            instrument.plots << autoSavedRecord(number, bytes);
    }
    return instrument;
}

QByteArray sampleBytes(const QString& file)
{
    QJsonObject entry {{QStringLiteral("hexFile"), Simulator_Sample_Path(file)}};
    return entryBytes(entry);
}

// The blanks between the bytes are skipped again by fromHex in entryBytes().
QString hexOf(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// A sample record with the name and date an instrument may also send: the name in Windows-1252,
// blank-padded to its 16 bytes, the date blank-padded to its 10.
QByteArray renamed(QByteArray record, const QString& name, const char* date)
{
    // Index 38 is position 39. The name is encoded first and then padded or cut to 16 bytes, so an
    // umlaut takes one byte and the fields behind it keep their places.
    record.replace(38, 16, text::toCp1252(name).leftJustified(16, ' ', true));
    // The date is padded but not cut, so it must not exceed 10 characters; a longer one would
    // shift the rest of the record. "15-Dec-26" has 9 and gets one blank.
    record.replace(20, 10, QByteArray(date).leftJustified(10, ' '));
    return record;
}

// Stands in place of a sample file name; startInstrument() compares against it to choose
// openFormsConfig(), and it becomes part of the test name.
constexpr const char* OpenForms = "open-forms";

// The family-23 analyser with records in the forms the instrument's fields leave open: dates
// with a month name and with a two-digit year, names with blanks and umlauts, and an auto-saved
// spectrogram whose date is year first.
QJsonObject openFormsConfig()
{
    QJsonObject config = Simulator_Sample(QStringLiteral("family23.json"));
    const QByteArray feeder
        = renamed(sampleBytes(QStringLiteral("feeder-a.hex")), QStringLiteral("Mäst Nord 1"), "15-Dec-26");
    // The two blanks inside this name must survive the capture, as only the ends are trimmed in
    // the comparison.
    const QByteArray sector
        = renamed(sampleBytes(QStringLiteral("sector-2.hex")), QStringLiteral("Süd  Sektor 2"), "12/15/26");
    QByteArray spectrogram = sampleBytes(QStringLiteral("spectrogram.hex"));
    // The new date has exactly the 10 bytes it replaces, so the time and frequency behind it stay
    // where they are.
    spectrogram.replace(0, 10, "2026-12-15");
    config.insert(QStringLiteral("traces"),
        QJsonArray {QJsonObject {{QStringLiteral("hex"), hexOf(feeder)}},
            QJsonObject {{QStringLiteral("hex"), hexOf(sector)}}});
    // The slot's listed date has another form than the one in its bytes. instrumentOf() ignores
    // the listed one, so the window must show the date from the bytes.
    config.insert(QStringLiteral("autosaveSlots"),
        QJsonArray {
            QJsonObject {{QStringLiteral("slot"), 0}, {QStringLiteral("date"), QStringLiteral("15-Dec-26")},
                {QStringLiteral("time"), QStringLiteral("16:45:00")},
                {QStringLiteral("hex"), hexOf(spectrogram)}}});
    return config;
}

// What a capture to files writes of a kind: its .dat file for the traces of points, the text
// file of the trace-view kinds the road saves, nothing for the kinds the download dialog refuses.
std::optional<QString> fileExtension(int kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 16:
    case 17:
    case 32:
    case 33:
    case 34:
    case 48:
    case 49:
    case 97:
        return QStringLiteral(".dat");
    case 57:
        return QStringLiteral(".CS");
    case 65:
        return QStringLiteral(".PMON");
    case 148:
        return QStringLiteral(".GPST");
    default:
        // No file is expected for any other kind. The file test leaves such plots out of its list,
        // so a file written for one of them makes the comparison fail.
        return std::nullopt;
    }
}

// Derived from the file extension, so a kind added to the .dat cases above is also expected in a
// graph window and in the database.
bool isPointTrace(int kind)
{
    return fileExtension(kind) == QStringLiteral(".dat");
}

enum class Destination
{
    Screen,
    CurrentPlot,
    DatFiles,
    Database
};

struct CaptureKindCase
{
    const char* instrument; // a sample config, or OpenForms
    Destination destination;
};

// Every sample instrument's plots captured over a real pseudo-terminal as a user captures them, to
// each destination, and each window, file and database plot held field by field against the
// record the simulator served.
class CaptureKindsEndToEnd : public EndToEndTest, public testing::WithParamInterface<CaptureKindCase>
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        showForCaptures();
    }

    // The database collection is dropped while the private bus still exists, as bus_ is only
    // destroyed with the fixture. Tests that never reach the database leave bus_ empty and skip
    // this.
    void TearDown() override
    {
        if (bus_)
            Database::Forget_Collection();
        EndToEndTest::TearDown();
    }

    Instrument startInstrument()
    {
        const QString name = QLatin1String(GetParam().instrument);
        // Sample configs may name their hex files by relative path, so these are completed before
        // instrumentOf() opens them. The open forms carry their traces and slots inline and need
        // no paths.
        const Instrument instrument = instrumentOf(name == QLatin1String(OpenForms)
                ? openFormsConfig()
                : Simulator_Sample_With_Full_Paths(Simulator_Sample(name)));
        simulator.start(instrument.config, QDir(folder.path()));
        return instrument;
    }

    // Must be called before the menu action that opens the download dialog, as it only arranges
    // the answer: the save button for files, OK for the other destinations.
    static void tickEveryDay(bool toFiles)
    {
        Tick_Every_Day_Then(toFiles ? &FrmDownloadDialogKV6::cmdSaveall : &FrmDownloadDialogKV6::CmdOK);
    }

    QStringList shownMessages() const
    {
        QStringList shown;
        for (const ui::ShownMessage& message : user.messages())
            shown << message.text;
        return shown;
    }

    QStringList reportLines() const
    {
        const QString text = CapTraceErrorWindow().CapTraceError->toPlainText();
        // Splitting an empty text would give one empty line, which would look like a report.
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }

    // The capture to a new database as the user reaches it, into the real server; its path.
    QString captureToNewDatabase()
    {
        const QString path = folder.filePath(QStringLiteral("captures.MDB"));
        // An empty path tells the caller that the capture failed. The bus is kept in the fixture,
        // so the database can still be queried after this call.
        return Capture_Every_Day_Into_New_Database(*main, user, bus_, path) ? path : QString();
    }

private:
    std::optional<testsupport::PrivateSessionBus> bus_;
    ScopedPlotHostWindows hosts_;
};

// A trace of points, in a window, a .dat file or a database plot, against its record, named and
// dated as given.
void expectPointTrace(const TraceHeader& header, const double* freq, const SimulatorRecord& record,
    const QString& name, const QString& date, const std::string& where)
{
    EXPECT_EQ(header.SubTitle.trimmed(), name) << where;
    EXPECT_EQ(header.StampDate.trimmed(), date) << where;
    EXPECT_EQ(header.StampTime.trimmed(), record.time) << where;
    // These asserts guard the reads of the first and last frequency below. A failing one leaves
    // only this function, and the calling test goes on.
    ASSERT_EQ(header.NumPoints, record.points) << where;
    ASSERT_GT(record.points, 0) << where;
    // Both ends are checked, so a shifted or shortened frequency axis is noticed even when the
    // point count is right.
    EXPECT_DOUBLE_EQ(freq[0], record.firstMHz) << where;
    EXPECT_DOUBLE_EQ(freq[record.points - 1], record.lastMHz) << where;
}

// The date a graph window keeps: a month-first date of four-digit year takes the month's name
// ("Jan/15/2024"), any other form stays as the instrument sent it.
QString windowDate(const QString& date)
{
    const std::optional<QDate> day = text::Parse_Capture_Date(date);
    const QLocale c = QLocale::c();
    // Writing the parsed date back shows which form it had: "12/15/26" can never equal a text with
    // a four-digit year, so it is returned unchanged. The C locale keeps the month names English
    // on any machine.
    if (!day || c.toString(*day, QStringLiteral("MM/dd/yyyy")) != date)
        return date;
    return c.toString(*day, QStringLiteral("MMM/dd/yyyy"));
}

// Compares the date exactly as sent, without windowDate(), because these windows keep the header's
// own text.
void expectRecordHeader(
    const sondrel::PlotRecordHeader& header, const SimulatorRecord& record, const std::string& where)
{
    EXPECT_EQ(header.RefName.trimmed(), record.name) << where;
    EXPECT_EQ(header.Model.trimmed(), record.model) << where;
    EXPECT_EQ(header.Version.trimmed(), record.firmware) << where;
    EXPECT_EQ(header.Date.trimmed(), record.date) << where;
    EXPECT_EQ(header.Time.trimmed(), record.time) << where;
    EXPECT_EQ(header.Kind, record.kind) << where;
}

// A date the date reader does not take leaves the zero date.
void expectSpectrogram(
    const sondrel::Spectro_Record& shown, const SimulatorRecord& record, const std::string& where)
{
    EXPECT_EQ(shown.Date, text::Parse_Capture_Date(record.date).value_or(text::Zero_Capture_Date())) << where;
    // A time that cannot be read is expected as midnight.
    EXPECT_EQ(shown.Time, text::Parse_Capture_Time(record.time).value_or(QTime(0, 0))) << where;
    // The window holds the frequency in single precision, so the expected value is narrowed to
    // float before comparing.
    EXPECT_FLOAT_EQ(shown.CenterFrequency, float(record.firstMHz)) << where;
}

// The widget's type decides which fields can be compared: graph windows hold the trace arrays,
// while plot hosts keep their data in the control's state.
void expectWindow(QWidget* widget, const SimulatorRecord& record)
{
    const std::string where = record.name.toStdString();
    if (auto* graph = qobject_cast<frmNewPEGraph*>(widget)) {
        // A graph window is only right for a kind with points; any other kind landing here is a
        // failure.
        EXPECT_TRUE(isPointTrace(record.kind)) << where;
        expectPointTrace(graph->traces().Local_Trace_Header[0], graph->traces().Local_Trace_Freq[0].data(),
            record, record.name, windowDate(record.date), where);
    } else if (auto* host = dynamic_cast<PlotHostWindow*>(widget)) {
        const sondrel::PlotState& state = host->control().core().state();
        EXPECT_EQ(host->TraceName().trimmed(), record.name) << where;
        // A spectrogram fills its own record in the state rather than the common header.
        if (record.kind == AutoSaveSpectrogramMode)
            expectSpectrogram(state.Spectro_Record, record, where);
        else
            expectRecordHeader(state.Record_Header, record, where);
    } else {
        ADD_FAILURE() << "not a window of the program's trace kinds: " << where;
    }
}

// The key lines of a trace-view text file ("Date:" and its value).
QString keyValue(const QString& text, const QString& key)
{
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        // The tab is part of the match, so a key that is merely the beginning of a longer one does
        // not fit.
        if (line.startsWith(key + u'\t'))
            return line.mid(key.size() + 1).trimmed();
    }
    // A marker instead of an empty text, so a missing line fails even where the record's field is
    // empty.
    return QStringLiteral("(no line)");
}

void expectFile(const QString& path, const SimulatorRecord& record)
{
    const std::string where = path.toStdString();
    if (isPointTrace(record.kind)) {
        // The shared arrays may still hold an earlier trace, so they are cleared before the file
        // is read.
        App_Main::ResetPublicHeader();
        ASSERT_EQ(File_IO::Read_Dat_File(path), 1) << where;
        // The file keeps the date as the instrument sent it, unlike a graph window, so record.date
        // is used directly.
        expectPointTrace(
            Public_Trace_Header[0], Public_Trace_Freq[0], record, record.name, record.date, where);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << where;
    // Decoded as Windows-1252, like the record's own texts, so names with umlauts compare equal.
    const QString text = text::fromCp1252(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("CHECKSUM="))) << where;
    EXPECT_EQ(keyValue(text, QStringLiteral("Ref Number:")), record.name) << where;
    EXPECT_EQ(keyValue(text, QStringLiteral("Model:")), record.model) << where;
    EXPECT_EQ(keyValue(text, QStringLiteral("Version:")), record.firmware) << where;
    EXPECT_EQ(keyValue(text, QStringLiteral("Date:")), record.date) << where;
    EXPECT_EQ(keyValue(text, QStringLiteral("Time:")), record.time) << where;
}

// Sorted because the order in which the windows open is not part of the check.
QStringList sortedNames(const QList<SimulatorRecord>& records)
{
    QStringList names;
    for (const SimulatorRecord& record : records)
        names << record.name;
    names.sort();
    return names;
}

// Runs one instrument to one destination. The expected records come from the config that the
// simulator serves, so a new sample needs no expected values of its own.
TEST_P(CaptureKindsEndToEnd, EveryPlotArrivesWithTheSimulatorsFields)
{
    const Instrument instrument = startInstrument();
    switch (GetParam().destination) {
    case Destination::Screen: {
        tickEveryDay(false);
        main->menus().mnuCaptureMultiple->trigger();
        EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(u'|').toStdString();
        QStringList expectedReport;
        // Only the last digit goes into the number, so slots must run from 0 to 9: "Auto Save 3"
        // is reported as "Capture Trace #503 Failed  Auto Save 3".
        for (const QString& slot : instrument.unusedSlots)
            expectedReport << QStringLiteral("Capture Trace #50%1 Failed  %2").arg(slot.right(1), slot);
        EXPECT_EQ(reportLines(), expectedReport);
        QStringList titles;
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList())
            titles << frame->widget()->windowTitle().trimmed();
        titles.sort();
        // Comparing the complete lists also catches missing and surplus windows; afterwards each
        // window has a record to be matched with.
        ASSERT_EQ(titles, sortedNames(instrument.plots)) << "one window a plot, under its name";
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList()) {
            // Windows are matched by title, so the plots of a config need distinct names;
            // otherwise a window would be held against both records.
            for (const SimulatorRecord& record : instrument.plots) {
                if (record.name == frame->widget()->windowTitle().trimmed())
                    expectWindow(frame->widget(), record);
            }
        }
        break;
    }
    case Destination::CurrentPlot: {
        ASSERT_TRUE(instrument.current.has_value());
        main->menus().mnuCaptureCurrentPlottoScreen->trigger();
        EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(u'|').toStdString();
        const QList<QMdiSubWindow*> frames = main->mdiArea()->subWindowList();
        ASSERT_EQ(frames.size(), 1);
        auto* graph = qobject_cast<frmNewPEGraph*>(frames.first()->widget());
        ASSERT_NE(graph, nullptr);
        // The current plot appears as "Current" and not under the name in its record; the other
        // fields must still match.
        expectPointTrace(graph->traces().Local_Trace_Header[0], graph->traces().Local_Trace_Freq[0].data(),
            *instrument.current, QStringLiteral("Current"), windowDate(instrument.current->date),
            "current plot");
        break;
    }
    case Destination::DatFiles: {
        // A folder of its own, as the fixture's folder is already given to the simulator and the
        // listing below must hold nothing but captured files.
        QTemporaryDir saved;
        user.queueFolder(saved.path());
        tickEveryDay(true);
        main->menus().mnuCapturedatfiles->trigger();
        ASSERT_FALSE(user.messages().isEmpty());
        EXPECT_EQ(user.messages().last().text, QStringLiteral("Saving Process Completed!"))
            << shownMessages().join(u'|').toStdString();
        EXPECT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
        QStringList expectedFiles;
        for (const SimulatorRecord& record : instrument.plots) {
            if (const std::optional<QString> extension = fileExtension(record.kind))
                expectedFiles << record.name + *extension;
        }
        expectedFiles.sort();
        // The names are checked before any content, so a missing or unexpected file shows up as a
        // difference between the lists.
        ASSERT_EQ(QDir(saved.path()).entryList(QDir::Files, QDir::Name), expectedFiles);
        for (const SimulatorRecord& record : instrument.plots) {
            if (const std::optional<QString> extension = fileExtension(record.kind))
                expectFile(QDir(saved.path()).filePath(record.name + *extension), record);
        }
        break;
    }
    case Destination::Database: {
        const QString path = captureToNewDatabase();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
        const harnel::client::Object database = Database::Item_Of(Database::Database_Collection(), path);
        QList<SimulatorRecord> stored;
        for (const SimulatorRecord& record : instrument.plots) {
            // Only traces with points are expected in the database; spectrograms and other kinds
            // are left out, and the plot numbers count without them.
            if (isPointTrace(record.kind))
                stored << record;
        }
        // The database is new, so this capture must have become number 1.
        ASSERT_EQ(database.call(QStringLiteral("LastPlotCapture")).value.toInt(), 1)
            << shownMessages().join(u'|').toStdString();
        database.call(QStringLiteral("LoadCapture"), {qint32(1)});
        for (qint32 plot = 1; plot <= qint32(stored.size()); ++plot) {
            // The capture and then the plot are made active in the database before Load_Plot() is
            // asked to display it.
            database.call(QStringLiteral("LoadPlot"), {plot});
            // Load_Plot() answers -1 on success and fills the shared trace arrays read below.
            ASSERT_EQ(Database::Load_Plot(path, plot), -1) << "plot " << plot;
            // Plot numbers start at 1 and follow the instrument's order, so plot 1 belongs to
            // stored[0].
            const SimulatorRecord& record = stored[plot - 1];
            expectPointTrace(Public_Trace_Header[0], Public_Trace_Freq[0], record, record.name, record.date,
                record.name.toStdString());
        }
        break;
    }
    }
    // Whatever the destination, a finished capture must leave the program ready for the next one.
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

const char* destinationName(Destination destination)
{
    switch (destination) {
    case Destination::Screen:
        return "Screen";
    case Destination::CurrentPlot:
        return "CurrentPlot";
    case Destination::DatFiles:
        return "DatFiles";
    case Destination::Database:
        return "Database";
    }
    return "";
}

// Every sample instrument to the screen; the current plot of those that have one; the files and
// the database of those whose plots go there.
INSTANTIATE_TEST_SUITE_P(Samples, CaptureKindsEndToEnd,
    testing::Values(CaptureKindCase {"cellular-tester.json", Destination::Screen},
        CaptureKindCase {"channel-scanner.json", Destination::Screen},
        CaptureKindCase {"e1-t1-tester.json", Destination::Screen},
        CaptureKindCase {"family23-e1.json", Destination::Screen},
        CaptureKindCase {"family23.json", Destination::Screen},
        CaptureKindCase {"family26-return-loss.json", Destination::Screen},
        CaptureKindCase {"gps-tester.json", Destination::Screen},
        CaptureKindCase {"power-meter.json", Destination::Screen},
        CaptureKindCase {"spectrogram-analyser.json", Destination::Screen},
        CaptureKindCase {OpenForms, Destination::Screen},
        CaptureKindCase {"family23-e1.json", Destination::CurrentPlot},
        CaptureKindCase {"family26-return-loss.json", Destination::CurrentPlot},
        CaptureKindCase {OpenForms, Destination::CurrentPlot},
        CaptureKindCase {"channel-scanner.json", Destination::DatFiles},
        CaptureKindCase {"family23-e1.json", Destination::DatFiles},
        CaptureKindCase {"family26-return-loss.json", Destination::DatFiles},
        CaptureKindCase {"gps-tester.json", Destination::DatFiles},
        CaptureKindCase {"power-meter.json", Destination::DatFiles},
        CaptureKindCase {"spectrogram-analyser.json", Destination::DatFiles},
        CaptureKindCase {OpenForms, Destination::DatFiles},
        CaptureKindCase {"family23.json", Destination::Database},
        CaptureKindCase {"spectrogram-analyser.json", Destination::Database},
        CaptureKindCase {OpenForms, Destination::Database}),
    [](const testing::TestParamInfo<CaptureKindCase>& info) {
        // Test names may hold only letters, digits and underscores, so the suffix is dropped and
        // hyphens are replaced: "family23-e1.json" to the screen becomes "family23_e1_Screen".
        return QFileInfo(QLatin1String(info.param.instrument))
                   .completeBaseName()
                   .replace(u'-', u'_')
                   .toStdString()
            + '_' + destinationName(info.param.destination);
    });

} // namespace
