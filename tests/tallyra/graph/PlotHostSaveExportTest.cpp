/*
 * Drives saving, exporting and copying from a plot host window and checks what reaches the disk,
 * the clipboard and the user. openedTrace writes a trace into the test folder and opens it through
 * the menu, so the window has a file of its own. A test then queues the answer to the next file
 * dialog in ui_, starts the action, and compares the dialog requests, the messages, the file bytes
 * and the window's state. Answers must be queued before the action that asks for them. Failure
 * cases also check that the earlier file, the title or the Modified flag is left as it was.
 */
#include "PlotHostFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSvgRenderer>

#include <FullDisk.h>
#include <Plot.h>
#include <ProgramSettings.h>
#include <ReadOnlyFolder.h>
#include <SaveTraceFile.h>
#include <TraceStore.h>
#include <UiService.h>

namespace {

// An unreadable file gives an empty array, just as an empty file does. A startsWith check
// therefore fails on both.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PlotHostSaveExport : public PlotHostTest
{
protected:
    // A CDMA trace opened from its file, as the user opened it.
    PlotHostWindow* openedTrace()
    {
        // The path is kept in the fixture because later checks compare it with the window title
        // and with the file's bytes.
        opened_ = folder_.filePath(QStringLiteral("Sector.CDMA"));
        EXPECT_TRUE(writeTextTrace(controlRecord(144), opened_));
        openFromMenu(opened_);
        return activeHost();
    }

    QString opened_;
};

TEST_F(PlotHostSaveExport, SaveAsksForANameWritesTheKindsFileAndClearsModified)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    const QString saved = folder_.filePath(QStringLiteral("Saved.CDMA"));
    ui_.queueFiles({saved});
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileSave);

    // The first request came from opening the trace in openedTrace, the second from File > Save.
    ASSERT_EQ(ui_.fileRequests().size(), 2);
    EXPECT_EQ(ui_.fileRequests().last().fileName, folder_.filePath(QStringLiteral("Sector.CDMA")))
        << "the window's own file is proposed";
    EXPECT_TRUE(contentOf(saved).startsWith("CHECKSUM="));
    EXPECT_EQ(host->windowTitle(), saved);
    // The window's Tag holds its slot number as text, and that number is the index of its state in
    // the pool of its kind.
    EXPECT_EQ(App_Main::Pool(WindowKind::NewPECDMA).States(host->Tag.toInt())->Modified, 0);
}

TEST_F(PlotHostSaveExport, ACancelledDialogChangesNothing)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    DocState& state = *App_Main::Pool(WindowKind::NewPECDMA).States(host->Tag.toInt());
    // The flag starts at -1 so that an untouched flag can be told from one that a save has cleared
    // to 0.
    state.Modified = -1;
    ui_.queueCancel();
    // A cancelled dialog returns 0, the same result as a failed save. The empty message list
    // checked below is what tells the two apart.
    EXPECT_EQ(File_IO::Save_Trace_File(-1), 0);
    EXPECT_EQ(host->windowTitle(), opened_);
    EXPECT_EQ(state.Modified, -1);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(PlotHostSaveExport, ExportWritesThePictureOrTheControlsTraceFile)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->TracePicture().isNull());
    // Format 1 writes the picture straight to the path it is given, so no dialog answer is queued
    // for it.
    const QString picture = folder_.filePath(QStringLiteral("Sector.svg"));
    ASSERT_TRUE(host->Export_Graph_To_File(1, picture));
    const QSvgRenderer svg(picture);
    ASSERT_TRUE(svg.isValid());
    // The view box is compared in whole units: a control of 900 by 500 pixels must give 7200 by
    // 4000.
    EXPECT_EQ(svg.viewBox().size(), host->control().size() * 8) << "eight picture units a pixel";

    const QString text = folder_.filePath(QStringLiteral("Sector.txt"));
    // Format 2 gets the same path both as argument and as queued dialog answer, so the file is
    // expected there whichever of the two is used.
    ui_.queueFiles({text});
    ASSERT_TRUE(host->Export_Graph_To_File(2, text));
    EXPECT_TRUE(contentOf(text).startsWith("CHECKSUM="));
}

using OneMessagePerFailure = PlotHostSaveExport;

