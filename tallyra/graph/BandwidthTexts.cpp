/*
 * Turns bandwidths into label texts by looking them up in one fixed table, and fills the bandwidth
 * and attenuation texts of a composition. The header's values are first multiplied up to Hz, the
 * unit of the table.
 */
#include "BandwidthTexts.h"

#include "GraphComposition.h"

#include <APIDeclares.h>
#include <Numbers.h>
#include <array>

namespace {

struct BandwidthText
{
    double hz;
    const char* text;
};

// The bandwidths the instruments offer; the smallest three are video bandwidths only.
constexpr std::array<BandwidthText, 12> Bandwidths = {{
    {1000000, "1 MHz"},
    {300000, "300 kHz"},
    {100000, "100 kHz"},
    {30000, "30 kHz"},
    {10000, "10 kHz"},
    {3000, "3 kHz"},
    {1000, "1 kHz"},
    {300, "300 Hz"},
    {100, "100 Hz"},
    {30, "30 Hz"},
    {10, "10 Hz"},
    {3, "3 Hz"},
}};
constexpr double SmallestResolutionBandwidth = 100;

// The offset a record without offset decodes to.
constexpr double UnrecordedOffset = -270.0;
constexpr int MessagePauseMs = 10;

const char* bandwidthText(double hz)
{
    for (const BandwidthText& bandwidth : Bandwidths) {
        // Only an exact match counts: 3000 gives "3 kHz", while 2999 gives nullptr and the
        // caller's fallback text.
        if (bandwidth.hz == hz)
            return bandwidth.text;
    }
    return nullptr;
}

} // namespace

QString Rbw_Text(double hz)
{
    // The limit keeps the video-only entries out: 30 Hz is "Corrupted" here but "30 Hz" in
    // Vbw_Text.
    const char* text = hz >= SmallestResolutionBandwidth ? bandwidthText(hz) : nullptr;
    return QString::fromLatin1(text ? text : "Corrupted");
}

QString Vbw_Text(double hz)
{
    const char* text = bandwidthText(hz);
    return QString::fromLatin1(text ? text : "---");
}

void Compose_Bandwidth_Texts(TraceHeader& own, GraphComposition& pass)
{
    const double toHz = own.FreqMultiplierToHz;
    pass.RbwText = Rbw_Text(own.RBW * toHz);
    pass.VbwText = Vbw_Text(own.VBW * toHz);
    pass.AttenText = text::formatLocalePicture(own.Attenuation, u"0") + QStringLiteral(" dB");
    APIDeclares::Wait_ms(MessagePauseMs);
    // Changes the caller's header itself, so later readers of it see 0 too.
    if (own.RefLevelOffset == UnrecordedOffset)
        own.RefLevelOffset = 0;
}
