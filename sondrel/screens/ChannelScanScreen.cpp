/*
 * Draws the channel-scan screen, a bar graph of levels above a band of channel or frequency
 * labels, and its parameter panel. DrawCSScreen sets the Y limits from the record, copies the
 * levels into slot 0, chooses the visible range and scales the graph box, then draws bars, grid,
 * texts and the panel. The range drawn is stored as the zoom rectangle. At the end the Y limits
 * are set to 20 and -100, so the record's limits hold just while the screen is drawn.
 */
#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "ChannelScanScreens.h"
#include "Numbers.h"
#include "PanelTables.h"
#include "PlotCore.h"
#include "ScreenTexts.h"
#include "ValueRange.h"

#include <algorithm>
#include <cmath>

namespace sondrel {
namespace channelscanscreen {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 TextSize = 10;
// The record has room for 80 entries and the instrument fills 79.
constexpr int MostChannels = ChannelScanEntries;
// The bars' places: a third of a unit apart, as a fresh control's slot 0 holds them, so that the
// bars' and grid's offsets below keep their meaning.
constexpr float ChannelPitch = 1.0f / 3.0f;
constexpr float BarOffset = 0.02f;
// With ten channels over X 0 to 3, half a bar is 0.126 wide. Moved by BarOffset, the first bar
// ends at 0.146 and the next starts at 0.227, so a grid line at 0.17 falls into the gap.
constexpr float GridOffset = 0.17f;
constexpr float SingleBarWidening = 0.7f;
// Eleven level lines, and one more where a single's rounding falls short of the top.
constexpr int MostLevelLines = 12;
// Frequency labels never climb to this.
constexpr double FrequencyCeiling = 2999.0;

struct Screen
{
    PlotCore& core;
    PictureBoxModel& holder;
    const CS_Record& record;