// Runs the same menu export twice, first to a writable folder and then to a read-only one. Each
// run must ask for exactly one file name; the first must show no message and the second exactly
// one.
TEST_F(OneMessagePerFailure, ExportingATraceViewWindowAsksOnceForItsOwnFile)
{
    // File > Export is on only while a graph or Smith window is open beside the control window;
    // its name is not the one proposed.
    Public_Trace_Header[0].Designator = QStringLiteral("feeder-a-vswr");
    // This window's designator is the "feeder" name that must not turn up in the proposed file
    // name once the survey window is the active one.
    openWindow(WindowKind::NewPEGraph);
    const QString survey = folder_.filePath(QStringLiteral("Survey.GPST"));
    ASSERT_TRUE(writeTextTrace(controlRecord(148), survey));
    openFromMenu(survey);
    PlotHostWindow* host = activeHost();
    ASSERT_NE(host, nullptr);
    const testsupport::ReadOnlyFolder readOnly;
    // A non-empty refusal text gives the reason why no read-only folder could be had. The test
    // stops here then, as the second target could not fail as planned.
    ASSERT_TRUE(readOnly.refusal().isEmpty()) << readOnly.refusal().toStdString();

    const QString exported = folder_.filePath(QStringLiteral("Exported.GPST"));
    const QString refused = readOnly.filePath(QStringLiteral("Exported.GPST"));
    for (const QString& target : {exported, refused}) {
        // The counts are taken anew in each round, so requests and messages from opening the
        // survey or from the round before do not matter.
        const qsizetype asked = ui_.fileRequests().size();
        const qsizetype shown = ui_.messages().size();
        ui_.queueFiles({target});
        choose(*main_, {main_->menus().mnuFile, main_->menus().mnuFileExport},
            main_->menus().mnuFileExportSpreadsheet);
        ASSERT_EQ(ui_.fileRequests().size(), asked + 1) << "one save dialog";
        const ui::FileDialogRequest& request = ui_.fileRequests().last();
        EXPECT_EQ(request.title, QStringLiteral("Save Current Trace"));
        EXPECT_TRUE(request.filter.contains(QStringLiteral("*.gpst"), Qt::CaseInsensitive))
            << request.filter.toStdString();
        EXPECT_FALSE(request.fileName.contains(QStringLiteral("feeder"))) << request.fileName.toStdString();
        if (target == exported) {
            EXPECT_EQ(ui_.messages().size(), shown);
            EXPECT_TRUE(contentOf(exported).startsWith("CHECKSUM="));
        } else {
            ASSERT_EQ(ui_.messages().size(), shown + 1);
            // The message names the full path of the refused target, not just the file name.
            EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file ") + refused);
        }
    }
}

TEST_F(PlotHostSaveExport, CopyPutsTextAndPictureWhateverTheFormat)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    for (qint16 format : {qint16(0), qint16(1)}) {
        // Clearing first keeps the second round from passing on the text and image that the first
        // one left behind.
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(host->Copy_Graph_To_Clipboard(format));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasText()) << format;
        EXPECT_TRUE(data->hasImage()) << format;
    }
}

// The parameter is the export format: 1 for the picture, 2 for the text trace.
class SafeSaveFullDiskExport : public PlotHostSaveExport, public testing::WithParamInterface<qint16>
{
};

// An export that runs out of space must leave the file already at that path byte for byte as it
// was. The order matters: the earlier file is written while there is still room, and only then is
// the disk filled.
TEST_P(SafeSaveFullDiskExport, KeepsTheEarlierFileAndSaysSo)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("Sector.out"));
    const QByteArray earlier = "an earlier export\r\n";
    ASSERT_TRUE(testsupport::writeFileBytes(path, earlier));
    ASSERT_TRUE(disk.fill());
    // The picture export needs no queued name and the text export is given one, as in the export
    // test above. Queuing it here serves both formats.
    ui_.queueFiles({path});

    EXPECT_FALSE(host->Export_Graph_To_File(GetParam(), path));
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file ") + path);
    EXPECT_EQ(contentOf(path), earlier);
    // Sector.out must be the one file on the disk, so a temporary or half-written file left by the
    // failed export fails the test.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("Sector.out")});
}

INSTANTIATE_TEST_SUITE_P(Formats, SafeSaveFullDiskExport, testing::Values(qint16(1), qint16(2)),
    [](const testing::TestParamInfo<qint16>& info) { return info.param == 1 ? "Picture" : "TextTrace"; });

// Saving must fail because the folder "missing" is never created. The opened file, the title and
// the Modified flag have to stay as they were, so the user can still save elsewhere.
TEST_F(PlotHostSaveExport, AnUnwritablePathIsReportedAndChangesNothing)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    DocState& state = *App_Main::Pool(WindowKind::NewPECDMA).States(host->Tag.toInt());
    state.Modified = -1;
    // The bytes are read before the save, so that a write that went to the trace's own file
    // instead of the chosen path would show.
    const QByteArray before = contentOf(opened_);
    const QString unwritable = folder_.filePath(QStringLiteral("missing/Sector.CDMA"));
    ui_.queueFiles({unwritable});
    EXPECT_EQ(File_IO::Save_Trace_File(0), 0);

    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file ") + unwritable);
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("File Save Error"));
    EXPECT_EQ(contentOf(opened_), before);
    EXPECT_EQ(host->windowTitle(), opened_);
    EXPECT_EQ(state.Modified, -1);
}

} // namespace
