#include "ChartMod.h"

#include <cmath>
#include <utility>

namespace ChartMod {

void NiceScale(float& Min, float& Max, float& Step, bool Rescale)
{
    float span = Max - Min;
    if (!(span > 0.0f)) {
        Min = -1.0f;
        Max = 1.0f;
        Step = 2.0f;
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
    Step = static_cast<float>(unit / double(power));
    if (Rescale) {
        Min = static_cast<float>(double(low) / double(power));
        Max = static_cast<float>(double(high) / double(power));
    }
}

void SwapSingles(float& A, float& B)
{
    std::swap(A, B);
}

} // namespace ChartMod
