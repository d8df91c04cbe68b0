#pragma once

#include "Color.h"
#include "PictureBoxModel.h"
#include "ValueRange.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// What the iDEN views share on their graph boxes: the level range and box scale, the grid rule
// and the level trace.
namespace sondrel {

class PlotCore;

constexpr qint32 IdenBlack = 0;
constexpr qint32 IdenBlue = ui::rgb(0, 0, 255);
constexpr qint32 IdenYellow = ui::rgb(255, 255, 0);
constexpr qint32 IdenPaleYellow = ui::rgb(255, 255, 200);
// Sample indexes of a level curve across its box, and the last one drawn.
constexpr float IdenLastSample = 400.0f;

// Where a grid's lines stand: the range in Divisions steps, each line moved back by Offset and on
// by Creep times its index or, from the second line on, by a fixed Addition.
struct IdenGridRule
{
    int Divisions = 10;
    float Offset = 0.0f;
    float Creep = 0.0f;
    float Addition = 0.0f;
};

// The lines of a grid over From..To: a running single starts at From and grows by
// (To - From) / Divisions until it has passed To. A step that is not a positive finite number
// gives no lines, and a counter that stops growing or rounds its way past the divisions ends the
// grid after at most Divisions + 2 lines.
std::vector<float> IdenGridLines(float From, float To, const IdenGridRule& Rule);
enum class IdenGridLinesGo
{
    Across, // at heights, from the box's left edge to its right edge
    Down // at X positions, from the box's top edge to its bottom edge
};
// Solid lines of the grid over From..To.
void DrawIdenGrid(picturebox::PictureBoxModel& Box, IdenGridLinesGo Direction, float From, float To,
    const IdenGridRule& Rule, qint32 Colour);

// A number as the screen shows it: in a picture, or as plain text, with the user's decimal point.
QString IdenNumber(double Value, const char16_t* Picture);
QString IdenPlainNumber(float Value);

// The standard's name as the instrument wrote it, up to its first NUL.
QString IdenStandardName(const QString& Name);

// A text at its place on the holder.
struct IdenPlacedText
{
    QString Text;
    qint32 X;
    qint32 Y;
};

// Texts in one size; a colour of -1 keeps the holder's.
void DrawIdenTexts(PlotCore& Core, picturebox::PictureBoxModel& Holder, std::span<const IdenPlacedText> Texts,
    qint32 Size, qint32 Colour);

// Sets the Y scale fields from the record's reference level and ten divisions below it, then
// takes the zoom or slot 0 as every graph does; the samples 0 to 400 always go across.
AxisRange IdenLevelRange(PlotCore& Core);
// A range a box can take as its scale: finite, with a height.
bool IdenRangeHasHeight(const AxisRange& Range);
// Sample 0 at the left with half a percent free after the last; levels grow upward over the
// range's height, or over Height units when one is given.
void ScaleIdenLevelBox(
    picturebox::PictureBoxModel& Box, const AxisRange& Range, std::optional<double> Height = {});
// Samples 0 to 400 joined in yellow; a segment with a level that is not finite is left out.
void DrawIdenLevelTrace(picturebox::PictureBoxModel& Box, std::span<const float> Levels);

} // namespace sondrel
