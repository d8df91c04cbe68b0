/*
 * Turns a size in points into whole screen pixels and builds from it the QFont to draw with.
 */
#include "FontChoice.h"

#include <algorithm>
#include <cmath>

namespace picturebox {

FontChoice::FontChoice(QString name, double points)
    : name_(std::move(name))
{
    setSize(points);
}

void FontChoice::setSize(double points)
{
    // At 96 dpi 8.25 points give exactly 11 pixels. An infinite or NaN size becomes 1 pixel, as
    // lround has no usable result for it.
    const double pixels = std::isfinite(points) ? points * 96.0 / 72.0 : 1.0;
    pixels_ = static_cast<int>(std::clamp(std::lround(pixels), 1L, 4000L));
}

QFont FontChoice::toQFont(double scale) const
{
    const bool sansSerif = name_.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || name_.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
    QFont font(sansSerif ? QStringLiteral("Liberation Sans") : name_);
    // Qt takes no pixel size below 1, which a small scale could round to.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels_ * scale))));
    font.setBold(bold_);
    font.setUnderline(underline_);
    return font;
}

} // namespace picturebox
