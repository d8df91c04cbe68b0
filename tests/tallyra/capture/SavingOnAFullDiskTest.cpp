#include "../graph/ScopedPlotHostWindows.h"
#include "EndToEndFixture.h"
#include "EveryDayCapture.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QtUiService.h>

#include <App_Main.h>
#include <CaptureState.h>
#include <DatReader.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <StoredCaptureCommands.h>
#include <TestSupport.h>
#include <frmPowerMeter.h>
#include <frmTip.h>

namespace {

const QString ErrorSaving = QStringLiteral("Error saving file: ");
const QString Completed = QStringLiteral("Saving Process Completed!");

QString notSaved(int missing, int files)
{
    return QStringLiteral("%1 of %2 files could not be saved.\rPlease check the folder and the free space "
                          "on its disk.")
        .arg(missing)
        .arg(files);
}

QStringList textsOf(const QList<ui::ShownMessage>& messages)
{
    QStringList texts;
    for (const ui::ShownMessage& message : messages)
        texts << message.text;
    return texts;
}

// The box as the real dialog shows it, for a person to look at.
void savePicture(const ui::ShownMessage& message, const QString& name)
{
    storedui::whenShown<QMessageBox>([name](QMessageBox& box) {
        EXPECT_TRUE(box.grab().save(QDir(testsupport::artifactsDir()).filePath(name)));
        box.buttons().first()->click();
    });
    ui::QtUiService().messageBox(message);
}

// Captures from a sample instrument over a real pseudo-terminal, in the main window, into a
// small disk of the test's own.
class CaptureToFilesSaysWhatWasNotSaved : public EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
    }
    void TearDown() override
    {
        ::PowerMeterWindow().hide();
        EndToEndTest::TearDown();
    }

    void startInstrument(const QJsonObject& config)
    {
        simulator.start(Simulator_Sample_With_Full_Paths(config), QDir(folder.path()));
    }

    // Capture Plots to .dat files, every day ticked, into the disk's folder: the messages it showed.
    QList<ui::ShownMessage> captureToFiles()
    {
        user.forgetShown();
        Tick_Every_Day_Then(&FrmDownloadDialogKV6::cmdSaveall);
        user.queueFolder(disk.path());
        main->menus().mnuCapturedatfiles->trigger();
        EXPECT_EQ(Capture_State, CAPTURE_IDLE);
        return user.messages();
    }

    // The reading window's "Save as .dat file" to path, past the file-version warning: the
    // messages it showed.
    QList<ui::ShownMessage> saveReading(const QString& path)
    {
        user.forgetShown();
        storedui::whenShown<frmTip>([](frmTip& tip) { tip.accept(); });
        user.queueFiles({path}, 2);
        ::PowerMeterWindow().mnuSavu->trigger();
        return user.messages();
    }

    testsupport::FullDisk disk;
    ScopedPlotHostWindows hosts;
};

} // namespace

// The family-23 analyser's two traces of points, each a .dat file.
TEST_F(CaptureToFilesSaysWhatWasNotSaved, EveryFileOrSomeMissingThenAllOnceThereIsRoom)
{
    // Without its unused auto-save slot, which would only add a report line and its read.
    QJsonObject config = Simulator_Sample(QStringLiteral("family23.json"));
    config.remove(QStringLiteral("autosaveSlots"));
    config.remove(QStringLiteral("autosaveSupport"));
    startInstrument(config);
    ASSERT_TRUE(disk.fill());
    QList<ui::ShownMessage> shown = captureToFiles();
    ASSERT_EQ(shown.size(), 3) << textsOf(shown).join(u'|').toStdString();
    EXPECT_TRUE(shown[0].text.startsWith(ErrorSaving + disk.path())) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[1].text.startsWith(ErrorSaving + disk.path())) << shown[1].text.toStdString();
    EXPECT_EQ(shown[2].text, notSaved(2, 2));
    EXPECT_EQ(shown[2].icon, ui::vbExclamation);
    EXPECT_EQ(shown[2].buttons, ui::vbOKOnly);
    EXPECT_EQ(shown[2].title, App_Main::ProgramTitle);
    EXPECT_TRUE(disk.files().isEmpty()) << disk.files().join(u'|').toStdString();
    savePicture(shown[2], QStringLiteral("capture-files-not-saved.png"));

    ASSERT_TRUE(disk.release());
    shown = captureToFiles();
    EXPECT_EQ(textsOf(shown), QStringList {Completed});
    EXPECT_EQ(shown.value(0).icon, ui::vbNoIcon);
    const QStringList written = disk.files();
    ASSERT_EQ(written.size(), 2) << written.join(u'|').toStdString();
    for (const QString& file : written)
        EXPECT_EQ(File_IO::Read_Dat_File(disk.filePath(file)), 1) << file.toStdString();

    // Room for the first trace's file only: the same file again, the second no more.
    const QString first = disk.filePath(written.first());
    const QByteArray firstBytes = testsupport::fileBytes(first);
    ASSERT_TRUE(disk.fill());
    ASSERT_TRUE(QFile::remove(first));
    shown = captureToFiles();
    ASSERT_EQ(shown.size(), 2) << textsOf(shown).join(u'|').toStdString();
    EXPECT_TRUE(shown[0].text.startsWith(ErrorSaving + disk.path())) << shown[0].text.toStdString();
    EXPECT_EQ(shown[1].text, notSaved(1, 2));
    EXPECT_EQ(shown[1].icon, ui::vbExclamation);
    EXPECT_EQ(disk.files(), written);
    EXPECT_EQ(testsupport::fileBytes(first), firstBytes);

    ASSERT_TRUE(disk.release());
    shown = captureToFiles();
    EXPECT_EQ(textsOf(shown), QStringList {Completed});
    EXPECT_EQ(disk.files().size(), 4) << disk.files().join(u'|').toStdString();
}

// The power-meter sample's power-meter plot captured to the screen: it answers only the request
// after its retries, so the reading window shows it and saves it.
TEST_F(CaptureToFilesSaysWhatWasNotSaved, ThePowerMeterReadingsCaptionNamesOnlyAWrittenFile)
{
    QJsonObject config = Simulator_Sample(QStringLiteral("power-meter.json"));
    config.insert(
        QStringLiteral("traces"), QJsonArray {config.value(QStringLiteral("traces")).toArray().first()});
    const auto silence = [](const char* command, int count) {
        return QJsonObject {{QStringLiteral("command"), QLatin1String(command)}, {QStringLiteral("trace"), 1},
            {QStringLiteral("count"), count}, {QStringLiteral("kind"), QStringLiteral("silence")}};
    };
    config.insert(QStringLiteral("faults"), QJsonArray {silence("21", 1), silence("11", -1)});
    startInstrument(config);
    Capture_Every_Day_To_Screen(*main);
    frmPowerMeter& reading = ::PowerMeterWindow();
    ASSERT_TRUE(testsupport::waitFor([&reading] { return reading.isVisible(); }));
    const QString caption = reading.windowTitle();
    const QString path = disk.filePath(QStringLiteral("reading.dat"));

    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(textsOf(saveReading(path)), QStringList {ErrorSaving + path});
    EXPECT_EQ(reading.windowTitle(), caption);
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(disk.release());
    const QStringList shown = textsOf(saveReading(path));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    EXPECT_EQ(reading.windowTitle(), path);
    EXPECT_EQ(File_IO::Read_Dat_File(path), 1);
}