    void text(const QString& shown, qint32 x, qint32 y)
    {
        core.DrawText(holder, shown, x, y, TextSize, false, -1, -1);
    }
    // A value is written only where the band holds it whole: one cut at the band's edge would
    // read as another value ("-10" for "-104.").
    void wholeText(const QString& shown, qint32 x, qint32 y)
    {
        if (x + holder.textWidth(shown) <= holder.scaleLeft() + holder.scaleWidth())
            text(shown, x, y);
    }
};

void drawHeader(Screen& s, const PictureBoxModel& graph)
{
    const CS_Record& r = s.record;
    const QString title = QStringLiteral("CS-") + ShownTraceName(s.core.state().Trace_Name);
    s.core.SetScaledFont(s.holder, TextSize, false);
    s.text(title, CentredOver(graph, s.holder, title), 4);
    s.text(QStringLiteral("Ref Lvl=") + LocalePicture(r.RefLevel, u"#0.00") + QStringLiteral("dBm"), 25, 20);
    s.text(QStringLiteral("Scale=") + text::toLocaleSeparator(text::generalSingleText(r.ScaleDivision))
            + QStringLiteral(" dB/Div"),
        230, 20);
    s.text(QStringLiteral("Std=") + r.SignalStandard, 380, 20);
}

// The rules part the band into headings (360 to 378 and 420 to 440), channel or frequency labels
// (378 to 420) and levels (440 to 480). The text positions in drawValueTexts depend on them.
void drawValueBand(PictureBoxModel& holder)
{
    holder.line(0, 359, 600, 359, Black);
    holder.filledBox(0, 360, 600, 480, ValueYellow);
    for (qint32 y : {378, 420, 440})
        holder.line(0, y, 600, y, Black);
}

// Slot 0 gets one point per channel, at its pitch and level.
void fillSlot(PlotCore& core, int channels)
{
    core.ResizeSlot(0, channels);
    TraceSlot& slot = core.state().Trace_Slots[0];
    for (int k = 0; k < channels; ++k) {
        slot.X[k] = float(k) * ChannelPitch;
        slot.Y[k] = core.state().CS_Record.Levels[k];
    }
}

AxisRange chooseRange(const PlotCore& core)
{
    AxisRange range = ZoomOrSlotRange(core);
    // A single channel has its one point at X 0, a range of no width. Widening it to 0 to 1 gives
    // the graph a usable scale.
    if (range.XMin == range.XMax)
        range.XMax = 1.0f;
    return range;
}

void drawBars(PictureBoxModel& box, const TraceSlot& slot, const CS_Record& r, int channels,
    const AxisRange& range, double halfBar)
{
    // With several channels and a range bottom of exactly -100, the bars start one unit higher, at
    // -99; a lone bar starts at the bottom itself.
    const float bottom = channels > 1 && range.YMin == -100.0f ? range.YMin + 1.0f : range.YMin;
    // The extra width goes to the right side: a lone bar with a half width of 0.42 runs from -0.40
    // to 1.14 and so fills the scale of -0.02 to 1.03.
    const double widening = channels == 1 ? SingleBarWidening : 0.0;
    for (int k = 0; k < channels; ++k) {
        const double x = slot.X[k];
        const float level = r.Levels[k];
        if (std::isfinite(level))
            box.filledBox(x - halfBar + BarOffset, bottom, x + halfBar + BarOffset + widening, level, Red);
    }
}

void drawGrid(PictureBoxModel& box, int channels, const AxisRange& range, qint32 colour)
{
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    const double bottom = box.scaleTop() + box.scaleHeight();
    const double top = box.scaleTop();
    // Counted as well: next to large levels a small step does not move a single on.
    if (channels > 1) {
        // Ten channels have nine steps: 0 to 3 gives 0.333, the channels' own pitch. The test for
        // a positive step below also ends the loop when the step is NaN.
        const float step = (range.XMax - range.XMin) / float(channels - 1);
        float x = range.XMin;
        for (int n = 0; n <= channels && step > 0 && x <= range.XMax; ++n, x += step)
            box.line(x + GridOffset, bottom, x + GridOffset, top, colour);
    }
    const double left = box.scaleLeft();
    const double right = box.scaleLeft() + box.scaleWidth();
    const float step = (range.YMax - range.YMin) / 10.0f;
    float y = range.YMin;
    for (int n = 0; n < MostLevelLines && step > 0 && y <= range.YMax; ++n, y += step)
        box.line(left, y, right, y, colour);
}

QString channelText(float channel)
{
    return channel == -1.0f ? QStringLiteral("---") : LocalePicture(channel, u"###");
}

// Ten channels or fewer stand in one row; more alternate between two so that they do not meet.
void drawValueTexts(Screen& s, int channels)
{
    const CS_Record& r = s.record;
    const bool frequencies = r.DisplayChanFreq != 0;
    // A start above 0.9 is taken as it stands and a smaller one is multiplied by a million:
    // 0.00088 becomes 880.0.
    double frequency
        = r.StartFrequency > 0.9f ? double(r.StartFrequency) : double(r.StartFrequency) * 1000000.0;
    for (int k = 0; k < channels; ++k) {
        qint32 labelX = 0;
        qint32 labelY = 390;
        qint32 levelX = 0;
        qint32 levelY = 455;
        if (channels <= 10) {
            labelX = (frequencies ? 25 : 10) + 52 * k;
            levelX = 25 + 52 * k;
        } else if (k % 2 == 0) {
            // Even and odd channels use different rows, so texts within one row stand 50 apart:
            // the levels of k = 1 and k = 3 are at X 50 and 100.
            labelX = (frequencies ? 25 : 35) + 25 * k;
            labelY = 400;
            levelX = 35 + 25 * k;
            levelY = 465;
        } else {
            labelX = (frequencies ? 20 : 25) + 25 * k;
            labelY = 380;
            levelX = 25 + 25 * k;
            levelY = 445;
        }
        if (frequencies) {
            s.wholeText(LocalePicture(frequency, u"#0.0"), labelX, labelY);
            // The frequency moves on even when wholeText leaves the label out. A step that reaches
            // the ceiling is taken back, so later labels repeat: from 2998 in steps of 0.5 they
            // read 2998.0, 2998.5, 2998.5.
            frequency += double(r.ChannelFreqStep);
            if (frequency >= FrequencyCeiling)
                frequency -= double(r.ChannelFreqStep);
        } else {
            s.wholeText(channelText(r.Channels[k]), labelX, labelY);
        }
        s.wholeText(
            text::toLocaleSeparator(text::formatPictureWithPoint(r.Levels[k], u"#.#")), levelX, levelY);
    }
}

} // namespace channelscanscreen

void DrawCSScreen(PlotCore& Core)
{
    using namespace channelscanscreen;
    PlotBoxes& boxes = Core.boxes();
    PlotState& state = Core.state();
    PictureBoxModel& holder = boxes.CSHolder;
    PictureBoxModel& box = boxes.CSBox;
    CS_Record& r = state.CS_Record;
    holder.setAutoRedraw(true);
    box.setAutoRedraw(true);
    // A reference of -10 with 10 dB per division gives a lower limit of -10 - 100 - 1 = -111;
    // above 10 dB per division the span is a fixed 150 dB.
    state.Y_Scale_Max = r.RefLevel;
    state.Y_Scale_Min
        = r.ScaleDivision > 10.0f ? r.RefLevel - 150.0f : r.RefLevel - 10.0f * r.ScaleDivision - 1.0f;
    box.cls();
    holder.cls();
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    Core.SetScaledFont(holder, TextSize, false);
    drawValueBand(holder);
    holder.setVisible(true);
    box.setVisible(true);

    Screen screen {Core, holder, r};
    drawHeader(screen, box);
    holder.setForeColor(Black);
    Core.SetScaledFont(holder, TextSize, false);

    // The count comes from the record, so it is held to 0 to 79, which keeps the loops that index
    // by it inside the 80 entries.
    const int channels = std::clamp<int>(r.ChannelsDisplayed, 0, MostChannels);
    fillSlot(Core, channels);
    const AxisRange range = chooseRange(Core);
    const float across = range.XMax - range.XMin;
    // The margins are 2 percent on the left and 3 on the right: 0 to 3 gives a scale from -0.06 to
    // 3.09.
    box.setScale(range.XMin - 0.02 * across, range.YMax, range.XMin + 1.03 * across, range.YMin);
    state.Zoom_X1 = range.XMin;
    state.Zoom_X2 = range.XMax;
    state.Zoom_Y1 = range.YMin;
    state.Zoom_Y2 = range.YMax;
    if (channels > 0) {
        // The check above keeps a count of 0 out of this division. Ten channels on a width of 3.15
        // give 0.126, so a bar is 0.252 wide in a pitch of 0.333.
        const double halfBar = box.scaleWidth() / channels / 2.5;
        drawBars(box, state.Trace_Slots[0], r, channels, range, halfBar);
    }
    drawGrid(box, channels, range, state.Rubber_Band_Color);
    drawValueTexts(screen, channels);
    if (r.DisplayChanFreq == 0)
        screen.text(QStringLiteral("Channel"), 255, 360);
    else
        screen.text(QStringLiteral("Frequency MHz"), 240, 360);
    screen.text(QStringLiteral("Power (dBm)"), 245, 422);

    DrawCSPanel(Core);
    r.XMax = range.XMax;
    state.Y_Scale_Max = 20.0f;
    state.Y_Scale_Min = -100.0f;
    boxes.ParamBox.setVisible(true);
    holder.setAutoRedraw(false);
    box.setAutoRedraw(false);
}

void DrawCSPanel(PlotCore& Core)
{
    const CS_Record& r = Core.state().CS_Record;
    DrawPanelTables(Core, QStringLiteral("Channel Scanner"), 6, 6);
    const QString na = QStringLiteral("N/A");
    // The altitude is not tested for a value of its own: it reads "N/A" when latitude and
    // longitude are both -1, and is printed when one of them is set.
    const bool noPosition = r.GPSLatitude == -1 && r.GPSLongitude == -1;
    const QString step = QString::number(r.ChannelStep);
    // The last number is a row's Y, 26 apart within the two groups (76 to 206 and 281 to 385), so
    // an inserted row means renumbering those after it.
    PrintPanelRows(Core,
        {
            {"Start Freq", LocalePicture(r.StartFrequency, u"#0.0###") + QStringLiteral(" MHz"), 76},
            {"Span Freq", LocalePicture(r.SpanFrequency, u"#0.0###") + QStringLiteral(" MHz"), 102},
            {"Channel Step Size", r.ChannelStep < 0 ? step : u' ' + step, 128},
            {"Channel Freq Step",
                text::toLocaleSeparator(text::generalSingleText(r.ChannelFreqStep)) + QStringLiteral(" MHz"),
                154},
            {"Channel Displayed", LocalePicture(r.ChannelsDisplayed, u"#0"), 180},
            {"External Ref Freq",
                r.ExternalRefFreq == 0.0f ? QStringLiteral(" OFF")
                                          : LocalePicture(r.ExternalRefFreq, u"#0") + QStringLiteral(" MHz"),
                206},
            {"Type Channel/Freq",
                r.DisplayChanFreq == 0 ? QStringLiteral("Channel") : QStringLiteral("Frequency"), 281},
            {"Type Graph/Text", r.DisplayGraphText == 0 ? QStringLiteral("Graph") : QStringLiteral("Text"),
                307},
            {"GPS Latitude", r.GPSLatitude == -1 ? na : LocalePicture(r.GPSLatitude, u"#0"), 333},
            {"GPS Longitude", r.GPSLongitude == -1 ? na : LocalePicture(r.GPSLongitude, u"#0"), 359},
            {"GPS Altitude", noPosition ? na : LocalePicture(r.GPSAltitude, u"#0"), 385},
        });
    Core.boxes().ParamBox.setVisible(true);
}

} // namespace sondrel
