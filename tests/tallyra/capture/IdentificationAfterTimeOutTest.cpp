#include "StoredCaptureFixture.h"

#include <TraceReplies.h>
#include <TraceStore.h>
#include <frmCapTraceError.h>

using sim::FaultKind;

namespace {

// The capture's two roads to the instrument, as the user starts them.
enum class CaptureRoad
{
    StoredPlots,
    CurrentPlot,
};

class InProcessIdentificationAfterATimedOutAnswer : public StoredCaptureTest
{
protected:
    static sim::SimConfig instrument()
    {
        sim::SimConfig config = stored(23, "3.20", {returnLoss("Feeder A")});
        config.currentTrace = 1;
        return config;
    }

    // Starts the capture on the road, with no identification to come. A selection dialog built on
    // what came instead would wait for its user: it is noted and closed. The dialog's class, ""
    // when none showed.
    QString captureWithoutIdentity(CaptureRoad road)
    {
        QString opened;
        const storedui::IfShown<QDialog> selection([&](QDialog& dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
            dialog.reject();
        });
        if (road == CaptureRoad::StoredPlots)
            captureToScreen();
        else
            pressF2();
        return opened;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::ShownMessage& message : user.messages())
            texts << message.text;
        return texts;
    }

    // What the capture says and sends when the instrument does not answer its identification.
    std::pair<QStringList, QStringList> unanswered(CaptureRoad road)
    {
        sim::SimConfig config = instrument();
        config.faults = {fault(0x45, std::nullopt, FaultKind::Silence)};
        startInstrument(config);
        EXPECT_EQ(captureWithoutIdentity(road), QString());
        return {messageTexts(), commands()};
    }
};

// The spectrogram analyser on a line that hands over 64 bytes every 150 ms: its 32 KB
// auto-saved spectrogram outlasts every read of the capture, which reports it as failed.
TEST_F(InProcessIdentificationAfterATimedOutAnswer, SpectrogramTailIsDrainedBeforeTheNextIdentification)
{
    sim::SimConfig config = stored(23, "3.20", {});
    withAutoSavedSpectrogram(config, 0);
    sim::FaultRule slow = fault(0xA7, 0, FaultKind::Slow);
    slow.bytes = 64;
    slow.delayMs = 150;
    config.faults = {slow};
    startInstrument(config);
    selectDays();
    captureToScreen();
    EXPECT_EQ(reportLines(),
        (QStringList {"Capture Trace #500 Failed  Auto Save 0", "Capture Trace #500 Failed  Auto Save 0"}));
    EXPECT_TRUE(openWindows(WindowKind::SpectroGraph).isEmpty());

    QStringList shown;
    storedui::whenShown<FrmDownloadDialogKV6>([&](FrmDownloadDialogKV6& dialog) {
        shown = {dialog.lblModel->text(), dialog.lblFirmware->text(), dialog.lblSerial->text()};
        storedui::click(dialog.CmdCancel);
    });
    captureToScreen();
    EXPECT_EQ(shown, (QStringList {"KV2310", "3.20", "305419896"}));
    // Cancel's own question is all the capture says.
    EXPECT_EQ(messageTexts(), QStringList {QStringLiteral("Do you wish to exit?")});
    expectIdleEnd();
}

struct BadIdentity
{
    const char* name;
    std::function<void(sim::SimConfig&)> change;
};

class IdentificationRefused : public InProcessIdentificationAfterATimedOutAnswer,
                              public ::testing::WithParamInterface<std::tuple<BadIdentity, CaptureRoad>>
{
};

// Whatever comes in place of the identification is refused as no answer is: its message, the
// capture's own ending, nothing asked of the instrument after it and nothing opened from it.
TEST_P(IdentificationRefused, AsNoAnswerIs)
{
    const auto& [bad, road] = GetParam();
    const auto [messages, sent] = unanswered(road);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(
        messages.first(), QStringLiteral("Could not access the Unit.  Verify that it is connected to COM1."));

    sim::SimConfig config = instrument();
    bad.change(config);
    startInstrument(config);
    EXPECT_EQ(captureWithoutIdentity(road), QString());
    EXPECT_EQ(messageTexts().mid(messages.size()), messages);
    EXPECT_EQ(commands(), sent);
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    EXPECT_TRUE(Public_Trace_Header[0].Model.trimmed().isEmpty());
    expectIdleEnd();
}

INSTANTIATE_TEST_SUITE_P(Replies, IdentificationRefused,
    ::testing::Combine(
        ::testing::Values(BadIdentity {"too_short",
                              [](sim::SimConfig& c) {
                                  c.faults = {{0x45, std::nullopt, 0, -1, FaultKind::Short, 4}};
                              }},
            BadIdentity {"other_bytes_at_length",
                [](sim::SimConfig& c) {
                    c.faults = {{0x45, std::nullopt, 0, -1, FaultKind::Garbage, 13}};
                }},
            // Noise is told by a control byte in its first 13: noise whose 13 bytes all happen
            // to be letters has the shape of an identification.
            BadIdentity {"long_run_of_other_bytes",
                [](sim::SimConfig& c) {
                    c.faults = {{0x45, std::nullopt, 0, -1, FaultKind::Garbage, 4000, 1}};
                }},
            BadIdentity {
                "unprintable_model", [](sim::SimConfig& c) { c.model = QByteArray("\xB5\x01x^F2%", 7); }},
            BadIdentity {
                "unprintable_firmware", [](sim::SimConfig& c) { c.firmware = QByteArray("\x02\x03+E", 4); }},
            BadIdentity {"zero_byte_inside_the_model",
                [](sim::SimConfig& c) { c.model = QByteArray("KV\0" "2310 ", 7); }},
            BadIdentity {"nothing_but_zero_bytes",
                [](sim::SimConfig& c) {
                    c.family = 0;
                    c.model = QByteArray(7, '\0');
                    c.firmware = QByteArray(4, '\0');
                }}),
        ::testing::Values(CaptureRoad::StoredPlots, CaptureRoad::CurrentPlot)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == CaptureRoad::StoredPlots ? "_stored" : "_current");
    });

} // namespace
