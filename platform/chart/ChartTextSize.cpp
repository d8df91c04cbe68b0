/*
 * Supplies the font sets and size rules by which chart layouts shrink their texts. A layout takes
 * the floor from the rules of its device, lets fittingTextSize try sizes against its own test, and
 * draws with the fonts of the size found. Font sets are kept by size in one table shared by all
 * charts.
 */
#include "ChartTextSize.h"

#include "ChartRenderer.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

QFont sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

constexpr int TitlePixels = 18;
constexpr int SubtitlePixels = 14;

// At 8 pixels the factor is 2/3: the title gets 12, the subtitle 9 (from 9.33) and the other texts
// 8.
ChartFonts fontsAt(int textPixels)
{
    const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const double factor = double(textPixels) / NormalTextPixels;
    const auto scaled
        = [&](int pixels) { return std::max(textPixels, static_cast<int>(std::lround(pixels * factor))); };
    return ChartFonts {sized(base, scaled(TitlePixels), true), sized(base, scaled(SubtitlePixels)),
        sized(base, textPixels), sized(base, textPixels),
        sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), textPixels)};
}

} // namespace

const ChartFonts& ChartFonts::standard()
{
    return atTextSize(NormalTextPixels);
}

const ChartFonts& ChartFonts::atTextSize(int textPixels)
{
    // Every layout tries sizes down to its floor: the fonts of each size are made once.
    static QHash<int, ChartFonts> made;
    // QFont takes only pixel sizes above zero.
    const int pixels = std::max(1, textPixels);
    auto found = made.find(pixels);
    if (found == made.end())
        found = made.insert(pixels, fontsAt(pixels));
    return *found;
}

LayoutRules layoutRulesFor(const QPaintDevice* device)
{
    return ChartRenderer::scaleFor(device) > 1.0 ? PaperRules : ScreenRules;
}

// With a floor of 8 the sizes 12 to 9 are tested; 8 is returned untested, so the caller must cope
// with texts that still do not fit.
int fittingTextSize(int floor, const std::function<bool(int textPixels)>& fits)
{
    for (int pixels = NormalTextPixels; pixels > floor; --pixels) {
        if (fits(pixels))
            return pixels;
    }
    return floor;
}

} // namespace chart
