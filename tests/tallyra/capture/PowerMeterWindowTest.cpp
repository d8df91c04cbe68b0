/*
 * Shows the power meter's reading window from values that SetUp writes into globals, so no
 * instrument takes part. The readout's ready-made texts fill the labels and caption, while the
 * first public trace header is what Save writes to a .dat file. Tests either present the reading
 * through Present_Power_Meter_Reading or fill the window with Load_Readout, then trigger its menu
 * actions and look at labels, title, visibility and the saved file. The tests reach the window
 * through one global accessor, so TearDown hides it again.
 */
#include "StoredUiDriver.h"

#include <QDir>
#include <QTemporaryDir>

#include <DatReader.h>
#include <PowerMeterReadout.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <UiService.h>
#include <frmPowerMeter.h>
#include <frmTip.h>
#include <gtest/gtest.h>

namespace {

class PowerMeterReading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Zero in both request values makes the reading go to the screen; the test of capture to
        // files sets the second one and expects a hidden window.
        Capture_To_Store = 0;
        Save_Selected_As_Dat = 0;
        Power_Meter_Readout = PowerMeterReadout {};
        Power_Meter_Readout.caption = QStringLiteral("PowerMeter - Site 4");
        Power_Meter_Readout.lblPMR = QStringLiteral("-23.46 dBm");
        Power_Meter_Readout.lblStartF = QStringLiteral("1930.000 MHz");
        Power_Meter_Readout.lblStopF = QStringLiteral("1990.000 MHz");
        Power_Meter_Readout.lblmodel = QStringLiteral("KV2310");
        Power_Meter_Readout.lblSNo = QStringLiteral("305419896");
        Public_Trace_Header.fill(TraceHeader {});
        TraceHeader& h = Public_Trace_Header[0];
        h.MeasMode = 64;
        h.NumPoints = 1;
        h.PowerReading = -23.456;
        h.Designator = QStringLiteral("Site 4.PMET");
        h.SubTitle = QStringLiteral("Site 4");
    }

    void TearDown() override { ::PowerMeterWindow().hide(); }

    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
    QTemporaryDir folder;
};

} // namespace

TEST_F(PowerMeterReading, ScreenCaptureShowsTheReadingWhereTheDecoderPlacesIt)
{
    KorvCapture::Present_Power_Meter_Reading();
    frmPowerMeter& window = ::PowerMeterWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PowerMeter - Site 4"));
    EXPECT_EQ(window.lblPMR->text(), QStringLiteral("-23.46 dBm"));
    EXPECT_EQ(window.lblSNo->text(), QStringLiteral("305419896"));
    EXPECT_TRUE(window.grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("power-meter-window.png"))));

    // Exit hides the window, and the next reading must bring it back with the new text, not the
    // one it showed before.
    window.mnuExit->trigger();
    EXPECT_FALSE(window.isVisible());
    Power_Meter_Readout.lblPMR = QStringLiteral("-10.00 dBm");
    KorvCapture::Present_Power_Meter_Reading();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.lblPMR->text(), QStringLiteral("-10.00 dBm"));
}

TEST_F(PowerMeterReading, CaptureToFilesFillsTheWindowWithoutShowingIt)
{
    Save_Selected_As_Dat = 1.0;
    KorvCapture::Present_Power_Meter_Reading();
    EXPECT_FALSE(::PowerMeterWindow().isVisible());
    EXPECT_EQ(::PowerMeterWindow().lblPMR->text(), QStringLiteral("-23.46 dBm"));
}

TEST_F(PowerMeterReading, SaveWarnsAboutTheFileVersionThenWritesOneTrace)
{
    frmPowerMeter& window = ::PowerMeterWindow();
    window.Load_Readout();
    // A single reading is one trace, so the 5 set here must not reach the file, which has to read
    // back as 1.
    Public_Trace_Header[0].TraceCount = 5;
    const QString path = folder.filePath(QStringLiteral("reading.dat"));
    bool warned = false;
    // The watch is set before Save is triggered, because the tip has to be answered while that
    // action runs.
    storedui::whenShown<frmTip>([&warned](frmTip& tip) {
        warned = true;
        storedui::click(tip.cmdOK);
    });
    user.queueFiles({path}, 2);
    window.mnuSavu->trigger();

    EXPECT_TRUE(warned);
    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests()[0].filterIndex, 2);
    EXPECT_EQ(window.windowTitle(), path);
    // Clearing the headers makes sure that the values checked below come from the file and not
    // from SetUp.
    Public_Trace_Header.fill(TraceHeader {});
    ASSERT_EQ(File_IO::Read_Dat_File(path), 1);
    EXPECT_EQ(Public_Trace_Header[0].TraceCount, 1);
    EXPECT_EQ(Public_Trace_Header[0].MeasMode, 64);
}

TEST_F(PowerMeterReading, CancelledSaveWritesNothing)
{
    frmPowerMeter& window = ::PowerMeterWindow();
    window.Load_Readout();
    // The tip is confirmed here as well, so it is the cancelled file dialog that ends the save.
    storedui::whenShown<frmTip>([](frmTip& tip) { storedui::click(tip.cmdOK); });
    user.queueCancel();
    window.mnuSavu->trigger();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // A completed save puts the path in the title; after a cancel the caption stays.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PowerMeter - Site 4"));
}
