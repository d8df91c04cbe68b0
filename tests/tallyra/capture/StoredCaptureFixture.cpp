/*
 * Builds stored records byte by byte for the simulated instrument, scripts the selection dialog
 * and starts captures to each destination. A test joins records into a configuration with stored,
 * may add an auto-save or a fault, and registers its selection before it starts the capture.
 * reportLines and commandsFrom then show what was reported and what was sent.
 */
#include "StoredCaptureFixture.h"

#include <CaptureGlobals.h>
#include <RequestValues.h>
#include <StoredCaptureCommands.h>
#include <StoredPlotCapture.h>
#include <TraceReplies.h>
#include <frmCapTraceError.h>

namespace {

// The fields adjoin: ten characters of date from 21, eight of time from 31 and the name from 39,
// padded with blanks to 16. A longer date or time would run into the next field.
RecordBytes stamped(RecordBytes record, const char* name, const char* time)
{
    record.text(21, "01/15/2024").text(31, time);
    record.text(39, QByteArray(name).leftJustified(16, ' ').constData());
    return record;
}

} // namespace

void StoredCaptureTest::SetUp()
{
    CurrentPlotTest::SetUp();
    KorvCapture::Connect_Stored_Commands(*main);
    // The capture code is given the address of the fixture's own database, so TearDown has to
    // withdraw it before the fixture is destroyed.
    KorvCapture::Set_Capture_Database(&database);
    Save_Selected_As_Dat = 0;
}

void StoredCaptureTest::TearDown()
{
    KorvCapture::Set_Capture_Database(nullptr);
    CurrentPlotTest::TearDown();
}

QByteArray StoredCaptureTest::returnLoss(
    const char* name, const char* time, int points, std::optional<quint32> singleLimit)
{
    RecordBytes record = decoderfixtures::cableRecord("3.20", 0, points);
    if (singleLimit) {
        // The byte at 197 and the value at 89 are written together, and only when a limit is
        // given.
        record.u8(197, 1).u32(89, *singleLimit);
    }
    return stamped(record, name, time).bytes();
}

QByteArray StoredCaptureTest::spectrum(const char* name, bool acpr)
{
    RecordBytes record = decoderfixtures::newerSpectrumRecord("3.20");
    record.u8(16, 48).u8(294, acpr ? 64 : 0);
    return stamped(record, name, "11:00:00").bytes();
}

QByteArray StoredCaptureTest::powerMeter(const char* name)
{
    RecordBytes record(160);
    record.u8(16, 64).u8(80, 1).u8(86, 1).s32(151, -23456);
    return stamped(record, name, "12:00:00").bytes();
}

QByteArray StoredCaptureTest::controlKind(quint8 kind, const char* name)
{
    // The record length depends on the kind: 697 bytes for 112, 1839 for 144, 2562 for 145 and 626
    // for the others.
    const int size = kind == 112 ? 697 : kind == 144 ? 1839 : kind == 145 ? 2562 : 626;
    return RecordBytes(size)
        .text(5, "KV2310 ")
        .text(12, "3.20")
        .u8(16, kind)
        .text(21, "01/15/2024")
        .text(31, "12:00:00")
        .text(39, QByteArray(name).leftJustified(16, ' ').constData())
        .u16(55, 128)
        .bytes();
}

sim::SimConfig StoredCaptureTest::stored(
    quint16 family, const QByteArray& firmware, const QList<QByteArray>& records)
{
    sim::SimConfig config;
    config.family = family;
    config.model = "KV2310 ";
    config.firmware = firmware;
    config.serial = 305419896u;
    for (const QByteArray& record : records) {
        // The traces keep the order of the list; only the record itself is filled in.
        config.traces.push_back(sim::StoredTrace {record, {}, {}, {}});
    }
    return config;
}

void StoredCaptureTest::withAutoSavedSpectrogram(sim::SimConfig& config, int slot)
{
    config.autosaveSupport = 1100;
    // The slot carries its date with a two-digit year, while its data opens with a four-digit one.
    // The 18 characters of date and time are then filled up to the full reply size.
    sim::AutosaveSlot saved;
    saved.date = "01/15/24 ";
    saved.time = "09:00:00";
    // A spectrogram opens with the day and time it was saved.
    saved.data = QByteArray("01/15/2024"
                            "09:00:00")
                     .leftJustified(KorvCapture::SpectrogramReplySize, '\x01');
    config.autosaveSlots[size_t(slot)] = saved;
}

sim::FaultRule StoredCaptureTest::fault(
    quint8 command, std::optional<int> trace, sim::FaultKind kind, int skip, int count)
{
    sim::FaultRule rule;
    rule.command = command;
    rule.trace = trace;
    rule.kind = kind;
    rule.skip = skip;
    rule.count = count;
    return rule;
}

void StoredCaptureTest::selectDays(std::vector<int> days)
{
    // Only registers the script, so it must come before the capture. The days are captured by copy
    // because the script runs after this function has returned.
    storedui::whenShown<FrmDownloadDialogKV6>([days](FrmDownloadDialogKV6& dialog) {
        for (const int day : days) {
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
        }
        storedui::click(dialog.CmdOK->isVisible() ? dialog.CmdOK : dialog.cmdSaveall);
    });
}

void StoredCaptureTest::selectTraces(std::vector<int> traces)
{
    storedui::whenShown<FrmDownloadDialogKV6>([traces](FrmDownloadDialogKV6& dialog) {
        for (const int trace : traces) {
            // Reaches the first day only, and counts traces by their place in the tree, not by
            // slot number.
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(0)->child(trace));
        }
        storedui::click(dialog.CmdOK->isVisible() ? dialog.CmdOK : dialog.cmdSaveall);
    });
}

void StoredCaptureTest::captureToScreen()
{
    main->menus().mnuCaptureMultiple->trigger();
}

void StoredCaptureTest::captureToDatFiles()
{
    main->menus().mnuCapturedatfiles->trigger();
}

void StoredCaptureTest::captureToDatabase()
{
    // The database command's own dialogs come with the database client; the capture itself
    // is reached as its confirmation does.
    Capture_To_Store = 0;
    // Destination flags left by an earlier capture are cleared, so the request for the database
    // comes from the call below alone.
    Capture_To_Dat_Files = 0;
    Save_Selected_As_Dat = 0;
    qint16 toDatabase = 1;
    KorvCapture::Capture_Plots(toDatabase, QStringLiteral("db1"));
}

QStringList StoredCaptureTest::reportLines() const
{
    const QString text = CapTraceErrorWindow().CapTraceError->toPlainText();
    // Splitting an empty text would give one empty line; an empty report has to count as no lines.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QStringList StoredCaptureTest::commandsFrom(const QString& from) const
{
    // Returns everything from the first command that begins with the given bytes. From "C5", the
    // commands "A1", "C5 04", "B2" give the last two; without a match the list is empty.
    const QStringList all = commands();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].startsWith(from)) {
            return all.mid(i);
        }
    }
    return {};
}
