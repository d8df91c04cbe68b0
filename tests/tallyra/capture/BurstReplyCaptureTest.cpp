#include "../../sondrel/records/RecordFixtures.h"
#include "../graph/ScopedPlotHostWindows.h"
#include "EndToEndFixture.h"
#include "StoredUiDriver.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

#include <CaptureState.h>
#include <FrmDownloadDialogKV6.h>
#include <Plot.h>
#include <PlotHostWindows.h>
#include <ProgramSettings.h>
#include <StoredCaptureCommands.h>
#include <frmCapTraceError.h>
#include <gtest/gtest.h>

namespace {

// How the instrument hands its reply to the line.
enum class Delivery
{
    InOneWrite,
    InPieces, // blocks of 4096 bytes with a pause after each
    PacedAtTheLineRate,
};

// An auto-saved spectrogram is one fixed-size reply of 32450 bytes, far more than the line's
// own buffer holds: the capture must read it whole however the instrument sends it.
class SpectrogramBurst : public EndToEndTest, public ::testing::WithParamInterface<Delivery>
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
        // At the fastest speed a paced reply is complete within the reader's waits.
        Transfer_Baud = 115200;
    }

    // A family-23 instrument whose only stored trace is auto-save slot 1.
    QJsonObject instrument(Delivery delivery) const
    {
        const QJsonObject pieces = delivery == Delivery::InPieces
            ? QJsonObject {{QStringLiteral("bytes"), 4096}, {QStringLiteral("pauseMs"), 20}}
            : QJsonObject {};
        return QJsonObject {{QStringLiteral("family"), 23},
            {QStringLiteral("model"), QStringLiteral("KV2310")},
            {QStringLiteral("firmware"), QStringLiteral("3.20")}, {QStringLiteral("serial"), 305419896},
            {QStringLiteral("autosaveSupport"), 1},
            {QStringLiteral("pacing"), delivery == Delivery::PacedAtTheLineRate},
            {QStringLiteral("writePieces"), pieces},
            {QStringLiteral("autosaveSlots"),
                QJsonArray {QJsonObject {{QStringLiteral("slot"), 1},
                    {QStringLiteral("date"), QStringLiteral("02/03/24")},
                    {QStringLiteral("time"), QStringLiteral("09:00:00")},
                    {QStringLiteral("hex"), QString::fromLatin1(spectrogramRecord(32450).toHex(' '))}}}},
            {QStringLiteral("transcript"), folder.filePath(QStringLiteral("transcript.txt"))}};
    }

    // The spectrogram windows open in the main window.
    QList<frmSpectroGraph*> spectrogramWindows() const
    {
        QList<frmSpectroGraph*> windows;
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList()) {
            if (auto* spectrogram = qobject_cast<frmSpectroGraph*>(frame->widget()))
                windows << spectrogram;
        }
        return windows;
    }

    ScopedPlotHostWindows hosts;

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::ShownMessage& message : user.messages()) {
            texts.append(message.text);
        }
        return texts;
    }
};

TEST_P(SpectrogramBurst, AutoSavedSpectrogramIsReadOnceAndWhole)
{
    simulator.start(instrument(GetParam()), QDir(folder.path()));
    storedui::whenShown<FrmDownloadDialogKV6>([](FrmDownloadDialogKV6& dialog) {
        ASSERT_EQ(dialog.OrgTree->topLevelItemCount(), 1);
        storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(0));
        storedui::click(dialog.CmdOK);
    });
    main->menus().mnuCaptureMultiple->trigger();

    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(), QString());
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    // The whole reply reached the spectrogram window: its last sweep is drawn.
    const QList<frmSpectroGraph*> windows = spectrogramWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->TraceName().trimmed(), QStringLiteral("Auto Save 1"));
    const QImage screen = windows.first()->TracePicture().toImage();
    // The sweeps drawn in the legend's sixteen colour steps, not an empty screen.
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x < screen.width(); x += 2)
            colours.insert(screen.pixel(x, y));
    }
    EXPECT_GE(colours.size(), 16);
    screen.save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("spectrogram-burst.png")));
    const QStringList commands = Sent_Commands(folder.filePath(QStringLiteral("transcript.txt")));
    EXPECT_EQ(commands.count(QStringLiteral("A7 25 01")), 1)
        << commands.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

INSTANTIATE_TEST_SUITE_P(SpectrogramBurst, SpectrogramBurst,
    ::testing::Values(Delivery::InOneWrite, Delivery::InPieces, Delivery::PacedAtTheLineRate),
    [](const auto& info) {
        switch (info.param) {
        case Delivery::InOneWrite:
            return std::string("InOneWrite");
        case Delivery::InPieces:
            return std::string("InPieces");
        case Delivery::PacedAtTheLineRate:
            break;
        }
        return std::string("PacedAtTheLineRate");
    });

} // namespace
