#include "ChartMod.h"

#include <cmath>
#include <utility>

namespace ChartMod {

namespace nicescale {

void unusable(float& Min, float& Max, float& Step)
{
    Min = -1.0f;
    Max = 1.0f;
    Step = 2.0f;
}

} // namespace nicescale

void NiceScale(float& Min, float& Max, float& Step, bool Rescale)
{
    float span = Max - Min;
    // Levels from a file can overflow the span to infinity or shrink it below the normal
    // singles, where the decade loops below would never end or the power would overflow.
    if (!(span > 0.0f) || !std::isnormal(span)) {
        nicescale::unusable(Min, Max, Step);
        return;
    }
    int exponent = 0;
    if (span < 1.0f) {
        while (span < 1.0f) {
            span *= 10.0f;
            ++exponent;
        }
    } else {
        while (span > 10.0f) {
            span /= 10.0f;
            --exponent;
        }
    }
    // The power is a single: 10^-1 is slightly more than 0.1, and the ends show it.
    const float power = static_cast<float>(std::pow(10.0, exponent));
    const float low = static_cast<float>(std::floor(double(power) * double(Min)));
    const float high = static_cast<float>(std::floor(double(power) * double(Max) + 0.9999999999));
    const float divisions = high - low;
    double unit = 1.0;
    if (divisions == 1.0f)
        unit = 0.2;
    else if (divisions == 2.0f)
        unit = 0.25;
    else if (divisions == 3.0f || divisions == 4.0f)
        unit = 0.5;
    else if (divisions == 8.0f || divisions == 10.0f || divisions == 11.0f)
        unit = 2.0;
    const float niceMin = static_cast<float>(double(low) / double(power));
    const float niceMax = static_cast<float>(double(high) / double(power));
    if (!std::isfinite(niceMin) || !std::isfinite(niceMax)) {
        nicescale::unusable(Min, Max, Step);
        return;
    }
    Step = static_cast<float>(unit / double(power));
    if (Rescale) {
        Min = niceMin;
        Max = niceMax;
    }
}

void SwapSingles(float& A, float& B)
{
    std::swap(A, B);
}

} // namespace ChartMod
