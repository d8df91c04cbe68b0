#include "HostPopupFixture.h"

#include <Plot.h>
#include <PlotCore.h>
#include <cmath>
#include <map>

namespace {

using picturebox::Primitive;

// The value band's texts of the channel-scanner sample, opened through File > Open in its
// window: every entry stands once at its place of the alternating rows, as long as the band
// holds it whole; the entries whose places lie past the band's right edge stay out of sight,
// not cut into other numbers. The screen does not stop early: the places do.
using ChannelScannerValues = HostPopupTest;

// A level with the mask "#.#": one decimal where it has one, the point always.
QString bandLevelText(float level)
{
    QString shown = QString::number(std::round(double(level) * 10.0) / 10.0, 'f', 1);
    if (shown.endsWith(QLatin1String(".0")))
        shown.chop(1);
    return shown;
}

TEST_F(ChannelScannerValues, EachChannelStandsAtItsPlaceWhileTheBandHoldsIt)
{
    PlotHostWindow* host = openSample(QStringLiteral("channel-scan.CS"));
    ASSERT_NE(host, nullptr);
    const sondrel::PlotCore& core = host->control().core();
    const sondrel::CS_Record& scan = core.state().CS_Record;
    const picturebox::PictureBoxModel& band = core.boxes().CSHolder;
    ASSERT_EQ(scan.DisplayChanFreq, 0) << "the sample lists channel numbers";
    const int channels = scan.ChannelsDisplayed;
    ASSERT_GT(channels, 40) << "more channels than the band can hold";

    std::map<std::pair<int, int>, QString> drawn;
    for (const Primitive& p : band.primitives()) {
        if (p.kind == Primitive::Kind::Text)
            drawn[{qRound(p.from.x()), qRound(p.from.y())}] = p.text;
    }
    const auto at = [&drawn](int x, int y) {
        const auto found = drawn.find({x, y});
        return found == drawn.end() ? std::optional<QString>() : std::optional<QString>(found->second);
    };

    const double bandRight = band.scaleLeft() + band.scaleWidth();
    int shown = 0;
    for (int k = 0; k < channels; ++k) {
        const bool even = k % 2 == 0;
        const int numberX = (even ? 35 : 25) + 25 * k;
        const int numberY = even ? 400 : 380;
        const int levelX = (even ? 35 : 25) + 25 * k;
        const int levelY = even ? 465 : 445;
        const QString number = QString::number(qRound(scan.Channels[k]));
        const QString level = bandLevelText(scan.Levels[k]);
        if (levelX >= bandRight) {
            EXPECT_FALSE(at(levelX, levelY)) << "entry " << k << " lies past the band";
            EXPECT_FALSE(at(numberX, numberY)) << "entry " << k << " lies past the band";
            continue;
        }
        if (const std::optional<QString> text = at(levelX, levelY)) {
            ++shown;
            EXPECT_EQ(*text, level) << "entry " << k;
            EXPECT_EQ(at(numberX, numberY), std::optional<QString>(number)) << "entry " << k;
        } else {
            // Only the last entry before the edge may be left out, when the band cannot hold it.
            EXPECT_GT(levelX + band.textWidth(level), bandRight) << "entry " << k << " is missing";
        }
    }
    EXPECT_EQ(shown, 20) << "the sample's entries 0 to 19 lie whole inside the band";

    int bars = 0;
    for (const Primitive& p : core.boxes().CSBox.primitives())
        bars += p.kind == Primitive::Kind::FilledBox ? 1 : 0;
    EXPECT_EQ(bars, channels) << "every channel has its bar";
}

} // namespace
