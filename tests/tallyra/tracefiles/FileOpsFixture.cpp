/*
 * Gives the file tests a simple chart window that keeps headers and magnitudes in memory and notes
 * redraws and exports, and a fixture that makes both window pools build it. Traces travel between
 * windows and files through the public store: the copy methods move them in and out, and the file
 * helpers fill the store, write it and clear it. Windows are found again through their pool slot,
 * whose number is kept in Tag.
 */
#include "FileOpsFixture.h"

#include "DatFixtures.h"
#include "DatTestSupport.h"

#include <QCloseEvent>
#include <QFile>

#include <SettingKeys.h>
#include <SettingsStore.h>

ChartFixtureWindow::ChartFixtureWindow(WindowKind poolKind, qint16 controlType)
    : poolKind_(poolKind)
    , controlType_(controlType)
{
}

DocState& ChartFixtureWindow::state()
{
    // Tag must already hold a slot number, so this can't be used before the pool has taken the
    // window in.
    return *App_Main::Pool(poolKind_).States(Tag.toInt());
}

bool ChartFixtureWindow::update_filename_caption(const QString& the_filename)
{
    setWindowTitle(the_filename);
    headers[0].FileName = the_filename;
    // Taking on a file name also marks the window as saved. The name goes into the first header
    // only.
    state().Modified = 0;
    return true;
}

bool ChartFixtureWindow::Display_Graph_Now(qint16)
{
    ++redraws;
    return true;
}

bool ChartFixtureWindow::Export_Graph_To_File(qint16 File_format, const QString& infilename)
{
    // Nothing is written to disk; a test reads the format and path noted here.
    exportFormat = File_format;
    exportPath = infilename;
    return true;
}

bool ChartFixtureWindow::Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index)
{
    Public_Trace_Header[Pub_index] = headers[local_index];
    return true;
}

bool ChartFixtureWindow::Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index)
{
    headers[local_index] = Public_Trace_Header[Pub_index];
    // The count is the highest index received plus one and never shrinks: receiving index 2 first
    // makes it 3 at once.
    traces = std::max<qint16>(traces, local_index + 1);
    return true;
}

bool ChartFixtureWindow::Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index)
{
    // Magnitudes only; the frequencies in the public store stay as they were.
    std::copy(mags[local_index].begin(), mags[local_index].end(), Public_Trace_Mag[Pub_index]);
    return true;
}

bool ChartFixtureWindow::Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index)
{
    // Always copies TracePoints values, so the local row must already be at least that long.
    std::copy(
        Public_Trace_Mag[Pub_index], Public_Trace_Mag[Pub_index] + TracePoints, mags[local_index].begin());
    return true;
}

void ChartFixtureWindow::closeEvent(QCloseEvent* event)
{
    // The slot is given back on closing, as windows() goes by the slot's Free field. The close is
    // accepted without asking about unsaved changes.
    App_Main::Pool(poolKind_).releaseSlot(Tag);
    event->accept();
}

void fillStore(int traces, qint16 mode)
{
    datfixtures::clearStore();
    // The sample is looked up by name; if none matched, the store would stay cleared and the
    // copies below would be empty.
    for (const datfixtures::FixtureStore& store : datfixtures::roundTripStores()) {
        if (QLatin1StringView(store.name) == QLatin1StringView("ThreeTraces"))
            store.fill();
    }
    for (int trace = 0; trace < traces; ++trace) {
        // All traces asked for repeat trace 0, then get the wanted mode and the total count in
        // their own header.
        Public_Trace_Header[trace] = Public_Trace_Header[0];
        Public_Trace_Header[trace].MeasMode = mode;
        Public_Trace_Header[trace].TraceCount = static_cast<qint16>(traces);
        std::copy(Public_Trace_Freq[0], Public_Trace_Freq[0] + TracePoints, Public_Trace_Freq[trace]);
        std::copy(Public_Trace_Mag[0], Public_Trace_Mag[0] + TracePoints, Public_Trace_Mag[trace]);
    }
}

void FileOpsTest::SetUp()
{
    ShellTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    // Both factories are registered before startMain, so that the main window's commands already
    // find them.
    App_Main::RegisterWindowFactory(
        WindowKind::NewPEGraph, [] { return new ChartFixtureWindow(WindowKind::NewPEGraph, GCT_GRAPH); });
    App_Main::RegisterWindowFactory(
        WindowKind::NewPESmith, [] { return new ChartFixtureWindow(WindowKind::NewPESmith, GCT_SMITH); });
    startMain();
}

void FileOpsTest::TearDown()
{
    // The public store is global and would carry its traces into the next test.
    datfixtures::clearStore();
    ShellTest::TearDown();
}

QString FileOpsTest::writeDat(const QString& name, int traces, qint16 mode)
{
    fillStore(traces, mode);
    const QString file = path(name);
    dattest::writeDatFile(file, dattest::builtText());
    // Cleared after writing, so that traces found later must have been read from the file.
    datfixtures::clearStore();
    return file;
}

void FileOpsTest::writeText(const QString& name, const QByteArray& text)
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

std::vector<ChartFixtureWindow*> FileOpsTest::windows(WindowKind kind) const
{
    std::vector<ChartFixtureWindow*> open;
    WindowPool& pool = App_Main::Pool(kind);
    // Slots count from 1. Free slots and windows of another class are passed over, and the result
    // is in slot order, which need not be the order of opening.
    for (int slot = 1; slot <= pool.count(); ++slot) {
        if (pool.States(slot)->Free == 0) {
            if (auto* window = qobject_cast<ChartFixtureWindow*>(pool.existingForm(slot)))
                open.push_back(window);
        }
    }
    return open;
}

QString FileOpsTest::lastFolder() const
{
    return settings::GetSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir);
}
