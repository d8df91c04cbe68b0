/*
 * Turns level ranges and grid rules into the scale, lines and texts of a picture box. A caller
 * takes a range from IdenLevelRange, tests it with IdenRangeHasHeight, scales the box with
 * ScaleIdenLevelBox and only then draws grid and trace, because both are placed in the box's own
 * units. IdenLevelRange also leaves its limits in the shared plot state.
 */
#include "IdenGraph.h"

#include "Numbers.h"
#include "PlotCore.h"

#include <algorithm>
#include <cmath>

namespace sondrel {

std::vector<float> IdenGridLines(float From, float To, const IdenGridRule& Rule)
{
    std::vector<float> lines;
    if (Rule.Divisions <= 0)
        return lines;
    const float step = (To - From) / float(Rule.Divisions);
    if (!std::isfinite(From) || !std::isfinite(step) || !(step > 0.0f))
        return lines;
    float counter = From;
    for (int i = 0; i < Rule.Divisions + 2 && counter <= To; ++i) {
        const float addition = Rule.Creep * float(i) + (i > 0 ? Rule.Addition : 0.0f);
        lines.push_back(counter - Rule.Offset + addition);
        const float next = counter + step;
        // Far from zero a float can absorb the step: 1e8 + 1 is 1e8 again, and the loop would
        // repeat one line up to its bound.
        if (!(next > counter))
            break;
        counter = next;
    }
    return lines;
}

void DrawIdenGrid(picturebox::PictureBoxModel& Box, IdenGridLinesGo Direction, float From, float To,
    const IdenGridRule& Rule, qint32 Colour)
{
    Box.setDrawStyle(picturebox::DrawStyle::Solid);
    const bool across = Direction == IdenGridLinesGo::Across;
    const double start = across ? Box.scaleLeft() : Box.scaleTop();
    const double end = start + (across ? Box.scaleWidth() : Box.scaleHeight());
    for (float at : IdenGridLines(From, To, Rule)) {
        if (across)
            Box.line(start, at, end, at, Colour);
        else
            Box.line(at, start, at, end, Colour);
    }
}

void DrawIdenTexts(PlotCore& Core, picturebox::PictureBoxModel& Holder, std::span<const IdenPlacedText> Texts,
    qint32 Size, qint32 Colour)
{
    for (const IdenPlacedText& placed : Texts)
        Core.DrawText(Holder, placed.Text, placed.X, placed.Y, Size, false, Colour, -1);
}

QString IdenNumber(double Value, const char16_t* Picture)
{
    return text::formatLocalePicture(Value, Picture);
}

QString IdenPlainNumber(float Value)
{
    return text::toLocaleSeparator(text::generalSingleText(Value));
}

QString IdenStandardName(const QString& Name)
{
    const qsizetype nul = Name.indexOf(QChar(u'\0'));
    return nul < 0 ? Name : Name.left(nul);
}

AxisRange IdenLevelRange(PlotCore& Core)
{
    PlotState& s = Core.state();
    // A reference level of -20 with 10 per division gives -20 down to -120. Both fields must be
    // set before ZoomOrSlotRange runs. X is overwritten after it, so a zoom can change the levels
    // but not the samples.
    s.Y_Scale_Max = s.iDEN_Record.ReferenceLevel;
    s.Y_Scale_Min = s.iDEN_Record.ReferenceLevel - 10.0f * s.iDEN_Record.ScalePerDivision;
    AxisRange range = ZoomOrSlotRange(Core);
    range.XMin = 0.0f;
    range.XMax = IdenLastSample;
    return range;
}

bool IdenRangeHasHeight(const AxisRange& Range)
{
    // Two finite limits can still lie further apart than a float can hold, so their difference is
    // tested too.
    return std::isfinite(Range.YMin) && std::isfinite(Range.YMax) && std::isfinite(Range.YMax - Range.YMin)
        && Range.YMax != Range.YMin;
}

void ScaleIdenLevelBox(picturebox::PictureBoxModel& Box, const AxisRange& Range, std::optional<double> Height)
{
    // Samples 0 to 400 give a width of 402. The default height is negative because YMax is the top
    // edge.
    const double width = (double(Range.XMax) - Range.XMin) * 1.005;
    const double height = Height ? *Height : -(double(Range.YMax) - Range.YMin);
    Box.setScale(Range.XMin, Range.YMax, Range.XMin + width, Range.YMax + height);
}

void DrawIdenLevelTrace(picturebox::PictureBoxModel& Box, std::span<const float> Levels)
{
    if (Levels.empty())
        return;
    // The empty check above keeps size() - 1 from wrapping. A lone sample draws nothing.
    const std::size_t last = std::min<std::size_t>(std::size_t(IdenLastSample), Levels.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        if (std::isfinite(Levels[i - 1]) && std::isfinite(Levels[i]))
            Box.line(double(i - 1), Levels[i - 1], double(i), Levels[i], IdenYellow);
    }
}

} // namespace sondrel
