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
#include <SaveTraceFile.h>

namespace {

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

    ASSERT_EQ(ui_.fileRequests().size(), 2);
    EXPECT_EQ(ui_.fileRequests().last().fileName, QStringLiteral("Sector"));
    EXPECT_TRUE(contentOf(saved).startsWith("CHECKSUM="));
    EXPECT_EQ(host->windowTitle(), saved);
    EXPECT_EQ(App_Main::Pool(WindowKind::NewPECDMA).States(host->Tag.toInt())->Modified, 0);
}

TEST_F(PlotHostSaveExport, ACancelledDialogChangesNothing)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    DocState& state = *App_Main::Pool(WindowKind::NewPECDMA).States(host->Tag.toInt());
    state.Modified = -1;
    ui_.queueCancel();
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
    const QString picture = folder_.filePath(QStringLiteral("Sector.svg"));
    ASSERT_TRUE(host->Export_Graph_To_File(1, picture));
    const QSvgRenderer svg(picture);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox().size(), host->control().size() * 8) << "eight picture units a pixel";

    const QString text = folder_.filePath(QStringLiteral("Sector.txt"));
    ui_.queueFiles({text});
    ASSERT_TRUE(host->Export_Graph_To_File(2, text));
    EXPECT_TRUE(contentOf(text).startsWith("CHECKSUM="));
}

TEST_F(PlotHostSaveExport, ExportThroughTheMenuHandsTheChosenPathToTheControl)
{
    // File > Export is on only while a graph or Smith window is open beside the control window.
    openWindow(WindowKind::NewPEGraph);
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(host->parentWidget()));
    ASSERT_EQ(main_->ActiveForm(), host);
    const QString text = folder_.filePath(QStringLiteral("Menu.CDMA"));
    ui_.queueFiles({text});
    ui_.queueFiles({text});
    choose(*main_, {main_->menus().mnuFile, main_->menus().mnuFileExport},
        main_->menus().mnuFileExportSpreadsheet);
    EXPECT_TRUE(contentOf(text).startsWith("CHECKSUM="));
}

TEST_F(PlotHostSaveExport, CopyPutsTextAndPictureWhateverTheFormat)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    for (qint16 format : {qint16(0), qint16(1)}) {
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(host->Copy_Graph_To_Clipboard(format));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasText()) << format;
        EXPECT_TRUE(data->hasImage()) << format;
    }
}

class SafeSaveFullDiskExport : public PlotHostSaveExport, public testing::WithParamInterface<qint16>
{
};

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
    ui_.queueFiles({path});

    EXPECT_FALSE(host->Export_Graph_To_File(GetParam(), path));
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file ") + path);
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("Sector.out")});
}

INSTANTIATE_TEST_SUITE_P(Formats, SafeSaveFullDiskExport, testing::Values(qint16(1), qint16(2)),
    [](const testing::TestParamInfo<qint16>& info) { return info.param == 1 ? "Picture" : "TextTrace"; });

TEST_F(PlotHostSaveExport, AnUnwritablePathIsReportedAndChangesNothing)
{
    PlotHostWindow* host = openedTrace();
    ASSERT_NE(host, nullptr);
    DocState& state = *App_Main::Pool(WindowKind::NewPECDMA).States(host->Tag.toInt());
    state.Modified = -1;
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
