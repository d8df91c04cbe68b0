#include "StoredUiDriver.h"
#include "VirtualEndToEndFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiArea>
#include <QTimer>

#include <App_Main.h>
#include <CaptureState.h>
#include <ClockTimers.h>
#include <CurrentPlotCommands.h>
#include <FrmDownloadDialogKV6.h>
#include <Msgboxfrm.h>
#include <ProgressDialogAccess.h>
#include <StopDoors.h>
#include <frmInProgress.h>

namespace capturedoors {

using Door = testsupport::StopDoorKind;

const QString Question = QStringLiteral("Interrupt the current process?");
const QString CloseQuestion = QStringLiteral("Interrupting the current process?");

struct CaptureCell
{
    const char* name;
    bool stored;
    // The trace request after which the door comes, as the transcript lists it.
    const char* request;
    // Yes to the Abort button there first; the door follows at once.
    bool confirmFirst;
    // The windows the capture opened for the traces it read whole before the abort.
    int windows;
};

void PrintTo(const CaptureCell& c, std::ostream* os)
{
    *os << c.name;
}

// A capture reads what the instrument sends; nothing of the program's is on the line while a
// trace arrives, so every door asks at once and Yes ends the capture where it stands, a partial
// trace never delivered. In the main program's own windows, on virtual time: what is asked and
// where the capture ends, not the line, are the point; the line's own cut of a record is
// AbortWaitsForTheRecordsEndCapture's.
class AbortFromEveryDoorCapture : public VirtualEndToEndTest,
                                  public ::testing::WithParamInterface<std::tuple<Door, CaptureCell>>
{
protected:
    void SetUp() override
    {
        VirtualEndToEndTest::SetUp();
        showForCaptures();
    }

    QString transcriptPath() const { return folder.filePath(QStringLiteral("transcript.txt")); }

    // The sample with its files, its traces sent slowly enough to be stopped in their middle.
    void startSimulator(const QString& sample, const QStringList& files)
    {
        QJsonObject config = Simulator_Sample(sample);
        config.insert(QStringLiteral("transcript"), transcriptPath());
        config.insert(QStringLiteral("faults"),
            QJsonArray {QJsonObject {
                {"command", "21"}, {"kind", "slow"}, {"bytes", 32}, {"delayMs", 30}, {"count", -1}}});
        for (const QString& file : files)
            QFile::copy(Simulator_Sample_Path(file), folder.filePath(file));
        simulator.start(config, QDir(folder.path()));
    }

    void pressDoor(Door door)
    {
        if (!testsupport::pressProgressDoor(*App_Main::InProgress(), door))
            main->close();
    }

    QTimer watch_;
};

TEST_P(AbortFromEveryDoorCapture, AsksOnceAndEndsWhereTheCaptureStands)
{
    const auto& [door, c] = GetParam();
    if (c.stored) {
        startSimulator(QStringLiteral("family23.json"), {"feeder-a.hex", "sector-2.hex"});
        storedui::whenShown<FrmDownloadDialogKV6>(
            [](FrmDownloadDialogKV6& dialog) {
                for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day)
                    storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
                storedui::click(dialog.CmdOK);
            },
            &watch_);
    } else {
        startSimulator(QStringLiteral("family26-return-loss.json"), {"return-loss-26.hex"});
    }
    const bool closing = door == Door::WindowClose;
    // A close that goes on asks whether to save the captured trace's window: not now.
    const storedui::IfShown<Msgboxfrm> leaving([](Msgboxfrm& box) { box.CmdVbNo->click(); });
    testsupport::ClockTick moment(5, [this, door = door, &c, &moment] {
        if (Capture_State != CAPTURE_BUSY
            || !Sent_Commands(transcriptPath()).contains(QLatin1String(c.request)))
            return;
        moment.stop();
        testsupport::afterOnClock(100, &watch_, [this, door, &c] {
            if (c.confirmFirst)
                testsupport::pressProgressDoor(*App_Main::InProgress(), Door::AbortButton);
            pressDoor(door);
        });
    });
    moment.start();
    user.queueAnswer(ui::vbYes);
    // After Yes, Esc and the close box ask again; a second Yes changes nothing.
    const bool asksAgain = c.confirmFirst && (door == Door::Esc || door == Door::CloseBox);
    if (asksAgain)
        user.queueAnswer(ui::vbYes);
    if (c.stored)
        main->menus().mnuCaptureMultiple->trigger();
    else
        main->menus().mnuCaptureCurrentPlottoScreen->trigger();
    moment.stop();

    QStringList shown;
    for (const ui::ShownMessage& message : user.messages())
        shown << message.text;
    // After a confirmed abort the main window's close is a close: it goes on at once.
    QStringList asked {closing && !c.confirmFirst ? CloseQuestion : Question};
    if (asksAgain)
        asked << Question;
    EXPECT_EQ(shown, asked);
    EXPECT_EQ(testsupport::cutRecords(transcriptPath()), QString());
    if (closing) {
        EXPECT_FALSE(main->isVisible());
    } else {
        EXPECT_EQ(main->mdiArea()->subWindowList().size(), c.windows);
    }
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    EXPECT_FALSE(Comm_Control.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Virtual, AbortFromEveryDoorCapture,
    ::testing::Combine(::testing::Values(Door::AbortButton, Door::Esc, Door::CloseBox, Door::WindowClose),
        ::testing::Values(CaptureCell {"StoredMidFirstRecord", true, "21 01", false, 0},
            CaptureCell {"StoredLastRecord", true, "21 02", false, 1},
            CaptureCell {"StoredAfterConfirmed", true, "21 01", true, 0},
            CaptureCell {"CurrentMidRecord", false, "21 00", false, 0})),
    [](const ::testing::TestParamInfo<std::tuple<Door, CaptureCell>>& info) {
        return std::string(testsupport::stopDoorName(std::get<0>(info.param))) + "_"
            + std::get<1>(info.param).name;
    });

} // namespace capturedoors
