#include "HostPopupFixture.h"

#include <Plot.h>

namespace {

using NetworkAnalyserKindScreen = HostPopupTest;

// A power-meter file whose first mode line names the log-magnitude kind, which its loader takes
// from that line: the window shows the network-analyser holder with its screen drawn on it.
TEST_F(NetworkAnalyserKindScreen, ALogMagnitudeTraceIsDrawnOnTheNetworkAnalyserHolder)
{
    PlotHostWindow* host = openEdited(
        QStringLiteral("power-meter.PMET"), QStringLiteral("log-magnitude.PMET"), [](QByteArray& file) {
            ASSERT_TRUE(file.contains("\r\nTrace length:"));
            file.replace("\r\nTrace length:", "\r\nMode:\tUnknown(07)\r\nTrace length:");
        });
    ASSERT_NE(host, nullptr);
    sondrel::Plot& control = host->control();
    ASSERT_EQ(control.core().state().Trace_Mode, 7);

    const sondrel::PlotBoxes& boxes = control.core().boxes();
    EXPECT_TRUE(boxes.VNAHolder.visible());
    EXPECT_TRUE(boxes.VNABox.visible());
    const QStringList texts = drawnTexts(boxes.VNAHolder);
    EXPECT_TRUE(texts.contains(QStringLiteral("Freq (MHz)"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Cal Off")));
    EXPECT_FALSE(drawnTexts(boxes.VNABox).isEmpty()) << "the scale labels";
    EXPECT_TRUE(keep(main_->grab().toImage(), QStringLiteral("network-analyser-kind-7.png")));
}

} // namespace
