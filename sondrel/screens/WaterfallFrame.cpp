#include "WaterfallFrame.h"

#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "ScreenTexts.h"
#include "WaterfallBands.h"
#include "WaterfallScreens.h"

#include <algorithm>
#include <cmath>

namespace sondrel {
namespace spectroframe {

// A label of the pointer readout, and where its value goes when the label leaves room.
struct ReadoutLabel
{
    const char* text;
    qint32 x;
    qint32 valueX;
};
constexpr ReadoutLabel TimeLabel {"Time =", 75, 120};
constexpr ReadoutLabel LevelLabel {"Level =", 380, 420};
constexpr ReadoutLabel FreqLabel {"Freq =", 75, 120};
constexpr ReadoutLabel SweepLabel {"Sweep Number =", 380, 480};

using picturebox::PictureBoxModel;

constexpr qint32 TextSize = 10;
constexpr qint32 LegendSize = 8;
// A path longer than this is shown by its file name alone.
constexpr qsizetype LongestShownName = 20;

float startFrequency(const Spectro_Record& r)
{
    return r.CenterFrequency - r.SpanFrequency / 2.0f;
}

float stopFrequency(const Spectro_Record& r)
{
    return r.CenterFrequency + r.SpanFrequency / 2.0f;
}

void text(PlotCore& core, PictureBoxModel& holder, const QString& shown, qint32 x, qint32 y, qint32 size)
{
    core.DrawText(holder, shown, x, y, size, false, -1, -1);
}

// Where a value after its label goes: at its place, or right after the label where the label's
// font is too large for that place, a blank between them unless the value begins with one.
qint32 valueAfter(
    const PictureBoxModel& holder, const QString& label, qint32 labelX, const QString& value, qint32 valueX)
{
    const QString before = value.startsWith(u' ') ? label : label + u' ';
    // Up to the next whole unit: rounding down would let the value touch its label.
    return std::max(valueX, qint32(std::ceil(labelX + holder.textWidth(before))));
}

void labelledValue(PlotCore& core, PictureBoxModel& holder, const QString& label, qint32 labelX,
    const QString& value, qint32 valueX)
{
    text(core, holder, label, labelX, 335, TextSize);
    text(core, holder, value, valueAfter(holder, label, labelX, value, valueX), 335, TextSize);
}

void centredOverBox(PlotCore& core, const QString& shown, qint32 y)
{
    PlotBoxes& b = core.boxes();
    core.SetScaledFont(b.SpectroHolder, TextSize, false);
    text(core, b.SpectroHolder, shown, CentredOver(b.SpectroBox, b.SpectroHolder, shown), y, TextSize);
}

// A long path is drawn as its file name only. The trace name itself keeps the path: it is the
// file the next Save to File writes.
QString shownName(const QString& name)
{
    const qsizetype lastSeparator = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    if (name.size() > LongestShownName && lastSeparator >= 0)
        return name.mid(lastSeparator + 1);
    return ShownTraceName(name);
}

void drawReadoutArea(PictureBoxModel& holder)
{
    constexpr qint32 black = cellularcolours::Black;
    holder.filledBox(65, 350, 535, 480, cellularcolours::ValueYellow);
    holder.line(65, 350, 535, 350, black);
    holder.line(65, 350, 65, 450, black);
    holder.line(535, 350, 535, 450, black);
    holder.line(65, 398, 535, 398, black);
}

void drawFrequencyRange(PlotCore& core, PictureBoxModel& holder, const Spectro_Record& r)
{
    const double start = ShortestDouble(startFrequency(r) / 1000.0f);
    const double stop = ShortestDouble(stopFrequency(r) / 1000.0f);
    labelledValue(core, holder, QStringLiteral("Start"), 75,
        LocalePicture(start, u"#0.######") + QStringLiteral(" GHz"), 105);
    labelledValue(core, holder, QStringLiteral("Stop"), 435,
        LocalePicture(stop, u"#0.000") + QStringLiteral(" GHz"), 465);
}

void drawLegend(PlotCore& core, PictureBoxModel& holder, const Spectro_Record& r)
{
    for (const spectrobands::Swatch& swatch : spectrobands::Swatches)
        holder.filledBox(8, swatch.top, 23, swatch.bottom, swatch.colour);
    const double division = ShortestDouble(r.ScaleDivision);
    const double reference = ShortestDouble(r.RefLevel);
    for (int k = 0; k < spectrobands::BandCount; ++k) {
        const double label = reference - division * 10.0 / 15.0 * k;
        text(core, holder, LocalePicture(label, u"###.0"), 25, 60 + 16 * k, LegendSize);
    }
}

// The level, time stamp, frequency and sweep number of point Point (1 to 401) of Sweep into the
// readout area; the point's frequency is Start + (Point - 1) x span / 400. A level or stamp that
// never arrived shows nothing.
void drawReadout(PlotCore& Core, int Slot, int Sweep, int Point)
{
    PictureBoxModel& holder = Core.boxes().SpectroHolder;
    const Spectro_Record& r = Core.state().Spectro_Record;
    Core.SetScaledFont(holder, TextSize, false);
    const auto show = [&](const ReadoutLabel& label, const QString& value, qint32 y) {
        text(Core, holder, value,
            valueAfter(holder, QString::fromLatin1(label.text), label.x, value, label.valueX), y, TextSize);
    };
    if (const std::optional<quint8> raw = Core.state().Spectro_Levels.Level(Slot, Sweep, Point)) {
        const double level
            = ShortestDouble(r.RefLevel) - ShortestDouble(r.ScaleDivision) * 10.0 / 255.0 * *raw;
        show(LevelLabel, u' ' + LocalePicture(level, u"##.00") + QStringLiteral("dBm"), 355);
    }
    show(SweepLabel, u' ' + QString::number(Sweep), 375);
    if (const QString& stamp = r.TimeStamp[std::size_t(std::clamp(Sweep, 0, SpectroSweeps))];
        !stamp.isEmpty())
        show(TimeLabel, stamp, 355);
    const float start = startFrequency(r);
    const float frequency = start + float(Point - 1) * (stopFrequency(r) - start) / 400.0f;
    show(FreqLabel, text::toLocaleSeparator(text::singleText(frequency)) + QStringLiteral(" MHz"), 375);
}

} // namespace spectroframe

std::optional<int> SpectroSlot(int Number)
{
    if (Number < 0 || Number >= SpectroTraceNumbers)
        return std::nullopt;
    return Number;
}

void DrawSweepTrace(picturebox::PictureBoxModel& Box, const SpectroLevels& Levels, int Slot, int Sweep)
{
    Box.setDrawWidth(1);
    for (int p = 1; p <= SpectroPoints; ++p) {
        const std::optional<quint8> level = Levels.Level(Slot, Sweep, p);
        if (!level)
            continue;
        // The last point, and a point whose neighbour never arrived, ends the trace flat.
        const std::optional<quint8> next = Levels.Level(Slot, Sweep, std::min(p + 1, SpectroPoints));
        Box.line(p - 1, -*level / 10.0, p, -next.value_or(*level) / 10.0, spectrobands::TraceYellow);
    }
}

void DrawSpectroFrame(PlotCore& Core)
{
    using namespace spectroframe;
    PlotBoxes& b = Core.boxes();
    PlotState& state = Core.state();
    PictureBoxModel& holder = b.SpectroHolder;
    const Spectro_Record& r = state.Spectro_Record;
    b.SpectroBox.setAutoRedraw(true);
    b.SpectroBox.setVisible(true);
    holder.setVisible(true);

    centredOverBox(Core, QStringLiteral("Spectrogram"), 4);
    centredOverBox(Core, shownName(state.Trace_Name), 22);
    drawReadoutArea(holder);
    text(Core, holder, QStringLiteral("dBm"), 23, 45, LegendSize);
    drawFrequencyRange(Core, holder, r);
    text(Core, holder, QString::fromLatin1(TimeLabel.text), TimeLabel.x, 355, TextSize);
    text(Core, holder, QString::fromLatin1(LevelLabel.text), LevelLabel.x, 355, TextSize);
    text(Core, holder, QString::fromLatin1(FreqLabel.text), FreqLabel.x, 375, TextSize);
    if (const std::optional<int> slot = SpectroSlot(state.Trace_Num)) {
        if (state.Selected_Sweep == 0) {
            state.Selected_Sweep = 1;
            state.Spectro_Readout_Point = 1;
        }
        // Every frame shows the readout last chosen, so a redraw of the window keeps its values.
        drawReadout(Core, *slot, state.Selected_Sweep, state.Spectro_Readout_Point);
    }
    text(Core, holder, QString::fromLatin1(SweepLabel.text), SweepLabel.x, 375, TextSize);
    drawLegend(Core, holder, r);
    holder.setForeColor(cellularcolours::Black);
    Core.SetScaledFont(holder, TextSize, false);
}

} // namespace sondrel
