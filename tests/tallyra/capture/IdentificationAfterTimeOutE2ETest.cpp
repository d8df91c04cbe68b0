#include "EndToEndFixture.h"
#include "StoredUiDriver.h"
#include "UploadFixture.h"
#include "UploadSamples.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <CaptureState.h>
#include <CurrentPlotCommands.h>
#include <FrmDownloadDialogKV6.h>
#include <GraphTraceStore.h>
#include <PublicTraceDisplay.h>
#include <StoredCaptureCommands.h>
#include <UploadCommands.h>
#include <WindowPools.h>
#include <frmCapTrace.h>
#include <frmCapTraceError.h>
#include <frmNewPEGraph.h>
#include <gtest/gtest.h>

namespace {

// What follows the capture that timed out.
enum class Next
{
    StoredCapture,
    CurrentCapture,
    Upload,
};

// A current-plot capture gives up on a reply that is still coming; the next operation over the
// same line must identify the instrument itself, not the reply's tail.
class IdentificationAfterATimedOutAnswer : public EndToEndTest, public ::testing::WithParamInterface<Next>
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        KorvCapture::Connect_Current_Commands(*main);
        KorvCapture::Connect_Stored_Commands(*main);
        KorvCapture::Connect_Upload_Commands(*main);
        main->resize(1024, 700);
        main->show();
    }

    // A family-26 instrument whose current trace (also stored trace 1) is the sample sweep. Its
    // first two answers to the current-trace request say "no trace"; the third goes out 12 bytes
    // every 100 ms, so that the capture gives up on it seconds before its end.
    void startInstrument()
    {
        QFile record(Simulator_Sample_Path(QStringLiteral("return-loss-26.hex")));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        const QJsonObject trace {{QStringLiteral("hex"), QString::fromLatin1(record.readAll())}};
        const auto fault = [](const char* kind, int skip, int count) {
            return QJsonObject {{QStringLiteral("command"), QStringLiteral("21")},
                {QStringLiteral("trace"), 0}, {QStringLiteral("skip"), skip},
                {QStringLiteral("count"), count}, {QStringLiteral("kind"), QLatin1String(kind)},
                {QStringLiteral("bytes"), 12}, {QStringLiteral("delayMs"), 100}};
        };
        ASSERT_TRUE(QDir().mkpath(uploads()));
        simulator.start(
            QJsonObject {{QStringLiteral("family"), 26}, {QStringLiteral("model"), QStringLiteral("S251")},
                {QStringLiteral("firmware"), QStringLiteral("2.10")},
                {QStringLiteral("serial"), 3000000123.0}, {QStringLiteral("autosaveSupport"), 1000},
                {QStringLiteral("traces"), QJsonArray {trace}}, {QStringLiteral("currentTrace"), 1},
                {QStringLiteral("faults"), QJsonArray {fault("notrace", 0, 2), fault("slow", 2, 1)}},
                {QStringLiteral("uploadFolder"), uploads()},
                // The upload goes out a byte at a time: a stall of a busy machine must
                // not end it at the instrument's gap.
                {QStringLiteral("quietGapMs"), 1000}},
            QDir(folder.path()));
    }

    QString uploads() const { return folder.filePath(QStringLiteral("uploads")); }

    void pressF2() { main->menus().mnuCaptureCurrentPlottoScreen->trigger(); }

    // The graph windows open, with the identity stamped on their traces.
    QList<frmNewPEGraph*> graphWindows() const
    {
        QList<frmNewPEGraph*> windows;
        WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
        for (qint16 slot = 1; slot <= pool.count(); ++slot) {
            if (auto* window = qobject_cast<frmNewPEGraph*>(pool.existingForm(slot)))
                windows << window;
        }
        return windows;
    }

    static void expectTheInstrumentsIdentity(const TraceHeader& header)
    {
        EXPECT_EQ(header.Model.trimmed(), QStringLiteral("S251"));
        EXPECT_EQ(header.FirmwareVersion.trimmed(), QStringLiteral("2.10"));
        EXPECT_EQ(header.SerialNumber, 3000000123u);
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::ShownMessage& message : user.messages())
            texts << message.text;
        return texts;
    }
};

TEST_P(IdentificationAfterATimedOutAnswer, TheNextOperationIdentifiesTheInstrument)
{
    startInstrument();
    if (GetParam() == Next::Upload) {
        putInPublicStore(returnLossSample());
        QByteArray noPayload;
        KorvCapture::Display_Public_Trace(QStringLiteral("Feeder"), 1, noPayload, QStringLiteral("Feeder"));
    }
    const qsizetype windowsBefore = graphWindows().size();

    pressF2();
    ASSERT_EQ(
        CapTraceErrorWindow().CapTraceError->toPlainText(), QStringLiteral("Capture Trace #0 Failed  "));
    ASSERT_EQ(graphWindows().size(), windowsBefore);
    ASSERT_TRUE(user.messages().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();

    // The plot-number dialog is not the road of the instrument's family: built on a reply's
    // tail, it is noted and closed.
    bool plotNumbersAsked = false;
    const storedui::IfShown<frmCapTrace> plotNumbers([&](frmCapTrace& dialog) {
        plotNumbersAsked = true;
        storedui::click(dialog.cmdCancel);
    });
    QStringList shownIdentity;
    switch (GetParam()) {
    case Next::StoredCapture:
        storedui::whenShown<FrmDownloadDialogKV6>([&](FrmDownloadDialogKV6& dialog) {
            shownIdentity = {dialog.lblModel->text(), dialog.lblFirmware->text(), dialog.lblSerial->text()};
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(0)->child(0));
            storedui::click(dialog.CmdOK);
        });
        main->menus().mnuCaptureMultiple->trigger();
        EXPECT_EQ(shownIdentity, (QStringList {"S251", "2.10", "3000000123"}));
        break;
    case Next::CurrentCapture:
        pressF2();
        break;
    case Next::Upload:
        main->menus().mnuCaptureUploadPlot->trigger();
        EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
        EXPECT_EQ(QDir(uploads()).entryList(QDir::Files).size(), 1);
        break;
    }
    EXPECT_FALSE(plotNumbersAsked);
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    if (GetParam() != Next::Upload) {
        EXPECT_TRUE(user.messages().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
        const QList<frmNewPEGraph*> windows = graphWindows();
        ASSERT_EQ(windows.size(), 1);
        expectTheInstrumentsIdentity(windows.first()->traces().Local_Trace_Header[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Pty, IdentificationAfterATimedOutAnswer,
    ::testing::Values(Next::StoredCapture, Next::CurrentCapture, Next::Upload), [](const auto& info) {
        switch (info.param) {
        case Next::StoredCapture:
            return std::string("StoredCapture");
        case Next::CurrentCapture:
            return std::string("CurrentCapture");
        case Next::Upload:
            break;
        }
        return std::string("Upload");
    });

} // namespace
