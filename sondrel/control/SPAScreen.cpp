/*
 * Draws the screen of kind 48 from the SPA record. StartAnalyserScreen is called first for the
 * holder and the graph box, then the title and the setting texts are put on the holder, and
 * FinishAnalyserScreen comes last with the SPA marker set. The setting texts are built as a plain
 * list with their places, apart from the drawing, so a label is moved or added in one table.
 */
#include "AnalyserGraph.h"
#include "AnalyserScreens.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "SettingVocabulary.h"

#include <vector>

namespace sondrel {
namespace spascreen {

using picturebox::PictureBoxModel;

constexpr qint32 FontSize = 10;
constexpr qint32 Black = 0;

struct PlacedText
{
    QString text;
    qint32 left;
    qint32 top;
};

// The settings around the graph and in the left-hand column; the four words without a value
// are the instrument's fixed labels.
std::vector<PlacedText> settingsTexts(const SpaRecord& r)
{
    using text::formatLocalePicture;
    // The picture is a parameter because the start and stop frequencies appear twice, with three
    // decimals and again with six.
    const auto mhz = [](float value, const char16_t* picture) {
        return formatLocalePicture(value, picture) + QStringLiteral("MHz");
    };
    // Each row is text, left, top. Bandwidths are divided by 1000 to show kHz, so 30000 reads 30
    // kHz. The rows at 442 and 460 lie below the line drawn at 440.
    return {
        {QStringLiteral("Ref Lvl ") + formatLocalePicture(r.RefLevel, u"#0.0 dBm"), 2, 24},
        {QStringLiteral("RBW ") + formatLocalePicture(r.RBWSetting / 1000.0, u"#00 kHz"), 200, 24},
        {QStringLiteral("VBW ") + formatLocalePicture(r.VBWSetting / 1000.0, u"#00 kHz"), 400, 24},
        {formatLocalePicture(r.ScaleDiv, u"#0 dB/Div"), 2, 80},
        {QStringLiteral("Atten"), 2, 100},
        {formatLocalePicture(r.Attenuation, u" #0") + QStringLiteral(" dB"), 2, 116},
        {QStringLiteral("Recall"), 2, 136},
        {QStringLiteral("Pos Peak"), 2, 236},
        {QStringLiteral("Swp Time"), 2, 404},
        {QStringLiteral(" Recall"), 2, 420},
        {QStringLiteral("Start ") + mhz(r.StartFrequency, u"#0.000"), 80, 422},
        {QStringLiteral("Stop ") + mhz(r.StopFrequency, u"#0.000"), 380, 422},
        {QStringLiteral("Start=") + mhz(r.StartFrequency, u"#0.000000"), 2, 442},
        {QStringLiteral("Stop=") + mhz(r.StopFrequency, u"#0.000000"), 2, 460},
        {QStringLiteral("Std=") + r.SignalStandard, 275, 442},
        {QStringLiteral("Channel=") + DecodeMod::ChannelToText(r.ChannelSelection), 275, 460},
    };
}

} // namespace spascreen

void DrawSPAScreen(PlotCore& Core)
{
    picturebox::PictureBoxModel& holder = Core.boxes().SPAHolder;
    picturebox::PictureBoxModel& graph = Core.boxes().SPABox;
    StartAnalyserScreen(holder, graph);

    holder.setFontSize(spascreen::FontSize * Core.GetDisplayScale());
    const QString title = QStringLiteral("SPA-") + Core.state().Trace_Name;
    Core.DrawText(holder, title, CentredOver(graph, holder, title), 4, spascreen::FontSize, false, -1, -1);
    for (const spascreen::PlacedText& placed : spascreen::settingsTexts(Core.state().SPA_Record))
        Core.DrawText(holder, placed.text, placed.left, placed.top, spascreen::FontSize, false, -1, -1);

    // The font size set before the title was scaled by GetDisplayScale; the plain size is set
    // again before the last step.
    holder.setForeColor(spascreen::Black);
    holder.setFontSize(spascreen::FontSize);
    holder.line(0, 440, 600, 440, spascreen::Black);

    FinishAnalyserScreen(Core, holder, graph, Core.state().SPA_Markers);
}

} // namespace sondrel
