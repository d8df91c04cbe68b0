#include "HostPopupFixture.h"

#include <Plot.h>

namespace {

using picturebox::Primitive;
using sondrel::PlotBoxes;

using OverTheAirBarsInColumn = HostPopupTest;

// The sample's pilots 5 and 6 (-88 and -92 dBm) lie more than 30 dB below the strongest of the
// first three (-55 dBm): their bars would start left of the bar column, over the PN texts.
TEST_F(OverTheAirBarsInColumn, AWeakPilotsBarStaysInsideItsColumn)
{
    const QByteArray file = testsupport::fileBytes(samplePath(QStringLiteral("evdo.EVDO")));
    ASSERT_TRUE(file.contains("Pilot Scan Power 5:\t-88\r\n"));
    ASSERT_TRUE(file.contains("Pilot Scan Power 1:\t-55\r\n"));
    PlotHostWindow* host = openSample(QStringLiteral("evdo.EVDO"));
    ASSERT_NE(host, nullptr);
    const OpenedPopup opened = pick(*host, at<&PlotBoxes::EvDOHolder>, QStringLiteral("menuEvDOOTA"));
    ASSERT_TRUE(opened.items.count("menuEvDOOTA"));
    const picturebox::PictureBoxModel& holder = host->control().core().boxes().EvDOHolder;
    ASSERT_EQ(host->control().core().state().EvDO_View, 3);

    // The bar column of both tables runs from X 181; the PN and delay texts stand left of it.
    int bars = 0;
    for (const Primitive& p : holder.primitives()) {
        if (p.kind != Primitive::Kind::FilledBox || p.from.x() != 181)
            continue;
        ++bars;
        EXPECT_GT(p.to.x(), 181) << "a bar at Y " << p.from.y() << " reaches left of its column";
    }
    EXPECT_EQ(bars, 7) << "four of the six pilots and the three multipath entries";
    const QStringList texts = drawnTexts(holder);
    EXPECT_TRUE(texts.contains(QStringLiteral("12"))) << "the fifth pilot's PN";
    EXPECT_TRUE(keep(main_->grab().toImage(), QStringLiteral("evdo-over-the-air.png")));
}

} // namespace
