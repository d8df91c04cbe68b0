#include "KorvMath.h"
#include "MessageBox.h"

#include <cmath>

namespace KorvMath {

namespace {

// w(i) = (a0 - a1 cos(t i) + a2 cos(2 t i) - a3 cos(3 t i)) / a0: the Hamming and the 3- and
// 4-term Blackman-Harris sets; dividing by a0 makes the mean weight 1.
struct WindowCoefficients
{
    double a0 = 1;
    double a1 = 0;
    double a2 = 0;
    double a3 = 0;
};

WindowCoefficients coefficientsOf(qint16 windowType)
{
    switch (windowType) {
    case DTF_WINDOW_NOMINAL_SIDE_LOBE:
        return {0.54348, 0.45652, 0, 0};
    case DTF_WINDOW_LOW_SIDE_LOBE:
        return {0.42323, 0.49755, 0.07922, 0};
    case DTF_WINDOW_MIN_SIDE_LOBE:
        return {0.35875, 0.48829, 0.14128, 0.01168};
    default:
        return {};
    }
}

} // namespace

bool ApplyDtfWindow(qint16 n, std::span<double> data, qint16 windowType)
{
    if (n <= 0 || data.size() < static_cast<std::size_t>(n)) {
        ui::MsgBox(
            QStringLiteral("Error applying DTF-Windowing factors#"), ui::vbOKOnly, QStringLiteral("Error"));
        return false;
    }
    const WindowCoefficients c = coefficientsOf(windowType);
    // Periodic window: the period is n points, not n - 1.
    const double step = 2 * Pi / n;
    for (qint16 i = 0; i < n; ++i) {
        const double t = step * i;
        const double weight
            = (c.a0 - c.a1 * std::cos(t) + c.a2 * std::cos(2 * t) - c.a3 * std::cos(3 * t)) / c.a0;
        data[i] = RhoToRL(weight * RLToRho(data[i]));
    }
    return true;
}

} // namespace KorvMath
