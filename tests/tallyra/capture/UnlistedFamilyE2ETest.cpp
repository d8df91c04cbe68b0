/*
 * Captures a plot from an instrument with an unlisted family code, with the simulator reached over
 * a real port. The simulator takes its identity and its one stored trace from a JSON object and
 * writes a transcript into the test's folder, from which the sent commands are read back. The
 * typed plot number is arranged before the menu command is triggered, as that call returns only
 * once the capture is over.
 */
#include "DecoderFixtures.h"
#include "EndToEndFixture.h"
#include "PlotNumbersTyped.h"

#include <QJsonArray>
#include <QJsonObject>

#include <CaptureState.h>
#include <ProgramSettings.h>
#include <StoredCaptureCommands.h>
#include <TraceStore.h>
#include <WindowPools.h>
#include <frmCapTraceError.h>
#include <frmNewPEGraph.h>

namespace {

// An instrument of a family that the family table does not list, over a real port: Capture >
// Capture Plots to Screen asks for plot numbers, stays at 9600 and opens the plot.
class UnlistedFamilyIdentifiedOverARealPort : public EndToEndTest, public ::testing::WithParamInterface<int>
{
protected:
    // The base set-up creates the main window, so the stored-capture commands can be connected
    // only after it.
    void SetUp() override
    {
        EndToEndTest::SetUp();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
    }

    QString transcript() const { return folder.filePath(QStringLiteral("transcript.txt")); }
};

TEST_P(UnlistedFamilyIdentifiedOverARealPort, TakesThePlotNumberRoadAt9600)
{
    const QByteArray plot = decoderfixtures::recordOf(decoderfixtures::Kind::Legacy);
    simulator.start(
        QJsonObject {{QStringLiteral("family"), GetParam()},
            {QStringLiteral("model"), QStringLiteral("LX100")},
            {QStringLiteral("firmware"), QStringLiteral("5.10")}, {QStringLiteral("serial"), 180040},
            {QStringLiteral("traces"),
                QJsonArray {QJsonObject {{QStringLiteral("hex"), QString::fromLatin1(plot.toHex())}}}},
            {QStringLiteral("transcript"), transcript()}},
        QDir(folder.path()));
    bool plotNumbersAsked = false;
    // Declared after the flag and so destroyed before it: nothing that watch owns can outlive the
    // flag.
    QObject watch;
    storedui::typePlotNumbers(QStringLiteral("1"), plotNumbersAsked, watch);
    main->menus().mnuCaptureMultiple->trigger();

    EXPECT_TRUE(plotNumbersAsked);
    // Without any C5 in the list the speed was never switched, and 11 01 requests the typed plot
    // 1.
    EXPECT_EQ(Sent_Commands(transcript()), (QStringList {"45", "DD", "11 01", "13 00", "FF"}));
    EXPECT_EQ(Transfer_Baud, 9600);
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
    EXPECT_TRUE(CapTraceErrorWindow().CapTraceError->toPlainText().isEmpty());
    QList<frmNewPEGraph*> windows;
    WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
    // Pool slots count from 1. The cast gives null for a slot without such a window, which is then
    // skipped.
    for (qint16 slot = 1; slot <= pool.count(); ++slot) {
        if (auto* window = qobject_cast<frmNewPEGraph*>(pool.existingForm(slot)))
            windows << window;
    }
    ASSERT_EQ(windows.size(), 1);
    const TraceHeader& header = windows.first()->traces().Local_Trace_Header[0];
    // Model, firmware and serial number must equal the settings given to the simulator above.
    EXPECT_EQ(header.Model.trimmed(), QStringLiteral("LX100"));
    EXPECT_EQ(header.FirmwareVersion.trimmed(), QStringLiteral("5.10"));
    EXPECT_EQ(header.SerialNumber, 180040u);
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

// A code between the listed ones and one above them all.
INSTANTIATE_TEST_SUITE_P(Pty, UnlistedFamilyIdentifiedOverARealPort, ::testing::Values(18, 40),
    [](const auto& info) { return "family_" + std::to_string(info.param); });

} // namespace
