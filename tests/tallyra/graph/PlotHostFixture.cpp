/*
 * Supplies the plot host tests with instrument records, trace files written from them and
 * shortcuts to open windows. A test builds a record with controlRecord, saves it with
 * writeTextTrace and opens it with openFromMenu, then looks at activeHost or the pool.
 */
#include "PlotHostFixture.h"

#include "../../sondrel/records/RecordFixtures.h"

#include <QTest>

#include <DatOpenRoad.h>
#include <OpenTraceFile.h>
#include <Plot.h>
#include <ProgramSettings.h>
#include <RecordBytes.h>
#include <SettingKeys.h>
#include <SettingValues.h>

int controlRecordSize(quint8 kind)
{
    switch (kind) {
    case 57:
        return 626;
    case 67:
        return 126;
    case 96:
    case 112:
        return 697;
    case 144:
        return 1839;
    case 145:
        return 2562;
    case 146:
        return 4150;
    case 147:
        return 3599;
    case 148:
        return 150;
    // Kinds 64 and 65 of the power meter tests land here.
    default:
        return 158;
    }
}

QByteArray controlRecord(quint8 kind, const char* version)
{
    // The spectrogram record has no header: its length alone tells it.
    if (kind == SpectrogramRecordKind)
        return spectrogramRecord();
    return RecordBytes(controlRecordSize(kind))
        .text(5, "KV-2000")
        .text(12, version)
        .u8(16, kind)
        .text(21, "12/15/2026")
        .text(31, "16:45:00")
        .text(39, "Site 4")
        .u16(55, 1)
        .bytes();
}

bool writeTextTrace(const QByteArray& record, const QString& path)
{
    sondrel::Plot writer;
    QString written = path;
    return writer.SaveRawTraceB(record, written);
}

void PlotHostTest::SetUp()
{
    ShellTest::SetUp();
    // The user has seen the file-version note before Save.
    programsettings::saveSettingInt(keys::UseLatestver, 1);
    startMain();
}

PlotHostWindow* PlotHostTest::openHost(WindowKind kind)
{
    // Null when the window shown is not a plot host, so callers must check.
    return dynamic_cast<PlotHostWindow*>(showNewWindow(kind));
}

void PlotHostTest::openFromMenu(const QString& path)
{
    // The answer is queued first because the file dialog needs it while choose is still running.
    ui_.queueFiles({path});
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
}

PlotHostWindow* PlotHostTest::activeHost() const
{
    return dynamic_cast<PlotHostWindow*>(main_->ActiveForm());
}

int PlotHostTest::usedSlots(WindowKind kind) const
{
    WindowPool& pool = App_Main::Pool(kind);
    int used = 0;
    // Slots count from 1, and a Free of 0 marks one in use.
    for (int slot = 1; slot <= pool.count(); ++slot)
        used += pool.States(slot)->Free == 0 ? 1 : 0;
    return used;
}
